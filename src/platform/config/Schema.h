#pragma once
// The build settings this program knows: each key's type, range and default. A value
// from the settings file, the environment or --set is checked against its entry, so a
// misspelt key or a value out of range is an error instead of a silent fallback.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::config {

enum class SettingType {
  Text,     // any text
  Address,  // "scheme://..." (a server or a web page)
  Integer,  // whole number within [min, max]
  Number,   // finite number within [min, max]
};

struct SettingRule {
  std::string key;
  SettingType type = SettingType::Text;
  // Used when no source gives the key; none: the key stays unset.
  std::optional<std::string> defaultValue;
  double min = 0;
  double max = 0;
  // Unset or empty, the program cannot run (the keys to the save files).
  bool required = false;
  bool allowEmpty = true;
};

class Schema {
 public:
  explicit Schema(std::vector<SettingRule> rules);
  // The settings of the game and its tools.
  static const Schema& Program();

  const SettingRule* Find(std::string_view key) const;
  const std::vector<SettingRule>& Rules() const { return rules_; }

  // Empty when `value` suits the key, else what is wrong with it ("expected ...").
  static std::string Check(const SettingRule& rule, std::string_view value);
  // "a whole number from 1 to 1000", for messages.
  static std::string Expected(const SettingRule& rule);

 private:
  std::vector<SettingRule> rules_;
};

}  // namespace platform::config
