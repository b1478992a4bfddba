#include "state/characters/LevelUpItemStatusData.h"

#include <algorithm>

#include "core/IntegerEx.h"

namespace Orvane {

namespace {

// Index i holds the copies level i asks for, and the running sum up to i.
std::vector<int32_t>& CountList() {
  static std::vector<int32_t> list;
  return list;
}
std::vector<int32_t>& TotalCountList() {
  static std::vector<int32_t> list;
  return list;
}

void Grow(int32_t index) {
  auto& counts = CountList();
  auto& totals = TotalCountList();
  if (totals.empty()) {
    counts.push_back(0);
    totals.push_back(0);
  }
  while (static_cast<int32_t>(totals.size()) < index + 1) {
    const auto i = static_cast<int32_t>(totals.size());
    const int32_t count = i < 15 ? i + 1 : (i < 80 ? 15 : 20);
    counts.push_back(count);
    totals.push_back(totals.back() + count);
  }
}

}  // namespace

int32_t LevelUpItemStatusData::RequestCountAt(int32_t index) {
  index = std::max(index, 0);
  Grow(index);
  return CountList()[static_cast<std::size_t>(index)];
}

int32_t LevelUpItemStatusData::RequestTotalCountAt(int32_t index) {
  index = std::max(index, 0);
  Grow(index);
  return TotalCountList()[static_cast<std::size_t>(index)];
}

int32_t LevelUpItemStatusData::MaxLevel() const { return std::max(MasterData().MaxLevel(), 1); }

void LevelUpItemStatusData::Initialize() { SaveData().SetLevel(std::min(Level(), MaxLevel())); }

bool LevelUpItemStatusData::OverCheck(const Utility::IReadOnlyNumeralEx& value) const {
  Utility::IntegerEx sum(static_cast<int64_t>(TotalQuantity()));
  sum.Add(&value);
  return sum.IsLarge(static_cast<double>(MaxQuantity));
}

void LevelUpItemStatusData::AddQuantity(int32_t count) {
  if (count < 1) return;
  const bool had = Has();
  const int64_t sum = static_cast<int64_t>(TotalQuantity()) + count;
  SaveData().SetQuantity(static_cast<int32_t>(std::min<int64_t>(sum, MaxQuantity)));
  if (Level() == 0) {
    SaveData().SetLevel(1);
    OnLevelUp.Invoke();
  }
  OnChangeQuantity.Invoke();
  if (Has() != had) OnHas.Invoke();
}

int32_t LevelUpItemStatusData::LevelUpRequestTotalCount() const {
  return RequestTotalCountAt(std::clamp(Level(), 0, MaxLevel() - 1));
}

int32_t LevelUpItemStatusData::LevelUpRequestCount() const {
  LevelUpRequestTotalCount();
  return RequestCountAt(Level());
}

int32_t LevelUpItemStatusData::RequestPreviousTotalCount() const {
  LevelUpRequestTotalCount();
  if (Level() < 1) return 0;
  return RequestTotalCountAt(Level() - 1);
}

bool LevelUpItemStatusData::IsPossibleLevelUp() const {
  return Has() && Level() < MaxLevel() && TotalQuantity() >= LevelUpRequestTotalCount();
}

bool LevelUpItemStatusData::IsPossibleExchange() const {
  if (ExchangeQuantity() < 1) return false;
  return Level() >= MaxLevel() &&
         static_cast<int64_t>(TotalQuantity()) >= static_cast<int64_t>(ExchangeQuantity()) + LevelUpRequestTotalCount();
}

bool LevelUpItemStatusData::LevelUp(int32_t& start, int32_t& end) {
  start = end = 0;
  if (!IsPossibleLevelUp()) return false;
  start = Level();
  while (IsPossibleLevelUp()) SaveData().SetLevel(Level() + 1);
  end = Level();
  OnChangeQuantity.Invoke();
  OnLevelUp.Invoke();
  return true;
}

int32_t LevelUpItemStatusData::Exchange() {
  if (!IsPossibleExchange()) return 0;
  // The batches the one-at-a-time loop would take, in one division.
  const int64_t surplus = static_cast<int64_t>(TotalQuantity()) - LevelUpRequestTotalCount();
  const int64_t batches = surplus / ExchangeQuantity();
  SaveData().SetQuantity(static_cast<int32_t>(TotalQuantity() - batches * ExchangeQuantity()));
  OnChangeQuantity.Invoke();
  return static_cast<int32_t>(batches);
}

}  // namespace Orvane
