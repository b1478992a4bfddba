/*
 * Checks the list helpers, the random helpers and the small math functions on plain values,
 * without an engine or a frame loop. Shuffle, Lottery and Select draw from the one
 * application-wide generator, so tests that depend on the draws set its seed first. Where the
 * number of draws matters, the generator state itself is compared.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ListExtension.h"
#include "core/RandomEx.h"
#include "platform/random/Random.h"

namespace {

using namespace Orvane;
using Orvane::Utility::RandomEx::Lottery;
using Orvane::Utility::RandomEx::Select;

// Empty treats a null list as a caller's mistake and throws, while IsNullOrEmpty accepts null and
// counts it as empty.
TEST(ListExtension, PresenceTests) {
  std::vector<int> empty;
  std::vector<int> one{1};
  const std::vector<int>* none = nullptr;
  EXPECT_TRUE(ListExtension::Empty(empty));
  EXPECT_FALSE(ListExtension::Empty(one));
  EXPECT_THROW(ListExtension::Empty(none), std::invalid_argument);
  EXPECT_TRUE(ListExtension::IsNull(none));
  EXPECT_FALSE(ListExtension::IsNull(&empty));
  EXPECT_TRUE(ListExtension::IsNullOrEmpty(none));
  EXPECT_TRUE(ListExtension::IsNullOrEmpty(&empty));
  EXPECT_FALSE(ListExtension::IsNullOrEmpty(&one));
}

// Push and Pop work on index 0 and PopLast on the end. Popping an empty list does not throw: it
// returns a default value, 0 or "", which cannot be told from a stored one, so callers that care
// must check for emptiness first.
TEST(ListExtension, StackAtTheFrontAndPoolAtTheBack) {
  std::vector<int> empty;
  EXPECT_EQ(ListExtension::Pop(empty), 0);
  EXPECT_EQ(ListExtension::PopLast(empty), 0);
  EXPECT_TRUE(empty.empty());

  std::vector<std::string> names;
  EXPECT_EQ(ListExtension::Pop(names), "");

  std::vector<int> list{1, 2, 3};
  ListExtension::Push(list, 9);
  EXPECT_EQ(list, (std::vector<int>{9, 1, 2, 3}));
  EXPECT_EQ(ListExtension::Pop(list), 9);
  EXPECT_EQ(ListExtension::PopLast(list), 3);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

// Only the 5 at index 0 moves: {5, 1, 5, 2} becomes {1, 5, 2, 5} and the others keep their order.
// A value that is not found returns false and leaves the list as it was.
TEST(ListExtension, MoveToLastMovesOnlyTheFirstOccurrence) {
  std::vector<int> list{5, 1, 5, 2};
  EXPECT_TRUE(ListExtension::MoveToLast(list, 5));
  EXPECT_EQ(list, (std::vector<int>{1, 5, 2, 5}));
  EXPECT_FALSE(ListExtension::MoveToLast(list, 7));
  EXPECT_EQ(list, (std::vector<int>{1, 5, 2, 5}));
}

// The last element always moves, so not every permutation can come up. Two elements have a single
// outcome, {2, 1}, whatever the seed. Lists of one or no element come back unchanged.
TEST(ListExtension, ShuffleNeverLeavesTheLastElementInPlace) {
  auto& random = platform::random::App();
  for (int seed = 0; seed < 200; ++seed) {
    random.InitState(seed);
    std::vector<int> two{1, 2};
    EXPECT_EQ(ListExtension::Shuffle(two), (std::vector<int>{2, 1}));
    std::vector<int> three{1, 2, 3};
    ListExtension::Shuffle(three);
    EXPECT_NE(three[2], 3);
    std::vector<int> sorted = three;
    // Sorting brings back {1, 2, 3} only if the shuffle neither lost nor doubled an element.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
  }
  std::vector<int> one{4};
  std::vector<int> none;
  EXPECT_EQ(ListExtension::Shuffle(one), std::vector<int>{4});
  EXPECT_TRUE(ListExtension::Shuffle(none).empty());
}

TEST(ListExtension, ShuffleReplaysFromASeed) {
  auto& random = platform::random::App();
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> b = a;
  random.InitState(1234);
  ListExtension::Shuffle(a);
  // The same seed is set again because the first shuffle has moved the shared generator on.
  random.InitState(1234);
  ListExtension::Shuffle(b);
  EXPECT_EQ(a, b);
}

// A rate of 1 or more always wins and a rate of 0 or less always loses, without touching the
// generator. Adding a draw there would shift the later results of a seeded run.
TEST(RandomEx, LotteryBoundsDoNotDraw) {
  auto& random = platform::random::App();
  random.InitState(77);
  const auto before = random.GetState();
  for (float rate : {1.0f, 2.5f}) EXPECT_TRUE(Lottery(rate)) << rate;
  for (float rate : {0.0f, -1.0f}) EXPECT_FALSE(Lottery(rate)) << rate;
  EXPECT_EQ(random.GetState(), before);

  // In between, one unit draw decides: the same draw as Value() would give.
  platform::random::Generator copy;
  // The copy starts from the saved state, so it predicts the draw without disturbing the shared
  // generator.
  copy.SetState(before);
  const float u = copy.Value();
  EXPECT_EQ(Lottery(0.5f), u <= 0.5f);
  // Equal states afterwards mean that Lottery made exactly one draw.
  EXPECT_EQ(random.GetState(), copy.GetState());
}

TEST(RandomEx, SelectCoversEveryIndexAndRejectsEmpty) {
  auto& random = platform::random::App();
  random.InitState(5);
  std::vector<int> list{10, 20, 30};
  std::array<int, 3> array{10, 20, 30};
  std::array<int, 3> seen{};
  for (int i = 0; i < 300; ++i) {
    const int v = Select(list);
    ASSERT_TRUE(v == 10 || v == 20 || v == 30);
    // Maps a value to its counter: 10 goes to index 0, 20 to 1 and 30 to 2.
    ++seen[v / 10 - 1];
    const int w = Select(array);
    ASSERT_TRUE(w == 10 || w == 20 || w == 30);
  }
  for (int n : seen) EXPECT_GT(n, 0);
  EXPECT_THROW(Select(std::vector<int>{}), std::invalid_argument);
}

}  // namespace

#include "core/MathEx.h"

namespace {

using namespace Orvane::Utility::MathEx;

// Angles are in degrees, counted from the positive x axis and signed: straight down is -90, not
// 270. Opposite to the right is 180.
TEST(MathEx, AnglesVectorsAndDigits) {
  struct AngleCase {
    Vector2 v;
    float degrees;
  };
  const AngleCase angles[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, -90}, {{1, 1}, 45}};
  for (const auto& c : angles) EXPECT_NEAR(GetAngle(c.v), c.degrees, 1e-4f) << c.v.x << "," << c.v.y;

  const Vector2 back = GetVector(180);
  EXPECT_NEAR(back.x, -1.0f, 1e-6f);
  EXPECT_NEAR(back.y, 0.0f, 1e-6f);
  const Vector2 up = GetVector(90);
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_NEAR(up.y, 1.0f, 1e-6f);

  EXPECT_FLOAT_EQ(GetVectorDot({1, 2}, {3, 4}), 11);
  // The cross product is x1 * y2 - y1 * x2, here 1 * 4 - 2 * 3 = -2. Its sign tells the turning
  // direction, so swapping the arguments flips it.
  EXPECT_FLOAT_EQ(GetVectorCross({1, 2}, {3, 4}), -2);
  EXPECT_FLOAT_EQ(GetVectorCross({1, 0}, {0, 1}), 1);

  // Digit does not count a minus sign, so -42 has 2 digits, and 0 counts as one digit.
  const std::pair<int, int> digits[] = {{0, 1}, {1, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {12345, 5}, {-42, 2}};
  for (auto [num, count] : digits) EXPECT_EQ(Digit(num), count) << num;
}

}  // namespace
