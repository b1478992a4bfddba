// The cross-app missions of the game state against the loopback server: links between
// this game's player and an account of a sister app, the mission list as this game
// keeps it, the install report once per save, and reward claims granted once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>

#include "core/Define.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "net/CooperationRestClient.h"
#include "net/NetFixture.h"
#include "net/UserRestClient.h"
#include "platform/engine/GameObject.h"
#include "platform/http/HttpService.h"
#include "shell/Director.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/progression/CooperationDataController.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using nlohmann::json;
using Orvane::CooperationDataController;
using Orvane::CooperationMissionType;
using Orvane::PlayerDataManager;
using Client = Orvane::Network::CooperationRestClient;
namespace Net = Orvane::Data::Network;
using Kind = Orvane::CooperationDefine::CooperationMissionKind;

constexpr int32_t kSister = 201;  // Quince
constexpr int32_t kOtherApp = 401;
const std::string kPlayer = "player-7";
const std::string kKin = "kin-201";

// Rows of this game: two Quince missions giving the same ticket, one giving gold, and
// one Fernpaw mission.
const char* kMissionRows = R"({"i": [
{"a": 3, "b": 201, "c": 300005, "d": 50, "e": 1},
{"a": 6, "b": 201, "c": 300005, "d": 25, "e": 11},
{"a": 7, "b": 201, "c": 300002, "d": 1000, "e": 12},
{"a": 1, "b": 101, "c": 300001, "d": 100, "e": 1}
]})";

