/*
 * Keeps preferences as one JSON object in memory, filled from the file on first access. Getters
 * and setters reach it through Loaded(), and changes only mark it dirty until Save() writes the
 * whole object out.
 */
#include "platform/engine/Preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace platform::engine {
namespace {

struct Store {
  bool loaded = false;
  bool dirty = false;
  nlohmann::json values = nlohmann::json::object();
};

Store& S() {
  static Store s;
  return s;
}

Store& Loaded() {
  Store& s = S();
  if (s.loaded) return s;
  // Set before the file is read, so a missing or malformed file is tried once and not again at
  // every access.
  s.loaded = true;
  s.dirty = false;
  s.values = nlohmann::json::object();
  std::ifstream in(Preferences::FilePath());
  if (!in) return s;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so takes
  // the error branch below. The file itself stays as it is until a change is saved.
  auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_object())
    s.values = std::move(parsed);
  else
    Log::Error("preferences: " + Preferences::FilePath().string() + " is not a JSON object; starting empty");
  return s;
}

template <typename T>
T Read(const std::string& key, T fallback) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->template get<std::string>() : fallback;
  } else {
    // A key holding another type gives the fallback, but numbers convert between kinds: a stored
    // 2.7 read through GetInt gives 2.
    return it->is_number() ? it->template get<T>() : fallback;
  }
}

template <typename T>
void Write(const std::string& key, T value) {
  Store& s = Loaded();
  s.values[key] = std::move(value);
  s.dirty = true;
}

}  // namespace

std::filesystem::path Preferences::FilePath() { return Application::PersistentDataPath() / "preferences.json"; }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) { return Read(key, fallback); }
void Preferences::SetString(const std::string& key, const std::string& value) { Write(key, value); }
int64_t Preferences::GetInt(const std::string& key, int64_t fallback) { return Read(key, fallback); }
void Preferences::SetInt(const std::string& key, int64_t value) { Write(key, value); }
double Preferences::GetFloat(const std::string& key, double fallback) { return Read(key, fallback); }
void Preferences::SetFloat(const std::string& key, double value) { Write(key, value); }
bool Preferences::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
  Store& s = Loaded();
  // Erasing an absent key changes nothing, so it does not cause a write.
  if (s.values.erase(key) > 0) s.dirty = true;
}

void Preferences::DeleteAll() {
  Store& s = Loaded();
  s.values = nlohmann::json::object();
  s.dirty = true;
}

bool Preferences::Save() {
  Store& s = Loaded();
  if (!s.dirty) return true;
  std::filesystem::path path = FilePath();
  std::filesystem::path tmp = path;
  // The temporary file sits in the same folder, so the rename stays within one file system.
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << s.values.dump();
    // Flushed before the check, so that a write error still held back in the buffer shows up
    // before the old file is replaced.
    out.flush();
    if (!out) {
      Log::Error("preferences: cannot write " + tmp.string());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    Log::Error("preferences: cannot replace " + path.string() + ": " + ec.message());
    return false;
  }
  // Cleared only after the rename; a failed save stays dirty and the next Save() tries again.
  s.dirty = false;
  return true;
}

// Changes not yet saved are dropped, since the next access starts from an empty object and clears
// the dirty flag.
void Preferences::Reload() { S().loaded = false; }

}  // namespace platform::engine
