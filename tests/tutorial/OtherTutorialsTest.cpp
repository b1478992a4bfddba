// The training, lab and expedition tutorials: the protein decision of the training
// tutorial, the lab's wait for a first special move and its three ways to the lab tab,
// and the expedition tutorial with and without an idle expedition.
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "screens/content/UIAdventureContent.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/content/other/ResearchDialog.h"
#include "screens/content/other/UILabContent.h"
#include "screens/content/other/UIOtherManager.h"
#include "screens/content/other/UITrainingContent.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/MissionDataController.h"
#include "state/progression/AdventureData.h"
#include "state/progression/AdventureDataController.h"
#include "state/progression/ResearchDataController.h"
#include "state/progression/TrainingDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/FeatureTutorialBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace orvane_tutorial_test {
namespace {

using Orvane::ChannelType;
using Orvane::PlayerDataManager;
namespace Texts = Orvane::ScriptLocalization::Tutorial;
using OtherTab = Orvane::UIOtherManager::DialogType;
using DungeonTab = Orvane::UIDungeonManager::DialogType;

// The special move id the lab tests hand to AddItem. Owning it is the condition they switch on to
// let the lab tutorial begin, and its research is the one the script then leads to.
constexpr int32_t kFirstSpecialMove = 400001;

// Fixture for the three tutorials: it leaves a single one unrecorded, so no other script can take
// the turn, and offers the waits and presses the tests share. Helpers that press something either
// call the game's handler directly or wait for the highlight first; the tests with PlayInScene
// cover real taps.
class OtherTutorials : public FeatureTutorialBed {
 protected:
  // A fresh account whose tutorials are all recorded but `type`; `before` sets the rest.
  void StartOnly(TutorialType type, const std::function<void(PlayerDataManager&)>& before = {}) {
    // The order is first-run chain, this loop, then `before`, so `before` has the last word on the
    // save. The lambda holds `type` and `before` by reference, so StartScene must run it before
    // StartOnly returns. StartTutorial cannot be the type left open, because the base bed has
    // already recorded it.
    StartScene([&](PlayerDataManager& p) {
      for (const TutorialManager::Entry& e : TutorialManager::Entries())
        if (e.type != type) p.GetTutorialDataController().SetTutorialComplete(e.type);
      if (before) before(p);
    });
  }

  // This accessor and those below look their object up anew on every call, so they need a started
  // scene but stay right after a scene change. A reference kept from one of them would not outlive
  // the scene.
  Orvane::UIOtherManager& Other() const { return *Manager().SceneObjects().uIOtherManager; }
  Orvane::UIDungeonManager& Dungeons() const { return *Manager().SceneObjects().uIDungeonManager; }
  Orvane::MainGame::UIOther::UITraining::UITrainingContent& Training() const { return *Other().UITrainingContent(); }
  Orvane::MainGame::UIOther::UILab::UILabContent& Lab() const { return *Other().UILabContent(); }
  Orvane::MainGame::UIDungeon::UIAdventureContent& Adventure() const { return *Dungeons().AdventureContent(); }
  Orvane::ChannelButtonManager& Bar() const { return *Hud().ChannelBar(); }
  Orvane::ItemStatusData& Protein() const {
    return *Player().GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein);
  }
  // Compares with the exact order the tutorials give a lifted object. An object raised to some
  // other order does not count here, which is why the expedition test reads LiftOrder itself for
  // the selection dialog.
  bool Lifted(const GameObject& object) const { return LiftOrder(object) == Tutorials().GetSortingOrder(true); }
  // A tab is shown through a hole in the overlay rather than lifted.
  bool Holed() const { return Tutorials().BackBlackUnmask()->Enabled(); }
  // Both halves matter: a script still waiting for its condition has not stopped the battle, so
  // the tests use IsStopBattle alone to tell the unseen wait from the visible play.
  bool Plays(TutorialType type) const { return Progress().NowTutorialType() == type && Tutorials().IsStopBattle(); }

