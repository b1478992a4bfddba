// The tactics and hidden-treasure tutorials on the game-scene bed: every control is
// tapped through the test driver, so a tap lands only where a finger could reach past
// the overlay; the branches (drawn before, too few gems, full slots, which tactics,
// the level-ups, an owned treasure, the fragment wait, tutorials off) and the tactics
// road of its ui-script.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/Layout.h"
#include "platform/ui/TestDriver.h"
#include "screens/hero/equipment/HiddenTreasureDialog.h"
#include "screens/hero/equipment/UIHeroStatusManager.h"
#include "screens/hero/equipment/UIHiddenTreasureContent.h"
#include "screens/hero/equipment/UITacticsContent.h"
#include "screens/hero/status/TacticsStatusDialog.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/MissionDataController.h"
#include "state/player/PaymentType.h"
#include "state/progression/GachaDataController.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "store/records/ProgressRecords.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/FeatureTutorialBed.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"

namespace orvane_tutorial_test {
namespace {

using Orvane::ChannelType;
using Orvane::ItemType;
using Orvane::PlayerDataManager;
using Orvane::ReleaseContentDefine;
using Orvane::MainGame::UIHeroStatus::UIHeroStatusManager;
using Orvane::MainGame::UIHeroStatus::UIHiddenTreasureContent;
using Orvane::MainGame::UIHeroStatus::UITacticsContent;
namespace Texts = Orvane::ScriptLocalization::Tutorial;

// Common ground for the tactics and treasure tutorials. A test passes a Setup to Open, then
// alternates between waiting for a control to be lifted, tapping it with TapOn and comparing
// Narration with the expected text.
class EquipTutorialBed : public FeatureTutorialBed {
 protected:
  using Setup = std::function<void(PlayerDataManager&)>;

  // A fresh account's scene in which only `playing` is left to play; `setup` shapes the
  // state before the scripts start.
  void Open(std::initializer_list<TutorialType> playing, const Setup& setup, int strategyLevel = 0) {
    LoadMasterData();
    MakeAccount();
    // Stored before the scene opens, unlike the state that `setup` shapes on the live player data.
    // A level of 0 leaves the account's own value alone.
    if (strategyLevel > 0) Orvane::Data::DataStore::Tactics::SaveStrategyLevel(strategyLevel);
    const std::vector<TutorialType> kept(playing);
    OpenScene([&](PlayerDataManager& p) {
      for (const TutorialManager::Entry& e : TutorialManager::Entries())
        if (std::find(kept.begin(), kept.end(), e.type) == kept.end())
          p.GetTutorialDataController().SetTutorialComplete(e.type);
      // Comes after the other tutorials are recorded, so a setup may still change the tutorial
      // data, for example by switching tutorials off.
      if (setup) setup(p);
    });
  }
  // The main missions moved on until `condition` holds.
  static void Unlock(PlayerDataManager& p, const Orvane::ReleaseCondition& condition) {
    Orvane::MissionDataController& missions = p.GetMissionDataController();
    // The maximum keeps an account from being moved back. With a condition value of 30, mission 10
    // becomes 31, while mission 50 stays 50.
    missions.SetMissionNumber(std::max(missions.MissionNumber(), static_cast<int32_t>(condition.Value) + 1));
    // Setting the number is followed by the clear event, raised by hand, so that whatever listens
    // for a cleared mission runs too, even when the number did not move.
    missions.OnClearMission.Invoke();
  }
  // Returns the player's own record, not a copy, so Set, Add and Use on it change the running
  // game's count.
  static Orvane::ItemStatusData& Item(PlayerDataManager& p, ItemType type) {
    return *p.GetItemStatusController().GetItemStatusData(type);
  }

  UIHeroStatusManager& HeroChannel() const { return *Manager().SceneObjects().uIHeroStatusManager; }
  UITacticsContent& TacticsTab() const { return *HeroChannel().TacticsContent(); }
  UIHiddenTreasureContent& TreasureTab() const { return *HeroChannel().HiddenTreasureContent(); }
  Orvane::UIShopManager& Shop() const { return *Manager().SceneObjects().uIShopManager; }
  Orvane::TacticsStatusController& Tactics() const { return Player().GetTacticsStatusController(); }
  Orvane::HiddenTreasureStatusController& Treasures() const { return Player().GetHiddenTreasureStatusController(); }
  // Tests name tactics by their place in the list, while the game's calls take ids. at() throws
  // for an index beyond the list instead of reading past it.
  int32_t TacticsId(size_t index) const { return Tactics().TacticsStatusDataList().at(index)->Id(); }
  GameObject* BarButton(ChannelType type) const { return Hud().ChannelBar()->GetButton(type); }

