// The knowledge, guardian and guardian-orb tutorials, tapped through the overlay as a
// finger would, and the two guardian gifts: given once ever, also when the scene ends in
// the narration right after the recording.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/ui/TestDriver.h"
#include "screens/comrade/ComradeDialogs.h"
#include "screens/comrade/ComradeIconButton.h"
#include "screens/comrade/GetComradeAnimation2.h"
#include "screens/comrade/GuardianStatusIcon.h"
#include "screens/comrade/UIComradeContent.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIGuardianContent.h"
#include "screens/hero/status/GuardianStatusDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/FeatureTutorialBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace orvane_tutorial_test {
namespace {

using BattleType = Orvane::MainGame::MainGameManager::BattleType;
using ComradeTab = Orvane::UIComradeStatusManager::DialogType;
using Orvane::ChannelType;
using Orvane::PlayerDataManager;
namespace Texts = Orvane::ScriptLocalization::Tutorial;

// The gift tests count this guardian's quantity: the guardian tutorial adds five of it, so a save
// that starts with 1 ends at 6.
constexpr int32_t FirstGuardian = 600001;
// Owned beside the first one where a test must tell the last owned guardian, which the tutorial
// points at, from the guardian given as the gift.
constexpr int32_t ThirdGuardian = 600003;

// Begin prepares the save and opens the scene; after that a test alternates between reading the
// narration and tapping what is lifted. The accessors look their objects up at each call and keep
// nothing, so they still work after a test has left the scene and opened it again. References that
// a test stored itself do not get that renewal.
class ComradeTutorials : public FeatureTutorialBed {
 protected:
  // Every other tutorial recorded, so only the one a test looks at takes the screen.
  static void OnlyThese(PlayerDataManager& p, std::initializer_list<TutorialType> playing) {
    // Only completions are added here. A listed type keeps the state it has, so a test that wants
    // it unplayed relies on the fresh account from Begin.
    Orvane::TutorialDataController& t = p.GetTutorialDataController();
    for (const TutorialManager::Entry& e : TutorialManager::Entries())
      if (std::find(playing.begin(), playing.end(), e.type) == playing.end()) t.SetTutorialComplete(e.type);
  }
  // The order matters: the account needs the master data, and the mission number has to be stored
  // before the scene opens. The callback more runs after OnlyThese, so it has the last word on
  // completion bits as well as on items and comrades.
  void Begin(std::initializer_list<TutorialType> playing, const std::function<void(PlayerDataManager&)>& more = {}) {
    LoadMasterData();
    MakeAccount();
    // Past the mission that opens the comrade channel.
    Orvane::Data::DataStore::Quest::SaveMissionNumber(
        static_cast<int32_t>(Orvane::ReleaseContentDefine::ComradeContent().Value) + 1);
    OpenScene([&](PlayerDataManager& p) {
      OnlyThese(p, playing);
      if (more) more(p);
    });
    // Tests start from a running battle, so a later IsStopBattle can be put down to a tutorial
    // taking the screen.
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  }

  Orvane::UIComradeStatusManager& Screen() const { return *Manager().SceneObjects().uIComradeStatusManager; }
  Orvane::UIComradeContent& Content() const { return Screen().Content(); }
  Orvane::MainGame::UIComradeStatus::UIGuardianContent& GuardianList() const { return *Screen().GuardianContent(); }
  Orvane::MainGame::UI::GuardianStatusDialog& GuardianDialog() const { return *GuardianList().GuardianStatusDialog(); }
  Orvane::ChannelButtonManager& Bar() const { return *Hud().ChannelBar(); }
  Orvane::GuardianStatusController& Guardians() const { return Player().GetGuardianStatusController(); }
  Orvane::ItemStatusData& Orbs() const {
    return *Player().GetItemStatusController().GetItemStatusData(Orvane::ItemType::GuardianOrb);
  }
  // The same list entry that OpenComrade prepares, so a test may set it up in Begin's callback and
  // look at it here afterwards.
  Orvane::ComradeStatusData& FirstComrade() const {
    return Player().GetComradeStatusController().ComradeStatusDataList().front();
  }
  // Returns null when the HUD has no such control or the control lacks the component. The first
  // guardian test asserts on that before it uses the dialog.
  Orvane::ItemRewardDialog* RewardDialog() const {
    GameObject* o = Hud().Control("itemRewardDialog");
    return o != nullptr ? o->GetComponent<Orvane::ItemRewardDialog>() : nullptr;
  }
  GameObject& BarButton(ChannelType type) const { return *Bar().GetButton(type); }

