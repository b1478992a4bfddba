#pragma once
// Waits of a number of seconds that end in a callback, in scaled game time (slowed,
// sped up and stopped with the time scale) or in real time; free-standing, or bound to
// one scene object (at most one per object, the newest replacing the older). Every
// wait is dropped, without its callback, by Clear() at each scene change.
#include <cstdint>
#include <functional>
#include <map>

#include "platform/async/Disposable.h"
#include "platform/async/Reactive.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Orvane::Utility {

class Timer {
 public:
  using Callback = std::function<void()>;
  using IScheduler = platform::async::IScheduler;
  using GameObject = platform::engine::GameObject;

  // Steps for a caller's own frame sequence: co_await Timer::WaitTime(0.5f);
  static platform::async::WaitForSeconds WaitTime(float time) { return platform::async::WaitForSeconds(time); }
  static platform::async::WaitForSecondsRealtime WaitTimeUnscaled(float time) {
    return platform::async::WaitForSecondsRealtime(time);
  }

  // Free-standing waits. A time of 0 or less calls back before returning.
  static void WaitTime(float time, Callback onComplete);
  static void WaitTimeUnscaled(float time, Callback onComplete);
  static void WaitTime(float time, Callback onComplete, IScheduler& scheduler);

  // Bound waits: replace the object's earlier wait and end with the object. A time of
  // 0 or less, or an object that is gone, calls back at once.
  static void WaitTime(float time, GameObject* target, Callback onComplete);
  static void WaitTimeUnscaled(float time, GameObject* target, Callback onComplete);
  static void WaitTime(float time, GameObject* target, Callback onComplete, IScheduler& scheduler);

  // Drops every wait (bound ones first) and ends everything in SubscriptionSet.
  static void Clear();

  // Free-standing waits live here; other code adds long-running subscriptions so that
  // they end with the scene.
  static platform::async::CompositeDisposable& SubscriptionSet();
  // Objects with a pending bound wait.
  static std::size_t BoundCount();
  static bool HasBoundWait(const GameObject* target);

 private:
  struct Bound {
    platform::engine::Handle<GameObject> target;
    platform::async::DisposablePtr subscription;
  };
  static std::map<uint64_t, Bound>& TimerList();
};

}  // namespace Orvane::Utility
