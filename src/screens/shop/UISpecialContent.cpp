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
constexpr int32_t kComrade11Release = 900006;
constexpr int32_t kComrade12Release = 900007;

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

// ---- pack panel ----

platform::engine::Vector2 SpecialItemPackPanel::FrameSize(ShopItemFrame frame) {
  switch (frame) {
    case ShopItemFrame::Vertical1:
    case ShopItemFrame::Vertical2: return {316, 420};
    case ShopItemFrame::HorizontalLine: return {640, 180};
    case ShopItemFrame::NoneTitleAndAnimation: return {640, 220};
    default: return {640, 300};
  }
}

SpecialItemPackPanel* SpecialItemPackPanel::Create(GameObject* parent, ShopItemFrame frame) {
  const platform::engine::Vector2 size = FrameSize(frame);
  ui::Node root = ui::Node::Under(parent, "SpecialItemPackPanel");
  root.Box(size, {0, 0}, {0.5f, 1}).AddImage("Frame/Panel", {1, 0.95f, 0.85f, 1});
  auto* panel = root.Object().AddComponent<SpecialItemPackPanel>();
  panel->shopItemFrame_ = frame;
  Kit::Label(root.Child("TitleText").Box({size.x - 20, 50}, {0, -10}, {0.5f, 1}).Pivot({0.5f, 1}), "").Into(panel->titleText_);
  ui::Node icons = root.Child("Items").Box({size.x - 20, 100}, {0, -70}, {0.5f, 1}).Pivot({0.5f, 1}).Row(4);
  const bool vertical = IsVertical(frame);
  const int count = vertical ? 2 : IconCount;
  for (int i = 0; i < count; ++i) {
    ItemCountIcon* icon = ItemCountIcon::Create(fmt::format("ItemIcon{}", i), &icons.Object(), 96);
    ui::Node(icon->GetGameObject()).Prefer(96, 96);
    panel->itemNameIconList_.push_back(icon);
  }
  Kit::Label(root.Child("LimitText").Box({size.x - 20, 40}, {0, 110}, {0.5f, 0}).Pivot({0.5f, 0}), "")
      .Into(panel->limitText_);
  auto* button = CommonScrollButton::Create<CommonScrollButton>("SaleButton", &root.Object());
  ui::Node(button->GetGameObject()).Box({220, 80}, {0, 20}, {0.5f, 0}).Pivot({0.5f, 0});
  button->SetClick([panel] {
    if (panel->onClick_) panel->onClick_();
  });
  panel->saleButton_ = button;
  return panel;
}

float SpecialItemPackPanel::Width() const { return FrameSize(shopItemFrame_).x; }
float SpecialItemPackPanel::Height() const { return FrameSize(shopItemFrame_).y; }

void SpecialItemPackPanel::Initialize(ui::ScrollRect* scroll, std::function<void()> onClick, PlayerDataManager& player,
                                      const ShopData& shopData) {
  onClick_ = std::move(onClick);
  if (CommonScrollButton* button = saleButton_.Get()) button->SetScroll(scroll);
  shopData_ = &shopData;
  GetGameObject().SetName(fmt::format("ShopItemType{}", static_cast<int32_t>(shopData.ShopItemType())));
  const std::vector<Data::ShopItemData>& items = shopData.ShopItemDataList();
  const size_t n = std::max(items.size(), itemNameIconList_.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= itemNameIconList_.size()) {
      Log::Error(fmt::format("{}: the pack has more items than its frame has icons", GetGameObject().Name()));
      return;
    }
    ItemCountIcon* icon = itemNameIconList_[i];
    if (i >= items.size()) {
      icon->GetGameObject().SetActive(false);
      continue;
    }
    icon->GetGameObject().SetActive(true);
    icon->SetOnceNoneText(true);
    const int32_t id = items[i].Id();
    icon->SetData(player.GetItemStatusData(id), *Define::GetValue(id, items[i].Count()));
    // The item detail dialog joins with the hero screens; until then the icons only show.
    if (CommonScrollButton* tap = icon->GetCommonScrollButton()) tap->SetIsEnable(false);
    if (id == kComrade11Release || id == kComrade12Release) icon->SetIconColor({0, 0, 0, 1});
  }
  if (CommonScrollButton* button = saleButton_.Get()) {
    button->SetText(ShopPriceText(shopData.ShopItemType()));
  }
  DataUpdate();
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  switch (shopData.ShopItemStatus()) {
    case ShopItemStatus::Weekly2: limitTime_ = clock ? clock->NextWeek2Time() : 0; break;
    case ShopItemStatus::Weekly: limitTime_ = clock ? clock->NextWeekTime() : 0; break;
    case ShopItemStatus::Daily: limitTime_ = clock ? clock->NextDayTime() : 0; break;
    default: limitTime_ = 0; break;
  }
  const int64_t now = clock ? clock->NowTimeValue() : 0;
  if (TextEx* limit = limitText_.Get()) limit->GetGameObject().SetActive(limitTime_ > 0 && limitTime_ >= now);
  SetLimitText();
}

void SpecialItemPackPanel::DataUpdate() {
  if (shopData_ == nullptr) return;
  TextEx* title = titleText_.Get();
  if (title == nullptr) return;
  std::string text = Localization::GetText(LocalizeSheet::Shop, "ItemPackTitle", shopData_->Group());
  if (shopData_->SaleCount() > 0) {
    const std::string counter = ShopText::Format(ShopText::Format(ScriptLocalization::Other::Fit(), "{0}/{1}"),
                                                 shopData_->BuyCount(), shopData_->SaleCount());
    text += Define::LanguageSpace(CurrentLocalize()) +
            ShopText::Colored(ShopText::SizedPercent(counter, SaleCountSize(shopItemFrame_)), ColorDefine::Yellow2);
  }
  title->SetRichText(text);
}

