#pragma once
// The hidden treasures.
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
};

}  // namespace Orvane
