/*
 * Unpacks a compressed reply payload: the text under "json" is decoded, inflated and parsed, and
 * the observable form puts the result into a copy of the reply, with a throw on the way becoming
 * the stream's error.
 */
#include "net/ResultData.h"

#include <stdexcept>

#include "net/ReplyStream.h"
#include "platform/codec/Codec.h"

namespace Orvane::Network {

std::string ResultData::Inflate(const std::string& base64String) {
  const platform::codec::Bytes packed = platform::codec::Base64Decode(base64String);
  const platform::codec::Bytes text = platform::codec::Inflate(packed, kInflateLimit, kInflateChunk);
  return std::string(text.begin(), text.end());
}

nlohmann::json ResultData::InflateAndDeserialize() const {
  if (!JsonObject.is_object()) throw std::runtime_error("the reply has no payload to inflate");
  const auto it = JsonObject.find("json");
  if (it == JsonObject.end()) throw std::runtime_error("the payload has no \"json\"");
  if (!it->is_string()) throw std::runtime_error("the payload's \"json\" is not text");
  return nlohmann::json::parse(Inflate(it->get<std::string>()));
}

platform::async::IObservable<ResultData> ResultData::InflateAndDeserializeObservable() const {
  // The work runs at subscription, when this object may be gone, so the stream owns a copy.
  ResultData copy = *this;
  return rx::Defer<ResultData>([copy]() mutable {
    nlohmann::json inflated = copy.InflateAndDeserialize();
    // A parsed array, number or text fails here, before JsonObject is replaced; null passes and
    // makes HasPayload false.
    if (!inflated.is_object() && !inflated.is_null())
      throw std::runtime_error("the inflated payload is not an object");
    copy.JsonObject = std::move(inflated);
    return platform::async::Observable::Return(copy);
  });
}

}  // namespace Orvane::Network
