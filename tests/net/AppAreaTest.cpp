// The app area's operations against the loopback server, and the records they read.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "gameserver/AppArea.h"
#include "net/AppRestClient.h"
#include "net/NetFixture.h"
#include "net/records/AppRecords.h"
#include "core/FieldReader.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/StatusGroups.h"

namespace {

using gameserver::Area;
using nlohmann::json;
using namespace Orvane::Network;
namespace Net = Orvane::Data::Network;
using Orvane::LocalizeType;
using orvane_test::Outcome;

// Each fault sits beside a good key, so a bad value must not spoil its neighbours: "adreward" is
// text and RewardType stays 0, while the Android version next to it is still read.
TEST(AppRecords, ReadingIsLenient) {
  // Missing, extra, null and wrongly typed keys; a missing nested object; out of range.
  const json reply = json::parse(R"({"adreward": "2", "ver": {"android": "1.2.3", "ios": 5},
      "maintenance": null, "extra": [1], "maintDesc": {"android": {"en": "Down", "kr": ""}}})");
  const auto app = Net::Fields::FromJson<Net::AppData>(reply);
  EXPECT_EQ(app.RewardType(), 0);
  EXPECT_EQ(app.Version(), "1.2.3");
  EXPECT_EQ(app.ver.Ios(), "");
  EXPECT_FALSE(app.IsMaintenance());
  // The Korean text is present but empty, so the pick moves on to the English "Down".
  EXPECT_EQ(app.MaintenanceDescription().Text(LocalizeType::Korean), "Down");
  // With Android false and iOS true the answer is false, so the Android flag is the one that
  // counts in this build.
  EXPECT_EQ(Net::Fields::FromJson<Net::AppData>(json::parse(R"({"maintenance": {"android": false, "ios": true}})"))
                .IsMaintenance(),
            false);

  // 3000000000 is above the signed 32-bit limit of 2147483647 and gives the default instead of a
  // wrapped number; "endTime" in the same object is still read.
  const auto pass = Net::Fields::FromJson<Net::PassHeldData>(json::parse(R"({"id": 3000000000, "endTime": 99})"));
  EXPECT_EQ(pass.Id(), 0);  // beyond 32 bits: the default
  EXPECT_EQ(pass.EndTime(), 99);

  const auto costume = Net::Fields::FromJson<Net::CostumeMissionHeldData>(json::parse(R"({"qid": 5, "iid": 800001})"));
  EXPECT_EQ(costume.CostumeMissionType(), Orvane::CostumeMissionType::GoldDungeon);
  EXPECT_TRUE(costume.ShopList().empty());
  // The bare 7 is not an object, yet it still takes a place in the list, so the size is 3 and the
  // entry with id 2 keeps its position.
  EXPECT_EQ(Net::Fields::FromJson<Net::CostumeMissionHeldData>(json::parse(R"({"slist": [{"id": 1}, 7, {"id": 2}]})"))
                .ShopList()
                .size(),
            3u);

  // Written back, a record reads the same.
  nlohmann::ordered_json written;
  // ordered_json keeps keys in the order they are written, so the dump below checks the field
  // order too; plain json would sort the keys by name.
  costume.Write(written);
  EXPECT_EQ(written.dump(), R"({"qid":5,"uid":0,"endTime":0,"iid":800001,"slist":[]})");
}

TEST(AppRecords, LanguagePickFallsBackToEnglish) {
  Net::LocalizeText text;
  text.Read(json::parse(R"({"en": "", "jp": "ja", "kr": "", "tw": "tw", "cn": "cn"})"));
  EXPECT_EQ(text.Text(LocalizeType::Japanese), "ja");  // present even with en empty
  EXPECT_EQ(text.Text(LocalizeType::Korean), "");       // empty: English, which is empty
  // Filling "en" only now shows both sides of the fallback: Korean gave "" a moment ago and gives
  // "en" from here on, as does LocalizeType::None.
  text.en = "en";
  const std::pair<LocalizeType, const char*> picks[] = {
      {LocalizeType::Japanese, "ja"}, {LocalizeType::English, "en"}, {LocalizeType::Korean, "en"},
      {LocalizeType::TraditionalChinese, "tw"}, {LocalizeType::SimplifiedChinese, "cn"}, {LocalizeType::None, "en"}};
  for (const auto& [language, expected] : picks) EXPECT_EQ(text.Text(language), expected);
}

