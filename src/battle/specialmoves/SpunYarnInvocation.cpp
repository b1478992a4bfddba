/*
 * Launches yarn balls one after another; each rolls and bounces along x, hits a soldier number
 * once and fades out past its range. The invocation's coroutine gets each ball as an attack object
 * and enters it in the rate list, and the ball reports its travelled share back through a
 * callback. After the last launch the coroutine waits for the attack amount to fall to zero before
 * it ends the move.
 */
#include "battle/specialmoves/SpunYarnInvocation.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/core/WaitForBattleUpdate.h"

namespace Orvane::MainGame {

namespace {
// Unlimited height: the yarn rolls under what flies above it too.
constexpr float kUnlimitedHeight = 1e6f;
constexpr float kRestSpeed = 2.0f;
}  // namespace

BattleRigAnimation& SpunYarnObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "SpunYarn");
  return *rigAnimation_;
}

void SpunYarnObject::Initialize() {
  AttackObjectBase::Initialize();
  SetIsGravity(true);
}

// Sets all state of a throw anew, since the object may have flown before: the hit list is emptied
// and gravity, which a ball at rest has turned off, comes back on. The start's y is not used; the
// ball drops from Height.
void SpunYarnObject::Attack(Vector3 startPosition, float attackRange, bool isKnockBack, float sizeRate,
                            float moveSpeedRate, RateCallback rateCallback) {
  rateCallback_ = std::move(rateCallback);
  attackRange_ = attackRange;
  isKnockBack_ = isKnockBack;
  startPositionX_ = startPosition.x;
  isFadeOut_ = false;
  hitSoldierNumberList_.clear();
  SetIsGravity(true);
  hitArea_.Initialize(ColliderSize * sizeRate, ColliderSize * sizeRate, 0, 0, kUnlimitedHeight, 0);
  hitArea_.SetHeightCheck(false);
  SetCollision(&hitArea_);
  SetPosition(Vector3{startPosition.x, Height, startPosition.z});
  BattleRigAnimation& rig = RigAnimation();
  auto& t = rig.GetGameObject().GetTransform();
  t.SetLocalPosition({0, RigPositionOffset * sizeRate, 0});
  t.SetLocalScale({sizeRate, sizeRate, 1});
  rig.CompleteCallback = nullptr;
  SpecialMoveRigs::Play(rig, "animation", true);
  // A larger ball turns more slowly for the same distance: size 2 plays the roll at half speed. A
  // size of zero or less keeps the normal speed.
  if (auto* state = rig.GetAnimationState()) state->SetTimeScale(sizeRate > 0 ? 1.0f / sizeRate : 1.0f);
  SetVelocity(Vector3{DefaultSpeed * moveSpeedRate, 0, 0});
  StartFade(true, nullptr);
  BattleSound::Play(SeDefine::SpunYarn);
}

// Replaces a running fade together with its end callback. Alpha jumps to the new fade's first
// value, so a fade-out that interrupts a fade-in starts fully opaque.
void SpunYarnObject::StartFade(bool isFadeIn, std::function<void()> onEnd) {
  fading_ = true;
  fadeIn_ = isFadeIn;
  fadeTimer_ = 0;
  fadeEnd_ = std::move(onEnd);
  alpha_ = isFadeIn ? 0.0f : 1.0f;
  RigAnimation().SetAlpha(alpha_);
}

void SpunYarnObject::StepFade() {
  if (!fading_) return;
  BattleUtility* utility = BattleUtility::Current();
  fadeTimer_ += utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
  const float share = std::clamp(fadeTimer_ / FadeTime, 0.0f, 1.0f);
  alpha_ = fadeIn_ ? share : 1.0f - share;
  RigAnimation().SetAlpha(alpha_);
  if (share < 1) return;
  fading_ = false;
  if (fadeEnd_) {
    // Taken out of the member before the call, because the callback may destroy the ball or start
    // another fade, and both change fadeEnd_.
    auto end = std::move(fadeEnd_);
    fadeEnd_ = nullptr;
    end();
  }
}

void SpunYarnObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  Vector3 p = Position();
  Vector3 v = Velocity();
  // Only a falling ball bounces; one that has just been turned upward is not turned back.
  if (IsGravity() && v.y < 0 && p.y <= 0) {
    if (std::fabs(v.y) < kRestSpeed) {
      SetIsGravity(false);
      v.y = 0;
    } else {
      // Each bounce keeps two thirds of the landing speed. If every fall regains the speed of its
      // rise, a landing at 6 leads to 4, about 2.67 and about 1.78, and the landing at 1.78 is
      // below kRestSpeed and ends the bouncing.
      v.y = -v.y * 2.0f / 3.0f;
    }
    p.y = 0;
    SetVelocity(v);
    SetPosition(p);
  }
  for (SoldierUnitBase* unit : GetHitUnits()) {
    const int32_t number = unit->Number();
    // The ball overlaps a soldier for many ticks; the number list limits that to one hit a throw.
    if (std::find(hitSoldierNumberList_.begin(), hitSoldierNumberList_.end(), number) != hitSoldierNumberList_.end())
      continue;
    AttackRelay relay(AttackParameter());
    unit->ReceaveAttack(relay);
    if (isKnockBack_) unit->SetKnockBack(KnockBack);
    hitSoldierNumberList_.push_back(number);
    BattleSound::Play(SeDefine::SpunYarnHit);
  }
  const float travelled = Position().x - startPositionX_;
  // 3 travelled of a range of 12 reports 0.25. A range of zero or less reports nothing here.
  if (rateCallback_ && attackRange_ > 0) rateCallback_(std::clamp(travelled / attackRange_, 0.0f, 1.0f));
  // The flag lets the fade-out start once; starting it every tick would reset its timer and the
  // ball would never be destroyed.
  if (!isFadeOut_ && travelled > attackRange_) {
    isFadeOut_ = true;
    StartFade(false, [this] { Destroy(); });
  }
  SpecialMoveRigs::Step(RigAnimation());
  // Last, because the end of the fade-out calls Destroy and nothing here may touch the ball after
  // that.
  StepFade();
}

void SpunYarnObject::SetSortingOrder(int order) { RigAnimation().SetSortingOrder(order); }

void SpunYarnObject::ClearContent() {
  AttackObjectBase::ClearContent();
  hitSoldierNumberList_.clear();
  isFadeOut_ = fading_ = false;
  fadeEnd_ = nullptr;
  rateCallback_ = nullptr;
  SetIsGravity(true);
}

// A Count of 2 becomes 3 with the second reinforcement.
int SpunYarnInvocation::YarnCount() const { return Count() + (IsReinforce2() ? 1 : 0); }

void SpunYarnInvocation::Action() {
  const int count = YarnCount();
  // No yarn to wait for: the move ends here.
  if (count < 1) {
    EndAction();
    return;
  }
  StartAttackSequence(AttackSequence(count));
}

platform::async::Sequence SpunYarnInvocation::AttackSequence(int count) {
  // The value is a percentage: 150 makes balls of 1.5 times the size.
  const float sizeRate = IsReinforce4() ? Reinforce4Value() / 100.0f : 1.0f;
  // Balls can outlive this invocation, so their callbacks check the flag before they use it.
  std::weak_ptr<bool> alive = alive_;
  while (count > 0) {
    // Hero and leader are read again for each ball, as both may change during the wait. Without a
    // leader the ball takes the hero's z.
    HeroUnit* hero = GetHeroUnit();
    const Vector3 center = hero->Center();
    SoldierUnitBase* leader = GetLeaderUnit();
    const Vector3 start{center.x + AttackPositionOffsetX, SpunYarnObject::Height, leader != nullptr ? leader->Position().z : center.z};
    // Twice the way from the start to the edge of the reach: a range of 7 and an offset of 1 give
    // 12.
    const float distance = (AttackRange() - AttackPositionOffsetX) * 2;
    if (SpunYarnObject* yarn = GetAttackObject<SpunYarnObject>(1)) {
      AddRateList(yarn);
      // A ball destroyed before its full distance still reports 1, so it does not stay unfinished
      // while the move waits for its end.
      yarn->OnDestroyCallback.Connect([this, alive](BattleObjectBase& self) {
        if (auto lock = alive.lock(); lock != nullptr && *lock) RateUpdate(static_cast<AttackObjectBase*>(&self), 1);
      });
      yarn->Attack(start, distance, IsReinforce3(), sizeRate, IsReinforce1() ? 1.5f : 1.0f,
                   [this, alive, yarn](float rate) {
                     if (auto lock = alive.lock(); lock != nullptr && *lock) RateUpdate(yarn, rate);
                   });
    }
    count -= 1;
    if (count > 0) co_await WaitForBattleUpdate::Update.Wait(0.5f);
  }
  while (AttackAmount() > 0) co_await WaitForBattleUpdate::Update.Wait();
  EndAction();
}

}  // namespace Orvane::MainGame
