// The ranking dialog in the game scene against the loopback server: the opening
// sequence with its maintenance notice and its failures, a finished term with its
// presentations in order, the daily rules, the lists that drop stale replies, the
// top-class wait and the start control.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "core/UserCommonManager.h"
#include "gameserver/AppArea.h"
#include "gameserver/RankingArea.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "net/RankingBattleRestClient.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/ui/TestDriver.h"
#include "screens/content/RankingBattleButton.h"
#include "screens/content/RankingBattleDialog.h"
#include "screens/content/RankingBattleDirections.h"
#include "screens/content/RankingBattleScroll.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/Director.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/SkillContent.h"
#include "state/characters/SkillData.h"
#include "state/progression/StageCharacteristicsController.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"
#include "store/master/StageMasterData.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/SkillRequest.h"

namespace {

using namespace Orvane;
using MainGame::RankingBattle::RankingBattleClassChangeDialog;
using MainGame::RankingBattle::RankingBattleDialog;
using MainGame::RankingBattle::RankingBattleUserContent;
using MainGame::RankingBattle::RankingBattleScoreDialog;
using MainGame::RankingBattle::RankingBattleScroll;
using nlohmann::json;
using Utility::NumeralEx;

// Builds one player for the server's "rankingPlayers" seed. The id is used for both "ui" and "un",
// so a row can be recognised by its name, and rivals given the same rc differ only in id and
// score. The doubled braces after "sc" make nlohmann read it as an object with two keys.
json Rival(const std::string& id, int rc, int64_t score) {
  return {{"ui", id}, {"un", id}, {"lv", 10}, {"cm", "1K"}, {"rc", rc}, {"ci", 1}, {"ce", 0},
          {"sc", {{"va", score}, {"di", 0}}}};
}

// Fixture for the whole ranking dialog against the loopback server. Scene() builds the game
// without opening the dialog, so a test can first seed players, add faults or end the term on the
// server, then call Open() and watch the presentations one by one. The client's league and the
// server's term are separate states: EndRankingTerm changes the server, and the league learns of
// it during the next opening.
class RankingBattleDialogTest : public orvane_test::GameSceneBed {
 protected:
  // Returns with the dialog still closed. The league data must have arrived first, because the
  // tests read classes and remaining time from it and Enter sends its current class.
  RankingBattleDialog& Scene() {
    LoadMasterData();
    MakeAccount();
    OpenGameScene();
    EXPECT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
    EXPECT_TRUE(RunUntil([&] { return League().RankingLeagueData().has_value(); }));
    RunFor(0.5);
    // The dialog is inactive at this point, so the search has to include inactive objects.
    dialog = parts.hud->GetGameObject().GetComponentInChildren<RankingBattleDialog>(true);
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  RankingBattleDataController& League() { return Player().GetRankingBattleDataController(); }
  // The type must be one the player's item data knows, since the pointer is dereferenced here.
  ItemStatusData& Item(ItemType type) { return *Player().GetItemStatusController().GetItemStatusData(type); }
  DialogManager& Dialogs() { return *AppRootDialog(); }
  // The standard dialogs open now, by title.
  std::vector<std::string> Standard() {
    // Other kinds of dialog, and standard ones without a title, are left out. Comparing the whole
    // vector with one title therefore also proves that no second notice is open.
    std::vector<std::string> titles;
    for (BaseDialog* d : Dialogs().DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s != nullptr && s->IsOpen() && s->TitleText() != nullptr)
        titles.push_back(s->TitleText()->Text());
    return titles;
  }
  // Taps the last open standard dialog closed (its first button, else its screen), and
  // lets it finish closing.
  void CloseStandard() {
    // Walks backwards over a local list and stops after one tap, so closing a dialog cannot
    // disturb the loop and an older dialog underneath stays open.
    auto list = Dialogs().DialogList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (auto* s = dynamic_cast<StandardCommonDialog*>(*it); s != nullptr && s->IsOpen()) {
        if (s->ButtonCount() > 0) {
          s->GetButton(0)->OnClick();
        } else {
          ASSERT_NE(s->FullScreenButton(), nullptr);
          s->FullScreenButton()->OnClick().Emit();
        }
        break;
      }
    RunFor(1);
  }
  // A null score opens the screen as its button does; a score with the best so far also brings up
  // the score view.
  void Open(const NumeralEx* score = nullptr, NumeralEx high = NumeralEx(0)) {
    parts.hud->OpenRankingBattleDialog(score, high);
  }
  // Does not wait for IsOpening to end. That flag stays set while presentations are pending, and
  // tests need control back here to tap through them.
  bool Opened() { return RunUntil([&] { return dialog->IsOpen() && !dialog->IsAnimating(); }); }
  // Makes the next request to the path fail once with the given errCode. The path is written as
  // for Requests(), and the server's "/prod" prefix is added here. With a count of 1 the following
  // request succeeds again, so a test can reopen the dialog without removing the fault.
  void Fail(const std::string& path, int code) {
    gameserver::Fault f;
    f.path = "/prod" + path;
    f.status = 400;
    f.body = R"({"errCode": )" + std::to_string(code) + "}";
    f.count = 1;
    Server().Faults().Add(f);
  }
  // Enters the running term with a score, as a finished ranking battle does.
  void Enter(int64_t score) {
    // Entry and score are set in the league before the request is built, since the request reads
    // the score from there. It sends the current class too, so a test that wants another class
    // must set it before calling Enter.
    League().SetEntry(true);
    League().SetScore(NumeralEx(score));
    bool entered = false;
    Network::RankingBattleRestClient::EntryRankingBattle("Mira", 10, "1K", League().Score(), League().NowRankingClass(),
                                                         [&] { entered = true; }, nullptr);
    // The callback writes to a local through a reference, so the function waits for it before
    // returning.
    ASSERT_TRUE(RunUntil([&] { return entered; }));
  }
  ItemRewardDialog& Reward() { return *dialog->RewardDialog(); }
  // False while the dialog is still animating, so a close that follows meets a dialog at rest.
  bool RewardOpen() { return Reward().IsOpen() && !Reward().IsAnimating(); }
  void CloseReward() {
    Reward().OnClickCloseButton();
    RunFor(1);
  }

  // Belongs to the scene that was current when it was looked up. After another OpenGameScene it
  // has to be fetched again.
  RankingBattleDialog* dialog = nullptr;
};

// The maintenance check comes first in the opening, and a positive answer must end it there: one
// notice, no loading cover left, and the screen gone once the notice is closed.
TEST_F(RankingBattleDialogTest, MaintenanceShowsOnlyItsNoticeAndClosesTheScreen) {
  Scene();
  gameserver::SetSeed(Server(), "rankingMaintenance",
                      json::parse(R"({"rankingMaint": true, "rankingMaintDesc": {"en": "Back soon"}})"));
  // Building the scene may already have asked for the stage, so the later check compares with this
  // count and not with zero.
  const int stage = Requests("/rb/stage");
  Open();
  ASSERT_TRUE(RunUntil([&] { return !Standard().empty(); }));
  EXPECT_EQ(Standard(), std::vector<std::string>{ScriptLocalization::Common::Maintenance()});
  EXPECT_FALSE(Dialogs().IsLoadingManual());
  CloseStandard();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(Requests("/rb/stage"), stage) << "nothing after the maintenance check is asked";
}

// The paths stand in the order in which the opening awaits them. Each fault is used up by its own
// round, so the next round passes that step and fails one step further on.
TEST_F(RankingBattleDialogTest, AFailureAtEachAwaitedStepShowsTheErrorAndGrantsNothingAfterIt) {
  Scene();
  // The entry has to reach the server before the term ends, or there would be no result to
  // present.
  Enter(5000);
  gameserver::EndRankingTerm(Server());
  for (const char* path : {"/rb/maintenance", "/rb/stage", "/rb/user", "/rb/user/update"}) {
    SCOPED_TRACE(path);
    Fail(path, 40001);
    // Read before each opening, so gems granted by a partly finished sequence would show as a
    // difference at the end of the round.
    const NumeralEx gems(Item(ItemType::Gem).RealQuantity());
    Open();
    ASSERT_TRUE(RunUntil([&] { return !Standard().empty(); }));
    EXPECT_FALSE(Dialogs().IsLoadingManual());
    EXPECT_FALSE(dialog->ClassChangeDialog()->GetGameObject().ActiveSelf());
    CloseStandard();
    EXPECT_FALSE(dialog->IsOpen());
    // Closing the error must not bring up a second one.
    EXPECT_TRUE(Standard().empty());
    EXPECT_EQ(NumeralEx(Item(ItemType::Gem).RealQuantity()), gems);
  }
  // The term change waited for the next opening.
  Open();
  ASSERT_TRUE(Opened());
  // Four failed openings must not use up the pending class change; the first opening that succeeds
  // still presents it.
  EXPECT_TRUE(RunUntil([&] { return dialog->ClassChangeDialog()->GetGameObject().ActiveSelf(); }));
}

// Walks the full chain: class change, class-up reward, order reward, score view, challenge bonus.
// The two rewards in the middle depend on the master data, so each is awaited only if its row
// names an item.
TEST_F(RankingBattleDialogTest, AFinishedTermPresentsTheClassChangeThenEachRewardInOrder) {
  Scene();
  gameserver::SetSeed(Server(), "rankingPlayers", json::array({Rival("rival-1", 1, 100)}));
  // 900000 against the rival's 100 makes the player first, which the expected order of 1 relies
  // on.
  Enter(900000);
  League().SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Play);
  gameserver::EndRankingTerm(Server());
  // Both classes must be read before Open(), because the opening moves the league on to the new
  // term.
  const RankingClass before = League().NowRankingClass();
  const RankingClass highest = League().HighestRankingClass();
  const NumeralEx gems(Item(ItemType::Gem).RealQuantity());
  const NumeralEx score(1234), best(1000);
  Open(&score, best);
  ASSERT_TRUE(Opened());
  ASSERT_TRUE(RunUntil([&] { return dialog->ClassChangeDialog()->GetGameObject().ActiveSelf(); }));
  RankingBattleClassChangeDialog& change = *dialog->ClassChangeDialog();
  const RankingClass now = League().NowRankingClass();
  EXPECT_EQ(League().LastClassOrder(), 1);
  // The league's direction is cleared as soon as the view is up, so an interrupted presentation is
  // not repeated by the next opening.
  EXPECT_EQ(League().ClassChangeDirection(), RankingClassChangeDirectionType::None) << "the direction is reset";
  EXPECT_EQ(change.IsHighestRankingUp(), now > highest);
  // First tap skips, second closes.
  change.OnClick();
  EXPECT_EQ(change.GetAnimationType(), RankingBattleClassChangeDialog::AnimationType::Stay);
  EXPECT_EQ(change.IconClass(), now);
  EXPECT_TRUE(change.GetGameObject().ActiveSelf());
  change.OnClick();
  RunFor(1);
  EXPECT_FALSE(change.GetGameObject().ActiveSelf());
  std::vector<std::string> titles;
  const RankingBattleData* nowRow = League().GetData(now);
  ASSERT_NE(nowRow, nullptr);
  // The class-up reward needs a class above the highest reached before the term ended. Returning
  // to a class already held gives none.
  if (now > highest && nowRow->ClassUpRewardItemId() != 0) {
    ASSERT_TRUE(RunUntil([&] { return RewardOpen(); }));
    titles.push_back(Reward().TitleText()->Text());
    CloseReward();
  }
  // The order reward comes from the class the term was played in, not from the new one. A row may
  // fill either of its two items, so one non-zero id is enough for the dialog to appear.
  const RankingBattleData* lastRow = League().GetData(before);
  int32_t id1 = 0, c1 = 0, id2 = 0, c2 = 0;
  lastRow->RankingOrderReward(1, id1, c1, id2, c2);
  if (id1 != 0 || id2 != 0) {
    ASSERT_TRUE(RunUntil([&] { return RewardOpen(); }));
    titles.push_back(Reward().TitleText()->Text());
    // The title names the place reached, here 1.
    EXPECT_NE(titles.back().find('1'), std::string::npos) << titles.back();
    CloseReward();
  }
  ASSERT_TRUE(RunUntil([&] { return dialog->ScoreDialog()->GetGameObject().ActiveSelf(); }));
  // 1234 beats the best of 1000.
  EXPECT_TRUE(dialog->ScoreDialog()->IsNewRecord());
  dialog->ScoreDialog()->OnClickClose();
  // Two taps again: the first settles the score view, the second closes it.
  dialog->ScoreDialog()->OnClickClose();
  RunFor(1);
  ASSERT_TRUE(RunUntil([&] { return RewardOpen(); }));
  EXPECT_EQ(Reward().TitleText()->Text(), ScriptLocalization::Ranking::ChallengeBonus());
  EXPECT_EQ(League().ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::Receaved);
  // The gems are saved at once and shown as their icons land on the gem counter.
  ItemStatusData& gem = Item(ItemType::Gem);
  // RealQuantity already holds the grant while Quantity, the number on display, lags behind until
  // the icons arrive.
  EXPECT_LT(NumeralEx(gem.Quantity()), NumeralEx(gem.RealQuantity()));
  Reward().OnClickCloseButton();
  // A single frame is too short for the flight, so the gap must still be there; the wait below
  // then proves that it closes.
  Frame(1.0 / 60);
  EXPECT_LT(NumeralEx(gem.Quantity()), NumeralEx(gem.RealQuantity())) << "still in flight";
  EXPECT_TRUE(RunUntil([&] { return NumeralEx(gem.Quantity()) == NumeralEx(gem.RealQuantity()); }));
  RunFor(1);
  EXPECT_FALSE(dialog->IsOpening()) << "the daily reward waits for the first battle of the new term";
  EXPECT_FALSE(RewardOpen());
  // The new term starts without an entry, which is also what holds the daily reward back.
  EXPECT_FALSE(League().IsEntry());
  // A lower bound, since the earlier rewards may have added gems of their own.
  EXPECT_GE(NumeralEx(Item(ItemType::Gem).RealQuantity()), gems + NumeralEx(100));
  EXPECT_TRUE(dialog->IsOpen());

