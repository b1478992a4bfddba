#pragma once
// Where the training tree's nodes and connector lines stand inside the scroll content:
// anchored positions from the content's top-left, x to the right, y upward. Kept apart
// from the widgets so the tree can be laid out (and checked) without building them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace Orvane::MainGame::UIOther::UITraining {

struct TrainingTreeInput {
  int32_t id = 0;
  // The training it grows out of; a root names none that exists.
  int32_t connectId = 0;
  float order = 0;
  float childPositionRate = 0;
};

struct TrainingTreeNode {
  // Index into the input list.
  size_t input = 0;
  int depth = 0;
  platform::engine::Vector2 position{};
  // Indices into the node list, in layout order.
  std::vector<size_t> connectList;
};

struct TrainingTreeLine {
  platform::engine::Vector2 center{};
  float length = 0;
  bool vertical = false;
  // The node that draws it (its outgoing lines); -1 for the hero's lines.
  int owner = -1;
};

struct TrainingTreeLayout {
  static constexpr float PositionXInterval = 300;
  static constexpr float PositionYInterval = -143;
  static constexpr platform::engine::Vector2 Offset{300, -214};
  static constexpr float HeroIconY = -59;

  // Post-order: a node after all of its descendants, subtrees in ascending order.
  std::vector<TrainingTreeNode> nodes;
  std::vector<TrainingTreeLine> lines;
  platform::engine::Vector2 heroPosition{};
  platform::engine::Vector2 contentSize{};

  // `trainings` in the controller's order; equal orders keep it.
  static TrainingTreeLayout Build(const std::vector<TrainingTreeInput>& trainings);
  // The node of an input, or -1.
  int NodeOf(size_t input) const;
};

}  // namespace Orvane::MainGame::UIOther::UITraining
