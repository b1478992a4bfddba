#pragma once
// The hero status channel (weapons, armour, special moves, tactics, hidden treasures),
// as far as the game scene wires it: what its Initialize is given. The hero screens
// grow it.
#include <functional>

#include "platform/engine/Component.h"

namespace Orvane {

class PlayerDataManager;
namespace MainGame {
class BattleSpecialMoveManager;
}

class UIHeroStatusManager : public platform::engine::Behaviour {
 public:
  void Initialize(PlayerDataManager* playerDataManager, MainGame::BattleSpecialMoveManager* battleSpecialMoveManager,
                  std::function<void()> onClickDungeonButton) {
    playerDataManager_ = playerDataManager;
    battleSpecialMoveManager_ = battleSpecialMoveManager;
    onClickDungeonButton_ = std::move(onClickDungeonButton);
  }
  PlayerDataManager* Player() const { return playerDataManager_; }
  MainGame::BattleSpecialMoveManager* SpecialMoves() const { return battleSpecialMoveManager_; }
  // The jump to the treasure dungeon.
  const std::function<void()>& OnClickDungeonButton() const { return onClickDungeonButton_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  MainGame::BattleSpecialMoveManager* battleSpecialMoveManager_ = nullptr;
  std::function<void()> onClickDungeonButton_;
};

}  // namespace Orvane