  // The next opening has no term change left and grants the bonus no more.
  dialog->CloseDialog();
  RunFor(1);
  Open();
  ASSERT_TRUE(Opened());
  RunFor(1);
  EXPECT_FALSE(dialog->ClassChangeDialog()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(RewardOpen());
  EXPECT_FALSE(dialog->IsOpening());

  // Nor after a restart the same day: the received bonus is in the league's save.
  dialog->CloseDialog();
  RunFor(1);
  // The save is written and synced before the scene is rebuilt, because the new scene has to read
  // the received status back from storage.
  Manager().SavePlayerData(PlayerDataManager::SaveDataUpload::Not);
  Data::DataStore::Sync();
  // Taken before the restart, so a bonus granted a second time would show in the final comparison.
  const NumeralEx granted(Item(ItemType::Gem).RealQuantity());
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return League().RankingLeagueData().has_value(); }));
  RunFor(0.5);
  EXPECT_EQ(League().ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::Receaved);
  // The rebuilt scene has its own dialog; the earlier pointer belongs to the scene before it.
  dialog = parts.hud->GetGameObject().GetComponentInChildren<RankingBattleDialog>(true);
  ASSERT_NE(dialog, nullptr);
  Open();
  ASSERT_TRUE(Opened());
  RunFor(1);
  EXPECT_FALSE(RewardOpen());
  EXPECT_FALSE(dialog->IsOpening());
  EXPECT_EQ(NumeralEx(Item(ItemType::Gem).RealQuantity()), granted);
}

