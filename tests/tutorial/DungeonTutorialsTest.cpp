// The dungeon tutorials (previous-life, hidden-treasure and challenge dungeon) and the bond
// boost tutorial, each on a save that opens its content.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/types/ComradeType.h"
#include "core/types/DungeonType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIKizunaBoostContent.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/KizunaBoostController.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "tutorial/FeatureTutorialBed.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/icons/SelectStatusButton.h"

namespace orvane_tutorial_test {
namespace {

namespace Store = Orvane::Data::DataStore;
using Orvane::ChannelType;
using Orvane::DungeonType;
using Orvane::UIDungeonContent;

// Tests derive from this bed, start a save with StartOpen, then raise the hero's level to set the
// tutorial under test going. It keeps the list of tutorials left to play beyond the first scene,
// because a test may open a second scene on the same account.
class DungeonFeatureBed : public FeatureTutorialBed {
 public:
  // Public, unlike the helpers below, because AbsentCase names it from outside the bed. The
  // default {} is a first life, with no previous-life dungeon cleared.
  struct Save {
    int32_t reincarnations = 0;
    bool previousLifeCleared = false;
  };

 protected:
  // A save past the gold dungeon's mission (dungeons and comrades open), started with every
  // other tutorial recorded, so only those under test take the screen.
  void StartOpen(Save save, std::initializer_list<TutorialType> left,
                 const std::function<void(Orvane::PlayerDataManager&)>& before = {}) {
    // The whole save is written and synced before OpenScene, so the scene starts from these
    // values. A change made after the start is a different situation, which PreviousLifeAbsent
    // tests on purpose.
    LoadMasterData();
    MakeAccount();
    // One past the release value counts as that mission done: a release value of 20 would store
    // mission 21.
    Store::Quest::SaveMissionNumber(static_cast<int32_t>(Orvane::ReleaseContentDefine::DungeonContent().Value) + 1);
    Store::Reincarnation::SaveReincarnationCount(save.reincarnations);
    Store::Reincarnation::SaveClearPreviousLifeDungeon(save.previousLifeCleared);
    // A later life opens the login bonus at the scene's start: taken already today.
    Store::Login::SaveCompleteLoginBonusFlag(true);
    Store::Sync();
    // Copied into the member before OpenScene, since the callback reads it through CompleteOthers.
    // An initializer_list does not own its elements beyond the call, so the list itself could not
    // be kept for a later scene.
    left_.assign(left.begin(), left.end());
    OpenScene([&](Orvane::PlayerDataManager& p) {
      CompleteOthers();
      // Runs after the other tutorials are recorded, so a test's own changes have the last word.
      // An empty std::function throws when called, hence the check for the default argument.
      if (before) before(p);
    });
  }
  // Marks each registered tutorial that is absent from left_ as complete. It works from the
  // registry rather than from a fixed list, so a newly registered tutorial is silenced here
  // without an edit.
  void CompleteOthers() {
    for (const TutorialManager::Entry& e : TutorialManager::Entries())
      if (std::find(left_.begin(), left_.end(), e.type) == left_.end()) Progress().SetTutorialComplete(e.type);
  }
  int32_t PreviousLifeLevel() const { return Player().GetReincarnationController().PreviousLifeReleaseDungeonHeroLevel(); }
  GameObject* BarButton(ChannelType type) const { return Hud().ChannelBar()->GetButton(type); }
  // Compares for the exact order, so the flag matters: the bar buttons and the level-up button are
  // expected at the sunburst order, a banner under its texts at the plain one. An object that is
  // not lifted reports -1.
  bool Lifted(const GameObject& object, bool sunburst) const {
    return LiftOrder(object) == Tutorials().GetSortingOrder(sunburst);
  }
  // The player opens a channel from the bar.
  void OpenChannel(ChannelType type) { Hud().ChannelBar()->ForceChangeChannel(type, -1, -1); }
  // The target is tested for null before it is dereferenced, and then compared by address, so
  // another object of the same name does not count.
  bool Holed(const GameObject& object) const {
    const platform::ui::HoleMask* hole = Tutorials().BackBlackUnmask();
    return hole->Enabled() && hole->Target() != nullptr && &hole->Target()->GetGameObject() == &object;
  }
  // Both halves are needed. A tutorial can hold the turn while the battle goes on, as
  // TrackingCheck does in the test of the missing banner.
  bool Plays(TutorialType type) const { return Progress().NowTutorialType() == type && Tutorials().IsStopBattle(); }
  // The screen given back after the last text.
  void ExpectGivenBack(TutorialType type) {
    // Reads the state at once, without running a frame. Callers either wait for the completion
    // record first or, as in the bond boost tests, mean to prove that all of this happened within
    // the frame just run.
    EXPECT_TRUE(Progress().IsTutorialComplete(type));
    EXPECT_FALSE(Tutorials().IsStopBattle());
    EXPECT_FALSE(Progress().IsTutorial());
    EXPECT_FALSE(BackKey().IsDefaultBackkey());
    EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  }

