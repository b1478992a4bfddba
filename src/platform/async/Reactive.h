#pragma once
// Reactive values and streams on the engine's frame:
//   ReactiveProperty<int> gold;  gold.Subscribe([](int v){ ... });   (current value first)
//   Observable::Timer(2.0).Subscribe([](int64_t){ ... });            (scaled time)
//   Observable::Timer(2.0, Scheduler::MainThreadIgnoreTimeScale())
//   Observable::Interval(1.0), Observable::EveryUpdate(), stream.Timeout(5.0)
//   AddTo(subscription, gameObject)                                  (ends with the object)
// After OnError or OnCompleted an observer hears nothing more. An error nobody handles
// is logged.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/async/Runtime.h"

namespace platform::async {

struct Unit {
  friend bool operator==(Unit, Unit) = default;
};

class TimeoutException : public std::runtime_error {
 public:
  TimeoutException() : std::runtime_error("the observable timed out") {}
};

// Where timed work runs: on the main thread, in scaled or unscaled time.
class IScheduler {
 public:
  virtual ~IScheduler() = default;
  virtual DisposablePtr Schedule(int64_t delayNanos, std::function<void()> action) = 0;
  virtual int64_t NowNanos() const = 0;
};

namespace Scheduler {
// Scaled game time (stops while the time scale is 0).
IScheduler& MainThread();
// Unscaled time.
IScheduler& MainThreadIgnoreTimeScale();
}  // namespace Scheduler

namespace detail {
void LogUnhandled(std::exception_ptr error);
}

template <typename T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  std::function<void()> onCompleted;
};

namespace detail {
// Delivers to an observer until it stops; stopping ends the upstream subscription.
template <typename T>
struct Sink : std::enable_shared_from_this<Sink<T>> {
  Observer<T> observer;
  bool stopped = false;
  DisposablePtr upstream;
  std::vector<DisposablePtr> extra;

  void Next(const T& v) {
    if (!stopped && observer.onNext) observer.onNext(v);
  }
  void Error(std::exception_ptr e) {
    if (stopped) return;
    stopped = true;
    auto keep = this->shared_from_this();
    if (observer.onError)
      observer.onError(e);
    else
      LogUnhandled(e);
    Stop();
  }
  void Completed() {
    if (stopped) return;
    stopped = true;
    auto keep = this->shared_from_this();
    if (observer.onCompleted) observer.onCompleted();
    Stop();
  }
  void Stop() {
    stopped = true;
    if (upstream) std::exchange(upstream, nullptr)->Dispose();
    auto e = std::move(extra);
    extra.clear();
    for (auto& d : e) d->Dispose();
  }
};
}  // namespace detail

// A stream that can be subscribed to; copies share the subscribe function.
template <typename T>
class IObservable {
 public:
  using SubscribeFn = std::function<DisposablePtr(Observer<T>)>;