  // Walks up the parents and puts each name in front, which gives the root-first path the test
  // driver taps by: an object Ok under Dialog under Canvas becomes Canvas/Dialog/Ok.
  static std::string PathOf(const GameObject& o) {
    std::string path = o.Name();
    for (const GameObject* p = o.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
  }
  // Lifted above the overlay, or shown through its hole.
  bool Lifted(const GameObject& o) const {
    const platform::ui::HoleMask* hole = Tutorials().BackBlackUnmask();
    const platform::ui::RectTransform* target = hole->Target();
    // A LiftOrder of -1 means not lifted. The hole counts only while it is enabled and its target
    // is this very object, compared by address, so a parent or child of the target does not pass.
    return LiftOrder(o) != -1 || (hole->Enabled() && target != nullptr && &target->GetGameObject() == &o);
  }
  // Waits until the control is lifted, then taps it through the hit test.
  void TapLifted(const GameObject& control) {
    // The message carries the channel, tab and narration because a control that never lifts
    // usually means that the tutorial stands at another step than the test expects.
    ASSERT_TRUE(RunUntil([&] { return Lifted(control); }))
        << PathOf(control) << " is never lifted; lifted " << Tutorials().LiftedCount() << " channel "
        << static_cast<int>(Bar().CurrentChannelType()) << " screen " << Screen().GetGameObject().ActiveInHierarchy()
        << " tab " << static_cast<int>(Screen().NowType()) << " text " << Tutorials().TutorialText()->Text();
    // The driver has no loop of its own; it advances the game through this callback, one frame of
    // 1/60 second at a time.
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    const std::string path = PathOf(control);
    // Lifted does not yet mean reachable. WhyUnreachable gives an empty string once a tap would
    // land on the control, so the tap waits for that and not just for the highlight.
    ASSERT_TRUE(RunUntil([&] { return driver.WhyUnreachable(path).empty(); })) << driver.WhyUnreachable(path);
    const auto tapped = driver.Tap(path);
    ASSERT_TRUE(tapped.ok) << tapped.reason;
    // The highlight ends once what the tap did is seen.
    ASSERT_TRUE(RunUntil([&] { return !Lifted(control); })) << path << " stays lifted after its tap";
  }
  // The narration once it stands typed out.
  std::string Narration() {
    // Both conditions are needed: the dialog can stand while its text is still being typed. EXPECT
    // is used because gtest's ASSERT macros need a function that returns void, and this one
    // returns the text.
    EXPECT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); }));
    return Tutorials().TutorialText()->Text();
  }
  // A wrong text is reported but still tapped away, so the later steps run too. Declaring this
  // overload would hide those of the base class, which is why the using declaration follows.
  void ReadAndTap(const std::string& text) {
    EXPECT_EQ(Narration(), text);
    TapNarration();
  }
  using FeatureTutorialBed::ReadAndTap;

  // The comrade evolves once and its direction plays to its end.
  void Evolve(Orvane::ComradeStatusData& comrade) {
    // The old count is read first, since the direction is started with the count before the
    // evolution. A comrade at 0 gets Evolution(1) and then a direction that starts from 0.
    const int32_t last = comrade.EvolutionCount();
    comrade.Evolution(last + 1);
    Content().StartComradeEvolutionAnimation(last, comrade, {});
    ASSERT_TRUE(RunUntil([&] { return Content().GetComradeAnimation()->IsShown(); }));
    RunFor(0.3);
    // The close is asked for again at each check, so a request that has no effect yet does not end
    // the wait. The loop stops only when the animation is no longer shown.
    ASSERT_TRUE(RunUntil([&] {
      Content().CloseEvolutionAnimation();
      return !Content().GetComradeAnimation()->IsShown();
    }));
  }
  static void OpenComrade(PlayerDataManager& p) {
    Orvane::ComradeStatusData& c = p.GetComradeStatusController().ComradeStatusDataList().front();
    if (!c.IsOpen()) c.Open();
  }
  Orvane::ComradeIconButton& IconOf(const Orvane::ComradeStatusData& comrade) const {
    // The match is by the address of the status data, not by list position. Without a match the
    // failure is recorded and the first icon is returned, because the function has to return a
    // valid reference.
    for (Orvane::ComradeIconButton* b : Content().ComradeIconButtonList())
      if (b->StatusData() == &comrade) return *b;
    ADD_FAILURE() << "no icon";
    return *Content().ComradeIconButtonList().front();
  }
  // The knowledge steps after the tab: the icon (none when the comrade is already the
  // selected one), the select dialog and its two texts.
  void ToKnowledgeTexts(Orvane::ComradeStatusData& comrade, bool iconGuided) {
    if (iconGuided) TapLifted(IconOf(comrade).GetGameObject());
    // Holds for both ways in: the icon tap has just selected the comrade, or it was the selected
    // one all along. The dialog opened next would otherwise be about another comrade.
    ASSERT_EQ(Content().SelectStatusData(), &comrade);
    TapLifted(Content().ChangeKnowledgeButton()->GetGameObject());
    ASSERT_TRUE(Content().GetKnowledgeSelectDialog()->IsShown());
    ReadAndTap(Texts::KnowledgeTutorial_2());
    ReadAndTap(Texts::KnowledgeTutorial_3());
  }
  void ExpectScreenGivenBack(TutorialType type) {
    // Both conditions are awaited because the tutorials with a gift record themselves while they
    // still hold the battle. Completion alone would let the checks below run too early.
    ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(type) && !Tutorials().IsStopBattle(); }));
    EXPECT_FALSE(Tutorials().IsStopBattle());
    EXPECT_FALSE(Progress().IsTutorial());
    EXPECT_FALSE(BackKey().IsDefaultBackkey());
    EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  }
};