 private:
  std::vector<TutorialType> left_;
};

// ---- dungeons ----

class DungeonTutorials : public DungeonFeatureBed {
 protected:
  Orvane::UIDungeonManager& DungeonScreen() const { return *Manager().SceneObjects().uIDungeonManager; }
  UIDungeonContent& List() const { return DungeonScreen().Content(); }
  // The right banner can already be the central one while the list is still moving, so the scroll
  // animation must have ended as well. With no central banner the answer is false.
  bool Centred(DungeonType type) const {
    const Orvane::MainGame::UIDungeon::DungeonPanel* central = List().Central();
    return central != nullptr && central->GetDungeonType() == type && !List().IsAnimationScroll();
  }
  // Follows the bar's highlight to the dungeon screen and waits for the banner to stand
  // lifted in the middle.
  GameObject& OpenToBanner(DungeonType type) {
    // The expectations here are EXPECT rather than ASSERT because gtest's ASSERT macros return
    // without a value and so do not compile in a function that returns a reference.
    GameObject* bar = BarButton(ChannelType::Dungeon);
    EXPECT_TRUE(RunUntil([&] { return Lifted(*bar, true); })) << "the bar's dungeon button is lifted";
    OpenChannel(ChannelType::Dungeon);
    // A lifted count of 1 together with the centred banner means that the bar button has been
    // dropped and one object has taken its place. The next check confirms the bar's side of it.
    EXPECT_TRUE(RunUntil([&] { return Centred(type) && Tutorials().LiftedCount() == 1; }));
    EXPECT_EQ(LiftOrder(*bar), -1);
    return List().Central()->GetGameObject();
  }
  // Taps through the texts over the banner: the last one gives the screen back.
  void ReadTexts(TutorialType type, GameObject& banner, int texts) {
    // Each pass looks at the screen before it taps. With two texts the banner is checked twice,
    // and the tutorial must still be unrecorded before the second tap, so recording it one text
    // early fails here.
    for (int i = 0; i < texts; ++i) {
      EXPECT_TRUE(Lifted(banner, false)) << "text " << i + 1 << ": the banner stays above the overlay";
      EXPECT_FALSE(Tutorials().FingerArrow()->GetGameObject().ActiveSelf()) << "no finger on the banner";
      EXPECT_FALSE(Progress().IsTutorialComplete(type));
      ReadAndTap();
    }
    // The record may come some frames after the last tap, so it is waited for before the lift and
    // the returned screen are checked.
    ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(type); }));
    EXPECT_EQ(LiftOrder(banner), -1);
    ExpectGivenBack(type);
  }
};

// The name also becomes the suffix of the test's name, for example
// Dungeons/PreviousLifeAbsent.NeverPlaysInThatScene/NeverReincarnated. gtest accepts letters,
// digits and underscores there, so a new case needs a name without spaces or dashes.
struct AbsentCase {
  const char* name;
  DungeonFeatureBed::Save save;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const AbsentCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds the parameter to a fixture that already derives from a gtest test class.
// The other parameterised fixtures here are built the same way.
class PreviousLifeAbsent : public DungeonTutorials, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(PreviousLifeAbsent, NeverPlaysInThatScene) {
  StartOpen(GetParam().save, {TutorialType::PreviousLifeDungeon});
  // Reincarnated only after the scene started: the condition was read as it started.
  if (GetParam().save.reincarnations == 0) Player().GetReincarnationController().SetReincarnationCount(1);
  // One level above the dungeon's own, so the hero level cannot be what keeps the tutorial away.
  RaiseHero(PreviousLifeLevel() + 1);
  // An absence cannot be waited for with RunUntil, so the scene runs for a fixed time and must
  // still be quiet at its end.
  RunFor(2);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::PreviousLifeDungeon));
}

