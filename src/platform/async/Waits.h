#pragma once
// What a sequence or a task can wait for, frame-driven on the current engine:
//   co_await NextFrame();            co_await EndOfFrame();     co_await EndOfFixedStep();
//   co_await WaitForSeconds(1.5f);   co_await WaitForSecondsRealtime(2);   (ignores time scale)
//   auto ready = WaitUntil([state] { return state->ready; });
//   co_await ready;                                     (WaitWhile, WaitForSecondsOn alike)
// An awaiter that takes a callable is always named first, as above, and never built
// inside the co_await expression: GCC 12 destroys a lambda temporary of a co_await
// expression twice, so `co_await WaitUntil([p = shared_ptr] {...})` releases p twice.
// A named awaiter lives in the coroutine frame like any local and is destroyed once.
// With a cancellation token, a cancelled wait throws OperationCanceledException.
// Leaving a wait early (its coroutine stopped) unhooks it; it never resumes later.
#include <coroutine>
#include <functional>
#include <utility>

#include "platform/async/Cancellation.h"
#include "platform/async/Detail.h"
#include "platform/async/Runtime.h"
#include "platform/async/Task.h"
#include "platform/engine/Clock.h"

namespace platform::async {

namespace detail {

// What every wait keeps: the suspended coroutine, its life, the wait's id in the runtime
// and the token's registration. RuntimeWait gives each kind of wait its await_ready and
// await_suspend, with no virtual call on the way: a wait a frame is a few stores and the
// runtime's push.
class WaitAwaiter {
 public:
  WaitAwaiter(const WaitAwaiter& o) : token_(o.token_) {}
  WaitAwaiter& operator=(const WaitAwaiter&) = delete;
  ~WaitAwaiter() { Unhook(); }

  void await_resume() const {
    if (canceled_) throw OperationCanceledException();
  }

 protected:
  explicit WaitAwaiter(CancellationToken token) : token_(std::move(token)) {}
  // A token cancelled already ends the wait at once, cancelled.
  bool CanceledBefore() {
    if (!token_.IsCancellationRequested()) return false;
    canceled_ = true;
    return true;
  }
  template <typename P>
  void Hold(std::coroutine_handle<P> h) {
    handle_ = h;
    life_ = LifePtr(h);
    // A held life needs no reference of the wait's own (see Life::held).
    if (life_ && !life_->held)
      keep_ = LifeOf(h);
    else
      keep_.reset();
  }
  Runtime::Resumer DoneResumer() { return {&WaitAwaiter::Done, this}; }
  // After Hold, with the id the runtime gave the wait.
  void Hooked(Runtime::WaitId id) {
    waitId_ = id;
    if (token_.CanBeCanceled()) WatchToken();
  }

 private:
  static void Done(void* self) {
    auto* wait = static_cast<WaitAwaiter*>(self);
    wait->waitId_ = 0;
    wait->Finish(false);
  }
  void Finish(bool canceled) {
    canceled_ = canceled;
    reg_.Dispose();
    if (life_ && !life_->Alive()) return;
    // On the stack: the frame, and this wait with it, may end while it runs.
    const std::shared_ptr<Life> keep = std::move(keep_);
    ResumeWith(handle_, life_);
  }
  void WatchToken() {
    reg_ = token_.Register([this] {
      if (waitId_)
        if (Runtime* rt = Runtime::TryGet()) rt->Cancel(waitId_);
      waitId_ = 0;
      Finish(true);
    });
  }
  void Unhook() {
    if (waitId_)
      if (Runtime* rt = Runtime::TryGet()) rt->Cancel(waitId_);
    waitId_ = 0;
    reg_.Dispose();
  }

  CancellationToken token_;
  CancellationRegistration reg_;
  std::coroutine_handle<> handle_;
  Life* life_ = nullptr;        // the coroutine's, if it has one
  std::shared_ptr<Life> keep_;  // a reference to it while it is not held
  Runtime::WaitId waitId_ = 0;
  bool canceled_ = false;
};

// One kind of wait on the runtime, without a virtual call on the way: Self registers
// it (Register) and may end it at once (Ready).
template <typename Self>
class RuntimeWait : public WaitAwaiter {
 public:
  bool await_ready() { return CanceledBefore() || static_cast<Self*>(this)->Ready(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Hold(h);
    Hooked(static_cast<Self*>(this)->Register(Runtime::Get(), DoneResumer()));
  }

 protected:
  using WaitAwaiter::WaitAwaiter;
  bool Ready() { return false; }
};

class TimeAwaiter : public RuntimeWait<TimeAwaiter> {
 public:
  TimeAwaiter(TimeKind kind, double seconds, CancellationToken token)
      : RuntimeWait(std::move(token)), kind_(kind), nanos_(engine::SecondsToNanos(seconds)) {}

