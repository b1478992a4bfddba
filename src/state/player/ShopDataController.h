#pragma once
// The shop state: one entry per product group with the row on sale this period, its
// purchase count against the row's limit, the day's free-gem flags, and the grant of a
// bought or gifted row.
#include <memory>
#include <optional>
#include <vector>

#include "core/IntegerEx.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "state/player/PaymentType.h"
#include "core/types/ShopItemType.h"
#include "state/player/StateOrderLog.h"
#include "store/master/MasterTypes.h"
#include "store/master/QuestMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class PlayerDataManager;
class SpecialStatusData;

// One product group: its rows in master order and the one on sale.
class ShopData {
 public:
  // Picks the saved row when it is still in its sale window; else resets the entry for
  // its token.
  ShopData(std::vector<const Data::ShopMasterData*> rows, std::shared_ptr<Data::ShopSaveData> save);

  const std::vector<const Data::ShopMasterData*>& ShopMasterDataList() const { return rows_; }
  // The row on sale, or none.
  const Data::ShopMasterData* ShopMasterData() const { return active_; }
  const Data::ShopSaveData& ShopSaveData() const { return *save_; }
  const std::shared_ptr<Data::ShopSaveData>& SaveRow() const { return save_; }
  int32_t Group() const { return group_; }
  Callbacks<> OnChangeStatus;

  bool IsNoneData() const { return active_ == nullptr; }
  Orvane::ShopItemType ShopItemType() const;
  Orvane::ShopItemStatus ShopItemStatus() const;
  const std::vector<Data::ShopItemData>& ShopItemDataList() const;
  int64_t PaidGemCount() const { return active_ ? active_->PaidGemCount() : 0; }
  int32_t PossibleBuyFlagItemId() const { return active_ ? active_->PossibleBuyFlagItemId() : 0; }
  int64_t PossibleBuyFlagTimeAdjust() const { return active_ ? active_->PossibleBuyFlagTimeAdjust() : 0; }
  int32_t ImpossibleBuyFlagItemId() const { return active_ ? active_->ImpossibleBuyFlagItemId() : 0; }
  int64_t SaleCount() const { return active_ ? active_->SaleCount() : 0; }
  float SortingPriority() const { return active_ ? active_->SortingPriority() : 0.0f; }
  int32_t BuyCount() const { return save_->BuyCount(); }
  int32_t Version() const { return save_->Version(); }
  int32_t ResetToken() const { return save_->Token(); }

  // A new period: the rows rotate and the count starts again.
  void SetToken(int32_t token);
  // Picks the row on sale among the rows whose window holds the game clock.
  void SetSaleId();
  // A new server version of the lineup starts the count again.
  void SetVersion(int32_t version);
  void Buy();
  // Whether the boon statuses named by the row allow a purchase and the limit is not reached.
  bool IsPossibleBuy(const SpecialStatusData* possibleBuyFlagItem, const SpecialStatusData* impossibleBuyFlagItem) const;
  // The position of the row on sale among the group's rows; -1 when none.
  int32_t GetSaleDataIndex() const;
  // The gems the row brings: its paid gems and its gem items.
  Utility::IntegerEx GetGemCount() const;

 private:
  std::vector<const Data::ShopMasterData*> rows_;
  std::shared_ptr<Data::ShopSaveData> save_;
  const Data::ShopMasterData* active_ = nullptr;
  int32_t group_ = 0;
};

class ShopDataController {
 public:
  // The gems a free-gem panel grants once a day.
  static constexpr int32_t OfferwallGemCount = 50;

  ShopDataController();
  ~ShopDataController();
  // One entry per group in the order the groups first appear in the master table.
  void Initialize();
  void SaveShopData();
  void Dirty() { isDirty_ = true; }

  const std::vector<std::unique_ptr<ShopData>>& ShopDataList() const { return shopDataList_; }
  ShopData* GetShopData(int32_t group) const;
  // The entry whose row on sale belongs to the type's group; none without such a row.
  ShopData* GetShopData(ShopItemType shopItemType) const;

  // True when the day's gems of that panel are still to be received.
  bool IsFreeGemReceave(FreeGemKind kind) const;
  void SetFreeGemReceaveFlag(FreeGemKind kind, bool value);
  const std::vector<bool>& FreeGemReceaveList() const { return isFreeGemReceaveList_; }

  // Grants the row on sale of the type's entry; see the row-id form.
  std::optional<std::vector<AddItemData>> Purchase(PlayerDataManager& playerDataManager, ShopItemType shopItemType,
                                                   bool isPaid);
  // Grants the row's goods (its paid gems as paid when isPaid, else as free), counts the
  // sale, saves with a forced upload and returns what was granted for the reward dialog.
  // An id without a master row, or whose group has nothing on sale, grants and saves
  // nothing and gives none, so the caller keeps the order open.
  std::optional<std::vector<AddItemData>> Purchase(PlayerDataManager& playerDataManager, int32_t id, bool isPaid);
  // Purchase without its save: for a caller that grants several rows and saves them
  // together with its own change.
  std::optional<std::vector<AddItemData>> GrantUnsaved(PlayerDataManager& playerDataManager, int32_t id, bool isPaid);
  // Whether Purchase would grant row id now: the row exists and its group has
  // something on sale.
  bool CanGrant(int32_t id) const;

  // Raised when any entry changes.
  Callbacks<> OnChangeStatus;

 private:
  std::vector<std::unique_ptr<ShopData>> shopDataList_;
  std::vector<bool> isFreeGemReceaveList_;
  bool isDirty_ = false;
};

}  // namespace Orvane
