/*
 * Declares a rolling attack object and the move that throws it. The move runs its attack as a
 * coroutine sequence, while each yarn keeps its own start point, travel range, hit area and fade,
 * and takes a float callback for its rate. The move also owns a shared flag that its destructor
 * sets to false, so code that holds the flag can tell that the move has gone.
 */
#pragma once
// Spun yarn: balls of yarn dropped behind the hero bounce, then roll forward across the
// field, hitting each enemy they pass once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/UnitCollision.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class SpunYarnObject : public AttackObjectBase {
 public:
  using RateCallback = std::function<void(float)>;
  static constexpr float ColliderSize = 20.0f;
  static constexpr float Height = 20.0f;
  static constexpr float DefaultSpeed = 20.0f;
  static constexpr float RigPositionOffset = 0.57f;
  static constexpr float ShadowSize = 1.3f;
  static constexpr float YarnGravity = -98.1f;
  static constexpr float KnockBack = 20.0f;
  static constexpr float FadeTime = 1.0f;

  void Attack(Vector3 startPosition, float attackRange, bool isKnockBack, float sizeRate, float moveSpeedRate,
              RateCallback rateCallback);
  // The method hides the enum of the same name inside this class, so the enum has to be written
  // with its namespace.
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  float Gravity() const override { return YarnGravity; }
  // Calls the getter for its effect and drops the returned reference.
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const SpunYarnObject&) {}
  BattleRigAnimation& RigAnimation();

  bool IsFadeOut() const { return isFadeOut_; }
  float Alpha() const { return alpha_; }
  float TravelDistance() const { return attackRange_; }
  const std::vector<int32_t>& HitSoldierNumberList() const { return hitSoldierNumberList_; }
  const AttackFieldCollision& HitArea() const { return hitArea_; }

 private:
  void StartFade(bool isFadeIn, std::function<void()> onEnd);
  void StepFade();

  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackFieldCollision hitArea_;
  bool isKnockBack_ = false;
  bool isFadeOut_ = false;
  float attackRange_ = 0;
  float startPositionX_ = 0;
  // Holds unit numbers instead of pointers, so an entry cannot dangle when a unit goes away.
  std::vector<int32_t> hitSoldierNumberList_;
  RateCallback rateCallback_;
  bool fading_ = false;
  bool fadeIn_ = true;
  float fadeTimer_ = 0;
  float alpha_ = 1;
  std::function<void()> fadeEnd_;
};

class SpunYarnInvocation final : public SpecialMoveInvocationBase {
 public:
  static constexpr float AttackPositionOffsetX = -40.0f;
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  // The flag turns false before the members are destroyed, so a holder that checks it during
  // teardown already sees the move as gone.
  ~SpunYarnInvocation() override { *alive_ = false; }

  // Yarns of one use (R2 adds one).
  int YarnCount() const;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
