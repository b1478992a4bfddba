// The lab tab and the research dialog in the game scene: the completion, the step looks
// of a panel, the consolation draws of failed attempts on a seeded generator, the
// tap-through of the result direction, a dialog destroyed mid-direction, and a step that
// names one item twice.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>

#include "core/ColorDefine.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/ui/TestDriver.h"
#include "screens/content/other/ResearchDialog.h"
#include "screens/content/other/UILabContent.h"
#include "screens/content/other/UIOtherManager.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/GradationController.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ResearchDataController.h"
#include "store/DataStore.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;
using MainGame::UIOther::UILab::ResearchAnimationDialog;
using MainGame::UIOther::UILab::ResearchDialog;
using MainGame::UIOther::UILab::ResearchSpecialMovePanel;
using MainGame::UIOther::UILab::UILabContent;
using Look = ResearchSpecialMovePanel::ResearchButton::Look;

// Lab() opens the lab tab, and the other helpers bring a research into the state a test needs:
// owned, at a level, with its materials, with a boost. Tests select a research and start it, which
// settles the result at once; the direction only shows it and is tapped through state by state.
// Equipment() is read before and after to see what was granted.
class LabScreenTest : public orvane_test::GameSceneBed {
 protected:
  // Goes to the lab by forcing the channel and then its content, with a frame after each so that
  // the change has taken effect before the next step. The test that uses real taps takes its own
  // way.
  UILabContent& Lab() {
    LoadMasterData();
    OpenGameScene();
    EXPECT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
    RunFor(0.5);
    other = Manager().SceneObjects().uIOtherManager;
    EXPECT_NE(other, nullptr);
    parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::Other, 0);
    Frame(1.0 / 60);
    other->ForceChangeContent(UIOtherManager::DialogType::Lab);
    Frame(1.0 / 60);
    return *other->UILabContent();
  }
  ResearchDataController& Researches() { return Player().GetResearchDataController(); }
  ResearchData& ResearchAt(size_t index) { return *Researches().ResearchDataList().at(index); }
  // Gives the first research whose special move has the rarity, or null when none does.
  ResearchData* ResearchOf(RarityType rarity) {
    for (const auto& r : Researches().ResearchDataList())
      if (r->SpecialMoveStatusData().Rarity() == rarity) return r.get();
    return nullptr;
  }
  // Adds a copy only when none is held, so calling it again for the same research changes nothing.
  void Own(ResearchData& r) {
    if (!r.Has()) Player().AddItemReal(r.SpecialMoveStatusData().Id(), 1, PaymentType::Free);
    ASSERT_TRUE(r.Has());
  }
  // Raises only: a research already above the level stays where it is. No materials are spent and
  // nothing is drawn.
  static void SetLevel(ResearchData& r, int level) {
    while (r.Level() < level) r.ResearchLevelUp();
  }
  // What the research's next step asks for, granted to the saved and shown amounts.
  void GrantMaterials(const ResearchData& r) {
    // Works line by line and adds to what is held, so an item named in two lines gets both
    // amounts. The materials are those of the step at the current level, so the level has to be
    // set first.
    for (const auto& m : r.GetResearchDetailData()->ResearchMaterialDataList())
      Player().GetItemStatusController().GetItemStatusData(m.ItemId())->Add(m.ItemCount(), PaymentType::Free);
  }
  // Adds to the status and checks that it became active. Tests that also need the state without
  // the boost must look at it before calling this.
  void SetBoost(SpecialStatusType type) {
    SpecialStatusData* status = Player().GetUserStatusManager().GetData(type);
    ASSERT_NE(status, nullptr);
    status->AddCount(3600);
    ASSERT_TRUE(status->IsActive());
  }
  // Copies held of every weapon, armour, special move and tactics.
  std::map<int32_t, int64_t> Equipment() {
    // Keyed by item id. Tests look up rewards in the map with at, which throws for an unknown id,
    // so the lists must also contain items of which no copy is held yet.
    std::map<int32_t, int64_t> held;
    const LevelUpItemStatusController* controllers[] = {
        &Player().GetWeaponStatusController(), &Player().GetArmorStatusController(),
        &Player().GetSpecialMoveStatusController(), &Player().GetTacticsStatusController()};
    for (const LevelUpItemStatusController* c : controllers)
      for (const LevelUpItemStatusData* item : c->LevelUpItemStatusDataList()) held[item->Id()] = item->Quantity();
    return held;
  }
  // The direction through its taps: past "Start", past the result, then "End".
  void TapThrough(ResearchAnimationDialog& direction) {
    direction.OnTap();
    // A success ignores taps early in its result, so this waits past that time. The next tap leads
    // to the resting state and the one after to the end, and the last frames let the direction
    // close and switch its object off.
    RunFor(1.6);
    direction.OnTap();
    direction.OnTap();
    RunFor(0.6);
  }
  static std::string State(ResearchAnimationDialog& direction) {
    return direction.DirectionAnimator()->GetCurrentAnimatorStateInfo(0).name;
  }
  UIOtherManager* other = nullptr;
};

