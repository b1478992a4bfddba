// The four scripts step for step: the ranking battle, the hero defeat, the reincarnation
// and the sacred treasure.
#include "tutorial/FeatureTutorialBed.h"

#include "battle/core/AllyUnitManager.h"
#include "battle/core/HeroUnit.h"
#include "maingame/hud/HeroDeadAnimation.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "screens/hero/substatus/UIHeroSubStatusManager.h"
#include "shell/OverlayManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/StageDataController.h"
#include "ui/channels/ChannelButtonManager.h"

namespace orvane_tutorial_test {
namespace {

using BattleType = Orvane::MainGame::MainGameManager::BattleType;
using Orvane::NoticeIconSetting;

// Fixture for driving the real scripts through a running scene. A test fires one trigger (a level,
// a defeat or a treasure), runs frames until the script holds the battle, taps through its texts
// and then checks what was recorded and what was released. Conditions that take several frames are
// waited for with RunUntil; facts that must hold at that very moment are checked directly.
class TutorialScripts : public FeatureTutorialBed {
 protected:
  // Returns void because the fatal ASSERT macros expand to a plain return, which a function with a
  // result could not hold. The battle must be running before a trigger fires, since a script won't
  // take the screen during a stage change.
  void StartBattle() {
    StartScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  }
  bool Badge(NoticeIconSetting setting) const { return Player().GetUserStatusManager().IsShowNotice(setting); }
  Orvane::MainGame::HeroUnit* Hero() const { return Manager().SceneObjects().allyUnitManager->GetHeroUnit(); }
  // The hero falls on the running stage; the scene's own defeat flow shows the animation
  // and sends the stage back to its repeat.
  void Defeat() {
    // Raises the defeat by invoking the hero's own death callback, so no damage has to be dealt.
    // The null check comes first because the hero is dereferenced on the next line.
    Orvane::MainGame::HeroUnit* hero = Hero();
    ASSERT_NE(hero, nullptr);
    hero->OnSoldierDeadCallback.Invoke(*hero);
  }
  // The defeat animation tapped through to its close.
  void CloseDefeat() {
    Orvane::MainGame::HeroDeadAnimation* dead = Hud().HeroDeadDialog();
    // Waits for the animation to show before looking for its end. Without this step an animation
    // that had not yet appeared would count as closed.
    ASSERT_TRUE(RunUntil([&] { return dead->GetGameObject().ActiveSelf(); }));
    // The condition taps on each poll while the animation is up, then reads the state again, so
    // the tap that closes it also ends the wait.
    ASSERT_TRUE(RunUntil([&] {
      if (dead->GetGameObject().ActiveSelf()) dead->OnTap();
      return !dead->GetGameObject().ActiveSelf();
    }));
  }
};

TEST_F(TutorialScripts, RankingBattleSetsTheBadgesOnlyAfterTheLastTap) {
  StartBattle();
  // Reaching this level is the trigger; IsStopBattle turning true shows that the script has got
  // the screen as well as its turn.
  RaiseHero(RankingLevel());
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  GameObject* dialog = Hud().Control("rankingBattleDialog");
  // The dialog already shown when the highlight begins: no highlight, the texts follow.
  Hud().OpenRankingBattleDialog(nullptr, Orvane::Utility::NumeralEx(0));
  ASSERT_TRUE(RunUntil([&] { return dialog->ActiveInHierarchy(); }));
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsDialogBackblack(); }));
  // Opening the dialog directly leaves the highlight nothing to do. The path through the lifted
  // button is covered in the skeleton tests.
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  ReadAndTap();
  EXPECT_FALSE(Badge(NoticeIconSetting::NickName));
  ReadAndTap();
  // Read right after the second and last tap, while the narration is still closing. The badges
  // belong to the completion step, so a script that set them on the tap would fail here.
  EXPECT_FALSE(Badge(NoticeIconSetting::NickName)) << "not before the close";
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::RankingBattleTutorial); }));
  EXPECT_TRUE(Badge(NoticeIconSetting::NickName));
  EXPECT_TRUE(Badge(NoticeIconSetting::Character));
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_FALSE(Progress().IsTutorial());
  // Progress is a bit mask: 4 is 1 << 2, so this tutorial is recorded in bit 2 of its set.
  EXPECT_NE(Player().GetTutorialDataController().GetTutorialProgress(TutorialType::RankingBattleTutorial) & 4, 0);
}

