#include "state/progression/RankingBattleDataController.h"

#include <algorithm>

#include "state/characters/SkillManager.h"
#include "state/player/StateOrderLog.h"
#include "store/groups/ProgressGroups.h"

namespace Orvane {

RankingBattleDataController::RankingBattleDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "RankingBattleDataController");
}

void RankingBattleDataController::Initialize(HeroStatusController& /*heroStatusController*/,
                                             StageDataController& /*stageDataController*/,
                                             ReincarnationController& /*reincarnationController*/,
                                             UserStatusManager& /*userStatusManager*/, SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "RankingBattleDataController");
  skillManager.SetSkillData(*this);
  skillManager.SetSkillEquip({0});
  skillManager.SkillUpdate();
  dopingEffectEndTime_ = Data::DataStore::RankingBattle::LoadDopingEffectEndTime();
  isDirty_ = false;
}

void RankingBattleDataController::SaveRankingData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "RankingBattleDataController");
  if (!isDirty_) return;
  Data::DataStore::RankingBattle::SaveDopingEffectEndTime(dopingEffectEndTime_);
  isDirty_ = false;
}

void RankingBattleDataController::StartDopingEffect(int64_t now, int32_t seconds) {
  dopingEffectEndTime_ = std::max(now, dopingEffectEndTime_) + seconds;
  isDirty_ = true;
  OnDopingEffect.Invoke();
}

}  // namespace Orvane
