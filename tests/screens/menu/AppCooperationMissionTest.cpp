// The joint missions dialog in the game scene against the loopback server: the claim of
// a tab's missions granted per item from the master rows, the tabs and their buttons,
// the preview of a partner that is not linked, the arrows through the linked partners
// and the countdown of a repeat mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/GameServer.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/http/HttpService.h"
#include "platform/os/SystemOpener.h"
#include "screens/menu/AppCooperationDialog.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/CommonButton.h"
#include "shell/Director.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "startup/title/LoginChain.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/CooperationDataController.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"
#include "support/GameSceneBed.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame::Menu;
using nlohmann::json;

constexpr const char* kKin = "222333444";   // Quince (201)
constexpr const char* kMoor = "777888999";  // Kettlemoor (301)
constexpr const char* kFern = "123123123";  // Fernpaw, English edition (102)
// The deadline of a repeat mission whose end no test waits for; the countdown test sets a near one
// for itself.
constexpr int64_t kDeadline = 4102444800;

// Quince: three Special missions (two of them giving gems), two repeat ones.
const char* kMissionRows = R"({"i": [
{"a": 1, "b": 101, "c": 300001, "d": 100, "e": 1},
{"a": 3, "b": 201, "c": 300001, "d": 50, "e": 12},
{"a": 6, "b": 201, "c": 300001, "d": 25, "e": 1},
{"a": 7, "b": 201, "c": 300005, "d": 2, "e": 1},
{"a": 8, "b": 201, "c": 300002, "d": 5, "e": 11},
{"a": 9, "b": 201, "c": 300001, "d": 30, "e": 1},
{"a": 4, "b": 301, "c": 300020, "d": 1, "e": 13}
]})";

