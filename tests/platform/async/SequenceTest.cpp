#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// A sequence's frame goes back to the pool at the first sweep after it ends, however it
// ends (by itself, stopped, its owner switched off), also after many frames in which
// none ended.
TEST_F(AsyncTest, EndedSequencesAreFreedAtTheNextSweep) {
  auto waiting = [](int frames) -> Sequence {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
  };
  auto* other = GameObject::Create("other")->AddComponent<orvane_test::Host>();
  Step();
  const size_t blocks = LivePooledBlocks();
  StartCoroutine(*host, waiting(1));
  SequenceHandle stopped = StartCoroutine(*host, waiting(1000));
  StartCoroutine(*other, waiting(1000));
  SequenceHandle late = StartCoroutine(*host, waiting(50));
  EXPECT_GT(LivePooledBlocks(), blocks);
  StopCoroutine(stopped);
  other->SetEnabled(false);
  Step();
  Step();
  EXPECT_EQ(RunningCoroutineCount(), 1u);
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_TRUE(late.IsRunning());
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_FALSE(late.IsRunning());
  EXPECT_EQ(RunningCoroutineCount(), 0u);
  stopped = {};  // a handle keeps its small records
  late = {};
  EXPECT_EQ(LivePooledBlocks(), blocks);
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

// A fade started anew on each use: ended runs leave their memory and records to later
// ones, which must start clean, keep their own locals and leave earlier handles ended.
TEST_F(AsyncTest, SequencesStartedOneAfterAnotherKeepTheirOwnStateAndHandles) {
  auto fade = [](int& frames, int length) -> Sequence {
    for (int i = 0; i < length; ++i) {
      co_await NextFrame();
      ++frames;
    }
  };
  // Past the largest pooled block: its frame comes straight from the heap.
  auto large = [](int& sum) -> Sequence {
    std::array<int, 1024> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i % 7);
    co_await NextFrame();
    for (int v : values) sum += v;
  };
  std::vector<int> frames(4, 0);
  std::vector<SequenceHandle> handles;
  int sum = 0;
  for (int run = 0; run < 4; ++run) {
    const int length = 2 + run;
    handles.push_back(StartCoroutine(*host, fade(frames[static_cast<size_t>(run)], length)));
    if (run == 1) StartCoroutine(*host, large(sum));
    for (size_t k = 0; k + 1 < handles.size(); ++k) EXPECT_FALSE(handles[k].IsRunning()) << "run " << k;
    for (size_t k = 0; k + 1 < handles.size(); ++k) EXPECT_NE(handles[k].Id(), handles.back().Id());
    EXPECT_TRUE(handles.back().IsRunning());
    for (int f = 1; f < length; ++f) Step();
    EXPECT_TRUE(handles.back().IsRunning());
    Step();
    EXPECT_FALSE(handles.back().IsRunning());
    EXPECT_EQ(frames[static_cast<size_t>(run)], length);
  }
  EXPECT_EQ(sum, 146 * 21 + 0 + 1);  // 146 whole rounds of 0..6, then 0 and 1
  EXPECT_EQ(RunningCoroutineCount(*host), 0u);

  // A stopped run among running ones: the others go on with their own counts.
  int a = 0, b = 0;
  SequenceHandle ha = StartCoroutine(*host, fade(a, 3));
  SequenceHandle hb = StartCoroutine(*host, fade(b, 3));
  Step();
  StopCoroutine(ha);
  for (int f = 0; f < 3; ++f) Step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_FALSE(ha.IsRunning());
  EXPECT_FALSE(hb.IsRunning());

  // A later failure names its own owner, not an earlier one's.
  std::vector<std::string> logged;
  auto previous = Log::SetSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
  auto* other = GameObject::Create("other")->AddComponent<orvane_test::Host>();
  auto failing = []() -> Sequence {
    co_await NextFrame();
    throw std::runtime_error("fade failed");
  };
  StartCoroutine(*other, failing());
  Step();
  Log::SetSink(previous);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("'other'"), std::string::npos) << logged[0];
}

// A polled wait whose condition holds more than a pointer or two keeps it whole from
// frame to frame, and one that stops its own sequence is dropped.
TEST_F(AsyncTest, PolledWaitsKeepTheirConditionAcrossFrames) {
  std::string label = "a label too long to sit inside the callable itself";
  int polls = 0, ready = 3;
  bool done = false;
  auto seq = [&]() -> Sequence {
    auto wait = WaitUntil([&polls, &ready, label] { return label.size() > 10 && ++polls >= ready; });
    co_await wait;
    done = true;
  };
  StartCoroutine(*host, seq());
  Step();
  EXPECT_FALSE(done);
  Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(polls, 3);

  int stopPolls = 0;
  SequenceHandle self;
  auto stopping = [&]() -> Sequence {
    auto wait = WaitUntil([&] {
      if (++stopPolls == 2) StopCoroutine(self);
      return false;
    });
    co_await wait;
  };
  self = StartCoroutine(*host, stopping());
  for (int f = 0; f < 4; ++f) Step();
  EXPECT_EQ(stopPolls, 2);
  EXPECT_EQ(Runtime::Get().PendingCount(), 0u);
}

