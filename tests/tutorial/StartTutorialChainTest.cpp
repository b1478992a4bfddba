// The first-run chain's entry over the packaged missions, its end step, and the mission
// guide over a table that puts every guided type behind the last milestone.
#include <string>

#include "maingame/scene/GameScene.h"
#include "platform/engine/Scene.h"
#include "screens/comrade/ComradeIconButton.h"
#include "screens/comrade/UIComradeContent.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "shell/Director.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/BattleStageData.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "tutorial/StartTutorialBed.h"
#include "tutorial/StartTutorialChain.h"
#include "ui/channels/ChannelButtonManager.h"

namespace orvane_tutorial_test {
namespace {

using Orvane::ChannelType;
using Orvane::PlayerDataManager;

// ---- the entry over the packaged missions ----

class StartTutorialEntry : public StartTutorialBed {
 protected:
  // What a saved game looks like when the scene opens. `stage` counts because mission 4 splits on
  // it, `drawn` is varied to show that earlier draws leave the choice of step alone, and
  // `tutorialsOn` is the player's own switch.
  struct Start {
    int32_t mission;
    int32_t stage;
    bool drawn;
    bool tutorialsOn;
  };
  // Builds the saved state in the callback handed to StartScene, so the entry meets it as a
  // returning player's progress. GoToStage only clears forwards: a stage of 1 leaves a new account
  // where it is, and a stage already passed cannot be asked for.
  void OpenAt(const Start& s) {
    StartScene([s](PlayerDataManager& p) {
      GoToMission(p, s.mission);
      GoToStage(p, s.stage);
      if (s.drawn) {
        Draw(p, Orvane::GachaType::WeaponArmor);
        Draw(p, Orvane::GachaType::SpecialMove);
      }
      p.GetTutorialDataController().SetPlayTutorial(s.tutorialsOn);
    });
  }
  // The recorded completion, which is separate from Progress().IsTutorial(). The end step drops
  // the second at once while this one stays false until the guide has led to the end mission, so
  // the tests check both.
  bool FirstRunDone() const { return Progress().IsTutorialComplete(TutorialType::StartTutorial); }
  bool MusicBadge() const { return Player().GetUserStatusManager().IsShowNotice(Orvane::NoticeIconSetting::Bgm); }
};

TEST_F(StartTutorialEntry, TheMissionNumberAndTheStageChooseTheStep) {
  // The packaged milestones: hit points 3, weapon-and-armour 5, comrade 7, special move 9,
  // gold dungeon 13; the end mission 17.
  struct Case {
    Start start;
    const char* step;  // "" for none
  };
  // A milestone's own number still belongs to its step: mission 5 gives WeaponArmorGacha and
  // mission 6 is the first to give ComradeLevelUp. The stage decides only at mission 4, where
  // stage 1 gives BossPhrase and stage 2 gives WeaponArmorGacha; mission 1 at stage 4 is still
  // EnemyEliminate.
  const Case cases[] = {
      {{1, 1, false, true}, "EnemyEliminate"},
      {{1, 4, true, true}, "EnemyEliminate"},
      {{2, 1, false, true}, "GoldLevelUp"},
      {{3, 3, false, true}, "GoldLevelUp"},
      {{4, 1, false, true}, "BossPhrase"},
      {{4, 2, false, true}, "WeaponArmorGacha"},
      {{5, 3, true, true}, "WeaponArmorGacha"},
      {{6, 3, false, true}, "ComradeLevelUp"},
      {{7, 3, true, true}, "ComradeLevelUp"},
      {{8, 3, false, true}, "SpecialMoveGacha"},
      {{9, 3, true, true}, "SpecialMoveGacha"},
      {{10, 3, false, true}, "DungeonChallenge"},
      {{13, 3, true, true}, "DungeonChallenge"},
      {{14, 3, false, true}, "TutorialEnd"},
      {{1, 1, false, false}, ""},
      {{9, 3, true, false}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << c.start.mission << ", stage " << c.start.stage << ", drawn "
                                    << c.start.drawn << ", tutorials " << c.start.tutorialsOn);
    // The framework has already run SetUp for the test body and will run TearDown after it.
    // Tearing down first and setting up second keeps the pairs matched and leaves the last case's
    // bed for the framework to close.
    TearDown();
    SetUp();
    // EntryStep returns the last matching log line, so a line kept from an earlier case would be
    // taken for the step of a switched-off case, which logs none.
    ClearLog();
    OpenAt(c.start);
    EXPECT_EQ(EntryStep(), c.step);
    if (*c.step == '\0') {
      EXPECT_TRUE(FirstRunDone()) << "switched off: recorded complete at once";
      EXPECT_FALSE(Progress().IsTutorial());
    } else {
      // Choosing a step must not move the player: the mission number is the one the save was
      // opened with.
      EXPECT_EQ(Player().GetMissionDataController().MissionNumber(), c.start.mission);
    }
  }
}

// Follows the end step from mission 14 until the chain is recorded complete. The step stops
// holding the game at once, yet its script plays on as a guide, so IsTutorial() and FirstRunDone()
// are both false for most of the test.
TEST_F(StartTutorialEntry, PastTheGoldDungeonTheEndStepLetsGoAtOnceAndLeadsOnToTheEndMission) {
  OpenAt({14, 3, true, true});
  ASSERT_EQ(EntryStep(), "TutorialEnd");
  EXPECT_FALSE(Progress().IsTutorial()) << "other tutorials and the dialog queue go on";
  EXPECT_FALSE(BackKey().IsDefaultBackkey());
  EXPECT_TRUE(MusicBadge());
  EXPECT_FALSE(FirstRunDone());
  ASSERT_EQ(Tutorials().PlayingScripts(), std::vector<std::string>{"TutorialEnd"});

  // Stage progress has no guidance; once complete, the mission button is pointed at.
  RunFor(0.5);
  // A finger that must not appear needs time in which it could have, hence the half second before
  // this check.
  EXPECT_FALSE(MoveFingerShown());
  CompleteMission();
  GameObject* button = Hud().Control("missionButton");
  ASSERT_TRUE(RunUntil([&] { return MoveTarget() == button; }));
  EXPECT_EQ(MoveParent(), button->Parent());
  ASSERT_TRUE(Claim());
  // The matatabi dungeon is led to through its channel.
  GameObject* dungeons = Hud().ChannelBar()->GetButton(ChannelType::Dungeon);
  // Claiming moved the player on to the next mission, so the finger has to leave the mission
  // button by itself; nothing in the test tells the guide about the new mission.
  ASSERT_TRUE(RunUntil([&] { return MoveTarget() == dungeons; }));
  EXPECT_FALSE(FirstRunDone());

  // Once the end mission is current the guide is done and the chain complete.
  GoToMission(Player(), 17);
  Hud().ChannelBar()->ForceChangeChannel(ChannelType::Dungeon, 0, -1);
  ASSERT_TRUE(RunUntil([&] { return FirstRunDone(); }));
  EXPECT_FALSE(MoveFingerShown()) << "the finger goes with the guide";
  EXPECT_TRUE(Tutorials().PlayingScripts().empty());
}

// Mission 17 lies past the gold dungeon at 13, so the entry still picks TutorialEnd, and it is the
// guide that finds nothing left to lead to. That can take some frames, which is why completion is
// waited for.
TEST_F(StartTutorialEntry, TheEndMissionCurrentAtEntryCompletesAtOnceAndNoLaterStartEntersAgain) {
  OpenAt({17, 5, false, true});
  EXPECT_EQ(EntryStep(), "TutorialEnd");
  ASSERT_TRUE(RunUntil([&] { return FirstRunDone(); }));
  EXPECT_FALSE(Progress().IsTutorial());

  // Leaving for another scene and waiting until GameScene is unloaded makes the next OpenScene a
  // real second start. No state callback is passed and the log is not cleared, so the count of 1
  // below covers both starts.
  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));
  OpenScene();
  EXPECT_EQ(EntryLines(), 1) << "complete: the entry does nothing";
}

