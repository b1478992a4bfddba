/*
 * Lays out a granted item list as rows of icons, sizes the list to fit and opens the dialog with a
 * matching sound. The shorter opening overloads lead to the one taking a title and a list, which
 * expands packs, splits the result into rows and fills a HorizontalPanel per row. Panels and icons
 * are pooled: surplus ones are hidden and reused by a later, longer list. Create builds the hidden
 * object tree, and Initialize belongs before the first opening, since item data and rarity come
 * from the player data manager.
 */
#include "screens/shop/ItemRewardDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Define.h"
#include "core/IntegerEx.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/SoundManager.h"
#include "shell/kit/DialogFrame.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {

constexpr float kContentSpacing = 10.0f;
constexpr float kRowSpacing = 5.0f;
// Four icons of 96 with three gaps of 5 take 399, so they fit here.
constexpr float kNarrowWidth = 440.0f;
// Five icons with four gaps take exactly 5 * 96 + 4 * 5 = 500.
constexpr float kWideWidth = 500.0f;
constexpr int kScrollRows = 6;

int32_t Id(ItemType type) { return static_cast<int32_t>(type); }

}  // namespace

ItemRewardDialog::HorizontalPanel::HorizontalPanel(GameObject& itemPanel, GameObject* sunburstParent)
    : sunburstParent_(sunburstParent) {
  object_ = GameObject::Create("HorizontalPanel", &itemPanel);
  object_->AddComponent<ui::RectTransform>();
  object_->GetTransform().SetLocalScale({1, 1, 1});
  horizontalLayoutGroup_ = object_->AddComponent<ui::HorizontalLayoutGroup>();
  horizontalLayoutGroup_->SetSpacing(kRowSpacing);
  horizontalLayoutGroup_->SetChildAlignment(ui::TextAnchor::MiddleCenter);
  horizontalLayoutGroup_->SetChildControlWidth(true);
  horizontalLayoutGroup_->SetChildControlHeight(true);
  horizontalLayoutGroup_->SetChildForceExpandWidth(false);
  horizontalLayoutGroup_->SetChildForceExpandHeight(false);
  horizontalLayoutGroup_->SetChildScaleWidth(true);
  horizontalLayoutGroup_->SetChildScaleHeight(true);
}

void ItemRewardDialog::HorizontalPanel::SetItem(const std::vector<Entry>* addItemDatas) {
  if (addItemDatas == nullptr || addItemDatas->empty()) {
    object_->SetActive(false);
    return;
  }
  object_->SetActive(true);
  // Going to the longer of the two also reaches icons left from a longer row, which are switched
  // off below.
  const size_t n = std::max(itemCountIconList_.size(), addItemDatas->size());
  for (size_t i = 0; i < n; ++i) {
    ItemCountIcon* icon = i < itemCountIconList_.size() ? itemCountIconList_[i] : nullptr;
    if (icon == nullptr && i < addItemDatas->size()) icon = GenerateItemIcon();
    if (icon == nullptr) continue;
    if (i < addItemDatas->size()) {
      icon->GetGameObject().SetActive(true);
      const Entry& entry = (*addItemDatas)[i];
      const Utility::IntegerEx none(0);
      icon->SetData(entry.first, entry.second != nullptr ? *entry.second : none);
    } else {
      icon->GetGameObject().SetActive(false);
    }
  }
}

ItemCountIcon* ItemRewardDialog::HorizontalPanel::GenerateItemIcon() {
  constexpr float templateSize = 100.0f;
  ItemCountIcon* icon = ItemCountIcon::Create("ItemCountIcon", object_, templateSize);
  if (sunburstParent_ != nullptr) {
    // The light sits under the icons and follows its icon wherever the rows put it.
    ui::Node sunburst = ui::Node::Under(sunburstParent_, "Sunburst");
    sunburst.Box({templateSize * 1.6f, templateSize * 1.6f}).AddImage("Effect/Sunburst", {1, 1, 0.8f, 0.6f});
    auto* constraint = sunburst.Object().AddComponent<ui::PositionConstraint>();
    while (constraint->SourceCount() > 0) constraint->RemoveSource(0);
    constraint->AddSource({platform::engine::Handle<GameObject>(&icon->GetGameObject()), 1.0f});
    // The light sits on the icon's centre, whatever the icon's pivot.
    const platform::ui::Vector2 pivot = ui::Node(icon->GetGameObject()).Rect().Pivot();
    // A pivot of {0.5, 1} gives an offset of {0, -48}: half of the 96 units the icon measures once
    // it is scaled below.
    constraint->SetTranslationOffset({(0.5f - pivot.x) * IconSize, (0.5f - pivot.y) * IconSize, 0});
  }
  icon->SetOnceNoneText(true);
  auto* element = icon->GetGameObject().GetOrAddComponent<ui::LayoutElement>();
  element->SetPreferredWidth(templateSize);
  element->SetPreferredHeight(templateSize);
  element->SetMinWidth(templateSize);
  element->SetMinHeight(templateSize);
  // 96 / 100 gives 0.96. The row's layout counts child scale, so a 100 unit element takes a 96
  // unit slot, which the width and height sums rely on.
  const float scale = IconSize / templateSize;
  icon->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
  itemCountIconList_.push_back(icon);
  return icon;
}

