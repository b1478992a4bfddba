#pragma once
// The main mission button in its first form: a button showing its name; what a press
// does is its owner's.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {


class MissionButton : public PlaceholderButton {
 public:
  static MissionButton* Create(platform::engine::GameObject* parent) { return Build<MissionButton>(parent, "MissionButton"); }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }

 private:
  PlayerIconsBinding bound_;
};

}  // namespace Orvane
