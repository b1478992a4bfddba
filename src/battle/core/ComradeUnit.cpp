/*
 * Runs a comrade's attacks and manages the private rig copy it is shown with. StartAttack plays
 * the attack animation and takes aim, and OnAnimationComplete starts it again for as long as the
 * unit is still in the Attack state. AttackTargetUnit aims afresh, fires through FireComradeShot,
 * then plays the sound and tells the OnShoot listeners. Initialize has to come first, since it
 * supplies the rig, the leader and the parameters.
 */
#include "battle/core/ComradeUnit.h"

#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/HeroUnit.h"
#include "battle/specialmoves/ShootObject.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/ComradeStatusData.h"

namespace Orvane::MainGame {

namespace {

// How one comrade type's shot flies. addHeight is read only for curved shots, so straight rows
// leave it 0.
struct ShotStyle {
  bool curved;
  ShootObject::BallType ball;
  float scale;
  float speed;
  float addHeight;
};

using Ball = ShootObject::BallType;
// Indexed by comrade type; None fires nothing.
constexpr ShotStyle kShotStyles[] = {
    {false, Ball::Noraml, 0, 0, 0},       // None
    {true, Ball::Noraml, 1, 120, 7},      // 1
    {true, Ball::Rotate2, 1, 120, 7},     // 2
    {false, Ball::Noraml, 0.8f, 120, 0},  // 3
    {true, Ball::Rotate1, 1, 120, 7},     // 4
    {true, Ball::Rotate1, 1, 80, 30},     // 5
    {true, Ball::Rotate1, 1, 120, 25},    // 6
    {true, Ball::Rotate2, 1, 160, 7},     // 7
    {true, Ball::Noraml, 1, 95, 13},      // 8
    {false, Ball::Target, 1, 150, 0},     // 9
    {false, Ball::Target, 1, 130, 0},     // 10
    {true, Ball::Rotate2, 1, 120, 7},     // 11
    {false, Ball::Noraml, 1, 40, 0},      // 12
};

// Null while there is no current battle utility or it has no battle objects; callers then fire
// nothing.
ShootObjectManager* ShotPool() {
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || utility->BattleObject() == nullptr) return nullptr;
  return utility->BattleObject()->shootObjectManager;
}

}  // namespace

ComradeUnit::ComradeUnit() = default;

ComradeUnit::~ComradeUnit() { RigDataAssetInstance::Destroy(rigCopy_); }

void ComradeUnit::Initialize(HeroUnit& leaderUnit, const ComradeStatusData& comradeStatusData,
                             const HeroStatusRecords& hero, std::shared_ptr<platform::rig::RigDataAsset> rigDataAsset) {
  RigDataAssetInstance::Destroy(rigCopy_);
  rigCopy_ = RigDataAssetInstance::Instantiate(rigDataAsset);
  RigAnimation().SetRigData(rigCopy_);
  ForgetRigParts();
  // Held as a plain pointer: the leader must outlive this unit or its ClearUnitContent call.
  leaderUnit_ = &leaderUnit;
  comradeParameter_.Initialize(comradeStatusData, hero);
  SoldierUnitBase::Initialize();
  StartAnimation(UnitState::Movement, true, true);
  RigAnimation().CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { OnAnimationComplete(); };
}

int32_t ComradeUnit::Number() const {
  const ComradeStatusData* data = comradeParameter_.GetComradeStatusData();
  return data != nullptr ? data->Id() : 0;
}

Orvane::ComradeType ComradeUnit::ComradeType() const {
  const ComradeStatusData* data = comradeParameter_.GetComradeStatusData();
  return data != nullptr ? data->Type() : Orvane::ComradeType::None;
}

ILeaderUnit* ComradeUnit::LeaderUnit() const { return leaderUnit_; }

void ComradeUnit::OnAnimationComplete() {
  if (State() == UnitState::Attack) StartAttack();
}

void ComradeUnit::StartAttack() {
  StartAnimation(UnitState::Attack, true, false);
  AnimationUpdate();
  RefreshTargetPosition();
}

ShootObject* ComradeUnit::FireComradeShot(SoldierUnitBase& shooter, const SoldierParameterBase& parameter,
                                          ISoldierUnitManager* opponentUnitManager, Orvane::ComradeType comradeType,
                                          Vector3 target) {
  const auto type = static_cast<size_t>(comradeType);
  // The table has 13 rows, so types 1 to 12 pass. A negative value turns into a huge size_t and is
  // rejected here too.
  if (type == 0 || type >= std::size(kShotStyles)) return nullptr;
  ShootObjectManager* pool = ShotPool();
  if (pool == nullptr) return nullptr;
  ShootObject* shot = pool->GetComradeShootObject(parameter, opponentUnitManager, static_cast<int>(type));
  if (shot == nullptr) return nullptr;
  const ShotStyle& style = kShotStyles[type];
  // Type 5 takes the curve at speed 80 with addHeight 30; type 3 goes straight at scale 0.8 and
  // speed 120.
  if (style.curved)
    shot->CurveShoot(shooter.ShootPosition(), target, style.ball, style.scale, style.speed, style.addHeight);
  else
    shot->LinearShoot(shooter.ShootPosition(), target, style.ball, style.scale, style.speed);
  return shot;
}

void ComradeUnit::AttackTargetUnit() {
  RefreshTargetPosition();
  // The leader is null before Initialize and after ClearUnitContent; its opponents are what the
  // shot is given to hit.
  if (leaderUnit_ == nullptr) return;
  ShootObject* shot =
      FireComradeShot(*this, comradeParameter_, leaderUnit_->OpponentUnitManager(), ComradeType(), targetPosition_);
  if (shot == nullptr) return;
  BattleSound::Play(SeDefine::ComradeAttack);
  OnShoot.Emit(*shot);
}

void ComradeUnit::UpdateRigData(std::shared_ptr<platform::rig::RigDataAsset> data) {
  BattleRigAnimation& rig = RigAnimation();
  std::string name;
  bool loop = true;
  float time = 0;
  if (platform::rig::AnimationState* state = rig.GetAnimationState())
    if (const platform::rig::TrackEntry* entry = state->GetCurrent(0)) {
      // Copied out because the track entry belongs to the animation state about to be replaced.
      name = entry->AnimationName();
      loop = entry->Loop();
      time = entry->TrackTime();
    }
  // Keeps the old copy alive until the rig has switched to the new one; only then is it destroyed.
  const auto old = rigCopy_;
  ForgetRigParts();
  rigCopy_ = RigDataAssetInstance::Instantiate(data);
  rig.SetRigData(rigCopy_);
  RigDataAssetInstance::Destroy(old);
  if (platform::rig::AnimationState* state = rig.GetAnimationState()) {
    state->ClearTracks();
    // A rig without an animation of that name is left with an empty track.
    if (!name.empty() && rig.FindAnimation(name) != nullptr) state->SetAnimation(0, name, loop);
    if (auto* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
    // The restarted track begins at 0, so advancing by the saved time resumes it: 0.4 seconds in
    // before the change, 0.4 after.
    rig.Update(time);
  }
  SoldierUnitBase::Initialize();
  RigAnimation().CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { OnAnimationComplete(); };
}

void ComradeUnit::ClearUnitContent() {
  RigDataAssetInstance::Destroy(rigCopy_);
  // Dropped so that a later Initialize or the destructor does not destroy the same copy twice.
  rigCopy_ = nullptr;
  SoldierUnitBase::ClearUnitContent();
  OnShoot.Clear();
  leaderUnit_ = nullptr;
}

}  // namespace Orvane::MainGame