ItemRewardDialog* ItemRewardDialog::Create(GameObject* parent) {
  Kit::DialogFrame::Options options;
  options.closeButton = false;
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "ItemRewardDialog", {640, 900}, {}, options);
  auto* dialog = frame.root.Object().AddComponent<ItemRewardDialog>();
  dialog->title_ = frame.titleText;

  ui::Node sunburstParent = frame.body.Child("SunburstParent").Fill().IgnoreLayout();
  ui::Node scroll = frame.body.Child("Scroll");
  scroll.Box({kNarrowWidth, IconSize}).IgnoreLayout();
  ui::Node content = scroll.Child("Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Column(kContentSpacing);
  content.With<ui::ContentSizeFitter>([](ui::ContentSizeFitter& f) { f.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize); });
  if (auto* column = content.Object().GetComponent<ui::VerticalLayoutGroup>()) {
    column->SetChildAlignment(ui::TextAnchor::UpperCenter);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandHeight(false);
  }
  scroll.AddScrollView(&content.Rect(), false, true);
  dialog->scroll_ = scroll.Object().GetComponent<ui::ScrollRect>();
  dialog->scrollLayoutElement_ = scroll.Object().GetOrAddComponent<ui::LayoutElement>();
  dialog->content_ = &content.Object();
  dialog->sunburstParent_ = &sunburstParent.Object();

  // A tap anywhere on a short list closes the dialog.
  CommonButton* front = CommonButton::Create("FrontButton", &frame.root.Object());
  ui::Node(front->GetGameObject()).Fill();
  front->SetText("");
  front->SetColor({0, 0, 0, 0});
  front->SetClick([dialog] { dialog->OnClickCloseButton(); });
  dialog->frontButton_ = front;

  frame.Bind(*dialog);
  dialog->horizontalPanelList_.push_back(std::make_unique<HorizontalPanel>(content.Object(), &sunburstParent.Object()));
  frame.root.Object().SetActive(false);
  return dialog;
}

// Keeps a pointer to the manager, which must outlive its use here. Without it the dialog still
// opens, but icons get no item data and rarity counts as Common.
void ItemRewardDialog::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  if (GameObject* content = content_.Get()) {
    if (horizontalPanelList_.empty())
      horizontalPanelList_.push_back(std::make_unique<HorizontalPanel>(*content, sunburstParent_.Get()));
    // Read back from the layout, so the height worked out in OpenDialog matches the gaps between
    // the rows.
    if (auto* column = content->GetComponent<ui::VerticalLayoutGroup>()) verticalSpacing_ = column->Spacing();
  }
  if (CommonButton* front = frontButton_.Get()) front->SetClick([this] { OnClickCloseButton(); });
}

std::string ItemRewardDialog::ItemLine(const AddItemData& data) {
  const std::string amount = data.Count() != nullptr ? data.Count()->ToNormalString() : std::string("0");
  return fmt::format("{} x {}", data.Id(), amount);
}

void ItemRewardDialog::OpenDialog(const AddItemData& addItemData, Action onCloseAction, bool isPlaySe) {
  OpenDialog(ScriptLocalization::Common::GettingItem(), std::vector<AddItemData>{addItemData}, std::move(onCloseAction),
             isPlaySe);
}

void ItemRewardDialog::OpenDialog(const std::string& title, const AddItemData& addItemData, Action onCloseAction,
                                  bool isPlaySe) {
  OpenDialog(title, std::vector<AddItemData>{addItemData}, std::move(onCloseAction), isPlaySe);
}

