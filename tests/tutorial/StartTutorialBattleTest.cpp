// The opening battle steps of the first-run tutorial, each started as the chain starts it:
// the first enemies, the gold level-up of attack and hit points (with a player short of
// gold) and the first boss.
#include "tutorial/OpeningBattleBed.h"

#include <ostream>
#include <string>

#include "platform/ui/TestDriver.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/PlaceholderDialog.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"

namespace orvane_tutorial_test {
namespace {

namespace Texts = Orvane::ScriptLocalization::Tutorial;
using Orvane::ChannelType;
using Orvane::HeroStatusType;
using Orvane::MissionType;

class StartTutorialBattle : public OpeningBattleBed {
 protected:
  // The menu, opened from its side button as a player opens it over a tutorial.
  void OpenMenu() {
    Hud().SideButton("MenuButton")->Button()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return Hud().IsOpenDialog(); }));
  }
  void CloseMenu() {
    Hud().GetMenuDialog()->CloseDialog();
    ASSERT_TRUE(RunUntil([&] { return !Hud().IsOpenDialog(); }));
  }
  // Starts the enemy step and taps through its two opening narrations.
  void PassOpening(const std::string& first) {
    StartStep("EnemyEliminate", &TutorialManager::EnemyEliminate);
    EXPECT_TRUE(Tutorials().IsStopBattle());
    ASSERT_TRUE(RunUntil([&] { return Narrates(first); }));
    TapNarration();
    ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_2()); }));
    EXPECT_TRUE(Tutorials().IsStopBattle()) << "held through both narrations";
    TapNarration();
    ASSERT_TRUE(RunUntil([&] { return !Tutorials().IsStopBattle(); })) << "released once the narration has closed";
  }
  bool BossInReach() const {
    const auto* hero = Manager().SceneObjects().allyUnitManager->GetHeroUnit();
    const auto* met =
        dynamic_cast<const Orvane::MainGame::EnemyUnit*>(hero ? Enemies().GetLeaderUnit(*hero, 50) : nullptr);
    return met != nullptr && met->SoldierParameter().IsBoss();
  }
  bool Met() const {
    const auto* hero = Manager().SceneObjects().allyUnitManager->GetHeroUnit();
    return hero != nullptr && Enemies().GetLeaderUnit(*hero, 50) != nullptr;
  }
};

// The first text by the reincarnations behind the player; the rest is the same.
struct FirstText {
  int reincarnations;
  std::string (*text)();
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const FirstText& c, std::ostream* os) { *os << c.reincarnations << " reincarnations"; }
};
class EnemyEliminateByLife : public StartTutorialBattle, public ::testing::WithParamInterface<FirstText> {};

TEST_P(EnemyEliminateByLife, NarratesTheTwoGroupsAndGoesOnToTheGoldLevelUp) {
  const FirstText c = GetParam();
  StartChain(
      [&](Orvane::PlayerDataManager& p) { p.GetReincarnationController().SetReincarnationCount(c.reincarnations); });
  CompleteMission();
  PassOpening(c.text());
  EXPECT_FALSE(ListScrolls()) << "the cells stay where a finger will point";
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  ASSERT_TRUE(RunUntil([&] { return Met(); }));
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_3()); }));
  EXPECT_FALSE(Tutorials().IsDialogBackblack()) << "a shown text holds no overlay";
  EXPECT_FALSE(Tutorials().BackBlack()->GetGameObject().ActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_4()); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
  // The second group falls; the claim leads to the gold level-up.
  ASSERT_TRUE(ClaimAtPrompt());
  ASSERT_TRUE(RunUntil([&] { return Playing("GoldLevelUp"); }));
  EXPECT_FALSE(Playing("EnemyEliminate"));
  EXPECT_EQ(Hud().ChannelBar()->CurrentChannelType(), ChannelType::LevelUpStatus);
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_5()); }))
      << DialogStands() << Tutorials().IsSpeak() << " [" << Tutorials().TutorialText()->Text() << "] ["
      << Texts::StartTutorial_5() << "] " << Tutorials().TutorialDialog()->GetGameObject().ActiveSelf()
      << Tutorials().TutorialDialog()->IsOpen() << Tutorials().TutorialDialog()->IsAnimating();
  EXPECT_TRUE(Tutorials().IsStopBattle());
}

