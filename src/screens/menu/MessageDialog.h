#pragma once
// The mailbox in its first form: it shows its name and closes on its button.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {


class MessageDialog : public PlaceholderDialog {
 public:
  static MessageDialog* Create(platform::engine::GameObject* parent) { return Build<MessageDialog>(parent, "MessageDialog"); }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }

 private:
  PlayerIconsBinding bound_;
};

}  // namespace Orvane