void ItemRewardDialog::OpenDialog(const std::vector<AddItemData>& addItemDataList, Action onCloseAction,
                                  bool isPlaySe) {
  OpenDialog(ScriptLocalization::Common::GettingItem(), addItemDataList, std::move(onCloseAction), isPlaySe);
}

// Splits n into rows of five, then evens out the tail. Zero or less gives no rows, and up to five
// entries stay in one row, even when that is fewer than three.
std::vector<int> ItemRewardDialog::RowSizes(int n) {
  std::vector<int> rows;
  if (n <= 0) return rows;
  if (n <= WidthMaxCount) return {n};
  for (int left = n; left > 0; left -= WidthMaxCount) rows.push_back(std::min(left, WidthMaxCount));
  // A short last row borrows from the one before it.
  while (rows.back() < WidthMinCount) {
    --rows[rows.size() - 2];
    ++rows.back();
  }
  return rows;
}

std::vector<AddItemData> ItemRewardDialog::Expand(const std::vector<AddItemData>& list) const {
  std::vector<AddItemData> shown;
  shown.reserve(list.size());
  // The pack's count is cloned for each kind, not divided: two of a pack with five kinds give five
  // entries of two.
  auto each = [&shown](const AddItemData& pack, std::initializer_list<ItemType> items) {
    for (ItemType item : items) {
      AddItemData entry(Id(item));
      if (pack.Count() != nullptr) entry.SetCount(pack.Count()->Clone());
      shown.push_back(std::move(entry));
    }
  };
  // Turns a pack into one currency entry whose amount the pack's own data works out from the pack
  // count. If the lookup finds no PackItemStatusData, the entry is still listed, without a
  // converted amount.
  auto income = [this, &shown](const AddItemData& pack, ItemType into) {
    AddItemData entry(Id(into));
    const PackItemStatusData* data = nullptr;
    if (playerDataManager_ != nullptr)
      data = dynamic_cast<const PackItemStatusData*>(
          playerDataManager_->GetItemStatusController().GetItemStatusData(pack.Id()));
    if (data != nullptr && pack.Count() != nullptr) entry.SetCount(data->GetCount(*pack.Count()));
    shown.push_back(std::move(entry));
  };
  for (const AddItemData& data : list) {
    switch (static_cast<ItemType>(data.Id())) {
      case ItemType::LargeGold:
      case ItemType::SuperLargeGold: income(data, ItemType::Gold); break;
      case ItemType::LargeMatatabi:
      case ItemType::SuperLargeMatatabi: income(data, ItemType::Matatabi); break;
      case ItemType::DungeonTicket5:
        each(data, {ItemType::GoldDungeonTicket, ItemType::MatatabiDungeonTicket, ItemType::TreasureDungeonTicket,
                    ItemType::BossRushDungeonTicket, ItemType::ChallengeDungeonTicket});
        break;
      case ItemType::LabItem3: each(data, {ItemType::CleanShell, ItemType::ShiningOre, ItemType::BurningMagma}); break;
      case ItemType::RareLabItem3:
        each(data, {ItemType::GiantTreeBranch, ItemType::MermaidTear, ItemType::MoonSand});
        break;
      default: shown.push_back(data); break;
    }
  }
  return shown;
}

// Looks at the passed list for the item kind and at the expanded one for rarity. One costume or
// special status settles it; otherwise the highest rarity decides, and items without status data
// are skipped. This needs RarityType values that rise with rarity.
SeDefine ItemRewardDialog::RewardSe(const std::vector<AddItemData>& passed, const std::vector<AddItemData>& shown) const {
  for (const AddItemData& data : passed)
    if (data.ItemKind() == ItemKind::Costume || data.ItemKind() == ItemKind::SpecialStatus)
      return SeDefine::GetRewardUltraSuperRare;
  RarityType best = RarityType::Common;
  if (playerDataManager_ != nullptr)
    for (const AddItemData& data : shown)
      if (const IItemStatusData* status = playerDataManager_->GetItemStatusData(data.Id()))
        best = std::max(best, status->Rarity());
  if (best >= RarityType::Epic) return SeDefine::GetRewardUltraSuperRare;
  if (best == RarityType::Rare) return SeDefine::GetRewardSuperRare;
  return SeDefine::GetRewardRare;
}

