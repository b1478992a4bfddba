#pragma once
// The damage rate of the current stage type: 1. It keeps nothing in the save
// store.
#include "core/NumeralEx.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class MainSkillManager;
class RankingBattleDataController;
class SkillManager;

class StageCharacteristicsController {
 public:
  StageCharacteristicsController() { StateOrderLog::Record(StateOrderLog::Step::Create, "StageCharacteristicsController"); }
  void Initialize(MainSkillManager& /*mainSkillManager*/, SkillManager& /*skillManager*/,
                  RankingBattleDataController& /*rankingBattleDataController*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "StageCharacteristicsController");
  }

  const Utility::IReadOnlyNumeralEx& GetDamageRate() const { return damageRate_; }
  Callbacks<> OnDamageUpdate;

 private:
  Utility::NumeralExBox damageRate_{Utility::NumeralEx(1)};
};

}  // namespace Orvane