// ---- knowledge ----

TEST_F(ComradeTutorials, KnowledgeOpenedAtStartPlaysAtOnceAndTeachesTheSelect) {
  // The second comrade, not the one the list selects first.
  Begin({TutorialType::KnowledgeTutorial}, [](PlayerDataManager& p) {
    OpenComrade(p);
    Orvane::ComradeStatusData& second = p.GetComradeStatusController().ComradeStatusDataList()[1];
    second.Open();
    second.Evolution(1);
  });
  Orvane::ComradeStatusData& comrade = Player().GetComradeStatusController().ComradeStatusDataList()[1];
  // The icon step exists only for a comrade that is not selected yet, so this has to hold for
  // ToKnowledgeTexts to be called with iconGuided true.
  ASSERT_NE(Content().SelectStatusData(), &comrade);
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); })) << "no evolution to wait for";
  EXPECT_TRUE(BackKey().IsDefaultBackkey());
  EXPECT_EQ(Narration(), Texts::KnowledgeTutorial_1());
  TapLifted(BarButton(ChannelType::ComradeStatus));
  ASSERT_TRUE(RunUntil([&] { return Screen().GetGameObject().ActiveInHierarchy(); }));
  EXPECT_FALSE(Lifted(Screen().ComradeButton()->GetGameObject())) << "the channel opens on its comrade tab";
  ToKnowledgeTexts(comrade, true);

  Orvane::KnowledgeSelectDialog& dialog = *Content().GetKnowledgeSelectDialog();
  // Entry 1 is the knowledge the tutorial has the player pick after one evolution. It must start
  // unselected, or the IsSelect checks after the tap and after the OK button would prove nothing.
  const Orvane::KnowledgeStatusData* taught = comrade.KnowledgeStatusDataList()[1].get();
  ASSERT_FALSE(taught->IsSelect());
  Orvane::KnowledgeSelectButton* entry = nullptr;
  // The button is found by the data it shows, so the test does not depend on the order of the
  // buttons in the dialog.
  for (Orvane::KnowledgeSelectButton* b : dialog.SelectButtonList())
    if (b->StatusData() == taught) entry = b;
  ASSERT_NE(entry, nullptr);
  // Reading all three texts does not record the tutorial while there is still a knowledge to
  // select; the select and OK steps come first.
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::KnowledgeTutorial));
  TapLifted(entry->GetGameObject());
  EXPECT_TRUE(taught->IsSelect());
  TapLifted(dialog.OkButton()->GetGameObject());
  ExpectScreenGivenBack(TutorialType::KnowledgeTutorial);
  EXPECT_TRUE(taught->IsSelect()) << "kept by the OK button";
}

// Where the player stands when an evolution opens the first knowledge.
struct KnowledgeWay {
  const char* name;
  // Where the player stands at the evolution. The tab is set on the comrade screen in each case,
  // even when the player then leaves for another channel.
  ChannelType channel;
  ComradeTab tab;
  // The two flags are the expected result: whether the tutorial asks for a tap on the channel
  // button, and whether it asks for one on the comrade tab.
  bool channelGuided;
  bool tabGuided;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const KnowledgeWay& c, std::ostream* os) { *os << c.name; }
};
class KnowledgeWays : public ComradeTutorials, public ::testing::WithParamInterface<KnowledgeWay> {};

