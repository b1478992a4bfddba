#pragma once
// The failures of the request layer, carried as exceptions by the reply streams. A
// server error's message is its error code as decimal text; callers read the code back
// from it (a message that is not a number reads as 0).
#include <exception>
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Orvane::Network {

class WebRequest;

// The app's own failures (the base of the server errors).
class ApplicationException : public std::runtime_error {
 public:
  explicit ApplicationException(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}
  std::exception_ptr InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

// The default message of an exception made without one: not a number, so it reads as
// code 0.
std::string DefaultExceptionMessage(const char* typeName);

class RestException : public ApplicationException {
 public:
  RestException() : RestException(DefaultExceptionMessage("RestException")) {}
  explicit RestException(const std::string& message, std::exception_ptr inner = nullptr)
      : ApplicationException(message, std::move(inner)) {}
};

#define ORVANE_REST_EXCEPTION(Name)                                                          \
  class Name final : public RestException {                                                  \
   public:                                                                                   \
    Name() : RestException(DefaultExceptionMessage(#Name)) {}                                \
    explicit Name(const std::string& message, std::exception_ptr inner = nullptr)            \
        : RestException(message, std::move(inner)) {}                                        \
  };

ORVANE_REST_EXCEPTION(BadRequestException)           // HTTP 400
ORVANE_REST_EXCEPTION(InvalidJWTException)           // HTTP 401; a login reply without its values
ORVANE_REST_EXCEPTION(NotFoundException)             // HTTP 404
ORVANE_REST_EXCEPTION(InternalServerErrorException)  // HTTP 500 and 403
ORVANE_REST_EXCEPTION(BadResultException)            // a 200 reply without "data"
ORVANE_REST_EXCEPTION(NotReachableException)         // a failure while the device has no network
ORVANE_REST_EXCEPTION(RetryCancelException)          // the player gave up in the retry dialog
#undef ORVANE_REST_EXCEPTION

// A key the reply envelope needs is missing.
class KeyNotFoundException final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A reply body that is not a JSON object: outside the server errors, code 0 to callers.
class ReplyFormatException final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A request that finished with a transport error text (which includes every HTTP
// status of 400 and above).
class WebRequestErrorException final : public std::exception {
 public:
  explicit WebRequestErrorException(std::shared_ptr<WebRequest> request);

  const std::string& RawErrorMessage() const { return rawErrorMessage_; }
  bool HasResponse() const { return hasResponse_; }
  const std::string& Text() const { return text_; }
  long StatusCode() const { return statusCode_; }
  const std::map<std::string, std::string>& ResponseHeaders() const { return responseHeaders_; }
  const std::shared_ptr<WebRequest>& Request() const { return request_; }

  // The error text, then a blank and the body when there is one.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string rawErrorMessage_;
  bool hasResponse_ = false;
  std::string text_;
  long statusCode_ = 0;
  std::map<std::string, std::string> responseHeaders_;
  std::shared_ptr<WebRequest> request_;
  std::string message_;
};

// The code a failure carries: its message read as a decimal int, else none.
std::optional<int> ErrorCodeOf(std::exception_ptr error);
// The message of any failure (the text of a non-standard one is "unknown failure").
std::string MessageOf(std::exception_ptr error);

}  // namespace Orvane::Network
