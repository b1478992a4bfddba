#pragma once
// The shop channel: the gacha, gem, special and limited tabs with their buttons, the
// gold, matatabi and gem counters, the server's lineup spread over the sale tabs, and
// the one completion of every store purchase of the game: grant to the saved amounts,
// show, release the queue.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/types/ShopItemType.h"
#include "net/records/ShopRecords.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/sdk/StorePurchasing.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "store/master/ReleaseContentDefine.h"
#include "ui/channels/ChannelManagerBase.h"

namespace Orvane {

class ItemLotteryManager;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class PurchaseManager;
class UIGachaContent;
class UIShopContent;
class UISpecialContent;

enum class ShopTab : int32_t { Gacha = 0, Shop = 1, Special = 2, Limited = 3 };

class UIShopManager : public ChannelManagerBase<ShopTab> {
 public:
  using DialogType = ShopTab;

  // The unlock conditions of the gated item types; any one of them suffices.
  static std::vector<std::pair<ShopItemType, std::vector<ReleaseCondition>>> ShopItemReleaseTermList();
  // The type's conditions; none for a type always offered.
  static std::optional<std::vector<ReleaseCondition>> ReleaseTerms(ShopItemType type);

  ChannelType GetChannelType() const override { return ChannelType::Shop; }

  // The player state whose shop grants; the game scene's.
  void SetPlayerDataManager(PlayerDataManager* player) { player_ = player; }
  // The purchase manager it drives; the app root's unless set.
  void SetPurchaseManager(PurchaseManager* purchase) { purchase_ = purchase; }
  // The items-received dialog of the completions; the HUD's unless set.
  void SetItemRewardDialog(ItemRewardDialog* dialog);
  // Only the purchase road: manual release, the completion handler, the store's start.
  platform::async::Task<void> Initialize();
  // The game scene's start of the channel: tabs, lineup, counters, refreshes and the
  // purchase road. Nobody waits for it; the lineup comes once the store has answered.
  void Initialize(PlayerDataManager& playerDataManager, ItemLotteryManager* itemLotteryManager,
                  ItemStatusIconControllerManager* itemStatusIconControllerManager);
  ItemLotteryManager* GetItemLotteryManager() const { return itemLotteryManager_; }
  ItemStatusIconControllerManager* GetItemStatusIconControllerManager() const {
    return itemStatusIconControllerManager_.Get();
  }

  // Refilters the lineup and hands each sale tab its entries.
  void UpdateShopData();
  // One refilter for each distinct unlock condition still pending.
  void SetContentReleaseCallback();
  // The gem, special and limited tabs refreshed from the shop state.
  void ShopUpdateAll();
  // The server's lineup as the title kept it.
  static std::vector<Data::Network::ItemShopData> Lineup();

  // The purchase-completion handler: grants as paid, shows what came and waits until
  // the dialog is closed, then lets the next order start.
  platform::async::Task<void> OnPurchaseAsync(ShopItemType shopItemType, platform::sdk::Product product);
  // Runs after each grant with what was granted, empty when the grant was refused
  // (tools watch it).
  std::function<void(ShopItemType, const std::vector<AddItemData>&)> onGranted;

  std::string GetTitleText(ShopTab type) override;

  UIGachaContent* GetUIGachaContent() const { return gacha_; }
  UIShopContent* GetUIShopContent() const { return shop_; }
  UISpecialContent* GetUISpecialContent() const { return special_; }
  UISpecialContent* GetUILimitedContent() const { return limited_; }
  ChangeDialogButton* GachaButton() const { return gachaButton_.Get(); }
  TextEx* GoldCountText() const { return goldCountText_.Get(); }
  TextEx* MatatabiCountText() const { return matatabiCountText_.Get(); }
  TextEx* GemCountText() const { return gemCountText_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Build();
  void SetCounters();
  void Subscribe(Callbacks<>& callbacks, std::function<void()> handler);
  platform::async::Task<void> InitializeRun(bool whole);
  platform::async::Task<void> PurchaseRun(ShopItemType shopItemType, platform::sdk::Product product);
  PurchaseManager* Purchase() const;
  ItemRewardDialog* RewardDialog() const;

  PlayerDataManager* player_ = nullptr;
  PurchaseManager* purchase_ = nullptr;
  ItemLotteryManager* itemLotteryManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> itemStatusIconControllerManager_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  bool built_ = false;
  UIGachaContent* gacha_ = nullptr;
  UIShopContent* shop_ = nullptr;
  UISpecialContent* special_ = nullptr;
  UISpecialContent* limited_ = nullptr;
  platform::engine::Handle<ChangeDialogButton> gachaButton_;
  platform::engine::Handle<ChangeDialogButton> shopButton_;
  platform::engine::Handle<ChangeDialogButton> specialButton_;
  platform::engine::Handle<ChangeDialogButton> limitedButton_;
  platform::engine::Handle<TextEx> goldCountText_;
  platform::engine::Handle<TextEx> matatabiCountText_;
  platform::engine::Handle<TextEx> gemCountText_;
  std::vector<std::pair<Callbacks<>*, int64_t>> subscriptions_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
