#pragma once
// Summon sludge: a sludge beside the hero spits gas bombs, one at its start and one per
// attack cycle; each bomb lobs onto the leading enemy and bursts into a smoke cloud that
// hurts everything in it on a fixed beat.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/UnitCollision.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "battle/specialmoves/SlotRates.h"

namespace Orvane::MainGame {

class SpecialMoveSummonUnit;

class GasObject : public AttackObjectBase {
 public:
  using RateCallback = std::function<void(float)>;
  static constexpr int GasDamageCount = 5;
  static constexpr float AttackSpan = 0.5f;
  static constexpr float AttackRange = 25.0f;
  static constexpr float GasGravity = 5 * -9.81f;
  static constexpr const char* AnimationBulletName = "Bullet";
  static constexpr const char* AnimationStartName = "SmokeStart";
  static constexpr const char* AnimationLoopName = "SmokeRoop";
  static constexpr const char* AnimationEndName = "SmokeEnd";
  // A square of AttackRange field units on screen, centred on the origin.
  static Rect CollisionRect();

  void Attack(Vector3 startPosition, Vector3 targetPosition, float attackRangeRate, bool isPoison,
              float gasDamageCountRate, float attackSpanRate, RateCallback rateCallback);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  float Gravity() const override { return GasGravity; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const GasObject&) {}
  BattleRigAnimation& RigAnimation();

  bool IsExplosion() const { return isExplosion_; }
  int GasDamageCountLeft() const { return gasDamageCount_; }
  int Ticks() const { return ticks_; }
  float AnimationSpeed() const { return animationSpeed_; }
  float DefaultScale() const { return defaultScale_; }
  const AttackScreenCollision& HitArea() const { return hitArea_; }

 private:
  void Explode();
  void Tick();

  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackScreenCollision hitArea_;
  float animationSpeed_ = 1;
  float defaultScale_ = 1;
  float attackSpanRate_ = 1;
  bool isExplosion_ = false;
  bool isEnding_ = false;
  int gasDamageCount_ = 0;
  int firstDamageCount_ = 0;
  int ticks_ = 0;
  float tickTimer_ = 0;
  RateCallback rateCallback_;
};

class SummonSludgeInvocation final : public SpecialMoveInvocationBase {
 public:
  static constexpr const char* AttackEventName = "Attack";
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~SummonSludgeInvocation() override;

  void SpecialMoveUpdate() override;
  void Reset() override;

  SpecialMoveSummonUnit* SludgeUnit() const { return sludgeUnit_; }
  const std::vector<float>& RateList() const { return rates_.List(); }
  // Slots of the shots fired so far in this use, in order.
  const std::vector<int>& ShotSlots() const { return shotSlots_; }

 protected:
  void Action() override;

 private:
  void SludgeAttack();
  void ShootGus();
  void OnEvent(const platform::rig::EventData& e);
  void ReturnSludge();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  SpecialMoveSummonUnit* sludgeUnit_ = nullptr;
  int attackCount_ = 0;
  std::string animationNameStart_, animationNameAttack_, animationNameEnd_;
  SlotRates rates_;
  std::vector<int> shotSlots_;
};

}  // namespace Orvane::MainGame
