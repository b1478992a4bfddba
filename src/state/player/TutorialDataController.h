#pragma once
// The tutorial progress.
#include "state/player/StateOrderLog.h"

namespace Orvane {

class TutorialDataController {
 public:
  TutorialDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "TutorialDataController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "TutorialDataController");
  }
  void SaveTutorial() { StateOrderLog::Record(StateOrderLog::Step::Save, "TutorialDataController"); }
};

}  // namespace Orvane
