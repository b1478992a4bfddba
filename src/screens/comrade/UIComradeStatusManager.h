#pragma once
// The comrade channel, as far as the game scene wires it: what its Initialize is given
// (the evolution quest's start and the jump to the shop). The comrade screens grow it.
#include <cstdint>
#include <functional>

#include "core/types/ShopItemType.h"
#include "platform/engine/Component.h"

namespace Orvane {

class ComradeStatusData;
class ItemStatusDialogManager;
class PlayerDataManager;

class UIComradeStatusManager : public platform::engine::Behaviour {
 public:
  using StartQuest = std::function<void(ComradeStatusData&, int32_t evolutionCount)>;
  using GotoShop = std::function<void(ShopItemType)>;
  void Initialize(PlayerDataManager* playerDataManager, ItemStatusDialogManager* itemStatusDialogManager,
                  StartQuest onStartQuest, GotoShop gotoShop) {
    playerDataManager_ = playerDataManager;
    itemStatusDialogManager_ = itemStatusDialogManager;
    onStartQuest_ = std::move(onStartQuest);
    gotoShop_ = std::move(gotoShop);
  }
  PlayerDataManager* Player() const { return playerDataManager_; }
  ItemStatusDialogManager* ItemStatusDialogs() const { return itemStatusDialogManager_; }
  const StartQuest& OnStartQuest() const { return onStartQuest_; }
  const GotoShop& GotoShopAction() const { return gotoShop_; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
  StartQuest onStartQuest_;
  GotoShop gotoShop_;
};

}  // namespace Orvane
