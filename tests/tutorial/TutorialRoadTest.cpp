// The tutorials played by tapping: the ui-scripts of tools/ui-scripts run through the test
// driver on the game-scene bed, from their "in the game scene" line on, so a tap reaches
// only what a finger could through the overlay.

#include "battle/core/AllyUnitManager.h"
#include "battle/core/HeroUnit.h"
#include "maingame/hud/HeroDeadAnimation.h"
#include "platform/ui/TestDriver.h"
#include "screens/hero/substatus/UIHeroSubStatusManager.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/UserStatusManager.h"
#include "tutorial/FeatureTutorialBed.h"

namespace orvane_tutorial_test {
namespace {

using BattleType = Orvane::MainGame::MainGameManager::BattleType;

// Each test brings the game to the point where one tutorial starts, by raising the hero, granting
// an item or reporting the hero's death, and then lets a script or a raw touch carry it to its
// end. Afterwards the tests read the player's progress for the completion, and the scripted ones
// also check that the battle is no longer held. The trigger comes after the battle phase is
// reached or, for reincarnation, after the tutorials have started.
class TutorialRoad : public FeatureTutorialBed {
 protected:
  // A failure also tells how the tutorial stood: what it lifted and whether it holds the battle.
  void Play(const std::string& name) {
    ASSERT_TRUE(PlayInScene(name)) << "lifted " << Tutorials().LiftedCount() << ", hole "
                                   << Tutorials().BackBlackUnmask()->Enabled() << ", sub-status shown "
                                   << Manager().SceneObjects().uIHeroSubStatusManager->GetGameObject().ActiveInHierarchy()
                                   << " on " << static_cast<int>(Manager().SceneObjects().uIHeroSubStatusManager->NowType())
                                   << ", battle held " << Tutorials().IsStopBattle();
  }
};

TEST_F(TutorialRoad, TheRankingBattleTutorialPlaysByTappingThroughTheLiftedButton) {
  StartScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  // RaiseHero sets the attack level to (level - 1) squared and levels it up once, so for hero
  // level 11 it starts from 100.
  RaiseHero(RankingLevel());
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
  // WhyUnreachable returns an empty string for a control that can be tapped and otherwise a reason
  // naming what covers it, which the MenuButton check searches for the overlay's path.
  ASSERT_TRUE(RunUntil([&] { return driver.WhyUnreachable("RankingBattleButton").empty(); }))
      << "lifted above the overlay: " << driver.WhyUnreachable("RankingBattleButton");
  EXPECT_NE(driver.WhyUnreachable("MenuButton").find("TutorialManager/BackBlack"), std::string::npos)
      << "the overlay takes the other taps: " << driver.WhyUnreachable("MenuButton");
  Play("tutorial-ranking.txt");
  EXPECT_TRUE(Progress().IsTutorialComplete(Orvane::TutorialType::RankingBattleTutorial));
  EXPECT_TRUE(Player().GetUserStatusManager().IsShowNotice(Orvane::NoticeIconSetting::NickName));
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

TEST_F(TutorialRoad, TheSacredTreasureTutorialPlaysByTappingThroughTheHole) {
  StartScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  Orvane::SacredTreasureStatusController& treasures = Player().GetSacredTreasureStatusController();
  // One piece of the first treasure in the list is what sets this tutorial off.
  treasures.AddItem(treasures.SacredTreasureStatusDataList().front()->Id(), 1);
  Play("tutorial-sacred-treasure.txt");
  // The script may end before the completion is recorded, so it is waited for.
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(Orvane::TutorialType::SacredTreasureTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

TEST_F(TutorialRoad, TheHeroDefeatTutorialPlaysByTappingOverTheInertBossButton) {
  StartScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  Orvane::MainGame::HeroUnit* hero = Manager().SceneObjects().allyUnitManager->GetHeroUnit();
  ASSERT_NE(hero, nullptr);
  // Invoking the callback reports the death directly, with no fight to lose first.
  hero->OnSoldierDeadCallback.Invoke(*hero);
  Orvane::MainGame::HeroDeadAnimation* dead = Hud().HeroDeadDialog();
  // The dialog has to be seen open first; otherwise the next wait, which ends when it is hidden,
  // would pass at once.
  ASSERT_TRUE(RunUntil([&] { return dead->GetGameObject().ActiveSelf(); }));
  ASSERT_TRUE(RunUntil([&] {
    // The tap is repeated at each poll until the dialog goes, so one that comes too early does no
    // harm.
    if (dead->GetGameObject().ActiveSelf()) dead->OnTap();
    return !dead->GetGameObject().ActiveSelf();
  }));
  Play("tutorial-hero-dead.txt");
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(Orvane::TutorialType::HeroDeadTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_TRUE(HudButton("challengeBossButton")->IsEnable());
}

// The reincarnation tutorial holds the input cover, so no finger reaches a control: its
// wait reads the raw touch, as the bed's touch gives it.
TEST_F(TutorialRoad, TheReincarnationTutorialEndsOnATouchUnderTheCover) {
  StartScene([&](Orvane::PlayerDataManager& p) {
    // The ranking tutorial also answers to the hero's level, so it is recorded done here, in the
    // callback OpenScene runs before waiting for the tutorials to start.
    p.GetTutorialDataController().SetTutorialComplete(Orvane::TutorialType::RankingBattleTutorial);
  });
  // The target lies 100 levels above the one where reincarnation becomes possible: if that were
  // 100, the hero is raised to 200 from attack level 199 squared, 39601.
  RaiseHero(ReincarnationTutorialLevel());
  // The touch counts only once the text is typed out and the control is lifted, so all three
  // conditions must hold together.
  ASSERT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak() && Tutorials().LiftedCount() == 1; }));
  platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
  EXPECT_NE(driver.WhyUnreachable("MenuButton").find("Director/OverlayCanvas/Cover"), std::string::npos)
      << "the cover takes every tap: " << driver.WhyUnreachable("MenuButton");
  Touch();
  EXPECT_TRUE(Progress().IsTutorialComplete(Orvane::TutorialType::Reincarnation));
}

}  // namespace
}  // namespace orvane_tutorial_test
