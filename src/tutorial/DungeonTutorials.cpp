#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::StartPreviousLifeDungeonTutorial() {}
void TutorialManager::StartHiddenTreasureDungeonTutorial() {}
void TutorialManager::StartChallengeDungeonTutorial() {}
void TutorialManager::StartKizunaBoostTutorial() {}

}  // namespace Orvane
