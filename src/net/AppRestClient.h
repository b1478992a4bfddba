#pragma once
// The app-level paths of the game API server, reported through a completion action and
// an error-code action by the client rule of the request layer.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/records/AppRecords.h"
#include "platform/async/Sequence.h"

namespace Orvane::Network {

class AppRestClient {
 public:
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
  // GET "/time": the server's Unix seconds. One that does not read as a number is a
  // reply without usable data (50013; dropped in the background), so the clock keeps
  // its last synchronisation.
  static void GetServerTime(std::function<void(int64_t)> completed, std::function<void(int32_t)> onError,
                            bool isBackGround);
  // The foreground time request as a frame-driven sequence: it ends once the request has,
  // and reports as GetServerTime does.
  static platform::async::Sequence GetServerTimeSequence(std::function<void(int64_t)> completed,
                                                         std::function<void(int32_t)> onError);
  // A number, or a text that reads whole as one.
  static std::optional<int64_t> ReadInt64(const nlohmann::json& value);
};

}  // namespace Orvane::Network
