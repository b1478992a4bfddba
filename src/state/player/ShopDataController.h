#pragma once
// The shop state: the entry on sale of each product group, its saved purchase count,
// and the grant of a bought group's goods.
#include <memory>
#include <vector>

#include "state/player/AddItemData.h"
#include "state/player/ShopItemType.h"
#include "state/player/StateOrderLog.h"
#include "store/master/QuestMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class PlayerDataManager;

// One product group as the purchase flow reads it.
class ShopData {
 public:
  virtual ~ShopData() = default;
  virtual const std::vector<Data::ShopItemData>& ShopItemDataList() const = 0;
};

class ShopDataController {
 public:
  ShopDataController();
  ~ShopDataController();
  // Reads the saved groups and binds each to its master row on sale.
  void Initialize();
  void SaveShopData();
  // The group's entry whose row is on sale, or none.
  ShopData* GetShopData(ShopItemType shopItemType) const;
  // Grants the goods of the group's entry (its paid gems counted as paid when isPaid),
  // records the sale, saves with a forced upload and returns what was granted. Nothing
  // is granted for a group with nothing on sale.
  std::vector<AddedItemData> Purchase(PlayerDataManager& playerDataManager, ShopItemType shopItemType, bool isPaid);
  // Times the group was bought.
  int32_t BuyCount(ShopItemType shopItemType) const;
  // The position of the group's row on sale among the group's rows (0 for its first);
  // -1 when nothing of the group is on sale.
  int32_t SaleIndex(ShopItemType shopItemType) const;

 private:
  class Entry;
  Entry* EntryOf(ShopItemType shopItemType) const;
  std::vector<std::unique_ptr<Entry>> entries_;
  bool changed_ = false;
};

}  // namespace Orvane
