#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The console log. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view line);

/// Where lines go unless the host takes them.
void WriteToStandardError(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

std::string MessageOf(const std::exception_ptr& exception);

/// Logs an exception that reached the main loop, and tells the host.
void ReportException(const std::exception_ptr& exception) noexcept;

/// Calls out from the main loop: an exception is reported, and the game goes on.
template <class Call>
void Guarded(Call&& call) noexcept {
    try {
        call();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

} // namespace engine
