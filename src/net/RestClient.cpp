/*
 * Adapts reply streams to plain callbacks: Subscribe passes values on and routes a stream error
 * through Report, which also takes an exception caught elsewhere.
 */
#include "net/RestClient.h"

#include <string>

#include "net/RestException.h"

namespace Orvane::Network::RestClient {

void Report(std::exception_ptr error, const std::function<void(int)>& onError) {
  const auto code = ErrorCodeOf(error);
  if (onError) {
    onError(code.value_or(0));
    return;
  }
  // Only the dialog path keeps an unreadable code apart from a real 0: it passes no code text,
  // where onError would get 0.
  Api::ErrorReturnTop(std::nullopt, code ? std::optional<std::string>(std::to_string(*code)) : std::nullopt);
}

void Subscribe(const Api::Stream& stream, std::function<void(const ResultData&)> onValue,
               std::function<void(int)> onError) {
  // The stream keeps itself until its end; the subscription is not held.
  stream.Subscribe(
      [onValue](const ResultData& result) {
        if (onValue) onValue(result);
      },
      [onError](std::exception_ptr error) { Report(error, onError); });
}

}  // namespace Orvane::Network::RestClient
