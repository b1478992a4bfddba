// The frame's own dispatch: each declared service is called in its phases, in order,
// through its own type's hooks (also when they are private, and virtually for one declared
// without them); the world's queues are skipped on an empty frame but never lose what is
// pushed or posted, from any thread or from inside a drain; the back key is announced
// once per frame that has it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace {

using namespace platform::engine;
using orvane_test::EngineTest;
using ::testing::ElementsAre;

// Filled only while a test listens: the probes run in every engine of this program.
std::vector<std::string>* gHeard = nullptr;
void Hear(const char* what) {
  if (gHeard) gHeard->push_back(what);
}

class OpenProbe : public EngineService {
 public:
  void OnFrameStart() override { Hear("open.start"); }
  void OnFixedStepEnd() override { Hear("open.fixed"); }
  void OnFrameUpdate() override { Hear("open.update"); }
  void OnEndOfFrame() override { Hear("open.end"); }
};

class HiddenProbe : public EngineService {
 private:
  void OnFrameStart() override { Hear("hidden.start"); }
  void OnFixedStepEnd() override { Hear("hidden.fixed"); }
  void OnFrameUpdate() override { Hear("hidden.update"); }
  void OnEndOfFrame() override { Hear("hidden.end"); }
};

// Only two phases: the others must not be called although the type has them.
class TwoPhaseProbe : public EngineService {
 public:
  void OnFrameStart() override { Hear("two.start"); }
  void OnFixedStepEnd() override { Hear("two.fixed"); }
  void OnFrameUpdate() override { Hear("two.update"); }
  void OnEndOfFrame() override { Hear("two.end"); }
};

// Declared without hooks of its own, as a module that does not use the template may:
// the engine calls its phases virtually.
class PlainProbe : public EngineService {
 public:
  void OnFrameStart() override { Hear("plain.start"); }
  void OnFixedStepEnd() override { Hear("plain.fixed"); }
  void OnFrameUpdate() override { Hear("plain.update"); }
  void OnEndOfFrame() override { Hear("plain.end"); }
};

// Leaves the update phase once its work is done; Give() brings it back.
class RestingProbe : public EngineService {
 public:
  void Give(int n) {
    work += n;
    Engine::Require().SetServiceAwake(*this, kFrameUpdate, true);
  }
  void OnFrameUpdate() override {
    ++calls;
    if (work > 0) {
      Hear("resting.work");
      --work;
    }
    if (work == 0) Engine::Require().SetServiceAwake(*this, kFrameUpdate, false);
  }
  int work = 0;
  int calls = 0;
};

// Around the resting probe in the update phase: each may hand it work from its own call.
class GiverBefore : public EngineService {
 public:
  void OnFrameUpdate() override {
    ++calls;
    if (give) Engine::Require().GetService<RestingProbe>().Give(std::exchange(give, 0));
    if (std::exchange(sendAway, false))
      Engine::Require().SetServiceAwake(Engine::Require().GetService<RestingProbe>(), kFrameUpdate, false);
  }
  int give = 0;
  bool sendAway = false;
  int calls = 0;
};
class GiverAfter : public GiverBefore {};

constexpr unsigned kAllPhases = kFrameStart | kFixedStepEnd | kFrameUpdate | kEndOfFrame;
[[maybe_unused]] const bool kGiverBefore = DeclareService<GiverBefore>("test.giver_before", -9, kFrameUpdate);
[[maybe_unused]] const bool kResting = DeclareService<RestingProbe>("test.resting", -8, kFrameUpdate);
[[maybe_unused]] const bool kGiverAfter = DeclareService<GiverAfter>("test.giver_after", -7, kFrameUpdate);
[[maybe_unused]] const bool kOpen = DeclareService<OpenProbe>("test.probe_open", -30, kAllPhases);
[[maybe_unused]] const bool kHidden = DeclareService<HiddenProbe>("test.probe_hidden", -20, kAllPhases);
[[maybe_unused]] const bool kPlain = [] {
  detail::DeclareService({"test.probe_plain", -15, kAllPhases, [] { return std::make_unique<PlainProbe>(); }, {}});
  return true;
}();
[[maybe_unused]] const bool kTwoPhase = DeclareService<TwoPhaseProbe>("test.probe_two", -10, kFixedStepEnd | kEndOfFrame);

