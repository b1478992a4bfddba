#pragma once
// One item-grant request: the item id, its kind (taken from the id) and the amount,
// held in the item's own number type.
#include <cstdint>
#include <memory>

#include "core/Define.h"
#include "core/INumeralEx.h"

namespace Orvane {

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

}  // namespace Orvane
