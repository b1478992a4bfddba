/*
 * Draws the mailbox list: a row template, the code that fills a row from a message, and the scroll
 * that assigns messages to rows. MessagePanelScroll::Create registers the template and sets up the
 * scroll; its Initialize must come before SetData, or rows are left unfilled. SetData stores the
 * messages and starts the base scroll, which calls back to wire the rows and to fill a row for an
 * index. A tap travels from the row's button through the panel's callback to the one given to the
 * scroll.
 */
#include "screens/menu/MessagePanel.h"

#include "core/Define.h"
#include "core/UserCommonManager.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/kit/Presets.h"
#include "state/player/MessageDataManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

namespace ui = platform::ui;

namespace {
// Used for both the template's box and the scroll's cell size, which have to agree for rows to
// line up.
constexpr platform::engine::Vector2 kCellSize{860, 190};
// 365 days in seconds, 31,536,000; LimitText shows no limit from here up.
constexpr int64_t kYear = 365LL * 24 * 60 * 60;
}  // namespace

// Describes how a row is built under TemplateName. The scroll refers to it by that name, so it has
// to be registered before rows are made.
void MessagePanel::RegisterTemplate() {
  ui::Node::RegisterTemplate(TemplateName, [](ui::Node& n) {
    n.Box(kCellSize).AddImage({}, {1, 0.97f, 0.9f, 1});
    auto* panel = n.Object().AddComponent<MessagePanel>();
    CommonScrollButton* button = CommonButton::Create<CommonScrollButton>("Button", &n.Object());
    ui::Node(button->GetGameObject()).Fill();
    panel->button_ = button;
    Kit::Label(n.Child("TitleText").Box({600, 48}, {-110, -36}, {0.5f, 1}), {}, Kit::TextStyle::RowTitle,
               Kit::TextAnchor::MiddleLeft)
        .Into(panel->titleText_);
    Kit::Label(n.Child("DayLimitText").Box({220, 40}, {-20, -36}, {1, 1}).Pivot({1, 0.5f}), {}, Kit::TextStyle::Small)
        .Into(panel->dayLimitText_);
    ui::Node ad = n.Child("AdContent").Box({64, 64}, {40, -36}, {0, 1}).AddImage("UI/IconVideo", {1, 1, 1, 1});
    panel->adContent_ = &ad.Object();
    ui::Node only = n.Child("MessageOnlyImage").Box({110, 110}, {-90, -20}).AddImage("UI/IconLetter", {1, 1, 1, 1});
    panel->messageOnlyImage_ = &only.Object();
    // Wide enough for five icons and the four gaps of 8 between them.
    ui::Node icons = n.Child("Icons").Box({5 * IconSize + 4 * 8, IconSize}, {-150, -30}).Row(8);
    // The icons are made once per row; SetData only fills them and switches them on or off.
    for (int i = 0; i < IconCount; ++i) {
      ItemCountIcon* icon = ItemCountIcon::Create("ItemCountIcon", &icons.Object(), IconSize);
      ui::Node(icon->GetGameObject()).Prefer(IconSize, IconSize);
      icon->SetOnceNoneText(true);
      panel->itemCountIconList_.push_back(icon);
    }
  });
}

ui::RectTransform* MessagePanel::GetRectTransform() { return GetGameObject().GetComponent<ui::RectTransform>(); }

void MessagePanel::Initialize(OnClick onClickCallback, ui::ScrollRect* scroll) {
  onClick_ = std::move(onClickCallback);
  if (CommonScrollButton* button = button_.Get()) {
    button->SetScroll(scroll);
    // Reads messageData_ at the click, not at wiring time, so a row that has since been given
    // another message reports the current one.
    button->SetClick([this] {
      if (onClick_ && messageData_) onClick_(messageData_);
    });
  }
}

// Takes the time left, not the end time. 3,600 gives a text; 0, a negative value, or 31,536,000
// and above give an empty string, which SetData takes as a sign to hide the label.
std::string MessagePanel::LimitText(int64_t termTime) {
  if (termTime < 1 || termTime >= kYear) return {};
  return platform::l10n::Format(ScriptLocalization::Common::More(), Utility::UserCommonManager::GetTimeText(termTime));
}

