// The fixed-step accumulator and the battle-time waits of the main scene.
#include <functional>
#include <string>
#include <vector>

#include "battle/core/BattleFixture.h"
#include "battle/core/WaitForBattleUpdate.h"
#include "platform/async/Sequence.h"

namespace orvane_test {
namespace {

using Orvane::MainGame::MainGameManager;
using Orvane::MainGame::WaitForBattleUpdate;
using BattleType = MainGameManager::BattleType;

// Checks how many battle ticks a fixed step yields and when sequences waiting on battle time are
// resumed. The speed set through the fixture's status feeds an accumulator in the manager: whole
// ticks run and the fraction stays in UpdateCount for the next step, so ticks are counted as the
// difference of TickCount around a step. The wait tests build on the same fixture: they start
// sequences on the manager, advance with Frames, switch isBattle, and look at flags, resume order
// and the queue's counts.
class BattleTickTest : public BattleTest {
 protected:
  // Ticks run in each of `steps` fixed steps.
  std::vector<int> TickPattern(int steps) {
    std::vector<int> pattern;
    for (int i = 0; i < steps; ++i) {
      const int64_t before = manager->TickCount();
      Frames(1);
      pattern.push_back(static_cast<int>(manager->TickCount() - before));
    }
    return pattern;
  }
};

TEST_F(BattleTickTest, TickPatternsBySpeed) {
  EXPECT_EQ(TickPattern(4), (std::vector<int>{1, 1, 1, 1}));
  status.Set(true, false, 0);  // 1.5
  // From an empty remainder 1.5 gives one tick and keeps 0.5, then 0.5 + 1.5 gives two. Four steps
  // use up exactly 6 ticks, so the next speed starts without a remainder; an odd count here would
  // shift the patterns below.
  EXPECT_EQ(TickPattern(4), (std::vector<int>{1, 2, 1, 2}));
  status.Set(true, true, 0);  // 2
  EXPECT_EQ(TickPattern(3), (std::vector<int>{2, 2, 2}));
  status.Set(true, true, 0.5f);  // 2.5
  EXPECT_EQ(TickPattern(4), (std::vector<int>{2, 3, 2, 3}));
}

TEST_F(BattleTickTest, LongRunRateEqualsTheSpeed) {
  status.Set(true, false, 0.3f);  // 1.8 with a skill bonus
  const int steps = 5000;
  const int64_t before = manager->TickCount();
  Frames(steps);
  const double rate = static_cast<double>(manager->TickCount() - before) / steps;
  // 5000 steps at 1.8 should give 9000 ticks. The tolerance times the steps is 1.5 ticks: one for
  // the fraction still held, half a tick for float rounding.
  EXPECT_NEAR(rate, 1.8, 1.0 / steps + 1e-4);
  EXPECT_GE(manager->UpdateCount(), 0.0f);
  EXPECT_LT(manager->UpdateCount(), 1.0f);
}

// Gates: the tick is spent without effect while shut, so no backlog runs afterwards.
TEST_F(BattleTickTest, ShutGatesLeaveNoBacklog) {
  status.Set(true, false, 0);
  // The unary plus turns each lambda into a plain function pointer; without it the three have
  // different types and the braced list has no common element type.
  for (auto shut : {+[](MainGameManager& m) { m.SetBattleType(BattleType::LoadResource); },
                    +[](MainGameManager& m) { m.SetStopBattle(true); },
                    +[](MainGameManager& m) { m.SetBattleType(BattleType::HeroDead); }}) {
    shut(*manager);
    // Seven shut steps at 1.5 add up to 10.5 ticks, which would all be due on reopening if they
    // were kept.
    EXPECT_EQ(TickPattern(7), (std::vector<int>(7, 0)));
    EXPECT_LT(manager->UpdateCount(), 1.0f);
    // Each gate changes either the type or the stop flag, so both are put back whichever one was
    // shut.
    manager->SetBattleType(BattleType::Battle);
    manager->SetStopBattle(false);
    const auto pattern = TickPattern(4);
    // Two is the most that 1.5 plus a remainder below 1 can yield in one step; a larger count
    // would be backlog.
    EXPECT_LE(*std::max_element(pattern.begin(), pattern.end()), 2);
  }
}

TEST_F(BattleTickTest, StartedReincarnationStopsTheAccumulator) {
  status.Set(true, false, 0);
  Frames(1);
  const float kept = manager->UpdateCount();
  manager->SetStartReincarnation(true);
  EXPECT_EQ(TickPattern(5), (std::vector<int>(5, 0)));
  // Unlike a shut gate, this leaves the fraction itself untouched. Five steps at 1.5 would add 7.5
  // and shift it by a half, so an accumulator still running would show; an even number of steps
  // would hide it.
  EXPECT_EQ(manager->UpdateCount(), kept);
}

TEST_F(BattleTickTest, BattleViewsFollowTheState) {
  // Both views are taken once, before any change, so the loop also shows that they follow the
  // manager and are not snapshots.
  auto isBattleView = manager->IsBattleView();
  auto invincible = manager->IsHeroInvincibleView();
  struct Case {
    BattleType type;
    bool battle, invincible;
  };
  for (Case c : {Case{BattleType::LoadResource, false, false}, Case{BattleType::Direction, true, false},
                 Case{BattleType::Battle, true, false}, Case{BattleType::NormalBattleClear, true, true},
                 Case{BattleType::GameStop, false, false}, Case{BattleType::HeroDead, false, false},
                 Case{BattleType::Timeup, false, false}, Case{BattleType::BattleCancel, true, true},
                 Case{BattleType::BattleClear, true, true}, Case{BattleType::RankingBattleEnd, false, false},
                 Case{BattleType::Initialize, false, false}}) {
    manager->SetBattleType(c.type);
    EXPECT_EQ(isBattleView.Value(), c.battle) << static_cast<int>(c.type);
    EXPECT_EQ(invincible.Value(), c.invincible) << static_cast<int>(c.type);
  }
  manager->SetBattleType(BattleType::Battle);
  // The stop flag overrides the type: Battle alone reads true in the table above.
  manager->SetStopBattle(true);
  EXPECT_FALSE(isBattleView.Value());
}

// Fixed steps a battle wait lasts, counted from the frame that started it.
class BattleWaitTest : public BattleTickTest {
 protected:
  // Returns 0 when the wait finishes inside StartCoroutine without suspending, and -1 when the
  // limit is reached.
  template <typename MakeWait>
  int StepsUntilDone(MakeWait make, int limit = 100) {
    done = false;
    auto run = [&]() -> platform::async::Sequence {
      co_await make();
      done = true;
    };
    platform::async::StartCoroutine(*manager, run());
    int steps = 0;
    while (!done && steps < limit) {
      Frames(1);
      ++steps;
    }
    return done ? steps : -1;
  }
  // Shared by the sequences of a test, so it has to be cleared before each new one starts.
  bool done = false;
};

TEST_F(BattleWaitTest, StepsEachLengthNeeds) {
  const auto& update = WaitForBattleUpdate::Update;
  // Zero and negative lengths do not suspend at all, whereas Wait() without a length costs one
  // step.
  EXPECT_EQ(StepsUntilDone([&] { return update.Wait(0); }), 0);
  EXPECT_EQ(StepsUntilDone([&] { return update.Wait(-0.5f); }), 0);
  EXPECT_EQ(StepsUntilDone([&] { return update.Wait(); }), 1);
  EXPECT_EQ(StepsUntilDone([&] { return update.Wait(0.0625f); }), 4);
  EXPECT_EQ(StepsUntilDone([&] { return update.Wait(0.07f); }), 5);
  status.Set(true, true, 0);  // twice as fast: half the steps, rounded up
  EXPECT_EQ(StepsUntilDone([&] { return update.Wait(0.0625f); }), 2);
  // Five steps at normal speed halve to 2.5, and a wait cannot end inside a step, so it takes 3.
  EXPECT_EQ(StepsUntilDone([&] { return update.Wait(0.07f); }), 3);
}

TEST_F(BattleWaitTest, FrozenWhileNoBattleRuns) {
  isBattle = false;
  done = false;
  auto run = [&]() -> platform::async::Sequence {
    co_await WaitForBattleUpdate::Update.Wait();
    done = true;
  };
  platform::async::StartCoroutine(*manager, run());
  Frames(20);
  EXPECT_FALSE(done);
  isBattle = true;
  Frames(1);
  EXPECT_TRUE(done);

  // A timed wait halted for many steps resumes from the same remaining time.
  auto timed = [&]() -> platform::async::Sequence {
    co_await WaitForBattleUpdate::Update.Wait(0.0625f);
    done = true;
  };
  done = false;
  platform::async::StartCoroutine(*manager, timed());
  // Uses two of the four steps this length needs at normal speed. If the 30 frozen steps counted,
  // the wait would be over before the battle resumes; instead it ends on the second step after
  // that.
  Frames(2);
  isBattle = false;
  Frames(30);
  EXPECT_FALSE(done);
  isBattle = true;
  Frames(1);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(BattleWaitTest, StoppedSequenceLeavesTheQueue) {
  auto* queue = Orvane::MainGame::BattleWaitQueue::Current();
  ASSERT_NE(queue, nullptr);
  auto run = [&]() -> platform::async::Sequence {
    for (;;) co_await WaitForBattleUpdate::Update.Wait();
  };
  auto handle = platform::async::StartCoroutine(*manager, run());
  Frames(3);
  // A looping wait queues again each time it is resumed, yet holds one entry at a time.
  EXPECT_EQ(queue->WaitingCount(), 1u);
  platform::async::StopCoroutine(handle);
  Frames(2);
  EXPECT_EQ(queue->WaitingCount(), 0u);
}

TEST_F(BattleWaitTest, StepEndsResumeEveryStepAheadOfTheBattleWaits) {
  std::vector<std::string> order;
  auto waits = [&]() -> platform::async::Sequence {
    for (;;) {
      co_await WaitForBattleUpdate::Update.Wait();
      order.push_back("wait");
    }
  };
  auto ends = [&]() -> platform::async::Sequence {
    for (;;) {
      co_await WaitForBattleUpdate::Update.StepEnd();
      order.push_back("end");
    }
  };
  isBattle = false;
  platform::async::StartCoroutine(*manager, waits());  // started first, resumed second
  auto handle = platform::async::StartCoroutine(*manager, ends());
  Frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"end", "end"}));  // no battle: step ends only
  order.clear();
  isBattle = true;
  Frames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"end", "wait", "end", "wait"}));
  auto* queue = Orvane::MainGame::BattleWaitQueue::Current();
  // Compared by difference, because entries that are not this test's own are in the count.
  const size_t stepEnds = queue->StepEndCount();  // the battle clock's timer pass waits so too
  EXPECT_GE(stepEnds, 1u);
  platform::async::StopCoroutine(handle);
  order.clear();
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"wait"}));
  EXPECT_EQ(queue->StepEndCount(), stepEnds - 1);
  EXPECT_EQ(queue->WaitingCount(), 1u);
}

