#pragma once
// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput and is built twice, as
// a libFuzzer program under Clang (ORVANE_FUZZ) and as a replay program that runs the
// committed corpus and regression inputs in the ordinary suite.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  (void)what;
  std::abort();
}

}  // namespace fuzz
