// The ranking battle client against the loopback server: class and score reading, the
// entry with the game clock, and the refresh of the own record under a manual cover.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/UserCommonManager.h"
#include "gameserver/AppArea.h"
#include "gameserver/RankingArea.h"
#include "net/NetFixture.h"
#include "net/RankingBattleRestClient.h"
#include "platform/engine/GameObject.h"
#include "state/player/StateServices.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using nlohmann::json;
using namespace Orvane::Network;
namespace Net = Orvane::Data::Network;
using Orvane::RankingClass;
using Orvane::Utility::NumeralEx;

// Every test plays as player-7 with a synchronized game clock. Replies come from the loopback
// server's own handlers unless a test queues a canned one with Answer.
class RankingAreaTest : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    Api::jwt = Server().IssueLoginToken(Area::Game, "player-7");
    auto* go = platform::engine::GameObject::Create("Clock");
    clock = go->AddComponent<Orvane::Utility::UserCommonManager>();
    // A fixed start time makes the clock independent of the machine the test runs on; tests move
    // it with Step.
    clock->Synchronize(1'700'000'000);
    Orvane::StateServices::SetUserCommon(clock);
  }
  // Queues a reply for one request only. The next request to the same path reaches the server's
  // own handler again, so a test that needs two canned replies has to call this twice.
  void Answer(const std::string& path, const std::string& reply, int status = 200) {
    Fault f;
    f.path = "/prod" + path;
    f.status = status;
    f.body = reply;
    f.count = 1;
    Server().Faults().Add(f);
  }
  size_t Sent(const std::string& path) { return Server().Log().ForPath("/prod" + path).size(); }
  std::pair<bool, int32_t> Refresh(RankingClass rankingClass, NumeralEx score, bool isBackground) {
    auto task = RankingBattleRestClient::UpdateRankingBattleUserData(rankingClass, score, isBackground);
    EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    // Result() is read only after success. A failed task yields -999, which no test expects, so it
    // shows up as a plain mismatch.
    return task.IsCompletedSuccessfully() ? task.Result() : std::pair<bool, int32_t>{false, -999};
  }
  Net::RankingOwnUserData Own() {
    std::optional<Net::RankingOwnUserData> own;
    RankingBattleRestClient::GetRankingBattleOwnData([&](const Net::RankingOwnUserData& r) { own = r; }, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return own.has_value(); }));
    // If no reply came, the check above has already failed the test, and the default record only
    // lets the caller run on.
    return own.value_or(Net::RankingOwnUserData{});
  }

  Orvane::Utility::UserCommonManager* clock = nullptr;
};

