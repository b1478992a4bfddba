#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::StartTrainingTutorial() {}
void TutorialManager::StartLabTutorial() {}
void TutorialManager::StartAdventureTutorial() {}

}  // namespace Orvane
