#pragma once
// Cat punch: paw punches dropped on random enemies in reach, 0.1 battle seconds apart,
// each hitting what is under it when its animation strikes.
#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class CatPunchObject : public AttackObjectBase {
 public:
  static constexpr float AnimationScale = 0.7f;
  static constexpr Rect CollisionRect{-0.2f, -0.2f, 0.4f, 0.4f};

  void Attack(Vector3 position, float scale);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const CatPunchObject&) {}
  BattleRigAnimation& RigAnimation();
  const AttackScreenCollision& HitArea() const { return hitArea_; }
  // Units hit by this punch's strike.
  int HitCount() const { return hitCount_; }

 private:
  void Strike();
  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackScreenCollision hitArea_;
  int hitCount_ = 0;
};

class CatPunchInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  // Punches of one firing (R1 adds half).
  int PunchCount() const;
  int FirstCount() const { return firstCount_; }

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  int firstCount_ = 0;
};

}  // namespace Orvane::MainGame
