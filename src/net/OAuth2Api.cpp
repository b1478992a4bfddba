/*
 * Builds the form request that trades a sign-in code for an identity token and the POST requests
 * that link, query, unlink and delete accounts. GetToken stores the reply's token in the shared
 * authToken, and later operations send that token in the body or let the request helper send it. A
 * successful GetToken therefore has to come before the calls that need the token, while a
 * successful CogniteUserDelete clears it again.
 */
#include "net/OAuth2Api.h"

#include "net/ReplyStream.h"
#include "net/RestException.h"

namespace Orvane::Network {

using Stream = Api::Stream;

Stream Api::OAuth2Api::GetToken(const std::string& code, const std::string& codeVerifier) {
  Body body = Body::object();
  body["grant_type"] = "authorization_code";
  body["scope"] = "openid";
  body["client_id"] = ServerConfig::OAuth2ClientId();
  body["redirect_uri"] = RedirectUri;
  body["code"] = code;
  body["code_verifier"] = codeVerifier;
  Stream sent = rx::SelectOrThrow<ResultData>(ObservableSendFormToCognito("/oauth2/token", std::move(body), 0),
                                              [](const ResultData& reply) {
                                                const auto& data = reply.JsonObject;
                                                // The order of these tests matters: on a const JSON
                                                // value, operator[] with a missing key is undefined,
                                                // so contains has to succeed before the value is
                                                // looked at.
                                                if (!data.is_object() || !data.contains("id_token") ||
                                                    !data["id_token"].is_string()) {
                                                  authToken.clear();
                                                  throw InvalidJWTException("50016");
                                                }
                                                authToken = data["id_token"].get<std::string>();
                                                return reply;
                                              });
  return ReturnTopOnRetryCancel(std::move(sent));
}

Stream Api::OAuth2Api::UserLickAccount() {
  // Deferred so that the body is built at subscription: a stream made before a sign-in still sends
  // the token held when it is subscribed.
  return rx::Defer<ResultData>([] {
    return ReturnTopOnRetryCancel(
        ObservableSendRequestWithJWT(RequestType::Post, "/users/link", Body{{"token", authToken}}, 0));
  });
}

Stream Api::OAuth2Api::GetStatus() {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/users/link/status", nullptr, 0));
}

Stream Api::OAuth2Api::UnlinkByName(const std::string& name) {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/users/unlink", Body{{"name", name}}, 0));
}

Stream Api::OAuth2Api::UnlinkById(const std::string& id) {
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithAuthToken(RequestType::Post, "/users/unlink/token", Body{{"id", id}}, 0, false));
}

Stream Api::OAuth2Api::CogniteUserDelete() {
  // The test for an empty token and the copy of it both happen at subscription, not when the
  // stream is made.
  return rx::Defer<ResultData>([]() -> Stream {
    if (authToken.empty()) {
      ResultData empty;
      empty.ResponseCode = 200;
      empty.JsonObject = nlohmann::json::object();
      empty.ErrorCode = 0;
      return platform::async::Observable::Return(empty);
    }
    const std::string sent = authToken;
    // The clearing step runs on a reply, so a failed deletion leaves the token in place for
    // another try. If token A was sent and GetToken stored B before the reply, the comparison
    // fails and B stays.
    return ReturnTopOnRetryCancel(rx::SelectOrThrow<ResultData>(
        ObservableSendRequestWithAuthToken(RequestType::Post, "/users/link/external/delete", nullptr, 0, false),
        [sent](const ResultData& reply) {
          // A sign-in that replaced the token meanwhile keeps its own.
          if (authToken == sent) authToken.clear();
          return reply;
        }));
  });
}

Stream Api::OAuth2Api::GetUserData() {
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithAuthToken(RequestType::Post, "/users/link/user", nullptr, 0, false));
}

Stream Api::OAuth2Api::CreateTransferId(const std::string& id) {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithAuthToken(RequestType::Post, "/users/migrations/create/link",
                                                                   Body{{"id", id}}, 0, false));
}

}  // namespace Orvane::Network
