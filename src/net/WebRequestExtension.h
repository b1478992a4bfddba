#pragma once
// Preparing a request of the request layer and reading its reply envelope.
#include <nlohmann/json.hpp>

#include "net/ResultData.h"
#include "net/WebRequest.h"

namespace Orvane::Network {

class WebRequestExtension {
 public:
  // The game and cooperation servers' envelope: on 200 the payload is "data" (no
  // payload when it is not an object; KeyNotFoundException without the key); any other
  // status raises its exception (ThrowException), else RestException "50014". A body
  // that is not a JSON object throws ReplyFormatException; on a status other than 200
  // an empty body reads as a reply without "errCode".
  static ResultData GetResultData(const WebRequest& request);
  // The identity server's: on 200 the payload is the whole reply object; any other
  // status goes to ThrowException with 40101, else RestException "50014".
  static ResultData GetCognitoResultData(const WebRequest& request);
  // The same readings of a status and a body as they arrived.
  static ResultData ReadResultData(long status, const std::string& text);
  static ResultData ReadCognitoResultData(long status, const std::string& text);

  // POST of the body as JSON text (none when it is null), "Content-Type"
  // "application/json", the reply kept.
  static void InitJsonPost(WebRequest& request, const nlohmann::ordered_json* body, int redirectLimit);
  // POST without a body, "Content-Type" "application/x-www-form-urlencoded", the reply
  // kept.
  static void InitUrlencodPost(WebRequest& request, int redirectLimit);
  // GET, "Content-Type" "application/json", the reply kept.
  static void InitGet(WebRequest& request, int redirectLimit);
};

// The code of an error reply's "errCode" (a number or a numeric text), 0 without one;
// an empty body has none. A body that is not a JSON object throws ReplyFormatException.
int ReadErrCode(const std::string& body);

}  // namespace Orvane::Network
