// The cross-app cooperation dialog in the game scene against the loopback server, with
// a sister-app user seeded on the cooperation server: the partner list and its rows, the
// four link flows with their sub-dialogs' answers, maintenance, failed requests, the own
// id and the joint missions with their claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/GameServer.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "platform/os/ShareBridge.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/AppCooperationDialog.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/IdInputField.h"
#include "shell/NoticeDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "startup/title/LoginChain.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/CooperationDataController.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame::Menu;
using nlohmann::json;
using Status = SelectAppNameCooperationDialog::Status;

// Nine digits, because the id input keeps its start button disabled for eight. The dialogs show it
// in groups of three, as 222.333.444.
constexpr const char* kKin = "222333444";   // a Quince (201) user
constexpr const char* kMoor = "777888999";  // a Kettlemoor (301) user
constexpr int64_t kDeadline = 4102444800;

// Builds the settings reply to seed. The three flags put the whole feature, the 801 row or the 201
// row into maintenance; withOwnRow = false drops the 801 row, which is the app the player belongs
// to.
json Settings(bool maintenance = false, bool ownMaintenance = false, bool quinceMaintenance = false,
              bool withOwnRow = true) {
  // The partner rows are deliberately not in id order (301, 102, 201), so an expected list of 102,
  // 201, 301 proves the dialog sorts them. 401 is disabled and must not show up.
  json list = json::array();
  if (withOwnRow) list.push_back({{"appId", 801}, {"enabled", true}, {"maintenance", ownMaintenance}});
  list.push_back({{"appId", 301}, {"enabled", true}, {"maintenance", false}});
  list.push_back({{"appId", 102}, {"enabled", true}, {"maintenance", false}});
  list.push_back({{"appId", 201}, {"enabled", true}, {"maintenance", quinceMaintenance}});
  list.push_back({{"appId", 401}, {"enabled", false}, {"maintenance", false}});
  // The English text carries markup, which lets the maintenance test see that it reaches the
  // message unchanged.
  return {{"maintenance", maintenance},
          {"maintDesc", {{"jp", "jp"}, {"en", "<b>Back at 12:00</b>"}, {"kr", "kr"}, {"tw", "tw"}, {"cn", "cn"}}},
          {"appList", list}};
}

