/*
 * Runs a summoned unit whose animation fires gas bombs, and the life of each bomb from lob to
 * burst to closing smoke. Action places the unit and plays its start clip; "Attack" events lead to
 * ShootGus, and the clip callbacks lead to SludgeAttack, which picks the next clip from
 * attackCount_. A shot owns one slot in rates_, and its gas writes progress into that slot.
 * SpecialMoveUpdate turns the slots into the move's attack amount and ends the move when nothing
 * remains.
 */
#include "battle/specialmoves/SummonSludgeInvocation.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/FieldManager.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveLoopFit.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"

namespace Orvane::MainGame {

namespace {
constexpr int kTopSortingOrder = 32767;
// A clip the rig does not have counts as zero seconds instead of being dereferenced as null.
float AnimationDuration(BattleRigAnimation& rig, const char* name) {
  const platform::rig::AnimationData* a = rig.FindAnimation(name);
  return a != nullptr ? a->duration : 0.0f;
}
}  // namespace

// The horizontal rate serves both sides, which keeps the area square whatever the vertical rate
// is.
Rect GasObject::CollisionRect() {
  const float side = AttackRange * FieldManager::FieldToScreenPositionRate.x;
  return Rect{-side / 2, -side / 2, side, side};
}

// Built on first use and then kept: ClearContent resets the tracks but leaves the pointer, so a
// reused object keeps its rig.
BattleRigAnimation& GasObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "Gas");
  return *rigAnimation_;
}

void GasObject::Initialize() {
  AttackObjectBase::Initialize();
  const Rect box = RigAnimation().GetCollision("Collision");
  const float width = box.width * FieldManager::ScreenToFieldPositionRate.x;
  // Scales the object so that the rig's collision box spans AttackRange: a box 50 field units wide
  // gives 25 / 50 = 0.5. A box without width leaves the scale as it was and avoids a division by
  // zero.
  if (width > 0) defaultScale_ = AttackRange / width;
  GetGameObject().GetTransform().SetLocalScale({defaultScale_, defaultScale_, 1});
}

void GasObject::Attack(Vector3 startPosition, Vector3 targetPosition, float attackRangeRate, bool isPoison,
                       float gasDamageCountRate, float attackSpanRate, RateCallback rateCallback) {
  const Rect r = CollisionRect();
  // The corner is scaled along with the size, so the area stays centred: at rate 2 a square from
  // -10 with side 20 becomes one from -20 with side 40.
  hitArea_.Initialize(Rect{r.x * attackRangeRate, r.y * attackRangeRate, r.width * attackRangeRate,
                           r.height * attackRangeRate});
  SetCollision(&hitArea_);
  const float s = defaultScale_ * attackRangeRate;
  GetGameObject().GetTransform().SetLocalScale({s, s, 1});
  if (isPoison) AttackParameter().AddBuff(BuffType::Poison);
  // Used as a divisor below and in Tick, so zero or a negative rate falls back to 1.
  attackSpanRate_ = attackSpanRate > 0 ? attackSpanRate : 1.0f;
  // The span rate multiplies the number of ticks here and divides the time between them, so it
  // makes damage denser without changing the total time. Count rate 3 and span rate 4 give 60
  // ticks 0.125 s apart, 7.5 s in all, the same as 15 ticks 0.5 s apart. Fractions of a tick are
  // dropped.
  gasDamageCount_ = static_cast<int>(std::trunc(GasDamageCount * gasDamageCountRate * attackSpanRate));
  firstDamageCount_ = gasDamageCount_;
  ticks_ = 0;
  rateCallback_ = std::move(rateCallback);
  BattleRigAnimation& rig = RigAnimation();
  // Time the smoke clips are fitted to: 8 ticks at the plain span of 0.5 s make 4 s.
  const float total = AttackSpan * static_cast<float>(gasDamageCount_) / attackSpanRate_;
  animationSpeed_ =
      LoopFitTimeScale(AnimationDuration(rig, AnimationStartName), AnimationDuration(rig, AnimationLoopName), total);
  const Vector3 d = targetPosition - startPosition;
  // The full length sets the direction and the ground length sets the speed. On level ground both
  // are equal, so a target 50 units away gives a horizontal speed of 20. Start and target at the
  // same point give zero speed instead of a division by zero.
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float ground = std::sqrt(d.x * d.x + d.z * d.z);
  // A lob of about 2.5 s onto the target.
  const float ax = length > 0 ? d.x / length * ground / 2.5f : 0.0f;
  const float az = length > 0 ? d.z / length * ground / 2.5f : 0.0f;
  SetIsGravity(true);
  // The upward speed equals 1.25 s of gravity, about 61.3, so the bomb is back at its launch
  // height after 2.5 s.
  SetVelocity(Vector3{ax, -GasGravity * 1.25f, az});
  isExplosion_ = isEnding_ = false;
  SetPosition(startPosition);
  rig.CompleteCallback = nullptr;
  SpecialMoveRigs::Play(rig, AnimationBulletName, true);
}

