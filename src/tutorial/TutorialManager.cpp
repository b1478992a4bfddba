#include "tutorial/TutorialManager.h"

#include <utility>

namespace Orvane {

void TutorialManager::Initialize(PlayerDataManager* playerDataManager, MainGame::Reference<bool> isBattle,
                                 MainGame::Reference<bool> isPossibleTutorial, TutorialHud* uIManager,
                                 MainGame::AllyUnitManager* allyUnitManager, MainGame::EnemyUnitManager* enemyUnitManager,
                                 const Channels& channels) {
  playerDataManager_ = playerDataManager;
  isBattle_ = std::move(isBattle);
  isPossibleTutorial_ = std::move(isPossibleTutorial);
  uIManager_ = uIManager;
  allyUnitManager_ = allyUnitManager;
  enemyUnitManager_ = enemyUnitManager;
  channels_ = channels;
}

}  // namespace Orvane