// Fixture that runs the real scene against the loopback server. The helpers come in three kinds:
// those that advance frames until a dialog or flow has settled, those that look up rows, links and
// open messages, and those that script the server or the player's input.
class AppCooperation : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    // Records each opened URL instead of leaving the app, and reports success to the caller.
    platform::os::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The recorder captures this fixture, so it has to be removed before the fixture goes;
    // otherwise a later open would write into a destroyed vector.
    platform::os::SetOpener(nullptr);
    GameSceneBed::TearDown();
  }

  // Brings a new account into a running battle. Returns void because the ASSERT macros return from
  // the enclosing function, so a failure here ends StartGame and not the test that called it.
  void StartGame(const json& settings = Settings()) {
    // The id is kept because the tests pass it as one end of each link they create on the server.
    player = MakeAccount();
    // The seeds go in before the login step, so whatever that step reads from the server already
    // reflects them.
    gameserver::SetSeed(Server(), "cooperation", settings);
    gameserver::SetSeed(Server(), "coopUsers",
                        json::array({{{"appId", 201}, {"userId", kKin}, {"name", "Kin"}, {"autoAccept", false}},
                                     {{"appId", 301}, {"userId", kMoor}, {"name", "Moor"}, {"autoAccept", false}}}));
    gameserver::SetSeed(Server(), "coopMissions",
                        json::array({{{"appId", 201}, {"type", 12}, {"id", 3}, {"deadline", kDeadline}},
                                     {{"appId", 301}, {"type", 13}, {"id", 4}, {"deadline", kDeadline}}}));
    auto login = Startup::LoginCooperation();
    ASSERT_TRUE(RunUntil([&] { return login.IsCompleted(); }));
    ASSERT_TRUE(login.Result()->IsSuccess());
    // Set before the scene opens. The expected rows and banners depend on it: an English player
    // gets 102 as the Fernpaw placeholder and the banners ending in _en.
    director->UserCommon()->SetLocalize(LocalizeType::English);
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
    RunFor(0.5);
  }

  // Goes through the HUD's menu dialog on each call, so StartGame has to come first.
  AppCooperationDialog* Dialog() const { return parts.hud->GetMenuDialog()->GetAppCooperationDialog(); }
  AppCooperationPanelScroll* List() const { return Dialog()->PanelScroll(); }
  CooperationDataController& Coop() const { return Player().GetCooperationDataController(); }

  // Waits for both conditions, since a dialog can count as open while it is still animating. Gives
  // false if that state is not reached.
  bool Settled(BaseDialog* d) { return RunUntil([d] { return d->IsOpen() && !d->IsAnimating(); }); }
  // Also true at once for a dialog that was not open to begin with, so it shows that a dialog is
  // closed, not that it has just closed.
  bool Closed(BaseDialog* d) { return RunUntil([d] { return !d->IsOpen() && !d->IsAnimating(); }); }
  // For openings that are expected to succeed. Tests where maintenance or an error keeps the
  // dialog shut call OpenDialog directly and wait for the message instead.
  bool Open() {
    Dialog()->OpenDialog();
    return Settled(Dialog());
  }
  // Waits for the running link flow to end, then gives the dialogs a moment to finish closing.
  // With no flow running it succeeds at once, so the tests check the effect separately.
  bool Idle() {
    const bool done = RunUntil([&] { return !Dialog()->IsFlowRunning(); });
    RunFor(0.3);
    return done;
  }
  // The driver advances time through the callback, so the back key is handled by this fixture's
  // own frames at 60 per second.
  void Back() {
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    driver.Back();
    RunFor(0.5);
  }

  // The row of an app id and status.
  int RowOf(int32_t appId, CooperationStatusType status) const {
    // Gives the index that PanelOf takes, or -1 when there is no such row. Two links of one app
    // with the same status would yield the first. Tests read the result as >= 0 for present and <
    // 0 for absent.
    const auto& rows = List()->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].AppId() == appId && rows[i].Status() == status) return static_cast<int>(i);
    return -1;
  }
  // Keeps list order and duplicates, so comparing the result checks sorting and repeated partners
  // as well as membership.
  std::vector<int32_t> RowIds() const {
    std::vector<int32_t> ids;
    for (const auto& r : List()->Rows()) ids.push_back(r.AppId());
    return ids;
  }
  // Takes the row without a link from the list, or builds an equivalent with an empty user id when
  // the list does not show that app.
  CooperationAppData Placeholder(int32_t appId) const {
    const int at = RowOf(appId, CooperationStatusType::None);
    return at >= 0 ? List()->Rows()[static_cast<size_t>(at)] : CooperationAppData(appId, "");
  }
  // Reads the player's link data and not the displayed rows. A missing link gives a default
  // object, which is why the tests wait for the matching row before calling it.
  CooperationAppData Link(int32_t appId, CooperationStatusType status) const {
    for (const auto& l : Coop().CooperationAppDataList())
      if (l.AppId() == appId && l.Status() == status) return l;
    return {};
  }

  // Finds an open message by a part of its text. Both text fields are searched because a message
  // may use either one: the maintenance text, for example, arrives in the legacy field.
  StandardCommonDialog* Saying(const std::string& text) const {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen()) {
        if (s->ContentText() && s->ContentText()->Text().find(text) != std::string::npos) return s;
        if (s->LegacyContentText() && s->LegacyContentText()->GetText().find(text) != std::string::npos) return s;
      }
    return nullptr;
  }
  // Needs the whole title to match, unlike the text search above. Different failures share one
  // title, so a specific error is told apart by its code in the text.
  StandardCommonDialog* Titled(const std::string& title) const {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen() && s->TitleText() && s->TitleText()->Text() == title)
        return s;
    return nullptr;
  }
  // Closes the open message with that text once it has settled.
  bool Dismiss(const std::string& text) {
    // Gives false if the message does not appear. The dialog is looked up again after the frames
    // have run, so no pointer is held across them.
    if (!RunUntil([&] { return Saying(text) != nullptr; })) return false;
    RunFor(0.4);
    Saying(text)->CloseDialog();
    RunFor(0.5);
    return true;
  }
  // Makes the next request to the path fail with the given code. The count of 1 uses the fault up,
  // so later requests to the same path are answered normally. Callers leave out the version prefix
  // that is added here.
  void Fail(const std::string& path, int code) {
    gameserver::Fault fault;
    fault.path = "/prod-v3" + path;
    fault.status = 400;
    fault.body = "{\"errCode\":" + std::to_string(code) + "}";
    fault.count = 1;
    Server().Faults().Add(fault);
  }
  // The id input filled with nine digits and started.
  void TypeId(const std::string& id) {
    // Expects a flow that has already been started and is about to ask for the id. Void for the
    // same reason as StartGame: it uses ASSERT.
    AppCooperationIdInputDialog* input = Dialog()->IdInputDialog();
    ASSERT_TRUE(Settled(input));
    input->IdGroup()->InputAllId(id);
    // Gives the input a few frames to re-evaluate the start button before its state is read.
    RunFor(0.1);
    ASSERT_TRUE(input->StartButton()->IsEnable());
    // Calling the callback directly bypasses the touch path, so the enabled state is asserted
    // first.
    input->StartButton()->ClickCallback()();
  }
  int64_t Count(int32_t itemId) {
    ItemStatusData* item = Player().GetItemStatusController().GetItemStatusData(itemId);
    return item ? std::stoll(item->RealQuantity().ToNormalString()) : -1;
  }

  std::string player;
  // URLs in the order they were opened, so a test can match them by index.
  std::vector<std::string> opened;
};

