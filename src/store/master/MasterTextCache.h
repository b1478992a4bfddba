#pragma once
#include <string>
#include <string_view>

#include "store/master/MasterText.h"

namespace Orvane::Data {

// A row keeps a text once it is non-empty; an empty text is asked for again next time.
inline std::string CachedMasterText(std::string& slot, LocalizeSheet sheet, std::string_view key, int id) {
  if (slot.empty()) slot = GetMasterText(sheet, key, id);
  return slot;
}

}  // namespace Orvane::Data

// In a record's field list (ORVANE_MASTER_ROW): the stored key named like the field.
#define ORVANE_MASTER_READ(field) v.Field(#field, r.field)
// The same for a draw weight, which must not be negative.
#define ORVANE_MASTER_READ_WEIGHT(field) v.Weight(#field, r.field)
