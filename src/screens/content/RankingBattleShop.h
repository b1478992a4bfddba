/*
 * Declares the shop as a chain of components: the dialog holds the list, and the list holds the
 * boost row and a growing set of lineup rows. Each is made by its static Create, which builds the
 * widgets, and is then given its managers by Initialize. The classes share no state directly; they
 * meet in the PlayerDataManager, whose amounts, statuses and lineup they read and change. Managers
 * are plain pointers that these classes do not own, while widgets are kept in handles that are
 * tested before use.
 */
#pragma once
// The ranking shop: the attack boost for gems as its first row, then the league's
// lineup, each entry bought once per lineup for its currency. A discount status takes
// every price to 65 % (rounded down, in single precision as the prices were always
// reckoned); a refresh status renews the lineup once every six hours after a video.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "services/AdButton.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {
// Named only through pointers and references below, so declarations are enough and the full
// headers stay in the source file.
class IItemStatusData;
class IItemStatusDialogs;
class ItemRewardDialog;
class ItemStatusData;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class SpecialStatusData;
namespace Data {
class RankingBattleShopSaveData;
class RankingShopMasterData;
}  // namespace Data
}  // namespace Orvane

namespace Orvane::MainGame::RankingBattle {

// ⌊0.65 × price⌋ with the product in single precision.
int32_t DiscountPrice(int32_t price);

// One row of the lineup. The list reuses it for different entries, so everything shown has to be
// set again by each SetData.
class RankingBattleShopPanel : public platform::engine::Behaviour {
 public:
  static constexpr const char* WeaponTypeIconSprite = "Icon/ItemTypeWeapon";
  static constexpr const char* ArmorTypeIconSprite = "Icon/ItemTypeArmor";
  static constexpr const char* SpecialMoveTypeIconSprite = "Icon/ItemTypeSpecialMove";
  static constexpr const char* TacticsTypeIconSprite = "Icon/ItemTypeTactics";
  static constexpr const char* ItemTypeIconSprite = "Icon/ItemTypeItem";
  static constexpr const char* AttackIconSprite = "Icon/Attack";
  static constexpr const char* HpIconSprite = "Icon/HitPoint";

  static RankingBattleShopPanel* Create(platform::engine::GameObject* parent, const std::string& name);
  // To be called once, before the first SetData, as it registers the discount listener and the buy
  // button's click.
  void Initialize(IItemStatusDialogs* itemStatusDialogs, ItemRewardDialog* itemRewardDialog,
                  ItemStatusIconControllerManager* iconManager, PlayerDataManager* playerDataManager);
  // Keeps the entry's address and writes the sold state through it, so the entry must stay valid
  // until the next SetData.
  void SetData(Data::RankingBattleShopSaveData* entry);
  void UpdatePriceTextAndButton();
  // Does nothing if the entry is already sold or the currency does not suffice.
  void BuyItem();
  // The icon's tap: the item's status dialog, for the kinds that have one.
  void OnClickIcon();

