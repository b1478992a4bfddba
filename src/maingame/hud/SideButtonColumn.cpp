/*
 * Packs the group's children into equal cells, filling one column from the top before starting the
 * next further inward. Set stores the grid and marks the layout dirty. SetLayout then places the
 * children, and PreferredSize tells how much room the same grid takes, so the two must agree on
 * the row and column arithmetic.
 */
#include "maingame/hud/SideButtonColumn.h"

#include <algorithm>

namespace Orvane::MainGame {

void SideButtonColumn::Set(Edge edge, platform::engine::Vector2 cellSize, platform::engine::Vector2 spacing, int rows) {
  edge_ = edge;
  cellSize_ = cellSize;
  spacing_ = spacing;
  // SetLayout and PreferredSize divide by rows_, so zero or a negative count becomes 1.
  rows_ = std::max(rows, 1);
  platform::ui::MarkLayoutDirty(*this);
}

void SideButtonColumn::SetLayout() {
  auto* self = GetGameObject().GetComponent<platform::ui::RectTransform>();
  if (self == nullptr) return;
  const float width = self->Size().x;
  const auto children = LayoutChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    const int column = static_cast<int>(i) / rows_, row = static_cast<int>(i) % rows_;
    const float inward = static_cast<float>(column) * (cellSize_.x + spacing_.x);
    // On the right edge x is counted back from the width: at width 400, with cells of 160 and
    // spacing 6, column 1 has inward 166 and x 74.
    const float x = edge_ == Edge::Left ? inward : width - inward - cellSize_.x;
    const float y = static_cast<float>(row) * (cellSize_.y + spacing_.y);
    platform::ui::RectTransform& child = *children[i];
    // A child that asks for less than the cell (a mark) keeps its size, centred in it.
    float w = cellSize_.x, h = cellSize_.y;
    if (auto* element = child.GetGameObject().GetComponent<platform::ui::LayoutElement>();
        element != nullptr && element->Enabled()) {
      // A preferred size of zero or less counts as not given, and the cell's own size stands.
      if (element->PreferredWidth() > 0) w = std::min(w, element->PreferredWidth());
      if (element->PreferredHeight() > 0) h = std::min(h, element->PreferredHeight());
    }
    Place(child, x + (cellSize_.x - w) / 2, y + (cellSize_.y - h) / 2, w, h);
  }
}

float SideButtonColumn::PreferredSize(int axis) {
  const int count = static_cast<int>(LayoutChildren().size());
  // An empty group takes no room; the sum below would give minus one gap.
  if (count == 0) return 0;
  // Columns round up, rows stop at rows_: five children at four rows make 2 columns and 4 rows, so
  // cells of 160 by 80 with gaps of 6 need 326 by 338.
  const int along = axis == 0 ? (count + rows_ - 1) / rows_ : std::min(count, rows_);
  const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
  const float gap = axis == 0 ? spacing_.x : spacing_.y;
  return static_cast<float>(along) * cell + static_cast<float>(along - 1) * gap;
}

}  // namespace Orvane::MainGame