void SpecialItemPackPanel::SetLimitText() {
  if (countdown_) countdown_->Dispose();
  countdown_.reset();
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  TextEx* limit = limitText_.Get();
  if (shopData_ == nullptr || limit == nullptr || clock == nullptr || limitTime_ <= 0 ||
      limitTime_ < clock->NowTimeValue())
    return;
  platform::engine::Handle<TextEx> text(limit);
  const int64_t end = limitTime_;
  countdown_ = clock->NowTime().Subscribe([text, end](const int64_t& t) {
    if (TextEx* alive = text.Get())
      alive->SetText(ShopText::Format(ScriptLocalization::Common::More(), Utility::UserCommonManager::GetTimeText(end - t, 0)));
  });
}

void SpecialItemPackPanel::OnDisable() {
  if (countdown_) countdown_->Dispose();
  countdown_.reset();
}

// ---- the tab ----

bool UISpecialContent::HasTitle(ShopItemCategory category) {
  return category >= ShopItemCategory::DailyGreatValue && category <= ShopItemCategory::TrainingPack;
}

UISpecialContent::Layout UISpecialContent::SortingPanelPosition(std::vector<Slot> panels, float titleHeight,
                                                                float freeGemHeight) {
  Layout layout;
  float y = TopOffset;
  ShopItemCategory current = ShopItemCategory::Gem;
  for (size_t i = 0; i < panels.size(); ++i) {
    Slot& p = panels[i];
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
  ui::Node scroll = root.Child("Scroll").Fill();
  ui::Node content = scroll.Child("Content");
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
    platform::engine::Handle<ui::ScrollRect> alive(scroll);
    scroll->OnValueChanged().Connect([alive](ui::Vector2) {
      if (SoundManager* sound = AppRootSound(); sound != nullptr && alive.Get() != nullptr)
        sound->ScrollOnValueChanged(*alive.Get());
    });
  }
  if (GameObject* loading = loading_.Get()) loading->SetActive(true);
  if (FreeGemPanel* free = freeGemPanel_.Get())
    free->Initialize(playerDataManager, itemStatusIconControllerManager, itemRewardDialog_.Get(),
                     isSpecial ? FreeGemKind::Special : FreeGemKind::Limited);
}

void UISpecialContent::SetData(const std::vector<Data::Network::ItemShopData>& entries) {
  itemShopDataList_ = entries;
  if (GameObject* loading = loading_.Get()) loading->SetActive(false);
}

void UISpecialContent::GenerateSpecialItemPackPanel(int32_t group) {
  ShopData* data = playerDataManager_->GetShopDataController().GetShopData(group);
  if (data == nullptr || data->IsNoneData()) return;
  const ShopItemFrame frame = data->ShopMasterData()->Frame();
  SpecialItemPackPanel* panel = SpecialItemPackPanel::Create(content_.Get(), frame);
  const ShopItemType type = data->ShopItemType();
  panel->Initialize(scroll_.Get(), [player = playerDataManager_, type] { player->OnPurchase(type); }, *playerDataManager_,
                    *data);
  specialItemPackPanelList_.push_back(panel);
  SortPanels();
}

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
        std::erase(specialItemPackPanelList_, panel);
        platform::engine::Destroy(&panel->GetGameObject());
      }
      continue;
    }
    if (panel == nullptr) GenerateSpecialItemPackPanel(entry.iid);
  }
  UserStatusManager& user = playerDataManager_->GetUserStatusManager();
  for (SpecialItemPackPanel* panel : specialItemPackPanelList_) {
    const ShopData* data = panel->GetShopData();
    const bool listed = std::any_of(itemShopDataList_.begin(), itemShopDataList_.end(),
                                    [data](const Data::Network::ItemShopData& e) { return e.iid == data->Group(); });
    bool show = false;
    if (listed)
      show = data->IsPossibleBuy(user.GetData(data->PossibleBuyFlagItemId()), user.GetData(data->ImpossibleBuyFlagItemId()));
    panel->GetGameObject().SetActive(show);
    if (show) panel->DataUpdate();
  }
  for (auto& [category, title] : titles_)
    if (GameObject* t = title.Get()) t->SetActive(false);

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
  if (TextEx* none = noneSaleItemText_.Get()) none->GetGameObject().SetActive(visible.empty());
}

void UISpecialContent::Open(int value) {
  GetGameObject().SetActive(true);
  ShopUpdate();
  for (SpecialItemPackPanel* panel : specialItemPackPanelList_) {
    // A hidden panel's place is stale: no scroll to it.
    if (panel->GetShopData()->Group() != value || !panel->GetGameObject().ActiveSelf()) continue;
    if (auto* rect = panel->GetGameObject().GetComponent<ui::RectTransform>())
      if (GameObject* content = content_.Get())
        if (auto* c = content->GetComponent<ui::RectTransform>()) {
          const float y = -rect->AnchoredPosition().y - TopOffset;
          c->SetAnchoredPosition({c->AnchoredPosition().x, y});
        }
    break;
  }
}

void UISpecialContent::Close() { GetGameObject().SetActive(false); }

}  // namespace Orvane