// Covers much the same chain as the test above, but through real taps on named objects. It
// therefore also proves that the buttons can be reached and that covers are lifted in time.
TEST_F(RankingBattleDialogTest, ThroughTheDriverATermEndFromTheMainButtonShowsTheChangeThenTheRewardsAndIsSaved) {
  Scene();
  // The league's hero level, so the main screen shows its button.
  HeroStatusController& hero = Player().GetHeroStatusController();
  // Levels the hero's statuses in turn until the content is released. The limit ends the loop if
  // that never happens, and the failure then appears as an unreachable button below.
  for (int i = 0; i < 20000 && !Player().IsRelease(ReleaseContentDefine::RankingBattleContent); ++i) {
    hero.LevelUpStatusOrder()[static_cast<size_t>(i) % hero.LevelUpStatusOrder().size()]->LevelUp();
    hero.LevelUpdate();
  }
  // The driver has no clock of its own; whenever it needs time to pass it runs one frame through
  // this callback.
  platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
  const std::string button = "UIManager/RightButtons/RankingBattleButton";
  // An empty reason means that the button can be tapped. Otherwise the same call supplies the
  // failure message.
  ASSERT_TRUE(RunUntil([&] { return driver.WhyUnreachable(button).empty(); })) << driver.WhyUnreachable(button);
  // First place of the ending term with the day's battle played.
  gameserver::SetSeed(Server(), "rankingPlayers", json::array({Rival("rival-1", 1, 100)}));
  Enter(900000);
  League().SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Play);
  gameserver::EndRankingTerm(Server());
  const RankingClass before = League().NowRankingClass();
  const NumeralEx gems(Item(ItemType::Gem).RealQuantity());

  const auto open = driver.Tap(button);
  ASSERT_TRUE(open) << open.reason;
  ASSERT_TRUE(RunUntil([&] { return dialog->ClassChangeDialog()->GetGameObject().ActiveSelf(); }));
  const RankingClass now = League().NowRankingClass();
  EXPECT_EQ(now, RankingBattleDataController::UpClass(before)) << "first place goes up";
  // The view has just appeared, so it must still show the class the player is leaving.
  EXPECT_EQ(dialog->ClassChangeDialog()->IconClass(), before);
  const std::string trigger = "UIManager/DialogLayer/RankingBattleDialog/RankingBattleClassChangeDialog/Button";
  // A button's click runs once its press look has played, under the input cover.
  auto reachable = [&](const std::string& path) {
    return RunUntil([&] { return driver.WhyUnreachable(path).empty(); });
  };
  ASSERT_TRUE(reachable(trigger)) << driver.WhyUnreachable(trigger);
  const auto skip = driver.Tap(trigger);
  ASSERT_TRUE(skip) << skip.reason;
  ASSERT_TRUE(reachable(trigger)) << driver.WhyUnreachable(trigger);
  EXPECT_EQ(dialog->ClassChangeDialog()->IconClass(), now) << "the first tap skips";
  EXPECT_TRUE(dialog->ClassChangeDialog()->GetGameObject().ActiveSelf());
  const auto close = driver.Tap(trigger);
  ASSERT_TRUE(close) << close.reason;
  RunFor(1);
  EXPECT_FALSE(dialog->ClassChangeDialog()->GetGameObject().ActiveSelf());

  // Each reward in turn, closed with a tap on its dialog.
  std::vector<std::string> titles;
  // Stops when the opening sequence has ended with no reward showing. At most three rewards are
  // expected, so the limit of 4 lets one too many be collected and fail the size check instead of
  // hiding it.
  for (int i = 0; i < 4 && RunUntil([&] { return RewardOpen() || !dialog->IsOpening(); }) && RewardOpen(); ++i) {
    titles.push_back(Reward().TitleText()->Text());
    const std::string front = "UIManager/DialogLayer/RankingBattleDialog/ItemRewardDialog/FrontButton";
    ASSERT_TRUE(reachable(front)) << driver.WhyUnreachable(front);
    const auto closed = driver.Tap(front);
    ASSERT_TRUE(closed) << closed.reason;
    RunFor(1);
  }
  std::vector<std::string> expected;
  const RankingBattleData* nowRow = League().GetData(now);
  ASSERT_NE(nowRow, nullptr);
  // "class-up" and "order" only hold places for the count; their titles are not compared as text.
  // The bonus title is compared in full.
  if (nowRow->ClassUpRewardItemId() != 0) expected.push_back("class-up");
  int32_t id1 = 0, c1 = 0, id2 = 0, c2 = 0;
  League().GetData(before)->RankingOrderReward(1, id1, c1, id2, c2);
  if (id1 != 0 || id2 != 0) expected.push_back("order");
  expected.push_back(ScriptLocalization::Ranking::ChallengeBonus());
  ASSERT_EQ(titles.size(), expected.size());
  EXPECT_EQ(titles.back(), ScriptLocalization::Ranking::ChallengeBonus()) << "the bonus comes last";
  if (id1 != 0 || id2 != 0) {
    // The bonus is last, so the order reward is the one just before it.
    EXPECT_NE(titles[titles.size() - 2].find('1'), std::string::npos) << titles[titles.size() - 2];
  }
  EXPECT_GE(NumeralEx(Item(ItemType::Gem).RealQuantity()), gems + NumeralEx(100));

  // The saved league, read back by a new scene.
  dialog->CloseDialog();
  RunFor(1);
  Manager().SavePlayerData(PlayerDataManager::SaveDataUpload::Not);
  Data::DataStore::Sync();
  // From here on, the league that is read is the one loaded from the save, not the one the
  // presentation changed in memory.
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return League().RankingLeagueData().has_value(); }));
  EXPECT_EQ(League().NowRankingClass(), now);
  EXPECT_EQ(League().LastRankingClass(), before);
  EXPECT_EQ(League().LastClassOrder(), 1);
  EXPECT_TRUE(League().IsLastEntry());
  EXPECT_FALSE(League().IsEntry());
  EXPECT_EQ(League().ChallengeBonusStatus(), RankingBattleChallengeBonusStatus::Receaved);
  // The cleared direction was saved as well, so a restart does not present the class change again.
  EXPECT_EQ(League().ClassChangeDirection(), RankingClassChangeDirectionType::None) << "shown once";
}

