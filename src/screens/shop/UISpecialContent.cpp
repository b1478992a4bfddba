/*
 * Builds and refreshes a scrolling shop tab of pack panels. Create lays out the widgets,
 * Initialize hands over the player state, SetData stores the lineup, and ShopUpdate does the
 * visible work: it makes missing panels, drops an ended pass, decides which panels show, and
 * places them with SortingPanelPosition. SetData does not refresh by itself, so a ShopUpdate or
 * Open has to follow it. The panel list is kept sorted by category and priority, since the layout
 * pairs neighbours and puts a title where the category changes. Heights count down from the
 * content's top and are negated for the rects.
 */
#include "screens/shop/UISpecialContent.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ColorDefine.h"
#include "core/CurrentLocalize.h"
#include "core/Define.h"
#include "core/IntegerEx.h"
#include "core/Localization.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Build.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/ShopText.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/UIShopContent.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/SoundManager.h"
#include "shell/kit/Presets.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;
using platform::engine::Log;

namespace {

constexpr float kTitleHeight = 50;

bool IsVertical(ShopItemFrame frame) { return frame == ShopItemFrame::Vertical1 || frame == ShopItemFrame::Vertical2; }

const char* CategoryName(ShopItemCategory category) {
  switch (category) {
    case ShopItemCategory::DailyGreatValue: return "DailyGreatValueTitle";
    case ShopItemCategory::LimitTimePack: return "LimitTimePackTitle";
    case ShopItemCategory::DungeonPack: return "DungeonPackTitle";
    case ShopItemCategory::LabPack: return "LabPackTitle";
    case ShopItemCategory::TrainingPack: return "TrainingPackTitle";
    default: return "";
  }
}

}  // namespace

// ---- the tab ----

bool UISpecialContent::HasTitle(ShopItemCategory category) {
  // A range test: it holds as long as the titled categories stay next to each other in the enum,
  // with these two at the ends.
  return category >= ShopItemCategory::DailyGreatValue && category <= ShopItemCategory::TrainingPack;
}

// Walks the panels once with y as the top of the next row. Example with titleHeight 50 and two
// Vertical1 packs of DailyGreatValue, each 300 by 400: the title goes to 60, y becomes 117.5, the
// pair spans 607.5 so the x values are -153.75 and 153.75, and y moves to 525. Without free gems
// the content height is 517.5 + 40 = 557.5.
UISpecialContent::Layout UISpecialContent::SortingPanelPosition(std::vector<Slot> panels, float titleHeight,
                                                                float freeGemHeight) {
  Layout layout;
  float y = TopOffset;
  ShopItemCategory current = ShopItemCategory::Gem;
  for (size_t i = 0; i < panels.size(); ++i) {
    Slot& p = panels[i];
    // current changes just when a title is placed, so untitled panels in between do not repeat it.
    // A category split by another titled one would get its title twice, hence the sorted input.
    if (p.category != current && HasTitle(p.category)) {
      layout.titles.emplace_back(p.category, y);
      current = p.category;
      y += titleHeight + Space;
    }
    float rowHeight = p.height;
    p.x = 0;
    if (IsVertical(p.frame) && i + 1 < panels.size()) {
      Slot& q = panels[i + 1];
      if (IsVertical(q.frame) && q.category == p.category) {
        const float w = p.width + q.width + Space;
        p.x = (p.width - w) / 2;
        q.x = (w - q.width) / 2;
        q.y = y;
        rowHeight = std::max(p.height, q.height);
        p.y = y;
        y += rowHeight + Space;
        ++i;
        continue;
      }
      if (p.frame == ShopItemFrame::Vertical2) {
        p.x = (p.width - (2 * p.width + Space)) / 2;
        rowHeight = std::max(p.height, q.height);
      }
    }
    p.y = y;
    y += rowHeight + Space;
  }
  // Takes back the gap after the last row. An empty list gives 52.5 here, so a free-gem panel then
  // starts at 60, the plain top offset.
  y -= Space;
  if (freeGemHeight >= 0) {
    layout.freeGemY = y + Space;
    y += Space + freeGemHeight;
  }
  layout.contentHeight = y + BottomOffset;
  layout.panels = std::move(panels);
  return layout;
}

