/*
 * Checks the reactive types by pushing values, or advancing engine time, and then comparing what
 * the subscribers recorded. The property, subject and disposable tests run without an engine,
 * since their effects happen inside the call itself. The tests on AsyncTest depend on time or
 * scene objects, so nothing they wait for fires until Run, Step or a manual clock advance drives
 * frames. Ending a subscription, whether by dispose, completion, timeout or its owner's
 * destruction, is checked as closely as delivery.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "AsyncFixture.h"

using namespace platform::async;
using namespace platform::engine;
using orvane_test::AsyncTest;
using ::testing::ElementsAre;

TEST(ReactivePropertyTest, SubscriberHearsCurrentValueThenRealChanges) {
  ReactiveProperty<int> gold(10);
  std::vector<int> seen;
  auto sub = gold.Subscribe([&](const int& v) { seen.push_back(v); });
  gold.SetValue(10);  // equal: no change
  gold.SetValue(12);
  // Notifies although the value is equal, which gives the second 12 in seen.
  gold.SetValueAndForceNotify(12);
  std::vector<int> changesOnly;
  auto sub2 = gold.SkipLatestValueOnSubscribe().Subscribe([&](const int& v) { changesOnly.push_back(v); });
  sub->Dispose();
  gold.SetValue(20);
  EXPECT_THAT(seen, ElementsAre(10, 12, 12));
  EXPECT_THAT(changesOnly, ElementsAre(20));
}

TEST(SubjectTest, OperatorsAndTermination) {
  Subject<int> s;
  std::vector<int> seen;
  int completed = 0;
  auto sub = s.AsObservable()
                 .Where([](const int& v) { return v % 2 == 0; })
                 .Select([](const int& v) { return v * 10; })
                 .DistinctUntilChanged()
                 .Take(3)
                 .Subscribe([&](const int& v) { seen.push_back(v); }, nullptr, [&] { ++completed; });
  // 1 and 5 fail the filter, the second 2 maps to a repeated 20 and is dropped, and 6 gives the
  // third value, 60, which completes the chain. 8 therefore reaches nobody.
  for (int v : {1, 2, 2, 4, 5, 6, 8}) s.OnNext(v);
  EXPECT_THAT(seen, ElementsAre(20, 40, 60));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(s.HasObservers());  // Take ended the upstream subscription

  s.OnCompleted();
  int late = 0;
  // A subject that has completed tells a new subscriber so during Subscribe.
  s.Subscribe(Observer<int>{nullptr, nullptr, [&] { ++late; }});
  EXPECT_EQ(late, 1);
}

TEST(CompositeDisposableTest, DisposesMembersAndLaterAdditions) {
  int disposed = 0;
  auto make = [&] { return Disposable::Create([&] { ++disposed; }); };
  CompositeDisposable set;
  auto a = make();
  set.Add(a);
  set.Add(make());
  // Remove also disposes the member, so a second Remove finds nothing and the count stays at 1.
  EXPECT_TRUE(set.Remove(a));
  EXPECT_FALSE(set.Remove(a));
  EXPECT_EQ(disposed, 1);
  // Clear disposes what is left but keeps the set usable: the next addition stays undisposed until
  // Dispose.
  set.Clear();
  EXPECT_EQ(disposed, 2);
  set.Add(make());
  set.Dispose();
  set.Dispose();
  EXPECT_EQ(disposed, 3);
  set.Add(make());  // disposed at once
  EXPECT_EQ(disposed, 4);
  EXPECT_EQ(set.Count(), 0u);
}

TEST_F(AsyncTest, TimersRunOnTheirSchedulersClock) {
  int scaled = 0, unscaled = 0;
  Observable::Timer(1.0).Subscribe([&](const int64_t&) { ++scaled; });
  Observable::Timer(1.0, Scheduler::MainThreadIgnoreTimeScale()).Subscribe([&](const int64_t&) { ++unscaled; });
  auto canceled = Observable::Timer(0.5).Subscribe([&](const int64_t&) { ADD_FAILURE(); });
  canceled->Dispose();
  Time::SetTimeScale(0);
  Run(3);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  Time::SetTimeScale(1);
  // The scaled timer made no progress during the pause, so it still needs its full second.
  Run(1);
  EXPECT_EQ(scaled, 1);
  Run(5);
  EXPECT_EQ(scaled, 1);  // one shot
}

TEST_F(AsyncTest, IntervalKeepsItsRateOverUnevenFrames) {
  int ticks = 0;
  auto sub = Observable::Interval(0.25).Subscribe([&](const int64_t& i) {
    EXPECT_EQ(i, ticks);
    ++ticks;
  });
  // 10 s in frames of 7 ms and 23 ms.
  const int64_t end = 10'000'000'000;
  int64_t total = 0;
  for (int i = 0; total < end; ++i) {
    // The last frame is cut short so that the total lands exactly on 10 s, when the fortieth tick
    // is due.
    int64_t n = std::min<int64_t>(i % 2 ? 23'000'000 : 7'000'000, end - total);
    total += n;
    clock->AdvanceNanos(n);
    engine->Frame();
  }
  // 10 / 0.25 = 40. Counting each interval from the late frame that noticed the previous tick
  // would add up the delays and lose ticks.
  EXPECT_EQ(ticks, 40);
}

TEST_F(AsyncTest, SubscriptionEndsWithItsSceneObject) {
  int ticks = 0;
  auto* dialog = GameObject::Create("dialog");
  AddTo(Observable::EveryUpdate().Subscribe([&](const int64_t&) { ++ticks; }), *dialog);
  Step();
  Step();
  EXPECT_EQ(ticks, 2);
  Destroy(dialog);
  Step();  // still alive during this frame's update
  Step();
  EXPECT_EQ(ticks, 3);

  int fired = 0;
  auto* gone = GameObject::Create("gone");
  AddTo(Observable::Timer(0.1).Subscribe([&](const int64_t&) { ++fired; }), *gone);
  DestroyImmediate(gone);
  Run(1);
  EXPECT_EQ(fired, 0);
}

TEST_F(AsyncTest, TimeoutFailsWhenValuesStopComing) {
  Subject<int> s;
  std::vector<int> seen;
  bool timedOut = false;
  s.AsObservable().Timeout(1.0).Subscribe([&](const int& v) { seen.push_back(v); },
                                          [&](std::exception_ptr e) {
                                            try {
                                              std::rethrow_exception(e);
                                            } catch (const TimeoutException&) {
                                              timedOut = true;
                                            }
                                          });
  Run(0.8);
  s.OnNext(1);  // restarts the time
  Run(0.8);
  EXPECT_FALSE(timedOut);
  // Now 1.1 s have passed since the value, over the 1.0 limit; before this it was 0.8.
  Run(0.3);
  EXPECT_TRUE(timedOut);
  s.OnNext(2);
  EXPECT_THAT(seen, ElementsAre(1));
  EXPECT_FALSE(s.HasObservers());
}

TEST_F(AsyncTest, ShareSubscribesUpstreamOnceAndLetsGoWithTheLast) {
  int upstream = 0, released = 0;
  IObservable<int> source([&](Observer<int> o) {
    ++upstream;
    o.onNext(1);
    return Disposable::Create([&] { ++released; });
  });
  auto shared = source.Share();
  int a = 0, b = 0;
  auto s1 = shared.Subscribe([&](const int&) { ++a; });
  auto s2 = shared.Subscribe([&](const int&) { ++b; });
  EXPECT_EQ(upstream, 1);
  s1->Dispose();
  EXPECT_EQ(released, 0);
  s2->Dispose();
  EXPECT_EQ(released, 1);
  // With no subscribers left, the next one subscribes upstream afresh.
  auto s3 = shared.Subscribe([&](const int&) {});
  EXPECT_EQ(upstream, 2);
}