TEST_F(TutorialScripts, HeroDefeatPlaysOverTheInertChallengeBossButtonAfterTheDefeatAnimation) {
  StartBattle();
  // Set to true on purpose. The flag is otherwise false in a battle, and a script that merely
  // cleared it at the end would then look the same as one that restored it.
  BackKey().SetDefaultBackkeyFlag(true);
  // A defeat off the normal stages is ignored.
  const Orvane::BattleStageData* normal = Tutorials().battleStageData;
  // A null stage stands for being off the normal stages. The pointer is kept and put back below,
  // because the second defeat has to count.
  Tutorials().battleStageData = nullptr;
  Defeat();
  CloseDefeat();
  // Gives a script that wrongly reacted half a second to show itself before the checks that
  // nothing plays.
  RunFor(0.5);
  EXPECT_TRUE(Tutorials().PlayingScripts().empty()) << "still waiting for a defeat on a normal stage";
  EXPECT_FALSE(Tutorials().IsStopBattle());
  Tutorials().battleStageData = normal;

  // The first defeat sent the stage back, so the battle has to be running again before the hero
  // can fall a second time.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  Defeat();
  ASSERT_TRUE(RunUntil([&] { return Hud().HeroDeadDialog()->GetGameObject().ActiveSelf(); }));
  RunFor(0.2);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "not over the defeat animation";
  CloseDefeat();
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  ASSERT_TRUE(Player().GetStageDataController().IsLoop());
  // Checked while the battle is held: this script stops the battle without becoming the current
  // tutorial, unlike the ranking battle and reincarnation scripts.
  EXPECT_FALSE(Progress().IsTutorial()) << "it never becomes the playing tutorial";
  ReadAndTap();
  ReadAndTap();
  Orvane::CommonButton* boss = HudButton("challengeBossButton");
  ASSERT_NE(boss, nullptr);
  // Two texts have been tapped away; the third stands together with the highlight. The lift order
  // and the touch are tried once the text has finished.
  ASSERT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); }));
  EXPECT_EQ(LiftOrder(boss->GetGameObject()), Tutorials().GetSortingOrder(true)) << "lifted above the sunburst";
  EXPECT_TRUE(Tutorials().Sunburst()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Tutorials().FingerArrow()->GetGameObject().ActiveSelf()) << "no finger, only the light";
  EXPECT_FALSE(boss->IsEnable()) << "lifted but inert";
  // No wait follows the touch: completion, the button's state, its order and the battle must all
  // be settled when it returns.
  Touch();
  EXPECT_TRUE(Progress().IsTutorialComplete(TutorialType::HeroDeadTutorial));
  EXPECT_TRUE(boss->IsEnable()) << "it works again";
  // A lift order of -1 means the object is not lifted.
  EXPECT_EQ(LiftOrder(boss->GetGameObject()), -1);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_TRUE(BackKey().IsDefaultBackkey()) << "the back-key flag it found";
}

TEST_F(TutorialScripts, ADefeatThatLeavesTheStageOutOfItsRepeatReArmsTheHeroDefeatTutorial) {
  StartBattle();
  Defeat();
  ASSERT_TRUE(RunUntil([&] { return Hud().HeroDeadDialog()->GetGameObject().ActiveSelf(); }));
  // The stage moves on while the animation shows, so the defeat ends out of its repeat.
  Player().GetStageDataController().NextStage();
  ASSERT_FALSE(Player().GetStageDataController().IsLoop());
  CloseDefeat();
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "no narration without the repeat";
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::HeroDeadTutorial));

  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  // The second defeat is left in its repeat. CloseDefeat itself waits for the animation to appear,
  // so no separate wait is needed.
  Defeat();
  CloseDefeat();
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); })) << "re-armed, it plays at the next defeat";
  ASSERT_TRUE(Player().GetStageDataController().IsLoop());
  ReadAndTap();
  ReadAndTap();
  ASSERT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); }));
  Touch();
  EXPECT_TRUE(Progress().IsTutorialComplete(TutorialType::HeroDeadTutorial));
}

