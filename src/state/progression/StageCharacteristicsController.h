#pragma once
// The damage rate of the current stage type: 1. It keeps nothing in the save
// store.
#include "core/NumeralEx.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillManager.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class MainSkillManager;
class RankingBattleDataController;

// Its own skill owner, with no lines until the stage characteristics come.
class StageCharacteristicsController : public SkillParentBase {
 public:
  StageCharacteristicsController() { StateOrderLog::Record(StateOrderLog::Step::Create, "StageCharacteristicsController"); }
  void Initialize(MainSkillManager& /*mainSkillManager*/, SkillManager& skillManager,
                  RankingBattleDataController& /*rankingBattleDataController*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "StageCharacteristicsController");
    skillManager.SetSkillData(*this);
    skillManager.SetSkillEquip({0});
    skillManager.SkillUpdate();
  }
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override { return {}; }

  const Utility::IReadOnlyNumeralEx& GetDamageRate() const { return damageRate_; }
  Callbacks<> OnDamageUpdate;

 private:
  Utility::NumeralExBox damageRate_{Utility::NumeralEx(1)};
};

}  // namespace Orvane
