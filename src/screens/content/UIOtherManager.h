#pragma once
// The training and lab channel, as far as the game scene wires it: what its Initialize
// is given (the flying-icon manager, the jumps to the challenge dungeon and to the
// adventure). The training and lab screens grow it.
#include <functional>

#include "platform/engine/Component.h"

namespace Orvane {

class ItemStatusIconControllerManager;
class PlayerDataManager;

class UIOtherManager : public platform::engine::Behaviour {
 public:
  void Initialize(PlayerDataManager* playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  std::function<void()> onClickDungeonButton, std::function<void()> gotoAdventure) {
    playerDataManager_ = playerDataManager;
    itemStatusIconControllerManager_ = itemStatusIconControllerManager;
    onClickDungeonButton_ = std::move(onClickDungeonButton);
    gotoAdventure_ = std::move(gotoAdventure);
  }
  PlayerDataManager* Player() const { return playerDataManager_; }
  ItemStatusIconControllerManager* IconManager() const { return itemStatusIconControllerManager_; }
  const std::function<void()>& OnClickDungeonButton() const { return onClickDungeonButton_; }
  const std::function<void()>& GotoAdventure() const { return gotoAdventure_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  std::function<void()> onClickDungeonButton_;
  std::function<void()> gotoAdventure_;
};

}  // namespace Orvane
