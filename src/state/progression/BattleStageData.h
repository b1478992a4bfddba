#pragma once
// What one battle run is made of: its enemy waves in order, its look and name, and the
// stage's scaled rates and rewards.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/NumeralEx.h"
#include "state/progression/EnemyGroupData.h"
#include "state/progression/StageType.h"

namespace Orvane {

class BattleStageData {
 public:
  BattleStageData(std::vector<EnemyGroupData> groupList, std::string backgroundFileName, std::string stageName,
                  int32_t stage, Utility::NumeralEx hitPointRate, Utility::NumeralEx attackRate,
                  Utility::NumeralEx bossHitPointRate, Utility::NumeralEx bossAttackRate, Utility::NumeralEx gold,
                  Utility::NumeralEx matatabi)
      : groupList_(std::move(groupList)),
        backgroundFileName_(std::move(backgroundFileName)),
        stageName_(std::move(stageName)),
        stage_(stage),
        hitPointRate_(hitPointRate),
        attackRate_(attackRate),
        bossHitPointRate_(bossHitPointRate),
        bossAttackRate_(bossAttackRate),
        gold_(gold),
        matatabi_(matatabi) {}
  virtual ~BattleStageData() = default;

  virtual StageType Type() const { return StageType::Normal; }

  // The wave at `index`; false past the last one.
  bool GetEnemyGroup(std::size_t index, const EnemyGroupData*& group) const {
    group = index < groupList_.size() ? &groupList_[index] : nullptr;
    return group != nullptr;
  }
  std::size_t EnemyGroupCount() const { return groupList_.size(); }

  const std::string& BackgroundFileName() const { return backgroundFileName_; }
  const std::string& StageName() const { return stageName_; }
  int32_t Stage() const { return stage_; }
  const Utility::NumeralEx& HitPointRate() const { return hitPointRate_; }
  const Utility::NumeralEx& AttackRate() const { return attackRate_; }
  const Utility::NumeralEx& BossHitPointRate() const { return bossHitPointRate_; }
  const Utility::NumeralEx& BossAttackRate() const { return bossAttackRate_; }
  const Utility::NumeralEx& Gold() const { return gold_; }
  const Utility::NumeralEx& Matatabi() const { return matatabi_; }

 private:
  std::vector<EnemyGroupData> groupList_;
  std::string backgroundFileName_;
  std::string stageName_;
  int32_t stage_;
  Utility::NumeralEx hitPointRate_;
  Utility::NumeralEx attackRate_;
  Utility::NumeralEx bossHitPointRate_;
  Utility::NumeralEx bossAttackRate_;
  Utility::NumeralEx gold_;
  Utility::NumeralEx matatabi_;
};

}  // namespace Orvane
