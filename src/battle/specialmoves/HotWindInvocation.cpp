/*
 * Runs a timed wind as one coroutine that strikes the units in reach at a fixed interval and
 * reports the time left as the attack amount. Attack values are fixed when the wind starts, while
 * the units in reach are looked up again for each volley. The start sound hands over to a looping
 * one through a completion handler. Undo is shared by the normal end and by Reset.
 */
#include "battle/specialmoves/HotWindInvocation.h"

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "shell/SoundData.h"

namespace Orvane::MainGame {

// The flag falls before the sound is stopped, so a late completion can't start the loop on a dying
// object.
HotWindInvocation::~HotWindInvocation() {
  *alive_ = false;
  StopSound();
}

float HotWindInvocation::AttackRange() const {
  const float range = SpecialMoveInvocationBase::AttackRange();
  return IsReinforce1() ? range * 1.4f : range;
}

SpecialMoveEffect* HotWindInvocation::Effect() const {
  SpecialMoveSummonUnitManager* summons = Controller().SummonUnitManager();
  return summons != nullptr ? summons->HotWindEffect() : nullptr;
}

void HotWindInvocation::Action() {
  // Seconds of wind: a sum of 5 becomes 10 with R3.
  float timer = Common1() + ValueAddition();
  if (IsReinforce3()) timer *= 2;
  StartAttackSequence(AttackSequence(timer));
}

platform::async::Sequence HotWindInvocation::AttackSequence(float timer) {
  const float startTimer = timer;
  // Starts full, so the first volley falls on the first pass and not one interval later.
  float clock = AttackInterval;
  volleys_ = 0;
  HeroUnit* hero = GetHeroUnit();
  // Built anew for each use, so a Burn added by an earlier one isn't carried over.
  attackParameter_ = MainGame::AttackParameter(MainGame::AttackType::SpecialMove);
  attackParameter_.Initialize(hero->SoldierParameter());
  attackParameter_.SetAttackRate(GetAttack());
  StopSound();
  soundData_ = BattleSound::PlayBattleSe(SeDefine::HotWindStart);
  std::weak_ptr<bool> alive = alive_;
  // The handler holds the sound weakly; a shared_ptr kept inside the sound's own signal would keep
  // it alive.
  std::weak_ptr<SoundData> started = soundData_;
  startCompleteId_ = soundData_->OnComplete.Connect([this, alive, started] {
    auto lock = alive.lock();
    // Only while the start sound is still this wind's sound.
    if (lock == nullptr || !*lock || started.lock() != soundData_ || !IsAction()) return;
    startCompleteId_ = 0;
    soundData_ = BattleSound::PlayBattleSe(SeDefine::HotWindLoop, 0, true);
  });
  if (IsReinforce2()) attackParameter_.AddBuff(BuffType::Burn);
  if (SpecialMoveEffect* effect = Effect()) effect->SetActive(this, nullptr, nullptr);
  // The value is a percentage: 50 is passed as 0.5.
  if (IsReinforce4())
    hero->BuffManager().StartBuff(SpecialMoveCategory::Fire, SpecialMoveType::HotWind,
                                  Utility::NumeralEx(Reinforce4Value() / 100.0f), ReinforceTime);
  while (timer > 0) {
    BattleUtility* utility = BattleUtility::Current();
    const float dt = utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
    timer -= dt;
    clock += dt;
    if (clock >= AttackInterval) {
      // Keeps the remainder instead of clearing the clock, so the pace doesn't drift: 0.25 leaves
      // 0.05. One pass fires one volley at most, even after a long step.
      clock -= AttackInterval;
      ++volleys_;
      // A copy: a hit may change the enemies' range list.
      const auto range = GetAttackRangeUnitList();
      targets_.assign(range.begin(), range.end());
      for (SoldierUnitBase* unit : targets_) {
        AttackRelay relay(attackParameter_);
        unit->ReceaveAttack(relay);
      }
    }
    // Falls from 1 to 0, so 4 of 5 seconds left gives 0.8. The last step can take the timer below
    // 0, hence the clamp.
    SetAttackAmount(startTimer > 0 ? std::max(timer, 0.0f) / startTimer : 0.0f);
    co_await WaitForBattleUpdate::Update.Wait();
  }
  StopSound();
  EndAction();
  Undo();
}

// Does nothing without a sound, so repeated calls are fine. The handler is disconnected and the
// field emptied before Stop, so stopping the start sound can't set off the loop. An id of 0 means
// no handler is connected.
void HotWindInvocation::StopSound() {
  if (soundData_ == nullptr) return;
  if (startCompleteId_ != 0) soundData_->OnComplete.Disconnect(startCompleteId_);
  startCompleteId_ = 0;
  auto sound = std::move(soundData_);
  soundData_ = nullptr;
  sound->Stop();
}

void HotWindInvocation::Undo() {
  StopSound();
  if (SpecialMoveEffect* effect = Effect()) effect->SetActive(this, nullptr, nullptr);
  if (HeroUnit* hero = GetHeroUnit()) hero->BuffManager().EndBuff(SpecialMoveCategory::Fire, SpecialMoveType::HotWind);
}

// Cuts a running wind short, where the coroutine's own ending isn't reached.
void HotWindInvocation::Reset() {
  SpecialMoveInvocationBase::Reset();
  Undo();
}

}  // namespace Orvane::MainGame
