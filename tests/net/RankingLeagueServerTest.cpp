// The ranking league of the game state against the loopback server: the league asked
// for at start-up, a whole term played (entry, fight, end, class update), the order
// rules of the class change and the update that changes nothing until the server
// accepted it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

#include "core/Define.h"
#include "core/UserCommonManager.h"
#include "gameserver/AppArea.h"
#include "gameserver/RankingArea.h"
#include "net/NetFixture.h"
#include "net/RankingBattleRestClient.h"
#include "net/UserRestClient.h"
#include "platform/engine/GameObject.h"
#include "platform/http/HttpService.h"
#include "services/NotificationManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/Reminders.h"
#include "state/player/StateServices.h"
#include "state/progression/RankingBattleDataController.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using nlohmann::json;
using Orvane::PlayerDataManager;
using Orvane::RankingBattleDataController;
using Orvane::RankingClass;
using Orvane::RankingClassChangeDirectionType;
using Orvane::Utility::NumeralEx;
using Client = Orvane::Network::RankingBattleRestClient;

const std::string kPlayer = "player-7";

// Classes 1 to 4 of a small league: Beginner promotes orders 1 and 2 and never demotes,
// Bronze promotes order 1 and demotes from order 3, Silver never moves, Gold3 demotes
// from order 2 and never promotes. a class, b up order, c down order, k stage id.
std::string ClassRow(int rc, int up, int down) {
  // Only the class and its two borders differ between rows; -1 stands for a border the class does
  // not have. ClassRow(2, 1, 3) gives a Bronze that goes up at order 1 and down from order 3.
  return R"({"a":)" + std::to_string(rc) + R"(,"b":)" + std::to_string(up) + R"(,"c":)" + std::to_string(down) +
         R"(,"d":10,"e":300001,"f":70,"g":300012,"h":7,"i":1,"j":1,"k":1,)"
         R"("aa":300012,"ab":100,"ac":0,"ad":0,"ba":300012,"bb":80,"bc":0,"bd":0,)"
         R"("ca":300012,"cb":60,"cc":0,"cd":0,"da":300012,"db":40,"dc":0,"dd":0})";
}
// The expected classes and directions in the tests below follow from these borders, so a change
// here changes their results.
const std::string kClassRows = R"({"i":[)" + ClassRow(1, 2, -1) + "," + ClassRow(2, 1, 3) + "," + ClassRow(3, -1, -1) +
                               "," + ClassRow(4, -1, 2) + "]}";

// The id doubles as the name, and "di" is always 0, so rivals are ranked by the plain score alone.
json Rival(const std::string& id, int rc, int64_t score) {
  return {{"ui", id}, {"un", id}, {"lv", 10}, {"cm", "1K"}, {"rc", rc}, {"sc", {{"va", score}, {"di", 0}}}};
}

