#include "platform/config/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform::config {
namespace {

void Flatten(const nlohmann::json& node, const std::string& prefix, std::map<std::string, std::string>& out) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      Flatten(it.value(), prefix.empty() ? it.key() : prefix + "." + it.key(), out);
    }
  } else if (node.is_string()) {
    out[prefix] = node.get<std::string>();
  } else {
    out[prefix] = node.dump();
  }
}

}  // namespace

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

bool Settings::LoadText(const std::string& jsonText, std::string* error) {
  nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = "settings are not a JSON object";
    return false;
  }
  std::map<std::string, std::string> values;
  Flatten(doc, "", values);
  values_ = std::move(values);
  return true;
}

bool Settings::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read settings file " + path.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!LoadText(text.str(), error)) {
    if (error) *error = path.string() + ": " + *error;
    return false;
  }
  return true;
}

std::string Settings::EnvironmentName(const std::string& key) {
  std::string name = "ORVANE_";
  for (char c : key) {
    name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

void Settings::ApplyEnvironment() {
  for (auto& [key, value] : values_) {
    if (const char* v = std::getenv(EnvironmentName(key).c_str())) value = v;
  }
}

bool Settings::ApplyOverride(const std::string& assignment, std::string* error) {
  const auto eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) {
    if (error) *error = "expected key=value, got '" + assignment.substr(0, assignment.find('=')) + "'";
    return false;
  }
  values_[assignment.substr(0, eq)] = assignment.substr(eq + 1);
  return true;
}

void Settings::Set(const std::string& key, const std::string& value) { values_[key] = value; }

std::optional<std::string> Settings::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  auto v = Get(key);
  return v ? *v : fallback;
}

int64_t Settings::GetInt(const std::string& key, int64_t fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  try {
    size_t used = 0;
    const int64_t n = std::stoll(*v, &used);
    return used == v->size() ? n : fallback;
  } catch (...) {
    return fallback;
  }
}

double Settings::GetDouble(const std::string& key, double fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  try {
    size_t used = 0;
    const double d = std::stod(*v, &used);
    return used == v->size() ? d : fallback;
  } catch (...) {
    return fallback;
  }
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  auto v = Get(key);
  if (!v) return fallback;
  if (*v == "true" || *v == "1" || *v == "yes") return true;
  if (*v == "false" || *v == "0" || *v == "no") return false;
  return fallback;
}

bool Settings::IsSecret(const std::string& key) { return key.rfind("secrets.", 0) == 0; }

std::string Settings::Describe(const std::string& key) const {
  auto v = Get(key);
  if (!v) return key + " (unset)";
  return key + " = " + (IsSecret(key) ? std::string("<hidden>") : *v);
}

std::vector<std::string> Settings::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

std::filesystem::path DefaultSettingsPath() {
  if (const char* p = std::getenv("ORVANE_SETTINGS")) return p;
  return std::filesystem::path(ORVANE_SOURCE_DIR) / "config" / "settings.json";
}

std::filesystem::path PackagedDataDir() {
  if (const char* p = std::getenv("ORVANE_DATA")) return p;
  return std::filesystem::path(ORVANE_SOURCE_DIR) / "data";
}

std::filesystem::path BuildDataDir() {
  if (const char* p = std::getenv("ORVANE_BUILD_DATA")) return p;
  return ORVANE_BUILD_DATA_DIR;
}

}  // namespace platform::config
