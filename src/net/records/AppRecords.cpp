#include "net/records/AppRecords.h"

#include "core/CurrentLocalize.h"
#include "net/records/FieldReader.h"

namespace Orvane::Data::Network {

using Fields::Read;
using Fields::Write;

DeletingStatus DeletingStatusOf(const std::string& status) {
  if (status == "RUNNING") return DeletingStatus::Running;
  if (status == "SUCCEEDED") return DeletingStatus::Succeeded;
  if (status == "FAILED") return DeletingStatus::Failed;
  if (status == "TIMED_OUT") return DeletingStatus::TimedOut;
  if (status == "ABORTED") return DeletingStatus::Aborted;
  return DeletingStatus::Unknown;
}

void TerminalText::Read(const nlohmann::json& j) {
  Fields::Read(j, "android", android);
  Fields::Read(j, "ios", ios);
}
void TerminalText::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "android", android);
  Fields::Write(j, "ios", ios);
}

void TerminalBool::Read(const nlohmann::json& j) {
  Fields::Read(j, "android", android);
  Fields::Read(j, "ios", ios);
}
void TerminalBool::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "android", android);
  Fields::Write(j, "ios", ios);
}

const std::string& LocalizeText::Text() const { return Text(CurrentLocalize()); }

const std::string& LocalizeText::Text(LocalizeType language) const {
  const std::string* picked = &en;
  switch (language) {
    case LocalizeType::Japanese:
      picked = &jp;
      break;
    case LocalizeType::Korean:
      picked = &kr;
      break;
    case LocalizeType::TraditionalChinese:
      picked = &tw;
      break;
    case LocalizeType::SimplifiedChinese:
      picked = &cn;
      break;
    default:
      break;
  }
  return picked->empty() ? en : *picked;
}

void LocalizeText::Read(const nlohmann::json& j) {
  Fields::Read(j, "en", en);
  Fields::Read(j, "jp", jp);
  Fields::Read(j, "kr", kr);
  Fields::Read(j, "tw", tw);
  Fields::Read(j, "cn", cn);
}
void LocalizeText::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "en", en);
  Fields::Write(j, "jp", jp);
  Fields::Write(j, "kr", kr);
  Fields::Write(j, "tw", tw);
  Fields::Write(j, "cn", cn);
}

void TerminalLocalizeText::Read(const nlohmann::json& j) {
  Fields::Read(j, "android", android);
  Fields::Read(j, "ios", ios);
}
void TerminalLocalizeText::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "android", android);
  Fields::Write(j, "ios", ios);
}

void AppData::Read(const nlohmann::json& j) {
  Fields::Read(j, "adreward", adreward);
  Fields::Read(j, "ver", ver);
  Fields::Read(j, "maintenance", maintenance);
  Fields::Read(j, "maintDesc", maintDesc);
}
void AppData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "adreward", adreward);
  Fields::Write(j, "ver", ver);
  Fields::Write(j, "maintenance", maintenance);
  Fields::Write(j, "maintDesc", maintDesc);
}

void PassHeldData::Read(const nlohmann::json& j) {
  Fields::Read(j, "id", id);
  Fields::Read(j, "token", token);
  Fields::Read(j, "endTime", endTime);
}
void PassHeldData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "id", id);
  Fields::Write(j, "token", token);
  Fields::Write(j, "endTime", endTime);
}

void NoticeData::Read(const nlohmann::json& j) {
  Fields::Read(j, "id", id);
  Fields::Read(j, "bnf", bnf);
  Fields::Read(j, "exp", exp);
  Fields::Read(j, "full", full);
  Fields::Read(j, "path", path);
  Fields::Read(j, "force", force);
  Fields::Read(j, "pr", pr);
}
void NoticeData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "id", id);
  Fields::Write(j, "bnf", bnf);
  Fields::Write(j, "exp", exp);
  Fields::Write(j, "full", full);
  Fields::Write(j, "path", path);
  Fields::Write(j, "force", force);
  Fields::Write(j, "pr", pr);
}

void CostumeShopData::Read(const nlohmann::json& j) { Fields::Read(j, "id", id); }
void CostumeShopData::Write(nlohmann::ordered_json& j) const { Fields::Write(j, "id", id); }

void CostumeMissionHeldData::Read(const nlohmann::json& j) {
  Fields::Read(j, "qid", qid);
  Fields::Read(j, "uid", uid);
  Fields::Read(j, "endTime", endTime);
  Fields::Read(j, "iid", iid);
  Fields::Read(j, "slist", slist);
}
void CostumeMissionHeldData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "qid", qid);
  Fields::Write(j, "uid", uid);
  Fields::Write(j, "endTime", endTime);
  Fields::Write(j, "iid", iid);
  Fields::Write(j, "slist", slist);
}

}  // namespace Orvane::Data::Network
