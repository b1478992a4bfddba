#pragma once
// The cells of the channel screens' infinity scrolls.
#include "platform/ui/Graphics.h"

namespace Orvane {

// A cell of an infinity scroll: the scroll places it by its rectangle.
class IInfinityScrollChild {
 public:
  virtual ~IInfinityScrollChild() = default;
  virtual platform::ui::RectTransform* GetRectTransform() = 0;
};

// A cell of the central infinity scroll that wants to know how far it is from the centre.
class ICentralInfinityScrollChild : public IInfinityScrollChild {
 public:
  // 0 at the viewport's centre, 1 at its edge, more beyond it.
  virtual void SetCentralDistanceRate(float rate) = 0;
};

// The rate the central scroll hands a cell: the distance between the cell's centre and
// the viewport's along the scroll direction, over half the viewport's size. 0 when the
// viewport has no size.
float CentralDistanceRate(platform::ui::RectTransform& cell, platform::ui::RectTransform& viewport, bool vertical);

}  // namespace Orvane
