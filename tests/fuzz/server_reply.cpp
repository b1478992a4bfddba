// The reader of the servers' replies: the first byte picks the status, the rest is the
// body as it arrived. Whatever the bytes, a reply reads as a result or as one of the
// request layer's refusals; a payload is an object or null, and an error code is a
// whole number that fits.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "net/RestException.h"
#include "net/WebRequestExtension.h"

namespace {

using Orvane::Network::WebRequestExtension;

constexpr long kStatuses[] = {200, 400, 401, 403, 404, 500, 502, 204};

template <typename Read>
void Check(Read read) {
  try {
    const Orvane::Network::ResultData result = read();
    if (!result.JsonObject.is_object() && !result.JsonObject.is_null()) fuzz::Fail("a payload is neither object nor null");
  } catch (const Orvane::Network::RestException&) {
  } catch (const Orvane::Network::KeyNotFoundException&) {
  } catch (const Orvane::Network::ReplyFormatException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const long status = kStatuses[data[0] % (sizeof kStatuses / sizeof kStatuses[0])];
  const std::string body(fuzz::Text(data + 1, size - 1));
  Check([&] { return WebRequestExtension::ReadResultData(status, body); });
  Check([&] { return WebRequestExtension::ReadCognitoResultData(status, body); });
  try {
    (void)Orvane::Network::ReadErrCode(body);
  } catch (const Orvane::Network::ReplyFormatException&) {
  }
  return 0;
}