  // The text once it stands typed.
  std::string ShownText() {
    // Accepts whichever text is standing, without checking which. EXPECT is used because ASSERT
    // cannot return from a function with a result; after a timeout the current text is still
    // returned, and the caller's comparison reports it.
    EXPECT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); }));
    return Tutorials().TutorialText()->Text();
  }
  // Waits for that text to stand typed, then taps it away.
  void ReadAndTapText(const std::string& expected) {
    // The result is dropped on purpose. Waiting for the expected text skips a previous one that
    // may still stand, and if it does not come, the comparison below fails with the text that is
    // really shown.
    RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak() && Tutorials().TutorialText()->Text() == expected; });
    EXPECT_EQ(ShownText(), expected);
    TapNarration();
  }
  // The bar's button of `channel`, once lifted, pressed.
  void PressChannel(ChannelType channel, int tab = -1) {
    // Waits for the highlight, changes the channel directly instead of tapping, then waits for the
    // highlight to go, which shows that the script noticed the change. With `tab` left at -1 no
    // tab is named, so callers check afterwards which one opened. An ASSERT here ends this helper,
    // not the calling test.
    GameObject* button = Bar().GetButton(channel);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Lifted(*button); })) << "the channel button is not lifted";
    Bar().ForceChangeChannel(channel, tab, -1);
    ASSERT_TRUE(RunUntil([&] { return !Lifted(*button); }));
  }
  // The first training's row of this test's master data (every test loads its own): the
  // only training a new hero can raise.
  static Orvane::Data::TrainingMasterData& FirstTrainingRow(PlayerDataManager& p) {
    return const_cast<Orvane::Data::TrainingMasterData&>(
        p.GetTrainingDataController().GetTrainingData(1)->TrainingMasterData());
  }
  // Runs the button's own callback without sending a pointer event, so the overlay has no say in
  // it. The callback is checked first, so a button with nothing attached fails the test here
  // instead of being called.
  static void Click(Orvane::CommonButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ClickCallback());
    button->ClickCallback()();
  }
  // Puts the current mission one past the release value: a value of 10 would give mission 11, with
  // mission 10 behind the player. It changes the number without invoking OnClearMission, so a test
  // that needs its listeners told after the scene is up must invoke that itself.
  static void OpenDungeons(PlayerDataManager& p) {
    p.GetMissionDataController().SetMissionNumber(
        static_cast<int32_t>(Orvane::ReleaseContentDefine::DungeonContent().Value) + 1);
  }
};

// ---- training ----

struct ProteinCase {
  // Becomes the test's suffix through the name generator below, so it must be unique and made of
  // characters gtest accepts in a test name, without spaces or dashes.
  const char* name;
  bool raised;      // the first training raised once before
  bool raisable;    // some training can still be raised
  int32_t protein;  // held when the training opens
  // The test ends the wait by adding exactly one protein, so a case with this set must hold one
  // less than the smallest cost.
  bool waits;       // the script waits, unseen, for the smallest cost
  // Also the expected training state at the end: a case without this step must finish with no
  // training running.
  bool startStep;   // it ends by making the player start a training
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const ProteinCase& c, std::ostream* os) { *os << c.name; }
};

class TrainingProtein : public OtherTutorials, public ::testing::WithParamInterface<ProteinCase> {};

