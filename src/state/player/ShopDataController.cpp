#include "state/player/ShopDataController.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

class ShopDataController::Entry final : public ShopData {
 public:
  Entry(const Data::ShopMasterData* row, Data::ShopSaveData save) : row_(row), save_(std::move(save)) {}
  const std::vector<Data::ShopItemData>& ShopItemDataList() const override { return row_->ShopItemDataList(); }
  const Data::ShopMasterData& Row() const { return *row_; }
  Data::ShopSaveData& Save() { return save_; }
  const Data::ShopSaveData& Save() const { return save_; }

 private:
  const Data::ShopMasterData* row_;
  Data::ShopSaveData save_;
};

ShopDataController::ShopDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "ShopDataController"); }
ShopDataController::~ShopDataController() = default;

void ShopDataController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ShopDataController");
  entries_.clear();
  changed_ = false;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return;
  std::vector<Data::ShopSaveData> saved = Data::DataStore::Shop::LoadShopSaveDataList();
  for (const Data::ShopMasterData& row : master->ShopMasterDataList()) {
    if (EntryOf(static_cast<ShopItemType>(row.Group())) != nullptr) continue;
    // The row the save names stays on sale; else the group's first row.
    const Data::ShopMasterData* onSale = &row;
    Data::ShopSaveData save;
    save.SetGroup(row.Group());
    save.SetSaleId(row.Id());
    for (const Data::ShopSaveData& s : saved) {
      if (s.Group() != row.Group()) continue;
      save = s;
      for (const Data::ShopMasterData& other : master->ShopMasterDataList())
        if (other.Id() == s.SaleId() && other.Group() == row.Group()) onSale = &other;
      save.SetSaleId(onSale->Id());
    }
    entries_.push_back(std::make_unique<Entry>(onSale, save));
  }
}

void ShopDataController::SaveShopData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ShopDataController");
  // Only a sale changes the saved groups; an unchanged save rewrites no file.
  if (!changed_) return;
  changed_ = false;
  std::vector<Data::ShopSaveData> list;
  for (const auto& e : entries_) list.push_back(e->Save());
  Data::DataStore::Shop::SaveShopSaveDataList(list);
}

ShopDataController::Entry* ShopDataController::EntryOf(ShopItemType shopItemType) const {
  for (const auto& e : entries_)
    if (e->Row().Group() == static_cast<int32_t>(shopItemType)) return e.get();
  return nullptr;
}

ShopData* ShopDataController::GetShopData(ShopItemType shopItemType) const { return EntryOf(shopItemType); }

int32_t ShopDataController::SaleIndex(ShopItemType shopItemType) const {
  const Entry* entry = EntryOf(shopItemType);
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (entry == nullptr || master == nullptr) return -1;
  int32_t index = 0;
  for (const Data::ShopMasterData& row : master->ShopMasterDataList()) {
    if (row.Group() != entry->Row().Group()) continue;
    if (row.Id() == entry->Row().Id()) return index;
    ++index;
  }
  return -1;
}

int32_t ShopDataController::BuyCount(ShopItemType shopItemType) const {
  const Entry* e = EntryOf(shopItemType);
  return e ? e->Save().BuyCount() : 0;
}

std::vector<AddedItemData> ShopDataController::Purchase(PlayerDataManager& playerDataManager, ShopItemType shopItemType,
                                                        bool isPaid) {
  Entry* entry = EntryOf(shopItemType);
  if (entry == nullptr) {
    platform::engine::Log::Error(fmt::format("shop group {} has nothing on sale to grant", static_cast<int32_t>(shopItemType)));
    return {};
  }
  // The row's paid gems are the paid part of its gems; the rest is a free bonus.
  std::vector<AddItemData> paid;
  std::vector<AddItemData> free;
  int64_t paidGems = isPaid ? entry->Row().PaidGemCount() : 0;
  for (const Data::ShopItemData& item : entry->ShopItemDataList()) {
    if (item.Id() == static_cast<int32_t>(ItemType::Gem) && paidGems > 0) {
      const int64_t asPaid = std::min<int64_t>(paidGems, item.Count());
      paidGems -= asPaid;
      paid.emplace_back(item.Id(), asPaid);
      if (item.Count() > asPaid) free.emplace_back(item.Id(), static_cast<int64_t>(item.Count()) - asPaid);
    } else {
      free.emplace_back(item.Id(), item.Count());
    }
  }
  std::vector<AddedItemData> added = playerDataManager.AddItem(paid, PaymentType::Paid);
  std::vector<AddedItemData> more = playerDataManager.AddItem(free, PaymentType::Free);
  for (auto& a : more) added.push_back(std::move(a));
  entry->Save().SetBuyCount(entry->Save().BuyCount() + 1);
  changed_ = true;
  playerDataManager.SaveData(PlayerDataManager::SaveDataUpload::Force);
  return added;
}

}  // namespace Orvane
