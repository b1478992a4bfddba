#pragma once
// Counts every heap allocation of the program at the C library's level: malloc, calloc,
// realloc and the aligned forms, so operator new (plain and aligned) and the C libraries
// (OpenSSL, zlib) are all counted. Include it in exactly one source of a program; the
// definitions replace the C library's own and forward to glibc's implementation.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <execinfo.h>
#include <unistd.h>

namespace bench_malloc {

inline std::atomic<std::uint64_t> g_count{0};
inline std::atomic<bool> g_trace{false};

// Allocations so far, for differences around a measured stretch.
inline std::uint64_t Count() { return g_count.load(std::memory_order_relaxed); }

// With ORVANE_BENCH_MALLOC_TRACE set, every allocation from here on writes its return
// addresses to standard error, one line each ("alloc 0x... 0x..."), for a symbolizer
// (run the program under `setarch -R` so the addresses match the file's).
inline void TraceFromHere() {
  if (std::getenv("ORVANE_BENCH_MALLOC_TRACE") != nullptr) g_trace.store(true, std::memory_order_relaxed);
}

inline void TraceOne() {
  static thread_local bool inside = false;
  if (inside) return;
  inside = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  char line[24 * 20 + 16];
  int at = std::snprintf(line, sizeof line, "alloc");
  for (int i = 1; i < n && at < static_cast<int>(sizeof line) - 20; ++i)
    at += std::snprintf(line + at, sizeof line - static_cast<size_t>(at), " %p", frames[i]);
  line[at++] = '\n';
  if (write(2, line, static_cast<size_t>(at)) < 0) {
  }
  inside = false;
}

inline void Counted() {
  g_count.fetch_add(1, std::memory_order_relaxed);
  if (g_trace.load(std::memory_order_relaxed)) TraceOne();
}

}  // namespace bench_malloc

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
  bench_malloc::Counted();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  bench_malloc::Counted();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  bench_malloc::Counted();
  return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  bench_malloc::Counted();
  return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  bench_malloc::Counted();
  return __libc_memalign(alignment, size);
}
// Defined under another C++ name for the same symbol: glibc declares posix_memalign
// noexcept, Clang's mm_malloc.h (reached through the SIMD headers) without it, and no
// one declaration here agrees with both.
int bench_posix_memalign(void** out, std::size_t alignment, std::size_t size) __asm__("posix_memalign");
int bench_posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  bench_malloc::Counted();
  void* p = __libc_memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(std::size_t size) noexcept {
  bench_malloc::Counted();
  return __libc_memalign(4096, size);
}
void* pvalloc(std::size_t size) noexcept {
  bench_malloc::Counted();
  return __libc_memalign(4096, (size + 4095) & ~std::size_t{4095});
}
}
