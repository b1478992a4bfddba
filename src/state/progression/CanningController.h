#pragma once
// The can boosts: none active, rates 1.
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class StageDataController;
class UserStatusManager;

class CanningController {
 public:
  CanningController() { StateOrderLog::Record(StateOrderLog::Step::Create, "CanningController"); }
  void Initialize(UserStatusManager& /*userStatusManager*/, StageDataController& /*stageDataController*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "CanningController");
  }
  void SaveCanningData() { StateOrderLog::Record(StateOrderLog::Step::Save, "CanningController"); }

  float GetAttackRate() const { return 1.0f; }
  float GetSpecialMoveCoolTimeRate() const { return 1.0f; }
  float GetGoldMatatabiRate() const { return 1.0f; }
  Callbacks<> OnAttackRateChange;
  Callbacks<> OnSpecialMoveCoolTimeRateChange;
  Callbacks<> OnGoldMatatabiRateChange;
  Callbacks<> OnActive;
  Callbacks<> OnChangeActiveStatus;
};

}  // namespace Orvane
