/*
 * Runs one firing of a move, from StartAction through the kind's own Action to EndAction, which
 * reports back through the callback given at the start. Kinds that play out over time hand their
 * steps to StartAttackSequence, which runs them as a coroutine on the hero, with exceptions caught
 * so that a failing step ends the move. Rates and flags are not stored here but asked of the
 * controller. Create picks the class for a controller's move type.
 */
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "battle/specialmoves/BirdStrikeInvocation.h"
#include "battle/specialmoves/BombInvocation.h"
#include "battle/specialmoves/BrambletAttackInvocation.h"
#include "battle/specialmoves/BrambletBurstInvocation.h"
#include "battle/specialmoves/CatPunchInvocation.h"
#include "battle/specialmoves/DragonBreathInvocation.h"
#include "battle/specialmoves/DestroyMelodyInvocation.h"
#include "battle/specialmoves/GlitteringStarsInvocation.h"
#include "battle/specialmoves/GrudgeInvocation.h"
#include "battle/specialmoves/HotWindInvocation.h"
#include "battle/specialmoves/KobanInvocation.h"
#include "battle/specialmoves/LaserBeamInvocation.h"
#include "battle/specialmoves/LionInvocation.h"
#include "battle/specialmoves/MeteorInvocation.h"
#include "battle/specialmoves/RatsLikeTigersInvocation.h"
#include "battle/specialmoves/TornadoInvocation.h"
#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveSources.h"
#include "battle/specialmoves/SpunYarnInvocation.h"
#include "battle/specialmoves/SummonSludgeInvocation.h"
#include "battle/specialmoves/ThunderInvocation.h"
#include "battle/specialmoves/UFOInvocation.h"
#include "platform/engine/Log.h"

