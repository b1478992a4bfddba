// The zip reader over any bytes: it refuses or reads, within its size limit, and never
// inflates beyond it.
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "platform/codec/Codec.h"

namespace codec = platform::codec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr std::size_t kLimit = 1 << 20;
  try {
    codec::ZipReader reader(std::span<const uint8_t>(data, size));
    for (const auto& entry : reader.Entries()) {
      try {
        if (reader.Read(entry.name, kLimit).size() > kLimit) fuzz::Fail("an entry beyond the limit was read");
      } catch (const codec::CodecError&) {
      }
    }
  } catch (const codec::CodecError&) {
  }
  try {
    if (codec::Inflate(std::span<const uint8_t>(data, size), kLimit).size() > kLimit) fuzz::Fail("inflated too much");
  } catch (const codec::CodecError&) {
  }
  return 0;
}