// A term runs through the helpers in a fixed order: OpenScene, Enter, the server's EndRankingTerm,
// Refresh, then ClassUpdate. Refresh must come after the end of the term, because ClassUpdate
// decides from the record and the league last fetched.
class RankingLeagueServer : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // An ASSERT that fails in SetUp makes the framework skip the test body, so no test runs on
    // missing master data.
    ASSERT_TRUE(orvane_test::LoadPackagedMaster(master));
    std::string error;
    // Replaces just the ranking table, and only after the packaged data is loaded; the other way
    // round the load could put the packaged classes back.
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::RankingBattleData, kClassRows, &error)) << error;
    PlayerDataManager::SetMasterData(&master);
    // Answers user requests at once with success and without touching the loopback server.
    Orvane::Network::UserRestClient::SetTransport(
        [](const Orvane::Network::UserRestClient::Request&, Orvane::Network::UserRestClient::Deliver deliver) {
          deliver(true, 0);
        });
    // Stands in for the score refresh that the state triggers itself. The class update does not
    // pass through here; it reaches the server, where the tests count and refuse it. The callback
    // may be empty, hence the check.
    Orvane::StateServices::SetRankingUserUpdate(
        [](RankingClass, const NumeralEx&, bool, std::function<void(bool, int32_t)> done) {
          if (done) done(true, 0);
        });
    // Collects the reported classes in order, so a test can also see a report that came twice.
    Orvane::StateServices::SetTrackRankingClass([this](RankingClass c) { tracked.push_back(c); });
    auto* go = platform::engine::GameObject::Create("Clock");
    clock = go->AddComponent<Orvane::Utility::UserCommonManager>();
    clock->Synchronize(1'700'000'000);
    Orvane::StateServices::SetUserCommon(clock);
    statetest::DeviceClockFollowsGameClock();
    notices = go->AddComponent<Orvane::NotificationManager>();
    Orvane::StateServices::SetNotification(notices);
    Orvane::Network::Api::jwt = Server().IssueLoginToken(Area::Game, kPlayer);
  }
  void TearDown() override {
    // The game state goes first, then the requests it left running get up to five seconds to
    // finish. The HTTP service is shared by the whole process, so leftovers would reach into the
    // next test.
    player.reset();
    platform::http::HttpService::Get().PumpUntil(
        [] { return platform::http::HttpService::Get().RunningCount() == 0; }, std::chrono::seconds(5));
    platform::http::HttpService::Get().Pump();
    NetFixture::TearDown();
  }

  // A game scene's state; it asks for the league at once.
  RankingBattleDataController& OpenScene() {
    // Destroys the previous game state, so a controller reference from an earlier call is dangling
    // from here on. With the cache cleared too, the new state starts from what was really saved.
    player.reset();
    Orvane::Data::DataStore::ClearCache();
    player = std::make_unique<PlayerDataManager>();
    player->Initialize(nullptr, nullptr);
    auto& r = player->GetRankingBattleDataController();
    // The controller is handed out only once the league has arrived, so tests may read
    // RankingLeagueData() without checking it.
    EXPECT_TRUE(PumpUntil([&] { return r.RankingLeagueData().has_value(); }));
    return r;
  }
  RankingBattleDataController& Ranking() { return player->GetRankingBattleDataController(); }

  void Enter(RankingClass rankingClass, int64_t score) {
    // Sets the entry and the score locally, then enters on the server with that same score. The
    // local class is not touched: a test that enters another class has to call SetRankingClass
    // itself.
    Ranking().SetEntry(true);
    Ranking().SetScore(NumeralEx(score));
    bool entered = false;
    Client::EntryRankingBattle("Mira", 10, "1K", Ranking().Score(), rankingClass, [&] { entered = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return entered; }));
  }
  // The own record and the league, as the ranking screen asks before the update.
  void Refresh() {
    // Both requests run at once and may answer in either order. No error callback is given, so a
    // failed request shows as a count that never reaches 2.
    int replies = 0;
    Ranking().GetRankingBattleOwnData([&] { ++replies; }, nullptr);
    Ranking().GetRankingLeagueData(false, [&] { ++replies; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return replies == 2; }));
  }
  // (called back, updated)
  std::pair<bool, bool> ClassUpdate() {
    // {true, false} means the call succeeded with nothing to do, {true, true} that the class
    // update went through, and {false, false} that the error callback ran. The error code itself
    // is dropped.
    std::optional<bool> updated;
    std::optional<int32_t> error;
    Ranking().ClassUpdate([&](bool u) { updated = u; }, [&](int32_t code) { error = code; });
    EXPECT_TRUE(PumpUntil([&] { return updated.has_value() || error.has_value(); }));
    return {updated.has_value(), updated.value_or(false)};
  }
  std::vector<statetest::Reminder> Reminders() const {
    return statetest::RemindersOf(*notices, Orvane::NoticeType::RankingBattle);
  }
  size_t Sent(const std::string& path) { return Server().Log().ForPath("/prod" + path).size(); }

  Orvane::Utility::MasterDataManager master;
  // Declared after the master data, which PlayerDataManager was given by pointer, so it is also
  // destroyed before it.
  std::unique_ptr<PlayerDataManager> player;
  Orvane::Utility::UserCommonManager* clock = nullptr;
  Orvane::NotificationManager* notices = nullptr;
  std::vector<RankingClass> tracked;
};

