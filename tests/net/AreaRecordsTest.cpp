// The records of the shop, ranking battle and cooperation replies: lenient reading,
// the derived properties and the forms written back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/records/CooperationRecords.h"
#include "core/FieldReader.h"
#include "net/records/RankingRecords.h"
#include "net/records/ShopRecords.h"

namespace {

using nlohmann::json;
namespace Net = Orvane::Data::Network;
using Net::Fields::FromJson;
using Orvane::CooperationStatusType;
using Orvane::RankingClass;

// Gives a record's written form as text. ordered_json keeps the order of the writes, so comparing
// with a literal checks key names, key order and values together.
template <typename R>
std::string Written(const R& record) {
  nlohmann::ordered_json out;
  record.Write(out);
  return out.dump();
}

TEST(ShopRecords, LineupEntriesReadLeniently) {
  // Extra keys ignored; null, text-for-number and out-of-range keep the defaults.
  const json reply = json::parse(R"({"list": [
      {"id": "A1", "saleType": 1, "version": 4, "iid": 30, "time": 86400, "extra": true},
      {"id": 7, "saleType": null, "version": "4", "iid": 3000000000},
      {}]})");
  std::vector<Net::ItemShopData> lineup;
  Net::Fields::Read(reply, "list", lineup);
  // The empty object counts as an entry of its own, so the size is 3; the checks below index into
  // the list and need this to hold first.
  ASSERT_EQ(lineup.size(), 3u);
  EXPECT_EQ(lineup[0].Id(), "A1");
  EXPECT_EQ(lineup[0].SaleType(), Net::SaleType::Sale);
  EXPECT_EQ(lineup[0].Version(), 4);
  EXPECT_EQ(lineup[0].ShopItemGroup(), 30);
  EXPECT_EQ(lineup[0].RemainingTime(), 86400);
  // The second entry has a fault in each of its four keys: a number for the text id, null, text
  // for a number, and 3000000000, which is above 2147483647. All four fall back to their defaults.
  EXPECT_EQ(lineup[1].Id(), "");
  // The default sale type is 0, which is Regular, so a null "saleType" reads as an ordinary sale.
  EXPECT_EQ(lineup[1].SaleType(), Net::SaleType::Regular);
  EXPECT_EQ(lineup[1].Version(), 0);
  EXPECT_EQ(lineup[1].ShopItemGroup(), 0);
  EXPECT_EQ(Written(lineup[2]), R"({"id":"","saleType":0,"version":0,"iid":0,"time":0})");
}

