// The training tree's layout on small trees, and the zoom's steps and limits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screens/content/other/TrainingTreeLayout.h"
#include "screens/content/other/UITrainingContent.h"
#include "support/TestBed.h"

namespace {

using Orvane::MainGame::UIOther::UITraining::TrainingTreeInput;
using Orvane::MainGame::UIOther::UITraining::TrainingTreeLayout;
using Orvane::MainGame::UIOther::UITraining::TrainingTreeLine;
using Orvane::MainGame::UIOther::UITraining::UITrainingContent;

// Builds layouts from small hand-written training lists and compares node positions, line segments
// and content size with worked figures, then walks the zoom scale to both of its ends. Each input
// reads {id, parent id, order among siblings, rate}. The layout keeps its nodes in an order of its
// own, so a test goes from an input's index through NodeOf to the node, while a line names its
// owner by node index, with -1 for the hero.
class TrainingTreeLayoutTest : public orvane_test::TestBed {
 protected:
  TrainingTreeLayoutTest() : TestBed(false) {}
  static platform::engine::Vector2 At(const TrainingTreeLayout& layout, const std::vector<TrainingTreeInput>& in,
                                      int32_t id) {
    // The position in the input list, not the id, is what NodeOf takes. An id missing from the
    // list records a failure and returns a default vector, so the remaining checks of the case
    // still run.
    for (size_t i = 0; i < in.size(); ++i)
      if (in[i].id == id) return layout.nodes[static_cast<size_t>(layout.NodeOf(i))].position;
    ADD_FAILURE() << "no training " << id;
    return {};
  }
  // Keeps the order of layout.lines, which the second test relies on when it picks the across line
  // as element 1 and the drops from element 2 on.
  static std::vector<TrainingTreeLine> LinesOf(const TrainingTreeLayout& layout, int owner) {
    std::vector<TrainingTreeLine> lines;
    for (const TrainingTreeLine& line : layout.lines)
      if (line.owner == owner) lines.push_back(line);
    return lines;
  }
};

TEST_F(TrainingTreeLayoutTest, SmallTreesStandWhereTheRowsAndRatesPutThem) {
  struct Expect {
    int32_t id;
    float x, y;
  };
  struct Case {
    std::string name;
    std::vector<TrainingTreeInput> trainings;
    std::vector<Expect> at;
  };
  // Siblings stand 300 apart and rows 143 apart. A parent's x is its first child's x plus its rate
  // times the row's width: over children at 300, 600 and 900, rate 0.5 gives 300 + 0.5 * 600 = 600
  // and rate 1 gives 900. In the pushed-right case root 2 would have the second slot at 600, but
  // its child comes after 3 and 4 at 900 and takes the root along.
  const std::vector<Case> cases = {
      {"a single child stands under its parent", {{1, 0, 1, 0.5f}, {2, 1, 1, 0.5f}}, {{1, 300, -214}, {2, 300, -357}}},
      {"a child row never starts left of 300",
       {{1, 0, 1, 1.0f}, {2, 1, 1, 0}, {3, 1, 2, 0}, {4, 1, 3, 0}},
       {{2, 300, -357}, {3, 600, -357}, {4, 900, -357}, {1, 900, -214}}},
      {"a parent sits over its row at its rate",
       {{1, 0, 1, 0.5f}, {2, 1, 1, 0}, {3, 1, 2, 0}, {4, 1, 3, 0}},
       {{1, 600, -214}, {2, 300, -357}, {4, 900, -357}}},
      {"a parent whose children were pushed right moves right with them",
       {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 1, 1, 0}, {4, 1, 2, 0}, {5, 2, 1, 0}},
       {{3, 300, -357}, {4, 600, -357}, {1, 300, -214}, {5, 900, -357}, {2, 900, -214}}},
      {"two roots of equal order keep the controller's order",
       {{7, 0, 1, 0}, {3, 0, 1, 0}},
       {{7, 300, -214}, {3, 600, -214}}},
      {"an unknown parent makes a root", {{5, 99, 1, 0}}, {{5, 300, -214}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrainingTreeLayout layout = TrainingTreeLayout::Build(c.trainings);
    ASSERT_EQ(layout.nodes.size(), c.trainings.size());
    for (const Expect& e : c.at) {
      const platform::engine::Vector2 p = At(layout, c.trainings, e.id);
      EXPECT_FLOAT_EQ(p.x, e.x) << "training " << e.id;
      EXPECT_FLOAT_EQ(p.y, e.y) << "training " << e.id;
    }
  }
}

TEST_F(TrainingTreeLayoutTest, NodesComeAfterTheirChildrenAndTheLinesJoinThem) {
  const std::vector<TrainingTreeInput> in = {{1, 0, 1, 0.5f}, {2, 1, 1, 0}, {3, 2, 1, 0.5f}, {4, 2, 2, 0}, {5, 2, 3, 0}};
  const TrainingTreeLayout layout = TrainingTreeLayout::Build(in);
  ASSERT_EQ(layout.nodes.size(), 5u);
  // Post-order: 3, 4, 5, then 2, then the root.
  std::vector<int32_t> order;
  // node.input is the index into the input list, which turns the node order back into ids.
  for (const auto& node : layout.nodes) order.push_back(in[node.input].id);
  EXPECT_EQ(order, (std::vector<int32_t>{3, 4, 5, 2, 1}));

  // Input 0 is the root, yet its node is the last one, index 4; input 1 is node 3.
  const int root = layout.NodeOf(0);
  const auto single = LinesOf(layout, root);
  ASSERT_EQ(single.size(), 1u) << "one child: one vertical line";
  EXPECT_TRUE(single[0].vertical);
  EXPECT_FLOAT_EQ(single[0].length, 143);
  EXPECT_FLOAT_EQ(single[0].center.y, -214 - 143 / 2.0f);

  const auto bus = LinesOf(layout, layout.NodeOf(1));
  ASSERT_EQ(bus.size(), 5u) << "down, across, and one drop per child";
  EXPECT_FALSE(bus[1].vertical);
  EXPECT_FLOAT_EQ(bus[1].length, 600);
  // The across line lies halfway between the rows at -357 and -500, so at -428.5, which leaves
  // each drop 71.5 long.
  const float m = (-357 - 500) / 2.0f;
  EXPECT_FLOAT_EQ(bus[1].center.y, m);
  for (size_t i = 2; i < bus.size(); ++i) EXPECT_FLOAT_EQ(bus[i].length, m - -500.0f);

  // The hero over the roots; its lines reach down to them.
  EXPECT_FLOAT_EQ(layout.heroPosition.y, -59);
  // The hero does not get the single vertical line of a parent with one child: one root still
  // gives three lines.
  EXPECT_EQ(LinesOf(layout, -1).size(), 3u);
  // 300 beyond the rightmost node, 364 beyond the deepest row.
  EXPECT_FLOAT_EQ(layout.contentSize.x, 300 + 900);
  EXPECT_FLOAT_EQ(layout.contentSize.y, 150 + 214 + 500);
}

TEST_F(TrainingTreeLayoutTest, TheZoomStepsByExactTenthsBetweenItsLimits) {
  std::vector<float> up{1.0f};
  while (auto next = UITrainingContent::NextScrollScale(up.back(), true)) up.push_back(*next);
  // The floats are compared exactly, so adding 0.1 again and again with its rounding error would
  // not pass. The loop ends on the nullopt given at the limit.
  EXPECT_EQ(up, (std::vector<float>{1.0f, 1.1f, 1.2f}));
  std::vector<float> down{1.0f};
  while (auto next = UITrainingContent::NextScrollScale(down.back(), false)) down.push_back(*next);
  EXPECT_EQ(down, (std::vector<float>{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f}));
  // A scale caught between steps rounds first.
  EXPECT_EQ(UITrainingContent::NextScrollScale(0.849f, true), std::optional<float>(0.9f));
  // 0.849 above rounds to 0.8 and then steps to 0.9; without the rounding it would give 0.949. At
  // a limit there is no next scale, not the same one again.
  EXPECT_EQ(UITrainingContent::NextScrollScale(1.2f, true), std::nullopt);
  EXPECT_EQ(UITrainingContent::NextScrollScale(0.5f, false), std::nullopt);
}

}  // namespace
