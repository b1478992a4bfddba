/*
 * Drives a comrade that follows an enemy leader and shoots for its side. Initialize ties it to the
 * leader, its own parameters and a rig, then starts it walking. From there DependUnit's update
 * switches between walking and attacking, and the completion handler repeats the attack while the
 * state lasts.
 */
#include "battle/core/EnemyComradeUnit.h"

#include <string>

#include "battle/core/BattleSound.h"
#include "battle/core/ComradeUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/AnimationState.h"

namespace Orvane::MainGame {

namespace {
// The comrade type's member name.
std::string TypeName(Orvane::ComradeType type) {
  const int n = static_cast<int>(type);
  // Values outside 1 to 12 become "None"; 3 becomes "Comrade3".
  return n >= 1 && n <= 12 ? "Comrade" + std::to_string(n) : "None";
}
}  // namespace

void EnemyComradeUnit::Initialize(IEnemyComradeLeader& leaderUnit, std::unique_ptr<EnemyParameter> enemyParameter,
                                  Orvane::ComradeType comradeType,
                                  std::shared_ptr<platform::rig::RigDataAsset> rigDataAsset) {
  leaderUnit_ = &leaderUnit;
  enemyParameter_ = std::move(enemyParameter);
  comradeType_ = comradeType;
  // Has to come before the new rig data, so no part found in the previous rig stays in use.
  ForgetRigParts();
  RigAnimation().SetRigData(std::move(rigDataAsset));
  GetGameObject().SetName("Slave_" + TypeName(comradeType));
  SoldierUnitBase::Initialize();
  StartAnimation(UnitState::Movement, true, true);
  RigAnimation().CompleteCallback = [this](BattleRigAnimation::TrackEntry&) {
    if (State() == UnitState::Attack) StartAttack();
  };
}

void EnemyComradeUnit::StartAttack() {
  StartAnimation(UnitState::Attack, true, false);
  AnimationUpdate();
  RefreshTargetPosition();
}

void EnemyComradeUnit::AttackTargetUnit() {
  // Aims again at the moment of firing, because the leader's target may have moved or changed
  // since the attack began. With no target the last aim stands.
  RefreshTargetPosition();
  if (leaderUnit_ == nullptr || enemyParameter_ == nullptr) return;
  if (ComradeUnit::FireComradeShot(*this, *enemyParameter_, leaderUnit_->OpponentUnitManager(), comradeType_,
                                   targetPosition_) != nullptr)
    BattleSound::Play(SeDefine::EnemyAttack);
}

void EnemyComradeUnit::AnimationUpdate() {
  // Fixed at normal speed while alive; a dead comrade freezes in its pose.
  if (platform::rig::AnimationState* state = RigAnimation().GetAnimationState())
    state->SetTimeScale(IsAlive() ? 1.0f : 0.0f);
}

void EnemyComradeUnit::ClearUnitContent() {
  SoldierUnitBase::ClearUnitContent();
  // The parameters are kept, since SoldierParameter dereferences them without a check.
  leaderUnit_ = nullptr;
}

}  // namespace Orvane::MainGame