  // Walks up the parents and puts each name in front: a Button under Panel under Canvas gives
  // "Canvas/Panel/Button". The test driver finds its target by this path.
  static std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
  }
  // Looser than an exact order: any order from the overlay's upwards counts, with or without the
  // sunburst. Null counts as not lifted, so a failed lookup shows up as a wait that runs out
  // rather than as a crash.
  bool Lifted(const GameObject* object) const {
    return object != nullptr && LiftOrder(*object) >= TutorialManager::OverlaySortingOrder;
  }
  // Taps the control as a finger would, then lets its press animation settle.
  ::testing::AssertionResult TapOn(const GameObject* object) {
    // Returns an AssertionResult so that ASSERT_TRUE prints the driver's own reason when a tap
    // does not land, for instance on a covered control.
    if (object == nullptr) return ::testing::AssertionFailure() << "no control";
    // The driver needs frames to pass during a tap and gets them from this callback, one sixtieth
    // of a second at a time.
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    const auto result = driver.Tap(PathOf(*object));
    if (!result.ok) return ::testing::AssertionFailure() << result.reason;
    // Because of this half second, what a test reads after TapOn is the state some time after the
    // tap, not in its very frame.
    RunFor(0.5);
    return ::testing::AssertionSuccess();
  }
  // The text the standing narration has finished typing.
  std::string Narration() {
    // Waits until a dialog stands and its typing has ended, since a comparison in between would
    // see part of a text. If the wait runs out, the marker text makes the caller's EXPECT_EQ fail
    // with a readable message.
    if (!RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); })) return "(no narration)";
    return Tutorials().TutorialText()->Text();
  }
  // The finger's offset from its control's centre, and its turn.
  platform::engine::Vector2 FingerOffset(const GameObject& on) const {
    // The constraint stores its offset from the object's origin. Taking off the centre makes the
    // result independent of the pivot: an offset of 115 with the centre at 100 gives 15.
    const auto offset = Tutorials().FingerArrowConstraint()->TranslationOffset();
    const auto center = TutorialManager::CenterOffset(on);
    return {offset.x - center.x, offset.y - center.y};
  }
  float FingerAngle() const { return Tutorials().FingerArrow()->GetGameObject().GetTransform().LocalEulerAngles().z; }
  bool SunburstShown() const { return Tutorials().Sunburst()->GetGameObject().ActiveSelf(); }

  // ---- tactics ----

  // The tactics tutorial's state: the content open, `owned` copies of the tactics by index,
  // those of `equipped` in slots, and the summon drawn before unless `neverDrawn`.
  Setup TacticsState(std::vector<std::pair<size_t, int>> owned, std::vector<size_t> equipped, bool neverDrawn,
                     int gems) {
    // Captures by value, because the returned function runs later, inside OpenScene, when this
    // call's parameters are gone.
    return [=](PlayerDataManager& p) {
      Orvane::TacticsStatusController& tactics = p.GetTacticsStatusController();
      for (const auto& [index, copies] : owned)
        tactics.AddItem(tactics.TacticsStatusDataList().at(index)->Id(), copies);
      for (size_t index : equipped) tactics.AddEquipmentId(tactics.TacticsStatusDataList().at(index)->Id(), -1);
      // This moves the summon's draw count and nothing else: the DrawnBefore case still expects a
      // single copy of its tactics afterwards.
      if (!neverDrawn) p.GetGachaDataController().GetGachaData(Orvane::GachaType::Tactics)->Lottery(1);
      // Set replaces the account's gems instead of adding to them, so 0 really means that no draw
      // can be paid for.
      Item(p, ItemType::Gem).Set(gems);
      // Last on purpose: when the clear event fires, the copies, slots, draw count and gems are
      // already in place for whatever reacts to it.
      Unlock(p, ReleaseContentDefine::TacticsContent());
    };
  }
  // From text 2 to the lifted cell of the taught tactics, whose id it returns.
  int32_t ToTaughtCell() {
    // Returns a value, so it reports through EXPECT and goes on after a failure. Callers that need
    // a particular tactics compare the returned id themselves.
    EXPECT_EQ(Narration(), Texts::TacticsTutorial_2());
    ReadAndTap();
    EXPECT_TRUE(RunUntil([&] { return Lifted(BarButton(ChannelType::HeroStatus)); }));
    EXPECT_TRUE(TapOn(BarButton(ChannelType::HeroStatus)));
    GameObject* tab = &HeroChannel().TacticsButton()->GetGameObject();
    EXPECT_TRUE(RunUntil([&] { return Tutorials().BackBlackUnmask()->Enabled(); })) << "the tab shows through a hole";
    EXPECT_TRUE(TapOn(tab));
    // 0 stands for "none found yet" and ends the function as its result if the wait runs out.
    int32_t lifted = 0;
    EXPECT_TRUE(RunUntil([&] {
      // The cells are searched again on each poll, as the list may still be filling. Cells without
      // data are passed over before their id is read.
      for (Orvane::ReinforceLevelUpItemIcon* cell : TacticsTab().ReinforceIconScroll()->ItemList())
        if (Lifted(&cell->GetGameObject()) && cell->GetLevelUpItemStatusData() != nullptr)
          lifted = cell->GetLevelUpItemStatusData()->Id();
      return lifted != 0;
    }));
    return lifted;
  }
  // Finds the cell that shows the tactics now. The tests pass an id that ToTaughtCell has just
  // read from this same list; an id that no cell shows gives nullptr.
  Orvane::ReinforceLevelUpItemIcon* CellOf(int32_t id) const {
    for (Orvane::ReinforceLevelUpItemIcon* cell : TacticsTab().ReinforceIconScroll()->ItemList())
      if (cell->GetLevelUpItemStatusData() != nullptr && cell->GetLevelUpItemStatusData()->Id() == id) return cell;
    return nullptr;
  }
  Orvane::MainGame::UI::TacticsStatusDialog& TacticsDialog() const { return *TacticsTab().TacticsStatusDialog(); }
};

