/*
 * Builds the rows of the gem tab in code and fills them from the player's shop state.
 * UIShopContent keeps the lineup last given to SetData, and ShopUpdate matches it against
 * ShopDataController to draw the gem pack rows, so a redraw needs no new lineup. FreeGemPanel
 * switches between the free gems and the offerwall on a flag that a claim clears. Create only sets
 * up the objects; Initialize must follow to hand over the player data, and until then ShopUpdate
 * and a tap on the free gems return without doing anything.
 */
#include "screens/shop/UIShopContent.h"

#include <fmt/format.h>

#include "core/ColorDefine.h"
#include "core/IntegerEx.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Build.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/ShopText.h"
#include "services/PurchaseManager.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/SoundManager.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemType.h"
#include "state/player/MessageDataManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {

constexpr float kPanelWidth = 640;
constexpr float kGemPanelHeight = 150;
constexpr float kFreeGemHeight = 170;
constexpr int32_t kGemId = static_cast<int32_t>(ItemType::Gem);

// Every scroll movement of a shop list plays the scroll sound.
void ScrollSound(ui::ScrollRect* scroll) {
  if (scroll == nullptr) return;
  platform::engine::Handle<ui::ScrollRect> alive(scroll);
  scroll->OnValueChanged().Connect([alive](ui::Vector2) {
    // The sound manager is looked up at each scroll event instead of being kept, and the list is
    // held by a handle, so either of them may be gone by then and the event is simply silent.
    if (SoundManager* sound = AppRootSound(); sound != nullptr && alive.Get() != nullptr)
      sound->ScrollOnValueChanged(*alive.Get());
  });
}

}  // namespace

// Three cases end in the placeholder text: no purchase manager, a product the manager does not
// return, and a product whose localized price is still empty. The last check keeps a button from
// showing no text at all.
std::string ShopPriceText(ShopItemType type) {
  if (PurchaseManager* purchase = AppRootPurchase())
    if (const platform::sdk::Product* product = purchase->GetProduct(type))
      if (!product->metadata.localizedPriceString.empty()) return product->metadata.localizedPriceString;
  return ShopText::NoPrice;
}

// ---- gem pack panel ----

ShopGemPanel* ShopGemPanel::Create(GameObject* parent) {
  ui::Node root = ui::Node::Under(parent, "ShopGemPanel");
  root.Box({kPanelWidth, kGemPanelHeight}).Prefer(kPanelWidth, kGemPanelHeight).AddImage("Frame/Panel", {1, 0.97f, 0.9f, 1});
  auto* panel = root.Object().AddComponent<ShopGemPanel>();
  ui::Node icon = root.Child("GemIcon");
  icon.Box({96, 96}, {70, 0}, {0, 0.5f}).AddImage("IconItem_0001");
  Kit::Label(root.Child("TitleText").Box({300, 60}, {140, 25}, {0, 0.5f}).Pivot({0, 0.5f}), "", Kit::TextStyle::Body,
             Kit::TextAnchor::MiddleLeft)
      .Into(panel->titleText_);
  Kit::Label(root.Child("GreatValueText").Box({300, 40}, {140, -30}, {0, 0.5f}).Pivot({0, 0.5f}), "",
             Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft)
      .Into(panel->greatValueText_);
  auto* button = CommonScrollButton::Create<CommonScrollButton>("Button", &root.Object());
  ui::Node(button->GetGameObject()).Box({180, 80}, {-110, 0}, {1, 0.5f});
  // The click is wired before any action exists. It reads onClick_ at the moment of the tap, so
  // Initialize can supply the action later, and a tap before that does nothing.
  button->SetClick([panel] {
    if (panel->onClick_) panel->onClick_();
  });
  panel->button_ = button;
  return panel;
}

void ShopGemPanel::Initialize(ui::ScrollRect* scroll, std::function<void()> onClick) {
  onClick_ = std::move(onClick);
  if (CommonScrollButton* button = button_.Get()) button->SetScroll(scroll);
}

