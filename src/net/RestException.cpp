/*
 * Builds failure messages and reads numbers back out of them: ErrorCodeOf parses what MessageOf
 * returns, so a code is found only when the whole message is that number.
 */
#include "net/RestException.h"

#include <charconv>

#include "net/WebRequest.h"

namespace Orvane::Network {

std::string DefaultExceptionMessage(const char* typeName) {
  return std::string("Exception of type '") + typeName + "' was thrown.";
}

// Members initialise in declaration order, so request_ must stay declared after the fields read
// through request, which the move leaves null.
WebRequestErrorException::WebRequestErrorException(std::shared_ptr<WebRequest> request)
    : rawErrorMessage_(request->Error()),
      hasResponse_(request->ResponseCode() != 0),
      text_(request->Text()),
      statusCode_(request->ResponseCode()),
      responseHeaders_(request->GetResponseHeaders()),
      request_(std::move(request)) {
  message_ = text_.empty() ? rawErrorMessage_ : rawErrorMessage_ + " " + text_;
}

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}

std::optional<int> ErrorCodeOf(std::exception_ptr error) {
  const std::string message = MessageOf(error);
  int code = 0;
  // No leading blank or plus sign is accepted and the end check rejects a tail: "-12" gives -12,
  // "12 " gives none.
  const auto [end, ec] = std::from_chars(message.data(), message.data() + message.size(), code);
  if (message.empty() || ec != std::errc() || end != message.data() + message.size()) return std::nullopt;
  return code;
}

}  // namespace Orvane::Network
