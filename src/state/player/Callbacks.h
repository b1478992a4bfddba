#pragma once
// A list of handlers raised in the order they were added. Handlers may add or remove
// handlers while the list runs; those changes count from the next raise. A raise holds
// its own references to the handlers, so a handler may even destroy the list itself.
// A raise allocates nothing for lists of up to kInlineRaise handlers (a raise happens
// every hit and every death in battle); a longer list holds its references in a vector
// kept per thread and per nesting depth, so a raise from inside a handler gets its own
// and nothing is allocated once the vectors have grown.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane {

template <class... Args>
class Callbacks {
 public:
  using Handler = std::function<void(Args...)>;
  static constexpr std::size_t kInlineRaise = 8;

  // The returned id removes the handler again.
  int64_t Add(Handler handler) {
    handlers_.push_back({++lastId_, std::make_shared<const Handler>(std::move(handler))});
    return lastId_;
  }
  Callbacks& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Remove(int64_t id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->first == id) {
        handlers_.erase(it);
        return;
      }
    }
  }
  void Clear() { handlers_.clear(); }
  std::size_t Count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    const std::size_t count = handlers_.size();
    if (count <= kInlineRaise) {
      std::array<std::shared_ptr<const Handler>, kInlineRaise> held;
      for (std::size_t i = 0; i < count; ++i) held[i] = handlers_[i].second;
      Run(held.data(), count, args...);
      return;
    }
    const Raise raise;
    for (const auto& entry : handlers_) raise.held.push_back(entry.second);
    Run(raise.held.data(), count, args...);
  }

 private:
  using Held = std::vector<std::shared_ptr<const Handler>>;
  // The held vector of this nesting depth; it is emptied and the depth left when the
  // raise ends, also by an exception.
  struct Raise {
    Raise() : held(Take()) {}
    ~Raise() {
      held.clear();
      --Depth();
    }
    Raise(const Raise&) = delete;
    Raise& operator=(const Raise&) = delete;
    Held& held;
  };
  static std::size_t& Depth() {
    thread_local std::size_t depth = 0;
    return depth;
  }
  static Held& Take() {
    // Boxed, so a deeper raise growing the pool moves no vector a shallower one holds.
    thread_local std::vector<std::unique_ptr<Held>> pool;
    const std::size_t depth = Depth();
    if (depth == pool.size()) pool.push_back(std::make_unique<Held>());
    ++Depth();
    return *pool[depth];
  }

  static void Run(const std::shared_ptr<const Handler>* held, std::size_t count, Args&... args) {
    for (std::size_t i = 0; i < count; ++i)
      if (*held[i]) (*held[i])(args...);
  }

  std::vector<std::pair<int64_t, std::shared_ptr<const Handler>>> handlers_;
  int64_t lastId_ = 0;
};

}  // namespace Orvane