// Can be called again on a panel already in use: title, bonus line and price are all written anew,
// and the bonus line is switched on or off each time.
void ShopGemPanel::SetData(const ShopData& shopData) {
  // Only the address is kept, so the ShopData must outlive its use through GetShopData.
  shopData_ = &shopData;
  const Utility::IntegerEx total = shopData.GetGemCount();
  // The bonus is what the pack gives beyond its paid gems. With a total of 1200 and 1000 paid, the
  // title shows 1200 and the red line shows 200.
  const int64_t bonus = total.Value() - shopData.PaidGemCount();
  if (TextEx* title = titleText_.Get()) title->SetRichText(ShopText::Format(Common::Gems(), total.ToNormalString()));
  if (TextEx* great = greatValueText_.Get()) {
    // With 1000 in total and 1000 paid the bonus is 0 and the whole line is hidden, which also
    // hides text left from an earlier pack.
    great->GetGameObject().SetActive(bonus > 0);
    if (bonus > 0)
      great->SetRichText(ShopText::Colored(ShopText::Format(Common::GreatValue2(), bonus), ColorDefine::Red));
  }
  if (CommonScrollButton* button = button_.Get()) button->SetText(ShopPriceText(shopData.ShopItemType()));
}

// ---- free gems ----

FreeGemPanel* FreeGemPanel::Create(GameObject* parent) {
  ui::Node root = ui::Node::Under(parent, "FreeGemPanel");
  root.Box({kPanelWidth, kFreeGemHeight}).Prefer(kPanelWidth, kFreeGemHeight).AddImage("Frame/Panel", {0.9f, 1, 0.95f, 1});
  auto* panel = root.Object().AddComponent<FreeGemPanel>();
  // The free gems and the offerwall are two parts that each fill the same panel, so they lie on
  // top of each other and SetPanel must show one at a time.
  ui::Node free = root.Child("FreeGem").Fill();
  panel->freeGemPanel_ = &free.Object();
  panel->freeGemCountIcon_ = ItemCountIcon::Create("FreeGemCountIcon", &free.Object(), 96);
  ui::Node(panel->freeGemCountIcon_.Get()->GetGameObject()).Box({96, 96}, {70, 0}, {0, 0.5f});
  Kit::Label(free.Child("FreeGemText").Box({300, 60}, {140, 0}, {0, 0.5f}).Pivot({0, 0.5f}), "", Kit::TextStyle::Body,
             Kit::TextAnchor::MiddleLeft)
      .Into(panel->freeGemText_);
  SelectStatusButton* button = SelectStatusButton::Create("FreeGemButton", &free.Object());
  ui::Node(button->GetGameObject()).Box({180, 80}, {-110, 0}, {1, 0.5f});
  button->SetText(ScriptLocalization::Common::Get());
  button->SetClick([panel] { panel->OnClickFreeGem(); });
  panel->freeGemButton_ = button;
  ui::Node offerwall = root.Child("Offerwall").Fill();
  panel->offerwallPanel_ = &offerwall.Object();
  Kit::Label(offerwall.Child("OfferwallText").Box({360, 60}, {40, 0}, {0, 0.5f}).Pivot({0, 0.5f}),
             "Offerwall", Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft);
  ui::Node offerButton = offerwall.Child("OfferwallPanelButton").Box({180, 80}, {-110, 0}, {1, 0.5f});
  Kit::Label(offerButton.AddImage("Button/Default").AddButton(), "Offerwall");
  panel->offerwallPanelButton_ = offerButton.Object().GetComponent<ui::Button>();
  // Both parts start hidden. Which one appears is not known until Initialize has the player data
  // and calls SetPanel.
  offerwall.Object().SetActive(false);
  free.Object().SetActive(false);
  return panel;
}

float FreeGemPanel::Height() const { return kFreeGemHeight; }

