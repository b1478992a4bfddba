/*
 * Builds and runs the ranking shop: a dialog with a scrolling list, where one boost row stands
 * above a set of reusable lineup rows. Data flows from the player's ranking controller through the
 * list's SetData into the rows, which look up their master row and currency and draw price,
 * discount and sold state. A purchase takes the currency first, then grants the goods, records the
 * change and redraws. Status and currency callbacks redraw prices as they change, and clock
 * subscriptions drive the two countdowns. Create comes first, then Initialize, then SetData, which
 * fills nothing until the player manager is set.
 */
#include "screens/content/RankingBattleShop.h"

#include <algorithm>
#include <cmath>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Build.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/IWeaponArmorStatus.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "store/master/MasterDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "store/master/StageMasterData.h"
#include "store/records/ProgressRecords.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane::MainGame::RankingBattle {

using platform::engine::GameObject;
using platform::ui::Node;

namespace {

constexpr platform::engine::Color kWhite{1, 1, 1, 1};
// Item ids whose row title is made from the sale count in SetData instead of the item's own name.
constexpr int32_t kLargeGold = 310001;
constexpr int32_t kLargeMatatabi = 310002;

// Replaces the first "{0}" only; the 3 is the length of that placeholder. A text without it comes
// back unchanged.
std::string Format(std::string text, const std::string& value) {
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// Prefers the item's own sprite and falls back to a key built from the id, so id 310001 without a
// sprite gives "item/310001". A null item gives an empty key.
std::string IconKey(const IItemStatusData* item) {
  if (item == nullptr) return {};
  const auto sprite = item->IconSprite();
  return sprite ? sprite->Key() : "item/" + std::to_string(item->Id());
}

// The amount used to colour prices and enable buttons, with any fraction cut off by the cast. A
// missing item counts as 0, so a positive price is then shown as out of reach. The purchases
// themselves test RealQuantity instead.
int64_t Shown(const ItemStatusData* item) {
  return item != nullptr ? static_cast<int64_t>(Utility::NumeralEx(item->Quantity())) : 0;
}

// Returns null without a player manager. Callers read a null status as inactive and add no
// listener to it.
SpecialStatusData* Status(PlayerDataManager* player, SpecialStatusType type) {
  return player != nullptr ? player->GetUserStatusManager().GetData(type) : nullptr;
}

// The price part every row shares: price, former price, currency icon, buy button.
struct PriceParts {
  platform::engine::Handle<GameObject> content, beforeDiscount;
  platform::engine::Handle<TextEx> price, before;
  platform::engine::Handle<platform::ui::Image> icon;
  platform::engine::Handle<SelectStatusButton> buy;
};

// The icon and both texts start empty because the currency differs between rows; the caller sets
// the sprite and UpdatePriceTextAndButton the numbers. The returned content object lets the boost
// row hide the whole block at once, while lineup rows leave it unused.
PriceParts BuildPrice(GameObject& row) {
  PriceParts parts;
  Node content = Node::Under(&row, "PriceContentObject");
  content.Box({240, 110}, {320, 0});
  parts.content = &content.Object();
  Node::Under(content, "PriceIcon").Box({40, 40}, {-90, 30}).AddImage("").Into(parts.icon);
  Kit::Label(Node::Under(content, "PriceText").Box({140, 40}, {10, 30}), "").Into(parts.price);
  Node before = Node::Under(content, "BeforeDiscountObject");
  before.Box({140, 30}, {10, 62});
  parts.beforeDiscount = &before.Object();
  Kit::Label(Node::Under(before, "BeforeDiscountText").Fill(), "", Kit::TextStyle::Small).Into(parts.before);
  parts.buy = SelectStatusButton::Create("BuyButton", &content.Object());
  Node(parts.buy.Get()->GetGameObject()).Box({200, 60}, {0, -25});
  parts.buy.Get()->SetText(ScriptLocalization::Common::GettingItem());
  return parts;
}

}  // namespace

// The product is rounded to single precision before the floor, and this changes results. At the
// 0.65 rate named in the header, the nearest float is about 0.64999998; times 1000 it rounds to
// exactly 650 as a float, so the price is 650, while the same factor multiplied in double
// precision would floor to 649. A price of 99 gives 64.35 and so 64.
int32_t DiscountPrice(int32_t price) {
  return static_cast<int32_t>(std::floor(static_cast<float>(price) * RankingBattleDataController::DiscountRate));
}

// ---- one lineup entry ----

RankingBattleShopPanel* RankingBattleShopPanel::Create(GameObject* parent, const std::string& name) {
  // Only builds the widgets and stores handles to them. Texts and sprites stay empty until
  // SetData, and the buy button does nothing until Initialize gives it a click handler.
  Node root = Node::Under(parent, name);
  root.Prefer(900, 150).AddImage("", {1, 1, 1, 0.9f});
  auto* panel = root.Object().AddComponent<RankingBattleShopPanel>();
  Node icon = Node::Under(root, "ItemIcon");
  icon.Box({110, 110}, {-380, 0}).AddImage("").Into(panel->itemIcon_);
  icon.AddButton([panel] { panel->OnClickIcon(); });
  panel->itemIconButton_ = icon.Object().GetComponent<platform::ui::Button>();
  Node::Under(root, "ItemTypeIconImage").Box({40, 40}, {-300, 45}).AddImage("").Into(panel->itemTypeIconImage_);
  Kit::Label(Node::Under(root, "CountText").Box({110, 30}, {-380, -50}), "", Kit::TextStyle::Small).Into(panel->countText_);
  Kit::Label(Node::Under(root, "NameText").Box({420, 44}, {-60, 40}), "", Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft)
      .Into(panel->nameText_);
  Kit::Label(Node::Under(root, "DescriptionText").Box({420, 80}, {-60, -20}), "", Kit::TextStyle::Small,
             Kit::TextAnchor::UpperLeft)
      .Into(panel->descriptionText_);
  // A weapon's attack or an armour's hit points, in the description's place.
  Node status = Node::Under(root, "StatusObject").Box({420, 60}, {-60, -20});
  Node::Under(status, "StatusIconImage").Box({48, 48}, {-185, 0}).AddImage("").Into(panel->statusIconImage_);
  Kit::Label(Node::Under(status, "StatusNameText").Box({150, 48}, {-80, 0}), "", Kit::TextStyle::Small,
             Kit::TextAnchor::MiddleLeft)
      .Into(panel->statusNameText_);
  Kit::Label(Node::Under(status, "StatusValueText").Box({200, 48}, {100, 0}), "", Kit::TextStyle::Body,
             Kit::TextAnchor::MiddleLeft)
      .Into(panel->statusValueText_);
  panel->statusObject_ = &status.Object();
  // Shares its place with the description, so it stays hidden until SetKind finds a weapon or
  // armour and swaps the two.
  status.Object().SetActive(false);
  PriceParts price = BuildPrice(root.Object());
  panel->priceText_ = price.price;
  panel->beforeDiscountText_ = price.before;
  panel->beforeDiscountObject_ = price.beforeDiscount;
  panel->priceIcon_ = price.icon;
  panel->buyButton_ = price.buy;
  // The cover and the SOLD label are separate children of the row; UpdatePriceTextAndButton
  // switches both on together once the entry is bought.
  Node cover = Node::Under(root, "BlackCoverObject");
  cover.Fill().AddImage("", {0, 0, 0, 0.5f});
  panel->blackCoverObject_ = &cover.Object();
  Node bought = Node::Under(root, "AlreadyBuyObject");
  Kit::Label(bought.Box({240, 60}, {320, 0}), "SOLD");
  panel->alreadyBuyObject_ = &bought.Object();
  return panel;
}

// Call once per panel and before SetData, which stops early while the player manager is null. A
// second call would add another discount listener and overwrite the id needed to remove the first.
// The list calls it right after Create, so reused panels keep their listeners.
void RankingBattleShopPanel::Initialize(IItemStatusDialogs* itemStatusDialogs, ItemRewardDialog* itemRewardDialog,
                                        ItemStatusIconControllerManager* iconManager, PlayerDataManager* playerDataManager) {
  itemStatusDialogs_ = itemStatusDialogs;
  itemRewardDialog_ = itemRewardDialog;
  iconManager_ = iconManager;
  playerDataManager_ = playerDataManager;
  discount_ = Status(playerDataManager, SpecialStatusType::RankingBattleShopDiscount);
  // The callback holds only a weak reference, which expires when the panel object is destroyed, so
  // a later status change does not touch its members.
  std::weak_ptr<bool> alive = alive_;
  if (discount_ != nullptr)
    discountListener_ = discount_->OnChangeActive().Add([this, alive] {
      if (!alive.expired()) UpdatePriceTextAndButton();
    });
  if (SelectStatusButton* buy = buyButton_.Get()) buy->SetClick([this] { BuyItem(); });
}

// Moves the price listener to another currency. The old one is removed first because a reused
// panel may get an entry with a different currency; otherwise the former currency would go on
// redrawing this row, and setting the same currency twice would register two callbacks. An id of 0
// means no listener is registered, and a null currency leaves it so.
void RankingBattleShopPanel::Listen(ItemStatusData* currency) {
  if (useItemStatus_ != nullptr && currencyListener_ != 0) useItemStatus_->OnChangeGameQuantityCallback.Remove(currencyListener_);
  currencyListener_ = 0;
  useItemStatus_ = currency;
  std::weak_ptr<bool> alive = alive_;
  if (useItemStatus_ != nullptr)
    currencyListener_ = useItemStatus_->OnChangeGameQuantityCallback.Add([this, alive] {
      if (!alive.expired()) UpdatePriceTextAndButton();
    });
}

// Binds the panel to one lineup entry by finding the master row with the same id. The entry is
// kept by address, not copied, so that BuyItem can mark it as sold in the player's data. If no row
// matches, row_ stays null and price updates, icon taps and purchases all return without effect.
void RankingBattleShopPanel::SetData(Data::RankingBattleShopSaveData* entry) {
  entry_ = entry;
  row_ = nullptr;
  if (const auto* master = PlayerDataManager::MasterData(); master != nullptr && entry != nullptr)
    for (const auto& r : master->RankingShopMasterDataList())
      if (r.Id() == entry->Id()) {
        row_ = &r;
        break;
      }
  if (row_ == nullptr || playerDataManager_ == nullptr) return;
  itemStatusData_ = playerDataManager_->GetItemStatusData(row_->SaleItemId());
  if (auto* icon = itemIcon_.Get()) icon->SetSprite(IconKey(itemStatusData_));
  // A single item shows no number: a count of 1 gives an empty text, a count of 5 gives "5".
  if (TextEx* t = countText_.Get()) t->SetText(row_->SaleItemCount() == 1 ? "" : std::to_string(row_->SaleItemCount()));
  std::string name = itemStatusData_ != nullptr ? itemStatusData_->Name() : std::string();
  // For these two ids the count goes into the localized text's placeholder, so a count of 3 puts
  // "3" in the title.
  if (row_->SaleItemId() == kLargeMatatabi)
    name = Format(ScriptLocalization::Common::OfflineRewardMatatabiHour(), std::to_string(row_->SaleItemCount()));
  else if (row_->SaleItemId() == kLargeGold)
    name = Format(ScriptLocalization::Common::OfflineRewardGoldHour(), std::to_string(row_->SaleItemCount()));
  if (TextEx* t = nameText_.Get()) t->SetText(name);
  // Switched on again here because SetKind may have hidden it for an earlier entry in this reused
  // panel. This has to run before SetKind, which decides anew.
  if (TextEx* t = descriptionText_.Get()) {
    t->GetGameObject().SetActive(true);
    t->SetRichText(itemStatusData_ != nullptr ? itemStatusData_->Description() : "");
  }
  SetKind();
  // Sets useItemStatus_, which the price icon and the affordability test below both read, so it
  // must come before them.
  Listen(playerDataManager_->GetItemStatusController().GetItemStatusData(row_->UseItemId()));
  if (auto* icon = priceIcon_.Get()) icon->SetSprite(IconKey(useItemStatus_));
  UpdatePriceTextAndButton();
}

// Chooses between description and status line, then picks the type icon. It reads row_ without a
// test, so it may run only after SetData has found a row.
void RankingBattleShopPanel::SetKind() {
  const int32_t id = row_->SaleItemId();
  const ItemKind kind = Define::GetItemKind(id);
  GameObject* status = statusObject_.Get();
  if (status != nullptr) status->SetActive(false);
  // The cast yields null for a null item as well as for one that has no weapon or armour status;
  // both keep the plain description.
  const auto* equipment = dynamic_cast<const IWeaponArmorStatus*>(itemStatusData_);
  // The description is hidden only when there is a value and a place to show it, so the row never
  // loses both texts here.
  if ((kind == ItemKind::Weapon || kind == ItemKind::Armor) && equipment != nullptr && status != nullptr) {
    const bool weapon = kind == ItemKind::Weapon;
    if (TextEx* t = descriptionText_.Get()) t->GetGameObject().SetActive(false);
    status->SetActive(true);
    if (auto* image = statusIconImage_.Get()) image->SetSprite(weapon ? AttackIconSprite : HpIconSprite);
    if (TextEx* t = statusNameText_.Get()) t->SetText(weapon ? ScriptLocalization::Common::Attack() : ScriptLocalization::Common::HP());
    if (TextEx* t = statusValueText_.Get()) t->SetText(NumberUnit::ToReadableString(equipment->Value(), true, true));
  }
  if (auto* image = itemTypeIconImage_.Get()) {
    // Kinds without a case of their own share the general item icon.
    switch (kind) {
      case ItemKind::Weapon: image->SetSprite(WeaponTypeIconSprite); break;
      case ItemKind::Armor: image->SetSprite(ArmorTypeIconSprite); break;
      case ItemKind::SpecialMove: image->SetSprite(SpecialMoveTypeIconSprite); break;
      case ItemKind::Tactics: image->SetSprite(TacticsTypeIconSprite); break;
      default: image->SetSprite(ItemTypeIconSprite); break;
    }
  }
  // Without the dialogs the icon cannot be tapped, so they have to be set before the entry is
  // bound.
  if (platform::ui::Button* button = itemIconButton_.Get())
    button->SetInteractable(itemStatusDialogs_ != nullptr && itemStatusDialogs_->IsButtonEnable(id));
}

// Tests the item kind again on each tap and does not rely on the button's interactable state from
// the last SetData.
void RankingBattleShopPanel::OnClickIcon() {
  if (itemStatusDialogs_ == nullptr || itemStatusData_ == nullptr || row_ == nullptr) return;
  if (!itemStatusDialogs_->IsButtonEnable(row_->SaleItemId())) return;
  itemStatusDialogs_->OpenDialog(*itemStatusData_);
}

bool RankingBattleShopPanel::IsDiscount() const { return discount_ != nullptr && discount_->IsActive(); }
int32_t RankingBattleShopPanel::DefaultPrice() const { return row_ != nullptr ? row_->UseItemCount() : 0; }
// Worked out on every call, so a discount that starts or ends while the shop is open counts for
// the next redraw and the next purchase.
int32_t RankingBattleShopPanel::Price() const { return IsDiscount() ? DiscountPrice(DefaultPrice()) : DefaultPrice(); }

// Redraws everything that depends on the discount, the currency amount or the sold state. It reads
// all of them afresh, so it can be called at any time and in any number; without a row it leaves
// the widgets alone.
void RankingBattleShopPanel::UpdatePriceTextAndButton() {
  if (row_ == nullptr) return;
  if (TextEx* t = priceText_.Get()) t->SetText(std::to_string(Price()));
  if (GameObject* o = beforeDiscountObject_.Get()) o->SetActive(IsDiscount());
  if (TextEx* t = beforeDiscountText_.Get()) t->SetText(std::to_string(DefaultPrice()));
  // Holding exactly the price is enough: 650 against a price of 650 is affordable, 649 is not and
  // turns the price red.
  const bool affordable = Shown(useItemStatus_) >= Price();
  if (TextEx* t = priceText_.Get()) t->SetColor(affordable ? kWhite : ColorDefine::Red);
  // IsSale means this entry has been sold to the player; it has nothing to do with the discount.
  // It swaps the buy button for the cover and the SOLD label.
  const bool bought = entry_ != nullptr && entry_->IsSale();
  if (SelectStatusButton* buy = buyButton_.Get()) {
    buy->SetPossible(affordable, affordable);
    buy->GetGameObject().SetActive(!bought);
  }
  if (GameObject* o = alreadyBuyObject_.Get()) o->SetActive(bought);
  if (GameObject* o = blackCoverObject_.Get()) o->SetActive(bought);
}

// Buys the entry at the current price. Every refusal comes before the first change, so a failed
// attempt grants nothing and leaves the entry unsold.
void RankingBattleShopPanel::BuyItem() {
  // The IsSale test stops a second purchase of the same entry, for example from a repeated tap.
  if (row_ == nullptr || entry_ == nullptr || entry_->IsSale() || useItemStatus_ == nullptr) return;
  // Compares with the real amount, not the shown one that colours the price. Use is reached only
  // when the amount suffices, and if it still returns false no item is handed out.
  if (Price() > static_cast<int64_t>(Utility::NumeralEx(useItemStatus_->RealQuantity())) || !useItemStatus_->Use(Price()))
    return;
  // Copied out of the master row because the callback below may run later, when this panel could
  // already show another entry.
  const AddItemData data(row_->SaleItemId(), row_->SaleItemCount());
  playerDataManager_->AddItemReal(data, PaymentType::Free);
  // Set before the redraw, which reads it to hide the buy button, and before Dirty is called on
  // the controller that holds the lineup.
  entry_->SetIsSale(true);
  UpdatePriceTextAndButton();
  playerDataManager_->GetRankingBattleDataController().Dirty();
  // Local copies let the callback work without reading the panel's members.
  ItemRewardDialog* reward = itemRewardDialog_;
  ItemStatusIconControllerManager* icons = iconManager_;
  std::weak_ptr<bool> alive = alive_;
  // Sends the bought item to the icon manager, starting from the reward dialog's icon or from the
  // zero position without a dialog. The real grant was already made by AddItemReal, so returning
  // early here does not undo the purchase.
  auto fly = [alive, reward, icons, data] {
    if (alive.expired() || icons == nullptr) return;
    icons->AddItemGame(std::vector<AddItemData>{data}, reward != nullptr ? reward->IconPosition() : platform::engine::Vector2{},
                       true);
  };
  // The dialog receives the icon step as its callback; without a dialog that step runs at once.
  if (reward != nullptr)
    reward->OpenDialog(ScriptLocalization::Common::GettingItem(), data, fly, true);
  else
    fly();
}

void RankingBattleShopPanel::OnDestroy() {
  *alive_ = false;
  // The callback list belongs to the currency object, not to the panel, so the entry has to be
  // taken out by its id.
  if (useItemStatus_ != nullptr && currencyListener_ != 0) useItemStatus_->OnChangeGameQuantityCallback.Remove(currencyListener_);
  if (discount_ != nullptr && discountListener_ != 0) discount_->OnChangeActive().Remove(discountListener_);
}

// ---- the boost ----

RankingBattleDopingPanel* RankingBattleDopingPanel::Create(GameObject* parent, const std::string& name) {
  // Builds the boost row on the same price block as the lineup rows. Its currency never changes,
  // so the price icon is fixed here instead of at each SetData.
  Node root = Node::Under(parent, name);
  root.Prefer(900, 150).AddImage("", {1, 0.95f, 0.85f, 0.95f});
  auto* panel = root.Object().AddComponent<RankingBattleDopingPanel>();
  Node::Under(root, "ItemIcon").Box({110, 110}, {-380, 0}).AddImage("ui/ranking/doping");
  Kit::Label(Node::Under(root, "DescriptionText").Box({420, 110}, {-60, 0}), "", Kit::TextStyle::Small,
             Kit::TextAnchor::MiddleLeft)
      .Into(panel->descriptionText_);
  PriceParts price = BuildPrice(root.Object());
  panel->priceContentObject_ = price.content;
  panel->priceText_ = price.price;
  panel->beforeDiscountText_ = price.before;
  panel->beforeDiscountObject_ = price.beforeDiscount;
  panel->buyButton_ = price.buy;
  if (auto* icon = price.icon.Get()) icon->SetSprite("item/300001");
  // Lies in the same place as the price block; SetDopingEffectTimer shows one of the two at a
  // time.
  Kit::Label(Node::Under(root, "DopingEffectTimeText").Box({240, 60}, {320, 0}), "").Into(panel->dopingEffectTimeText_);
  return panel;
}

// Call once: the listeners are added without keeping an id, so a second call would register them
// again. One refresh callback serves both the discount and the gem amount, since either can change
// the price display or the button.
void RankingBattleDopingPanel::Initialize(ItemRewardDialog* itemRewardDialog, PlayerDataManager* playerDataManager) {
  itemRewardDialog_ = itemRewardDialog;
  playerDataManager_ = playerDataManager;
  discount_ = Status(playerDataManager, SpecialStatusType::RankingBattleShopDiscount);
  std::weak_ptr<bool> alive = alive_;
  auto refresh = [this, alive] {
    if (!alive.expired()) UpdatePriceTextAndButton();
  };
  if (discount_ != nullptr) discount_->OnChangeActive() += refresh;
  if (playerDataManager != nullptr) {
    gem_ = playerDataManager->GetItemStatusController().GetItemStatusData(ItemType::Gem);
    if (gem_ != nullptr) gem_->OnChangeGameQuantityCallback += refresh;
    if (TextEx* t = descriptionText_.Get())
      t->SetRichText(playerDataManager->GetRankingBattleDataController().GetDopingItemStatusData().Description());
  }
  if (SelectStatusButton* buy = buyButton_.Get()) buy->SetClick([this] { BuyItem(); });
  // Shows the current state at once, including a boost that is already running.
  SetData();
}

// Run on each opening of the shop, so a boost that started or ended in the meantime is shown
// correctly.
void RankingBattleDopingPanel::SetData() {
  SetDopingEffectTimer();
  UpdatePriceTextAndButton();
}

// The fixed 1000 gems, or 650 while the discount is active. A missing discount status means the
// full price.
int32_t RankingBattleDopingPanel::Price() const {
  return discount_ != nullptr && discount_->IsActive() ? DiscountPrice(DefaultPrice()) : DefaultPrice();
}

// Shows either the price block or the remaining time, and follows the clock only while a boost
// runs. It can be called repeatedly, because each call replaces the former subscription.
void RankingBattleDopingPanel::SetDopingEffectTimer() {
  if (playerDataManager_ == nullptr) return;
  RankingBattleDataController& league = playerDataManager_->GetRankingBattleDataController();
  const bool active = league.IsDopingEffect();
  if (TextEx* t = dopingEffectTimeText_.Get()) t->GetGameObject().SetActive(active);
  if (GameObject* o = priceContentObject_.Get()) o->SetActive(!active);
  // Dropped before the early return below, so no old countdown keeps running when the boost is
  // over, and two never run side by side.
  if (timer_) timer_->Dispose();
  timer_ = nullptr;
  Utility::UserCommonManager* clock = AppRootUserCommon();
  if (!active || clock == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  // Shared by pointer because std::function may copy the lambda and all copies must see the same
  // flag. It also covers a tick that arrives before Subscribe has returned, when timer_ is still
  // empty and cannot be disposed.
  auto over = std::make_shared<bool>(false);
  timer_ = clock->NowTime().Subscribe(std::function<void(const int64_t&)>([this, alive, over](const int64_t& now) {
    if (alive.expired() || *over) return;
    RankingBattleDataController& shown = playerDataManager_->GetRankingBattleDataController();
    // With an end time of 5000, a tick at 4990 leaves 10 and updates the text; the tick at 5000
    // leaves 0 and ends the countdown.
    const int64_t left = shown.DopingEffectEndTime() - now;
    if (left > 0 && shown.IsDopingEffect()) {
      if (TextEx* t = dopingEffectTimeText_.Get()) t->SetText(Utility::UserCommonManager::GetTimeFormatMinute(left));
      return;
    }
    *over = true;
    // The end of the boost is handled once: the price block returns, the subscription is dropped,
    // and the redraw lets the button be enabled again if the gems suffice.
    if (TextEx* t = dopingEffectTimeText_.Get()) t->GetGameObject().SetActive(false);
    if (GameObject* o = priceContentObject_.Get()) o->SetActive(true);
    if (timer_) timer_->Dispose();
    UpdatePriceTextAndButton();
  }));
}

// Unlike in a lineup row, the price also turns red while a boost is running, even with enough
// gems, because colour and button follow the same condition.
void RankingBattleDopingPanel::UpdatePriceTextAndButton() {
  if (playerDataManager_ == nullptr) return;
  const bool discounted = discount_ != nullptr && discount_->IsActive();
  if (TextEx* t = priceText_.Get()) t->SetText(std::to_string(Price()));
  if (GameObject* o = beforeDiscountObject_.Get()) o->SetActive(discounted);
  if (TextEx* t = beforeDiscountText_.Get()) t->SetText(std::to_string(DefaultPrice()));
  // A running boost cannot be bought again.
  const bool possible = Shown(gem_) >= Price() && !playerDataManager_->GetRankingBattleDataController().IsDopingEffect();
  if (TextEx* t = priceText_.Get()) t->SetColor(possible ? kWhite : ColorDefine::Red);
  if (SelectStatusButton* buy = buyButton_.Get()) buy->SetPossible(possible, possible);
}

// Same order as a lineup purchase: all refusals first, then payment, then the effect.
void RankingBattleDopingPanel::BuyItem() {
  if (playerDataManager_ == nullptr || gem_ == nullptr) return;
  RankingBattleDataController& league = playerDataManager_->GetRankingBattleDataController();
  // Tested before the payment, so no gems are taken while a boost is still running.
  if (league.IsDopingEffect()) return;
  if (Price() > static_cast<int64_t>(Utility::NumeralEx(gem_->RealQuantity())) || !gem_->Use(Price())) return;
  // Minutes become seconds here; a DopingMinute of 30 would start 1800 seconds. The reward dialog
  // below gets the same number as its count.
  league.StartDopingEffect(RankingBattleDataController::DopingMinute * 60);
  // Must follow StartDopingEffect, because it asks the controller whether a boost is running
  // before it swaps the price for the countdown.
  SetDopingEffectTimer();
  UpdatePriceTextAndButton();
  league.Dirty();
  // No callback is passed: the boost is not an item added through AddItemReal, so there is no icon
  // to send on.
  if (itemRewardDialog_ != nullptr)
    itemRewardDialog_->OpenDialog(ScriptLocalization::Common::GettingItem(),
                                  AddItemData(-1, RankingBattleDataController::DopingMinute * 60), nullptr, true);
}

void RankingBattleDopingPanel::OnDestroy() {
  *alive_ = false;
  // The clock holds the subscription, so it has to be ended here or the ticks would go on.
  if (timer_) timer_->Dispose();
}

// ---- the list ----

RankingBattleShopScroll* RankingBattleShopScroll::Create(GameObject* parent, ItemRewardDialog* itemRewardDialog) {
  // Builds the frame of the list and the boost row only. Lineup panels are made later by SetData,
  // when the number of entries is known.
  Node root = Node::Under(parent, "RankingBattleShopScroll");
  root.Fill();
  auto* list = root.Object().AddComponent<RankingBattleShopScroll>();
  list->itemRewardDialog_ = itemRewardDialog;
  Node viewport = Node::Under(root, "Viewport");
  viewport.Fill({0, 0, 0, 120}).AddMask();
  Node content = Node::Under(viewport, "Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Column(8);
  // The content takes its height from the preferred heights of its rows, so the scroll range grows
  // when SetData adds panels.
  content.With<platform::ui::ContentSizeFitter>(
      [](platform::ui::ContentSizeFitter& f) { f.SetVerticalFit(platform::ui::ContentSizeFitter::FitMode::PreferredSize); });
  root.AddScrollView(&content.Rect(), false, true);
  list->content_ = &content.Object();
  // Created before any lineup panel, which makes it the first child of the column and so the top
  // row.
  list->dopingPanel_ = RankingBattleDopingPanel::Create(&content.Object(), "RankingBattleDopingPanel");
  AdButton* refresh = CommonButton::Create<AdButton>("UpdateLineupButton", &root.Object());
  Node(refresh->GetGameObject()).Box({300, 90}, {-200, 0}, {0.5f, 0}).Pivot({0.5f, 0});
  refresh->SetText("Refresh");
  list->updateLineupButton_ = refresh;
  Kit::Label(Node::Under(root, "UpdateLineupRemainingTimeText").Box({300, 60}, {200, 20}, {0.5f, 0}), "")
      .Into(list->updateLineupRemainingTimeText_);
  return list;
}

// Must run before SetData, which passes these managers on to each lineup panel it creates; panels
// made earlier would not receive later values. The boost row already exists and is initialized
// here.
void RankingBattleShopScroll::Initialize(ItemStatusIconControllerManager* iconManager,
                                         PlayerDataManager* playerDataManager) {
  iconManager_ = iconManager;
  playerDataManager_ = playerDataManager;
  refresh_ = Status(playerDataManager, SpecialStatusType::RankingBattleShopReflesh);
  std::weak_ptr<bool> alive = alive_;
  if (refresh_ != nullptr)
    refresh_->OnChangeActive() += [this, alive] {
      if (!alive.expired()) SetUpdateLineupButton();
    };
  if (RankingBattleDopingPanel* doping = dopingPanel_.Get()) doping->Initialize(itemRewardDialog_, playerDataManager);
  // The ad button calls back into RefleshLineup, so the lineup is renewed from there and not
  // directly by the tap.
  if (AdButton* refresh = updateLineupButton_.Get())
    refresh->SetClickReward(AdVideo::RankingBattleShop, [this, alive] {
      if (!alive.expired()) RefleshLineup();
    });
  SetUpdateLineupButton();
}

// Collects the entries to show, adds panels if there are too few, then binds them in order. Panels
// are reused and never removed: after six entries and then five, the sixth panel stays in the list
// but is hidden.
void RankingBattleShopScroll::SetData() {
  if (playerDataManager_ == nullptr) return;
  auto& lineup = playerDataManager_->GetRankingBattleDataController().RankingBattleShopSaveDataList();
  const bool training = playerDataManager_->IsRelease(ReleaseContentDefine::TrainingContent);
  const auto* master = PlayerDataManager::MasterData();
  // Holds addresses inside the controller's own list, which is why the lineup is taken by
  // reference; the panels write the sold state through them.
  std::vector<Data::RankingBattleShopSaveData*> shown;
  for (auto& entry : lineup) {
    bool protein = false;
    if (master != nullptr)
      for (const auto& row : master->RankingShopMasterDataList())
        if (row.Id() == entry.Id()) protein = row.SaleItemId() == static_cast<int32_t>(ItemType::Protein);
    // Protein is of no use before training opens.
    if (protein && !training) continue;
    shown.push_back(&entry);
  }
  GameObject* content = content_.Get();
  // Creates only the missing panels, so each one goes through Initialize exactly once.
  while (content != nullptr && panels_.size() < shown.size()) {
    RankingBattleShopPanel* panel = RankingBattleShopPanel::Create(content, "RankingBattleShopPanel" + std::to_string(panels_.size()));
    panel->Initialize(itemStatusDialogs_, itemRewardDialog_, iconManager_, playerDataManager_);
    panels_.emplace_back(panel);
  }
  shown_ = shown.size();
  for (size_t i = 0; i < panels_.size(); ++i) {
    RankingBattleShopPanel* panel = panels_[i].Get();
    if (panel == nullptr) continue;
    panel->GetGameObject().SetActive(i < shown_);
    if (i < shown_) panel->SetData(shown[i]);
  }
  if (RankingBattleDopingPanel* doping = dopingPanel_.Get()) doping->SetData();
}

// Redraws prices and sold states without binding the panels to other entries; use SetData when the
// lineup itself has changed.
void RankingBattleShopScroll::ResetInfo() {
  for (RankingBattleShopPanel* panel : Panels()) panel->UpdatePriceTextAndButton();
  if (RankingBattleDopingPanel* doping = dopingPanel_.Get()) doping->SetData();
}

// The new lineup has to exist before SetData binds the panels to it, and the button is updated
// last because the renewal can change whether another one is possible.
void RankingBattleShopScroll::RefleshLineup() {
  if (playerDataManager_ == nullptr) return;
  playerDataManager_->GetRankingBattleDataController().RefleshShopLineup();
  SetData();
  ResetInfo();
  SetUpdateLineupButton();
}

// Two separate conditions: the refresh status decides whether the button is seen, the controller
// whether it can be pressed. With the status active but no renewal possible, the button is visible
// but disabled and the waiting time is shown.
void RankingBattleShopScroll::SetUpdateLineupButton() {
  AdButton* button = updateLineupButton_.Get();
  if (button == nullptr || playerDataManager_ == nullptr) return;
  const bool status = refresh_ != nullptr && refresh_->IsActive();
  const bool possible = playerDataManager_->GetRankingBattleDataController().IsPossibleUpdateShopLineup();
  button->GetGameObject().SetActive(status);
  button->SetIsEnable(possible);
  button->SetAd(possible);
  SetUpdateLineupRemainingTimeObserver();
}

// Shows the waiting time and subscribes to the clock only while it has something to count and the
// list is visible. When the list is hidden it returns after setting the text's state, and OnEnable
// calls it again.
void RankingBattleShopScroll::SetUpdateLineupRemainingTimeObserver() {
  TextEx* text = updateLineupRemainingTimeText_.Get();
  const RankingBattleDataController* league =
      playerDataManager_ != nullptr ? &playerDataManager_->GetRankingBattleDataController() : nullptr;
  const bool waiting = league != nullptr && refresh_ != nullptr && refresh_->IsActive() && !league->IsPossibleUpdateShopLineup();
  if (text != nullptr) text->GetGameObject().SetActive(waiting);
  Utility::UserCommonManager* clock = AppRootUserCommon();
  if (!GetGameObject().ActiveInHierarchy() || !waiting || clock == nullptr) return;
  // Several events lead here, so the former subscription is replaced to keep a single one.
  if (updateLineupRemainingTimeObserver_) updateLineupRemainingTimeObserver_->Dispose();
  std::weak_ptr<bool> alive = alive_;
  auto done = std::make_shared<bool>(false);
  updateLineupRemainingTimeObserver_ =
      clock->NowTime().Subscribe(std::function<void(const int64_t&)>([this, alive, done, league](const int64_t&) {
        if (alive.expired() || *done) return;
        // The tick's own time is ignored; the controller decides both whether the wait is over and
        // how much is left.
        if (league->IsPossibleUpdateShopLineup()) {
          *done = true;
          if (updateLineupRemainingTimeObserver_) updateLineupRemainingTimeObserver_->Dispose();
          // This leads back into the present method, but a renewal is now possible, so it is no
          // longer waiting and returns without a new subscription.
          SetUpdateLineupButton();
          return;
        }
        if (TextEx* t = updateLineupRemainingTimeText_.Get())
          t->SetText(Utility::UserCommonManager::GetTimeFormatHour(league->PossibleUpdateShopLineupRemainingTime()));
      }));
}

// Leaves out the hidden spare panels. The second bound matters when no panels could be created and
// shown_ is larger than the list.
std::vector<RankingBattleShopPanel*> RankingBattleShopScroll::Panels() const {
  std::vector<RankingBattleShopPanel*> out;
  for (size_t i = 0; i < shown_ && i < panels_.size(); ++i) out.push_back(panels_[i].Get());
  return out;
}

// Restarts the countdown that OnDisable stopped. If it runs before Initialize, the null player
// manager makes the call return at once.
void RankingBattleShopScroll::OnEnable() { SetUpdateLineupButton(); }

// Ends the ticks while the list is hidden, since nobody sees the text then.
void RankingBattleShopScroll::OnDisable() {
  if (updateLineupRemainingTimeObserver_) updateLineupRemainingTimeObserver_->Dispose();
  updateLineupRemainingTimeObserver_ = nullptr;
}

void RankingBattleShopScroll::OnDestroy() {
  *alive_ = false;
  if (updateLineupRemainingTimeObserver_) updateLineupRemainingTimeObserver_->Dispose();
}

// ---- the dialog ----

RankingBattleShopDialog* RankingBattleShopDialog::Create(GameObject* parent, ItemRewardDialog* itemRewardDialog) {
  // The list is placed in the frame's body, and the dialog starts hidden until OpenDialog.
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "RankingBattleShopDialog", {960, 1500}, "Shop");
  auto* dialog = frame.root.Object().AddComponent<RankingBattleShopDialog>();
  dialog->scroll_ = RankingBattleShopScroll::Create(&frame.body.Object(), itemRewardDialog);
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

// Only the address of the player manager is passed on, so it must outlive the dialog's contents.
void RankingBattleShopDialog::Initialize(ItemStatusIconControllerManager* iconManager, PlayerDataManager& playerDataManager) {
  if (RankingBattleShopScroll* list = scroll_.Get()) list->Initialize(iconManager, &playerDataManager);
}

// Fills the list before the base class opens the dialog, so each opening starts from the current
// lineup, prices and boost state.
void RankingBattleShopDialog::OpenDialog() {
  if (RankingBattleShopScroll* list = scroll_.Get()) list->SetData();
  BaseDialog::OpenDialog();
}

}  // namespace Orvane::MainGame::RankingBattle
