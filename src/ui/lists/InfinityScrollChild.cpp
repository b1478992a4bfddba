/*
 * Measures how far a cell's centre lies from its viewport's along one axis, taking both from their
 * world corners: 250 units off in a viewport 1000 wide gives 0.5.
 */
#include "ui/lists/InfinityScrollChild.h"

#include <cmath>

namespace Orvane {

float CentralDistanceRate(platform::ui::RectTransform& cell, platform::ui::RectTransform& viewport, bool vertical) {
  auto centre = [](platform::ui::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return platform::ui::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  };
  const auto v = viewport.GetWorldCorners();
  const float half = vertical ? (v[2].y - v[0].y) / 2 : (v[2].x - v[0].x) / 2;
  // Negated, so a NaN size returns 0 as well.
  if (!(half > 0)) return 0;
  const auto a = centre(cell), b = centre(viewport);
  return std::fabs(vertical ? a.y - b.y : a.x - b.x) / half;
}

}  // namespace Orvane
