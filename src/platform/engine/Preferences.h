#pragma once
// The device's small key-value preference store (text, integers and floats by key),
// kept in memory and written to "preferences.json" in the persistent data folder by
// Save(). Read from that file on first use. Writes go through a temporary file, so an
// interrupted save leaves the previous file whole.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::engine {

class Preferences {
 public:
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static void SetString(const std::string& key, const std::string& value);
  static int64_t GetInt(const std::string& key, int64_t fallback = 0);
  static void SetInt(const std::string& key, int64_t value);
  static double GetFloat(const std::string& key, double fallback = 0);
  static void SetFloat(const std::string& key, double value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store when it changed since the last save; false (logged) on failure.
  static bool Save();
  // Forgets what is in memory; the next access reads the file again (tests, data folder change).
  static void Reload();
  static std::filesystem::path FilePath();
};

}  // namespace platform::engine
