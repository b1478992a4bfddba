#pragma once
// The bond boosts.
#include "state/player/StateOrderLog.h"

namespace Orvane {
class ComradeStatusController;
class SkillManager;

class KizunaBoostController {
 public:
  KizunaBoostController() { StateOrderLog::Record(StateOrderLog::Step::Create, "KizunaBoostController"); }
  void Initialize(ComradeStatusController& /*comradeStatusController*/, SkillManager& /*skillManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "KizunaBoostController");
  }
  void SaveKizunaBoostData() { StateOrderLog::Record(StateOrderLog::Step::Save, "KizunaBoostController"); }
  // The sum of the bond-boost levels; none yet.
  int32_t TotalLevel() const { return 0; }
};

}  // namespace Orvane