// Runs the real dialog against the loopback server. StartGame must come first in a test, as it
// makes the account and opens the scene that the accessors below reach into. What a test changes
// on the server reaches the client only with the next fetch, so a change is followed by Refresh or
// by opening the dialog.
class AppCooperationMissions : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    // Links are recorded instead of opened, and reported as opened.
    platform::os::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener captures this fixture, so it is taken out before the fixture goes away.
    platform::os::SetOpener(nullptr);
    GameSceneBed::TearDown();
  }

  void StartGame() {
    // The account comes first because the link below is made for its id.
    player = MakeAccount();
    std::string error;
    // The rows are replaced before the scene opens, so the dialog is built from these missions and
    // not from the packaged ones.
    ASSERT_TRUE(director->MasterData()->SetMasterData(MasterDataKind::CooperationMissionData, kMissionRows, &error)) << error;
    // The server's data is set before the login and the scene, whose requests then find it in
    // place.
    gameserver::SetSeed(
        Server(), "cooperation",
        {{"maintenance", false},
         {"maintDesc", {{"en", ""}}},
         {"appList", json::array({{{"appId", 801}, {"enabled", true}, {"maintenance", false}},
                                  {{"appId", 102}, {"enabled", true}, {"maintenance", false}},
                                  {{"appId", 201}, {"enabled", true}, {"maintenance", false}},
                                  {{"appId", 301}, {"enabled", true}, {"maintenance", false}}})}});
    gameserver::SetSeed(Server(), "coopUsers",
                        json::array({{{"appId", 201}, {"userId", kKin}, {"name", "Kin"}},
                                     {{"appId", 301}, {"userId", kMoor}, {"name", "Moor"}},
                                     {{"appId", 102}, {"userId", kFern}, {"name", "Fern"}}}));
    // Missions 3, 6, 7 and 9 are seeded here, but 8 is not: it has a master row only, and the
    // repeat tab lists it all the same.
    gameserver::SetSeed(Server(), "coopMissions",
                        json::array({{{"appId", 201}, {"type", 12}, {"id", 3}, {"deadline", kDeadline}},
                                     {{"appId", 201}, {"type", 1}, {"id", 6}, {"deadline", 0}},
                                     {{"appId", 201}, {"type", 1}, {"id", 7}, {"deadline", 0}},
                                     {{"appId", 201}, {"type", 1}, {"id", 9}, {"deadline", 0}}}));
    auto login = Startup::LoginCooperation();
    ASSERT_TRUE(RunUntil([&] { return login.IsCompleted(); }));
    director->UserCommon()->SetLocalize(LocalizeType::English);
    // Only Quince is linked at the start, which leaves the other two partners for the preview and
    // for the arrows.
    Link(201, kKin);
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
    Dialog()->OpenDialog();
    // The opening fetches the mission lists again beside the settings it waits for, as the
    // scene's start did; a preview opened before those replies land is closed by them.
    ASSERT_TRUE(RunUntil([&] {
      return Dialog()->IsOpen() && !Dialog()->IsAnimating() && Listed(201) &&
             platform::http::HttpService::Get().RunningCount() == 0;
    }));
  }
  // A link takes two server calls, the request and then its acceptance, and the client does not
  // know of it before its next fetch.
  void Link(int32_t app, const std::string& user) {
    gameserver::CooperationApply(Server(), 801, player, app, user);
    gameserver::CooperationAccept(Server(), 801, player, app, user);
  }
  // Looks in the client's own lists, so it turns true only once a reply has been taken in.
  bool Listed(int32_t app) const {
    for (const auto& m : Coop().AchievementList())
      if (m.AppId() == app) return true;
    return false;
  }
  // The controller's lists fetched again, as the dialog's opening fetches them.
  bool Refresh() {
    bool updated = false;
    // The handler is connected before the request, so that an early reply is not lost.
    const uint64_t id = Coop().OnUpdateAchievementList.Connect([&updated] { updated = true; });
    Coop().UpdateAppList();
    const bool ok = RunUntil([&] { return updated; });
    // The handler holds a reference to a local variable, so it is disconnected before the return,
    // also when the wait has timed out.
    Coop().OnUpdateAchievementList.Disconnect(id);
    // A short run after the event gives the open dialog time to show the new lists.
    RunFor(0.3);
    return ok;
  }

  AppCooperationDialog* Dialog() const { return parts.hud->GetMenuDialog()->GetAppCooperationDialog(); }
  AppCooperationMissionDialog* Missions() const { return Dialog()->MissionDialog(); }
  AppCooperationMissionPanelScroll* Tab() const { return Missions()->Scroll(); }
  CooperationDataController& Coop() const { return Player().GetCooperationDataController(); }
  bool OpenMissions(int32_t app) {
    // The bare entry stands for a partner that is not linked and opens the preview; a linked one
    // is replaced by its entry from the controller.
    CooperationAppData data(app, "");
    for (const auto& l : Coop().CooperationAppDataList())
      if (l.AppId() == app) data = l;
    Dialog()->OpenMissionDialog(data);
    // The wait covers the opening animation too, so a test does not press buttons while the window
    // still moves.
    const bool open = RunUntil([&] { return Missions()->IsOpen() && !Missions()->IsAnimating(); });
    RunFor(0.2);
    return open;
  }
  // The ids come in the order in which the tab lists them, so comparing them checks the sorting as
  // well.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& m : Tab()->MissionList()) ids.push_back(m.Id());
    return ids;
  }
  int64_t Count(int32_t itemId) {
    ItemStatusData* item = Player().GetItemStatusController().GetItemStatusData(itemId);
    // An item the account does not know gives -1, which differs from an item held zero times.
    return item ? std::stoll(item->RealQuantity().ToNormalString()) : -1;
  }
  static bool Shown(const NoticeIcon* icon) { return icon != nullptr && icon->GetGameObject().ActiveSelf(); }

  std::string player;
  std::vector<std::string> opened;
};