// The first case has the count at 0 when the scene starts and gets 1 afterwards. The second has
// reincarnated, but its dungeon is cleared. Each one breaks a single part of the start condition.
INSTANTIATE_TEST_SUITE_P(Dungeons, PreviousLifeAbsent,
                         ::testing::Values(AbsentCase{"NeverReincarnated", {0, false}},
                                           AbsentCase{"AlreadyCleared", {1, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DungeonTutorials, PreviousLifeWaitsForItsHeroLevelThenShowsItsBannerInTwoTexts) {
  StartOpen({1, false}, {TutorialType::PreviousLifeDungeon});
  // Waits for the battle to run, so that the quiet second below is owed to the hero level and not
  // to a scene that is still starting.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == Orvane::MainGame::MainGameManager::BattleType::Battle; }));
  // One level short, then exactly the level: together the two steps pin the condition as "at
  // least", not "more than".
  RaiseHero(PreviousLifeLevel() - 1);
  RunFor(1);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "below the dungeon's hero level";
  RaiseHero(PreviousLifeLevel());
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::PreviousLifeDungeon); }));
  EXPECT_TRUE(BackKey().IsDefaultBackkey());
  GameObject& banner = OpenToBanner(DungeonType::PreviousLifeDungeon);
  EXPECT_EQ(banner.Name(), UIDungeonContent::BannerName(DungeonType::PreviousLifeDungeon));
  ReadTexts(TutorialType::PreviousLifeDungeon, banner, 2);
}

// One row for a dungeon whose tutorial follows the common course: bar button, banner, then a
// number of texts. heroLevel is the level the test raises the hero to, and texts is the number of
// taps until the screen is given back.
struct BannerCase {
  const char* name;
  TutorialType type;
  int32_t heroLevel;
  DungeonType dungeon;
  int texts;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }
};

class DungeonBanner : public DungeonTutorials, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(DungeonBanner, ShowsItsTextsOverItsBanner) {
  const BannerCase& c = GetParam();
  // Only the tutorial of this row is left open. At level 140 the treasure tutorial's level of 75
  // has been passed too, and it would compete for the turn had it not been recorded.
  StartOpen({}, {c.type});
  RaiseHero(c.heroLevel);
  ASSERT_TRUE(RunUntil([&] { return Plays(c.type); }));
  GameObject& banner = OpenToBanner(c.dungeon);
  EXPECT_EQ(banner.Name(), UIDungeonContent::BannerName(c.dungeon));
  ReadTexts(c.type, banner, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Dungeons, DungeonBanner,
    ::testing::Values(BannerCase{"HiddenTreasure", TutorialType::HiddenTreasureDungeonTutorial, 75, DungeonType::TreasureDungeon, 2},
                      BannerCase{"Challenge", TutorialType::ChallengeDungeonTutorial, 140, DungeonType::ChallengeDungeon, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DungeonTutorials, TheDungeonScreenAlreadyOpenGetsNoBarHighlightAndTheListStillCentres) {
  StartOpen({}, {TutorialType::HiddenTreasureDungeonTutorial});
  // The listener below must be connected before the hero reaches level 75, because it has to see
  // the channel change made as the tutorial begins.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == Orvane::MainGame::MainGameManager::BattleType::Battle; }));
  // The player is back on the dungeon screen in the very step the tutorial sent the bar home.
  // Held by the bar alone, so a test that stops early leaves no reference to its frame.
  Orvane::ChannelButtonManager* bar = Hud().ChannelBar();
  // The handler needs its own connection id in order to disconnect, but Connect returns that id
  // after the lambda has been made. The id therefore lives in shared storage, holding 0 until the
  // assignment.
  auto listener = std::make_shared<uint64_t>(0);
  *listener = bar->OnChangeChannel().Connect([this, bar, listener](ChannelType type, int, int) {
    // Lets through just the tutorial's own return to the level-up channel. Other channels, and
    // changes made while the battle still runs, are ignored.
    if (type != ChannelType::LevelUpStatus || !Tutorials().IsStopBattle()) return;
    bar->OnChangeChannel().Disconnect(*listener);
    bar->ForceChangeChannel(ChannelType::Dungeon, -1, -1);
  });
  RaiseHero(75);
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::HiddenTreasureDungeonTutorial); }));
  EXPECT_TRUE(DungeonScreen().GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(LiftOrder(*BarButton(ChannelType::Dungeon)), -1) << "no highlight on the bar";
  ASSERT_TRUE(RunUntil([&] { return Centred(DungeonType::TreasureDungeon) && Tutorials().LiftedCount() == 1; }));
  GameObject& banner = List().Central()->GetGameObject();
  // Checked again after the scroll, so a highlight that came late and stayed would be noticed too.
  EXPECT_EQ(LiftOrder(*BarButton(ChannelType::Dungeon)), -1);
  ReadTexts(TutorialType::HiddenTreasureDungeonTutorial, banner, 2);
}

