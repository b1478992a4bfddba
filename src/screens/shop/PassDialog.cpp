#include "screens/shop/PassDialog.h"

namespace Orvane {

PassDialog* PassDialog::Create(platform::engine::GameObject* parent) {
  auto* dialog = Build<PassDialog>(parent, "PassDialog");
  dialog->premiumPassPurchaseDialog_ = PremiumPassPurchaseDialog::Create(parent);
  return dialog;
}

}  // namespace Orvane
