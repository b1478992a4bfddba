/*
 * Runs two special moves, each as an invocation whose coroutine launches attack objects and ends
 * the action once AttackAmount() has fallen to 0. Tornadoes leave on a timer and damage what they
 * sweep over; blasts strike at a rig event, and the loop waits for a signal before launching the
 * next. Once launched, the objects drive themselves through ObjectUpdate and rig callbacks and
 * report progress back through RateUpdate. An object may outlive its invocation, so those reports
 * first check the shared alive_ flag. ClearContent drops the callbacks and tracks of a run, since
 * the same object can serve another one.
 */
#include "battle/specialmoves/TornadoInvocation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/EquippedMoveCheck.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveEffect.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/async/Waits.h"

namespace Orvane::MainGame {

namespace {
constexpr float kUnlimitedHeight = 1e9f;
constexpr float kShadowAlpha = 0.25f;
constexpr float kKnockBack = 20.0f;

// A missing clip counts as 0 seconds; Attack tests for that before dividing and then leaves the
// time scale at 1.
float Duration(const BattleRigAnimation& rig, const char* name) {
  const auto* animation = rig.FindAnimation(name);
  return animation != nullptr ? animation->duration : 0.0f;
}
}  // namespace

// The first caller builds the rig and later runs reuse it. ClearContent tests the pointer itself,
// so clearing an unused object builds nothing.
BattleRigAnimation& TornadoObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Tornado");
  return *rigAnimation_;
}

void TornadoObject::Initialize() {
  AttackObjectBase::Initialize();
  hitArea_.Initialize(CollisionSize, CollisionSize, 0, 0, kUnlimitedHeight, 0);
  hitArea_.SetHeightCheck(false);
  SetCollision(&hitArea_);
  const Rect box = RigAnimation().GetCollision("Collision");
  if (box.width > 0) {
    // The box width is converted to field units first, so the drawn whirlwind matches the width of
    // the hit area. If CollisionSize were 60, a box 100 wide at a rate of 0.5 would give 60 / 50 =
    // 1.2.
    const float s = CollisionSize / (box.width * FieldManager::ScreenToFieldPositionRate.x);
    GetGameObject().GetTransform().SetLocalScale({s, s, 1});
  }
}

void TornadoObject::Attack(Vector3 position, float attackRange, float speedRate, bool isKnockBack,
                           std::function<void(float)> updateCallback) {
  attackRange_ = attackRange;
  startPositionX_ = position.x;
  updateCallback_ = std::move(updateCallback);
  isKnockBack_ = isKnockBack;
  isAttack_ = false;
  isFadeOut_ = false;
  // Numbers left from an earlier run would make those soldiers immune to this one.
  hitSoldierNumberList_.clear();
  SetCollision(&hitArea_);
  SetPosition(Vector3{position.x, 0, position.z});
  SetVelocity(Vector3{Speed * speedRate, 0, 0});
  BattleRigAnimation& rig = RigAnimation();
  // Whole loops fill the travel time: the rig is slowed or sped a little to fit.
  const float t = attackRange / Speed;
  // With a start of 1 s, a loop of 2 s and t = 6.5 s, n is 2.75 rounded to 3. The clips then last
  // 7 s, and a scale of 7 / 6.5, about 1.08, squeezes them into the 6.5 s.
  const float s = Duration(rig, AnimationStartName), l = Duration(rig, AnimationLoopName);
  if (auto* state = rig.GetAnimationState()) {
    float scale = 1;
    if (t > 0 && l > 0) {
      const float n = std::nearbyint((t - s) / l);
      if (s + n * l > 0) scale = (s + n * l) / t;
    }
    state->SetTimeScale(scale);
  }
  // The rig's events open and close the damage window; HitRule does nothing outside it, even when
  // the whirlwind already overlaps a soldier.
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "AttackStart") {
      isAttack_ = true;
    } else if (e.name == "AttackEnd") {
      isAttack_ = false;
      StartShadowFade(false);
    }
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry& entry) {
    // Start and loop completions arrive here too, so only the end clip may destroy the object.
    if (entry.AnimationName() == AnimationEndName) Destroy();
  };
  SpecialMoveRigs::Play(rig, AnimationStartName, false);
  if (auto* state = rig.GetAnimationState()) state->AddAnimation(0, AnimationLoopName, true);
  StartShadowFade(true);
  BattleSound::Play(SeDefine::Tornado);
}

void TornadoObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  const float travelled = Position().x - startPositionX_;
  // The flag lets this run once. Setting the end clip again every frame would restart it, and its
  // completion, which destroys the object, would not come.
  if (!isFadeOut_ && travelled > attackRange_) {
    isFadeOut_ = true;
    if (auto* state = RigAnimation().GetAnimationState()) {
      state->ClearTracks();
      state->SetAnimation(0, AnimationEndName, false);
    }
  }
  HitRule();
  // A range of 0 reports 1, which avoids the division.
  if (updateCallback_ && !OwnerGone()) updateCallback_(attackRange_ > 0 ? travelled / attackRange_ : 1.0f);
  SpecialMoveRigs::Step(RigAnimation());
}

// Overlap lasts for many frames, so each struck soldier's number is remembered and skipped until
// the next run.
void TornadoObject::HitRule() {
  if (!isAttack_) return;
  for (SoldierUnitBase* unit : GetHitUnits()) {
    const int32_t number = unit->Number();
    if (std::find(hitSoldierNumberList_.begin(), hitSoldierNumberList_.end(), number) != hitSoldierNumberList_.end())
      continue;
    hitSoldierNumberList_.push_back(number);
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
    if (isKnockBack_) unit->SetKnockBack(kKnockBack);
  }
}

void TornadoObject::StartShadowFade(bool isFadeIn) {
  // Two fades at once would both write shadowAlpha_, so the running one is stopped first.
  if (hasShadowFade_) platform::async::StopCoroutine(shadowFade_);
  hasShadowFade_ = false;
  if (!GetGameObject().ActiveInHierarchy()) return;
  shadowFade_ = platform::async::StartCoroutine(*this, ShadowFadeSequence(isFadeIn));
  hasShadowFade_ = true;
}

// Takes 0.1 s of sped-up battle time. Fading in with 0.03 s frames, the first step gives 0.25 *
// 0.3 = 0.075. Without a battle utility the step counts as the whole 0.1 s, so the fade finishes
// instead of looping forever.
platform::async::Sequence TornadoObject::ShadowFadeSequence(bool isFadeIn) {
  const float from = isFadeIn ? 0 : kShadowAlpha, to = isFadeIn ? kShadowAlpha : 0;
  float time = 0;
  shadowAlpha_ = from;
  while (time < 0.1f) {
    co_await platform::async::NextFrame();
    BattleUtility* utility = BattleUtility::Current();
    time += utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.1f;
    shadowAlpha_ = from + (to - from) * std::min(time / 0.1f, 1.0f);
  }
  // The loop waits for at least one frame, so this comes after StartShadowFade has set the flag.
  // It keeps a later call from stopping a handle that has already finished.
  hasShadowFade_ = false;
}

void TornadoObject::ClearContent() {
  // Emptying the member before the call means a nested ClearContent can't run it twice. It has to
  // come before owner_ is reset, because OwnerGone still needs the flag.
  if (auto returned = std::exchange(returnCallback_, nullptr); returned && !OwnerGone()) returned();
  owner_.reset();
  // Cleared together with owner_: an empty owner_ with this still true would read as an owner that
  // is gone.
  hasOwner_ = false;
  AttackObjectBase::ClearContent();
  if (hasShadowFade_) platform::async::StopCoroutine(shadowFade_);
  hasShadowFade_ = false;
  isAttack_ = isFadeOut_ = false;
  hitSoldierNumberList_.clear();
  updateCallback_ = nullptr;
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) {
      state->ClearTracks();
      state->SetTimeScale(1);
    }
  }
}

TornadoInvocation::TornadoInvocation(SpecialMoveActionControllerBase& controller)
    : SpecialMoveInvocationBase(controller) {}

// Tornadoes in flight hold a raw pointer to this object. Lowering the flag silences their
// callbacks through OwnerGone.
TornadoInvocation::~TornadoInvocation() {
  *alive_ = false;
  // Only while held: at scene teardown the effect may already be gone.
  if (effectOn_) EffectOff();
}

float TornadoInvocation::AttackRange() const {
  const float range = SpecialMoveInvocationBase::AttackRange();
  return IsReinforce1() ? range * 1.3f : range;
}

