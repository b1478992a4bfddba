#pragma once
// Build settings: server endpoints, keys, passwords and switches, read from one JSON
// file at start-up. Nested objects flatten to dotted keys ("server.api_url"). A value
// can be overridden by the environment (ORVANE_SERVER_API_URL) or on the command line
// (--set server.api_url=...). Everything under the top-level "secrets" object is
// secret: Describe() never shows its value, so it cannot reach a log.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::config {

class Settings {
 public:
  // The process-wide settings, filled by the app at start-up and by tests.
  static Settings& Instance();

  // Replaces every value by the file's; false with a message when it cannot be read.
  bool LoadFile(const std::filesystem::path& path, std::string* error);
  bool LoadText(const std::string& jsonText, std::string* error);
  // Applies ORVANE_<KEY> variables for the keys the file names.
  void ApplyEnvironment();
  // Applies "key=value" overrides; false with a message for a malformed one.
  bool ApplyOverride(const std::string& assignment, std::string* error);

  void Set(const std::string& key, const std::string& value);
  std::optional<std::string> Get(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int64_t GetInt(const std::string& key, int64_t fallback) const;
  double GetDouble(const std::string& key, double fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;

  static bool IsSecret(const std::string& key);
  // "key = value" for logs, with secrets hidden.
  std::string Describe(const std::string& key) const;
  std::vector<std::string> Keys() const;

  // The environment variable that overrides a key.
  static std::string EnvironmentName(const std::string& key);

 private:
  std::map<std::string, std::string> values_;
};

// $ORVANE_SETTINGS when set, else config/settings.json of the source tree.
std::filesystem::path DefaultSettingsPath();
// $ORVANE_DATA when set, else data/ of the source tree: the packaged game data.
std::filesystem::path PackagedDataDir();
// $ORVANE_BUILD_DATA when set, else data/ of the build tree: what the build makes
// (the stand-in sound clips in Sound/).
std::filesystem::path BuildDataDir();

}  // namespace platform::config
