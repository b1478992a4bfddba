/*
 * Reads and writes the cooperation records key by key and maps the link text to its enum. A
 * record's Read and Write list the same keys by hand, so a new field has to be added to both.
 * ordered_json keeps keys in insertion order, so for a fresh object the order of the Write calls
 * is the order of the output.
 */
#include "net/records/CooperationRecords.h"

#include "core/FieldReader.h"

namespace Orvane::Data::Network {

// The match is case-sensitive: "LINKED" gives Linked, while "linked" gives None, which callers
// cannot tell from having no link.
Orvane::CooperationStatusType CooperationStatusOf(const std::string& status) {
  if (status == "APPLYING") return Orvane::CooperationStatusType::Applying;
  if (status == "LINKED") return Orvane::CooperationStatusType::Linked;
  if (status == "AWAITING") return Orvane::CooperationStatusType::Awaiting;
  return Orvane::CooperationStatusType::None;
}

void CooperationValidityData::Read(const nlohmann::json& j) {
  Fields::Read(j, "appId", appId);
  Fields::Read(j, "enabled", enabled);
  Fields::Read(j, "maintenance", maintenance);
}
void CooperationValidityData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "appId", appId);
  Fields::Write(j, "enabled", enabled);
  Fields::Write(j, "maintenance", maintenance);
}

void CooperationData::Read(const nlohmann::json& j) {
  Fields::Read(j, "maintenance", maintenance);
  Fields::Read(j, "maintDesc", maintDesc);
  // The entries are CooperationValidityData, so their keys are the ones listed above.
  Fields::Read(j, "appList", appList);
}
void CooperationData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "maintenance", maintenance);
  Fields::Write(j, "maintDesc", maintDesc);
  Fields::Write(j, "appList", appList);
}

void CooperationAppData::Read(const nlohmann::json& j) {
  Fields::Read(j, "appId", appId);
  Fields::Read(j, "userId", userId);
  // Kept as text and translated only by Status(), so a text without an enum value is still written
  // back unchanged.
  Fields::Read(j, "status", status);
}
void CooperationAppData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "appId", appId);
  Fields::Write(j, "userId", userId);
  Fields::Write(j, "status", status);
}

void CooperationMissionData::Read(const nlohmann::json& j) {
  Fields::Read(j, "type", type);
  Fields::Read(j, "id", id);
  Fields::Read(j, "deadline", deadline);
  Fields::Read(j, "cleared", cleared);
  Fields::Read(j, "received", received);
}
void CooperationMissionData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "type", type);
  Fields::Write(j, "id", id);
  Fields::Write(j, "deadline", deadline);
  // cleared and received go out as times, not flags; 0 says it has not happened yet.
  Fields::Write(j, "cleared", cleared);
  Fields::Write(j, "received", received);
}

void CooperationAppMissionData::Read(const nlohmann::json& j) {
  Fields::Read(j, "appId", appId);
  Fields::Read(j, "missionList", missionList);
}
void CooperationAppMissionData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "appId", appId);
  Fields::Write(j, "missionList", missionList);
}

}  // namespace Orvane::Data::Network
