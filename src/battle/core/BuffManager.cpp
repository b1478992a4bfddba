/*
 * Keeps the running buffs of one unit as a list of pointers to contents that the manager itself
 * holds. Starting a buff resets its content and hooks it into the list; Update advances each
 * hooked content, which calls EndBuff on its owner once it is no longer active. The getters
 * combine what is active into rates and one colour. Initialize must come first: it supplies the
 * damage handler and creates the reinforcement slots.
 */
#include "battle/core/BuffManager.h"

#include <algorithm>

#include "battle/core/AttackRelay.h"
#include "battle/core/BattleUtility.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

namespace {

// Either way the step leaves out the speed-up rate, so speed-up shortens a buff only if Update is
// called more often.
float BattleDeltaTime() {
  if (BattleUtility* u = BattleUtility::Current()) return u->Time().DeltaTime();
  return platform::engine::Time::DeltaTime();
}

std::size_t CategoryIndex(SpecialMoveCategory category) { return static_cast<std::size_t>(category); }

// Guards the array index: a value outside 1 to 5 makes the lookups return null.
bool IsCategory(SpecialMoveCategory category) {
  const auto v = static_cast<int32_t>(category);
  return v >= 1 && v <= 5;
}

}  // namespace

std::optional<platform::engine::Color> BuffContent::Coloring(MainGame::BuffType type) {
  switch (type) {
    case MainGame::BuffType::Paralysis: return platform::engine::Color{1, 0.75f, 0, 1};
    case MainGame::BuffType::Electric: return platform::engine::Color{1, 1, 0, 1};
    case MainGame::BuffType::Fright: return platform::engine::Color{1, 0, 1, 1};
    case MainGame::BuffType::Poison: return platform::engine::Color{0, 1, 0, 1};
    case MainGame::BuffType::Burn: return platform::engine::Color{1, 0, 0, 1};
    case MainGame::BuffType::Panic: return platform::engine::Color{1, 0.5f, 1, 1};
    default: return std::nullopt;
  }
}

void BuffContent::Update() {
  Timer += BattleDeltaTime();
  // owner_ is null while the content is not hooked, so an unhooked one ends nothing.
  if (!IsActive() && owner_ != nullptr) owner_->EndBuff(*this);
}

void UnitStopContent::Update() {
  // Counted down before the base update, which tests IsActive and may end the buff.
  time_ -= BattleDeltaTime();
  BuffContent::Update();
}

void PanicContent::Update() {
  timer_ -= BattleDeltaTime();
  BuffContent::Update();
}

// The damage is fixed here from the hit that started the buff. The first damage falls one full
// span later, and a restart brings back the full span and count.
void SpanDamageContent::StartBuff(const NumeralEx& damage) {
  Timer = 0;
  attackParameter_ = AttackParameter(damage * DamageRate(), MainGame::AttackType::Buff);
  time_ = DamageSpan();
  remainingCount_ = Count();
}

void SpanDamageContent::Update() {
  time_ -= BattleDeltaTime();
  if (time_ <= 0 && remainingCount_ > 0) {
    if (onDamage_ != nullptr && *onDamage_) {
      AttackRelay relay(attackParameter_);
      (*onDamage_)(relay);
    }
    // At most one hit per update, and the overshoot is dropped: with a span of 1 and steps of 0.4,
    // the third step reaches -0.2, hits, and the wait is 1 again, not 0.8. The count drops even
    // when no handler is set.
    time_ = DamageSpan();
    --remainingCount_;
  }
  BuffContent::Update();
}

void ReinforceContent::StartBuff(SpecialMoveType source, const NumeralEx& value, float time) {
  Timer = 0;
  for (auto& [s, data] : buffDataList_) {
    if (s == source) {
      // The same source replaces its value and time instead of stacking; different sources stand
      // side by side.
      data = {value, time};
      return;
    }
  }
  buffDataList_.push_back({source, {value, time}});
}

void ReinforceContent::EndBuff(SpecialMoveType source) {
  std::erase_if(buffDataList_, [source](const auto& entry) { return entry.first == source; });
}

