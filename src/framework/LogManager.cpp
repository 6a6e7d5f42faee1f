#include "framework/LogManager.h"

#include "framework/FastLog.h"

#include <filesystem>

namespace Kestrune {

void BaseLogManager::Write(std::string_view message, std::string_view memberName,
                           std::string_view sourceFilePath, int sourceLineNumber) {
    const std::string fileName = std::filesystem::path(sourceFilePath).filename();
    _bridge->Log(fmt::format("{}:{}: {}{}{}", fileName, sourceLineNumber, memberName,
                             message.empty() ? "" : ": ", message));
}

void UnityLogBridge::Log(std::string_view message) {
    FastLog::Info(message);
}

} // namespace Kestrune