// ---- tactics ----

class TacticsTutorialTest : public EquipTutorialBed {};

// Each row leaves out the draw part for one reason alone: DrawnBefore has plenty of gems but an
// earlier draw, TooFewGems has no earlier draw and nothing to pay with.
struct SkipDrawCase {
  const char* what;
  bool neverDrawn;
  int gems;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const SkipDrawCase& c, std::ostream* os) { *os << c.what; }
};
class TacticsDrawSkipTest : public EquipTutorialBed, public ::testing::WithParamInterface<SkipDrawCase> {};

TEST_P(TacticsDrawSkipTest, StartsAtTheSecondTextWithNothingDrawn) {
  const SkipDrawCase& c = GetParam();
  Open({TutorialType::TacticsTutorial}, TacticsState({{0, 1}}, {}, c.neverDrawn, c.gems));
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_2());
  // The draw part would lead into the shop, so a closed shop together with the unchanged quantity
  // shows that the part was skipped, not hurried through.
  EXPECT_FALSE(Shop().GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(Tactics().TacticsStatusDataList().at(0)->TotalQuantity(), 1) << "nothing drawn";
  // The tutorial locks the list's scrolling from its start, which keeps the cell it will point at
  // in place. TacticsLevelUpTest checks that scrolling returns at the end.
  EXPECT_FALSE(TacticsTab().ReinforceIconScroll()->Scroll()->Enabled()) << "the list holds still";
}