class CooperationMissions : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // A server that knows only Quince as a sister app; the engine restarts so its
    // requests go there.
    StopEngine();
    gameserver::Options options;
    options.sisterApps = {kSister};
    server.reset();
    server = std::make_unique<gameserver::LoopbackServer>(std::move(options));
    PointSettingsAtServer(true);
    StartEngine();
    platform::engine::Application::SetInternetReachable(true);
    Orvane::Network::SetNetworkDialogs(dialogs);

    ASSERT_TRUE(orvane_test::LoadPackagedMaster(master));
    std::string error;
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::CooperationMissionData, kMissionRows, &error)) << error;
    PlayerDataManager::SetMasterData(&master);
    Orvane::Network::UserRestClient::SetTransport(
        [](const Orvane::Network::UserRestClient::Request&, Orvane::Network::UserRestClient::Deliver deliver) {
          deliver(true, 0);
        });

    Orvane::Data::DataStore::User::SaveUserId(kPlayer);
    Orvane::Data::DataStore::Cooperation::SavePassword("coop-pw");
    gameserver::AddCooperationUser(Server(), Orvane::CooperationDefine::CooperationAppId, kPlayer, "coop-pw");
    gameserver::AddCooperationUser(Server(), kSister, kKin, "kin-pw");
    gameserver::AddCooperationUser(Server(), kOtherApp, "kin-401", "kin-pw");
    Orvane::Network::Api::jwt = "game-token";
    bool in = false;
    Client::Login([&] { in = true; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return in; }));
    // The app root holds the temporary storage.
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
    Orvane::Network::SetNetworkDialogs(dialogs);
    Step(0);  // the app root's start-up narrows the log; the tests read the warnings
    platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Debug);
    CaptureLog();
  }
  void TearDown() override {
    player.reset();
    controller.reset();
    // The app root's time request and a last report may still be on their way: their
    // reply streams end before the engine does.
    platform::http::HttpService::Get().PumpUntil(
        [] { return platform::http::HttpService::Get().RunningCount() == 0; }, std::chrono::seconds(5));
    platform::http::HttpService::Get().Pump();
    NetFixture::TearDown();
  }

  CooperationDataController& Controller() {
    controller = std::make_unique<CooperationDataController>();
    controller->Initialize();
    controllerInUse = controller.get();
    return *controller;
  }
  // What the title scene stores after its cooperation login.
  void StoreListsAsTheTitleScene() {
    std::optional<Client::AppList> apps;
    std::optional<Client::MissionList> missions;
    Client::GetAppList(false, [&](const Client::AppList& l) { apps = l; }, nullptr);
    Client::GetAchievementList(false, [&](const Client::MissionList& l) { missions = l; }, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return apps && missions; }));
    auto* storage = Orvane::Director::I()->Storage();
    storage->Add(Orvane::TempKey::CooperationAppDataList, *apps);
    storage->Add(Orvane::TempKey::CooperationAchievementList, *missions);
  }
  PlayerDataManager& OpenScene() {
    player.reset();
    Orvane::Data::DataStore::ClearCache();
    player = std::make_unique<PlayerDataManager>();
    player->Initialize(nullptr, nullptr);
    controllerInUse = &player->GetCooperationDataController();
    return *player;
  }

  // The links as the controller keeps them, and as the sister-app account sees its own.
  static std::string Shown(const CooperationDataController::AppList& list) {
    std::string out;
    for (const auto& a : list)
      out += std::to_string(a.AppId()) + "/" + a.UserId() + ":" + std::to_string(static_cast<int>(a.Status())) + " ";
    return out;
  }
  std::string KinSide() {
    std::string out;
    for (const auto& l : gameserver::CooperationLinks(Server(), kSister, kKin))
      out += std::to_string(l["appId"].get<int>()) + "/" + l["userId"].get<std::string>() + ":" +
             l["status"].get<std::string>() + " ";
    return out;
  }
  // Waits for a link call of the controller and, when it succeeded, for the mission
  // list that follows; the error code, or 0.
  template <typename Op>
  int32_t Linked(Op op) {
    std::optional<int32_t> result;
    int missions = 0;
    const auto id = controllerInUse->OnUpdateAchievementList.Connect([&] { ++missions; });
    op([&] { result = 0; }, [&](int32_t code) { result = code; });
    EXPECT_TRUE(PumpUntil([&] { return result.has_value() && (*result != 0 || missions > 0); }));
    controllerInUse->OnUpdateAchievementList.Disconnect(id);
    return result.value_or(-1);
  }
  // The background refresh, waited for until the mission list follows.
  void Refresh(CooperationDataController& c) {
    int missions = 0;
    const auto id = c.OnUpdateAchievementList.Connect([&] { ++missions; });
    c.UpdateAppList();
    EXPECT_TRUE(PumpUntil([&] { return missions > 0; }));
    c.OnUpdateAchievementList.Disconnect(id);
  }
  void Answer(const std::string& path, int status, const std::string& reply) {
    Fault f;
    f.path = "/prod-v3" + path;
    f.status = status;
    f.body = reply;
    f.count = 1;
    Server().Faults().Add(f);
  }
  size_t Sent(const std::string& path) { return Server().Log().ForPath("/prod-v3" + path).size(); }
  json LastBody(const std::string& path) {
    const auto sent = Server().Log().ForPath("/prod-v3" + path);
    return sent.empty() ? json() : json::parse(sent.back().body, nullptr, false);
  }
  void LinkWithKin(CooperationDataController& c) {
    ASSERT_EQ(Linked([&](auto done, auto fail) { c.AppApply(kSister, kKin, done, fail); }), 0);
    gameserver::CooperationAccept(Server(), 801, kPlayer, kSister, kKin);
  }

  Orvane::Utility::MasterDataManager master;
  std::unique_ptr<CooperationDataController> controller;
  std::unique_ptr<PlayerDataManager> player;
  CooperationDataController* controllerInUse = nullptr;
};

