#pragma once
// The club discount offer in its first form: it shows its name and closes on its button.
// The HUD makes it from its template on the first press of its button.
#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class ItemStatusDialogManager;
class PlayerDataManager;

class BrambkitClubDiscountDialog : public PlaceholderDialog {
 public:
  static BrambkitClubDiscountDialog* Create(platform::engine::GameObject* parent) {
    return Build<BrambkitClubDiscountDialog>(parent, "BrambkitClubDiscountDialog");
  }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusDialogManager* itemStatusDialogManager) {
    playerDataManager_ = &playerDataManager;
    itemStatusDialogManager_ = itemStatusDialogManager;
  }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  ItemStatusDialogManager* itemStatusDialogManager_ = nullptr;
};

}  // namespace Orvane
