#pragma once
// The delivery dialog in its first form: it shows its name and the content of the box
// that opened it, and closes on its button. It grants nothing yet, so the box's wait is
// not restarted by it.
#include <functional>

#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "state/player/ItemType.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class CostumeStatusController;
class ItemStatusController;
class ItemStatusIconControllerManager;

class DeliveryItemDialog : public PlaceholderDialog {
 public:
  static DeliveryItemDialog* Create(platform::engine::GameObject* parent) {
    return Build<DeliveryItemDialog>(parent, "DeliveryItemDialog");
  }
  // onGetItemCallback: runs once the content has been received.
  void Initialize(ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  ItemStatusController& itemStatusController, CostumeStatusController& costumeStatusController,
                  std::function<void()> onGetItemCallback) {
    itemStatusIconControllerManager_ = itemStatusIconControllerManager;
    itemStatusController_ = &itemStatusController;
    costumeStatusController_ = &costumeStatusController;
    onGetItemCallback_ = std::move(onGetItemCallback);
  }
  // Shows the content as "<item id> x <count>".
  void OpenDialog(ItemType itemType, const Utility::NumeralEx& itemCount);
  using PlaceholderDialog::OpenDialog;

 private:
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  ItemStatusController* itemStatusController_ = nullptr;
  CostumeStatusController* costumeStatusController_ = nullptr;
  std::function<void()> onGetItemCallback_;
};

}  // namespace Orvane
