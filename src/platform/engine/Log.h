#pragma once
// The app's log: a level filter and one replaceable sink. The default sink writes
// "2026-01-31 09:15:02.481 [Warning] message" lines to stderr, in local time. The
// programs set the minimum level from the command line or ORVANE_LOG_LEVEL (warnings
// unless told otherwise).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Assert = 4, Exception = 5 };

const char* LogLevelName(LogLevel level);
// "debug", "Info", "WARNING", "warn", ...: the level of a name, case ignored.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void SetMinimumLevel(LogLevel level);
  // The level the user asked for (command line, ORVANE_LOG_LEVEL): the app's own
  // filters leave it alone.
  static void ChooseMinimumLevel(LogLevel level);
  static bool MinimumLevelChosen();
  static LogLevel MinimumLevel();
  static bool IsEnabled(LogLevel level);
  // Replaces the sink; an empty function restores stderr. Returns the previous sink,
  // once no call into it is running. A sink is called from any thread that logs, one
  // line at a time.
  static Sink SetSink(Sink sink);

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Assert(std::string_view message) { Write(LogLevel::Assert, message); }
  static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }
};

}  // namespace platform::engine
