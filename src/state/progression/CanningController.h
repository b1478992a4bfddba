#pragma once
// The three can boosts (attack, special-move cool time, gold and matatabi drops) and
// the rates they give the hero once their stage is cleared.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/CanningData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {
class StageDataController;
class UserStatusManager;

class CanningController {
 public:
  static constexpr int64_t BuffTime = 20 * 60;
  static const std::array<CanningBuffData, 31> BuffList;

  CanningController() { StateOrderLog::Record(StateOrderLog::Step::Create, "CanningController"); }
  ~CanningController();
  CanningController(const CanningController&) = delete;
  CanningController& operator=(const CanningController&) = delete;

  void Initialize(UserStatusManager& userStatusManager, StageDataController& stageDataController);
  // Writes the records every time: the controller keeps no dirty flag.
  void SaveCanningData();

  const std::map<Orvane::CanningType, std::unique_ptr<CanningData>>& CanningDataList() const {
    return canningDataList_;
  }
  // None before initialisation.
  CanningData* GetCanningData(Orvane::CanningType type) const;
  // The uses over all cans.
  int32_t TotalCount() const;

  // The skill totals' additions and multipliers, one pair per can.
  void SetBuffRate(float attackAddRate, float attackMultiRate, float coolTimeAddRate, float coolTimeMultiRate,
                   float goldMatatabiAddRate, float goldMatatabiMultiRate);
  float GetAttackRate() const;
  float GetSpecialMoveCoolTimeRate() const;
  float GetGoldMatatabiRate() const;

  // A can has just started.
  Callbacks<> OnActive;
  // A can has started or ended.
  Callbacks<> OnChangeActiveStatus;
  // Raised with the value changes of the can of each type.
  Callbacks<> OnAttackRateChange;
  Callbacks<> OnSpecialMoveCoolTimeRateChange;
  Callbacks<> OnGoldMatatabiRateChange;

 private:
  // The can's value in percent while it counts, else none.
  const CanningData* InEffect(Orvane::CanningType type) const;

  std::vector<Data::CanningSaveData> saveDataList_;
  std::map<Orvane::CanningType, std::unique_ptr<CanningData>> canningDataList_;
  StageDataController* stageDataController_ = nullptr;
};

}  // namespace Orvane