// The match is case-sensitive: "running" and the empty text both become Unknown instead of Running
// or an error.
TEST(AppRecords, DeletionStatusTextsCompareExactly) {
  const std::pair<const char*, Net::DeletingStatus> cases[] = {
      {"RUNNING", Net::DeletingStatus::Running},   {"SUCCEEDED", Net::DeletingStatus::Succeeded},
      {"FAILED", Net::DeletingStatus::Failed},     {"TIMED_OUT", Net::DeletingStatus::TimedOut},
      {"ABORTED", Net::DeletingStatus::Aborted},   {"running", Net::DeletingStatus::Unknown},
      {"", Net::DeletingStatus::Unknown}};
  for (const auto& [text, status] : cases) EXPECT_EQ(Net::DeletingStatusOf(text), status) << text;
}

// Registers the same user id and password on the server and in the local store, because Login
// takes no credentials and has to find a pair the server accepts.
class AppAreaTest : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    gameserver::AddAccount(Server(), Area::Game, "player-7", "pw-7");
    Orvane::Data::DataStore::User::SaveUserId(std::string("player-7"));
    Orvane::Data::DataStore::User::SavePassWord(std::string("pw-7"));
  }
  // Returns void because ASSERT_TRUE leaves its function with a bare return.
  template <typename F>
  void Wait(F done) {
    ASSERT_TRUE(PumpUntil(done));
  }
};

// The order matters: the login fills Api::jwt, and the requests after it run with that token.
TEST_F(AppAreaTest, LoginThenTheTokenPaths) {
  bool loggedIn = false;
  // No failure handler is passed, so a failed login shows up as the wait below running out of
  // time.
  AppRestClient::Login([&] { loggedIn = true; }, nullptr);
  Wait([&] { return loggedIn; });
  EXPECT_FALSE(Api::jwt.empty());
  EXPECT_EQ(Orvane::Data::DataStore::Login::LoadLoginCount(), 1);

  // The seed replaces what the server answers for this key, so it has to be set before the request
  // goes out.
  gameserver::SetSeed(Server(), "appdata", json::parse(R"({"adreward": 2, "ver": {"android": "2.0.0"},
      "maintenance": {"android": true, "ios": false}})"));
  // The optional tells "no reply yet" apart from a reply whose fields are all at their defaults.
  std::optional<Net::AppData> app;
  AppRestClient::GetAppData([&](const Net::AppData& a) { app = a; }, nullptr);
  Wait([&] { return app.has_value(); });
  EXPECT_EQ(app->RewardType(), 2);
  EXPECT_EQ(app->Version(), "2.0.0");
  EXPECT_TRUE(app->IsMaintenance());

  // "startTime" as a number, as text, missing.
  for (const auto& [seed, expected] : std::vector<std::pair<std::string, int64_t>>{
           {R"({"startTime": 1800000000})", 1800000000}, {R"({"startTime": "1800000001"})", 1800000001}, {"{}", 0}}) {
    gameserver::SetSeed(Server(), "nextPass", json::parse(seed));
    // A plain number would not do here, since 0 is the expected answer for the "{}" seed and could
    // not be told from no answer.
    std::optional<int64_t> start;
    AppRestClient::GetNextPassHeldData([&](int64_t t) { start = t; }, nullptr);
    Wait([&] { return start.has_value(); });
    EXPECT_EQ(*start, expected) << seed;
  }

  // Nothing has been seeded for notices yet; the callback must still fire, with an empty list.
  std::optional<std::vector<Net::NoticeData>> notices;
  AppRestClient::GetNoticeInfo([&](const std::vector<Net::NoticeData>& n) { notices = n; }, nullptr);
  Wait([&] { return notices.has_value(); });
  EXPECT_TRUE(notices->empty());
  gameserver::SetSeed(Server(), "notices", json::parse(R"([{"id": 9, "pr": 2, "force": true, "path": {"en": "/n9"}},
      {"id": 4, "full": true}])"));
  // Without the reset the next wait would end at once on the empty list from the first request.
  notices.reset();
  AppRestClient::GetNoticeInfo([&](const std::vector<Net::NoticeData>& n) { notices = n; }, nullptr);
  Wait([&] { return notices.has_value(); });
  ASSERT_EQ(notices->size(), 2u);
  EXPECT_EQ((*notices)[0].Id(), 9);
  EXPECT_TRUE((*notices)[0].IsForce());
  // The seeded path has an English entry only, so asking for Korean gives "/n9".
  EXPECT_EQ((*notices)[0].Path().Text(LocalizeType::Korean), "/n9");
  EXPECT_TRUE((*notices)[1].IsFullScreen());

  std::optional<Net::PassHeldData> pass;
  AppRestClient::GetPassHeldData([&](const Net::PassHeldData& p) { pass = p; }, nullptr);
  Wait([&] { return pass.has_value(); });
  // This test seeds no pass, so the token comes from the server's own default answer.
  EXPECT_EQ(pass->Token(), "season-1");
  std::optional<Net::CostumeMissionHeldData> costume;
  AppRestClient::GetCostumeMissionHeldData([&](const Net::CostumeMissionHeldData& c) { costume = c; }, nullptr);
  Wait([&] { return costume.has_value(); });
  EXPECT_TRUE(costume->ShopList().empty());
}