TEST_F(LabScreenTest, TheCompletionCountsTheStepsDoneOverThreePerMove) {
  UILabContent& lab = Lab();
  const size_t moves = Researches().ResearchDataList().size();
  ASSERT_GE(moves, 2u);
  // With an odd number, no whole number of moves would make exactly half, and the text and gauge
  // checks below would fail.
  ASSERT_EQ(moves % 2, 0u) << "half the moves done makes exactly half";
  lab.ResetInfo();
  EXPECT_EQ(lab.CompleteRateText()->Text(), "0" + ScriptLocalization::Common::UPercent());

  // Half the moves with all three steps done: of 8 moves, 4 give 12 steps out of 24, which is 0.5
  // on the gauge and 50 in the text.
  for (size_t i = 0; i < moves / 2; ++i) SetLevel(ResearchAt(i), 3);
  lab.ResetInfo();
  EXPECT_EQ(lab.CompleteRateText()->Text(), "50" + ScriptLocalization::Common::UPercent());
  EXPECT_FLOAT_EQ(lab.CompleteRateGaugeImage()->FillAmount(), 0.5f);
  EXPECT_EQ(lab.CompleteRateGradation()->ColorTop(), UILabContent::UncompleteTopColor);
  EXPECT_EQ(lab.CompleteRateGradation()->ColorBottom(), UILabContent::UncompleteBottomColor);
  // The text and both gradient colours change only at full completion, so at half the text must
  // not have the finished colour.
  EXPECT_NE(lab.CompleteRateText()->Color(), ColorDefine::Yellow2);

  // Goes over all the moves again. SetLevel leaves the half already at 3 alone, so only the rest
  // move.
  for (size_t i = 0; i < moves; ++i) SetLevel(ResearchAt(i), 3);
  lab.ResetInfo();
  EXPECT_EQ(lab.CompleteRateText()->Text(), "100" + ScriptLocalization::Common::UPercent());
  EXPECT_EQ(lab.CompleteRateText()->Color(), ColorDefine::Yellow2);
  EXPECT_EQ(lab.CompleteRateGradation()->ColorTop(), UILabContent::AllCompleteTopColor);
  EXPECT_EQ(lab.CompleteRateGradation()->ColorBottom(), ColorDefine::Yellow2);
}