TEST_F(RankingLeagueServer, ATermPlayedThroughMovesTheClassOnceTheServerAccepted) {
  // With 500 points the player will stand between these two: order 2 of 3, which is just enough to
  // leave Beginner.
  gameserver::SetSeed(Server(), "rankingPlayers", json::array({Rival("r1", 1, 900), Rival("r2", 1, 100)}));
  auto& r = OpenScene();
  EXPECT_EQ(Sent("/rb/stage"), 1u);  // the start-up league request
  const int32_t token = r.RankingLeagueData()->UpdateToken();
  EXPECT_TRUE(r.IsHeld());
  EXPECT_GT(r.GetRankingBattleRemainingTime(), 0);

  Enter(RankingClass::Beginner, 500);  // second of three
  EXPECT_EQ(tracked, std::vector<RankingClass>{RankingClass::Beginner});  // the first entry ever
  Refresh();
  EXPECT_EQ(ClassUpdate(), (std::pair<bool, bool>{true, false}));  // the same term
  EXPECT_EQ(Sent("/rb/user/update"), 0u);

  // Ending the term raises the league's token by one while the own record keeps the old one. This
  // difference is what gives the next ClassUpdate something to do.
  gameserver::EndRankingTerm(Server());
  Refresh();
  ASSERT_EQ(r.RankingLeagueData()->UpdateToken(), token + 1);
  EXPECT_EQ(r.RankingOwnUserData()->ClassOrder(), 2);
  EXPECT_EQ(r.RankingOwnUserData()->ClassPopulation(), 3);
  // Gives the bonus count a value other than 0, so the checks can tell that a refusal keeps it and
  // an accepted update resets it.
  r.AddConsecutive();

  // Refused: nothing moves and the next try starts over.
  Fault refuse;
  refuse.path = "/prod/rb/user/update";
  refuse.status = 400;
  refuse.body = R"({"errCode": 40090})";
  // Refuses a single update; the second try below reaches the real handler.
  refuse.count = 1;
  Server().Faults().Add(refuse);
  EXPECT_EQ(ClassUpdate(), (std::pair<bool, bool>{false, false}));
  EXPECT_EQ(r.NowRankingClass(), RankingClass::Beginner);
  EXPECT_TRUE(r.IsEntry());
  EXPECT_TRUE(r.Score().Equals(NumeralEx(500)));
  EXPECT_EQ(r.ConsecutivePlayBonusCount(), 1);

  // Removes the refused request from the log, so that at(0) finds the accepted one.
  Server().Log().Clear();
  EXPECT_EQ(ClassUpdate(), (std::pair<bool, bool>{true, true}));
  const auto body = json::parse(Server().Log().ForPath("/prod/rb/user/update").at(0).body);
  // The request already carries the new class, Bronze or 2, together with a renewed token and a
  // score reset to 0.
  EXPECT_EQ(body["rc"], 2);
  EXPECT_EQ(body["rf"], true);
  EXPECT_EQ(body["sc"]["va"], 0);
  EXPECT_EQ(r.NowRankingClass(), RankingClass::Bronze);
  EXPECT_EQ(r.HighestRankingClass(), RankingClass::Bronze);
  EXPECT_EQ(r.ClassChangeDirection(), RankingClassChangeDirectionType::RankUp);
  EXPECT_EQ(r.LastRankingClass(), RankingClass::Beginner);
  // Order 2 is within Beginner's up border of 2, hence the promotion. The result of the ended term
  // moves into the "last" values while the current entry and score are cleared.
  EXPECT_EQ(r.LastClassOrder(), 2);
  EXPECT_TRUE(r.LastScore().Equals(NumeralEx(500)));
  EXPECT_TRUE(r.IsClassUpReward());
  EXPECT_TRUE(r.IsTopOrderReward());
  EXPECT_TRUE(r.IsLastEntry());
  EXPECT_FALSE(r.IsEntry());
  EXPECT_TRUE(r.Score().Equals(NumeralEx(0)));
  EXPECT_EQ(r.ConsecutivePlayBonusCount(), 0);
  EXPECT_EQ(tracked, (std::vector<RankingClass>{RankingClass::Beginner, RankingClass::Bronze}));
  // The record and the league were fetched again: the next update has nothing to do.
  EXPECT_EQ(r.RankingOwnUserData()->UpdateToken(), token + 1);
  EXPECT_EQ(ClassUpdate(), (std::pair<bool, bool>{true, false}));

  // Written at once: a new process reads the moved class without a save pass.
  Orvane::Data::DataStore::ClearCache();
  const auto saved = Orvane::Data::DataStore::RankingBattle::LoadRankingBattleData();
  EXPECT_EQ(saved.NowRankingClass(), RankingClass::Bronze);
  EXPECT_EQ(saved.LastClassOrder(), 2);
  EXPECT_TRUE(saved.IsClassUpReward());
}

