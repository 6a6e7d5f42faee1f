#pragma once

#include "engine/core/Log.h"
#include "framework/Prelude.h"

/// Console lines, printed exactly as they are given.
namespace Kestrune::FastLog {

inline void Info(std::string_view text) {
    Log::Write(LogLevel::Info, text);
}

inline void Warn(std::string_view text) {
    Log::Write(LogLevel::Warning, text);
}

inline void Error(std::string_view text) {
    Log::Write(LogLevel::Error, text);
}

} // namespace Kestrune::FastLog
