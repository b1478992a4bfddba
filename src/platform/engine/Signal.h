#pragma once
// A small multicast callback list. Handlers may connect or disconnect (themselves or
// others) while it is being emitted: a handler added during Emit is first called on
// the next Emit, a removed one is not called again.
//
// Emit calls each handler in place and allocates nothing: while an Emit runs, a
// disconnected handler is only marked (it may be the one running) and a new one waits
// in a side list, so no running handler is moved or destroyed under itself.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::engine {

template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  uint64_t Connect(Handler handler) {
    uint64_t id = ++lastId_;
    if (!handler) return id;
    (emitting_ == 0 ? slots_ : added_).push_back({id, std::move(handler)});
    return id;
  }
  // A handler that does not care for the arguments.
  template <typename F>
    requires(sizeof...(Args) > 0 && std::is_invocable_v<F&> && !std::is_invocable_v<F&, Args...>)
  uint64_t Connect(F handler) {
    return Connect(Handler([h = std::move(handler)](Args...) mutable { h(); }));
  }
  void Disconnect(uint64_t id) {
    for (auto& s : slots_)
      if (s.id == id) s.id = 0;
    for (auto& s : added_)
      if (s.id == id) s.id = 0;
    if (emitting_ == 0) Compact();
  }
  void Emit(Args... args) {
    // Nothing waits in added_ outside an Emit; most objects' signals have no handler.
    if (slots_.empty()) return;
    ++emitting_;
    const size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
      if (slots_[i].id == 0) continue;
      slots_[i].handler(args...);
    }
    if (--emitting_ == 0) Compact();
  }
  void Clear() {
    for (auto& s : slots_) s.id = 0;
    for (auto& s : added_) s.id = 0;
    if (emitting_ == 0) Compact();
  }
  bool Empty() const {
    for (auto& s : slots_)
      if (s.id != 0) return false;
    for (auto& s : added_)
      if (s.id != 0) return false;
    return true;
  }

 private:
  struct Slot {
    uint64_t id;  // 0 once disconnected
    Handler handler;
  };
  void Compact() {
    std::erase_if(slots_, [](const Slot& s) { return s.id == 0; });
    if (added_.empty()) return;
    for (auto& s : added_)
      if (s.id != 0) slots_.push_back(std::move(s));
    added_.clear();
  }
  std::vector<Slot> slots_;
  std::vector<Slot> added_;  // connected during an Emit
  uint64_t lastId_ = 0;
  int emitting_ = 0;
};

}  // namespace platform::engine
