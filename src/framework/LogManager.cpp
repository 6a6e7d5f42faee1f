#include "framework/LogManager.h"

#include "framework/FastLog.h"

#include <filesystem>

namespace Kestrune {

void BaseLogManager::SetInitialized(bool usable) {
    _initialized = usable;
    Flush();
}

void BaseLogManager::Write(std::string_view message, std::string_view memberName,
                           std::string_view sourceFilePath, int sourceLineNumber) {
    const std::string fileName = std::filesystem::path(sourceFilePath).filename();
    _pendingMessages.push(fmt::format("{}:{}: {}{}{}", fileName, sourceLineNumber, memberName,
                                      message.empty() ? "" : ": ", message));
    if (_initialized.has_value())
        Flush();
    else if (_pendingMessages.size() > MaxPendingMessages)
        _pendingMessages.pop();
}

void BaseLogManager::Flush() {
    for (; !_pendingMessages.empty(); _pendingMessages.pop())
        if (*_initialized)
            _bridge->Log(_pendingMessages.front());
}

void UnityLogBridge::Log(std::string_view message) {
    FastLog::Info(message);
}

} // namespace Kestrune
