#include "platform/async/OffFrame.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/async/Runtime.h"
#include "platform/engine/World.h"

namespace platform::async {
namespace {

// The engine a job was started in, for as long as it runs: its shutdown closes the
// channel under the lock the worker posts under, so nothing lands in a world that is gone.
struct Channel {
  std::mutex mutex;
  engine::World* world = nullptr;
  bool closed = false;
};

struct ChannelExtension : Runtime::Extension {
  std::shared_ptr<Channel> channel = std::make_shared<Channel>();
  void OnShutdown() override {
    std::lock_guard lock(channel->mutex);
    channel->closed = true;
    channel->world = nullptr;
  }
};

// One worker, started at the first job; jobs run in the order they came.
class Worker {
 public:
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    ++pending_;
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    wake_.notify_one();
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_ == 0; });
  }

 private:
  void Loop() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      job();
      job = nullptr;
      {
        std::lock_guard lock(mutex_);
        --pending_;
      }
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  std::size_t pending_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

}  // namespace

namespace detail {

void RunOnWorker(std::function<std::function<void()>()> work) {
  Runtime* runtime = Runtime::TryGet();
  if (!runtime) {
    work()();
    return;
  }
  std::shared_ptr<Channel> channel = runtime->Ext<ChannelExtension>().channel;
  {
    std::lock_guard lock(channel->mutex);
    if (channel->closed) return;
    channel->world = &engine::World::Current();
  }
  TheWorker().Post([work = std::move(work), channel]() mutable {
    std::function<void()> deliver = work();
    std::lock_guard lock(channel->mutex);
    if (!channel->closed) channel->world->Post(std::move(deliver));
  });
}

}  // namespace detail

void WaitForOffFrameWork() { TheWorker().WaitIdle(); }

}  // namespace platform::async
