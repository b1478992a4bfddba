#pragma once
// The season pass.
#include "state/player/StateOrderLog.h"

namespace Orvane {
class QuestDataController;
class SpecialStatusData;

class PassController {
 public:
  PassController() { StateOrderLog::Record(StateOrderLog::Step::Create, "PassController"); }
  void Initialize(QuestDataController& /*questDataController*/, SpecialStatusData* /*premiumPass*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "PassController");
  }
  void SavePassData() { StateOrderLog::Record(StateOrderLog::Step::Save, "PassController"); }
};

}  // namespace Orvane
