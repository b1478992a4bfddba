// The ranking dialog's start control against the loopback server: the payment it
// offers and takes, the look between terms, the seeded stage, and the presses that must
// pay nothing (no starter, no stage rows, a second press, a dismissed video).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "gameserver/AppArea.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "screens/content/RankingBattleDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "services/AdManager.h"
#include "services/RewardedAdController.h"
#include "shell/AppRootAccess.h"
#include "shell/Director.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "store/master/MasterDataManager.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using MainGame::RankingBattle::RankingBattleDialog;
using nlohmann::json;
using Utility::NumeralEx;

// Stands in for a rewarded video that is ready and loads but is closed before its reward is
// earned. Both tasks finish without waiting for anything, so the outcome is the same on each run.
class DismissedVideo : public IRewardedAdController {
 public:
  bool IsInitialized() const override { return true; }
  AdPlatform Platform() const override { return AdPlatform::Primary; }
  platform::async::Task<bool> Request(std::string) override { co_return true; }
  platform::async::Task<RewardedAdStatus> Show() override {
    ++shown;
    co_return RewardedAdStatus::NotEarned;
  }
  void OpenDebugger() override {}
  // Static because the object itself is handed over to the ad manager. The test sets it to 0 first
  // and can then count without keeping a pointer.
  static inline int shown = 0;
};

// Scene() builds the game and swaps the real battle starter for one that only notes the stage
// number, so a started battle appears as an entry in started and no ranking battle runs. Have and
// AdBattles then set what can be paid with, Open brings the dialog to rest, and Press taps the
// control and waits for the server.
class RankingBattleStartTest : public orvane_test::GameSceneBed {
 protected:
  // Stage rows that are passed in replace the loaded ones before the account and the scene are
  // made. An empty argument keeps the base rows.
  RankingBattleDialog& Scene(const std::string& stageRows = {}) {
    LoadMasterData();
    if (!stageRows.empty()) {
      std::string error;
      EXPECT_TRUE(director->MasterData()->SetMasterData(MasterDataKind::RankingStageContent, stageRows, &error)) << error;
    }
    MakeAccount();
    OpenGameScene();
    // The league data comes from the server. Waiting for it here keeps the tests from reading the
    // dialog before it knows whether a term is held.
    EXPECT_TRUE(RunUntil([&] { return League().RankingLeagueData().has_value(); }));
    RunFor(0.5);
    dialog = parts.hud->GetGameObject().GetComponentInChildren<RankingBattleDialog>(true);
    EXPECT_NE(dialog, nullptr);
    dialog->SetStartRankingBattle([this](int32_t stage) { started.push_back(stage); });
    return *dialog;
  }
  RankingBattleDataController& League() { return Player().GetRankingBattleDataController(); }
  ItemStatusData& Item(ItemType type) { return *Player().GetItemStatusController().GetItemStatusData(type); }
  void Have(ItemType type, int32_t count) { Item(type).Set(count); }
  int64_t Held(ItemType type) { return static_cast<int64_t>(NumeralEx(Item(type).RealQuantity())); }
  void Open() {
    parts.hud->OpenRankingBattleDialog(nullptr, NumeralEx(0));
    // Being open is not enough: the dialog must also have finished its opening animation before it
    // is used.
    ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && !dialog->IsAnimating(); }));
    // The day's rewards of an earlier battle come first.
    ASSERT_TRUE(RunUntil([&] {
      // Asked again until the opening is over. The reward dialog is closed only once it stands
      // still, and with no rewards waiting this part does nothing.
      if (ItemRewardDialog* reward = dialog->RewardDialog(); reward->IsOpen() && !reward->IsAnimating())
        reward->OnClickCloseButton();
      return !dialog->IsOpening();
    }));
  }
  // Leaves the day's ad battles at `left`.
  void AdBattles(int32_t left) {
    while (League().AdBattleCount() > left) League().UseAdBattleCount();
    // The loop only counts down, so asking for more than the day still has ends here as a failure.
    // Tests that need the full number call DailyReset first.
    ASSERT_EQ(League().AdBattleCount(), left);
  }
  // A tap, then frames until the maintenance request it sends has reached the server and
  // its reply has been handled (under load the loopback server can take longer than a
  // fixed half second of game time, and the request may leave a frame after the tap).
  // A tap that starts nothing (a grey button, a video not watched) only gets the frames.
  void Press(bool starts = true) {
    // Counted before the tap, so requests of earlier presses do not pass for this one.
    const int before = Requests("/rb/maintenance");
    dialog->StartButton()->OnClick();
    if (starts) {
      ASSERT_TRUE(RunUntil([&] { return Requests("/rb/maintenance") > before && !dialog->IsStartPending(); }));
    }
    RunFor(0.5);
  }

  RankingBattleDialog* dialog = nullptr;
  std::vector<int32_t> started;
};