TEST(ShopRecords, ReceiptTextAndCheckValues) {
  const auto receipt = FromJson<Net::ReceiptData>(json::parse(
      R"({"Store": "GooglePlay", "TransactionID": "GPA.1", "Payload": "{\"json\":1}", "UserID": null, "Other": 1})"));
  EXPECT_EQ(receipt.Store, "GooglePlay");
  EXPECT_EQ(receipt.TransactionID, "GPA.1");
  // The payload is JSON inside a string. Reading removes only the outer escaping and leaves the
  // inner JSON as text, not as a nested object.
  EXPECT_EQ(receipt.Payload, R"({"json":1})");
  EXPECT_EQ(receipt.UserID, "");
  EXPECT_EQ(receipt.ProductID, "");

  Net::PostData post;
  post.pid = "com.example.gems";
  post.store = 1;
  post.tid = "GPA.1";
  post.payload = "p";
  EXPECT_EQ(Written(post), R"({"pid":"com.example.gems","store":1,"tid":"GPA.1","payload":"p"})");
  // Writing, reading and writing again must give the same text, so no field is lost or renamed on
  // the way.
  EXPECT_EQ(Written(FromJson<Net::PostData>(json::parse(Written(post)))), Written(post));
}

// Two fallbacks are kept apart. A whole number outside 0 to 24, such as 25 or -1, becomes
// Beginner; a value that is no whole number, such as "5", null or 5.5, leaves the field at 0,
// which is None.
TEST(RankingRecords, ClassNumbersOutsideTheLeagueReadAsBeginner) {
  const std::pair<json, RankingClass> cases[] = {
      {0, RankingClass::None},        {1, RankingClass::Beginner},    {12, RankingClass::God},
      {24, RankingClass::CompetGod},  {25, RankingClass::Beginner},   {-1, RankingClass::Beginner},
      {"5", RankingClass::None},      {nullptr, RankingClass::None},  {5.5, RankingClass::None},
  };
  for (const auto& [rc, expected] : cases) {
    // The double braces build an object with the single key "rc"; one pair of braces would make a
    // two-element array.
    const json reply = {{"rc", rc}};
    // Both user records carry the class under the same key and must convert it alike, though their
    // accessors have different names.
    EXPECT_EQ(FromJson<Net::RankingOwnUserData>(reply).RankingClass(), expected) << rc.dump();
    EXPECT_EQ(FromJson<Net::RankingOtherUserData>(reply).RankingClassType(), expected) << rc.dump();
  }
}

TEST(RankingRecords, ScoresConvertOnceAndUnchanged) {
  // Not const, because the wire field is overwritten further down.
  auto own = FromJson<Net::RankingOwnUserData>(
      json::parse(R"({"sc": {"va": 123456789, "di": 3}, "rc": 5, "cp": 120, "cr": 3, "pv": 42})"));
  // Held by reference so that its address can be compared with that of a later read.
  const Orvane::Utility::NumeralEx& first = own.Score();
  EXPECT_EQ(first.a, 123456789);
  EXPECT_EQ(first.b, 3);
  // The value is a times ten to the power b: 123456789 with exponent 3 is 123456789000.
  EXPECT_EQ(static_cast<double>(first), 123456789000.0);
  // The kept value answers later reads, whatever the wire field holds by then.
  own.sc = {7, 1};
  // Equal addresses show that the second call returns the kept object. A fresh conversion of {7,
  // 1} would give mantissa 7.
  EXPECT_EQ(&own.Score(), &first);
  EXPECT_EQ(own.Score().a, 123456789);
  EXPECT_EQ(own.ClassPopulation(), 120);
  EXPECT_EQ(own.ClassOrder(), 3);
  EXPECT_EQ(own.UpdateToken(), 42);

  // Not normalised: a mantissa with trailing zeros and a negative exponent stay as sent.
  const auto other = FromJson<Net::RankingOtherUserData>(json::parse(R"({"sc": {"va": 1000, "di": -2}})"));
  // 1000 with exponent -2 equals 10, but the parts are not reduced to 1 and 1.
  EXPECT_EQ(other.Score().a, 1000);
  EXPECT_EQ(other.Score().b, -2);

  // A missing, null or broken score is mantissa 0 and exponent 0.
  for (const char* text : {R"({})", R"({"sc": null})", R"({"sc": 12})", R"({"sc": {"va": 1.5, "di": 70000}})"}) {
    const auto record = FromJson<Net::RankingOwnUserData>(json::parse(text));
    EXPECT_EQ(record.Score().a, 0) << text;
    EXPECT_EQ(record.Score().b, 0) << text;
  }
}

TEST(RankingRecords, RankingsLeagueAndMaintenance) {
  const auto ranking = FromJson<Net::RankingData>(json::parse(R"({"lu": [
      {"ui": "u1", "un": "Ann", "lv": 80, "cm": "1.2M", "rc": 12, "cr": 1, "ci": 3, "ce": 2, "sc": {"va": 5, "di": 6}},
      {"ui": "u2", "cm": 1200}]})"));
  ASSERT_EQ(ranking.ListUser().size(), 2u);
  const auto& top = ranking.ListUser()[0];
  EXPECT_EQ(top.UserId(), "u1");
  EXPECT_EQ(top.UserName(), "Ann");
  EXPECT_EQ(top.Level(), 80);
  EXPECT_EQ(top.CombatPoint(), "1.2M");
  EXPECT_EQ(top.RankingClassType(), RankingClass::God);
  EXPECT_EQ(top.CharacterId(), 3);
  EXPECT_EQ(top.ComradeEvolution(), 2);
  // "cm" was sent as the number 1200; it is not turned into text, so the field stays empty.
  EXPECT_EQ(ranking.ListUser()[1].CombatPoint(), "");  // display text only
  // Keys the reply left out are written with their defaults, and the score is written as a nested
  // object of two zeros, not left out.
  EXPECT_EQ(Written(ranking.ListUser()[1]),
            R"({"ui":"u2","un":"","lv":0,"cm":"","rc":0,"cr":0,"ci":0,"ce":0,"sc":{"va":0,"di":0}})");
  EXPECT_TRUE(FromJson<Net::RankingData>(json::parse(R"({"lu": null})")).ListUser().empty());

  const auto league = FromJson<Net::RankingLeagueData>(
      json::parse(R"({"ut": 42, "isHeld": true, "rt": 5000000000, "nht": 3600, "sid": 7})"));
  EXPECT_EQ(league.UpdateToken(), 42);
  EXPECT_TRUE(league.IsHeld());
  // 5000000000 does not fit in 32 bits, so the remaining time has to be read as a 64-bit value.
  EXPECT_EQ(league.RemainingTime(), 5000000000);
  EXPECT_EQ(league.NextLeagueTime(), 3600);
  EXPECT_EQ(league.SkillId(), 7);

  const auto maintenance = FromJson<Net::RankingBattleMaintenanceData>(json::parse(R"({"rankingMaint": true})"));
  EXPECT_TRUE(maintenance.IsMaintenance());
  // The reply has no description at all; asking for a language then gives an empty text.
  EXPECT_EQ(maintenance.Description().Text(Orvane::LocalizeType::Korean), "");
}