TEST_F(RankingBattleDialogTest, TheDailyRewardWaitsForTheFirstBattleOfTheTerm) {
  Scene();
  // The daily reset makes the reward available; without it the first half would pass simply
  // because there was nothing to give.
  League().DailyReset();
  ASSERT_TRUE(League().IsDailyReward());
  League().SetEntry(false);
  Open();
  ASSERT_TRUE(Opened());
  RunFor(1);
  EXPECT_FALSE(RewardOpen());
  // Holding the reward back must not use it up: the flag stays set for the opening after the first
  // battle.
  EXPECT_TRUE(League().IsDailyReward());
  dialog->CloseDialog();
  RunFor(1);
  // Only the entry flag changes between the two openings, so it alone decides whether the reward
  // appears.
  League().SetEntry(true);
  const RankingBattleData* row = League().GetData();
  ASSERT_NE(row, nullptr);
  Open();
  ASSERT_TRUE(Opened());
  // Without a status for the row's item there is nothing to grant, so the rest is skipped and not
  // failed.
  if (Player().GetItemStatusData(row->EveryDayRewardItemId()) == nullptr) GTEST_SKIP() << "no every-day reward item";
  ASSERT_TRUE(RunUntil([&] { return RewardOpen(); }));
  EXPECT_EQ(Reward().TitleText()->Text(), ScriptLocalization::Ranking::GetEveryDayReward());
  // The flag is cleared once the dialog is up, before the player closes it.
  EXPECT_FALSE(League().IsDailyReward());
  CloseReward();
  EXPECT_FALSE(dialog->IsOpening());
}

