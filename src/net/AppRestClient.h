#pragma once
// The game API server's client. So far it carries the time request; the transport that
// answers it is settable, so tests (and, until the HTTP client is wired, the game) can
// answer it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/records/AppRecords.h"

namespace Orvane::Network {

class AppRestClient {
 public:
  // Failures that a background request does not show to the player.
  static constexpr int32_t TimeOutErrorCode = -1001;
  static constexpr int32_t NetworkErrorCode = -1002;
  static constexpr int32_t BadResultErrorCode = -1003;

  // How one exchange ended: the reply body, or a failure with its error code
  // (a server error carries the server's code).
  struct Reply {
    enum class Kind { Success, TimeOut, NetworkUnreachable, BadResult, ServerError };
    Kind kind = Kind::Success;
    std::string body;
    int32_t errorCode = 0;

    static Reply Success(std::string body) { return {Kind::Success, std::move(body), 0}; }
    static Reply Failure(Kind kind, int32_t errorCode = 0) { return {kind, {}, errorCode}; }
  };
  using Deliver = std::function<void(const Reply&)>;
  // Sends GET `path` with the API key and calls deliver on the main thread, now or later.
  using Transport = std::function<void(const std::string& path, bool isBackGround, Deliver deliver)>;

  // The transport; without one every request fails as unreachable.
  static void SetTransport(Transport transport);
  // A development stand-in until the game server is reached over HTTP: answers "/time"
  // with this machine's clock and every other path as unreachable. The device clock is
  // the player's to change, so the released game never uses it.
  static Transport LocalClockTransport();
  // What a failure does when the caller gave no error callback: the network error
  // dialog that leads back to the title (logged until the dialog layer provides it).
  static void SetStandardErrorHandler(std::function<void(int32_t errorCode)> handler);

  // GET "/time": completed gets the reply's "time" (Unix seconds); one that does not read
  // as a number fails as a bad result. A background request shows no dialog: a time-out, a lost network or a bad
  // result goes to onError when one is given (so a caller that waits hears of it) and
  // is otherwise dropped; a server error goes to onError, or without one to the
  // standard error handling.
  static void GetServerTime(std::function<void(int64_t)> completed, std::function<void(int32_t)> onError = {},
                            bool isBackGround = false);

  // The "time" field of a reply body (a number, or a text that reads as one); 0 or none
  // when it does not read.
  static int64_t ParseServerTime(const std::string& body);
  static std::optional<int64_t> TryParseServerTime(const std::string& body);

  static constexpr const char* PlatformType = "Android";

  // Through the request layer, by the client rule: the completion with the read payload;
  // an error's code to onError, or without one the error dialog and Splash.
  // The game login with the player's login info; the token is stored by the login.
  static void Login(std::function<void()> completed, std::function<void(int32_t)> onError);
  static void Login(bool isLoginUpdate, bool isBackGround, std::function<void()> completed,
                    std::function<void(int32_t)> onError);
  static void GetAppData(std::function<void(const Data::Network::AppData&)> completed,
                         std::function<void(int32_t)> onError);
  static void StartUserSaveDataDeleting(std::function<void()> complete, std::function<void(int32_t)> onError);
  // Any failure that reaches it gives Error; it opens no dialog itself.
  static void GetUserSaveDataDeletingStatus(std::function<void(Data::Network::DeletingStatus)> complete);
  static void GetPassHeldData(std::function<void(const Data::Network::PassHeldData&)> complete,
                              std::function<void(int32_t)> onError);
  // The next season's start ("startTime" as a number or a text; 0 without it).
  static void GetNextPassHeldData(std::function<void(int64_t)> complete, std::function<void(int32_t)> onError);
  static void GetNoticeInfo(std::function<void(const std::vector<Data::Network::NoticeData>&)> completed,
                            std::function<void(int32_t)> onError);
  static void GetCostumeMissionHeldData(std::function<void(const Data::Network::CostumeMissionHeldData&)> complete,
                                        std::function<void(int32_t)> onError);
  // A number, or a text that reads whole as one.
  static std::optional<int64_t> ReadInt64(const nlohmann::json& value);
};

}  // namespace Orvane::Network