// Checks two separate decisions made from the same save: whether the script holds back until
// protein arrives, and whether its last step asks for a training to be started. The texts between
// them are the same for all cases.
TEST_P(TrainingProtein, DecidesTheStartStepAndTheWaitBeforeItsTurn) {
  const ProteinCase& c = GetParam();
  StartOnly(TutorialType::TrainingTutorial, [&](PlayerDataManager& p) {
    if (c.raised) p.GetTrainingDataController().GetTrainingData(1)->LevelUp();
    // A first training with no levels: the others wait for a stronger hero.
    if (!c.raisable) FirstTrainingRow(p).d = 0;
    // Added to what the fresh account holds, so the case figures count on it starting with none.
    // The protein and the raise are in place before OpenTraining, so the opening finds the
    // finished state.
    p.GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein)->Add(c.protein, Orvane::PaymentType::Free);
    p.GetTrainingDataController().OpenTraining();
  });
  const Orvane::TrainingDataController& trainings = Player().GetTrainingDataController();
  if (c.waits) {
    // Showing that nothing happens needs a fixed stretch of time, since RunUntil could only prove
    // that something did. IsTutorial must be false as well: a script in its wait does not count as
    // the running tutorial.
    RunFor(1.0);
    EXPECT_FALSE(Tutorials().IsStopBattle()) << "the protein wait is unseen";
    EXPECT_FALSE(Progress().IsTutorial());
    // In the waiting case this takes the protein from 0 to 1, which has to cover the first
    // training, as the start step below compares the amount with the selected training's cost.
    Protein().Add(1, Orvane::PaymentType::Free);
  }
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::TrainingTutorial); }));
  EXPECT_EQ(ShownText(), Texts::TrainingTutorial_1());
  PressChannel(ChannelType::Other);
  ASSERT_EQ(Other().NowType(), OtherTab::Training);
  ReadAndTapText(Texts::TrainingTutorial_2());
  ReadAndTapText(Texts::TrainingTutorial_3());
  ReadAndTapText(Texts::TrainingTutorial_4());
  GameObject& start = Training().StartTrainingButton()->GetGameObject();
  // Without this step, tapping the fourth text away is enough to finish the tutorial. With it, the
  // record must wait until a training has really started, hence the check for "not complete" just
  // before the start.
  if (c.startStep) {
    ASSERT_TRUE(RunUntil([&] { return Lifted(start); })) << "the start button is highlighted";
    ASSERT_NE(Training().SelectTrainingData(), nullptr);
    EXPECT_GE(Protein().Quantity(), Training().SelectTrainingData()->ProteinCount()) << "a training it can pay for";
    EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::TrainingTutorial));
    Training().OnStartTraining();
    ASSERT_TRUE(trainings.IsTraining());
  }
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::TrainingTutorial); }));
  // Checked for all cases: the button must not stay lifted, whether it was highlighted and used or
  // the step was left out.
  EXPECT_FALSE(Lifted(start));
  EXPECT_EQ(trainings.IsTraining(), c.startStep);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_FALSE(Progress().IsTutorial());
}

// The wait is expected in one combination: nothing raised yet, something raisable, too little
// protein. After one raise, 1 protein no longer pays for a start but 5 does, and being short then
// drops the start step instead of causing a wait. With nothing raisable there is nothing to wait
// for, so 0 protein plays at once.
INSTANTIATE_TEST_SUITE_P(Cases, TrainingProtein,
                         ::testing::Values(ProteinCase{"RaisedAndEnough", true, true, 5, false, true},
                                           ProteinCase{"RaisedAndShort", true, true, 1, false, false},
                                           ProteinCase{"NoneRaisedAndEnough", false, true, 3, false, true},
                                           ProteinCase{"NoneRaisedAndShort", false, true, 0, true, true},
                                           ProteinCase{"NoneRaisable", false, false, 0, false, false}),
                         [](const ::testing::TestParamInfo<ProteinCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(OtherTutorials, TrainingWaitEndsAtTheSmallestCostAndALaterDropDoesNotBringItBack) {
  StartOnly(TutorialType::TrainingTutorial, [&](PlayerDataManager& p) {
    FirstTrainingRow(p).e = 2;
    // Fixes the numbers used below: with a cost of 2, the first added protein is short and the
    // second is enough.
    ASSERT_EQ(p.GetTrainingDataController().GetTrainingData(1)->ProteinCount(), 2);
    p.GetTrainingDataController().OpenTraining();
  });
  Protein().Add(1, Orvane::PaymentType::Free);
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "one protein is short of the smallest cost";
  // A script in its wait is not listed as playing either, so the list cannot be used to find out
  // that one is pending.
  EXPECT_TRUE(Tutorials().PlayingScripts().empty());
  Protein().Add(1, Orvane::PaymentType::Free);
  // The amount goes 1, 2, 0 with no frame run in between. A wait that compared the amount once a
  // frame would miss the moment, so it has to end on the change itself and must not look at the
  // amount again.
  ASSERT_TRUE(Protein().Use(2));
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::TrainingTutorial); })) << "the wait ended once";
  EXPECT_EQ(ShownText(), Texts::TrainingTutorial_1());
}

