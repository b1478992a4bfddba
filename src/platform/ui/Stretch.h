#pragma once
// Full-parent rectangles are the common case of screens, covers and dialog roots.
#include "platform/ui/Graphics.h"

namespace platform::ui {

// Anchors the rectangle to its parent's corners, `inset` in from every edge.
inline void Stretch(RectTransform& rect, float inset = 0) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({-2 * inset, -2 * inset});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace platform::ui
