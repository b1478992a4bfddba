/*
 * Holds the app area's data as plain structs whose members bear the wire names, while accessors
 * give them readable ones. Scalars start at zero or false and texts and lists start empty, so a
 * record that nothing was read into is still well defined. Read fills a record from JSON and Write
 * puts it into ordered JSON. Smaller wrappers nest inside larger records, and accessors for
 * members that are texts, lists or nested records return references that last only as long as the
 * record.
 */
#pragma once
// The wire records of the app area: app data with its per-platform and per-language
// wrappers, the season pass, the notices and the costume event. Keys are the stored
// field names, in the listed order.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FieldReader.h"

#include "core/GameTypes.h"
#include "store/master/MasterTypes.h"

namespace Orvane::Data::Network {

// Unknown marks a text that DeletingStatusOf does not know. Error is never its result, so the two
// stay distinct.
enum class DeletingStatus : int32_t { Running = 0, Succeeded = 1, Failed = 2, TimedOut = 3, Aborted = 4, Unknown = 5, Error = 6 };

// The state of the server's status text, compared exactly ("RUNNING", ...); Unknown otherwise.
DeletingStatus DeletingStatusOf(const std::string& status);

struct TerminalText {
  std::string android;
  std::string ios;
  const std::string& Android() const { return android; }
  const std::string& Ios() const { return ios; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct TerminalBool {
  bool android = false;
  bool ios = false;
  bool Android() const { return android; }
  bool Ios() const { return ios; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// One text per language. An empty member counts as untranslated, which is what makes Text fall
// back.
struct LocalizeText {
  std::string en;
  std::string jp;
  std::string kr;
  std::string tw;
  std::string cn;
  const std::string& English() const { return en; }
  const std::string& Japanese() const { return jp; }
  const std::string& Korean() const { return kr; }
  const std::string& TraditionalChinese() const { return tw; }
  const std::string& SimplifiedChinese() const { return cn; }
  // The text of the player's language; English when that one is empty.
  const std::string& Text() const;
  // Takes the language from the caller; the overload without an argument passes the current one to
  // it.
  const std::string& Text(LocalizeType language) const;
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct TerminalLocalizeText {
  LocalizeText android;
  LocalizeText ios;
  const LocalizeText& Android() const { return android; }
  const LocalizeText& Ios() const { return ios; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// Both platforms' values are held and written back, but the accessors for version and maintenance
// look at android alone: with ver.android "1.2" and ver.ios "1.3", Version() returns "1.2".
struct AppData {
  int32_t adreward = 0;
  TerminalText ver;
  TerminalBool maintenance;
  TerminalLocalizeText maintDesc;
  int32_t RewardType() const { return adreward; }
  // The Android members.
  const std::string& Version() const { return ver.Android(); }
  bool IsMaintenance() const { return maintenance.Android(); }
  const LocalizeText& MaintenanceDescription() const { return maintDesc.Android(); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct PassHeldData {
  int32_t id = 0;
  std::string token;
  int64_t endTime = 0;
  int32_t Id() const { return id; }
  const std::string& Token() const { return token; }
  int64_t EndTime() const { return endTime; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// The dates are returned as received and not compared with a clock here, so whether a notice is
// current is for the caller to decide. The same goes for pr: nothing here orders notices by it.
struct NoticeData {
  int64_t id = 0;
  int64_t bnf = 0;
  int64_t exp = 0;
  bool full = false;
  LocalizeText path;
  bool force = false;
  int32_t pr = 0;
  int64_t Id() const { return id; }
  int64_t StartDate() const { return bnf; }
  int64_t EndDate() const { return exp; }
  bool IsFullScreen() const { return full; }
  const LocalizeText& Path() const { return path; }
  bool IsForce() const { return force; }
  int32_t Priority() const { return pr; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct CostumeShopData {
  int32_t id = 0;
  int32_t Id() const { return id; }
  void SetId(int32_t v) { id = v; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct CostumeMissionHeldData {
  // The type is qualified because the accessor of the same name below hides it inside this struct.
  Orvane::CostumeMissionType qid{};
  // Token() returns this member and MissionRewardId() returns iid, so search for both names when
  // following either value.
  int32_t uid = 0;
  int64_t endTime = 0;
  int32_t iid = 0;
  std::vector<CostumeShopData> slist;

  Orvane::CostumeMissionType CostumeMissionType() const { return qid; }
  void SetCostumeMissionType(Orvane::CostumeMissionType v) { qid = v; }
  int32_t Token() const { return uid; }
  void SetToken(int32_t v) { uid = v; }
  int64_t EndTime() const { return endTime; }
  void SetEndTime(int64_t v) { endTime = v; }
  int32_t MissionRewardId() const { return iid; }
  void SetMissionRewardId(int32_t v) { iid = v; }
  const std::vector<CostumeShopData>& ShopList() const { return slist; }
  // Taken by value and moved in, so a caller that passes a temporary or a moved list copies no
  // entries.
  void SetShopList(std::vector<CostumeShopData> v) { slist = std::move(v); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network
