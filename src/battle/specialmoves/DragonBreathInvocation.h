#pragma once
// Dragon breath: a dragon summoned behind the hero breathes fire jets across the field,
// one at its run-in and one per attack cycle; each jet hits every enemy it reaches once,
// harder for each enemy it burnt before with R3.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/UnitCollision.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "battle/specialmoves/SlotRates.h"

namespace Orvane::MainGame {

class SpecialMoveSummonUnit;

class DragonBreathObject : public AttackObjectBase {
 public:
  using RateCallback = std::function<void(float)>;
  static constexpr float CollisionSize = 16.6f;
  static constexpr float Speed = 30.0f;
  static constexpr float DepthOffset = 8.3f;
  static constexpr const char* AnimationStartName = "FireStrat";
  static constexpr const char* AnimationLoopName = "FireRoop";
  static constexpr const char* AnimationEndName = "FireEnd";

  void Attack(Vector3 startPosition, float attackRange, bool isBurn, float risingDamageRate,
              RateCallback rateCallback);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const DragonBreathObject&) {}
  BattleRigAnimation& RigAnimation();

  bool IsFadeOut() const { return isFadeOut_; }
  float TravelDistance() const { return attackRange_; }
  float StartPositionX() const { return startPositionX_; }
  float TimeScale() const;
  const std::vector<int32_t>& HitSoldierNumberList() const { return hitSoldierNumberList_; }
  // The attack-rate factor of each hit, in hit order.
  const std::vector<float>& HitRates() const { return hitRates_; }

 private:
  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackScreenCollision hitArea_;
  float scale_ = 1;
  bool isFadeOut_ = false;
  float attackRange_ = 0;
  float risingDamageRate_ = 0;
  float startPositionX_ = 0;
  std::vector<int32_t> hitSoldierNumberList_;
  std::vector<float> hitRates_;
  RateCallback rateCallback_;
};

class DragonBreathInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~DragonBreathInvocation() override;

  void SpecialMoveUpdate() override;
  void Reset() override;

  // Breaths of one use (R2 adds one).
  int BreathCount() const;
  SpecialMoveSummonUnit* DragonUnit() const { return dragonUnit_; }
  const std::vector<float>& RateList() const { return rates_.List(); }
  const std::vector<int>& ShotSlots() const { return shotSlots_; }
  float AttackLimitX() const { return attackRange_; }

 protected:
  void Action() override;

 private:
  void DragonAttack();
  void ShootBreath();
  void OnEvent(const platform::rig::EventData& e);
  void ReturnDragon();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  SlotRates rates_;
  std::vector<int> shotSlots_;
  float attackRange_ = 0;
  int attackCount_ = 0;
  SpecialMoveSummonUnit* dragonUnit_ = nullptr;
};

}  // namespace Orvane::MainGame
