/*
 * Decides when special moves start, tracks their cool time or trigger count, and turns skill
 * bonuses into damage and cool-time rates. The controllers own invocations, which carry out the
 * move itself; StartAction hands one a callback that comes back as EndAction. Three triggers feed
 * this: a gauge filled by battle time, a count of comrade hits, and a timer that picks one
 * candidate at random. Initialize comes first, because invocations take their hero and opponents
 * from the managers it stores. StatusUpdate caches the rates, so a change in skills shows only
 * after it runs again.
 */
#include "battle/specialmoves/SpecialMoveActionController.h"

#include <algorithm>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "platform/random/Random.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SpecialMoveStatusController.h"

namespace Orvane::MainGame {

namespace {

// Returned by reference when there is no status data, so it has to outlive the call; a local list
// would dangle.
const std::vector<SpecialMoveCategory> kNoCategories;
constexpr int32_t kSkillSpecialMoveAttackUp = 7001;
constexpr int32_t kSkillSpecialMoveCoolTime = 7002;

float BattleDelta() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().DeltaTime() : 0.0f;
}

}  // namespace

SpecialMoveActionControllerBase::~SpecialMoveActionControllerBase() = default;

RarityType SpecialMoveActionControllerBase::GetRarityType() const {
  return StatusData() != nullptr ? StatusData()->Rarity() : RarityType::None;
}
const std::vector<SpecialMoveCategory>& SpecialMoveActionControllerBase::SpecialMoveCategoryList() const {
  return StatusData() != nullptr ? StatusData()->CategoryList() : kNoCategories;
}
Utility::NumeralEx SpecialMoveActionControllerBase::AttackRate() const {
  return Utility::NumeralEx(StatusData() != nullptr ? StatusData()->AttackRate() : 0.0f);
}
float SpecialMoveActionControllerBase::AssistAttackRange() const {
  return StatusData() != nullptr ? StatusData()->AssistAttackRange() : 0.0f;
}
float SpecialMoveActionControllerBase::Common1() const {
  return StatusData() != nullptr ? StatusData()->Common1() : 0.0f;
}
float SpecialMoveActionControllerBase::Common2() const {
  return StatusData() != nullptr ? StatusData()->Common2() : 0.0f;
}
int32_t SpecialMoveActionControllerBase::ResearchLevel() const {
  return StatusData() != nullptr ? StatusData()->ResearchLevel() : 0;
}

// Keeps plain pointers and owns none of the managers, so they must outlive their use here. A null
// manager is accepted: GetInvocation then passes a null hero or opponent, and
// GetAttackRangeUnitList returns nothing.
void SpecialMoveActionControllerBase::Initialize(const SpecialMoveSources& sources,
                                                 SpecialMoveSummonUnitManager* summonUnitManager,
                                                 AllyUnitManager* allyUnitManager,
                                                 ISoldierUnitManager* opponentUnitManager,
                                                 const EquipControllerList* equipControllers) {
  sources_ = sources;
  summonUnitManager_ = summonUnitManager;
  allyUnitManager_ = allyUnitManager;
  opponentUnitManager_ = opponentUnitManager;
  equipControllers_ = equipControllers;
}

// Appends a new invocation on each call. The list owns it; growing the list moves only the owning
// pointers, so the returned pointer stays valid as long as the invocation is kept.
SpecialMoveInvocationBase* SpecialMoveActionControllerBase::GetInvocation() {
  auto invocation = SpecialMoveInvocationBase::Create(*this);
  invocation->SetUnit(allyUnitManager_ != nullptr ? allyUnitManager_->GetHeroUnit() : nullptr, opponentUnitManager_);
  invocations_.push_back(std::move(invocation));
  return invocations_.back().get();
}

// Without a hero or opponents the span is empty, which an automatic start reads as no target. A
// span is only a view, so do not store it.
std::span<SoldierUnitBase* const> SpecialMoveActionControllerBase::GetAttackRangeUnitList(float attackRange) const {
  HeroUnit* hero = allyUnitManager_ != nullptr ? allyUnitManager_->GetHeroUnit() : nullptr;
  if (hero == nullptr || opponentUnitManager_ == nullptr) return {};
  return opponentUnitManager_->GetRangeUnits(*hero, attackRange);
}

