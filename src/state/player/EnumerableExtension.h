#pragma once
// Sums and merges of sequences.
#include <vector>

#include "core/NumeralEx.h"
#include "state/player/AddItemData.h"

namespace Orvane::EnumerableExtension {

// From zero, adding each element in turn (normal form after every step).
Utility::NumeralEx Sum(const std::vector<Utility::NumeralEx>& sequence);

// One grant per item, in the order each item first appears, holding the total of its
// grants in the item's number type. The input is left unchanged; a grant without an
// amount adds nothing.
std::vector<AddItemData> Organize(const std::vector<AddItemData>& sequence);

}  // namespace Orvane::EnumerableExtension
