#include "screens/hero/ItemStatusDialogManager.h"

namespace Orvane {

// No status dialog exists yet: nothing opens, and no item icon offers to open one.
void ItemStatusDialogManager::OpenDialog(const IItemStatusData& /*item*/) {}

bool ItemStatusDialogManager::IsButtonEnable(int32_t /*id*/) const { return false; }

}  // namespace Orvane
