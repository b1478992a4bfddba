// The cooperation client against the loopback server: the bodies it sends, the link
// states, the cross-app missions and their rewards, user names and overlapping logins.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "net/CooperationRestClient.h"
#include "net/NetFixture.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using nlohmann::json;
using namespace Orvane::Network;
namespace Net = Orvane::Data::Network;
using Orvane::CooperationStatusType;
using Kind = Orvane::CooperationDefine::CooperationMissionKind;
using AppList = CooperationRestClient::AppList;
using MissionList = CooperationRestClient::MissionList;

// Each test starts with the cooperation client logged in as player-7. Api::jwt gets a recognisable
// text, so a test can later tell whether cooperation calls changed the game's own token.
class CooperationAreaTest : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    Orvane::Data::DataStore::User::SaveUserId(std::string("player-7"));
    // Must equal the password given to AddAccount below, since the login sends the stored one.
    Orvane::Data::DataStore::Cooperation::SavePassword("coop-pw");
    gameserver::AddAccount(Server(), Area::Cooperation, "player-7", "coop-pw");
    Api::jwt = "game-token";
    bool in = false;
    CooperationRestClient::Login([&] { in = true; }, nullptr);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a login.
    ASSERT_TRUE(PumpUntil([&] { return in; }));
  }
  // Replaces the server's reply for one request to this path. The count of 1 matters: the request
  // after it gets the server's real answer again.
  void Answer(const std::string& path, const std::string& reply) {
    Fault f;
    f.path = "/prod-v3" + path;
    f.status = 200;
    f.body = reply;
    f.count = 1;
    Server().Faults().Add(f);
  }
  // Gives the body of the newest request to a path, or null if none was sent. Parsing with
  // exceptions off turns a malformed body into a discarded value, so the comparison fails instead
  // of throwing.
  json LastBody(const std::string& path) {
    const auto sent = Server().Log().ForPath("/prod-v3" + path);
    return sent.empty() ? json() : json::parse(sent.back().body, nullptr, false);
  }
  // Runs one link operation and folds both outcomes into a list, so that a test can check them
  // with one comparison. A failure becomes a single entry with the user id "error" and the code in
  // place of the app id.
  template <typename Op>
  AppList Links(Op op) {
    std::optional<AppList> list;
    op([&](const AppList& l) { list = l; }, [&](int32_t code) { list = AppList{Net::CooperationAppData(code, "error")}; });
    EXPECT_TRUE(PumpUntil([&] { return list.has_value(); }));
    return list.value_or(AppList{});
  }
  // Puts a list on one line as app/user:status with a space after each entry. A linked 803 gives
  // "803/sister-803:2 "; the states are 0 none, 1 applying, 2 linked and 3 awaiting.
  static std::string Shown(const AppList& list) {
    std::string out;
    for (const auto& a : list) {
      // Undoes the folding done in Links: code 50013 is shown as "error 50013".
      if (a.UserId() == "error") return "error " + std::to_string(a.AppId());
      out += std::to_string(a.AppId()) + "/" + a.UserId() + ":" + std::to_string(static_cast<int>(a.Status())) + " ";
    }
    return out;
  }
  // Fetches the mission lists afresh on each call, so two calls show the server's state before and
  // after a change.
  MissionList Achievements() {
    std::optional<MissionList> list;
    CooperationRestClient::GetAchievementList(false, [&](const MissionList& l) { list = l; }, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return list.has_value(); }));
    return list.value_or(MissionList{});
  }
};

TEST_F(CooperationAreaTest, TheLinkStatesRoundTrip) {
  using S = CooperationStatusType;
  // No links gives an empty text, which differs from a failure, as that would begin with "error".
  EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppList(false, d, e); })), "");
  // An application to a user who has not answered yet, then that user's acceptance.
  const auto applied = Links([](auto d, auto e) { CooperationRestClient::GetAppApply(803, "sister-803", d, e); });
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].Status(), S::Applying);
  EXPECT_EQ(LastBody("/cooperation/apply"), json::parse(R"({"target": {"appId": 803, "userId": "sister-803"}})"));
  // The first pair names the user who applied, the second the one who accepts. This happens on the
  // server alone, so the client learns of it with its next list request.
  gameserver::CooperationAccept(Server(), 801, "player-7", 803, "sister-803");
  EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppList(false, d, e); })), "803/sister-803:2 ");

  // An application from a sister app waits for the player: accepted, released, then
  // made again and rejected.
  gameserver::CooperationApply(Server(), 802, "sister-802", 801, "player-7");
  // The same application is "applying" for its sender and 3, awaiting, for the player who receives
  // it.
  EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppList(false, d, e); })),
            "803/sister-803:2 802/sister-802:3 ");
  // The reply to an operation is the whole list of links, not just the one that changed, so the
  // 803 link appears here as well.
  EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppAccept(802, "sister-802", d, e); })),
            "803/sister-803:2 802/sister-802:2 ");
  // A released link disappears from the list instead of staying with an ended state, and the pair
  // may apply again, as the next step does.
  EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppRelease(802, "sister-802", d, e); })),
            "803/sister-803:2 ");
  gameserver::CooperationApply(Server(), 802, "sister-802", 801, "player-7");
  EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppReject(802, "sister-802", d, e); })),
            "803/sister-803:2 ");
  // A user the server does not know.
  EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppApply(802, "nobody", d, e); })),
            "error " + std::to_string(gameserver::kCodeNoSuchCooperationUser));
}

