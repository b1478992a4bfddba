#pragma once
#include <cstdint>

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
