#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace torvane {

enum class LogLevel { debug, info, warning, error };

/// Lines go to standard error. Debug lines show only when the environment has SPDLOG_LEVEL=debug.
void writeLog(LogLevel level, std::string_view line);

/// Takes every line, of any level, in place of standard error; an empty function gives them back.
void redirectLog(std::function<void(LogLevel, std::string_view)> sink);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace torvane
