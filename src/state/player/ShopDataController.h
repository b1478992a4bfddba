#pragma once
// The shop state.
#include "state/player/StateOrderLog.h"

namespace Orvane {

class ShopDataController {
 public:
  ShopDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "ShopDataController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "ShopDataController");
  }
  void SaveShopData() { StateOrderLog::Record(StateOrderLog::Step::Save, "ShopDataController"); }
};

}  // namespace Orvane