  IObservable() = default;
  explicit IObservable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}
  bool Valid() const { return static_cast<bool>(subscribe_); }

  DisposablePtr Subscribe(Observer<T> observer) const { return subscribe_(std::move(observer)); }
  DisposablePtr Subscribe(std::function<void(const T&)> onNext) const { return Subscribe(Observer<T>{std::move(onNext), {}, {}}); }
  DisposablePtr Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                          std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }

  // Wraps each subscription in a Sink: the observer stops after an error or completion,
  // and disposing the result ends the upstream subscription.
  template <typename U, typename Wire>
  static IObservable<U> Lift(IObservable<T> source, Wire wire) {
    return IObservable<U>([source, wire](Observer<U> downstream) -> DisposablePtr {
      auto sink = std::make_shared<detail::Sink<U>>();
      sink->observer = std::move(downstream);
      auto state = wire(sink);  // per-subscription operator state
      std::weak_ptr<detail::Sink<U>> weak = sink;
      auto up = source.Subscribe(Observer<T>{
          [sink, state](const T& v) { state->OnNext(*sink, v); },
          [sink](std::exception_ptr e) { sink->Error(e); },
          [sink, state] { state->OnCompleted(*sink); }});
      if (sink->stopped)
        up->Dispose();
      else
        sink->upstream = up;
      return Disposable::Create([weak] {
        if (auto s = weak.lock()) s->Stop();
      });
    });
  }

  IObservable<T> Where(std::function<bool(const T&)> predicate) const {
    struct S {
      std::function<bool(const T&)> p;
      void OnNext(detail::Sink<T>& s, const T& v) {
        if (p(v)) s.Next(v);
      }
      void OnCompleted(detail::Sink<T>& s) { s.Completed(); }
    };
    return Lift<T>(*this, [predicate](auto&) { return std::make_shared<S>(S{predicate}); });
  }

  template <typename F, typename U = std::decay_t<std::invoke_result_t<F, const T&>>>
  IObservable<U> Select(F selector) const {
    struct S {
      F f;
      void OnNext(detail::Sink<U>& s, const T& v) { s.Next(f(v)); }
      void OnCompleted(detail::Sink<U>& s) { s.Completed(); }
    };
    return Lift<U>(*this, [selector](auto&) { return std::make_shared<S>(S{selector}); });
  }

  IObservable<Unit> AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
  }

  // The first n values, then completion.
  IObservable<T> Take(int n) const {
    struct S {
      int left;
      void OnNext(detail::Sink<T>& s, const T& v) {
        if (left <= 0) return;
        --left;
        s.Next(v);
        if (left == 0) s.Completed();
      }
      void OnCompleted(detail::Sink<T>& s) { s.Completed(); }
    };
    if (n <= 0)
      return IObservable<T>([](Observer<T> o) {
        if (o.onCompleted) o.onCompleted();
        return Disposable::Empty();
      });
    return Lift<T>(*this, [n](auto&) { return std::make_shared<S>(S{n}); });
  }
  IObservable<T> First() const { return Take(1); }

  IObservable<T> Skip(int n) const {
    struct S {
      int left;
      void OnNext(detail::Sink<T>& s, const T& v) {
        if (left > 0) {
          --left;
          return;
        }
        s.Next(v);
      }
      void OnCompleted(detail::Sink<T>& s) { s.Completed(); }
    };
    return Lift<T>(*this, [n](auto&) { return std::make_shared<S>(S{n}); });
  }

  IObservable<T> DistinctUntilChanged() const {
    struct S {
      bool has = false;
      T last{};
      void OnNext(detail::Sink<T>& s, const T& v) {
        if (has && last == v) return;
        has = true;
        last = v;
        s.Next(v);
      }
      void OnCompleted(detail::Sink<T>& s) { s.Completed(); }
    };
    return Lift<T>(*this, [](auto&) { return std::make_shared<S>(); });
  }

  // Fails with TimeoutException when no value arrives within the time, counted from
  // the subscription and again from each value.
  IObservable<T> Timeout(double seconds, IScheduler& scheduler = Scheduler::MainThread()) const {
    struct S {
      IScheduler* scheduler;
      int64_t nanos;
      DisposablePtr timer;
      void Arm(detail::Sink<T>& s) {
        if (timer) timer->Dispose();
        std::weak_ptr<detail::Sink<T>> weak = s.weak_from_this();
        timer = scheduler->Schedule(nanos, [weak] {
          if (auto sink = weak.lock()) sink->Error(std::make_exception_ptr(TimeoutException()));
        });
      }
      void OnNext(detail::Sink<T>& s, const T& v) {
        if (s.stopped) return;
        s.Next(v);
        if (!s.stopped) Arm(s);
      }
      void OnCompleted(detail::Sink<T>& s) {
        if (timer) timer->Dispose();
        s.Completed();
      }
    };
    IScheduler* sch = &scheduler;
    int64_t nanos = static_cast<int64_t>(seconds * 1e9);
    return Lift<T>(*this, [sch, nanos](std::shared_ptr<detail::Sink<T>>& sink) {
      auto st = std::make_shared<S>(S{sch, nanos, nullptr});
      st->Arm(*sink);
      std::weak_ptr<S> weak = st;
      sink->extra.push_back(Disposable::Create([weak] {
        if (auto s = weak.lock())
          if (s->timer) s->timer->Dispose();
      }));
      return st;
    });
  }

  // One upstream subscription shared by every subscriber: made at the first, ended
  // when the last one leaves.
  IObservable<T> Share() const;

 private:
  SubscribeFn subscribe_;
};

// A stream pushed by hand. Observers added after completion get the completion (or
// error) at once.
template <typename T>
class Subject {
 public:
  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) {
    if (state_->stopped) return;
    auto list = state_->observers;  // observers may leave while it runs
    for (auto& [id, o] : list)
      if (state_->Has(id) && o.onNext) o.onNext(value);
  }
  void OnError(std::exception_ptr error) {
    if (state_->stopped) return;
    state_->stopped = true;
    state_->error = error;
    auto list = std::move(state_->observers);
    state_->observers.clear();
    for (auto& [id, o] : list) {
      if (o.onError)
        o.onError(error);
      else
        detail::LogUnhandled(error);
    }
  }
  void OnCompleted() {
    if (state_->stopped) return;
    state_->stopped = true;
    auto list = std::move(state_->observers);
    state_->observers.clear();
    for (auto& [id, o] : list)
      if (o.onCompleted) o.onCompleted();
  }
  bool HasObservers() const { return !state_->observers.empty(); }
  size_t ObserverCount() const { return state_->observers.size(); }

  DisposablePtr Subscribe(Observer<T> o) const { return AsObservable().Subscribe(std::move(o)); }
  DisposablePtr Subscribe(std::function<void(const T&)> onNext) const { return AsObservable().Subscribe(std::move(onNext)); }

  IObservable<T> AsObservable() const {
    std::shared_ptr<State> st = state_;
    return IObservable<T>([st](Observer<T> o) -> DisposablePtr {
      if (st->stopped) {
        if (st->error) {
          if (o.onError)
            o.onError(st->error);
          else
            detail::LogUnhandled(st->error);
        } else if (o.onCompleted) {
          o.onCompleted();
        }
        return Disposable::Empty();
      }
      uint64_t id = ++st->lastId;
      st->observers.emplace_back(id, std::move(o));
      std::weak_ptr<State> weak = st;
      return Disposable::Create([weak, id] {
        if (auto s = weak.lock()) std::erase_if(s->observers, [id](auto& p) { return p.first == id; });
      });
    });
  }

 private:
  struct State {
    std::vector<std::pair<uint64_t, Observer<T>>> observers;
    uint64_t lastId = 0;
    bool stopped = false;
    std::exception_ptr error;
    bool Has(uint64_t id) const {
      for (auto& p : observers)
        if (p.first == id) return true;
      return false;
    }
  };
  std::shared_ptr<State> state_;
};

