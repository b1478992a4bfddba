// The recycling list: the grid and the pool size, fixed children, count changes, the
// recycling loops (and the re-base of far moves against them), the animated scrolls and
// the queries.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ListFixture.h"

namespace orvane_test {
namespace {

using List = Orvane::Utility::CommonInfinityScroll<ListCell>;

// Checks a list that shows many items through a small pool of reused cells. A test builds a
// viewport with MakeList, and Initialize sets the count and fills the pool through a callback that
// notes each index, so it has to come before any move. A jump, an animation or a fling then slides
// the window from FirstIndex to LastIndex, and ExpectConsistent compares the pool with the grid.
// Animations get their frames from Step and Run, while jumps are checked straight after the call.
class CommonInfinityScrollTest : public ListFixture {
 protected:
  // 3 columns of 200 x 100 on a 600 x 1000 viewport: the pool is 3 x (10 + 1 + plus) cells.
  List* Vertical(int plusLimitRow = 0, const std::string& name = "Grid") {
    return MakeList<List>(name, false, {600, 1000}, {200, 100}, {}, plusLimitRow);
  }

  // Every pooled cell shows FirstIndex + its place, under its name.
  static void ExpectConsistent(List& list) {
    const auto& pool = list.ItemList();
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(list.LastIndex(), list.FirstIndex() + static_cast<int>(pool.size()) - 1);
    for (size_t p = 0; p < pool.size(); ++p) {
      const int index = list.FirstIndex() + static_cast<int>(p);
      // The pooled cell behind a fixed child is hidden, not filled for this index and parked away
      // from its grid place, so the checks below do not hold for it.
      if (list.GetIrregularItemList().count(index)) continue;
      EXPECT_EQ(pool[p]->index, index) << "place " << p;
      EXPECT_EQ(NameOf(pool[p]), std::to_string(index));
      EXPECT_EQ(pool[p]->GetRectTransform()->AnchoredPosition(), list.GridPosition(index));
    }
  }
};

// Three columns fill the width, so 10 items need 4 rows and 9 need 3, for heights of 445 and 340.
// No gap follows the last row, hence the -5, which an empty list keeps too: 10 - 5 + 20 = 25. With
// 500 items the pool stops at 33, but the height counts all 167 rows.
TEST_F(CommonInfinityScrollTest, TheGridSizesTheContentAndThePoolByTheCount) {
  struct Case {
    int count, cells;
    float height;
  };
  // top 10, bottom 20, row gap 5: a row is 105; a 1000-high viewport fits 10 rows, P = 3 x 11.
  for (const Case c : {Case{10, 10, 10 + 4 * 105 - 5 + 20}, Case{9, 9, 10 + 3 * 105 - 5 + 20}, Case{0, 0, 10 - 5 + 20},
                       Case{500, 33, 10 + 167 * 105 - 5 + 20}}) {
    List* list = MakeList<List>("Grid" + std::to_string(c.count), false, {600, 1000}, {200, 100}, {0, 5});
    list->top = 10;
    list->bottom = 20;
    list->Initialize(c.count, Recorder<List>());
    EXPECT_EQ(list->WidthItemCount(), 3);
    EXPECT_EQ(static_cast<int>(list->ItemList().size()), c.cells) << c.count;
    EXPECT_FLOAT_EQ(list->Scroll()->Content()->GetRect().height, c.height) << c.count;
    if (c.cells > 0) ExpectConsistent(*list);
    // Scrolling to the end moves no cell while the pool holds every item.
    std::vector<ListCell*> before = list->ItemList();
    list->SetPosition(Vector2{0, 1e6f});
    if (c.count < 33) {
      EXPECT_EQ(list->ItemList(), before);
      EXPECT_EQ(list->FirstIndex(), 0);
    } else {
      // The window ends on the last item even if it then starts in mid-row: 33 cells for 500 items
      // show 467 to 499, and 467 is the third cell of row 155.
      EXPECT_EQ(list->LastIndex(), c.count - 1);
      ExpectConsistent(*list);
    }
  }
  // A cell's parts stay where the template put them when the list pins the cell.
  List* grid = Vertical(0, "Parts");
  grid->Initialize(5, Recorder<List>());
  Step();
  for (ListCell* c : grid->ItemList()) {
    const auto cell = c->GetRectTransform()->GetWorldCorners();
    const auto mark = c->GetGameObject().FindChild("Mark")->GetComponent<ui::RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ((mark[0].x + mark[2].x) / 2, (cell[0].x + cell[2].x) / 2);
    EXPECT_FLOAT_EQ((mark[0].y + mark[2].y) / 2, (cell[0].y + cell[2].y) / 2);
  }
  List* none = Vertical(0, "Empty");
  none->Initialize(0, Recorder<List>());
  none->OnScrollMove();
  EXPECT_TRUE(none->ItemList().empty());
  EXPECT_EQ(none->GetItem(0), nullptr);
}

// The first index is the first kept row times 3 columns. At y = 1000, 3 spare rows open the window
// at row 8, so at 24. With no spare rows it opens at row 9 there but at row 10 for 1050, which
// covers both a row edge and a point inside a row.
TEST_F(CommonInfinityScrollTest, ScrollingRecyclesToKLinesBeforeTheLeadingEdge) {
  // plusLimitRow 2 gives k = 1 and 39 cells; at y = 1000 row 10 leads, so row 9 comes first.
  struct Case {
    int plus;
    float y;
    int first;
  };
  for (const Case c : {Case{2, 1000, 27}, Case{0, 1000, 27}, Case{0, 1050, 30}, Case{3, 1000, 24}, Case{2, 0, 0},
                       Case{2, 99, 0}, Case{2, 200, 3}}) {
    List* list = Vertical(c.plus, "Grid" + std::to_string(c.plus) + "_" + std::to_string(static_cast<int>(c.y)));
    list->Initialize(300, Recorder<List>());
    list->SetPosition(Vector2{0, c.y});
    EXPECT_EQ(list->FirstIndex(), c.first) << "plus " << c.plus << " y " << c.y;
    ExpectConsistent(*list);
  }
}

TEST_F(CommonInfinityScrollTest, AFixedChildTakesItsIndexFromThePool) {
  List* list = Vertical();
  ListHeader* header = MakeHeader("Header");
  std::vector<int> filled;
  list->Initialize(
      20, [&](ListCell* c, int i) { c->index = i, filled.push_back(i); }, {}, {{4, header}});
  EXPECT_EQ(std::count(filled.begin(), filled.end(), 4), 0);
  // GetItem answers with the pooled cell, not the header standing in for it. The cell keeps its
  // place in the pool so that places still map to indices one to one, but it is switched off and
  // parked at the grid place of -1.
  ListCell* hidden = list->GetItem(4);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
  EXPECT_EQ(header->GetGameObject().Parent(), &list->Scroll()->Content()->GetGameObject());
  EXPECT_EQ(header->GetRectTransform()->AnchoredPosition(), list->GridPosition(4));
  EXPECT_EQ(hidden->GetRectTransform()->AnchoredPosition(), list->GridPosition(-1));
  // The queries pass over it, even when it answers the predicate.
  EXPECT_EQ(list->GetTermItem([&](ListCell* c) { return c == hidden; }), nullptr);
  EXPECT_FALSE(list->IsInside([&](ListCell* c) { return c == hidden; }));
  EXPECT_FALSE(list->IsPerfectInside([&](ListCell* c) { return c == hidden; }));
  // Index 5 lies in row 1, from 100 to 200 and wholly in view, which shows that the query can
  // answer true and the hidden cell was really passed over.
  EXPECT_TRUE(list->IsPerfectInside([](ListCell* c) { return c->index == 5; }));
  filled.clear();
  list->ResetInfo();
  EXPECT_EQ(filled.size(), 19u);
}

// The same count keeps the cells and the window, a count below the pool size cuts the pool to one
// cell an item and returns to the top, and a larger one grows it again, up to 33.
TEST_F(CommonInfinityScrollTest, ResetCountRefillsOrShrinksThePool) {
  List* list = Vertical();
  list->Initialize(100, Recorder<List>());
  list->SetPosition(Vector2{0, 2000});
  ASSERT_GT(list->FirstIndex(), 0);
  const std::vector<ListCell*> pool = list->ItemList();
  const int first = list->FirstIndex();
  std::vector<int> fills;
  for (ListCell* c : pool) fills.push_back(c->fills);
  list->ResetCount(100);
  EXPECT_EQ(list->ItemList(), pool) << "the same count only refills";
  EXPECT_EQ(list->FirstIndex(), first);
  for (size_t p = 0; p < pool.size(); ++p) EXPECT_EQ(pool[p]->fills, fills[p] + 1);

  list->ResetCount(5);
  ASSERT_EQ(list->ItemList().size(), 5u);
  EXPECT_EQ(list->FirstIndex(), 0);
  EXPECT_FLOAT_EQ(list->GetPosition().y, 0);
  ExpectConsistent(*list);
  int destroyRequested = 0;
  for (ListCell* c : pool) destroyRequested += c->GetGameObject().IsDestroyRequested() ? 1 : 0;
  // The old pointers are read before the next Step, while the 33 - 5 = 28 dropped cells are only
  // marked for destruction.
  EXPECT_EQ(destroyRequested, static_cast<int>(pool.size()) - 5);
  Step();
  list->ResetCount(40);
  EXPECT_EQ(list->ItemList().size(), 33u);
  ExpectConsistent(*list);
}

TEST_F(CommonInfinityScrollTest, FarMovesRebaseToTheStateTheLoopLeaves) {
  // Two lists alike but for the re-base, with fixed children, in both drawing orders; every
  // jump must leave the same cells, names, places, indices and drawing order.
  for (bool inverse : {false, true}) {
    for (int plus : {0, 1, 3}) {
      const std::string tag = std::to_string(inverse) + "_" + std::to_string(plus);
      List* fast = Vertical(plus, "Fast" + tag);
      List* slow = Vertical(plus, "Slow" + tag);
      slow->SetRebaseFarMoves(false);
      made = 0;
      // Each list needs headers of its own, because it takes them under its content and an object
      // has one parent. 40 and 41 are neighbours in row 13, while 250 is alone in row 83.
      std::map<int, Orvane::IInfinityScrollChild*> fastFixed{{40, MakeHeader("FH40" + tag)}, {41, MakeHeader("FH41" + tag)},
                                                             {250, MakeHeader("FH250" + tag)}};
      std::map<int, Orvane::IInfinityScrollChild*> slowFixed{{40, MakeHeader("SH40" + tag)}, {41, MakeHeader("SH41" + tag)},
                                                             {250, MakeHeader("SH250" + tag)}};
      fast->isSortInverse = slow->isSortInverse = inverse;
      fast->Initialize(301, Recorder<List>(), {}, fastFixed);
      slow->Initialize(301, Recorder<List>(), {}, slowFixed);
      // 301 items make 101 rows, 10100 high, so the end is at 9100 and 1e9, 12000, 25000 and 24000
      // all lie past it. The order gives far moves both ways, the short one from 300 to 0, and two
      // targets in a row that both mean the end.
      for (float y : {50.0f, 4000.0f, 1e9f, 12000.0f, 300.0f, 0.0f, 25000.0f, 24000.0f, 9000.0f}) {
        fast->SetPosition(Vector2{0, y});
        slow->SetPosition(Vector2{0, y});
        ASSERT_EQ(fast->FirstIndex(), slow->FirstIndex()) << tag << " y " << y;
        ASSERT_EQ(fast->LastIndex(), slow->LastIndex());
        const auto& a = fast->ItemList();
        const auto& b = slow->ItemList();
        ASSERT_EQ(a.size(), b.size());
        for (size_t p = 0; p < a.size(); ++p) {
          // The fast list's cells were made first.
          EXPECT_EQ(a[p]->id, b[p]->id - static_cast<int>(a.size())) << tag << " y " << y << " place " << p;
          EXPECT_EQ(NameOf(a[p]), NameOf(b[p])) << tag << " y " << y << " place " << p;
          EXPECT_EQ(a[p]->GetGameObject().ActiveSelf(), b[p]->GetGameObject().ActiveSelf());
          EXPECT_EQ(a[p]->GetRectTransform()->AnchoredPosition(), b[p]->GetRectTransform()->AnchoredPosition());
          EXPECT_EQ(a[p]->GetGameObject().SiblingIndex(), b[p]->GetGameObject().SiblingIndex()) << tag << " y " << y;
          // A cell hidden behind a fixed child keeps the index of an earlier fill, and the two
          // lists may have filled it for different ones on the way.
          if (a[p]->GetGameObject().ActiveSelf()) {
            EXPECT_EQ(a[p]->index, b[p]->index);
          }
        }
      }
      // From 50 to 4000 the loop passes about 40 rows and fills some 120 cells, where a re-base
      // fills the pool of 33 to 42 once. Over all the jumps this must save more than two thirds of
      // the fills.
      int fastFills = 0, slowFills = 0;
      for (ListCell* c : fast->ItemList()) fastFills += c->fills;
      for (ListCell* c : slow->ItemList()) slowFills += c->fills;
      EXPECT_LT(fastFills * 3, slowFills) << "the far jumps re-based " << tag;
    }
  }
}

TEST_F(CommonInfinityScrollTest, AHundredThousandItemsKeepThePoolThroughAFlingAndAJump) {
  List* list = Vertical(2);
  list->Initialize(100000, Recorder<List>());
  const size_t pool = list->ItemList().size();
  EXPECT_EQ(pool, 39u);
  list->Scroll()->SetVelocity({0, 30000});
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(list->ItemList().size(), pool);
  EXPECT_GT(list->FirstIndex(), 300);
  ExpectConsistent(*list);

  // Keyed by cell and not by place, because a jump can give a cell another place in the pool.
  std::map<ListCell*, int> fillsBefore;
  for (ListCell* c : list->ItemList()) fillsBefore[c] = c->fills;
  list->SetPosition(99999);
  EXPECT_EQ(list->LastIndex(), 99999);
  EXPECT_EQ(list->ItemList().size(), pool);
  ExpectConsistent(*list);
  for (ListCell* c : list->ItemList()) EXPECT_EQ(c->fills, fillsBefore[c] + 1) << "one fill a cell";
  EXPECT_EQ(made, static_cast<int>(pool));
}

TEST_F(CommonInfinityScrollTest, ASecondCentreAnimationLandsTheFirstBeforeItStarts) {
  List* list = Vertical();
  list->Initialize(300, Recorder<List>());
  std::vector<std::pair<int, float>> completed;
  auto note = [&](int i) { completed.emplace_back(i, list->GetPosition().y); };
  list->SetCenterAnimation(60, note);
  Step();
  Step();
  EXPECT_TRUE(list->IsAnimationScroll());
  EXPECT_FALSE(list->Scroll()->Enabled()) << "no touch scrolling during a move";
  const float firstTarget = list->CenterPosition(60).y;
  list->SetCenterAnimation(90, note);
  // No frame has run since the second call, so that call itself must land the first move. The
  // offset noted in the callback shows that the list was on the target before the completion was
  // reported.
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0].first, 60);
  EXPECT_FLOAT_EQ(completed[0].second, firstTarget);
  Run(1.0);
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_EQ(completed[1].first, 90);
  EXPECT_FLOAT_EQ(list->GetPosition().y, list->CenterPosition(90).y);
  EXPECT_FALSE(list->IsAnimationScroll());
  EXPECT_TRUE(list->Scroll()->Enabled());
  ExpectConsistent(*list);
}

