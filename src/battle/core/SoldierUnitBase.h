#pragma once
// A fighting unit of the battlefield: hero, comrades, guardian and enemies derive from
// it. It holds the four-state machine, the per-tick step (status effects, knock-back,
// gravity, movement, landing, natural recovery), the attack animation's speed with the
// hits it cannot play, the common hit path, and the hit flash and status tint. Nothing
// in a tick or a hit allocates: the relay is a stack value, surplus hits ride the
// battle clock's timers, the flash is this unit's own state stepped once per frame.
#include <cstdint>
#include <string>

#include "battle/core/AttackRelay.h"
#include "battle/core/BattleRigAnimation.h"
#include "battle/core/BuffManager.h"
#include "battle/core/ObjectBase.h"
#include "battle/core/SoldierParameterBase.h"
#include "battle/core/UnitCollision.h"
#include "core/NumeralEx.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"
#include "state/player/Callbacks.h"

namespace platform::rig {
class MaterialInstance;
}

namespace Orvane::MainGame {

class SoldierUnitBase : public ObjectBase, public IPoolObject {
 public:
  enum class UnitState : int32_t { None = 0, Movement = 1, Attack = 2, Dead = 3 };

  static constexpr const char* AttackAnimationName = "Attack";
  static constexpr const char* DeathAnimationName = "Death";
  static constexpr const char* RunAnimationName = "Run";
  static constexpr const char* AttackAnimationEventName = "Attack";
  // The shader properties of the hit flash (main) and the status tint (sub).
  static const std::string EffectAmountID;
  static const std::string EffectAmountSubID;
  static const std::string EffectColorID;
  static const std::string EffectColorSubID;
  // Seconds the hit flash takes to fade, and the time after which it is over.
  static constexpr float ResistFadeTime = 0.3f;
  static constexpr float ResistTime = 0.5f;
  static constexpr float ResistAmount = 0.8f;

  SoldierUnitBase();
  ~SoldierUnitBase() override;

  using ObjectBase::SetPosition;
  // Moves the body box along and re-sorts the unit by its depth.
  void SetPosition(Vector3 position) override;
  // Ten times the objects' gravity.
  float Gravity() const override { return 10 * -9.81f; }

  virtual SoldierParameterBase& SoldierParameter() = 0;
  virtual const SoldierParameterBase& SoldierParameter() const = 0;
  virtual int32_t Number() const = 0;
  virtual bool IsAlive() const { return SoldierParameter().IsAlive(); }
  virtual bool IsDeadAnimationLoop() const { return false; }
  virtual float MoveSpeedRate() const { return 1; }

  // Prepares a unit whose parameters are set.
  virtual void Initialize();
  // One battle tick.
  virtual void ObjectUpdate();
  // The rig's time scale for the current animation.
  virtual void AnimationUpdate();
  // One blow, delivered by the attack animation's events.
  virtual void Attack() {}
  virtual void ReceaveAttack(AttackRelay& attackRelay);
  virtual void SetKnockBack(float knockBack) { knockBack_ = knockBack > knockBack_ ? knockBack : knockBack_; }
  virtual void UnitDead();
  virtual void StartAttack();
  // Back to the pool: nothing of this use is left.
  void ClearContent() override;
  // A pooled copy of a template: its own rig and shadow objects, shaped like the template's.
  void CopyFrom(const SoldierUnitBase& original);

  // Enters a state and plays its animation ("Death", "Attack", else "Run"); the state
  // changes even when the rig lacks the animation.
  void StartAnimation(UnitState unitState, bool loop, bool force);
  // Healing from outside: nothing at full hit points.
  void Recovery(const Utility::NumeralEx& recoveryValue);
  // Starts the hit flash again at its brightest.
  void Resist();
  // The flash's per-frame step, by the frame's speed-up time.
  void ResistUpdate(float speedUpDeltaTime);
  bool IsResist() const { return isResist_; }
  void ReceaveDamageCallback(const AttackRelay& attackRelay) { OnReceaveDamageCallback.Invoke(attackRelay); }

  UnitState State() const { return state_; }
  UnitCollision& Collision() { return collision_; }
  const UnitCollision& Collision() const { return collision_; }
  MainGame::BuffManager& BuffManager() { return buffManager_; }
  const MainGame::BuffManager& BuffManager() const { return buffManager_; }
  float KnockBack() const { return knockBack_; }
  float SurplusAttackCount() const { return surplusAttackCount_; }

  Vector3 Center() const { return Position() + offset_; }
  Vector3 AnimationCenter() const {
    SettlePlacement();
    return Position() + animationOffset_;
  }
  Vector3 WorldOffset() const {
    SettlePlacement();
    return animationWorldOffset_;
  }
  // The scene point of the body's centre bone.
  Vector3 WorldCenter() const;
  // Where the unit's shots start: the "Shoot" bone, in field units.
  Vector3 ShootPosition();
  // Places the centre's offset by hand (scene units), for motions that move the rig.
  void SetOffset(float worldX, float worldY);
  float GetDistance(Vector3 position) const { return collision_.GetDistance(position); }
  float GetDistance(const SoldierUnitBase& unit) const { return collision_.GetDistance(unit.collision_); }