TEST_F(DungeonTutorials, ABannerGoneFromTheListSkipsTheScrollAndTheLiftWithAWarningAndStillExplains) {
  // The scene keeps only errors unless a level was asked for.
  platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Warning);
  StartOpen({1, false}, {TutorialType::PreviousLifeDungeon});
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == Orvane::MainGame::MainGameManager::BattleType::Battle; }));
  // Another tutorial holds the turn while the player clears the dungeon.
  Progress().StartTutorial(TutorialType::TrackingCheck);
  // The level condition is now met, yet nothing starts, because TrackingCheck has the turn. This
  // opens the gap in which the dungeon can be cleared.
  RaiseHero(PreviousLifeLevel());
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  Player().GetReincarnationController().ClearMemoryOfPreviousLifeDungeon();
  // A negative index means that the list has no such banner. Without this precondition the test
  // could pass by following the ordinary course.
  ASSERT_LT(List().IndexOf(DungeonType::PreviousLifeDungeon), 0) << "the list dropped its banner";
  // Frees the turn. Clearing the dungeon does not call the waiting tutorial off, since whether it
  // applies was settled when the scene started.
  Progress().EndTutorial();
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::PreviousLifeDungeon); }));
  GameObject* bar = BarButton(ChannelType::Dungeon);
  ASSERT_TRUE(RunUntil([&] { return Lifted(*bar, true); }));
  OpenChannel(ChannelType::Dungeon);
  ASSERT_TRUE(RunUntil([&] { return LiftOrder(*bar) == -1; }));
  EXPECT_TRUE(Logged("tutorial StartPreviousLifeDungeonTutorial: the dungeon list has no banner of its dungeon"));
  // The two texts are tapped by hand because ReadTexts expects a lifted banner above the overlay
  // at every text.
  ReadAndTap();
  EXPECT_EQ(Tutorials().LiftedCount(), 0u) << "no banner lifted";
  ReadAndTap();
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::PreviousLifeDungeon); }));
  ExpectGivenBack(TutorialType::PreviousLifeDungeon);
}

TEST_F(DungeonTutorials, WithTutorialsOffTheMainOnesAreRecordedAtTheirUnlockAndThePreviousLifeOnePlays) {
  StartOpen({1, false},
            {TutorialType::HiddenTreasureDungeonTutorial, TutorialType::ChallengeDungeonTutorial,
             TutorialType::PreviousLifeDungeon},
            [](Orvane::PlayerDataManager& p) { p.GetTutorialDataController().SetPlayTutorial(false); });
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == Orvane::MainGame::MainGameManager::BattleType::Battle; }));
  RunFor(0.5);
  // The battle has run for half a second with tutorials switched off. A switch that recorded
  // everything at once would show here.
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::HiddenTreasureDungeonTutorial)) << "not before the unlock";
  RaiseHero(75);
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::HiddenTreasureDungeonTutorial); }));
  // Level 75 must record the treasure tutorial alone. The challenge one follows at 140, which
  // shows that each is recorded at its own unlock.
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::ChallengeDungeonTutorial));
  RaiseHero(140);
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::ChallengeDungeonTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "neither took the screen";
  // The check above relies on this: were the previous-life level 140 or lower, its tutorial could
  // already have stopped the battle. It also ensures that the next step raises the hero.
  ASSERT_GT(PreviousLifeLevel(), 140);
  RaiseHero(PreviousLifeLevel());
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::PreviousLifeDungeon); }));
  GameObject& banner = OpenToBanner(DungeonType::PreviousLifeDungeon);
  ReadTexts(TutorialType::PreviousLifeDungeon, banner, 2);
}