TEST_P(KnowledgeWays, OnlyWhatIsMissingOfTheWayToTheComradeTabIsGuided) {
  const KnowledgeWay& c = GetParam();
  Begin({TutorialType::KnowledgeTutorial}, [](PlayerDataManager& p) {
    OpenComrade(p);
    p.GetGuardianStatusController().AddItem(FirstGuardian, 1);
  });
  Orvane::ComradeStatusData& comrade = FirstComrade();
  // The comrade channel is opened first in each case, since that is how the wanted tab gets set. A
  // player in the shop thus leaves the guardian tab behind, and needs both guided steps later.
  Bar().ForceChangeChannel(ChannelType::ComradeStatus, static_cast<int>(c.tab), -1);
  Frame(1.0 / 60);
  ASSERT_EQ(Screen().NowType(), c.tab);
  if (c.channel != ChannelType::ComradeStatus) Bar().ForceChangeChannel(c.channel, -1, -1);
  // Half a second of frames gives the tutorial time to start if it were going to, so the check
  // that it has not is worth something.
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "no opened knowledge yet";
  Evolve(comrade);
  // Opens the select dialog on purpose, so that the check below can see the tutorial close it.
  if (c.tab == ComradeTab::Comrade) {
    Content().GetKnowledgeSelectDialog()->OpenDialog(comrade);
    ASSERT_TRUE(Content().GetKnowledgeSelectDialog()->IsShown());
  }
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));

  // With nothing to guide, the first text goes on by a tap on the narration. In the guided cases
  // the tap on the lifted control does that, so the text is only read there.
  if (!c.channelGuided && !c.tabGuided) {
    EXPECT_FALSE(Content().GetKnowledgeSelectDialog()->IsShown()) << "the content's dialogs close";
    EXPECT_EQ(Tutorials().LiftedCount(), 0u);
    ReadAndTap(Texts::KnowledgeTutorial_1());
  }
  if (c.channelGuided) {
    EXPECT_EQ(Bar().CurrentChannelType(), ChannelType::LevelUpStatus) << "the bar went home";
    EXPECT_EQ(Narration(), Texts::KnowledgeTutorial_1());
    TapLifted(BarButton(ChannelType::ComradeStatus));
  }
  // The shop case comes through here as well, after its channel tap: the same first text still
  // stands while the comrade tab is lifted.
  if (c.tabGuided) {
    EXPECT_FALSE(Lifted(BarButton(ChannelType::ComradeStatus)));
    EXPECT_EQ(Narration(), Texts::KnowledgeTutorial_1());
    TapLifted(Screen().ComradeButton()->GetGameObject());
    EXPECT_EQ(Screen().NowType(), ComradeTab::Comrade);
  }
  // No icon step here, because the evolved comrade is the first in the list and already selected.
  ToKnowledgeTexts(comrade, false);
  // The select follows, as in the first test.
  ASSERT_TRUE(RunUntil([&] { return Tutorials().LiftedCount() == 1; }));
}

// The last argument turns the name field into the end of the test name, as in Starts/KnowledgeWays
// with InTheShop at its end. gtest wants these names unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Starts, KnowledgeWays,
    ::testing::Values(KnowledgeWay{"OnTheComradeTab", ChannelType::ComradeStatus, ComradeTab::Comrade, false, false},
                      KnowledgeWay{"OnTheGuardianTab", ChannelType::ComradeStatus, ComradeTab::Guardian, false, true},
                      KnowledgeWay{"InTheShop", ChannelType::Shop, ComradeTab::Guardian, true, true}),
    [](const ::testing::TestParamInfo<KnowledgeWay>& info) { return std::string(info.param.name); });

struct NothingToSelect {
  const char* name;
  // The evolution count the comrade starts with, and the knowledge indexes put into effect after
  // it.
  int32_t evolutions;
  std::vector<int32_t> selected;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const NothingToSelect& c, std::ostream* os) { *os << c.name; }
};
class KnowledgeNothingToSelect : public ComradeTutorials, public ::testing::WithParamInterface<NothingToSelect> {};

TEST_P(KnowledgeNothingToSelect, EndsAfterTheThirdText) {
  const NothingToSelect& c = GetParam();
  Begin({TutorialType::KnowledgeTutorial}, [&](PlayerDataManager& p) {
    OpenComrade(p);
    Orvane::ComradeStatusData& comrade = p.GetComradeStatusController().ComradeStatusDataList().front();
    // The evolution comes before the indexes are added, and each AddKnowledgeIndex has to succeed,
    // or the comrade would not reach the state the case is named for.
    comrade.Evolution(c.evolutions);
    for (int32_t index : c.selected) ASSERT_TRUE(comrade.AddKnowledgeIndex(index));
  });
  Orvane::ComradeStatusData& comrade = FirstComrade();
  // The precondition of both cases: nothing more can be selected, so the tutorial has no entry and
  // no OK button to guide to and ends with the texts.
  ASSERT_TRUE(comrade.IsMaxSelectKnowledge());
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  TapLifted(BarButton(ChannelType::ComradeStatus));
  ToKnowledgeTexts(comrade, false);
  ExpectScreenGivenBack(TutorialType::KnowledgeTutorial);
  EXPECT_TRUE(Content().GetKnowledgeSelectDialog()->IsShown()) << "no OK step: the dialog stays for the player";
}

