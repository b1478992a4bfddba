#pragma once
// Task<T>: an awaitable coroutine that starts at once and runs until its first wait.
// Its outcome (a value, an exception, or a cancellation) is shared: a Task may be
// awaited any number of times, and every awaiter resumes synchronously when it ends.
//   Task<int> Load() { co_await Delay(1.0f); co_return 5; }
//
// Every task frame has an owner. A task created while a component's sequence runs, or
// inside Run(component, ...), belongs to that component: when the component is
// destroyed the task ends as cancelled and its frame never resumes into it. A task
// created anywhere else belongs to the engine: whatever is still suspended at shutdown
// is destroyed there, so no frame leaks.
//   Run(*this, [this] { return LoadAndShow(); }).Forget();
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/Detail.h"
#include "platform/engine/Component.h"

namespace platform::async {

namespace detail {

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// The outcome of a task or completion source and the continuations waiting on it.
template <typename T>
struct TaskState {
  std::optional<Stored<T>> value;
  std::exception_ptr error;
  bool done = false;
  uint64_t lastId = 0;
  std::vector<std::pair<uint64_t, std::function<void()>>> continuations;

  uint64_t AddContinuation(std::function<void()> fn) {
    uint64_t id = ++lastId;
    continuations.emplace_back(id, std::move(fn));
    return id;
  }
  void RemoveContinuation(uint64_t id) {
    std::erase_if(continuations, [id](auto& p) { return p.first == id; });
  }
  // Resumes every awaiter at once, in the order they began to wait.
  void Finish() {
    done = true;
    auto list = std::move(continuations);
    continuations.clear();
    for (auto& [id, fn] : list) fn();
  }
  bool TrySetValue(Stored<T> v) {
    if (done) return false;
    value.emplace(std::move(v));
    Finish();
    return true;
  }
  bool TrySetError(std::exception_ptr e) {
    if (done) return false;
    error = std::move(e);
    Finish();
    return true;
  }
  bool IsCanceled() const {
    if (!error) return false;
    try {
      std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
      return true;
    } catch (...) {
      return false;
    }
  }
  // The value, or the stored exception rethrown.
  Stored<T> Get() const {
    if (error) std::rethrow_exception(error);
    return *value;
  }
};

// Awaits a TaskState; leaving the wait (the awaiting frame destroyed) unhooks it.
template <typename T>
class StateAwaiter {
 public:
  explicit StateAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
  StateAwaiter(StateAwaiter&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
  ~StateAwaiter() {
    if (id_ && state_) state_->RemoveContinuation(id_);
  }
  bool await_ready() const noexcept { return state_->done; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto life = LifeOf(h);
    id_ = state_->AddContinuation([this, h, life] {
      id_ = 0;
      Resume(h, life);
    });
  }
  T await_resume() {
    if constexpr (std::is_void_v<T>)
      state_->Get();
    else
      return state_->Get();
  }

 private:
  std::shared_ptr<TaskState<T>> state_;
  uint64_t id_ = 0;
};

// Waits for the outcome without taking it.
template <typename T>
class DoneAwaiter : public StateAwaiter<T> {
 public:
  using StateAwaiter<T>::StateAwaiter;
  void await_resume() const noexcept {}
};

}  // namespace detail

template <typename T = void>
class Task;

namespace detail {

template <typename T>
struct TaskPromiseBase : FrameNode {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

  TaskPromiseBase() { cancel = &CancelFrame; }
  ~TaskPromiseBase() { Unlink(); }
  static void CancelFrame(FrameNode& node) {
    static_cast<TaskPromiseBase&>(node).state->TrySetError(std::make_exception_ptr(OperationCanceledException()));
  }

  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
      // The outcome is already in the shared state; free the frame, then wake awaiters.
      auto st = h.promise().state;
      h.destroy();
      if (!st->done) st->Finish();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  // A task cancelled by its owner's end keeps that outcome.
  void unhandled_exception() {
    if (!state->done) state->error = std::current_exception();
  }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
  Task<T> get_return_object();
  template <typename U>
  void return_value(U&& v) {
    if (!this->state->done) this->state->value.emplace(std::forward<U>(v));
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  Task<void> get_return_object();
  void return_void() {
    if (!state->done) state->value.emplace();
  }
};

}  // namespace detail

template <typename T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using State = detail::TaskState<T>;