// The steps build on each other: the expanded list decides the rows, and the rows decide the size,
// the scrolling and the way to close.
void ItemRewardDialog::OpenDialog(const std::string& title, const std::vector<AddItemData>& dataList,
                                  Action onCloseAction, bool isPlaySe) {
  // With nothing to show, the action runs at once and the dialog is left as it was, so a caller
  // waiting for the close still goes on.
  if (dataList.empty()) {
    if (onCloseAction) onCloseAction();
    return;
  }
  items_ = dataList;
  onCloseAction_ = std::move(onCloseAction);
  if (TextEx* t = title_.Get()) t->SetRichText(title);
  shown_ = Expand(items_);

  const std::vector<int> rows = RowSizes(static_cast<int>(shown_.size()));
  GameObject* content = content_.Get();
  size_t at = 0;
  // Going to the longer of the two also reaches rows left from a longer list, which are then
  // hidden.
  const size_t count = std::max(rows.size(), horizontalPanelList_.size());
  for (size_t i = 0; i < count; ++i) {
    if (i >= horizontalPanelList_.size()) {
      if (content == nullptr) break;
      horizontalPanelList_.push_back(std::make_unique<HorizontalPanel>(*content, sunburstParent_.Get()));
    }
    HorizontalPanel& row = *horizontalPanelList_[i];
    if (i >= rows.size()) {
      row.SetItem(nullptr);
      continue;
    }
    std::vector<HorizontalPanel::Entry> entries;
    // The index at runs on across the rows; their sizes add up to shown_.size(), so it stays in
    // range.
    for (int k = 0; k < rows[i]; ++k, ++at) {
      const AddItemData& data = shown_[at];
      const IItemStatusData* status = playerDataManager_ ? playerDataManager_->GetItemStatusData(data.Id()) : nullptr;
      // The entry points at the count of an element of shown_, so shown_ must stay unchanged until
      // SetItem is done.
      entries.emplace_back(status, data.Count());
    }
    row.SetItem(&entries);
  }

  const int rowCount = static_cast<int>(rows.size());
  const bool scrolls = rowCount >= kScrollRows;
  // Up to five rows are shown whole, at most 5 * 96 + 4 * 10 = 520 with a gap of 10. From six rows
  // on the view stays at 5 * 106 + 48 = 578, so half of the sixth row hints that there is more.
  const float height = scrolls ? (verticalSpacing_ + IconSize) * 5 + IconSize * 0.5f
                               : IconSize * rowCount + verticalSpacing_ * (rowCount - 1);
  // Seven entries split into {4, 3} and stay narrow; eight give {5, 3} and need the wide size.
  const bool wide = std::any_of(rows.begin(), rows.end(), [](int r) { return r > 4; });
  const float width = wide ? kWideWidth : kNarrowWidth;
  if (ui::LayoutElement* element = scrollLayoutElement_.Get()) {
    element->SetPreferredWidth(width);
    element->SetPreferredHeight(height);
    if (auto* rect = element->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetSizeDelta({width, height});
  }
  // The front button would catch the drags of a scrolling list, so it gives way to the close
  // button from six rows on.
  if (CommonButton* front = frontButton_.Get()) front->GetGameObject().SetActive(!scrolls);
  SetActiveCloseButton(scrolls);
  if (ui::ScrollRect* scroll = scroll_.Get()) {
    scroll->SetVertical(scrolls);
    // A fling left from the last opening must not carry on into the new list, which starts at the
    // top.
    scroll->StopMovement();
  }
  if (GameObject* c = content; c != nullptr)
    if (auto* rect = c->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});

  // Reset first, so a silent opening does not report the sound of the one before.
  lastRewardSe_ = SeDefine::None;
  if (isPlaySe) {
    lastRewardSe_ = RewardSe(items_, shown_);
    if (SoundManager* sound = AppRootSound()) sound->PlayUISe(lastRewardSe_);
  }
  TaskDialog::OpenDialog();
}

platform::engine::Vector2 ItemRewardDialog::IconPosition() const { return {0, 0}; }

// Hidden rows and icons count too: two rows with five and three icons give 1 + 5 + 1 + 3 = 10.
int ItemRewardDialog::CreatedObjectCount() const {
  int n = 0;
  for (const auto& row : horizontalPanelList_) n += 1 + static_cast<int>(row->ItemCountIconList().size());
  return n;
}

void ItemRewardDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // The action is moved out and the member cleared before it runs, so it can open this dialog
  // again with a new action that is not wiped afterwards.
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace Orvane
