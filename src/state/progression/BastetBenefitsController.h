#pragma once
// The ad benefits: rates 1, none taken.
#include <cstdint>

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class StageDataController;

class BastetBenefitsController {
 public:
  BastetBenefitsController() { StateOrderLog::Record(StateOrderLog::Step::Create, "BastetBenefitsController"); }
  void Initialize(StageDataController& /*stageDataController*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "BastetBenefitsController");
  }
  void SaveBastetBenefitsData() { StateOrderLog::Record(StateOrderLog::Step::Save, "BastetBenefitsController"); }

  float AttackRate() const { return 1.0f; }
  float HpRate() const { return 1.0f; }
  int32_t AdCount() const { return 0; }
  Callbacks<> OnChangeBuffRate;
  Callbacks<> OnChangeCount;
  // The skill bonus on the benefit rates; it counts once the benefits open.
  void SetBuffRate(float rate) {
    buffRate_ = rate;
    OnChangeBuffRate.Invoke();
  }

 private:
  [[maybe_unused]] float buffRate_ = 0;
};

}  // namespace Orvane
