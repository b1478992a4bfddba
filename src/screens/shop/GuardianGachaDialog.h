#pragma once
// The guardian summon dialog in its first form: it shows its name and closes on its
// button.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {


class GuardianGachaDialog : public PlaceholderDialog {
 public:
  static GuardianGachaDialog* Create(platform::engine::GameObject* parent) {
    return Build<GuardianGachaDialog>(parent, "GuardianGachaDialog");
  }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }

 private:
  PlayerIconsBinding bound_;
};

}  // namespace Orvane