INSTANTIATE_TEST_SUITE_P(Tactics, TacticsDrawSkipTest,
                         ::testing::Values(SkipDrawCase{"DrawnBefore", false, 10000},
                                           SkipDrawCase{"TooFewGems", true, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TacticsTutorialTest, TheDrawPartLiftsTheTacticsPanelAndEndsWhenTheDrawScreenCloses) {
  // The one state that asks for the draw part: no earlier draw and gems to pay for one. No tactics
  // is owned either, so what is taught afterwards comes from the draw itself.
  Open({TutorialType::TacticsTutorial}, TacticsState({}, {}, true, 10000));
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_1());
  ReadAndTap();
  ASSERT_TRUE(RunUntil([&] { return Lifted(BarButton(ChannelType::Shop)); }));
  ASSERT_TRUE(TapOn(BarButton(ChannelType::Shop)));
  EXPECT_EQ(Shop().NowType(), Orvane::UIShopManager::DialogType::Gacha);
  Orvane::GachaPanel* panel = Shop().GetUIGachaContent()->TacticsGachaPanel();
  ASSERT_TRUE(RunUntil([&] { return Lifted(&panel->GetGameObject()); })) << "the whole panel in front";
  GameObject* draw = &panel->GachaHighButton()->GetGameObject();
  // The whole panel is lifted, but the finger follows the draw button inside it. The constraint's
  // source is therefore compared with the button, not with the panel.
  EXPECT_EQ(Tutorials().FingerArrowConstraint()->GetSource(0).source.Get(), draw);
  ASSERT_TRUE(TapOn(draw));
  Orvane::ItemLotteryManager& lottery = *Shop().GetItemLotteryManager();
  ASSERT_TRUE(lottery.IsShown());
  EXPECT_FALSE(Lifted(&panel->GetGameObject()));
  GameObject* close = lottery.CloseButtonObject();
  // The close button may be lifted once the draw's animation has ended. Waiting for both
  // conditions together keeps the tap from falling into the animation.
  ASSERT_TRUE(RunUntil([&] { return !lottery.IsAnimation() && Lifted(close); }));
  EXPECT_FALSE(SunburstShown());
  EXPECT_FLOAT_EQ(FingerOffset(*close).y, -30);
  ASSERT_TRUE(TapOn(close));
  ASSERT_TRUE(RunUntil([&] { return !lottery.IsShown(); }));
  EXPECT_GT(Player().GetGachaDataController().GetGachaData(Orvane::GachaType::Tactics)->TotalCount(), 0);
  // Text 2 follows directly on the closed draw screen, so from here the course is the same as for
  // a player who had drawn before.
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_2());
}

// `owned` pairs a list index with a number of copies, and `equipped` and `taught` are list indices
// as well. equipStep says whether a slot is free, and with it whether the tutorial asks for the
// equip button.
struct ChoiceCase {
  const char* what;
  std::vector<std::pair<size_t, int>> owned;
  std::vector<size_t> equipped;
  int strategyLevel;
  size_t taught;
  bool equipStep;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }
};
class TacticsChoiceTest : public EquipTutorialBed, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TacticsChoiceTest, TeachesTheFirstOwnedTacticsOutOfASlotAndEquipsOnlyIntoAFreeOne) {
  const ChoiceCase& c = GetParam();
  Open({TutorialType::TacticsTutorial}, TacticsState(c.owned, c.equipped, false, 0), c.strategyLevel);
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  const int32_t taught = ToTaughtCell();
  // ToTaughtCell gives 0 when no cell was lifted, and that ends the test here, before a cell is
  // looked up by a useless id.
  ASSERT_EQ(taught, TacticsId(c.taught));
  Orvane::ReinforceLevelUpItemIcon* cell = CellOf(taught);
  EXPECT_FALSE(cell->IsPressEnabled()) << "no long press until the dialog has closed";
  ASSERT_TRUE(TapOn(&cell->GetGameObject()));
  ASSERT_TRUE(RunUntil([&] { return TacticsDialog().GetGameObject().ActiveInHierarchy(); }));
  GameObject* equip = &TacticsDialog().EquipButton()->GetGameObject();
  if (c.equipStep) {
    ASSERT_TRUE(RunUntil([&] { return Lifted(equip); }));
    ASSERT_TRUE(TapOn(equip));
    const auto slots = Tactics().EquipmentTacticsDataList();
    // Looks for the taught tactics anywhere among the slots, so the test does not depend on which
    // free slot the dialog picks.
    EXPECT_NE(std::find(slots.begin(), slots.end(), Tactics().GetTacticsStatusData(taught)), slots.end());
  }
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_3());
  // Holds for both kinds of row: where the equip step ran, the button has been dropped again, and
  // where no slot was free, it was not in front when the text came.
  EXPECT_FALSE(Lifted(equip));
  EXPECT_TRUE(Lifted(&TacticsDialog().GetGameObject())) << "the dialog in front while it is told";
}

