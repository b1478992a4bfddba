/*
 * Sends out saucers 0.1 battle seconds apart, each given the nearest enemy in reach that has not
 * had its turn. A saucer follows its target while the start clip plays, strikes at the rig's
 * attack event, then plays its exit clip and destroys itself. Its progress goes back to the
 * invocation through callbacks guarded by the alive_ flag, and the action ends when AttackAmount()
 * has fallen to 0.
 */
#include "battle/specialmoves/UFOInvocation.h"

#include <algorithm>

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/EquippedMoveCheck.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/SpecialMoveSources.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/random/Random.h"
#include "shell/SoundData.h"
#include "state/characters/SpecialMoveStatusController.h"

namespace Orvane::MainGame {

BattleRigAnimation& UFOObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "UFO");
  return *rigAnimation_;
}

void UFOObject::Attack(SoldierUnitBase* targetUnit, Vector2 position, bool isSpeedUp, UpdateCallback updateCallback) {
  // The handle is kept so the sound can be cut off at the strike, or in ClearContent if the saucer
  // goes away earlier.
  appearance_ = BattleSound::PlayBattleSe(SeDefine::UFOAppearance);
  const float mirror = platform::random::App().Range(0, 2) == 0 ? -1.0f : 1.0f;
  GetGameObject().GetTransform().SetLocalScale({mirror, 1, 1});
  SetPosition(Vector3{position.x, position.y, 0});
  targetUnit_ = targetUnit;
  updateCallback_ = std::move(updateCallback);
  // Kept in a member because the completion callback and Report must recognise whichever start
  // clip was chosen.
  startName_ = isSpeedUp ? "Start2" : "Start";
  startDone_ = false;
  strikes_ = 0;
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") Strike();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry& entry) {
    if (entry.AnimationName() == startName_ && !startDone_)
      StartEnd();
    else if (entry.AnimationName() == "End")
      Destroy();
  };
  SpecialMoveRigs::Play(rig, startName_, false);
}

void UFOObject::Strike() {
  if (appearance_ != nullptr) appearance_->Stop();
  appearance_ = nullptr;
  BattleSound::Play(SeDefine::UFOLightUp);
  // The light-up sound plays even when the target is lost; only the damage, the strike count and
  // the camera shake are skipped.
  if (targetUnit_ == nullptr || !targetUnit_->IsAlive()) return;
  AttackRelay relay(AttackParameter());
  targetUnit_->ReceaveAttack(relay);
  ++strikes_;
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.03f, 0.3f);
}

// Progress covers the start clip only. Raising startDone_ first silences Report, so nothing lower
// can follow the final 1 while the exit clip plays.
void UFOObject::StartEnd() {
  startDone_ = true;
  if (updateCallback_) updateCallback_(1.0f);
  BattleSound::Play(SeDefine::UFOExit, 0.4f);
  BattleRigAnimation& rig = RigAnimation();
  if (auto* state = rig.GetAnimationState()) state->SetAnimation(0, "End", false);
}

void UFOObject::Report() {
  if (startDone_ || !updateCallback_) return;
  auto* state = RigAnimation().GetAnimationState();
  const platform::rig::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
  // Another clip on the track would give a misleading rate, and a length of 0 can't be divided by.
  // At 0.6 s of a 1.5 s start clip the rate is 0.4.
  if (entry == nullptr || entry->AnimationName() != startName_ || entry->AnimationEnd() <= 0) return;
  updateCallback_(std::min(entry->TrackTime() / entry->AnimationEnd(), 1.0f));
}

void UFOObject::ObjectUpdate() {
  // A dead target is dropped for good: the saucer finishes its animation where it last was instead
  // of following the unit's position.
  if (targetUnit_ != nullptr && !targetUnit_->IsAlive()) targetUnit_ = nullptr;
  if (targetUnit_ != nullptr) SetPosition(targetUnit_->Position());
  SpecialMoveRigs::Step(RigAnimation());
  Report();
}

