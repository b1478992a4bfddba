#pragma once
// Laser beam: a machine behind the hero fires a beam along the field for the move's
// seconds, hitting whoever stands in it every 0.2 battle seconds (each further hit of
// a unit stronger with R3); transformed, a railgun fires a thicker, stronger one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "platform/ui/Graphics.h"
#include "shell/SoundData.h"

namespace Orvane::MainGame {

class LaserBeamObject : public AttackObjectBase {
 public:
  static constexpr const char* AnimationNameStart = "LaserStart";
  static constexpr const char* AnimationNameLoop = "LaserRoop";
  static constexpr const char* AnimationNameEnd = "LaserEnd";
  static constexpr const char* EventNameAttackStart = "AttackStart";
  static constexpr const char* EventNameAttackEnd = "AttackEnd";
  static constexpr float ScreenLaserBeamSize = 0.2f;
  static constexpr float HitInterval = 0.2f;

  // Seconds of beam left, once per battle update while it fires; 0 once it has ended.
  using UpdateCallback = std::function<void(float)>;

  void Attack(Vector3 position, float time, float scale, float damageUpRate, bool isRailgun,
              UpdateCallback updateCallback);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override { Parts(); }
  void Initialize() override;
  void ObjectUpdate() override;
  void SetSortingOrder(int order) override;
  void ClearContent() override;
  void CopyFrom(const LaserBeamObject&) {}

  // The rig of the form that fires.
  BattleRigAnimation& RigAnimation() { return isRailgun_ ? *Parts().railgun : *Parts().laser; }
  BattleRigAnimation& LaserRig() { return *Parts().laser; }
  BattleRigAnimation& RailgunRig() { return *Parts().railgun; }
  platform::ui::SpriteRenderer& Shadow() { return *Parts().shadow; }
  bool IsRailgun() const { return isRailgun_; }
  bool IsAttacking() const { return isAttacking_; }
  float Timer() const { return timer_; }
  float EndTime() const { return endTime_; }
  float NormalLaserWidth() const { return normalLaserWidth_; }
  float NormalDefaultScale() const { return normalDefaultScale_; }
  float RailgunLaserWidth() const { return railgunLaserWidth_; }
  float RailgunDefaultScale() const { return railgunDefaultScale_; }
  const AttackFieldCollision& HitArea() const { return hitArea_; }
  const std::shared_ptr<SoundData>& LoopSound() const { return soundData_; }

 private:
  struct PartsRefs {
    BattleRigAnimation* laser = nullptr;
    BattleRigAnimation* railgun = nullptr;
    platform::ui::SpriteRenderer* shadow = nullptr;
  };
  PartsRefs& Parts();
  void OnRigEvent(const std::string& name);
  void OnRigComplete(BattleRigAnimation::TrackEntry& entry);
  void StartAttack();
  void AttackStep();
  void StopSound();

  PartsRefs parts_;
  bool hasParts_ = false;
  bool isRailgun_ = false;
  float normalLaserWidth_ = 0, normalDefaultScale_ = 1;
  float railgunLaserWidth_ = 0, railgunDefaultScale_ = 1;
  float endTime_ = 0;
  float damageUpRate_ = 1;
  float time_ = 0;
  // The attack: running from the "AttackStart" event until the collision has ended.
  bool isAttacking_ = false;
  bool isEndPlayed_ = false;
  bool isCollisionEnd_ = false;
  // Ended: waits for the current track to finish, then goes back to the pool.
  bool isFinishing_ = false;
  float timer_ = 0;
  float hitClock_ = 0;
  // By unit number; a flat list that keeps its room between beams.
  std::vector<std::pair<int32_t, float>> damageMultiplier_;
  UpdateCallback updateCallback_;
  std::shared_ptr<SoundData> soundData_;
  AttackFieldCollision hitArea_;
};

class SpecialMoveSummonUnit;
class SpecialMoveSummonUnitManager;

class LaserBeamInvocation final : public SpecialMoveInvocationBase {
 public:
  LaserBeamInvocation(SpecialMoveActionControllerBase& controller, SpecialMoveSummonUnitManager* summonUnitManager)
      : SpecialMoveInvocationBase(controller), specialMoveSummonUnitManager_(summonUnitManager) {}
  ~LaserBeamInvocation() override;
  static constexpr float MachineBehind = 15.0f;

  // Seconds of beam: Common1 plus the skill addition, not truncated.
  float BeamTime() const { return Common1() + ValueAddition(); }
  float BeamScale() const { return (IsReinforce1() ? 1.8f : 1.0f) * (IsTransform() ? 2.4f : 1.0f); }
  float BeamDamageRate() const { return IsTransform() ? TransValueRate() * 25 : 1.0f; }
  float DamageUpRate() const { return IsReinforce3() ? 1.03f : 1.0f; }
  // Fires the beam from a muzzle; the machine's shot event calls it.
  void Fire(Vector3 muzzle);
  void Reset() override;
  // The machine while it is on the field.
  SpecialMoveSummonUnit* MachineUnit() const { return machineUnit_; }

 protected:
  void Action() override;

 private:
  SpecialMoveSummonUnitManager* Manager() const;
  void OnBeamUpdate(float timeLeft);
  void EndBeam();

  SpecialMoveSummonUnitManager* specialMoveSummonUnitManager_ = nullptr;
  SpecialMoveSummonUnit* machineUnit_ = nullptr;
  float beamTime_ = 0;
  // The machine's and the beam's callbacks may come after this invocation is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame
