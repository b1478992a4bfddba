/*
 * Gacha kinds; values 1 to 3 match those of CollectionType.
 */
#pragma once
#include <cstdint>

namespace Orvane {

enum class GachaType : int32_t {
  None = 0,
  WeaponArmor = 1,
  SpecialMove = 2,
  Tactics = 3,
  Guardian = 4,
};

}  // namespace Orvane
