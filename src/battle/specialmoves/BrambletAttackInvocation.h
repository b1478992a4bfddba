#pragma once
// Bramblet attack: the mascot crashes down on the leading enemy, 0.2 battle seconds
// apart; its landing hits every unit under its ground box.
#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class BrambletObject : public AttackObjectBase {
 public:
  static constexpr float CollisionSize = FieldManager::GameFieldSize.x / 6;

  void Attack(Vector3 target, float scale, bool is2Bound);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { Prepare(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const BrambletObject&) {}
  void SetSortingOrder(int order) override;
  BattleRigAnimation& RigAnimation();
  float Scale() const { return scale_; }
  float DefaultScale() const { return defaultScale_; }
  const AttackFieldCollision& HitArea() const { return hitArea_; }
  int HitCount() const { return hitCount_; }

 private:
  void Prepare();
  void Strike();
  BattleRigAnimation* rigAnimation_ = nullptr;
  bool prepared_ = false;
  Rect box_;
  float defaultScale_ = 0.8f;
  float scale_ = 1;
  float positionOffsetZ_ = 0;
  AttackFieldCollision hitArea_;
  int hitCount_ = 0;
};

class BrambletAttackInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  // Attacks of one firing (R3 adds the open comrades).
  int AttackCount() const;
  // The mascot's size: by hero level with R1, at most 2.
  float MascotScale() const;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  int firstCount_ = 0;
};

}  // namespace Orvane::MainGame
