/*
 * Adds up the points of a list of sources and measures the total against a schedule of growing
 * requirements. Initialize fixes the schedule, totals the sources and then sets the flags; after a
 * source changes, UpdateLevelUpItemPoint moves the total alone. The flags that LevelUp relies on
 * are recomputed in RequestLevelUpTotalPoint, so that call has to follow before new points can
 * open a level. Sums run in 128 bits and are cut to the int64 range when stored.
 */
#include "state/player/ItemPointController.h"

#include <algorithm>
#include <limits>

namespace Orvane {

namespace {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
// The largest magnitude up to which every integer is a float.
constexpr int64_t kFloatExact = int64_t{1} << 24;

int64_t Clamp(__int128 v) {
  if (v > kInt64Max) return kInt64Max;
  if (v < kInt64Min) return kInt64Min;
  return static_cast<int64_t>(v);
}

}  // namespace

ItemPointController::ItemPointController() = default;

int64_t ItemPointController::ItemPointOf(const IItemPointData& source) {
  if (!source.Has()) return 0;
  __int128 points = source.GetItemPoint();
  // Level 1 adds nothing here: 10 points for owning and 2 per level give 10 + 2 x 4 = 18 at level
  // 5, before any bonus for the highest level.
  points += static_cast<__int128>(source.LevelUpItemPoint()) * (static_cast<int64_t>(source.Level()) - 1);
  if (source.IsMaxLevel()) points += source.LevelMaxBonusItemPoint();
  return Clamp(points);
}

void ItemPointController::Initialize(const std::vector<const IItemPointData*>& itemPointDataList, int32_t level,
                                     int32_t firstRequestPoint, int32_t addPoint) {
  itemPointDataList_ = itemPointDataList;
  level_.SetValue(level);
  firstRequestPoint_ = firstRequestPoint;
  addPoint_ = addPoint;
  roundedPrefix_.clear();
  // The first block whose value passes the float's exact range, if any.
  const int64_t f = firstRequestPoint;
  const int64_t a = addPoint;
  if (f > kFloatExact || f < -kFloatExact) {
    exactBlocks_ = 0;
  } else if (a > 0) {
    // The + 1 counts block 0. With f = 100 and a = 50 this gives 335543 blocks, the last of them
    // holding 16777200, still within 16777216.
    exactBlocks_ = (kFloatExact - f) / a + 1;
  } else if (a < 0) {
    exactBlocks_ = (f + kFloatExact) / -a + 1;
  } else {
    exactBlocks_ = kInt64Max;
  }
  // The total has to stand before the flags are worked out below, because they compare against it.
  UpdateLevelUpItemPoint();
  int64_t last = 0;
  int64_t request = 0;
  RequestLevelUpTotalPoint(last, request);
}

void ItemPointController::UpdateLevelUpItemPoint() {
  const int64_t before = totalPoint_.Value();
  __int128 sum = 0;
  for (const IItemPointData* source : itemPointDataList_)
    if (source) sum += ItemPointOf(*source);
  const int64_t total = Clamp(std::min<__int128>(sum, MaxPoint()));
  totalPoint_.SetValue(total);
  if (total != before) OnChangeItemPoint.Invoke();
}

int64_t ItemPointController::BlockValue(int64_t block) const {
  const int64_t value = static_cast<int64_t>(firstRequestPoint_) + static_cast<int64_t>(addPoint_) * block;
  // The trip through float is part of the schedule: past 2^24 odd values are lost, so 16777217
  // comes back as 16777216.
  return static_cast<int64_t>(static_cast<float>(value));
}

int64_t ItemPointController::Entry(int64_t n) const { return n <= 0 ? 0 : BlockValue(n / kBlock); }

int64_t ItemPointController::BlockPrefix(int64_t blocks) {
  const int64_t exact = std::min(blocks, exactBlocks_);
  // Blocks 0 .. exact - 1 hold f + a k exactly: an arithmetic series.
  __int128 sum = static_cast<__int128>(exact) * firstRequestPoint_ +
                 static_cast<__int128>(addPoint_) * exact * (exact - 1) / 2;
  if (blocks <= exactBlocks_) return Clamp(sum);
  const int64_t rounded = blocks - exactBlocks_;
  if (roundedPrefix_.empty()) roundedPrefix_.push_back(0);
  // Checkpoint i holds the sum of the first i x kStride rounded blocks.
  const int64_t checkpoint = rounded / kStride;
  // Checkpoints are added as far as this request needs and kept for later ones. For 130 rounded
  // blocks, checkpoint 2 covers 128 and the loop below adds the last 2.
  while (static_cast<int64_t>(roundedPrefix_.size()) <= checkpoint) {
    const int64_t from = exactBlocks_ + (static_cast<int64_t>(roundedPrefix_.size()) - 1) * kStride;
    __int128 next = roundedPrefix_.back();
    for (int64_t k = from; k < from + kStride; ++k) next += BlockValue(k);
    roundedPrefix_.push_back(Clamp(next));
  }
  __int128 tail = roundedPrefix_[checkpoint];
  for (int64_t k = exactBlocks_ + checkpoint * kStride; k < blocks; ++k) tail += BlockValue(k);
  return Clamp(sum + tail);
}

int64_t ItemPointController::Cumulative(int64_t level) {
  if (level <= 0) return 0;
  const int64_t blocks = level / kBlock;
  // Entries 0 .. level read block by block, the partial last block included, less the
  // value entry 0 would have had: entry 0 is 0.
  __int128 sum = static_cast<__int128>(BlockPrefix(blocks)) * kBlock;
  // With f = 100 and a = 10, level 120 gives (100 + 110) x 50 = 10500 for two full blocks, 21 x
  // 120 = 2520 for the partial one, less 100 for entry 0: 12920.
  sum += static_cast<__int128>(level - blocks * kBlock + 1) * BlockValue(blocks);
  sum -= BlockValue(0);
  return Clamp(sum);
}

void ItemPointController::RequestLevelUpTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) {
  const int64_t level = level_.Value();
  lastRequestPoint = Cumulative(level);
  const int64_t maxPoint = MaxPoint();
  if (maxPoint < lastRequestPoint) {
    requestPoint = 0;
    isPossibleLevelUp_ = false;
    isMaxLevel_ = true;
    return;
  }
  requestPoint = Clamp(static_cast<__int128>(lastRequestPoint) + Entry(level + 1));
  // The total is held at MaxPoint, so a higher requirement could never be met; the cut keeps this
  // last step reachable.
  if (requestPoint >= maxPoint) requestPoint = maxPoint;
  isPossibleLevelUp_ = TotalPoint() >= requestPoint;
  isMaxLevel_ = false;
}

bool ItemPointController::LevelUp(int64_t& lastRequestPoint, int64_t& requestPoint) {
  lastRequestPoint = 0;
  requestPoint = 0;
  if (!isPossibleLevelUp_) return false;
  // A level at the int range's end has no next one.
  if (level_.Value() == std::numeric_limits<int32_t>::max()) return false;
  level_.SetValue(level_.Value() + 1);
  // Refreshes the flags for the new level before listeners run, so a caller may repeat LevelUp
  // until it returns false.
  RequestLevelUpTotalPoint(lastRequestPoint, requestPoint);
  OnLevelUp.Invoke();
  return true;
}

}  // namespace Orvane
