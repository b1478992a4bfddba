/*
 * Builds a shop pack panel from a frame template and fills it with one pack's data. Create makes
 * only the parts the template names; the others leave empty handles, which the later methods test
 * before use. Initialize then binds the clicks, icons, colours, prices and time limit, and
 * SetPassData adds the main icon and a limit of its own. DataUpdate refreshes the title with its
 * purchase counter and lets the panel fit its height. The time limit drives both the visibility of
 * the limit text and a countdown subscribed to the shared clock.
 */
#include "screens/shop/SpecialItemPackPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ColorDefine.h"
#include "core/CurrentLocalize.h"
#include "core/Define.h"
#include "core/IntegerEx.h"
#include "core/Localization.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/shop/ItemNameIcon.h"
#include "screens/shop/ShopText.h"
#include "screens/shop/UIShopContent.h"
#include "services/PurchaseManager.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/kit/Presets.h"
#include "state/player/IItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;
using platform::engine::Log;

namespace {

constexpr float kIconSize = 96;
constexpr float kIconRowHeight = 130;  // the icon and its name
constexpr float kInset = 10;
constexpr int kIconsARow = 5;
constexpr int32_t kComrade11Release = 900006;
constexpr int32_t kComrade12Release = 900007;

}  // namespace

// Lays the parts out in one of two ways. With a layout group they are children of a column whose
// height SetSize fits later; without one they get fixed places inside the template's size. The
// texts stay empty until Initialize.
SpecialItemPackPanel* SpecialItemPackPanel::Create(GameObject* parent, const ShopPanelFrame& frame) {
  const platform::engine::Vector2 size = frame.size;
  const float inner = size.x - 2 * kInset;
  ui::Node root = ui::Node::Under(parent, "SpecialItemPackPanel");
  root.Box(size, {0, 0}, {0.5f, 1}).AddImage("Frame/Panel", {1, 0.95f, 0.85f, 1});
  auto* panel = root.Object().AddComponent<SpecialItemPackPanel>();
  panel->template_ = frame;
  if (frame.gradient) panel->panelGradation_ = root.Object().AddComponent<GradationController>();
  if (frame.layoutGroup) {
    root.Column(6, {kInset, kInset, kInset, kInset});
    if (auto* column = root.Object().GetComponent<ui::VerticalLayoutGroup>()) {
      column->SetChildAlignment(ui::TextAnchor::UpperCenter);
      // The column leaves widths alone and controls heights, which it takes from the preferred
      // sizes that place() sets through Prefer.
      column->SetChildControlWidth(false);
      column->SetChildControlHeight(true);
      column->SetChildForceExpandWidth(false);
      column->SetChildForceExpandHeight(false);
      panel->layoutGroup_ = column;
    }
  }
  // Without a layout group the parts stack from the top at fixed places.
  float top = kInset;
  // In the fixed layout each part moves the next one down by its height plus a gap of 4. A title
  // of 50 sits at 10 and moves top to 64; a description of 36 sits there and moves it to 104. The
  // order of the calls below is therefore the order on screen.
  auto place = [&](ui::Node node, float width, float height) {
    if (frame.layoutGroup) {
      node.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size({width, height}).Prefer(width, height);
    } else {
      node.Box({width, height}, {0, -top}, {0.5f, 1}).Pivot({0.5f, 1});
      top += height + 4;
    }
    return node;
  };
  if (frame.decoration) {
    // Fills the panel but is left out of the layout, so the column neither moves it nor counts it
    // in the height.
    ui::Node decorations = root.Child("AnimationParent").Fill().IgnoreLayout();
    panel->animationParent_ = &decorations.Object();
  }
  if (frame.title) {
    ui::Node title = place(root.Child("Title"), inner, 50);
    // The title image is a child of the title, so a template with titleImage but no title gets
    // neither.
    if (frame.titleImage) {
      ui::Node image = title.Child("TitleImage").Fill().AddImage("Frame/PackTitle");
      panel->titleImage_ = image.Object().GetComponent<ui::Image>();
    }
    Kit::Label(title.Child("TitleText").Fill(), "", Kit::TextStyle::RowTitle).Into(panel->titleText_);
  }
  if (frame.description)
    Kit::Label(place(root.Child("Discription"), inner, 36).Child("DiscriptionText").Fill(), "", Kit::TextStyle::Small)
        .Into(panel->discriptionText_);
  if (frame.mainIcon) {
    ui::Node holder = place(root.Child("MainItem"), inner, kIconRowHeight);
    ItemCountIcon* main = ItemCountIcon::Create("MainItemIcon", &holder.Object(), kIconSize);
    ui::Node(main->GetGameObject()).Box({kIconSize, kIconSize}, {0, -4}, {0.5f, 1}).Pivot({0.5f, 1});
    panel->mainItemIcon_ = main;
  }
  if (frame.iconCount > 0) {
    // Rounds up to whole rows of five: 5 icons give 9 / 5 = 1 row, 7 icons give 11 / 5 = 2 rows
    // and a holder 260 high.
    const int rows = (frame.iconCount + kIconsARow - 1) / kIconsARow;
    ui::Node icons = place(root.Child("Items"), inner, rows * kIconRowHeight);
    if (frame.iconCount <= kIconsARow)
      icons.Row(4);
    else
      icons.Grid({kIconSize, kIconRowHeight}, {4, 0}, kIconsARow);
    if (auto* group = icons.Object().GetComponent<ui::HorizontalLayoutGroup>()) {
      group->SetChildAlignment(ui::TextAnchor::UpperCenter);
      group->SetChildForceExpandWidth(false);
    }
    // Makes every icon the template allows. Initialize only shows, fills or hides them, so the
    // number of icons never grows with the pack.
    for (int i = 0; i < frame.iconCount; ++i) {
      ItemNameIcon* icon = ItemNameIcon::Create(fmt::format("ItemIcon{}", i), &icons.Object(), kIconSize);
      ui::Node(icon->GetGameObject()).Prefer(kIconSize, kIconRowHeight);
      panel->itemNameIconList_.push_back(icon);
    }
  }
  // The countdown and the prices sit at the foot.
  if (frame.layoutGroup) {
    if (frame.limitText)
      Kit::Label(place(root.Child("Limit"), inner, 30).Child("LimitText").Fill(), "", Kit::TextStyle::Small)
          .Into(panel->limitText_);
  } else if (frame.limitText) {
    // The offset 94 is the foot's inset of 10 plus its height of 80 plus a gap of 4, so the text
    // sits just above the foot. Change it along with those values.
    Kit::Label(root.Child("LimitText").Box({inner, 30}, {0, 94}, {0.5f, 0}).Pivot({0.5f, 0}), "", Kit::TextStyle::Small)
        .Into(panel->limitText_);
  }
  // In a column the foot must be the last part placed to end up at the bottom; otherwise it is
  // anchored to the lower edge and does not depend on top.
  ui::Node foot = frame.layoutGroup ? place(root.Child("Foot"), inner, 80)
                                    : root.Child("Foot").Box({inner, 80}, {0, kInset}, {0.5f, 0}).Pivot({0.5f, 0});
  if (frame.formerPrice) {
    ui::Node former = foot.Child("FormerSaleText").Box({inner / 2 - 120, 60}, {0, 0}, {0, 0.5f}).Pivot({0, 0.5f});
    Kit::Label(former, "", Kit::TextStyle::Small).Into(panel->formerSaleText_);
    // Hidden until Initialize finds a former price to show.
    former.Object().SetActive(false);
  }
  auto* button = CommonScrollButton::Create<CommonScrollButton>("SaleButton", &foot.Object());
  ui::Node(button->GetGameObject()).Box({220, 76});
  // Reads onClick_ at the moment of the click, so Initialize can replace the action without
  // binding the button again.
  button->SetClick([panel] {
    if (panel->onClick_) panel->onClick_();
  });
  panel->saleButton_ = button;
  return panel;
}

