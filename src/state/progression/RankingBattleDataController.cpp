#include "state/progression/RankingBattleDataController.h"

#include <algorithm>
#include <cstdint>

#include "shell/Director.h"
#include "state/characters/SkillManager.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"
#include "store/groups/ProgressGroups.h"

namespace Orvane {

std::string DopingItemStatusData::Name() const { return ScriptLocalization::Ranking::DopingName(); }

std::shared_ptr<platform::assets::SpriteAsset> DopingItemStatusData::IconSprite() const {
  if (Utility::SingletonBehaviour<Director>::IsNull()) return nullptr;
  ResourceManager* resources = Director::I()->Resource();
  return resources ? resources->GetExceptionIconItem(ResourceManager::RankingBattleDopingFileName) : nullptr;
}

bool DopingItemStatusData::Has() const { return owner_.DopingEffectEndTime() > StateServices::Now(); }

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
  // Held at the int64 range.
  const int64_t from = std::max(now, dopingEffectEndTime_);
  dopingEffectEndTime_ = from > INT64_MAX - seconds ? INT64_MAX : from + seconds;
  isDirty_ = true;
  OnDopingEffect.Invoke();
}

}  // namespace Orvane