TEST_F(RankingLeagueServer, TheOrderOfTheEndedTermDecidesTheNextClass) {
  struct Case {
    const char* name;
    RankingClass from;
    int rivalsAhead;  // rivals with a higher score in the class
    int rivalsBehind;
    bool entered;
    RankingClass to;
    RankingClassChangeDirectionType direction;
  };
  using D = RankingClassChangeDirectionType;
  // The player's order is the number of rivals ahead plus one. Two ahead in Bronze make order 3,
  // which meets the down border of 3; one ahead makes order 2, which lies between the borders and
  // stays. In Beginner the same order 3 stays, as that class has no down border.
  const Case cases[] = {
      {"first of Beginner", RankingClass::Beginner, 0, 2, true, RankingClass::Bronze, D::RankUp},
      {"third of Beginner, never demoted", RankingClass::Beginner, 2, 0, true, RankingClass::Beginner, D::RankStay},
      {"second of Bronze stays", RankingClass::Bronze, 1, 2, true, RankingClass::Bronze, D::RankStay},
      {"third of Bronze goes down", RankingClass::Bronze, 2, 0, true, RankingClass::Beginner, D::RankDown},
      {"first of Silver never moves", RankingClass::Silver, 0, 1, true, RankingClass::Silver, D::RankStay},
      {"last of Silver never moves", RankingClass::Silver, 3, 0, true, RankingClass::Silver, D::RankStay},
      {"second of Gold3 goes down", RankingClass::Gold3, 1, 0, true, RankingClass::Silver, D::RankDown},
      {"first of Gold3 never promoted", RankingClass::Gold3, 0, 3, true, RankingClass::Gold3, D::RankStay},
      // Entered the term on the server but the save lost the entry: the class stays.
      {"no entry kept", RankingClass::Bronze, 0, 2, false, RankingClass::Bronze, D::None},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new player each time, in a term of its own.
    Orvane::Network::Api::jwt = Server().IssueLoginToken(Area::Game, "player-" + std::to_string(++n));
    json rivals = json::array();
    // Rivals ahead score from 1000 and rivals behind from 1, on either side of the player's 500
    // and without ties.
    for (int i = 0; i < c.rivalsAhead; ++i) rivals.push_back(Rival("a" + std::to_string(i), int(c.from), 1000 + i));
    for (int i = 0; i < c.rivalsBehind; ++i) rivals.push_back(Rival("b" + std::to_string(i), int(c.from), 1 + i));
    gameserver::SetSeed(Server(), "rankingPlayers", rivals);
    // The old state is released and the cache emptied before the files are deleted, so nothing of
    // the last case is left for the new scene to load.
    player.reset();
    Orvane::Data::DataStore::ClearCache();
    for (const auto& file : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(file.path());
    auto& r = OpenScene();
    // The saved class and the class entered on the server have to agree, as the borders are taken
    // from the class the player was in.
    r.SetRankingClass(c.from);
    Enter(c.from, 500);
    // The server still holds a place for the player, but without a local entry it is ignored: no
    // order (-1), no reward and no move.
    if (!c.entered) r.SetEntry(false);
    gameserver::EndRankingTerm(Server());
    Refresh();
    ASSERT_EQ(ClassUpdate(), (std::pair<bool, bool>{true, true}));
    EXPECT_EQ(r.NowRankingClass(), c.to);
    EXPECT_EQ(r.ClassChangeDirection(), c.direction);
    EXPECT_EQ(r.LastClassOrder(), c.entered ? c.rivalsAhead + 1 : -1);
    EXPECT_EQ(r.IsTopOrderReward(), c.entered);
    EXPECT_EQ(r.IsClassUpReward(), c.direction == D::RankUp);
  }
}

TEST_F(RankingLeagueServer, ASatOutTermGoesDownWhereTheClassDemotes) {
  auto& r = OpenScene();
  r.SetRankingClass(RankingClass::Bronze);
  bool done = false;
  // The record's class stored on the server for the running term, then two terms pass.
  Client::UpdateRankingBattleOwnData(RankingClass::Bronze, NumeralEx(0), true, [&] { done = true; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  // The local entry is what separates this from a lost one: with it a missing place counts as a
  // bad result and demotes, without it the class stays.
  r.SetEntry(true);  // entered, yet the server saw no score: no place
  gameserver::EndRankingTerm(Server());
  gameserver::EndRankingTerm(Server());
  Refresh();
  // Order 0 means no place. It must not be taken for a position better than first, which would
  // promote out of Bronze.
  EXPECT_EQ(r.RankingOwnUserData()->ClassOrder(), 0);
  ASSERT_EQ(ClassUpdate(), (std::pair<bool, bool>{true, true}));
  EXPECT_EQ(r.NowRankingClass(), RankingClass::Beginner);
  EXPECT_EQ(r.ClassChangeDirection(), RankingClassChangeDirectionType::RankDown);
  EXPECT_FALSE(r.IsTopOrderReward());
}

TEST_F(RankingLeagueServer, TheReminderFollowsTheNextTermOfTheLeagueReply) {
  gameserver::SetSeed(Server(), "rankingLeague", json{{"nht", 5000}, {"rt", 4000}});
  auto& r = OpenScene();
  // No entry yet: the reply schedules nothing.
  EXPECT_TRUE(Reminders().empty());
  // Setting the entry is enough to schedule the reminder, from the league reply that already
  // arrived; no new request is needed.
  r.SetEntry(true);
  ASSERT_EQ(Reminders().size(), 1u);
  const auto n = Reminders()[0];
  EXPECT_EQ(n.kind, Orvane::NoticeType::RankingBattle);
  EXPECT_EQ(n.seconds, 5000);
  EXPECT_EQ(n.title, "You can fight in the Ranking Battle");
  EXPECT_FALSE(n.body.empty());
  // A later reply replaces it, counted from its own arrival.
  Step(100.0);
  // Both times count down from the arrival of the reply: after 100 seconds 5000 has become 4900
  // and 4000 has become 3900.
  EXPECT_EQ(r.GetRankingBattleNextTime(), 4900);
  EXPECT_EQ(r.GetRankingBattleRemainingTime(), 3900);
  Refresh();
  ASSERT_EQ(Reminders().size(), 1u);
  // The seeded reply says 5000 again, so the reminder moves 100 seconds later than the first one,
  // and there is still just one.
  EXPECT_EQ(Reminders()[0].seconds, 5000);
  EXPECT_EQ(Reminders()[0].fireTime, clock->NowTimeValue() + 5000);
}

TEST_F(RankingLeagueServer, MaintenanceIsStoredBeforeTheCallback) {
  gameserver::SetSeed(Server(), "rankingMaintenance", json::parse(R"({"rankingMaint": true, "rankingMaintDesc": {"en": "Soon"}})"));
  auto& r = OpenScene();
  bool seen = false;
  // The flag is set from the stored data inside the callback. If the callback ran before the data
  // was stored, it would stay false and the wait would fail.
  r.GetRankingBattleMaintenance([&] { seen = r.RankingBattleMaintenanceData().has_value() &&
                                             r.RankingBattleMaintenanceData()->IsMaintenance(); },
                                nullptr);
  ASSERT_TRUE(PumpUntil([&] { return seen; }));
}

}  // namespace
