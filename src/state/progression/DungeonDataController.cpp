#include "state/progression/DungeonDataController.h"

#include "state/player/StateOrderLog.h"
#include "store/groups/ProgressGroups.h"

namespace Orvane {

namespace {
constexpr DungeonType kDungeonTypes[] = {DungeonType::GoldDungeon, DungeonType::MatatabiDungeon,
                                         DungeonType::TreasureDungeon, DungeonType::BossRushDungeon,
                                         DungeonType::ChallengeDungeon};
}  // namespace

void DungeonData::Clear(int32_t level) {
  if (level > saveData_.ClearMaxLevel()) saveData_.SetClearMaxLevel(level);
  OnDungeonClear.Invoke(1);
}

DungeonDataController::DungeonDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "DungeonDataController");
}

void DungeonDataController::Initialize(ReincarnationController& /*reincarnationController*/,
                                       StageDataController& /*stageDataController*/,
                                       UserStatusManager& /*userStatusManager*/) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "DungeonDataController");
  const std::vector<Data::DungeonSaveData> saved = Data::DataStore::Stage::LoadDungeonDataList();
  dungeonDataList_.clear();
  for (DungeonType type : kDungeonTypes) {
    Data::DungeonSaveData row;
    row.SetType(type);
    for (const auto& s : saved) {
      if (s.Type() == type) {
        row = s;
        break;
      }
    }
    dungeonDataList_.push_back(std::make_unique<DungeonData>(row));
    dungeonDataList_.back()->OnDungeonClear.Add([this](int32_t) { isDirty_ = true; });
  }
  dungeonNotice_ = Data::DataStore::Stage::LoadDungeonNoticeIcon();
  challengeDungeonHighestDamage_.value = Data::DataStore::Stage::LoadChallengeHighestDamage();
  isDirty_ = false;
}

void DungeonDataController::SaveDungeonData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "DungeonDataController");
  if (!isDirty_) return;
  std::vector<Data::DungeonSaveData> list;
  for (const auto& d : dungeonDataList_) list.push_back(d->SaveData());
  Data::DataStore::Stage::SaveDungeonDataList(list);
  Data::DataStore::Stage::SaveDungeonNoticeIcon(dungeonNotice_);
  Data::DataStore::Stage::SaveChallengeHighestDamage(challengeDungeonHighestDamage_.value);
  isDirty_ = false;
}

DungeonData* DungeonDataController::GetStatusData(DungeonType dungeonType) {
  for (auto& d : dungeonDataList_)
    if (d->GetDungeonType() == dungeonType) return d.get();
  return nullptr;
}

void DungeonData::ResetRemainingAdCount() { saveData_.SetRemainingAdCount(0); }

void DungeonDataController::ResetRemainingAdCount() {
  for (auto& d : dungeonDataList_) d->ResetRemainingAdCount();
  isDirty_ = true;
}

void DungeonDataController::SetDungeonNotice(bool isNotice) {
  dungeonNotice_ = isNotice;
  isDirty_ = true;
}

void DungeonDataController::SetChallengeDungeonHighestDamage(const Utility::NumeralEx& damage) {
  if (!(damage > challengeDungeonHighestDamage_.value)) return;
  challengeDungeonHighestDamage_.value = damage;
  isDirty_ = true;
  OnUpdateChallengeDungeonHighestDamage.Invoke();
}

void DungeonDataController::SetDungeonRewardRate(const std::map<DungeonType, float>& rates) {
  rewardRates_ = rates;
  OnChangeReward.Invoke();
}

float DungeonDataController::DungeonRewardRate(DungeonType dungeonType) const {
  auto it = rewardRates_.find(dungeonType);
  return it == rewardRates_.end() ? 1.0f : it->second;
}

}  // namespace Orvane
