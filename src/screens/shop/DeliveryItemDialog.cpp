#include "screens/shop/DeliveryItemDialog.h"

#include <fmt/format.h>

namespace Orvane {

void DeliveryItemDialog::OpenDialog(ItemType itemType, const Utility::NumeralEx& itemCount) {
  OpenDialog(fmt::format("{} x {}", static_cast<int32_t>(itemType), itemCount.ToString()), nullptr);
}

}  // namespace Orvane
