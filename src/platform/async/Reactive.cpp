/*
 * Supplies the timed and per-frame sources of the reactive streams by turning them into waits on
 * the current engine's Runtime. Nothing is queued until Subscribe runs the stored function, and
 * each subscription gets its own state. Timers go through an IScheduler, while EveryUpdate polls
 * the runtime directly. In both paths the returned disposable sets a stop flag, then cancels the
 * wait.
 */
#include "platform/async/Reactive.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::async {

// Rethrows to recover the exception's type; error must not be null.
void detail::LogUnhandled(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    engine::Log::Exception(std::string("unhandled observable error: ") + ex.what());
  } catch (...) {
    engine::Log::Exception("unhandled observable error");
  }
}

namespace {

class MainThreadScheduler : public IScheduler {
 public:
  explicit MainThreadScheduler(TimeKind kind) : kind_(kind) {}
  DisposablePtr Schedule(int64_t delayNanos, std::function<void()> action) override {
    Runtime::WaitId id = Runtime::Get().After(kind_, delayNanos < 0 ? 0 : delayNanos, std::move(action));
    return Disposable::Create([id] {
      // The engine may be gone by the time this is disposed; an id that already fired is ignored.
      if (Runtime* rt = Runtime::TryGet()) rt->Cancel(id);
    });
  }
  int64_t NowNanos() const override { return Runtime::Now(kind_); }

 private:
  TimeKind kind_;
};

// Rounds to the nearest nanosecond: 1.6 ns becomes 2. Negative times become 0.
int64_t ToNanos(double seconds) { return seconds <= 0 ? 0 : static_cast<int64_t>(seconds * 1e9 + 0.5); }

// Repeats on a scheduler from a fixed origin so the period does not drift.
struct Repeater : std::enable_shared_from_this<Repeater> {
  IScheduler* scheduler;
  Observer<int64_t> observer;
  int64_t period;
  int64_t next;  // due time of the next tick on the scheduler's clock
  int64_t count = 0;
  bool stopped = false;
  DisposablePtr pending;

  void Arm() {
    // Weak, so a queued tick does not keep the repeater alive; the dispose closure holds the
    // strong reference.
    std::weak_ptr<Repeater> weak = weak_from_this();
    pending = scheduler->Schedule(next - scheduler->NowNanos(), [weak] {
      if (auto self = weak.lock()) self->Tick();
    });
  }
  void Tick() {
    if (stopped) return;
    auto keep = shared_from_this();
    if (observer.onNext) observer.onNext(count++);
    // onNext may have disposed the subscription; arming now would queue a tick after its end.
    if (stopped) return;
    next += period;
    int64_t now = scheduler->NowNanos();
    // With a 10 ms period, a tick due at 110 but run at 135 gives 120, moved up to 135. The zero
    // delay then fires in the next frame, because the runtime stages timers queued while timers
    // fire.
    if (next <= now) next = now;  // at most one tick a frame; the rest catch up later
    Arm();
  }
};

}  // namespace

IScheduler& Scheduler::MainThread() {
  static MainThreadScheduler s(TimeKind::Scaled);
  return s;
}

IScheduler& Scheduler::MainThreadIgnoreTimeScale() {
  static MainThreadScheduler s(TimeKind::Unscaled);
  return s;
}

IObservable<int64_t> Observable::Timer(double seconds, IScheduler& scheduler) {
  // Kept as a plain pointer, so the scheduler must outlive the observable and its subscriptions.
  IScheduler* sch = &scheduler;
  int64_t nanos = ToNanos(seconds);
  return IObservable<int64_t>([sch, nanos](Observer<int64_t> o) -> DisposablePtr {
    auto done = std::make_shared<bool>(false);
    auto obs = std::make_shared<Observer<int64_t>>(std::move(o));
    DisposablePtr timer = sch->Schedule(nanos, [done, obs] {
      if (*done) return;
      *done = true;
      if (obs->onNext) obs->onNext(0);
      if (obs->onCompleted) obs->onCompleted();
    });
    return Disposable::Create([done, timer] {
      *done = true;
      timer->Dispose();
    });
  });
}

IObservable<int64_t> Observable::Timer(double dueSeconds, double periodSeconds, IScheduler& scheduler) {
  IScheduler* sch = &scheduler;
  int64_t due = ToNanos(dueSeconds);
  int64_t period = ToNanos(periodSeconds);
  return IObservable<int64_t>([sch, due, period](Observer<int64_t> o) -> DisposablePtr {
    auto r = std::make_shared<Repeater>();
    r->scheduler = sch;
    r->observer = std::move(o);
    r->period = period;
    // Due 0.5 and period 2 tick at 0.5, 2.5 and 4.5 seconds after subscribing; a zero period ticks
    // once a frame.
    r->next = sch->NowNanos() + due;
    r->Arm();
    return Disposable::Create([r] {
      r->stopped = true;
      if (r->pending) r->pending->Dispose();
    });
  });
}

IObservable<int64_t> Observable::Interval(double periodSeconds, IScheduler& scheduler) {
  return Timer(periodSeconds, periodSeconds, scheduler);
}

IObservable<int64_t> Observable::EveryUpdate() {
  return IObservable<int64_t>([](Observer<int64_t> o) -> DisposablePtr {
    auto done = std::make_shared<bool>(false);
    auto obs = std::make_shared<Observer<int64_t>>(std::move(o));
    Runtime::WaitId id = Runtime::Get().Poll([done, obs] {
      if (*done) return true;
      if (obs->onNext) obs->onNext(engine::Time::FrameCount());
      // True removes the poll, so disposing inside onNext ends it at once.
      return *done;
    });
    return Disposable::Create([done, id] {
      *done = true;
      if (Runtime* rt = Runtime::TryGet()) rt->Cancel(id);
    });
  });
}

}  // namespace platform::async
