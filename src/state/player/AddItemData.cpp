#include "state/player/AddItemData.h"

namespace Orvane {

AddItemData::AddItemData(int32_t id) : id_(id), itemKind_(Define::GetItemKind(id)) {}

AddItemData::AddItemData(int32_t id, int32_t count) : AddItemData(id) { count_ = Define::GetValue(id, count); }
AddItemData::AddItemData(int32_t id, int64_t count) : AddItemData(id) { count_ = Define::GetValue(id, count); }
AddItemData::AddItemData(int32_t id, float count) : AddItemData(id) { count_ = Define::GetValue(id, count); }
AddItemData::AddItemData(int32_t id, double count) : AddItemData(id) { count_ = Define::GetValue(id, count); }

AddItemData::AddItemData(const AddItemData& other)
    : id_(other.id_), itemKind_(other.itemKind_), count_(other.count_ ? other.count_->Clone() : nullptr) {}

AddItemData& AddItemData::operator=(const AddItemData& other) {
  if (this == &other) return *this;
  id_ = other.id_;
  itemKind_ = other.itemKind_;
  count_ = other.count_ ? other.count_->Clone() : nullptr;
  return *this;
}

}  // namespace Orvane
