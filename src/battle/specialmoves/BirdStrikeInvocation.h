#pragma once
// Bird strike: a flock flies in from behind the hero at a fixed height, each bird
// diving onto the first enemy it can reach by falling; the reinforced birds explode over
// an area instead. A bird that finds nobody within its flight time flies on and fades.
#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

class BirdObject : public AttackObjectBase {
 public:
  static constexpr float ShadowAdjustOffset = -0.16f;
  static constexpr float GroundOffset = 2.0f;
  static constexpr float Speed = 135.0f;
  static constexpr float Height = 50.0f;
  static constexpr float MoveTime = 10.0f;
  static constexpr float DropTime = 0.5f;
  static constexpr float GravityAcc = -400.0f;

  void Attack(Vector3 startPosition, float moveSpeedRate, float moveRangeRate, bool isExplosion);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  float Gravity() const override { return GravityAcc; }
  void OriginalInitialize() override { Parts(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const BirdObject&) {}

  BattleRigAnimation& RigAnimation() { return *Parts().rig; }
  platform::ui::SpriteRenderer& Shadow() { return *Parts().shadow; }
  float BoxSize() const { return boxSize_; }
  float MoveTimer() const { return moveTimer_; }
  bool IsLeave() const { return isLeave_; }
  bool IsAttack() const { return isAttack_; }
  bool IsExplosion() const { return isExplosion_; }
  float Alpha() const { return alpha_; }
  const AttackFieldCollision& BirdCollision() const { return birdCollision_; }
  const AttackScreenCollision& ExplosionCollision() const { return explosionCollision_; }

 private:
  struct PartsRefs {
    BattleRigAnimation* rig = nullptr;
    platform::ui::SpriteRenderer* shadow = nullptr;
  };
  PartsRefs& Parts();
  // Starts the dive onto the first unit it can reach by falling; false for none.
  bool LookForDive();
  void Hit();
  void Explosion();
  void ExplosionHit();
  void Stop();
  void FadeStep(float deltaTime);

  PartsRefs parts_;
  bool hasParts_ = false;
  float boxSize_ = 0;
  Rect explosionRect_;
  float moveTimer_ = 0;
  float fadeElapsed_ = 0;
  float alpha_ = 1;
  bool isLeave_ = false;
  bool isAttack_ = false;
  bool isExplosion_ = false;
  AttackFieldCollision birdCollision_;
  AttackScreenCollision explosionCollision_;
};

class BirdStrikeInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  static constexpr float StartBehind = 90.0f;

  // Where the next bird sets off: behind the hero at the flight height, at the depth of
  // an enemy in reach (or near the hero's without one).
  Vector3 StartPosition() const;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  int firstCount_ = 0;
};

}  // namespace Orvane::MainGame
