#include "tutorial/TutorialManager.h"

namespace Orvane {

void TutorialManager::EnemyEliminate() { GoldLevelUp(); }
void TutorialManager::GoldLevelUp() { BossPhrase(); }
void TutorialManager::BossPhrase() { WeaponArmorGacha(); }

}  // namespace Orvane