// Two ways to the same state: one evolution with index 1 in effect, or three evolutions with
// indexes 1 and 2 in effect.
INSTANTIATE_TEST_SUITE_P(Comrades, KnowledgeNothingToSelect,
                         ::testing::Values(NothingToSelect{"EveryOpenedKnowledgeInEffect", 1, {1}},
                                           NothingToSelect{"BothSlotsInUse", 3, {1, 2}}),
                         [](const ::testing::TestParamInfo<NothingToSelect>& info) { return std::string(info.param.name); });

TEST_F(ComradeTutorials, KnowledgeWithTutorialsOffIsRecordedAtTheEvolutionWithoutPlaying) {
  Begin({TutorialType::KnowledgeTutorial}, [](PlayerDataManager& p) {
    OpenComrade(p);
    p.GetTutorialDataController().SetPlayTutorial(false);
  });
  // Shows that the switch alone does not record the tutorial when the scene starts. The record
  // comes only after the evolution, and the battle is not stopped for it.
  RunFor(0.3);
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::KnowledgeTutorial)) << "not before its trigger";
  Evolve(FirstComrade());
  ASSERT_TRUE(RunUntil([&] { return Progress().IsTutorialComplete(TutorialType::KnowledgeTutorial); }));
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

// ---- guardian ----

TEST_F(ComradeTutorials, GuardianShowsTheLastOwnedOneSetsItAsMainAndGivesItsGiftOnce) {
  // The orb tutorial is left unplayed too, so the end of the test can show that it does not start
  // without orbs.
  Begin({TutorialType::GuardianTutorial, TutorialType::GuardianOrbTutorial}, [](PlayerDataManager& p) {
    p.GetGuardianStatusController().AddItem(FirstGuardian, 1);
    p.GetGuardianStatusController().AddItem(ThirdGuardian, 1);
  });
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::GuardianTutorial);
  ReadAndTap(Texts::GuardianTutorial_1());
  EXPECT_EQ(Narration(), Texts::GuardianTutorial_2()) << "no main guardian yet";
  TapLifted(BarButton(ChannelType::ComradeStatus));
  TapLifted(Screen().GuardianButton()->GetGameObject());
  Orvane::MainGame::UIComradeStatus::GuardianStatusIcon* cell = GuardianList().CellOf(ThirdGuardian);
  ASSERT_NE(cell, nullptr) << "the list was centred on the last owned guardian";
  EXPECT_FALSE(GuardianList().Scroll()->Enabled()) << "the list stands still";
  // The cell pointer is kept past this tap, because the same cell must take presses again once the
  // tutorial is recorded.
  TapLifted(cell->GetGameObject());
  EXPECT_FALSE(cell->IsPressEnabled()) << "no drag from the taught cell";
  ASSERT_TRUE(RunUntil([&] { return GuardianDialog().GetGameObject().ActiveInHierarchy(); }));
  EXPECT_EQ(GuardianDialog().StatusData()->Id(), ThirdGuardian);
  TapLifted(GuardianDialog().EquipButton()->GetGameObject());
  ASSERT_TRUE(Guardians().IsSetMainGuardian());
  EXPECT_EQ(Guardians().MainGuardian()->Id(), ThirdGuardian);

  EXPECT_EQ(LiftOrder(GuardianDialog().GetGameObject()), Tutorials().GetSortingOrder(false)) << "read over the dialog";
  ReadAndTap(Texts::GuardianTutorial_3());
  // Read before the fourth text is tapped away, since that tap leads to the gift. It is 1 here, so
  // 6 is expected afterwards.
  const int32_t before = Guardians().GetData(FirstGuardian)->Quantity();
  EXPECT_EQ(Narration(), Texts::GuardianTutorial_4());
  TapNarration();
  // Recorded and given in the same step: the frame that sees the one sees the other.
  int32_t atRecording = -1;
  // The quantity is taken inside the condition, in the very check that first sees the record. A
  // gift that came a frame later would leave 1 here instead of 6.
  ASSERT_TRUE(RunUntil([&] {
    if (!Progress().IsTutorialComplete(TutorialType::GuardianTutorial)) return false;
    atRecording = Guardians().GetData(FirstGuardian)->Quantity();
    return true;
  }));
  EXPECT_EQ(atRecording, before + 5);
  EXPECT_TRUE(cell->IsPressEnabled());
  EXPECT_TRUE(GuardianList().Scroll()->Enabled());
  EXPECT_TRUE(Tutorials().IsStopBattle()) << "still playing";

  TapLifted(GuardianDialog().CloseButton()->GetGameObject());
  ReadAndTap(Texts::GuardianTutorial_5());
  Orvane::ItemRewardDialog* reward = RewardDialog();
  ASSERT_NE(reward, nullptr);
  // The dialog counts as open while its opening animation still runs, so both are awaited before
  // its title and items are read.
  ASSERT_TRUE(RunUntil([&] { return reward->IsOpen() && !reward->IsAnimating(); }));
  EXPECT_EQ(reward->TitleText()->Text(), Texts::GuardianTutorial_6());
  ASSERT_EQ(reward->Items().size(), 1u);
  EXPECT_EQ(reward->Items()[0].Id(), FirstGuardian);
  EXPECT_TRUE(Tutorials().IsStopBattle()) << "until the dialog closes";
  // Calls the button's callback directly, without the hit test that TapLifted goes through.
  reward->Button()->ClickCallback()();
  ExpectScreenGivenBack(TutorialType::GuardianTutorial);
  EXPECT_EQ(Guardians().GetData(FirstGuardian)->Quantity(), before + 5) << "the dialog only shows it";

  // The orb tutorial follows, waiting for orbs.
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_FALSE(Progress().IsTutorialComplete(TutorialType::GuardianOrbTutorial));
}

