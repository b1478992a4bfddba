/*
 * Adds to the common stage data a battle duration, a boost flag and a running damage total. The
 * duration and flag are fixed at construction, while the total grows as the battle reports damage.
 */
#pragma once
// One ranking battle: the class's enemies against the clock, scored by the damage dealt.
#include <string>
#include <utility>
#include <vector>

#include "core/NumeralEx.h"
#include "state/progression/BattleStageData.h"

namespace Orvane {

class RankingBattleStageData final : public BattleStageData {
 public:
  // The group list and background name are moved into the base, so the caller's arguments are
  // spent. The four enemy rates go to the base too; only the boost flag and duration stay here.
  RankingBattleStageData(std::vector<EnemyGroupData> groupList, std::string backgroundFileName,
                         Utility::NumeralEx hitPointRate, Utility::NumeralEx attackRate,
                         Utility::NumeralEx bossHitPointRate, Utility::NumeralEx bossAttackRate, bool isDoping,
                         float battleTime)
      : BattleStageData(std::move(groupList), std::move(backgroundFileName), std::string(), 0, hitPointRate,
                        attackRate, bossHitPointRate, bossAttackRate, Utility::NumeralEx(), Utility::NumeralEx()),
        isDoping_(isDoping),
        battleTime_(battleTime) {}

  StageType Type() const override { return StageType::Ranking; }
  bool IsDoping() const { return isDoping_; }
  // Seconds the battle lasts, skill bonuses included.
  float BattleTime() const { return battleTime_; }
  const Utility::NumeralEx& TotalDamage() const { return totalDamage_; }
  // Only accumulates: there is no reset, so each battle needs its own object.
  void AddDamage(const Utility::NumeralEx& damage) { totalDamage_ = totalDamage_ + damage; }

 private:
  bool isDoping_;
  float battleTime_;
  Utility::NumeralEx totalDamage_;
};

}  // namespace Orvane