UISpecialContent* UISpecialContent::Create(GameObject* parent, const std::string& name, bool withFreeGems,
                                           ItemRewardDialog* itemRewardDialog) {
  ui::Node root = ui::Node::Under(parent, name);
  root.Fill();
  auto* tab = root.Object().AddComponent<UISpecialContent>();
  tab->itemRewardDialog_ = itemRewardDialog;
  tab->specialItemPackPanelFrameList_ = ShopPanelFrames::Current();
  ui::Node scroll = root.Child("Scroll").Fill();
  ui::Node content = scroll.Child("Content");
  // Stretched across the width and hung from the top edge: a width delta of 0 means the full
  // width, and ShopUpdate sets the height.
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
  scroll.AddScrollView(&content.Rect(), false, true);
  tab->scroll_ = scroll.Object().GetComponent<ui::ScrollRect>();
  tab->content_ = &content.Object();
  for (ShopItemCategory category : {ShopItemCategory::DailyGreatValue, ShopItemCategory::LimitTimePack,
                                    ShopItemCategory::DungeonPack, ShopItemCategory::LabPack, ShopItemCategory::TrainingPack}) {
    ui::Node title = content.Child(CategoryName(category)).Box({640, kTitleHeight}, {0, 0}, {0.5f, 1}).Pivot({0.5f, 1});
    Kit::Label(title, CategoryName(category), Kit::TextStyle::Title);
    title.Object().SetActive(false);
    tab->titles_.emplace_back(category, &title.Object());
  }
  if (withFreeGems) {
    FreeGemPanel* free = FreeGemPanel::Create(&content.Object());
    ui::Node(free->GetGameObject()).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    tab->freeGemPanel_ = free;
  }
  ui::Node none = root.Child("NoneSaleItemText").Box({600, 80});
  Kit::Label(none, "-").Into(tab->noneSaleItemText_);
  none.Object().SetActive(false);
  ui::Node loading = root.Child("LoadingAnimation").Box({200, 60});
  Kit::Label(loading, "...");
  tab->loading_ = &loading.Object();
  return tab;
}

GameObject* UISpecialContent::CategoryTitle(ShopItemCategory category) const {
  for (const auto& [c, title] : titles_)
    if (c == category) return title.Get();
  return nullptr;
}

void UISpecialContent::Initialize(PlayerDataManager& playerDataManager,
                                  ItemStatusIconControllerManager* itemStatusIconControllerManager, bool isSpecial) {
  playerDataManager_ = &playerDataManager;
  if (ui::ScrollRect* scroll = scroll_.Get()) {
    // The listener holds a handle and not the raw pointer, so a scroll event after the object is
    // gone plays nothing.
    platform::engine::Handle<ui::ScrollRect> alive(scroll);
    scroll->OnValueChanged().Connect([alive](ui::Vector2) {
      if (SoundManager* sound = AppRootSound(); sound != nullptr && alive.Get() != nullptr)
        sound->ScrollOnValueChanged(*alive.Get());
    });
  }
  // Shown until SetData brings the lineup, even an empty one.
  if (GameObject* loading = loading_.Get()) loading->SetActive(true);
  if (FreeGemPanel* free = freeGemPanel_.Get())
    free->Initialize(playerDataManager, itemStatusIconControllerManager, itemRewardDialog_.Get(),
                     isSpecial ? FreeGemKind::Special : FreeGemKind::Limited);
}

void UISpecialContent::SetData(const std::vector<Data::Network::ItemShopData>& entries) {
  itemShopDataList_ = entries;
  if (GameObject* loading = loading_.Get()) loading->SetActive(false);
}

