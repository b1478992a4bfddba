#pragma once
// A small multicast callback list. Handlers may connect or disconnect (themselves or
// others) while it is being emitted: a handler added during Emit is first called on
// the next Emit, a removed one is not called again.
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
    slots_.push_back({id, std::move(handler)});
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
      if (s.id == id) s.handler = nullptr;
    if (emitting_ == 0) Compact();
  }
  void Emit(Args... args) {
    ++emitting_;
    size_t n = slots_.size();
    for (size_t i = 0; i < n && i < slots_.size(); ++i) {
      if (!slots_[i].handler) continue;
      Handler h = slots_[i].handler;  // copy: the slot may be cleared by the handler
      h(args...);
    }
    if (--emitting_ == 0) Compact();
  }
  void Clear() {
    for (auto& s : slots_) s.handler = nullptr;
    if (emitting_ == 0) slots_.clear();
  }
  bool Empty() const {
    for (auto& s : slots_)
      if (s.handler) return false;
    return true;
  }

 private:
  struct Slot {
    uint64_t id;
    Handler handler;
  };
  void Compact() { std::erase_if(slots_, [](const Slot& s) { return !s.handler; }); }
  std::vector<Slot> slots_;
  uint64_t lastId_ = 0;
  int emitting_ = 0;
};

}  // namespace platform::engine