TEST_F(CommonInfinityScrollTest, MovesThatNeedNoAnimation) {
  List* list = Vertical();
  list->Initialize(300, Recorder<List>());
  std::vector<int> completed;
  auto note = [&](int i) { completed.push_back(i); };

  // A line already wholly in view: no movement and no completion.
  list->SetPosition(Vector2{0, 550});
  // At 550 the viewport shows 550 to 1550, and index 21 is row 7, from 700 to 800.
  list->SetInsideAnimation(21, note);
  Run(1.0);
  EXPECT_TRUE(completed.empty());
  EXPECT_FLOAT_EQ(list->GetPosition().y, 550);
  // A line cut at the bottom scrolls up to show it whole, linearly.
  list->SetInsideAnimation(45, note);
  Run(1.0);
  EXPECT_EQ(completed, (std::vector<int>{45}));
  // Row 15 ends at 1600, so an offset of 600 puts its end on the lower edge of the viewport.
  EXPECT_FLOAT_EQ(list->GetPosition().y, 1600 - 1000);

  // A move whose start is its target completes at once, the view never switched off.
  completed.clear();
  list->SetPositionAnimation(18, note);
  Run(1.0);
  // No frame runs after this call, so its completion has to come from inside it. Unlike
  // SetInsideAnimation on a line in view, a move with no way to go still reports.
  list->SetPositionAnimation(18, note);
  EXPECT_EQ(completed, (std::vector<int>{18, 18}));
  EXPECT_TRUE(list->Scroll()->Enabled());
  EXPECT_FALSE(list->IsAnimationScroll());

  // A hidden list jumps and completes at once.
  completed.clear();
  list->GetGameObject().SetActive(false);
  list->SetCenterAnimation(150, note);
  EXPECT_EQ(completed, (std::vector<int>{150}));
  EXPECT_FLOAT_EQ(list->GetPosition().y, list->CenterPosition(150).y);
}

