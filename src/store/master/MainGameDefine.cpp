/*
 * Builds the display texts for unlock conditions and for stage names. An unlock condition selects
 * translated terms and a wrapper sentence; a stage-progress condition goes through the stage
 * naming. A stage number is split into a cycle, which selects the name and colour, and a position,
 * which becomes the label. Cycles beyond the master table reuse its rows with a suffix, and later
 * ones take the endless name with a numeral. The overloads without a master argument fetch the
 * current master data and return an empty text when there is none.
 */
#include "store/master/MainGameDefine.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localizer.h"
#include "store/master/GameMasterData.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterText.h"

namespace Orvane::MainGame {

namespace {

// Linear search in which the first matching row wins. The naming code also passes -1 to get the
// row it falls back on for cycles without their own.
const Data::StageStatusMasterData* FindCycle(const Utility::MasterDataManager& master, int32_t cycle) {
  for (const auto& row : master.StageStatusMasterDataList()) {
    if (row.Cycle() == cycle) return &row;
  }
  return nullptr;
}

// Starting from 0 makes an empty table return 0, which the stage naming tests before dividing by
// the result.
int32_t HighestStage(const Utility::MasterDataManager& master) {
  int32_t s = 0;
  for (const auto& row : master.StageContentMasterDataList()) s = std::max(s, row.Stage());
  return s;
}

// The -1 row cannot affect the result, because the maximum starts at 0.
int32_t HighestCycle(const Utility::MasterDataManager& master) {
  int32_t c = 0;
  for (const auto& row : master.StageStatusMasterDataList()) c = std::max(c, row.Cycle());
  return c;
}

std::string RowName(const Data::StageStatusMasterData& row, std::string_view overrideLanguage) {
  if (overrideLanguage.empty()) return row.GetName();
  const std::string language(overrideLanguage);
  return row.GetName(&language);
}

std::string Term(std::string_view key) { return platform::l10n::Localizer::Instance().GetTranslation(key); }

// A translated pattern with one value; a broken translation is logged and shown bare
// rather than losing the whole sentence.
std::string FormatTerm(std::string_view key, const std::string& value) {
  const std::string pattern = Term(key);
  try {
    return platform::l10n::Format(pattern, value);
  } catch (const platform::l10n::FormatError& e) {
    platform::engine::Log::Warning("unlock text: the term " + std::string(key) + " cannot be formatted: " + e.what());
    return pattern;
  }
}

// The shortest decimal form of a float: 75 is "75", 2.5 is "2.5".
std::string General(float value) { return fmt::format("{}", value); }

}  // namespace

std::string MainGameDefine::GetReleaseText(ReleaseRequestType releaseRequestType, float value, bool isFormat,
                                           bool isNewLine, std::optional<platform::engine::Color> color) {
  using R = ReleaseRequestType;
  // The range tests below turn an enum value into an array index or a term number by subtracting
  // the first value of its range. The enum values in each range must therefore stay consecutive
  // and in the order of the arrays and terms.
  const int kind = static_cast<int>(releaseRequestType);
  std::string text;
  std::string_view wrapper = "Common/ReleaseRequest";
  bool breakUsed = false;
  static constexpr std::string_view kStats[] = {"Common/Attack",        "Common/HP",           "Common/HPRecovery",
                                                "Common/AttackSpeed",   "Common/CriticalRate", "Common/CriticalAttack",
                                                "Common/SuperCriticalRate", "Common/SuperCriticalAttack"};
  static constexpr std::string_view kLevels[] = {"Common/AssaultLevel", "Common/HeartLevel", "Common/SmashLevel",
                                                 "Common/StrategyLevel"};
  if (kind >= static_cast<int>(R::AttackLevel) && kind <= static_cast<int>(R::SuperCriticalAttackRateLevel)) {
    text = Term(kStats[kind - static_cast<int>(R::AttackLevel)]) + " " + Term("Common/Lv") + General(value);
  } else if (releaseRequestType == R::HeroLevel) {
    text = Define::GetSpriteTag(SpriteTagType::Hero) + Term("Common/Lv") + General(value);
  } else if (releaseRequestType == R::StageProgress) {
    // The fraction of the value is dropped, and the stage name carries its colour markup whatever
    // the color argument is.
    text = GetStageNameAndNumber(static_cast<int32_t>(value), true);
    wrapper = "Common/ReleaseClearRequest";
  } else if (kind >= static_cast<int>(R::GoldDungeonClear) && kind <= static_cast<int>(R::BossRushDungeonClear)) {
    // GoldDungeonClear itself gives 1, so the numbered terms start at Dungeon_1.
    const int dungeon = kind - static_cast<int>(R::GoldDungeonClear) + 1;
    text = Term("Dungeon/Dungeon_" + std::to_string(dungeon)) + FormatTerm("Common/FloorNumber", General(value));
    wrapper = "Common/ReleaseClearRequest";
  } else if (kind >= static_cast<int>(R::AssultLevel) && kind <= static_cast<int>(R::StrategyLevel)) {
    text = Term(kLevels[kind - static_cast<int>(R::AssultLevel)]) + General(value);
  } else if (releaseRequestType == R::Comrade11Release || releaseRequestType == R::Comrade12Release) {
    text = Term(releaseRequestType == R::Comrade11Release ? "Shop/ItemPackTitle_12" : "Shop/ItemPackTitle_13");
    wrapper = "Common/BillingRelease";
  } else if (releaseRequestType == R::MissionProgress) {
    text = General(value);
    wrapper = "Common/MissionRelease";
  } else if (releaseRequestType == R::ComradeCount) {
    text = FormatTerm("Common/ComradeCount", General(value));
  } else if (releaseRequestType == R::Comrade10Release) {
    text = Term("Common/LoginBonus");
  } else if (releaseRequestType == R::ChallengeDungeonDamage) {
    text = Term("Dungeon/Dungeon_5") + FormatTerm("Common/ScoreMore", NumberUnit::ToReadableString(value));
  } else if (kind >= static_cast<int>(R::Comrade1Level) && kind <= static_cast<int>(R::Comrade12Level)) {
    // Comrade1Level gives 1. The optional line break goes between the comrade's name and the level
    // here, and breakUsed keeps the wrapper step from adding a second one at the end.
    const int comrade = kind - static_cast<int>(R::Comrade1Level) + 1;
    text = Term("Common/Comrade") + "\n" + FormatTerm("Other/Enclose", Term("Comrade/Comrade_" + std::to_string(comrade))) +
           (isNewLine ? "\n" : "") + Term("Common/Lv") + General(value);
    breakUsed = true;
  } else if (releaseRequestType == R::GuardianCount) {
    text = FormatTerm("Common/GuardianCount", General(value));
  } else if (releaseRequestType == R::ReincarnationCount) {
    text = FormatTerm("Common/ReincarnationCountUpwards", General(value));
  } else if (releaseRequestType == R::OpenLag) {
    text = Term("Common/GetResearchItem");
  } else if (releaseRequestType == R::OpenTraining) {
    text = Term("Common/GetRecipe");
  } else if (releaseRequestType == R::GetSacredTreasure) {
    text = Term("Common/GetSacredTreasure");
  } else if (releaseRequestType == R::OpenRankingBattle) {
    text = Term("Ranking/RankingBattle");
  } else if (releaseRequestType == R::OpenCostume) {
    text = Term("Common/Cos");
  } else {
    // A type with no branch gives an empty text, with neither colour nor wrapper.
    return {};
  }
  // Colouring comes before wrapping, so the colour covers the condition and not the sentence
  // around it.
  if (color) text = Define::ColorHtmlText(text, color);
  if (!isFormat) return text;
  // The trailing break is part of the value put into the wrapper, so it falls where the
  // translation places that value. Unwrapped text returned above never gets it.
  return FormatTerm(wrapper, isNewLine && !breakUsed ? text + "\n" : text);
}

std::string MainGameDefine::GetStageNameAndNumber(int32_t stageId, bool isColor, std::string_view overrideLanguage) {
  const Utility::MasterDataManager* master = Utility::GameMasterData();
  if (master == nullptr) return {};
  return GetStageNameAndNumber(*master, stageId, isColor, overrideLanguage);
}

std::string MainGameDefine::GetStageNameAndNumber(const Utility::MasterDataManager& master, int32_t stageId,
                                                  bool isColor, std::string_view overrideLanguage) {
  const int32_t s = HighestStage(master);
  if (s < 1) {
    platform::engine::Log::Error("stage names: the stage content table is empty");
    return {};
  }
  // Keeps stageId - 1 from going negative, so the divisions and remainders below stay in range.
  stageId = std::max(stageId, 1);
  // With s = 100, stage 245 is in cycle 3 at index 44. Twenty stages share a letter, so the label
  // is C-5.
  const int32_t cycle = (stageId - 1) / s + 1;
  const int32_t index = (stageId - 1) % s;
  const char letter = static_cast<char>('A' + index / 20);
  const std::string number = std::to_string(index % 20 + 1);
  const std::string label =
      fmt::format("{}-{}", letter, isColor ? fmt::format("<color=#FFFFFFFF>{}</color>", number) : number);

  std::string colorCode;
  std::string name;
  // A row for the exact cycle takes precedence; the looping below serves only cycles without one.
  if (const auto* row = FindCycle(master, cycle)) {
    colorCode = row->ColorCode();
    name = RowName(*row, overrideLanguage);
  } else {
    // At least 1, so that d, the number of stages in one pass through the cycles, is never zero.
    const int32_t c = std::max(HighestCycle(master), 1);
    const int32_t d = s * c;
    const int32_t loop = (stageId - 1) / d;
    if (loop <= AddStageNameCount) {
      // With s = 100 and c = 3, stage 745 has loop 2 and loopCycle 2, so it takes the name of
      // cycle 2 plus the second suffix.
      const int32_t loopCycle = (stageId - 1) % d / s + 1;
      const auto* loopRow = FindCycle(master, loopCycle);
      // A gap in the cycle numbers falls back on the -1 row; without that row too, name and colour
      // stay empty.
      if (loopRow == nullptr) loopRow = FindCycle(master, -1);
      if (loopRow != nullptr) {
        colorCode = loopRow->ColorCode();
        name = RowName(*loopRow, overrideLanguage);
      }
      if (loop >= 1) name += Data::GetMasterText(LocalizeSheet::Stage, "StageAddName", loop, overrideLanguage);
    } else {
      if (const auto* endless = FindCycle(master, -1)) colorCode = endless->ColorCode();
      // Subtracting the suffixed loops makes the numeral start at one. If c were 3 and
      // AddStageNameCount 2, the first cycle here would be 10, passed on as 4, which is one above
      // the highest cycle.
      name = GetStageName(master, cycle - c * AddStageNameCount, overrideLanguage);
    }
  }
  // Both patterns receive colour, name and label in that order. They are parsed at run time, so a
  // pattern that does not fit these arguments throws here instead of failing to compile.
  if (isColor) return fmt::format(fmt::runtime(StageNameColorFormat), colorCode, name, label);
  return fmt::format(fmt::runtime(StageNameFormat), colorCode, name, label);
}

std::string MainGameDefine::GetStageName(int32_t cycle, std::string_view overrideLanguage) {
  const Utility::MasterDataManager* master = Utility::GameMasterData();
  if (master == nullptr) return {};
  return GetStageName(*master, cycle, overrideLanguage);
}

std::string MainGameDefine::GetStageName(const Utility::MasterDataManager& master, int32_t cycle,
                                         std::string_view overrideLanguage) {
  // A cycle with its own row returns the plain name, without a numeral.
  if (const auto* row = FindCycle(master, cycle)) return RowName(*row, overrideLanguage);
  const auto* endless = FindCycle(master, -1);
  const std::string name = endless != nullptr ? RowName(*endless, overrideLanguage) : std::string();
  // Counts from the highest cycle in the table and stops at StageMaxLoopCycle, so all later cycles
  // share one numeral.
  const int32_t n = std::min(cycle - HighestCycle(master), StageMaxLoopCycle);
  std::string numeral;
  if (n > 0) {
    // Hundreds, tens and ones are converted separately, so 247 is passed on as 2, 4 and 7. A
    // thousands digit would be dropped.
    numeral += GetNumberString(n / 100 % 10, M, D, C);
    numeral += GetNumberString(n / 10 % 10, C, L, X);
    numeral += GetNumberString(n % 10, X, V, I);
  }
  return name + " " + numeral;
}

// Writes one decimal digit as a Roman numeral from the symbols for ten, five and one of its place.
// With 'X', 'V' and 'I', 9 gives IX, 4 gives IV, 7 gives VII and 3 gives III. Zero, like anything
// outside 1 to 9, gives an empty string, so empty places vanish.
std::string MainGameDefine::GetNumberString(int32_t number, char next, char half, char start) {
  if (number == 9) return {start, next};
  if (number == 4) return {start, half};
  if (number >= 5 && number <= 8) return std::string(1, half) + std::string(static_cast<std::size_t>(number - 5), start);
  if (number >= 1 && number <= 3) return std::string(static_cast<std::size_t>(number), start);
  return {};
}

}  // namespace Orvane::MainGame
