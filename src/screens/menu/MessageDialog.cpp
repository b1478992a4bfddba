/*
 * Runs the mailbox: lists the messages, opens a tapped one in the description dialog and receives
 * several at once. Initialize wires the list, the button and the mailbox's change signal, and has
 * to run before the list can be filled. UpdateData is the one place that refreshes the list and
 * the button; it runs on opening, on a change while visible, and after receive-all. Receive-all
 * collects its targets at the click and hands them to a coroutine, with isReceiving_ barring a
 * second run meanwhile.
 */
#include "screens/menu/MessageDialog.h"

#include <algorithm>

#include "platform/async/CompletionSource.h"
#include "platform/ui/Build.h"
#include "screens/menu/MessageDescriptionDialog.h"
#include "screens/menu/MessagePanel.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/kit/DialogFrame.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MessageDataManager.h"
#include "state/player/MessageReceive.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

// The description dialog is created under the same parent as the mailbox and after it, not inside
// it, so it doesn't depend on the mailbox's own layout.
MessageDialog* MessageDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame =
      Kit::DialogFrame::Build(parent, "MessageDialog", {940, 1500}, ScriptLocalization::Common::Message());
  auto* dialog = frame.root.Object().AddComponent<MessageDialog>();
  frame.body.Column(16, {24, 24, 12, 24});
  ui::Node listArea = frame.body.Child("List").Prefer(-1, 1120);
  dialog->scroll_ = MessagePanelScroll::Create(&listArea.Object(), {880, 1120});
  SelectStatusButton* all = SelectStatusButton::Create("AllReceaveButton", &frame.body.Object());
  ui::Node(all->GetGameObject()).Prefer(360, 100);
  all->SetText(ScriptLocalization::Common::AllReceave());
  dialog->allReceaveButton_ = all;
  frame.Bind(*dialog);
  // The single message opens over the list.
  dialog->messageDescriptionDialog_ = MessageDescriptionDialog::Create(parent);
  frame.root.Object().SetActive(false);
  return dialog;
}

void MessageDialog::Initialize(PlayerDataManager& playerDataManager,
                               ItemStatusIconControllerManager* iconControllerManager,
                               ItemRewardDialog* itemRewardDialog) {
  playerDataManager_ = &playerDataManager;
  iconControllerManager_ = iconControllerManager;
  itemRewardDialog_ = itemRewardDialog;
  if (SelectStatusButton* all = allReceaveButton_.Get()) all->SetClick([this] { OnClickAllReceave(); });
  MessageDescriptionDialog* description = messageDescriptionDialog_.Get();
  if (description != nullptr) description->Initialize(playerDataManager, iconControllerManager, itemRewardDialog);
  // The tap handler holds a handle to the description dialog, so a tap after that dialog is
  // destroyed does nothing.
  if (MessagePanelScroll* list = scroll_.Get())
    list->Initialize(playerDataManager, [d = messageDescriptionDialog_](const std::shared_ptr<MessageData>& message) {
      if (MessageDescriptionDialog* alive = d.Get()) alive->OpenDialog(message);
    });
  MessageDataManager& box = playerDataManager.GetMessageDataManager();
  // An id of 0 means not connected. Dropping the earlier connection keeps a repeated Initialize
  // from refreshing the list twice for each change.
  if (changeId_ != 0) box.OnChangeStatus().Disconnect(changeId_);
  // Changes are ignored while the mailbox is hidden; OpenDialog catches up by calling UpdateData.
  changeId_ = box.OnChangeStatus().Connect([this] {
    if (GetGameObject().ActiveInHierarchy()) UpdateData();
  });
}

// The connected callback captures this, so it must be cut before the dialog goes, or the next
// mailbox change would call into a destroyed object.
void MessageDialog::OnDestroy() {
  if (changeId_ != 0 && playerDataManager_ != nullptr) playerDataManager_->GetMessageDataManager().OnChangeStatus().Disconnect(changeId_);
  changeId_ = 0;
  TaskDialog::OnDestroy();
}

void MessageDialog::OpenDialog() {
  TaskDialog::OpenDialog();
  UpdateData();
}

void MessageDialog::UpdateData() {
  if (playerDataManager_ == nullptr) return;
  const MessageDataManager& box = playerDataManager_->GetMessageDataManager();
  // A copy, so sorting for display leaves the mailbox's own order alone.
  std::vector<std::shared_ptr<MessageData>> list = box.MessageDataList();
  // Newest first; the stable sort keeps messages with equal dates in mailbox order, so they don't
  // swap places between refreshes.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->ReceiveDate() > b->ReceiveDate(); });
  if (MessagePanelScroll* scroll = scroll_.Get()) scroll->SetData(list);
  if (SelectStatusButton* all = allReceaveButton_.Get()) all->SetPossible(box.IsPossibleAllReceave());
}

// Asks the mailbox afresh about each message, independent of which rows the list shows. Empty
// before Initialize.
std::vector<std::shared_ptr<MessageData>> MessageDialog::AllReceaveTargets() const {
  std::vector<std::shared_ptr<MessageData>> targets;
  if (playerDataManager_ == nullptr) return targets;
  const MessageDataManager& box = playerDataManager_->GetMessageDataManager();
  for (const auto& message : box.MessageDataList())
    if (box.IsAllReceaveTarget(*message)) targets.push_back(message);
  return targets;
}

void MessageDialog::OnClickAllReceave() {
  if (isReceiving_ || playerDataManager_ == nullptr) return;
  std::vector<std::shared_ptr<MessageData>> targets = AllReceaveTargets();
  // With nothing to take, a notice is shown and isReceiving_ stays false, so the button works
  // again at once.
  if (targets.empty()) {
    if (DialogManager* dialogs = AppRootDialog())
      dialogs->OpenDialog0(ScriptLocalization::Common::Message(), ScriptLocalization::Common::NoneExistReceaveMessage());
    return;
  }
  // Must precede the start, since the sequence itself clears the flag at its end.
  isReceiving_ = true;
  platform::async::StartCoroutine(*this, AllReceaveSequence(std::move(targets)));
}

platform::async::Sequence MessageDialog::AllReceaveSequence(std::vector<std::shared_ptr<MessageData>> messages) {
  PlayerDataManager& player = *playerDataManager_;
  // One call covers the whole batch, so three messages lead to one reward dialog showing the
  // combined receipt, not three in a row.
  const MessageReceipt receipt = ReceiveMessages(player, messages);
  co_await ShowMessageReceipt(itemRewardDialog_.Get(), iconControllerManager_.Get(), receipt.items);
  if (GemItemStatusData* gem = player.GetItemStatusController().GemStatusData())
    co_await player.GetUserStatusManager().CheckGemProvidedDaily(*gem);
  // Cleared only after both waits, so presses while the reward dialog is open are ignored.
  isReceiving_ = false;
  // Refreshes directly, without relying on the change signal, whose handler skips a hidden
  // mailbox.
  UpdateData();
}

}  // namespace Orvane
