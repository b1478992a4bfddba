#pragma once
// The offline reward dialog in its first form, with the ad reward dialog it holds: each
// shows its name and closes on its button.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {


class OfflineRewardDialog : public PlaceholderDialog {
 public:
  // The dialog and its ad reward dialog, both under the parent.
  static OfflineRewardDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }
  // The video claim's dialog, a task dialog of its own.
  PlaceholderDialog* AdRewardDialog() const { return adRewardDialog_.Get(); }

 private:
  PlayerIconsBinding bound_;
  platform::engine::Handle<PlaceholderDialog> adRewardDialog_;
};

}  // namespace Orvane