INSTANTIATE_TEST_SUITE_P(Lives, EnemyEliminateByLife,
                         ::testing::Values(FirstText{0, &Texts::StartTutorial_1},
                                           FirstText{1, &Texts::StartTutorial_1_1}));

TEST_F(StartTutorialBattle, ADialogOpenAtTheMeetingKeepsTheThirdTextAwayForThatGroup) {
  StartChain();
  // Open before the enemy comes within reach: no third text, not even for a frame.
  OpenMenu();
  PassOpening(Texts::StartTutorial_1());
  bool shown = false;
  const auto look = [&] {
    shown = shown || Tutorials().TutorialDialog()->GetGameObject().ActiveSelf() || Tutorials().IsSpeak();
  };
  ASSERT_TRUE(RunUntil([&] {
    look();
    return Met();
  }));
  for (int frame = 0; frame < 20; ++frame) {
    Frame(1.0 / 60);
    look();
  }
  EXPECT_FALSE(shown);
  CloseMenu();
  RunFor(0.3);
  EXPECT_TRUE(NarrationClosed()) << "not reopened for that group";
  // The first group falls with the screen free: the fourth text shows.
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_4()); }));
  EXPECT_TRUE(Playing("EnemyEliminate"));
}

TEST_F(StartTutorialBattle, TheTermCheckClosesTheThirdTextOnceAndADialogAtTheSecondGroupKeepsTheFourthAway) {
  StartChain();
  CompleteMission();
  PassOpening(Texts::StartTutorial_1());
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_3()); }));
  OpenMenu();
  ASSERT_TRUE(RunUntil([&] { return NarrationClosed(); }));
  // Still open when the first group falls: no fourth text.
  KillAll();
  RunFor(0.5);
  EXPECT_TRUE(NarrationClosed());
  EXPECT_FALSE(PromptsClaim()) << "no prompt over the open dialog";
  CloseMenu();
  ASSERT_TRUE(ClaimAtPrompt()) << "it waited for the dialog before the claim";
  ASSERT_TRUE(RunUntil([&] { return Playing("GoldLevelUp"); }));
}

TEST_F(StartTutorialBattle, AnEmptySecondSnapshotGoesOnToTheClaimAtOnce) {
  StartChain();
  CompleteMission();
  PassOpening(Texts::StartTutorial_1());
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_3()); }));
  // The field falls wave after wave within one frame, up to the boss: nobody is left for
  // the second snapshot.
  for (int wave = 0; wave < 30 && !Enemies().EnemyUnitList().empty(); ++wave) KillAll();
  ASSERT_TRUE(Enemies().EnemyUnitList().empty());
  Frame(1.0 / 60);
  Frame(1.0 / 60);
  EXPECT_TRUE(PromptsClaim());
  EXPECT_EQ(Hud().ChannelBar()->CurrentChannelType(), ChannelType::LevelUpStatus);
  ASSERT_TRUE(Claim());
  ASSERT_TRUE(RunUntil([&] { return Playing("GoldLevelUp"); }));
}

TEST_F(StartTutorialBattle, MissionOneShortAtTheLastKillLetsTheBattleRunUntilItCompletesThenHoldsItForTheClaim) {
  StartChain();
  PassOpening(Texts::StartTutorial_1());
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_4()); }));
  // The kills so far are kept from counting: the mission is still short when the second
  // group falls, and stays short while the battle runs on.
  const auto keepShort = [&] { Missions().SetMissionValue(0); };
  ASSERT_TRUE(RunUntil([&] {
    keepShort();
    return NarrationClosed();
  }));
  ASSERT_FALSE(Missions().IsComplete());
  const int64_t ticks = Manager().TickCount();
  for (int frame = 0; frame < 30; ++frame) {
    Frame(1.0 / 60);
    keepShort();
    ASSERT_FALSE(Tutorials().IsStopBattle()) << "frame " << frame;
  }
  EXPECT_GT(Manager().TickCount(), ticks) << "the battle earns the mission";
  EXPECT_TRUE(Playing("EnemyEliminate"));
  EXPECT_FALSE(PromptsClaim());
  CompleteMission();
  Frame(1.0 / 60);
  EXPECT_TRUE(Tutorials().IsStopBattle()) << "held for the claim";
  ASSERT_TRUE(ClaimAtPrompt());
  ASSERT_TRUE(RunUntil([&] { return Playing("GoldLevelUp"); }));
  EXPECT_FALSE(Playing("EnemyEliminate"));
}

