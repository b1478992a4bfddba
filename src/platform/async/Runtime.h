#pragma once
// The frame-driven wait queues of the current engine, shared by sequences, tasks,
// delays and the reactive timers. Everything here runs on the main thread.
//   next frame:       runs in the update phase of a later frame than the one it was queued in
//   end of frame:     runs at the end of the current frame (the next one when queued there)
//   end of fixed step: runs after the next fixed step's FixedUpdate
//   timers:           run in the update phase once the scaled or unscaled time is due
//   polls:            run in the update phase of every later frame until they return true
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform::async {

enum class TimeKind { Scaled, Unscaled };

class Runtime : public engine::EngineService {
 public:
  using Callback = std::function<void()>;
  using WaitId = uint64_t;
  // A plain function and its argument: what a suspended coroutine's wait stores
  // instead of a callback, so a wait a frame costs no callback object.
  struct Resumer {
    void (*fn)(void*) = nullptr;
    void* target = nullptr;
    void operator()() const { fn(target); }
  };

  // The runtime of the current engine; throws std::logic_error without one. Inline:
  // every wait asks for it.
  static Runtime& Get() { return engine::Engine::Require().GetService<Runtime>(); }
  // nullptr when no engine is running.
  static Runtime* TryGet();
  // Nanoseconds of the clock a timer of this kind runs on.
  static int64_t Now(TimeKind kind) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return 0;
    return kind == TimeKind::Scaled ? e->Times().gameTimeNanos : e->Times().unscaledTimeNanos;
  }

  WaitId NextFrame(Callback callback);
  WaitId EndOfFrame(Callback callback);
  WaitId EndOfFixedStep(Callback callback);
  WaitId At(TimeKind kind, int64_t dueNanos, Callback callback);
  WaitId After(TimeKind kind, int64_t delayNanos, Callback callback) { return At(kind, Now(kind) + delayNanos, std::move(callback)); }
  WaitId Poll(std::function<bool()> step);
  // The same waits with a resumer. A next-frame wait is one push: a resumed coroutine
  // or a frame pass waits for the next frame every frame.
  [[gnu::always_inline]] WaitId NextFrame(Resumer resumer) {
    const WaitId id = laterTail_ << kSlotBits | kNextFrameTag;
    PushLater({engine::Time::FrameCount(), id, resumer});
    ++pending_;
    return id;
  }
  WaitId EndOfFrame(Resumer resumer);
  WaitId EndOfFixedStep(Resumer resumer);
  WaitId At(TimeKind kind, int64_t dueNanos, Resumer resumer);
  WaitId After(TimeKind kind, int64_t delayNanos, Resumer resumer) {
    return At(kind, Now(kind) + delayNanos, resumer);
  }
  // Drops a pending wait; unknown or finished ids are ignored.
  void Cancel(WaitId id);
  size_t PendingCount() const { return pending_ + polls_.size(); }

  void OnFixedStepEnd() override;
  void OnFrameUpdate() override;
  void OnEndOfFrame() override;
  void OnShutdown() override;
  ~Runtime() override;

  // Services the other parts of the library keep per engine.
  struct Extension {
    virtual ~Extension() = default;
    virtual void OnShutdown() {}
    // At the top of the next phase run outside any coroutine after WantSweep(), so the
    // many frames with nothing to free call none.
    virtual void Sweep() {}
  };
  void WantSweep() {
    sweepWanted_ = true;
    if (Resting(engine::kFixedStepEnd) || Resting(engine::kEndOfFrame)) WakeForWork();
  }
  template <typename T>
  T& Ext() {
    for (auto& e : extensions_)
      if (auto* t = dynamic_cast<T*>(e.get())) return *t;
    extensions_.push_back(std::make_unique<T>());
    return static_cast<T&>(*extensions_.back());
  }

 private:
  struct Timed {
    int64_t due;
    WaitId id;
  };
  // A next-frame wait: its resumer, or (fn null) the slot of its callback.
  struct Later {
    int64_t frame;
    WaitId id;  // 0 once cancelled
    Resumer resumer;
  };
  // The low bits of an id name the slot, the high bits count uses (per runtime, which
  // lives and dies with its engine).
  static constexpr int kSlotBits = 24;
  static constexpr WaitId kSlotMask = (WaitId{1} << kSlotBits) - 1;
  // The low bits of a next-frame resumer's id, never a slot's; its high bits are its
  // place in the queue (see laterTail_), so a cancel finds it at once.
  static constexpr WaitId kNextFrameTag = kSlotMask - 1;
  // A slot for a wait: the callback or the resumer is set after.
  [[gnu::always_inline]] WaitId Take() {
    uint32_t index;
    if (freeSlots_.empty()) [[unlikely]] {
      index = AddSlot();
    } else {
      index = freeSlots_.back();
      freeSlots_.pop_back();
    }
    const WaitId id = (++lastSerial_ << kSlotBits) | index;
    slots_[index].id = id;
    ++pending_;
    return id;
  }
  uint32_t AddSlot();
  void GrowLater();
  [[gnu::always_inline]] void PushLater(const Later& later) {
    if (laterTail_ - laterHead_ == laterMask_ + 1) [[unlikely]]
      GrowLater();
    later_[laterTail_++ & laterMask_] = later;
  }
  void QueueTimer(TimeKind kind, int64_t dueNanos, WaitId id);
  // Defined in the runtime's own file, where it is inlined into each queue's run.
  inline void Fire(WaitId id);
  void RunTimers(TimeKind kind, std::vector<Timed>& heap);
  // Out of the frame's phase: most frames poll nothing, and need not save what this uses.
  [[gnu::noinline]] void RunPolls(int64_t frame);
  void Sweep();
  // The end-of-step and end-of-frame phases are left while nothing waits for them and
  // no sweep is wanted; a wait or a wish brings them back.
  void WakeForWork();
  void RestIfIdle();

  // Waits live in reusable slots; an id names its slot and its use, so a stale id
  // (of an earlier use, or of an earlier engine) never reaches a later wait.
  struct Slot {
    WaitId id = 0;
    Resumer resumer;  // set instead of the callback
    Callback callback;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t pending_ = 0;
  WaitId lastSerial_ = 0;
  // The next-frame queue, a ring in the order the waits were made (so in frame order).
  // Head and tail count entries from the first ever queued: the entry numbered n is at
  // later_[n & laterMask_], and the live ones are those from laterHead_ to laterTail_.
  std::unique_ptr<Later[]> later_;
  uint64_t laterMask_ = static_cast<uint64_t>(-1);  // no room yet
  uint64_t laterHead_ = 0;
  uint64_t laterTail_ = 0;
  bool firingNextFrame_ = false;
  std::vector<WaitId> endOfFrame_;
  std::vector<WaitId> fixedStepEnd_;
  std::vector<Timed> scaled_;    // min-heaps on due
  std::vector<Timed> unscaled_;
  std::vector<Timed> staged_[2]; // timers queued while timers fire
  bool firingTimers_ = false;
  bool sweepWanted_ = false;
  struct PollEntry {
    int64_t frame;
    std::function<bool()> step;
  };
  std::unordered_map<WaitId, PollEntry> polls_;
  std::vector<WaitId> pollOrder_;
  // What a phase fires from and what it keeps for later, kept for their buffers.
  std::vector<WaitId> endOfFrameBatch_, fixedStepBatch_, pollBatch_, pollKeep_;
  std::vector<std::unique_ptr<Extension>> extensions_;
};

}  // namespace platform::async