TEST_F(RankingBattleStartTest, ThePaymentOfferedIsTheOneTaken) {
  // The payment is 0 for a ticket, 1 for an ad battle and 2 for gems, and the rows follow that
  // priority: with two tickets and three ad battles the ticket goes and the three stay. Gems come
  // last and cost 50, so 50 leaves 0 while 49 greys the control and remains 49.
  struct Row {
    const char* what;
    int32_t tickets, adBattles, gems;
    int payment;
    bool enabled;
    int64_t ticketsAfter, adAfter, gemsAfter;
  } rows[] = {
      {"a ticket before an ad battle", 2, 3, 0, 0, true, 1, 3, 0},
      {"an ad battle without a ticket", 0, 3, 0, 1, true, 0, 2, 0},
      {"gems, enough", 0, 0, 50, 2, true, 0, 0, 0},
      {"gems, too few", 0, 0, 49, 2, false, 0, 0, 49},
  };
  Scene();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    started.clear();
    // Brings back the ad battles used by the row before, which AdBattles cannot do. It comes
    // before the amounts are set, so anything a reset might grant is overwritten.
    League().DailyReset();
    Have(ItemType::RankingBattleTicket, row.tickets);
    Have(ItemType::Gem, row.gems);
    AdBattles(row.adBattles);
    Open();
    EXPECT_EQ(dialog->StartPayment(), row.payment);
    EXPECT_EQ(dialog->StartButton()->IsEnable(), row.enabled);
    EXPECT_EQ(dialog->IsStartGray(), !row.enabled);
    EXPECT_EQ(dialog->StartButton()->IsAd(), row.payment == 1);
    // The ticket's daily recovery count stands behind the slash in both labels, for tickets as
    // well as for ad battles.
    const int32_t daily = Item(ItemType::RankingBattleTicket).RecoveryCount();
    if (row.payment == 0) {
      EXPECT_EQ(dialog->StartButtonText()->Text(), std::to_string(row.tickets) + ScriptLocalization::Common::USlash() +
                                                       std::to_string(daily));
    }
    if (row.payment == 1) {
      EXPECT_EQ(dialog->StartButtonText()->Text(),
                std::to_string(row.adBattles) + ScriptLocalization::Common::USlash() + std::to_string(daily));
    }
    if (row.payment == 2) {
      EXPECT_EQ(dialog->StartButtonText()->Text(), "50");
      EXPECT_EQ(dialog->StartButtonText()->Color() == ColorDefine::Red, !row.enabled);
    }
    // Taken before the press, since the total carries over from row to row. Only a battle paid
    // with gems may raise it, and by one.
    const int gemBattles = League().GemBattleCount();
    if (row.enabled) {
      // The ad battle's video is its own test; its reward action is this call.
      if (row.payment == 1)
        dialog->StartRankingBattle(false, true, false);
      else
        Press();
      ASSERT_TRUE(RunUntil([&] { return !started.empty(); }));
      // Accepts a dialog that has closed or is still closing. Only one that stands open and still
      // is wrong after a start.
      EXPECT_FALSE(dialog->IsOpen() && !dialog->IsAnimating());
    } else {
      Press(false);
      EXPECT_TRUE(started.empty());
      // A press that starts nothing leaves the dialog open, so it is closed here.
      dialog->CloseDialog();
    }
    RunFor(1);
    EXPECT_EQ(Held(ItemType::RankingBattleTicket), row.ticketsAfter);
    EXPECT_EQ(League().AdBattleCount(), row.adAfter);
    EXPECT_EQ(Held(ItemType::Gem), row.gemsAfter);
    EXPECT_EQ(League().GemBattleCount(), gemBattles + (row.enabled && row.payment == 2 ? 1 : 0));
    // An enabled row has to leave the player entered. For a disabled row both sides are the same
    // value, since an earlier row may already have made the entry.
    EXPECT_EQ(League().IsEntry(), row.enabled || League().IsEntry());
  }
}