// Gives 1 unless R3 is active and thunder is equipped; then 3.5, or 15 if thunder is transformed.
float TornadoInvocation::TornadoDamageRate() const {
  if (!IsReinforce3() || !IsSpecialMoveEquipped(Controller().Sources(), SpecialMoveType::Thunder)) return 1;
  return IsSpecialMoveTransformed(Controller().Sources(), SpecialMoveType::Thunder) ? 15.0f : 3.5f;
}

SpecialMoveEffect* TornadoInvocation::TornadoEffect() const {
  SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager();
  return summons != nullptr ? summons->TornadoEffect() : nullptr;
}

// May be called repeatedly: the sequence's end, Reset and the destructor all come here, and only
// the first call after a switch-on reaches the effect.
void TornadoInvocation::EffectOff() {
  if (!effectOn_) return;
  effectOn_ = false;
  if (SpecialMoveEffect* effect = TornadoEffect()) effect->SetActive(this, false, nullptr, nullptr);
}

void TornadoInvocation::Action() {
  const int n = Count();
  // Without a tornado there would be no progress to wait for.
  if (n < 1) {
    EndAction();
    return;
  }
  StartAttackSequence(AttackSequence(n));
}

platform::async::Sequence TornadoInvocation::AttackSequence(int n) {
  // Read once, so all tornadoes of this use share one rate even if the equipment changes between
  // launches.
  const float damageRate = TornadoDamageRate();
  if (SpecialMoveEffect* effect = TornadoEffect()) {
    effect->SetActive(this, true, nullptr, nullptr);
    effectOn_ = true;
  }
  while (n > 0) {
    SoldierUnitBase* leader = GetLeaderUnit();
    // Looked up again for each launch, since the leader may have died or changed during the wait.
    // Without a living leader the hero's position serves.
    const Vector3 from = leader != nullptr && leader->IsAlive() ? leader->Position() : GetHeroUnit()->Position();
    if (auto* tornado = GetAttackObject<TornadoObject>(damageRate)) {
      // Registered before Attack, so the object is on the rate list when its first progress report
      // arrives.
      AddRateList(tornado);
      tornado->SetOwner(alive_);
      tornado->SetReturnCallback([this, tornado] { RateUpdate(tornado, 1); });
      // The added 60 makes up for the start 60 behind, so the sweep ends 1.5 ranges past the
      // leader's position at launch. A base range of 100 travels 210; with R1 it is 130 * 1.5 + 60
      // = 255.
      tornado->Attack(Vector3{from.x + AttackPositionOffsetX, 0, from.z}, AttackRange() * 1.5f + 60, SpeedRate(),
                      IsReinforce2(), [this, tornado](float rate) { RateUpdate(tornado, rate); });
    }
    n -= 1;
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(0.5f);
  }
  while (AttackAmount() > 0) co_await WaitForBattleUpdate::Update.Wait();
  EndAction();
  EffectOff();
}

void TornadoInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  // A sequence stopped midway never reaches its own EffectOff, so the effect is released here as
  // well.
  EffectOff();
}

// Supernova.

BattleRigAnimation& SupernovaObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Supernova");
  return *rigAnimation_;
}

void SupernovaObject::Initialize() {
  AttackObjectBase::Initialize();
  const Rect box = RigAnimation().GetCollision("Collision");
  // Kept in a member because Attack scales from it each time; a large blast therefore doesn't
  // carry its size into the next run.
  if (box.width > 0) defaultScale_ = CollisionSize / box.width;
  GetGameObject().GetTransform().SetLocalScale({defaultScale_, defaultScale_, 1});
}

void SupernovaObject::Attack(Vector3 position, float sizeRate, float risingDamageRate,
                             std::function<void(int)> hitCountCallback, std::function<void(float)> rateCallback) {
  risingDamageRate_ = risingDamageRate;
  hitCountCallback_ = std::move(hitCountCallback);
  rateCallback_ = std::move(rateCallback);
  // The hit square is centred on the blast and grows with the drawing: a sizeRate of 1.3 makes
  // both 1.3 times as wide.
  const float side = CollisionSize * sizeRate;
  hitArea_.Initialize(Rect{-side / 2, -side / 2, side, side});
  SetCollision(&hitArea_);
  SetPosition(position);
  const float s = defaultScale_ * sizeRate;
  GetGameObject().GetTransform().SetLocalScale({s, s, 1});
  BattleSound::Play(SeDefine::Supernova);
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    if (e.name == "Attack") Strike();
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, AnimationName, false);
}

