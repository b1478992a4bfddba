#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::StartStartTutorial() {}
void TutorialManager::TutorialEnd() {}
TutorialManager::Sequence TutorialManager::MissionWait(int) { co_return; }
TutorialManager::Sequence TutorialManager::ClickMissionButton(int, bool) { co_return; }
const MissionMasterData* TutorialManager::FirstMission(MissionType) const { return nullptr; }
const MissionMasterData* TutorialManager::EndMission() const { return nullptr; }

}  // namespace Orvane