// Covers the list in two passes: first with no links, where each enabled partner has one
// placeholder, then with two links to the same partner, which take the place of its placeholder.
TEST_F(AppCooperation, PlaceholdersFollowTheEnabledTitlesSortedByAppIdAndLinksReplaceThem) {
  StartGame();
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Coop().IsNoticeIcon()) << "the opening clears the menu's flag";
  // 401 is not enabled; 102 is the English player's Fernpaw edition.
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{102, 201, 301}));
  // Index 1 is 201, given the order 102, 201, 301 checked above. A row without a link offers
  // applying and installing but no missions.
  AppCooperationPanel* quince = List()->PanelOf(1);
  ASSERT_NE(quince, nullptr);
  EXPECT_TRUE(quince->ApplicationButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(quince->InstallButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(quince->MissionButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(quince->Banner(), "Cooperation/Banner_201_en");
  quince->InstallButton()->ClickCallback()();
  quince->BannerButton()->ClickCallback()();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], UrlDefine::QuinceStore());
  EXPECT_EQ(opened[1], UrlDefine::QuinceAttributionScheme());

  // Two links of Quince: an own application and an incoming one; no placeholder for it.
  gameserver::CooperationApply(Server(), 801, player, 201, kKin);
  // The first app and id are the applicant, the second pair the receiver. That order decides the
  // status the player sees: applying for the link they sent, awaiting for the one sent to them.
  gameserver::CooperationApply(Server(), 201, "999000111", 801, player);
  // Replaces the seeded users so that the second Quince id is known there too.
  gameserver::SetSeed(Server(), "coopUsers",
                      json::array({{{"appId", 201}, {"userId", kKin}, {"name", "Kin"}},
                                   {{"appId", 201}, {"userId", "999000111"}, {"name", "Other"}},
                                   {{"appId", 301}, {"userId", kMoor}, {"name", "Moor"}}}));
  // The links were made on the server behind the client's back, so the dialog is closed and opened
  // again to load them.
  Dialog()->CloseDialog();
  ASSERT_TRUE(Closed(Dialog()));
  ASSERT_TRUE(Open());
  // Four rows: 102 and 301 keep their placeholders, and 201 appears twice, once for each link.
  ASSERT_TRUE(RunUntil([&] { return RowIds().size() == 4; }));
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{102, 201, 201, 301}));
  const int applying = RowOf(201, CooperationStatusType::Applying);
  const int awaiting = RowOf(201, CooperationStatusType::Awaiting);
  ASSERT_GE(applying, 0);
  ASSERT_GE(awaiting, 0);
  RunFor(0.2);
  AppCooperationPanel* a = List()->PanelOf(applying);
  AppCooperationPanel* w = List()->PanelOf(awaiting);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(a->CancelButton()->GetGameObject().ActiveSelf());
  RunFor(1.0);
  // Compares just the first four bytes of the localized text, so the check does not depend on how
  // the rest of the label looks at that moment.
  EXPECT_NE(a->CancelText()->Text().find(ScriptLocalization::Cooperation::SendingConnect().substr(0, 4)), std::string::npos)
      << a->CancelText()->Text();
  EXPECT_TRUE(w->StartConnectButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(w->StartConnectNoticeIcon()->GetGameObject().ActiveSelf());
  // The background marks the row that needs an answer from the player: yellow for the incoming
  // application, white for their own.
  EXPECT_EQ(w->BackPanelColor(), AppCooperationPanel::YellowColor);
  EXPECT_EQ(a->BackPanelColor(), AppCooperationPanel::WhiteColor);
}

