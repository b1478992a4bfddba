#pragma once
// Storage for scene objects, their components, their life blocks and component lists.
// A freed block goes onto a list of its size and is handed out again, so tearing down
// a scene of tens of thousands of objects is not as many calls into the C library's
// allocator (each one a search among its free chunks). Slabs are kept for the process.
//
// Blocks are pooled for one thread, the first that asks (the engine's): a block freed
// there is reused at once; one freed on another thread (a handle dropped by a worker)
// goes onto a lock-free list the owner takes back when its own list runs dry. Other
// threads get plain heap blocks. Under AddressSanitizer every block is a heap block, so
// a use after free is still caught.
#include <cstddef>
#include <new>

namespace platform::engine {

// Whether blocks are pooled in this build (false under AddressSanitizer).
bool BlockPoolActive();
// A block of at least `bytes`, aligned to 16; never null (std::bad_alloc).
void* PoolAllocate(std::size_t bytes);
// A block from PoolAllocate (nullptr: nothing), from any thread.
void PoolFree(void* block) noexcept;

// A standard allocator over the pool, for the containers every scene object has.
template <typename T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= 16, "pool blocks are aligned to 16");
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(PoolAllocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) noexcept { PoolFree(p); }
  template <typename U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform::engine