 private:
  friend RuntimeWait<TimeAwaiter>;
  Runtime::WaitId Register(Runtime& rt, Runtime::Resumer done) { return rt.After(kind_, nanos_, done); }
  TimeKind kind_;
  int64_t nanos_;
};

}  // namespace detail

// Resumes in the update phase of the next frame.
class NextFrame : public detail::RuntimeWait<NextFrame> {
 public:
  explicit NextFrame(CancellationToken token = {}) : RuntimeWait(std::move(token)) {}

 private:
  friend RuntimeWait<NextFrame>;
  Runtime::WaitId Register(Runtime& rt, Runtime::Resumer done) { return rt.NextFrame(done); }
};

// Resumes at the end of this frame, after LateUpdate.
class EndOfFrame : public detail::RuntimeWait<EndOfFrame> {
 public:
  explicit EndOfFrame(CancellationToken token = {}) : RuntimeWait(std::move(token)) {}

 private:
  friend RuntimeWait<EndOfFrame>;
  Runtime::WaitId Register(Runtime& rt, Runtime::Resumer done) { return rt.EndOfFrame(done); }
};

// Resumes right after the next fixed step's FixedUpdate.
class EndOfFixedStep : public detail::RuntimeWait<EndOfFixedStep> {
 public:
  explicit EndOfFixedStep(CancellationToken token = {}) : RuntimeWait(std::move(token)) {}

 private:
  friend RuntimeWait<EndOfFixedStep>;
  Runtime::WaitId Register(Runtime& rt, Runtime::Resumer done) { return rt.EndOfFixedStep(done); }
};

// Scaled game time: slowed, sped up and stopped with the time scale.
class WaitForSeconds : public detail::TimeAwaiter {
 public:
  explicit WaitForSeconds(double seconds, CancellationToken token = {})
      : TimeAwaiter(TimeKind::Scaled, seconds, std::move(token)) {}
};

// Unscaled time: ignores the time scale.
class WaitForSecondsRealtime : public detail::TimeAwaiter {
 public:
  explicit WaitForSecondsRealtime(double seconds, CancellationToken token = {})
      : TimeAwaiter(TimeKind::Unscaled, seconds, std::move(token)) {}
};

// Tested at once, then once per frame in the update phase until true.
class WaitUntil : public detail::RuntimeWait<WaitUntil> {
 public:
  explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {})
      : RuntimeWait(std::move(token)), condition_(std::move(condition)) {}

 private:
  friend RuntimeWait<WaitUntil>;
  bool Ready() { return condition_(); }
  Runtime::WaitId Register(Runtime& rt, Runtime::Resumer done) {
    return rt.Poll([cond = condition_, done] {
      if (!cond()) return false;
      done();
      return true;
    });
  }
  std::function<bool()> condition_;
};

class WaitWhile : public WaitUntil {
 public:
  explicit WaitWhile(std::function<bool()> condition, CancellationToken token = {})
      : WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token)) {}
};

// Seconds of a clock of the caller's own (the battle's time, say), read once per frame:
// ends in the first frame in which the clock has moved on by the given seconds.
class WaitForSecondsOn : public detail::RuntimeWait<WaitForSecondsOn> {
 public:
  WaitForSecondsOn(std::function<double()> clock, double seconds, CancellationToken token = {})
      : RuntimeWait(std::move(token)), clock_(std::move(clock)), seconds_(seconds) {}

 private:
  friend RuntimeWait<WaitForSecondsOn>;
  bool Ready() {
    start_ = clock_();
    return seconds_ <= 0;
  }
  Runtime::WaitId Register(Runtime& rt, Runtime::Resumer done) {
    return rt.Poll([clock = clock_, end = start_ + seconds_, done] {
      if (clock() < end) return false;
      done();
      return true;
    });
  }
  std::function<double()> clock_;
  double seconds_;
  double start_ = 0;
};

enum class DelayType { Scaled, Unscaled };

// A task that ends after the given seconds of scaled or unscaled time.
inline Task<void> Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {}) {
  co_await detail::TimeAwaiter(type == DelayType::Scaled ? TimeKind::Scaled : TimeKind::Unscaled, seconds,
                               std::move(token));
}
inline Task<void> Delay(double seconds, CancellationToken token) {
  return Delay(seconds, DelayType::Scaled, std::move(token));
}

// A task that ends after the given number of frames (at least one).
inline Task<void> DelayFrame(int frames, CancellationToken token = {}) {
  for (int i = 0; i < (frames < 1 ? 1 : frames); ++i) co_await NextFrame(token);
}

}  // namespace platform::async
