#include "platform/async/Sequence.h"

#include <array>
#include <map>
#include <new>
#include <string>
#include <vector>

// Under AddressSanitizer a kept frame block is poisoned, so a frame used after its end
// is still caught although its memory never went back to the heap.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_POOL_POISON 1
#endif
#endif
#ifdef ORVANE_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

#include "platform/async/Runtime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace platform::async {

namespace detail {
namespace {

constexpr std::size_t kClassBytes = 32;
constexpr std::size_t kClasses = 64;  // blocks up to 2 KiB

struct FreeBlock {
  FreeBlock* next;
};

#ifdef ORVANE_POOL_POISON
void Poison(void* block, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(block, bytes); }
void Unpoison(void* block, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(block, bytes); }
#else
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

struct FreeLists {
  std::array<FreeBlock*, kClasses> heads{};
  ~FreeLists();
};
thread_local FreeLists freeLists;
// Set once this thread's lists are gone (its end, or the program's): blocks go to the
// heap directly from then on.
thread_local bool freeListsGone = false;

// A thread's kept blocks go back to the heap when it ends.
FreeLists::~FreeLists() {
  freeListsGone = true;
  for (std::size_t c = 0; c < kClasses; ++c)
    while (FreeBlock* block = heads[c]) {
      Unpoison(block, (c + 1) * kClassBytes);
      heads[c] = block->next;
      ::operator delete(block);
    }
}

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes; }

thread_local std::size_t liveFrames = 0;

}  // namespace

void* PooledAllocate(std::size_t size) {
  ++liveFrames;
  const std::size_t c = ClassOf(size);
  if (c == 0 || c > kClasses) return ::operator new(size);
  if (freeListsGone) return ::operator new(c * kClassBytes);
  if (FreeBlock* block = freeLists.heads[c - 1]) {
    Unpoison(block, c * kClassBytes);
    freeLists.heads[c - 1] = block->next;
    return block;
  }
  return ::operator new(c * kClassBytes);
}

void PooledRelease(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  --liveFrames;
  const std::size_t c = ClassOf(size);
  if (c == 0 || c > kClasses || freeListsGone) {
    ::operator delete(block);
    return;
  }
  auto* node = static_cast<FreeBlock*>(block);
  node->next = freeLists.heads[c - 1];
  freeLists.heads[c - 1] = node;
  Poison(block, c * kClassBytes);
}

}  // namespace detail

namespace {

struct Entry {
  uint64_t id = 0;
  engine::Component* owner = nullptr;
  Sequence sequence;
  std::shared_ptr<detail::Life> life;
  std::shared_ptr<bool> finished;
  std::string name;  // the owner's at the start, for the log
};

struct Sequences : Runtime::Extension {
  std::vector<std::unique_ptr<Entry>> entries;
  // Ended entries, emptied, for the next start; and the sweep's list, kept for its buffer.
  std::vector<std::unique_ptr<Entry>> spare;
  std::vector<std::unique_ptr<Entry>> sweepList;
  std::map<engine::Component*, std::pair<uint64_t, uint64_t>> watched;  // owner -> signal ids
  // An entry stopped or finished since the last sweep: without one a sweep has nothing
  // to free and leaves the entries unread.
  bool mayHaveEnded = false;

  void Ended() {
    mayHaveEnded = true;
    if (Runtime* rt = Runtime::TryGet()) rt->WantSweep();
  }
  void Stop(Entry& e) {
    if (e.life) e.life->alive = false;
    Ended();
  }
  void StopAll(engine::Component* owner) {
    for (auto& e : entries)
      if (e->owner == owner) Stop(*e);
    Sweep();
  }
  void Stop(uint64_t id) {
    for (auto& e : entries)
      if (e->id == id) Stop(*e);
    Sweep();
  }
  // Frees what has ended or was stopped, unless a sequence is running right now
  // (it may be the one that stopped itself); the next sweep gets it then.
  void Sweep() override {
    if (detail::ResumeDepth() > 0 || !mayHaveEnded) return;
    // Ends made by the destructions below are the next sweep's.
    mayHaveEnded = false;
    // Taken, not borrowed: a frame's destruction may sweep again.
    std::vector<std::unique_ptr<Entry>> dead = std::move(sweepList);
    dead.clear();
    for (auto& e : entries)
      if (!e->life->alive || *e->finished) dead.push_back(std::move(e));
    if (!dead.empty()) {
      std::erase(entries, nullptr);
      for (auto& e : dead) e->life->alive = false;
      for (auto& e : dead) {
        e->sequence = Sequence();  // destroys the frame; its waits unhook themselves
        e->life.reset();
        e->finished.reset();
        spare.push_back(std::move(e));
      }
      dead.clear();
    }
    sweepList = std::move(dead);
  }
  void OnShutdown() override {
    mayHaveEnded = true;
    for (auto& e : entries) e->life->alive = false;
    auto all = std::move(entries);
    entries.clear();
    all.clear();
  }
  void Watch(engine::Component& owner) {
    if (watched.count(&owner)) return;
    engine::Component* key = &owner;
    uint64_t a = owner.Disabled().Connect([key] {
      if (Runtime* rt = Runtime::TryGet()) rt->Ext<Sequences>().StopAll(key);
    });
    uint64_t b = owner.Destroyed().Connect([key] {
      if (Runtime* rt = Runtime::TryGet()) {
        auto& self = rt->Ext<Sequences>();
        self.watched.erase(key);
        self.StopAll(key);
      }
    });
    watched.emplace(key, std::make_pair(a, b));
  }
};

}  // namespace

