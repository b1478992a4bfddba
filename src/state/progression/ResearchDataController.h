#pragma once
// The lab: not open yet, level 0, rates 1.
#include <cstdint>

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class ItemStatusController;
class SpecialMoveStatusController;
class SpecialStatusData;

class ResearchDataController {
 public:
  ResearchDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "ResearchDataController"); }
  void Initialize(ItemStatusController& /*itemStatusController*/,
                  SpecialMoveStatusController& /*specialMoveStatusController*/,
                  SpecialStatusData* /*researchRateUpStatus*/,
                  SpecialStatusData* /*failureRisingSuccessRateUpData*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "ResearchDataController");
  }
  void SaveResearchData() { StateOrderLog::Record(StateOrderLog::Step::Save, "ResearchDataController"); }

  bool IsOpenLab() const { return false; }
  Callbacks<> OnOpenLag;
  int32_t ResearchLevel() const { return 0; }
  float ResearchRateAttackRate() const { return 1.0f; }
  float ResearchRateHitPointRate() const { return 1.0f; }
  Callbacks<> OnResearchPointLevelUp;
  // Extra success rate of every research.
  void SetAddSuccessRate(float rate) { addSuccessRate_ = rate; }
  float AddSuccessRate() const { return addSuccessRate_; }

 private:
  float addSuccessRate_ = 0;
};

}  // namespace Orvane
