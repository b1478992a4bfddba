#pragma once
// The trainings: not open yet.
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class HeroStatusController;
class ItemStatusController;
class SkillManager;
class UserStatusManager;

class TrainingDataController {
 public:
  TrainingDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "TrainingDataController"); }
  void Initialize(UserStatusManager& /*userStatusManager*/, HeroStatusController& /*heroStatusController*/,
                  ItemStatusController& /*itemStatusController*/, SkillManager& /*skillManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "TrainingDataController");
  }
  void SaveTrainingData() { StateOrderLog::Record(StateOrderLog::Step::Save, "TrainingDataController"); }

  bool IsOpenTraining() const { return false; }
  Callbacks<> OnOpenTraining;
};

}  // namespace Orvane