TEST_F(AppCooperationMissions, AClaimSumsItsRewardsPerItemAndLeavesReceivedRowsWithoutAButton) {
  StartGame();
  ASSERT_TRUE(OpenMissions(201));
  // Nothing cleared yet: every mission of the title is listed, none claimable.
  EXPECT_FALSE(Tab()->IsRepeat());
  // Missions of type 1 belong to this tab; 3 and 8 are repeat ones, and the rows of other partners
  // are left out.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 7, 9}));
  EXPECT_FALSE(Tab()->AllGetButton()->IsEnable());
  EXPECT_FALSE(Shown(Tab()->SpecialIcon()));
  EXPECT_FALSE(Missions()->NoneLinkText()->GetGameObject().ActiveSelf());
  ASSERT_NE(Tab()->PanelOf(0), nullptr);
  EXPECT_FALSE(Tab()->PanelOf(0)->RewardButton()->IsEnable());

  // The missions are cleared on the server only; the buttons and the badge change after the
  // refresh that follows.
  for (int id : {6, 7, 9}) gameserver::CooperationClear(Server(), 201, kKin, 1, id, 0);
  ASSERT_TRUE(Refresh());
  EXPECT_TRUE(Tab()->AllGetButton()->IsEnable());
  EXPECT_TRUE(Shown(Tab()->SpecialIcon()));
  EXPECT_FALSE(Shown(Tab()->RepeatIcon()));
  // The account may already own some of both items, so the checks compare with the counts before
  // the claim.
  const int64_t gems = Count(300001);
  const int64_t tickets = Count(300005);
  Tab()->AllGetButton()->ClickCallback()();
  ItemRewardDialog* rewards = Missions()->GetItemRewardDialog();
  ASSERT_TRUE(RunUntil([&] { return rewards->IsOpen(); }));
  // Three missions give two entries, as equal items are added up: 25 from mission 6 and 30 from
  // mission 9 make 55, and mission 7 gives 2 of the other item.
  ASSERT_EQ(rewards->Items().size(), 2u);
  EXPECT_EQ(rewards->Items()[0].Id(), 300001);
  EXPECT_EQ(rewards->Items()[0].Count()->ToNormalString(), "55");
  EXPECT_EQ(rewards->Items()[1].Id(), 300005);
  EXPECT_EQ(rewards->Items()[1].Count()->ToNormalString(), "2");
  EXPECT_EQ(Count(300001), gems + 55);
  EXPECT_EQ(Count(300005), tickets + 2);
  rewards->CloseDialog();
  RunFor(0.6);

  // Received: no button, the claim-all disabled, the rows' order kept by id.
  ASSERT_TRUE(RunUntil([&] { return !Tab()->AllGetButton()->IsEnable(); }));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 7, 9}));
  // The panel is asked for again, as the refreshed list may have put its rows into other panels.
  AppCooperationMissionPanel* row = Tab()->PanelOf(0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->RewardButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(row->RewardCompleteObject()->ActiveSelf());

  // One row's own button claims only its mission.
  Tab()->RepeatButton()->ClickCallback()();
  EXPECT_TRUE(Tab()->IsRepeat());
  // Neither of the two can be claimed yet, so they stand in the order of their ids.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 8}));
  gameserver::CooperationClear(Server(), 201, kKin, 12, 3, kDeadline);
  ASSERT_TRUE(Refresh());
  EXPECT_TRUE(Tab()->IsRepeat()) << "the tab stays across refreshes";
  ASSERT_NE(Tab()->PanelOf(0), nullptr);
  EXPECT_EQ(Tab()->PanelOf(0)->GetCooperationMissionData().Id(), 3);
  Tab()->PanelOf(0)->RewardButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return rewards->IsOpen(); }));
  ASSERT_EQ(rewards->Items().size(), 1u);
  EXPECT_EQ(rewards->Items()[0].Count()->ToNormalString(), "50");
  // The 55 of the first claim and the 50 of this one make 105; a mission paid twice would raise
  // the sum.
  EXPECT_EQ(Count(300001), gems + 105);
}

TEST_F(AppCooperationMissions, APreviewShowsTheNoteAndEveryMissionUnclearedAndARefreshClosesIt) {
  StartGame();
  // This partner is not linked, so OpenMissions passes on the bare entry and the dialog opens as a
  // preview.
  ASSERT_TRUE(OpenMissions(301));
  EXPECT_TRUE(Missions()->NoneLinkText()->GetGameObject().ActiveSelf());
  Tab()->RepeatButton()->ClickCallback()();
  // The only row of this partner has type 13, which belongs to the repeat tab; the special tab is
  // therefore empty and shows its note.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{4}));
  EXPECT_FALSE(Tab()->MissionList()[0].IsClear());
  Tab()->SpecialButton()->ClickCallback()();
  EXPECT_TRUE(Tab()->MissionList().empty());
  EXPECT_TRUE(Tab()->NoMissionText()->GetGameObject().ActiveSelf());
  Missions()->TitleButton()->ClickCallback()();
  ASSERT_EQ(opened.size(), 1u);
  // The address was caught by the opener from SetUp, so nothing leaves the test.
  EXPECT_EQ(opened[0], UrlDefine::KettlemoorAttributionScheme());
  ASSERT_TRUE(Refresh());
  // The closing animation needs time to finish before the dialog counts as closed.
  RunFor(0.5);
  EXPECT_FALSE(Missions()->IsOpen());
}

TEST_F(AppCooperationMissions, TheArrowsStepThroughTheLinkedPartnersAndWrap) {
  StartGame();
  ASSERT_TRUE(OpenMissions(201));
  // This game's own entry and Quince.
  EXPECT_EQ(Missions()->LeftButton()->GetGameObject().ActiveSelf(), Coop().AchievementList().size() > 1);
  // Both links exist only on the server until the refresh brings them into the list.
  Link(301, kMoor);
  Link(102, kFern);
  ASSERT_TRUE(Refresh());
  ASSERT_TRUE(RunUntil([&] { return Listed(301) && Listed(102); }));
  EXPECT_TRUE(Missions()->RightButton()->GetGameObject().ActiveSelf());
  std::vector<int32_t> apps;
  for (const auto& m : Coop().AchievementList()) apps.push_back(m.AppId());
  // The arrows step by app id, so the ids are sorted to find the first and the last whatever order
  // the list has.
  std::sort(apps.begin(), apps.end());
  // Right from the last wraps to the first; left from the first to the last.
  Missions()->SetData(apps.back());
  Missions()->RightButton()->ClickCallback()();
  EXPECT_EQ(Missions()->AppId(), apps.front());
  Missions()->LeftButton()->ClickCallback()();
  EXPECT_EQ(Missions()->AppId(), apps.back());
  Missions()->SetData(201);
  Missions()->RightButton()->ClickCallback()();
  // From the middle there is no wrap: the next larger linked id after 201 is 301.
  EXPECT_EQ(Missions()->AppId(), 301);
}

