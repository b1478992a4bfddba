#pragma once
#include <cstdint>

namespace Orvane::MainGame {

// A unit's status effects; Reinforce is a special-move category's reinforcement.
enum class BuffType : int32_t {
  Reinforce = 0,
  Paralysis = 1,
  Electric = 2,
  Fright = 3,
  Burn = 4,
  Poison = 5,
  Panic = 6,
};

}  // namespace Orvane::MainGame
