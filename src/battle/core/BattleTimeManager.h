#pragma once
// The battle's clock: the battle speed the main scene turns into ticks, the time steps
// of battle components (plain, or times the speed-up rate for per-frame work that must
// keep pace with the ticks), one-shot battle timers counted per fixed step or per
// frame, and the elapsed battle time.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "state/player/SpeedUpStatus.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

class BattleTimeManager {
 public:
  struct TimerData {
    bool IsFixedUpdate = false;
    float Timer = 0;
    std::function<void()> Callback;
    void Update(float deltaTime) { Timer -= deltaTime; }
  };

  BattleTimeManager();
  ~BattleTimeManager();
  BattleTimeManager(const BattleTimeManager&) = delete;
  BattleTimeManager& operator=(const BattleTimeManager&) = delete;

  float BattleSpeed() const { return isSpeedUp_ ? speedUpRate_ : 1.0f; }
  float DeltaTime() const {
    const int64_t nanos = platform::engine::Time::DeltaNanos();
    if (nanos != deltaNanos_) [[unlikely]] {
      deltaNanos_ = nanos;
      deltaSeconds_ = platform::engine::Time::DeltaTime();
    }
    return deltaSeconds_;
  }
  float UnscaledDeltaTime() const { return platform::engine::Time::UnscaledDeltaTime(); }
  float SpeedUpDeltaTime() const { return DeltaTime() * (isSpeedUp_ ? speedUpRate_ : 1.0f); }
  float SpeedUpUnscaledDeltaTime() const { return UnscaledDeltaTime() * (isSpeedUp_ ? speedUpRate_ : 1.0f); }
  bool IsStop() const { return platform::engine::Time::TimeScale() == 0.0f; }
  bool IsSpeedUp() const { return isSpeedUp_; }
  void SetIsSpeedUp(bool isSpeedUp) { isSpeedUp_ = isSpeedUp; }
  float BattleTime() const { return battleTime_; }
  void SetBattleTime(float time) { battleTime_ = time; }
  float SpeedUpRate() const { return speedUpRate_; }

  // Starts the two timer passes on `host` (fixed step first, then per frame), copies
  // the speed-up setting and follows its changes. The passes end when `host` is
  // disabled or destroyed, as its sequences would. The frame pass waits in the runtime
  // only while a frame timer is set.
  void Initialize(ISpeedUpStatus& userStatus, platform::engine::Component& host);
  void SetSpeedUpRate(float speedUpRate) { speedUpRate_ = speedUpRate; }
  // A timer cannot be cancelled alone; Reflesh drops them all.
  void SetTimer(float timer, std::function<void()> callback, bool isFixedUpdate);
  // The last step of every battle tick.
  void TimeUpdate();
  // Drops every pending timer; none of them fires.
  void Reflesh() { timerDataList_.clear(); }
  // One pass over the timers of one kind, by the engine's delta time.
  void TimerUpdate(bool isFixedUpdate);
  const std::vector<TimerData>& TimerDataList() const { return timerDataList_; }

 private:
  // The two passes of one Initialize: plain calls where looping sequences on the host
  // would be resumed (at each fixed step's end, and in the runtime's frame update).
  struct Passes;
  static void RunFixedPass(void* passes);
  static void RunFramePass(void* passes);
  bool HasFrameTimer() const;
  void Unsubscribe();

  std::vector<TimerData> timerDataList_;
  std::vector<std::unique_ptr<Passes>> passes_;  // a record dropped leaves the queue and the runtime
  // The engine's step in seconds, worked out again only when the step's length changes:
  // the battle reads it many times a frame.
  mutable int64_t deltaNanos_ = -1;
  mutable float deltaSeconds_ = 0;
  float speedUpRate_ = 1.5f;
  bool isSpeedUp_ = false;
  float battleTime_ = 0;
  ISpeedUpStatus* userStatus_ = nullptr;
  uint64_t subscription_ = 0;
};

// A per-frame wait of battle seconds: shortened by speed-up, frozen while no battle
// runs. Ends at the first poll at which the time was already used up.
class WaitForBattleSeconds {
 public:
  explicit WaitForBattleSeconds(float timer) : timer_(timer) {}
  // Polled once per frame: true while still waiting.
  bool KeepWaiting();
  float Timer() const { return timer_; }

  // Awaitable from a sequence: polls once per frame, from the frame after the first poll.
  bool await_ready() { return !KeepWaiting(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Suspend(h, platform::async::detail::LifeOf(h));
  }
  void await_resume() {}
  ~WaitForBattleSeconds();

 private:
  void Suspend(std::coroutine_handle<> h, std::shared_ptr<platform::async::detail::Life> life);
  float timer_;
  uint64_t pollId_ = 0;
};

}  // namespace Orvane::MainGame
