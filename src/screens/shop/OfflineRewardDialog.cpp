#include "screens/shop/OfflineRewardDialog.h"

namespace Orvane {

OfflineRewardDialog* OfflineRewardDialog::Create(platform::engine::GameObject* parent) {
  auto* dialog = Build<OfflineRewardDialog>(parent, "OfflineRewardDialog");
  dialog->adRewardDialog_ = Build(parent, "AdRewardDialog");
  return dialog;
}

}  // namespace Orvane