TEST_F(LabScreenTest, APanelShowsDoneNextAndClosedStepsAndTheNextOneAlwaysOpensTheDialog) {
  UILabContent& lab = Lab();
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
  ResearchData& owned = ResearchAt(0);
  Own(owned);
  // Level 1 of 3 puts one step in each look: index 0 is done, 1 is next and 2 is closed.
  SetLevel(owned, 1);
  lab.ResetInfo();
  ResearchSpecialMovePanel* panel = lab.PanelOf(&owned);
  ASSERT_NE(panel, nullptr);
  // This reference and the panel pointer are used again after the later ResetInfo, so that call
  // has to refill the panels in place and not build new ones.
  const auto& steps = panel->ResearchButtonList();
  EXPECT_EQ(steps[0].GetLook(), Look::Complete);
  EXPECT_EQ(steps[1].GetLook(), Look::Next);
  EXPECT_EQ(steps[2].GetLook(), Look::Closed);
  EXPECT_FALSE(panel->Button()->IsEnable()) << "the step button leads in, not the panel";
  // Status 0 is the look of a step that can be paid for, and 1 of one that cannot yet.
  EXPECT_EQ(steps[1].Button()->StatusIndex(), 1) << "no materials yet";
  GrantMaterials(owned);
  EXPECT_EQ(steps[1].Button()->StatusIndex(), 0) << "the materials' change refreshes the panel";
  EXPECT_TRUE(lab.Badge()->GetGameObject().ActiveSelf());
  // While a step is left, its button is the one to press. With all three done, the panel's own
  // button takes over, as checked below.
  EXPECT_EQ(panel->GetFrontResearchButton(), steps[1].Button());

  SetLevel(owned, 3);
  lab.ResetInfo();
  for (const auto& step : steps) EXPECT_EQ(step.GetLook(), Look::Complete);
  EXPECT_TRUE(panel->Button()->IsEnable());
  EXPECT_EQ(panel->GetFrontResearchButton(), panel->Button());

  // An unowned move: black, locked, and its next step still opens the dialog.
  ResearchData& unowned = ResearchAt(1);
  ASSERT_FALSE(unowned.Has());
  ResearchSpecialMovePanel* locked = lab.PanelOf(&unowned);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->LockIcon()->ActiveSelf());
  EXPECT_TRUE(locked->BlackCover()->ActiveSelf());
  EXPECT_FALSE(locked->LevelText()->GetGameObject().ActiveSelf());
  SelectStatusButton* next = locked->ResearchButtonList()[0].Button();
  EXPECT_EQ(next->StatusIndex(), 1);
  // Status 1 does not disable the button: the player may still look at what a step needs, and it
  // is the dialog's start button that refuses.
  EXPECT_TRUE(next->IsEnable());
  // The button's object name is made of the move's id and the index of the step, counted from 0.
  const std::string path = "Research" + std::to_string(unowned.SpecialMoveStatusData().Id()) + "Step0";
  // An empty reason means that a tap can reach the button. The same text explains the failure if
  // it never becomes reachable.
  ASSERT_TRUE(RunUntil([&] { return driver.WhyUnreachable(path).empty(); })) << driver.WhyUnreachable(path);
  ASSERT_TRUE(driver.Tap(path));
  RunFor(0.5);
  ResearchDialog& dialog = *lab.GetResearchDialog();
  ASSERT_TRUE(dialog.GetGameObject().ActiveSelf());
  EXPECT_EQ(dialog.GetResearchData(), &unowned);
  EXPECT_EQ(dialog.StartResearchButton()->StatusIndex(), 1) << "an unowned move cannot be researched";
  EXPECT_FALSE(dialog.StartResearchButton()->IsEnable());
}

