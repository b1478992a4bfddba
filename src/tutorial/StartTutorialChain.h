#pragma once
// Where the first-run tutorial resumes. It keeps no position of its own: the current
// mission's number and the stage reached choose the step, by the first row of each
// milestone type in the mission table.
#include <cstdint>
#include <vector>

namespace Orvane::Data {
class MissionMasterData;
}

namespace Orvane {

enum class StartTutorialStep : int32_t {
  EnemyEliminate,
  GoldLevelUp,
  BossPhrase,
  WeaponArmorGacha,
  ComradeLevelUp,
  SpecialMoveGacha,
  DungeonChallenge,
  TutorialEnd,
};

const char* StartTutorialStepName(StartTutorialStep step);

// The step for `missionNumber` at `stageId`. A milestone the table lacks ends the chain at
// its end step; `missing` (when given) is set then.
StartTutorialStep ResumeStartTutorialStep(const std::vector<Data::MissionMasterData>& missions, int32_t missionNumber,
                                          int32_t stageId, bool* missing = nullptr);

}  // namespace Orvane
