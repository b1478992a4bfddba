#include "state/progression/StageDataController.h"

#include "state/player/StateOrderLog.h"
#include "store/groups/ProgressGroups.h"

namespace Orvane {

namespace Stage = Data::DataStore::Stage;

StageDataController::StageDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "StageDataController");
}

void StageDataController::Initialize(ReincarnationController& /*reincarnationController*/,
                                     SacredTreasureStatusController& /*sacredTreasureStatusController*/) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "StageDataController");
  const Data::StageSaveData saved = Stage::LoadStageSaveData();
  cycle_ = saved.Cycle();
  stageId_ = saved.Stage();
  isLoop_ = saved.IsLoop();
  maxStageId_ = Stage::LoadMaxStageId();
  isDirty_ = false;
}

void StageDataController::SaveStageData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "StageDataController");
  if (!isDirty_) return;
  Data::StageSaveData saved;
  saved.SetCycle(cycle_);
  saved.SetStage(stageId_);
  saved.SetIsLoop(isLoop_);
  Stage::SaveStageSaveData(saved);
  Stage::SaveMaxStageId(maxStageId_);
  isDirty_ = false;
}

void StageDataController::SetStageId(int32_t stageId) {
  stageId_ = stageId;
  isDirty_ = true;
  if (stageId - 1 > maxStageId_) SetMaxStageId(stageId - 1);
  OnChangeStage.Invoke();
}

void StageDataController::StageClear() {
  OnStageClear.Invoke();
  SetStageId(stageId_ + 1);
}

void StageDataController::SetMaxStageId(int32_t value) {
  if (value == maxStageId_) return;
  const bool rose = value > maxStageId_;
  maxStageId_ = value;
  isDirty_ = true;
  if (rose) OnChangeMaxStage.Invoke();
}

BattleStageStatusData StageDataController::GetBattleStageStatusData(int32_t /*stageId*/) const { return {}; }

void StageDataController::GetOfflineRewardData(int32_t /*stageId*/, Utility::NumeralEx& goldValue,
                                               Utility::NumeralEx& matatabiValue, float& itemCount,
                                               const Data::ILotteryData*& stageMasterData) const {
  goldValue = Utility::NumeralEx();
  matatabiValue = Utility::NumeralEx();
  itemCount = 0;
  stageMasterData = nullptr;
}

}  // namespace Orvane