TEST_F(ComradeTutorials, GuardianWithAMainGuardianSetSkipsItsSecondTextAndTheEquipStep) {
  Begin({TutorialType::GuardianTutorial}, [](PlayerDataManager& p) {
    // It is no main tutorial: the switch does not hold it back.
    p.GetTutorialDataController().SetPlayTutorial(false);
    p.GetGuardianStatusController().AddItem(FirstGuardian, 1);
    // The guardian is equipped before the scene opens, so the tutorial finds a main guardian from
    // its first step on.
    ASSERT_TRUE(p.GetGuardianStatusController().AddEquipmentId(FirstGuardian, 0));
  });
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  ReadAndTap(Texts::GuardianTutorial_1());
  // Nothing is tapped between the first text and the channel button: the second text is left out,
  // not just passed quickly.
  ASSERT_TRUE(RunUntil([&] { return Lifted(BarButton(ChannelType::ComradeStatus)); }));
  EXPECT_EQ(Tutorials().TutorialText()->Text(), Texts::GuardianTutorial_1()) << "the first text stays up";
  TapLifted(BarButton(ChannelType::ComradeStatus));
  TapLifted(Screen().GuardianButton()->GetGameObject());
  TapLifted(GuardianList().CellOf(FirstGuardian)->GetGameObject());
  EXPECT_EQ(Narration(), Texts::GuardianTutorial_3());
  EXPECT_FALSE(Lifted(GuardianDialog().EquipButton()->GetGameObject()));
}

// A scene that ends after the recording (a day or language change) keeps the gift; the
// replay after the completion was cleared shows the steps again and gives nothing.
TEST_F(ComradeTutorials, GuardianGiftSurvivesTheSceneEndingInTheNarrationAndAReplayGivesNoMore) {
  Begin({TutorialType::GuardianTutorial}, [](PlayerDataManager& p) {
    p.GetGuardianStatusController().AddItem(FirstGuardian, 1);
    ASSERT_TRUE(p.GetGuardianStatusController().AddEquipmentId(FirstGuardian, 0));
  });
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  ReadAndTap(Texts::GuardianTutorial_1());
  TapLifted(BarButton(ChannelType::ComradeStatus));
  TapLifted(Screen().GuardianButton()->GetGameObject());
  TapLifted(GuardianList().CellOf(FirstGuardian)->GetGameObject());
  ReadAndTap(Texts::GuardianTutorial_3());
  ReadAndTap(Texts::GuardianTutorial_4());
  TapLifted(GuardianDialog().CloseButton()->GetGameObject());
  // The fifth text is read but not tapped, so the scene ends after the gift was given and before
  // the reward dialog had its turn.
  EXPECT_EQ(Narration(), Texts::GuardianTutorial_5());
  EXPECT_EQ(Guardians().GetData(FirstGuardian)->Quantity(), 6);

  platform::engine::Scenes::LoadSceneAsync("Splash");
  // The load runs over several frames, so the old scene must be gone before it is opened again;
  // otherwise the accessors could still reach its objects.
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));
  // OpenScene is called on its own, because Begin would make a new account and lose the save under
  // test. The callback checks the record and the six guardians first and only then clears the
  // completion.
  OpenScene([](PlayerDataManager& p) {
    ASSERT_TRUE(p.GetTutorialDataController().IsTutorialComplete(TutorialType::GuardianTutorial));
    EXPECT_EQ(p.GetGuardianStatusController().GetData(FirstGuardian)->Quantity(), 6) << "the gift was saved";
    p.GetTutorialDataController().SetTutorialReset(TutorialType::GuardianTutorial);
  });
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); })) << "it plays again";
  ReadAndTap(Texts::GuardianTutorial_1());
  TapLifted(BarButton(ChannelType::ComradeStatus));
  TapLifted(Screen().GuardianButton()->GetGameObject());
  TapLifted(GuardianList().CellOf(FirstGuardian)->GetGameObject());
  ReadAndTap(Texts::GuardianTutorial_3());
  ReadAndTap(Texts::GuardianTutorial_4());
  // The replay ends right after the fourth text. With no gift to show, it has no close step, no
  // fifth text and no reward dialog.
  ExpectScreenGivenBack(TutorialType::GuardianTutorial);
  EXPECT_TRUE(GuardianDialog().GetGameObject().ActiveSelf()) << "no close step";
  EXPECT_FALSE(RewardDialog()->IsOpen());
  EXPECT_EQ(Guardians().GetData(FirstGuardian)->Quantity(), 6) << "no second gift";
}