TEST(CooperationRecords, LinkStatesCompareExactly) {
  // The text must match exactly: lower case, a trailing space, an empty text, null or a number all
  // give None.
  const std::pair<json, CooperationStatusType> cases[] = {
      {"APPLYING", CooperationStatusType::Applying}, {"LINKED", CooperationStatusType::Linked},
      {"AWAITING", CooperationStatusType::Awaiting}, {"linked", CooperationStatusType::None},
      {"LINKED ", CooperationStatusType::None},      {"", CooperationStatusType::None},
      {nullptr, CooperationStatusType::None},        {2, CooperationStatusType::None},
  };
  for (const auto& [status, expected] : cases) {
    const auto app = FromJson<Net::CooperationAppData>(json{{"appId", 301}, {"userId", "u"}, {"status", status}});
    EXPECT_EQ(app.Status(), expected) << status.dump();
  }
}

TEST(CooperationRecords, AppsMissionsAndTheirDerivedValues) {
  // The description maps languages directly here, whereas the app data's "maintDesc" has a
  // platform level above the languages.
  const auto data = FromJson<Net::CooperationData>(json::parse(R"({"maintenance": false, "extra": 1,
      "maintDesc": {"en": "Later"}, "appList": [{"appId": 102, "enabled": true}, {"appId": 802, "maintenance": "yes"}]})"));
  ASSERT_EQ(data.AppList().size(), 2u);
  EXPECT_EQ(data.MaintenanceDescription().Text(Orvane::LocalizeType::Japanese), "Later");
  EXPECT_EQ(data.AppList()[0].AppTitle(), Orvane::CooperationDefine::CooperationAppTitle::Fernpaw);
  EXPECT_TRUE(data.AppList()[0].IsEnabled());
  // 802 has no title of its own in this game and gives None; the entry stays in the list all the
  // same.
  EXPECT_EQ(data.AppList()[1].AppTitle(), Orvane::CooperationDefine::CooperationAppTitle::None);
  // "yes" is text, not a boolean, so the flag keeps its default of false.
  EXPECT_FALSE(data.AppList()[1].IsMaintenance());

  const auto missions = FromJson<Net::CooperationAppMissionData>(json::parse(R"({"appId": 301, "missionList": [
      {"type": 11, "id": 1, "deadline": 9000000000, "cleared": 0, "received": 0},
      {"type": 12, "id": 2, "cleared": 100, "received": 0},
      {"type": 1, "id": 3, "cleared": 100, "received": 200},
      {"type": 99, "id": 4, "cleared": -5, "received": "200"}]})"));
  EXPECT_EQ(missions.AppTitle(), Orvane::CooperationDefine::CooperationAppTitle::Kettlemoor);
  ASSERT_EQ(missions.MissionList().size(), 4u);
  struct Expect {
    bool clear, receive, possible;
  };
  // A reward is possible when a mission is cleared and not yet received. The second mission, at
  // 100 and 0, qualifies; the third, at 100 and 200, is already received. In the fourth, -5 does
  // not count as cleared and the text "200" does not count as received.
  const Expect expected[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, false, false}};
  for (size_t i = 0; i < 4; ++i) {
    const auto& m = missions.MissionList()[i];
    EXPECT_EQ(m.IsClear(), expected[i].clear) << i;
    EXPECT_EQ(m.IsReceive(), expected[i].receive) << i;
    EXPECT_EQ(m.IsPossibleReceaveReward(), expected[i].possible) << i;
  }
  EXPECT_EQ(missions.MissionList()[0].MissionType(), Orvane::CooperationDefine::CooperationMissionKind::Daily);
  EXPECT_EQ(missions.MissionList()[0].Deadline(), 9000000000);
  // A type number the game has no name for is kept as sent.
  EXPECT_EQ(missions.MissionList()[3].Type(), 99);
  EXPECT_TRUE(FromJson<Net::CooperationAppMissionData>(json::parse(R"({"appId": 301})")).MissionList().empty());
}

TEST(CooperationRecords, RequestRecordsBuiltByTheirConstructors) {
  // The constructor turns the kind into its wire number, Weekly into 12, and leaves "cleared" and
  // "received" at 0.
  Net::CooperationAppMissionData reward(
      802, {Net::CooperationMissionData(Orvane::CooperationDefine::CooperationMissionKind::Weekly, 5, 1700000000)});
  EXPECT_EQ(Written(reward),
            R"({"appId":802,"missionList":[{"type":12,"id":5,"deadline":1700000000,"cleared":0,"received":0}]})");
  // An empty list replaces the old one, and the key is still written, as [] and not left out.
  reward.SetMissionList({});
  EXPECT_EQ(Written(reward), R"({"appId":802,"missionList":[]})");
  const Net::CooperationAppData target(802, "user-1");
  // A record built from an app id and a user id has no status yet: it is written as an empty text
  // and reads as None.
  EXPECT_EQ(Written(target), R"({"appId":802,"userId":"user-1","status":""})");
  EXPECT_EQ(target.Status(), CooperationStatusType::None);
}

}  // namespace
