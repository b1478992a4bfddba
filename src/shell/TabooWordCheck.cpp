#include "shell/TabooWordCheck.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Localizer.h"

namespace Orvane {

namespace {
const char* LocaleOf(const std::string& language) {
  if (language == "Japanese") return "ja";
  if (language == "Korean") return "ko";
  if (language == "Chinese (Taiwan)") return "zh_Hant_TW";
  if (language == "Chinese") return "zh_Hans_CN";
  return "en";
}
}  // namespace

// Secondary strength ignores case, width and kana type (tertiary differences) and keeps
// accents; shifted alternates up to the symbols ignore punctuation and symbols.
struct TabooWordCheck::Comparer {
  std::unique_ptr<icu::Collator> collator;

  explicit Comparer(const std::string& language) {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale(LocaleOf(language)), status));
    if (U_FAILURE(status) || !collator) {
      platform::engine::Log::Error(std::string("TabooWordCheck: no collator: ") + u_errorName(status));
      collator.reset();
      return;
    }
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, status);
    collator->setMaxVariable(UCOL_REORDER_CODE_SYMBOL, status);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    if (U_FAILURE(status)) platform::engine::Log::Warning(std::string("TabooWordCheck: collator options: ") + u_errorName(status));
  }

  bool Equal(const std::string& a, const std::string& b) const {
    if (!collator) return a == b;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    return U_SUCCESS(status) && r == UCOL_EQUAL;
  }
};

TabooWordCheck::TabooWordCheck()
    : compareInfo(std::make_unique<Comparer>(platform::l10n::Localizer::Instance().CurrentLanguage())) {}

TabooWordCheck::~TabooWordCheck() = default;

std::optional<std::string> TabooWordCheck::LoadTextResource(const std::string& name) {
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
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
    platform::engine::Log::Error("TabooWordCheck: Json/tabooList holds no list");
    return;
  }
  std::vector<std::string> words;
  for (const auto& w : doc["list"])
    if (w.is_string()) words.push_back(w.get<std::string>());
  tabooList = std::move(words);
}

bool TabooWordCheck::IsMatch(const std::string& word) const {
  if (!tabooList) {
    platform::engine::Log::Debug("初期化が完了していません。");
    return false;
  }
  for (const std::string& taboo : *tabooList)
    if (compareInfo->Equal(taboo, word)) return true;
  return false;
}

}  // namespace Orvane
