/*
 * Shows one mail message with its text and items, and receives it through the button. Create
 * builds the widgets hidden; Initialize must follow before OpenDialog can show a message, since
 * OpenDialog returns early without a player manager. Receive starts a coroutine that passes the
 * message to ReceiveMessages, waits for the reward dialog to close, checks the daily gems and then
 * closes this dialog. Item rows and their icons are kept from one message to the next and hidden
 * when not needed. ShowMessageReceipt is a free function, so the mailbox's receive-all can await
 * the same steps.
 */
#include "screens/menu/MessageDescriptionDialog.h"

#include <algorithm>

#include "platform/async/CompletionSource.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/ItemRewardDialog.h"
#include "services/AdButton.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MessageDataManager.h"
#include "state/player/MessageReceive.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {
constexpr float kRowSpacing = 5.0f;
constexpr float kNarrowWidth = 440.0f;
constexpr float kWideWidth = 500.0f;
constexpr int kScrollRows = 4;
}  // namespace

platform::async::Task<void> ShowMessageReceipt(ItemRewardDialog* itemRewardDialog,
                                               ItemStatusIconControllerManager* iconControllerManager,
                                               const std::vector<AddItemData>& items) {
  // Nothing received shows nothing: the caller goes on at once.
  if (itemRewardDialog == nullptr || items.empty()) return platform::async::Task<void>::Completed();
  // Turns the dialog's callback into a task that a coroutine can await. The source is copied into
  // the callback, so it outlives this function, which returns while the dialog is still open.
  platform::async::CompletionSource<void> closed;
  // The callback runs later, when either object may have been destroyed; the handles let it check
  // instead of following a stale pointer.
  platform::engine::Handle<ItemRewardDialog> rewardAlive(itemRewardDialog);
  platform::engine::Handle<ItemStatusIconControllerManager> icons(iconControllerManager);
  // Over the mailbox and the opened message.
  itemRewardDialog->GetGameObject().SetAsLastSibling();
  // The callback captures its own copy of the items, so it doesn't depend on the caller's list
  // living until the dialog is done.
  itemRewardDialog->OpenDialog(
      ScriptLocalization::Common::GetMessageReward(), items,
      [closed, rewardAlive, icons, items]() mutable {
        if (ItemStatusIconControllerManager* manager = icons.Get()) {
          // With the dialog gone, the icons start from a default position and are still added.
          const platform::engine::Vector2 from =
              rewardAlive.Get() ? rewardAlive.Get()->IconPosition() : platform::engine::Vector2{};
          manager->AddItemGame(items, from, true);
        }
        // Outside the check above: without an icon manager the flight is skipped, but the awaiting
        // sequence must still go on, or its isReceiving_ flag would stay set.
        closed.TrySetResult();
      },
      true);
  return closed.GetTask();
}

// The row object is created as a child of itemPanel and held by a plain pointer; this class never
// destroys it, so a panel must not be used after that tree is gone.
MessageDescriptionDialog::HorizontalPanel::HorizontalPanel(GameObject& itemPanel) {
  object_ = GameObject::Create("HorizontalPanel", &itemPanel);
  object_->AddComponent<ui::RectTransform>();
  object_->GetTransform().SetLocalScale({1, 1, 1});
  auto* row = object_->AddComponent<ui::HorizontalLayoutGroup>();
  row->SetSpacing(kRowSpacing);
  row->SetChildAlignment(ui::TextAnchor::MiddleCenter);
  // The group sizes the icons from their preferred size, which is why SetItem gives each new icon
  // a Prefer. With width expansion off, a short row stays together in the middle.
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(true);
  row->SetChildScaleWidth(false);
  row->SetChildScaleHeight(false);
}

// Reuses the row's icons: the pool grows to the longest list seen and never shrinks. After five
// items, a list of three keeps five icons and switches the last two off.
void MessageDescriptionDialog::HorizontalPanel::SetItem(const std::vector<AddItemData>& items,
                                                        PlayerDataManager& playerDataManager) {
  object_->SetActive(!items.empty());
  while (itemCountIconList_.size() < items.size()) {
    ItemCountIcon* icon = ItemCountIcon::Create("ItemCountIcon", object_, IconSize);
    ui::Node(icon->GetGameObject()).Prefer(IconSize, IconSize);
    icon->SetOnceNoneText(true);
    itemCountIconList_.push_back(icon);
  }
  for (size_t i = 0; i < itemCountIconList_.size(); ++i) {
    ItemCountIcon* icon = itemCountIconList_[i];
    icon->GetGameObject().SetActive(i < items.size());
    if (i >= items.size()) continue;
    // The count is optional, so it is tested before it is dereferenced.
    if (IItemStatusData* status = playerDataManager.GetItemStatusData(items[i].Id()); status != nullptr && items[i].Count())
      icon->SetData(status, *items[i].Count());
  }
}