// The switch is looked at when the scene starts, not while a guide is playing. Turning it off
// after the entry therefore leaves the finger working, and only the second start records the chain
// complete.
TEST_F(StartTutorialEntry, SwitchedOffMidChainItPlaysOnAndTheNextStartRecordsItComplete) {
  OpenAt({14, 3, false, true});
  ASSERT_EQ(EntryStep(), "TutorialEnd");
  Progress().SetPlayTutorial(false);
  // Mission 16 is the last one before the end mission, so the guide still has a claim to point at
  // after the switch is off.
  GoToMission(Player(), 16);
  CompleteMission();
  ASSERT_TRUE(RunUntil([&] { return MoveTarget() == Hud().Control("missionButton"); })) << "the guide goes on";
  EXPECT_FALSE(FirstRunDone());

  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));
  EXPECT_TRUE(Logged("tutorial TutorialEnd ended")) << "the cut-off guide records nothing";
  OpenScene();
  // The second start finds the tutorials off and completes the chain without logging a step, so
  // the one entry line counted next is still that of the first start.
  EXPECT_TRUE(FirstRunDone());
  EXPECT_EQ(EntryLines(), 1) << "no step ran at the second start";
}

// ---- missing rows ----

class StartTutorialRows : public StartTutorialBed {
 protected:
  // The scene over `rows` in place of the packaged missions.
  void StartWith(const std::string& rows, const std::function<void(PlayerDataManager&)>& before) {
    // The packaged tables are loaded first so that only the missions differ. The swap and the
    // reset of the derived conditions come before MakeAccount, so the account and the scene both
    // begin from `rows`.
    LoadMasterData();
    ASSERT_TRUE(director->MasterData()->SetMasterData(Orvane::MasterDataKind::MissionData, R"({"i":[)" + rows + "]}"));
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
    MakeAccount();
    OpenScene(before);
  }
};

