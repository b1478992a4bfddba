// The guardian lottery in the game scene: its main-screen button's visibility, earned
// effect, badge and progress text, the draws recorded and saved before their reveal,
// the ad draws growing to ten, and the server log under "8".
#include <string>

#include "gameserver/UserArea.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/shop/AdGachaButton.h"
#include "screens/shop/GuardianGachaButton.h"
#include "screens/shop/GuardianGachaDialog.h"
#include "screens/shop/TopGuardianGachaButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TaskDialogManager.h"
#include "shell/TextEx.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "screens/shop/QuestSceneSteps.h"
#include "support/GameSceneBed.h"
#include "ui/rewards/GetDirectionItemIconScroll.h"
#include "ui/widgets/CharacterRigGraphic.h"
#include "platform/rig/Skeleton.h"
#include "core/types/CostumeType.h"

namespace lottery_guardian_test {
namespace {

using namespace Orvane;

// Drives the guardian lottery through the running game scene, from the side button on the main
// screen to the draws in its dialog and their log on the server. Open finds the button, the dialog
// and the lottery data they share, and has to run before a test uses them. Tickets added to that
// data bring the button up, and draws made through the dialog use them up and change the seed.
// Draw counts are checked right after the call, while reveals, effects and server logs need time
// to run.
class LotteryGuardian : public orvane_test::GameSceneBed {
 protected:
  void Open() {
    // The account is made before the scene opens, and its id is kept because the draw logs are
    // read back from the server under it.
    userId = MakeAccount();
    OpenGameScene();
    RunFor(0.5);
    dialog = parts.hud->GetTaskDialogManager()->GetDialog<GuardianGachaDialog>(DialogType::GuardianGacha);
    // The button is looked up by name; the cast gives null if it has another type, which the
    // assertion below reports.
    button = dynamic_cast<TopGuardianGachaButton*>(parts.hud->SideButton("TopGuardianGachaButton"));
    guardian = Player().GetGachaDataController().GetGuardianGachaData();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(guardian, nullptr);
  }
  // The button as a player with one reincarnation sees it, at the stage given.
  void Reincarnated(int32_t stage) {
    // Count and stage are set before Initialize so that the button takes its state from them.
    Player().GetReincarnationController().SetReincarnationCount(1);
    Player().GetStageDataController().SetMaxStageId(stage);
    button->Initialize(Player().GetReincarnationController(), Player().GetStageDataController(), guardian);
  }
  bool Visible() const { return button->GetGameObject().ActiveSelf(); }

