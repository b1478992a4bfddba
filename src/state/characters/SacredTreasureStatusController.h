#pragma once
// The sacred treasures and boxes.
#include "state/player/StateOrderLog.h"

namespace Orvane {
class ReincarnationController;
class SkillManager;

class SacredTreasureStatusController {
 public:
  SacredTreasureStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "SacredTreasureStatusController"); }
  void Initialize(ReincarnationController& /*reincarnationController*/, SkillManager& /*skillManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "SacredTreasureStatusController");
  }
  void SaveSacredTreasureData() { StateOrderLog::Record(StateOrderLog::Step::Save, "SacredTreasureStatusController"); }
};

}  // namespace Orvane
