#include "screens/shop/DeliveryItemBox.h"

#include "shell/CommonButton.h"

namespace Orvane {

void DeliveryItemBox::Initialize(StageDataController& stageDataController, OnClick onClick) {
  stageDataController_ = &stageDataController;
  if (CommonButton* button = Button())
    button->SetClick([this, onClick = std::move(onClick)] {
      if (onClick) onClick(itemType_, itemCount_);
    });
}

void DeliveryItemBox::ResetTime() { SetContent(ItemType::Gem, Utility::NumeralEx()); }

}  // namespace Orvane
