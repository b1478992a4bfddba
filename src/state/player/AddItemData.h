#pragma once
// One item-grant request: the item id, its kind (taken from the id) and the amount,
// held in the item's own number type.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Define.h"
#include "core/INumeralEx.h"

namespace Orvane {

class IItemStatusData;

class AddItemData {
 public:
  // No amount yet: Count() is nullptr.
  explicit AddItemData(int32_t id);
  // The amount in the item's number type (Define::GetValue).
  AddItemData(int32_t id, int32_t count);
  AddItemData(int32_t id, int64_t count);
  AddItemData(int32_t id, float count);
  AddItemData(int32_t id, double count);

  AddItemData(const AddItemData& other);
  AddItemData& operator=(const AddItemData& other);
  AddItemData(AddItemData&&) noexcept = default;
  AddItemData& operator=(AddItemData&&) noexcept = default;
  ~AddItemData() = default;

  int32_t Id() const { return id_; }
  Orvane::ItemKind ItemKind() const { return itemKind_; }
  // The amount, added to in place by the grant's collectors.
  Utility::INumeralEx* Count() { return count_.get(); }
  const Utility::INumeralEx* Count() const { return count_.get(); }
  void SetCount(std::unique_ptr<Utility::INumeralEx> count) { count_ = std::move(count); }

 private:
  int32_t id_;
  Orvane::ItemKind itemKind_;
  std::unique_ptr<Utility::INumeralEx> count_;
};

// A note a grant result may carry.
class AddedItemDataOption {
 public:
  virtual ~AddedItemDataOption() = default;
};

// The grant raised the entry's limit break.
class LimitBreakItemData final : public AddedItemDataOption {
 public:
  LimitBreakItemData(int32_t nowLimitBreak, int32_t lastLimitBreak, bool isMaxLimitBreak)
      : NowLimitBreak(nowLimitBreak), LastLimitBreak(lastLimitBreak), IsMaxLimitBreak(isMaxLimitBreak) {}
  int32_t NowLimitBreak;
  int32_t LastLimitBreak;
  bool IsMaxLimitBreak;
};

// Part of the grant was paid out as another item.
class ChangeItemData final : public AddedItemDataOption {
 public:
  ChangeItemData(IItemStatusData& changeData, int32_t count);
  ChangeItemData(IItemStatusData& changeData, int64_t count);
  ChangeItemData(IItemStatusData& changeData, float count);
  ChangeItemData(IItemStatusData& changeData, double count);
  ChangeItemData(IItemStatusData& changeData, std::unique_ptr<Utility::INumeralEx> count);

  IItemStatusData& ChangeData() const { return *changeData_; }
  const Utility::IReadOnlyNumeralEx& ChangeItemCount() const { return *changeItemCount_; }

 private:
  IItemStatusData* changeData_;
  std::shared_ptr<Utility::INumeralEx> changeItemCount_;
};

// One grant as it happened: the entry, the amount added (Count) and the entry's
// amount before, with notes on limit breaks and conversions.
class AddedItemData : public AddItemData {
 public:
  AddedItemData(IItemStatusData& entry, int32_t count, int32_t lastCount);
  AddedItemData(IItemStatusData& entry, int64_t count, int64_t lastCount);
  AddedItemData(IItemStatusData& entry, float count, float lastCount);
  AddedItemData(IItemStatusData& entry, double count, double lastCount);
  AddedItemData(IItemStatusData& entry, std::unique_ptr<Utility::INumeralEx> count,
                std::unique_ptr<Utility::INumeralEx> lastCount);
  // Copies of both amounts, each in its own number kind.
  AddedItemData(IItemStatusData& entry, const Utility::IReadOnlyNumeralEx& count,
                const Utility::IReadOnlyNumeralEx& lastCount);

  IItemStatusData& ItemStatusData() const { return *entry_; }
  const Utility::IReadOnlyNumeralEx& LastCount() const { return *lastCount_; }
  const std::vector<std::shared_ptr<const AddedItemDataOption>>& AddedItemDataOptionList() const {
    return options_;
  }
  void AddOption(std::shared_ptr<const AddedItemDataOption> option) { options_.push_back(std::move(option)); }

 private:
  IItemStatusData* entry_;
  std::shared_ptr<Utility::INumeralEx> lastCount_;
  std::vector<std::shared_ptr<const AddedItemDataOption>> options_;
};

// A copy of an amount in its own number kind.
std::unique_ptr<Utility::INumeralEx> CopyAmount(const Utility::IReadOnlyNumeralEx& value);

}  // namespace Orvane