void SpecialMoveActionControllerBase::Update() {
  for (auto& invocation : invocations_)
    if (invocation->IsAction()) invocation->SpecialMoveUpdate();
}

// Builds damageRate_ afresh and assigns it, so repeated runs do not compound. With a source rate
// of 1.5, a type factor of 2 and the other factors at 1, it ends at 3.
void SpecialMoveActionControllerBase::StatusUpdate() {
  const SpecialMoveType type = GetSpecialMoveType();
  const SpecialMoveStatusController* moves = sources_.specialMoves;
  const MainSkillManager* skills = sources_.skills;
  slot_ = moves != nullptr ? moves->GetEquipIndex(static_cast<int32_t>(type)) : -1;
  if (skills == nullptr) {
    valueAddition_ = 0;
    isTransform_ = isReinforce4_ = false;
    transValueRate_ = reinforce4Value_ = 0;
    damageRate_ = sources_.specialMoveDamage != nullptr ? sources_.specialMoveDamage->Value() : Utility::NumeralEx(1);
    return;
  }
  valueAddition_ = skills->GetSpecialMoveAdditionValue(type);
  isTransform_ = skills->IsSpecialMoveTransform(type, transValueRate_);
  isReinforce4_ = skills->IsSpecialMoveReinforce4(type, reinforce4Value_);
  Utility::NumeralEx rate =
      sources_.specialMoveDamage != nullptr ? sources_.specialMoveDamage->Value() : Utility::NumeralEx(1);
  rate = rate * skills->GetSpecialMoveDamageUpValue(type);
  rate = rate * skills->GetSpecialMoveCategoryDamageUpValue(SpecialMoveCategoryList());
  rate = rate * skills->GetRaritySpecialMoveDamageUpRate(GetRarityType());
  rate = rate * skills->GetSlotSpecialMoveDamageUpRate(slot_);
  damageRate_ = rate;
}

void SpecialMoveActionControllerBase::Reset() {
  EndAction();
  // Ending one may prune the list; walk a copy of what is there now.
  std::vector<SpecialMoveInvocationBase*> running;
  // The comrade controller moves ended invocations to ended_ instead of destroying them, so these
  // copied pointers stay valid through the loop; it empties both lists only after this returns.
  for (auto& invocation : invocations_) running.push_back(invocation.get());
  for (SpecialMoveInvocationBase* invocation : running) invocation->Reset();
}

// Cool-time controllers.

void SpecialMoveCoolTimeActionControllerBase::Initialize(const SpecialMoveSources& sources,
                                                         SpecialMoveSummonUnitManager* summonUnitManager,
                                                         AllyUnitManager* allyUnitManager,
                                                         ISoldierUnitManager* opponentUnitManager,
                                                         const EquipControllerList* equipControllers) {
  SpecialMoveActionControllerBase::Initialize(sources, summonUnitManager, allyUnitManager, opponentUnitManager,
                                              equipControllers);
  // Runs after the base call, because GetInvocation uses the managers stored there. A repeated
  // Initialize finds the list filled and adds no second invocation.
  if (InvocationList().empty()) GetInvocation();
}

void SpecialMoveCoolTimeActionControllerBase::Update() {
  SpecialMoveInvocationBase* invocation = Invocation();
  // IsForceAction is asked before the range, so a forced move starts with no enemy near and skips
  // the search.
  if (invocation != nullptr && IsPossibleAction() && IsAuto() &&
      (invocation->IsForceAction() || !GetAttackRangeUnitList(invocation->AttackRange()).empty()))
    StartAction();
  SpecialMoveActionControllerBase::Update();
  if (gauge_ < 1 && !IsAction()) {
    const float coolTime = CoolTime();
    // The gauge is the filled share of the cool time: with 10 seconds, a step of 0.05 adds 0.005.
    // A cool time of 0 or less fills it at once, which avoids dividing by 0. The sum is not
    // clamped, so the last step can end slightly above 1.
    gauge_ = coolTime <= 0 ? 1.0f : gauge_ + BattleDelta() / coolTime;
  }
}

