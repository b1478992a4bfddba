/*
 * Picks advice for a lost battle by testing the player's state against an ordered list of
 * conditions. Rule reads the unlock flags once, runs the conditions from the top and returns the
 * number of the first that holds, so an earlier rule hides the later ones. Term turns that number
 * into a localised text. The two are tied only by the numbering, so adding or removing a rule
 * means changing the list, Term and RuleCount together.
 */
#include "maingame/hud/HeroDeadAdvice.h"

#include <functional>
#include <vector>

#include "core/types/DungeonType.h"
#include "core/types/GachaType.h"
#include "core/types/ReleaseRequestType.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/CanningController.h"
#include "state/progression/CanningData.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/TrainingDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::HeroDeadAdvice {

namespace {

using Utility::NumeralEx;

// An item with no status data counts as zero, so the affordability checks below need no null test
// of their own.
NumeralEx Amount(PlayerDataManager& player, ItemType type) {
  const ItemStatusData* item = player.GetItemStatusController().GetItemStatusData(type);
  return item ? NumeralEx(item->Quantity()) : NumeralEx(0);
}

// Compares owned weapons with the equipped one by attack, strictly: with 100 equipped, another at
// 100 does not count, one at 120 does. With nothing equipped there is nothing to compare, and the
// result is false.
bool StrongerWeapon(const WeaponStatusController& weapons) {
  const WeaponStatusData* equipped = weapons.EquipmentWeaponData();
  if (equipped == nullptr) return false;
  for (const auto& w : weapons.WeaponStatusDataList())
    if (w->Has() && w->Attack() > equipped->Attack()) return true;
  return false;
}

bool StrongerArmor(const ArmorStatusController& armors) {
  const ArmorStatusData* equipped = armors.EquipmentArmorData();
  if (equipped == nullptr) return false;
  for (const auto* item : armors.LevelUpItemStatusDataList()) {
    // The list holds a base type, so the cast picks out the armour entries; for another kind, or a
    // null entry, it gives null and the entry is skipped.
    const auto* a = dynamic_cast<const ArmorStatusData*>(item);
    if (a && a->Has() && a->HitPoint() > equipped->HitPoint()) return true;
  }
  return false;
}

}  // namespace

