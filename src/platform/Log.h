#pragma once

#include <string_view>

#include <fmt/core.h>

namespace platform {

enum class LogLevel { Debug, Warning, Error };

/// Writes one line to spdlog's default logger, whose sinks are the host's choice. Safe on any thread.
void WriteLog(LogLevel level, std::string_view line);

template <class... Arguments>
void LogDebug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace platform