// Mission 4 is past the hit-point row at 3, and stage 2 rules out BossPhrase, so the entry has to
// look for the weapon-and-armour milestone. At stage 1 it would stop before that lookup and the
// gap would go unnoticed.
TEST_F(StartTutorialRows, AMissingMilestoneSendsTheEntryToTheEndStepWithAnError) {
  // No weapon-and-armour summon.
  const std::string rows =
      R"({"a":1,"b":10,"c":1},{"a":2,"b":2,"c":5},{"a":3,"b":3,"c":5},{"a":4,"b":1,"c":3},{"a":5,"b":16,"c":2},)"
      R"({"a":6,"b":33,"c":1},{"a":7,"b":46,"c":1},{"a":8,"b":1,"c":20})";
  StartWith(rows, [](PlayerDataManager& p) {
    GoToMission(p, 4);
    GoToStage(p, 2);
  });
  EXPECT_EQ(EntryStep(), "TutorialEnd");
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "lacks a milestone"));
  RunFor(0.5);
  // Mission 4 has a row and the end mission is 8, so the guide still has work. A missing milestone
  // changes where the chain resumes but does not complete it.
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::StartTutorial)) << "mission 4 is still led on";
  EXPECT_FALSE(Progress().IsTutorial());
}

// Mission 9 is past the gold dungeon at 7 but before the end mission at 10. The chain therefore
// completes because the current mission cannot be found, not because the end was reached; without
// that the guide would wait for a mission that never finishes.
TEST_F(StartTutorialRows, ACurrentMissionWithoutARowEndsTheChainWithAnError) {
  // Every milestone, but no mission 9.
  const std::string rows =
      R"({"a":1,"b":10,"c":1},{"a":2,"b":2,"c":5},{"a":3,"b":3,"c":5},{"a":4,"b":32,"c":1},{"a":5,"b":16,"c":2},)"
      R"({"a":6,"b":33,"c":1},{"a":7,"b":46,"c":1},{"a":8,"b":1,"c":3},{"a":10,"b":1,"c":20})";
  StartWith(rows, [](PlayerDataManager& p) {
    GoToMission(p, 9);
    GoToStage(p, 2);
  });
  EXPECT_EQ(EntryStep(), "TutorialEnd");
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::StartTutorial); }));
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "the current mission has no row"));
}

