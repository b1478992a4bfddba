/*
 * Folds amounts into totals; the merge takes two passes, the first giving each id one zero entry,
 * the second adding the amounts in.
 */
#include "state/player/EnumerableExtension.h"

#include <unordered_map>

namespace Orvane::EnumerableExtension {

Utility::NumeralEx Sum(const std::vector<Utility::NumeralEx>& sequence) {
  Utility::NumeralEx total(int32_t{0});
  for (const auto& value : sequence) total.Add(value);
  return total;
}

std::vector<AddItemData> Organize(const std::vector<AddItemData>& sequence) {
  std::vector<AddItemData> merged;
  std::unordered_map<int32_t, std::size_t> indexOf;
  for (const auto& grant : sequence) {
    // emplace refuses a known id, so ids 7, 3, 7 fill slots 0 and 1 only.
    if (indexOf.emplace(grant.Id(), merged.size()).second) merged.emplace_back(grant.Id(), int32_t{0});
  }
  for (const auto& grant : sequence) {
    if (grant.Count() == nullptr) continue;
    merged[indexOf.at(grant.Id())].Count()->Add(grant.Count());
  }
  return merged;
}

}  // namespace Orvane::EnumerableExtension