TEST_F(RankingAreaTest, TheDefaultClassReadsAsTextWithGodWhenItDoesNot) {
  // Class 5 is Gold2, as a number or as text. Text that is no number and a missing field both fall
  // back to God and still reach the success callback.
  const std::pair<const char*, RankingClass> cases[] = {
      {nullptr, RankingClass::God},  // the server's own answer
      {R"({"data": {"rc": 5}})", RankingClass::Gold2},
      {R"({"data": {"rc": "5"}})", RankingClass::Gold2},
      {R"({"data": {"rc": "none"}})", RankingClass::God},
      {R"({"data": {}})", RankingClass::God},
  };
  for (const auto& [reply, expected] : cases) {
    // The null row queues nothing, so the request is answered by the server itself.
    if (reply) Answer("/rb/rc", reply);
    std::optional<RankingClass> got;
    RankingBattleRestClient::GetRankingDefaultClass([&](RankingClass c) { got = c; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, expected) << (reply ? reply : "server");
  }
}

TEST_F(RankingAreaTest, AnEntryCarriesTheScoreUnchangedAndTheGameClock) {
  // The rival shares class 5 with the coming entry and has the higher score, 200000000 against
  // 123456789 with the same "di". The other player sits in class 6 and must not count.
  gameserver::SetSeed(Server(), "rankingPlayers", json::parse(R"([
      {"ui": "rival", "un": "Rival", "lv": 90, "cm": "2.0B", "rc": 5, "ci": 4, "ce": 1, "sc": {"va": 200000000, "di": 3}},
      {"ui": "other", "un": "Other", "lv": 10, "cm": "1K", "rc": 6, "sc": {"va": 1, "di": 0}}])"));
  // Moves the clock away from its synchronized start, so the "time" field can only match if it is
  // read from the running clock.
  Step(5.0);
  const int64_t now = clock->NowTimeValue();
  bool entered = false;
  RankingBattleRestClient::EntryRankingBattle("Mira", 77, "1.2B", NumeralEx(123456789, 3), RankingClass::Gold2,
                                              [&] { entered = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return entered; }));
  const auto body = nlohmann::ordered_json::parse(Server().Log().ForPath("/prod/rb/entry").at(0).body);
  // Ordered JSON compared as text checks the order of the fields as well as their values. The
  // score must go out as 123456789 and 3, without being rescaled.
  EXPECT_EQ(body.dump(), nlohmann::ordered_json({{"un", "Mira"}, {"lv", 77}, {"cm", "1.2B"},
                                                  {"sc", {{"va", 123456789}, {"di", 3}}}, {"rc", 5}, {"time", now}})
                             .dump());

  const auto own = Own();
  EXPECT_EQ(own.Score().a, 123456789);
  EXPECT_EQ(own.Score().b, 3);
  EXPECT_EQ(own.RankingClass(), RankingClass::Gold2);
  EXPECT_EQ(own.ClassOrder(), 2);  // behind the rival
  // The entry and the rival; the seeded player of class 6 is left out.
  EXPECT_EQ(own.ClassPopulation(), 2);

  std::optional<Net::RankingData> ranking;
  RankingBattleRestClient::GetRankingData(RankingClass::Gold2, false, [&](const Net::RankingData& r) { ranking = r; },
                                          nullptr);
  ASSERT_TRUE(PumpUntil([&] { return ranking.has_value(); }));
  // Stops the test here when the list is short, because the checks below index into it.
  ASSERT_EQ(ranking->ListUser().size(), 2u);
  EXPECT_EQ(ranking->ListUser()[0].UserId(), "rival");
  EXPECT_EQ(ranking->ListUser()[0].Score().a, 200000000);
  EXPECT_EQ(ranking->ListUser()[1].UserName(), "Mira");
  EXPECT_EQ(ranking->ListUser()[1].CombatPoint(), "1.2B");
  EXPECT_EQ(ranking->ListUser()[1].ClassOrder(), 2);

  std::optional<Net::RankingLeagueData> league;
  RankingBattleRestClient::GetRankingLeagueData(RankingClass::Gold2, true,
                                                [&](const Net::RankingLeagueData& l) { league = l; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return league.has_value(); }));
  // The entry was made in the running term, so the record and the league carry the same token. A
  // difference between the two is what marks a new league.
  EXPECT_EQ(league->UpdateToken(), own.UpdateToken());
  EXPECT_TRUE(league->IsHeld());
  EXPECT_GT(league->RemainingTime(), 0);
}

TEST_F(RankingAreaTest, TheRefreshUpdatesOnlyAPlacedRecordOfTheCurrentLeague) {
  struct Case {
    const char* name;
    const char* own;     // "/rb/user" data
    const char* league;  // "/rb/stage" data
    std::pair<bool, int32_t> result;
    bool updates;
  };
  // The update goes out only when the record's "pv" equals the league's "ut" and "cr" is not 0.
  // With 41 against 42 a new league is pending, and with "cr" 0 there is no place to update. Both
  // skips still count as success, {true, 0}.
  const Case cases[] = {
      {"a new league is pending", R"({"pv": 41, "cr": 3, "rc": 7})", R"({"ut": 42})", {true, 0}, false},
      {"no place in the class", R"({"pv": 42, "cr": 0, "rc": 7})", R"({"ut": 42})", {true, 0}, false},
      {"placed in the current league", R"({"pv": 42, "cr": 3, "rc": 7})", R"({"ut": 42})", {true, 0}, true},
  };
  for (const auto& c : cases) {
    // The counts and the at(0) lookups below are meant for this case alone, so requests of the
    // case before must be gone.
    Server().Log().Clear();
    Answer("/rb/user", std::string(R"({"data": )") + c.own + "}");
    Answer("/rb/stage", std::string(R"({"data": )") + c.league + "}");
    EXPECT_EQ(Refresh(RankingClass::Gold2, NumeralEx(5, 2), false), c.result) << c.name;
    ASSERT_EQ(Sent("/rb/user/update"), c.updates ? 1u : 0u) << c.name;
    // The league is asked for with the caller's class, Gold2 or 5, although the record says 7.
    // Only the update uses the record's class.
    EXPECT_EQ(json::parse(Server().Log().ForPath("/prod/rb/stage").at(0).body)["rc"], 5) << c.name;
    if (!c.updates) continue;
    const auto body = json::parse(Server().Log().ForPath("/prod/rb/user/update").at(0).body);
    EXPECT_EQ(body["rc"], 7);  // the record's class, not the caller's
    EXPECT_EQ(body["rf"], false);
    EXPECT_EQ(body["sc"], json::parse(R"({"va": 5, "di": 2})"));
  }

  // The first failure ends the flow with its code.
  Server().Log().Clear();
  Answer("/rb/user", R"({"errCode": 40077})", 400);
  EXPECT_EQ(Refresh(RankingClass::Gold2, NumeralEx(5, 2), false), (std::pair<bool, int32_t>{false, 40077}));
  // The own record is the first request of the flow, so its failure keeps the league request and
  // the update from being sent.
  EXPECT_EQ(Sent("/rb/stage") + Sent("/rb/user/update"), 0u);
  // Here both reads succeed and allow the update, 42 on each side and place 1, so the error code
  // can only come from the last request.
  Answer("/rb/user/update", R"({"errCode": 40078})", 400);
  Answer("/rb/user", R"({"data": {"pv": 42, "cr": 1}})");
  Answer("/rb/stage", R"({"data": {"ut": 42}})");
  EXPECT_EQ(Refresh(RankingClass::Gold2, NumeralEx(5, 2), false), (std::pair<bool, int32_t>{false, 40078}));
  // Failures are handed to the caller as a code; the flow opens no dialog for them.
  EXPECT_TRUE(dialogs->opened.empty());
  EXPECT_FALSE(dialogs->manual);
}

