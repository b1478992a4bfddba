/*
 * Launches bursts one after another, each carried by its own coroutine through rise, hang and drop
 * before its attack animation takes over. That animation's "Attack" event strikes and its
 * completion destroys the burst. While a burst is active it reports its animation progress to the
 * invocation, and ClearContent reports its return, which lets the next one start. The invocation
 * ends its action once the attack amount has run down to zero. Since a burst can outlast the
 * invocation, both callbacks check a shared flag before touching it.
 */
#include "battle/specialmoves/BrambletBurstInvocation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"

namespace Orvane::MainGame {

namespace {
// Without a battle the delta is zero, so the flight timers stand still.
float SpeedUpDelta() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
}
}  // namespace

BattleRigAnimation& BrambletBurstObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "BrambletBurst");
  return *rigAnimation_;
}

void BrambletBurstObject::Initialize() {
  AttackObjectBase::Initialize();
  BattleRigAnimation& rig = RigAnimation();
  collisionRect_ = rig.GetCollision("Collision");
  const float localX = rig.GetGameObject().GetTransform().LocalScale().x;
  if (collisionRect_.width > 0 && localX != 0) defaultScale_ = CollisionSize / (collisionRect_.width * localX);
}

void BrambletBurstObject::Attack(Vector3 startPosition, Vector3 targetPosition, bool isUniverse, float scaleRate,
                                 std::function<void(float)> rateCallback) {
  startPosition_ = startPosition;
  targetPosition_ = targetPosition;
  isUniverse_ = isUniverse;
  isExploding_ = false;
  hitCount_ = 0;
  const float s = defaultScale_ * scaleRate;
  BattleRigAnimation& rig = RigAnimation();
  rig.GetGameObject().GetTransform().SetLocalScale({s, s, 1});
  // The hit rectangle takes the same factor as the rig, so picture and hit area grow together.
  hitArea_.Initialize(Rect{collisionRect_.x * s, collisionRect_.y * s, collisionRect_.width * s, collisionRect_.height * s});
  SetCollision(&hitArea_);
  SetPosition(startPosition);
  BattleSound::Play(SeDefine::BrambletBurstAppearance);
  // The loop animation must run without callbacks: one left from an earlier use could strike or
  // destroy the burst in mid-air. They are set again on landing.
  rig.CompleteCallback = nullptr;
  rig.EventCallback = nullptr;
  SpecialMoveRigs::Play(rig, LoopAnimationName(), true);
  rateCallback_ = std::move(rateCallback);
  // A flight still running from an earlier attack is stopped, or two coroutines would move the
  // same object.
  if (hasFlight_) platform::async::StopCoroutine(flight_);
  flight_ = platform::async::StartCoroutine(*this, AttackSequence());
  hasFlight_ = true;
}

platform::async::Sequence BrambletBurstObject::AttackSequence() {
  const Vector3 top{targetPosition_.x, RiseHeight, targetPosition_.z};
  const Vector3 ground{targetPosition_.x, 0, targetPosition_.z};
  // Rise with an ease-out, hang, drop straight down.
  for (float timer = 0; timer < RiseTime;) {
    // The cube makes the rise fast at first and slow near the top: halfway through the time, r is
    // 0.5 and u is 0.875.
    const float r = 1 - timer / RiseTime;
    const float u = std::clamp(1 - r * r * r, 0.0f, 1.0f);
    SetPosition(startPosition_ + (top - startPosition_) * u);
    co_await WaitForBattleUpdate::Update.Wait();
    timer += SpeedUpDelta();
  }
  // The loop's last step falls short of the end, so the exact position is set here, and again on
  // the ground after the drop.
  SetPosition(top);
  co_await WaitForBattleUpdate::Update.Wait(HangTime());
  for (float timer = 0; timer < DropTime;) {
    SetPosition(top + (ground - top) * std::clamp(timer / DropTime, 0.0f, 1.0f));
    co_await WaitForBattleUpdate::Update.Wait();
    timer += SpeedUpDelta();
  }
  SetPosition(ground);
  isExploding_ = true;
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") Strike();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, AttackAnimationName(), false);
  BattleSound::Play(SeDefine::BrambletBurstExplosion);
  // The coroutine is done, so ClearContent and the next Attack have nothing to stop.
  hasFlight_ = false;
}

