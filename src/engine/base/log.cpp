/*
 * Formats each line on the calling thread, then passes it on under one lock, so that lines from
 * different threads don't mix.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <iterator>
#include <mutex>

namespace quorvel {
namespace {

std::mutex logMutex;
LogSink logSink;

const char* prefix(LogLevel level) {
  return level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
}

}  // namespace

void setLogSink(LogSink sink) {
  const std::scoped_lock lock(logMutex);
  logSink = std::move(sink);
}

// A line of the usual length is formatted without an allocation.
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  fmt::memory_buffer line;
  fmt::vformat_to(std::back_inserter(line), format, arguments);
  const std::scoped_lock lock(logMutex);
  if (logSink) {
    // The view points into `line` and ends with this call. The sink must not log, as that would
    // lock logMutex twice.
    logSink(level, {line.data(), line.size()});
  } else {
    // The buffer has no closing zero, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
  }
}

}  // namespace quorvel
