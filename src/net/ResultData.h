#pragma once
// One server reply as the request layer hands it on: the HTTP status, the payload and
// the reply's error code; and the compressed payload's reader (Base64 text of a zlib
// stream under "json").
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/async/Reactive.h"

namespace Orvane::Network {

class ResultData {
 public:
  // The most bytes a compressed payload may inflate to.
  static constexpr std::size_t kInflateLimit = 64u << 20;
  // Bytes read from the stream, and written out, at a time.
  static constexpr std::size_t kInflateChunk = 4096;

  int64_t ResponseCode = 200;
  // The reply's "data" object (the whole reply object from the identity server); null
  // when the reply carried no object there.
  nlohmann::json JsonObject = nlohmann::json::object();
  int ErrorCode = 0;

  bool HasPayload() const { return JsonObject.is_object(); }

  // Base64, then zlib, then UTF-8 text; throws platform::codec::CodecError on bad
  // Base64, a damaged stream or one past kInflateLimit.
  static std::string Inflate(const std::string& base64String);
  // The text under "json" of the payload, inflated and parsed; throws when it is
  // missing, not text, or does not inflate or parse.
  nlohmann::json InflateAndDeserialize() const;
  // A stream of this reply with the payload replaced by the inflated object (no payload
  // when it is null); it fails when the inflated value is anything else.
  platform::async::IObservable<ResultData> InflateAndDeserializeObservable() const;
};

}  // namespace Orvane::Network
