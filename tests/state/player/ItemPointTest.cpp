// Point levels: the requirement schedule, points per source, the change event and
// one level per LevelUp call.
#include <gtest/gtest.h>

#include <vector>

#include "state/player/ItemPointController.h"

namespace state_test {
namespace {

using Orvane::IItemPointData;
using Orvane::ItemPointController;

// A point source whose answers are plain fields. The controller is given its address, so a test
// can change a field after Initialize and have the next UpdateLevelUpItemPoint see it.
struct Source final : IItemPointData {
  bool has = true;
  int32_t level = 1;
  int32_t maxLevel = 10;
  int32_t getPoint = 0;
  int32_t levelUpPoint = 0;
  int32_t maxBonus = 0;
  bool Has() const override { return has; }
  int32_t Level() const override { return level; }
  int32_t MaxLevel() const override { return maxLevel; }
  int32_t GetItemPoint() const override { return getPoint; }
  int32_t LevelUpItemPoint() const override { return levelUpPoint; }
  int32_t LevelMaxBonusItemPoint() const override { return maxBonus; }
};

// The Part's schedule, walked entry by entry: the reference the controller must equal.
int64_t ReferenceCumulative(int32_t first, int32_t step, int64_t level) {
  int64_t sum = 0;
  // n / 50 is a whole-number division, so with 200/50 entries 1 to 49 cost 200 and entries 50 to
  // 99 cost 250. The trip through float is part of the schedule: it rounds large entries, and the
  // sum must contain the rounded values.
  for (int64_t n = 1; n <= level; ++n) sum += static_cast<int64_t>(static_cast<float>(first + step * (n / 50)));
  return sum;
}

// total is what the source gives, last the points needed in all for the current level, and request
// the same for the next level.
struct Case {
  int32_t first, step, level;
  int64_t total;
  int64_t last, request;
  bool possible, isMax;
};

TEST(ItemPoints, RequirementsFollowTheScheduleAcrossItsSteps) {
  // At level 99 the sum is 49 * 200 + 50 * 250 = 22300, and entry 100 costs 300, which makes
  // 22600. A level-up is possible once total reaches request, not only past it.
  const std::vector<Case> cases = {
      {200, 50, 0, 199, 0, 200, false, false},
      {200, 50, 0, 200, 0, 200, true, false},
      {200, 50, 1, 200, 200, 400, false, false},
      {200, 50, 48, 9800, 9600, 9800, true, false},
      // Entry 50 is the first of 250.
      {200, 50, 49, 9800, 9800, 10050, false, false},
      {200, 50, 50, 10050, 10050, 10300, false, false},
      {200, 50, 99, 0, 22300, 22600, false, false},
      {13, 0, 0, 13, 0, 13, true, false},
      {13, 0, 3, 38, 39, 52, false, false},
      {13, 0, 3, 39, 39, 52, false, false},
      {13, 0, 1000, 13013, 13000, 13013, true, false},
      // A saved level far up answers without a walk over every level.
      {13, 0, 2'000'000'000, 0, 26'000'000'000, 26'000'000'013, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << "/" << c.step << " level " << c.level << " total " << c.total);
    Source source;
    // An owned source at level 1 below its maximum gives exactly getPoint, so the total is the
    // case's own number.
    source.getPoint = static_cast<int32_t>(c.total);
    ItemPointController points;
    points.Initialize({&source}, c.level, c.first, c.step);
    // Starts at -1 because 0 is a valid answer for last; an output left unwritten would show.
    int64_t last = -1;
    int64_t request = -1;
    points.RequestLevelUpTotalPoint(last, request);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(request, c.request);
    EXPECT_EQ(points.IsPossibleLevelUp(), c.possible);
    EXPECT_EQ(points.IsMaxLevel(), c.isMax);
  }
}

TEST(ItemPoints, TheSumEqualsTheEntryByEntryScheduleWhereTheFloatRounds) {
  // Past 2^24 a float no longer holds every block's value: the requirement is the sum
  // of the rounded entries, as the schedule stores them.
  struct Params {
    int32_t first, step;
    int64_t level;
  };
  // In the third set, entries 3650 to 3699 are worth 16777219, which a float stores as 16777220. A
  // closed formula over unrounded values would drift from the reference.
  for (const Params p : {Params{200, 50, 100'000}, Params{200, 50, 17'000'050}, Params{16'777'000, 3, 40'123},
                         Params{1'000'001, 999'999, 2'345}}) {
    SCOPED_TRACE(::testing::Message() << p.first << "/" << p.step << " level " << p.level);
    ItemPointController points;
    // No sources are needed, as the requirement depends only on the level and the two schedule
    // numbers.
    points.Initialize({}, static_cast<int32_t>(p.level), p.first, p.step);
    int64_t last = 0;
    int64_t request = 0;
    points.RequestLevelUpTotalPoint(last, request);
    const int64_t expected = ReferenceCumulative(p.first, p.step, p.level);
    // When the current level's sum is already past the ceiling there is no next level, and request
    // is 0. Below it, the next requirement is held at the ceiling.
    if (expected > ItemPointController::DefaultMaxPoint) {
      EXPECT_TRUE(points.IsMaxLevel());
      EXPECT_EQ(request, 0);
    } else {
      EXPECT_EQ(last, expected);
      EXPECT_EQ(request, std::min(ReferenceCumulative(p.first, p.step, p.level + 1), ItemPointController::DefaultMaxPoint));
    }
  }
}

TEST(ItemPoints, PastTheCeilingThereIsNoNextLevel) {
  Source source;
  source.getPoint = 2'000'000'000;
  ItemPointController points;
  points.Initialize({&source}, 2'000'000'000, 200, 50);
  int64_t last = 0;
  int64_t request = -1;
  points.RequestLevelUpTotalPoint(last, request);
  // last still reports the real sum, even though it is past the ceiling. Two billion points don't
  // help: LevelUp refuses.
  EXPECT_GT(last, ItemPointController::DefaultMaxPoint);
  EXPECT_EQ(request, 0);
  EXPECT_TRUE(points.IsMaxLevel());
  EXPECT_FALSE(points.LevelUp(last, request));
}

TEST(ItemPoints, ASourceGivesPointsByOwnershipLevelAndMaximum) {
  Source source;
  source.getPoint = 10;
  source.levelUpPoint = 2;
  source.maxBonus = 5;
  source.maxLevel = 5;
  struct Row {
    bool has;
    int32_t level;
    int64_t points;
  };
  // Level 4 gives 10 + 3 * 2 = 16. Level 5 is the maximum and gives 10 + 4 * 2 + 5 = 23. A source
  // that isn't owned gives 0 at any level.
  for (const Row r : {Row{true, 1, 10}, Row{true, 4, 16}, Row{true, 5, 23}, Row{false, 5, 0}, Row{false, 1, 0}}) {
    source.has = r.has;
    source.level = r.level;
    EXPECT_EQ(ItemPointController::ItemPointOf(source), r.points) << r.has << " level " << r.level;
  }
}

TEST(ItemPoints, TheTotalIsHeldAtTheCeilingAndAnEqualReTotalRaisesNothing) {
  Source a;
  a.getPoint = 150;
  Source b;
  b.getPoint = 50;
  ItemPointController points;
  int changes = 0;
  // Attached before Initialize, so the first total of 200 is counted as change number one.
  points.OnChangeItemPoint.Add([&changes] { ++changes; });
  points.Initialize({&a, &b}, 0, 200, 50);
  EXPECT_EQ(points.TotalPoint(), 200);
  EXPECT_EQ(changes, 1);
  points.UpdateLevelUpItemPoint();
  EXPECT_EQ(changes, 1);
  // The same sum from other sources is no change either.
  a.getPoint = 100;
  b.getPoint = 100;
  points.UpdateLevelUpItemPoint();
  EXPECT_EQ(changes, 1);
  // The source is now worth about 4e18, which still fits in 64 bits, and the total is cut to the
  // ceiling.
  a.getPoint = 2'000'000'000;
  a.levelUpPoint = 2'000'000'000;
  a.level = 2'000'000'000;
  a.maxLevel = 2'000'000'000;
  points.UpdateLevelUpItemPoint();
  EXPECT_EQ(points.TotalPoint(), ItemPointController::DefaultMaxPoint);
  EXPECT_EQ(changes, 2);
}

TEST(ItemPoints, EachLevelNeedsItsOwnLevelUpCall) {
  Source source;
  source.getPoint = 1000;  // levels 1 to 5 at 200 each
  ItemPointController points;
  points.Initialize({&source}, 0, 200, 50);
  int levelUps = 0;
  points.OnLevelUp.Add([&levelUps] { ++levelUps; });
  int64_t last = 0;
  int64_t request = 0;
  for (int expected = 1; expected <= 5; ++expected) {
    // The 1000 points would cover all five levels, yet each call raises one. The outputs describe
    // the level just reached: 200 and 400 after the first call.
    ASSERT_TRUE(points.LevelUp(last, request));
    EXPECT_EQ(points.Level(), expected);
    EXPECT_EQ(levelUps, expected);
    EXPECT_EQ(last, 200 * expected);
    EXPECT_EQ(request, 200 * (expected + 1));
  }
  // Level 6 needs 1200 points. The refusal also overwrites both outputs with 0, so the values of
  // the last success don't remain.
  EXPECT_FALSE(points.LevelUp(last, request));
  EXPECT_EQ(last, 0);
  EXPECT_EQ(request, 0);
  EXPECT_EQ(points.Level(), 5);
  EXPECT_EQ(levelUps, 5);
}

}  // namespace
}  // namespace state_test