// Calls the choice directly, without a scene, on a table that stops after the hit-point row. The
// same `missing` flag goes through the four calls and must still be false until the last one needs
// the absent weapon-and-armour row.
TEST(StartTutorialResume, AMilestoneTypeMissingFromTheTableGoesToTheEnd) {
  std::vector<Orvane::Data::MissionMasterData> rows(3);
  const Orvane::MissionType types[] = {Orvane::MissionType::EnemyClash, Orvane::MissionType::HeroAttackLevel,
                                       Orvane::MissionType::HeroHitPointLevel};
  for (int i = 0; i < 3; ++i) {
    rows[static_cast<size_t>(i)].SetId(i + 1);
    rows[static_cast<size_t>(i)].SetMissionType(types[i]);
  }
  bool missing = false;
  EXPECT_EQ(Orvane::ResumeStartTutorialStep(rows, 1, 1, &missing), Orvane::StartTutorialStep::EnemyEliminate);
  EXPECT_FALSE(missing) << "mission 1 looks nothing up";
  EXPECT_EQ(Orvane::ResumeStartTutorialStep(rows, 3, 5, &missing), Orvane::StartTutorialStep::GoldLevelUp);
  // At mission 4 the stage is looked at before the next milestone, so stage 1 gives BossPhrase
  // even though that milestone has no row.
  EXPECT_EQ(Orvane::ResumeStartTutorialStep(rows, 4, 1, &missing), Orvane::StartTutorialStep::BossPhrase);
  EXPECT_FALSE(missing);
  EXPECT_EQ(Orvane::ResumeStartTutorialStep(rows, 4, 2, &missing), Orvane::StartTutorialStep::TutorialEnd);
  EXPECT_TRUE(missing);
}

// ---- the guide, one table row per guided type behind the last milestone ----

// Milestones 1 to 7, then 8 attack, 9 hit points, 10 first comrade, 11 weapon-and-armour
// draws, 12 special-move draws, 13 gold, 14 matatabi, 15 boss-rush dungeon, 16 treasure
// dungeon, 17 the end mission.
constexpr const char* kGuideRows =
    R"({"a":1,"b":10,"c":1},{"a":2,"b":2,"c":5},{"a":3,"b":3,"c":5},{"a":4,"b":32,"c":1},{"a":5,"b":16,"c":2},)"
    R"({"a":6,"b":33,"c":1},{"a":7,"b":46,"c":1},{"a":8,"b":2,"c":30},{"a":9,"b":3,"c":30},{"a":10,"b":16,"c":5},)"
    R"({"a":11,"b":32,"c":500},{"a":12,"b":33,"c":500},{"a":13,"b":46,"c":9},{"a":14,"b":47,"c":9},)"
    R"({"a":15,"b":49,"c":9},{"a":16,"b":48,"c":9},{"a":17,"b":1,"c":20},{"a":18,"b":1,"c":30,"f":true,"g":5})";

class StartTutorialGuide : public StartTutorialRows {
 protected:
  // `number` must be above 7, the last milestone in kGuideRows; a lower one would resume an
  // earlier step and fail the check at the end. Stage 3 keeps the boss step out of the way.
  void GuideAt(int32_t number) {
    StartWith(kGuideRows, [number](PlayerDataManager& p) {
      GoToMission(p, number);
      GoToStage(p, 3);
    });
    ASSERT_EQ(EntryStep(), "TutorialEnd");
  }
  Orvane::ChannelButtonManager& Bar() const { return *Hud().ChannelBar(); }
  // Changes the channel without a tap, so a test can also open one the finger is not asking for.
  // The 0.3 seconds let the change settle before the screen's contents are read.
  void OpenChannel(ChannelType channel, int tab) {
    Bar().ForceChangeChannel(channel, tab, -1);
    RunFor(0.3);
  }
  const Orvane::MainGame::GameSceneObjects& Objects() const { return Manager().SceneObjects(); }
  // The finger pointing at `target` under `parent`, within a few frames.
  ::testing::AssertionResult PointsAt(const GameObject* target, const GameObject* parent) {
    // MoveTarget() is nullptr while the finger is hidden or sliding, so a null target would match
    // a finger that points at nothing and pass.
    if (target == nullptr) return ::testing::AssertionFailure() << "no target";
    if (!RunUntil([&] { return MoveTarget() == target; }))
      return ::testing::AssertionFailure() << "the finger points at " << PathOf(MoveTarget()) << ", not "
                                           << PathOf(target);
    // The parent is compared as well because the guide moves the finger between screens: the right
    // target under the wrong parent is still a failure.
    if (MoveParent() != parent)
      return ::testing::AssertionFailure() << "under " << PathOf(MoveParent()) << ", not " << PathOf(parent);
    return ::testing::AssertionSuccess();
  }
  // Claimed through the mission button, as the guide asks before any other guidance.
  void ClaimThroughTheButton() {
    // The mission must already be complete. Waiting for the finger before tapping shows that the
    // guide itself noticed the completion; Claim() alone would pass without it.
    GameObject* button = Hud().Control("missionButton");
    ASSERT_TRUE(PointsAt(button, button->Parent()));
    ASSERT_TRUE(Claim());
  }
};

