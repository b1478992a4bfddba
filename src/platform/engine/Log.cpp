#include "platform/engine/Log.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace platform::engine {
namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
LogLevel g_minimum = LogLevel::Debug;
bool g_chosen = false;
// Held while a line is written, so that a sink sees one line at a time from any
// thread and SetSink returns only once no line is still going to the old sink (whose
// captures may be gone then). Recursive: a sink may log.
std::recursive_mutex& WriteMutex() {
  static std::recursive_mutex m;
  return m;
}
Log::Sink& CurrentSink() {  // guarded by WriteMutex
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

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "warn") return LogLevel::Warning;
  for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Assert,
                     LogLevel::Exception}) {
    std::string n = LogLevelName(l);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == n) return l;
  }
  return std::nullopt;
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(LogMutex());
  g_minimum = level;
  g_chosen = false;
}
void Log::ChooseMinimumLevel(LogLevel level) {
  std::lock_guard lock(LogMutex());
  g_minimum = level;
  g_chosen = true;
}
bool Log::MinimumLevelChosen() {
  std::lock_guard lock(LogMutex());
  return g_chosen;
}
LogLevel Log::MinimumLevel() {
  std::lock_guard lock(LogMutex());
  return g_minimum;
}
bool Log::IsEnabled(LogLevel level) { return static_cast<int>(level) >= static_cast<int>(MinimumLevel()); }

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(WriteMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

void Log::Write(LogLevel level, std::string_view message) {
  {
    std::lock_guard lock(LogMutex());
    if (static_cast<int>(level) < static_cast<int>(g_minimum)) return;
  }
  std::lock_guard writing(WriteMutex());
  if (CurrentSink()) {
    // A copy: the sink may replace itself while it runs.
    const Sink sink = CurrentSink();
    sink(level, message);
    return;
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(stderr, "%s.%03d [%s] %.*s\n", stamp, static_cast<int>(millis), LogLevelName(level),
               static_cast<int>(message.size()), message.data());
}

}  // namespace platform::engine
