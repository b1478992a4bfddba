/*
 * Sets up requests whose reply is kept in memory and turns a finished request's status and body
 * into a ResultData or an exception. The Get functions pass both on to the Read functions, which
 * parse the body first and then split on status 200. The error path always ends in a throw, so a
 * returned result means the status was 200. The Init functions leave the HTTP method as Create
 * received it.
 */
#include "net/WebRequestExtension.h"

#include <charconv>
#include <string>

#include "net/Api.h"
#include "net/RestException.h"
#include "platform/savefile/JsonNumber.h"
#include "platform/savefile/SaveFile.h"

namespace Orvane::Network {
namespace {

// No reply nests as deep as a save file may; a deeper one is refused before it is
// built, since copying or freeing it would recurse through every level.
nlohmann::json ParseObject(const std::string& body) {
  if (platform::savefile::NestingDepth(std::string_view(body)) > platform::savefile::kMaxNestingDepth)
    throw ReplyFormatException("the reply nests deeper than " + std::to_string(platform::savefile::kMaxNestingDepth) +
                               " levels");
  // With exceptions off, parse reports bad text as a discarded value, so bad text and a non-object
  // end in the same exception below.
  nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw ReplyFormatException("the reply is not a JSON object");
  return doc;
}

// A code as a whole number in range; anything else (a fraction, 4e15, true) is 0.
int AsInt(const nlohmann::json& v) {
  if (v.is_number()) {
    try {
      return platform::savefile::ReadChecked<int>(v);
    } catch (const nlohmann::json::exception&) {
      return 0;
    }
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    int out = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be the number: "123" gives 123, while "123x", an empty text or an
    // overflowing number falls through to 0.
    if (ec == std::errc() && end == s.data() + s.size()) return out;
  }
  return 0;
}

void Prepare(WebRequest& request, int redirectLimit, const char* contentType) {
  // Without the buffer Bytes() is empty, and a 200 reply would then be refused by ParseObject.
  request.SetDownloadBuffer(true);
  request.SetRedirectLimit(redirectLimit);
  request.SetRequestHeader("Content-Type", contentType);
}

}  // namespace

int ReadErrCode(const std::string& body) {
  // ParseObject refuses empty text, so an empty body is answered before it.
  if (body.empty()) return 0;
  const nlohmann::json doc = ParseObject(body);
  const auto it = doc.find("errCode");
  return it == doc.end() ? 0 : AsInt(*it);
}

ResultData WebRequestExtension::GetResultData(const WebRequest& request) {
  return ReadResultData(request.ResponseCode(), request.Bytes());
}

ResultData WebRequestExtension::GetCognitoResultData(const WebRequest& request) {
  return ReadCognitoResultData(request.ResponseCode(), request.Bytes());
}

ResultData WebRequestExtension::ReadResultData(long status, const std::string& text) {
  ResultData result;
  // Only an error status may come without a body (a 204 has none by rule).
  nlohmann::json doc = status != 200 && text.empty() ? nlohmann::json::object() : ParseObject(text);
  result.ResponseCode = status;
  if (status == 200) {
    result.ErrorCode = 0;
    const auto it = doc.find("data");
    if (it == doc.end()) throw KeyNotFoundException("the reply has no \"data\"");
    result.JsonObject = it->is_object() ? std::move(*it) : nlohmann::json();
    return result;
  }
  const auto code = doc.find("errCode");
  // 40101 stands in only when the key is absent: {"errCode":"123"} passes "123" on,
  // {"errCode":true} passes "0".
  result.ErrorCode = code == doc.end() ? 40101 : AsInt(*code);
  // When this returns instead of throwing, the RestException below ends the call.
  Api::ThrowException(status, std::to_string(result.ErrorCode));
  result.ErrorCode = 50014;
  throw RestException("50014");
}

ResultData WebRequestExtension::ReadCognitoResultData(long status, const std::string& text) {
  ResultData result;
  // An error body is parsed although its content is not used, so text that is not an object throws
  // ReplyFormatException before the status counts.
  nlohmann::json doc = status != 200 && text.empty() ? nlohmann::json::object() : ParseObject(text);
  result.ResponseCode = status;
  if (status == 200) {
    result.JsonObject = std::move(doc);
    return result;
  }
  result.ErrorCode = 40101;
  Api::ThrowException(status, "40101");
  result.ErrorCode = 50014;
  throw RestException("50014");
}

void WebRequestExtension::InitJsonPost(WebRequest& request, const nlohmann::ordered_json* body, int redirectLimit) {
  // ordered_json keeps keys in insertion order, so they are sent in the order the caller added
  // them.
  if (body != nullptr) request.SetUploadData(body->dump());
  Prepare(request, redirectLimit, "application/json");
}

void WebRequestExtension::InitUrlencodPost(WebRequest& request, int redirectLimit) {
  Prepare(request, redirectLimit, "application/x-www-form-urlencoded");
}

void WebRequestExtension::InitGet(WebRequest& request, int redirectLimit) {
  Prepare(request, redirectLimit, "application/json");
}

}  // namespace Orvane::Network
