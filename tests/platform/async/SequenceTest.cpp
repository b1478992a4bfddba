#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "AsyncFixture.h"

using namespace platform::async;
using namespace platform::engine;
using orvane_test::AsyncTest;
using ::testing::ElementsAre;

namespace {

Sequence Frames(std::vector<std::string>& j) {
  j.push_back("start");
  co_await NextFrame();
  j.push_back("next");
  co_await EndOfFrame();
  j.push_back("end-of-frame");
  co_await EndOfFixedStep();
  j.push_back("after-fixed");
}

Sequence Seconds(int& phase, bool realtime) {
  if (realtime)
    co_await WaitForSecondsRealtime(1.0);
  else
    co_await WaitForSeconds(1.0);
  phase = 1;
}

Sequence Inner(std::vector<std::string>& j) {
  j.push_back("inner-start");
  co_await NextFrame();
  j.push_back("inner-end");
}

Sequence Outer(std::vector<std::string>& j) {
  j.push_back("outer-start");
  co_await Inner(j);
  j.push_back("outer-end");  // same frame as the inner end
}

Sequence Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame();
  }
}

}  // namespace

TEST_F(AsyncTest, SequenceRunsAtOnceThenFollowsTheFramePhases) {
  StartCoroutine(*host, Frames(journal));
  EXPECT_THAT(journal, ElementsAre("start"));
  journal.clear();
  Step(0.001);  // no fixed step in this frame
  EXPECT_THAT(journal, ElementsAre("Update", "next", "LateUpdate", "end-of-frame"));
  journal.clear();
  Step(0.02);  // one fixed step
  EXPECT_THAT(journal, ElementsAre("FixedUpdate", "after-fixed", "Update", "LateUpdate"));
}

TEST_F(AsyncTest, NextFrameQueuedDuringUpdateWaitsForTheFollowingFrame) {
  struct Starter : Behaviour {
    int* ticks;
    bool started = false;
    void Update() override {
      if (started) return;
      started = true;
      StartCoroutine(*this, Forever(*ticks));
    }
  };
  int ticks = 0;
  auto* s = GameObject::Create("s")->AddComponent<Starter>();
  s->ticks = &ticks;
  Step();
  EXPECT_EQ(ticks, 1);  // ran up to its first wait, not resumed in the same frame
  Step();
  EXPECT_EQ(ticks, 2);
}

TEST_F(AsyncTest, ScaledWaitStopsWithTimeScaleZeroAndRealtimeDoesNot) {
  int scaled = 0, real = 0;
  StartCoroutine(*host, Seconds(scaled, false));
  StartCoroutine(*host, Seconds(real, true));
  Time::SetTimeScale(0);
  Run(5);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(2);
  Run(0.45);
  EXPECT_EQ(scaled, 0);
  Run(0.1);
  EXPECT_EQ(scaled, 1);
}

TEST_F(AsyncTest, NestedSequencesResumeTheParentWhenTheChildEnds) {
  StartCoroutine(*host, Outer(journal));
  EXPECT_THAT(journal, ElementsAre("outer-start", "inner-start"));
  journal.clear();
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("Update", "inner-end", "outer-end", "LateUpdate"));
}

TEST_F(AsyncTest, WaitUntilPollsOncePerFrame) {
  int polls = 0;
  bool ready = false, done = false;
  auto seq = [&]() -> Sequence {
    auto wait = WaitUntil([&] {
      ++polls;
      return ready;
    });
    co_await wait;
    done = true;
  };
  StartCoroutine(*host, seq());
  EXPECT_EQ(polls, 1);  // tested at once
  Step();
  Step();
  EXPECT_EQ(polls, 3);
  ready = true;
  Step();
  EXPECT_TRUE(done);
  Step();
  EXPECT_EQ(polls, 4);
}

