#pragma once
// Waits of the battle's frame-driven sequences that count battle time: each resumes at
// the end of a fixed step (the step the battle ticks on), stands still while no battle
// runs and runs faster with speed-up.
//   co_await WaitForBattleUpdate::Update.Wait();       one step, then until a battle runs
//   co_await WaitForBattleUpdate::Update.Wait(0.25f);  0.25 battle seconds
//   co_await WaitForBattleUpdate::Update.StepEnd();    the next step's end, battle or not,
//                                                      before the waits above
// A wait is a small object in the waiting coroutine's frame; the engine's battle-wait
// queue holds a pointer to it, so waiting allocates nothing per step.
#include <coroutine>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/async/Detail.h"
#include "platform/engine/Engine.h"

namespace Orvane::MainGame {

class BattleWaitQueue;

// While a pass runs, as while a coroutine runs: `life` is current (tasks started
// meanwhile belong to its owner) and a resumption is on the stack (sweeps wait).
class BattlePassScope {
 public:
  explicit BattlePassScope(const platform::async::detail::Life* life)
      : previous_(platform::async::detail::CurrentLife()) {
    ++platform::async::detail::ResumeDepth();
    platform::async::detail::CurrentLife() = life;
  }
  ~BattlePassScope() {
    --platform::async::detail::ResumeDepth();
    platform::async::detail::CurrentLife() = previous_;
  }
  BattlePassScope(const BattlePassScope&) = delete;
  BattlePassScope& operator=(const BattlePassScope&) = delete;

 private:
  const platform::async::detail::Life* previous_;
};

class WaitForBattleUpdate {
 public:
  class Awaiter {
   public:
    Awaiter(bool timed, float time, bool stepEnd = false) : timed_(timed), stepEnd_(stepEnd), time_(time) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter();

    bool await_ready() const noexcept { return timed_ && !(time_ > 0); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
      Suspend(h, platform::async::detail::LifeOf(h));
    }
    void await_resume() const noexcept {}
    // Battle seconds still to wait (timed waits).
    float Remaining() const { return time_; }

    // Makes this step end a pass: run(target) at every fixed step's end, called where a
    // sequence looping on StepEnd() would be resumed and queued again behind the same
    // waits, with `life` current; it ends when `life` does. Saves the coroutine's round
    // trip on a wait that comes back every step. False without a running engine.
    bool StartPass(void (*run)(void*), void* target, std::shared_ptr<platform::async::detail::Life> life);
    // Out of the queue now, as a destroyed wait.
    void Leave();

   private:
    friend class BattleWaitQueue;
    void Suspend(std::coroutine_handle<> h, std::shared_ptr<platform::async::detail::Life> life);
    // At the end of a fixed step: true when the wait is over.
    bool Step();

    bool timed_;
    bool stepEnd_;
    void (*pass_)(void*) = nullptr;
    void* passTarget_ = nullptr;
    float time_;
    std::coroutine_handle<> handle_;
    std::shared_ptr<platform::async::detail::Life> life_;
    BattleWaitQueue* queue_ = nullptr;
    size_t index_ = 0;
  };

  // One fixed step, then step by step until one at which a battle runs.
  Awaiter Wait() const { return Awaiter(false, 0); }
  // Until `time` battle seconds have passed: each fixed step at which a battle runs
  // takes the clock's speed-up delta off; done at once when time <= 0.
  Awaiter Wait(float time) const { return Awaiter(true, time); }
  // The next fixed step's end, as the async library's EndOfFixedStep, without its stored
  // callback: these resume first, before the battle waits.
  Awaiter StepEnd() const { return Awaiter(false, 0, true); }

  static const WaitForBattleUpdate Update;
};

// The engine's queue of battle waits, run at the end of every fixed step.
class BattleWaitQueue : public platform::engine::EngineService {
 public:
  BattleWaitQueue() {
    stepEnds_.items.reserve(8);
    waiters_.items.reserve(1024);
  }
  void OnFixedStepEnd() override;
  void OnShutdown() override;
  // Battle waits waiting; the step ends apart.
  size_t WaitingCount() const { return count_; }
  size_t StepEndCount() const { return stepEndCount_; }
  static BattleWaitQueue* Current();

 private:
  friend class WaitForBattleUpdate::Awaiter;
  struct List {
    std::vector<WaitForBattleUpdate::Awaiter*> items;  // null: left during a pass
    size_t holes = 0;                                  // nulls a compaction would close
  };
  void Add(WaitForBattleUpdate::Awaiter* waiter);
  void Remove(WaitForBattleUpdate::Awaiter* waiter);
  List& ListOf(const WaitForBattleUpdate::Awaiter* waiter) { return waiter->stepEnd_ ? stepEnds_ : waiters_; }
  // Resumes the waiters of a list that are done; those added meanwhile wait for the next step.
  void RunList(List& list);
  // Runs the pass at `index` and queues it again at the end, as its coroutine would.
  void RunPass(List& list, size_t index);
  static void Compact(List& list);
  List stepEnds_;
  List waiters_;
  size_t count_ = 0;
  size_t stepEndCount_ = 0;
  int running_ = 0;
};

}  // namespace Orvane::MainGame
