#include "platform/async/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/async/Detail.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::async {
namespace {

// Runs a wait's resumer or callback; an exception is logged and goes no further.
template <typename F>
[[gnu::always_inline]] inline void Invoke(const F& f) {
  try {
    f();
  } catch (const std::exception& ex) {
    engine::Log::Exception(std::string("wait callback: ") + ex.what());
  } catch (...) {
    engine::Log::Exception("wait callback: unknown exception");
  }
}

bool DueAfter(const auto& a, const auto& b) { return a.due > b.due || (a.due == b.due && a.id > b.id); }

// After the asset pump: a load and a wait due in the same frame complete in that order.
[[maybe_unused]] const bool kDeclared = engine::DeclareService<Runtime>(
    "async.runtime", 200, engine::kFixedStepEnd | engine::kFrameUpdate | engine::kEndOfFrame);

}  // namespace

Runtime* Runtime::TryGet() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->TryGetService<Runtime>() : nullptr;
}

Runtime::~Runtime() = default;

[[gnu::always_inline]] inline void Runtime::Fire(WaitId id) {
  const size_t index = id & kSlotMask;
  if (index >= slots_.size() || slots_[index].id != id) return;  // cancelled
  Slot& slot = slots_[index];
  const Resumer resumer = std::exchange(slot.resumer, {});
  slot.id = 0;
  freeSlots_.push_back(static_cast<uint32_t>(index));
  --pending_;
  // A resumed coroutine (most waits) needs no callback object on the way.
  if (resumer.fn) {
    Invoke(resumer);
    return;
  }
  Callback cb = std::move(slot.callback);
  slot.callback = nullptr;
  Invoke(cb);
}

void Runtime::GrowLater() {
  const uint64_t room = laterMask_ + 1 == 0 ? 16 : (laterMask_ + 1) * 2;
  auto grown = std::make_unique<Later[]>(room);
  for (uint64_t n = laterHead_; n < laterTail_; ++n) grown[n & (room - 1)] = later_[n & laterMask_];
  later_ = std::move(grown);
  laterMask_ = room - 1;
}