TEST_F(CommonInfinityScrollTest, HidingTheListMidMoveLandsIt) {
  List* list = Vertical();
  list->Initialize(300, Recorder<List>());
  int completed = -1;
  list->SetPositionAnimation(120, [&](int i) { completed = i; });
  Step();
  // The checks follow without a frame, so deactivation itself has to finish the move. Left half
  // done, it would keep touch scrolling switched off and the caller without its callback.
  list->GetGameObject().SetActive(false);
  EXPECT_EQ(completed, 120);
  EXPECT_FALSE(list->IsAnimationScroll());
  EXPECT_TRUE(list->Scroll()->Enabled());
  EXPECT_FLOAT_EQ(list->GetPosition().y, list->IndexPosition(120).y);
}

TEST_F(CommonInfinityScrollTest, AHorizontalListMirrorsTheAxes) {
  // Two rows of 100 x 200 on a 500 x 400 viewport: lines are columns, x falls as it scrolls.
  List* list = MakeList<List>("Strip", true, {500, 400}, {100, 200}, {10, 0}, 0);
  list->left = 20;
  list->Initialize(41, Recorder<List>());
  EXPECT_EQ(list->HeightItemCount(), 2);
  // 41 items in 2 rows make 21 columns of 110 with their gaps, and no gap follows the last: 2320.
  EXPECT_FLOAT_EQ(list->Scroll()->Content()->GetRect().width, 20 + 21 * 110 - 10);
  EXPECT_EQ(list->GridPosition(5), (Vector2{20 + 2 * 110, -200}));
  EXPECT_EQ(list->ItemList().size(), 2u * (5 + 1));
  list->SetPosition(30);
  // Index 30 opens column 15, so the offset is 5 - 1650 = -1645, short of the end at -1820.
  EXPECT_FLOAT_EQ(list->GetPosition().x, 5 - 15 * 110.0f);
  ExpectConsistent(*list);
  EXPECT_FLOAT_EQ(list->ClampXPosition(-1e6f), -(20 + 21 * 110 - 10 - 500.0f));
  EXPECT_FLOAT_EQ(list->ClampXPosition(50), 0);
  list->SetPosition(0);
  ExpectConsistent(*list);
  EXPECT_EQ(list->FirstIndex(), 0);
}

}  // namespace
}  // namespace orvane_test