// NoneEquipped teaches index 1, the first one owned. TheOneSlotFull passes over index 0 because it
// is in a slot, and has no room to equip index 1. EveryOwnedOneEquipped falls back on the first
// owned one. ASecondSlotFree is the full-slot state with strategy level 10, which opens another
// slot, so the equip step returns.
INSTANTIATE_TEST_SUITE_P(Tactics, TacticsChoiceTest,
                         ::testing::Values(ChoiceCase{"NoneEquipped", {{1, 1}, {2, 1}}, {}, 0, 1, true},
                                           ChoiceCase{"TheOneSlotFull", {{0, 1}, {1, 1}, {2, 1}}, {0}, 0, 1, false},
                                           ChoiceCase{"EveryOwnedOneEquipped", {{1, 1}}, {1}, 0, 1, false},
                                           ChoiceCase{"ASecondSlotFree", {{0, 1}, {1, 1}}, {0}, 10, 1, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// levelUp is what the number of copies should lead to: a single copy cannot raise the tactics, 40
// can.
struct LevelUpCase {
  const char* what;
  int copies;
  bool levelUp;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const LevelUpCase& c, std::ostream* os) { *os << c.what; }
};
class TacticsLevelUpTest : public EquipTutorialBed, public ::testing::WithParamInterface<LevelUpCase> {};

// Follows the tutorial through the dialog, the close button, the optional level-ups and the last
// two texts, and checks that the list is usable again at the end.
TEST_P(TacticsLevelUpTest, TheCloseFingerSitsRightOfTheButtonThenTheLevelUpsFollowOnlyWhenPossible) {
  const LevelUpCase& c = GetParam();
  Open({TutorialType::TacticsTutorial}, TacticsState({{0, c.copies}}, {}, false, 0));
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  const int32_t taught = ToTaughtCell();
  ASSERT_TRUE(TapOn(&CellOf(taught)->GetGameObject()));
  GameObject* equip = &TacticsDialog().EquipButton()->GetGameObject();
  ASSERT_TRUE(RunUntil([&] { return Lifted(equip); }));
  ASSERT_TRUE(TapOn(equip));
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_3());
  ReadAndTap();
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_4());
  ReadAndTap();
  GameObject* close = &TacticsDialog().CloseButton()->GetGameObject();
  ASSERT_TRUE(RunUntil([&] { return Lifted(close); }));
  const auto offset = FingerOffset(*close);
  // The finger sits 15 units to the right of the close button, turned by 90 degrees, where the
  // other controls checked here have it above or below their centre.
  EXPECT_FLOAT_EQ(offset.x, 15);
  EXPECT_FLOAT_EQ(offset.y, 0);
  EXPECT_FLOAT_EQ(FingerAngle(), 90);
  EXPECT_FALSE(SunburstShown());
  ASSERT_TRUE(TapOn(close));
  ASSERT_TRUE(RunUntil([&] { return !TacticsDialog().GetGameObject().ActiveInHierarchy(); }));
  // The long press was blocked while the dialog was being taught, and is given back once the
  // dialog has closed.
  EXPECT_TRUE(CellOf(taught)->IsPressEnabled());

  GameObject* all = &TacticsTab().AllLevelUpButton()->GetGameObject();
  if (c.levelUp) {
    ASSERT_TRUE(RunUntil([&] { return Lifted(all); }));
    EXPECT_FLOAT_EQ(FingerOffset(*all).y, 30);
    EXPECT_FLOAT_EQ(FingerAngle(), 180);
    ASSERT_TRUE(TapOn(all));
    // One tap must use up all the levels the copies allow. If one were left, the tutorial could go
    // on asking for the same button.
    EXPECT_FALSE(Tactics().TacticsStatusDataList().at(0)->IsPossibleLevelUp());
  }
  GameObject* point = &TacticsTab().ItemPointLevelUpButton()->GetGameObject();
  // The number of point level-ups depends on the player's points, so the condition is read anew on
  // each pass, and there may be no pass at all. The limit of 50 ends the test should the points
  // not run out.
  for (int i = 0; i < 50 && Tactics().IsPossibleItemPointLevelUp(); ++i) {
    ASSERT_TRUE(RunUntil([&] { return Lifted(point); }));
    ASSERT_TRUE(TapOn(point));
  }
  // Text 5 may come only after both kinds of level-up are exhausted or were not possible to begin
  // with.
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_5());
  EXPECT_FALSE(Lifted(all));
  ReadAndTap();
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_6());
  ReadAndTap();
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::TacticsTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_TRUE(TacticsTab().ReinforceIconScroll()->Scroll()->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Tactics, TacticsLevelUpTest,
                         ::testing::Values(LevelUpCase{"OneCopy", 1, false}, LevelUpCase{"CopiesForLevels", 40, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TacticsTutorialTest, ASceneEndedMidwayRecordsNothingAndTheNextPlaysItFromItsStart) {
  Open({TutorialType::TacticsTutorial}, TacticsState({{0, 1}}, {}, false, 0));
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  ToTaughtCell();
  // Opens the next scene without a setup: the copies, the unlocked content and the other
  // tutorials' records must come from what the first scene kept.
  OpenScene();
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::TacticsTutorial));
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  // The start is text 2 here and not text 1, because TacticsState had the summon drawn before.
  EXPECT_EQ(Narration(), Texts::TacticsTutorial_2());
}

