#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "EngineFixture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace platform::engine;
using orvane_test::EngineTest;

namespace {

struct StepCounter : Behaviour {
  int64_t fixed = 0;
  float fixedDelta = -1;
  bool sawFixedFlag = false;
  void FixedUpdate() override {
    ++fixed;
    fixedDelta = Time::DeltaTime();
    sawFixedFlag = Time::InFixedStep();
  }
};

}  // namespace

TEST_F(EngineTest, FixedStepsOverAMillionRandomFramesNeverDrift) {
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  std::mt19937_64 rng(12345);
  // Up to 2.5 steps a frame, so the clamp never engages.
  std::uniform_int_distribution<int64_t> length(0, 50'000'000);
  int64_t total = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    int64_t n = length(rng);
    total += n;
    StepNanos(n);
  }
  const int64_t step = 20'000'000;
  EXPECT_EQ(counter->fixed, total / step);
  EXPECT_EQ(engine->Times().accumulatorNanos, total % step);
  EXPECT_EQ(Time::GameTimeNanos(), total);
  EXPECT_EQ(Time::FrameCount(), 1'000'000);
  EXPECT_EQ(engine->DroppedFixedSteps(), 0);
}

TEST_F(EngineTest, LongFrameIsClampedAndKeepsOnlyTheRemainder) {
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  StepNanos(1'005'000'000);  // 50 steps due, 5 ms over
  EXPECT_EQ(counter->fixed, 8);
  EXPECT_EQ(engine->DroppedFixedSteps(), 42);
  EXPECT_EQ(engine->Times().accumulatorNanos, 5'000'000);
  StepNanos(15'000'000);  // the remainder plus this frame make exactly one step
  EXPECT_EQ(counter->fixed, 9);
  EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
  EXPECT_TRUE(counter->sawFixedFlag);
  EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(EngineTest, TimeScaleSlowsStopsAndSpeedsScaledTimeOnly) {
  auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
  Time::SetTimeScale(0);
  for (int i = 0; i < 100; ++i) StepNanos(10'000'000);
  EXPECT_EQ(counter->fixed, 0);
  EXPECT_EQ(Time::GameTimeNanos(), 0);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_EQ(Time::UnscaledTimeNanos(), 1'000'000'000);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.01f);

  Time::SetTimeScale(2);
  StepNanos(100'000'000);
  EXPECT_EQ(Time::GameTimeNanos(), 200'000'000);
  EXPECT_EQ(counter->fixed, 8);  // 10 due, clamped

  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 3; ++i) StepNanos(1);  // sub-nanosecond parts add up, not lost
  EXPECT_EQ(Time::GameTimeNanos(), 200'000'001);
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(EngineTest, RealtimeReadsTheClockNowAndFrameValuesHoldWithinAFrame) {
  StepNanos(500'000'000);
  clock->AdvanceNanos(250'000'000);
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 0.75);
  EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 0.5);
  EXPECT_EQ(Time::FrameCount(), 1);
  Time::SetFixedDeltaTime(0.05f);
  EXPECT_EQ(Time::FixedDeltaNanos(), 50'000'000);
}

TEST(SecondsToNanos, RoundsAndHoldsHugeSpansInsteadOfWrapping) {
  constexpr int64_t kCentury = 100LL * 365 * 86400 * kNanosPerSecond;
  struct Row {
    double seconds;
    int64_t nanos;
  } rows[] = {
      {0.0, 0},
      {0.02, 20'000'000},
      {1.5e-9, 2},
      {-0.25, -250'000'000},
      {1e11, kCentury},
      {3e38, kCentury},
      {-1e300, -kCentury},
      {std::numeric_limits<double>::infinity(), kCentury},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Row& r : rows) EXPECT_EQ(SecondsToNanos(r.seconds), r.nanos) << r.seconds;
}
