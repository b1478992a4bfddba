/*
 * Drops meteors one by one on random spots ahead of the hero and makes each explode when it
 * reaches the ground. AttackSequence picks the spot, takes a meteor object and calls its Attack,
 * which sets position, velocity, scale and hit box. From then on the meteor runs by itself:
 * ObjectUpdate fades it in and triggers Explode, and the end of the explosion animation destroys
 * it. ClearContent strips the callbacks and tracks for the next use.
 */
#include "battle/specialmoves/MeteorInvocation.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/EquippedMoveCheck.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/UFOInvocation.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

namespace {
// Unlimited height: the blast reaches whatever flies above its box too.
constexpr float kUnlimitedHeight = 1e6f;
}  // namespace

BattleRigAnimation& MeteorObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Meteor");
  return *rigAnimation_;
}

void MeteorObject::Initialize() {
  AttackObjectBase::Initialize();
  // The scale that makes half the rig's box span AttackRange on the field. If that half comes to 5
  // field units, the scale is 15 / 5 = 3; an empty box leaves the scale as it was.
  const Rect box = RigAnimation().GetCollision("Collision");
  const float half = box.width / 2 * FieldManager::ScreenToFieldPositionRate.x;
  if (half > 0) defaultScale_ = AttackRange / half;
}

void MeteorObject::Attack(Vector3 targetPosition, float explosionRangeRate) {
  target_ = targetPosition;
  isExplosion_ = false;
  hitCount_ = 0;
  SetIsGravity(false);
  // One second of flight onto the target.
  SetPosition(targetPosition + Vector3{-SpeedX, -SpeedY, 0});
  // The start is the target minus this velocity: for a target at x 50 the meteor starts at x 20
  // and height 90, moving 30 forward and 90 down per second. Gravity is off, as it would bend that
  // path.
  SetVelocity(Vector3{SpeedX, SpeedY, 0});
  alpha_ = 0;
  const float s = defaultScale_ * explosionRangeRate;
  GetGameObject().GetTransform().SetLocalScale({s, s, 1});
  const float side = s * AttackRange;
  hitArea_.Initialize(side, side, 0, 0, kUnlimitedHeight, 0);
  hitArea_.SetHeightCheck(false);
  SetCollision(&hitArea_);
  BattleRigAnimation& rig = RigAnimation();
  rig.SetAlpha(alpha_);
  rig.CompleteCallback = nullptr;
  SpecialMoveRigs::Play(rig, "Roop", true);
  BattleSound::Play(SeDefine::MeteorAppearance);
}

void MeteorObject::Explode() {
  // Set first because the meteor stays at or below the ground, where ObjectUpdate would otherwise
  // explode it again at every update.
  isExplosion_ = true;
  SetVelocity(Vector3{});
  BattleRigAnimation& rig = RigAnimation();
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry& entry) {
    // The name check lets only the end of the explosion destroy the meteor, not a completed round
    // of the flight loop.
    if (entry.AnimationName() == "Attack") Destroy();
  };
  SpecialMoveRigs::Play(rig, "Attack", false);
  for (SoldierUnitBase* unit : GetHitUnits()) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
    ++hitCount_;
  }
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.1f, 0.1f);
  BattleSound::Play(SeDefine::MeteorExplosion);
}

void MeteorObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  if (!isExplosion_ && Position().y <= 0) Explode();
  if (alpha_ < 1) {
    BattleUtility* utility = BattleUtility::Current();
    // At a rate of 5 the meteor is fully visible after 0.2 s, well before it lands.
    alpha_ = std::min(1.0f, alpha_ + FadeInRate * (utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f));
    RigAnimation().SetAlpha(alpha_);
  }
  SpecialMoveRigs::Step(RigAnimation());
}

void MeteorObject::SetSortingOrder(int order) {
  // An exploding meteor keeps the order it had on impact.
  if (!isExplosion_) RigAnimation().SetSortingOrder(order);
}

void MeteorObject::ClearContent() {
  AttackObjectBase::ClearContent();
  isExplosion_ = false;
  alpha_ = 1;
  // Tests the pointer instead of calling RigAnimation, which would create a rig just to clear it.
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    rigAnimation_->SetAlpha(1);
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

int MeteorInvocation::MeteorCount() const {
  int n = Count();
  if (IsReinforce2() && IsSpecialMoveEquipped(Controller().Sources(), SpecialMoveType::Supernova)) n += 4;
  // The four extra meteors are added before the factor: 10 becomes 14, then 18.9, cut to 18.
  if (IsReinforce3()) n = static_cast<int>(std::trunc(static_cast<float>(n) * 1.35f));
  return n;
}

void MeteorInvocation::Action() { StartAttackSequence(AttackSequence(MeteorCount())); }

platform::async::Sequence MeteorInvocation::AttackSequence(int count) {
  const int first = count;
  const float blast = IsReinforce1() ? 1.5f : 1.0f;
  auto& random = platform::random::App();
  // A count of zero or less skips the loop, and with it the division by first, and goes straight
  // to EndAction.
  while (count > 0) {
    const float range = AttackRange();
    const Vector3 target{GetHeroUnit()->Position().x + random.Range(range / 10, range), 0,
                         random.Range(ZRandomRangeMin, ZRandomRangeMax)};
    if (MeteorObject* meteor = GetAttackObject<MeteorObject>(1)) meteor->Attack(target, blast);
    count -= 1;
    SetAttackAmount(static_cast<float>(count) / static_cast<float>(first));
    // No wait follows the last meteor, so the action ends as soon as it is sent, while it is still
    // falling.
    if (count > 0) co_await WaitForBattleUpdate::Update.Wait(IsReinforce3() ? 0.1f : 0.25f);
  }
  EndAction();
}

}  // namespace Orvane::MainGame
