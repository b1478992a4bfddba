#pragma once
// The delivery box on the battle field in its first form: a button showing its name
// whose tap hands its content to the owner. It does not fall yet; ResetTime empties it
// for the next wait.
#include <functional>

#include "core/NumeralEx.h"
#include "platform/engine/GameObject.h"
#include "state/player/ItemType.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class StageDataController;

class DeliveryItemBox : public PlaceholderButton {
 public:
  using OnClick = std::function<void(ItemType, const Utility::NumeralEx&)>;
  static DeliveryItemBox* Create(platform::engine::GameObject* parent) {
    return Build<DeliveryItemBox>(parent, "DeliveryItemBox");
  }
  // The tap calls onClick with the box's content.
  void Initialize(StageDataController& stageDataController, OnClick onClick);
  // A received content starts the wait for the next box.
  void ResetTime();
  // What the box carries.
  void SetContent(ItemType itemType, const Utility::NumeralEx& itemCount) {
    itemType_ = itemType;
    itemCount_ = itemCount;
  }
  ItemType GetItemType() const { return itemType_; }
  const Utility::NumeralEx& ItemCount() const { return itemCount_; }

 private:
  StageDataController* stageDataController_ = nullptr;
  ItemType itemType_ = ItemType::Gem;
  Utility::NumeralEx itemCount_;
};

}  // namespace Orvane