  Task() = default;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // A task that is already complete.
  template <typename U = T>
    requires(!std::is_void_v<U>)
  static Task FromResult(U value) {
    auto s = std::make_shared<State>();
    s->TrySetValue(std::move(value));
    return Task(s);
  }
  static Task Completed()
    requires std::is_void_v<T>
  {
    auto s = std::make_shared<State>();
    s->TrySetValue({});
    return Task(s);
  }
  static Task FromException(std::exception_ptr e) {
    auto s = std::make_shared<State>();
    s->TrySetError(std::move(e));
    return Task(s);
  }
  static Task Canceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

  bool Valid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return state_ && state_->done && state_->error && !state_->IsCanceled(); }
  bool IsCanceled() const { return state_ && state_->done && state_->IsCanceled(); }
  bool IsCompletedSuccessfully() const { return state_ && state_->done && !state_->error; }
  // The outcome of a completed task: the value, or its exception rethrown.
  detail::Stored<T> Result() const { return state_->Get(); }
  // Lets the task run on unobserved; a failure other than cancellation is logged.
  void Forget() const;
  // Runs fn(task) when the task ends (at once when it has ended).
  void ContinueWith(std::function<void(const Task&)> fn) const {
    if (state_->done) {
      fn(*this);
      return;
    }
    Task self = *this;
    state_->AddContinuation([self, fn = std::move(fn)] { fn(self); });
  }

  detail::StateAwaiter<T> operator co_await() const { return detail::StateAwaiter<T>(state_); }
  const std::shared_ptr<State>& StatePtr() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

namespace detail {
void LogUnobserved(std::exception_ptr error);

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
  this->handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
  AdoptFrame(*this);
  return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
  handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
  AdoptFrame(*this);
  return Task<void>(state);
}
}  // namespace detail

template <typename T>
void Task<T>::Forget() const {
  // No copy of the task in its own continuation: a forgotten task that never ends
  // (still waiting at exit) would keep itself alive. The continuation runs only
  // from this state's Finish, so the state is there when it does.
  State* state = state_.get();
  auto check = [state] {
    if (state->error && !state->IsCanceled()) detail::LogUnobserved(state->error);
  };
  if (state->done) {
    check();
    return;
  }
  state->AddContinuation(std::move(check));
}

// Ends when every task has ended; the values in the tasks' order. A failure is
// rethrown once the tasks before it have ended.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> values;
  values.reserve(tasks.size());
  for (auto& t : tasks) values.push_back(co_await t);
  co_return values;
}
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  for (auto& t : tasks) co_await t;
}

// Ends with the index of the first task to end (its failure does not propagate).
// No tasks: never ends.
template <typename T>
Task<size_t> WhenAny(std::vector<Task<T>> tasks) {
  auto first = std::make_shared<detail::TaskState<size_t>>();
  for (size_t i = 0; i < tasks.size(); ++i) {
    std::weak_ptr<detail::TaskState<size_t>> weak = first;
    tasks[i].ContinueWith([weak, i](const Task<T>&) {
      if (auto s = weak.lock()) s->TrySetValue(i);
    });
  }
  co_return co_await Task<size_t>(first);
}

// Calls make() (which starts a task) with `owner` as the task's owner: the task, and
// every task it starts, ends as cancelled when the owner is destroyed and never
// resumes into it. An owner that is already gone gets a task that never runs on.
template <typename F>
auto Run(engine::Component& owner, F&& make) -> std::invoke_result_t<F&> {
  detail::Life life;
  life.owner = &owner;
  life.ownerLife = static_cast<engine::Object&>(owner).Life();
  detail::LifeScope scope(&life);
  return make();
}

}  // namespace platform::async
