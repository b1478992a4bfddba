/*
 * Throws a quick run of punches, each at a freshly picked enemy in range with a little scatter.
 * The sequence picks the aim in screen space, turns it into a field position and starts a punch,
 * whose animation event later hits the units under it. Rats are handled apart from that: the
 * sequence tests them against the punch's box as soon as it is thrown. The punches left, measured
 * against the total, set the attack amount.
 */
#include "battle/specialmoves/CatPunchInvocation.h"

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/RatsLikeTigersInvocation.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

BattleRigAnimation& CatPunchObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "CatPunch");
  return *rigAnimation_;
}

void CatPunchObject::Initialize() {
  AttackObjectBase::Initialize();
  RigAnimation();
}

void CatPunchObject::Attack(Vector3 position, float scale) {
  // Scaled like the rig: at 1.5 the box runs from -0.3 to 0.3 on both axes.
  hitArea_.Initialize(Rect{CollisionRect.x * scale, CollisionRect.y * scale, CollisionRect.width * scale,
                           CollisionRect.height * scale});
  SetCollision(&hitArea_);
  SetPosition(position);
  auto& random = platform::random::App();
  auto& transform = GetGameObject().GetTransform();
  // The integer Range leaves out its upper bound, so the tilt is a whole number from -15 to 14 and
  // the mirror draw below is 0 or 1.
  transform.SetLocalEulerAngles({0, 0, static_cast<float>(random.Range(-15, 15))});
  const float flip = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
  transform.SetLocalScale({flip * AnimationScale * scale, AnimationScale * scale, 1});
  hitCount_ = 0;
  BattleSound::Play(SeDefine::CatPunch);
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") Strike();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "animation", false);
}

void CatPunchObject::Strike() {
  for (SoldierUnitBase* unit : GetHitUnits()) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
    ++hitCount_;
  }
  BattleUtility* utility = BattleUtility::Current();
  if (hitCount_ > 0 && utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.05f, 0.02f);
}

void CatPunchObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  SpecialMoveRigs::Step(RigAnimation());
}

void CatPunchObject::ClearContent() {
  AttackObjectBase::ClearContent();
  if (rigAnimation_ != nullptr) {
    // The callbacks capture this object, so they go before it is put to another use.
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

int CatPunchInvocation::PunchCount() const {
  int n = Count();
  // The half is rounded down: 3 punches become 4, while a single one stays 1.
  if (IsReinforce1()) n = static_cast<int>(static_cast<float>(n) * 1.5f);
  return n;
}

void CatPunchInvocation::Action() { StartAttackSequence(AttackSequence(PunchCount())); }

platform::async::Sequence CatPunchInvocation::AttackSequence(int n) {
  const float scale = IsReinforce2() ? 1.5f : 1.0f;
  firstCount_ = n;
  auto& random = platform::random::App();
  while (n > 0) {
    std::span<SoldierUnitBase* const> units = GetAttackRangeUnitList();
    SoldierUnitBase* aim = GetHeroUnit();
    Vector3 screen = aim->WorldCenter();
    // With nobody in range the punch goes a third of the screen field's width along x from the
    // hero, so the move still plays out.
    if (units.empty()) {
      screen.x += FieldManager::ScreenFieldSize.x / 3;
    } else {
      aim = units[static_cast<size_t>(random.Range(0, static_cast<int32_t>(units.size())))];
      screen = aim->WorldCenter();
    }
    screen.x += random.Range(-0.2f, 0.2f);
    screen.y += random.Range(-0.2f, 0.2f);
    // A screen point alone does not settle height and depth, so the aimed unit's own height is
    // passed along.
    const Vector3 position = FieldManager::ScreenToFieldPosition(Vector2{screen.x, screen.y}, aim->Center().y);
    if (auto* punch = GetAttackObject<CatPunchObject>(1)) {
      punch->Attack(position, scale);
      bool reachedRat = false;
      if (BattleObjectManager* objects = BattleUtility::Current()->BattleObject())
        for (BattleObjectBase* object : objects->BattleObjectList()) {
          auto* rat = dynamic_cast<RatObject*>(object);
          // Rats that are inactive or have no collision cannot be reached.
          if (rat == nullptr || !rat->GetGameObject().ActiveInHierarchy() || rat->Collision() == nullptr) continue;
          if (!punch->HitArea().IsCollision(*rat->Collision())) continue;
          rat->HitCatPunch();
          reachedRat = true;
        }
      // One extra punch at most, however many rats were reached. Both counters rise so the gauge
      // keeps its proportion: 2 left of 4 becomes 3 of 5, and after this punch the amount is 2/5.
      if (reachedRat && IsReinforce3()) {
        n += 1;
        firstCount_ += 1;
      }
    }
    n -= 1;
    SetAttackAmount(static_cast<float>(n) / static_cast<float>(firstCount_));
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(0.1f);
  }
  EndAction();
}

}  // namespace Orvane::MainGame
