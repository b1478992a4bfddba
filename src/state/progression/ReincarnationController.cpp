#include "state/progression/ReincarnationController.h"

#include "state/player/StateOrderLog.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

ReincarnationController::ReincarnationController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "ReincarnationController");
}

void ReincarnationController::Initialize(HeroStatusController& /*heroStatusController*/,
                                         StageDataController& /*stageDataController*/) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ReincarnationController");
  reincarnationCount_ = Data::DataStore::Reincarnation::LoadReincarnationCount();
  isDirty_ = false;
}

void ReincarnationController::SaveReincarnation() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ReincarnationController");
  if (!isDirty_) return;
  Data::DataStore::Reincarnation::SaveReincarnationCount(reincarnationCount_);
  isDirty_ = false;
}

const Data::ReincarnationMasterData* ReincarnationController::ReincarnationMasterData() const {
  const auto* master = PlayerDataManager::MasterData();
  if (master == nullptr) return nullptr;
  const Data::ReincarnationMasterData* best = nullptr;
  for (const auto& row : master->ReincarnationMasterDataList()) {
    if (row.ReincarnationCount() == reincarnationCount_) return &row;
    if (row.ReincarnationCount() < reincarnationCount_ && (best == nullptr || row.ReincarnationCount() > best->ReincarnationCount()))
      best = &row;
  }
  return best;
}

void ReincarnationController::SetReincarnationCount(int32_t count) {
  if (count == reincarnationCount_) return;
  reincarnationCount_ = count;
  isDirty_ = true;
  OnChangeReincarnationCount.Invoke();
}

}  // namespace Orvane
