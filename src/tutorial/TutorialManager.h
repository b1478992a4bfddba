#pragma once
// The tutorial, as far as the game scene wires it: it keeps what its Initialize is
// given (the state, its two views, the HUD through TutorialHud, the battle's two sides
// and the seven channel managers) and the battle run on the field. No tutorial holds
// the battle or starts yet; the tutorials grow it.
#include "core/Reference.h"
#include "platform/engine/Component.h"

namespace Orvane {

class BattleStageData;
class HeroStatusPanelManager;
class PlayerDataManager;
class TutorialHud;
class UIComradeStatusManager;
class UIDungeonManager;
class UIHeroSubStatusManager;
class UIOtherManager;
class UIShopManager;
namespace MainGame {
class AllyUnitManager;
class EnemyUnitManager;
}  // namespace MainGame
namespace MainGame::UIHeroStatus {
class UIHeroStatusManager;
}

class TutorialManager : public platform::engine::Behaviour {
 public:
  struct Channels {
    HeroStatusPanelManager* levelUpStatusContentManager = nullptr;
    MainGame::UIHeroStatus::UIHeroStatusManager* uIHeroStatusManager = nullptr;
    UIComradeStatusManager* uIComradeStatusManager = nullptr;
    UIDungeonManager* uIDungeonManager = nullptr;
    UIOtherManager* uIOtherManager = nullptr;
    UIShopManager* uIShopManager = nullptr;
    UIHeroSubStatusManager* uIHeroSubStatusManager = nullptr;
  };
  void Initialize(PlayerDataManager* playerDataManager, MainGame::Reference<bool> isBattle, MainGame::Reference<bool> isPossibleTutorial,
                  TutorialHud* uIManager, MainGame::AllyUnitManager* allyUnitManager,
                  MainGame::EnemyUnitManager* enemyUnitManager, const Channels& channels);

  // True while a tutorial holds the battle.
  bool IsStopBattle() const { return false; }
  // Starts the tutorials whose features have unlocked; none yet.
  void StartTutorial() {}
  // The battle run the tutorial looks at; every battle start sets it.
  const BattleStageData* battleStageData = nullptr;

  PlayerDataManager* Player() const { return playerDataManager_; }
  bool IsBattle() const { return isBattle_.Value(); }
  bool IsPossibleTutorial() const { return isPossibleTutorial_.Value(); }
  TutorialHud* Hud() const { return uIManager_; }
  const Channels& ChannelManagers() const { return channels_; }
  MainGame::AllyUnitManager* Allies() const { return allyUnitManager_; }
  MainGame::EnemyUnitManager* Enemies() const { return enemyUnitManager_; }
  bool IsInitialized() const { return playerDataManager_ != nullptr; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  MainGame::Reference<bool> isBattle_;
  MainGame::Reference<bool> isPossibleTutorial_;
  TutorialHud* uIManager_ = nullptr;
  MainGame::AllyUnitManager* allyUnitManager_ = nullptr;
  MainGame::EnemyUnitManager* enemyUnitManager_ = nullptr;
  Channels channels_;
};

}  // namespace Orvane