TEST_F(AppCooperation, BannersFollowTheLinkedEditionAndPlaceholdersTheLanguage) {
  StartGame();
  ASSERT_TRUE(Open());
  struct Case {
    int32_t appId;
    const char* status;
    const char* banner;
  };
  // With a status the app id picks the edition, so a linked 103 gets the _kr banner. With an empty
  // status the player's language decides, so the same 103 gets _en. 802 has no banner and gives an
  // empty string.
  for (const Case& c : {Case{103, "LINKED", "Cooperation/Banner_101_kr"}, Case{101, "AWAITING", "Cooperation/Banner_101_jp"},
                        Case{102, "", "Cooperation/Banner_101_en"}, Case{103, "", "Cooperation/Banner_101_en"},
                        Case{601, "", "Cooperation/Banner_601_en"}, Case{802, "LINKED", ""}}) {
    // Every case carries a user id, including those without a link, which shows that the status
    // decides and not the id.
    CooperationAppData data(c.appId, "1");
    data.status = c.status;
    EXPECT_EQ(List()->GetBanner(data), c.banner) << c.appId << " " << c.status;
  }
  // Fernpaw falls back to the English banner for Simplified Chinese, while Quince has one of its
  // own.
  EXPECT_EQ(CooperationBanner(CooperationAppTitle::Fernpaw, LocalizeType::SimplifiedChinese), "Cooperation/Banner_101_en");
  EXPECT_EQ(CooperationBanner(CooperationAppTitle::Quince, LocalizeType::SimplifiedChinese), "Cooperation/Banner_201_cn");
  EXPECT_EQ(AppCooperationMissionDialog::GetBanner(CooperationAppTitle::Fernpaw), "Cooperation/Banner_101_en");
}

// The Fernpaw placeholder needs the edition that fits the player's language. With 101 enabled but
// not 102, the English player gets no Fernpaw row at all, and 201 is left alone in the list.
TEST_F(AppCooperation, OnlyTheJapaneseFernpawEnabledShowsNoPlaceholderToAnEnglishPlayer) {
  json settings = Settings();
  settings["appList"] = json::array({{{"appId", 801}, {"enabled", true}, {"maintenance", false}},
                                     {{"appId", 101}, {"enabled", true}, {"maintenance", false}},
                                     {{"appId", 201}, {"enabled", true}, {"maintenance", false}}});
  StartGame(settings);
  ASSERT_TRUE(Open());
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{201}));
}

