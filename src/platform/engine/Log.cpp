#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>

namespace platform::engine {
namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
LogLevel g_minimum = LogLevel::Debug;
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "Debug";
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Assert: return "Assert";
    case LogLevel::Exception: return "Exception";
  }
  return "?";
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(LogMutex());
  g_minimum = level;
}
LogLevel Log::MinimumLevel() {
  std::lock_guard lock(LogMutex());
  return g_minimum;
}
bool Log::IsEnabled(LogLevel level) { return static_cast<int>(level) >= static_cast<int>(MinimumLevel()); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

void Log::Write(LogLevel level, std::string_view message) {
  Sink sink;
  {
    std::lock_guard lock(LogMutex());
    if (static_cast<int>(level) < static_cast<int>(g_minimum)) return;
    sink = CurrentSink();
  }
  if (sink) {
    sink(level, message);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace platform::engine
