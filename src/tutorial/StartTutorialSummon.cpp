#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::WeaponArmorGacha() { ComradeLevelUp(); }
void TutorialManager::ComradeLevelUp() { SpecialMoveGacha(); }
void TutorialManager::SpecialMoveGacha() { DungeonChallenge(); }
void TutorialManager::DungeonChallenge() { TutorialEnd(); }

}  // namespace Orvane