TEST_F(AsyncTest, DisablingOrDestroyingTheOwnerStopsItsSequences) {
  int a = 0, b = 0;
  auto* other = GameObject::Create("other")->AddComponent<orvane_test::Host>();
  SequenceHandle ha = StartCoroutine(*host, Forever(a));
  StartCoroutine(*other, Forever(b));
  Step();
  EXPECT_EQ(a, 2);
  EXPECT_TRUE(ha.IsRunning());
  EXPECT_EQ(RunningCoroutineCount(*host), 1u);

  host->SetEnabled(false);
  EXPECT_FALSE(ha.IsRunning());
  Destroy(&other->GetGameObject());
  Step();
  Step();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);  // it ran on until the end of the frame the destroy was asked in
  host->SetEnabled(true);
  Step();
  EXPECT_EQ(a, 2);  // not restarted
  EXPECT_EQ(RunningCoroutineCount(*host), 0u);
}

TEST_F(AsyncTest, SequenceThatStopsItsOwnComponentEndsSafely) {
  int after = 0;
  auto seq = [&]() -> Sequence {
    co_await NextFrame();
    host->SetEnabled(false);  // stops this very sequence
    ++after;                  // runs on to the next wait, like any engine
    co_await NextFrame();
    ++after;
  };
  StartCoroutine(*host, seq());
  Step();
  Step();
  Step();
  EXPECT_EQ(after, 1);
}

TEST_F(AsyncTest, StopCoroutineAndStartOnDisabledOwner) {
  int ticks = 0;
  SequenceHandle h = StartCoroutine(*host, Forever(ticks));
  StopCoroutine(h);
  Step();
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(h.IsRunning());

  host->SetEnabled(false);
  platform::engine::Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
  SequenceHandle refused = StartCoroutine(*host, Forever(ticks));
  Log::SetSink(previous);
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_EQ(ticks, 1);
}

TEST_F(AsyncTest, ExceptionInAChildReachesTheParentAndTheRootLogsIt) {
  std::vector<std::string> logged;
  auto previous = Log::SetSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
  bool caught = false;
  auto thrower = []() -> Sequence {
    co_await NextFrame();
    throw std::runtime_error("child failed");
  };
  auto catcher = [&]() -> Sequence {
    try {
      co_await thrower();
    } catch (const std::runtime_error&) {
      caught = true;
    }
    throw std::runtime_error("root failed");
  };
  StartCoroutine(*host, catcher());
  Step();
  Log::SetSink(previous);
  EXPECT_TRUE(caught);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("root failed"), std::string::npos);
  EXPECT_NE(logged[0].find("host"), std::string::npos);
}

TEST_F(AsyncTest, DestroyingTheOwnerMidNestingFreesTheWholeChain) {
  int innerDone = 0, outerDone = 0;
  struct Probe {
    int* alive;
    explicit Probe(int* a) : alive(a) { ++*alive; }
    ~Probe() { --*alive; }
  };
  int probes = 0;
  auto inner = [&]() -> Sequence {
    Probe p(&probes);
    co_await WaitForSeconds(5);
    ++innerDone;
  };
  auto outer = [&]() -> Sequence {
    Probe p(&probes);
    co_await inner();
    ++outerDone;
  };
  auto* owner = GameObject::Create("owner")->AddComponent<orvane_test::Host>();
  StartCoroutine(*owner, outer());
  EXPECT_EQ(probes, 2);
  Run(1);
  Destroy(&owner->GetGameObject());
  Step();
  EXPECT_EQ(probes, 0);  // both frames freed with their locals
  Run(10);
  EXPECT_EQ(innerDone + outerDone, 0);
  EXPECT_EQ(Runtime::Get().PendingCount(), 0u);
}

TEST_F(AsyncTest, WaitOnACallersClockFollowsThatClockOnly) {
  double battleTime = 0;
  bool done = false;
  auto seq = [&]() -> Sequence {
    auto wait = WaitForSecondsOn([&] { return battleTime; }, 2.0);
    co_await wait;
    done = true;
  };
  StartCoroutine(*host, seq());
  Run(5);  // engine time moves, battle time does not
  EXPECT_FALSE(done);
  battleTime = 1.5;
  Step();
  EXPECT_FALSE(done);
  battleTime = 2.0;
  Step();
  EXPECT_TRUE(done);
}