// Leaves the flow at each point where it can be left, checks that the request count has not moved,
// then runs it once to the end.
TEST_F(AppCooperation, ApplyingSendsNothingUntilTheIdIsWholeKnownAndConfirmed) {
  StartGame();
  ASSERT_TRUE(Open());
  const int before = Requests("/cooperation/apply");
  AppCooperationIdInputDialog* input = Dialog()->IdInputDialog();

  // The cancel button, then the back key.
  List()->PanelOf(1)->ApplicationButton()->ClickCallback()();
  ASSERT_TRUE(Settled(input));
  EXPECT_FALSE(input->FernpawText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(input->StartButton()->IsEnable());
  input->CancelButton()->ClickCallback()();
  // The previous flow has to be over before the next one is started; the same input dialog serves
  // them all.
  ASSERT_TRUE(Idle());
  List()->PanelOf(1)->ApplicationButton()->ClickCallback()();
  ASSERT_TRUE(Settled(input));
  Back();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(input->IsOpen());

  // Eight digits keep the start button disabled.
  Dialog()->Applying(Placeholder(102));
  // The extra Fernpaw text shows for 102 but stayed hidden for 201 above.
  ASSERT_TRUE(Settled(input));
  EXPECT_TRUE(input->FernpawText()->GetGameObject().ActiveSelf());
  input->IdGroup()->InputAllId("12345678");
  RunFor(0.1);
  EXPECT_FALSE(input->StartButton()->IsEnable());
  // The callback is invoked although the button is disabled, so it has to refuse by itself and
  // leave the input open.
  input->StartButton()->ClickCallback()();
  RunFor(0.3);
  EXPECT_TRUE(input->IsOpen()) << "a disabled start does nothing";
  input->CancelButton()->ClickCallback()();
  ASSERT_TRUE(Idle());

  // An id the partner app does not know.
  Dialog()->Applying(Placeholder(201));
  // Nine digits, so the start button works, but the id is not among the seeded users and the
  // lookup finds nobody.
  TypeId("111111111");
  ASSERT_TRUE(Dismiss(ScriptLocalization::Cooperation::NoneUser()));
  ASSERT_TRUE(Idle());

  // A known one, not confirmed.
  Dialog()->Applying(Placeholder(201));
  TypeId(kKin);
  SelectAppCooperationCheckDialog* check = Dialog()->CheckDialog();
  ASSERT_TRUE(Settled(check));
  EXPECT_EQ(check->NameText()->Text(), "Kin");
  EXPECT_EQ(check->IdText()->Text(), "222.333.444");
  Back();
  ASSERT_TRUE(Idle());
  // One check for all the abandoned attempts above, including the one that got as far as the
  // confirmation.
  EXPECT_EQ(Requests("/cooperation/apply"), before);

  // Confirmed: sent, the notice opens and the row turns to applying.
  Dialog()->Applying(Placeholder(201));
  TypeId(kKin);
  ASSERT_TRUE(Settled(check));
  check->OkButton()->ClickCallback()();
  ASSERT_TRUE(Settled(Dialog()->SentDialog()));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Requests("/cooperation/apply"), before + 1);
  EXPECT_GE(RowOf(201, CooperationStatusType::Applying), 0);
  EXPECT_LT(RowOf(201, CooperationStatusType::None), 0);
}

// Leaving the confirmation with the back key keeps the application; its ok button withdraws it
// through the same reject request that refuses an incoming one.
TEST_F(AppCooperation, CancellingTheOwnApplicationSendsOneReject) {
  StartGame();
  gameserver::CooperationApply(Server(), 801, player, 201, kKin);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return RowOf(201, CooperationStatusType::Applying) >= 0; }));
  const int before = Requests("/cooperation/application/reject");
  Dialog()->Reject(Link(201, CooperationStatusType::Applying));
  ASSERT_TRUE(Settled(Dialog()->CancelDialog()));
  Back();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Requests("/cooperation/application/reject"), before);
  Dialog()->Reject(Link(201, CooperationStatusType::Applying));
  ASSERT_TRUE(Settled(Dialog()->CancelDialog()));
  Dialog()->CancelDialog()->OkButton()->ClickCallback()();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Requests("/cooperation/application/reject"), before + 1);
  // With the link gone, the partner returns to the list as a placeholder.
  EXPECT_GE(RowOf(201, CooperationStatusType::None), 0);
}