// Returns false and raises no event when the move is not ready. Otherwise listeners hear
// OnStartAction before the invocation runs.
bool SpecialMoveCoolTimeActionControllerBase::StartAction() {
  if (!IsPossibleAction()) return false;
  OnStartAction.Invoke();
  Invocation()->StartAction([this] { EndAction(); });
  return true;
}

void SpecialMoveCoolTimeActionControllerBase::EndAction() {
  // Emptied when the move ends, so the cool time counts from there and not from the start.
  gauge_ = 0;
  OnEndAction.Invoke();
}

void SpecialMoveCoolTimeActionControllerBase::Reset() {
  SpecialMoveActionControllerBase::Reset();
  // Set after the base Reset, since ending a move empties the gauge. A reset controller is ready
  // at once, unlike a new one.
  gauge_ = 1;
}

EquipSpecialMoveActionController::EquipSpecialMoveActionController(SpecialMoveStatusData& statusData,
                                                                   Reference<bool> isAuto)
    : statusData_(&statusData), isAuto_(std::move(isAuto)) {
  // Leaves the gauge at 0, so a new controller has to cool down before its first use.
  EndAction();
}

SpecialMoveType EquipSpecialMoveActionController::GetSpecialMoveType() const {
  return static_cast<SpecialMoveType>(statusData_->Id());
}
const ISpecialMoveStatusData* EquipSpecialMoveActionController::StatusData() const { return statusData_; }
// A rate below 1 shortens the wait: 20 at 0.8 is 16. The gauge holds a share, so a half-full one
// stays half full when the rate changes.
float EquipSpecialMoveActionController::CoolTime() const { return statusData_->CoolTime() * coolTimeRate_; }

void EquipSpecialMoveActionController::StatusUpdate() {
  // Must come first: it refreshes slot_, which selects the slot's cool-time factor below.
  SpecialMoveActionControllerBase::StatusUpdate();
  const MainSkillManager* skills = Sources().skills;
  const SpecialMoveType type = GetSpecialMoveType();
  Utility::NumeralEx rate(1);
  if (skills != nullptr) {
    rate = skills->GetSpecialMoveCoolTimeRate(type);
    rate = rate * skills->GetSpecialMoveCategoryCoolTimeRate(SpecialMoveCategoryList());
    rate = rate * skills->GetSlotSpecialMoveCoolTimeRate(slot_);
  }
  if (Sources().specialMoveCoolTime != nullptr) rate = rate * Sources().specialMoveCoolTime->Value();
  coolTimeRate_ = static_cast<float>(rate);
}

// Adds a share of the gauge, not seconds. It is ignored during a move, where EndAction would wipe
// it out anyway.
void EquipSpecialMoveActionController::AddCoolTimeAmount(float addCoolTimeAmount) {
  if (!IsAction() && gauge_ < 1) gauge_ += addCoolTimeAmount;
}

// Takes seconds and converts them: 3 seconds of a 12 second cool time add 0.25, the same as
// AddCoolTimeAmount(0.25).
void EquipSpecialMoveActionController::AddCoolTime(float coolTime) {
  if (IsAction() || !(gauge_ < 1)) return;
  const float total = CoolTime();
  gauge_ = total <= 0 ? 1.0f : gauge_ + coolTime / total;
}

SkillSpecialMoveActionController::SkillSpecialMoveActionController(std::shared_ptr<const SkillContent> content,
                                                                   const ISpecialMoveStatusData* statusData)
    : content_(std::move(content)), statusData_(statusData) {
  EndAction();
}