// ---- hidden treasure ----

class HiddenTreasureTutorialTest : public EquipTutorialBed {
 protected:
  // The weapon content open and the treasure tab with it; `fragments` held, the first
  // treasure owned when asked.
  Setup TreasureState(int fragments, bool owned) {
    // `this` is captured beside the copied values because RaiseHero belongs to the fixture. The
    // returned function must therefore run while the test object lives.
    return [=, this](PlayerDataManager& p) {
      // This release value is a hero level, while WeaponContent below is a mission number. That is
      // why one goes through RaiseHero and the other through Unlock.
      RaiseHero(static_cast<int32_t>(ReleaseContentDefine::HiddenTreasureContent.Value));
      if (fragments > 0) Item(p, ItemType::HiddenTreasureFragment).Add(fragments, Orvane::PaymentType::Free);
      if (owned) p.GetHiddenTreasureStatusController().HiddenTreasureStatusDataList().front()->Open();
      Unlock(p, ReleaseContentDefine::WeaponContent());
    };
  }
  // The first owned treasure in list order: the one the script teaches.
  Orvane::HiddenTreasureStatusData& FirstTreasure() const {
    // Looked up when needed and not stored, because a release draws its treasure at random. With
    // none owned it falls back on the first of the list, so there is a reference to return.
    for (const auto& t : Treasures().HiddenTreasureStatusDataList())
      if (t->Has()) return *t;
    return *Treasures().HiddenTreasureStatusDataList().front();
  }
  // From text 1 through the channel and the tab.
  void ToTreasureTab() {
    // The bar button is lifted while text 1 still stands. The text is therefore compared but not
    // tapped away, and the tap goes straight to the bar.
    ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle() && Lifted(BarButton(ChannelType::HeroStatus)); }));
    EXPECT_EQ(Narration(), Texts::HiddenTreasureTutorial_1());
    ASSERT_TRUE(TapOn(BarButton(ChannelType::HeroStatus)));
    ASSERT_TRUE(RunUntil([&] { return Tutorials().BackBlackUnmask()->Enabled(); }));
    // Text 1 stays up at 298, and in this layout its window lies over the channel's tab
    // row: the tab is pressed as its button rather than by a finger through the hole.
    HeroChannel().HiddenTreasureButton()->OnClick();
    RunFor(0.5);
    ASSERT_EQ(HeroChannel().NowType(), UIHeroStatusManager::DialogType::HiddenTreasure);
  }
  // Texts 3 and 4, the group, the select and the equip, texts 5 and 6.
  void EquipAndEnd() {
    EXPECT_EQ(Narration(), Texts::HiddenTreasureTutorial_3());
    ReadAndTap();
    EXPECT_EQ(Narration(), Texts::HiddenTreasureTutorial_4());
    ReadAndTap();
    Orvane::HiddenTreasureStatusData& treasure = FirstTreasure();
    // Stays null if no button has the treasure's group number. Lifted then answers false and the
    // wait below fails the test.
    GameObject* group = nullptr;
    for (const auto& b : TreasureTab().HiddenTreasureGroupButtonList())
      if (b.Get()->GroupNumber() == treasure.Group()) group = &b.Get()->GetGameObject();
    ASSERT_TRUE(RunUntil([&] { return Lifted(group); }));
    ASSERT_TRUE(TapOn(group));
    Orvane::MainGame::UIHeroStatus::HiddenTreasureDialog& dialog = *TreasureTab().GetHiddenTreasureDialog();
    ASSERT_TRUE(dialog.GetGameObject().ActiveInHierarchy());
    // The dialog may open with the wanted treasure already selected, and then there is no select
    // step. Otherwise its button is lifted and tapped before the equip button.
    if (dialog.SelectData() != &treasure) {
      GameObject* select = nullptr;
      for (const auto& b : dialog.HiddenTreasureSelectEquipButtonList())
        if (b.Get()->GetHiddenTreasureStatusData() == &treasure) select = &b.Get()->GetGameObject();
      ASSERT_TRUE(RunUntil([&] { return Lifted(select); }));
      ASSERT_TRUE(TapOn(select));
    }
    GameObject* equip = &dialog.EquipButton()->GetGameObject();
    ASSERT_TRUE(RunUntil([&] { return Lifted(equip); }));
    ASSERT_TRUE(TapOn(equip));
    const auto& worn = Treasures().EquipDataList();
    // Compares addresses, so it is this very treasure that must be worn, not another of the same
    // group.
    EXPECT_NE(std::find(worn.begin(), worn.end(), &treasure), worn.end());
    EXPECT_EQ(Narration(), Texts::HiddenTreasureTutorial_5());
    ReadAndTap();
    EXPECT_EQ(Narration(), Texts::HiddenTreasureTutorial_6());
    ReadAndTap();
    ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::HiddenTreasureTutorial); }));
    EXPECT_FALSE(Tutorials().IsStopBattle());
  }
};

