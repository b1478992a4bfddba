#pragma once
// The expeditions: one destination per master row, the lifetime total of items brought
// home that raises the expedition level and opens destinations, and the yield rates of
// the special statuses and skills.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/NumeralEx.h"
#include "core/types/ComradeType.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/AdventureData.h"

namespace Orvane {
class ComradeStatusData;
class SpecialStatusData;
class UserStatusManager;

class AdventureDataController {
 public:
  static constexpr int32_t MaxItemCount = 999'999'999;
  static constexpr std::array<float, 3> SpecialStatusAdventureRewardRateList{1.0f, 1.25f, 1.5f};

  AdventureDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "AdventureDataController"); }
  ~AdventureDataController();
  AdventureDataController(const AdventureDataController&) = delete;
  AdventureDataController& operator=(const AdventureDataController&) = delete;

  void Initialize(UserStatusManager& userStatusManager);
  // Writes only when dirty.
  void SaveAdventureData();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }

  const std::vector<std::unique_ptr<AdventureData>>& AdventureDataList() const { return adventureDataList_; }
  // The destination of that id, or none.
  AdventureData* GetAdventureData(int32_t id) const;
  int32_t AdventureLevel() const { return adventureLevel_; }
  int32_t TotalItemCount() const { return totalItemCount_; }
  bool IsMaxLevel() const { return isMaxLevel_; }

  float GetItemRewardRate() const;
  float GetItemSkillRate() const { return getItemSkillRate_; }
  void SetGetItemSkillRate(float rate);
  // The items a load brings home with these members (empty slots left out).
  Utility::NumeralEx GetCalculationCount(const AdventureData& adventureData,
                                         const std::vector<const ComradeStatusData*>& comradeList,
                                         const Utility::NumeralEx& getItemCount) const;
  // Raises the lifetime total; a count below 0 is refused.
  void AddItemCount(int32_t count);
  // The destination whose members hold that comrade, or none.
  AdventureData* GetBeyondAdventure(ComradeType comradeType) const;

  Callbacks<> OnAdventureLevelUp;
  Callbacks<> OnChangeItemRewardRate;

 private:
  void UpdateAdventureLevel();

  bool isDirty_ = false;
  bool isMaxLevel_ = false;
  std::vector<std::unique_ptr<AdventureData>> adventureDataList_;
  SpecialStatusData* autoAdventureStatus_ = nullptr;
  SpecialStatusData* capacityStatus1_ = nullptr;
  SpecialStatusData* capacityStatus2_ = nullptr;
  SpecialStatusData* adventureRewardStatus1_ = nullptr;
  SpecialStatusData* adventureRewardStatus2_ = nullptr;
  // The statuses can outlive the controller (and it them): their handlers check this.
  std::shared_ptr<bool> alive_;
  int32_t adventureLevel_ = 0;
  int32_t totalItemCount_ = 0;
  float getItemSkillRate_ = 1.0f;
};

}  // namespace Orvane
