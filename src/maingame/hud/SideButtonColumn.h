#pragma once
// The side buttons of one screen edge: the shown ones packed in cells of one size, a
// column at a time from the edge inward, so a hidden button leaves no gap and the
// buttons stay in the battle area above the channel screens.
#include "platform/ui/Layout.h"

namespace Orvane::MainGame {

class SideButtonColumn : public platform::ui::LayoutGroup {
 public:
  // Where the first column stands: at the left or at the right edge.
  enum class Edge { Left, Right };

  void Set(Edge edge, platform::engine::Vector2 cellSize, platform::engine::Vector2 spacing, int rows);
  Edge GetEdge() const { return edge_; }
  platform::engine::Vector2 CellSize() const { return cellSize_; }
  int Rows() const { return rows_; }

  void SetLayout() override;
  float PreferredSize(int axis) override;

 private:
  Edge edge_ = Edge::Left;
  platform::engine::Vector2 cellSize_{160, 80};
  platform::engine::Vector2 spacing_{6, 6};
  int rows_ = 4;
};

}  // namespace Orvane::MainGame
