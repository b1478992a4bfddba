#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::StartKnowledgeTutorial() {}
void TutorialManager::StartGuardianTutorial() {}
void TutorialManager::StartGuardianOrbTutorial() {}

}  // namespace Orvane
