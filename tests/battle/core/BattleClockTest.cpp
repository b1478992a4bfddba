// The battle clock's timer passes, its time steps and the per-frame battle wait.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleFixture.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/async/Detail.h"
#include "platform/async/Runtime.h"
#include "platform/engine/Time.h"

namespace orvane_test {
namespace {

using Orvane::MainGame::WaitForBattleSeconds;

TEST_F(BattleTest, BattleSpeedIsOneWithoutSpeedUpWhateverTheRate) {
  Clock().SetSpeedUpRate(3.0f);
  EXPECT_EQ(Clock().BattleSpeed(), 1.0f);
  SpeedUp(true, 0.25f);  // the manager applies 2 + 0.25 on the change
  EXPECT_EQ(Clock().BattleSpeed(), 2.25f);
  status.Set(true, false, 0);
  EXPECT_EQ(Clock().BattleSpeed(), 1.5f);
  status.Set(false, false, 0);
  EXPECT_EQ(Clock().BattleSpeed(), 1.0f);
}

// The battle's step is the engine's: the frame's outside the fixed steps, the fixed
// step's inside them, following every change of either length.
TEST_F(BattleTest, TheBattleStepFollowsTheEnginesStepAsItsLengthChanges) {
  std::vector<std::pair<float, float>> inFixedStep;  // battle's, engine's
  auto follow = [&] {
    Clock().SetTimer(0, [&] {
      inFixedStep.emplace_back(Clock().DeltaTime(), platform::engine::Time::DeltaTime());
    }, true);
  };
  for (double seconds : {1.0 / 60, 1.0 / 30, 1.0 / 30, 0.1, 1.0 / 60}) {
    for (float fixed : {0.015625f, 0.02f}) {
      platform::engine::Time::SetFixedDeltaTime(fixed);
      follow();
      Step(seconds);
      EXPECT_EQ(Clock().DeltaTime(), platform::engine::Time::DeltaTime()) << seconds;
      EXPECT_FLOAT_EQ(Clock().DeltaTime(), static_cast<float>(seconds));
    }
  }
  ASSERT_FALSE(inFixedStep.empty());
  bool sawEach[2] = {false, false};
  for (const auto& [battle, engine] : inFixedStep) {
    EXPECT_EQ(battle, engine);
    sawEach[0] = sawEach[0] || battle == 0.015625f;
    sawEach[1] = sawEach[1] || battle == 0.02f;
  }
  EXPECT_TRUE(sawEach[0] && sawEach[1]) << "both fixed-step lengths were seen";
}

// A fixed-step timer fires after the same number of battle ticks at any speed.
TEST_F(BattleTest, FixedStepTimerTakesTheSameTicksAtEverySpeed) {
  struct Case {
    bool speedUp;
    bool powerUp;
    float skill;
  };
  for (Case c : {Case{false, false, 0}, Case{true, true, 0}, Case{true, true, 2.0f}}) {
    status.Set(c.speedUp, c.powerUp, c.skill);
    int64_t ticksAtStart = manager->TickCount();
    int64_t ticksAtFire = -1;
    Clock().SetTimer(0.125f, [&] { ticksAtFire = manager->TickCount(); }, true);
    for (int i = 0; i < 40 && ticksAtFire < 0; ++i) Frames(1);
    EXPECT_EQ(ticksAtFire - ticksAtStart, 8) << "speed " << Clock().BattleSpeed();
  }
}

TEST_F(BattleTest, TimersDueTogetherFireInSetOrderAndOneSetByACallbackInTheSamePass) {
  std::vector<std::string> fired;
  Clock().SetTimer(0.01f, [&] {
    fired.push_back("A");
    Clock().SetTimer(0.01f, [&] { fired.push_back("C"); }, true);
  }, true);
  Clock().SetTimer(0.01f, [&] { fired.push_back("B"); }, true);
  Clock().SetTimer(0.01f, nullptr, true);  // an empty callback is simply removed
  Frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(Clock().TimerDataList().empty());
}

TEST_F(BattleTest, ZeroTimerFiresAtTheNextPassNeverInsideSetTimer) {
  int fixedFired = 0, frameFired = 0;
  Clock().SetTimer(0, [&] { ++fixedFired; }, true);
  Clock().SetTimer(-1, [&] { ++frameFired; }, false);
  EXPECT_EQ(fixedFired + frameFired, 0);
  Frames(1);
  EXPECT_EQ(fixedFired, 1);
  EXPECT_EQ(frameFired, 1);
}

TEST_F(BattleTest, APassLeavesTheOtherKindAlone) {
  Clock().SetTimer(5, nullptr, false);
  Clock().SetTimer(5, nullptr, true);
  Frames(1);
  const float frameLeft = Clock().TimerDataList()[0].Timer;
  const float fixedLeft = Clock().TimerDataList()[1].Timer;
  EXPECT_FLOAT_EQ(frameLeft, 5 - 0.015625f);
  EXPECT_FLOAT_EQ(fixedLeft, 5 - 0.015625f);
  Clock().TimerUpdate(true);  // outside a fixed step: the frame delta, fixed timers only
  EXPECT_EQ(Clock().TimerDataList()[0].Timer, frameLeft);
  EXPECT_LT(Clock().TimerDataList()[1].Timer, fixedLeft);
}

TEST_F(BattleTest, RefleshDropsEveryTimerEvenOneDueThisStep) {
  int fired = 0;
  Clock().SetTimer(0.01f, [&] { ++fired; }, true);
  Clock().SetTimer(0.01f, [&] { ++fired; }, false);
  manager->battleTick = [&] { Clock().Reflesh(); };  // inside the step, before its end
  Frames(3);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(Clock().TimerDataList().empty());
}

TEST_F(BattleTest, TimeScaleZeroCountsNothingAndStops) {
  int fired = 0;
  Clock().SetTimer(0.02f, [&] { ++fired; }, true);
  Clock().SetTimer(0.02f, [&] { ++fired; }, false);
  platform::engine::Time::SetTimeScale(0);
  Frames(10);
  EXPECT_TRUE(Clock().IsStop());
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(Clock().TimerDataList()[0].Timer, 0.02f);
  EXPECT_EQ(Clock().TimerDataList()[1].Timer, 0.02f);
  platform::engine::Time::SetTimeScale(1);
  Frames(2);
  EXPECT_EQ(fired, 2);
}

// A frame timer counts from the first frame pass after it is set: in the frame that set
// it when that was before the frame's update phase, else in the next. The same holds
// when no frame timer ran for a while and right after the last one fired.
TEST_F(BattleTest, AFrameTimerFiresAfterTheSameFramesWhereverTheFrameSetIt) {
  // LaterWait: a next-frame wait queued in LateUpdate, behind the frame pass.
  enum class Hook { FixedUpdate, Update, LateUpdate, EndOfFrame, Between, InThePass, LaterWait };
  struct Setter : platform::engine::Behaviour {
    Hook hook = Hook::Between;
    std::function<void()> set;
    void Run(Hook h) {
      if (h == hook && set) std::exchange(set, nullptr)();
    }
    void FixedUpdate() override { Run(Hook::FixedUpdate); }
    void Update() override { Run(Hook::Update); }
    void LateUpdate() override { Run(Hook::LateUpdate); }
    void OnEndOfFrame() override { Run(Hook::EndOfFrame); }
  };
  struct Case {
    Hook hook;
    int lead;        // a frame timer of this many frame steps set first; -1: none
    int steps;       // the timer in frame steps
    int64_t frames;  // from the frame that set it to the frame it fires in
  };
  const Case cases[] = {
      {Hook::FixedUpdate, -1, 0, 0}, {Hook::FixedUpdate, 0, 0, 0}, {Hook::FixedUpdate, -1, 2, 1},
      {Hook::Update, -1, 0, 0},      {Hook::Update, 0, 0, 0},      {Hook::Update, 0, 2, 1},
      {Hook::LateUpdate, -1, 0, 1},  {Hook::LateUpdate, 0, 0, 1},  {Hook::LateUpdate, 0, 2, 2},
      {Hook::EndOfFrame, -1, 0, 1},  {Hook::EndOfFrame, 0, 0, 1},  {Hook::EndOfFrame, -1, 2, 2},
      {Hook::Between, -1, 0, 1},     {Hook::Between, 0, 0, 1},     {Hook::Between, 0, 2, 2},
      {Hook::InThePass, 0, 0, 0},    {Hook::InThePass, 0, 3, 2},   {Hook::LaterWait, 2, 0, 1},
  };
  auto* setter = platform::engine::GameObject::Create("Setter")->AddComponent<Setter>();
  for (const Case& c : cases) {
    int64_t setFrame = -1, fireFrame = -1;
    auto set = [&, c] {
      setFrame = platform::engine::Time::FrameCount();
      Clock().SetTimer(static_cast<float>(c.steps * kStep),
                       [&] { fireFrame = platform::engine::Time::FrameCount(); }, false);
    };
    setter->hook = c.hook == Hook::LaterWait ? Hook::LateUpdate : c.hook;
    Frames(3);  // no frame timer left from the case before
    if (c.hook == Hook::LaterWait) {
      Clock().SetTimer(static_cast<float>(c.lead * kStep), nullptr, false);
      setter->set = [set] { platform::async::Runtime::Get().NextFrame(set); };
    } else if (c.lead >= 0) {
      Clock().SetTimer(static_cast<float>(c.lead * kStep), [&, c] {
        if (c.hook == Hook::InThePass) set();
        else setter->set = set;
      }, false);
      if (c.hook == Hook::Between) {
        Frames(c.lead + 1);
        std::exchange(setter->set, nullptr)();
      }
    } else if (c.hook == Hook::Between) {
      set();
    } else {
      setter->set = set;
    }
    Frames(6);
    ASSERT_GE(setFrame, 0) << static_cast<int>(c.hook);
    EXPECT_EQ(fireFrame - setFrame, c.frames)
        << "hook " << static_cast<int>(c.hook) << ", lead " << c.lead << ", " << c.steps << " steps";
  }
  EXPECT_TRUE(Clock().TimerDataList().empty());
}

// While the passes run, the host owns what a timer starts, as in its sequences.
TEST_F(BattleTest, TheHostOwnsWhatATimerStarts) {
  const platform::async::detail::Life* fixedLife = nullptr;
  const platform::async::detail::Life* frameLife = nullptr;
  Clock().SetTimer(0, [&] { fixedLife = platform::async::detail::CurrentLife(); }, true);
  Clock().SetTimer(0, [&] { frameLife = platform::async::detail::CurrentLife(); }, false);
  Frames(1);
  ASSERT_NE(fixedLife, nullptr);
  ASSERT_NE(frameLife, nullptr);
  EXPECT_EQ(fixedLife->owner, utility);
  EXPECT_EQ(frameLife->owner, utility);
  EXPECT_EQ(platform::async::detail::CurrentLife(), nullptr);
}

// The passes end with their host as its sequences would: for good once it is switched
// off, and gone with it, they leave the battle waits and the runtime.
class TimerPassHostTest : public BattleTest {
 protected:
  void SwitchOffAndOn(void (*off)(Orvane::MainGame::BattleUtility&), void (*on)(Orvane::MainGame::BattleUtility&)) {
    int fired = 0;
    Clock().SetTimer(0.01f, [&] { ++fired; }, true);
    Clock().SetTimer(0.01f, [&] { ++fired; }, false);
    off(*utility);
    Frames(2);
    on(*utility);
    Frames(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Clock().TimerDataList().size(), 2u);
  }
  // The frame pass waits in the runtime only while a frame timer is left.
  void Destroy(bool frameTimer) {
    auto* queue = Orvane::MainGame::BattleWaitQueue::Current();
    ASSERT_NE(queue, nullptr);
    if (frameTimer) Clock().SetTimer(1, nullptr, false);
    Frames(1);
    const size_t stepEnds = queue->StepEndCount();
    const size_t pending = platform::async::Runtime::Get().PendingCount();
    platform::engine::DestroyImmediate(utility);
    utility = nullptr;
    EXPECT_EQ(queue->StepEndCount(), stepEnds - 1);
    EXPECT_EQ(platform::async::Runtime::Get().PendingCount(), pending - (frameTimer ? 1 : 0));
    Frames(2);
  }
};

TEST_F(TimerPassHostTest, Disabled) {
  SwitchOffAndOn([](auto& u) { u.SetEnabled(false); }, [](auto& u) { u.SetEnabled(true); });
}

TEST_F(TimerPassHostTest, Deactivated) {
  SwitchOffAndOn([](auto& u) { u.GetGameObject().SetActive(false); },
                 [](auto& u) { u.GetGameObject().SetActive(true); });
}

TEST_F(TimerPassHostTest, DestroyedWhileAFrameTimerIsLeft) { Destroy(true); }

TEST_F(TimerPassHostTest, DestroyedWhileTheFramePassRests) { Destroy(false); }


TEST_F(BattleTest, TimersCountWhileNoBattleRuns) {
  int fired = 0;
  isBattle = false;
  manager->SetBattleType(Orvane::MainGame::MainGameManager::BattleType::GameStop);
  Clock().SetTimer(0.03f, [&] { ++fired; }, true);
  Frames(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(BattleTest, BattleTimeGrowsByOneStepPerTick) {
  manager->battleTick = [&] { Clock().TimeUpdate(); };
  SpeedUp(true, 0);  // 2 ticks a step
  Frames(4);
  EXPECT_FLOAT_EQ(Clock().BattleTime(), 8 * 0.015625f);
  Clock().Reflesh();
  EXPECT_FLOAT_EQ(Clock().BattleTime(), 8 * 0.015625f);
}

// Polls of WaitForBattleSeconds: the wait ends one poll after the poll that used it up.
TEST_F(BattleTest, WaitForBattleSecondsPolls) {
  struct Case {
    float seconds;
    bool speedUp;
    int polls;
  };
  for (Case c : {Case{0, false, 1}, Case{-1, false, 1}, Case{0.0625f, false, 5}, Case{0.0625f, true, 3},
                 Case{0.001f, false, 2}}) {
    status.Set(c.speedUp, true, 0);
    WaitForBattleSeconds wait(c.seconds);
    int polls = 0;
    bool waiting = true;
    while (waiting && polls < 100) {
      Frames(1);
      ++polls;
      waiting = wait.KeepWaiting();
    }
    EXPECT_EQ(polls, c.polls) << c.seconds << (c.speedUp ? " sped up" : "");
  }
}

TEST_F(BattleTest, WaitForBattleSecondsStandsStillOutsideBattle) {
  WaitForBattleSeconds wait(0.03125f);
  isBattle = false;
  Frames(1);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(wait.KeepWaiting());
  EXPECT_EQ(wait.Timer(), 0.03125f);
  isBattle = true;
  EXPECT_TRUE(wait.KeepWaiting());
  EXPECT_TRUE(wait.KeepWaiting());
  EXPECT_FALSE(wait.KeepWaiting());
}

// Awaited in a sequence it is polled once a frame.
TEST_F(BattleTest, WaitForBattleSecondsInASequence) {
  bool done = false;
  auto run = [&]() -> platform::async::Sequence {
    co_await WaitForBattleSeconds(0.0625f);
    done = true;
  };
  platform::async::StartCoroutine(*utility, run());
  int frames = 0;
  while (!done && frames < 20) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(done);
  // Polled at once (before any frame time passed), then once a frame: four frames use
  // the time up and the fifth ends the wait.
  EXPECT_EQ(frames, 5);
}

}  // namespace
}  // namespace orvane_test
