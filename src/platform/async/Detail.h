#pragma once
// Shared plumbing of the coroutine types: how a suspended coroutine is resumed.
// A sequence (see Sequence.h) carries a Life that turns false when it is stopped;
// a stopped sequence is never resumed, whatever still holds its handle.
#include <coroutine>
#include <memory>
#include <type_traits>

namespace platform::async::detail {

struct Life {
  bool alive = true;
};

// Depth of sequence resumptions on the stack; a stopped sequence's frame is freed
// only when none is running.
inline int& ResumeDepth() {
  static int depth = 0;
  return depth;
}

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

inline void Resume(std::coroutine_handle<> h, const std::shared_ptr<Life>& life) {
  if (life && !life->alive) return;
  ++ResumeDepth();
  struct Down {
    ~Down() { --ResumeDepth(); }
  } down;
  h.resume();
}

}  // namespace platform::async::detail