TEST_F(RankingBattleStartTest, ADismissedVideoSpendsNothing) {
  Scene();
  DismissedVideo::shown = 0;
  // Ownership passes to the ad manager. This has to happen before the tap that asks for a video.
  AppRootAd()->SetRewardedAd(std::make_unique<DismissedVideo>());
  // Without tickets and with two ad battles left, the control offers the video, which the IsAd
  // check confirms before the press.
  Have(ItemType::RankingBattleTicket, 0);
  AdBattles(2);
  Open();
  ASSERT_TRUE(dialog->StartButton()->IsAd());
  Press(false);
  RunFor(1);
  // Shows that the press did reach the video, so the unchanged counts below come from its outcome
  // and not from a tap that went nowhere.
  EXPECT_EQ(DismissedVideo::shown, 1);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(League().AdBattleCount(), 2);
  EXPECT_FALSE(League().IsEntry());
  EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(RankingBattleStartTest, BetweenTermsTheControlIsGreyedWithTheCalculatingDots) {
  // Set before the scene is built, because the league data is fetched while the scene starts.
  gameserver::SetSeed(Server(), "rankingLeague", json::parse(R"({"isHeld": false})"));
  Scene();
  // The player could pay, so the grey control can only come from the term not being held.
  Have(ItemType::RankingBattleTicket, 2);
  League().DailyReset();
  Open();
  EXPECT_FALSE(dialog->IsOpenRankingBattle());
  EXPECT_FALSE(dialog->StartButton()->IsEnable());
  EXPECT_TRUE(dialog->IsStartGray());
  EXPECT_FALSE(dialog->StartButtonNoticeIcon()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->ChallengeCountBonusParent()->ActiveSelf());
  // Searched for and not compared whole, since the calculating dots stand beside this text in the
  // label.
  EXPECT_NE(dialog->StartLabel()->Text().find(ScriptLocalization::Ranking::RankingCalculatingNow()), std::string::npos);
}

TEST_F(RankingBattleStartTest, BattlesOfOneTermDrawOneStage) {
  Scene();
  Have(ItemType::RankingBattleTicket, 3);
  for (int i = 0; i < 2; ++i) {
    Open();
    // The first flag pays with a ticket, as the second pays with an ad battle in the payment test.
    // Calling the method directly leaves the tap out of this test.
    dialog->StartRankingBattle(true, false, false);
    ASSERT_TRUE(RunUntil([&] { return started.size() == static_cast<size_t>(i + 1); }));
    RunFor(1);
  }
  // Two separate battles must agree on the stage, so the draw has to depend on the term and not on
  // a running generator. The result is also a stage number from 1 to 6.
  EXPECT_EQ(started[0], started[1]);
  EXPECT_GE(started[0], 1);
  EXPECT_LE(started[0], 6);
}

// With a single row, stage 1 is the only possible draw. The number therefore follows the rows that
// are loaded, not a fixed six.
TEST_F(RankingBattleStartTest, OneStageRowAlwaysGivesStageOne) {
  Scene(R"({"i": [{"a": 1, "b": [{"a": [{"a": 1003, "b": 3, "c": 2.0, "d": 0.5}]}],)"
        R"( "c": {"a": [{"a": 2002, "b": 1, "c": 4.0, "d": 0.0}]}, "d": "BattleBG_0002"}]})");
  Have(ItemType::RankingBattleTicket, 1);
  Open();
  dialog->StartRankingBattle(true, false, false);
  ASSERT_TRUE(RunUntil([&] { return !started.empty(); }));
  EXPECT_EQ(started, std::vector<int32_t>{1});
}

TEST_F(RankingBattleStartTest, APressThatCannotStartABattlePaysNothing) {
  // The control stays enabled and its press still sends the maintenance request, so the lack of
  // rows shows only once the reply is handled. The ticket may be taken only after that point, or
  // it would be lost without a battle.
  Scene(R"({"i": []})");
  Have(ItemType::RankingBattleTicket, 2);
  Open();
  // No stage rows.
  Press();
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(Held(ItemType::RankingBattleTicket), 2);
  EXPECT_FALSE(League().IsEntry());
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "no ranking stage rows"));
  // No battle starter.
  dialog->SetStartRankingBattle(nullptr);
  Press();
  EXPECT_EQ(Held(ItemType::RankingBattleTicket), 2);
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "no battle starter"));
  EXPECT_TRUE(dialog->StartButton()->IsEnable()) << "the button comes back once the reply is handled";
}

TEST_F(RankingBattleStartTest, ASecondPressWhileTheFirstAwaitsItsReplyPaysOnce) {
  Scene();
  Have(ItemType::RankingBattleTicket, 2);
  Open();
  // The next call follows without a frame between them, so it meets the first one still waiting
  // for the server.
  dialog->StartRankingBattle(true, false, false);
  EXPECT_TRUE(dialog->IsStartPending());
  EXPECT_FALSE(dialog->StartButton()->IsEnable());
  dialog->StartRankingBattle(true, false, false);
  ASSERT_TRUE(RunUntil([&] { return !started.empty(); }));
  // Gives a wrongly accepted second start the time to show up as another entry or another ticket
  // gone.
  RunFor(1);
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(Held(ItemType::RankingBattleTicket), 1);
}

}  // namespace
