#pragma once
// The command line every program shares: the game and each tool build on one CLI11
// parser with the same common options, the same --help (exit 0) and --version, the
// same errors (exit 2 with the usage) and the same settings and log set-up.
//
//   Orvane::CommandLine::Program program("savetool", "Looks at the save files of a data folder.");
//   program.App().add_option(...);
//   if (auto exit = program.Parse(argc, argv)) return *exit;
//   if (auto exit = program.Configure({.needsSecrets = true})) return *exit;
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::CommandLine {

// Exit codes of every program.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct ConfigureOptions {
  // The program opens save files: the secrets must be configured.
  bool needsSecrets = false;
};

class Program {
 public:
  Program(std::string name, std::string description);

  CLI::App& App() { return app_; }
  const std::string& Name() const { return name_; }

  // Parses the command line. An exit code when the program ends here: 0 after --help,
  // 2 after an error (message and usage on stderr). A value after '=' of an unknown
  // option is never shown: it may be a secret.
  std::optional<int> Parse(int argc, char** argv);
  // Sets the log level (-v, --log-level, ORVANE_LOG_LEVEL; warnings by default) and
  // loads the build settings (--settings or the default file, ORVANE_<KEY>, --set),
  // answers --version. An exit code when the program ends here (2 for bad settings).
  std::optional<int> Configure(const ConfigureOptions& options = {});

  bool VersionRequested() const { return version_; }
  // "name: message" on stderr, one line per line of `message`.
  void Report(const std::string& message) const;
  // Reports a bad command line with the usage; returns 2.
  int UsageError(const std::string& message) const;

 private:
  void AddCommonOptions(CLI::App& app);
  std::optional<int> ConfigureLog();
  std::optional<int> ConfigureSettings(const ConfigureOptions& options);

  std::string name_;
  CLI::App app_;
  std::vector<char*> argv_;
  std::string settingsFile_;
  std::vector<std::string> overrides_;
  int verbose_ = 0;
  std::string logLevel_;
  bool version_ = false;
};

// A whole number within [min, max], read strictly: "12x", "1e3" and numbers beyond
// 64 bits are errors, never clamped. The message gives the range as people write it
// ("must be between 1 and 31,536,000 seconds"), `unit` after it.
CLI::Validator WholeNumber(int64_t min, int64_t max, const std::string& unit = {});
// A decimal number ("2.5") within [min, max]: NaN, infinities, exponents and trailing
// junk are errors.
CLI::Validator Number(int64_t min, int64_t max, const std::string& unit = {});
// 31536000 as "31,536,000".
std::string Readable(int64_t n);

// Makes sure the data folder exists and can be written; empty when it can, else the
// reason ("cannot be created: Permission denied").
std::string PrepareDataFolder(const std::filesystem::path& folder);

// The data folder held for one game: an flock on kLockFile in it, kept until the
// process ends, when the kernel lets it go (a crash never leaves it held).
constexpr const char* kLockFile = ".orvane.lock";
enum class FolderLock { Held, Busy, Unavailable };
// Busy when another process holds the folder; Unavailable (with the reason) when the
// lock file cannot be made or locked at all.
FolderLock LockDataFolder(const std::filesystem::path& folder, std::string* why = nullptr);

}  // namespace Orvane::CommandLine
