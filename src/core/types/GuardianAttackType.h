/*
 * Guardian attacks: a slash or two shot sizes, zero being none.
 */
#pragma once
#include <cstdint>

namespace Orvane {

enum class GuardianAttackType : int32_t {
  None = 0,
  Slash = 1,
  MediumShoot = 2,
  LargeShoot = 3,
};

}  // namespace Orvane