NumeralEx ReinforceContent::GetTotalValue() const {
  // Bonuses multiply: values 0.5 and 0.2 give 1.5 * 1.2 = 1.8, and no entry gives 1.
  NumeralEx total(1);
  for (const auto& [source, data] : buffDataList_) total = total * (NumeralEx(1) + data.value);
  return total;
}

void ReinforceContent::Update() {
  const float dt = BattleDeltaTime();
  for (auto& [source, data] : buffDataList_) data.time -= dt;
  // Spent entries go before the base update tests IsActive.
  std::erase_if(buffDataList_, [](const auto& entry) { return entry.second.time <= 0; });
  BuffContent::Update();
}

BuffManager::BuffManager() { buffContentList_.reserve(6 + kCategories); }

void BuffManager::Initialize(DamageHandler onDamage) {
  onDamage_ = std::move(onDamage);
  // Both contents point at the manager's own member, so a later Initialize changes the handler for
  // both.
  burnContent_.SetDamageRelay(&onDamage_);
  poisonContent_.SetDamageRelay(&onDamage_);
  for (int32_t c = 1; c <= 5; ++c) {
    auto& slot = specialMoveCategoryReinforceContentList_[static_cast<std::size_t>(c)];
    // A filled slot is kept, since buffContentList_ may point into it.
    if (!slot) slot.emplace();
  }
}

void BuffManager::Update() {
  // Runs backwards because a content may remove itself during its Update; only entries already
  // visited shift. The size check covers a damage handler that empties the list midway.
  for (std::size_t i = buffContentList_.size(); i-- > 0;) {
    if (i < buffContentList_.size()) buffContentList_[i]->Update();
  }
}

void BuffManager::Hook(BuffContent& content) {
  content.owner_ = this;
  buffContentList_.push_back(&content);
}

void BuffManager::Start(BuffContent& content, const NumeralEx* damage) {
  // Read before the start makes the content active; a running buff is restarted in place and so is
  // not listed twice.
  const bool wasActive = content.IsActive() && content.owner_ == this;
  if (auto* span = dynamic_cast<SpanDamageContent*>(&content)) {
    // Buffs with repeated damage need a hit to take it from, so the overload without an attack
    // does not start them.
    if (damage == nullptr) return;
    span->StartBuff(*damage);
  } else {
    content.StartBuff();
  }
  if (!wasActive) Hook(content);
  if (BuffContent::Coloring(content.GetBuffType())) coloringBuffContent_ = &content;
}

void BuffManager::StartBuff(const AttackRelay& attackRelay) {
  for (MainGame::BuffType type : attackRelay.BuffTypeList()) {
    if (BuffContent* content = GetBuffContent(type)) Start(*content, &attackRelay.Damage());
  }
}

void BuffManager::StartBuff(std::span<const MainGame::BuffType> buffTypeList) {
  for (MainGame::BuffType type : buffTypeList) {
    if (BuffContent* content = GetBuffContent(type)) Start(*content, nullptr);
  }
}

ReinforceContent* BuffManager::Reinforce(SpecialMoveCategory category) {
  if (!IsCategory(category)) return nullptr;
  auto& slot = specialMoveCategoryReinforceContentList_[CategoryIndex(category)];
  return slot ? &*slot : nullptr;
}

const ReinforceContent* BuffManager::GetReinforceContent(SpecialMoveCategory category) const {
  if (!IsCategory(category)) return nullptr;
  const auto& slot = specialMoveCategoryReinforceContentList_[CategoryIndex(category)];
  return slot ? &*slot : nullptr;
}

void BuffManager::StartBuff(SpecialMoveCategory category, SpecialMoveType source, const NumeralEx& value, float time) {
  ReinforceContent* content = Reinforce(category);
  if (content == nullptr) return;
  const bool wasActive = content->IsActive() && content->owner_ == this;
  content->StartBuff(source, value, time);
  if (!wasActive) Hook(*content);
}