int Rule(PlayerDataManager& player, const BattleStageData& battleStageData) {
  // The contents' unlock state, read once.
  const bool weapon = player.IsRelease(ReleaseContentDefine::WeaponContent());
  const bool armor = player.IsRelease(ReleaseContentDefine::ArmorContent());
  const bool specialMove = player.IsRelease(ReleaseContentDefine::SpecialMoveContent());
  const bool tactics = player.IsRelease(ReleaseContentDefine::TacticsContent());
  const bool hiddenTreasure = player.IsRelease(ReleaseContentDefine::HiddenTreasureContent);
  const bool kizuna = player.IsRelease(ReleaseContentDefine::KizunaContent);
  const bool training = player.IsRelease(ReleaseContentDefine::TrainingContent);
  const bool comrade = player.IsRelease(ReleaseContentDefine::ComradeContent());
  // Unlike the content entries above, this unlock is asked for as a stage-progress request, with
  // its value passed as a float.
  const bool canning =
      player.IsRelease(ReleaseRequestType::StageProgress, static_cast<float>(ReleaseContentDefine::Canning));

  WeaponStatusController& weapons = player.GetWeaponStatusController();
  ArmorStatusController& armors = player.GetArmorStatusController();
  SpecialMoveStatusController& moves = player.GetSpecialMoveStatusController();
  TacticsStatusController& tacticsState = player.GetTacticsStatusController();
  HiddenTreasureStatusController& treasures = player.GetHiddenTreasureStatusController();
  KizunaBoostController& boosts = player.GetKizunaBoostController();
  TrainingDataController& trainings = player.GetTrainingDataController();
  ComradeStatusController& comrades = player.GetComradeStatusController();
  GuardianStatusController& guardians = player.GetGuardianStatusController();
  SacredTreasureStatusController& sacred = player.GetSacredTreasureStatusController();

  // Position in the list is the rule number minus one, and order is priority. The lambdas capture
  // locals by reference, which holds because they run before this function returns. Conditions
  // after the first match are not evaluated.
  const std::vector<std::function<bool()>> rules = {
      /* 1 */ [&] { return weapon && StrongerWeapon(weapons); },
      /* 2 */ [&] { return weapon && weapons.IsPossibleLevelUp(); },
      /* 3 */ [&] { return weapon && weapons.IsPossibleItemPointLevelUp(); },
      /* 4 */ [&] { return armor && StrongerArmor(armors); },
      /* 5 */ [&] { return armor && armors.IsPossibleLevelUp(); },
      /* 6 */ [&] { return armor && armors.IsPossibleItemPointLevelUp(); },
      /* 7 */ [&] { return specialMove && moves.IsPossibleLevelUp(); },
      /* 8 */ [&] { return specialMove && moves.IsPossibleItemPointLevelUp(); },
      /* 9 */ [&] { return tactics && tacticsState.IsPossibleLevelUp(); },
      /* 10 */ [&] { return tactics && tacticsState.IsPossibleItemPointLevelUp(); },
      /* 11 */ [&] { return hiddenTreasure && treasures.IsPossibleCollectorLevelUp(); },
      /* 12 */
      [&] {
        // Looks at the equipped treasures only, with the player's fragment stock as the budget.
        return HiddenTreasureStatusController::IsPossibleLevelUp(treasures.EquipDataList(),
                                                                 Amount(player, ItemType::HiddenTreasureFragment));
      },
      /* 13 */
      [&] {
        if (!kizuna) return false;
        // One boost is enough: active, below its maximum and costing no more than the points held,
        // so a cost of 50 with 50 points passes.
        for (const auto& b : boosts.KizunaBoostDataList())
          if (b.IsActive() && !b.IsMaxLevel() && b.ConsumPoint() <= boosts.KizunaPoint()) return true;
        return false;
      },
      /* 14 */
      [&] {
        if (!training) return false;
        for (const auto& t : trainings.TrainingTimeDataList())
          if (t->IsEndTraining()) return true;
        return false;
      },
      /* 15 */
      [&] {
        // A running training blocks this rule, so starting one is advised only when none is under
        // way.
        if (trainings.IsTraining()) return false;
        const NumeralEx protein = Amount(player, ItemType::Protein);
        // Protein is compared with each cost separately, not with their sum: with 30 held, costs
        // of 40 and 30 pass on the second.
        for (const auto& t : trainings.TrainingDataList())
          if (t.IsActive() && !t.IsMaxLevel() && NumeralEx(t.ProteinCount()) <= protein) return true;
        return false;
      },
      /* 16 */
      [&] {
        for (const auto& c : comrades.ComradeStatusDataList())
          if (!c.IsMaxSelectKnowledge()) return true;
        return false;
      },
      /* 17 */
      [&] {
        if (battleStageData.Type() != StageType::Dungeon) return false;
        // The class is checked as well as the type: a dungeon stage whose data is not
        // DungeonBattleStageData still gets this advice, and only a PreviousLifeDungeon is left
        // out.
        const auto* dungeon = dynamic_cast<const DungeonBattleStageData*>(&battleStageData);
        return dungeon == nullptr || dungeon->GetDungeonType() != DungeonType::PreviousLifeDungeon;
      },
      /* 18 */
      [&] {
        if (!comrade) return false;
        const NumeralEx gold = Amount(player, ItemType::Gold);
        // The comrade must be neither open already nor locked, and the gold must cover its price;
        // an exact match is enough.
        for (const auto& c : comrades.ComradeStatusDataList())
          if (!c.IsOpen() && !c.IsLock() && NumeralEx(static_cast<double>(c.ReleaseUseGold())) <= gold) return true;
        return false;
      },
      /* 19 */
      [&] {
        // The cast gives null both for absent data and for data of another class, so one test
        // covers the two.
        const auto* gacha =
            dynamic_cast<const GuardianGachaData*>(player.GetGachaDataController().GetGachaData(GachaType::Guardian));
        return gacha != nullptr && gacha->IsRemaining();
      },
      /* 20 */
      [&] {
        if (!guardians.IsSetMainGuardian()) return false;
        // Entry 0 is the main guardian, read only after IsSetMainGuardian has confirmed that one
        // is set.
        const GuardianStatusData* main = guardians.SettingGuardianStatusDataDictionary().at(0);
        if (main == nullptr) return false;
        // At the maximum level orbs no longer matter, and only an openable slot makes the rule
        // hold. Below it either is enough: 30 orbs against a cost of 30 pass.
        const bool maxLevel = main->Level() >= main->MaxLevel();
        return (!maxLevel && Amount(player, ItemType::GuardianOrb) >= main->Orb()) || main->IsPossibleOpenSlot();
      },
      /* 21 */ [&] { return weapon && guardians.IsPossibleSpiritPointLevelUp(); },
      /* 22 */
      [&] {
        for (const auto& s : sacred.SacredTreasureStatusDataList())
          if (s->IsPossibleLevelUp()) return true;
        return !sacred.SacredTreasureBoxList().empty();
      },
      /* 23 */
      [&] {
        return Amount(player, ItemType::BoiledMackerel) >=
               NumeralEx(HeroStatusController::BrillianceAttackLevelUpUseMackerel);
      },
      /* 24 */
      [&] { return weapon && Amount(player, ItemType::Gem) >= NumeralEx(NormalGachaData::Gacha33NeedGemCount); },
      /* 25 */
      [&] {
        if (!canning) return false;
        // Null entries are skipped; a single entry that is not currently valid is enough.
        for (const auto& [type, can] : player.GetCanningController().CanningDataList())
          if (can && !can->IsValidity()) return true;
        return false;
      },
      /* 26 */
      [&] {
        if (!comrade) return false;
        // Asks for five times the level-up cost, so the advice appears only with stock to spare: a
        // cost of 100 needs 500 held, and 499 fails.
        const NumeralEx matatabi = Amount(player, ItemType::Matatabi);
        for (const auto& c : comrades.ComradeStatusDataList())
          if (c.IsOpen() && !c.IsLevelMax() && c.IsPossibleLevelUp() && c.Matatabi() * NumeralEx(5) <= matatabi)
            return true;
        return false;
      },
  };
  // Index 0 is rule 1, hence the plus one. When none of the 26 conditions holds, the result is
  // RuleCount, 27, which has no lambda of its own.
  for (size_t i = 0; i < rules.size(); ++i)
    if (rules[i]()) return static_cast<int>(i) + 1;
  return RuleCount;
}

