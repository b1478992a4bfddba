#pragma once
#include <cstdint>

namespace Orvane {

// The twelve comrades; the value is also the id of the comrade's name text.
enum class ComradeType : int32_t {
  None = 0,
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
};

}  // namespace Orvane
