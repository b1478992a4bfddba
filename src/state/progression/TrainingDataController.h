#pragma once
// The trainings: not open yet.
#include <cstdint>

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
  void SetTrainingTimeRate(float rate) { trainingTimeRate_ = rate; }
  float TrainingTimeRate() const { return trainingTimeRate_; }
  // Today's count of training time shortenings starts again.
  void ResetTrainingShortCount() { trainingShortCount_ = 0; }
  int32_t TrainingShortCount() const { return trainingShortCount_; }

 private:
  float trainingTimeRate_ = 1.0f;
  int32_t trainingShortCount_ = 0;
};

}  // namespace Orvane