  std::string userId;
  // These pointers are null until Open fills them, and they are borrowed from the scene and player
  // data, so the fixture does not delete them.
  GuardianGachaDialog* dialog = nullptr;
  TopGuardianGachaButton* button = nullptr;
  GuardianGachaData* guardian = nullptr;
};

TEST_F(LotteryGuardian, TheLastStageThatShowsTheButtonWithNothingEarned) {
  struct Case {
    int32_t s;
    bool reincarnated;
    int32_t maxStageId;
  } cases[] = {{1250, true, 1199}, {1200, true, 1199}, {1299, true, 1199}, {300, true, 299}, {1250, false, -1}};
  // The result is one below the hundred that the stage falls in: 1250 rounds down to 1200 and
  // gives 1199, and 1200 itself gives the same. Without a reincarnation it is -1. No scene is
  // needed, as the function is static.
  for (const Case& c : cases)
    EXPECT_EQ(TopGuardianGachaButton::MaxStageIdOf(c.s, c.reincarnated), c.maxStageId) << c.s << " " << c.reincarnated;
}

TEST_F(LotteryGuardian, TheButtonHidesPastItsLastStageUntilADrawIsEarnedAndThenPlaysItsEffect) {
  Open();
  ASSERT_EQ(guardian->RemainingCount(), 0);
  Reincarnated(1);
  const int32_t last = button->MaxStageId();
  // Rules out the -1 of a player without reincarnation, which would make the two stage checks
  // below meaningless.
  ASSERT_GT(last, 0);
  Player().GetStageDataController().SetMaxStageId(last);
  button->StatusUpdate();
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(button->Badge()->IsLit());
  Player().GetStageDataController().SetMaxStageId(last + 1);
  button->StatusUpdate();
  EXPECT_FALSE(Visible()) << "past the last earning stage nothing is left to show";
  // The effect may have played before, so the check below compares against this count instead of a
  // fixed number.
  const int32_t plays = button->EffectPlays();
  // One ticket gives both a normal draw and an ad draw. The button reappears without a
  // StatusUpdate call from the test, although the stage is still past its limit.
  guardian->AddTicket();
  EXPECT_EQ(guardian->RemainingCount(), 1);
  EXPECT_EQ(guardian->AdRemainingCount(), 1);
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(button->IsActive());
  EXPECT_TRUE(button->IsAnimation());
  EXPECT_EQ(button->EffectPlays(), plays + 1);
  EXPECT_TRUE(button->Effect()->ActiveSelf()) << "the earned light plays";
  RunFor(1.2);
  EXPECT_FALSE(button->IsAnimation());
  EXPECT_FALSE(button->Effect()->ActiveSelf()) << "and goes when its state has run";
  EXPECT_TRUE(button->Badge()->IsLit());
  EXPECT_FALSE(button->ProgressText()->GetGameObject().ActiveSelf());
}

TEST_F(LotteryGuardian, TheProgressTextFollowsTheHighestStage) {
  Open();
  Reincarnated(137);
  // The text shows the stage's place within its hundred: 137 gives 37, and 161 below gives 61.
  EXPECT_EQ(button->ProgressText()->Text(), "37/100");
  Player().GetStageDataController().SetMaxStageId(161);
  // The test raises the event itself, so the new text shows that the button listens to it.
  Player().GetStageDataController().OnChangeMaxStage.Invoke();
  EXPECT_EQ(button->ProgressText()->Text(), "61/100");
}

TEST_F(LotteryGuardian, ADrawIsRecordedBeforeItsRevealAndClosingDuringTheRevealIsIgnored) {
  Open();
  guardian->AddTicket();
  guardian->AddTicket();
  dialog->OpenDialog();
  RunFor(0.5);
  ASSERT_EQ(dialog->HeroRigList().size(), 1u);
  const CharacterRigGraphic* hero = dialog->HeroRigList()[0].Get();
  EXPECT_EQ(hero->GetCostumeType(), CostumeType::Hero) << "the hero stands in the lottery in the worn costume";
  EXPECT_TRUE(hero->RigGraphic()->Valid());
  const int32_t seed = guardian->Seed();
  // Seed and count are read before the draw, because the draw changes the seed and the reveal must
  // match the count that was valid when it began.
  const int32_t count = guardian->GetGachaLotCount(GachaLotType::LowGacha);
  dialog->OnLottery(GachaLotType::LowGacha);
  EXPECT_TRUE(dialog->IsAnimation());
  // Two tickets less one draw. No frame has run since OnLottery, so the draw is already recorded
  // while its reveal is still playing.
  EXPECT_EQ(guardian->RemainingCount(), 1) << "recorded before the reveal";
  EXPECT_NE(guardian->Seed(), seed);
  EXPECT_EQ(dialog->Scroll()->ItemIconDataList().size(), static_cast<size_t>(count));
  EXPECT_FALSE(dialog->GachaButton()->GetGameObject().ActiveSelf());
  dialog->CloseDialog();
  EXPECT_TRUE(dialog->IsOpen()) << "closing during the reveal is ignored";
  ASSERT_TRUE(RunUntil([&] { return !dialog->IsAnimation(); }));
  EXPECT_TRUE(dialog->GachaButton()->GetGameObject().ActiveSelf());

  // Two ad draws: 5, then 6 guardians; the size never passes 10.
  ASSERT_EQ(guardian->AdGachaCount(), 5);
  // The ad draws left by the two tickets are both used here. Each one raises the size of the next
  // by one, and the reveal must end before another draw starts.
  for (int32_t expected : {5, 6}) {
    dialog->OnLottery(GachaLotType::Ad);
    EXPECT_EQ(dialog->Scroll()->ItemIconDataList().size(), static_cast<size_t>(expected));
    ASSERT_TRUE(RunUntil([&] { return !dialog->IsAnimation(); }));
  }
  EXPECT_EQ(guardian->AdRemainingCount(), 0);
  EXPECT_FALSE(dialog->AdButton()->IsEnable());
  // These go straight to the data, so there is no reveal to wait for. Eight more would carry the
  // size past 10 if it were not capped.
  for (int i = 0; i < 8; ++i) guardian->LotteryGacha(1, guardian->Seed(), true);
  EXPECT_EQ(guardian->AdGachaCount(), 10);
  dialog->CloseDialog();
  EXPECT_FALSE(dialog->IsOpen());
  // The logs reach the server some time after the draws, so this polls until the three made
  // through the dialog have arrived.
  ASSERT_TRUE(RunUntil([&] { return gameserver::UserState(Server(), userId)["gacha"].size() >= 3; }));
  const nlohmann::json logs = gameserver::UserState(Server(), userId)["gacha"];
  for (const auto& log : logs) EXPECT_EQ(log["gid"], "8");
}

TEST_F(LotteryGuardian, TheGuardianRoadScriptMakesAPaidAndAVideoDrawFromTheMainScreen) {
  Open();
  // Dialogs queued by the scene are put away first so that the road starts from the main screen.
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  quest_scene_steps::PutAwayChannels(*parts.hud);
  Reincarnated(300);
  guardian->AddTicket();
  guardian->AddTicket();
  ASSERT_TRUE(Visible());
  RunFor(1.5);  // the earned effect
  // The video's outcome is set before the road plays, because the road's video draw depends on it.
  ScriptRewardedVideo("fill", "earned");
  const int32_t seed = guardian->Seed();

  ASSERT_TRUE(PlayRoadWithStandIns("summon-guardian.txt", "GuardianGachaDialog"));

  // Two tickets gave two draws of each kind, so one left of each means the road made exactly one
  // of both.
  EXPECT_EQ(guardian->RemainingCount(), 1) << "one paid draw";
  EXPECT_EQ(guardian->AdRemainingCount(), 1) << "one video draw";
  EXPECT_NE(guardian->Seed(), seed);
  EXPECT_FALSE(dialog->IsOpen());
  ASSERT_TRUE(RunUntil([&] { return gameserver::UserState(Server(), userId)["gacha"].size() >= 2; }));
}

}  // namespace
}  // namespace lottery_guardian_test