float SpecialItemPackPanel::Width() const { return template_.size.x; }

// Takes the live rectangle, since SetSize may have changed the height from the template's; the
// template serves only when there is no rectangle.
float SpecialItemPackPanel::Height() const {
  if (const auto* rect = GetGameObject().GetComponent<ui::RectTransform>()) return rect->SizeDelta().y;
  return template_.size.y;
}

// Keeps one entry per shop item in the same order, because Initialize pairs the two lists by
// index.
std::vector<const IItemStatusData*> SpecialItemPackPanel::ItemsOf(PlayerDataManager& player, const ShopData& shopData) {
  std::vector<const IItemStatusData*> items;
  for (const Data::ShopItemData& item : shopData.ShopItemDataList()) items.push_back(player.GetItemStatusData(item.Id()));
  return items;
}

// Binds the panel to one pack. It resets the time limit from the pack's status, so SetPassData has
// to come after it or its limit is overwritten.
void SpecialItemPackPanel::Initialize(ui::ScrollRect* scroll, std::function<void()> onClick,
                                      ItemStatusDialogManager* itemStatusDialogManager,
                                      const std::vector<const IItemStatusData*>& itemStatusDataList,
                                      const ShopData& shopData, const std::string& decoration) {
  initialized_ = false;
  onClick_ = std::move(onClick);
  if (CommonScrollButton* button = saleButton_.Get()) button->SetScroll(scroll);
  // The tap handlers hold this handle rather than the raw pointer, so a tap after the dialog
  // manager is gone does nothing. The icon's status data is likewise read at tap time and so
  // follows later SetData calls.
  platform::engine::Handle<ItemStatusDialogManager> details(itemStatusDialogManager);
  for (ItemNameIcon* icon : itemNameIconList_) {
    icon->SetOnceNoneText(true);
    if (CommonScrollButton* tap = icon->GetCommonScrollButton()) {
      tap->SetScroll(scroll);
      tap->SetClick([details, icon] {
        if (ItemStatusDialogManager* d = details.Get(); d != nullptr && icon->StatusData() != nullptr)
          d->OpenDialog(*icon->StatusData());
      });
    }
  }
  // Only the address is kept, and DataUpdate reads through it later, so the pack's data must
  // outlive the panel's use of it.
  shopData_ = &shopData;
  GetGameObject().SetName(fmt::format("ShopItemType{}", static_cast<int32_t>(shopData.ShopItemType())));
  isDirty_ = true;

  if (const Data::ShopMasterData* row = shopData.ShopMasterData()) {
    if (ui::Image* image = titleImage_.Get())
      if (auto color = ParseHtmlColor("#" + row->TitleColor())) image->SetColor(*color);
    if (GradationController* gradient = panelGradation_.Get()) {
      const auto topColor = ParseHtmlColor("#" + row->FrameTopColor());
      const auto bottomColor = ParseHtmlColor("#" + row->FrameBottomColor());
      if (topColor && bottomColor) gradient->SetColor(*topColor, *bottomColor);
    }
  }
  if (TextEx* description = discriptionText_.Get())
    description->SetRichText(Localization::GetText(LocalizeSheet::Shop, "ItemPackDescription", shopData.Group()));

  const std::vector<Data::ShopItemData>& items = shopData.ShopItemDataList();
  const size_t count = std::min(items.size(), itemStatusDataList.size());
  // Runs over the larger of the two counts so that spare icons are reached as well. With 3 items
  // and 5 icons, indexes 3 and 4 are hidden; with 6 items and 5 icons, index 5 logs the error and
  // leaves the method, skipping the price, decoration, title and countdown steps below.
  const size_t n = std::max(count, itemNameIconList_.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= itemNameIconList_.size()) {
      Log::Error(fmt::format("{}: the pack has more items than its frame {} has icons", GetGameObject().Name(),
                             ShopPanelFrames::FrameName(template_.frame)));
      return;
    }
    ItemNameIcon* icon = itemNameIconList_[i];
    if (i >= count) {
      icon->GetGameObject().SetActive(false);
      continue;
    }
    icon->GetGameObject().SetActive(true);
    const int32_t id = items[i].Id();
    icon->SetData(itemStatusDataList[i], *Define::GetValue(id, items[i].Count()));
    // Without a dialog manager the icon's button is disabled, as there would be no details to
    // open.
    if (CommonScrollButton* tap = icon->GetCommonScrollButton())
      tap->SetIsEnable(itemStatusDialogManager != nullptr && itemStatusDialogManager->IsButtonEnable(id));
    // These two release items have their icon colour set to opaque black.
    if (id == kComrade11Release || id == kComrade12Release) icon->SetIconColor({0, 0, 0, 1});
  }

  const ShopItemType type = shopData.ShopItemType();
  if (CommonScrollButton* button = saleButton_.Get()) {
    button->SetText(ShopPriceText(type));
    const PurchaseData* purchase = PurchaseManager::Find(type);
    // A type without purchase data counts as having no former price: the old price is hidden and
    // the button text is white. With a former type its price appears beside the button, and the
    // button text turns yellow.
    const ShopItemType former = purchase != nullptr ? purchase->FormerItemType() : ShopItemType::None;
    if (TextEx* text = formerSaleText_.Get()) {
      text->GetGameObject().SetActive(former != ShopItemType::None);
      if (former != ShopItemType::None) text->SetText(ShopPriceText(former));
    }
    button->SetTextColor(former != ShopItemType::None ? ColorDefine::Yellow2 : platform::engine::Color{1, 1, 1, 1});
  }

  if (GameObject* parent = animationParent_.Get(); parent != nullptr && !decoration.empty()) {
    // One name serves as the child's name, the image under "Effect/" and the animator controller.
    // The image starts with alpha 0.
    ui::Node::Under(parent, decoration).Fill().AddImage("Effect/" + decoration, {1, 1, 1, 0}).AddAnimator(decoration);
  }
  // Comes after the icons and texts are set, because it ends in SetSize, which measures the
  // finished content.
  DataUpdate();

  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  // A repeating offer ends at the next reset of its period. Any other status, or a missing clock,
  // gives 0, which means no limit.
  switch (shopData.ShopItemStatus()) {
    case ShopItemStatus::Weekly2: limitTime_ = clock ? clock->NextWeek2Time() : 0; break;
    case ShopItemStatus::Weekly: limitTime_ = clock ? clock->NextWeekTime() : 0; break;
    case ShopItemStatus::Daily: limitTime_ = clock ? clock->NextDayTime() : 0; break;
    default: limitTime_ = 0; break;
  }
  ShowLimitText();
  SetLimitText();
  initialized_ = true;
}

