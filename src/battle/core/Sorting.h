#pragma once
// Drawing layers of the battle and the order of a field depth: nearer draws over farther.
#include <cmath>

namespace Orvane::MainGame {

struct Sorting {
  static constexpr const char* Shadow = "Shadow";
  static constexpr const char* Unit = "Unit";
  static constexpr const char* Effect = "Effect";
  static constexpr const char* UI = "UI";
  static constexpr float OrderRate = 100.0f;
  // In float arithmetic, as drawn: depths within one hundredth share an order.
  static int Order(float z) { return 10000 - static_cast<int>(std::floor(z * OrderRate)); }
};

}  // namespace Orvane::MainGame