// No protein is given, so the record also shows that switched-off tutorials skip the protein wait.
// The lab differs: its test below still needs the special move before anything is recorded.
TEST_F(OtherTutorials, TrainingIsRecordedAtItsOpeningWithTutorialsOff) {
  StartOnly(TutorialType::TrainingTutorial, [&](PlayerDataManager& p) {
    p.GetTutorialDataController().SetPlayTutorial(false);
    p.GetTrainingDataController().OpenTraining();
  });
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::TrainingTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

TEST_F(OtherTutorials, TrainingEndedInItsProteinWaitRecordsNothingAndPlaysInTheNextScene) {
  StartOnly(TutorialType::TrainingTutorial, [&](PlayerDataManager& p) { p.GetTrainingDataController().OpenTraining(); });
  RunFor(0.5);
  ASSERT_FALSE(Tutorials().IsStopBattle()) << "waiting for the first protein";
  // Leaves the game scene while the script is pending. The load is asynchronous, so the test must
  // see GameScene gone before it opens the scene again, or the old script could still be there to
  // answer the new protein.
  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));

  // Training is not opened again here and the other tutorials are not recorded again, so the test
  // relies on the player data carrying over from the first scene. The protein is added before the
  // new scene runs, so the script has nothing left to wait for.
  OpenScene([&](PlayerDataManager& p) {
    EXPECT_FALSE(p.GetTutorialDataController().IsTutorialComplete(TutorialType::TrainingTutorial));
    p.GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein)->Add(1, Orvane::PaymentType::Free);
  });
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::TrainingTutorial); })) << "it plays again from its start";
  EXPECT_EQ(ShownText(), Texts::TrainingTutorial_1());
}

// The road a finger takes: the script's game-scene part through the test driver.
TEST_F(OtherTutorials, TheTrainingTutorialPlaysByTappingThroughTheOverlay) {
  StartOnly(TutorialType::TrainingTutorial, [&](PlayerDataManager& p) {
    // Ten is ample for a first training, whose cost the cases above cover with 1, so the script
    // starts without its wait and its start button can be used.
    p.GetItemStatusController().GetItemStatusData(Orvane::ItemType::Protein)->Add(10, Orvane::PaymentType::Free);
    p.GetTrainingDataController().OpenTraining();
  });
  ASSERT_TRUE(PlayInScene("tutorial-training.txt"));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::TrainingTutorial); }));
  EXPECT_TRUE(Player().GetTrainingDataController().IsTraining()) << "the start button was tapped through the overlay";
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

// ---- lab ----

TEST_F(OtherTutorials, LabWaitsForTheFirstSpecialMoveAndWithTheExpeditionLockedSaysNothingFirst) {
  StartOnly(TutorialType::LabTutorial, [&](PlayerDataManager& p) { p.GetResearchDataController().OpenLab(); });
  RunFor(1.0);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "no special move owned yet";
  EXPECT_TRUE(Tutorials().PlayingScripts().empty());
  // A precondition of this test: with the expeditions locked the script leaves out its opening
  // narration. LabWays raises the hero first and therefore gets those texts.
  ASSERT_FALSE(Player().IsRelease(Orvane::ReleaseContentDefine::AdventureContent));
  Player().GetSpecialMoveStatusController().AddItem(kFirstSpecialMove, 1);
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::LabTutorial); }));
  // Straight to the channel bar: no narration before the guidance.
  PressChannel(ChannelType::Other);
  EXPECT_FALSE(DialogStands());
  Orvane::CommonButton* labTab = Other().LabButton();
  // The channel may open on the lab tab by itself. The hole over the tab button is expected only
  // when another tab came up, so the step depends on where the press led.
  if (Other().NowType() != OtherTab::Lab) {
    ASSERT_TRUE(RunUntil([&] { return Holed(); }));
    Click(labTab);
  }
  ASSERT_EQ(Other().NowType(), OtherTab::Lab);
  // The numbering starts at 2 here because LabTutorial_1_1 and LabTutorial_1 belong to the play
  // with the expeditions open.
  EXPECT_EQ(ShownText(), Texts::LabTutorial_2()) << "the first text";
}