// Switching lists quickly can make replies arrive in the wrong order. The list must keep the data
// of the term now selected, whichever reply comes last.
TEST_F(RankingBattleDialogTest, ALateReplyOfAListThePlayerLeftIsDropped) {
  Scene();
  gameserver::SetSeed(Server(), "rankingPlayers", json::array({Rival("rival-1", 1, 100), Rival("rival-2", 1, 50)}));
  gameserver::EndRankingTerm(Server());
  Open();
  ASSERT_TRUE(Opened());
  // The current term holds the player too, the previous one does not.
  Enter(75);
  // True asks for the previous term, false for the current one. Both sizes are taken undisturbed
  // first, as references.
  dialog->SetRankingData(true, League().LastRankingClass());
  ASSERT_TRUE(RunUntil([&] { return dialog->Scroll()->GetRankingData().has_value(); }));
  const size_t previous = dialog->Scroll()->GetRankingData()->ListUser().size();
  dialog->SetRankingData(false, League().NowRankingClass());
  ASSERT_TRUE(RunUntil([&] { return dialog->Scroll()->GetRankingData().has_value(); }));
  const size_t current = dialog->Scroll()->GetRankingData()->ListUser().size();
  // The two lists have to differ in length, or the final size check could not tell which reply was
  // kept.
  ASSERT_NE(previous, current);
  // The previous term's reply comes after the current one.
  gameserver::Fault slow;
  slow.path = "/prod/rb/ranking";
  slow.delay = std::chrono::milliseconds(400);
  // Only the next list request is delayed. That is the one from the previous-term tap; the
  // current-term request that follows is answered normally and overtakes it.
  slow.count = 1;
  Server().Faults().Add(slow);
  dialog->LastTimeButton()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsLastRanking(); }));
  dialog->ThisTimeButton()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return !dialog->IsLastRanking(); }));
  // Well beyond the 400 ms delay, so the late reply has arrived and had its chance to overwrite
  // the list.
  RunFor(1.5);
  ASSERT_TRUE(dialog->Scroll()->GetRankingData().has_value());
  EXPECT_FALSE(dialog->Scroll()->IsLastRanking());
  EXPECT_EQ(dialog->Scroll()->GetRankingData()->ListUser().size(), current);
}

