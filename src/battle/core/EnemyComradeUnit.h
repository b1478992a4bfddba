#pragma once
// A comrade fighting on the enemies' side: follows the enemy that leads it and fires
// the shots of its comrade type at the player's side while its leader stands. Its
// parameters are its own, made by its leader; its animation never speeds up.
#include <memory>

#include "battle/core/DependUnit.h"
#include "platform/rig/RigDataAsset.h"
#include "core/types/ComradeType.h"

namespace Orvane::MainGame {

// What an enemy comrade reads of the enemy leading it.
class IEnemyComradeLeader : public ILeaderUnit {
 public:
  // The side its followers shoot at.
  virtual ISoldierUnitManager* OpponentUnitManager() const = 0;
};

class EnemyComradeUnit : public DependUnit {
 public:
  // The rig takes the asset itself, not a copy.
  void Initialize(IEnemyComradeLeader& leaderUnit, std::unique_ptr<EnemyParameter> enemyParameter,
                  Orvane::ComradeType comradeType, std::shared_ptr<platform::rig::RigDataAsset> rigDataAsset);
  using SoldierUnitBase::Initialize;

  EnemyParameter& SoldierParameter() override { return *enemyParameter_; }
  const EnemyParameter& SoldierParameter() const override { return *enemyParameter_; }
  int32_t Number() const override { return 0; }
  ILeaderUnit* LeaderUnit() const override { return leaderUnit_; }
  Orvane::ComradeType ComradeType() const { return comradeType_; }
  void StartAttack() override;
  void AttackTargetUnit() override;
  void AnimationUpdate() override;
  Vector3 TargetPosition() const { return targetPosition_; }

 protected:
  void ClearUnitContent() override;

 private:
  IEnemyComradeLeader* leaderUnit_ = nullptr;
  Orvane::ComradeType comradeType_ = Orvane::ComradeType::None;
  std::unique_ptr<EnemyParameter> enemyParameter_;
};

}  // namespace Orvane::MainGame
