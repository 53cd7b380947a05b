#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace quorvel {

enum class LogLevel { kInfo, kWarning, kError };

// The log may be written from any thread. It goes to standard error unless a sink takes it; the sink is called under
// the log's lock.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::kInfo, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::kWarning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::kError, format, fmt::make_format_args(arguments...));
}

}  // namespace quorvel