TEST_F(RankingBattleDialogTest, TheOwnRowIsCentredInTheCurrentTermOnly) {
  Scene();
  std::vector<json> rivals;
  // The rivals score from 1000000 down to 999989, so a player with 10 stands below all twelve and
  // the list has to scroll to show the own row.
  for (int i = 0; i < 12; ++i) rivals.push_back(Rival("rival-" + std::to_string(i), 1, 1000000 - i));
  gameserver::SetSeed(Server(), "rankingPlayers", rivals);
  Enter(10);
  Open();
  ASSERT_TRUE(Opened());
  ASSERT_TRUE(RunUntil([&] { return dialog->Scroll()->GetRankingData().has_value(); }));
  RankingBattleScroll& list = *dialog->Scroll();
  ASSERT_TRUE(list.CenteredRow().has_value());
  // Cell() gives null for a row that has no cell bound to it, so this must hold before the cell is
  // read.
  ASSERT_NE(list.Cell(*list.CenteredRow()), nullptr) << "the centred row is in view";
  EXPECT_TRUE(list.Cell(*list.CenteredRow())->IsMyData());
  dialog->LastTimeButton()->OnClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsLastRanking(); }));
  ASSERT_TRUE(RunUntil([&] { return list.GetRankingData().has_value(); }));
  // The previous term has no centred row, even though the same list object had one a moment ago.
  EXPECT_FALSE(list.CenteredRow().has_value());
  EXPECT_TRUE(dialog->OtherClassButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->StartButton()->GetGameObject().ActiveSelf());
  // The previous term is a finished result: its cells carry neither a promotion or demotion zone
  // nor a reward item. Cells are reused between the lists, so marks from the current term must
  // have been removed.
  for (auto* cell : list.Cells()) {
    EXPECT_EQ(cell->Zone(), 0);
    EXPECT_FALSE(cell->Item1Object()->ActiveSelf());
  }
}

