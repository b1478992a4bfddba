#pragma once
// The few stream operators the request layer needs beyond the reactive library's own:
// errors as values (Throw, Catch), work run at every end (Finally), a deferred start
// and the shared publish-last stream every send returns.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/async/Reactive.h"

namespace Orvane::Network::rx {

using platform::async::DisposablePtr;
using platform::async::IObservable;
using platform::async::Observer;
namespace Disposable = platform::async::Disposable;

template <typename T>
void Deliver(const Observer<T>& o, std::exception_ptr e) {
  if (o.onError)
    o.onError(e);
  else
    platform::async::detail::LogUnhandled(e);
}

template <typename T>
IObservable<T> Throw(std::exception_ptr error) {
  return IObservable<T>([error](Observer<T> o) {
    Deliver(o, error);
    return Disposable::Empty();
  });
}

template <typename T, typename E>
IObservable<T> Throw(E error) {
  return Throw<T>(std::make_exception_ptr(std::move(error)));
}

// The stream `make` gives, made anew at each subscription; an exception it throws
// becomes the stream's error.
template <typename T>
IObservable<T> Defer(std::function<IObservable<T>()> make) {
  return IObservable<T>([make](Observer<T> o) -> DisposablePtr {
    IObservable<T> made;
    try {
      made = make();
    } catch (...) {
      Deliver(o, std::current_exception());
      return Disposable::Empty();
    }
    return made.Subscribe(std::move(o));
  });
}

// On an error the stream goes on as the one `handler` gives for it (Throw to pass it on).
// A running subscription keeps itself alive; it lets go of the upstream at its end.
template <typename T>
IObservable<T> Catch(IObservable<T> source, std::function<IObservable<T>(std::exception_ptr)> handler) {
  return IObservable<T>([source, handler](Observer<T> o) -> DisposablePtr {
    struct State {
      Observer<T> downstream;
      DisposablePtr current;
      bool switched = false;
      bool done = false;
      bool disposed = false;
    };
    auto st = std::make_shared<State>();
    st->downstream = std::move(o);
    auto first = source.Subscribe(Observer<T>{
        [st](const T& v) {
          if (!st->disposed && !st->done && st->downstream.onNext) st->downstream.onNext(v);
        },
        [st, handler](std::exception_ptr e) {
          auto keep = st;
          if (keep->disposed || keep->done || keep->switched) return;
          IObservable<T> next;
          try {
            next = handler(e);
          } catch (...) {
            next = Throw<T>(std::current_exception());
          }
          keep->switched = true;
          auto old = std::move(keep->current);
          auto d = next.Subscribe(keep->downstream);
          if (keep->disposed)
            d->Dispose();
          else
            keep->current = d;
          keep->downstream = {};
        },
        [st] {
          auto keep = st;
          if (keep->disposed || keep->done || keep->switched) return;
          keep->done = true;
          auto down = std::move(keep->downstream);
          auto old = std::move(keep->current);
          if (down.onCompleted) down.onCompleted();
        }});
    if (!st->switched && !st->done) st->current = first;
    return Disposable::Create([st] {
      st->disposed = true;
      st->downstream = {};
      if (st->current) std::exchange(st->current, nullptr)->Dispose();
    });
  });
}

// `action` runs once when the stream ends: after its error or completion reached the
// subscriber, or when the subscriber leaves first.
template <typename T>
IObservable<T> Finally(IObservable<T> source, std::function<void()> action) {
  return IObservable<T>([source, action](Observer<T> o) -> DisposablePtr {
    auto pending = std::make_shared<std::function<void()>>(action);
    auto run = [pending] {
      if (!*pending) return;
      auto f = std::move(*pending);
      *pending = nullptr;
      f();
    };
    auto d = source.Subscribe(Observer<T>{o.onNext,
                                          [o, run](std::exception_ptr e) {
                                            Deliver(o, e);
                                            run();
                                          },
                                          [o, run] {
                                            if (o.onCompleted) o.onCompleted();
                                            run();
                                          }});
    return Disposable::Create([d, run] {
      d->Dispose();
      run();
    });
  });
}

// One upstream subscription for every subscriber, made at the first; they all hear its
// last value and its end, and a subscriber that comes after the end hears them at once.
// When the last subscriber leaves before the end the upstream subscription is ended
// (a later subscriber starts it again).
template <typename T>
IObservable<T> PublishLast(IObservable<T> source) {
  struct Shared {
    IObservable<T> source;
    std::vector<std::pair<uint64_t, Observer<T>>> observers;
    uint64_t nextId = 0;
    DisposablePtr connection;
    bool connected = false;
    bool done = false;
    std::optional<T> last;
    std::exception_ptr error;

    static void Replay(const Shared& s, const Observer<T>& o) {
      if (s.error) {
        Deliver(o, s.error);
        return;
      }
      if (s.last && o.onNext) o.onNext(*s.last);
      if (o.onCompleted) o.onCompleted();
    }
    void Finish() {
      done = true;
      auto drop = std::move(connection);
      auto list = std::move(observers);
      observers.clear();
      for (auto& [id, o] : list) Replay(*this, o);
    }
  };
  auto shared = std::make_shared<Shared>();
  shared->source = std::move(source);
  return IObservable<T>([shared](Observer<T> o) -> DisposablePtr {
    if (shared->done) {
      Shared::Replay(*shared, o);
      return Disposable::Empty();
    }
    const uint64_t id = ++shared->nextId;
    shared->observers.emplace_back(id, std::move(o));
    if (!shared->connected) {
      shared->connected = true;
      // The running upstream keeps the shared state alive until its end.
      auto connection = shared->source.Subscribe(Observer<T>{
          [shared](const T& v) {
            if (!shared->done) shared->last = v;
          },
          [shared](std::exception_ptr e) {
            auto keep = shared;
            if (keep->done) return;
            keep->error = e;
            keep->Finish();
          },
          [shared] {
            auto keep = shared;
            if (!keep->done) keep->Finish();
          }});
      if (!shared->done) shared->connection = connection;
    }
    std::weak_ptr<Shared> weak = shared;
    return Disposable::Create([weak, id] {
      auto s = weak.lock();
      if (!s || s->done) return;
      std::erase_if(s->observers, [id](const auto& p) { return p.first == id; });
      if (s->observers.empty() && s->connected) {
        s->connected = false;
        if (s->connection) std::exchange(s->connection, nullptr)->Dispose();
      }
    });
  });
}

// Each value mapped by `f`; an exception `f` throws ends the stream with that error.
template <typename U, typename T, typename F>
IObservable<U> SelectOrThrow(IObservable<T> source, F f) {
  return IObservable<U>([source, f](Observer<U> o) -> DisposablePtr {
    struct State {
      Observer<U> downstream;
      bool stopped = false;
      DisposablePtr upstream;
      // Ends it: nothing more is delivered and the upstream is let go.
      Observer<U> Stop() {
        stopped = true;
        auto up = std::move(upstream);
        if (up) up->Dispose();
        return std::move(downstream);
      }
    };
    auto st = std::make_shared<State>();
    st->downstream = std::move(o);
    auto up = source.Subscribe(Observer<T>{
        [st, f](const T& v) {
          auto keep = st;
          if (keep->stopped) return;
          std::optional<U> mapped;
          try {
            mapped.emplace(f(v));
          } catch (...) {
            auto e = std::current_exception();
            Deliver(keep->Stop(), e);
            return;
          }
          if (keep->downstream.onNext) keep->downstream.onNext(*mapped);
        },
        [st](std::exception_ptr e) {
          auto keep = st;
          if (keep->stopped) return;
          Deliver(keep->Stop(), e);
        },
        [st] {
          auto keep = st;
          if (keep->stopped) return;
          auto down = keep->Stop();
          if (down.onCompleted) down.onCompleted();
        }});
    if (st->stopped)
      up->Dispose();
    else
      st->upstream = up;
    return Disposable::Create([st] { st->Stop(); });
  });
}

}  // namespace Orvane::Network::rx
