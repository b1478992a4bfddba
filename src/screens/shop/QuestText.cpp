/*
 * Maps a mission's progress kind to its localized term, tells which terms carry a target
 * placeholder, and fills patterns with values. The functions share no state, and a row's text is
 * built in steps: Term gives the raw pattern, IsTargetFormatted tells whether the target belongs
 * inside it, and Fill puts the arguments in. Term itself never fills anything, so a placeholder
 * stays in its result until Fill has run.
 */
#include "screens/shop/QuestText.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::QuestText {

namespace M = ScriptLocalization::Mission;

// Each call asks the localization accessor again and keeps nothing, so the text is looked up
// afresh every time.
std::string Term(MissionType type, bool allComrades) {
  using T = MissionType;
  switch (type) {
    case T::StageProgress: return M::StageProgress();
    case T::HeroAttackLevel: return M::HeroAttackLevel();
    case T::HeroHitPointLevel: return M::HeroHitPointLevel();
    case T::HeroHitPointRecoveryLevel: return M::HeroHitPointRecoveryLevel();
    case T::HeroAttackSpeedLevel: return M::HeroAttackSpeedLevel();
    case T::HeroCriticalRateLevel: return M::HeroCriticalRateLevel();
    case T::HeroCriticalAttackRateLevel: return M::HeroCriticalAttackRateLevel();
    case T::HeroSuperCriticalRateLevel: return M::HeroSuperCriticalRateLevel();
    case T::HeroSuperCriticalAttackRateLevel: return M::HeroSuperCriticalAttackRateLevel();
    case T::EnemyClash: return M::EnemyClash();
    case T::GoldDungeon: return M::GoldDungeon();
    case T::MatatabiDungeon: return M::MatatabiDungeon();
    case T::TreasureDungeon: return M::TreasureDungeon();
    case T::BossRushDungeon: return M::BossRushDungeon();
    case T::ChallengeDungeon: return M::ChallengeDungeon();
    case T::Comrade1Level: return M::Comrade1Level();
    case T::Comrade2Level: return M::Comrade2Level();
    case T::Comrade3Level: return M::Comrade3Level();
    case T::Comrade4Level: return M::Comrade4Level();
    case T::Comrade5Level: return M::Comrade5Level();
    case T::Comrade6Level: return M::Comrade6Level();
    case T::Comrade7Level: return M::Comrade7Level();
    case T::Comrade8Level: return M::Comrade8Level();
    case T::Comrade9Level: return M::Comrade9Level();
    case T::Comrade10Level: return M::Comrade10Level();
    // The one kind with two wordings; allComrades has no effect on any other case.
    case T::ComradeLevel: return allComrades ? M::AllComradeLevel() : M::ComradeLevel();
    case T::AssauleLevel: return M::AssauleLevel();
    case T::HeartLevel: return M::HeartLevel();
    case T::SmashLevel: return M::SmashLevel();
    case T::StrategyLevel: return M::StrategyLevel();
    case T::CollectorLevel: return M::CollectorLevel();
    case T::WeaponArmorSummon: return M::WeaponArmorSummon();
    case T::SpecialMoveSummon: return M::SpecialMoveSummon();
    case T::TacticsSummon: return M::TacticsSummon();
    case T::LoginCount: return M::LoginCount();
    case T::AdVideoCount: return M::AdVideoCount();
    case T::KizunaboostReinforceCount: return M::KizunaboostCount();
    case T::HiddenTreasureReleaseCount: return M::HiddenTreasureReleaseCount();
    case T::HiddenTreasureReinforceCount: return M::HiddenTreasureReinforceCount();
    case T::CanningCount: return M::CanningCount();
    case T::Summon: return M::Summon();
    case T::DailyQuest: return M::DailyQuest();
    case T::WeaponArmorLevelUp: return M::WeaponArmorLevelUp();
    case T::SpecialMoveLevelUp: return M::SpecialMoveLevelUp();
    case T::TacticsLevelUp: return M::TacticsLevelUp();
    case T::GoldDungeonClearProgress: return M::GoldDungeon_Progress();
    case T::MatatabiDungeonClearProgress: return M::MatatabiDungeon_Progress();
    case T::TreasureDungeonClearProgress: return M::TreasureDungeon_Progress();
    case T::BossRushDungeonClearProgress: return M::BossRushDungeon_Progress();
    // None is listed and there is no default label, so a compiler with switch warnings on can
    // point out a newly added kind that has no case. A value outside the enum also falls through
    // to the empty string.
    case T::None: break;
  }
  return {};
}

// Compares the enum's numeric values against two ranges, both ends included. The result therefore
// depends on the declaration order in MissionType: a kind inserted between the end points becomes
// target-formatted without any change here, and moving an end point changes the set.
bool IsTargetFormatted(MissionType type) {
  const int v = static_cast<int>(type);
  return (v >= static_cast<int>(MissionType::GoldDungeon) && v <= static_cast<int>(MissionType::ChallengeDungeon)) ||
         (v >= static_cast<int>(MissionType::GoldDungeonClearProgress) &&
          v <= static_cast<int>(MissionType::BossRushDungeonClearProgress));
}

// Only FormatError is caught; any other exception still reaches the caller. The fallback keeps the
// placeholders visible, so a pattern such as "Clear {0" is shown exactly like that.
std::string Fill(const std::string& pattern, const std::vector<platform::l10n::FormatArg>& args) {
  try {
    return platform::l10n::FormatArgs(pattern, args);
  } catch (const platform::l10n::FormatError& e) {
    platform::engine::Log::Warning("quest text: \"" + pattern + "\" cannot be formatted: " + e.what());
    return pattern;
  }
}

// fmt prints the shortest digits that read back as the same float, so 0.1f gives "0.1". Widening
// to double first would give 0.10000000149011612.
std::string FloatText(float value) { return fmt::format("{}", value); }

}  // namespace Orvane::QuestText
