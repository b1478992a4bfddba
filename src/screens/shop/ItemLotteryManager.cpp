#include "screens/shop/ItemLotteryManager.h"

namespace Orvane {

bool ItemLotteryManager::CheckLotItem(std::function<void()> /*endCallback*/) {
  // No draw screen yet: opening a lottery item here would spend it unseen.
  return false;
}

}  // namespace Orvane