void FreeGemPanel::Initialize(PlayerDataManager& playerDataManager,
                              ItemStatusIconControllerManager* itemStatusIconControllerManager,
                              ItemRewardDialog* itemRewardDialog, FreeGemKind freeGemKind) {
  // The player data and the kind are stored first because SetPanel, called at the end, reads both
  // to look up the flag.
  playerDataManager_ = &playerDataManager;
  icons_ = itemStatusIconControllerManager;
  itemRewardDialog_ = itemRewardDialog;
  freeGemKind_ = freeGemKind;
  if (GameObject* offerwall = offerwallPanel_.Get()) offerwall->SetActive(false);
  if (ui::Button* button = offerwallPanelButton_.Get()) {
    // Clearing first keeps a repeated Initialize from stacking listeners, which would open the
    // offerwall several times for one tap.
    button->OnClick().Clear();
    button->OnClick().Connect([player = playerDataManager_] {
      if (AdManager* ads = AppRootAd()) player->GetMessageDataManager().ShowOfferwall(*ads);
      else player->GetMessageDataManager().ShowOfferwall();
    });
  }
  if (GameObject* free = freeGemPanel_.Get()) free->SetActive(false);
  // The icon, the text and the grant in OnClickFreeGem all use this same constant, so the amount
  // shown and the amount given cannot drift apart.
  constexpr int32_t count = ShopDataController::OfferwallGemCount;
  if (ItemCountIcon* icon = freeGemCountIcon_.Get())
    icon->SetData(playerDataManager.GetItemStatusData(kGemId), Utility::IntegerEx(count));
  if (TextEx* text = freeGemText_.Get()) text->SetRichText(ShopText::Format(Common::FreeGemOnceDay(), count));
  if (TextEx* text = freeGemCountText_.Get()) text->SetText(std::to_string(count));
  const bool can = playerDataManager.GetShopDataController().IsFreeGemReceave(freeGemKind_);
  if (SelectStatusButton* button = freeGemButton_.Get()) {
    button->SetIsEnable(true);
    // The badge follows the claim flag: it is lit only while the free gems of this kind can still
    // be taken.
    if (NoticeIcon* badge = button->Badge()) badge->GetGameObject().SetActive(can);
  }
  SetPanel();
}

// Shows exactly one of the two parts from the current flag. Without player data the flag counts as
// false, so the offerwall part is the one shown.
void FreeGemPanel::SetPanel() {
  const bool can = playerDataManager_ != nullptr && playerDataManager_->GetShopDataController().IsFreeGemReceave(freeGemKind_);
  if (GameObject* free = freeGemPanel_.Get()) free->SetActive(can);
  if (GameObject* offerwall = offerwallPanel_.Get()) offerwall->SetActive(!can);
}

void FreeGemPanel::OnClickFreeGem() {
  if (playerDataManager_ == nullptr) return;
  ShopDataController& shop = playerDataManager_->GetShopDataController();
  // A second tap finds the button disabled; the flag guards a tap that got through.
  if (!shop.IsFreeGemReceave(freeGemKind_)) return;
  // The flag is cleared before anything is granted, so a second call during the grant or the
  // dialog stops at the check above. SetPanel then reads the cleared flag and swaps in the
  // offerwall.
  shop.SetFreeGemReceaveFlag(freeGemKind_, false);
  SetPanel();
  SelectStatusButton* button = freeGemButton_.Get();
  if (button != nullptr) button->SetIsEnable(false);
  const std::vector<AddItemData> list{AddItemData(kGemId, ShopDataController::OfferwallGemCount)};
  // The gems are added to the player before the dialog opens, so the grant does not depend on the
  // dialog being closed or on this panel still existing.
  playerDataManager_->AddItemReal(list, PaymentType::Free);
  // The callback may run long after this method has returned, so it owns a copy of the list and
  // holds the icon manager and the button by handle. It uses nothing of the panel itself.
  auto fly = [icons = icons_, list, from = button != nullptr ? &button->GetGameObject() : nullptr,
              fromAlive = platform::engine::Handle<GameObject>(button != nullptr ? &button->GetGameObject() : nullptr)] {
    (void)from;
    ItemStatusIconControllerManager* manager = icons.Get();
    if (manager == nullptr) return;
    platform::engine::Vector2 at{};
    // The start point is read when the callback runs. If the button has been destroyed by then,
    // the default position is used.
    if (GameObject* go = fromAlive.Get()) {
      const auto p = go->GetTransform().Position();
      at = {p.x, p.y};
    }
    manager->AddItemGame(list, at, true);
  };
  // Without a dialog there is no closing to wait for, so the icons are handed over at once.
  if (ItemRewardDialog* dialog = itemRewardDialog_.Get()) dialog->OpenDialog("", list, fly, true);
  else fly();
}

// ---- gem tab ----