MessageDescriptionDialog* MessageDescriptionDialog::Create(GameObject* parent) {
  // The title is blank here because OpenDialog sets it from the message.
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "MessageDescriptionDialog", {760, 1100}, " ");
  auto* dialog = frame.root.Object().AddComponent<MessageDescriptionDialog>();
  dialog->titleText_ = frame.titleText;
  frame.body.Column(16, {24, 24, 12, 24});
  // The body text in a scroll view of its own.
  ui::Node textScroll = frame.body.Child("TextScroll").Prefer(-1, ItemBodyHeight);
  textScroll.AddMask();
  ui::Node textContent = textScroll.Child("Content");
  textContent.Anchors({0, 0.5f}, {1, 0.5f}).Pivot({0.5f, 0.5f});
  Kit::Label(textContent, {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft).Into(dialog->messageText_);
  textContent.With<ui::ContentSizeFitter>(
      [](ui::ContentSizeFitter& f) { f.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize); });
  textScroll.AddScrollView(&textContent.Rect(), false, true);
  dialog->scrollElement_ = textScroll.Object().GetOrAddComponent<ui::LayoutElement>();

  ui::Node items = frame.body.Child("ItemIconScroll").Prefer(kNarrowWidth, IconSize);
  items.AddMask();
  ui::Node content = items.Child("Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Column(dialog->verticalSpacing_);
  content.With<ui::ContentSizeFitter>(
      [](ui::ContentSizeFitter& f) { f.SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize); });
  items.AddScrollView(&content.Rect(), false, true);
  dialog->itemIconScroll_ = items.Object().GetComponent<ui::ScrollRect>();
  // Kept because OpenDialog resizes the item area for each message through this element.
  dialog->itemIconScrollLayoutElement_ = items.Object().GetOrAddComponent<ui::LayoutElement>();
  dialog->itemContent_ = &content.Object();

  AdButton* button = CommonButton::Create<AdButton>("Button", &frame.body.Object());
  ui::Node(button->GetGameObject()).Prefer(300, 96);
  button->SetText(ScriptLocalization::Common::Get());
  dialog->button_ = button;
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

// Supplies what Create can't know. The reward dialog and icon manager may be null;
// ShowMessageReceipt then skips their part.
void MessageDescriptionDialog::Initialize(PlayerDataManager& playerDataManager,
                                          ItemStatusIconControllerManager* iconControllerManager,
                                          ItemRewardDialog* itemRewardDialog) {
  playerDataManager_ = &playerDataManager;
  iconControllerManager_ = iconControllerManager;
  itemRewardDialog_ = itemRewardDialog;
  if (AdButton* button = button_.Get()) button->SetClickReward(AdVideo::Message, [this] { Receive(); });
  if (horizontalPanelList_.empty() && itemContent_.Get() != nullptr)
    horizontalPanelList_.push_back(std::make_unique<HorizontalPanel>(*itemContent_.Get()));
  // Reads the spacing back from the real layout, so the height worked out in OpenDialog matches
  // what is drawn. Without a column the member keeps its earlier value.
  if (auto* column = itemContent_.Get() ? itemContent_.Get()->GetComponent<ui::VerticalLayoutGroup>() : nullptr)
    verticalSpacing_ = column->Spacing();
}

// The height OpenDialog assigned to the text area, not the height of the text itself; 0 once the
// element is gone.
float MessageDescriptionDialog::BodyHeight() const {
  const ui::LayoutElement* element = scrollElement_.Get();
  return element != nullptr ? element->PreferredHeight() : 0;
}

