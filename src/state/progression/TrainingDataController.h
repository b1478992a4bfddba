#pragma once
// The trainings: not open yet.
#include <cstdint>

#include "state/characters/ISkillParent.h"
#include "state/characters/SkillManager.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class HeroStatusController;
class ItemStatusController;
class UserStatusManager;

// Its own skill owner, with no lines until the training records come.
class TrainingDataController : public SkillParentBase {
 public:
  TrainingDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "TrainingDataController"); }
  void Initialize(UserStatusManager& /*userStatusManager*/, HeroStatusController& /*heroStatusController*/,
                  ItemStatusController& /*itemStatusController*/, SkillManager& skillManager) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "TrainingDataController");
    skillManager.SetSkillData(*this);
    skillManager.SetSkillEquip({0});
    skillManager.SkillUpdate();
  }
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override { return {}; }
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