TEST_F(CooperationAreaTest, MissionsOfLinkedAppsAndTheirRewards) {
  // Before any link only this game's missions are listed.
  auto before = Achievements();
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].AppId(), 801);

  bool linked = false;
  // The test makes no acceptance of its own here, yet the missions of app 802 are listed from the
  // next request on.
  CooperationRestClient::GetAppApply(802, "sister-802", [&](const AppList&) { linked = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return linked; }));
  bool reported = false;
  CooperationRestClient::MissionUpdate(Net::CooperationMissionData(Kind::Special, 2, 4102444800), false,
                                       [&] { reported = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return reported; }));
  // A report carries type, id and deadline only; "cleared" and "received", which the record writes
  // elsewhere, are left out. The deadline 4102444800 needs more than 32 signed bits.
  EXPECT_EQ(LastBody("/cooperation/achievement/update"),
            json::parse(R"({"missionList": [{"type": 1, "id": 2, "deadline": 4102444800}]})"));

  auto lists = Achievements();
  ASSERT_EQ(lists.size(), 2u);
  // This game's entry comes first and the linked app's follows, so index 1 is app 802 in the
  // checks below.
  EXPECT_EQ(lists[1].AppId(), 802);
  ASSERT_EQ(lists[1].MissionList().size(), 2u);
  EXPECT_TRUE(lists[1].MissionList()[0].IsPossibleReceaveReward());  // cleared by the sister-app user
  EXPECT_FALSE(lists[1].MissionList()[1].IsClear());
  EXPECT_TRUE(lists[0].MissionList()[1].IsClear());  // reported here

  // Only the cleared mission is received, once.
  std::optional<MissionList> received;
  // Both missions are sent although only the first is cleared. The client does not filter them;
  // the server decides what is received.
  CooperationRestClient::GetReward(802, lists[1].MissionList(), [&](const MissionList& l) { received = l; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return received.has_value(); }));
  // A claim names each mission by type and id, without the deadline that a report includes.
  EXPECT_EQ(LastBody("/cooperation/reward/receive"),
            json::parse(R"({"receivedList": [{"appId": 802, "missionList": [{"type": 11, "id": 1}, {"type": 12, "id": 2}]}]})"));
  ASSERT_EQ(received->size(), 1u);
  ASSERT_EQ((*received)[0].MissionList().size(), 1u);
  EXPECT_TRUE((*received)[0].MissionList()[0].IsReceive());
  // Asks the server again instead of looking at the old list, which still shows the mission as
  // claimable.
  EXPECT_FALSE(Achievements()[1].MissionList()[0].IsPossibleReceaveReward());

  // Empty lists still travel whole.
  bool sent = false;
  // Spelling out the vector type selects the overload that takes a list; the earlier call used the
  // one for a single mission.
  CooperationRestClient::MissionUpdate(std::vector<Net::CooperationMissionData>{}, false, [&] { sent = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return sent; }));
  EXPECT_EQ(LastBody("/cooperation/achievement/update"), json::parse(R"({"missionList": []})"));
  // Cleared so that the next wait cannot end on the result of the first claim.
  received.reset();
  CooperationRestClient::GetReward(803, {}, [&](const MissionList& l) { received = l; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return received.has_value(); }));
  EXPECT_EQ(LastBody("/cooperation/reward/receive"), json::parse(R"({"receivedList": [{"appId": 803, "missionList": []}]})"));
}

