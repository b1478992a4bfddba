#pragma once
// One can boost: a 20-minute boost whose strength grows with the number of uses. It
// watches the game clock while it runs, and the automatic-renewal status starts it
// again whenever it is idle.
#include <cstdint>
#include <memory>

#include "platform/async/Disposable.h"
#include "state/player/Callbacks.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class SpecialStatusData;

// A row of the level table: the level reached at `Count` uses and its three values in percent.
struct CanningBuffData {
  int32_t Level = 0;
  int32_t Count = 0;
  float AttackBuffValue = 0;
  float CoolTimeBuffValue = 0;
  float GoldMatatabiBuffValue = 0;
};

class CanningData {
 public:
  // The record stays owned by the caller and must outlive the can; the status may be none.
  CanningData(Data::CanningSaveData& canningSaveData, SpecialStatusData* canningAutoUpdateData);
  ~CanningData();
  CanningData(const CanningData&) = delete;
  CanningData& operator=(const CanningData&) = delete;

  Orvane::CanningType CanningType() const { return canningSaveData_.CanningType(); }
  int32_t Count() const { return canningSaveData_.Count(); }
  int32_t FreeCount() const { return canningSaveData_.FreeCount(); }
  int32_t Level() const { return level_; }
  int64_t EndTime() const { return endTime_; }
  float Value() const { return (value_ + buffAddRate_) * buffMultiRate_; }
  bool IsValidity() const;
  bool IsFree() const;
  // Whether the end watch is subscribed to the clock (a scene change ends it).
  bool IsWatching() const;

  // Starts the boost unless it already runs; counts the use and spends a free one.
  void StartBuff();
  void SetBuffRate(float buffAddRate, float buffMultiRate);
  // False, changing nothing, while running or for a time not after now.
  bool SetEndTime(int64_t time);
  void SetValue();
  void CanningAutoUpdate();
  const Data::CanningSaveData& GetSaveData();

  Callbacks<> OnChangeActive;
  Callbacks<> OnValueChange;

 private:
  void StopWatch();

  float buffAddRate_ = 0;
  float buffMultiRate_ = 1;
  float value_ = 0;
  platform::async::DisposablePtr disposable_;
  Data::CanningSaveData& canningSaveData_;
  int32_t level_ = 0;
  int64_t endTime_ = 0;
  SpecialStatusData* canningAutoUpdateData_ = nullptr;
  // The status can outlive the can (and the can the status): its handler checks this.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
