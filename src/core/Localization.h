#pragma once
// Texts of the game's data (names and descriptions of items, equipment, stages, error
// messages, ...) looked up by sheet, key and number, and the language codes of the web
// pages. The fixed interface texts are the term table (terms/ScriptLocalization.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameTypes.h"

namespace Orvane {

// The sheets of data texts; a sheet's name is the first segment of its term keys.
enum class LocalizeSheet : int32_t {
  Common = 0,
  Define = 1,
  Skill = 2,
  Ranking = 3,
  ErrorMessageList = 4,
  Prologue = 5,
  Pass = 6,
  Notification = 7,
  Cooperation = 8,
  Weapon = 9,
  Armor = 10,
  Item = 11,
  SpecialMove = 12,
  Tactics = 13,
  Guardian = 14,
  SacredTreasure = 15,
  SpecialStatus = 16,
  Adventure = 17,
  Collection = 18,
  Comrade = 19,
  Costume = 20,
  Dungeon = 21,
  HiddenTreasure = 22,
  Stage = 23,
  Shop = 24,
  Reincarnation = 25,
};

class Localization {
 public:
  static constexpr char Slash = '/';
  static constexpr char Bar = '_';

  // The text of the term "<sheet>/<key>" or "<sheet>/<key>_<id>", in the current language
  // or in overrideLanguage when it is not empty; placeholders are left as they stand.
  static std::string GetText(LocalizeSheet sheetType, std::string_view key, std::optional<int32_t> id = std::nullopt,
                             std::string_view overrideLanguage = {});
  // The row form of the master data: "<sheet>/<sheet>_<id>" (Item, 300001 -> Item/Item_300001).
  static std::string GetText(LocalizeSheet sheetType, std::optional<int32_t> id = std::nullopt);
  // The key GetText asks for.
  static std::string TermKey(LocalizeSheet sheetType, std::string_view key, std::optional<int32_t> id = std::nullopt);

  // The sheet's name; empty for a value outside the sheets.
  static std::string_view Name(LocalizeSheet type);
  // The language code of the web pages: jp, en, kr, tw, cn; en for None and unknown values.
  static std::string_view Path(LocalizeType type, bool isFullLocalize = false);
  // The name under which the translation data knows a language (English for None and
  // unknown values, as the font manager selects it).
  static std::string_view LanguageName(LocalizeType type);
};

}  // namespace Orvane