// Takes a token straight from the server instead of logging in, so the log and the dialogs hold
// nothing from a login.
TEST_F(AppAreaTest, AccountDeletionRunsAndItsStateReads) {
  Api::jwt = Server().IssueLoginToken(Area::Game, "player-7");
  // Asks for the state once and waits for the reply. It uses EXPECT_TRUE because a lambda that
  // returns a value cannot contain ASSERT_TRUE; a timeout fails the test and returns Error.
  auto state = [&] {
    std::optional<Net::DeletingStatus> s;
    AppRestClient::GetUserSaveDataDeletingStatus([&](Net::DeletingStatus v) { s = v; });
    EXPECT_TRUE(PumpUntil([&] { return s.has_value(); }));
    return s.value_or(Net::DeletingStatus::Error);
  };
  EXPECT_EQ(state(), Net::DeletingStatus::Unknown);  // no job: "NONE"
  bool started = false;
  AppRestClient::StartUserSaveDataDeleting([&] { started = true; }, nullptr);
  Wait([&] { return started; });
  EXPECT_EQ(state(), Net::DeletingStatus::Running);
  // Reads the newest logged request to this path. The two state() calls above guarantee there is
  // one, so back() has an element to return.
  const auto body = json::parse(Server().Log().ForPath("/prod/account/state").back().body);
  EXPECT_EQ(body, json({{"uid", "player-7"}, {"did", "default"}}));
  // A failure that reaches it gives Error, without a dialog.
  gameserver::Fault bad;
  bad.path = "/prod/account/state";
  bad.status = 400;
  bad.body = R"({"errCode": 40404})";
  Server().Faults().Add(bad);
  EXPECT_EQ(state(), Net::DeletingStatus::Error);
  EXPECT_TRUE(dialogs->opened.empty());
}

TEST_F(AppAreaTest, TheShippedSeedFileGivesAccountsAndAnswers) {
  std::string error;
  // Fatal on failure, because the login below uses an account that only the seed file supplies.
  ASSERT_TRUE(gameserver::LoadSeedFile(Server(), std::string(ORVANE_SOURCE_DIR) + "/tools/gameserver/seed.json", &error))
      << error;
  // Calls the API with explicit credentials, not those SetUp stored, so it succeeds only if the
  // file's account was loaded.
  const Outcome login = Await(Api::AppApi::Login(Net::LoginInfo("100000001", "loopback-player"), false, false));
  EXPECT_EQ(login.values, 1);
  std::optional<std::vector<Net::NoticeData>> notices;
  AppRestClient::GetNoticeInfo([&](const std::vector<Net::NoticeData>& n) { notices = n; }, nullptr);
  Wait([&] { return notices.has_value(); });
  EXPECT_EQ(notices->size(), 1u);

  const auto broken = dataDir / "seed.json";
  // Three wrong shapes, each one level deeper: the top level is an array, "accounts" is an object,
  // and an account id is a number instead of text.
  for (const char* text : {"[1]", R"({"accounts": {}})", R"({"accounts": [{"id": 5, "passwd": "x"}]})"}) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadSeedFile opens it. Each pass overwrites the text of the one before.
    std::ofstream(broken) << text;
    EXPECT_FALSE(gameserver::LoadSeedFile(Server(), broken.string(), &error)) << text;
    EXPECT_FALSE(error.empty());
  }
  // A file that does not exist is reported by the return value, like a malformed one.
  EXPECT_FALSE(gameserver::LoadSeedFile(Server(), (dataDir / "missing.json").string(), &error));
}

}  // namespace
