/*
 * Runs the guardian beside the hero: it has no target choice of its own but strikes whatever the
 * hero is targeting. Initialize binds the hero and the parameters, and SummonGuardian then puts on
 * the rig. StartAttack plays the swing and its slash effect, while AttackTargetUnit separately
 * deals the damage or fires the shot. The rig copy is owned here and is replaced or destroyed with
 * the guardian.
 */
#include "battle/core/GuardianUnit.h"

#include <cmath>

#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EffectManager.h"
#include "battle/core/HeroUnit.h"
#include "battle/core/MoveCamera.h"
#include "battle/specialmoves/ShootObject.h"
#include "platform/random/Random.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/GuardianStatusData.h"

namespace Orvane::MainGame {

GuardianUnit::GuardianUnit() = default;

GuardianUnit::~GuardianUnit() { RigDataAssetInstance::Destroy(rigCopy_); }

void GuardianUnit::Initialize(HeroUnit& leaderUnit, const GuardianStatusData& guardianStatusData,
                              const GuardianStatusController& guardianStatusController, const HeroStatusRecords& hero) {
  leaderUnit_ = &leaderUnit;
  guardian_ = &guardianStatusData;
  guardianParameter_.Initialize(guardianStatusData, guardianStatusController, hero);
}

void GuardianUnit::SummonGuardian(std::shared_ptr<platform::rig::RigDataAsset> rigDataAsset) {
  UpdateRigData(std::move(rigDataAsset));
  StartAnimation(UnitState::Movement, true, true);
  RigAnimation().CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { OnAnimationComplete(); };
  // Comes after the rig is on, since the base looks up that rig's bones and attack animation.
  SoldierUnitBase::Initialize();
}

void GuardianUnit::UpdateRigData(std::shared_ptr<platform::rig::RigDataAsset> data) {
  BattleRigAnimation& rig = RigAnimation();
  if (auto* state = rig.GetAnimationState()) state->ClearTracks();
  // The old copy is held until the rig has switched to the new one; destroying it earlier would
  // leave the rig on a destroyed asset.
  const auto old = rigCopy_;
  ForgetRigParts();
  rigCopy_ = RigDataAssetInstance::Instantiate(data);
  rig.SetRigData(rigCopy_);
  RigDataAssetInstance::Destroy(old);
  // Unlike a costume change, the new guardian starts running from the beginning.
  if (platform::rig::AnimationState* state = rig.GetAnimationState()) {
    state->ClearTracks();
    if (rig.FindAnimation(RunAnimationName) != nullptr) state->SetAnimation(0, RunAnimationName, true);
    if (auto* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
    rig.Update(0);
  }
}

int32_t GuardianUnit::Number() const { return guardian_ != nullptr ? guardian_->Id() : 0; }

ILeaderUnit* GuardianUnit::LeaderUnit() const { return leaderUnit_; }

void GuardianUnit::OnAnimationComplete() {
  // Repeats the attack for as long as the unit stays in the attack state; the end of any other
  // animation changes nothing.
  if (State() == UnitState::Attack) StartAttack();
}

void GuardianUnit::StartAttack() {
  StartAnimation(UnitState::Attack, true, false);
  AnimationUpdate();
  RefreshTargetPosition();
  if (guardianParameter_.GuardianAttackType() == Orvane::GuardianAttackType::Slash && leaderUnit_ != nullptr &&
      leaderUnit_->TargetUnit() != nullptr)
    SlashEffect(*leaderUnit_->TargetUnit());
}

void GuardianUnit::AttackTargetUnit() {
  if (leaderUnit_ == nullptr) return;
  switch (guardianParameter_.GuardianAttackType()) {
    case Orvane::GuardianAttackType::Slash: {
      // The hero's target is read afresh, as it may have gone since StartAttack. Without one there
      // is no hit, shake, sound or OnSlash.
      SoldierUnitBase* target = leaderUnit_->TargetUnit();
      if (target == nullptr) return;
      attackParameter_.Initialize(guardianParameter_);
      AttackRelay relay(attackParameter_);
      target->ReceaveAttack(relay);
      BattleUtility* utility = BattleUtility::Current();
      if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.1f, 0.05f);
      static constexpr SeDefine kSounds[] = {SeDefine::HeroAttack1, SeDefine::HeroAttack2, SeDefine::HeroAttack3};
      BattleSound::Play(kSounds[platform::random::App().Range(0, 3)]);
      OnSlash.Emit(*target);
      return;
    }
    case Orvane::GuardianAttackType::MediumShoot:
    case Orvane::GuardianAttackType::LargeShoot: {
      // Aims again at the moment of firing, so the shot does not use the position taken when the
      // animation began.
      RefreshTargetPosition();
      BattleUtility* utility = BattleUtility::Current();
      if (utility == nullptr || utility->BattleObject() == nullptr ||
          utility->BattleObject()->shootObjectManager == nullptr)
        return;
      ShootObject* shot = utility->BattleObject()->shootObjectManager->GetGuardianShootObject(
          guardianParameter_, leaderUnit_->OpponentUnitManager(), Number());
      // Without a shot object the attack ends silently: neither the sound nor OnShoot follows.
      if (shot == nullptr) return;
      const bool large = guardianParameter_.GuardianAttackType() == Orvane::GuardianAttackType::LargeShoot;
      shot->LinearShoot(ShootPosition(), targetPosition_, ShootObject::BallType::Noraml, large ? 1.25f : 1.0f, 140);
      BattleSound::Play(SeDefine::ComradeAttack);
      OnShoot.Emit(*shot);
      return;
    }
    default:
      return;
  }
}

void GuardianUnit::ClearUnitContent() {
  RigDataAssetInstance::Destroy(rigCopy_);
  // Cleared so that the destructor does not hand the same copy to Destroy a second time.
  rigCopy_ = nullptr;
  SoldierUnitBase::ClearUnitContent();
  OnSlash.Clear();
  OnShoot.Clear();
  // With the hero unset, AttackTargetUnit returns at once and StartAttack skips the slash effect;
  // Number gives 0 without a guardian.
  leaderUnit_ = nullptr;
  guardian_ = nullptr;
}

}  // namespace Orvane::MainGame