  BattleRigAnimation& RigAnimation() { return rigAnimation_ != nullptr ? *rigAnimation_ : FindRigAnimation(); }
  int SortingOrder() { return RigAnimation().SortingOrder(); }
  void SetSortingOrder(int order) { RigAnimation().SetSortingOrder(order); }

  float FillColorAmount() const { return fillColorAmount_; }
  void SetFillColorAmount(float value);
  platform::engine::Color FillColor() const { return fillColor_; }
  void SetFillColor(const platform::engine::Color& value);
  float FillColorAmountSub() const { return fillColorAmountSub_; }
  void SetFillColorAmountSub(float value);
  platform::engine::Color FillColorSub() const { return fillColorSub_; }
  void SetFillColorSub(const platform::engine::Color& value);
  // The unit's material property block, made on first use; each write counts.
  platform::rig::MaterialInstance& MaterialPropertyBlock();
  int64_t MaterialWrites() const { return materialWrites_; }
  // The first sprite renderer among the children, found on first use; nullptr when the
  // unit has none.
  platform::ui::SpriteRenderer* Shadow() { return shadowLooked_ ? shadow_ : FindShadow(); }
  // The shadow follows the "Main" bone across the field.
  void UpdateShadowPosition();

  Callbacks<const AttackRelay&> OnReceaveDamageCallback;
  Callbacks<const Utility::NumeralEx&> OnRecoveryCallback;
  Callbacks<SoldierUnitBase&> OnSoldierDeadCallback;

 protected:
  // The class's own clear, called by the pool's.
  virtual void ClearUnitContent();
  // After the rig's data changed: its bones are looked up again.
  void ForgetRigParts() {
    mainBone_ = centerBone_ = shootBone_ = nullptr;
    attackAnimation_ = nullptr;
  }
  // The bones belong to one skeleton build of the rig: a rebuilt rig's are found again.
  void CheckBoneBuild();
  void UpdateOffset();
  void RecoveryUpdate(float deltaTime);
  // SetPosition's work, inline for the overrides. The three writes touch apart objects;
  // the transform's comes last, so nothing is kept across its call.
  void PlaceUnit(Vector3 position) {
    collision_.SetPosition(position);
    SetSortingOrder(Sorting::Order(position.z));
    PlaceAt(position);
  }
  // A body placed later: a unit that nobody sees may leave its rig's placement and its
  // offsets for when something reads them (or moves the unit); PlacePending then puts
  // them where the steps left them.
  void SettlePlacement() const {
    if (placementPending_) const_cast<SoldierUnitBase*>(this)->PlacePending();
  }
  virtual void PlacePending() { placementPending_ = false; }
  bool placementPending_ = false;
  // A slash drawn over the unit struck, facing the way this unit moves.
  void SlashEffect(SoldierUnitBase& unit);

 private:
  void OnAttackEvent();
  void ScheduleSurplusAttack(float delay);
  platform::rig::Bone* MainBone();
  platform::rig::Bone* CenterBone() {
    // A bone found is of the rig found first (RigAnimation).
    if (centerBone_ != nullptr && rigAnimation_->SkeletonBuildCount() == boneBuild_) return centerBone_;
    return FindCenterBone();
  }
  // The first look-ups, out of the per-tick paths above.
  BattleRigAnimation& FindRigAnimation();
  platform::ui::SpriteRenderer* FindShadow();
  platform::rig::Bone* FindCenterBone();
  platform::rig::Bone* ShootBone();
  void SetFlipScale(float flip);

  float knockBack_ = 0;
  platform::rig::Bone* mainBone_ = nullptr;
  platform::rig::Bone* centerBone_ = nullptr;
  platform::rig::Bone* shootBone_ = nullptr;
  uint32_t boneBuild_ = 0;  // the rig's skeleton build the bones above come from
  platform::ui::SpriteRenderer* shadow_ = nullptr;
  bool shadowLooked_ = false;
  const platform::rig::AnimationData* attackAnimation_ = nullptr;
  float recoveryInterval_ = 1;
  std::shared_ptr<platform::rig::MaterialInstance> materialPropertyBlock_;
  int64_t materialWrites_ = 0;
  float fillColorAmount_ = 0;
  float fillColorAmountSub_ = 0;
  platform::engine::Color fillColor_{1, 1, 1, 1};
  platform::engine::Color fillColorSub_{1, 1, 1, 1};
  bool subTintAtRest_ = true;  // the status tint is at amount 0 and white
  Vector3 offset_{};
  Vector3 animationOffset_{};
  Vector3 animationWorldOffset_{};
  bool isResist_ = false;
  float resistElapsed_ = 0;
  BattleRigAnimation* rigAnimation_ = nullptr;
  float attackAnimationTimeScale_ = 1;
  float surplusAttackCount_ = 0;
  UnitState state_ = UnitState::None;
  UnitCollision collision_;
  MainGame::BuffManager buffManager_;
};

}  // namespace Orvane::MainGame
