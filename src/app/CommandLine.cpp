/*
 * Turns a command line into a configured program: options parsed, log level set, build settings
 * loaded and checked, and the data folder tested and locked. Program::Parse comes first and fills
 * the option fields; Configure then reads them, setting up the log before the settings. Both
 * return nothing to go on, or the exit code to end with. Arguments that are refused are described
 * with text that may be a secret left out. The number validators attach to options, and the folder
 * functions stand apart from Program and report through their return values.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Orvane::CommandLine {
namespace {

using platform::engine::Log;
using platform::engine::LogLevel;

// Used in the help, in the --log-level check and in the ORVANE_LOG_LEVEL error, so it has to list
// what ParseLogLevel accepts.
constexpr const char* kLevelNames = "debug, info, warning, error, assert or exception";

std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
  return out;
}

// Keys for a message: a group of more than three under one prefix is counted.
std::string Summary(const std::vector<std::string>& keys) {
  std::vector<std::string> items;
  // Counts per prefix, gathered before anything is written because the first key of a group
  // already needs the group's total. A key without a '.' is its own prefix.
  std::vector<std::pair<std::string, int>> groups;
  for (const auto& key : keys) {
    const std::string prefix = key.substr(0, key.find('.'));
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == prefix; });
    if (it == groups.end()) groups.emplace_back(prefix, 1);
    else ++it->second;
  }
  for (const auto& key : keys) {
    const std::string prefix = key.substr(0, key.find('.'));
    const int count = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == prefix; })->second;
    if (count <= 3) {
      items.push_back(key);
    } else if (std::find(items.begin(), items.end(), std::to_string(count) + " keys under " + prefix + ".") == items.end()) {
      // The count line takes the place of the group's first key, and the search above keeps it
      // from repeating: a.x, b.1, b.2, b.3, b.4 gives "a.x, 4 keys under b.".
      items.push_back(std::to_string(count) + " keys under " + prefix + ".");
    }
  }
  return Join(items);
}

// The parser's message without any value given after an option's '=': it may be a
// secret typed into the wrong option.
std::string WithoutInlineValues(std::string message, const std::vector<char*>& argv) {
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string arg = argv[i];
    const size_t eq = arg.find('=');
    // An empty value ("--key=") must be skipped: an empty string is found at every position, so
    // the replacing below would never end.
    if (arg.size() < 2 || arg[0] != '-' || eq == std::string::npos || eq + 1 >= arg.size()) continue;
    const std::string value = arg.substr(eq + 1);
    // The search resumes after the three dots just written. With a value of "." it would otherwise
    // find its own replacement again and loop for ever.
    for (size_t at = message.find(value); at != std::string::npos; at = message.find(value, at + 3))
      message.replace(at, value.size(), "...");
  }
  return message;
}

// What an unexpected argument is called in a message. An option shows its name only; a
// word that may be an option's value or holds a '=' shows its position only: either
// may carry a secret.
std::string Unexpected(const std::string& arg, const std::vector<char*>& argv) {
  if (arg.size() > 1 && arg[0] == '-') {
    const size_t eq = arg.find('=');
    return "unknown option " + arg.substr(0, eq) + (eq == std::string::npos ? "" : "=... (value not shown)");
  }
  for (size_t i = 1; i < argv.size(); ++i) {
    if (arg != argv[i]) continue;
    // Position 1 has only the program name before it, so it never counts as following an option.
    const bool afterOption = i > 1 && argv[i - 1][0] == '-';
    if (afterOption || arg.find('=') != std::string::npos)
      return "unexpected argument " + std::to_string(i) + " (text not shown)";
    break;
  }
  return "unexpected argument '" + arg + "'";
}

}  // namespace

std::string Readable(int64_t n) {
  // The magnitude as unsigned: -INT64_MIN does not fit an int64_t.
  const uint64_t magnitude = n < 0 ? uint64_t{0} - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits is left: 1234567 has 6 left at i = 1 and
    // 3 left at i = 4, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (n < 0 ? "-" : "") + out;
}

namespace {

// "between 1 and 31,536,000 seconds", or "at least 0" for a range without a real top.
std::string RangeText(int64_t min, int64_t max, const std::string& unit) {
  const std::string tail = unit.empty() ? "" : " " + unit;
  // The wording continues "expected a whole number" or "expected a number", hence the leading
  // "of". INT64_MAX as max means no upper limit.
  if (max == std::numeric_limits<int64_t>::max()) return "of at least " + Readable(min) + tail;
  return "between " + Readable(min) + " and " + Readable(max) + tail;
}

}  // namespace

CLI::Validator WholeNumber(int64_t min, int64_t max, const std::string& unit) {
  // Built once and captured by value, as the validator runs during parsing, long after this call
  // has returned.
  const std::string range = RangeText(min, max, unit);
  return CLI::Validator(
      [min, max, range](std::string& text) -> std::string {
        int64_t n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be used up: "12x" stops at the x and is refused, as are " 5" and
        // "+5", which from_chars does not take. Digits too many for an int64_t come back as an
        // error in ec.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < min || n > max)
          return "expected a whole number " + range;
        return {};
      },
      "");
}

CLI::Validator Number(int64_t min, int64_t max, const std::string& unit) {
  const std::string range = RangeText(min, max, unit);
  return CLI::Validator(
      [min, max, range](std::string& text) -> std::string {
        double n = 0;
        // The fixed format takes no exponent: "1e3" is read as 1, stops at the e and is refused
        // for the text left over.
        const auto [end, ec] =
            std::from_chars(text.data(), text.data() + text.size(), n, std::chars_format::fixed);
        // from_chars takes "nan" and "inf" as numbers: no option means them.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(n) ||
            n < static_cast<double>(min) || n > static_cast<double>(max))
          return "expected a number " + range;
        return {};
      },
      "");
}

// Binds the options to this object's fields, whichever parser it is given. Parse relies on that:
// its small --version parser fills the same fields as app_.
void Program::AddCommonOptions(CLI::App& app) {
  app.add_flag("--version", version_, "print the version (app.version of the settings) and exit");
  app.add_option("--settings", settingsFile_, "build settings file (default: $ORVANE_SETTINGS, else the packaged config/settings.json)")
      ->type_name("FILE");
  app.add_option("--set", overrides_, "override one build setting (repeatable)")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      // Checked while parsing, so a value given as the next word is refused before it
      // could be named as an unexpected argument.
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            const size_t eq = text.find('=');
            if (eq != std::string::npos && eq > 0) return {};
            // The part after a leading '=' is dropped, so "=abc" is reported as '=...'.
            return "expects key=value, got '" + text.substr(0, eq) + (eq == 0 ? "=...'" : "'");
          },
          ""));
  app.add_flag("-v,--verbose", verbose_, "log more: -v information, -vv debugging lines");
  app.add_option("--log-level", logLevel_, std::string("lowest level logged: ") + kLevelNames + " (wins over -v; default: $ORVANE_LOG_LEVEL, else warning)")
      ->type_name("LEVEL")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return platform::engine::ParseLogLevel(text) ? std::string() : std::string("expected ") + kLevelNames;
          },
          ""));
}

// app_ is built from name_, so the class must declare name_ first: members are initialised in
// declaration order, whatever this list says.
Program::Program(std::string name, std::string description) : name_(std::move(name)), app_(std::move(description), name_) {
  // Leftover arguments then raise no error of the library's own; Parse collects and words them
  // itself. Subcommands copy this setting and the fallthrough when they are created, so both are
  // set before a caller can add one.
  app_.allow_extras();
  // The common options work after a subcommand too ("statetool run -v").
  app_.fallthrough();
  app_.option_defaults()->always_capture_default(false);
  AddCommonOptions(app_);
}

void Program::Report(const std::string& message) const {
  // Puts the program's name before every line of the message, so "a\nb" prints two prefixed lines.
  // An empty message still prints one, since the loop runs while start equals the size.
  size_t start = 0;
  while (start <= message.size()) {
    const size_t end = message.find('\n', start);
    const std::string line = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::fprintf(stderr, "%s: %s\n", name_.c_str(), line.c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

int Program::UsageError(const std::string& message) const {
  Report(message);
  std::fputs(app_.help().c_str(), stderr);
  return kExitUsage;
}

std::optional<int> Program::Parse(int argc, char** argv) {
  // Kept for the error messages, which look up where an argument stood and which values to hide.
  argv_.assign(argv, argv + argc);
  // A subcommand's help does not list the options it inherits: it names them.
  for (CLI::App* sub : app_.get_subcommands({})) {
    const std::string common = "The common options work here too: --version, --settings FILE, --set KEY=VALUE, "
                               "-v,--verbose, --log-level LEVEL (" + name_ + " --help tells them).";
    const std::string footer = sub->get_footer();
    // Appends to the footer on each call, so Parse is meant to run once per Program.
    sub->footer(footer.empty() ? common : footer + "\n\n" + common);
  }
  // --version answers whatever else the line lacks (a subcommand, a required option):
  // only the common options are read then, for the settings that hold the version.
  for (int i = 1; i < argc && std::string(argv[i]) != "--"; ++i) {
    if (std::string(argv[i]) != "--version") continue;
    // Options this parser does not know are let through as extras. app_ itself is not parsed on
    // this path, so a program's own options stay unset and the caller must go on to Configure,
    // which prints the version and ends the run.
    CLI::App common(app_.get_description(), name_);
    common.allow_extras();
    AddCommonOptions(common);
    try {
      common.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
      return UsageError(WithoutInlineValues(e.what(), argv_));
    }
    return std::nullopt;
  }
  try {
    // Help and missing-option exceptions derive from ParseError, so their handlers must stay above
    // the general one. Help that was asked for goes to stdout with kExitOk; errors go to stderr
    // with kExitUsage.
    app_.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app_.help().c_str(), stdout);
    return kExitOk;
  } catch (const CLI::CallForAllHelp&) {
    std::fputs(app_.help("", CLI::AppFormatMode::All).c_str(), stdout);
    return kExitOk;
  } catch (const CLI::RequiredError& e) {
    // A misspelt option is the likelier fault than the missing one it stood for.
    std::vector<std::string> unknown;
    // Only words starting with '-' count here; a stray plain word leaves the message about the
    // missing option in place.
    for (const auto& arg : app_.remaining(true))
      if (arg.size() > 1 && arg[0] == '-') unknown.push_back(Unexpected(arg, argv_));
    return UsageError(unknown.empty() ? WithoutInlineValues(e.what(), argv_) : Join(unknown));
  } catch (const CLI::ParseError& e) {
    return UsageError(WithoutInlineValues(e.what(), argv_));
  }
  // Includes what subcommands left over. For "-x --y=1" the message is "unknown option -x, unknown
  // option --y=... (value not shown)".
  const std::vector<std::string> extras = app_.remaining(true);
  if (!extras.empty()) {
    std::vector<std::string> named;
    for (const auto& arg : extras) named.push_back(Unexpected(arg, argv_));
    return UsageError(Join(named));
  }
  return std::nullopt;
}

std::optional<int> Program::ConfigureLog() {
  // The order is --log-level, then -v, then ORVANE_LOG_LEVEL, then warning. A bad value in the
  // environment is noticed only when neither option is given.
  std::optional<LogLevel> level = LogLevel::Warning;
  bool chosen = true;
  if (!logLevel_.empty()) {
    // Already checked while parsing, so the result can be dereferenced below without a test.
    level = platform::engine::ParseLogLevel(logLevel_);
  } else if (verbose_ > 0) {
    level = verbose_ == 1 ? LogLevel::Info : LogLevel::Debug;
  } else if (const char* env = std::getenv("ORVANE_LOG_LEVEL"); env && *env) {
    level = platform::engine::ParseLogLevel(env);
    if (!level) {
      Report(std::string("ORVANE_LOG_LEVEL = \"") + env + "\" is not a log level: expected " + kLevelNames);
      return kExitUsage;
    }
  } else {
    // The built-in default goes through SetMinimumLevel; only a level somebody asked for goes
    // through ChooseMinimumLevel.
    chosen = false;
  }
  if (chosen)
    Log::ChooseMinimumLevel(*level);
  else
    Log::SetMinimumLevel(*level);
  return std::nullopt;
}

std::optional<int> Program::ConfigureSettings(const ConfigureOptions& options) {
  auto& settings = platform::config::Settings::Instance();
  std::string error;
  const char* fromEnvironment = std::getenv("ORVANE_SETTINGS");
  // A file named by option or environment must load, or the run ends. Only the default path may be
  // absent. An empty ORVANE_SETTINGS counts as not set.
  const bool chosen = !settingsFile_.empty() || (fromEnvironment && *fromEnvironment);
  const std::filesystem::path file = !settingsFile_.empty() ? std::filesystem::path(settingsFile_)
                                                            : platform::config::DefaultSettingsPath();
  std::error_code ec;
  bool noFile = false;
  if (!chosen && !std::filesystem::exists(file, ec)) {
    // Without a file the schema's defaults hold; the environment and --set may still
    // supply what has no default.
    noFile = true;
    settings.LoadDefaults();
  } else if (!settings.LoadFile(file, &error)) {
    Report(error);
    return kExitUsage;
  }
  // The environment is applied over the file or the defaults, and the --set values last, in the
  // order given.
  if (!settings.ApplyEnvironment(&error)) {
    Report(error);
    return kExitUsage;
  }
  for (const auto& assignment : overrides_) {
    if (!settings.ApplyOverride(assignment, &error)) {
      Report(error);
      return kExitUsage;
    }
  }
  // Printing the version needs the settings but no secrets, so it works without them.
  if (version_) return std::nullopt;

  const std::vector<std::string> missing = options.needsSecrets ? settings.MissingRequired() : std::vector<std::string>{};
  if (noFile) {
    const std::vector<std::string> unset = settings.Unset();
    const std::string what = "no settings file at " + file.string() +
                             (unset.empty() ? std::string() : "; without it these settings have no value: " + Summary(unset));
    if (!missing.empty()) {
      Report(what + "\nneeded to open the save files: " + Join(missing) + " (give them with --settings FILE or --set)");
      return kExitUsage;
    }
    // Unset values are no error when the program does not need them to open save files. The level
    // chosen in ConfigureLog decides whether this is seen.
    if (!unset.empty()) Log::Warning(what);
  } else if (!missing.empty()) {
    Report("settings file " + file.string() + " has no value for " + Join(missing) +
           ", needed to open the save files");
    return kExitUsage;
  }
  return std::nullopt;
}

std::optional<int> Program::Configure(const ConfigureOptions& options) {
  // The log comes first because ConfigureSettings may log a warning.
  if (auto exit = ConfigureLog()) return exit;
  if (auto exit = ConfigureSettings(options)) return exit;
  if (version_) {
    std::printf("%s %s\n", name_.c_str(), platform::engine::Application::Version().c_str());
    return kExitOk;
  }
  return std::nullopt;
}

// Returns an empty string when the folder can be used, else the end of a sentence for the caller
// to put after the folder's name.
std::string PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot be created: " + ec.message();
  if (!std::filesystem::is_directory(folder, ec)) return "cannot be created: " + std::make_error_code(std::errc::not_a_directory).message();
  // A probe file: the folder's mode bits alone do not tell (read-only mounts, ACLs).
  const std::filesystem::path probe = folder / (".write-check-" + std::to_string(::getpid()));
  // O_EXCL refuses a name that already exists, so the probe never opens, and the line below never
  // removes, a file it did not create.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot be written: " + std::error_code(errno, std::generic_category()).message();
  ::close(fd);
  std::filesystem::remove(probe, ec);
  return {};
}

// The folder must exist, as open creates only the file. An flock belongs to one opening of the
// file, so a second call in the same process gets Busy too. `why` may be null and is left
// untouched for Held and Busy.
FolderLock LockDataFolder(const std::filesystem::path& folder, std::string* why) {
  const std::filesystem::path file = folder / kLockFile;
  // Kept open on purpose: the lock lives as long as the descriptor, so to the end.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (why) *why = file.string() + ": " + std::error_code(errno, std::generic_category()).message();
    return FolderLock::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock::Held;
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return FolderLock::Busy;
  if (why) *why = file.string() + ": " + std::error_code(error, std::generic_category()).message();
  return FolderLock::Unavailable;
}

}  // namespace Orvane::CommandLine