TEST_F(HiddenTreasureTutorialTest, AnOwnedTreasureSkipsTheUnlockAndKeepsTheNarrationOpenFromText2To3) {
  Open({TutorialType::HiddenTreasureTutorial}, TreasureState(10, true));
  ToTreasureTab();
  EXPECT_EQ(Narration(), Texts::HiddenTreasureTutorial_2());
  Orvane::BaseDialog* narration = Tutorials().TutorialDialog();
  TapNarration();
  // 30 frames of a sixtieth make half a second. The dialog is checked before each one, so closing
  // and reopening between the two texts would be caught.
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(narration->IsOpen()) << "the narration stays open on to text 3";
    Frame(1.0 / 60);
  }
  EXPECT_FALSE(Lifted(&TreasureTab().GetTreasureButton()->GetGameObject()));
  EquipAndEnd();
}

TEST_F(HiddenTreasureTutorialTest, WithoutATreasureTheReleaseButtonIsLiftedAndTheScriptWaitsOutItsPresentation) {
  // Exactly the base price of one release, so the button can be used once.
  const int cost = static_cast<int>(Orvane::HiddenTreasureStatusController::OpenFragmentBaseCount);
  Open({TutorialType::HiddenTreasureTutorial}, TreasureState(cost, false));
  ToTreasureTab();
  EXPECT_EQ(Narration(), Texts::HiddenTreasureTutorial_2());
  ReadAndTap();
  GameObject* release = &TreasureTab().GetTreasureButton()->GetGameObject();
  ASSERT_TRUE(RunUntil([&] { return Lifted(release); }));
  EXPECT_FLOAT_EQ(FingerOffset(*release).y, -20);
  ASSERT_TRUE(TapOn(release));
  Orvane::MainGame::UIHeroStatus::HiddenTreasureReleaseAnimation& shown = *TreasureTab().GetReleaseAnimation();
  ASSERT_TRUE(shown.GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(DialogStands()) << "no text over the presentation";
  // The condition also acts: each poll taps the presentation while it is shown and then looks
  // again, so the wait ends in the same poll in which a tap closes it.
  ASSERT_TRUE(RunUntil([&] {
    if (shown.GetGameObject().ActiveInHierarchy()) shown.OnTap();
    return !shown.GetGameObject().ActiveInHierarchy();
  }));
  // Works for whichever treasure the release gave, since EquipAndEnd asks FirstTreasure for it and
  // finds its group from there.
  EquipAndEnd();
}

// With 10 fragments the tutorial can start at once. With 0 it has to wait for a change of the
// count.
struct FragmentCase {
  const char* what;
  int held;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.what; }
};
class FragmentWaitTest : public HiddenTreasureTutorialTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(FragmentWaitTest, EndsOnTheFirstChangeOfTheShownCount) {
  const FragmentCase& c = GetParam();
  Open({TutorialType::HiddenTreasureTutorial}, TreasureState(c.held, false));
  if (c.held == 0) {
    RunFor(1);
    EXPECT_FALSE(Tutorials().IsStopBattle()) << "waiting for fragments";
    // The script is not yet among the playing ones, so the wait comes before its start and leaves
    // the turn free for other tutorials.
    EXPECT_TRUE(Tutorials().PlayingScripts().empty());
    // A gain spent again at once still ends the wait.
    Orvane::ItemStatusData& fragments = Item(Player(), ItemType::HiddenTreasureFragment);
    fragments.Add(5, Orvane::PaymentType::Free);
    // The count goes from 0 to 5 and back to 0 before a frame has run. A script that compared the
    // count from frame to frame would miss this, so the test holds only if the change itself is
    // noticed.
    ASSERT_TRUE(fragments.Use(5));
  }
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::HiddenTreasureTutorial);
}

