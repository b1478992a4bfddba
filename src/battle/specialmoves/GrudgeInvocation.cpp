/*
 * Sends out ghosts one at a time from a coroutine and keeps the action open until their progress
 * has run down. Each GhostObject plays a clip whose "Attack" event deals the hit and whose end
 * destroys the ghost. It reports back through two callbacks, one with the clip's progress on each
 * update and one on its return. These may come after the invocation is gone, so they check a
 * shared alive flag first.
 */
#include "battle/specialmoves/GrudgeInvocation.h"

#include <algorithm>
#include <utility>

#include "battle/core/BattleSound.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/EquippedMoveCheck.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"

namespace Orvane::MainGame {

// Built on first use and then kept, so any method may call this without caring whether the rig
// exists yet.
BattleRigAnimation& GhostObject::CenterRig() {
  if (centerRigAnimation_ == nullptr) centerRigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Ghost");
  return *centerRigAnimation_;
}

BattleRigAnimation& GhostObject::SideRig() {
  if (sideRigAnimation_ == nullptr) sideRigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "GhostSide");
  return *sideRigAnimation_;
}

void GhostObject::OriginalInitialize() {
  CenterRig();
  SideRig();
}

void GhostObject::Initialize() {
  AttackObjectBase::Initialize();
  OriginalInitialize();
  // The hit area is taken from the centre rig, so that rig has to exist by now.
  hitArea_.Initialize(CenterRig().GetCollision("Collision"));
  SetCollision(&hitArea_);
}

// Sets everything a reused ghost may still hold from its last use. With isScope the side rig is
// shown and the centre plays its other clip. The hit itself waits for the clip's event.
void GhostObject::Attack(SoldierUnitBase* targetUnit, Vector3 position, bool isScope, bool isPanic,
                         std::function<void(float)> rateCallback) {
  if (isPanic) AttackParameter().AddBuff(BuffType::Panic);
  SetCollision(&hitArea_);
  SetPosition(position);
  targetUnit_ = targetUnit;
  rateCallback_ = std::move(rateCallback);
  isScope_ = isScope;
  hitCount_ = 0;
  BattleRigAnimation& center = CenterRig();
  BattleRigAnimation& side = SideRig();
  side.GetGameObject().SetActive(isScope);
  SpecialMoveRigs::Play(center, isScope ? AttackAnimationName : AnimationName, false);
  if (isScope) SpecialMoveRigs::Play(side, AnimationName, false);
  center.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") GhostAttack();
  };
  center.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  BattleSound::Play(SeDefine::Grudge);
}

void GhostObject::GhostAttack() {
  if (isScope_) {
    const auto hit = GetHitUnits();
    // Copied first, so the walk doesn't depend on a list that a hit might change.
    std::vector<SoldierUnitBase*> units(hit.begin(), hit.end());
    for (SoldierUnitBase* unit : units) {
      AttackRelay relay(AttackParameter());
      unit->ReceaveAttack(relay);
      ++hitCount_;
    }
    return;
  }
  // The target is struck wherever it stands by now, if it still lives.
  if (targetUnit_ == nullptr || !targetUnit_->GetGameObject().ActiveInHierarchy() || !targetUnit_->IsAlive()) return;
  AttackRelay relay(AttackParameter());
  targetUnit_->ReceaveAttack(relay);
  ++hitCount_;
}

void GhostObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  BattleRigAnimation& center = CenterRig();
  SpecialMoveRigs::Step(center);
  if (isScope_) SpecialMoveRigs::Step(SideRig());
  // The step above may have ended the clip and so called Destroy; a ghost that is no longer active
  // reports no more progress. The clip length is checked to keep 0 out of the division.
  if (rateCallback_ && GetGameObject().ActiveInHierarchy())
    if (auto* entry = center.FirstItem(); entry != nullptr && entry->AnimationEnd() > 0)
      rateCallback_(std::clamp(entry->TrackTime() / entry->AnimationEnd(), 0.0f, 1.0f));
}