bool SequenceHandle::IsRunning() const {
  auto life = life_.lock();
  return life && life->alive && finished_ && !*finished_;
}

SequenceHandle StartCoroutine(engine::Component& owner, Sequence sequence) {
  if (!sequence.Valid()) return {};
  if (!owner.IsActiveAndEnabled() || owner.IsDestroyRequested()) {
    engine::Log::Error("cannot start a sequence on '" + owner.Name() + "': it is inactive, disabled or destroyed");
    return {};
  }
  auto& ext = Runtime::Get().Ext<Sequences>();
  ext.Watch(owner);
  std::unique_ptr<Entry> entry;
  if (!ext.spare.empty()) {
    entry = std::move(ext.spare.back());
    ext.spare.pop_back();
  } else {
    entry = std::make_unique<Entry>();
  }
  entry->id = engine::World::Current().NextSequenceId();
  entry->owner = &owner;
  entry->life = std::allocate_shared<detail::Life>(detail::PooledAllocator<detail::Life>());
  entry->life->held = true;     // the entry keeps it until a sweep
  entry->life->owner = &owner;  // tasks started inside belong to the component
  entry->life->ownerLife = owner.Life();
  entry->finished = std::allocate_shared<bool>(detail::PooledAllocator<bool>(), false);
  entry->name = owner.Name();
  Sequence::Handle h = sequence.Handle_();
  auto& promise = h.promise();
  promise.life = entry->life;
  // The entry outlives the frame's run: it is emptied only once the frame is destroyed.
  Entry* record = entry.get();
  promise.onRootDone = [record, h] {
    *record->finished = true;
    if (Runtime* rt = Runtime::TryGet()) rt->Ext<Sequences>().Ended();
    if (h.promise().error) {
      const std::string& name = record->name;
      try {
        std::rethrow_exception(h.promise().error);
      } catch (const std::exception& ex) {
        engine::Log::Exception("sequence of '" + name + "': " + ex.what());
      } catch (...) {
        engine::Log::Exception("sequence of '" + name + "': unknown exception");
      }
    }
  };
  SequenceHandle handle(entry->life, entry->id, entry->finished);
  std::shared_ptr<detail::Life> life = entry->life;
  entry->sequence = std::move(sequence);  // the entry owns the frame from here on
  ext.entries.push_back(std::move(entry));
  detail::Resume(h, life);
  return handle;
}

void StopCoroutine(const SequenceHandle& handle) {
  if (Runtime* rt = Runtime::TryGet()) rt->Ext<Sequences>().Stop(handle.Id());
}

void StopAllCoroutines(engine::Component& owner) {
  if (Runtime* rt = Runtime::TryGet()) rt->Ext<Sequences>().StopAll(&owner);
}

size_t RunningCoroutineCount(engine::Component& owner) {
  Runtime* rt = Runtime::TryGet();
  if (!rt) return 0;
  size_t n = 0;
  for (auto& e : rt->Ext<Sequences>().entries)
    if (e && e->owner == &owner && e->life->alive && !*e->finished) ++n;
  return n;
}

size_t RunningCoroutineCount() {
  Runtime* rt = Runtime::TryGet();
  if (!rt) return 0;
  size_t n = 0;
  for (auto& e : rt->Ext<Sequences>().entries)
    if (e && e->life->alive && !*e->finished) ++n;
  return n;
}

size_t LivePooledBlocks() { return detail::liveFrames; }

}  // namespace platform::async
