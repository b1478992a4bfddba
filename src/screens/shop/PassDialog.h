#pragma once
// The season pass dialog in its first form, with the premium pass purchase dialog it
// holds: each shows its name and closes on its button.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {


// The premium pass offer; the shop channel initialises it.
class PremiumPassPurchaseDialog : public PlaceholderDialog {
 public:
  static PremiumPassPurchaseDialog* Create(platform::engine::GameObject* parent) {
    return Build<PremiumPassPurchaseDialog>(parent, "PremiumPassPurchaseDialog");
  }
  void Initialize(PlayerDataManager& playerDataManager) { playerDataManager_ = &playerDataManager; }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
};

class PassDialog : public PlaceholderDialog {
 public:
  // The dialog and its premium pass purchase dialog, both under the parent.
  static PassDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  }
  PremiumPassPurchaseDialog* GetPremiumPassPurchaseDialog() const { return premiumPassPurchaseDialog_.Get(); }

 private:
  PlayerIconsBinding bound_;
  platform::engine::Handle<PremiumPassPurchaseDialog> premiumPassPurchaseDialog_;
};

}  // namespace Orvane
