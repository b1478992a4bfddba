#pragma once
// The shop screen's part in a purchase: it starts the purchase manager in manual
// release and owns the end of every purchase: grant, reward dialog, release.
#include <functional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/sdk/StorePurchasing.h"
#include "state/player/AddItemData.h"
#include "core/types/ShopItemType.h"

namespace Orvane {

class ItemLotteryManager;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class PurchaseManager;

class UIShopManager : public platform::engine::Behaviour {
 public:
  // The player state whose shop grants; the game scene's.
  void SetPlayerDataManager(PlayerDataManager* player) { player_ = player; }
  // The purchase manager it drives; the app root's unless set.
  void SetPurchaseManager(PurchaseManager* purchase) { purchase_ = purchase; }
  platform::async::Task<void> Initialize();
  // The game scene's wiring: the state, the lottery and the flying icons it is given.
  void Initialize(PlayerDataManager& playerDataManager, ItemLotteryManager* itemLotteryManager,
                  ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    player_ = &playerDataManager;
    itemLotteryManager_ = itemLotteryManager;
    itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  }
  ItemLotteryManager* GetItemLotteryManager() const { return itemLotteryManager_; }
  ItemStatusIconControllerManager* GetItemStatusIconControllerManager() const {
    return itemStatusIconControllerManager_;
  }
  // The purchase-completion handler: grants as paid, shows what came and waits until
  // the dialog is closed, then lets the next order start.
  platform::async::Task<void> OnPurchaseAsync(ShopItemType shopItemType, platform::sdk::Product product);
  // Runs after each grant with what was granted, empty when the grant was refused
  // (the screen's panels refresh from it).
  std::function<void(ShopItemType, const std::vector<AddItemData>&)> onGranted;

 private:
  platform::async::Task<void> InitializeRun();
  platform::async::Task<void> PurchaseRun(ShopItemType shopItemType, platform::sdk::Product product);
  PurchaseManager* Purchase() const;
  PlayerDataManager* player_ = nullptr;
  PurchaseManager* purchase_ = nullptr;
  ItemLotteryManager* itemLotteryManager_ = nullptr;
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
};

}  // namespace Orvane
