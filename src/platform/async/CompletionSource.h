#pragma once
// Completion sources: a Task completed from outside, by a callback.
// CompletionSource<T>: completed, failed or cancelled once (first wins, later tries
// return false), awaitable any number of times; completing resumes every awaiter at
// once, on the caller's stack. Copies share one source, so callbacks can capture it.
// AutoResetCompletionSource<T>: taken from a pool by Create(), awaited once, back in
// the pool when the await has taken its result. Each use has its own version: a late
// completion addressed to an earlier use is dropped and cannot complete a later wait.
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/ProcessState.h"

namespace platform::async {

template <typename T = void>
class CompletionSource {
 public:
  CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    return state_->TrySetValue(std::move(value));
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    return state_->TrySetValue({});
  }
  bool TrySetException(std::exception_ptr error) { return state_->TrySetError(std::move(error)); }
  bool TrySetCanceled() { return state_->TrySetError(std::make_exception_ptr(OperationCanceledException())); }

  bool IsCompleted() const { return state_->done; }
  Task<T> GetTask() const { return Task<T>(state_); }
  detail::StateAwaiter<T> operator co_await() const { return detail::StateAwaiter<T>(state_); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <typename T>
struct PooledSlot {
  uint32_t version = 1;
  bool awaited = false;  // Task() was taken for this version
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

// Process-wide, one per result type; emptied by ResetProcessState().
template <typename T>
std::vector<std::shared_ptr<PooledSlot<T>>>& Pool() {
  static std::vector<std::shared_ptr<PooledSlot<T>>> pool;
  static const bool registered =
      engine::ProcessState::Register(std::string("async.pooled_sources.") + typeid(T).name(), [] { pool.clear(); });
  (void)registered;
  return pool;
}

constexpr size_t kMaxPooled = 256;

}  // namespace detail

template <typename T = void>
class AutoResetCompletionSource {
 public:
  AutoResetCompletionSource() = default;

  // A source from the pool (a new one when the pool is empty).
  static AutoResetCompletionSource Create() {
    auto& pool = detail::Pool<T>();
    std::shared_ptr<detail::PooledSlot<T>> slot;
    if (!pool.empty()) {
      slot = std::move(pool.back());
      pool.pop_back();
    } else {
      slot = std::make_shared<detail::PooledSlot<T>>();
    }
    return AutoResetCompletionSource(slot, slot->version);
  }
  static size_t PoolSize() { return detail::Pool<T>().size(); }

  uint32_t Version() const { return version_; }
  // This handle still addresses the current use of its pooled source.
  bool IsCurrent() const { return slot_ && slot_->version == version_; }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    return IsCurrent() && slot_->state->TrySetValue(std::move(value));
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    return IsCurrent() && slot_->state->TrySetValue({});
  }
  bool TrySetException(std::exception_ptr error) {
    return IsCurrent() && slot_->state->TrySetError(std::move(error));
  }
  bool TrySetCanceled() {
    return IsCurrent() && slot_->state->TrySetError(std::make_exception_ptr(OperationCanceledException()));
  }

  // The one await of this use. Throws std::logic_error for a second await or a
  // handle whose use has ended.
  Task<T> GetTask() const {
    if (!IsCurrent()) throw std::logic_error("auto-reset completion source: this use has ended");
    if (slot_->awaited) throw std::logic_error("auto-reset completion source: awaited twice");
    slot_->awaited = true;
    return AwaitOnce(slot_, version_);
  }

 private:
  AutoResetCompletionSource(std::shared_ptr<detail::PooledSlot<T>> slot, uint32_t version)
      : slot_(std::move(slot)), version_(version) {}

  // Takes the result, resets the slot to a fresh version and returns it to the pool.
  static detail::Stored<T> Take(const std::shared_ptr<detail::PooledSlot<T>>& slot) {
    auto state = slot->state;
    slot->state = std::make_shared<detail::TaskState<T>>();
    slot->awaited = false;
    ++slot->version;
    auto& pool = detail::Pool<T>();
    if (pool.size() < detail::kMaxPooled) pool.push_back(slot);
    return state->Get();
  }

  static Task<T> AwaitOnce(std::shared_ptr<detail::PooledSlot<T>> slot, uint32_t) {
    // Wait for this use's outcome without taking it; Take() resets the slot first,
    // so a failure rethrown from it still leaves the slot back in the pool.
    co_await detail::DoneAwaiter<T>(slot->state);
    if constexpr (std::is_void_v<T>) {
      Take(slot);
      co_return;
    } else {
      co_return Take(slot);
    }
  }

  std::shared_ptr<detail::PooledSlot<T>> slot_;
  uint32_t version_ = 0;
};

}  // namespace platform::async
