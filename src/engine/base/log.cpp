#include "engine/base/log.h"

#include <cstdio>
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

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  const std::string line = fmt::vformat(format, arguments);
  const std::scoped_lock lock(logMutex);
  if (logSink) {
    logSink(level, line);
  } else {
    std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
  }
}

}  // namespace quorvel
