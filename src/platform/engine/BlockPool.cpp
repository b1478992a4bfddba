#include "platform/engine/BlockPool.h"

#include <atomic>
#include <cstring>

namespace platform::engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Each block: a 16-byte head naming its size class (null: a heap block), then the
// caller's bytes, so any thread can tell where a block goes back to.
constexpr std::size_t kHead = 16;
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 512;  // larger blocks come from the heap
constexpr std::size_t kClassCount = kLargest / kStep;
constexpr std::size_t kSlabBytes = 32 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  std::size_t blockBytes = 0;  // head included
  FreeBlock* local = nullptr;  // the owner's list
  std::atomic<FreeBlock*> remote{nullptr};  // freed on other threads
  char* next = nullptr;  // the unused rest of the newest slab
  char* end = nullptr;
};

struct Slab {
  Slab* previous;
};

struct Pool {
  std::atomic<const void*> owner{nullptr};
  SizeClass classes[kClassCount];
  Slab* slabs = nullptr;  // kept for the process
  constexpr Pool() {
    for (std::size_t i = 0; i < kClassCount; ++i) classes[i].blockBytes = kHead + (i + 1) * kStep;
  }
};

// Constant-initialized and trivially destroyed: usable from any static initializer and
// while the process exits; its slabs stay with the process.
constinit Pool gPool;

// Its address names the thread.
thread_local char tThreadMark;

bool OwnedHere(Pool& pool) {
  const void* me = &tThreadMark;
  const void* owner = pool.owner.load(std::memory_order_relaxed);
  if (owner == me) return true;
  if (owner != nullptr) return false;
  return pool.owner.compare_exchange_strong(owner, me, std::memory_order_relaxed);
}

void WriteHead(char* raw, SizeClass* owner) { std::memcpy(raw, &owner, sizeof owner); }
SizeClass* ReadHead(const char* raw) {
  SizeClass* owner;
  std::memcpy(&owner, raw, sizeof owner);
  return owner;
}

void* HeapBlock(std::size_t bytes) {
  auto* raw = static_cast<char*>(::operator new(kHead + bytes));
  WriteHead(raw, nullptr);
  return raw + kHead;
}

void NewSlab(Pool& pool, SizeClass& c) {
  auto* raw = static_cast<char*>(::operator new(kSlabBytes));
  pool.slabs = ::new (raw) Slab{pool.slabs};
  c.next = raw + kHead;
  c.end = raw + kSlabBytes;
}

}  // namespace

bool BlockPoolActive() { return kPooled; }

void* PoolAllocate(std::size_t bytes) {
  if (!kPooled) return ::operator new(bytes);
  if (bytes == 0) bytes = 1;
  Pool& pool = gPool;
  if (bytes > kLargest || !OwnedHere(pool)) return HeapBlock(bytes);
  SizeClass& c = pool.classes[(bytes - 1) / kStep];
  FreeBlock* block = c.local;
  if (!block) block = c.remote.exchange(nullptr, std::memory_order_acquire);
  if (block) {
    c.local = block->next;
    return block;
  }
  if (c.end - c.next < static_cast<std::ptrdiff_t>(c.blockBytes)) NewSlab(pool, c);
  char* raw = c.next;
  c.next += c.blockBytes;
  WriteHead(raw, &c);
  return raw + kHead;
}

void PoolFree(void* block) noexcept {
  if (!block) return;
  if (!kPooled) {
    ::operator delete(block);
    return;
  }
  char* raw = static_cast<char*>(block) - kHead;
  SizeClass* c = ReadHead(raw);
  if (!c) {
    ::operator delete(raw);
    return;
  }
  if (gPool.owner.load(std::memory_order_relaxed) == &tThreadMark) {
    c->local = ::new (block) FreeBlock{c->local};
    return;
  }
  FreeBlock* head = c->remote.load(std::memory_order_relaxed);
  auto* freed = ::new (block) FreeBlock{head};
  while (!c->remote.compare_exchange_weak(head, freed, std::memory_order_release, std::memory_order_relaxed))
    freed->next = head;
}

}  // namespace platform::engine
