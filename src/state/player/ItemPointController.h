#pragma once
// A point level fed by the item points of its sources: every owned source adds points,
// the points add up to a total, and the level rises one step at a time, on command,
// whenever the total reaches the cumulative requirement of the next level. Points are
// never spent. Equipment, guardians, costumes and the hidden treasures stand on it.
#include <cstdint>
#include <vector>

#include "core/SecureValue.h"
#include "state/player/Callbacks.h"

namespace Orvane {

// A source of item points.
class IItemPointData {
 public:
  virtual ~IItemPointData() = default;
  // An unowned source gives no points.
  virtual bool Has() const = 0;
  virtual int32_t Level() const = 0;
  virtual int32_t MaxLevel() const = 0;
  virtual bool IsMaxLevel() const { return Level() >= MaxLevel(); }
  // Points for owning the source.
  virtual int32_t GetItemPoint() const = 0;
  // Points for each level above 1.
  virtual int32_t LevelUpItemPoint() const = 0;
  // Extra points once the source is at its highest level.
  virtual int32_t LevelMaxBonusItemPoint() const = 0;
};

// A point level (the season pass is one too).
class IPointController {
 public:
  virtual ~IPointController() = default;
  virtual int32_t Level() const = 0;
  virtual int64_t TotalPoint() const = 0;
  virtual bool IsMaxLevel() const = 0;
  // The cumulative requirements of the current level and of the next one.
  virtual void RequestLevelUpTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) = 0;
};

class ItemPointController : public IPointController {
 public:
  // The ceiling of totals and requirements unless a derived class answers MaxPoint
  // otherwise: 10^16.
  static constexpr int64_t DefaultMaxPoint = 10'000'000'000'000'000;

  ItemPointController();

  int32_t Level() const override { return level_.Value(); }
  int64_t TotalPoint() const override { return totalPoint_.Value(); }
  bool IsMaxLevel() const override { return isMaxLevel_; }
  void RequestLevelUpTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) override;
  virtual int64_t MaxPoint() const { return DefaultMaxPoint; }

  // Keeps the sources (the owner keeps the list) and the saved level, totals the
  // points and sets the flags. The schedule's parameters are fixed from here on.
  virtual void Initialize(const std::vector<const IItemPointData*>& itemPointDataList, int32_t level,
                          int32_t firstRequestPoint, int32_t addPoint);
  // Re-totals the points; owners call it when a source changed.
  virtual void UpdateLevelUpItemPoint();
  // One level more when the total allows it; false, changing nothing, otherwise.
  bool LevelUp(int64_t& lastRequestPoint, int64_t& requestPoint);
  void OnChangeItemPointCallback() { OnChangeItemPoint.Invoke(); }

  bool IsPossibleLevelUp() const { return isPossibleLevelUp_; }
  const std::vector<const IItemPointData*>& ItemPointDataList() const { return itemPointDataList_; }

  // The points one source gives.
  static int64_t ItemPointOf(const IItemPointData& source);

  Callbacks<> OnChangeItemPoint;
  Callbacks<> OnLevelUp;

 protected:
  // For totals a derived class counts its own way.
  void SetTotalPoint(int64_t total) { totalPoint_.SetValue(total); }

 private:
  // The schedule: entry 0 is 0, entry n (n >= 1) is firstRequestPoint + addPoint x
  // floor(n / 50), held as a single-precision float and read back whole. Entries are
  // equal within each block of 50 levels, so the requirement of a level is a sum over
  // blocks: closed form while the float holds the block's value exactly, and over the
  // rounded blocks beyond, sums kept every kStride blocks as they are first needed.
  static constexpr int64_t kBlock = 50;
  static constexpr int64_t kStride = 64;
  int64_t BlockValue(int64_t block) const;
  // The sum of the values of blocks 0 .. blocks - 1, held at the int64 range.
  int64_t BlockPrefix(int64_t blocks);
  // Entry n of the schedule.
  int64_t Entry(int64_t n) const;
  // The sum of entries 0 .. level: the cumulative requirement of `level`.
  int64_t Cumulative(int64_t level);

  // Leading blocks whose value the float holds exactly.
  int64_t exactBlocks_ = 0;
  // Sums of the rounded blocks from exactBlocks_ on, every kStride blocks.
  std::vector<int64_t> roundedPrefix_;
  int32_t firstRequestPoint_ = 0;
  int32_t addPoint_ = 0;
  Utility::SecureValues::SecureInt level_{0};
  Utility::SecureValues::SecureLong totalPoint_{0};
  std::vector<const IItemPointData*> itemPointDataList_;
  bool isPossibleLevelUp_ = false;
  bool isMaxLevel_ = false;
};

}  // namespace Orvane
