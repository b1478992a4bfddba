/*
 * Builds the inventory from master rows and saved rows, then passes grants to the items. Every
 * AddItem variant ends in Apply, which raises the real quantity, the game quantity or both, and
 * reports the quantity shown beforehand. A change of a real quantity marks the inventory dirty
 * through a callback, and SaveItemData writes only when that mark is set. Initialize comes first;
 * ConvertSavedIncomePacks is for later, once stage and offline income can be read.
 */
#include "state/player/ItemStatusController.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

ItemStatusController::ItemStatusController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "ItemStatusController");
}

void ItemStatusController::Initialize(PlayerDataManager& playerDataManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ItemStatusController");
  namespace Item = Data::DataStore::Item;
  const std::vector<Data::ItemStatusSaveData> saved = Item::LoadItemStatusData();
  itemStatusDataList_.clear();
  // These three point into the list just cleared, so they are reset together with it and stay null
  // when their row is absent.
  gem_ = nullptr;
  gold_ = nullptr;
  matatabi_ = nullptr;
  const Utility::MasterDataManager* master = playerDataManager.MasterData();
  if (master == nullptr) {
    platform::engine::Log::Error("inventory: no master data");
    return;
  }
  // Row order matters: a ticket or lab pack looks its contents up in the list built so far while
  // it is being constructed. If a content row comes after the pack, the saved packs are left
  // unconverted.
  for (const Data::ItemStatusMasterData& row : master->ItemStatusMasterDataList()) {
    auto save = std::make_shared<Data::ItemStatusSaveData>();
    // An item without a saved row still needs its id in the row that SaveItemData will write.
    save->SetId(row.Id());
    for (const auto& s : saved) {
      if (s.Id() == row.Id()) {
        *save = s;
        break;
      }
    }
    std::unique_ptr<ItemStatusData> item;
    if (row.IsItemPack()) {
      item = std::make_unique<PackItemStatusData>(playerDataManager, row, save);
    } else if (row.Id() == static_cast<int32_t>(ItemType::Gem)) {
      // Paid gems are stored apart from the item rows, so they are loaded separately and handed to
      // the gem item.
      auto gem = std::make_unique<GemItemStatusData>(row, save, Item::LoadPaidGem());
      gem_ = gem.get();
      item = std::move(gem);
    } else {
      item = std::make_unique<ItemStatusData>(row, save);
    }
    // Attached after construction, so what an item's constructor changes on the item itself does
    // not reach this callback.
    item->OnChangeRealQuantityCallback.Add([this] { Dirty(); });
    if (row.Id() == static_cast<int32_t>(ItemType::Gold)) gold_ = item.get();
    if (row.Id() == static_cast<int32_t>(ItemType::Matatabi)) matatabi_ = item.get();
    itemStatusDataList_.push_back(std::move(item));
  }
}

void ItemStatusController::SaveItemData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ItemStatusController");
  if (!isDirty_) return;
  namespace Item = Data::DataStore::Item;
  // The row list below carries the free gems; the paid ones go to their own store. Both writes
  // come before the mark is cleared.
  if (gem_) Item::SavePaidGem(gem_->PaidQuantity());
  std::vector<Data::ItemStatusSaveData> rows;
  rows.reserve(itemStatusDataList_.size());
  for (const auto& item : itemStatusDataList_) rows.push_back(item->ItemStatusSaveData());
  Item::SaveItemStatusData(rows);
  isDirty_ = false;
}

ItemStatusData* ItemStatusController::GetItemStatusData(int32_t id) const {
  for (const auto& item : itemStatusDataList_)
    if (item->Id() == id) return item.get();
  return nullptr;
}

void ItemStatusController::ConvertSavedIncomePacks() {
  for (const auto& item : itemStatusDataList_)
    if (auto* pack = dynamic_cast<PackItemStatusData*>(item.get()); pack && pack->IsIncomePack())
      pack->ConvertSavedCount();
}

// Common path of all grants. An unknown id is logged and a grant without an amount is passed over
// silently; both return nullopt and change nothing.
std::optional<AddedItemData> ItemStatusController::Apply(Grant grant, int32_t id,
                                                         const Utility::IReadOnlyNumeralEx* count,
                                                         PaymentType paymentType) {
  ItemStatusData* item = GetItemStatusData(id);
  if (item == nullptr || count == nullptr) {
    if (item == nullptr) platform::engine::Log::Warning(fmt::format("inventory: item {} has no master row", id));
    return std::nullopt;
  }
  // The shown quantity before the grant.
  AddedItemData added(*item, *count, item->Quantity());
  // Real goes before game, because AddGame holds the shown quantity at the real one. With 10 of
  // each and a grant of 5, the reverse order would cut the shown 15 back to 10.
  if (grant != Grant::Game) item->AddReal(*count, paymentType);
  if (grant != Grant::Real) item->AddGame(*count);
  return added;
}

std::optional<AddedItemData> ItemStatusController::AddItem(int32_t id, const Utility::IReadOnlyNumeralEx& count,
                                                           PaymentType paymentType) {
  return Apply(Grant::Both, id, &count, paymentType);
}
std::optional<AddedItemData> ItemStatusController::AddItem(const AddItemData& data, PaymentType paymentType) {
  return Apply(Grant::Both, data.Id(), data.Count(), paymentType);
}
std::vector<std::optional<AddedItemData>> ItemStatusController::AddItem(const std::vector<AddItemData>& list,
                                                                        PaymentType paymentType) {
  std::vector<std::optional<AddedItemData>> result;
  // Refused grants keep their place as nullopt, so result i belongs to grant i.
  for (const auto& data : list) result.push_back(AddItem(data, paymentType));
  return result;
}
std::optional<AddedItemData> ItemStatusController::AddItemGame(int32_t id, const Utility::IReadOnlyNumeralEx& count) {
  // The payment type has no effect here, since a game grant never reaches AddReal. The shown
  // quantity can rise no further than the real one, so the matching AddItemReal has to come first.
  return Apply(Grant::Game, id, &count, PaymentType::Free);
}
std::optional<AddedItemData> ItemStatusController::AddItemGame(const AddItemData& data) {
  return Apply(Grant::Game, data.Id(), data.Count(), PaymentType::Free);
}
std::vector<std::optional<AddedItemData>> ItemStatusController::AddItemGame(const std::vector<AddItemData>& list) {
  std::vector<std::optional<AddedItemData>> result;
  for (const auto& data : list) result.push_back(AddItemGame(data));
  return result;
}
std::optional<AddedItemData> ItemStatusController::AddItemReal(int32_t id, const Utility::IReadOnlyNumeralEx& count,
                                                               PaymentType paymentType) {
  return Apply(Grant::Real, id, &count, paymentType);
}
std::optional<AddedItemData> ItemStatusController::AddItemReal(const AddItemData& data, PaymentType paymentType) {
  return Apply(Grant::Real, data.Id(), data.Count(), paymentType);
}
std::vector<std::optional<AddedItemData>> ItemStatusController::AddItemReal(const std::vector<AddItemData>& list,
                                                                            PaymentType paymentType) {
  std::vector<std::optional<AddedItemData>> result;
  for (const auto& data : list) result.push_back(AddItemReal(data, paymentType));
  return result;
}

}  // namespace Orvane
