/*
 * Builds the records that describe item grants, turning plain numbers into the number type that
 * belongs to the item id. The overloads for each number type differ only in their input and go
 * through Define::GetValue. Entries are borrowed by pointer and must outlive the records.
 */
#include "state/player/AddItemData.h"

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "state/player/IItemStatusData.h"

namespace Orvane {

// Leaves count_ null; the other public constructors that take an id delegate here first, so the
// kind is derived in one place.
AddItemData::AddItemData(int32_t id) : id_(id), itemKind_(Define::GetItemKind(id)) {}

AddItemData::AddItemData(int32_t id, int32_t count) : AddItemData(id) { count_ = Define::GetValue(id, count); }
AddItemData::AddItemData(int32_t id, int64_t count) : AddItemData(id) { count_ = Define::GetValue(id, count); }
AddItemData::AddItemData(int32_t id, float count) : AddItemData(id) { count_ = Define::GetValue(id, count); }
AddItemData::AddItemData(int32_t id, double count) : AddItemData(id) { count_ = Define::GetValue(id, count); }

// The amount is held by a unique_ptr, so a copy has to clone it. Adding to one request's Count()
// then leaves the other unchanged, and a missing amount stays missing.
AddItemData::AddItemData(const AddItemData& other)
    : id_(other.id_), itemKind_(other.itemKind_), count_(other.count_ ? other.count_->Clone() : nullptr) {}

AddItemData& AddItemData::operator=(const AddItemData& other) {
  if (this == &other) return *this;
  id_ = other.id_;
  itemKind_ = other.itemKind_;
  count_ = other.count_ ? other.count_->Clone() : nullptr;
  return *this;
}

std::unique_ptr<Utility::INumeralEx> CopyAmount(const Utility::IReadOnlyNumeralEx& value) {
  // Keeps integers as integers; each other kind becomes a boxed NumeralEx.
  if (value.Kind() == Utility::NumeralKind::Integer) return std::make_unique<Utility::IntegerEx>(value);
  return std::make_unique<Utility::NumeralExBox>(Utility::NumeralEx(value));
}

ChangeItemData::ChangeItemData(IItemStatusData& changeData, int32_t count)
    : changeData_(&changeData), changeItemCount_(Define::GetValue(changeData.Id(), count)) {}
ChangeItemData::ChangeItemData(IItemStatusData& changeData, int64_t count)
    : changeData_(&changeData), changeItemCount_(Define::GetValue(changeData.Id(), count)) {}
ChangeItemData::ChangeItemData(IItemStatusData& changeData, float count)
    : changeData_(&changeData), changeItemCount_(Define::GetValue(changeData.Id(), count)) {}
ChangeItemData::ChangeItemData(IItemStatusData& changeData, double count)
    : changeData_(&changeData), changeItemCount_(Define::GetValue(changeData.Id(), count)) {}
// Takes the amount as it comes, without converting it for the item. It must not be null, because
// ChangeItemCount() dereferences it.
ChangeItemData::ChangeItemData(IItemStatusData& changeData, std::unique_ptr<Utility::INumeralEx> count)
    : changeData_(&changeData), changeItemCount_(std::move(count)) {}

AddedItemData::AddedItemData(IItemStatusData& entry, int32_t count, int32_t lastCount)
    : AddedItemData(entry, Define::GetValue(entry.Id(), count), Define::GetValue(entry.Id(), lastCount)) {}
AddedItemData::AddedItemData(IItemStatusData& entry, int64_t count, int64_t lastCount)
    : AddedItemData(entry, Define::GetValue(entry.Id(), count), Define::GetValue(entry.Id(), lastCount)) {}
AddedItemData::AddedItemData(IItemStatusData& entry, float count, float lastCount)
    : AddedItemData(entry, Define::GetValue(entry.Id(), count), Define::GetValue(entry.Id(), lastCount)) {}
AddedItemData::AddedItemData(IItemStatusData& entry, double count, double lastCount)
    : AddedItemData(entry, Define::GetValue(entry.Id(), count), Define::GetValue(entry.Id(), lastCount)) {}
// The other constructors end here. lastCount must not be null, as LastCount() dereferences it. For
// an entry that held 5 and gained 3, count is 3 and lastCount is 5.
AddedItemData::AddedItemData(IItemStatusData& entry, std::unique_ptr<Utility::INumeralEx> count,
                             std::unique_ptr<Utility::INumeralEx> lastCount)
    : AddItemData(entry.Id()), entry_(&entry), lastCount_(std::move(lastCount)) {
  // Set through the base's setter because count_ is private there. Copies of this record clone the
  // count but share lastCount_.
  SetCount(std::move(count));
}
// Copying detaches the record from the caller's numbers, so an entry's live amount can be passed
// and changed afterwards.
AddedItemData::AddedItemData(IItemStatusData& entry, const Utility::IReadOnlyNumeralEx& count,
                             const Utility::IReadOnlyNumeralEx& lastCount)
    : AddedItemData(entry, CopyAmount(count), CopyAmount(lastCount)) {}

}  // namespace Orvane
