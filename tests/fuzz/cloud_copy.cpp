// The check a cloud copy passes before anything changes. The input is the archive itself
// (first byte 0) or the Base64 text; whatever passes holds only save files of the
// password, within the size limits.
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/codec/Codec.h"
#include "store/StoreInternal.h"

namespace DS = Orvane::Data::DataStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string password = "fuzz-password-0123456789abcdef01";
  if (size == 0) return 0;
  const std::string text = data[0] == 0 ? platform::codec::Base64Encode(std::span<const uint8_t>(data + 1, size - 1))
                                        : std::string(fuzz::Text(data + 1, size - 1));
  std::string refused;
  const auto copy = DS::ReadCopy(text, password, &refused);
  if (!copy) {
    if (refused.empty()) fuzz::Fail("a copy was refused without a reason");
    return 0;
  }
  std::size_t total = 0;
  for (const auto& [kind, bytes] : *copy) {
    total += bytes.size();
    try {
      platform::savefile::Verify(bytes, password);
    } catch (const platform::savefile::SaveFileError&) {
      fuzz::Fail("an entry that is no save file passed");
    }
  }
  if (total > DS::kMaxCopySize) fuzz::Fail("a copy beyond the size limit passed");
  return 0;
}
