// The strict Base64 decoder: whatever it accepts is in canonical form (it encodes back
// to the same text), and every encoding decodes back to its bytes.
#include <cstdint>
#include <span>

#include "FuzzSupport.h"
#include "platform/codec/Codec.h"

namespace codec = platform::codec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = fuzz::Text(data, size);
  try {
    const codec::Bytes decoded = codec::Base64Decode(text);
    if (codec::Base64Encode(decoded) != text) fuzz::Fail("an accepted text is not canonical");
  } catch (const codec::CodecError&) {
  }
  const std::string encoded = codec::Base64Encode(std::span<const uint8_t>(data, size));
  if (codec::Base64Decode(encoded) != codec::Bytes(data, data + size)) fuzz::Fail("encoding does not decode back");
  return 0;
}