TEST_F(DungeonTutorials, TheSceneEndingOverTheBannerRecordsNothingAndTheNextScenePlaysItAgain) {
  StartOpen({}, {TutorialType::HiddenTreasureDungeonTutorial});
  RaiseHero(75);
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::HiddenTreasureDungeonTutorial); }));
  OpenToBanner(DungeonType::TreasureDungeon);
  // Reads one of the two texts, so the scene ends in the middle of the tutorial, with the banner
  // still lifted.
  ReadAndTap();
  platform::engine::Scenes::LoadSceneAsync("Splash");
  // The old scene must be gone before the next one is opened, or the checks below could read the
  // tutorial that was running in it.
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));
  // left_ still holds the treasure tutorial from StartOpen, so this scene silences the same
  // others. The save is not rewritten, and the record read next is the one the first scene left.
  OpenScene([&](Orvane::PlayerDataManager&) { CompleteOthers(); });
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::HiddenTreasureDungeonTutorial));
  ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::HiddenTreasureDungeonTutorial); }));
  GameObject& again = OpenToBanner(DungeonType::TreasureDungeon);
  ReadTexts(TutorialType::HiddenTreasureDungeonTutorial, again, 2);
}

// ---- bond boost ----

class BondBoostTutorial : public DungeonFeatureBed {
 protected:
  Orvane::UIComradeStatusManager& ComradeScreen() const { return *Manager().SceneObjects().uIComradeStatusManager; }
  Orvane::MainGame::UIComradeStatus::UIKizunaBoostContent& Board() const { return *ComradeScreen().KizunaBoostContent(); }
  Orvane::KizunaBoostController& Bonds() const { return Player().GetKizunaBoostController(); }
  GameObject& LevelUp() const { return Board().LevelUpButton()->GetGameObject(); }
  // Plays the tutorial up to the end of its texts: the bar, the tab, two texts.
  void PlayToTheBoard(const std::function<void(Orvane::PlayerDataManager&)>& before) {
    // `before` decides how many bond points there are and which node the board opens on, and with
    // that whether a level-up part follows the texts.
    StartOpen({}, {TutorialType::KizunaBoostTutorial}, before);
    RaiseHero(65);
    ASSERT_TRUE(RunUntil([&] { return Plays(TutorialType::KizunaBoostTutorial); }));
    GameObject* bar = BarButton(ChannelType::ComradeStatus);
    ASSERT_TRUE(RunUntil([&] { return Lifted(*bar, true); }));
    OpenChannel(ChannelType::ComradeStatus);
    GameObject& tab = ComradeScreen().KizunaBoostButton()->GetGameObject();
    // Unlike the bar button, the tab is not lifted: the overlay is cut open over it. The bar must
    // have been dropped as well, so the two highlights do not overlap.
    ASSERT_TRUE(RunUntil([&] { return LiftOrder(*bar) == -1 && Holed(tab); })) << "the tab shows through a hole";
    ComradeScreen().LocalForceChangeContent(Orvane::UIComradeStatusManager::DialogType::KizunaBoost, -1);
    // The closing hole shows that the tutorial has noticed the change of tab. Tapping earlier
    // could hit a moment when no text stands.
    ASSERT_TRUE(RunUntil([&] { return !Holed(tab); }));
    ReadAndTap();
    ReadAndTap();
  }
  // One press of the lifted level-up button, and the frame after it.
  void PressLevelUp() {
    // Calls the button's handler directly and runs exactly one frame. The tests on when the
    // highlight ends depend on that single frame, so a longer wait here would make them prove
    // less.
    Board().OnLevelUp();
    Frame(1.0 / 60);
  }
};

