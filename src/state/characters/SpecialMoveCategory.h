#pragma once
// Shared with the game constants, which define it beside the skill types.
#include <cstdint>

#if __has_include("core/GameTypes.h")
#include "core/GameTypes.h"
#else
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
#endif