TEST_F(CooperationMissions, ApplyAcceptRejectAndReleaseChangeBothSides) {
  auto& c = Controller();
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "");
  // The player applies; the sister-app account accepts, then the player releases.
  EXPECT_EQ(Linked([&](auto done, auto fail) { c.AppApply(kSister, kKin, done, fail); }), 0);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "201/kin-201:1 ");
  EXPECT_EQ(KinSide(), "801/player-7:AWAITING ");
  gameserver::CooperationAccept(Server(), 801, kPlayer, kSister, kKin);
  Refresh(c);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "201/kin-201:2 ");
  EXPECT_EQ(KinSide(), "801/player-7:LINKED ");
  EXPECT_EQ(Linked([&](auto done, auto fail) { c.AppRelease(kSister, kKin, done, fail); }), 0);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "");
  EXPECT_EQ(KinSide(), "");

  // The sister-app account applies; the player rejects, then accepts a second one.
  gameserver::CooperationApply(Server(), kSister, kKin, 801, kPlayer);
  Refresh(c);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "201/kin-201:3 ");
  EXPECT_EQ(KinSide(), "801/player-7:APPLYING ");
  EXPECT_EQ(Linked([&](auto done, auto fail) { c.AppReject(kSister, kKin, done, fail); }), 0);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "");
  EXPECT_EQ(KinSide(), "");
  gameserver::CooperationApply(Server(), kSister, kKin, 801, kPlayer);
  EXPECT_EQ(Linked([&](auto done, auto fail) { c.AppAccept(kSister, kKin, done, fail); }), 0);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "201/kin-201:2 ");
  EXPECT_EQ(KinSide(), "801/player-7:LINKED ");

  // Unknown users and apps that are no sister app reach the screen's handler.
  EXPECT_EQ(Linked([&](auto done, auto fail) { c.AppApply(kSister, "nobody", done, fail); }),
            gameserver::kCodeNoSuchCooperationUser);
  EXPECT_EQ(Linked([&](auto done, auto fail) { c.AppApply(kOtherApp, "kin-401", done, fail); }),
            gameserver::kCodeNoSuchCooperationUser);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "201/kin-201:2 ");

  // A status text the game does not know drops its entry.
  Answer("/cooperation/app/list", 200,
         R"({"data": {"appList": [{"appId": 201, "userId": "kin-201", "status": "LINKED"},
                                  {"appId": 301, "userId": "x", "status": "BLOCKED"},
                                  {"appId": 401, "userId": "y", "status": "linked"}]}})");
  Refresh(c);
  EXPECT_EQ(Shown(c.CooperationAppDataList()), "201/kin-201:2 ");
  EXPECT_TRUE(dialogs->opened.empty());
}

TEST_F(CooperationMissions, TheMissionListKeepsMissionsWithARowHereOrderedByApp) {
  auto& c = Controller();
  LinkWithKin(c);
  for (int32_t id : {3, 9, 6}) gameserver::CooperationClear(Server(), kSister, kKin, 11, id, 4102444800);
  Refresh(c);
  // The server lists this game first; its missions have no row here (its title is
  // no sister app), so its entry stays empty.
  const auto& list = c.AchievementList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].AppId(), kSister);
  std::vector<int32_t> ids;
  for (const auto& m : list[0].MissionList()) ids.push_back(m.Id());
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 6}));
  EXPECT_EQ(list[1].AppId(), 801);
  EXPECT_TRUE(list[1].MissionList().empty());
  EXPECT_EQ(c.RewardList().at(Orvane::CooperationDefine::CooperationAppTitle::Quince).size(), 3u);
  EXPECT_TRUE(c.RewardList().at(Orvane::CooperationDefine::CooperationAppTitle::None).empty());
}

TEST_F(CooperationMissions, InstallIsReportedOncePerSaveAndAFailedReportAtTheNextLoad) {
  StoreListsAsTheTitleScene();
  // The first report fails: silently, and the mission stays pending.
  Answer("/cooperation/achievement/update", 400, R"({"errCode": 50010})");
  auto* p = &OpenScene();
  auto* c = &p->GetCooperationDataController();
  EXPECT_TRUE(c->IsNoticeIcon());
  ASSERT_TRUE(PumpUntil([&] { return Logged("cooperation mission report failed"); }));
  EXPECT_EQ(Sent("/cooperation/achievement/update"), 1u);
  EXPECT_TRUE(c->ClearMissionTypeList().empty());
  EXPECT_TRUE(dialogs->opened.empty());
  p->SaveData(PlayerDataManager::SaveDataUpload::Not);

  // The next load sends it again; once it completed and the game saved, never again.
  p = &OpenScene();
  c = &p->GetCooperationDataController();
  ASSERT_TRUE(PumpUntil([&] { return c->ClearMissionTypeList().size() == 1; }));
  EXPECT_EQ(LastBody("/cooperation/achievement/update"),
            json::parse(R"({"missionList": [{"type": 1, "id": 1, "deadline": 0}]})"));
  c->SetNoticeIcon(false);
  p->SaveData(PlayerDataManager::SaveDataUpload::Not);

  p = &OpenScene();
  c = &p->GetCooperationDataController();
  ASSERT_TRUE(PumpUntil([&] { return Sent("/cooperation/achievement/update") == 3; }));
  EXPECT_EQ(LastBody("/cooperation/achievement/update"), json::parse(R"({"missionList": []})"));
  EXPECT_EQ(c->ClearMissionTypeList(), (std::vector<CooperationMissionType>{CooperationMissionType::Install}));
  EXPECT_FALSE(c->IsNoticeIcon());
}

