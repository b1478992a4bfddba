#include "state/player/MissionDataController.h"

#include "store/groups/ProgressGroups.h"

namespace Orvane {

MissionDataController::MissionDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "MissionDataController");
}

void MissionDataController::Initialize(UserStatusManager&, HeroStatusController&, ComradeStatusController&,
                                       WeaponStatusController&, ArmorStatusController&, SpecialMoveStatusController&,
                                       TacticsStatusController&, HiddenTreasureStatusController&,
                                       KizunaBoostController&, StageDataController&, DungeonDataController&,
                                       QuestDataController&, GachaDataController&, CanningController&,
                                       BastetBenefitsController&, MainGame::EnemyUnitManager*) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "MissionDataController");
  missionNumber_ = Data::DataStore::Quest::LoadMissionNumber();
  isDirty_ = false;
}

void MissionDataController::SaveMissionData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "MissionDataController");
  if (!isDirty_) return;
  Data::DataStore::Quest::SaveMissionNumber(missionNumber_);
  isDirty_ = false;
}

void MissionDataController::SetMissionNumber(int32_t value) {
  if (value == missionNumber_) return;
  missionNumber_ = value;
  isDirty_ = true;
  OnClearMission.Invoke();
}

}  // namespace Orvane
