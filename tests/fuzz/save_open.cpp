// A save file as the game opens it: a stored file (first byte 0: raw stored bytes, as a
// damaged file; otherwise a JSON text correctly encrypted with the password, as anyone
// holding the shipped password could make), read into values, each value read with the
// store's checked reads, and written back. Verify, the check of a cloud copy's files,
// never accepts what Decode refuses.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "platform/savefile/SaveFile.h"
#include "store/SaveValueJson.h"

namespace sf = platform::savefile;

namespace {

template <typename T>
void Probe(const nlohmann::json& value) {
  try {
    (void)sf::ReadChecked<T>(value);
  } catch (const nlohmann::json::exception&) {
  } catch (const std::out_of_range&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string password = "fuzz-password-0123456789abcdef01";
  if (size == 0) return 0;
  sf::Bytes stored;
  if (data[0] == 0) {
    stored.assign(data + 1, data + size);
  } else {
    stored = sf::EncodeText(fuzz::Text(data + 1, size - 1), password);
  }
  bool verified = true;
  try {
    sf::Verify(stored, password);
  } catch (const sf::SaveFileError&) {
    verified = false;
  }
  nlohmann::json values;
  try {
    values = sf::Decode(stored, password);
  } catch (const sf::SaveFileError&) {
    if (verified) fuzz::Fail("Verify accepted what Decode refuses");
    return 0;
  }
  if (!values.is_object() || sf::NestingDepth(values) > sf::kMaxNestingDepth) fuzz::Fail("Decode let through");
  for (const auto& [key, value] : values.items()) {
    Probe<bool>(value);
    Probe<int32_t>(value);
    Probe<int64_t>(value);
    Probe<float>(value);
    Probe<std::string>(value);
    Probe<std::optional<std::string>>(value);
    Probe<std::vector<int32_t>>(value);
    Probe<std::vector<int64_t>>(value);
    Probe<std::vector<bool>>(value);
    Probe<Orvane::Utility::NumeralEx>(value);
    Probe<Orvane::Utility::IntegerEx>(value);
  }
  // What opened is written again, as the next save would, and reads back the same.
  const sf::Bytes again = sf::Encode(values, password);
  if (sf::Decode(again, password) != values) fuzz::Fail("a written file reads back differently");
  return 0;
}
