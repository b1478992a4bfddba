#pragma once
// Build settings: server endpoints, keys, passwords and switches, read from one JSON
// file at start-up. Nested objects flatten to dotted keys ("server.api_url"). A value
// can be overridden by the environment (ORVANE_SERVER_API_URL) or on the command line
// (--set server.api_url=...). Everything under the top-level "secrets" object is
// secret: no description or error message ever shows its value, so it cannot reach a
// log.
//
// Settings made with a schema (the process-wide instance) refuse unknown keys and
// values of the wrong type or out of range, naming the key and where the value came
// from; keys the sources leave out take the schema's default.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/config/Schema.h"

namespace platform::config {

class Settings {
 public:
  explicit Settings(const Schema* schema = nullptr) : schema_(schema) {}

  // The process-wide settings, checked against the program's schema; filled by the
  // programs at start-up and by tests.
  static Settings& Instance();

  // Replaces every value by the file's (and the schema's defaults); false with a
  // message, the old values kept, when it cannot be read or holds a bad value. The
  // message lists every problem, one a line.
  bool LoadFile(const std::filesystem::path& path, std::string* error);
  bool LoadText(const std::string& jsonText, std::string* error, const std::string& origin = "settings text");
  // Only the schema's defaults: what a program has without a settings file.
  void LoadDefaults();
  // Applies the non-empty ORVANE_<KEY> variables: of every schema key, or without a
  // schema of the keys already present. False with a message for a bad value.
  bool ApplyEnvironment(std::string* error = nullptr);
  // Applies one "key=value" override; false with a message for a malformed one, an
  // unknown key or a bad value.
  bool ApplyOverride(const std::string& assignment, std::string* error);

  // Unchecked: tests and code that fills settings itself.
  void Set(const std::string& key, const std::string& value);
  std::optional<std::string> Get(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int64_t GetInt(const std::string& key, int64_t fallback) const;
  double GetDouble(const std::string& key, double fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;

  // The schema's required keys that have no value (or an empty one).
  std::vector<std::string> MissingRequired() const;
  // The schema's keys that have no value at all, required or not.
  std::vector<std::string> Unset() const;

  static bool IsSecret(const std::string& key);
  // "key = value" for logs, with secrets hidden.
  std::string Describe(const std::string& key) const;
  std::vector<std::string> Keys() const;

  // The environment variable that overrides a key.
  static std::string EnvironmentName(const std::string& key);

 private:
  // Empty when `value` may be set for `key`; else the message, naming `origin`.
  std::string Problem(const std::string& key, const std::string& value, const std::string& origin) const;
  std::map<std::string, std::string> Defaults() const;

  const Schema* schema_ = nullptr;
  std::map<std::string, std::string> values_;
};

// The folder the packaged data/ and config/ are found in: share/orvane beside an
// installed program (bin/../share/orvane); the source tree for a program that runs
// from its build folder.
std::filesystem::path InstallRoot();
// Whether the program runs from the build folder it was made in (not an installed copy).
bool RunsFromBuildTree();
// $ORVANE_SETTINGS when set, else config/settings.json of the install root.
std::filesystem::path DefaultSettingsPath();
// $ORVANE_DATA when set, else data/ of the install root: the packaged game data.
std::filesystem::path PackagedDataDir();
// $ORVANE_BUILD_DATA when set, else data/ of the build tree: what the build makes
// (the stand-in sound clips in Sound/).
std::filesystem::path BuildDataDir();

}  // namespace platform::config
