#pragma once
// The tutorial progress.
#include "platform/engine/Signal.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class TutorialDataController {
 public:
  TutorialDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "TutorialDataController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "TutorialDataController");
  }
  void SaveTutorial() { StateOrderLog::Record(StateOrderLog::Step::Save, "TutorialDataController"); }

  // True while a tutorial runs; its end raises OnTutorialEnd.
  bool IsTutorial() const { return isTutorial_; }
  void SetIsTutorial(bool running) {
    const bool ended = isTutorial_ && !running;
    isTutorial_ = running;
    if (ended) onTutorialEnd_.Emit();
  }
  platform::engine::Signal<>& OnTutorialEnd() { return onTutorialEnd_; }

 private:
  bool isTutorial_ = false;
  platform::engine::Signal<> onTutorialEnd_;
};

}  // namespace Orvane
