#pragma once
#include <cstdint>

namespace Orvane {

enum class SpecialMoveCategory : int32_t {
  None = 0,
  CatPad = 1,
  Wisdom = 2,
  Fire = 3,
  Sky = 4,
  Magic = 5,
};

}  // namespace Orvane