// The cancel button and the back key are different answers here: cancel refuses the application
// and sends a reject, while back leaves it pending and sends nothing.
TEST_F(AppCooperation, AnApplicationIsAcceptedRefusedOrLeftByItsThreeAnswers) {
  StartGame();
  // The partner is the applicant this time, so the player's row is awaiting.
  gameserver::CooperationApply(Server(), 201, kKin, 801, player);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return RowOf(201, CooperationStatusType::Awaiting) >= 0; }));
  SelectAppNameCooperationDialog* accept = Dialog()->AcceptDialog();
  const int rejects = Requests("/cooperation/application/reject");
  const int accepts = Requests("/cooperation/accept");

  // The back key sends nothing.
  Dialog()->Accept(Link(201, CooperationStatusType::Awaiting));
  ASSERT_TRUE(Settled(accept));
  EXPECT_EQ(accept->NameText()->Text(), "Kin");
  EXPECT_EQ(accept->IdText()->Text(), "222.333.444");
  EXPECT_TRUE(accept->PanelObject()->ActiveSelf());
  Back();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Requests("/cooperation/application/reject"), rejects);
  EXPECT_EQ(Requests("/cooperation/accept"), accepts);

  // Ok links, and closing the notice opens the new partner's missions.
  Dialog()->Accept(Link(201, CooperationStatusType::Awaiting));
  ASSERT_TRUE(Settled(accept));
  accept->OkButton()->ClickCallback()();
  ASSERT_TRUE(Settled(Dialog()->GotoMissionDialog()));
  EXPECT_EQ(Requests("/cooperation/accept"), accepts + 1);
  EXPECT_GE(RowOf(201, CooperationStatusType::Linked), 0);
  // The flow is still running at this point: closing the notice is what moves it on to the
  // missions, so Idle comes after the mission dialog has settled.
  Dialog()->GotoMissionDialog()->CloseDialog();
  ASSERT_TRUE(Settled(Dialog()->MissionDialog()));
  EXPECT_EQ(Dialog()->MissionDialog()->AppId(), 201);
  ASSERT_TRUE(Idle());

  // A second application, refused by the cancel button: one reject.
  gameserver::CooperationApply(Server(), 301, kMoor, 801, player);
  // The mission dialog was left open by the first part. Both are closed and the main one reopened
  // so that the new application is loaded.
  Dialog()->MissionDialog()->CloseDialog();
  Dialog()->CloseDialog();
  ASSERT_TRUE(Closed(Dialog()));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return RowOf(301, CooperationStatusType::Awaiting) >= 0; }));
  Dialog()->Accept(Link(301, CooperationStatusType::Awaiting));
  ASSERT_TRUE(Settled(accept));
  accept->CancelButton()->ClickCallback()();
  ASSERT_TRUE(Idle());
  // One reject in the whole test, which also shows that accepting the first application did not
  // send any.
  EXPECT_EQ(Requests("/cooperation/application/reject"), rejects + 1);
  EXPECT_GE(RowOf(301, CooperationStatusType::None), 0);
}

TEST_F(AppCooperation, ReleasingFromTheMissionsClosesThemAtTheNextRefresh) {
  StartGame();
  // The link is made and accepted on the server before the dialog opens, so the row is linked from
  // the start.
  gameserver::CooperationApply(Server(), 801, player, 201, kKin);
  gameserver::CooperationAccept(Server(), 801, player, 201, kKin);
  ASSERT_TRUE(Open());
  // Waits for the missions too, because the row can be linked before the achievement list has been
  // filled.
  ASSERT_TRUE(RunUntil([&] { return RowOf(201, CooperationStatusType::Linked) >= 0 && !Coop().AchievementList().empty(); }));
  RunFor(0.3);
  AppCooperationPanel* row = List()->PanelOf(RowOf(201, CooperationStatusType::Linked));
  ASSERT_NE(row, nullptr);
  // A linked row offers no link action; its mission button opens the missions.
  for (CommonScrollButton* b : {row->ApplicationButton(), row->StartConnectButton(), row->CancelButton()})
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
  // Taken before the missions open, so the later comparison shows that the release flow looks up
  // the partner's name.
  const int lookups = Requests("/user/name/v2");
  AppCooperationMissionDialog* missions = Dialog()->MissionDialog();
  row->MissionButton()->ClickCallback()();
  ASSERT_TRUE(Settled(missions));
  const int releases = Requests("/cooperation/release");

  missions->ReleaseButton()->ClickCallback()();
  SelectAppNameCooperationDialog* release = Dialog()->ReleaseDialog();
  ASSERT_TRUE(Settled(release));
  release->CancelButton()->ClickCallback()();
  ASSERT_TRUE(Idle());
  // Cancelling sends nothing and leaves the missions open underneath, so the release can be tried
  // again from the same dialog.
  EXPECT_EQ(Requests("/cooperation/release"), releases);
  EXPECT_TRUE(missions->IsOpen());

  missions->ReleaseButton()->ClickCallback()();
  ASSERT_TRUE(Settled(release));
  release->OkButton()->ClickCallback()();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Requests("/cooperation/release"), releases + 1);
  EXPECT_GT(Requests("/user/name/v2"), lookups);
  ASSERT_TRUE(Closed(missions)) << "closed once the mission list no longer holds the partner";
  EXPECT_GE(RowOf(201, CooperationStatusType::None), 0);
}