TEST_F(OtherTutorials, LabWithTutorialsOffIsRecordedOnlyOnceTheFirstSpecialMoveIsOwned) {
  StartOnly(TutorialType::LabTutorial, [&](PlayerDataManager& p) {
    p.GetTutorialDataController().SetPlayTutorial(false);
    p.GetResearchDataController().OpenLab();
  });
  RunFor(0.5);
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::LabTutorial));
  Player().GetSpecialMoveStatusController().AddItem(kFirstSpecialMove, 1);
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::LabTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

// A place to stand when the lab opens. `tab` is a plain int because its meaning depends on
// `channel`: it comes from DungeonTab or from OtherTab, and -1 names no tab.
struct LabWay {
  const char* name;
  ChannelType channel;
  int tab;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const LabWay& c, std::ostream* os) { *os << c.name; }
};

class LabWays : public OtherTutorials, public ::testing::WithParamInterface<LabWay> {};

// The player stands somewhere when the lab opens; the script leads from there to the lab
// tab and through the first owned research.
TEST_P(LabWays, ReachTheLabTabAndOpenTheOwnedResearch) {
  const LabWay& way = GetParam();
  StartOnly(TutorialType::LabTutorial, [&](PlayerDataManager& p) {
    OpenDungeons(p);
    p.GetSpecialMoveStatusController().AddItem(kFirstSpecialMove, 1);
  });
  RaiseHero(static_cast<int32_t>(Orvane::ReleaseContentDefine::AdventureContent.Value));
  // The player is moved and given a moment to arrive before OpenLab, since the script picks its
  // guidance by where the player stands. Opening the lab first would let it start from the wrong
  // place.
  Bar().ForceChangeChannel(way.channel, way.tab, -1);
  RunFor(0.2);
  Player().GetResearchDataController().OpenLab();
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::LabTutorial); }));
  EXPECT_FALSE(Lab().Scroll()->Enabled()) << "the list stands still";
  ReadAndTapText(Texts::LabTutorial_1_1());

  GameObject& barButton = *Bar().GetButton(ChannelType::Other);
  GameObject& expeditionLab = Adventure().LabButton()->GetGameObject();
  // Both parts are needed: tab numbers come from two enums, so the number alone could also match a
  // dungeon tab.
  const bool onLab = way.channel == ChannelType::Other && way.tab == static_cast<int>(OtherTab::Lab);
  // The text stays up while the player is guided; with no guidance the next one follows.
  if (!onLab) {
    EXPECT_EQ(ShownText(), Texts::LabTutorial_1());
  }
  if (way.channel == ChannelType::Dungeon && way.tab == static_cast<int>(DungeonTab::Adventure)) {
    ASSERT_TRUE(RunUntil([&] { return Lifted(expeditionLab); })) << "the expedition's own lab button";
    EXPECT_FALSE(Lifted(barButton));
    Click(Adventure().LabButton());
  } else if (onLab) {
    // Already there: no guidance.
  } else {
    // Taken from home and from the training tab alike. The training tab already belongs to this
    // channel, yet the bar button is still expected to be lifted first and the lab tab pointed out
    // after it.
    PressChannel(ChannelType::Other);
    if (Other().NowType() != OtherTab::Lab) {
      ASSERT_TRUE(RunUntil([&] { return Holed(); }));
      Click(Other().LabButton());
    }
  }
  ASSERT_EQ(Bar().CurrentChannelType(), ChannelType::Other);
  ASSERT_EQ(Other().NowType(), OtherTab::Lab);
  EXPECT_TRUE(RunUntil([&] { return !Lifted(expeditionLab); }));

  ReadAndTapText(Texts::LabTutorial_2());
  ReadAndTapText(Texts::LabTutorial_3());
  // One special move was added to the save, so the front owned panel is the one the script
  // highlights.
  Orvane::MainGame::UIOther::UILab::ResearchSpecialMovePanel* panel = Lab().FrontOwnedPanel();
  ASSERT_NE(panel, nullptr);
  Orvane::CommonButton* research = panel->GetFrontResearchButton();
  ASSERT_TRUE(RunUntil([&] { return Lifted(research->GetGameObject()); }));
  GameObject& dialog = Lab().GetResearchDialog()->GetGameObject();
  // Must hold before the click, otherwise the wait for the dialog below would pass without proving
  // that the click opened it.
  EXPECT_FALSE(dialog.ActiveSelf()) << "hidden before the highlight";
  Click(research);
  ASSERT_TRUE(RunUntil([&] { return dialog.ActiveInHierarchy(); }));
  ReadAndTapText(Texts::LabTutorial_4());
  ReadAndTapText(Texts::LabTutorial_5());
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::LabTutorial); }));
  EXPECT_TRUE(Lab().Scroll()->Enabled()) << "scrolling again";
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

