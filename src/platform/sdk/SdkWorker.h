#pragma once
// The thread an SDK stand-in answers from: one worker per stand-in, answering in order,
// each answer after its delay, like the real SDKs that call back off the main thread.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform::sdk {

class SdkWorker {
 public:
  ~SdkWorker() { Stop(); }
  // Runs work on the worker after delayMs (0: at once).
  void Post(int delayMs, std::function<void()> work);
  // Waits until everything posted so far has run (tests).
  void Flush();
  // Drops what is queued and ends the thread; the next Post starts a new one.
  void Stop();

 private:
  void Loop();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t pending_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

// A thread-safe event of an SDK: handlers added and removed on the main thread,
// raised from the worker. A handler removed before a raise is not called by it.
template <typename... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;
  int Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  void Raise(Args... args) const {
    std::vector<std::pair<int, Handler>> copy;
    {
      std::lock_guard lock(mutex_);
      copy = handlers_;
    }
    for (auto& [id, handler] : copy) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace platform::sdk