TEST_F(LabScreenTest, FailedAttemptsDrawTheirConsolationByTheMovesRarity) {
  UILabContent& lab = Lab();
  ResearchDialog& dialog = *lab.GetResearchDialog();
  ResearchData* common = ResearchOf(RarityType::Common);
  ResearchData* god = ResearchOf(RarityType::God);
  ASSERT_NE(common, nullptr);
  ASSERT_NE(god, nullptr);
  // The number of draws counts copies over all reward lines, not the lines themselves, and the two
  // rarities bound each line. Rows of the same move have to come in rising level, since SetLevel
  // cannot go back.
  struct Case {
    ResearchData* research;
    int level;
    bool boost;
    int32_t draws;
    RarityType lowest, highest;
  };
  // The boost cannot be turned off again, so the cases without it come first.
  const Case cases[] = {
      {common, 0, false, 10, RarityType::Common, RarityType::Rare},
      {common, 1, true, 17, RarityType::Common, RarityType::Rare},
      {god, 2, true, 22, RarityType::Uncommon, RarityType::Epic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.draws) + " draws");
    if (c.boost) SetBoost(SpecialStatusType::ResearchFailureRewardUp);
    Own(*c.research);
    SetLevel(*c.research, c.level);
    GrantMaterials(*c.research);
    // This value multiplies the step's own chance, so 0 makes a loss certain. It also holds the
    // chance at 0 where a failure would otherwise raise it.
    c.research->SetSuccessRate(0);
    const float before = c.research->GetSuccessRate();
    // Taken after Own has added its copy. No frame runs from here to the second count, so the
    // difference is the consolation alone and can be compared exactly.
    const std::map<int32_t, int64_t> held = Equipment();
    // Seeded right before the attempt, so that nothing else draws in between and each run gets the
    // same rewards.
    platform::random::App().InitState(20261229);
    lab.SetSelectResearchData(c.research);
    ASSERT_TRUE(dialog.StartResearchButton()->IsEnable());
    dialog.Research();
    ASSERT_TRUE(dialog.IsAnimation());
    EXPECT_EQ(c.research->Level(), c.level) << "0 never wins";
    EXPECT_EQ(c.research->GetSuccessRate(), before) << "the rate stays 0 under a zero multiplier";

    // Granted to the saved amounts at once, one line per item, by rarity then id.
    const std::vector<AddItemData>& rewards = dialog.LastRewardList();
    const std::map<int32_t, int64_t> now = Equipment();
    int64_t total = 0;
    int32_t lastRarity = 0, lastId = 0;
    for (const AddItemData& reward : rewards) {
      const int64_t count = static_cast<int64_t>(static_cast<double>(Utility::NumeralEx(*reward.Count())));
      total += count;
      // The amounts are compared while the direction is still to come, so the grant cannot depend
      // on the player watching it.
      EXPECT_EQ(now.at(reward.Id()) - held.at(reward.Id()), count) << reward.Id();
      const int32_t rarity = static_cast<int32_t>(Player().GetItemStatusData(reward.Id())->Rarity());
      EXPECT_GE(rarity, static_cast<int32_t>(c.lowest));
      EXPECT_LE(rarity, static_cast<int32_t>(c.highest));
      // The id must be strictly greater within a rarity, so two lines for the same item would fail
      // here as well as a wrong order.
      EXPECT_TRUE(rarity > lastRarity || (rarity == lastRarity && reward.Id() > lastId)) << "sorted and merged";
      lastRarity = rarity;
      lastId = reward.Id();
    }
    EXPECT_EQ(total, c.draws);

    ResearchAnimationDialog& direction = *dialog.GetResearchAnimationDialog();
    // The reward dialog belongs to the end of the direction, so the taps must be through before it
    // can open.
    TapThrough(direction);
    EXPECT_FALSE(direction.GetGameObject().ActiveSelf());
    ItemRewardDialog& reward = *dialog.GetItemRewardDialog();
    ASSERT_TRUE(RunUntil([&] { return reward.IsOpen(); }));
    EXPECT_EQ(reward.TitleText()->Text(), ScriptLocalization::Common::ResearchReward());
    EXPECT_EQ(reward.Items().size(), rewards.size());
    // Closed and given time to finish, so that the next case does not find the reward dialog of
    // this one still open.
    reward.CloseDialog();
    RunFor(0.6);
  }
}

