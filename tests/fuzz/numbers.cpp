// The stored forms of the big numbers ({"a","b"} in save files, {"va","di"} on the wire):
// a value read is one that fits, and writes back to the same form.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "core/ServerNumeralEx.h"
#include "store/SaveValueJson.h"

namespace {

using Json = nlohmann::json;

template <typename T>
void RoundTrip(const Json& stored) {
  T value{};
  try {
    value = stored.get<T>();
  } catch (const Json::exception&) {
    return;
  } catch (const std::out_of_range&) {
    return;
  }
  if (Json(value).get<T>() != value) fuzz::Fail("a stored number reads back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Json stored = Json::parse(fuzz::Text(data, size), nullptr, false);
  if (stored.is_discarded() || !stored.is_object()) return 0;
  RoundTrip<Orvane::Data::Network::ServerNumeralEx>(stored);
  try {
    const auto value = stored.get<Orvane::Utility::IntegerEx>();
    if (Json(value).get<Orvane::Utility::IntegerEx>().a != value.a) fuzz::Fail("a stored IntegerEx reads back differently");
  } catch (const Json::exception&) {
  }
  try {
    const auto value = stored.get<Orvane::Utility::NumeralEx>();
    const auto back = Json(value).get<Orvane::Utility::NumeralEx>();
    if (back.a != value.a || back.b != value.b) fuzz::Fail("a stored NumeralEx reads back differently");
  } catch (const Json::exception&) {
  }
  return 0;
}
