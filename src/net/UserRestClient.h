#pragma once
// The user area of the game server client: so far the save upload, the player
// summary and the favourite character, each a POST with the login token through the
// request layer. A settable transport takes the requests instead (tools and tests that
// record uploads).
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/NumeralEx.h"

namespace Orvane::Network {

class UserRestClient {
 public:
  // One POST: the path, the body's keys and whether it runs in the background.
  struct Request {
    std::string path;
    nlohmann::ordered_json body;  // keys in the order the server reads them
    bool isBackGround = false;
  };
  // How the exchange ended: success, or a failure with its error code.
  using Deliver = std::function<void(bool success, int32_t errorCode)>;
  using Transport = std::function<void(const Request& request, Deliver deliver)>;

  // nullptr: the request layer again.
  static void SetTransport(Transport transport);

  // Packs the whole save store, hashes it and posts both ("savedata", "md5").
  static void UploadSaveData(std::function<void()> completed, std::function<void(int32_t)> onError,
                             bool isBackGround);
  // Posts the player's progress as the JSON text under "data".
  static void UserUpdate(int32_t maxLevel, int32_t level, int32_t reincarnation, const Utility::NumeralEx& combat,
                         int32_t stageId, std::function<void()> completed, std::function<void(int32_t)> onError,
                         bool isBackGround);

  // Tells the server the favourite character and its evolution count ("ci", "ce").
  static void UpdateFavoriteCharacter(int32_t id, int32_t evolutionCount, std::function<void()> onSuccess,
                                      std::function<void(int32_t)> onError, bool isBackground);

  // The summary dictionary as JSON text, its keys in the order the server reads them.
  static std::string UserUpdateData(int32_t maxLevel, int32_t level, int32_t reincarnation,
                                    const Utility::NumeralEx& combat, int32_t stageId);
};

}  // namespace Orvane::Network