// Fills the main icon, if the template has one, with a count of 1, and replaces the limit from
// Initialize with the given one. The visibility and the countdown are both refreshed, since each
// reads limitTime_.
void SpecialItemPackPanel::SetPassData(const IItemStatusData* itemStatusData, int64_t limitTime,
                                       std::function<void()> onClickButton) {
  onClickMainIcon_ = std::move(onClickButton);
  if (ItemCountIcon* main = mainItemIcon_.Get()) {
    main->SetOnceNoneText(true);
    main->SetData(itemStatusData, Utility::IntegerEx(1));
    if (CommonScrollButton* tap = main->GetCommonScrollButton())
      tap->SetClick([this] {
        if (onClickMainIcon_) onClickMainIcon_();
      });
  }
  limitTime_ = limitTime;
  ShowLimitText();
  SetLimitText();
}

void SpecialItemPackPanel::ShowLimitText() {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  const int64_t now = clock ? clock->NowTimeValue() : 0;
  // A limit equal to the current time still counts as running, matching the test in SetLimitText.
  // Without a clock the time counts as 0, so any positive limit is shown.
  if (TextEx* limit = limitText_.Get()) limit->GetGameObject().SetActive(limitTime_ > 0 && limitTime_ >= now);
}

// Can be called again after a purchase to bring the counter up to date; before Initialize it does
// nothing.
void SpecialItemPackPanel::DataUpdate() {
  if (shopData_ == nullptr) return;
  if (TextEx* title = titleText_.Get()) {
    std::string text = Localization::GetText(LocalizeSheet::Shop, "ItemPackTitle", shopData_->Group());
    if (shopData_->SaleCount() > 0) {
      // Formats twice. The inner call puts the text "{0}/{1}" into the term's own placeholder and
      // the outer one fills in the counts: a term "({0})" becomes "({0}/{1})" and then "(1/3)". A
      // sale count of 0 means no purchase limit is shown.
      const std::string counter = ShopText::Format(ShopText::Format(ScriptLocalization::Other::Fit(), "{0}/{1}"),
                                                   shopData_->BuyCount(), shopData_->SaleCount());
      text += Define::LanguageSpace(CurrentLocalize()) +
              ShopText::Colored(ShopText::SizedPercent(counter, SaleCountSize(template_.frame)), ColorDefine::Yellow2);
    }
    title->SetRichText(text);
  }
  SetSize();
}

