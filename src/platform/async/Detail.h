#pragma once
// Shared plumbing of the coroutine types: how a suspended coroutine is resumed and who
// owns it. Every sequence and task frame carries a Life: it turns false when the
// coroutine is stopped, or when the component that owns it is destroyed, and a frame
// whose Life is over is never resumed again, whatever still holds its handle.
//
// Ownership is ambient: while a coroutine runs, the Life it was resumed with is
// current, and a task created then belongs to the same owner. A component's sequences
// set it, and so does Run(owner, ...) (see Task.h).
#include <coroutine>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace platform::engine {
class Component;
}

namespace platform::async::detail {

struct Life {
  bool alive = true;
  // A started sequence's life: its record holds it until a sweep frees it, and no sweep
  // runs while a coroutine does, so a resumption need not hold a reference of its own.
  bool held = false;
  engine::Component* owner = nullptr;  // the component the coroutine belongs to, if any
  std::shared_ptr<engine::ObjectLife> ownerLife;
  bool Alive() const { return alive && (!ownerLife || ownerLife->alive); }
};

// Memory for sequence frames and their small shared records, from per-thread free lists
// by size class: a sequence started again and again (a fade on each use, say) takes the
// block the last one gave back instead of asking the heap. Blocks are kept for reuse
// until the thread ends; sizes past the largest class go to the heap as usual.
void* PooledAllocate(std::size_t size);
void PooledRelease(void* block, std::size_t size) noexcept;

template <typename T>
struct PooledAllocator {
  using value_type = T;
  PooledAllocator() = default;
  template <typename U>
  PooledAllocator(const PooledAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(PooledAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PooledRelease(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const PooledAllocator<U>&) const noexcept {
    return true;
  }
};

// Depth of coroutine resumptions on the stack; a stopped frame is freed only when
// none is running.
inline int& ResumeDepth() {
  static int depth = 0;
  return depth;
}

// The Life of the coroutine running now (nullptr outside any, or in an unowned one).
inline const Life*& CurrentLife() {
  static const Life* current = nullptr;
  return current;
}

// Makes `life` current for a scope (a Run(owner, ...) call).
class LifeScope {
 public:
  explicit LifeScope(const Life* life) : previous_(CurrentLife()) { CurrentLife() = life; }
  ~LifeScope() { CurrentLife() = previous_; }
  LifeScope(const LifeScope&) = delete;
  LifeScope& operator=(const LifeScope&) = delete;

 private:
  const Life* previous_;
};

template <typename P>
concept HasLife = requires(P& p) {
  { p.life } -> std::convertible_to<std::shared_ptr<Life>>;
};

template <typename P>
std::shared_ptr<Life> LifeOf(std::coroutine_handle<P> h) {
  if constexpr (HasLife<P>)
    return h.promise().life;
  else
    return nullptr;
}

// The coroutine's life record, not copied (nullptr for one without).
template <typename P>
Life* LifePtr(std::coroutine_handle<P> h) {
  if constexpr (HasLife<P>)
    return h.promise().life.get();
  else
    return nullptr;
}

// Resumes h with `life` current; the caller sees to it that `life` outlives the
// resumption (held, or referenced from the caller's stack).
inline void ResumeWith(std::coroutine_handle<> h, const Life* life) {
  ++ResumeDepth();
  struct Down {
    const Life* previous;
    ~Down() {
      --ResumeDepth();
      CurrentLife() = previous;
    }
  } down{CurrentLife()};
  CurrentLife() = life;
  h.resume();
}

inline void Resume(std::coroutine_handle<> h, const std::shared_ptr<Life>& life) {
  if (life && !life->Alive()) return;
  if (!life || life->held) {
    ResumeWith(h, life.get());
    return;
  }
  std::shared_ptr<Life> keep = life;  // the frame may drop its own reference
  ResumeWith(h, keep.get());
}

// The engine's record of a task frame, so that none outlives its owner or the engine.
struct FrameList;
struct FrameNode {
  FrameNode* prev = nullptr;
  FrameNode* next = nullptr;
  FrameList* list = nullptr;
  std::coroutine_handle<> handle;
  std::shared_ptr<Life> life = std::make_shared<Life>();
  void (*cancel)(FrameNode&) = nullptr;  // completes the task as cancelled
  void Unlink();
};
struct FrameList {
  FrameNode* head = nullptr;
  size_t size = 0;
  void Push(FrameNode& node);
};

// Registers a task frame with the running engine, bound to the current owner when
// there is one. Without an engine the frame is not tracked.
void AdoptFrame(FrameNode& node);

}  // namespace platform::async::detail
