#pragma once
// The hidden treasures.
#include <vector>

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class SkillManager;
class SpecialStatusData;

class HiddenTreasureStatusController {
 public:
  HiddenTreasureStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "HiddenTreasureStatusController"); }
  void Initialize(SkillManager& /*skillManager*/, SpecialStatusData* /*hiddenTreasureFragmentDiscount*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "HiddenTreasureStatusController");
  }
  void SaveTreasureData() { StateOrderLog::Record(StateOrderLog::Step::Save, "HiddenTreasureStatusController"); }

  Callbacks<> OnCollectorLevelUp;
  // The collector rates: 1 until the treasures come.
  float HiddenTreasureAttackRate() const { return 1.0f; }
  float HiddenTreasureHitPointRate() const { return 1.0f; }
  // Extra levels of the six treasure groups from the skill totals.
  void SetHiddenTreasureAddLevel(const std::vector<int32_t>& levels) { hiddenTreasureAddLevel_ = levels; }
  const std::vector<int32_t>& HiddenTreasureAddLevel() const { return hiddenTreasureAddLevel_; }

 private:
  std::vector<int32_t> hiddenTreasureAddLevel_ = std::vector<int32_t>(6, 0);
};

}  // namespace Orvane