TEST_F(StartTutorialGuide, AHeroStatMissionPointsAtItsCellsButtonUntilCompleteThenAtTheMissionButton) {
  GuideAt(9);
  Orvane::HeroStatusPanelManager* list = Objects().levelUpStatusContentManager;
  // A panel can be without status data, so that is checked before its type is read.
  const auto hitPoints = [](Orvane::LevelUpStatusPanel* p) {
    return p->StatusData() != nullptr && p->StatusData()->StatusType() == Orvane::HeroStatusType::HitPoint;
  };
  Orvane::LevelUpStatusPanel* cell = list->GetTermItem(hitPoints);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(PointsAt(&cell->Button()->GetGameObject(), &list->GetGameObject()));
  CompleteMission();
  ClaimThroughTheButton();
  EXPECT_EQ(Missions().MissionNumber(), 10);
}

TEST_F(StartTutorialGuide, TheFirstComradeMissionLeadsToTheChannelTheComradeAndItsLevelUpButton) {
  GuideAt(10);
  GameObject* channelButton = Bar().GetButton(ChannelType::ComradeStatus);
  ASSERT_TRUE(PointsAt(channelButton, channelButton->Parent()));
  OpenChannel(ChannelType::ComradeStatus, 0);
  Orvane::UIComradeContent* content = Objects().uIComradeStatusManager->ComradeContent();
  Orvane::ComradeStatusController& comrades = Player().GetComradeStatusController();
  // Comrade 2 is selected on purpose: the mission is about comrade 1, so the guide must first send
  // the player to that icon. With comrade 1 already selected it would go straight to the level-up
  // button.
  content->SetComradeData(*comrades.GetComrade(2));
  Orvane::ComradeIconButton* first = nullptr;
  for (Orvane::ComradeIconButton* icon : content->ComradeIconButtonList())
    if (first == nullptr && icon->StatusData()->Type() == Orvane::ComradeType::Comrade1) first = icon;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(PointsAt(&first->GetGameObject(), &content->GetGameObject())) << "another comrade selected";
  content->SetComradeData(*comrades.GetComrade(1));
  EXPECT_TRUE(PointsAt(&content->LevelUpButton()->GetGameObject(), &content->GetGameObject()));
  // Opening another channel closes the comrade screen in the middle of the guidance. The finger
  // must follow the screen's present state back to the channel button rather than stay on a step
  // already reached.
  OpenChannel(ChannelType::LevelUpStatus, -1);
  EXPECT_TRUE(PointsAt(channelButton, channelButton->Parent())) << "the channel closed: back to its button";
}

TEST_F(StartTutorialGuide, ASummonMissionLeadsToTheShopItsGachaTabAndThePanelOfItsPool) {
  for (int32_t number : {11, 12}) {
    SCOPED_TRACE(number);
    // Each pool gets a bed of its own, closed before it is opened so that the framework's own
    // SetUp and TearDown stay paired.
    TearDown();
    SetUp();
    GuideAt(number);
    GameObject* shopButton = Bar().GetButton(ChannelType::Shop);
    ASSERT_TRUE(PointsAt(shopButton, &Bar().GetGameObject()));
    Orvane::UIShopManager* shop = Objects().uIShopManager;
    // The shop is opened on a tab other than the summon one, otherwise the step that points at the
    // summon tab's button would be skipped.
    OpenChannel(ChannelType::Shop, static_cast<int>(Orvane::ShopTab::Shop));
    ASSERT_EQ(shop->NowType(), Orvane::ShopTab::Shop);
    EXPECT_TRUE(PointsAt(&shop->GachaButton()->GetGameObject(), &shop->GetGameObject()));
    OpenChannel(ChannelType::Shop, static_cast<int>(Orvane::ShopTab::Gacha));
    Orvane::UIGachaContent* gacha = shop->GetUIGachaContent();
    // Missions 11 and 12 differ only in the pool they count, so the same path must end at a
    // different panel.
    Orvane::GachaPanel* panel = number == 11 ? gacha->WeaponArmorGachaPanel() : gacha->SpecialMoveGachaPanel();
    EXPECT_TRUE(PointsAt(&panel->GachaHighButton()->GetGameObject(), &gacha->GetGameObject()));
  }
}

