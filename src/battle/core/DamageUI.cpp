#include "battle/core/DamageUI.h"

#include <algorithm>
#include <string>

#include "battle/core/BattleUtility.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/SoldierUnitBase.h"
#include "core/ColorDefine.h"
#include "core/NumberUnit.h"
#include "platform/random/Random.h"

namespace Orvane::MainGame {

void DamageUI::WriteDamage() const {
  textPending_ = false;
  // The short form fits the string's own room: no allocation.
  const std::string shown = NumberUnit::ToReadableString(damage_, false, false);
  const size_t n = std::min(shown.size(), MaxTextLength);
  std::copy_n(shown.begin(), n, text_.begin());
  length_ = static_cast<uint8_t>(n);
}

void DamageUI::SetDamage(const AttackRelay& attackRelay, Vector2 position) {
  if (attackRelay.IsAvoidance()) {
    textPending_ = false;
    constexpr std::string_view miss = "Miss";
    std::copy(miss.begin(), miss.end(), text_.begin());
    length_ = static_cast<uint8_t>(miss.size());
    color_ = MissColor;
  } else {
    damage_ = attackRelay.Damage();
    textPending_ = true;
    color_ = attackRelay.IsSuperCritical() ? ColorDefine::Red
             : attackRelay.IsCritical()    ? ColorDefine::Yellow1
                                           : platform::engine::Color{1, 1, 1, 1};
  }
  start_ = Vector3{position.x, position.y, 0};
  position_ = start_;
  positionPending_ = false;
  // x first, then y.
  auto& random = platform::random::App();
  const float dx = random.Range(-0.2f, 0.2f);
  const float dy = random.Range(0.2f, 0.4f);
  target_ = Vector3{start_.x + dx, start_.y + dy, 0};
  timer_ = 0;
  wait_ = WaitSeconds;
  phase_ = Phase::Rise;
}

bool DamageUI::Step(float speedUpDelta, bool battleNow) {
  if (phase_ == Phase::Idle) return false;
  if (phase_ == Phase::Rise) {
    if (timer_ < 1) {
      timer_ += 2 * speedUpDelta;
      positionPending_ = true;
      return true;
    }
    // The wait's first look is in the frame the rise ended.
    phase_ = Phase::Wait;
  }
  // Battle seconds: shortened by speed-up, frozen while no battle runs.
  const float before = wait_;
  if (before > 0 && battleNow) wait_ -= speedUpDelta;
  if (before > 0) return true;
  phase_ = Phase::Idle;
  return false;
}

void DamageUI::Rise() const {
  positionPending_ = false;
  const float u = timer_ - 1;
  const float t = std::clamp(u * u * u + 1, 0.0f, 1.0f);
  position_ = Vector3{start_.x + (target_.x - start_.x) * t, start_.y + (target_.y - start_.y) * t, 0};
}

void DamageUI::SetShown(bool shown) {
  fontSize_ = shown ? TextScale : 0.0f;
  if (!shown) phase_ = Phase::Idle;
}

void DamageUIManager::Initialize(std::span<ISoldierUnitManager* const> soldierUnitManagerList) {
  for (ISoldierUnitManager* side : soldierUnitManagerList) {
    if (side == nullptr) continue;
    side->OnAddUnit().Add([this](SoldierUnitBase& unit) {
      unit.OnReceaveDamageCallback.Add([this, &unit](const AttackRelay& relay) {
        DamageUI* number = GetObject();
        const Vector3 c = unit.WorldCenter();
        number->SetDamage(relay, Vector2{c.x, c.y + 0.5f});
      });
    });
  }
}

DamageUI* DamageUIManager::GetObject() {
  DamageUI* number;
  if (!idle_.empty()) {
    number = idle_.back();
    idle_.pop_back();
  } else {
    number = Make();
  }
  number->SetShown(true);
  inUse_.push_back(number);
  SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
  return number;
}

DamageUI* DamageUIManager::Make() {
  if (next_ == end_) {
    const size_t grow = std::max(FirstChunk, capacity_);
    chunks_.push_back(std::make_unique<DamageUI[]>(grow));
    next_ = chunks_.back().get();
    end_ = next_ + grow;
    capacity_ += grow;
    // The lists have room for every number there is, so they never grow on their own.
    idle_.reserve(capacity_);
    inUse_.reserve(capacity_);
  }
  ++made_;
  return next_++;
}

void DamageUIManager::ReturnObject(DamageUI* number) {
  if (number == nullptr) return;
  auto used = std::find(inUse_.rbegin(), inUse_.rend(), number);
  if (used == inUse_.rend()) return;  // idle already, or not this pool's
  inUse_.erase(std::next(used).base());
  number->SetShown(false);
  idle_.push_back(number);
}

void DamageUIManager::Reflesh() {
  while (!inUse_.empty()) ReturnObject(inUse_.back());
}

void DamageUIManager::Update() {
  // With no number shown the pass has nothing to step: the manager leaves it until the
  // next number is taken.
  if (inUse_.empty()) {
    SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
    return;
  }
  BattleUtility* utility = BattleUtility::Current();
  const float delta = utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f;
  const bool battleNow = BattleUtility::IsBattleNow();
  // One pass steps every number and closes the gaps of those whose time is over, in
  // order. Most frames none is over: nothing is written back until the first one is.
  DamageUI** items = inUse_.data();
  const size_t n = inUse_.size();
  size_t i = 0;
  while (i < n && items[i]->Step(delta, battleNow)) ++i;
  if (i == n) return;
  size_t kept = i;
  for (;;) {
    items[i]->SetShown(false);  // stepped and over
    idle_.push_back(items[i]);
    for (++i; i < n && items[i]->Step(delta, battleNow); ++i) items[kept++] = items[i];
    if (i == n) break;
  }
  inUse_.resize(kept);
}

}  // namespace Orvane::MainGame