void GasObject::Explode() {
  isExplosion_ = true;
  BattleSound::Play(SeDefine::GasExplosion);
  SetVelocity(Vector3{});
  // The bomb may already be below the ground when contact is noticed, so its height is set to 0
  // and the cloud sits on the floor.
  Vector3 p = Position();
  p.y = 0;
  SetPosition(p);
  SetIsGravity(false);
  BattleRigAnimation& rig = RigAnimation();
  rig.SetSortingOrder(kTopSortingOrder);
  // The scale belongs to the whole animation state, so it covers the start clip and the queued
  // loop alike, and it lasts until ClearContent puts it back.
  if (auto* state = rig.GetAnimationState()) state->SetTimeScale(animationSpeed_);
  SpecialMoveRigs::Play(rig, AnimationStartName, false);
  if (auto* state = rig.GetAnimationState()) state->AddAnimation(0, AnimationLoopName, true);
  // Starting from zero lets the same update that bursts the bomb deal the first damage.
  tickTimer_ = 0;
}

// Deals one round of damage or, when none is left, starts the closing clip. With 5 ticks the
// reported rate climbs 0.2, 0.4 and so on to 1.0; the last hit still sets the timer, so the smoke
// lingers for one more span before the sixth call ends it.
void GasObject::Tick() {
  if (gasDamageCount_ > 0) {
    for (SoldierUnitBase* unit : GetHitUnits()) {
      AttackRelay relay(AttackParameter());
      unit->ReceaveAttack(relay);
    }
    ++ticks_;
    gasDamageCount_ -= 1;
    if (rateCallback_ && firstDamageCount_ > 0)
      rateCallback_(1.0f - static_cast<float>(gasDamageCount_) / static_cast<float>(firstDamageCount_));
    tickTimer_ = AttackSpan / attackSpanRate_;
    return;
  }
  isEnding_ = true;
  // A count that was truncated to 0 never reaches the report above, so this call is what completes
  // the rate in that case.
  if (rateCallback_) rateCallback_(1.0f);
  BattleRigAnimation& rig = RigAnimation();
  // The callback hears other clips of the rig too, so the name is checked and only the end of the
  // closing clip destroys the object.
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry& entry) {
    if (entry.AnimationName() == AnimationEndName) Destroy();
  };
  if (auto* state = rig.GetAnimationState()) state->SetAnimation(0, AnimationEndName, false);
}

void GasObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  if (!isExplosion_ && Position().y <= 0) Explode();
  SpecialMoveRigs::Step(RigAnimation());
  if (!isExplosion_ || isEnding_) return;
  BattleUtility* utility = BattleUtility::Current();
  // Without a battle utility no time is subtracted and the timer stands still.
  tickTimer_ -= utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
  // The first beat at the burst, then one per span of battle time.
  while (!isEnding_ && tickTimer_ <= 0) Tick();
}

// After the burst the top order set by Explode stands, and orders passed in later are ignored.
void GasObject::SetSortingOrder(int order) {
  if (!isExplosion_) RigAnimation().SetSortingOrder(order);
}

void GasObject::ClearContent() {
  AttackObjectBase::ClearContent();
  isExplosion_ = isEnding_ = false;
  // Undoes what Explode changed, so that the next use of this object can fly again.
  SetIsGravity(true);
  rateCallback_ = nullptr;
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) {
      state->ClearTracks();
      // Without this the next bomb's flight clip would run at the speed fitted to the last smoke.
      state->SetTimeScale(1);
    }
  }
}

// The flag goes false first, so a callback that still arrives while the unit is handed back, or
// later from a flying bomb, leaves this move alone.
SummonSludgeInvocation::~SummonSludgeInvocation() {
  *alive_ = false;
  ReturnSludge();
}

void SummonSludgeInvocation::Action() {
  attackCount_ = Count();
  shotSlots_.clear();
  // No shot to wait for: nothing is summoned, and the move ends here.
  if (attackCount_ < 1) {
    // An empty list makes SpecialMoveUpdate return early, so it does not end the move again.
    rates_.Clear();
    EndAction();
    return;
  }
  const bool transformed = IsTransform();
  animationNameStart_ = transformed ? "Start2" : "Start";
  animationNameAttack_ = transformed ? "Attack2" : "Attack";
  animationNameEnd_ = transformed ? "End2" : "End";
  rates_.Assign(attackCount_);
  BattleSound::Play(SeDefine::SludgeAppearance);
  SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager();
  HeroUnit* hero = GetHeroUnit();
  if (summons == nullptr || hero == nullptr) {
    rates_.Clear();
    EndAction();
    return;
  }
  // Hands back a unit still held from an earlier use; overwriting the pointer would lose it.
  ReturnSludge();
  sludgeUnit_ = summons->GetUnit(SpecialMoveSummonUnit::UnitType::Sludge);
  sludgeUnit_->SetPosition(hero->Position() + Vector3{-20, 0, -20});
  // The unit comes from the manager and may keep these callbacks longer than the move exists, so
  // they hold the flag weakly and check it before touching the move.
  std::weak_ptr<bool> alive = alive_;
  sludgeUnit_->SetAnimation(
      animationNameStart_, false, true,
      [this, alive] {
        if (auto lock = alive.lock(); lock != nullptr && *lock) SludgeAttack();
      },
      [this, alive](const platform::rig::EventData& e) {
        if (auto lock = alive.lock(); lock != nullptr && *lock) OnEvent(e);
      });
}