// Stores the message before checking it, so a null one clears the previous message and opens
// nothing.
void MessageDescriptionDialog::OpenDialog(std::shared_ptr<MessageData> messageData) {
  messageData_ = std::move(messageData);
  if (!messageData_ || playerDataManager_ == nullptr) return;
  if (TextEx* t = titleText_.Get()) t->SetRichText(messageData_->TitleText());
  if (TextEx* t = messageText_.Get()) t->SetRichText(messageData_->BodyText());
  if (AdButton* button = button_.Get()) {
    button->SetAd(messageData_->IsAd());
    // Receive disables the button and a successful sequence doesn't enable it again, so each
    // opening has to.
    button->SetIsEnable(true);
  }
  const bool hasItems = messageData_->IsExistItem();
  const float bodyHeight = hasItems ? ItemBodyHeight : TextOnlyBodyHeight;
  if (ui::LayoutElement* element = scrollElement_.Get()) element->SetPreferredHeight(bodyHeight);
  if (TextEx* t = messageText_.Get()) {
    // A long text starts at its top; a short one sits in the middle.
    auto* rect = t->GetGameObject().GetComponent<ui::RectTransform>();
    // Compares the text with the area it must fit: a text 400 high is tall in a 316 area and
    // starts at the top, but is centred in a 410 one.
    const bool tall = t->GetTextLabelEx().PreferredHeight() > bodyHeight;
    if (rect != nullptr) {
      const platform::engine::Vector2 at = tall ? platform::engine::Vector2{0.5f, 1} : platform::engine::Vector2{0.5f, 0.5f};
      // Both anchors share one y, so the height comes from the size fitter and isn't stretched to
      // the area.
      rect->SetAnchorMin({0, at.y});
      rect->SetAnchorMax({1, at.y});
      rect->SetPivot(at);
    }
  }
  if (ui::ScrollRect* items = itemIconScroll_.Get()) items->GetGameObject().SetActive(hasItems);
  if (hasItems) {
    const std::vector<AddItemData> list = messageData_->GetItemList();
    const std::vector<int> rows = ItemRewardDialog::RowSizes(static_cast<int>(list.size()));
    while (horizontalPanelList_.size() < rows.size())
      horizontalPanelList_.push_back(std::make_unique<HorizontalPanel>(*itemContent_.Get()));
    // Runs on across the rows: with sizes 4 and 3, the first row takes items 0 to 3 and the second
    // 4 to 6. The sizes must not add up to more than the list holds.
    size_t at = 0;
    // Goes over the panels, not just the rows in use, so those left from a message with more rows
    // get an empty list and hide.
    for (size_t i = 0; i < horizontalPanelList_.size(); ++i) {
      std::vector<AddItemData> row;
      if (i < rows.size())
        for (int k = 0; k < rows[i]; ++k) row.push_back(list[at++]);
      horizontalPanelList_[i]->SetItem(row, *playerDataManager_);
    }
    const int n = static_cast<int>(rows.size());
    // Up to three rows fit exactly: with spacing 10, three take 2 * 10 + 3 * 82 = 266. From four
    // on the height stays at 92 * 3 + 41 = 317, which leaves half of the fourth row in view.
    const float height = n < kScrollRows ? verticalSpacing_ * static_cast<float>(n - 1) + static_cast<float>(n) * IconSize
                                         : (verticalSpacing_ + IconSize) * 3 + IconSize * 0.5f;
    const bool wide = std::any_of(rows.begin(), rows.end(), [](int r) { return r > 4; });
    if (ui::LayoutElement* element = itemIconScrollLayoutElement_.Get()) {
      element->SetPreferredHeight(height);
      element->SetPreferredWidth(wide ? kWideWidth : kNarrowWidth);
    }
    if (ui::ScrollRect* scroll = itemIconScroll_.Get()) {
      scroll->SetVertical(n >= kScrollRows);
      // The scroll is reused, so an offset left from the previous message is reset.
      if (scroll->Content() != nullptr) scroll->Content()->SetAnchoredPosition({0, 0});
    }
  }
  // Opens last, once text, button and rows are filled in.
  BaseDialog::OpenDialog();
}

void MessageDescriptionDialog::Receive() {
  if (isReceiving_ || !messageData_ || playerDataManager_ == nullptr) return;
  // Set before the coroutine starts, because the sequence clears it: set afterwards, a sequence
  // that ended at once would leave it true and block later receipts.
  isReceiving_ = true;
  if (AdButton* button = button_.Get()) button->SetIsEnable(false);
  platform::async::StartCoroutine(*this, ReceiveSequence(messageData_));
}

// Takes the message by value, so the coroutine keeps its own reference even if OpenDialog replaces
// messageData_ during a wait. Receive has already checked the player manager.
platform::async::Sequence MessageDescriptionDialog::ReceiveSequence(std::shared_ptr<MessageData> message) {
  PlayerDataManager& player = *playerDataManager_;
  const MessageReceipt receipt = ReceiveMessages(player, {message});
  if (!receipt.kept.empty()) {
    // Its pack cannot be granted now: the mail stays as it was.
    isReceiving_ = false;
    if (AdButton* button = button_.Get()) button->SetIsEnable(true);
    co_return;
  }
  // The receipt is a local of the coroutine and so survives this wait.
  co_await ShowMessageReceipt(itemRewardDialog_.Get(), iconControllerManager_.Get(), receipt.items);
  if (GemItemStatusData* gem = player.GetItemStatusController().GemStatusData())
    co_await player.GetUserStatusManager().CheckGemProvidedDaily(*gem);
  isReceiving_ = false;
  CloseDialog();
}

}  // namespace Orvane
