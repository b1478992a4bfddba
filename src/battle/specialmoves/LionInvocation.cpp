/*
 * Plays the lion effect once per roar and strikes the units in range at each "Attack" event.
 * Action starts AttackSequence, which builds the attack, waits until the effect is free, then runs
 * the roars one after another. The effect's callbacks drive the rest: one sets roarEnded_, which
 * the sequence polls at each battle update, and the other calls Strike. RoarElapsed turns the
 * effect's current animation into progress for the attack amount.
 */
#include "battle/specialmoves/LionInvocation.h"

#include <algorithm>

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "battle/core/WaitForBattleUpdate.h"

namespace Orvane::MainGame {

// The effect may be gone first (scene teardown); its callbacks check alive_.
LionInvocation::~LionInvocation() { *alive_ = false; }

SpecialMoveEffect* LionInvocation::LionEffect() const {
  SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager();
  return summons != nullptr ? summons->LionEffect() : nullptr;
}

void LionInvocation::Action() { StartAttackSequence(AttackSequence(Count())); }

// Adds the lengths of the animations before the current one to the time in the current one. With
// Start 1 s, Roop 2 s and End 1 s, half a second into End gives 3.5 of a total of 4. A missing
// animation counts as 0, and without an animation state both results are 0.
float LionInvocation::RoarElapsed(float& total) const {
  total = 0;
  SpecialMoveEffect* effect = LionEffect();
  platform::rig::AnimationState* state = effect != nullptr ? effect->GetAnimationState() : nullptr;
  if (state == nullptr) return 0;
  auto duration = [&](const char* name) {
    const platform::rig::AnimationData* a = state->Data().FindAnimation(name);
    return a != nullptr ? a->duration : 0.0f;
  };
  const float start = duration(StartAnimationName), loop = duration(LoopAnimationName);
  total = start + loop + duration(EndAnimationName);
  const platform::rig::TrackEntry* entry = state->GetCurrent(0);
  if (entry == nullptr) return 0;
  // Capped at the animation's end, so a track that runs on cannot count for more than its own
  // part.
  const float time = std::min(entry->TrackTime(), entry->AnimationEnd());
  const std::string& name = entry->AnimationName();
  if (name == LoopAnimationName) return start + time;
  if (name == EndAnimationName) return start + loop + time;
  return time;
}

platform::async::Sequence LionInvocation::AttackSequence(int count) {
  roarsDone_ = 0;
  strikes_ = 0;
  // Built once for the whole use: every strike of every roar carries the same parameter.
  attackParameter_ = MainGame::AttackParameter(MainGame::AttackType::SpecialMove);
  attackParameter_.Initialize(GetHeroUnit()->SoldierParameter());
  attackParameter_.SetAttackRate(GetAttack());
  if (IsReinforce1()) attackParameter_.AddBuff(BuffType::Fright);
  if (IsReinforce2()) attackParameter_.AddAttackRate(Utility::NumeralEx(3.4));
  // Another lion holds the effect: wait for it to let go.
  while (LionEffect() != nullptr && LionEffect()->IsActive()) co_await WaitForBattleUpdate::Update.Wait();
  std::weak_ptr<bool> alive = alive_;
  for (int roar = 0; roar < count; ++roar) {
    SpecialMoveEffect* effect = LionEffect();
    if (effect == nullptr) break;
    // Cleared before the callbacks are handed over, or the flag left by the previous roar would
    // end this one at once.
    roarEnded_ = false;
    effect->SetActive(
        this, true,
        [this, alive] {
          if (auto lock = alive.lock(); lock != nullptr && *lock) roarEnded_ = true;
        },
        [this, alive](const platform::rig::EventData& e) {
          if (auto lock = alive.lock(); lock != nullptr && *lock && e.name == "Attack") Strike();
        });
    while (!roarEnded_) {
      float total = 0;
      const float elapsed = RoarElapsed(total);
      // A total of 0 gives a share of 0 instead of a division by zero. Halfway through the second
      // of two roars the amount is 1 - 1.5 / 2 = 0.25.
      const float share = total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) : 0.0f;
      // Runs steadily from 1 to 0 over all the roars.
      SetAttackAmount(1.0f - (static_cast<float>(roar) + share) / static_cast<float>(count));
      co_await WaitForBattleUpdate::Update.Wait();
    }
    ++roarsDone_;
  }
  EndAction();
  // Passes the same this that took the effect, now with false, to let it go after the last roar.
  if (SpecialMoveEffect* effect = LionEffect()) effect->SetActive(this, false, nullptr, nullptr);
}

void LionInvocation::Strike() {
  BattleSound::Play(SeDefine::Lion);
  ++strikes_;
  const auto range = GetAttackRangeUnitList();
  targets_.assign(range.begin(), range.end());
  for (SoldierUnitBase* unit : targets_) {
    // A new relay for each unit, so no unit receives one that an earlier unit has handled.
    AttackRelay relay(attackParameter_);
    unit->ReceaveAttack(relay);
    if (IsReinforce3()) unit->SetKnockBack(KnockBack);
  }
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.5f, 0.1f);
}

void LionInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  if (SpecialMoveEffect* effect = LionEffect()) effect->SetActive(this, nullptr, nullptr);
}

}  // namespace Orvane::MainGame
