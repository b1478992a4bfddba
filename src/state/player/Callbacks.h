#pragma once
// A list of handlers raised in the order they were added. Handlers may add or remove
// handlers while the list runs; those changes count from the next raise.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Orvane {

template <class... Args>
class Callbacks {
 public:
  using Handler = std::function<void(Args...)>;

  // The returned id removes the handler again.
  int64_t Add(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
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
    const auto copy = handlers_;
    for (const auto& entry : copy)
      if (entry.second) entry.second(args...);
  }

 private:
  std::vector<std::pair<int64_t, Handler>> handlers_;
  int64_t lastId_ = 0;
};

}  // namespace Orvane