TEST_F(RankingBattleDialogTest, ALongListRecyclesItsCellsAndRebindsThemAsItScrolls) {
  Scene();
  std::vector<json> rivals;
  // Each score is different, which gives the rows a definite order.
  for (int i = 0; i < 60; ++i) rivals.push_back(Rival("rival-" + std::to_string(i), 1, 1000000 - i));
  gameserver::SetSeed(Server(), "rankingPlayers", rivals);
  Open();
  ASSERT_TRUE(Opened());
  ASSERT_TRUE(RunUntil([&] { return dialog->Scroll()->GetRankingData().has_value(); }));
  RankingBattleScroll& list = *dialog->Scroll();
  const int rows = list.RowCount();
  ASSERT_GE(rows, 60);
  // Cells are made for the visible part and moved along while scrolling; one cell for each row
  // would pass the content checks but not this one.
  EXPECT_LT(list.ItemList().size(), static_cast<size_t>(rows)) << "the pool fits the view, not the list";
  // Every pooled cell shows the place of the row it stands for, at the top and at the end.
  auto check = [&] {
    const auto& users = list.GetRankingData()->ListUser();
    // LastIndex is inclusive. Place and name are compared with the data at the same index, so a
    // cell that moved without being bound again would show another row's values.
    for (int i = list.FirstIndex(); i <= list.LastIndex(); ++i) {
      RankingBattleUserContent* cell = list.Cell(i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(cell->OrderText()->Text(), std::to_string(users[static_cast<size_t>(i)].ClassOrder())) << i;
      EXPECT_EQ(cell->NameText()->Text(), users[static_cast<size_t>(i)].UserName()) << i;
    }
  };
  list.SetPosition(0);
  check();
  // The last row has index rows - 1; for 60 rows that is 59.
  list.SetPosition(rows - 1);
  RunFor(0.2);
  EXPECT_EQ(list.LastIndex(), rows - 1);
  EXPECT_NE(list.Cell(rows - 1), nullptr);
  EXPECT_EQ(list.Cell(0), nullptr) << "the first row's cell moved on";
  // Repeated at the end of the list, where the cells have been reused from the top.
  check();
}

TEST_F(RankingBattleDialogTest, TheTopClassWaitEndsWithItsDialog) {
  Scene();
  // The top class does not come before the first opening fails.
  gameserver::Fault slow;
  slow.path = "/prod/rb/rc";
  // Long enough for the dialog to finish opening and for the wait to be started and ended before
  // the top class arrives.
  slow.delay = std::chrono::milliseconds(1500);
  slow.count = 1;
  Server().Faults().Add(slow);
  Open();
  ASSERT_TRUE(Opened());
  // The case depends on this: with the top class already known, the tap below would have nothing
  // to wait for.
  ASSERT_FALSE(dialog->TopRankingClass().has_value());
  dialog->OnClickClassInfo();
  EXPECT_TRUE(dialog->IsWaitingTopClass());
  EXPECT_TRUE(Dialogs().IsLoadingManual());
  dialog->CloseDialog();
  // Closing must end the wait by itself, while the reply is still on its way.
  RunFor(0.5);
  EXPECT_FALSE(dialog->IsWaitingTopClass());
  EXPECT_FALSE(Dialogs().IsLoadingManual()) << "closing ends the wait and its cover";
  ASSERT_TRUE(RunUntil([&] { return dialog->TopRankingClass().has_value(); }));
  // The late reply is kept for later use, but it must not bring back the wait that ended with the
  // dialog.
  EXPECT_FALSE(dialog->IsWaitingTopClass());
}

TEST_F(RankingBattleDialogTest, TheTermEndingWhileOpenShowsItsNoticeOnceAndReopensTheScreen) {
  // The server's term follows the wall clock and may be in its last hour (the hour before
  // Thursday 00:00 UTC); three days left keep the hour this test moves through.
  gameserver::SetSeed(Server(), "rankingLeague", json{{"rt", 3 * 86400}, {"nht", 3 * 86400}});
  Scene();
  Open();
  ASSERT_TRUE(Opened());
  ASSERT_TRUE(RunUntil([&] { return !dialog->IsOpening(); }));
  ASSERT_TRUE(dialog->IsOpenRankingBattle());
  const int64_t left = League().GetRankingBattleRemainingTime();
  // More than an hour must be left, or the next clock step would not cross into the last hour.
  ASSERT_GT(left, 3600);
  auto* clock = director->UserCommon();
  // Puts the clock 1800 seconds before the end, inside the 3600 that turn the text yellow. For
  // example, with 259200 left it moves on by 257400.
  clock->Synchronize(clock->NowTimeValue() + left - 1800);
  RunFor(1.5);
  EXPECT_EQ(dialog->LeagueLimitDayText()->Color(), ColorDefine::Yellow2) << "the last hour is yellow";
  // Counted before the term ends, so any increase afterwards comes from the reopening.
  const int stage = Requests("/rb/stage");
  // About 1.5 of the 1800 seconds have already run, so this step lands just past the end.
  clock->Synchronize(clock->NowTimeValue() + 1800);
  // Leaves time for further countdown updates after the end, in which a notice raised on each
  // update would show up twice.
  RunFor(2.5);
  EXPECT_EQ(Standard(), std::vector<std::string>{ScriptLocalization::Ranking::LeagueEnd()}) << "shown once";
  EXPECT_FALSE(dialog->IsOpenRankingBattle());
  EXPECT_FALSE(dialog->StartButton()->IsEnable());
  EXPECT_EQ(dialog->LeagueLimitDayText()->Text(), ScriptLocalization::Common::End());
  CloseStandard();
  // Closing the notice is what starts the new opening; until then the ended screen stays with its
  // start control disabled.
  ASSERT_TRUE(RunUntil([&] { return Requests("/rb/stage") > stage; })) << "the screen opens again with fresh data";
  ASSERT_TRUE(Opened());
}

TEST_F(RankingBattleDialogTest, TheMainScreenButtonCountsDownAndShowsItsBadge) {
  Scene();
  auto* button = parts.hud->GetGameObject().GetComponentInChildren<MainGame::RankingBattle::RankingBattleButton>(true);
  ASSERT_NE(button, nullptr);
  // The button is switched on directly because this account has not reached the level that
  // releases it.
  button->GetGameObject().SetActive(true);
  RunFor(1.5);
  ASSERT_TRUE(League().IsHeld());
  EXPECT_TRUE(button->RankingBattleTimeText()->GetGameObject().ActiveSelf());
  // No battle yet today: the badge stands; a waiting challenge bonus keeps it; received, it goes.
  EXPECT_TRUE(button->RankingBattleNoticeIcon()->GetGameObject().ActiveSelf());
  League().SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Play);
  // No frame is run between the status change and the check, so the badge has to react to the
  // change itself and not to the next countdown update.
  EXPECT_TRUE(button->RankingBattleNoticeIcon()->GetGameObject().ActiveSelf());
  League().SetChallengeBonusStatus(RankingBattleChallengeBonusStatus::Receaved);
  EXPECT_FALSE(button->RankingBattleNoticeIcon()->GetGameObject().ActiveSelf());
  auto* clock = director->UserCommon();
  const int64_t left = League().GetRankingBattleRemainingTime();
  // Leaves 3599 seconds, one below the hour, which is enough for the yellow text.
  clock->Synchronize(clock->NowTimeValue() + left - 3599);
  RunFor(1.5);
  EXPECT_EQ(button->RankingBattleTimeText()->Color(), ColorDefine::Yellow2);
  // About 3597.5 seconds remain by now, so another 3600 goes past the end of the term.
  clock->Synchronize(clock->NowTimeValue() + 3600);
  RunFor(1.5);
  EXPECT_FALSE(button->RankingBattleTimeText()->GetGameObject().ActiveSelf()) << "gone at the end";
}