// Fails each request of the link flows in turn, then the settings request. After every error the
// flow has to end with the links and rows as they were, so the next case can start from the same
// application.
TEST_F(AppCooperation, AFailedRequestShowsItsErrorAndChangesNothing) {
  StartGame();
  gameserver::CooperationApply(Server(), 201, kKin, 801, player);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return RowOf(201, CooperationStatusType::Awaiting) >= 0; }));
  const auto links = Coop().CooperationAppDataList().size();
  const auto rows = RowIds();
  struct Case {
    const char* path;
    int code;
  };
  for (const Case& c : {Case{"/user/name/v2", 40901}, Case{"/cooperation/accept", 40902},
                        Case{"/cooperation/application/reject", 40903}}) {
    SCOPED_TRACE(c.path);
    Fail(c.path, c.code);
    Dialog()->Accept(Link(201, CooperationStatusType::Awaiting));
    // A failed name lookup ends the flow before the accept dialog opens, so there is nothing to
    // answer in that case. Of the other two, ok leads to the accept request and cancel to the
    // reject.
    if (std::string(c.path) != "/user/name/v2") {
      ASSERT_TRUE(Settled(Dialog()->AcceptDialog()));
      if (std::string(c.path) == "/cooperation/accept")
        Dialog()->AcceptDialog()->OkButton()->ClickCallback()();
      else
        Dialog()->AcceptDialog()->CancelButton()->ClickCallback()();
    }
    ASSERT_TRUE(RunUntil([&] { return Titled(ScriptLocalization::ErrorMessageList::CheckNetworkStatus()) != nullptr; }));
    EXPECT_TRUE(Dialog()->IsFlowRunning()) << "the flow waits for the error dialog";
    // The title is the same for every error, so the code in the text, such as 40901, shows that
    // the right failure was reported.
    ASSERT_TRUE(Dismiss(std::to_string(c.code)));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Coop().CooperationAppDataList().size(), links);
    EXPECT_EQ(RowIds(), rows);
  }
  // The apply and the settings themselves.
  Fail("/cooperation/apply", 40904);
  // Uses 301 because 201 still has its pending application and therefore no placeholder to apply
  // from.
  Dialog()->Applying(Placeholder(301));
  TypeId(kMoor);
  ASSERT_TRUE(Settled(Dialog()->CheckDialog()));
  Dialog()->CheckDialog()->OkButton()->ClickCallback()();
  ASSERT_TRUE(Dismiss("40904"));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Dialog()->SentDialog()->IsOpen());
  EXPECT_GE(RowOf(301, CooperationStatusType::None), 0);
  Dialog()->CloseDialog();
  ASSERT_TRUE(Closed(Dialog()));
  // This request is made when the dialog opens, so its failure has to leave the dialog closed
  // after the error is dismissed.
  Fail("/cooperation", 40905);
  Dialog()->OpenDialog();
  ASSERT_TRUE(Dismiss("40905"));
  RunFor(0.5);
  EXPECT_FALSE(Dialog()->IsOpen());
}

