/*
 * Drives a summoned dragon through its run-in, attack cycles and return, and flies the jets it
 * breathes. Action allots one progress slot per breath and starts the run-in; each "Attack"
 * animation event then fires a jet, and DragonAttack repeats the cycle until no breath is left. A
 * jet moves and hits on its own and reports its progress into its slot. SpecialMoveUpdate ends the
 * move from those slots, not from the dragon's animation. Callbacks hold a weak pointer to alive_,
 * because they can run after the invocation is gone.
 */
#include "battle/specialmoves/DragonBreathInvocation.h"

#include <algorithm>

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
// A missing animation counts as 0 seconds long.
float AnimationDuration(BattleRigAnimation& rig, const char* name) {
  const platform::rig::AnimationData* a = rig.FindAnimation(name);
  return a != nullptr ? a->duration : 0.0f;
}
}  // namespace

BattleRigAnimation& DragonBreathObject::RigAnimation() {
  if (rigAnimation_ == nullptr) rigAnimation_ = SpecialMoveRigs::MakeRig(GetGameObject(), "DragonBreath");
  return *rigAnimation_;
}

void DragonBreathObject::Initialize() {
  AttackObjectBase::Initialize();
  const Rect box = RigAnimation().GetCollision("Collision");
  // Scales the rig so that its collision box is CollisionSize high in field units: a box worth 8.3
  // gets scale 2. A box without height would divide by zero, so scale_ then stays as it was.
  if (box.height > 0) scale_ = CollisionSize / (box.height * FieldManager::ScreenToFieldPositionRate.y);
  GetGameObject().GetTransform().SetLocalScale({scale_, scale_, 1});
  hitArea_.Initialize(Rect{box.x * scale_, box.y * scale_, box.width * scale_, box.height * scale_});
  SetCollision(&hitArea_);
}

float DragonBreathObject::TimeScale() const {
  // Reads the field directly, so that asking for the time scale does not create the rig.
  auto* state = rigAnimation_ != nullptr ? rigAnimation_->GetAnimationState() : nullptr;
  return state != nullptr ? state->TimeScale() : 1.0f;
}

void DragonBreathObject::Attack(Vector3 startPosition, float attackRange, bool isBurn, float risingDamageRate,
                                RateCallback rateCallback) {
  // Goes into the jet's own parameter, which ObjectUpdate copies for each hit, so every hit
  // carries the burn.
  if (isBurn) AttackParameter().AddBuff(BuffType::Burn);
  attackRange_ = attackRange;
  risingDamageRate_ = risingDamageRate;
  rateCallback_ = std::move(rateCallback);
  startPositionX_ = startPosition.x;
  isFadeOut_ = false;
  hitSoldierNumberList_.clear();
  hitRates_.clear();
  SetCollision(&hitArea_);
  SetPosition(Vector3{startPosition.x, startPosition.y, startPosition.z - DepthOffset});
  SetIsGravity(false);
  SetVelocity(Vector3{Speed, 0, 0});
  BattleRigAnimation& rig = RigAnimation();
  rig.CompleteCallback = nullptr;
  SpecialMoveRigs::Play(rig, AnimationStartName, false);
  if (auto* state = rig.GetAnimationState()) {
    // The last argument is the flight time: a range of 60 at speed 30 gives 2 seconds. The loop is
    // queued behind the start animation on the same state, so one time scale covers both.
    state->SetTimeScale(LoopFitTimeScale(AnimationDuration(rig, AnimationStartName),
                                         AnimationDuration(rig, AnimationLoopName), attackRange / Speed));
    state->AddAnimation(0, AnimationLoopName, true);
  }
  BattleSound::Play(SeDefine::DragonBreathFiring);
}

void DragonBreathObject::ObjectUpdate() {
  AttackObjectBase::ObjectUpdate();
  SpecialMoveRigs::Step(RigAnimation());
  // A fading jet still animates but no longer hits or reports progress.
  if (isFadeOut_) return;
  for (SoldierUnitBase* unit : GetHitUnits()) {
    const int32_t number = unit->Number();
    if (std::find(hitSoldierNumberList_.begin(), hitSoldierNumberList_.end(), number) != hitSoldierNumberList_.end())
      continue;
    // Uses the number of enemies hit before this one: with 0.9 the rates run 1.0, 1.9, 2.8. The
    // push below must therefore come after this line.
    const float rate = 1.0f + risingDamageRate_ * static_cast<float>(hitSoldierNumberList_.size());
    // A fresh copy per hit keeps one enemy's rate from piling onto the next.
    MainGame::AttackParameter parameter = AttackParameter();
    parameter.AddAttackRate(Utility::NumeralEx(rate));
    AttackRelay relay(parameter);
    unit->ReceaveAttack(relay);
    hitSoldierNumberList_.push_back(number);
    hitRates_.push_back(rate);
  }
  const float travelled = Position().x - startPositionX_;
  // Runs before the range check below, so a jet that passes its range reports a full 1 before it
  // starts to fade. 45 of 60 travelled reports 0.75.
  if (rateCallback_ && attackRange_ > 0) rateCallback_(std::clamp(travelled / attackRange_, 0.0f, 1.0f));
  if (travelled > attackRange_) {
    isFadeOut_ = true;
    BattleRigAnimation& rig = RigAnimation();
    rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry& entry) {
      if (entry.AnimationName() == AnimationEndName) Destroy();
    };
    if (auto* state = rig.GetAnimationState()) {
      state->ClearTracks();
      state->SetAnimation(0, AnimationEndName, false);
    }
  }
}

