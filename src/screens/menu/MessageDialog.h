#pragma once
// The mailbox: the messages newest first, a tap opening one, and a receive-all button
// for every message that may be taken together. Receiving goes through the state's
// ReceiveMessages; this screen adds the items-received dialog, the flight and the
// daily-gem check.
#include <memory>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/TaskDialog.h"
#include "state/player/AddItemData.h"

namespace Orvane {

class ItemRewardDialog;
class ItemStatusIconControllerManager;
class MessageData;
class MessageDescriptionDialog;
class MessagePanelScroll;
class PlayerDataManager;
class SelectStatusButton;

class MessageDialog : public TaskDialog {
 public:
  static MessageDialog* Create(platform::engine::GameObject* parent);
  // The items-received dialog may be null: receipts are then shown by nothing.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconControllerManager,
                  ItemRewardDialog* itemRewardDialog = nullptr);
  void OpenDialog() override;
  void UpdateData();
  void OnClickAllReceave();

  // What receive-all takes now, in the mailbox's order.
  std::vector<std::shared_ptr<MessageData>> AllReceaveTargets() const;
  MessagePanelScroll* Scroll() const { return scroll_.Get(); }
  MessageDescriptionDialog* DescriptionDialog() const { return messageDescriptionDialog_.Get(); }
  SelectStatusButton* AllReceaveButton() const { return allReceaveButton_.Get(); }
  bool IsReceiving() const { return isReceiving_; }

 protected:
  void OnDestroy() override;

 private:
  platform::async::Sequence AllReceaveSequence(std::vector<std::shared_ptr<MessageData>> messages);

  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> iconControllerManager_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  platform::engine::Handle<MessagePanelScroll> scroll_;
  platform::engine::Handle<MessageDescriptionDialog> messageDescriptionDialog_;
  platform::engine::Handle<SelectStatusButton> allReceaveButton_;
  uint64_t changeId_ = 0;
  bool isReceiving_ = false;
};

}  // namespace Orvane
