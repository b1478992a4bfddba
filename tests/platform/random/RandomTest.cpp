/*
 * Checks two random sources: Generator, whose state can be seeded, saved and restored, and
 * SystemRandom, whose draws must stay from 0 to below the largest int. Repeatability is tested by
 * comparing streams, ranges by drawing many values and checking each one.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <set>

using platform::random::Generator;
using platform::random::State;
using platform::random::SystemRandom;

TEST(Generator, SameSeedSameStreamAndStateRestores) {
  Generator a(12345), b(12345);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt(), b.NextUInt());

  const State saved = a.GetState();
  const uint32_t next1 = a.NextUInt();
  const uint32_t next2 = a.NextUInt();
  a.SetState(saved);
  EXPECT_EQ(a.NextUInt(), next1);
  EXPECT_EQ(a.NextUInt(), next2);

  Generator c(12346);
  a.InitState(12345);
  EXPECT_NE(a.NextUInt(), c.NextUInt());
}

TEST(Generator, SeedIsFirstWordOfFreshState) {
  Generator g(-7);
  // The seed is taken modulo 2 to the 32nd, so -7 becomes 4294967289.
  EXPECT_EQ(g.GetState().s0, static_cast<uint32_t>(-7));
}

TEST(Generator, IntegerRangeExcludesUpperBound) {
  Generator g(1);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int v = g.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  // -3 to 3 are seven values, and each must turn up. An empty or reversed range below gives its
  // first bound.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(g.Range(5, 5), 5);
  EXPECT_EQ(g.Range(5, 2), 5);
  // The widest range must not overflow.
  for (int i = 0; i < 1000; ++i) {
    const int v = g.Range(INT32_MIN, INT32_MAX);
    ASSERT_LT(v, INT32_MAX);
  }
}

TEST(Generator, FloatRangeIsInclusive) {
  Generator g(99);
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = g.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Neither end has to be hit exactly; the draws must only come close to both.
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  const float r = g.Range(2.0f, 3.0f);
  EXPECT_GE(r, 2.0f);
  EXPECT_LE(r, 3.0f);
}

TEST(SystemRandom, DrawsStayBelowIntMax) {
  SystemRandom r(42);
  for (int i = 0; i < 100000; ++i) {
    const int32_t v = r.Next();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 2147483647);
  }
}
