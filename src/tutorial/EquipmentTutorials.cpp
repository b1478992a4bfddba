#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::StartTacticsTutorial() {}
void TutorialManager::StartHiddenTreasureTutorial() {}

}  // namespace Orvane