class FrameDispatchTest : public EngineTest {
 protected:
  void TearDown() override {
    gHeard = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(FrameDispatchTest, EachServiceRunsInItsDeclaredPhasesInOrderThroughItsOwnHooks) {
  std::vector<std::string> heard;
  gHeard = &heard;
  StepNanos(engine->Times().fixedStepNanos);  // one fixed step exactly
  EXPECT_THAT(heard, ElementsAre("open.start", "hidden.start", "plain.start",                 //
                                 "open.fixed", "hidden.fixed", "plain.fixed", "two.fixed",  //
                                 "open.update", "hidden.update", "plain.update",           //
                                 "open.end", "hidden.end", "plain.end", "two.end"));
  heard.clear();
  StepNanos(engine->Times().fixedStepNanos / 2);  // no fixed step
  EXPECT_THAT(heard, ElementsAre("open.start", "hidden.start", "plain.start", "open.update", "hidden.update",
                                 "plain.update", "open.end", "hidden.end", "plain.end", "two.end"));
  EXPECT_THAT(engine->ServiceOrder(kFixedStepEnd),
              ::testing::IsSupersetOf({"test.probe_open", "test.probe_hidden", "test.probe_two"}));
}

TEST_F(FrameDispatchTest, ARestingServiceKeepsItsPlaceAndComesBackWhenWorkArrives) {
  auto& probe = engine->GetService<RestingProbe>();
  auto& before = engine->GetService<GiverBefore>();
  auto& after = engine->GetService<GiverAfter>();
  std::vector<std::string> heard;
  gHeard = &heard;
  Step();
  EXPECT_EQ(probe.calls, 1) << "every service starts in its phases";
  EXPECT_FALSE(engine->IsServiceAwake(probe, kFrameUpdate));
  Step();
  Step();
  EXPECT_EQ(probe.calls, 1) << "left the phase with nothing to do";

  // From outside a frame: called in the next frame's phase, in its place.
  heard.clear();
  probe.Give(1);
  Step();
  EXPECT_EQ(probe.calls, 2);
  const auto at = std::find(heard.begin(), heard.end(), "resting.work");
  ASSERT_NE(at, heard.end());
  ASSERT_TRUE(at != heard.begin() && at + 1 != heard.end());
  EXPECT_EQ(*(at - 1), "plain.update") << "after the services ordered before it, as when it never left";
  EXPECT_EQ(*(at + 1), "open.end");

  // From a service before it in the same run: called later in that run.
  before.give = 2;
  Step();
  EXPECT_EQ(probe.calls, 3);
  Step();
  EXPECT_EQ(probe.calls, 4) << "stays while work is left";
  Step();
  EXPECT_EQ(probe.calls, 4);

  // From a service after it: that run has passed its place, so the next one.
  after.give = 1;
  Step();
  EXPECT_EQ(probe.calls, 4);
  EXPECT_TRUE(engine->IsServiceAwake(probe, kFrameUpdate));
  Step();
  EXPECT_EQ(probe.calls, 5);
  EXPECT_EQ(probe.work, 0);

  // Each service of the run is called once, whichever places the calls wake or send
  // away: after one behind it (the probe, woken by the service after it), after one
  // ahead of it (sent away by the service before it, with work left).
  const int beforeCalls = before.calls, afterCalls = after.calls;
  after.give = 2;
  Step();
  EXPECT_EQ(after.calls, afterCalls + 1);
  EXPECT_EQ(probe.calls, 5);
  before.sendAway = true;
  Step();
  EXPECT_EQ(before.calls, beforeCalls + 2);
  EXPECT_EQ(after.calls, afterCalls + 2);
  EXPECT_EQ(probe.calls, 5) << "sent away before its place in the run";
  EXPECT_EQ(probe.work, 2);
  probe.Give(0);
  Step();
  Step();
  EXPECT_EQ(probe.calls, 7);
  EXPECT_EQ(probe.work, 0);

  // A phase the service is not declared in is not touched.
  engine->SetServiceAwake(probe, kEndOfFrame, true);
  EXPECT_FALSE(engine->IsServiceAwake(probe, kEndOfFrame));
  EXPECT_FALSE(engine->IsServiceAwake(probe, kFrameUpdate));
}

TEST_F(FrameDispatchTest, PostedWorkAndInputAreNeverLostAroundAnEmptyFrame) {
  std::vector<std::string> ran;
  Step();  // nothing queued
  std::thread poster([&] {
    World& world = engine->GetWorld();
    world.Post([&] { ran.push_back("from a thread"); });
    InputEvent down;
    down.type = InputEvent::Type::PointerDown;
    down.position = {10, 20};
    world.PushInput(down);
  });
  poster.join();
  EXPECT_EQ(engine->GetWorld().QueuedInputCount(), 1u);
  Step();
  EXPECT_THAT(ran, ElementsAre("from a thread"));
  EXPECT_TRUE(Input::PointerHeld());

  // Work posted by posted work waits for the next frame, and is not dropped.
  MainThreadDispatcher::Post([&] {
    ran.push_back("first");
    MainThreadDispatcher::Post([&] { ran.push_back("second"); });
  });
  Step();
  EXPECT_THAT(ran, ElementsAre("from a thread", "first"));
  Step();
  EXPECT_THAT(ran, ElementsAre("from a thread", "first", "second"));
  Step();
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_TRUE(Input::PointerHeld()) << "held until released";
}

TEST_F(FrameDispatchTest, TheBackKeyIsAnnouncedOnceInTheFrameThatAppliesIt) {
  int announced = 0;
  bool seenDown = false;
  engine->GetWorld().BackKeyPressed().Connect([&] {
    ++announced;
    seenDown = Input::BackKeyDown();
  });
  Step();
  EXPECT_EQ(announced, 0);
  Input::PressBackKey();
  Input::PressBackKey();
  EXPECT_EQ(announced, 0) << "queued until the next frame";
  Step();
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(seenDown) << "announced once the key reads as down";
  Input::PointerPress({1, 1});
  Step();
  EXPECT_EQ(announced, 1) << "other input is not the back key";
}

}  // namespace
