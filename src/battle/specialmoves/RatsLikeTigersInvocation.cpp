/*
 * Sends a line of rats running forward from the hero; a normal rat bites the first unit it
 * touches, while a sergeant runs on and hits each unit once. AttackSequence takes the rats, gives
 * each its owner and callbacks, then calls Attack; after that ObjectUpdate drives the run, hits,
 * jumps and fade. The rats of one use share a Run entry that holds the running sound. Each rat
 * reports to RatGone when it starts to fade out or is cleared, and the last one listed fades the
 * sound.
 */
#include "battle/specialmoves/RatsLikeTigersInvocation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/core/BattleSound.h"
#include "battle/core/FieldManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/async/Waits.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

namespace {
void Shake() {
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.05f, 0.03f);
}
}  // namespace

BattleRigAnimation& RatObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Rat");
  return *rigAnimation_;
}

// Can run more than once, and Initialize calls it again: the rig and the shadow are created only
// while they are missing.
void RatObject::OriginalInitialize() {
  RigAnimation();
  if (shadow_ == nullptr) shadow_ = platform::engine::GameObject::Create("Shadow", &GetGameObject());
}

void RatObject::Initialize() {
  AttackObjectBase::Initialize();
  OriginalInitialize();
  // On the ground with the height test on, a rat never touches a flying unit unless it jumps.
  normalRatCollision_.Initialize(8, 8, 0, 0, 3, 0);
  normalRatCollision_.SetHeightCheck(true);
  // Three times the normal box in each size: 8 becomes 24 and the height 3 becomes 9.
  sergeantRatCollision_.Initialize(24, 24, 0, 0, 9, 0);
  sergeantRatCollision_.SetHeightCheck(true);
}

void RatObject::Attack(Vector3 startPosition, float attackRange, bool isPossibleJump, bool isSergeant,
                       float hitCatPunchAttackRate, std::function<void()> startFadeOut) {
  attackRange_ = attackRange;
  isPossibleJump_ = isPossibleJump;
  isSergeant_ = isSergeant;
  hitCatPunchAttackRate_ = hitCatPunchAttackRate;
  startFadeOut_ = std::move(startFadeOut);
  startPositionX_ = startPosition.x;
  SetCollision(isSergeant ? &sergeantRatCollision_ : &normalRatCollision_);
  BattleRigAnimation& rig = RigAnimation();
  rig.CompleteCallback = nullptr;
  SpecialMoveRigs::Play(rig, isSergeant ? "Run2" : "Run", true);
  // The height is forced to 0, because Jump takes the ground as 0 and only brings a rat down once
  // it falls below that.
  SetPosition(Vector3{startPosition.x, 0, startPosition.z});
  SetVelocity(Vector3{Speed, 0, 0});
  StartFade(true, nullptr);
  const float scale = isSergeant ? 1.5f : 1.0f;
  auto& rigTransform = rig.GetGameObject().GetTransform();
  rigTransform.SetLocalScale({scale, scale, 1});
  const Vector2 local = isSergeant ? SergeantRatLocalPosition : NormalRatLocalPosition;
  rigTransform.SetLocalPosition({local.x, local.y, 0});
  const Vector2 shadowSize = isSergeant ? SergeantRatShadowSize : NormalRatShadowSize;
  if (shadow_ != nullptr) shadow_->GetTransform().SetLocalScale({shadowSize.x, shadowSize.y, 1});
}

// Raises the rat's own attack rate at most once per run, however often it is called; ClearContent
// resets the flag.
void RatObject::HitCatPunch() {
  if (isHitCatPunch_) return;
  isHitCatPunch_ = true;
  AttackParameter().AddAttackRate(Utility::NumeralEx(hitCatPunchAttackRate_));
}

void RatObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  // isFadeOut_ makes this happen once, and a biting rat is left alone since the end of its bite
  // destroys it. The owner is told at the start of the fade, so the running sound can fade along
  // with the last rat.
  if (!isFadeOut_ && !isBiting_ && Position().x - startPositionX_ > attackRange_) {
    isFadeOut_ = true;
    StartFade(false, [this] { Destroy(); });
    if (startFadeOut_ && !OwnerGone()) startFadeOut_();
  }
  // Comes before Jump, so a bite that starts in this update also prevents a jump, which would set
  // the rat moving again. It also runs during the fade-out, so a fading rat can still bite.
  HitRule();
  if (!isBiting_) Jump();
  SpecialMoveRigs::Step(RigAnimation());
  if (shadow_ != nullptr) {
    auto& t = shadow_->GetTransform();
    const Vector3 p = t.LocalPosition();
    // The shadow is a child of the rat, so it is moved down by the rat's height to stay on the
    // ground during a jump.
    t.SetLocalPosition({p.x, -(Position().y * FieldManager::FieldToScreenPositionRate.y), p.z});
  }
}

