/*
 * Runs callbacks after a delay, with or without a scene object that owns the wait. Free-standing
 * waits sit in a shared disposable set; bound waits sit in a map keyed by the object's instance
 * id, which is how a newer wait finds the older one. Each wait takes itself out of its container
 * before its callback runs, so the callback may start new waits or clear them all.
 */
#include "core/Timer.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/ProcessState.h"

namespace Orvane::Utility {

using platform::async::DisposablePtr;

namespace {
// Longer waits are held at about a century, far beyond any session: in nanoseconds they
// would pass 64 bits, wrap round and fire at once.
int64_t DelayNanos(float time) {
  // 3,153,600,000 seconds are about 3.15e18 nanoseconds, below the int64_t limit of about 9.22e18.
  // A NaN time fails the comparison and gets this limit too.
  constexpr double kLongestSeconds = 100.0 * 365 * 86400;
  return platform::engine::SecondsToNanos(time < kLongestSeconds ? time : kLongestSeconds);
}

[[maybe_unused]] const bool kResetRegistered = platform::engine::ProcessState::Register("core.timer", [] { Timer::Clear(); });
}  // namespace

// Created on first use, so it doesn't depend on the initialization order of other statics.
platform::async::CompositeDisposable& Timer::SubscriptionSet() {
  static platform::async::CompositeDisposable set;
  return set;
}

std::map<uint64_t, Timer::Bound>& Timer::TimerList() {
  static std::map<uint64_t, Bound> list;
  return list;
}

void Timer::WaitTime(float time, Callback onComplete) {
  WaitTime(time, std::move(onComplete), platform::async::Scheduler::MainThread());
}

void Timer::WaitTimeUnscaled(float time, Callback onComplete) {
  WaitTime(time, std::move(onComplete), platform::async::Scheduler::MainThreadIgnoreTimeScale());
}

void Timer::WaitTime(float time, Callback onComplete, IScheduler& scheduler) {
  if (time <= 0) {
    if (onComplete) onComplete();
    return;
  }
  // The callback needs the subscription that Schedule has yet to return, so it reads it through
  // this shared slot, filled in afterwards.
  auto self = std::make_shared<DisposablePtr>();
  auto fired = std::make_shared<bool>(false);
  DisposablePtr subscription =
      scheduler.Schedule(DelayNanos(time), [self, fired, onComplete = std::move(onComplete)] {
        *fired = true;
        if (*self) {
          SubscriptionSet().Remove(*self);
          self->reset();
        }
        if (onComplete) onComplete();
      });
  // If the scheduler ran the callback inside Schedule, the wait is over and must not be added to
  // the set.
  if (*fired) return;
  *self = subscription;
  SubscriptionSet().Add(subscription);
}

void Timer::WaitTime(float time, GameObject* target, Callback onComplete) {
  WaitTime(time, target, std::move(onComplete), platform::async::Scheduler::MainThread());
}

void Timer::WaitTimeUnscaled(float time, GameObject* target, Callback onComplete) {
  WaitTime(time, target, std::move(onComplete), platform::async::Scheduler::MainThreadIgnoreTimeScale());
}

// The immediate path leaves the list alone, so an earlier wait of the same object stays pending.
void Timer::WaitTime(float time, GameObject* target, Callback onComplete, IScheduler& scheduler) {
  if (time <= 0 || target == nullptr || !target->IsAlive() || target->IsDestroyRequested()) {
    if (onComplete) onComplete();
    return;
  }
  auto& list = TimerList();
  // Entries of objects destroyed meanwhile have already ended; forget them.
  std::erase_if(list, [](const auto& entry) { return !entry.second.target; });

  const uint64_t key = target->InstanceId();
  auto self = std::make_shared<DisposablePtr>();
  platform::engine::Handle<GameObject> handle(target);
  DisposablePtr timer =
      scheduler.Schedule(DelayNanos(time), [key, self, handle, onComplete = std::move(onComplete)] {
        if (handle) {
          auto& entries = TimerList();
          auto it = entries.find(key);
          // Only the wait still registered for the object may remove the entry; one that has been
          // replaced must not erase its successor.
          if (it != entries.end() && it->second.subscription == *self) {
            DisposablePtr ended = std::move(it->second.subscription);
            entries.erase(it);
            ended->Dispose();
          }
        }
        if (onComplete) onComplete();
      });
  // Ties the wait to the object's lifetime; the list and the slot hold this bound subscription,
  // which the comparison in the callback relies on.
  DisposablePtr bound = platform::async::AddTo(timer, *target);
  *self = bound;

  auto it = list.find(key);
  if (it != list.end()) {
    // The new wait is stored before the old one is disposed, so the map is already up to date when
    // disposal runs.
    DisposablePtr earlier = std::move(it->second.subscription);
    it->second = Bound{handle, bound};
    earlier->Dispose();
  } else {
    list.emplace(key, Bound{handle, bound});
  }
}

void Timer::Clear() {
  // Moved to a local first, so disposal can't alter the map being walked. The clear that follows
  // is needed because a moved-from map has no guaranteed content.
  auto bound = std::move(TimerList());
  TimerList().clear();
  for (auto& [key, entry] : bound)
    if (entry.subscription) entry.subscription->Dispose();
  SubscriptionSet().Clear();
}

// Skips entries of destroyed objects, which stay in the list until the next bound wait is
// scheduled or Clear runs.
std::size_t Timer::BoundCount() {
  std::size_t n = 0;
  for (const auto& [key, entry] : TimerList())
    if (entry.target) ++n;
  return n;
}

bool Timer::HasBoundWait(const GameObject* target) {
  if (target == nullptr) return false;
  auto it = TimerList().find(target->InstanceId());
  return it != TimerList().end() && it->second.target;
}

}  // namespace Orvane::Utility
