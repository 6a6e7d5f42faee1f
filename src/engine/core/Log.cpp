/*
 * Sends log lines to the current engine's host, or to standard error while there is no engine, and
 * turns exceptions into messages.
 */
#include "engine/core/Log.h"

#include "engine/core/Engine.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view line) {
    if (Engine::Exists())
        Engine::Current().GetHost().log(level, line);
    else
        WriteToStandardError(level, line);
}

void Log::WriteToStandardError(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A `string_view` need not end in a zero, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

// The pointer must not be null, as rethrowing a null one is undefined.
std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Being `noexcept`, it ends the program if a host callback throws.
void ReportException(const std::exception_ptr& exception) noexcept {
    const std::string message = MessageOf(exception);
    Log::Error("Unhandled exception: {}", message);
    if (Engine::Exists())
        Engine::Current().GetHost().onException(message);
}

} // namespace engine