uint32_t Runtime::AddSlot() {
  if (slots_.size() >= kNextFrameTag) throw std::length_error("too many pending waits");
  slots_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

Runtime::WaitId Runtime::NextFrame(Callback callback) {
  WaitId id = Take();
  slots_[id & kSlotMask].callback = std::move(callback);
  PushLater({engine::Time::FrameCount(), id, {}});
  return id;
}

Runtime::WaitId Runtime::EndOfFrame(Callback callback) {
  WaitId id = Take();
  slots_[id & kSlotMask].callback = std::move(callback);
  endOfFrame_.push_back(id);
  if (Resting(engine::kEndOfFrame)) WakeForWork();
  return id;
}

Runtime::WaitId Runtime::EndOfFrame(Resumer resumer) {
  WaitId id = Take();
  slots_[id & kSlotMask].resumer = resumer;
  endOfFrame_.push_back(id);
  if (Resting(engine::kEndOfFrame)) WakeForWork();
  return id;
}

Runtime::WaitId Runtime::EndOfFixedStep(Callback callback) {
  WaitId id = Take();
  slots_[id & kSlotMask].callback = std::move(callback);
  fixedStepEnd_.push_back(id);
  if (Resting(engine::kFixedStepEnd)) WakeForWork();
  return id;
}

Runtime::WaitId Runtime::EndOfFixedStep(Resumer resumer) {
  WaitId id = Take();
  slots_[id & kSlotMask].resumer = resumer;
  fixedStepEnd_.push_back(id);
  if (Resting(engine::kFixedStepEnd)) WakeForWork();
  return id;
}

void Runtime::WakeForWork() {
  if (sweepWanted_ || !fixedStepEnd_.empty()) Wake(engine::kFixedStepEnd);
  if (sweepWanted_ || !endOfFrame_.empty()) Wake(engine::kEndOfFrame);
}

void Runtime::RestIfIdle() {
  // Only the engine that made it runs its phases.
  if (engine::Engine::Current() != Owner() || sweepWanted_) return;
  if (fixedStepEnd_.empty()) Rest(engine::kFixedStepEnd);
  if (endOfFrame_.empty()) Rest(engine::kEndOfFrame);
}

void Runtime::QueueTimer(TimeKind kind, int64_t dueNanos, WaitId id) {
  int k = kind == TimeKind::Scaled ? 0 : 1;
  if (firingTimers_) {
    staged_[k].push_back({dueNanos, id});
  } else {
    auto& heap = k == 0 ? scaled_ : unscaled_;
    heap.push_back({dueNanos, id});
    std::push_heap(heap.begin(), heap.end(), [](auto& a, auto& b) { return DueAfter(a, b); });
  }
}

Runtime::WaitId Runtime::At(TimeKind kind, int64_t dueNanos, Callback callback) {
  WaitId id = Take();
  slots_[id & kSlotMask].callback = std::move(callback);
  QueueTimer(kind, dueNanos, id);
  return id;
}

Runtime::WaitId Runtime::At(TimeKind kind, int64_t dueNanos, Resumer resumer) {
  WaitId id = Take();
  slots_[id & kSlotMask].resumer = resumer;
  QueueTimer(kind, dueNanos, id);
  return id;
}

Runtime::WaitId Runtime::Poll(std::function<bool()> step) {
  WaitId id = ++lastSerial_ << kSlotBits | kSlotMask;  // never a slot's id
  polls_.emplace(id, PollEntry{engine::Time::FrameCount(), std::move(step)});
  pollOrder_.push_back(id);
  return id;
}

void Runtime::Cancel(WaitId id) {
  if ((id & kSlotMask) == kNextFrameTag) {
    const WaitId place = id >> kSlotBits;
    if (place >= laterHead_ && place < laterTail_) {
      Later& later = later_[place & laterMask_];
      if (later.id == id) {
        later.id = 0;
        --pending_;
      }
    }
    return;
  }
  size_t index = id & kSlotMask;
  if (index < slots_.size() && slots_[index].id == id) {
    slots_[index].id = 0;
    slots_[index].resumer = {};
    slots_[index].callback = nullptr;
    freeSlots_.push_back(static_cast<uint32_t>(index));
    --pending_;
    return;
  }
  polls_.erase(id);
}

void Runtime::Sweep() {
  // A coroutine on the stack may be one a sweep would free: the wish waits for a later phase.
  if (!sweepWanted_ || detail::ResumeDepth() > 0) return;
  sweepWanted_ = false;
  for (auto& e : extensions_) e->Sweep();
}

void Runtime::RunTimers(TimeKind kind, std::vector<Timed>& heap) {
  int64_t now = Now(kind);
  auto cmp = [](auto& a, auto& b) { return DueAfter(a, b); };
  firingTimers_ = true;
  while (!heap.empty() && heap.front().due <= now) {
    std::pop_heap(heap.begin(), heap.end(), cmp);
    WaitId id = heap.back().id;
    heap.pop_back();
    Fire(id);
  }
  firingTimers_ = false;
  for (int k = 0; k < 2; ++k) {
    auto& target = k == 0 ? scaled_ : unscaled_;
    for (auto& t : staged_[k]) {
      target.push_back(t);
      std::push_heap(target.begin(), target.end(), cmp);
    }
    staged_[k].clear();
  }
}

void Runtime::OnFixedStepEnd() {
  if (sweepWanted_) Sweep();
  if (fixedStepEnd_.empty()) {
    RestIfIdle();
    return;
  }
  // The batch and the queue trade buffers, so neither is reallocated frame after frame;
  // taken, not borrowed, so a phase run again from inside a callback has its own.
  std::vector<WaitId> batch = std::exchange(fixedStepBatch_, {});
  batch.swap(fixedStepEnd_);
  for (WaitId id : batch) Fire(id);
  batch.clear();
  fixedStepBatch_ = std::move(batch);
}

void Runtime::OnFrameUpdate() {
  if (sweepWanted_) Sweep();
  const int64_t frame = engine::Time::FrameCount();
  // The queue is in the order its waits were made, so those of earlier frames are at
  // its front and the first of this frame (queued before this phase, or by a wait it
  // resumes) ends the run. A run from inside a resumed wait has none of its own to fire.
  if (!firingNextFrame_ && laterHead_ != laterTail_) {
    firingNextFrame_ = true;
    while (laterHead_ != laterTail_ && later_[laterHead_ & laterMask_].frame < frame) {
      // A copy: a wait queued by this one may move the ring.
      const Later later = later_[laterHead_++ & laterMask_];
      if (later.id == 0) continue;  // cancelled
      if (later.resumer.fn) {
        --pending_;
        Invoke(later.resumer);
      } else {
        Fire(later.id);
      }
    }
    firingNextFrame_ = false;
  }
  // Most frames no timer is due: the heaps' fronts say so without a call.
  if (firingTimers_ || (!scaled_.empty() && scaled_.front().due <= Now(TimeKind::Scaled)))
    RunTimers(TimeKind::Scaled, scaled_);
  if (firingTimers_ || (!unscaled_.empty() && unscaled_.front().due <= Now(TimeKind::Unscaled)))
    RunTimers(TimeKind::Unscaled, unscaled_);
  if (!pollOrder_.empty()) RunPolls(frame);
}

void Runtime::RunPolls(int64_t frame) {
  std::vector<WaitId> order = std::exchange(pollBatch_, {});
  std::vector<WaitId> keep = std::exchange(pollKeep_, {});
  order.clear();
  order.swap(pollOrder_);
  for (WaitId id : order) {
    auto it = polls_.find(id);
    if (it == polls_.end()) continue;
    if (it->second.frame >= frame) {
      keep.push_back(id);
      continue;
    }
    bool done = true;
    // Held out of the table while it runs: the step may cancel itself. Moved, not
    // copied, so a step with a large capture is not reallocated every frame.
    std::function<bool()> step = std::move(it->second.step);
    try {
      done = step();
    } catch (const std::exception& ex) {
      engine::Log::Exception(std::string("polled wait: ") + ex.what());
    } catch (...) {
      if (auto back = polls_.find(id); back != polls_.end()) back->second.step = std::move(step);
      throw;
    }
    auto again = polls_.find(id);
    if (again == polls_.end()) continue;  // cancelled while it ran
    if (done) {
      polls_.erase(again);
    } else {
      again->second.step = std::move(step);
      keep.push_back(id);
    }
  }
  pollOrder_.insert(pollOrder_.begin(), keep.begin(), keep.end());
  order.clear();
  keep.clear();
  pollBatch_ = std::move(order);
  pollKeep_ = std::move(keep);
}

void Runtime::OnEndOfFrame() {
  if (sweepWanted_) Sweep();
  if (endOfFrame_.empty()) {
    RestIfIdle();
    return;
  }
  std::vector<WaitId> batch = std::exchange(endOfFrameBatch_, {});
  batch.swap(endOfFrame_);
  for (WaitId id : batch) Fire(id);
  batch.clear();
  endOfFrameBatch_ = std::move(batch);
}

void Runtime::OnShutdown() {
  for (auto& e : extensions_) e->OnShutdown();
  // What still waits is dropped: its callbacks never run.
  slots_.clear();
  freeSlots_.clear();
  pending_ = 0;
  polls_.clear();
  pollOrder_.clear();
  laterHead_ = laterTail_;
  endOfFrame_.clear();
  fixedStepEnd_.clear();
  scaled_.clear();
  unscaled_.clear();
}

}  // namespace platform::async
