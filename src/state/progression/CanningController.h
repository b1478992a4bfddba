#pragma once
// The can boosts: none active, rates 1.
#include <cstdint>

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

  // The boosts taken over all cans.
  int32_t TotalCount() const { return 0; }
  float GetAttackRate() const { return 1.0f; }
  float GetSpecialMoveCoolTimeRate() const { return 1.0f; }
  float GetGoldMatatabiRate() const { return 1.0f; }
  Callbacks<> OnAttackRateChange;
  Callbacks<> OnSpecialMoveCoolTimeRateChange;
  Callbacks<> OnGoldMatatabiRateChange;
  Callbacks<> OnActive;
  Callbacks<> OnChangeActiveStatus;
  // The skill totals' shares of the three rates; they count once a boost runs.
  void SetBuffRate(float attackAddRate, float attackMultiRate, float coolTimeAddRate, float coolTimeMultiRate,
                   float goldMatatabiAddRate, float goldMatatabiMultiRate) {
    buffRates_[0] = attackAddRate;
    buffRates_[1] = attackMultiRate;
    buffRates_[2] = coolTimeAddRate;
    buffRates_[3] = coolTimeMultiRate;
    buffRates_[4] = goldMatatabiAddRate;
    buffRates_[5] = goldMatatabiMultiRate;
    OnAttackRateChange.Invoke();
    OnSpecialMoveCoolTimeRateChange.Invoke();
    OnGoldMatatabiRateChange.Invoke();
  }

 private:
  float buffRates_[6] = {0, 1, 0, 1, 0, 1};
};

}  // namespace Orvane
