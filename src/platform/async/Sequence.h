#pragma once
// Sequence: a frame-driven coroutine run by a component, like
//   Sequence Fade() { for (...) { ...; co_await NextFrame(); } co_await WaitForSeconds(1); }
//   StartCoroutine(*this, Fade());
// It runs at once up to its first wait, then resumes from the engine's frame.
// It stops (is never resumed again) when its component is disabled or destroyed, or on
// StopCoroutine. A sequence can await another (co_await Child()), which runs inside it
// and stops with it, and can await tasks and completion sources. An exception that
// leaves a child reaches its parent; one that leaves the outermost sequence is logged.
// A task started inside a sequence belongs to the sequence's component (see Task.h).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/async/Detail.h"

namespace platform::engine {
class Component;
}

namespace platform::async {

class Sequence {
 public:
  struct promise_type {
    std::shared_ptr<detail::Life> life;  // shared by the whole chain of nested sequences
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    std::function<void()> onRootDone;

    static void* operator new(std::size_t size) { return detail::PooledAllocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::PooledRelease(frame, size); }

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          if (p.life && !p.life->Alive()) return std::noop_coroutine();
          return p.continuation;
        }
        if (p.onRootDone) p.onRootDone();
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (h_) h_.destroy();
  }

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }

  // Awaited from another coroutine: runs this one inside it.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
    h_.promise().life = detail::LifeOf(parent);
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  Handle Handle_() const { return h_; }

 private:
  explicit Sequence(Handle h) : h_(h) {}
  Handle h_;
};

// A running sequence; stays valid (and reports not running) after it ends.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool IsRunning() const;
  uint64_t Id() const { return id_; }

 private:
  friend SequenceHandle StartCoroutine(engine::Component&, Sequence);
  SequenceHandle(std::weak_ptr<detail::Life> life, uint64_t id, std::shared_ptr<bool> finished)
      : life_(std::move(life)), id_(id), finished_(std::move(finished)) {}
  std::weak_ptr<detail::Life> life_;
  uint64_t id_ = 0;
  std::shared_ptr<bool> finished_;
};

// Starts the sequence on the component (which must be active and enabled; otherwise
// an error is logged and nothing runs).
SequenceHandle StartCoroutine(engine::Component& owner, Sequence sequence);
void StopCoroutine(const SequenceHandle& handle);
void StopAllCoroutines(engine::Component& owner);
// Sequences the component runs now.
size_t RunningCoroutineCount(engine::Component& owner);
// Sequences every component runs now.
size_t RunningCoroutineCount();
// The sequences' frames and life blocks of this thread made and not yet released: a check
// that a closed scene left none behind.
size_t LivePooledBlocks();

}  // namespace platform::async