  // 0 while no master row is bound.
  int32_t DefaultPrice() const;
  int32_t Price() const;
  bool IsDiscount() const;
  // Null until SetData has found the master row for its entry.
  const Data::RankingShopMasterData* RankingShopData() const { return row_; }
  SelectStatusButton* BuyButton() const { return buyButton_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* DescriptionText() const { return descriptionText_.Get(); }
  TextEx* PriceText() const { return priceText_.Get(); }
  platform::ui::Button* ItemIconButton() const { return itemIconButton_.Get(); }
  platform::ui::Image* ItemTypeIconImage() const { return itemTypeIconImage_.Get(); }
  platform::engine::GameObject* StatusObject() const { return statusObject_.Get(); }
  platform::ui::Image* StatusIconImage() const { return statusIconImage_.Get(); }
  TextEx* StatusNameText() const { return statusNameText_.Get(); }
  TextEx* StatusValueText() const { return statusValueText_.Get(); }
  platform::engine::GameObject* AlreadyBuyObject() const { return alreadyBuyObject_.Get(); }
  platform::engine::GameObject* BlackCoverObject() const { return blackCoverObject_.Get(); }
  platform::engine::GameObject* BeforeDiscountObject() const { return beforeDiscountObject_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  // Replaces the listener on the former currency, so at most one is registered.
  void Listen(ItemStatusData* currency);
  // Needs a bound row; SetData calls it after the lookup.
  void SetKind();

  IItemStatusDialogs* itemStatusDialogs_ = nullptr;
  ItemRewardDialog* itemRewardDialog_ = nullptr;
  ItemStatusIconControllerManager* iconManager_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  SpecialStatusData* discount_ = nullptr;
  // Points into the player's saved lineup; its IsSale flag is what marks this row as bought.
  Data::RankingBattleShopSaveData* entry_ = nullptr;
  const Data::RankingShopMasterData* row_ = nullptr;
  // The item being sold, whereas useItemStatus_ is the currency it is paid with.
  IItemStatusData* itemStatusData_ = nullptr;
  ItemStatusData* useItemStatus_ = nullptr;
  // Ids returned when the listeners were added, needed to remove them; 0 means none is registered.
  int64_t currencyListener_ = 0;
  int64_t discountListener_ = 0;
  platform::engine::Handle<TextEx> nameText_, descriptionText_, priceText_, beforeDiscountText_, countText_;
  platform::engine::Handle<TextEx> statusNameText_, statusValueText_;
  platform::engine::Handle<platform::engine::GameObject> beforeDiscountObject_, alreadyBuyObject_, blackCoverObject_;
  platform::engine::Handle<platform::engine::GameObject> statusObject_;
  platform::engine::Handle<platform::ui::Image> itemIcon_, priceIcon_, itemTypeIconImage_, statusIconImage_;
  platform::engine::Handle<platform::ui::Button> itemIconButton_;
  platform::engine::Handle<SelectStatusButton> buyButton_;
  // Callbacks hold only a weak reference to this and return once it has expired, which happens
  // when the panel object is destroyed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The boost row, paid in gems. It shows either its price or the time left, never both, and cannot
// be bought again while the boost runs.
class RankingBattleDopingPanel : public platform::engine::Behaviour {
 public:
  static RankingBattleDopingPanel* Create(platform::engine::GameObject* parent, const std::string& name);
  void Initialize(ItemRewardDialog* itemRewardDialog, PlayerDataManager* playerDataManager);
  void SetData();
  // Call after any change to the boost's state; it replaces the running countdown.
  void SetDopingEffectTimer();
  void UpdatePriceTextAndButton();
  void BuyItem();

  static constexpr int32_t DefaultPrice() { return 1000; }
  // DefaultPrice, or 650 from 1000 while the discount is active.
  int32_t Price() const;
  SelectStatusButton* BuyButton() const { return buyButton_.Get(); }
  TextEx* PriceText() const { return priceText_.Get(); }
  TextEx* BeforeDiscountText() const { return beforeDiscountText_.Get(); }
  TextEx* DopingEffectTimeText() const { return dopingEffectTimeText_.Get(); }
  platform::engine::GameObject* PriceContentObject() const { return priceContentObject_.Get(); }
  platform::engine::GameObject* BeforeDiscountObject() const { return beforeDiscountObject_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  ItemRewardDialog* itemRewardDialog_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  SpecialStatusData* discount_ = nullptr;
  ItemStatusData* gem_ = nullptr;
  // The clock subscription of the countdown; empty when SetDopingEffectTimer finds no running
  // boost.
  platform::async::DisposablePtr timer_;
  platform::engine::Handle<TextEx> descriptionText_, dopingEffectTimeText_, priceText_, beforeDiscountText_;
  platform::engine::Handle<platform::engine::GameObject> priceContentObject_, beforeDiscountObject_;
  platform::engine::Handle<SelectStatusButton> buyButton_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The scrolling list, which also handles the button that renews the lineup and its waiting time.
class RankingBattleShopScroll : public platform::engine::Behaviour {
 public:
  static RankingBattleShopScroll* Create(platform::engine::GameObject* parent, ItemRewardDialog* itemRewardDialog);
  // Has to come before SetData, which hands these managers to the panels it creates.
  void Initialize(ItemStatusIconControllerManager* iconManager, PlayerDataManager* playerDataManager);
  // The item status dialogs the entries' icons open (before the first SetData).
  void SetItemStatusDialogs(IItemStatusDialogs* itemStatusDialogs) { itemStatusDialogs_ = itemStatusDialogs; }
  // Binds the panels to the current lineup; needed whenever the lineup has changed.
  void SetData();
  // Redraws the existing rows only and keeps their entries.
  void ResetInfo();
  void SetUpdateLineupButton();
  // Has no lasting effect on a hidden list beyond the text's state; OnEnable calls it again.
  void SetUpdateLineupRemainingTimeObserver();
  // The video was earned (or skipped): a new lineup when one is allowed.
  void RefleshLineup();

  RankingBattleDopingPanel* DopingPanel() const { return dopingPanel_.Get(); }
  // The lineup's panels in order (the boost row not included).
  std::vector<RankingBattleShopPanel*> Panels() const;
  AdButton* UpdateLineupButton() const { return updateLineupButton_.Get(); }
  TextEx* UpdateLineupRemainingTimeText() const { return updateLineupRemainingTimeText_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  IItemStatusDialogs* itemStatusDialogs_ = nullptr;
  ItemRewardDialog* itemRewardDialog_ = nullptr;
  ItemStatusIconControllerManager* iconManager_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  SpecialStatusData* refresh_ = nullptr;
  // How many panels of panels_ are in use; those after it are hidden spares kept for a longer
  // lineup.
  size_t shown_ = 0;
  // Lives only while the list is enabled: OnDisable drops it and OnEnable may create it anew.
  platform::async::DisposablePtr updateLineupRemainingTimeObserver_;
  platform::engine::Handle<platform::engine::GameObject> content_;
  platform::engine::Handle<RankingBattleDopingPanel> dopingPanel_;
  std::vector<platform::engine::Handle<RankingBattleShopPanel>> panels_;
  platform::engine::Handle<AdButton> updateLineupButton_;
  platform::engine::Handle<TextEx> updateLineupRemainingTimeText_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Wraps the list in a dialog frame and refreshes it at each opening.
class RankingBattleShopDialog : public BaseDialog {
 public:
  static RankingBattleShopDialog* Create(platform::engine::GameObject* parent, ItemRewardDialog* itemRewardDialog);
  void Initialize(ItemStatusIconControllerManager* iconManager, PlayerDataManager& playerDataManager);
  // Call before the first OpenDialog, since lineup panels take this pointer only when they are
  // created.
  void SetItemStatusDialogs(IItemStatusDialogs* itemStatusDialogs) {
    if (RankingBattleShopScroll* list = scroll_.Get()) list->SetItemStatusDialogs(itemStatusDialogs);
  }
  // Fills the list first, then lets the base class open the dialog.
  void OpenDialog() override;
  RankingBattleShopScroll* Scroll() const { return scroll_.Get(); }

 private:
  platform::engine::Handle<RankingBattleShopScroll> scroll_;
};

}  // namespace Orvane::MainGame::RankingBattle