void RatObject::HitRule() {
  if (isSergeant_) {
    for (SoldierUnitBase* unit : GetHitUnits()) {
      const int32_t number = unit->Number();
      // The list lasts until ClearContent, so a unit that stays in the box over many updates is
      // hit only the first time.
      if (std::find(hitSoldierNumberList_.begin(), hitSoldierNumberList_.end(), number) !=
          hitSoldierNumberList_.end())
        continue;
      hitSoldierNumberList_.push_back(number);
      AttackRelay relay(AttackParameter());
      unit->ReceaveAttack(relay);
      Shake();
    }
    return;
  }
  if (isBiting_) return;
  SoldierUnitBase* unit = GetHitUnit();
  if (unit == nullptr) return;
  AttackRelay relay(AttackParameter());
  unit->ReceaveAttack(relay);
  Shake();
  isBiting_ = true;
  SetVelocity(Vector3{});
  SetIsGravity(false);
  // A fade left running would keep changing the alpha, and a fade-out would destroy the rat in the
  // middle of its bite.
  if (hasFade_) {
    platform::async::StopCoroutine(fadeSequence_);
    hasFade_ = false;
  }
  SetAlpha(1);
  BattleRigAnimation& rig = RigAnimation();
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { Destroy(); };
  SpecialMoveRigs::Play(rig, "Attack", false);
}

// With gravity on, the rat is in the air and only the landing is checked, so it cannot jump again
// before it touches down. Otherwise it looks for a flying unit within JumpDistance at its own
// depth.
void RatObject::Jump() {
  if (!isPossibleJump_) return;
  if (IsGravity()) {
    // Strictly below 0: at exactly 0, as at take-off, the jump goes on.
    if (Position().y < 0) {
      const Vector3 p = Position();
      SetPosition(Vector3{p.x, 0, p.z});
      const Vector3 v = Velocity();
      SetVelocity(Vector3{v.x, 0, v.z});
      SetIsGravity(false);
      gravity_ = 0;
    }
    return;
  }
  ISoldierUnitManager* opponents = OpponentUnitManager();
  auto* body = FieldCollision();
  if (opponents == nullptr || body == nullptr) return;
  for (SoldierUnitBase* unit : opponents->GetRangeUnits(Position(), JumpDistance)) {
    if (!body->IsZCollision(unit->Collision())) continue;
    // Only the first unit sharing the rat's depth is looked at.
    if (unit->SoldierParameter().IsFly()) {
      const float h = unit->Center().y;
      gravity_ = h * -2 / std::sqrt(JumpDistance / Speed);
      SetIsGravity(true);
      const Vector3 v = Velocity();
      // Needs gravity_ from above, which is negative for a positive h, so the root is of a
      // positive number. This speed makes the jump peak at h: with h 4 and gravity_ -8 it is 8,
      // and 8 * 8 / (2 * 8) = 4.
      SetVelocity(Vector3{v.x, std::sqrt(h * gravity_ * -2), v.z});
    }
    break;
  }
}

void RatObject::SetSortingOrder(int order) { RigAnimation().SetSortingOrder(order); }

void RatObject::SetAlpha(float alpha) {
  alpha_ = alpha;
  RigAnimation().SetAlpha(alpha);
}

// Only one fade runs at a time; a new one stops the old, whose callback is then never called. On
// an inactive object no fade starts and the new callback is dropped too.
void RatObject::StartFade(bool isFadeIn, std::function<void()> callback) {
  if (hasFade_) platform::async::StopCoroutine(fadeSequence_);
  hasFade_ = false;
  if (!GetGameObject().ActiveInHierarchy()) return;
  fadeSequence_ = platform::async::StartCoroutine(*this, FadeSequence(isFadeIn, std::move(callback)));
  // The sequence always waits a frame before it can finish, as its rate starts at 0, so this
  // cannot overwrite the false it sets at its end.
  hasFade_ = true;
}

platform::async::Sequence RatObject::FadeSequence(bool isFadeIn, std::function<void()> callback) {
  const float start = isFadeIn ? 0.0f : 1.0f, end = isFadeIn ? 1.0f : 0.0f;
  float rate = 0;
  SetAlpha(start);
  while (true) {
    if (rate >= 1) {
      SetAlpha(end);
      // Cleared before the callback, which may destroy the rat; ClearContent would otherwise try
      // to stop the very sequence that is calling it.
      hasFade_ = false;
      if (callback) callback();
      co_return;
    }
    BattleUtility* utility = BattleUtility::Current();
    // A full fade takes 0.2 s: steps of 0.04 s add 0.2 each, so five of them reach 1.
    rate += (utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f) * 5;
    SetAlpha(start + std::clamp(rate, 0.0f, 1.0f) * (end - start));
    co_await platform::async::NextFrame();
  }
}

