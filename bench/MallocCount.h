#pragma once
// Counts every heap allocation of the program at the C library's level: malloc, calloc,
// realloc and the aligned forms, so operator new (plain and aligned) and the C libraries
// (OpenSSL, zlib) are all counted. Include it in exactly one source of a program; the
// definitions replace the C library's own and forward to glibc's implementation.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace bench_malloc {

inline std::atomic<std::uint64_t> g_count{0};

// Allocations so far, for differences around a measured stretch.
inline std::uint64_t Count() { return g_count.load(std::memory_order_relaxed); }

}  // namespace bench_malloc

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}
// Defined under another C++ name for the same symbol: glibc declares posix_memalign
// noexcept, Clang's mm_malloc.h (reached through the SIMD headers) without it, and no
// one declaration here agrees with both.
int bench_posix_memalign(void** out, std::size_t alignment, std::size_t size) __asm__("posix_memalign");
int bench_posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  void* p = __libc_memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(std::size_t size) noexcept {
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(4096, size);
}
void* pvalloc(std::size_t size) noexcept {
  bench_malloc::g_count.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(4096, (size + 4095) & ~std::size_t{4095});
}
}