// A dungeon battle as the guide sees it.
class DungeonRun final : public Orvane::BattleStageData {
 public:
  DungeonRun()
      : BattleStageData({}, "", "", 1, One(), One(), One(), One(), Orvane::Utility::NumeralEx(0.0),
                        Orvane::Utility::NumeralEx(0.0)) {}
  // The one override: the test swaps the kind of battle the guide sees, and the numbers given to
  // the base class play no part in it.
  Orvane::StageType Type() const override { return Orvane::StageType::Dungeon; }

 private:
  // Static because it is called for the base constructor's arguments, before the base exists, when
  // a non-static member function must not be called.
  static Orvane::Utility::NumeralEx One() { return Orvane::Utility::NumeralEx(1.0); }
};

TEST_F(StartTutorialGuide, ADungeonMissionSlidesTheListTowardsItsDungeonAndPointsAtItsStart) {
  GuideAt(14);
  GameObject* dungeonButton = Bar().GetButton(ChannelType::Dungeon);
  ASSERT_TRUE(PointsAt(dungeonButton, &Bar().GetGameObject()));
  OpenChannel(ChannelType::Dungeon, 0);
  Orvane::MainGame::UIDungeon::UIDungeonContent* list = Objects().uIDungeonManager->DungeonContent();
  bool centred = false;
  // The gold dungeon is centred first so that the mission's own panel lies off to the side and the
  // finger has a direction to show.
  list->PanelGotoCentral(Orvane::DungeonType::GoldDungeon, [&] { centred = true; });
  ASSERT_TRUE(RunUntil([&] { return centred; }));
  std::string state;
  // Gold sorts before matatabi: the finger slides towards the later panels.
  ASSERT_TRUE(RunUntil([&] {
    // A hidden finger has no target either, so it must be shown as well as without a target; the
    // animator state then tells which way it slides.
    return MoveFingerShown() && MoveTarget() == nullptr &&
           platform::ui::TestDriver::AnimatorStateOf(PathOf(&Tutorials().MoveFingerAnimator()->GetGameObject()),
                                                     state) &&
           state == "SlideLeft";
  })) << state;
  EXPECT_EQ(MoveParent(), &list->GetGameObject());
  // Cleared before the second move; left true from the first, it would end the wait before the
  // list had moved.
  centred = false;
  list->PanelGotoCentral(Orvane::DungeonType::MatatabiDungeon, [&] { centred = true; });
  ASSERT_TRUE(RunUntil([&] { return centred; }));
  Orvane::MainGame::UIDungeon::DungeonPanel* matatabi = list->Central();
  ASSERT_EQ(matatabi->GetDungeonType(), Orvane::DungeonType::MatatabiDungeon);
  EXPECT_TRUE(PointsAt(&matatabi->StartButton()->GetGameObject(), &matatabi->GetGameObject()));

  // During a dungeon battle nothing shows until it ends or the mission completes.
  const Orvane::BattleStageData* normal = Tutorials().battleStageData;
  // The tutorials hold a bare pointer to this local, so the old battle has to be put back before
  // the test returns. Keep fatal assertions out of the lines in between: one in this body would
  // skip the restore, while one inside ClaimThroughTheButton leaves only that helper.
  DungeonRun run;
  Tutorials().battleStageData = &run;
  OpenChannel(ChannelType::LevelUpStatus, -1);
  RunFor(0.5);
  EXPECT_FALSE(MoveFingerShown() && MoveTarget() != nullptr);
  // Completion outranks the battle: the finger must come to the mission button while the dungeon
  // run is still set.
  CompleteMission();
  ClaimThroughTheButton();
  Tutorials().battleStageData = normal;
  EXPECT_EQ(Missions().MissionNumber(), 15);
  EXPECT_TRUE(PointsAt(dungeonButton, &Bar().GetGameObject())) << "the boss-rush dungeon is guided too";
}

// Mission 16 is the treasure dungeon, which the guide does not lead to, so a whole second must
// pass without a finger. Claiming it makes 17, the end mission, current, and that alone completes
// the chain.
TEST_F(StartTutorialGuide, ATreasureDungeonOrStageMissionWaitsWithoutAFingerAndTheEndMissionEndsTheChain) {
  GuideAt(16);
  RunFor(1);
  EXPECT_FALSE(MoveFingerShown());
  CompleteMission();
  ClaimThroughTheButton();
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::StartTutorial); }));
}

}  // namespace
}  // namespace orvane_tutorial_test