TEST_F(RankingAreaTest, TheCoverShowsOnlyInTheForegroundAndManualModeEndsOff) {
  for (const bool background : {true, false}) {
    dialogs->coverShows = 0;
    int shownDuring = 0;
    auto task = RankingBattleRestClient::UpdateRankingBattleUserData(RankingClass::Beginner, NumeralEx(1, 0), background);
    // Checked before any pumping: manual mode has to be on as soon as the call returns.
    EXPECT_TRUE(dialogs->manual);
    ASSERT_TRUE(PumpUntil([&] {
      // Looks at the cover on every round of the wait, since it is off again by the time the task
      // is done.
      if (dialogs->coverActive) ++shownDuring;
      return task.IsCompleted();
    }));
    EXPECT_EQ(task.Result(), (std::pair<bool, int32_t>{true, 0}));  // a new player holds no place
    EXPECT_EQ(Sent("/rb/user/update"), 0u);
    // In the foreground the cover is shown once for the whole flow, not once per request.
    EXPECT_EQ(dialogs->coverShows, background ? 0 : 1) << background;
    EXPECT_EQ(shownDuring > 0, !background) << background;
    EXPECT_FALSE(dialogs->manual);
    EXPECT_FALSE(dialogs->coverActive);
  }
}

TEST_F(RankingAreaTest, ARefreshTokenUpdateMovesTheRecordToTheLeague) {
  gameserver::SetSeed(Server(), "rankingLeague", json{{"ut", 42}});
  bool done = false;
  // The true argument asks for the token to be renewed: the record takes over the league's 42 and
  // the given class. It holds no place there, so its order reads 0.
  RankingBattleRestClient::UpdateRankingBattleOwnData(RankingClass::Silver, NumeralEx(9, 1), true, [&] { done = true; },
                                                      nullptr);
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  auto own = Own();
  EXPECT_EQ(own.UpdateToken(), 42);
  EXPECT_EQ(own.RankingClass(), RankingClass::Silver);
  EXPECT_EQ(own.ClassOrder(), 0);
  // The maintenance switch.
  gameserver::SetSeed(Server(), "rankingMaintenance", json::parse(R"({"rankingMaint": true, "rankingMaintDesc": {"en": "Soon"}})"));
  std::optional<Net::RankingBattleMaintenanceData> maintenance;
  RankingBattleRestClient::GetRankingBattleMaintenance(
      [&](const Net::RankingBattleMaintenanceData& m) { maintenance = m; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return maintenance.has_value(); }));
  EXPECT_TRUE(maintenance->IsMaintenance());
  EXPECT_EQ(maintenance->Description().Text(Orvane::LocalizeType::English), "Soon");
}

}  // namespace