void DragonBreathObject::SetSortingOrder(int order) { RigAnimation().SetSortingOrder(order); }

void DragonBreathObject::ClearContent() {
  AttackObjectBase::ClearContent();
  isFadeOut_ = false;
  hitSoldierNumberList_.clear();
  rateCallback_ = nullptr;
  if (rigAnimation_ != nullptr) {
    rigAnimation_->ClearCallback();
    if (auto* state = rigAnimation_->GetAnimationState()) {
      state->ClearTracks();
      // Attack slowed or sped up this state, so the next use must not inherit it.
      state->SetTimeScale(1);
    }
  }
}

DragonBreathInvocation::~DragonBreathInvocation() {
  *alive_ = false;
  // The flag is lowered first, so a dragon callback that runs during the return does nothing.
  ReturnDragon();
}

int DragonBreathInvocation::BreathCount() const { return Count() + (IsReinforce2() ? 1 : 0); }

void DragonBreathInvocation::Action() {
  attackCount_ = BreathCount();
  shotSlots_.clear();
  SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager();
  HeroUnit* hero = GetHeroUnit();
  // No breath to wait for (or nowhere to summon): nothing comes, and the move ends here.
  if (attackCount_ < 1 || summons == nullptr || hero == nullptr) {
    rates_.Clear();
    EndAction();
    return;
  }
  rates_.Assign(attackCount_);
  BattleSound::Play(SeDefine::DragonAppearance);
  // Gives back a dragon left from an earlier use before the pointer is overwritten.
  ReturnDragon();
  dragonUnit_ = summons->GetUnit(SpecialMoveSummonUnit::UnitType::Dragon);
  dragonUnit_->SetPosition(hero->Position() + Vector3{-40, 0, -20});
  // A field x, not a length: range 20 with the hero at x 10 gives 20 * 1.5 + 10 = 40.
  attackRange_ = AttackRange() * 1.5f + hero->Position().x;
  std::weak_ptr<bool> alive = alive_;
  dragonUnit_->SetAnimation(
      "RunAttack", false, true,
      [this, alive] {
        if (auto lock = alive.lock(); lock != nullptr && *lock) DragonAttack();
      },
      [this, alive](const platform::rig::EventData& e) {
        if (auto lock = alive.lock(); lock != nullptr && *lock) OnEvent(e);
      });
}

void DragonBreathInvocation::OnEvent(const platform::rig::EventData& e) {
  if (e.name == "Attack") ShootBreath();
}

void DragonBreathInvocation::DragonAttack() {
  if (dragonUnit_ == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  // With three breaths the run-in fires slot 2, two attack cycles fire slots 1 and 0, and the next
  // call finds 0 and plays "Back".
  if (attackCount_ >= 1) {
    dragonUnit_->SetAnimation(
        "Attack", false, false,
        [this, alive] {
          if (auto lock = alive.lock(); lock != nullptr && *lock) DragonAttack();
        },
        [this, alive](const platform::rig::EventData& e) {
          if (auto lock = alive.lock(); lock != nullptr && *lock) OnEvent(e);
        });
  } else {
    dragonUnit_->SetAnimation("Back", false, false, [this, alive] {
      if (auto lock = alive.lock(); lock != nullptr && *lock) ReturnDragon();
    });
  }
}

void DragonBreathInvocation::ShootBreath() {
  const int slot = attackCount_ - 1;
  // A breath without a slot of its own is not fired.
  if (!rates_.Has(slot) || dragonUnit_ == nullptr) return;
  Vector3 start = dragonUnit_->GetBonePosition("Shoot", true);
  start.z = dragonUnit_->Position().z;
  // Twice the way to the limit: from x -20 with the limit at 40, the jet travels 120 and ends at x
  // 100.
  const float distance = (attackRange_ - start.x) * 2;
  std::weak_ptr<bool> alive = alive_;
  if (DragonBreathObject* breath = GetAttackObject<DragonBreathObject>(1)) {
    // Fills the slot when the jet is destroyed, so one removed before its full range does not hold
    // up the end of the move.
    breath->OnDestroyCallback.Connect([this, alive, slot](BattleObjectBase&) {
      if (auto lock = alive.lock(); lock != nullptr && *lock) rates_.Set(slot, 1);
    });
    breath->Attack(start, distance, IsReinforce1(), IsReinforce3() ? 0.9f : 0.0f, [this, alive, slot](float rate) {
      if (auto lock = alive.lock(); lock != nullptr && *lock) rates_.Set(slot, rate);
    });
  }
  shotSlots_.push_back(slot);
  attackCount_ -= 1;
}

void DragonBreathInvocation::SpecialMoveUpdate() {
  // Empty slots mean the move has already ended or not begun, so EndAction is not called again.
  if (!IsAction() || rates_.Empty()) return;
  SetAttackAmount(rates_.Remaining());
  if (AttackAmount() <= 0) {
    rates_.Clear();
    EndAction();
  }
}

void DragonBreathInvocation::ReturnDragon() {
  if (dragonUnit_ == nullptr) return;
  SpecialMoveSummonUnit* unit = dragonUnit_;
  // Cleared before the unit is handed back, so a repeated or nested call finds null and returns.
  dragonUnit_ = nullptr;
  if (SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager()) summons->ReturnUnit(unit);
}

void DragonBreathInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  ReturnDragon();
}

}  // namespace Orvane::MainGame
