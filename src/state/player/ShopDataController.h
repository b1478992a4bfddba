#pragma once
// The shop state: no product is on sale until the shop's rows are kept here.
#include <vector>

#include "state/player/ShopItemType.h"
#include "state/player/StateOrderLog.h"
#include "store/master/QuestMasterData.h"

namespace Orvane {

// One product group as the purchase flow reads it.
class ShopData {
 public:
  virtual ~ShopData() = default;
  virtual const std::vector<Data::ShopItemData>& ShopItemDataList() const = 0;
};

class ShopDataController {
 public:
  ShopDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "ShopDataController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "ShopDataController");
  }
  void SaveShopData() { StateOrderLog::Record(StateOrderLog::Step::Save, "ShopDataController"); }
  // The group's entry whose row is on sale, or none.
  ShopData* GetShopData(ShopItemType /*shopItemType*/) const { return nullptr; }
};

}  // namespace Orvane
