/*
 * Holds the cooperation data in two parts: the state of the feature with its apps, and the
 * player's links and missions per app. appId ties the parts together, and AppTitle derives the
 * title from it on demand instead of storing it. Link status and mission state are likewise worked
 * out at each call from the stored text and times, so there is no second copy to keep in step when
 * a field changes.
 */
#pragma once
// The wire records of the maker's cooperation server: the feature's state and sister
// apps, the player's links and the cross-app missions. Keys are the stored field names,
// in the listed order.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CooperationDefine.h"
#include "net/records/AppRecords.h"

namespace Orvane {

// The player's link with a sister app.
enum class CooperationStatusType : int32_t { None = 0, Applying = 1, Linked = 2, Awaiting = 3 };

}  // namespace Orvane

namespace Orvane::Data::Network {

// The state of the server's link text, compared exactly ("APPLYING", "LINKED",
// "AWAITING"); None for anything else.
Orvane::CooperationStatusType CooperationStatusOf(const std::string& status);

// The two flags are independent: IsEnabled() says nothing about maintenance, so a caller that
// needs a usable app asks both.
struct CooperationValidityData {
  int32_t appId = 0;
  bool enabled = false;
  bool maintenance = false;

  int32_t AppId() const { return appId; }
  CooperationDefine::CooperationAppTitle AppTitle() const { return CooperationDefine::GetCooperationAppTitle(appId); }
  bool IsEnabled() const { return enabled; }
  bool IsMaintenance() const { return maintenance; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// maintenance here belongs to the whole feature, while an entry of appList has its own; no
// accessor combines the two.
struct CooperationData {
  bool maintenance = false;
  LocalizeText maintDesc;
  std::vector<CooperationValidityData> appList;

  bool IsMaintenance() const { return maintenance; }
  const LocalizeText& MaintenanceDescription() const { return maintDesc; }
  const std::vector<CooperationValidityData>& AppList() const { return appList; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct CooperationAppData {
  int32_t appId = 0;
  std::string userId;
  std::string status;

  CooperationAppData() = default;
  // In the initialisers the name in brackets is the parameter, not the member. status stays empty,
  // so Status() gives None until a text is read.
  CooperationAppData(int32_t appId, std::string userId) : appId(appId), userId(std::move(userId)) {}

  int32_t AppId() const { return appId; }
  CooperationDefine::CooperationAppTitle AppTitle() const { return CooperationDefine::GetCooperationAppTitle(appId); }
  const std::string& UserId() const { return userId; }
  Orvane::CooperationStatusType Status() const { return CooperationStatusOf(status); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct CooperationMissionData {
  int32_t type = 0;
  int32_t id = 0;
  int64_t deadline = 0;
  int64_t cleared = 0;
  int64_t received = 0;

  CooperationMissionData() = default;
  // Makes a mission that is neither cleared nor received, since both times keep their 0.
  CooperationMissionData(CooperationDefine::CooperationMissionKind missionType, int32_t id, int64_t deadline)
      : type(static_cast<int32_t>(missionType)), id(id), deadline(deadline) {}

  int32_t Type() const { return type; }
  // The stored number is cast without a lookup, so a number that has no enumerator comes out as a
  // value without a name.
  CooperationDefine::CooperationMissionKind MissionType() const { return static_cast<CooperationDefine::CooperationMissionKind>(type); }
  int32_t Id() const { return id; }
  int64_t Deadline() const { return deadline; }
  // Times in seconds; 0 while not cleared or not taken.
  int64_t Cleared() const { return cleared; }
  int64_t Received() const { return received; }
  bool IsClear() const { return cleared > 0; }
  bool IsReceive() const { return received > 0; }
  // True between clearing the mission and taking its reward: cleared 500 with received 0 gives
  // true, cleared 500 with received 600 gives false, and 0 for both gives false.
  bool IsPossibleReceaveReward() const { return received < 1 && cleared > 0; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// The missions do not carry the appId themselves, so one copied out of its list no longer tells
// its app.
struct CooperationAppMissionData {
  int32_t appId = 0;
  std::vector<CooperationMissionData> missionList;

  CooperationAppMissionData() = default;
  CooperationAppMissionData(int32_t appId, std::vector<CooperationMissionData> missionList)
      : appId(appId), missionList(std::move(missionList)) {}

  int32_t AppId() const { return appId; }
  CooperationDefine::CooperationAppTitle AppTitle() const { return CooperationDefine::GetCooperationAppTitle(appId); }
  const std::vector<CooperationMissionData>& MissionList() const { return missionList; }
  // Replaces the whole list, so references to entries got earlier through MissionList() must not
  // be used afterwards.
  void SetMissionList(std::vector<CooperationMissionData> v) { missionList = std::move(v); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network