TEST_F(LabScreenTest, TheDirectionIsTappedThroughStateByStateAndShowsTheChanceChange) {
  UILabContent& lab = Lab();
  ResearchDialog& dialog = *lab.GetResearchDialog();
  ResearchAnimationDialog& direction = *dialog.GetResearchAnimationDialog();
  ResearchData& r = ResearchAt(0);
  Own(r);

  // A sure win: the levels 0 -> 1 and the step just won.
  GrantMaterials(r);
  // This part alone brings the chance to 1, whatever the step's own rate is.
  r.SetAddSuccessRate(1.0f);
  lab.SetSelectResearchData(&r);
  dialog.Research();
  // The level has risen before Research returns and before a single tap. The direction keeps the
  // old level apart in order to show both.
  EXPECT_EQ(r.Level(), 1) << "a chance of 1 always wins";
  EXPECT_TRUE(dialog.LastRewardList().empty());
  EXPECT_EQ(State(direction), ResearchAnimationDialog::AnimationNameStart);
  EXPECT_EQ(direction.LastLevelText()->Text(), "0");
  EXPECT_EQ(direction.NowLevelText()->Text(), "1");
  EXPECT_EQ(direction.ResultText()->Text(), ScriptLocalization::Common::ResearchSuccess());
  EXPECT_EQ(direction.ResultBackImage()->GetColor(), ColorDefine::Yellow2);
  // The panel shows the step just won, while the dialog behind it moves on to step 2 only after
  // the direction has ended.
  EXPECT_EQ(direction.GetResearchPanel()->ResearchLevelText()->Text(), "1");
  EXPECT_TRUE(lab.IsOpenDialog());
  direction.OnTap();
  EXPECT_EQ(State(direction), ResearchAnimationDialog::AnimationNameSuccess);
  // This tap falls in the first moments of the result and must be dropped, so that a quick double
  // tap cannot skip it.
  direction.OnTap();
  EXPECT_EQ(State(direction), ResearchAnimationDialog::AnimationNameSuccess) << "too early in the result";
  // After one second in the same state a tap is taken. The next ones lead to the resting state and
  // then to the end.
  RunFor(1.0);
  ASSERT_EQ(State(direction), ResearchAnimationDialog::AnimationNameSuccess);
  direction.OnTap();
  EXPECT_EQ(State(direction), ResearchAnimationDialog::AnimationNameStay);
  direction.OnTap();
  EXPECT_EQ(State(direction), ResearchAnimationDialog::AnimationNameEnd);
  RunFor(0.6);
  EXPECT_FALSE(direction.GetGameObject().ActiveSelf());
  EXPECT_FALSE(lab.IsOpenDialog());
  // The text is the number of the step to research next, which is the level plus one: level 1
  // gives 2.
  EXPECT_EQ(dialog.ResearchLevelText()->Text(), "2") << "the dialog moves on to the next step";

  // A loss on a small chance and a fixed seed: the failure shows the chance before and
  // after, the new one in Yellow2.
  r.SetAddSuccessRate(0.0f);
  // The added chance is cleared above and the multiplier set low here; with the 1 from before,
  // this attempt would win again.
  r.SetSuccessRate(0.01f);
  GrantMaterials(r);
  // Read back and not taken as 0.01, because the multiplier is applied to the step's own rate. It
  // is kept as the old value for the comparisons after the loss.
  const float last = r.GetSuccessRate();
  ASSERT_GT(last, 0.0f);
  // A win would make the checks below meaningless, so the seed has to be one whose draw loses at
  // this small chance.
  platform::random::App().InitState(99);
  dialog.Research();
  ASSERT_TRUE(dialog.IsAnimation());
  EXPECT_EQ(r.Level(), 1);
  EXPECT_GT(r.GetSuccessRate(), last) << "a failure raises the chance";
  EXPECT_FLOAT_EQ(r.GetSuccessLastRate(), last);
  EXPECT_EQ(direction.LastLevelText()->Text(), "1");
  EXPECT_EQ(direction.NowLevelText()->Text(), "1");
  EXPECT_EQ(direction.ResultBackImage()->GetColor(), ResearchAnimationDialog::FailureBackColor);
  const std::string detail = direction.ResultDetailText()->Text();
  // Writes the rate as the detail text does: the shortest digits that give the same number back,
  // without trailing zeros. A rate of 0.125 becomes 12.5 before the percent text. The conversion
  // adds no end mark, so the string is built from the range it filled.
  auto percent = [](float rate) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rate * 100.0f);
    return std::string(buffer, end.ptr) + ScriptLocalization::Common::UPercent();
  };
  EXPECT_NE(detail.find(percent(last)), std::string::npos) << detail;
  EXPECT_NE(detail.find(percent(r.GetSuccessRate())), std::string::npos) << detail;
  // The old chance has to stand before the new one in the text.
  EXPECT_LT(detail.find(percent(last)), detail.find(percent(r.GetSuccessRate())));
  EXPECT_NE(detail.find("FFFF4C"), std::string::npos) << "the new chance in Yellow2: " << detail;
  direction.OnTap();
  EXPECT_EQ(State(direction), ResearchAnimationDialog::AnimationNameFailure);
  direction.OnTap();
  EXPECT_EQ(State(direction), ResearchAnimationDialog::AnimationNameStay) << "a failure skips at once";
}