// ---- guardian orbs ----

TEST_F(ComradeTutorials, GuardianOrbWaitsForTheGuardianTutorialsRecordingThenForOrbs) {
  // No guardian is owned here, so the guardian tutorial has nothing to start on, and neither of
  // the two plays.
  Begin({TutorialType::GuardianTutorial, TutorialType::GuardianOrbTutorial});
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle());
  EXPECT_TRUE(Tutorials().PlayingScripts().empty()) << "the orb tutorial waits for the guardian tutorial";

  // Records the guardian tutorial directly instead of playing it. This lifts the first of the two
  // conditions and leaves the missing orbs as the only one.
  Progress().SetTutorialComplete(TutorialType::GuardianTutorial);
  RunFor(0.5);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "no orbs held";
  Orbs().Add(3, Orvane::PaymentType::Free);
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  EXPECT_EQ(Progress().NowTutorialType(), TutorialType::GuardianOrbTutorial);
}

TEST_F(ComradeTutorials, GuardianOrbWithOrbsHeldPlaysAtOnceAndGivesOrbsBeforeTheLevelUp) {
  Begin({TutorialType::GuardianOrbTutorial}, [](PlayerDataManager& p) {
    // Six is what the guardian tutorial leaves behind, 1 owned plus the gift of 5, and it is
    // enough for the level-up that this test goes on to.
    p.GetGuardianStatusController().AddItem(FirstGuardian, 6);
    p.GetItemStatusController().GetItemStatusData(Orvane::ItemType::GuardianOrb)->Add(1, Orvane::PaymentType::Free);
  });
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); })) << "no wait with orbs held";
  ReadAndTap(Texts::GuardianOrbTutorial_1());
  TapLifted(BarButton(ChannelType::ComradeStatus));
  TapLifted(Screen().GuardianButton()->GetGameObject());
  EXPECT_EQ(Narration(), Texts::GuardianOrbTutorial_2());
  // Taken before the second text is tapped away, since that tap leads to the gift: one orb here,
  // 1001 in the check that sees the record.
  const double orbs = static_cast<double>(Orbs().RealQuantity());
  TapNarration();
  double atRecording = -1;
  ASSERT_TRUE(RunUntil([&] {
    if (!Progress().IsTutorialComplete(TutorialType::GuardianOrbTutorial)) return false;
    atRecording = static_cast<double>(Orbs().RealQuantity());
    return true;
  }));
  EXPECT_DOUBLE_EQ(atRecording, orbs + 1000) << "given with the recording";
  ReadAndTap(Texts::GuardianOrbTutorial_3());
  Orvane::ItemRewardDialog* reward = RewardDialog();
  ASSERT_TRUE(RunUntil([&] { return reward->IsOpen() && !reward->IsAnimating(); }));
  EXPECT_EQ(reward->TitleText()->Text(), Texts::GuardianOrbTutorial_4());
  reward->Button()->ClickCallback()();
  Orvane::MainGame::UIComradeStatus::GuardianStatusIcon* cell = GuardianList().CellOf(FirstGuardian);
  ASSERT_NE(cell, nullptr);
  TapLifted(cell->GetGameObject());
  EXPECT_FALSE(cell->IsPressEnabled());
  TapLifted(GuardianDialog().LevelUpButton()->GetGameObject());
  ASSERT_TRUE(RunUntil([&] { return Guardians().GetData(FirstGuardian)->Level() == 2; }));
  // The level rises with the tap itself; one more frame lets the tutorial notice it and give the
  // cell its presses back.
  Frame(1.0 / 60);
  EXPECT_TRUE(cell->IsPressEnabled());
  ReadAndTap(Texts::GuardianOrbTutorial_5());
  ExpectScreenGivenBack(TutorialType::GuardianOrbTutorial);
}