// The first way uses the expedition's own lab button, the second needs no guidance, and the last
// two go through the channel bar.
INSTANTIATE_TEST_SUITE_P(
    Ways, LabWays,
    ::testing::Values(LabWay{"FromTheExpeditionTab", ChannelType::Dungeon, static_cast<int>(DungeonTab::Adventure)},
                      LabWay{"OnTheLabTab", ChannelType::Other, static_cast<int>(OtherTab::Lab)},
                      LabWay{"FromHome", ChannelType::LevelUpStatus, -1},
                      LabWay{"FromTheTrainingTab", ChannelType::Other, static_cast<int>(OtherTab::Training)}),
    [](const ::testing::TestParamInfo<LabWay>& info) { return std::string(info.param.name); });

// ---- expedition ----

TEST_F(OtherTutorials, ExpeditionWaitsForTheDungeonsThenCentresAnIdleExpeditionAndLiftsItsSelection) {
  StartOnly(TutorialType::AdventureTutorial);
  RaiseHero(static_cast<int32_t>(Orvane::ReleaseContentDefine::AdventureContent.Value));
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "the dungeons are still locked";
  OpenDungeons(Player());
  // OpenDungeons changed the mission number silently. The event has to be invoked by hand, as a
  // cleared mission would do, for the waiting script to look at the release again.
  Player().GetMissionDataController().OnClearMission.Invoke();
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::AdventureTutorial); }));
  EXPECT_EQ(ShownText(), Texts::AdventureTutorial_1());
  PressChannel(ChannelType::Dungeon);
  if (Dungeons().NowType() != DungeonTab::Adventure) {
    ASSERT_TRUE(RunUntil([&] { return Holed(); }));
    Click(Dungeons().AdventureButton());
  }
  ReadAndTapText(Texts::AdventureTutorial_2());
  GameObject& button = Adventure().StartEndButton()->GetGameObject();
  // The centre panel is read only after IsAuto has turned false as well, so that the panel
  // examined is the one the script settled on. It must be open and not under way, which is what
  // idle means here.
  ASSERT_TRUE(RunUntil([&] { return Lifted(button) && !Adventure().IsAuto(); }));
  const Orvane::MainGame::UIDungeon::AdventurePanel* centre = Adventure().CenterPanel();
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->GetAdventureData()->IsOpen());
  EXPECT_FALSE(centre->GetAdventureData()->IsAdventure());
  // Calls the departure handler directly. No frame runs before the next check, so the selection
  // dialog has to be open by the time the call returns.
  Adventure().OnDeparting();
  GameObject& select = Adventure().GetAdventureComradeSelectDialog()->GetGameObject();
  ASSERT_TRUE(select.ActiveInHierarchy());
  ReadAndTapText(Texts::AdventureTutorial_3());
  EXPECT_GE(LiftOrder(select), 0) << "the selection above the overlay while it is explained";
  ReadAndTapText(Texts::AdventureTutorial_4());
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::AdventureTutorial); }));
  // -1 is the order of an object that is not lifted, so the dialog may stay open after the
  // tutorial but must be back in its normal place.
  EXPECT_EQ(LiftOrder(select), -1);
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