std::string Term(int rule) {
  namespace T = ScriptLocalization::DeadMessage;
  // Rules 11 and 12 share a text, as do 14 and 15. The default serves rule 27 and also any number
  // outside the range.
  switch (rule) {
    case 1: return T::StrongerWeapon();
    case 2: return T::LevelUpWeapon();
    case 3: return T::LevelUpAssultLevel();
    case 4: return T::StrongerArmor();
    case 5: return T::LevelUpArmor();
    case 6: return T::LevelUpHeartLevel();
    case 7: return T::LevelUpSpecialMove();
    case 8: return T::LevelUpSmashLevel();
    case 9: return T::LevelUpTactics();
    case 10: return T::LevelUpStrategyLevel();
    case 11:
    case 12: return T::LevelUpHiddenTreasure();
    case 13: return T::LevelUpKizunaBoost();
    case 14:
    case 15: return T::TrainingLevelUp();
    case 16: return T::ComradeSetKnowledge();
    case 17: return T::AdjustDungeonLevel();
    case 18: return T::OpenComrade();
    case 19: return T::GuardianGachaLottery();
    case 20: return T::LevelUpGuardian();
    case 21: return T::LevelUpSpiritLevel();
    case 22: return T::LevelUpSacredTreasure();
    case 23: return T::LevelUpBrillianceAttack();
    case 24: return T::GachaLottery();
    case 25: return T::UseCanning();
    case 26: return T::LevelUpComrade();
    default: return T::StatusLevelUp();
  }
}

}  // namespace Orvane::MainGame::HeroDeadAdvice