TEST_F(CooperationMissions, WithoutStoredListsNothingIsReportedUntilTheNextLoad) {
  auto& p = OpenScene();
  auto& c = p.GetCooperationDataController();
  EXPECT_TRUE(c.CooperationAppDataList().empty());
  EXPECT_TRUE(c.AchievementList().empty());
  Refresh(c);  // a refresh delivers the lists, not the report
  for (int i = 0; i < 20; ++i) Step(0);
  EXPECT_EQ(Sent("/cooperation/achievement/update"), 0u);
}

TEST_F(CooperationMissions, ClaimedMissionsAreGrantedOnceSummedPerItem) {
  auto& p = OpenScene();
  auto& c = p.GetCooperationDataController();
  LinkWithKin(c);
  for (int32_t id : {3, 6, 7}) gameserver::CooperationClear(Server(), kSister, kKin, 11, id, 4102444800);
  Refresh(c);
  ASSERT_EQ(c.AchievementList().front().MissionList().size(), 3u);
  const auto ticket = [&] {
    return Orvane::Utility::IntegerEx(p.GetItemStatusController().GetItemStatusData(300005)->RealQuantity()).Value();
  };
  const int64_t before = ticket();

  // Missions 3 and 6 give the same ticket; the list request after the claim fails.
  Net::CooperationMissionData m3 = c.AchievementList().front().MissionList()[0];
  Net::CooperationMissionData m6 = c.AchievementList().front().MissionList()[1];
  Answer("/cooperation/achievement/list", 400, R"({"errCode": 50010})");
  const size_t lists = Sent("/cooperation/achievement/list");
  std::optional<CooperationDataController::MissionDataList> claimed;
  c.ReceaveReward(kSister, {m3, m6}, [&](const CooperationDataController::MissionDataList& l) { claimed = l; });
  ASSERT_TRUE(PumpUntil([&] { return claimed.has_value(); }));
  ASSERT_EQ(claimed->size(), 2u);
  const auto items = Orvane::CooperationRewardItems(c, kSister, *claimed);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Id(), 300005);
  const auto granted = Orvane::GrantCooperationReward(p, kSister, *claimed);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(ticket(), before + 75);
  ASSERT_TRUE(PumpUntil([&] { return Sent("/cooperation/achievement/list") == lists + 1; }));

  // Claimed once: asking again yields nothing to grant; the refreshed list shows them taken.
  claimed.reset();
  c.ReceaveReward(kSister, {m3, m6}, [&](const CooperationDataController::MissionDataList& l) { claimed = l; });
  ASSERT_TRUE(PumpUntil([&] { return claimed.has_value(); }));
  EXPECT_TRUE(claimed->empty());
  EXPECT_TRUE(Orvane::GrantCooperationReward(p, kSister, *claimed).empty());
  ASSERT_TRUE(PumpUntil([&] {
    const auto& missions = c.AchievementList().front().MissionList();
    return missions.size() == 3 && missions[0].IsReceive() && missions[1].IsReceive();
  }));
  EXPECT_FALSE(c.AchievementList().front().MissionList()[2].IsReceive());
  EXPECT_EQ(ticket(), before + 75);
}

TEST_F(CooperationMissions, DeadlinesFollowTheClocksBoundaries) {
  auto* go = platform::engine::GameObject::Create("Clock");
  auto* gameClock = go->AddComponent<Orvane::Utility::UserCommonManager>();
  gameClock->Synchronize(1767225600 + 5 * 3600);  // a Thursday, 2026-01-01 05:00 UTC
  Orvane::StateServices::SetUserCommon(gameClock);
  const int64_t now = gameClock->NowTimeValue();
  const int64_t day = CooperationDataController::MissionDeadline(Kind::Daily);
  const int64_t week = CooperationDataController::MissionDeadline(Kind::Weekly);
  const int64_t month = CooperationDataController::MissionDeadline(Kind::Monthly);
  EXPECT_EQ(day, gameClock->NextDayTime());
  EXPECT_EQ(week, gameClock->NextWeekTime());
  EXPECT_EQ(month, gameClock->NextMonthTime());
  EXPECT_GT(day, now);
  EXPECT_LE(day - now, 86400);
  EXPECT_GT(week, day);
  EXPECT_GT(month, week);
  EXPECT_EQ(CooperationDataController::MissionDeadline(Kind::Special), 0);
  EXPECT_EQ(CooperationDataController::MissionDeadline(Kind::None), 0);
}

}  // namespace