// A null message is stored too, which turns clicks off, but the row's widgets are left as they
// were.
void MessagePanel::SetData(const std::shared_ptr<Orvane::MessageData>& messageData, PlayerDataManager& playerDataManager) {
  messageData_ = messageData;
  if (!messageData) return;
  if (platform::engine::GameObject* ad = adContent_.Get()) ad->SetActive(messageData->IsAd());
  if (platform::engine::GameObject* only = messageOnlyImage_.Get()) only->SetActive(!messageData->IsExistItem());
  if (TextEx* title = titleText_.Get()) title->SetRichText(messageData->TitleText());
  // The term is kept as its end; a device mail has none.
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  const int64_t end = messageData->TermTime();
  // With an end of 10,000 and a clock at 6,400, LimitText gets 3,600. Without an end or a clock
  // there is no limit to show.
  const std::string limit = end > 0 && clock != nullptr ? LimitText(end - clock->NowTimeValue()) : std::string();
  if (TextEx* text = dayLimitText_.Get()) {
    text->GetGameObject().SetActive(!limit.empty());
    text->SetRichText(limit);
  }
  const std::vector<AddItemData> items = messageData->GetItemList();
  for (size_t i = 0; i < itemCountIconList_.size(); ++i) {
    ItemCountIcon* icon = itemCountIconList_[i];
    // An icon needs both an entry in the list and an index below ItemCount, so the smaller of the
    // two decides. Items beyond the row's icons aren't shown.
    const bool shown = i < items.size() && static_cast<int32_t>(i) < messageData->ItemCount();
    icon->GetGameObject().SetActive(shown);
    if (!shown) continue;
    if (IItemStatusData* status = playerDataManager.GetItemStatusData(items[i].Id()); status != nullptr && items[i].Count())
      icon->SetData(status, *items[i].Count());
  }
}

// The template is registered first, then the view, its content and the scroll view are built,
// since the list component picks up the ScrollRect from the view.
MessagePanelScroll* MessagePanelScroll::Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize) {
  MessagePanel::RegisterTemplate();
  ui::Node view = ui::Node::Under(parent, "MessagePanelScroll");
  view.Box(viewSize);
  view.AddMask();
  ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().AddComponent<MessagePanelScroll>();
  list->scroll = view.Object().GetComponent<ui::ScrollRect>();
  list->cellTemplate = MessagePanel::TemplateName;
  list->cellSize = kCellSize;
  list->spacing = {0, 10};
  // Centres the rows: a view 880 wide leaves (880 - 860) * 0.5 = 10 on the left.
  list->left = (viewSize.x - kCellSize.x) * 0.5f;
  list->top = 6;
  list->bottom = 6;
  // Placed under the parent, not the masked content, so it neither scrolls nor counts as a row.
  Kit::Label(ui::Node::Under(parent, "NoneMessageText").Box({viewSize.x, 80}), ScriptLocalization::Common::NoneMessage()).Into(list->noneMessageText_);
  return list;
}

void MessagePanelScroll::Initialize(PlayerDataManager& playerDataManager, MessagePanel::OnClick onClick) {
  playerDataManager_ = &playerDataManager;
  onClick_ = std::move(onClick);
}

void MessagePanelScroll::SetData(const std::vector<std::shared_ptr<Orvane::MessageData>>& list) {
  // Stored before the base scroll starts, because ChangeStatus looks messages up here by index.
  messageSaveDataList_ = list;
  if (TextEx* none = noneMessageText_.Get()) none->GetGameObject().SetActive(list.empty());
  // Named in full because this class's own Initialize hides the base one.
  Utility::CommonInfinityScroll<MessagePanel>::Initialize(
      static_cast<int>(list.size()), [this](MessagePanel* panel, int index) { ChangeStatus(panel, index); },
      [this](const std::vector<MessagePanel*>& panels) { InitializePanel(panels); });
}

// Rows call back through onClick_ as it is at the tap, so a handler replaced by a later Initialize
// takes effect without wiring the rows again.
void MessagePanelScroll::InitializePanel(const std::vector<MessagePanel*>& panels) {
  for (MessagePanel* panel : panels)
    panel->Initialize(
        [this](const std::shared_ptr<Orvane::MessageData>& message) {
          if (onClick_) onClick_(message);
        },
        Scroll());
}

// An index outside the stored list, or a call before Initialize, leaves the row untouched.
void MessagePanelScroll::ChangeStatus(MessagePanel* panel, int index) {
  if (playerDataManager_ == nullptr || index < 0 || index >= static_cast<int>(messageSaveDataList_.size())) return;
  panel->SetData(messageSaveDataList_[static_cast<size_t>(index)], *playerDataManager_);
}

// Matches by object identity, not content. Inactive rows are skipped because they may still hold a
// message from earlier use; null means no active row shows it.
MessagePanel* MessagePanelScroll::RowOf(const Orvane::MessageData* message) const {
  for (MessagePanel* row : ItemList())
    if (row->GetGameObject().ActiveSelf() && row->Message().get() == message) return row;
  return nullptr;
}

}  // namespace Orvane
