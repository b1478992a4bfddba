/*
 * Tints every vertex of a mesh according to where it sits between two stored colours. The setters
 * only keep state and mark the graphic's vertices dirty. ModifyMesh does the work at the rebuild:
 * it copies out the triangle stream, measures its bounds, recolours each vertex and puts the
 * stream back.
 */
#include "shell/GradationController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace Orvane {

using platform::ui::Color32;
using platform::ui::UIVertex;

void GradationController::SetColor(platform::engine::Color color) { SetColor(color, color); }

void GradationController::SetColor(platform::engine::Color top, platform::engine::Color bottom) {
  // Panels colour their steps again on every change of the items: the same colours
  // leave the mesh as it is.
  if (top == colorTop && bottom == colorBottom) return;
  colorTop = top;
  colorBottom = bottom;
  if (auto* g = GetGraphic()) g->SetVerticesDirty();
}

void GradationController::SetIsReversal(bool vertical) {
  isReversal = vertical;
  if (auto* g = GetGraphic()) g->SetVerticesDirty();
}

void GradationController::ModifyMesh(platform::ui::VertexHelper& vh) {
  if (!IsActiveAndEnabled()) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  if (stream.empty()) return;
  // The bounds start from the first vertex, so the empty stream has to be turned away before this.
  float minX = stream[0].position.x, maxX = minX, minY = stream[0].position.y, maxY = minY;
  for (const UIVertex& v : stream) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  const platform::ui::Graphic* graphic = GetGraphic();
  const platform::engine::Color own = graphic ? graphic->GetColor() : platform::engine::Color{};
  // Scales one colour byte by a factor: 128 times 0.5 gives 64. The clamp keeps a factor above 1
  // from wrapping the byte round.
  auto times = [](uint8_t c, float k) {
    return static_cast<uint8_t>(std::lround(std::clamp(c / 255.0f * k, 0.0f, 1.0f) * 255.0f));
  };
  for (UIVertex& v : stream) {
    const float extent = isReversal ? maxY - minY : maxX - minX;
    float t = 0;
    // With y running from -50 to 50, a vertex at 25 gets t = 0.75, three quarters of the way to
    // colorTop. A mesh with no extent keeps t = 0, which avoids a division by zero and gives
    // colorBottom.
    if (extent != 0) t = std::clamp(((isReversal ? v.position.y - minY : v.position.x - minX)) / extent, 0.0f, 1.0f);
    const platform::engine::Color mix{colorBottom.r + (colorTop.r - colorBottom.r) * t,
                                      colorBottom.g + (colorTop.g - colorBottom.g) * t,
                                      colorBottom.b + (colorTop.b - colorBottom.b) * t,
                                      colorBottom.a + (colorTop.a - colorBottom.a) * t};
    const Color32 c = Color32::From(mix);
    v.color = {times(c.r, own.r), times(c.g, own.g), times(c.b, own.b), times(c.a, own.a)};
  }
  // Without the clear, the recoloured triangles would be added to the ones already there.
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Orvane