INSTANTIATE_TEST_SUITE_P(HiddenTreasure, FragmentWaitTest,
                         ::testing::Values(FragmentCase{"FragmentsHeld", 10}, FragmentCase{"NoneHeld", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HiddenTreasureTutorialTest, WithTutorialsOffItIsRecordedOnlyOnceTheFragmentConditionIsMet) {
  // Tutorials are switched off first, and then the function made by TreasureState is called on the
  // spot, so the content unlocks with the switch already set.
  Open({TutorialType::HiddenTreasureTutorial}, [&](PlayerDataManager& p) {
    p.GetTutorialDataController().SetPlayTutorial(false);
    TreasureState(0, false)(p);
  });
  RunFor(1);
  // The content is open by now and only the fragments are missing, so this shows that the switch
  // does not bypass the fragment condition.
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::HiddenTreasureTutorial));
  Item(Player(), ItemType::HiddenTreasureFragment).Add(5, Orvane::PaymentType::Free);
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::HiddenTreasureTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "recorded without playing";
}

// ---- the tactics road of its ui-script ----

class TacticsRoadTest : public EquipTutorialBed {};

TEST_F(TacticsRoadTest, TheTacticsTutorialPlaysByTappingFromTheDrawToTheLastText) {
  // As tutorial-tactics.steps prepares it: the first tactics owned, gems for a draw.
  Open({TutorialType::TacticsTutorial}, [&](PlayerDataManager& p) {
    // A fixed seed makes the draw give the same result on each run, so a fixed script can follow
    // what appears on the screen.
    p.GetGachaDataController().GetGachaData(Orvane::GachaType::Tactics)->SaveData()->SetSeed(1234);
    // One copy of the first tactics, empty slots, no earlier draw and 1000 gems: the state that
    // leads through the draw part and on to the equip step.
    TacticsState({{0, 1}}, {}, true, 1000)(p);
  });
  ASSERT_TRUE(PlayInScene("tutorial-tactics.txt"));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::TacticsTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_GT(Player().GetGachaDataController().GetGachaData(Orvane::GachaType::Tactics)->TotalCount(), 0);
  const auto slots = Tactics().EquipmentTacticsDataList();
  // The first tactics in a slot shows that it was taught and equipped, although the draw may have
  // added others to the list.
  EXPECT_NE(std::find(slots.begin(), slots.end(), Tactics().TacticsStatusDataList().at(0).get()), slots.end());
}

// ---- the hidden-treasure road of its ui-script ----

class HiddenTreasureRoadTest : public HiddenTreasureTutorialTest {};

TEST_F(HiddenTreasureRoadTest, TheHiddenTreasureTutorialPlaysByTappingFromTheTabToTheEquip) {
  // As tutorial-hidden-treasure.steps prepares it: the first treasure released, fragments
  // held. (The release draws at random, so a script cannot follow it to its group.)
  const int cost = static_cast<int>(Orvane::HiddenTreasureStatusController::OpenFragmentBaseCount);
  // With a treasure already owned the release step is left out, so the fragments are there to
  // satisfy the start condition, not to be spent.
  Open({TutorialType::HiddenTreasureTutorial}, TreasureState(cost, true));
  ASSERT_TRUE(PlayInScene("tutorial-hidden-treasure.txt"));
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::HiddenTreasureTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
  // No release takes place on this road, so this is the treasure that the setup opened, the first
  // of the list.
  Orvane::HiddenTreasureStatusData& treasure = FirstTreasure();
  const auto& worn = Treasures().EquipDataList();
  EXPECT_NE(std::find(worn.begin(), worn.end(), &treasure), worn.end());
}

}  // namespace
}  // namespace orvane_tutorial_test
