#pragma once
// Grudge: ghosts rise on the enemies in reach one after another, nearest first and round
// again, and strike at their animation's "Attack" event: the target alone, or (R1) every
// unit in the ghost's rectangle.
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class GhostObject : public AttackObjectBase {
 public:
  static constexpr const char* AnimationName = "animation";
  static constexpr const char* AttackAnimationName = "Attack";

  void Attack(SoldierUnitBase* targetUnit, Vector3 position, bool isScope, bool isPanic,
              std::function<void(float)> rateCallback);
  void GhostAttack();
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override;
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const GhostObject&) {}
  // Runs once when the ghost goes back to its pool, however it got there.
  void SetReturnCallback(std::function<void()> callback) { returnCallback_ = std::move(callback); }
  BattleRigAnimation& CenterRig();
  BattleRigAnimation& SideRig();
  SoldierUnitBase* TargetUnit() const { return targetUnit_; }
  bool IsScope() const { return isScope_; }
  int SortingOrder() const { return sortingOrder_; }
  int HitCount() const { return hitCount_; }

 private:
  BattleRigAnimation* centerRigAnimation_ = nullptr;
  BattleRigAnimation* sideRigAnimation_ = nullptr;
  AttackScreenCollision hitArea_;
  SoldierUnitBase* targetUnit_ = nullptr;
  bool isScope_ = false;
  int sortingOrder_ = 0;
  int hitCount_ = 0;
  std::function<void(float)> rateCallback_;
  std::function<void()> returnCallback_;
};

class GrudgeInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~GrudgeInvocation() override;
  // 3.1 with R3 while destroy melody is equipped, else 1.
  float GhostDamageRate() const;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
