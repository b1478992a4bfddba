#pragma once
// What one battle run is made of: its enemy waves in order, the running wave, its look
// and name, and the stage's scale factors and rewards.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/NumeralEx.h"
#include "state/progression/EnemyGroupData.h"
#include "state/progression/StageType.h"

namespace Orvane {

// A stage's scale factors and rewards without its waves.
class BattleStageStatusData {
 public:
  BattleStageStatusData(Utility::NumeralEx hitPointRate, Utility::NumeralEx attackRate,
                        Utility::NumeralEx bossHitPointRate, Utility::NumeralEx bossAttackRate, Utility::NumeralEx gold,
                        Utility::NumeralEx matatabi)
      : HitPointRate(hitPointRate),
        AttackRate(attackRate),
        BossHitPointRate(bossHitPointRate),
        BossAttackRate(bossAttackRate),
        Gold(gold),
        Matatabi(matatabi) {}

  Utility::NumeralEx HitPointRate;
  Utility::NumeralEx AttackRate;
  Utility::NumeralEx BossHitPointRate;
  Utility::NumeralEx BossAttackRate;
  Utility::NumeralEx Gold;
  Utility::NumeralEx Matatabi;
};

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
  BattleStageData(const BattleStageData&) = delete;
  BattleStageData& operator=(const BattleStageData&) = delete;

  virtual StageType Type() const = 0;

  // The wave at `index`; false (and no wave) past the last one or below 0.
  virtual bool GetEnemyGroup(int32_t index, EnemyGroupData*& enemyGroup) {
    if (index < 0 || static_cast<std::size_t>(index) >= groupList_.size()) {
      enemyGroup = nullptr;
      return false;
    }
    enemyGroup = &groupList_[static_cast<std::size_t>(index)];
    return true;
  }
  bool GetNow(EnemyGroupData*& enemyGroup) { return GetEnemyGroup(index_, enemyGroup); }
  // Moves on even when no wave is left.
  bool GetNext(EnemyGroupData*& enemyGroup) {
    ++index_;
    return GetEnemyGroup(index_, enemyGroup);
  }
  // Whether the running wave is a boss wave; false when no wave runs.
  bool IsBoss() {
    EnemyGroupData* group = nullptr;
    return GetEnemyGroup(index_, group) && group->IsBoss();
  }
  // Every enemy id of every wave, in wave and row order, each once.
  std::vector<int32_t> GetEnemyIdList() const {
    std::vector<int32_t> ids;
    for (const EnemyGroupData& group : groupList_) {
      for (const auto& row : group.EnemyAppearanceDataList()) {
        bool seen = false;
        for (int32_t id : ids) seen |= id == row.EnemyId();
        if (!seen) ids.push_back(row.EnemyId());
      }
    }
    return ids;
  }

  int32_t Index() const { return index_; }
  const std::vector<EnemyGroupData>& GroupList() const { return groupList_; }
  const std::string& BackgroundFileName() const { return backgroundFileName_; }
  const std::string& StageName() const { return stageName_; }
  int32_t Stage() const { return stage_; }
  const Utility::NumeralEx& HitPointRate() const { return hitPointRate_; }
  const Utility::NumeralEx& AttackRate() const { return attackRate_; }
  const Utility::NumeralEx& BossHitPointRate() const { return bossHitPointRate_; }
  const Utility::NumeralEx& BossAttackRate() const { return bossAttackRate_; }
  const Utility::NumeralEx& Gold() const { return gold_; }
  const Utility::NumeralEx& Matatabi() const { return matatabi_; }

 protected:
  std::size_t GroupCount() const { return groupList_.size(); }

 private:
  int32_t index_ = 0;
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

// A run of the normal stage ladder.
class NormalBattleStageData final : public BattleStageData {
 public:
  enum class StageDataType : int32_t {
    Normal = 0,      // the normal waves, then the boss
    NormalLoop = 1,  // the normal waves over and over, no boss
    BossOnly = 2,    // the boss wave alone
  };

  NormalBattleStageData(std::vector<EnemyGroupData> groupList, std::string backgroundFileName, std::string stageName,
                        int32_t stage, Utility::NumeralEx hitPointRate, Utility::NumeralEx attackRate,
                        Utility::NumeralEx bossHitPointRate, Utility::NumeralEx bossAttackRate,
                        Utility::NumeralEx gold, Utility::NumeralEx matatabi, StageDataType dataType,
                        std::vector<int32_t> sacredBoxList, float bossBattleTime)
      : BattleStageData(std::move(groupList), std::move(backgroundFileName), std::move(stageName), stage, hitPointRate,
                        attackRate, bossHitPointRate, bossAttackRate, gold, matatabi),
        dataType_(dataType),
        sacredBoxList_(std::move(sacredBoxList)),
        bossBattleTime_(bossBattleTime) {}

  StageType Type() const override { return StageType::Normal; }

  // A loop run wraps round its waves for ever; one without waves reports none.
  bool GetEnemyGroup(int32_t index, EnemyGroupData*& enemyGroup) override {
    if (dataType_ != StageDataType::NormalLoop) return BattleStageData::GetEnemyGroup(index, enemyGroup);
    const auto count = static_cast<int64_t>(GroupCount());
    if (count == 0) {
      enemyGroup = nullptr;
      return false;
    }
    int64_t wrapped = static_cast<int64_t>(index) % count;
    if (wrapped < 0) wrapped += count;
    return BattleStageData::GetEnemyGroup(static_cast<int32_t>(wrapped), enemyGroup);
  }

  StageDataType DataType() const { return dataType_; }
  const std::vector<int32_t>& SacredBoxList() const { return sacredBoxList_; }
  float BossBattleTime() const { return bossBattleTime_; }

 private:
  StageDataType dataType_;
  std::vector<int32_t> sacredBoxList_;
  float bossBattleTime_;
};

}  // namespace Orvane
