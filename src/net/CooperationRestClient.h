#pragma once
// The cooperation server's client: the account, the login, the player's links with
// sister apps and the cross-app missions. The user id is the player's game user id.
// A reply that lacks its list, or holds null there, is 50013 like a reply without data.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/CooperationRecords.h"

namespace Orvane::Network {

class CooperationRestClient {
 public:
  using AppList = std::vector<Data::Network::CooperationAppData>;
  using MissionList = std::vector<Data::Network::CooperationAppMissionData>;

  static void Create(const std::string& userName, const std::string& passWord, std::function<void()> completed,
                     std::function<void(int32_t)> onError);
  static void Login(std::function<void()> completed, std::function<void(int32_t)> onError);
  static void Login(bool isBackground, std::function<void()> completed, std::function<void(int32_t)> onError);
  // (true, "name") when "exists" reads as true; otherwise (false, "").
  static void GetUserName(int32_t appId, const std::string& userId,
                          std::function<void(bool, const std::string&)> completed,
                          std::function<void(int32_t)> onError);
  static void UpdateUserName(const std::string& name, std::function<void()> completed,
                             std::function<void(int32_t)> onError);
  static void GetAppData(std::function<void(const Data::Network::CooperationData&)> completed,
                         std::function<void(int32_t)> onError);
  static void GetAppList(bool isBackground, std::function<void(const AppList&)> completed,
                         std::function<void(int32_t)> onError);
  // Each answers the player's links after the change.
  static void GetAppApply(int32_t appId, const std::string& userId, std::function<void(const AppList&)> completed,
                          std::function<void(int32_t)> onError);
  static void GetAppReject(int32_t appId, const std::string& userId, std::function<void(const AppList&)> completed,
                           std::function<void(int32_t)> onError);
  static void GetAppRelease(int32_t appId, const std::string& userId, std::function<void(const AppList&)> completed,
                            std::function<void(int32_t)> onError);
  static void GetAppAccept(int32_t appId, const std::string& userId, std::function<void(const AppList&)> completed,
                           std::function<void(int32_t)> onError);
  static void MissionUpdate(const Data::Network::CooperationMissionData& missionData, bool isBackground,
                            std::function<void()> completed, std::function<void(int32_t)> onError);
  static void MissionUpdate(const std::vector<Data::Network::CooperationMissionData>& missionData, bool isBackground,
                            std::function<void()> completed, std::function<void(int32_t)> onError);
  static void GetAchievementList(bool isBackground, std::function<void(const MissionList&)> completed,
                                 std::function<void(int32_t)> onError);
  static void GetReward(int32_t appId, const std::vector<Data::Network::CooperationMissionData>& missionList,
                        std::function<void(const MissionList&)> completed, std::function<void(int32_t)> onError);

 private:
  // The records of a reply list, in order; false when the key is missing or not a list.
  template <typename R>
  static bool ReadList(const nlohmann::json& data, const char* key, std::vector<R>& out);
  static bool GetCooperationAppDataList(const nlohmann::json& data, AppList& out);
};

}  // namespace Orvane::Network
