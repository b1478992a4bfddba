/*
 * Kinds of collection as fixed int32_t values, zero being none.
 */
#pragma once
#include <cstdint>

namespace Orvane {

enum class CollectionType : int32_t {
  None = 0,
  WeaponArmor = 1,
  SpecialMove = 2,
  Tactics = 3,
};

}  // namespace Orvane