void UFOObject::SetSortingOrder(int order) { RigAnimation().SetSortingOrder(order + 1); }

// The rig callbacks capture this object, so they are cleared with the run's target and sound.
void UFOObject::ClearContent() {
  AttackObjectBase::ClearContent();
  targetUnit_ = nullptr;
  updateCallback_ = nullptr;
  if (appearance_ != nullptr) appearance_->Stop();
  appearance_ = nullptr;
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

// A Count() of 3 becomes 5 with the bonus. Action tests this total, so even a Count() of 0 sends 2
// saucers when the bonus applies.
int UFOInvocation::UFOCount() const {
  int n = Count();
  if (IsReinforce1() && IsSpecialMoveEquipped(Controller().Sources(), SpecialMoveType::Supernova)) n += 2;
  return n;
}

void UFOInvocation::Action() {
  const int count = UFOCount();
  // Nothing to send: waiting for saucers that never come would never end.
  if (count < 1) {
    EndAction();
    return;
  }
  StartAttackSequence(AttackSequence(count));
}

platform::async::Sequence UFOInvocation::AttackSequence(int count) {
  history_.clear();
  // Holds numbers rather than pointers, because units may disappear during the waits between
  // launches.
  std::vector<int32_t> targeted;
  std::weak_ptr<bool> alive = alive_;
  while (count > 0) {
    HeroUnit* hero = GetHeroUnit();
    const Vector3 from = hero->Position();
    const auto range = GetAttackRangeUnitList();
    // The list is copied and sorted again for each saucer, as units move and die between launches.
    // Equal distances keep the order of the list.
    ordered_.assign(range.begin(), range.end());
    std::stable_sort(ordered_.begin(), ordered_.end(), [&](SoldierUnitBase* a, SoldierUnitBase* b) {
      return a->Collision().GetDistance(from) < b->Collision().GetDistance(from);
    });
    SoldierUnitBase* target = nullptr;
    for (SoldierUnitBase* unit : ordered_)
      if (std::find(targeted.begin(), targeted.end(), unit->Number()) == targeted.end()) {
        target = unit;
        break;
      }
    // Everyone in reach has had a turn, so a new round starts with the nearest. With enemies 7 and
    // 9, nearest first and staying in reach, three saucers take 7, 9 and 7.
    if (target == nullptr && !ordered_.empty()) {
      targeted.clear();
      target = ordered_.front();
    }
    if (UFOObject* ufo = GetAttackObject<UFOObject>(IsReinforce2() ? SpeedUpDamageRate : 1.0f)) {
      AddRateList(ufo);
      // Reports 1 on destruction too, which covers a saucer that goes away before its start clip
      // ends.
      ufo->OnDestroyCallback.Connect([this, alive](BattleObjectBase& self) {
        if (auto lock = alive.lock(); lock != nullptr && *lock) RateUpdate(static_cast<AttackObjectBase*>(&self), 1);
      });
      // With nobody in reach the saucer still flies, to a point one attack range ahead of the
      // hero, and strikes no one.
      const Vector2 at = target != nullptr ? Vector2{target->Position().x, target->Position().y}
                                           : Vector2{from.x + AttackRange(), from.y};
      ufo->Attack(target, at, IsReinforce3(), [this, alive, ufo](float rate) {
        if (auto lock = alive.lock(); lock != nullptr && *lock) RateUpdate(ufo, rate);
      });
    }
    if (target != nullptr) {
      targeted.push_back(target->Number());
      history_.push_back(target->Number());
    }
    count -= 1;
    if (count > 0) co_await WaitForBattleUpdate::Update.Wait(0.1f);
  }
  while (AttackAmount() > 0) co_await WaitForBattleUpdate::Update.Wait();
  EndAction();
  // The value is a percentage: 30 is passed on as -0.3.
  if (IsReinforce4() && IsSpecialMoveEquipped(Controller().Sources(), SpecialMoveType::Meteor))
    AddCoolTimeAmount(-Reinforce4Value() / 100.0f);
}

}  // namespace Orvane::MainGame
