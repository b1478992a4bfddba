#pragma once
// Meteor: a shower of meteors falling on random spots ahead of the hero; each blast
// hits everything under its ground box once.
#include "battle/core/BattleRigAnimation.h"
#include "battle/core/FieldManager.h"
#include "battle/core/UnitCollision.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class MeteorObject : public AttackObjectBase {
 public:
  static constexpr float AttackRange = 15.0f;
  static constexpr float SpeedX = 30.0f;
  static constexpr float SpeedY = -90.0f;
  static constexpr float FadeInRate = 5.0f;

  void Attack(Vector3 targetPosition, float explosionRangeRate);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const MeteorObject&) {}
  BattleRigAnimation& RigAnimation();

  bool IsExplosion() const { return isExplosion_; }
  float Alpha() const { return alpha_; }
  float DefaultScale() const { return defaultScale_; }
  Vector3 TargetPosition() const { return target_; }
  const AttackFieldCollision& HitArea() const { return hitArea_; }
  int HitCount() const { return hitCount_; }

 private:
  void Explode();

  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackFieldCollision hitArea_;
  float defaultScale_ = 1;
  bool isExplosion_ = false;
  float alpha_ = 1;
  Vector3 target_{};
  int hitCount_ = 0;
};

class MeteorInvocation final : public SpecialMoveInvocationBase {
 public:
  static constexpr float ZRandomRangeMin = FieldManager::GameFieldSize.z / 8;
  static constexpr float ZRandomRangeMax = FieldManager::GameFieldSize.z * 7 / 8;
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;

  // Meteors of one use: R2 adds four while the supernova is equipped, R3 then 35 % more.
  int MeteorCount() const;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
};

}  // namespace Orvane::MainGame