TEST_F(LabScreenTest, ADialogDestroyedDuringTheDirectionKeepsTheResultsAndOpensNothing) {
  UILabContent& lab = Lab();
  ResearchDialog& dialog = *lab.GetResearchDialog();
  // This and the reward dialog are fetched now because both are used after the research dialog,
  // through which they are reached, has been destroyed.
  ResearchAnimationDialog& direction = *dialog.GetResearchAnimationDialog();
  ItemRewardDialog& reward = *dialog.GetItemRewardDialog();
  ResearchData& r = ResearchAt(0);
  Own(r);
  // The lab's own material of the step (the battle meanwhile earns the others).
  const auto& line = r.GetResearchDetailData()->ResearchMaterialDataList().front();
  ItemStatusData& material = *Player().GetItemStatusController().GetItemStatusData(line.ItemId());
  // Read before the grant, so that finding the same amount at the end means that exactly the
  // granted part was spent.
  const double before = static_cast<double>(material.RealQuantity());
  GrantMaterials(r);
  r.SetSuccessRate(0);
  const std::map<int32_t, int64_t> held = Equipment();
  lab.SetSelectResearchData(&r);
  dialog.Research();
  ASSERT_TRUE(direction.GetGameObject().ActiveSelf());
  // A copy and not a reference, because the list belongs to the dialog destroyed below.
  const std::vector<AddItemData> rewards = dialog.LastRewardList();
  ASSERT_FALSE(rewards.empty());
  platform::engine::Destroy(&dialog.GetGameObject());
  // One frame lets the destruction take effect, after which the lab must answer null and not a
  // dangling pointer.
  Frame(1.0 / 60);
  EXPECT_EQ(lab.GetResearchDialog(), nullptr);
  // The direction outlives the dialog and still takes its taps. Reaching its end must not call
  // back into the destroyed dialog.
  TapThrough(direction);
  RunFor(1);
  EXPECT_FALSE(reward.IsOpen()) << "no reward dialog after the dialog is gone";
  const std::map<int32_t, int64_t> now = Equipment();
  // Greater and not an exact amount, since frames have run in the meantime and the battle may have
  // added copies of its own.
  for (const AddItemData& item : rewards) EXPECT_GT(now.at(item.Id()), held.at(item.Id())) << "already saved";
  EXPECT_EQ(static_cast<double>(material.RealQuantity()), before) << "already spent";
}

TEST_F(LabScreenTest, AStepNamingOneItemTwiceIsPaidInFullOrNotAtAll) {
  UILabContent& lab = Lab();
  ResearchDialog& dialog = *lab.GetResearchDialog();
  SpecialMoveStatusData& move = ResearchAt(0).SpecialMoveStatusData();
  Own(ResearchAt(0));
  constexpr int32_t kMaterial = 300014;
  // Declared before the research that is given its address, so it is also destroyed after it.
  Data::ResearchMasterData master;
  master.a = move.Rarity();
  // Three steps, as many as a research has.
  for (int i = 0; i < 3; ++i) {
    Data::ResearchDetailData step;
    // Each line alone could be paid with 5 held. Only their sum of 10 shows that the step is too
    // dear, so a check line by line would let it through.
    step.a = {{kMaterial, 5.0}, {kMaterial, 5.0}};
    step.b = 100;
    step.c = 2;
    step.d = 10;
    master.b.push_back(step);
  }
  ResearchData twice(move, &master);
  ItemStatusData& material = *Player().GetItemStatusController().GetItemStatusData(kMaterial);
  // Emptied first, so that the amount is exactly 5 whatever the account held.
  material.Set(0);
  material.Add(5, PaymentType::Free);
  lab.SetSelectResearchData(&twice);
  EXPECT_FALSE(dialog.StartResearchButton()->IsEnable()) << "5 held, 10 asked";
  // Called directly although the button is disabled, so Research has to make the check itself and
  // not rely on the button.
  dialog.Research();
  EXPECT_FALSE(dialog.IsAnimation());
  EXPECT_EQ(twice.Level(), 0);
  EXPECT_EQ(static_cast<double>(material.RealQuantity()), 5.0) << "nothing spent";

  material.Add(5, PaymentType::Free);
  // The amount is now 5 + 5 = 10. The refresh is called by hand so that the button is judged by
  // the new amount.
  dialog.StatusUpdate();
  EXPECT_TRUE(dialog.StartResearchButton()->IsEnable());
  dialog.Research();
  EXPECT_TRUE(dialog.IsAnimation());
  EXPECT_EQ(twice.Level(), 1);
  EXPECT_EQ(static_cast<double>(material.RealQuantity()), 0.0);
  // The dialog keeps a pointer to the selected research, which lives in this test. It is closed,
  // and a frame run, before that object goes out of scope.
  dialog.CloseDialog();
  Frame(1.0 / 60);
}