TEST_F(OtherTutorials, ExpeditionWithEveryOpenOneUnderWayPlaysItsTextsWithoutAHighlight) {
  StartOnly(TutorialType::AdventureTutorial, [&](PlayerDataManager& p) { OpenDungeons(p); });
  // Started before the hero is raised, because the raise is what lets the tutorial begin. By then
  // the open expeditions are under way, and the script finds no idle one to highlight.
  for (const auto& adventure : Player().GetAdventureDataController().AdventureDataList())
    if (adventure->IsOpen()) adventure->StartAdventure();
  RaiseHero(static_cast<int32_t>(Orvane::ReleaseContentDefine::AdventureContent.Value));
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::AdventureTutorial); }));
  // Names the tab directly, so the step that points out the expedition tab through the hole is not
  // needed.
  PressChannel(ChannelType::Dungeon, static_cast<int>(DungeonTab::Adventure));
  ReadAndTapText(Texts::AdventureTutorial_2());
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  ReadAndTapText(Texts::AdventureTutorial_3());
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  ReadAndTapText(Texts::AdventureTutorial_4());
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::AdventureTutorial); }));
  // With no button highlighted, nothing opened the selection, yet the two texts that explain it
  // were still shown and tapped away.
  EXPECT_FALSE(Adventure().GetAdventureComradeSelectDialog()->IsOpen());
}

// ---- the roads a finger takes from the prepared saves ----

// As tutorial-lab.steps leaves the save: the expeditions open, a first special move, the
// lab opened; the player at home.
TEST_F(OtherTutorials, TheLabTutorialPlaysByTappingFromHomeToTheFirstResearch) {
  StartOnly(TutorialType::LabTutorial, [&](PlayerDataManager& p) {
    OpenDungeons(p);
    // Unlike in LabWays, the hero, the special move and the lab are all set in the save, so the
    // tutorial is due as soon as the scene runs and the player has not moved from home.
    RaiseHero(static_cast<int32_t>(Orvane::ReleaseContentDefine::AdventureContent.Value));
    p.GetSpecialMoveStatusController().AddItem(kFirstSpecialMove, 1);
    p.GetResearchDataController().OpenLab();
  });
  ASSERT_TRUE(PlayInScene("tutorial-lab.txt"));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::LabTutorial); }));
  EXPECT_TRUE(Lab().GetResearchDialog()->GetGameObject().ActiveInHierarchy()) << "opened by the tapped research";
  EXPECT_TRUE(Lab().Scroll()->Enabled());
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

// As tutorial-expedition.steps leaves the save: the dungeons and the expeditions open,
// none under way.
TEST_F(OtherTutorials, TheExpeditionTutorialPlaysByTappingToTheComradeSelection) {
  StartOnly(TutorialType::AdventureTutorial, [&](PlayerDataManager& p) {
    OpenDungeons(p);
    // As a claimed mission tells it: the bar's dungeon button unlocks.
    p.GetMissionDataController().OnClearMission.Invoke();
    RaiseHero(static_cast<int32_t>(Orvane::ReleaseContentDefine::AdventureContent.Value));
  });
  ASSERT_TRUE(PlayInScene("tutorial-expedition.txt"));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::AdventureTutorial); }));
  // The selection outlives the tutorial: the script explains the dialog but does not close it, so
  // it is still on screen when the record is made.
  EXPECT_TRUE(Adventure().GetAdventureComradeSelectDialog()->GetGameObject().ActiveInHierarchy())
      << "opened by the tapped button";
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

}  // namespace
}  // namespace orvane_tutorial_test