void BrambletBurstObject::Strike() {
  // Copied before the first attack lands, so the loop walks a list that the effects of
  // ReceaveAttack cannot change.
  const auto hit = GetHitUnits();
  std::vector<SoldierUnitBase*> units(hit.begin(), hit.end());
  BattleUtility* utility = BattleUtility::Current();
  MoveCamera* camera = utility != nullptr ? utility->Camera() : nullptr;
  for (SoldierUnitBase* unit : units) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
    ++hitCount_;
    if (camera != nullptr) camera->Shake(0.4f, 0.07f);
  }
}

void BrambletBurstObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  BattleRigAnimation& rig = RigAnimation();
  SpecialMoveRigs::Step(rig);
  // Step may have finished the animation and destroyed the burst, hence the active check after it.
  // Progress is played time over track length: 0.5 into a track of 2 reports 0.25. A track without
  // length is skipped to avoid dividing by zero.
  if (rateCallback_ && GetGameObject().ActiveInHierarchy())
    if (auto* entry = rig.FirstItem(); entry != nullptr && entry->AnimationEnd() > 0)
      rateCallback_(entry->TrackTime() / entry->AnimationEnd());
}

void BrambletBurstObject::ClearContent() {
  // The member is emptied before the call, so the callback runs once even if it leads back here.
  if (auto returned = std::exchange(returnCallback_, nullptr)) returned();
  AttackObjectBase::ClearContent();
  if (hasFlight_) platform::async::StopCoroutine(flight_);
  hasFlight_ = false;
  isExploding_ = false;
  rateCallback_ = nullptr;
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

// From here on a burst still in play skips RateUpdate when it reports or returns.
BrambletBurstInvocation::~BrambletBurstInvocation() { *alive_ = false; }

void BrambletBurstInvocation::Action() {
  const int n = Count();
  // Without a burst the gauge would wait for progress never sent.
  if (n < 1) {
    EndAction();
    return;
  }
  StartAttackSequence(AttackSequence(n));
}

platform::async::Sequence BrambletBurstInvocation::AttackSequence(int n) {
  std::weak_ptr<bool> alive = alive_;
  const bool universe = IsTransform();
  // A TransValueRate of 0.5 makes a transformed burst strike at 6 times the damage rate.
  const float damageRate = universe ? TransValueRate() * 12 : 1.0f;
  while (n > 0) {
    HeroUnit* hero = GetHeroUnit();
    SoldierUnitBase* leader = GetLeaderUnit();
    const Vector3 target = leader != nullptr ? leader->Position() : hero->Position() + Vector3{AttackRange(), 0, 0};
    // Shared between this coroutine and the burst's callback, because the burst may return after
    // the coroutine is gone. When no burst could be had it is set at once, or the wait below would
    // not end.
    auto returned = std::make_shared<bool>(false);
    if (auto* burst = GetAttackObject<BrambletBurstObject>(damageRate)) {
      AddRateList(burst);
      burst->SetReturnCallback([this, alive, burst, returned] {
        *returned = true;
        // A burst cleared in mid-flight still counts as fully played, so its share of the gauge is
        // not left open.
        if (auto a = alive.lock(); a && *a) RateUpdate(burst, 1);
      });
      burst->Attack(hero->Center(), target, universe, universe ? 2.0f : 1.0f, [this, alive, burst](float rate) {
        if (auto a = alive.lock(); a && *a) RateUpdate(burst, rate);
      });
    } else {
      *returned = true;
    }
    n -= 1;
    // The last burst is not waited for here; the loop on AttackAmount covers it.
    if (n > 0)
      while (!*returned) co_await WaitForBattleUpdate::Update.Wait();
  }
  while (AttackAmount() > 0) co_await WaitForBattleUpdate::Update.Wait();
  EndAction();
}

}  // namespace Orvane::MainGame