// ---- gold level-up ----

TEST_F(StartTutorialBattle, GoldLevelUpLiftsTheAttackCellWithTheBattleHeldThenTheHitPointCellWithItRunning) {
  int attack = 0, hitPoint = 0;
  StartChain([&](Orvane::PlayerDataManager& p) {
    attack = FirstOf(MissionType::HeroAttackLevel);
    hitPoint = FirstOf(MissionType::HeroHitPointLevel);
    SetMission(p, attack);
    SetGold(p, 1.0e12);
  });
  StartStep("GoldLevelUp", &TutorialManager::GoldLevelUp);
  EXPECT_TRUE(Tutorials().IsStopBattle());
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_5()); }));
  TapNarration();
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_6()); }));
  Orvane::LevelUpStatusPanel* cell = Cell(HeroStatusType::Attack);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(LiftOrder(cell->GetGameObject()), Tutorials().GetSortingOrder(false));
  EXPECT_EQ(LiftOrder(cell->Button()->GetGameObject()), Tutorials().GetSortingOrder(true));
  EXPECT_TRUE(Tutorials().FingerArrow()->GetGameObject().ActiveSelf());
  RunFor(0.5);
  EXPECT_TRUE(Tutorials().IsStopBattle()) << "gold enough: the battle waits";
  // The player buys levels until the mission completes, and claims it at the button; the
  // claim goes on to the hit-point mission.
  ASSERT_TRUE(RunUntil([&] {
    if (!Missions().IsComplete()) cell->OnClickLevelUp();
    return Missions().IsComplete();
  }));
  ASSERT_TRUE(ClaimAtPrompt());
  ASSERT_EQ(Missions().MissionNumber(), hitPoint);
  Frame(1.0 / 60);
  EXPECT_EQ(LiftOrder(cell->GetGameObject()), -1);
  EXPECT_TRUE(NarrationClosed() || !Tutorials().TutorialDialog()->IsOpen());
  Orvane::LevelUpStatusPanel* hp = Cell(HeroStatusType::HitPoint);
  ASSERT_NE(hp, nullptr);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(hp->GetGameObject()) == Tutorials().GetSortingOrder(false); }));
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "the hit-point part runs with the battle";
  ASSERT_TRUE(RunUntil([&] {
    if (!Missions().IsComplete()) hp->OnClickLevelUp();
    return Missions().IsComplete();
  }));
  ASSERT_TRUE(ClaimAtPrompt());
  ASSERT_TRUE(RunUntil([&] { return Playing("BossPhrase"); }));
  EXPECT_EQ(LiftOrder(hp->GetGameObject()), -1);
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  EXPECT_TRUE(ListScrolls()) << "scrolling back on at the end";
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

// A restart inside the gold level-up: the current mission decides which parts play.
struct ResumedAt {
  const char* name;
  MissionType at;  // the current mission: the first of this type
  int offset;      // added to its number
  bool hitPointPart;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const ResumedAt& c, std::ostream* os) { *os << c.name; }
};
class GoldLevelUpResumed : public StartTutorialBattle, public ::testing::WithParamInterface<ResumedAt> {};

TEST_P(GoldLevelUpResumed, PlaysOnlyThePartsOfTheCurrentMission) {
  const ResumedAt c = GetParam();
  int number = 0;
  StartChain([&](Orvane::PlayerDataManager& p) {
    number = FirstOf(c.at) + c.offset;
    SetMission(p, number);
    SetGold(p, 1.0e12);
  });
  ASSERT_EQ(c.hitPointPart, number == FirstOf(MissionType::HeroHitPointLevel));
  ASSERT_NE(number, FirstOf(MissionType::HeroAttackLevel));
  // Held still by an earlier run of the chain in this scene: the step lets it go at the end.
  LevelUpList().Scroll()->SetEnabled(false);
  StartStep("GoldLevelUp", &TutorialManager::GoldLevelUp);
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_5()); }));
  TapNarration();
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_6()) || Playing("BossPhrase"); }));
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "running after the narrations when the attack part is skipped";
  EXPECT_EQ(LiftOrder(Cell(HeroStatusType::Attack)->GetGameObject()), -1);
  if (c.hitPointPart) {
    Orvane::LevelUpStatusPanel* hp = Cell(HeroStatusType::HitPoint);
    EXPECT_EQ(LiftOrder(hp->GetGameObject()), Tutorials().GetSortingOrder(false));
    EXPECT_TRUE(Narrates(Texts::StartTutorial_6()));
    ASSERT_TRUE(RunUntil([&] {
      if (!Missions().IsComplete()) hp->OnClickLevelUp();
      return Missions().IsComplete();
    }));
    ASSERT_TRUE(ClaimAtPrompt());
  }
  ASSERT_TRUE(RunUntil([&] { return Playing("BossPhrase"); }));
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  EXPECT_TRUE(ListScrolls());
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