// A spend the item store refuses after another line of the same attempt was paid (here
// a master row with a negative amount, which every check passes): no draw, and the line
// already paid comes back.
TEST_F(LabScreenTest, ARefusedSpendGivesBackTheLinesAlreadyPaid) {
  UILabContent& lab = Lab();
  ResearchDialog& dialog = *lab.GetResearchDialog();
  SpecialMoveStatusData& move = ResearchAt(0).SpecialMoveStatusData();
  Own(ResearchAt(0));
  constexpr int32_t kFirst = 300014;
  constexpr int32_t kSecond = 300015;
  Data::ResearchMasterData master;
  master.a = move.Rarity();
  for (int i = 0; i < 3; ++i) {
    Data::ResearchDetailData step;
    // The first line costs all 3 held. The second passes the check, as 5 held is more than -1, but
    // the store refuses the spend when the first has already been paid.
    step.a = {{kFirst, 3.0}, {kSecond, -1.0}};
    step.b = 100;
    step.c = 2;
    step.d = 10;
    master.b.push_back(step);
  }
  ResearchData research(move, &master);
  ItemStatusData& first = *Player().GetItemStatusController().GetItemStatusData(kFirst);
  ItemStatusData& second = *Player().GetItemStatusController().GetItemStatusData(kSecond);
  // Exactly the cost of the first line, so a payment not given back would leave 0.
  first.Set(3);
  second.Set(5);
  lab.SetSelectResearchData(&research);
  ASSERT_TRUE(dialog.StartResearchButton()->IsEnable());
  dialog.Research();
  Frame(1.0 / 60);
  EXPECT_FALSE(dialog.IsAnimation()) << "no draw";
  EXPECT_EQ(research.Level(), 0);
  EXPECT_EQ(static_cast<double>(first.RealQuantity()), 3.0) << "the line already paid is given back";
  // The refund must reach the shown amount as well as the saved one, or the two would differ from
  // here on.
  EXPECT_EQ(static_cast<double>(Utility::NumeralEx(first.Quantity())), 3.0);
  EXPECT_EQ(static_cast<double>(second.RealQuantity()), 5.0);
}