void RatObject::ClearContent() {
  // Emptied before the call, so it runs once per use. It comes before the owner fields are reset
  // because OwnerGone is asked first.
  if (auto returned = std::exchange(returnCallback_, nullptr); returned && !OwnerGone()) returned();
  owner_.reset();
  hasOwner_ = false;
  AttackObjectBase::ClearContent();
  if (hasFade_) platform::async::StopCoroutine(fadeSequence_);
  hasFade_ = false;
  hitSoldierNumberList_.clear();
  isHitCatPunch_ = isFadeOut_ = isBiting_ = false;
  SetIsGravity(false);
  gravity_ = 0;
  startFadeOut_ = nullptr;
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
  }
}

float RatsLikeTigersInvocation::ZRandomRangeMin() { return FieldManager::GameFieldSize.z * 0.25f; }
// With the minimum, this keeps rats to the middle half of the depth: a field 40 deep gives 10 to
// 30.
float RatsLikeTigersInvocation::ZRandomRangeMax() {
  return FieldManager::GameFieldSize.z - FieldManager::GameFieldSize.z * 0.25f;
}

void RatsLikeTigersInvocation::Action() {
  // A use without rats ends at once, without starting the run sound.
  int n = Count() + (IsReinforce3() ? 1 : 0);
  if (n < 1) {
    EndAction();
    return;
  }
  StartAttackSequence(AttackSequence(n));
}

// A rat that fades out reports twice, at the start of the fade and when it is cleared; the second
// call finds it in no list and does nothing.
void RatsLikeTigersInvocation::RatGone(RatObject* rat) {
  for (Run& run : runs_) {
    auto it = std::find(run.rats.begin(), run.rats.end(), rat);
    if (it == run.rats.end()) continue;
    run.rats.erase(it);
    if (run.rats.empty() && run.sound) std::exchange(run.sound, nullptr)->FadeOut(3);
    return;
  }
}

platform::async::Sequence RatsLikeTigersInvocation::AttackSequence(int n) {
  soundData_ = BattleSound::PlayBattleSe(SeDefine::RatsLikeTigers, 0, true);
  size_t index = 0;
  while (index < runs_.size() && !runs_[index].Free()) ++index;
  // Finished entries are reused, so runs_ grows only when uses overlap.
  if (index == runs_.size()) runs_.emplace_back();
  runs_[index].sound = soundData_;
  runs_[index].sending = true;
  latest_ = index;
  const int firstCount = n;
  const bool sergeant = IsReinforce3();
  const float rate = IsReinforce2() ? 4.1f : 1.0f;
  auto& random = platform::random::App();
  while (n > 0) {
    HeroUnit* hero = GetHeroUnit();
    const Vector3 start{hero->Center().x + AttackPositionOffsetX, 0, random.Range(ZRandomRangeMin(), ZRandomRangeMax())};
    if (auto* rat = GetAttackObject<RatObject>(1)) {
      // The list is found again each time: a later use may grow runs_ meanwhile.
      runs_[index].rats.push_back(rat);
      rat->SetOwner(alive_);
      rat->SetReturnCallback([this, rat] { RatGone(rat); });
      // The rat starts the offset ahead of the hero and covers the rest of the range twice: with a
      // range of 30 and an offset of 5 it runs 50. The sergeant is the last rat sent, when n is 1.
      // Owner and return callback are set beforehand, so they are in place once it runs.
      rat->Attack(start, (AttackRange() - AttackPositionOffsetX) * 2, IsReinforce1(), sergeant && n == 1, rate,
                  [this, rat] { RatGone(rat); });
    }
    n -= 1;
    SetAttackAmount(static_cast<float>(n) / static_cast<float>(firstCount));
    if (n > 0) co_await WaitForBattleUpdate::Update.Wait(0.1f);
  }
  // A use that found no rat keeps its sound in soundData_ only, as before, and frees its run.
  runs_[index].sending = false;
  if (runs_[index].rats.empty()) runs_[index].sound = nullptr;
  EndAction();
}

void RatsLikeTigersInvocation::Reset() {
  if (soundData_) soundData_->Stop();
  SpecialMoveInvocationBase::Reset();
  // The stopped sequence sends no more rats.
  for (Run& run : runs_) {
    run.sending = false;
    // A run whose rats are still out keeps its sound, which RatGone lets go with the last of them.
    if (run.rats.empty()) run.sound = nullptr;
  }
}

}  // namespace Orvane::MainGame
