/*
 * Turns a JSON file, environment variables and key=value overrides into one flat map from dotted
 * keys to text, which typed getters parse on each read. Loading rebuilds the whole map from the
 * schema's defaults plus the document, so environment values and overrides must be applied after
 * it or they are lost. With a schema, values from these three sources are checked before they are
 * stored; Set stores unchecked. The free functions at the end derive the settings and data paths
 * from the install root unless an environment variable names them.
 */
#include "platform/config/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform::config {
namespace {

// The JSON type is kept beside the text because the text alone cannot tell the number 30 from the
// string "30".
struct Leaf {
  std::string text;
  nlohmann::json::value_t type;
};

// Walks nested objects depth first, so delay_ms inside ads inside sdk becomes sdk.ads.delay_ms. An
// empty object leaves no entry, an array becomes one leaf holding its JSON text, and when two
// spellings flatten to the same key the later visit wins.
void Flatten(const nlohmann::json& node, const std::string& prefix, std::map<std::string, Leaf>& out) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      Flatten(it.value(), prefix.empty() ? it.key() : prefix + "." + it.key(), out);
    }
  } else if (node.is_string()) {
    out[prefix] = {node.get<std::string>(), node.type()};
  } else {
    out[prefix] = {node.dump(), node.type()};
  }
}

// The parser's message without its "last read" excerpt, which may be part of a secret.
std::string ParseErrorText(const nlohmann::json::parse_error& e) {
  std::string text = e.what();
  if (const size_t tag = text.find("] "); text.rfind("[json.exception", 0) == 0 && tag != std::string::npos)
    text.erase(0, tag + 2);
  // Cuts from the excerpt up to "; expected ", so "invalid literal; last read: 'abc'; expected
  // value" becomes "invalid literal; expected value"; without an expectation the rest of the text
  // goes.
  if (const size_t read = text.find("; last read: '"); read != std::string::npos) {
    const size_t expected = text.find("; expected ", read);
    text.erase(read, expected == std::string::npos ? std::string::npos : expected - read);
  }
  return text;
}

// For an Integer, 30 fits but 30.0 is parsed as a float and does not; a Number takes both. The
// parser stores 30 as unsigned and -30 as signed, hence the two integer types. Booleans, null and
// arrays fit no setting.
bool TypeFits(SettingType type, nlohmann::json::value_t t) {
  using V = nlohmann::json::value_t;
  switch (type) {
    case SettingType::Text:
    case SettingType::Address:
      return t == V::string;
    case SettingType::Integer:
      return t == V::number_integer || t == V::number_unsigned;
    case SettingType::Number:
      return t == V::number_integer || t == V::number_unsigned || t == V::number_float;
  }
  return false;
}

std::string Shown(const std::string& key, const std::string& value, bool quoted) {
  if (Settings::IsSecret(key)) return "<hidden>";
  return quoted ? "\"" + value + "\"" : value;
}

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

}  // namespace

// Starts with an empty map: even the schema's defaults are absent until LoadDefaults or a
// successful load.
Settings& Settings::Instance() {
  static Settings settings(&Schema::Program());
  return settings;
}

std::map<std::string, std::string> Settings::Defaults() const {
  std::map<std::string, std::string> values;
  if (schema_) {
    for (const auto& rule : schema_->Rules())
      if (rule.defaultValue) values[rule.key] = *rule.defaultValue;
  }
  return values;
}

void Settings::LoadDefaults() { values_ = Defaults(); }

std::string Settings::Problem(const std::string& key, const std::string& value, const std::string& origin) const {
  if (!schema_) return {};
  const SettingRule* rule = schema_->Find(key);
  // The value of an unknown key is never shown: it may be a misspelt secret.
  if (!rule) return "unknown setting " + key + " (from " + origin + ")";
  const std::string problem = Schema::Check(*rule, value);
  if (problem.empty()) return {};
  return key + " = " + Shown(key, value, true) + " (from " + origin + "): " + problem;
}

bool Settings::LoadText(const std::string& jsonText, std::string* error, const std::string& origin) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(jsonText);
  } catch (const nlohmann::json::parse_error& e) {
    if (error) *error = origin + ": " + ParseErrorText(e);
    return false;
  }
  if (!doc.is_object()) {
    if (error) *error = origin + ": the settings are not a JSON object";
    return false;
  }
  std::map<std::string, Leaf> leaves;
  Flatten(doc, "", leaves);
  // A local map that replaces values_ only when no leaf had a problem, so a refused document
  // changes nothing.
  std::map<std::string, std::string> values = Defaults();
  std::string problems;
  for (auto& [key, leaf] : leaves) {
    std::string problem;
    // The type is judged before the text, since Check sees only characters and would accept the
    // string "30" for an Integer. Without a schema, rule is null and each leaf is taken as it is.
    const SettingRule* rule = schema_ ? schema_->Find(key) : nullptr;
    if (schema_ && !rule) {
      problem = "unknown setting " + key + " (in " + origin + ")";
    } else if (rule && !TypeFits(rule->type, leaf.type)) {
      problem = key + " = " + Shown(key, leaf.text, leaf.type == nlohmann::json::value_t::string) + " (in " + origin +
                "): expected " + Schema::Expected(*rule);
    } else if (rule) {
      if (std::string p = Schema::Check(*rule, leaf.text); !p.empty())
        problem = key + " = " + Shown(key, leaf.text, true) + " (in " + origin + "): " + p;
    }
    if (!problem.empty()) {
      problems += (problems.empty() ? "" : "\n") + problem;
      continue;
    }
    values[key] = std::move(leaf.text);
  }
  if (!problems.empty()) {
    if (error) *error = problems;
    return false;
  }
  values_ = std::move(values);
  return true;
}