// Makes the panel of one lineup group, hands it its buy action and puts it in sorted place.
// ShopUpdate calls it while the group has no panel, so a group without data or without a template
// is tried again, and the template error logged again, at each refresh.
void UISpecialContent::GenerateSpecialItemPackPanel(int32_t group) {
  ShopData* data = playerDataManager_->GetShopDataController().GetShopData(group);
  if (data == nullptr || data->IsNoneData()) return;
  const Data::ShopMasterData& row = *data->ShopMasterData();
  const ShopPanelFrame* frame = specialItemPackPanelFrameList_.Find(row.Frame());
  if (frame == nullptr) {
    Log::Error(fmt::format("shop group {}: the frame {} has no panel template, the pack is not shown", group,
                           ShopPanelFrames::FrameName(row.Frame())));
    return;
  }
  SpecialItemPackPanel* panel = SpecialItemPackPanel::Create(content_.Get(), *frame);
  const std::string decoration =
      specialItemPackPanelFrameList_.HasDecoration(row.AnimationName()) ? row.AnimationName() : std::string();
  const ShopItemType type = data->ShopItemType();
  // Captures the player pointer and the type by value, not the tab or the shop data; the player
  // state has to outlive the panel's button.
  auto buy = [player = playerDataManager_, type] { player->OnPurchase(type); };
  if (type == ShopItemType::PremiumPass) {
    // The pass shows its guardian, not its items.
    PassController& pass = playerDataManager_->GetPassController();
    panel->Initialize(scroll_.Get(), buy, nullptr, {}, *data, decoration);
    panel->SetPassData(playerDataManager_->GetItemStatusData(pass.PassGuardianId()), pass.EndTime(), nullptr);
  } else {
    panel->Initialize(scroll_.Get(), buy, nullptr, SpecialItemPackPanel::ItemsOf(*playerDataManager_, *data), *data,
                      decoration);
  }
  specialItemPackPanelList_.push_back(panel);
  SortPanels();
}

// Orders by category, then by ascending SortingPriority. A panel without a master row counts as
// Gem with priority 0, and equal ones keep their order because the sort is stable.
void UISpecialContent::SortPanels() {
  std::stable_sort(specialItemPackPanelList_.begin(), specialItemPackPanelList_.end(),
                   [](const SpecialItemPackPanel* a, const SpecialItemPackPanel* b) {
                     const auto* ma = a->GetShopData()->ShopMasterData();
                     const auto* mb = b->GetShopData()->ShopMasterData();
                     const auto ca = ma ? ma->Category() : ShopItemCategory::Gem;
                     const auto cb = mb ? mb->Category() : ShopItemCategory::Gem;
                     if (ca != cb) return ca < cb;
                     return (ma ? ma->SortingPriority() : 0.0f) < (mb ? mb->SortingPriority() : 0.0f);
                   });
}

