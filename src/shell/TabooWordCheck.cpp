/*
 * Loads a word list from a packaged JSON resource and tests names against it with a language-aware
 * collator. The collator is chosen once, at construction, so a later language change needs a new
 * object. Init must succeed before IsMatch can report a match.
 */
#include "shell/TabooWordCheck.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Collation.h"
#include "platform/l10n/Localizer.h"

namespace Orvane {

namespace {
const char* LocaleOf(const std::string& language) {
  if (language == "Japanese") return "ja";
  if (language == "Korean") return "ko";
  if (language == "Chinese (Taiwan)") return "zh_Hant_TW";
  if (language == "Chinese") return "zh_Hans_CN";
  // Any other language name is collated as English.
  return "en";
}
}  // namespace

// The collator ignores case, width, kana type, punctuation and symbols, and keeps accents.
struct TabooWordCheck::Comparer {
  platform::l10n::TextCollator collator;

  explicit Comparer(const std::string& language) : collator(LocaleOf(language)) {
    if (!collator.Valid()) {
      platform::engine::Log::Error("TabooWordCheck: no collator: " + collator.CreateError());
      return;
    }
    if (!collator.OptionsError().empty())
      platform::engine::Log::Warning("TabooWordCheck: collator options: " + collator.OptionsError());
  }

  bool Equal(const std::string& a, const std::string& b) const { return collator.Equal(a, b); }
};

TabooWordCheck::TabooWordCheck()
    : compareInfo(std::make_unique<Comparer>(platform::l10n::Localizer::Instance().CurrentLanguage())) {}

TabooWordCheck::~TabooWordCheck() = default;

std::optional<std::string> TabooWordCheck::LoadTextResource(const std::string& name) {
  // Empty names, absolute paths and any name containing ".." give no result before a path is
  // built. After that .json is tried before .txt, so it wins when both exist.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return std::nullopt;
  for (const char* ext : {".json", ".txt"}) {
    std::ifstream in(platform::config::PackagedDataDir() / "resources" / (name + ext), std::ios::binary);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

void TabooWordCheck::Init() {
  const auto text = LoadTextResource("Json/tabooList");
  if (!text) {
    platform::engine::Log::Error("TabooWordCheck: the resource Json/tabooList is missing");
    return;
  }
  // With exceptions turned off, malformed text yields a discarded value, which fails the is_object
  // test below.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
    platform::engine::Log::Error("TabooWordCheck: Json/tabooList holds no list");
    return;
  }
  std::vector<std::string> words;
  for (const auto& w : doc["list"])
    if (w.is_string()) words.push_back(w.get<std::string>());
  // Assigned only once the whole list is read, so a failed Init leaves the earlier state
  // untouched. Entries that are not strings are skipped.
  tabooList = std::move(words);
}

bool TabooWordCheck::IsMatch(const std::string& word) const {
  if (!tabooList) {
    platform::engine::Log::Debug("初期化が完了していません。");
    return false;
  }
  // Compares whole words, so a listed word inside a longer name does not match. A loaded but empty
  // list gives false without the log line above.
  for (const std::string& taboo : *tabooList)
    if (compareInfo->Equal(taboo, word)) return true;
  return false;
}

}  // namespace Orvane