INSTANTIATE_TEST_SUITE_P(Missions, GoldLevelUpResumed,
                         ::testing::Values(ResumedAt{"at the hit-point mission", MissionType::HeroHitPointLevel, 0,
                                                     true},
                                           ResumedAt{"at neither", MissionType::HeroHitPointLevel, 1, false}));

TEST_F(StartTutorialBattle, AFingerReachesOnlyTheLiftedLevelUpButtonAndItsTapsCompleteTheMission) {
  StartChain([&](Orvane::PlayerDataManager& p) {
    SetMission(p, FirstOf(MissionType::HeroAttackLevel));
    SetGold(p, 1.0e12);
  });
  StartStep("GoldLevelUp", &TutorialManager::GoldLevelUp);
  platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_5()); }));
  ASSERT_TRUE(driver.Tap("TutorialManager/DialogLayer/TutorialDialog/Window/ScreenButton"));
  Orvane::LevelUpStatusPanel* cell = Cell(HeroStatusType::Attack);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(cell->GetGameObject()) == Tutorials().GetSortingOrder(false); }));
  const std::string button = PathOf(&cell->Button()->GetGameObject());
  EXPECT_EQ(driver.WhyUnreachable(button), "");
  EXPECT_NE(driver.WhyUnreachable("MenuButton").find("TutorialManager/BackBlack"), std::string::npos)
      << "the overlay takes the other taps: " << driver.WhyUnreachable("MenuButton");
  const std::string other = PathOf(&Cell(HeroStatusType::HitPoint)->Button()->GetGameObject());
  EXPECT_NE(driver.WhyUnreachable(other), "") << "the next cell stays under the overlay";
  const auto tapUntilComplete = [&](const std::string& path) {
    for (int tap = 0; tap < 50 && !Missions().IsComplete(); ++tap) {
      // Each press holds the app's cover through its animation.
      ASSERT_TRUE(RunUntil([&] { return driver.WhyUnreachable(path).empty(); })) << driver.WhyUnreachable(path);
      const auto tapped = driver.Tap(path);
      ASSERT_TRUE(tapped) << "tap " << tap << ": " << tapped.reason;
    }
  };
  tapUntilComplete(button);
  EXPECT_TRUE(Missions().IsComplete());
  // The claim goes on to the hit-point part, whose lifted button completes its mission too.
  ASSERT_TRUE(ClaimAtPrompt());
  Orvane::LevelUpStatusPanel* hp = Cell(HeroStatusType::HitPoint);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(hp->GetGameObject()) == Tutorials().GetSortingOrder(false); }));
  tapUntilComplete(other);
  EXPECT_TRUE(Missions().IsComplete());
  ASSERT_TRUE(ClaimAtPrompt());
  ASSERT_TRUE(RunUntil([&] { return Playing("BossPhrase"); }));
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
}