bool Settings::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::error_code folder;
  // On Linux a folder can open for reading and fail only at the read, which would surface as a
  // JSON error. A missing path yields false here and is reported by the open below.
  if (std::filesystem::is_directory(path, folder)) {
    if (error) *error = "cannot read the settings file " + path.string() + ": " +
                        std::make_error_code(std::errc::is_a_directory).message();
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec(errno, std::generic_category());
    if (error) *error = "cannot read the settings file " + path.string() + ": " + ec.message();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), error, "settings file " + path.string());
}

// sdk.ads.delay_ms becomes ORVANE_SDK_ADS_DELAY_MS. Dots, dashes and underscores all end up as
// underscores, so a name cannot be turned back into its key; ApplyEnvironment starts from the keys
// instead.
std::string Settings::EnvironmentName(const std::string& key) {
  std::string name = "ORVANE_";
  for (char c : key) {
    name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

// Stores the good values as it goes, so a false result can still leave some variables applied,
// unlike LoadText.
bool Settings::ApplyEnvironment(std::string* error) {
  std::vector<std::string> keys;
  if (schema_) {
    for (const auto& rule : schema_->Rules()) keys.push_back(rule.key);
  } else {
    keys = Keys();
  }
  std::string problems;
  for (const auto& key : keys) {
    const std::string name = EnvironmentName(key);
    const char* v = Env(name.c_str());
    if (!v) continue;
    if (std::string p = Problem(key, v, "environment variable " + name); !p.empty()) {
      problems += (problems.empty() ? "" : "\n") + p;
      continue;
    }
    values_[key] = v;
  }
  if (!problems.empty()) {
    if (error) *error = problems;
    return false;
  }
  return true;
}

bool Settings::ApplyOverride(const std::string& assignment, std::string* error) {
  // Splits at the first '=', so a value may hold more of them: a.b=c=d sets a.b to c=d. "key="
  // goes on to the check with an empty value, which can blank a text that permits it.
  const auto eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) {
    if (error) *error = "--set expects key=value, got '" + assignment.substr(0, eq) + (eq == 0 ? "=...'" : "'");
    return false;
  }
  const std::string key = assignment.substr(0, eq);
  const std::string value = assignment.substr(eq + 1);
  if (std::string p = Problem(key, value, "--set"); !p.empty()) {
    if (error) *error = p;
    return false;
  }
  values_[key] = value;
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
    // The whole text must be used: "12" gives 12, while "12abc" stops after 2 of 5 characters and
    // falls back. Empty or overflowing text throws and ends in the catch.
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
  // Exact lower-case words only: "True" or "on" gives the fallback.
  if (*v == "true" || *v == "1" || *v == "yes") return true;
  if (*v == "false" || *v == "0" || *v == "no") return false;
  return fallback;
}

std::vector<std::string> Settings::MissingRequired() const {
  std::vector<std::string> missing;
  if (!schema_) return missing;
  for (const auto& rule : schema_->Rules()) {
    auto v = Get(rule.key);
    if (rule.required && (!v || v->empty())) missing.push_back(rule.key);
  }
  return missing;
}

// A key holding the empty text counts as set here, though MissingRequired reports it when it is
// required.
std::vector<std::string> Settings::Unset() const {
  std::vector<std::string> unset;
  if (!schema_) return unset;
  for (const auto& rule : schema_->Rules())
    if (!values_.count(rule.key)) unset.push_back(rule.key);
  return unset;
}

// Shown and Describe hide values by this prefix alone, so a secret stored under another name would
// be printed.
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

std::filesystem::path InstallRoot() {
  namespace fs = std::filesystem;
  static const fs::path root = [] {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::path(ORVANE_SOURCE_DIR);
    // Both folders have their links resolved first, as the comparison below looks only at the path
    // text.
    const fs::path dir = fs::weakly_canonical(exe.parent_path(), ec);
    const fs::path build = fs::weakly_canonical(fs::path(ORVANE_BINARY_DIR), ec);
    // A program still in its build folder uses the source tree it was built from.
    const fs::path rel = dir.lexically_relative(build);
    // With the build folder /b, /b/tools gives "tools" and /b itself ".", both inside; /usr/bin
    // gives "../usr/bin" and is an installed copy.
    if (!rel.empty() && *rel.begin() != "..") return fs::path(ORVANE_SOURCE_DIR);
    return (dir / ORVANE_INSTALL_RELATIVE_ROOT).lexically_normal();
  }();
  return root;
}

bool RunsFromBuildTree() { return InstallRoot() == std::filesystem::path(ORVANE_SOURCE_DIR); }

std::filesystem::path DefaultSettingsPath() {
  if (const char* p = Env("ORVANE_SETTINGS")) return p;
  return InstallRoot() / "config" / "settings.json";
}

std::filesystem::path PackagedDataDir() {
  if (const char* p = Env("ORVANE_DATA")) return p;
  return InstallRoot() / "data";
}

std::filesystem::path BuildDataDir() {
  if (const char* p = Env("ORVANE_BUILD_DATA")) return p;
  // An installed tree keeps what the build made beside the packaged data.
  if (InstallRoot() != std::filesystem::path(ORVANE_SOURCE_DIR)) return InstallRoot() / "data";
  return ORVANE_BUILD_DATA_DIR;
}

}  // namespace platform::config
