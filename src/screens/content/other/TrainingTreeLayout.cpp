/*
 * Turns a flat list of trainings into tree positions and connector lines. Placer walks down from
 * each root, places the children first and then sets the parent over them, appending nodes as it
 * returns. Build runs it, centres the hero over the roots, and makes the lines and content size
 * only after all positions are final.
 */
#include "screens/content/other/TrainingTreeLayout.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_set>

namespace Orvane::MainGame::UIOther::UITraining {

using platform::engine::Vector2;

namespace {

class Placer {
 public:
  Placer(const std::vector<TrainingTreeInput>& inputs, TrainingTreeLayout& layout) : inputs_(inputs), layout_(layout) {
    sorted_.resize(inputs.size());
    std::iota(sorted_.begin(), sorted_.end(), size_t{0});
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [&](size_t a, size_t b) { return inputs[a].order < inputs[b].order; });
    // Every id must be known before PlaceRoots, which recognises a root by a connectId found in no
    // input or equal to its own id.
    for (const TrainingTreeInput& input : inputs) ids_.insert(input.id);
  }

  void PlaceRoots() {
    for (size_t index : sorted_)
      if (!ids_.contains(inputs_[index].connectId) || inputs_[index].connectId == inputs_[index].id)
        Place(index, 0, TrainingTreeLayout::Offset.x, TrainingTreeLayout::Offset.y);
  }

 private:
  // Returns the index of the new node. Children are placed first because their final x can push
  // this node to the right.
  size_t Place(size_t index, int depth, float x, float y) {
    std::vector<size_t>& row = rows_[depth];
    // Keeps nodes of one depth at least an interval apart, even across different parents: with 600
    // already in the row, the next x is 900 or more.
    if (!row.empty()) {
      float largest = layout_.nodes[row.front()].position.x;
      for (size_t n : row) largest = std::max(largest, layout_.nodes[n].position.x);
      x = std::max(x, largest + TrainingTreeLayout::PositionXInterval);
    }
    const TrainingTreeInput& self = inputs_[index];
    std::vector<size_t> children;
    for (size_t i : sorted_)
      if (i != index && inputs_[i].connectId == self.id) children.push_back(i);
    const float rate = self.childPositionRate;
    std::vector<size_t> placed;
    if (!children.empty()) {
      const float childY = y + TrainingTreeLayout::PositionYInterval;
      // Starts the children to the left by the parent's share of their width. At x 300, rate 0.5
      // and three children this gives 0, raised to 300; they land at 300, 600 and 900, and the
      // parent moves to 600.
      float childX = std::max(TrainingTreeLayout::Offset.x,
                              x - rate * TrainingTreeLayout::PositionXInterval * static_cast<float>(children.size() - 1));
      for (size_t child : children) {
        const size_t node = Place(child, depth + 1, childX, childY);
        placed.push_back(node);
        // Continues from where the child really landed, since its row or its own children may have
        // moved it right.
        childX = layout_.nodes[node].position.x + TrainingTreeLayout::PositionXInterval;
      }
      const float first = layout_.nodes[placed.front()].position.x;
      const float last = layout_.nodes[placed.back()].position.x;
      x = std::max(x, first + (last - first) * std::clamp(rate, 0.0f, 1.0f));
    }
    TrainingTreeNode node;
    node.input = index;
    node.depth = depth;
    node.position = {x, y};
    node.connectList = std::move(placed);
    layout_.nodes.push_back(std::move(node));
    rows_[depth].push_back(layout_.nodes.size() - 1);
    return layout_.nodes.size() - 1;
  }

  const std::vector<TrainingTreeInput>& inputs_;
  TrainingTreeLayout& layout_;
  std::vector<size_t> sorted_;
  std::unordered_set<int32_t> ids_;
  std::map<int, std::vector<size_t>> rows_;
};

void Vertical(std::vector<TrainingTreeLine>& lines, float x, float top, float bottom, int owner) {
  lines.push_back({{x, (top + bottom) * 0.5f}, top - bottom, true, owner});
}

// A parent's lines: one straight drop to a single child, else a bus at half height.
void Connect(std::vector<TrainingTreeLine>& lines, Vector2 from, const std::vector<Vector2>& to, int owner) {
  if (to.empty()) return;
  if (to.size() == 1 && owner >= 0) {
    lines.push_back({{(from.x + to[0].x) * 0.5f, (from.y + to[0].y) * 0.5f}, from.y - to[0].y, true, owner});
    return;
  }
  // Siblings share one y, so the first stands for all: a parent at -214 and children at -357 put
  // the bus at -285.5. The hero comes this way even with a single root, which gives a bus of
  // length 0.
  const float m = (to.front().y + from.y) * 0.5f;
  Vertical(lines, from.x, from.y, m, owner);
  float left = to.front().x, right = to.front().x;
  for (const Vector2& p : to) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  lines.push_back({{(left + right) * 0.5f, m}, right - left, false, owner});
  for (const Vector2& p : to) Vertical(lines, p.x, m, p.y, owner);
}

}  // namespace

TrainingTreeLayout TrainingTreeLayout::Build(const std::vector<TrainingTreeInput>& trainings) {
  TrainingTreeLayout layout;
  Placer(trainings, layout).PlaceRoots();
  // Past this point at least one root exists, so the average below never divides by zero.
  if (layout.nodes.empty()) return layout;

  std::vector<Vector2> roots;
  float sum = 0;
  for (const TrainingTreeNode& node : layout.nodes)
    if (node.depth == 0) {
      roots.push_back(node.position);
      sum += node.position.x;
    }
  std::stable_sort(roots.begin(), roots.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
  layout.heroPosition = {sum / static_cast<float>(roots.size()), HeroIconY};
  Connect(layout.lines, layout.heroPosition, roots, -1);
  for (size_t i = 0; i < layout.nodes.size(); ++i) {
    std::vector<Vector2> children;
    for (size_t child : layout.nodes[i].connectList) children.push_back(layout.nodes[child].position);
    Connect(layout.lines, layout.nodes[i].position, children, static_cast<int>(i));
  }

  float maxX = layout.nodes.front().position.x, minY = layout.nodes.front().position.y;
  for (const TrainingTreeNode& node : layout.nodes) {
    maxX = std::max(maxX, node.position.x);
    minY = std::min(minY, node.position.y);
  }
  // A lone root at (300, -214) gives 600 by 578, and each deeper row adds 143 to the height.
  layout.contentSize = {300 + maxX, 150 + 214 - minY};
  return layout;
}

// Nodes are stored in the order they were finished, not in input order, hence the search.
int TrainingTreeLayout::NodeOf(size_t input) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].input == input) return static_cast<int>(i);
  return -1;
}

}  // namespace Orvane::MainGame::UIOther::UITraining
