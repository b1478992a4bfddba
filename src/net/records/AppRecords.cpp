/*
 * Maps the app area's records to and from JSON by tables that pair a wire key with a member
 * pointer. A record's Read and Write go through the same table, so the two directions cannot drift
 * apart in their keys. Turning a status text into an enum and choosing the text of a language
 * happen apart from the tables, on values already held.
 */
#include "net/records/AppRecords.h"

#include "core/CurrentLocalize.h"
#include "core/FieldReader.h"
#include "core/LanguagePick.h"

namespace Orvane::Data::Network {

// The match is case-sensitive, so "running" gives Unknown, as does an empty text. Error is never
// returned here.
DeletingStatus DeletingStatusOf(const std::string& status) {
  if (status == "RUNNING") return DeletingStatus::Running;
  if (status == "SUCCEEDED") return DeletingStatus::Succeeded;
  if (status == "FAILED") return DeletingStatus::Failed;
  if (status == "TIMED_OUT") return DeletingStatus::TimedOut;
  if (status == "ABORTED") return DeletingStatus::Aborted;
  return DeletingStatus::Unknown;
}

// Asks for the current language on each call, so a language change shows at the next call without
// reading the record again.
const std::string& LocalizeText::Text() const { return Text(CurrentLocalize()); }

const std::string& LocalizeText::Text(LocalizeType language) const {
  // The lambda tells PickLanguage which texts count as missing: with kr empty and en "Hello",
  // Korean gives "Hello".
  return PickLanguage(*this, language, [](const std::string& text) { return text.empty(); });
}

namespace {

using Fields::Key;

// The key string is what the wire carries. Renaming a member is harmless, but changing the string
// breaks the exchange with data already written. A new member needs an entry in its table to be
// read or written.
constexpr auto kTerminalText = Fields::Keys(Key("android", &TerminalText::android), Key("ios", &TerminalText::ios));
constexpr auto kTerminalBool = Fields::Keys(Key("android", &TerminalBool::android), Key("ios", &TerminalBool::ios));
// jp and kr stand where ISO 639 has ja and ko, so a locale's language code cannot serve as a key
// here.
constexpr auto kLocalizeText =
    Fields::Keys(Key("en", &LocalizeText::en), Key("jp", &LocalizeText::jp), Key("kr", &LocalizeText::kr),
                 Key("tw", &LocalizeText::tw), Key("cn", &LocalizeText::cn));
constexpr auto kTerminalLocalizeText =
    Fields::Keys(Key("android", &TerminalLocalizeText::android), Key("ios", &TerminalLocalizeText::ios));
// ver, maintenance and maintDesc are records with their own tables above, so a change to those
// tables changes this record's JSON too.
constexpr auto kAppData =
    Fields::Keys(Key("adreward", &AppData::adreward), Key("ver", &AppData::ver),
                 Key("maintenance", &AppData::maintenance), Key("maintDesc", &AppData::maintDesc));
constexpr auto kPassHeldData = Fields::Keys(Key("id", &PassHeldData::id), Key("token", &PassHeldData::token),
                                            Key("endTime", &PassHeldData::endTime));
// bnf and exp are the values behind StartDate and EndDate, and pr is the one behind Priority.
constexpr auto kNoticeData =
    Fields::Keys(Key("id", &NoticeData::id), Key("bnf", &NoticeData::bnf), Key("exp", &NoticeData::exp),
                 Key("full", &NoticeData::full), Key("path", &NoticeData::path), Key("force", &NoticeData::force),
                 Key("pr", &NoticeData::pr));
constexpr auto kCostumeShopData = Fields::Keys(Key("id", &CostumeShopData::id));
// slist holds CostumeShopData records, so its entries follow kCostumeShopData.
constexpr auto kCostumeMissionHeldData =
    Fields::Keys(Key("qid", &CostumeMissionHeldData::qid), Key("uid", &CostumeMissionHeldData::uid),
                 Key("endTime", &CostumeMissionHeldData::endTime), Key("iid", &CostumeMissionHeldData::iid),
                 Key("slist", &CostumeMissionHeldData::slist));

}  // namespace

// These functions only forward to the tables; a new field touches the struct and its table, not
// them.
void TerminalText::Read(const nlohmann::json& j) { kTerminalText.Read(j, *this); }
void TerminalText::Write(nlohmann::ordered_json& j) const { kTerminalText.Write(j, *this); }
void TerminalBool::Read(const nlohmann::json& j) { kTerminalBool.Read(j, *this); }
void TerminalBool::Write(nlohmann::ordered_json& j) const { kTerminalBool.Write(j, *this); }
void LocalizeText::Read(const nlohmann::json& j) { kLocalizeText.Read(j, *this); }
void LocalizeText::Write(nlohmann::ordered_json& j) const { kLocalizeText.Write(j, *this); }
void TerminalLocalizeText::Read(const nlohmann::json& j) { kTerminalLocalizeText.Read(j, *this); }
void TerminalLocalizeText::Write(nlohmann::ordered_json& j) const { kTerminalLocalizeText.Write(j, *this); }
void AppData::Read(const nlohmann::json& j) { kAppData.Read(j, *this); }
void AppData::Write(nlohmann::ordered_json& j) const { kAppData.Write(j, *this); }
void PassHeldData::Read(const nlohmann::json& j) { kPassHeldData.Read(j, *this); }
void PassHeldData::Write(nlohmann::ordered_json& j) const { kPassHeldData.Write(j, *this); }
void NoticeData::Read(const nlohmann::json& j) { kNoticeData.Read(j, *this); }
void NoticeData::Write(nlohmann::ordered_json& j) const { kNoticeData.Write(j, *this); }
void CostumeShopData::Read(const nlohmann::json& j) { kCostumeShopData.Read(j, *this); }
void CostumeShopData::Write(nlohmann::ordered_json& j) const { kCostumeShopData.Write(j, *this); }
void CostumeMissionHeldData::Read(const nlohmann::json& j) { kCostumeMissionHeldData.Read(j, *this); }
void CostumeMissionHeldData::Write(nlohmann::ordered_json& j) const { kCostumeMissionHeldData.Write(j, *this); }

}  // namespace Orvane::Data::Network