// Reads isScope_, so the order is right only when set after Attack. For order 10 a scope ghost
// gets 11 and a single one 9.
void GhostObject::SetSortingOrder(int order) {
  sortingOrder_ = isScope_ ? order + 1 : order - 1;
  CenterRig().SetSortingOrder(sortingOrder_);
  SideRig().SetSortingOrder(sortingOrder_);
}

void GhostObject::ClearContent() {
  // Emptied before the call, so it can't run twice even if the callback leads back here. It comes
  // first, while the ghost still has its target and other state.
  if (auto returned = std::exchange(returnCallback_, nullptr)) returned();
  AttackObjectBase::ClearContent();
  targetUnit_ = nullptr;
  rateCallback_ = nullptr;
  // Uses the fields directly, as CenterRig and SideRig would build a missing rig just to clear it.
  for (BattleRigAnimation* rig : {centerRigAnimation_, sideRigAnimation_}) {
    if (rig == nullptr) continue;
    rig->ClearCallback();
    if (auto* state = rig->GetAnimationState()) state->ClearTracks();
  }
}

// Ghosts can outlive this object, and their callbacks capture this; the flag makes them return
// before touching it.
GrudgeInvocation::~GrudgeInvocation() { *alive_ = false; }

float GrudgeInvocation::GhostDamageRate() const {
  return IsReinforce3() && IsSpecialMoveEquipped(Controller().Sources(), SpecialMoveType::DestroyMelody) ? 3.1f
                                                                                                         : 1.0f;
}

void GrudgeInvocation::Action() {
  const int n = Count();
  // Without a ghost there would be no progress to wait for.
  if (n < 1) {
    EndAction();
    return;
  }
  StartAttackSequence(AttackSequence(n));
}

platform::async::Sequence GrudgeInvocation::AttackSequence(int n) {
  // Unit numbers already given a ghost in this round. They outlast the waits, so no unit pointer
  // from an earlier ghost is used again.
  std::vector<int32_t> targeted;
  const float damageRate = GhostDamageRate();
  std::weak_ptr<bool> alive = alive_;
  while (n > 0) {
    HeroUnit* hero = GetHeroUnit();
    // Reach and distances are read afresh for each ghost, since units move or die during the
    // waits.
    const auto inReach = GetAttackRangeUnitList();
    std::vector<SoldierUnitBase*> units(inReach.begin(), inReach.end());
    const Vector3 from = hero->Position();
    std::stable_sort(units.begin(), units.end(), [from](SoldierUnitBase* a, SoldierUnitBase* b) {
      return a->Collision().GetDistance(from) < b->Collision().GetDistance(from);
    });
    SoldierUnitBase* target = nullptr;
    // With no unit in reach the ghost still rises, halfway along the range on the x axis, and has
    // no target.
    Vector3 position = from + Vector3{AttackRange() * 0.5f, 0, 0};
    if (!units.empty()) {
      for (SoldierUnitBase* unit : units)
        if (std::find(targeted.begin(), targeted.end(), unit->Number()) == targeted.end()) {
          target = unit;
          break;
        }
      // Each unit has had a ghost, so a new round starts with the nearest. With A nearer than B
      // and both staying put, five ghosts go to A, B, A, B, A.
      if (target == nullptr) {
        targeted.clear();
        target = units.front();
      }
      position = target->Center();
      targeted.push_back(target->Number());
    }
    if (auto* ghost = GetAttackObject<GhostObject>(damageRate)) {
      // Listed before Attack, so the ghost is known by the time its callbacks report on it.
      AddRateList(ghost);
      ghost->SetReturnCallback([this, alive, ghost] {
        // A returned ghost counts as fully done even if its clip was cut short; otherwise the wait
        // below could go on for good.
        if (auto a = alive.lock(); a && *a) RateUpdate(ghost, 1);
      });
      ghost->Attack(target, position, IsReinforce1(), IsReinforce2(), [this, alive, ghost](float rate) {
        if (auto a = alive.lock(); a && *a) RateUpdate(ghost, rate);
      });
    }
    n -= 1;
    // No wait after the last ghost: three ghosts rise at about 0, 0.1 and 0.2 seconds.
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(0.1f);
  }
  while (AttackAmount() > 0) co_await WaitForBattleUpdate::Update.Wait();
  EndAction();
}

}  // namespace Orvane::MainGame
