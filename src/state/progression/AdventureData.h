#pragma once
// One expedition destination: up to two comrades gather its item over the game clock,
// per hour up to a capacity, twice as fast once made efficient; with automatic
// expeditions up to three full loads are banked while a fourth fills.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/async/Disposable.h"
#include "state/player/Callbacks.h"
#include "store/master/StageMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class AdventureData {
 public:
  static constexpr int32_t MaxAutoAdventureCount = 3;
  static constexpr std::array<int32_t, 3> SpecialStatusAdventureCapacityRateList{1, 2, 4};
  static constexpr int32_t NoneComrade = 0;
  static constexpr int32_t MaxComradeCount = 2;
  // In double: a float 1.4 would bring 139 of 100 items.
  static constexpr double ForteRewardRate = 0.4;
  static constexpr double WeakRewardRate = -0.15;
  static constexpr int64_t PossibleGetRewardMinute = 5;

  // The master row must outlive the destination.
  AdventureData(const Data::AdventureMasterData& adventureMasterData, Data::AdventureSaveData adventureSaveData,
                bool isAutoAdventure);
  ~AdventureData();
  AdventureData(const AdventureData&) = delete;
  AdventureData& operator=(const AdventureData&) = delete;

  const Data::AdventureMasterData& AdventureMasterData() const { return master_; }
  const Data::AdventureSaveData& AdventureSaveData() const { return saveData_; }
  int32_t Id() const { return master_.Id(); }
  std::string Name() const { return master_.Name(); }
  int32_t GetItemId() const { return master_.ItemId(); }
  int32_t ItemCount() const { return master_.MaxItemCount(); }
  int32_t OpenItemCount() const { return master_.OpenItemCount(); }
  int32_t GetItemCount1Hour() const { return master_.GetItemCount1Hour(); }
  int32_t EfficientGetItemCount1Hour() const { return IsEfficient() ? GetItemCount1Hour() * 2 : GetItemCount1Hour(); }
  bool IsAdventure() const { return saveData_.IsAdventure(); }
  bool IsEfficient() const { return saveData_.IsEfficient(); }
  int32_t AutoAdventureCount() const { return saveData_.AutoAdventureCount(); }
  const std::vector<int32_t>& AdventureComradeList() const { return saveData_.AdventureComradeList(); }
  bool IsSetComrade() const;
  Utility::NumeralEx MaxItemCount() const;
  bool IsComplete() const;
  int64_t StartTime() const { return saveData_.StartTime(); }
  void SetStartTime(int64_t time) { saveData_.SetStartTime(time); }
  int64_t EfficientStartTime() const { return saveData_.EfficientStartTime(); }
  void SetEfficientStartTime(int64_t time) { saveData_.SetEfficientStartTime(time); }
  int64_t CalculationStartTime() const { return saveData_.CalculationStartTime(); }
  void SetCalculationStartTime(int64_t time) { saveData_.SetCalculationStartTime(time); }

  // Items gathered in the current load.
  const Utility::NumeralEx& GetItemCount() const { return getItemCount_; }
  bool IsPossibleGetReward() const { return isPossibleGetReward_; }
  int64_t PossibleGetRewardRemainingTime() const { return possibleGetRewardRemainingTime_; }
  bool IsOpen() const { return isOpen_; }
  int32_t CapacityLevel() const { return capacityLevel_; }
  bool IsAutoAdventure() const { return isAutoAdventure_; }
  // Whether the clock watch is subscribed (a scene change ends it).
  bool IsWatching() const;

  // Ignored unless it has exactly MaxComradeCount entries.
  void SetMember(const std::vector<int32_t>& idList);
  void StartAdventure();
  // The load gathered plus every banked load; 0 when not on an expedition.
  Utility::NumeralEx EndAdventure();
  void EfficientAdventure();
  void SetAutoAdventureFlag(bool isAutoAdventure, bool isReflesh);
  void SetAdventureCapacityRate(bool status1, bool status2);
  void SetAdventureLevel(int32_t level) { isOpen_ = level >= Id(); }
  void AdventureRateCheck();
  void UpdateAdventureRate(int64_t time);
  // Never below 0, at most MaxItemCount.
  Utility::NumeralEx CalculationItemCount(int64_t time, int64_t startTime) const;
  int64_t CalculationCompleteTiming(int64_t startTime) const;

  Callbacks<> OnChangeMember;
  Callbacks<> OnStartAdventure;
  Callbacks<> OnEndAdventure;
  Callbacks<> OnEfficientAdventure;
  // Every change the save must keep; the controller marks itself dirty on it.
  Callbacks<> OnChangeStatus;
  Callbacks<> OnChangeCapacityLevel;
  Callbacks<> OnAutoAdventure;

 private:
  void StopWatch();

  platform::async::DisposablePtr disposable_;
  bool isAutoAdventure_ = false;
  const Data::AdventureMasterData& master_;
  Data::AdventureSaveData saveData_;
  Utility::NumeralEx getItemCount_{int32_t{0}};
  bool isPossibleGetReward_ = false;
  int64_t possibleGetRewardRemainingTime_ = 0;
  bool isOpen_ = false;
  int32_t capacityLevel_ = 0;
};

}  // namespace Orvane
