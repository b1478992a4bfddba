/*
 * Runs posted jobs one at a time on a thread that the first Post starts.
 */
#include "platform/sdk/SdkWorker.h"

#include <chrono>

namespace platform::sdk {

void SdkWorker::Post(int delayMs, std::function<void()> work) {
  std::lock_guard lock(mutex_);
  if (!thread_.joinable()) {
    // Cleared before the thread starts, or Loop would return at once after an earlier Stop.
    stop_ = false;
    thread_ = std::thread([this] { Loop(); });
  }
  queue_.push_back([delayMs, work = std::move(work)] {
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    work();
  });
  ++pending_;
  wake_.notify_all();
}

void SdkWorker::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return pending_ == 0; });
}

void SdkWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  queue_.clear();
  pending_ = 0;
  idle_.notify_all();
}

void SdkWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    auto work = std::move(queue_.front());
    queue_.pop_front();
    // Run unlocked, so a job can itself call Post.
    lock.unlock();
    work();
    lock.lock();
    // Lowered only after the job has run, so Flush also waits for the one in progress.
    --pending_;
    idle_.notify_all();
  }
}

}  // namespace platform::sdk