TEST_F(TutorialScripts, ReincarnationHoldsTheCoverAndGivesTheRowButtonItsStateBack) {
  // The hero already past the threshold when the scene starts.
  LoadMasterData();
  MakeAccount();
  OpenScene([&](Orvane::PlayerDataManager& p) {
    // The reincarnation level also fires the ranking battle trigger. Recording that tutorial
    // beforehand keeps it from taking the next turn, which would break the final IsTutorial check.
    p.GetTutorialDataController().SetTutorialComplete(TutorialType::RankingBattleTutorial);
    RaiseHero(ReincarnationTutorialLevel());
  });
  ASSERT_TRUE(RunUntil([&] { return Progress().NowTutorialType() == TutorialType::Reincarnation && Tutorials().IsStopBattle(); }));
  Orvane::OverlayManager* overlay = Orvane::CurrentOverlayManager();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsBlocking()) << "the input cover is held";
  Orvane::ReincarnationStatusPanel* row =
      Manager().SceneObjects().levelUpStatusContentManager->GetReincarnationStatusPanel();
  ASSERT_NE(row, nullptr);
  Orvane::CommonButton* button = row->Button();
  ASSERT_NE(button, nullptr);
  // A row whose button was off before the tutorial keeps it off after.
  button->SetIsEnable(false);
  ASSERT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); }));
  EXPECT_EQ(LiftOrder(button->GetGameObject()), Tutorials().GetSortingOrder(true));
  EXPECT_TRUE(overlay->IsBlocking());
  Touch();
  EXPECT_TRUE(Progress().IsTutorialComplete(TutorialType::Reincarnation)) << "its touch is read under the cover";
  EXPECT_FALSE(overlay->IsBlocking());
  // Enabling the button unconditionally on release would fail here; the defeat test covers a
  // button that comes back enabled.
  EXPECT_FALSE(button->IsEnable());
  EXPECT_EQ(LiftOrder(button->GetGameObject()), -1);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_FALSE(Progress().IsTutorial());
}

TEST_F(TutorialScripts, SacredTreasureSkipsBothHighlightsWhenTheTabIsShownAndReopensAfterItsAnimation) {
  StartBattle();
  Orvane::SacredTreasureStatusController& treasures = Player().GetSacredTreasureStatusController();
  // Guards the front() call below, which is undefined on an empty list.
  ASSERT_FALSE(treasures.SacredTreasureStatusDataList().empty());
  // Gaining one treasure is the trigger.
  treasures.AddItem(treasures.SacredTreasureStatusDataList().front()->Id(), 1);
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::SacredTreasureTutorial);
  GameObject* barButton = Hud().ChannelBar()->GetButton(Orvane::ChannelType::HeroSubStatus);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(*barButton) == Tutorials().GetSortingOrder(true); }));
  // The player opens the sub-status screen on the sacred-treasure tab.
  Hud().ChannelBar()->ForceChangeChannel(Orvane::ChannelType::HeroSubStatus,
                                         static_cast<int>(Orvane::HeroSubStatusDialogType::SacredTreasure), -1);
  // The bar button is released because the tab is showing, although it was not tapped.
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(*barButton) == -1; }));
  EXPECT_FALSE(Tutorials().BackBlackUnmask()->Enabled()) << "the tab already shown: no hole";
  // The narration closes, then opens anew for the two texts.
  Orvane::BaseDialog* narration = Tutorials().TutorialDialog();
  // Both waits are needed: waiting for an open dialog alone would be met by the first narration,
  // before it has closed.
  ASSERT_TRUE(RunUntil([&] { return !narration->IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return narration->IsOpen(); }));
  EXPECT_TRUE(narration->IsAnimating()) << "the second text opens the dialog anew";
  EXPECT_TRUE(Tutorials().IsDialogBackblack());
  ReadAndTap();
  ReadAndTap();
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::SacredTreasureTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

}  // namespace
}  // namespace orvane_tutorial_test