void BuffManager::EndBuff(SpecialMoveCategory category, SpecialMoveType source) {
  ReinforceContent* content = Reinforce(category);
  if (content == nullptr || !content->IsActive()) return;
  content->EndBuff(source);
  // The content leaves the list only once no source keeps it active.
  if (!content->IsActive() && content->owner_ == this) EndBuff(*content);
}

void BuffManager::EndBuff(BuffContent& content) {
  content.owner_ = nullptr;
  std::erase(buffContentList_, &content);
  if (coloringBuffContent_ == &content) {
    coloringBuffContent_ = nullptr;
    // The colour falls back to the latest hooked buff that has one: with Poison, then Burn, the
    // unit is red, and turns green again when Burn ends.
    for (std::size_t i = buffContentList_.size(); i-- > 0;) {
      if (BuffContent::Coloring(buffContentList_[i]->GetBuffType())) {
        coloringBuffContent_ = buffContentList_[i];
        break;
      }
    }
  }
}

const BuffContent* BuffManager::GetBuffContent(MainGame::BuffType buffType) const {
  switch (buffType) {
    case MainGame::BuffType::Paralysis: return &paralysisContent_;
    case MainGame::BuffType::Electric: return &electricContent_;
    case MainGame::BuffType::Fright: return &frightContent_;
    case MainGame::BuffType::Burn: return &burnContent_;
    case MainGame::BuffType::Poison: return &poisonContent_;
    case MainGame::BuffType::Panic: return &panicContent_;
    default: return nullptr;
  }
}

BuffContent* BuffManager::GetBuffContent(MainGame::BuffType buffType) {
  return const_cast<BuffContent*>(std::as_const(*this).GetBuffContent(buffType));
}

bool BuffManager::IsActive(MainGame::BuffType buffType) const {
  const BuffContent* content = GetBuffContent(buffType);
  return content != nullptr && content->IsActive();
}

float BuffManager::GetSuffDamageRate() const {
  return panicContent_.IsActive() ? panicContent_.SuffDamageRate() : 1.0f;
}

float BuffManager::GetUnitTimeRate() const {
  float r = 1;
  // Slowdowns multiply: rates of 0.5 and 0.8 together give 0.4.
  if (paralysisContent_.IsActive()) r = paralysisContent_.SpeedRate();
  if (electricContent_.IsActive()) r *= electricContent_.SpeedRate();
  if (frightContent_.IsActive()) r *= frightContent_.SpeedRate();
  return r;
}

NumeralEx BuffManager::GetRate(std::span<const SpecialMoveCategory> categories) const {
  NumeralEx rate(1);
  for (SpecialMoveCategory category : categories) {
    const ReinforceContent* content = GetReinforceContent(category);
    if (content != nullptr && content->IsActive()) rate = rate * content->GetTotalValue();
  }
  return rate;
}

platform::engine::Color BuffManager::GetBuffColor() const {
  if (coloringBuffContent_ == nullptr) return {1, 1, 1, 1};
  // Relies on coloringBuffContent_ being set only to contents whose type has a colour.
  return *BuffContent::Coloring(coloringBuffContent_->GetBuffType());
}

float BuffManager::GetBuffColorAmount() const {
  return coloringBuffContent_ == nullptr ? 0.0f : coloringBuffContent_->ColorAmount();
}

void BuffManager::Clear() {
  for (BuffContent* content : {static_cast<BuffContent*>(&paralysisContent_), static_cast<BuffContent*>(&electricContent_),
                               static_cast<BuffContent*>(&frightContent_), static_cast<BuffContent*>(&poisonContent_),
                               static_cast<BuffContent*>(&burnContent_), static_cast<BuffContent*>(&panicContent_)}) {
    content->Clear();
  }
  // Emptied directly, not through EndBuff, so no fallback colour is looked for.
  buffContentList_.clear();
  coloringBuffContent_ = nullptr;
  for (auto& slot : specialMoveCategoryReinforceContentList_) {
    if (slot) slot->BuffContent::Clear();
  }
}

}  // namespace Orvane::MainGame
