/*
 * Turns a sheet, a key and an optional number into one term string and asks the Localizer
 * singleton for its translation. Both GetText forms end in TermKey, which takes the sheet's
 * segment from a fixed name table. Two separate switches map a language to its web code and to its
 * translation-data name, so a new language needs a case in both.
 */
#include "core/Localization.h"

#include <array>

#include "platform/l10n/Localizer.h"

namespace Orvane {
namespace {

// Indexed by the numeric value of LocalizeSheet, so the order must follow the enum: Item is 11 and
// has to stay the twelfth entry.
constexpr std::array<std::string_view, 26> kSheetNames{
    "Common",  "Define",      "Skill",   "Ranking",  "ErrorMessageList", "Prologue",       "Pass",
    "Notification", "Cooperation", "Weapon",  "Armor",    "Item",             "SpecialMove",    "Tactics",
    "Guardian", "SacredTreasure", "SpecialStatus", "Adventure", "Collection", "Comrade", "Costume",
    "Dungeon", "HiddenTreasure", "Stage", "Shop", "Reincarnation"};

}  // namespace

std::string_view Localization::Name(LocalizeSheet type) {
  const auto v = static_cast<int32_t>(type);
  // Negative values are caught while still signed; cast to size_t they would become huge indexes.
  if (v < 0 || v >= static_cast<int32_t>(kSheetNames.size())) return {};
  return kSheetNames[static_cast<size_t>(v)];
}

std::string Localization::TermKey(LocalizeSheet sheetType, std::string_view key, std::optional<int32_t> id) {
  std::string term;
  term.reserve(48);
  // An unknown sheet adds nothing, so the term starts with the slash.
  term += Name(sheetType);
  term += Slash;
  term += key;
  // Tests presence, not value: an id of 0 still appends "_0".
  if (id) {
    term += Bar;
    term += std::to_string(*id);
  }
  return term;
}

std::string Localization::GetText(LocalizeSheet sheetType, std::string_view key, std::optional<int32_t> id,
                                  std::string_view overrideLanguage) {
  return platform::l10n::Localizer::Instance().GetTranslation(TermKey(sheetType, key, id), overrideLanguage);
}

std::string Localization::GetText(LocalizeSheet sheetType, std::optional<int32_t> id) {
  return GetText(sheetType, Name(sheetType), id);
}

std::string_view Localization::Path(LocalizeType type, bool /*isFullLocalize*/) {
  switch (type) {
    case LocalizeType::Japanese:
      return "jp";
    case LocalizeType::English:
      return "en";
    case LocalizeType::Korean:
      return "kr";
    case LocalizeType::TraditionalChinese:
      return "tw";
    case LocalizeType::SimplifiedChinese:
      return "cn";
    default:
      return "en";
  }
}

std::string_view Localization::LanguageName(LocalizeType type) {
  switch (type) {
    case LocalizeType::Japanese:
      return platform::l10n::kJapanese;
    case LocalizeType::Korean:
      return platform::l10n::kKorean;
    case LocalizeType::TraditionalChinese:
      return platform::l10n::kTraditionalChinese;
    case LocalizeType::SimplifiedChinese:
      return platform::l10n::kSimplifiedChinese;
    case LocalizeType::English:
    default:
      return platform::l10n::kEnglish;
  }
}

}  // namespace Orvane