void SupernovaObject::Strike() {
  // The hits are copied first because the damage depends on their number, which must be known
  // before the first soldier is struck.
  std::vector<SoldierUnitBase*> units;
  for (SoldierUnitBase* unit : GetHitUnits()) units.push_back(unit);
  const int count = static_cast<int>(units.size());
  // With a rising rate of 0.6 and 3 soldiers the rate is 1 + 0.6 * 3 = 2.8; with a rising rate of
  // 0 it stays 1.
  AttackParameter().AddAttackRate(Utility::NumeralEx(1 + risingDamageRate_ * static_cast<float>(count)));
  for (SoldierUnitBase* unit : units) {
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
  }
  BattleUtility* utility = BattleUtility::Current();
  if (count > 0 && utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.4f, 0.07f);
  // Also called with 0 hits, since the sequence waits for this signal and the next size depends on
  // it.
  if (hitCountCallback_) hitCountCallback_(count);
}

void SupernovaObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  BattleRigAnimation& rig = RigAnimation();
  SpecialMoveRigs::Step(rig);
  // Tested after the step, which can finish the animation and run Destroy.
  if (rateCallback_ && GetGameObject().ActiveInHierarchy())
    if (auto* entry = rig.FirstItem(); entry != nullptr && entry->AnimationEnd() > 0)
      rateCallback_(std::clamp(entry->TrackTime() / entry->AnimationEnd(), 0.0f, 1.0f));
}

void SupernovaObject::ClearContent() {
  // This also releases a sequence still waiting for the strike of a blast that was removed early.
  if (auto returned = std::exchange(returnCallback_, nullptr)) returned();
  AttackObjectBase::ClearContent();
  hitCountCallback_ = nullptr;
  rateCallback_ = nullptr;
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

SupernovaInvocation::~SupernovaInvocation() { *alive_ = false; }

void SupernovaInvocation::Action() {
  const int n = Count();
  if (n < 1) {
    EndAction();
    return;
  }
  StartAttackSequence(AttackSequence(n));
}

platform::async::Sequence SupernovaInvocation::AttackSequence(int n) {
  std::weak_ptr<bool> alive = alive_;
  // Held jointly by the coroutine and the callbacks, so a callback may set it even after the
  // invocation is gone. Only the uses of this need the alive check.
  auto struck = std::make_shared<bool>(false);
  while (n > 0) {
    Vector3 point;
    if (SoldierUnitBase* leader = GetLeaderUnit())
      point = leader->Center();
    else
      point = GetHeroUnit()->Position() + Vector3{AttackRange(), 0, 0};
    *struck = false;
    if (auto* nova = GetAttackObject<SupernovaObject>(1)) {
      AddRateList(nova);
      nova->SetReturnCallback([this, alive, nova, struck] {
        *struck = true;
        if (auto a = alive.lock(); a && *a) RateUpdate(nova, 1);
      });
      nova->Attack(
          point, nextSizeRate_, IsReinforce3() ? 0.6f : 0.0f,
          [this, alive, struck](int hits) {
            *struck = true;
            // Sized by the latest strike alone, not added up: 4 hits give 1.4, and 2 hits after
            // that give 1.2. The value stays after the use ends, so it also sizes the next use's
            // first blast unless Reset comes between.
            if (auto a = alive.lock(); a && *a) nextSizeRate_ = IsReinforce1() ? 1 + 0.1f * static_cast<float>(hits) : 1;
          },
          [this, alive, nova](float rate) {
            if (auto a = alive.lock(); a && *a) RateUpdate(nova, rate);
          });
    } else {
      *struck = true;
    }
    n -= 1;
    if (n > 0)
      while (!*struck) co_await WaitForBattleUpdate::Update.Wait();
  }
  while (AttackAmount() > 0) co_await WaitForBattleUpdate::Update.Wait();
  EndAction();
  if (IsReinforce2() && IsSpecialMoveEquipped(Controller().Sources(), SpecialMoveType::UFO)) AddCoolTimeAmount(0.2f);
}

void SupernovaInvocation::Reset() {
  nextSizeRate_ = 1;
  SpecialMoveInvocationBase::Reset();
}

}  // namespace Orvane::MainGame
