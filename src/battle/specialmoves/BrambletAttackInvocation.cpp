/*
 * Drops a mascot on the battlefield several times in a row and damages whatever its ground box
 * covers. The invocation's sequence takes an attack object per drop, aims it and lowers the attack
 * amount until nothing is left, then ends the action. From there the object's rig animation is in
 * charge: its "Attack" event calls Strike and its completion calls Destroy. ObjectUpdate therefore
 * has to keep stepping the rig, or a drop would neither hit nor go away.
 */
#include "battle/specialmoves/BrambletAttackInvocation.h"

#include <algorithm>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/core/Sorting.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"

namespace Orvane::MainGame {

namespace {
// Unlimited height: the mascot lands on whatever flies above its box too.
constexpr float kUnlimitedHeight = 1e6f;
}  // namespace

BattleRigAnimation& BrambletObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Bramblet");
  return *rigAnimation_;
}

// Reached from both OriginalInitialize and Initialize, so the flag keeps the rig from being
// measured twice. The scale makes the rig's collision box CollisionSize wide on screen: a wanted
// width of 2 over a box of 4 gives 0.5. A box without width keeps the preset 0.8.
void BrambletObject::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  box_ = RigAnimation().GetCollision("Collision");
  const float w = CollisionSize * FieldManager::FieldToScreenPositionRate.x;
  if (box_.width > 0) defaultScale_ = w / box_.width;
}

void BrambletObject::Initialize() {
  AttackObjectBase::Initialize();
  Prepare();
}

void BrambletObject::Attack(Vector3 target, float scale, bool is2Bound) {
  scale_ = scale;
  const float s = defaultScale_ * scale;
  positionOffsetZ_ = 0;
  SetCollision(&hitArea_);
  // The target's height is dropped, so the mascot stands on the ground even under a flying leader.
  SetPosition(Vector3{target.x, 0, target.z});
  GetGameObject().GetTransform().SetLocalScale({s, s, 1});
  hitCount_ = 0;
  BattleSound::Play(SeDefine::BrambletAttackStart);
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") Strike();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, is2Bound ? "animation2" : "animation", false);
}

void BrambletObject::Strike() {
  BattleSound::Play(SeDefine::BrambletAttackHit);
  // The box grows with the mascot: CollisionSize wide at scale 1, FieldZRate as deep.
  const float width = CollisionSize * scale_;
  const float depth = width * FieldManager::FieldZRate * FieldManager::FieldToScreenPositionRate.y *
                      FieldManager::ScreenToFieldPositionRate.z;
  hitArea_.Initialize(width, depth, 0, positionOffsetZ_, kUnlimitedHeight, 0);
  hitArea_.SetHeightCheck(false);
  hitArea_.SetPosition(Position());
  for (SoldierUnitBase* unit : GetHitUnits()) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
    ++hitCount_;
  }
  BattleUtility* utility = BattleUtility::Current();
  // One shake per strike however many units were hit, and none for a miss.
  if (hitCount_ > 0 && utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.05f, 0.02f);
}

// The order passed in is ignored; the mascot sorts by its own field depth.
void BrambletObject::SetSortingOrder(int) {
  RigAnimation().SetSortingOrder(Sorting::Order(Position().z + positionOffsetZ_));
}

void BrambletObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  SpecialMoveRigs::Step(RigAnimation());
}

void BrambletObject::ClearContent() {
  AttackObjectBase::ClearContent();
  // Tested directly, since RigAnimation() would build a rig just to clear it.
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

int BrambletAttackInvocation::AttackCount() const {
  int n = Count();
  if (IsReinforce3()) n += Controller().Sources().OpenComradeCount();
  return n;
}

// Level 150 gives 1.5; level 300 and above stay at 2.
float BrambletAttackInvocation::MascotScale() const {
  if (!IsReinforce1()) return 1.0f;
  return std::min(static_cast<float>(Controller().Sources().HeroLevel()) / 300.0f + 1.0f, 2.0f);
}

void BrambletAttackInvocation::Action() { StartAttackSequence(AttackSequence(AttackCount())); }

// With four attacks the amount goes 0.75, 0.5, 0.25, 0. A count of zero skips the loop, and with
// it the division, and ends the action at once.
platform::async::Sequence BrambletAttackInvocation::AttackSequence(int n) {
  firstCount_ = n;
  const float scale = MascotScale();
  while (n > 0) {
    Vector3 target;
    // Looked up again for every drop, so later ones follow a change of leader. Without a leader
    // the drop lands AttackRange along x from the hero.
    if (SoldierUnitBase* leader = GetLeaderUnit())
      target = leader->Center();
    else
      target = GetHeroUnit()->Center() + Vector3{AttackRange(), 0, 0};
    // A drop that gets no object still uses up its turn, so the sequence comes to its end either
    // way.
    if (auto* mascot = GetAttackObject<BrambletObject>(1)) mascot->Attack(target, scale, IsReinforce2());
    n -= 1;
    SetAttackAmount(static_cast<float>(n) / static_cast<float>(firstCount_));
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(0.2f);
  }
  EndAction();
}

}  // namespace Orvane::MainGame
