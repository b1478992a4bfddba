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
  saveData_ = Data::DataStore::RankingBattle::LoadRankingBattleData();
  consecutivePlayBonusCount_ = Data::DataStore::RankingBattle::LoadConsecutivePlayBonusCount();
  challengeBonusStatus_ = Data::DataStore::RankingBattle::LoadRankingBattleChallengeBonusStatus();
  isDirty_ = false;
}

void RankingBattleDataController::SaveRankingData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "RankingBattleDataController");
  if (!isDirty_) return;
  Data::DataStore::RankingBattle::SaveRankingBattleData(saveData_);
  Data::DataStore::RankingBattle::SaveDopingEffectEndTime(dopingEffectEndTime_);
  Data::DataStore::RankingBattle::SaveConsecutivePlayBonusCount(consecutivePlayBonusCount_);
  Data::DataStore::RankingBattle::SaveRankingBattleChallengeBonusStatus(challengeBonusStatus_);
  isDirty_ = false;
}

Orvane::RankingClass RankingBattleDataController::UpClass(Orvane::RankingClass rankingClass) {
  return static_cast<Orvane::RankingClass>(std::min(static_cast<int32_t>(rankingClass) + 1, 24));
}

Orvane::RankingClass RankingBattleDataController::DownClass(Orvane::RankingClass rankingClass) {
  return static_cast<Orvane::RankingClass>(std::max(static_cast<int32_t>(rankingClass) - 1, 1));
}

bool RankingBattleDataController::IsDopingEffect() const { return StateServices::Now() < dopingEffectEndTime_; }

void RankingBattleDataController::SetRankingClass(Orvane::RankingClass rankingClass) {
  saveData_.SetNowRankingClass(rankingClass);
  if (static_cast<int32_t>(rankingClass) > static_cast<int32_t>(saveData_.HighestRankingClass()))
    saveData_.SetHighestRankingClass(rankingClass);
  isDirty_ = true;
  OnUpdateNowRankingClass.Invoke();
}

void RankingBattleDataController::SetScore(const Utility::NumeralEx& score) {
  if (!(saveData_.Score() < score)) return;
  saveData_.SetScore(score);
  isDirty_ = true;
}

void RankingBattleDataController::AddConsecutive() {
  if (consecutivePlayBonusCount_ >= ConsecutivePlayBonusMaxCount) return;
  ++consecutivePlayBonusCount_;
  isDirty_ = true;
  OnConsecutivePlayBonusCount.Invoke();
}

void RankingBattleDataController::SetChallengeBonusStatus(RankingBattleChallengeBonusStatus status) {
  if (static_cast<int32_t>(status) <= static_cast<int32_t>(challengeBonusStatus_)) return;
  challengeBonusStatus_ = status;
  isDirty_ = true;
  OnChallengeBonusStatus.Invoke();
}

void RankingBattleDataController::SetRankingLeagueData(const Data::Network::RankingLeagueData& data) {
  rankingLeagueData_ = data;
  dataGetTiming_ = StateServices::Now();
  OnUpdateRankingLeagueData.Invoke();
}

void RankingBattleDataController::StartDopingEffect(int64_t now, int32_t seconds) {
  // Held at the int64 range.
  const int64_t from = std::max(now, dopingEffectEndTime_);
  dopingEffectEndTime_ = from > INT64_MAX - seconds ? INT64_MAX : from + seconds;
  isDirty_ = true;
  OnDopingEffect.Invoke();
}

}  // namespace Orvane
