/*
 * Tests waits that call back after a given time, with the clock advanced by hand through Step.
 * Free waits sit in SubscriptionSet next to disposables added from outside, while bound waits are
 * counted apart, at most one per game object. Scaled waits follow the time scale and unscaled ones
 * ignore it. A wait leaves its count when it fires or is cleared, so many tests check the counts
 * as well as the callbacks.
 */
#include <string>
#include <vector>

#include "UtilityFixture.h"
#include "core/Timer.h"
#include "platform/async/Disposable.h"

namespace orvane_test {
namespace {

using Orvane::Utility::Timer;
using platform::engine::GameObject;
using platform::engine::Time;

class TimerTest : public UtilityTest {
 protected:
  void Seconds(double total, double frame = 0.1) {
    // The small tolerance absorbs rounding. Ten additions of 0.1 give slightly less than 1.0, so
    // without it Seconds(1.0) would run an eleventh frame.
    for (double t = 0; t < total - 1e-9; t += frame) Step(frame);
  }
};

TEST_F(TimerTest, ZeroOrNegativeTimeCallsBackBeforeReturning) {
  GameObject* target = GameObject::Create("Target");
  for (float time : {0.0f, -1.0f}) {
    int calls = 0;
    Timer::WaitTime(time, [&] { ++calls; });
    Timer::WaitTimeUnscaled(time, [&] { ++calls; });
    Timer::WaitTime(time, target, [&] { ++calls; });
    Timer::WaitTimeUnscaled(time, target, [&] { ++calls; });
    // No frame has run, so all four callbacks were made inside the calls, and nothing may remain
    // registered afterwards.
    EXPECT_EQ(calls, 4) << time;
  }
  EXPECT_EQ(Timer::SubscriptionSet().Count(), 0u);
  EXPECT_EQ(Timer::BoundCount(), 0u);
}

TEST_F(TimerTest, ScaledWaitsStopWithTheTimeScaleAndUnscaledOnesGoOn) {
  // Two objects are needed because a second wait on the same one would replace the first.
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  std::vector<std::string> fired;
  Time::SetTimeScale(0.0f);
  Timer::WaitTime(1.0f, [&] { fired.push_back("scaled"); });
  Timer::WaitTimeUnscaled(1.0f, [&] { fired.push_back("unscaled"); });
  Timer::WaitTime(1.0f, a, [&] { fired.push_back("scaled bound"); });
  Timer::WaitTimeUnscaled(1.0f, b, [&] { fired.push_back("unscaled bound"); });
  Seconds(3.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "unscaled bound"}));

  // At double speed a one-second wait needs 0.5 seconds of frames: 0.4 gives 0.8 and is too short,
  // and another 0.2 brings it to 1.2. The three seconds at scale zero added nothing.
  Time::SetTimeScale(2.0f);
  Seconds(0.4);
  EXPECT_EQ(fired.size(), 2u);
  Seconds(0.2);
  EXPECT_EQ(fired, (std::vector<std::string>{"unscaled", "unscaled bound", "scaled", "scaled bound"}));
  EXPECT_EQ(Timer::SubscriptionSet().Count(), 0u);
  EXPECT_EQ(Timer::BoundCount(), 0u);
}

TEST_F(TimerTest, WaitsBeyondTheClockRangeStayPending) {
  // Seconds whose nanoseconds pass 64 bits (a far end time minus now, say).
  GameObject* target = GameObject::Create("Target");
  int calls = 0;
  // 1e11 seconds are 1e20 nanoseconds, while a signed 64-bit count ends near 9.2e18. A wrapped
  // value could land in the past and fire at once.
  for (float time : {1e11f, 3.0e38f}) {
    Timer::WaitTime(time, [&] { ++calls; });
    Timer::WaitTimeUnscaled(time, [&] { ++calls; });
  }
  Timer::WaitTime(1e11f, target, [&] { ++calls; });
  Seconds(1.0);
  EXPECT_EQ(calls, 0);
  // Two free waits in each of the two passes; the bound one is not part of this set.
  EXPECT_EQ(Timer::SubscriptionSet().Count(), 4u);
  EXPECT_TRUE(Timer::HasBoundWait(target));
}

TEST_F(TimerTest, BoundWaitsAreReplacedAndEndWithTheirObject) {
  GameObject* target = GameObject::Create("Target");
  std::vector<std::string> fired;
  Timer::WaitTime(0.5f, target, [&] { fired.push_back("first"); });
  Timer::WaitTime(1.0f, target, [&] { fired.push_back("second"); });
  // The second wait took the place of the first, whose callback is dropped and not called early.
  EXPECT_EQ(Timer::BoundCount(), 1u);
  Seconds(2.0);
  EXPECT_EQ(fired, std::vector<std::string>{"second"});
  EXPECT_FALSE(Timer::HasBoundWait(target));

  GameObject* doomed = GameObject::Create("Doomed");
  Timer::WaitTime(1.0f, doomed, [&] { fired.push_back("doomed"); });
  platform::engine::Destroy(doomed);
  // An object on its way out counts as gone: the wait completes at once.
  Timer::WaitTime(1.0f, doomed, [&] { fired.push_back("at once"); });
  Seconds(2.0);
  // The wait begun before Destroy ended silently: "doomed" is missing, and only the one requested
  // afterwards called back.
  EXPECT_EQ(fired, (std::vector<std::string>{"second", "at once"}));
  EXPECT_EQ(Timer::BoundCount(), 0u);

  int calls = 0;
  // A null target is treated like a destroyed one, so the callback runs within the call.
  Timer::WaitTime(1.0f, nullptr, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, CallbackCanStartTheNextWaitOnTheSameObject) {
  GameObject* target = GameObject::Create("Target");
  int ticks = 0;
  // Held in a named function so that it can pass itself on. The waits reach it by reference, so it
  // has to outlive them.
  std::function<void()> tick = [&] {
    // The finished wait must be unregistered before its callback runs; removing it afterwards
    // would take the new wait with it. The ticks fall at about 0.5, 1.0 and 1.5 seconds.
    if (++ticks < 3) Timer::WaitTime(0.5f, target, tick);
  };
  Timer::WaitTime(0.5f, target, tick);
  Seconds(2.0);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(Timer::HasBoundWait(target));
}

TEST_F(TimerTest, ClearDropsEveryWaitAndEndsAddedSubscriptions) {
  GameObject* target = GameObject::Create("Target");
  int calls = 0;
  bool externalEnded = false;
  Timer::WaitTime(0.5f, [&] { ++calls; });
  Timer::WaitTimeUnscaled(0.5f, [&] { ++calls; });
  Timer::WaitTime(0.5f, target, [&] { ++calls; });
  Timer::SubscriptionSet().Add(platform::async::Disposable::Create([&] { externalEnded = true; }));
  // Two free waits and the added disposable; the bound wait is counted elsewhere.
  EXPECT_EQ(Timer::SubscriptionSet().Count(), 3u);

  Timer::Clear();
  // Clear treats the two kinds differently: an added disposable has its action run, while a
  // pending wait is dropped without its callback.
  EXPECT_TRUE(externalEnded);
  EXPECT_EQ(Timer::SubscriptionSet().Count(), 0u);
  EXPECT_EQ(Timer::BoundCount(), 0u);
  Seconds(1.0);
  EXPECT_EQ(calls, 0);

  // Still usable after a clear.
  Timer::WaitTime(0.5f, [&] { ++calls; });
  Timer::WaitTime(0.5f, target, [&] { ++calls; });
  Seconds(1.0);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace orvane_test
