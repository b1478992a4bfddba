#pragma once
// Bomb: a cannon summoned beside the hero lobs bouncing bombs that explode after a
// fuse, hitting everything in the blast once; the cannon paces the shots by its own
// animations. Fly swatter: a giant swatter slaps the nearest enemy again and again, 0.2
// battle seconds apart, hard on flyers, and (R4) charges the other equipped moves.
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class EquipSpecialMoveActionController;
class SpecialMoveSummonUnit;

class BombObject final : public AttackObjectBase {
 public:
  static constexpr Rect CollisionRect{-0.5f, -0.5f, 1.0f, 1.0f};
  static constexpr const char* AnimationNameWait = "BoomWait";
  static constexpr const char* AnimationNameAttack = "BoomAttack";
  static constexpr float AnimationScale = 1.3f;
  static constexpr float DefaultFlash = 0.0f;
  static constexpr float AnimationFlash = 0.4f;
  static constexpr float DefaultOffset = 0.143f;
  static constexpr float BombGravity = 10 * -9.81f;

  void Attack(Vector3 startPosition, Vector3 velocity, float explosionTime, float bombScale, bool isKnockback,
              std::function<void()> onExplotion);
  void Deceleration(float rate);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  float Gravity() const override { return BombGravity; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const BombObject&) {}
  BattleRigAnimation& RigAnimation();
  platform::engine::GameObject& Shadow();

  bool IsExplosion() const { return isExplosion_; }
  float ExplosionTime() const { return explosionTime_; }
  float BombScale() const { return bombScale_; }
  // The drawn scale (it swells at each flash) and how white the bomb is.
  float Scale() const { return scale_; }
  float FillColorAmount() const { return fillColorAmount_; }
  void SetFillColorAmount(float amount);
  // Flashes started since the launch.
  int FlashCount() const { return flashCount_; }
  // Units hit by the explosion.
  int HitCount() const { return hitCount_; }

 protected:
  // The flashes run per frame, in speed-up battle time.
  void Update() override;

 private:
  void Explode();
  void SetScale(float scale);
  BattleRigAnimation* rigAnimation_ = nullptr;
  platform::engine::GameObject* shadow_ = nullptr;
  AttackScreenCollision hitArea_;
  float bombScale_ = 1;
  float scale_ = 1;
  float addAngle_ = 0;
  float rotateRate_ = 0;
  float startPositionX_ = 0;
  float explosionTime_ = 0;
  bool isExplosion_ = false;
  bool isKnockback_ = false;
  float fillColorAmount_ = 0;
  std::function<void()> onExplotion_;
  // Flash schedule: the fuse left at which the next flash starts, and the running one.
  bool isAnimation_ = false;
  float nextFlash_ = 0;
  enum class Flash { None, Swell, Shrink } flash_ = Flash::None;
  float flashTimer_ = 0;
  int flashCount_ = 0;
  int hitCount_ = 0;
  std::vector<SoldierUnitBase*> units_;  // the blast's, reused
};

class BombInvocation final : public SpecialMoveInvocationBase {
 public:
  static constexpr float ExplosionTime = 3.0f;
  static constexpr float ShootAngle = 18.0f;

  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~BombInvocation() override;
  void Reset() override;
  SpecialMoveSummonUnit* CannonUnit() const { return cannonUnit_; }
  int RemainingAttackCount() const { return remainingAttackCount_; }
  // The launch velocity toward a target x from a start, with the fuse.
  static Vector3 LaunchVelocity(float dx, float fuse, float z);

 protected:
  void Action() override;

 private:
  void CannonAttack();
  void ShootBomb();
  void ReturnCannon();
  int remainingAttackCount_ = 0;
  int attackCount_ = 0;
  SpecialMoveSummonUnit* cannonUnit_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class FlySwatterObject final : public AttackObjectBase {
 public:
  static constexpr float SizeX = 1.2f;
  using HitCallback = std::function<void(const std::vector<SoldierUnitBase*>&)>;

  void Attack(Vector3 position, float scale, bool isParalysis, float flyKillerRate, HitCallback onHitUnit);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { RigAnimation(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const FlySwatterObject&) {}
  BattleRigAnimation& RigAnimation();
  const Rect& AttackRect() const { return attackRect_; }
  // The hit callback runs only while `guard` lives.
  void SetOwnerGuard(std::weak_ptr<bool> guard) {
    ownerGuard_ = std::move(guard);
    hasGuard_ = true;
  }
  float DefaultScale() const { return defaultScale_; }

 private:
  void Strike();
  BattleRigAnimation* rigAnimation_ = nullptr;
  AttackScreenCollision hitArea_;
  Rect attackRect_;
  float defaultScale_ = 1;
  float flyKillerRate_ = 1;
  HitCallback onHitUnit_;
  std::weak_ptr<bool> ownerGuard_;
  bool hasGuard_ = false;
  std::vector<SoldierUnitBase*> units_;  // the strike's, reused
};

class FlySwatterInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  ~FlySwatterInvocation() override;
  // The other equipped moves' controllers in the order the cool-time help visits them.
  std::vector<EquipSpecialMoveActionController*> HelpOrder() const;

 protected:
  void Action() override;

 private:
  platform::async::Sequence AttackSequence(int count);
  void OnHitUnit(const std::vector<SoldierUnitBase*>& units, bool isEquipped);
  bool isEquipped_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