TEST_F(AppCooperationMissions, TheArrowsHideWithOnePartner) {
  StartGame();
  ASSERT_TRUE(OpenMissions(201));
  // The list is handed to the dialog directly, as the server's answer may hold more than one
  // entry.
  Missions()->SetAchievementList({CooperationAppMissionData(201, {})});
  EXPECT_FALSE(Missions()->LeftButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Missions()->RightButton()->GetGameObject().ActiveSelf());
}

TEST_F(AppCooperationMissions, ARepeatCountdownStopsBelowOneSecondAndASpecialShowsNone) {
  StartGame();
  // The deadline is built on the game's own clock, the one the countdown is measured with. It is
  // read after StartGame, so the long start does not use up the four seconds.
  const int64_t now = director->UserCommon()->NowTimeValue();
  gameserver::CooperationClear(Server(), 201, kKin, 11, 8, now + 4);
  gameserver::CooperationClear(Server(), 201, kKin, 1, 6, 0);
  ASSERT_TRUE(OpenMissions(201));
  ASSERT_TRUE(RunUntil([&] { return Listed(201); }));
  ASSERT_TRUE(Refresh());
  AppCooperationMissionPanel* special = Tab()->PanelOf(0);
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->GetCooperationMissionData().Id(), 6);
  // Mission 6 was cleared with deadline 0, so its row has no text and runs no countdown.
  EXPECT_FALSE(special->DeadlineText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(special->IsCounting());
  Tab()->RepeatButton()->ClickCallback()();
  RunFor(0.1);
  AppCooperationMissionPanel* daily = Tab()->PanelOf(0);
  ASSERT_NE(daily, nullptr);
  // Mission 8 stands before 3 despite its larger id, because only 8 has been cleared.
  ASSERT_EQ(daily->GetCooperationMissionData().Id(), 8) << "a claimable mission goes first";
  EXPECT_TRUE(daily->DeadlineText()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(daily->IsCounting());
  const std::string first = daily->DeadlineText()->Text();
  EXPECT_FALSE(first.empty());
  // Five seconds go past the deadline, which lay four seconds ahead when the mission was cleared.
  RunFor(5);
  EXPECT_FALSE(daily->IsCounting());
  const std::string last = daily->DeadlineText()->Text();
  RunFor(2);
  // The text is read twice with two seconds between, so a countdown that went on below zero would
  // show as a change.
  EXPECT_EQ(daily->DeadlineText()->Text(), last) << "the last text stays";
}

TEST_F(AppCooperationMissions, AFailedClaimTakesTheRequestLayersPathAndGrantsNothing) {
  StartGame();
  gameserver::CooperationClear(Server(), 201, kKin, 1, 6, 0);
  ASSERT_TRUE(OpenMissions(201));
  ASSERT_TRUE(Refresh());
  ASSERT_TRUE(Tab()->AllGetButton()->IsEnable());
  gameserver::Fault fault;
  // Only the claim request is made to fail; the list requests still work, so the button could be
  // enabled first.
  fault.path = "/prod-v3/cooperation/reward/receive";
  fault.status = 400;
  fault.body = "{\"errCode\":40999}";
  Server().Faults().Add(fault);
  const int64_t gems = Count(300001);
  // Dialogs may have opened before the claim, so the wait looks for one more than now.
  const size_t shown = dialogs->opened.size();
  Tab()->AllGetButton()->ClickCallback()();
  // The request layer may answer the failure with a dialog or by going back to the splash; either
  // one ends the wait.
  ASSERT_TRUE(RunUntil([&] { return dialogs->opened.size() > shown || dialogs->splashLoads > 0; }));
  // One more second runs so that a grant or a reward window arriving late would still be caught.
  RunFor(1);
  EXPECT_EQ(Count(300001), gems);
  EXPECT_FALSE(Missions()->GetItemRewardDialog()->IsOpen());
}

}  // namespace