SpecialMoveType SkillSpecialMoveActionController::GetSpecialMoveType() const { return content_->SkillSpecialMove(); }
// The skill's Value is a cool time here, while the comrade controller reads it as a number of
// hits. content_ is used unchecked, so it must not be null.
float SkillSpecialMoveActionController::CoolTime() const { return content_->Value() * coolTimeRate_; }

void SkillSpecialMoveActionController::StatusUpdate() {
  SpecialMoveActionControllerBase::StatusUpdate();
  if (const MainSkillManager* skills = Sources().skills) {
    // Multiplies onto the rate the base call just rebuilt; without that call first, the factor
    // would build up on each run.
    MultiplyDamageRate(skills->GetMultiplRate(kSkillSpecialMoveAttackUp));
    coolTimeRate_ = static_cast<float>(skills->GetMultiplRate(kSkillSpecialMoveCoolTime));
  }
}

// Comrade attack.

ComradeAttackSpecialMoveActionController::ComradeAttackSpecialMoveActionController(
    std::shared_ptr<const SkillContent> content, const ISpecialMoveStatusData* statusData)
    : content_(std::move(content)), statusData_(statusData) {}

// The handler captures this, so a connection left behind would call into a destroyed controller.
ComradeAttackSpecialMoveActionController::~ComradeAttackSpecialMoveActionController() { Unsubscribe(); }

SpecialMoveType ComradeAttackSpecialMoveActionController::GetSpecialMoveType() const {
  return content_->SkillSpecialMove();
}

void ComradeAttackSpecialMoveActionController::Initialize(const SpecialMoveSources& sources,
                                                          SpecialMoveSummonUnitManager* summonUnitManager,
                                                          AllyUnitManager* allyUnitManager,
                                                          ISoldierUnitManager* opponentUnitManager,
                                                          const EquipControllerList* equipControllers) {
  SpecialMoveActionControllerBase::Initialize(sources, summonUnitManager, allyUnitManager, opponentUnitManager,
                                              equipControllers);
  Unsubscribe();
  if (allyUnitManager != nullptr) {
    allyLife_ = allyUnitManager->Life();
    subscription_ = allyUnitManager->OnComradeAttackUnit.Connect([this](SoldierUnitBase&) { ComradeAttackUnit(); });
  }
}

// An id of 0 means not connected, so a second call does nothing. The manager is touched only while
// its life record says it is alive, which the plain pointer cannot tell.
void ComradeAttackSpecialMoveActionController::Unsubscribe() {
  if (subscription_ != 0 && GetAllyUnitManager() != nullptr && allyLife_ != nullptr && allyLife_->alive)
    GetAllyUnitManager()->OnComradeAttackUnit.Disconnect(subscription_);
  subscription_ = 0;
  allyLife_.reset();
}

void ComradeAttackSpecialMoveActionController::ComradeAttackUnit() {
  count_ += 1;
  const float value = content_->Value();
  // With a value of 3, hits 3 and 6 each add one use and leave the count at 0. Subtracting carries
  // any excess toward the next use, and one hit adds at most one use.
  if (count_ >= value) {
    invocationCount_ += 1;
    // A value of 0 or less fires once per hit.
    count_ = value > 0 ? count_ - value : 0;
  }
}

void ComradeAttackSpecialMoveActionController::Update() {
  ended_.clear();
  // Starts at most one stored use per update; the rest wait for later updates and may overlap with
  // those still running.
  if (invocationCount_ > 0 && IsAuto()) StartAction();
  SpecialMoveActionControllerBase::Update();
}

bool ComradeAttackSpecialMoveActionController::StartAction() {
  if (invocationCount_ <= 0) return false;
  OnStartAction.Invoke();
  GetInvocation()->StartAction([this] { EndAction(); });
  invocationCount_ -= 1;
  return true;
}

