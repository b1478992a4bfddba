#pragma once
// The shot of comrades, the guardian and enemies: flies straight (falling once it has
// flown its planned distance) or in an arc, hits the first opponent it touches and
// goes back to its pool. Its hit area is its own member, rebuilt only when the shot
// is sized, so a flight allocates nothing.
#include <memory>
#include <string>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/ShootObjectManager.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Graphics.h"

namespace Orvane::MainGame {

class ShootObject : public AttackObjectBase, public IShootAppearance {
 public:
  enum class OrbitType { Linear = 0, Curve = 1 };
  enum class BallType { Noraml = 0, Rotate1 = 1, Rotate2 = 2, Target = 3, Target90 = 4 };
  // Hit-area edge and drawn size per unit of scale.
  static constexpr float Size = 5.0f;
  static constexpr float BallSize = 0.288f;
  static constexpr float LinearFallGravity = -39.24f;

  platform::engine::Signal<SoldierUnitBase&> OnHitUnit;

  void LinearShoot(Vector3 startPosition, Vector3 targetPosition, BallType ballType, float scale, float speed);
  void CurveShoot(Vector3 startPosition, Vector3 targetPosition, BallType objectType, float scale, float speed,
                  float addHeight);

  void SetSprite(const std::string& sprite) override;
  void SetRig(std::shared_ptr<platform::rig::RigDataAsset> rig) override;
  void SetAllyAttack(bool isAllyAttack) override { isAllyAttack_ = isAllyAttack; }
  void SetSize(float scale);
  void SetBallType(BallType ballType);
  void SetSortingOrder(int order) override { sortingOrder_ = order; }

  MainGame::AttackType AttackType() const override { return MainGame::AttackType::Normal; }
  float Gravity() const override { return gravity_; }
  void Initialize() override;
  void OriginalInitialize() override { Parts(); }
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const ShootObject& original);

  bool IsAllyAttack() const { return isAllyAttack_; }
  OrbitType Orbit() const { return orbitType_; }
  BallType Ball() const { return ballType_; }
  float Timer() const { return timer_; }
  // The drawn ball's angle in degrees. A ball aimed along its flight is turned when the
  // angle is read, by the velocity of its last step: only the draw reads it.
  float Angle() const {
    if (aimPending_) AimAlongFlight();
    return angle_;
  }
  int SortingOrder() const { return sortingOrder_; }
  float ParentScale() const { return parentScale_; }
  bool IsRigShown() const { return rigShown_; }
  const std::string& SpriteKey() const { return sprite_; }
  platform::ui::SpriteRenderer* Shadow() { return Parts().shadow; }

 private:
  struct PartsRefs {
    platform::ui::SpriteRenderer* shadow = nullptr;
    platform::engine::GameObject* shootParent = nullptr;
    platform::ui::SpriteRenderer* spriteRenderer = nullptr;
    BattleRigAnimation* rigAnimation = nullptr;
  };
  // The shadow, the parent of the visuals and the ball, made on first need (every shot
  // in flight asks each frame).
  PartsRefs& Parts() { return hasParts_ ? parts_ : BuildParts(); }
  PartsRefs& BuildParts();
  float ScreenAngle() const;
  void AimAlongFlight() const;

  PartsRefs parts_;
  bool hasParts_ = false;
  AttackFieldCollision hitArea_;
  std::string sprite_;
  std::shared_ptr<platform::rig::RigDataAsset> rig_;
  bool rigShown_ = false;
  bool isAllyAttack_ = false;
  BallType ballType_ = BallType::Noraml;
  OrbitType orbitType_ = OrbitType::Linear;
  float timer_ = 0;
  float gravity_ = LinearFallGravity;
  mutable float angle_ = 0;
  mutable bool aimPending_ = false;
  Vector3 aimVelocity_{};  // the velocity of the step that left the aim pending
  float parentScale_ = 1;
  int sortingOrder_ = 0;
};

}  // namespace Orvane::MainGame
