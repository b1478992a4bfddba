#pragma once
// The inventory: one item per master row of the item table, paired with its save row;
// grants for the item-grant router; the saved quantities written back when changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/INumeralEx.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"

namespace Orvane {

class PlayerDataManager;

class ItemStatusController {
 public:
  ItemStatusController();
  // Builds the items from the master rows and the save store, once.
  void Initialize(PlayerDataManager& playerDataManager);
  // Writes the saved quantities when one changed since the last save.
  void SaveItemData();
  void Dirty() { isDirty_ = true; }

  ItemStatusData* GetItemStatusData(int32_t id) const;
  ItemStatusData* GetItemStatusData(ItemType itemType) const { return GetItemStatusData(static_cast<int32_t>(itemType)); }

  std::optional<AddedItemData> AddItem(int32_t id, const Utility::IReadOnlyNumeralEx& count, PaymentType paymentType);
  std::optional<AddedItemData> AddItem(const AddItemData& data, PaymentType paymentType);
  std::vector<std::optional<AddedItemData>> AddItem(const std::vector<AddItemData>& list, PaymentType paymentType);
  std::optional<AddedItemData> AddItemGame(int32_t id, const Utility::IReadOnlyNumeralEx& count);
  std::optional<AddedItemData> AddItemGame(const AddItemData& data);
  std::vector<std::optional<AddedItemData>> AddItemGame(const std::vector<AddItemData>& list);
  std::optional<AddedItemData> AddItemReal(int32_t id, const Utility::IReadOnlyNumeralEx& count,
                                           PaymentType paymentType);
  std::optional<AddedItemData> AddItemReal(const AddItemData& data, PaymentType paymentType);
  std::vector<std::optional<AddedItemData>> AddItemReal(const std::vector<AddItemData>& list, PaymentType paymentType);

  // Saved gold and matatabi packs become gold and matatabi once the stage yields an
  // offline income; until then they stay saved.
  void ConvertSavedIncomePacks();

  const std::vector<std::unique_ptr<ItemStatusData>>& ItemStatusDataList() const { return itemStatusDataList_; }
  GemItemStatusData* GemStatusData() const { return gem_; }
  ItemStatusData* GoldStatusData() const { return gold_; }
  ItemStatusData* MatatabiStatusData() const { return matatabi_; }

 private:
  enum class Grant { Both, Game, Real };
  std::optional<AddedItemData> Apply(Grant grant, int32_t id, const Utility::IReadOnlyNumeralEx* count,
                                     PaymentType paymentType);

  std::vector<std::unique_ptr<ItemStatusData>> itemStatusDataList_;
  GemItemStatusData* gem_ = nullptr;
  ItemStatusData* gold_ = nullptr;
  ItemStatusData* matatabi_ = nullptr;
  bool isDirty_ = false;
};

}  // namespace Orvane
