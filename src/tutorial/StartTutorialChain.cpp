#include <string>

#include "platform/engine/Log.h"
#include "state/player/MissionDataController.h"
#include "store/master/QuestMasterData.h"
#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::StartStartTutorial() {}
void TutorialManager::TutorialEnd() {}
TutorialManager::Sequence TutorialManager::MissionWait(int) { co_return; }
TutorialManager::Sequence TutorialManager::ClickMissionButton(int, bool) { co_return; }

const Data::MissionMasterData* TutorialManager::FirstMission(MissionType type) const {
  for (const Data::MissionMasterData& row : Mission().MissionMasterDataList())
    if (row.MissionType() == type) return &row;
  platform::engine::Log::Error("tutorial StartStartTutorial: the mission table has no mission of type " +
                               std::to_string(static_cast<int>(type)));
  return nullptr;
}

const Data::MissionMasterData* TutorialManager::EndMission() const {
  for (const Data::MissionMasterData& row : Mission().MissionMasterDataList())
    if (row.MissionType() == MissionType::StageProgress && row.MissionValue() >= 20.0f && !row.IsLoop()) return &row;
  platform::engine::Log::Error("tutorial StartStartTutorial: the mission table has no end mission");
  return nullptr;
}

}  // namespace Orvane