UIShopContent* UIShopContent::Create(GameObject* parent, ItemRewardDialog* itemRewardDialog) {
  ui::Node root = ui::Node::Under(parent, "UIShopContent");
  root.Fill();
  auto* tab = root.Object().AddComponent<UIShopContent>();
  tab->itemRewardDialog_ = itemRewardDialog;
  ui::Node scroll = root.Child("Scroll").Fill();
  ui::Node content = scroll.Child("Content");
  // Anchored and pivoted at the top edge, so the column grows downward as rows are added.
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Column(10, {0, 0, 60, 40});
  // The fitter sets the height of the content from the preferred heights of its rows, which each
  // panel declares through Prefer. The scroll range depends on that height.
  content.With<ui::ContentSizeFitter>(
      [](ui::ContentSizeFitter& f) { f.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize); });
  if (auto* column = content.Object().GetComponent<ui::VerticalLayoutGroup>()) {
    column->SetChildAlignment(ui::TextAnchor::UpperCenter);
    // The column only places the rows. Their width and height stay as the panels set them in their
    // own Create.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
  }
  scroll.AddScrollView(&content.Rect(), false, true);
  tab->scroll_ = scroll.Object().GetComponent<ui::ScrollRect>();
  tab->content_ = &content.Object();
  tab->freeGemPanel_ = FreeGemPanel::Create(&content.Object());
  ui::Node loading = root.Child("LoadingAnimation").Box({200, 60});
  Kit::Label(loading, "...");
  tab->loading_ = &loading.Object();
  return tab;
}

void UIShopContent::Initialize(PlayerDataManager& playerDataManager,
                               ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  playerDataManager_ = &playerDataManager;
  ScrollSound(scroll_.Get());
  if (GameObject* loading = loading_.Get()) loading->SetActive(true);
  if (FreeGemPanel* free = freeGemPanel_.Get())
    free->Initialize(playerDataManager, itemStatusIconControllerManager, itemRewardDialog_.Get(), FreeGemKind::Shop);
}

// Replaces the kept lineup as a whole. An empty list is valid: it ends the loading display and
// leaves no gem pack rows.
void UIShopContent::SetData(const std::vector<Data::Network::ItemShopData>& entries) {
  gemDataList_ = entries;
  if (GameObject* loading = loading_.Get()) loading->SetActive(false);
  ShopUpdate();
}

void UIShopContent::ShopUpdate() {
  // A lineup given before Initialize is still kept in gemDataList_, and the next update after
  // Initialize draws it.
  if (playerDataManager_ == nullptr) return;
  ShopDataController& shop = playerDataManager_->GetShopDataController();
  size_t shown = 0;
  for (const Data::Network::ItemShopData& entry : gemDataList_) {
    const ShopData* data = shop.GetShopData(entry.iid);
    // An entry without shop data takes no row. As shown counts drawn rows and not entries, four
    // entries with one unknown fill rows 0 to 2 without a gap.
    if (data == nullptr) continue;
    if (shown >= shopGemPanelList_.size()) {
      ShopGemPanel* panel = ShopGemPanel::Create(content_.Get());
      const ShopItemType type = data->ShopItemType();
      panel->Initialize(scroll_.Get(), [player = playerDataManager_, type] { player->OnPurchase(type); });
      shopGemPanelList_.push_back(panel);
    }
    shopGemPanelList_[shown]->SetData(*data);
    ++shown;
  }
  // Rows beyond the current count are left over from a longer lineup. With five rows and three
  // shown, the last two go. The object is destroyed before pop_back, as its pointer is read from
  // the list.
  while (shopGemPanelList_.size() > shown) {
    platform::engine::Destroy(&shopGemPanelList_.back()->GetGameObject());
    shopGemPanelList_.pop_back();
  }
  // New gem rows are created under the same parent after the free-gem panel, so that panel is
  // moved to the end again to stay at the bottom.
  if (FreeGemPanel* free = freeGemPanel_.Get()) free->GetGameObject().SetAsLastSibling();
}

// The tab takes no argument into account; opening and closing only toggle the object, so the rows
// and the scroll position are not rebuilt here.
void UIShopContent::Open(int) { GetGameObject().SetActive(true); }
void UIShopContent::Close() { GetGameObject().SetActive(false); }

}  // namespace Orvane