// Waits of coroutines and plain callbacks share each queue: whichever kind, a queue
// resumes them in the order they were queued, and a cancelled one leaves its place empty.
TEST_F(AsyncTest, CoroutineAndCallbackWaitsOfAQueueResumeInTheOrderQueued) {
  using Queue = Runtime::WaitId (*)(std::vector<std::string>&, const char*);
  struct Case {
    const char* name;
    Queue callback;
    Sequence (*waiting)(std::vector<std::string>&, const char*);
  };
  static const Case cases[] = {
      {"next frame",
       [](std::vector<std::string>& j, const char* tag) {
         return Runtime::Get().NextFrame([&j, tag] { j.push_back(tag); });
       },
       [](std::vector<std::string>& j, const char* tag) -> Sequence {
         co_await NextFrame();
         j.push_back(tag);
       }},
      {"end of frame",
       [](std::vector<std::string>& j, const char* tag) {
         return Runtime::Get().EndOfFrame([&j, tag] { j.push_back(tag); });
       },
       [](std::vector<std::string>& j, const char* tag) -> Sequence {
         co_await EndOfFrame();
         j.push_back(tag);
       }},
      {"end of fixed step",
       [](std::vector<std::string>& j, const char* tag) {
         return Runtime::Get().EndOfFixedStep([&j, tag] { j.push_back(tag); });
       },
       [](std::vector<std::string>& j, const char* tag) -> Sequence {
         co_await EndOfFixedStep();
         j.push_back(tag);
       }},
      {"timer, one due time",
       [](std::vector<std::string>& j, const char* tag) {
         return Runtime::Get().After(TimeKind::Scaled, SecondsToNanos(0.5), [&j, tag] { j.push_back(tag); });
       },
       [](std::vector<std::string>& j, const char* tag) -> Sequence {
         co_await WaitForSeconds(0.5);
         j.push_back(tag);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> order;
    c.callback(order, "a");
    StartCoroutine(*host, c.waiting(order, "b"));
    const Runtime::WaitId dropped = c.callback(order, "dropped");
    c.callback(order, "c");
    StartCoroutine(*host, c.waiting(order, "d"));
    Runtime::Get().Cancel(dropped);
    Run(0.6);
    EXPECT_THAT(order, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(Runtime::Get().PendingCount(), 0u);
  }
}

// A sequence stopped while another one runs cannot be freed then (the sweep waits for
// no coroutine to be running); it is freed at the top of a later phase of the frame.
TEST_F(AsyncTest, ASequenceStoppedFromInsideAnotherIsFreedLaterInTheFrame) {
  struct Guard {
    bool* gone;
    ~Guard() { *gone = true; }
  };
  bool gone = false, stopperRan = false;
  auto victim = [](bool& g) -> Sequence {
    Guard guard{&g};
    for (;;) co_await NextFrame();
  };
  SequenceHandle target = StartCoroutine(*host, victim(gone));
  auto stopper = [&]() -> Sequence {
    co_await NextFrame();
    StopCoroutine(target);
    stopperRan = true;
    EXPECT_FALSE(gone);  // not under a running coroutine
  };
  StartCoroutine(*host, stopper());
  Step(0.001);
  EXPECT_TRUE(stopperRan);
  EXPECT_TRUE(gone);  // by the end of that frame
  EXPECT_FALSE(target.IsRunning());
}

// The runtime leaves its end-of-step and end-of-frame phases on quiet frames; whatever
// waits for them afterwards must still run in the frame it would have run in.
TEST_F(AsyncTest, WaitsAndSweepsAfterQuietFramesRunWhereTheyWouldHave) {
  for (int i = 0; i < 3; ++i) Step(0.02);
  Runtime& rt = Runtime::Get();
  ASSERT_FALSE(engine->IsServiceAwake(rt, kEndOfFrame)) << "nothing waits: the phase was left";
  ASSERT_FALSE(engine->IsServiceAwake(rt, kFixedStepEnd));

  // Queued from outside a frame, and from inside the update phase of the frame.
  rt.EndOfFrame([this] { journal.push_back("queued-outside"); });
  StartCoroutine(*host, Frames(journal));
  journal.clear();
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("Update", "next", "LateUpdate", "queued-outside", "end-of-frame"));
  journal.clear();
  Step(0.02);
  EXPECT_THAT(journal, ElementsAre("FixedUpdate", "after-fixed", "Update", "LateUpdate"));

  // Queued from a fixed step after quiet steps: the step's own end runs it.
  for (int i = 0; i < 3; ++i) Step(0.02);
  ASSERT_FALSE(engine->IsServiceAwake(rt, kFixedStepEnd));
  struct Fixer : Behaviour {
    std::vector<std::string>* journal = nullptr;
    bool armed = false;
    void FixedUpdate() override {
      if (!std::exchange(armed, false)) return;
      Runtime::Get().EndOfFixedStep([j = journal] { j->push_back("step-end"); });
    }
  };
  auto* fixer = GameObject::Create("fixer")->AddComponent<Fixer>();
  fixer->journal = &journal;
  Step(0.001);  // its Start
  fixer->armed = true;
  journal.clear();
  Step(0.02);
  EXPECT_THAT(journal, ElementsAre("FixedUpdate", "step-end", "Update", "LateUpdate"));

  // A sequence that ends in the update phase is freed by that frame's end.
  auto once = []() -> Sequence { co_await NextFrame(); };
  for (int i = 0; i < 3; ++i) Step();
  const size_t blocks = LivePooledBlocks();
  SequenceHandle h = StartCoroutine(*host, once());
  h = {};
  Step();
  EXPECT_EQ(RunningCoroutineCount(), 0u);
  EXPECT_EQ(LivePooledBlocks(), blocks) << "swept at the end of the frame it ended in";
}