TEST_F(LabScreenTest, TheRoadByTapsRunsAFailedAndASuccessfulResearchAndSavesThem) {
  // Does not use Lab(), which forces the tab open; here the channel and the lab have to be reached
  // by taps.
  LoadMasterData();
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
  RunFor(0.5);
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
  // Waits until the button can be reached, then taps it. The result carries the reason, so a
  // failed tap says what covered or hid the button instead of only that it failed.
  auto tap = [&](const std::string& path) {
    if (!RunUntil([&] { return driver.WhyUnreachable(path).empty(); }))
      return ::testing::AssertionFailure() << driver.WhyUnreachable(path);
    if (!driver.Tap(path)) return ::testing::AssertionFailure() << "the tap on " << path << " failed";
    return ::testing::AssertionSuccess();
  };
  ResearchData& r = ResearchAt(0);
  Own(r);
  GrantMaterials(r);
  // The grant above has to come before the taps, because the lab button is of use only once the
  // lab is open.
  ASSERT_TRUE(Researches().IsOpenLab()) << "the first lab material opens the lab";
  ASSERT_TRUE(tap("ChannelButtonOther"));
  RunFor(1);
  other = Manager().SceneObjects().uIOtherManager;
  ASSERT_TRUE(tap("LabButton"));
  RunFor(0.5);
  UILabContent& lab = *other->UILabContent();
  ASSERT_TRUE(lab.GetGameObject().ActiveInHierarchy());
  const std::string step = "Research" + std::to_string(r.SpecialMoveStatusData().Id()) + "Step0";
  ASSERT_TRUE(tap(step));
  ResearchDialog& dialog = *lab.GetResearchDialog();
  ASSERT_TRUE(RunUntil([&] { return dialog.IsOpen(); }));

  // A failure on a seeded generator: the direction, then the consolation.
  r.SetSuccessRate(0);
  // Counted before the attempt, with the copy from Own already in it.
  const std::map<int32_t, int64_t> held = Equipment();
  platform::random::App().InitState(7);
  ASSERT_TRUE(dialog.StartResearchButton()->IsEnable());
  ASSERT_TRUE(tap("StartResearchButton"));
  ASSERT_TRUE(RunUntil([&] { return dialog.IsAnimation(); }));
  ASSERT_TRUE(tap("ResearchAnimationButton"));
  // The tap above left the opening state. After this wait the result takes taps, and the two that
  // follow bring it to rest and then to its end.
  RunFor(1.2);
  ASSERT_TRUE(tap("ResearchAnimationButton"));
  ASSERT_TRUE(tap("ResearchAnimationButton"));
  ItemRewardDialog& reward = *dialog.GetItemRewardDialog();
  ASSERT_TRUE(RunUntil([&] { return reward.IsOpen(); }));
  ASSERT_TRUE(tap("FrontButton"));
  ASSERT_TRUE(RunUntil([&] { return !reward.IsOpen(); }));
  EXPECT_EQ(r.Level(), 0);
  // Only a difference is asked for, since frames have run and the battle may have changed the
  // counts too. The exact amounts are checked in the rarity test.
  EXPECT_NE(Equipment(), held) << "the consolation was granted";

  // A success with fresh materials.
  r.SetSuccessRate(1);
  // The line above lifts the zero multiplier left by the failure. The 1 added here makes the win
  // certain even where the step's own rate is low.
  r.SetAddSuccessRate(1);
  GrantMaterials(r);
  // Frames for the dialog to take up the new materials before its start button is tapped again.
  RunFor(0.5);
  ASSERT_TRUE(tap("StartResearchButton"));
  ASSERT_TRUE(RunUntil([&] { return r.Level() == 1; }));
  ASSERT_TRUE(tap("ResearchAnimationButton"));
  RunFor(1.2);
  ASSERT_TRUE(tap("ResearchAnimationButton"));
  ASSERT_TRUE(tap("ResearchAnimationButton"));
  ASSERT_TRUE(RunUntil([&] { return !dialog.IsAnimation(); }));
  EXPECT_FALSE(reward.IsOpen()) << "a success pays no consolation";

  // The research level and the gains reach the special move and weapon save files.
  const auto before = SaveFiles();
  // Writes the save files without uploading them. Their contents are read before and after, so the
  // comparison shows what this save changed.
  ASSERT_TRUE(Player().SaveData(PlayerDataManager::SaveDataUpload::Not));
  const auto after = SaveFiles();
  const std::string moves = Data::DataStore::GetSaveFileName(Data::DataStore::SaveFileKind::SpecialMoveStatus);
  ASSERT_TRUE(after.count(moves));
  // A file that did not exist before counts as written. One that did must have different contents.
  EXPECT_TRUE(!before.count(moves) || before.at(moves) != after.at(moves)) << "the special move file was written";
}

}  // namespace