// Fits the height of a panel with a layout group to its content. While the panel is inactive it
// returns with isDirty_ still set, so a later DataUpdate can do the work; once done, further calls
// are skipped until Initialize marks it dirty again.
void SpecialItemPackPanel::SetSize() {
  ui::LayoutGroup* group = layoutGroup_.Get();
  if (group == nullptr || !GetGameObject().ActiveInHierarchy() || !isDirty_) return;
  // The children's groups are laid out before the panel's own, since the column's height is built
  // from theirs.
  for (size_t i = 0; i < GetGameObject().ChildCount(); ++i)
    if (auto* child = GetGameObject().GetChild(i)->GetComponent<ui::LayoutGroup>()) child->SetLayout();
  group->SetLayout();
  // Keeps the width and replaces only the height with the column's preferred size on axis 1, the
  // vertical one.
  if (auto* rect = GetGameObject().GetComponent<ui::RectTransform>())
    rect->SetSizeDelta({rect->SizeDelta().x, group->PreferredSize(1)});
  isDirty_ = false;
}

void SpecialItemPackPanel::SetLimitText() {
  // The old subscription goes first, even when no new one follows, so there is never more than one
  // countdown writing to the text and none left from an earlier limit.
  if (countdown_) countdown_->Dispose();
  countdown_.reset();
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  TextEx* limit = limitText_.Get();
  if (shopData_ == nullptr || limit == nullptr || clock == nullptr || limitTime_ <= 0 ||
      limitTime_ < clock->NowTimeValue())
    return;
  platform::engine::Handle<TextEx> text(limit);
  const int64_t end = limitTime_;
  // Captures the text handle and the end time by value, not this, so a tick does not touch the
  // panel and skips a text that is gone. A limit of 1000 at time 940 passes 60 to GetTimeText.
  countdown_ = clock->NowTime().Subscribe([text, end](const int64_t& t) {
    if (TextEx* alive = text.Get())
      alive->SetText(ShopText::Format(ScriptLocalization::Common::More(), Utility::UserCommonManager::GetTimeText(end - t, 0)));
  });
}

// Stops the clock from updating a panel that is not active; the countdown starts again only
// through SetLimitText.
void SpecialItemPackPanel::OnDisable() {
  if (countdown_) countdown_->Dispose();
  countdown_.reset();
}

}  // namespace Orvane