TEST_F(StartTutorialBattle, GoldShortAtTheAttackPartLetsTheBattleEarnItAndHoldsItOnlyWhileTheButtonCanBuy) {
  StartChain([&](Orvane::PlayerDataManager& p) {
    SetMission(p, FirstOf(MissionType::HeroAttackLevel));
    SetGold(p, 0);
  });
  StartStep("GoldLevelUp", &TutorialManager::GoldLevelUp);
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_5()); }));
  TapNarration();
  Orvane::LevelUpStatusPanel* cell = Cell(HeroStatusType::Attack);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(cell->GetGameObject()) == Tutorials().GetSortingOrder(false); }));
  // In no frame of the wait is the battle held while the lifted button cannot buy.
  int held = 0, running = 0, broken = 0;
  const auto watch = [&] {
    if (Tutorials().IsStopBattle()) {
      ++held;
      if (!cell->IsAffordable()) ++broken;
    } else {
      ++running;
    }
  };
  const int64_t ticks = Manager().TickCount();
  ASSERT_TRUE(RunUntil([&] {
    watch();
    return cell->IsAffordable();
  })) << "the battle pays the gold";
  EXPECT_GT(Manager().TickCount(), ticks);
  EXPECT_GT(running, 0);
  Frame(1.0 / 60);
  EXPECT_TRUE(Tutorials().IsStopBattle()) << "held again once the button can buy";
  // Each level bought spends the gold: the battle runs until the next one can be bought.
  ASSERT_TRUE(RunUntil([&] {
    watch();
    if (cell->IsAffordable() && !Missions().IsComplete()) cell->OnClickLevelUp();
    return Missions().IsComplete();
  }));
  EXPECT_EQ(broken, 0);
  EXPECT_GT(held, 0);
  Frame(1.0 / 60);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_EQ(LiftOrder(cell->GetGameObject()), -1);
}

TEST_F(StartTutorialBattle, AStatAtItsMaximumNeverHoldsTheBattle) {
  StartChain([&](Orvane::PlayerDataManager& p) {
    SetMission(p, FirstOf(MissionType::HeroAttackLevel));
    SetGold(p, 1.0e12);
  });
  StartStep("GoldLevelUp", &TutorialManager::GoldLevelUp);
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_5()); }));
  TapNarration();
  Orvane::LevelUpStatusPanel* cell = Cell(HeroStatusType::Attack);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(cell->GetGameObject()) == Tutorials().GetSortingOrder(false); }));
  ASSERT_TRUE(Tutorials().IsStopBattle() || RunUntil([&] { return Tutorials().IsStopBattle(); }));
  // The button turns off as a maximum level turns it off.
  cell->Button()->SetIsEnable(false);
  Frame(1.0 / 60);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  cell->Button()->SetIsEnable(true);
  Frame(1.0 / 60);
  EXPECT_TRUE(Tutorials().IsStopBattle());
}

// ---- first boss ----

TEST_F(StartTutorialBattle, BossPhraseWaitsForTheBossAndEndsAtTheFirstReleasedTouchAfterItFalls) {
  StartChain([&](Orvane::PlayerDataManager& p) { SetMission(p, FirstOf(MissionType::HeroHitPointLevel) + 1); });
  RaiseHero(60);
  StartStep("BossPhrase", &TutorialManager::BossPhrase);
  ASSERT_TRUE(Playing("BossPhrase"));
  // The first ordinary enemy within reach passes unremarked.
  ASSERT_TRUE(RunUntil([&] { return Met(); }));
  RunFor(0.2);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_TRUE(NarrationClosed());
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_TRUE(BossInReach());
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_7()); }));
  TapNarration();
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_8()); }));
  EXPECT_TRUE(Tutorials().IsStopBattle());
  TapNarration();
  ASSERT_TRUE(RunUntil([&] { return !Tutorials().IsStopBattle(); })) << "the boss is fought with the screen free";
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_9()); }));
  EXPECT_GT(Player().GetStageDataController().StageId(), 1);
  EXPECT_TRUE(Playing("BossPhrase"));
  RunFor(0.3);
  EXPECT_TRUE(Playing("BossPhrase")) << "it waits for a touch";
  // Far from the narration.
  Touch();
  EXPECT_FALSE(Playing("BossPhrase"));
  ASSERT_TRUE(RunUntil([&] { return NarrationClosed(); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

TEST_F(StartTutorialBattle, BossPhraseWaitsForAnOpenDialogBeforeItsNarration) {
  StartChain([&](Orvane::PlayerDataManager& p) { SetMission(p, FirstOf(MissionType::HeroHitPointLevel) + 1); });
  RaiseHero(60);
  StartStep("BossPhrase", &TutorialManager::BossPhrase);
  // The menu stays open while the battle brings the boss within reach.
  OpenMenu();
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_TRUE(BossInReach());
  EXPECT_TRUE(Hud().IsOpenDialog());
  RunFor(0.5);
  EXPECT_TRUE(NarrationClosed()) << "no narration over the open dialog";
  CloseMenu();
  ASSERT_TRUE(RunUntil([&] { return Narrates(Texts::StartTutorial_7()); }));
}

}  // namespace
}  // namespace orvane_tutorial_test
