/*
 * Sends an invitation code and fetches the invitation count, each as a JWT request whose stream is
 * built in Api::FriendInvitationApi and subscribed to by the client method of the same name.
 */
#include "net/FriendInvitationRestClient.h"

#include "net/Api.h"
#include "net/ReplyText.h"
#include "net/RestClient.h"

namespace Orvane::Network {

namespace {

std::function<void(int)> ErrorAction(const std::function<void(int32_t)>& onError) {
  // Hands an empty action on as empty, so that no wrapper around an uncallable function reaches
  // RestClient.
  if (!onError) return nullptr;
  return [onError](int code) { onError(code); };
}

}  // namespace

Api::Stream Api::FriendInvitationApi::Invitation(const std::string& id) {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/users/invite", Body{{"id", id}}, 0));
}

Api::Stream Api::FriendInvitationApi::GetInvitationCount() {
  // The body is an empty object, {}, and not null.
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithJWT(RequestType::Post, "/users/invite/count", Body::object(), 0));
}

void FriendInvitationRestClient::Invitation(const std::string& id, std::function<void(bool)> completed,
                                            std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::FriendInvitationApi::Invitation(id),
      [completed](const ResultData& r) {
        // Any other status, even "Success", is reported as false through completed; onError is for
        // failed requests.
        if (completed) completed(ReplyText::TextOf(r.JsonObject, "status") == "success");
      },
      ErrorAction(onError));
}

void FriendInvitationRestClient::GetInvitationCount(std::function<void(int32_t)> completed,
                                                    std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::FriendInvitationApi::GetInvitationCount(),
      [completed](const ResultData& r) {
        // A 0 can therefore mean no invitations or an unreadable value: "12" gives 12, "abc" gives
        // 0.
        const int32_t count = ReplyText::ReadInt32(ReplyText::TextOf(r.JsonObject, "count")).value_or(0);
        if (completed) completed(count);
      },
      ErrorAction(onError));
}

}  // namespace Orvane::Network
