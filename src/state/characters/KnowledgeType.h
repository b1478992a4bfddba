#pragma once
// Shared with the game constants, which define it beside the skill types.
#include <cstdint>

#if __has_include("core/GameTypes.h")
#include "core/GameTypes.h"
#else
namespace Orvane {

enum class KnowledgeType : int32_t {
  None = 0,
  Innocence = 1,
  Fire = 2,
  Water = 3,
  Wind = 4,
  Light = 5,
  Dark = 6,
};

}  // namespace Orvane
#endif