void SummonSludgeInvocation::OnEvent(const platform::rig::EventData& e) {
  if (e.name == AttackEventName) ShootGus();
}

// Picks the next clip after the start clip and after each attack clip. The count falls in
// ShootGus, not here, so an attack clip has to carry the "Attack" event or it would repeat. With
// three shots and one event per clip, the start clip fires slot 2, two attack clips fire slots 1
// and 0, and the end clip follows.
void SummonSludgeInvocation::SludgeAttack() {
  if (sludgeUnit_ == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  if (attackCount_ >= 1) {
    sludgeUnit_->SetAnimation(
        animationNameAttack_, false, false,
        [this, alive] {
          if (auto lock = alive.lock(); lock != nullptr && *lock) SludgeAttack();
        },
        [this, alive](const platform::rig::EventData& e) {
          if (auto lock = alive.lock(); lock != nullptr && *lock) OnEvent(e);
        });
  } else {
    sludgeUnit_->SetAnimation(animationNameEnd_, false, false, [this, alive] {
      if (auto lock = alive.lock(); lock != nullptr && *lock) ReturnSludge();
    });
  }
}

void SummonSludgeInvocation::ShootGus() {
  // Slots are used from the highest down, and attackCount_ is lowered only after the shot.
  const int slot = attackCount_ - 1;
  // A shot without a slot of its own is not fired.
  if (!rates_.Has(slot) || sludgeUnit_ == nullptr) return;
  BattleSound::Play(SeDefine::SludgeFiring);
  HeroUnit* hero = GetHeroUnit();
  const Vector3 sludge = sludgeUnit_->Position();
  Vector3 target;
  if (SoldierUnitBase* leader = GetLeaderUnit())
    target = leader->Center();
  else
    target = Vector3{sludge.x + AttackRange(), hero != nullptr ? hero->Center().y : 0.0f, sludge.z};
  const bool transformed = IsTransform();
  const float damageRate = transformed ? TransValueRate() * 20 : 1.0f;
  const float rangeRate = (IsReinforce1() ? 1.5f : 1.0f) * (transformed ? 2.0f : 1.0f);
  // At a TransValueRate of 1, a transformed shot with both reinforcements has range rate 3, a side
  // of 75 units. Its count rate 4.8 and span rate 4 give 96 ticks 0.125 s apart.
  const float countRate = (IsReinforce3() ? 1.6f : 1.0f) * (transformed ? 3.0f : 1.0f);
  const float spanRate = transformed ? TransValueRate() * 4 : 1.0f;
  Vector3 start = sludgeUnit_->GetBonePosition("Shoot", true);
  // The bone supplies the muzzle's place and height, but the depth is the unit's own.
  start.z = sludge.z;
  std::weak_ptr<bool> alive = alive_;
  if (GasObject* gas = GetAttackObject<GasObject>(damageRate)) {
    // Completes the slot when the gas is destroyed, so a bomb removed early cannot keep the move
    // waiting.
    gas->OnDestroyCallback.Connect([this, alive, slot](BattleObjectBase&) {
      if (auto lock = alive.lock(); lock != nullptr && *lock) rates_.Set(slot, 1);
    });
    gas->Attack(start, target, rangeRate, IsReinforce2(), countRate, spanRate, [this, alive, slot](float rate) {
      if (auto lock = alive.lock(); lock != nullptr && *lock) rates_.Set(slot, rate);
    });
  }
  // The second cloud aims 20 units lower on x and reports to no slot, so the move does not wait
  // for it.
  if (transformed)
    if (GasObject* second = GetAttackObject<GasObject>(damageRate))
      second->Attack(start, target - Vector3{20, 0, 0}, rangeRate, IsReinforce2(), countRate, spanRate, nullptr);
  shotSlots_.push_back(slot);
  attackCount_ -= 1;
}

// Ending depends on the slots alone. The unit goes back separately, after its end clip or on
// Reset.
void SummonSludgeInvocation::SpecialMoveUpdate() {
  if (!IsAction() || rates_.Empty()) return;
  SetAttackAmount(rates_.Remaining());
  if (AttackAmount() <= 0) {
    rates_.Clear();
    EndAction();
  }
}

void SummonSludgeInvocation::ReturnSludge() {
  if (sludgeUnit_ == nullptr) return;
  SpecialMoveSummonUnit* unit = sludgeUnit_;
  // Cleared before the unit is returned, so a callback set off by the return finds no unit and
  // stops.
  sludgeUnit_ = nullptr;
  if (SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager()) summons->ReturnUnit(unit);
}

void SummonSludgeInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  ReturnSludge();
}

}  // namespace Orvane::MainGame