TEST_F(BondBoostTutorial, TheLevelUpHighlightEndsInTheFrameTheNodeReachesItsTopLevel) {
  PlayToTheBoard([](Orvane::PlayerDataManager& p) { p.GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1)->Open(); });
  Orvane::KizunaBoostData* first = Bonds().Get(1);
  ASSERT_NE(first, nullptr);
  // Points for every level of the node, so that the top level and not a lack of points ends the
  // highlight. With 5 levels at 10 points each, 50 are needed. The cast makes the product 64 bits
  // wide.
  ASSERT_GE(Bonds().KizunaPoint(), static_cast<int64_t>(first->MaxLevel()) * first->ConsumPoint());
  ASSERT_TRUE(RunUntil([&] { return Lifted(LevelUp(), true); }));
  EXPECT_EQ(Board().SelectData(), first);
  EXPECT_TRUE(Tutorials().FingerArrow()->GetGameObject().ActiveSelf());
  // Stops one level short of the top. For a top level of 5 the loop presses up to level 4, with
  // the button still lifted after each press, and leaves the deciding press to the code below.
  while (first->Level() < first->MaxLevel() - 1) {
    PressLevelUp();
    ASSERT_TRUE(Lifted(LevelUp(), true)) << "level " << first->Level();
  }
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::KizunaBoostTutorial));
  PressLevelUp();
  EXPECT_TRUE(first->IsMaxLevel());
  // Read without waiting, after the single frame run by PressLevelUp, so a highlight that lingers
  // for another frame fails.
  EXPECT_EQ(LiftOrder(LevelUp()), -1) << "ended in the frame after the last level";
  ExpectGivenBack(TutorialType::KizunaBoostTutorial);
}

TEST_F(BondBoostTutorial, TheLevelUpHighlightEndsInTheFrameThePointsFallBelowTheCost) {
  PlayToTheBoard([](Orvane::PlayerDataManager& p) {
    p.GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1)->Open();
    // Points spent elsewhere on the board leave three levels of the first node.
    Orvane::KizunaBoostController& bonds = p.GetKizunaBoostController();
    // Nodes 2 and 3 are taken to their top level first, then node 4 absorbs points until at most
    // three levels' worth for node 1 remain.
    for (int32_t id : {2, 3})
      while (!bonds.Get(id)->IsMaxLevel()) bonds.Get(id)->LevelUp();
    while (bonds.KizunaPoint() > 3 * bonds.Get(1)->ConsumPoint()) bonds.Get(4)->LevelUp();
  });
  Orvane::KizunaBoostData* first = Bonds().Get(1);
  // The loop above promises at most this amount, while the test needs it exact. Should the master
  // data's costs change, the test stops here rather than miscounting its presses.
  ASSERT_EQ(Bonds().KizunaPoint(), 3 * first->ConsumPoint());
  ASSERT_TRUE(RunUntil([&] { return Lifted(LevelUp(), true); }));
  PressLevelUp();
  PressLevelUp();
  // Two presses leave points for exactly one more level, and the button must still be lifted:
  // having just enough counts as enough. The third press leaves 0, which is below the cost.
  EXPECT_TRUE(Lifted(LevelUp(), true));
  PressLevelUp();
  EXPECT_EQ(first->Level(), 3);
  EXPECT_FALSE(first->IsMaxLevel());
  EXPECT_EQ(LiftOrder(LevelUp()), -1);
  ExpectGivenBack(TutorialType::KizunaBoostTutorial);
}

struct NoLevelUpCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*prepare)(Orvane::PlayerDataManager&);
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const NoLevelUpCase& c, std::ostream* os) { *os << c.name; }
};

class BondBoostWithoutLevelUp : public BondBoostTutorial, public ::testing::WithParamInterface<NoLevelUpCase> {};

