#pragma once
// The sacred treasures and boxes.
#include <cstdint>
#include <vector>

#include "state/player/StateOrderLog.h"

namespace Orvane {
class ReincarnationController;
class SkillManager;

class SacredTreasureStatusController {
 public:
  SacredTreasureStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "SacredTreasureStatusController"); }
  virtual ~SacredTreasureStatusController() = default;
  void Initialize(ReincarnationController& /*reincarnationController*/, SkillManager& /*skillManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "SacredTreasureStatusController");
  }
  // The treasures whose boxes a first clear of the stage yields: none until the box
  // drop tables are read.
  virtual std::vector<int32_t> GetSacredBoxDrop(int32_t /*stageId*/, int32_t /*reincarnationCount*/) const { return {}; }
  void SaveSacredTreasureData() { StateOrderLog::Record(StateOrderLog::Step::Save, "SacredTreasureStatusController"); }
};

}  // namespace Orvane