TEST_F(ComradeTutorials, GuardianOrbPlayedAgainAfterItsBitWasClearedSkipsTheGiftAndTheLevelUp) {
  Begin({TutorialType::GuardianOrbTutorial}, [](PlayerDataManager& p) {
    p.GetGuardianStatusController().AddItem(FirstGuardian, 1);
    p.GetItemStatusController().GetItemStatusData(Orvane::ItemType::GuardianOrb)->Add(1, Orvane::PaymentType::Free);
    // Setting and then clearing the completion leaves a tutorial that is unplayed by its bit but
    // was recorded once. The gift must depend on that earlier record, since the bit looks the same
    // as in the test before.
    p.GetTutorialDataController().SetTutorialComplete(TutorialType::GuardianOrbTutorial);
    p.GetTutorialDataController().SetTutorialReset(TutorialType::GuardianOrbTutorial);
  });
  ASSERT_TRUE(RunUntil([&] { return Tutorials().IsStopBattle(); }));
  ReadAndTap(Texts::GuardianOrbTutorial_1());
  TapLifted(BarButton(ChannelType::ComradeStatus));
  TapLifted(Screen().GuardianButton()->GetGameObject());
  const double orbs = static_cast<double>(Orbs().RealQuantity());
  ReadAndTap(Texts::GuardianOrbTutorial_2());
  // The fifth text follows the second directly. The third text, the reward dialog and the cell and
  // level-up steps all belong to the gift and drop out with it.
  ReadAndTap(Texts::GuardianOrbTutorial_5());
  ExpectScreenGivenBack(TutorialType::GuardianOrbTutorial);
  EXPECT_DOUBLE_EQ(static_cast<double>(Orbs().RealQuantity()), orbs);
  EXPECT_FALSE(RewardDialog()->IsOpen());
  EXPECT_EQ(Guardians().GetData(FirstGuardian)->Level(), 1);
}

// ---- the road: tools/ui-scripts/tutorial-guardian.txt from its "in the game scene" line on ----

class GuardianRoad : public ComradeTutorials {};

TEST_F(GuardianRoad, TheGuardianTutorialPlaysByTappingFromAFirstGuardian) {
  // As tutorial-guardian.steps leaves the save.
  Begin({TutorialType::GuardianTutorial, TutorialType::GuardianOrbTutorial},
        [](PlayerDataManager& p) { p.GetGuardianStatusController().AddItem(FirstGuardian, 1); });
  ASSERT_TRUE(PlayInScene("tutorial-guardian.txt"));
  ExpectScreenGivenBack(TutorialType::GuardianTutorial);
  EXPECT_EQ(Guardians().GetData(FirstGuardian)->Quantity(), 6);
  // Compares the data objects themselves, so the main guardian has to be the owned entry and not
  // merely one with an equal id.
  EXPECT_EQ(Guardians().MainGuardian(), Guardians().GetData(FirstGuardian));
}

TEST_F(GuardianRoad, TheKnowledgeTutorialPlaysByTappingFromAFirstEvolution) {
  // As tutorial-knowledge.steps leaves the save: comrade 1 opened and evolved once.
  Begin({TutorialType::KnowledgeTutorial}, [](PlayerDataManager& p) {
    OpenComrade(p);
    p.GetComradeStatusController().ComradeStatusDataList().front().Evolution(1);
  });
  const Orvane::KnowledgeStatusData* taught = FirstComrade().KnowledgeStatusDataList()[1].get();
  ASSERT_FALSE(taught->IsSelect());
  ASSERT_TRUE(PlayInScene("tutorial-knowledge.txt"));
  ExpectScreenGivenBack(TutorialType::KnowledgeTutorial);
  EXPECT_TRUE(taught->IsSelect()) << "selected and kept by the OK button";
}

TEST_F(GuardianRoad, TheGuardianOrbTutorialPlaysByTappingFromAFirstOrb) {
  // As tutorial-guardian-orb.steps leaves the save: the guardian tutorial played, one orb.
  Begin({TutorialType::GuardianOrbTutorial}, [](PlayerDataManager& p) {
    p.GetGuardianStatusController().AddItem(FirstGuardian, 6);
    // The guardian tutorial would have set the main guardian, so a save that has it behind it
    // needs the equipped guardian too.
    ASSERT_TRUE(p.GetGuardianStatusController().AddEquipmentId(FirstGuardian, 0));
    p.GetItemStatusController().GetItemStatusData(Orvane::ItemType::GuardianOrb)->Add(1, Orvane::PaymentType::Free);
  });
  ASSERT_TRUE(PlayInScene("tutorial-guardian-orb.txt"));
  ExpectScreenGivenBack(TutorialType::GuardianOrbTutorial);
  EXPECT_EQ(Guardians().GetData(FirstGuardian)->Level(), 2);
  // Only a lower bound, because the level-up spends some of the 1 + 1000 orbs. Without the gift
  // the count could not be above the single orb of the start.
  EXPECT_GT(static_cast<double>(Orbs().RealQuantity()), 1.0) << "the gift, less the level-up";
}

}  // namespace
}  // namespace orvane_tutorial_test