void UISpecialContent::ShopUpdate() {
  if (playerDataManager_ == nullptr) return;
  ShopDataController& shop = playerDataManager_->GetShopDataController();
  PassController& pass = playerDataManager_->GetPassController();
  auto find = [this](int32_t group) -> SpecialItemPackPanel* {
    for (SpecialItemPackPanel* p : specialItemPackPanelList_)
      if (p->GetShopData() != nullptr && p->GetShopData()->Group() == group) return p;
    return nullptr;
  };
  for (const Data::Network::ItemShopData& entry : itemShopDataList_) {
    ShopData* data = shop.GetShopData(entry.iid);
    if (data == nullptr) continue;
    SpecialItemPackPanel* panel = find(entry.iid);
    if (data->ShopItemType() == ShopItemType::PremiumPass && pass.IsEnd()) {
      if (panel != nullptr) {
        // Out of the list first: the raw pointer must not stay there once the object is destroyed,
        // as the loops below go through the list.
        std::erase(specialItemPackPanelList_, panel);
        platform::engine::Destroy(&panel->GetGameObject());
      }
      // Skips the creation below, or the ended pass would get a new panel at once.
      continue;
    }
    if (panel == nullptr) GenerateSpecialItemPackPanel(entry.iid);
  }
  UserStatusManager& user = playerDataManager_->GetUserStatusManager();
  for (SpecialItemPackPanel* panel : specialItemPackPanelList_) {
    const ShopData* data = panel->GetShopData();
    // A panel whose group has left the lineup is kept in the list but hidden; it can show again if
    // the group returns.
    const bool listed = std::any_of(itemShopDataList_.begin(), itemShopDataList_.end(),
                                    [data](const Data::Network::ItemShopData& e) { return e.iid == data->Group(); });
    bool show = false;
    if (listed)
      show = data->IsPossibleBuy(user.GetData(data->PossibleBuyFlagItemId()), user.GetData(data->ImpossibleBuyFlagItemId()));
    panel->GetGameObject().SetActive(show);
    if (show) panel->DataUpdate();
  }
  // Hidden first, because the layout names just the titles to show.
  for (auto& [category, title] : titles_)
    if (GameObject* t = title.Get()) t->SetActive(false);

  // slots and visible run in parallel: the layout keeps the order and count of its input, so index
  // i means the same panel in both.
  std::vector<UISpecialContent::Slot> slots;
  std::vector<SpecialItemPackPanel*> visible;
  for (SpecialItemPackPanel* panel : specialItemPackPanelList_) {
    if (!panel->GetGameObject().ActiveSelf()) continue;
    const auto* master = panel->GetShopData()->ShopMasterData();
    slots.push_back({master ? master->Category() : ShopItemCategory::Gem, panel->Frame(), panel->Width(), panel->Height()});
    visible.push_back(panel);
  }
  FreeGemPanel* free = freeGemPanel_.Get();
  const Layout layout = SortingPanelPosition(slots, kTitleHeight, free != nullptr ? free->Height() : -1);
  for (size_t i = 0; i < visible.size(); ++i)
    if (auto* rect = visible[i]->GetGameObject().GetComponent<ui::RectTransform>())
      rect->SetAnchoredPosition({layout.panels[i].x, -layout.panels[i].y});
  for (const auto& [category, y] : layout.titles)
    if (GameObject* t = CategoryTitle(category)) {
      t->SetActive(true);
      if (auto* rect = t->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, -y});
    }
  if (free != nullptr)
    if (auto* rect = free->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, -layout.freeGemY});
  if (GameObject* content = content_.Get())
    if (auto* rect = content->GetComponent<ui::RectTransform>()) rect->SetSizeDelta({0, layout.contentHeight});
  // Depends on the packs alone: with free gems on show and no pack, the text still appears.
  if (TextEx* none = noneSaleItemText_.Get()) none->GetGameObject().SetActive(visible.empty());
}

// Shows the tab and, if value is the group of a visible panel, scrolls to it. The refresh comes
// first because the target is read from the place it gives the panel. With no match the scroll
// position stays as it was.
void UISpecialContent::Open(int value) {
  GetGameObject().SetActive(true);
  ShopUpdate();
  for (SpecialItemPackPanel* panel : specialItemPackPanelList_) {
    // A hidden panel's place is stale: no scroll to it.
    if (panel->GetShopData()->Group() != value || !panel->GetGameObject().ActiveSelf()) continue;
    if (auto* rect = panel->GetGameObject().GetComponent<ui::RectTransform>())
      if (GameObject* content = content_.Get())
        if (auto* c = content->GetComponent<ui::RectTransform>()) {
          // A panel placed at y 525 has the anchored y -525, so the content moves up by 525 - 60 =
          // 465 and the top offset stays free above the panel.
          const float y = -rect->AnchoredPosition().y - TopOffset;
          c->SetAnchoredPosition({c->AnchoredPosition().x, y});
        }
    break;
  }
}

void UISpecialContent::Close() { GetGameObject().SetActive(false); }

}  // namespace Orvane