// A pass is called where a sequence looping on StepEnd() would be resumed, and queues
// again behind what its call queued: the same scene run with either gives one order.
// Two scenes: the pass between two loops, and the pass last behind a one-off wait.
TEST_F(BattleWaitTest, APassRunsWhereALoopingStepEndSequenceWould) {
  auto scene = [&](bool asPass, bool between) {
    std::vector<std::string> order;
    int calls = 0;
    // The name is taken by value so that it is copied into the sequence; a reference to the
    // temporary string would dangle after the first wait.
    auto loop = [&](std::string name) -> platform::async::Sequence {
      for (;;) {
        co_await WaitForBattleUpdate::Update.StepEnd();
        order.push_back(name);
      }
    };
    auto times = [&](std::string name, int n) -> platform::async::Sequence {
      for (int i = 0; i < n; ++i) {
        co_await WaitForBattleUpdate::Update.StepEnd();
        order.push_back(name);
      }
    };
    auto body = [&] {
      order.push_back("p");
      // The new sequence runs up to its first StepEnd within this call and so queues ahead of p,
      // which queues again after the body returns.
      if (++calls == 2) platform::async::StartCoroutine(*manager, times("c", 2));
    };
    auto asSequence = [&]() -> platform::async::Sequence {
      for (;;) {
        co_await WaitForBattleUpdate::Update.StepEnd();
        body();
      }
    };
    // StartPass takes a plain function and a context pointer, so this object must stay alive until
    // the pass leaves. Copying body is harmless, as its captures are references to the same order
    // and calls.
    std::function<void()> call = body;
    WaitForBattleUpdate::Awaiter pass = WaitForBattleUpdate::Update.StepEnd();
    std::vector<platform::async::SequenceHandle> handles;
    handles.push_back(between ? platform::async::StartCoroutine(*manager, loop("a"))
                              : platform::async::StartCoroutine(*manager, times("d", 1)));
    if (asPass)
      EXPECT_TRUE(pass.StartPass([](void* f) { (*static_cast<std::function<void()>*>(f))(); }, &call, nullptr));
    else
      handles.push_back(platform::async::StartCoroutine(*manager, asSequence()));
    // Start order is queue order: b has to start after p for p to sit between the two loops.
    if (between) handles.push_back(platform::async::StartCoroutine(*manager, loop("b")));
    Frames(5);
    for (auto& h : handles) platform::async::StopCoroutine(h);
    pass.Leave();
    // One more step after everything has been stopped: anything still queued would add to order
    // and break the comparison.
    Frames(1);
    return order;
  };
  // By step: a p b, a p b, a c p b, a c p b, a p b. The second p starts c, which then runs ahead
  // of p for its two steps.
  const std::vector<std::string> between{"a", "p", "b", "a", "p", "b", "a", "c", "p", "b",
                                         "a", "c", "p", "b", "a", "p", "b"};
  EXPECT_EQ(scene(false, true), between);
  EXPECT_EQ(scene(true, true), between);
  // By step: d p, p, c p, c p, p. Once d has ended, p is alone in the second step, where it starts
  // c.
  const std::vector<std::string> last{"d", "p", "p", "c", "p", "c", "p", "p"};
  EXPECT_EQ(scene(false, false), last);
  EXPECT_EQ(scene(true, false), last);
}

}  // namespace
}  // namespace orvane_test
