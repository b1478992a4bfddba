/*
 * Works out what an item's copies are worth: which level they pay for and how many are left to
 * exchange. The stored quantity is a running total that level-ups leave untouched and exchanges
 * lower, so both answers come from comparing it with the summed cost table. Changes are saved
 * before the events fire, so handlers read the new state.
 */
#include "state/characters/LevelUpItemStatusData.h"

#include <algorithm>

#include "core/IntegerEx.h"

namespace Orvane {

int32_t LevelUpItemStatusData::RequestCountAt(int32_t index) {
  if (index <= 0) return 0;
  return index < 15 ? index + 1 : (index < 80 ? 15 : 20);
}

// The running sum of the per-level counts, in closed form: a high maximum level costs
// neither a table of every level nor a walk through it.
int32_t LevelUpItemStatusData::RequestTotalCountAt(int32_t index) {
  if (index <= 0) return 0;
  // The parts meet at their bounds: index 14 gives 14 * 17 / 2 = 119, index 79 gives 119 + 15 * 65
  // = 1094, and index 80 gives 1114. These constants follow from RequestCountAt, so change both
  // together.
  int64_t total = 0;
  if (index <= 14)
    total = static_cast<int64_t>(index) * (index + 3) / 2;
  else if (index <= 79)
    total = 119 + 15 * static_cast<int64_t>(index - 14);
  else
    total = 1094 + 20 * static_cast<int64_t>(index - 79);
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

// At least 1, which also keeps the upper bound of the clamp in LevelUpRequestTotalCount from
// falling below 0.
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
  // Stored ahead of the events: the controller totals only items that are held, so a first copy
  // must be in place when OnLevelUp fires.
  SaveData().SetQuantity(static_cast<int32_t>(std::min<int64_t>(sum, MaxQuantity)));
  if (Level() == 0) {
    SaveData().SetLevel(1);
    OnLevelUp.Invoke();
  }
  OnChangeQuantity.Invoke();
  if (Has() != had) OnHas.Invoke();
}

int32_t LevelUpItemStatusData::LevelUpRequestTotalCount() const {
  // At the maximum this stays at the cost of reaching it: a maximum of 10 gives
  // RequestTotalCountAt(9) = 54, the copies an exchange must leave.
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
  // The level the one-at-a-time loop would stop at: the first from which the copies
  // no longer pay the next level, or the maximum.
  int32_t low = start + 1;
  int32_t high = MaxLevel();
  // The search relies on the summed cost never falling as the level rises. From level 1 with 10
  // copies the sums are 2, 5, 9 and 14, so levels 1 to 3 are passed and the result is 4.
  while (low < high) {
    const int32_t mid = low + (high - low) / 2;
    if (TotalQuantity() >= RequestTotalCountAt(mid))
      low = mid + 1;
    else
      high = mid;
  }
  SaveData().SetLevel(low);
  end = Level();
  OnChangeQuantity.Invoke();
  OnLevelUp.Invoke();
  return true;
}

int32_t LevelUpItemStatusData::Exchange() {
  if (!IsPossibleExchange()) return 0;
  // The batches the one-at-a-time loop would take, in one division.
  const int64_t surplus = static_cast<int64_t>(TotalQuantity()) - LevelUpRequestTotalCount();
  // The divisor is at least 1, as IsPossibleExchange refuses less. With 67 held, 54 kept and 5 per
  // batch, 13 / 5 gives 2 batches and 57 copies remain.
  const int64_t batches = surplus / ExchangeQuantity();
  SaveData().SetQuantity(static_cast<int32_t>(TotalQuantity() - batches * ExchangeQuantity()));
  OnChangeQuantity.Invoke();
  return static_cast<int32_t>(batches);
}

}  // namespace Orvane