void ComradeAttackSpecialMoveActionController::EndAction() {
  auto& list = Invocations();
  for (auto it = list.begin(); it != list.end();) {
    if (!(*it)->IsAction()) {
      // This can run from the ending invocation's own callback, so destroying it here would pull
      // the object from under its running code. It is freed at the start of the next Update or by
      // Reset.
      ended_.push_back(std::move(*it));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  OnEndAction.Invoke();
}

void ComradeAttackSpecialMoveActionController::StatusUpdate() {
  SpecialMoveActionControllerBase::StatusUpdate();
  if (const MainSkillManager* skills = Sources().skills)
    MultiplyDamageRate(skills->GetMultiplRate(kSkillSpecialMoveAttackUp));
}

void ComradeAttackSpecialMoveActionController::Reset() {
  SpecialMoveActionControllerBase::Reset();
  count_ = 0;
  invocationCount_ = 0;
  Invocations().clear();
  ended_.clear();
}

void ComradeAttackSpecialMoveActionController::Clear() {
  Reset();
  Unsubscribe();
}

// Skill random.

SpecialMoveType SkillRandomSpecialMoveActionController::GetSpecialMoveType() const {
  return static_cast<SpecialMoveType>(statusData_->Id());
}
const ISpecialMoveStatusData* SkillRandomSpecialMoveActionController::StatusData() const { return statusData_; }
bool SkillRandomSpecialMoveActionController::Has() const { return statusData_->Has(); }

// Has no readiness check of its own: RandomSpecialMoveActionController does the timing. Each use
// gets a new invocation, so uses of one move can overlap.
bool SkillRandomSpecialMoveActionController::StartAction() {
  OnStartAction.Invoke();
  GetInvocation()->StartAction([this] { EndAction(); });
  return true;
}

void SkillRandomSpecialMoveActionController::Update() {
  auto& list = Invocations();
  // Goes backward because erase shifts later entries down; those are already done, so none is
  // skipped.
  for (size_t i = list.size(); i-- > 0;) {
    list[i]->SpecialMoveUpdate();
    if (!list[i]->IsAction()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SkillRandomSpecialMoveActionController::StatusUpdate() {
  SpecialMoveActionControllerBase::StatusUpdate();
  if (const MainSkillManager* skills = Sources().skills)
    MultiplyDamageRate(skills->GetMultiplRate(kSkillSpecialMoveAttackUp));
}

RandomSpecialMoveActionController::RandomSpecialMoveActionController(
    const MainSkillManager& mainSkillManager, std::shared_ptr<const SkillContent> content,
    std::vector<std::unique_ptr<SkillRandomSpecialMoveActionController>> candidates)
    : mainSkillManager_(&mainSkillManager), content_(std::move(content)), candidates_(std::move(candidates)) {
  // A default until the first pick, left unset here when there are no candidates.
  if (!candidates_.empty()) actionController_ = candidates_.front().get();
}

float RandomSpecialMoveActionController::CoolTime() const { return content_->Value() * coolTimeRate_; }

void RandomSpecialMoveActionController::SpecialMoveUpdate() {
  for (SkillRandomSpecialMoveActionController* owned : owned_) owned->Update();
  timer_ += BattleDelta();
  if (timer_ < CoolTime()) return;
  owned_.clear();
  for (auto& candidate : candidates_)
    if (candidate->Has() && candidate->IsAuto()) owned_.push_back(candidate.get());
  // timer_ is left as it is, so the search repeats on each update until some candidate is both
  // held and automatic.
  if (owned_.empty()) return;
  const int32_t pick = platform::random::App().Range(0, static_cast<int32_t>(owned_.size()));
  actionController_ = owned_[static_cast<size_t>(pick)];
  actionController_->StartAction();
  timer_ = 0;
}

void RandomSpecialMoveActionController::StatusUpdate() {
  for (auto& candidate : candidates_) candidate->StatusUpdate();
  coolTimeRate_ = static_cast<float>(mainSkillManager_->GetMultiplRate(kSkillSpecialMoveCoolTime));
}

void RandomSpecialMoveActionController::Reset() {
  for (auto& candidate : candidates_) candidate->Reset();
}

void RandomSpecialMoveActionController::Clear() {
  for (auto& candidate : candidates_) candidate->Clear();
}

}  // namespace Orvane::MainGame
