#pragma once
#include <cstdint>

namespace Orvane {

// Who wears a costume: the hero, one comrade, or everyone.
enum class CostumeType : int32_t {
  Hero = 0,
  Comrade1 = 1,
  Comrade2 = 2,
  Comrade3 = 3,
  Comrade4 = 4,
  Comrade5 = 5,
  Comrade6 = 6,
  Comrade7 = 7,
  Comrade8 = 8,
  Comrade9 = 9,
  Comrade10 = 10,
  Comrade11 = 11,
  Comrade12 = 12,
  All = 99,
};

}  // namespace Orvane