// Covers both ways in which the level-up part is left out. The tutorial must then complete after
// its two texts, with no further input.
TEST_P(BondBoostWithoutLevelUp, EndsAfterTheTexts) {
  PlayToTheBoard(GetParam().prepare);
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::KizunaBoostTutorial); }));
  EXPECT_EQ(LiftOrder(LevelUp()), -1) << "never lifted";
  ExpectGivenBack(TutorialType::KizunaBoostTutorial);
}

INSTANTIATE_TEST_SUITE_P(
    BondBoost, BondBoostWithoutLevelUp,
    ::testing::Values(
        // No comrade open: no bond points for the first node.
        NoLevelUpCase{"PointsBelowTheFirstCost", [](Orvane::PlayerDataManager&) {}},
        // The first node maxed: the board opens on the next one.
        NoLevelUpCase{"AnotherNodeSelected",
                      [](Orvane::PlayerDataManager& p) {
                        // Opening the comrade brings in the bond points, so here points are not
                        // what is missing. The first node is simply at its top level already, and
                        // the tutorial teaches that node alone.
                        p.GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1)->Open();
                        Orvane::KizunaBoostData* first = p.GetKizunaBoostController().Get(1);
                        while (!first->IsMaxLevel()) first->LevelUp();
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the roads: the ui-scripts' game-scene part, tapped through the test driver ----

class DungeonFeatureRoad : public DungeonFeatureBed {};

TEST_F(DungeonFeatureRoad, ThePreviousLifeDungeonTutorialPlaysByTappingTheLiftedBarButton) {
  // The hero is raised inside the setup callback, so the level condition already holds when the
  // tutorial scripts start. The tests above raise it in a running scene instead.
  StartOpen({1, false}, {TutorialType::PreviousLifeDungeon}, [&](Orvane::PlayerDataManager&) { RaiseHero(PreviousLifeLevel()); });
  ASSERT_TRUE(PlayInScene("tutorial-dungeon.txt"));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::PreviousLifeDungeon); }));
  ExpectGivenBack(TutorialType::PreviousLifeDungeon);
}

// As tutorial-treasure-dungeon.steps and tutorial-challenge-dungeon.steps leave the save:
// the hero past the dungeon's level, the other tutorials recorded.
struct BannerRoad {
  // Like BannerCase, with a tap script in place of the count of texts. The levels of 78 and 142
  // lie a little above the 75 and 140 used there.
  const char* name;
  TutorialType type;
  int32_t heroLevel;
  const char* script;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const BannerRoad& c, std::ostream* os) { *os << c.name; }
};

class DungeonBannerRoad : public DungeonFeatureRoad, public ::testing::WithParamInterface<BannerRoad> {};

TEST_P(DungeonBannerRoad, PlaysByTappingTheLiftedBarButtonAndItsTexts) {
  const BannerRoad& c = GetParam();
  StartOpen({}, {c.type}, [&](Orvane::PlayerDataManager&) { RaiseHero(c.heroLevel); });
  // The script does all the tapping from the bar to the last text. What follows checks the result,
  // not the steps between.
  ASSERT_TRUE(PlayInScene(c.script));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(c.type); }));
  ExpectGivenBack(c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Dungeons, DungeonBannerRoad,
    ::testing::Values(BannerRoad{"Treasure", TutorialType::HiddenTreasureDungeonTutorial, 78, "tutorial-treasure-dungeon.txt"},
                      BannerRoad{"Challenge", TutorialType::ChallengeDungeonTutorial, 142, "tutorial-challenge-dungeon.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening the comrade provides the points that the script spends. The first node at its top level
// at the end shows that the level-up part was really played and not skipped.
TEST_F(DungeonFeatureRoad, TheBondBoostTutorialPlaysByTappingUpToTheFirstNodesTopLevel) {
  StartOpen({}, {TutorialType::KizunaBoostTutorial}, [&](Orvane::PlayerDataManager& p) {
    p.GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1)->Open();
    RaiseHero(65);
  });
  ASSERT_TRUE(PlayInScene("tutorial-bond-boost.txt"));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::KizunaBoostTutorial); }));
  EXPECT_TRUE(Player().GetKizunaBoostController().Get(1)->IsMaxLevel());
  ExpectGivenBack(TutorialType::KizunaBoostTutorial);
}

}  // namespace
}  // namespace orvane_tutorial_test