TEST(RankingBattleScrollZone, PlacesOfAClassThatPromotesToThreeAndDemotesFromEight) {
  Data::RankingBattleMasterData master;
  from_json(json::parse(R"({"a":1,"b":3,"c":8,"d":10,"e":300001,"f":70,"g":300012,"h":7,"i":1,"j":1,"k":1})"), master);
  const RankingBattleData row(master);
  // Pairs of place and expected zone: 1 is promotion, -1 demotion, 0 neither. Both limits belong
  // to their zone, so 3 still promotes and 8 already demotes, while 4 to 7 stay. Place -1 counts
  // as demotion, and place 0 has no zone.
  const std::pair<int32_t, int> places[] = {{1, 1}, {3, 1}, {4, 0}, {7, 0}, {8, -1}, {30, -1}, {-1, -1}, {0, 0}};
  for (const auto& [order, zone] : places) EXPECT_EQ(RankingBattleScroll::Zone(&row, order), zone) << order;
  Data::RankingBattleMasterData still;
  // With both limits at 0 the class neither promotes nor demotes. Place 1 gets no zone then, and
  // neither does -1, which demotes in the row above.
  from_json(json::parse(R"({"a":2,"b":0,"c":0,"d":10,"e":300001,"f":70,"g":300012,"h":7,"i":1,"j":1,"k":1})"), still);
  const RankingBattleData none(still);
  for (int32_t order : {1, 5, -1}) EXPECT_EQ(RankingBattleScroll::Zone(&none, order), 0) << order;
}

// The competition classes show the league's characteristics: each one's text with its
// arrow and, under it, the condition it asks for; lower classes show none.
TEST_F(RankingBattleDialogTest, CompetitionClassesShowTheCharacteristicsWithTheirConditions) {
  Scene();
  // The class is set before Enter, because the entry request sends it and the characteristics
  // belong to that class.
  League().SetRankingClass(RankingBattleDataController::BattleCharacteristicsClass);
  Enter(1000);
  RunFor(0.5);
  const StageCharacteristicsController& characteristics = Player().GetStageCharacteristicsController();
  // The panel has two slots, so a longer list is cut to two.
  const size_t count = std::min<size_t>(characteristics.RankingBattleCharacteristicsDataList().size(), 2);
  ASSERT_GT(count, 0u) << "the league names characteristics for its competition classes";
  Open();
  ASSERT_TRUE(Opened());
  RunFor(1);
  ASSERT_TRUE(dialog->SkillPanel()->ActiveSelf());
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Both slots are checked, so with a single characteristic the second one must be hidden.
    EXPECT_EQ(dialog->SkillTexts()[i].Get()->GetGameObject().ActiveSelf(), i < count);
    SkillRequest* request = dialog->SkillRequests()[i].Get();
    // A characteristic without a condition shows no condition row.
    const auto& contents = characteristics.SkillContentList();
    // The index is tested against both lengths before contents[i] is read, because the content
    // list may be shorter than the number of texts.
    const bool requested =
        i < count && i < contents.size() && !contents[i]->GetSkillData()->RequestTextList().empty();
    EXPECT_EQ(request->GetGameObject().ActiveSelf(), requested);
    if (requested) {
      EXPECT_FALSE(request->SkillRequestContentList().empty());
    }
  }
  dialog->CloseDialog();
  RunFor(1);
  // The same dialog is opened again for a low class, so the panel shown a moment ago has to be
  // hidden, not merely left untouched.
  League().SetRankingClass(RankingClass::Beginner);
  Enter(1000);
  Open();
  ASSERT_TRUE(Opened());
  RunFor(1);
  EXPECT_FALSE(dialog->SkillPanel()->ActiveSelf());
}

}  // namespace
