#pragma once
// The friend-invitation area's client: the code a player enters and the number of
// players this player has invited.
#include <cstdint>
#include <functional>
#include <string>

namespace Orvane::Network {

class FriendInvitationRestClient {
 public:
  // true when "status" is exactly "success".
  static void Invitation(const std::string& id, std::function<void(bool)> completed,
                         std::function<void(int32_t)> onError);
  // "count" as a number or a text; 0 when it does not read.
  static void GetInvitationCount(std::function<void(int32_t)> completed, std::function<void(int32_t)> onError);
};

}  // namespace Orvane::Network