TEST_F(AppCooperation, MaintenanceKeepsTheDialogClosedOrAPartnersButtonsOnItsMessage) {
  // Logging in has to work even while the feature is in maintenance; StartGame asserts that.
  StartGame(Settings(true));
  // Two separate causes with the same result: the flag for the whole feature, and the flag in the
  // player's own 801 row.
  for (const json& settings : {Settings(true), Settings(false, true)}) {
    gameserver::SetSeed(Server(), "cooperation", settings);
    // Not through Open, which would wait for a dialog that stays closed here.
    Dialog()->OpenDialog();
    ASSERT_TRUE(RunUntil([&] { return Titled(ScriptLocalization::ErrorMessageList::MaintenanceNow()) != nullptr; }));
    StandardCommonDialog* message = Titled(ScriptLocalization::ErrorMessageList::MaintenanceNow());
    // The server's text stands as it came, in the plain content text.
    ASSERT_NE(message->LegacyContentText(), nullptr);
    EXPECT_EQ(message->LegacyContentText()->GetText(), "<b>Back at 12:00</b>");
    EXPECT_TRUE(message->LegacyContentText()->GetGameObject().ActiveSelf());
    message->CloseDialog();
    RunFor(0.6);
    EXPECT_FALSE(Dialog()->IsOpen());
  }

  // One partner in maintenance: listed, but its buttons show the message.
  gameserver::SetSeed(Server(), "cooperation", Settings(false, false, true));
  ASSERT_TRUE(Open());
  ASSERT_GE(RowOf(201, CooperationStatusType::None), 0);
  List()->PanelOf(RowOf(201, CooperationStatusType::None))->ApplicationButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return Titled(ScriptLocalization::ErrorMessageList::MaintenanceNow()) != nullptr; }));
  EXPECT_FALSE(Dialog()->IdInputDialog()->IsOpen());
  // The maintenance check comes before the flow, so there is none to wait for and the id input
  // stays closed.
  EXPECT_FALSE(Dialog()->IsFlowRunning());
  Titled(ScriptLocalization::ErrorMessageList::MaintenanceNow())->CloseDialog();
  RunFor(0.6);
  List()->PanelOf(RowOf(201, CooperationStatusType::None))->MissionCheckButton()->ClickCallback()();
  RunFor(0.3);
  EXPECT_FALSE(Dialog()->MissionDialog()->IsOpen());
  EXPECT_TRUE(Dialog()->CheckMaintenance(201));
  EXPECT_FALSE(Dialog()->CheckMaintenance(301));
}

// A missing row means no maintenance, both for the player's own app and for a partner such as 601.
TEST_F(AppCooperation, ASettingsReplyWithoutTheOwnRowOpensAndUnlistedPartnersAreOpen) {
  StartGame(Settings(false, false, false, false));
  ASSERT_TRUE(Open());
  EXPECT_EQ(RowIds(), (std::vector<int32_t>{102, 201, 301}));
  EXPECT_FALSE(Dialog()->CheckMaintenance(601)) << "a partner without a row";
  EXPECT_EQ(Titled(ScriptLocalization::ErrorMessageList::MaintenanceNow()), nullptr);
}

// An id like 123456789 is shown as 123.456.789 but lands on the clipboard as 123456789, the form
// the id input takes.
TEST_F(AppCooperation, TheOwnIdShowsWithDotsAndIsCopiedWithout) {
  StartGame();
  ASSERT_EQ(player.size(), 9u);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Dialog()->UserIdText()->Text(), player.substr(0, 3) + "." + player.substr(3, 3) + "." + player.substr(6));
  Dialog()->UserIdButton()->ClickCallback()();
  EXPECT_EQ(platform::os::ClipboardText(), player);
  EXPECT_TRUE(Dialog()->GetNoticeDialog()->GetGameObject().ActiveSelf());
  // The recorder sees only URLs handed to the system, so an empty list shows that the help page
  // did not leave the app.
  Dialog()->InfoButton()->ClickCallback()();
  RunFor(0.3);
  EXPECT_EQ(opened.size(), 0u) << "the help page opens in the app's own web view";
}

}  // namespace
