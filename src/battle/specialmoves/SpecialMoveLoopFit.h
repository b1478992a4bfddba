#pragma once
// Time scale that fits a start animation and a whole number of loops into a span:
// the loops round to the nearest whole number, halves to even (never below none).
#include <algorithm>
#include <cmath>

namespace Orvane::MainGame {

inline float LoopFitTimeScale(float start, float loop, float total) {
  if (!(total > 0) || !(loop > 0)) return 1.0f;
  // nearbyint follows the rounding mode; the default one rounds halves to even.
  const float n = std::max(0.0f, std::nearbyint((total - start) / loop));
  const float scale = (start + loop * n) / total;
  return scale > 0 ? scale : 1.0f;
}

}  // namespace Orvane::MainGame
