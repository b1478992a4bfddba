#pragma once
// An enemy of a wave: walks towards the hero, stops when the hero is in its range and
// strikes in melee or shoots, in its master row's style; on death it leaps off the
// field (or plays its death where it stands) and then disappears. The leap is this
// enemy's own state, stepped once per frame by its manager.
#include <cstdint>
#include <memory>

#include "battle/core/EnemyAttachment.h"
#include "battle/core/SoldierUnitBase.h"
#include "platform/engine/Signal.h"
#include "state/progression/SummonedEnemy.h"

namespace Orvane::MainGame {

class EnemyUnitManager;
class ISoldierUnitManager;

class EnemyUnit : public SoldierUnitBase, public ISummonedEnemy {
 public:
  static constexpr float DeadlyMotionTime = 1.5f;

  EnemyUnit();
  ~EnemyUnit() override;

  void SetParameter(std::unique_ptr<EnemyParameter> parameter) { enemyParameter_ = std::move(parameter); }
  // Takes ownership; none restores the plain attachment.
  void SetAttachment(std::unique_ptr<EnemyAttachment> attachment);
  void SetMoveSpeedRate(float rate) { moveSpeedRate_ = rate; }

  void Summon(ISoldierUnitManager* opponentUnitManager, Orvane::EnemyGrade enemyGrade, Orvane::EnemyType enemyType,
              int32_t number, const Utility::NumeralEx& hitPointRate, const Utility::NumeralEx& attackRate);
  void StartMovement();
  // After an attack loop: again while the hero is in range, else walk on.
  void OpponentUnitCheck();
  void UnitDisappear();
  // One frame of the death leap; nothing when none runs.
  void DeadlyMotionUpdate();

  float MoveDirection() const override { return -1.0f; }
  // Final: IsAlive reads the parameter without the virtual call.
  EnemyParameter& SoldierParameter() final { return *enemyParameter_; }
  const EnemyParameter& SoldierParameter() const final { return *enemyParameter_; }
  int32_t Number() const override { return number_; }
  bool IsAlive() const override { return enemyParameter_->IsAlive() || attachment_->IsImmortal(); }
  bool IsImmortal() const { return attachment_->IsImmortal(); }
  bool IsDeadAnimationLoop() const override;
  float MoveSpeedRate() const override { return moveSpeedRate_; }
  bool IsStandStill() const { return isStandStill_; }
  SoldierUnitBase* TargetUnit() const { return targetUnit_; }
  EnemyAttachment& Attachment() const { return *attachment_; }
  bool IsDeadlyMotion() const { return isDeadlyMotion_; }
  float DeadlyMotionTimer() const { return deadlyTimer_; }
  // The rig's turn about z during the leap, in degrees.
  float RigRotationZ() const {
    SettlePlacement();
    return rigRotationZ_;
  }
  bool HasParameter() const { return enemyParameter_ != nullptr; }

  // What the dungeon state follows of it.
  float SummonedHitPointRate() const override;
  void AddReceaveDamageListener(DamageListener listener) override;
  bool AddChallengeLevelListener(LevelListener listener) override;

  using SoldierUnitBase::SetPosition;
  // Also refreshes what the manager's queries read of this enemy.
  void SetPosition(Vector3 position) override;
  void ObjectUpdate() override;
  void AnimationUpdate() override;
  void Attack() override;
  void UnitDead() override;
  void StartAttack() override;
  // A clone gets its own rig of the template's data and scale, and its own parameters.
  void CopyFrom(const EnemyUnit& original);

  platform::engine::Signal<EnemyUnit&> OnDisappearCallback;

 protected:
  void ClearUnitContent() override;
  // Turns and places the leaping body as its last step left it.
  void PlacePending() override;

 private:
  friend class EnemyUnitManager;
  void OnAnimationComplete();

  std::unique_ptr<EnemyParameter> enemyParameter_;
  int32_t number_ = 0;
  SoldierUnitBase* targetUnit_ = nullptr;
  ISoldierUnitManager* opponentUnitManager_ = nullptr;
  float moveSpeedRate_ = 1;
  bool isStandStill_ = false;
  EnemyAttachment plainAttachment_;
  std::unique_ptr<EnemyAttachment> ownedAttachment_;
  EnemyAttachment* attachment_ = &plainAttachment_;
  // The manager's bookkeeping: its lists' owner and this enemy's place in its query
  // arrays (-1 once dead or not on the field).
  EnemyUnitManager* manager_ = nullptr;
  int32_t aliveIndex_ = -1;
  // The death leap.
  bool isDeadlyMotion_ = false;
  bool deadlyStarted_ = false;
  float deadlyTimer_ = 0;
  float deadlyLast_ = 0;
  Vector3 deadlyStart_{};
  float rigRotationZ_ = 0;
  // The last step of the leap, as PlacePending reads it: the rise and the time it took,
  // and the rig's centre bone and scale then.
  float flightRise_ = 0;
  float flightStep_ = 0;
  Vector2 flightBoneAt_{};
  Vector3 flightScale_{};
  // The rig's "Center" bone for the flight, found again when the rig builds a new skeleton.
  platform::rig::Bone* flightCentre_ = nullptr;
  uint32_t flightCentreBuild_ = 0;
};

}  // namespace Orvane::MainGame