// A value with change notification. Subscribing hears the current value first, then
// every change (a set to an equal value is not a change). The value lives in state the
// observables share, so an observable kept longer than its property stays safe: it
// hears the last value and no changes.
template <typename T>
class ReactiveProperty {
 public:
  ReactiveProperty() : state_(std::make_shared<State>()) {}
  explicit ReactiveProperty(T initial) : state_(std::make_shared<State>()) { state_->value = std::move(initial); }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return state_->value; }
  void SetValue(T value) {
    if (state_->value == value) return;
    state_->value = std::move(value);
    state_->changes.OnNext(state_->value);
  }
  void SetValueAndForceNotify(T value) {
    state_->value = std::move(value);
    state_->changes.OnNext(state_->value);
  }

  DisposablePtr Subscribe(std::function<void(const T&)> onNext) const {
    return AsObservable().Subscribe(std::move(onNext));
  }
  // The current value on subscription, then the changes.
  IObservable<T> AsObservable() const {
    std::shared_ptr<State> state = state_;
    return IObservable<T>([state](Observer<T> o) {
      if (o.onNext) o.onNext(state->value);
      return state->changes.Subscribe(std::move(o));
    });
  }
  // The changes only.
  IObservable<T> SkipLatestValueOnSubscribe() const { return state_->changes.AsObservable(); }
  bool HasObservers() const { return state_->changes.HasObservers(); }
  // Ends every subscription.
  void Dispose() { state_->changes.OnCompleted(); }

 private:
  struct State {
    T value{};
    Subject<T> changes;
  };
  std::shared_ptr<State> state_;
};

template <typename T>
IObservable<T> IObservable<T>::Share() const {
  struct Shared {
    IObservable<T> source;
    std::unique_ptr<Subject<T>> subject;
    DisposablePtr connection;
    int count = 0;
  };
  auto shared = std::make_shared<Shared>();
  shared->source = *this;
  return IObservable<T>([shared](Observer<T> o) -> DisposablePtr {
    if (!shared->subject) shared->subject = std::make_unique<Subject<T>>();
    auto sub = shared->subject->Subscribe(std::move(o));
    if (++shared->count == 1) {
      Subject<T>* subject = shared->subject.get();
      shared->connection = shared->source.Subscribe(Observer<T>{
          [subject](const T& v) { subject->OnNext(v); },
          [shared](std::exception_ptr e) {
            auto s = std::move(shared->subject);
            shared->count = 0;
            if (s) s->OnError(e);
          },
          [shared] {
            auto s = std::move(shared->subject);
            shared->count = 0;
            if (s) s->OnCompleted();
          }});
    }
    std::weak_ptr<Shared> weak = shared;
    return Disposable::Create([weak, sub] {
      sub->Dispose();
      auto s = weak.lock();
      if (!s || s->count == 0) return;
      if (--s->count == 0 && s->connection) {
        std::exchange(s->connection, nullptr)->Dispose();
        s->subject.reset();
      }
    });
  });
}

namespace Observable {

// One value (0) after the time, then completion.
IObservable<int64_t> Timer(double seconds, IScheduler& scheduler = Scheduler::MainThread());
// 0 after dueSeconds, then 1, 2, ... every periodSeconds (at most one a frame).
IObservable<int64_t> Timer(double dueSeconds, double periodSeconds, IScheduler& scheduler = Scheduler::MainThread());
IObservable<int64_t> Interval(double periodSeconds, IScheduler& scheduler = Scheduler::MainThread());
// The frame count, once in every frame after the subscription (update phase).
IObservable<int64_t> EveryUpdate();

template <typename T>
IObservable<T> Return(T value) {
  return IObservable<T>([value](Observer<T> o) {
    if (o.onNext) o.onNext(value);
    if (o.onCompleted) o.onCompleted();
    return Disposable::Empty();
  });
}
template <typename T>
IObservable<T> Empty() {
  return IObservable<T>([](Observer<T> o) {
    if (o.onCompleted) o.onCompleted();
    return Disposable::Empty();
  });
}
template <typename T>
IObservable<T> Never() {
  return IObservable<T>([](Observer<T>) { return Disposable::Empty(); });
}

}  // namespace Observable

}  // namespace platform::async