namespace Orvane::MainGame {

// The running steps use this object, so they must be stopped before it goes. The end callback is
// not called from here.
SpecialMoveInvocationBase::~SpecialMoveInvocationBase() { StopAttackSequence(); }

void SpecialMoveInvocationBase::SetUnit(HeroUnit* heroUnit, ISoldierUnitManager* opponentUnitManager) {
  heroUnit_ = heroUnit;
  opponentUnitManager_ = opponentUnitManager;
}

// All state is set before Action, because Action may end the move before it returns, for instance
// when there is no hero to host the steps. EndAction then already needs the callback.
void SpecialMoveInvocationBase::StartAction(std::function<void()> onEndAction) {
  attackAmount_ = 1;
  isAction_ = true;
  onEndAction_ = std::move(onEndAction);
  try {
    Action();
  } catch (const std::exception& e) {
    Failed(e.what());
  } catch (...) {
    Failed("unknown exception");
  }
}

void SpecialMoveInvocationBase::Failed(const std::string& what) {
  platform::engine::Log::Error(fmt::format("special move {}: a step failed, the move ends: {}",
                                           static_cast<int>(GetSpecialMoveType()), what));
  // A move left running would hold its gauge empty for the rest of the battle.
  if (isAction_) EndAction();
}

// Wraps the steps of a sequence so that an exception ends the move instead of escaping the
// coroutine.
platform::async::Sequence SpecialMoveInvocationBase::Guarded(platform::async::Sequence steps) {
  std::string failure;
  try {
    co_await std::move(steps);
  } catch (const std::exception& e) {
    failure = e.what();
    // An empty text stands for success below, so an exception without a message needs a
    // substitute.
    if (failure.empty()) failure = "exception";
  } catch (...) {
    failure = "unknown exception";
  }
  if (!failure.empty()) {
    // This coroutine is still running here. With the flag cleared first, a StopAttackSequence
    // reached through the end callback or the destructor does not try to stop it from within
    // itself.
    hasSequence_ = false;
    Failed(failure);
  }
}

// The state is cleared before the callback, so the callback sees a finished move. EndAction does
// not stop a running sequence; Reset does both.
void SpecialMoveInvocationBase::EndAction() {
  rateList_.clear();
  attackAmount_ = 0;
  isAction_ = false;
  if (onEndAction_) {
    // The callback may drop this invocation's owner list entry; keep it alive here.
    auto callback = onEndAction_;
    callback();
  }
}

void SpecialMoveInvocationBase::Reset() {
  EndAction();
  StopAttackSequence();
}

// A hero range of 5 and an assist range of 2 give 7. Without a hero only the assist part counts.
float SpecialMoveInvocationBase::AttackRange() const {
  const float hero = heroUnit_ != nullptr ? heroUnit_->SoldierParameter().AttackRange() : 0.0f;
  return hero + AssistAttackRange();
}

// These getters ask the controller on each call, so a rate that changes there reaches a running
// move at its next read. The controller must outlive the invocation's use of them.
SpecialMoveType SpecialMoveInvocationBase::GetSpecialMoveType() const { return controller_->GetSpecialMoveType(); }
const std::vector<SpecialMoveCategory>& SpecialMoveInvocationBase::SpecialMoveCategoryList() const {
  return controller_->SpecialMoveCategoryList();
}
Utility::NumeralEx SpecialMoveInvocationBase::AttackRate() const { return controller_->AttackRate(); }
Utility::NumeralEx SpecialMoveInvocationBase::DamageRate() const { return controller_->DamageRate(); }
float SpecialMoveInvocationBase::AssistAttackRange() const { return controller_->AssistAttackRange(); }
float SpecialMoveInvocationBase::Common1() const { return controller_->Common1(); }
float SpecialMoveInvocationBase::Common2() const { return controller_->Common2(); }
bool SpecialMoveInvocationBase::IsReinforce1() const { return controller_->IsReinforce1(); }
bool SpecialMoveInvocationBase::IsReinforce2() const { return controller_->IsReinforce2(); }
bool SpecialMoveInvocationBase::IsReinforce3() const { return controller_->IsReinforce3(); }
bool SpecialMoveInvocationBase::IsReinforce4() const { return controller_->IsReinforce4(); }
float SpecialMoveInvocationBase::Reinforce4Value() const { return controller_->Reinforce4Value(); }
float SpecialMoveInvocationBase::ValueAddition() const { return controller_->ValueAddition(); }
bool SpecialMoveInvocationBase::IsTransform() const { return controller_->IsTransform(); }
float SpecialMoveInvocationBase::TransValueRate() const { return controller_->TransValueRate(); }

// Drops the fraction towards zero: 2.5 + 1 gives 3, and -0.5 gives 0. Infinite or NaN sums count
// as 0, and the clamp keeps the value within int, since converting a float outside that range is
// undefined. Negative results are possible.
int SpecialMoveInvocationBase::Count() const {
  const float sum = Common1() + ValueAddition();
  if (!std::isfinite(sum)) return 0;
  return static_cast<int>(std::trunc(std::clamp(sum, -1e9f, 1e9f)));
}

SoldierUnitBase* SpecialMoveInvocationBase::GetLeaderUnit() const {
  if (heroUnit_ == nullptr || opponentUnitManager_ == nullptr) return nullptr;
  return opponentUnitManager_->GetLeaderUnit(*heroUnit_, AttackRange());
}

// An empty span when the hero or the opposing side is not set, so callers can loop over it without
// a check.
std::span<SoldierUnitBase* const> SpecialMoveInvocationBase::GetAttackRangeUnitList() const {
  if (heroUnit_ == nullptr || opponentUnitManager_ == nullptr) return {};
  return opponentUnitManager_->GetRangeUnits(*heroUnit_, AttackRange());
}

// The hero's buff rate for the move's categories multiplies the base attack; without a hero the
// attack stays unbuffed.
Utility::NumeralEx SpecialMoveInvocationBase::GetAttack() const {
  if (heroUnit_ == nullptr) return Attack();
  return Attack() * heroUnit_->BuffManager().GetRate(SpecialMoveCategoryList());
}

// Registers an attack object whose progress counts towards attackAmount_. Adding the same object
// again sets its rate back to 0 instead of making a second entry, which would distort the average.
// attackAmount_ itself changes only at the next RateUpdate.
void SpecialMoveInvocationBase::AddRateList(AttackObjectBase* attackObject) {
  auto it = std::find_if(rateList_.begin(), rateList_.end(), [&](const auto& e) { return e.first == attackObject; });
  if (it != rateList_.end())
    it->second = 0;
  else
    rateList_.emplace_back(attackObject, 0.0f);
}

void SpecialMoveInvocationBase::RateUpdate(AttackObjectBase* attackObject, float rate) {
  auto it = std::find_if(rateList_.begin(), rateList_.end(), [&](const auto& e) { return e.first == attackObject; });
  // Objects never registered are ignored. Past this point the list has at least one entry, so the
  // division below cannot be by zero.
  if (it == rateList_.end()) return;
  it->second = std::clamp(rate, 0.0f, 1.0f);
  float sum = 0;
  for (const auto& [object, value] : rateList_) sum += value;
  // What remains is 1 minus the average rate. With two objects at 0.5 and 0 the sum is 0.5, so the
  // amount is 1 - 0.5 / 2 = 0.75; it reaches 0 when both are at 1.
  attackAmount_ = 1.0f - sum / static_cast<float>(rateList_.size());
}

// Only an equipped move has a gauge that can be refilled this way; for the other controllers the
// cast gives null and the call does nothing. AddCoolTime works alike.
void SpecialMoveInvocationBase::AddCoolTimeAmount(float addCoolTimeAmount) {
  if (auto* equip = dynamic_cast<EquipSpecialMoveActionController*>(controller_))
    equip->AddCoolTimeAmount(addCoolTimeAmount);
}

void SpecialMoveInvocationBase::AddCoolTime(float coolTime) {
  if (auto* equip = dynamic_cast<EquipSpecialMoveActionController*>(controller_)) equip->AddCoolTime(coolTime);
}

// An invocation runs at most one sequence: starting a new one stops the one before it.
void SpecialMoveInvocationBase::StartAttackSequence(platform::async::Sequence sequence) {
  StopAttackSequence();
  if (heroUnit_ == nullptr) {
    // No hero to host the steps: the move ends unplayed rather than never.
    EndAction();
    return;
  }
  attackSequence_ = platform::async::StartCoroutine(*heroUnit_, Guarded(std::move(sequence)));
  hasSequence_ = true;
}

void SpecialMoveInvocationBase::StopAttackSequence() {
  if (!hasSequence_) return;
  // Cleared before the stop, so a nested call made while the coroutine is being torn down returns
  // at once.
  hasSequence_ = false;
  platform::async::StopCoroutine(attackSequence_);
  attackSequence_ = {};
}

// Asks the controller for its type through a virtual call, so the controller must be fully
// constructed by then. The new invocation keeps referring to that controller, while the caller
// owns the result.
std::unique_ptr<SpecialMoveInvocationBase> SpecialMoveInvocationBase::Create(
    SpecialMoveActionControllerBase& controller) {
  switch (controller.GetSpecialMoveType()) {
    case SpecialMoveType::BrambletAttack:
      return std::make_unique<BrambletAttackInvocation>(controller);
    case SpecialMoveType::Koban:
      return std::make_unique<KobanInvocation>(controller);
    case SpecialMoveType::BirdStrike:
      return std::make_unique<BirdStrikeInvocation>(controller);
    case SpecialMoveType::LaserBeam:
      // The only kind that receives the summon manager as an argument; it is looked up through the
      // controller at the moment of creation.
      return std::make_unique<LaserBeamInvocation>(controller, controller.SummonUnitManager());
    case SpecialMoveType::Bomb: return std::make_unique<BombInvocation>(controller);
    case SpecialMoveType::FlySwatter: return std::make_unique<FlySwatterInvocation>(controller);
    case SpecialMoveType::Thunder: return std::make_unique<ThunderInvocation>(controller);
    case SpecialMoveType::SummonGenie: return std::make_unique<SummonGenieInvocation>(controller);
    case SpecialMoveType::HotWind: return std::make_unique<HotWindInvocation>(controller);
    case SpecialMoveType::Lion: return std::make_unique<LionInvocation>(controller);
    case SpecialMoveType::UFO: return std::make_unique<UFOInvocation>(controller);
    case SpecialMoveType::SummonSludge: return std::make_unique<SummonSludgeInvocation>(controller);
    case SpecialMoveType::SpunYarn: return std::make_unique<SpunYarnInvocation>(controller);
    case SpecialMoveType::DragonBreath: return std::make_unique<DragonBreathInvocation>(controller);
    case SpecialMoveType::Meteor: return std::make_unique<MeteorInvocation>(controller);
    case SpecialMoveType::RatsLikeTigers: return std::make_unique<RatsLikeTigersInvocation>(controller);
    case SpecialMoveType::Grudge: return std::make_unique<GrudgeInvocation>(controller);
    case SpecialMoveType::BrambletBurst: return std::make_unique<BrambletBurstInvocation>(controller);
    case SpecialMoveType::GlitteringStars: return std::make_unique<GlitteringStarsInvocation>(controller);
    case SpecialMoveType::Tornado: return std::make_unique<TornadoInvocation>(controller);
    case SpecialMoveType::Supernova: return std::make_unique<SupernovaInvocation>(controller);
    case SpecialMoveType::DestroyMelody: return std::make_unique<DestroyMelodyInvocation>(controller);
    // Cat punch, and a value no kind has.
    default:
      return std::make_unique<CatPunchInvocation>(controller);
  }
}

}  // namespace Orvane::MainGame