TEST_F(CooperationAreaTest, ReplyListsAndUserNames) {
  // A missing or null list is a reply without usable data; an empty one is empty.
  const std::pair<const char*, std::string> lists[] = {
      {R"({"data": {"appList": []}})", ""},
      {R"({"data": {"appList": [{"appId": 802, "userId": "u", "status": "linked"}]}})", "802/u:0 "},
      {R"({"data": {}})", "error 50013"},
      {R"({"data": {"appList": null}})", "error 50013"},
  };
  for (const auto& [reply, shown] : lists) {
    // Set anew in each pass, because a prepared answer serves one request only.
    Answer("/cooperation/app/list", reply);
    // The lower-case "linked" keeps its entry, with status 0; the client does not drop links whose
    // state it cannot read.
    EXPECT_EQ(Shown(Links([](auto d, auto e) { CooperationRestClient::GetAppList(false, d, e); })), shown) << reply;
  }
  for (const char* path : {"/cooperation/achievement/list", "/cooperation/reward/receive"}) {
    // The reply has data, but its list is under a key neither operation reads, so it counts as
    // unusable and gives 50013.
    Answer(path, R"({"data": {"list": []}})");
    std::optional<int32_t> code;
    // The path decides which operation to call. Only the failure handler is given, so an
    // unexpected success would show as a timeout.
    if (std::string(path).find("achievement") != std::string::npos)
      CooperationRestClient::GetAchievementList(false, nullptr, [&](int32_t c) { code = c; });
    else
      CooperationRestClient::GetReward(802, {}, nullptr, [&](int32_t c) { code = c; });
    ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, 50013) << path;
  }

  // Looks up one name. With a null reply the server answers by itself; otherwise the given text is
  // used for this one request.
  auto name = [&](const char* reply, int32_t appId = 802, const char* user = "sister-802") {
    if (reply) Answer("/user/name/v2", reply);
    std::optional<std::pair<bool, std::string>> got;
    CooperationRestClient::GetUserName(appId, user, [&](bool e, const std::string& n) { got = {e, n}; }, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
    // The stand-by value holds the name "none", so a timeout cannot pass for the expected pair of
    // false and an empty name.
    return got.value_or(std::pair<bool, std::string>{false, "none"});
  };
  using Name = std::pair<bool, std::string>;
  EXPECT_EQ(name(nullptr), (Name{true, "Fennel"}));
  EXPECT_EQ(LastBody("/user/name/v2"), json::parse(R"({"target": {"appId": 802, "userId": "sister-802"}})"));
  // An unknown user is a normal answer here, "does not exist", while applying to one is an error.
  EXPECT_EQ(name(nullptr, 802, "nobody"), (Name{false, ""}));
  // When the user does not exist, a name in the reply is dropped.
  EXPECT_EQ(name(R"({"data": {"exists": false, "name": "Hidden"}})"), (Name{false, ""}));
  EXPECT_EQ(name(R"({"data": {"exists": "yes", "name": "Hidden"}})"), (Name{false, ""}));
  // The text "True" counts as true, whereas "yes" above does not.
  EXPECT_EQ(name(R"({"data": {"exists": "True", "name": "Cased"}})"), (Name{true, "Cased"}));
  // An empty name does not mean a missing user; the two values are reported separately.
  EXPECT_EQ(name(R"({"data": {"exists": true, "name": ""}})"), (Name{true, ""}));

  bool renamed = false;
  CooperationRestClient::UpdateUserName("Mira", [&] { renamed = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return renamed; }));
  EXPECT_EQ(name(nullptr, 801, "player-7"), (Name{true, "Mira"}));
}

TEST_F(CooperationAreaTest, AccountsAndOverlappingLoginsTouchOnlyTheCooperationToken) {
  // A new account, then its login.
  Orvane::Data::DataStore::User::SaveUserId(std::string("player-8"));
  bool created = false;
  CooperationRestClient::Create("Nell", "fresh-pw", [&] { created = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return created; }));
  EXPECT_EQ(LastBody("/user/create"),
            json::parse(R"({"appId": 801, "userId": "player-8", "name": "Nell", "passwd": "fresh-pw"})"));
  // The login sends the stored password, which is still "coop-pw" from SetUp, so it has to be
  // changed before logging in.
  Orvane::Data::DataStore::Cooperation::SavePassword("fresh-pw");

  int logins = 0;
  // Both logins start before anything is pumped, so they overlap. Each caller must still get its
  // own callback, hence the wait for exactly 2.
  CooperationRestClient::Login([&] { ++logins; }, nullptr);
  CooperationRestClient::Login(true, [&] { ++logins; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return logins == 2; }));
  EXPECT_EQ(Api::jwt, "game-token");
  // SetUp logged in as player-7, so a token for player-8 shows that the new login replaced the old
  // one.
  EXPECT_EQ(Server().VerifyLoginToken(Area::Cooperation, Api::cooperationJwt), std::optional<std::string>("player-8"));
  EXPECT_EQ(LastBody("/login"), json::parse(R"({"appId": 801, "userId": "player-8", "passwd": "fresh-pw"})"));
  // The cooperation logins must not trigger a login of the game itself, so its path has no
  // requests in the log.
  EXPECT_TRUE(Server().Log().ForPath("/prod/users/login").empty());

  // The feature's state and the sister apps.
  std::optional<Net::CooperationData> data;
  CooperationRestClient::GetAppData([&](const Net::CooperationData& d) { data = d; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return data.has_value(); }));
  EXPECT_FALSE(data->IsMaintenance());
  ASSERT_EQ(data->AppList().size(), 2u);
  EXPECT_EQ(data->AppList()[0].AppId(), 802);
}

}  // namespace
