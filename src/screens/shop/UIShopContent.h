#pragma once
// The gem tab of the shop: one panel per gem pack of the lineup and the day's free gems.
// The free-gem panel also sits on the special and limited tabs, each kind with a daily
// flag of its own. A pack's tap starts its purchase through the player state; the grant
// comes with the purchase completion of the channel. The free gems are granted here.
#include <functional>
#include <string>
#include <vector>

#include "net/records/ShopRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "shell/TextEx.h"
#include "core/types/ShopItemType.h"
#include "state/player/PaymentType.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {

class CommonScrollButton;
class ItemCountIcon;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class SelectStatusButton;
class ShopData;

// The store's price of a shop item type; "-" without a store connection.
std::string ShopPriceText(ShopItemType type);

class ShopGemPanel : public platform::engine::Behaviour {
 public:
  static ShopGemPanel* Create(platform::engine::GameObject* parent);
  void Initialize(platform::ui::ScrollRect* scroll, std::function<void()> onClick);
  void SetData(const ShopData& shopData);

  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* GreatValueText() const { return greatValueText_.Get(); }
  CommonScrollButton* Button() const { return button_.Get(); }
  const ShopData* GetShopData() const { return shopData_; }

 private:
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<TextEx> greatValueText_;
  platform::engine::Handle<CommonScrollButton> button_;
  std::function<void()> onClick_;
  const ShopData* shopData_ = nullptr;
};

class FreeGemPanel : public platform::engine::Behaviour {
 public:
  static FreeGemPanel* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  ItemRewardDialog* itemRewardDialog, FreeGemKind freeGemKind);
  void SetPanel();

  FreeGemKind Kind() const { return freeGemKind_; }
  platform::engine::GameObject* FreeGemPart() const { return freeGemPanel_.Get(); }
  platform::engine::GameObject* OfferwallPart() const { return offerwallPanel_.Get(); }
  SelectStatusButton* FreeGemButton() const { return freeGemButton_.Get(); }
  TextEx* FreeGemText() const { return freeGemText_.Get(); }
  float Height() const;

 private:
  void OnClickFreeGem();
  platform::engine::Handle<platform::engine::GameObject> freeGemPanel_;
  platform::engine::Handle<platform::engine::GameObject> offerwallPanel_;
  platform::engine::Handle<ItemCountIcon> freeGemCountIcon_;
  platform::engine::Handle<TextEx> freeGemText_;
  platform::engine::Handle<TextEx> freeGemCountText_;
  platform::engine::Handle<SelectStatusButton> freeGemButton_;
  platform::engine::Handle<platform::ui::Button> offerwallPanelButton_;
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> icons_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  FreeGemKind freeGemKind_ = FreeGemKind::Shop;
};

class UIShopContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  static UIShopContent* Create(platform::engine::GameObject* parent, ItemRewardDialog* itemRewardDialog);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  void SetData(const std::vector<Data::Network::ItemShopData>& entries);
  void ShopUpdate();
  void Open(int value = -1) override;
  void Close() override;

  const std::vector<ShopGemPanel*>& ShopGemPanelList() const { return shopGemPanelList_; }
  FreeGemPanel* GetFreeGemPanel() const { return freeGemPanel_.Get(); }
  platform::engine::GameObject* LoadingAnimationObject() const { return loading_.Get(); }

 private:
  platform::engine::Handle<FreeGemPanel> freeGemPanel_;
  platform::engine::Handle<platform::engine::GameObject> loading_;
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<platform::engine::GameObject> content_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  std::vector<ShopGemPanel*> shopGemPanelList_;
  std::vector<Data::Network::ItemShopData> gemDataList_;
  PlayerDataManager* playerDataManager_ = nullptr;
};

}  // namespace Orvane
