// The class views of the ranking dialog: the class change direction's badges and taps,
// the class list's tabs and rows, the other-class picker, and the score view.
#include <gtest/gtest.h>

#include <vector>

#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/content/RankingBattleClasses.h"
#include "screens/content/RankingBattleDialog.h"
#include "screens/content/RankingBattleDirections.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
using MainGame::RankingBattle::RankingBattleClassChangeDialog;
using MainGame::RankingBattle::RankingBattleClassScrollDialog;
using MainGame::RankingBattle::RankingBattleDialog;
using MainGame::RankingBattle::RankingBattleScoreDialog;
using MainGame::RankingBattle::RankingBattleSelectOtherClassDialog;
using Utility::NumeralEx;

// Fixture for the views that live inside the ranking dialog. A test calls Scene() first, which
// builds the game scene, opens the dialog and waits until it is at rest. The test then opens one
// child view directly with chosen classes or scores, taps it through its own handlers, and moves
// time on with RunFor so that animations and closing callbacks can run.
class RankingBattleClassesTest : public orvane_test::GameSceneBed {
 protected:
  // Master data and the account come before the scene, which is built on them. The checks here are
  // EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
  // that returns a reference.
  RankingBattleDialog& Scene() {
    LoadMasterData();
    MakeAccount();
    OpenGameScene();
    RunFor(0.5);
    // The argument true includes inactive objects, so the dialog is found before it has ever been
    // opened.
    dialog = parts.hud->GetGameObject().GetComponentInChildren<RankingBattleDialog>(true);
    EXPECT_NE(dialog, nullptr);
    // Its views live inside it.
    parts.hud->OpenRankingBattleDialog(nullptr, NumeralEx(0));
    // Waits for the opening sequence as well as the animation, so that nothing the dialog presents
    // by itself mixes with the view a test opens next.
    EXPECT_TRUE(RunUntil([&] { return dialog->IsOpen() && !dialog->IsAnimating() && !dialog->IsOpening(); }));
    return *dialog;
  }
  RankingBattleDataController& League() { return Player().GetRankingBattleDataController(); }

  RankingBattleDialog* dialog = nullptr;
};

// OpenDialog gets God as its third argument in all four rows, yet the demotion row starts on
// CompetG. The starting badge therefore follows the direction and the new class: one below CompetG
// for a rise, one above God for a fall, the same class for a stay.
TEST_F(RankingBattleClassesTest, APromotionFromGodShowsGodThenCompetGAndTheBadgeFliesOnlyForANewHighest) {
  Scene();
  RankingBattleClassChangeDialog& change = *dialog->ClassChangeDialog();
  struct Row {
    RankingClassChangeDirectionType direction;
    RankingClass now, first;
    bool highest;
  } rows[] = {
      {RankingClassChangeDirectionType::RankUp, RankingClass::CompetG, RankingClass::God, true},
      {RankingClassChangeDirectionType::RankUp, RankingClass::CompetG, RankingClass::God, false},
      {RankingClassChangeDirectionType::RankDown, RankingClass::God, RankingClass::CompetG, false},
      {RankingClassChangeDirectionType::RankStay, RankingClass::God, RankingClass::God, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.direction));
    int closed = 0;
    // The same view serves each row, so OpenDialog must start it afresh: the second row expects no
    // flown badge right after the first row flew one.
    change.OpenDialog(NumeralEx(100), 3, RankingClass::God, row.now, row.direction, row.highest, [&] { ++closed; });
    EXPECT_EQ(change.IconClass(), row.first);
    change.OnClick();
    EXPECT_EQ(change.IconClass(), row.now);
    EXPECT_EQ(closed, 0) << "the first tap only skips";
    change.OnClick();
    // The second tap only starts the closing state; the callback and the hiding come when that has
    // played.
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(change.FlownBadges(), row.highest ? 1 : 0);
    EXPECT_FALSE(change.GetGameObject().ActiveSelf());
  }
}

// No tap is made until the direction has run out, so the badge change must come from the animation
// itself and not from the skip that a first tap performs.
TEST_F(RankingBattleClassesTest, LeftAloneTheDirectionTurnsTheBadgeOnItsEventAndRestsAtItsEnd) {
  Scene();
  RankingBattleClassChangeDialog& change = *dialog->ClassChangeDialog();
  ASSERT_NE(change.GetAnimator(), nullptr);
  int closed = 0;
  change.OpenDialog(NumeralEx(100), 3, RankingClass::God, RankingClass::CompetG, RankingClassChangeDirectionType::RankUp,
                    false, [&] { ++closed; });
  RunFor(0.3);
  EXPECT_EQ(change.IconClass(), RankingClass::God) << "the badge waits for the direction's event";
  EXPECT_EQ(change.GetAnimationType(), RankingBattleClassChangeDialog::AnimationType::Start);
  RunFor(3);
  EXPECT_EQ(change.IconClass(), RankingClass::CompetG);
  EXPECT_EQ(change.GetAnimationType(), RankingBattleClassChangeDialog::AnimationType::Stay);
  // The animator has to rest in End while the view reports Stay; together they show that the
  // direction finished without closing the view.
  EXPECT_TRUE(change.GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("End"));
  EXPECT_EQ(closed, 0) << "the direction waits for a tap to close";
  change.OnClick();
  EXPECT_TRUE(change.GetGameObject().ActiveSelf()) << "the closing state plays first";
  RunFor(1);
  EXPECT_EQ(closed, 1);
  // The score view's opening ends by itself too.
  RankingBattleScoreDialog& score = *dialog->ScoreDialog();
  // A score of 5 against a best of 1 is a new record, and two seconds without a tap must bring the
  // view to Stay with its sound ended.
  score.OpenDialog(NumeralEx(5), NumeralEx(1), [] {});
  EXPECT_EQ(score.GetAnimationType(), RankingBattleScoreDialog::AnimationType::Open);
  RunFor(2);
  EXPECT_EQ(score.GetAnimationType(), RankingBattleScoreDialog::AnimationType::Stay);
  EXPECT_FALSE(score.IsScoreSoundPlaying());
}

TEST_F(RankingBattleClassesTest, TheClassListShowsTabsOnlyOnceTheCompetitionIsOpen) {
  Scene();
  RankingBattleClassScrollDialog& list = *dialog->ClassScrollDialog();
  auto shown = [&] {
    std::vector<int> out;
    for (const auto* row : list.Scroll()->Rows()) out.push_back(static_cast<int>(row->RankingClass()));
    return out;
  };
  // The class passed in decides the layout. Gold1 gives one list without tabs, while CompetD below
  // brings the tabs and takes 62 from the scroll's height (679 to 617).
  list.OpenDialog(RankingClass::Gold1);
  EXPECT_FALSE(list.NormalRankingButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(list.CompetRankingButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(list.Scroll()->Height(), 679);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  list.CloseDialog();
  RunFor(1);
  list.OpenDialog(RankingClass::CompetD);
  EXPECT_TRUE(list.NormalRankingButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(list.Scroll()->Height(), 617);
  EXPECT_EQ(shown().size(), 12u);
  // False selects the competition list, true the normal one. The selected tab's button is disabled
  // and the other stays enabled, so the buttons also tell which list is showing.
  list.OnClick(false);
  EXPECT_EQ(shown(), (std::vector<int>{13, 14, 15, 16}));
  EXPECT_FALSE(list.CompetRankingButton()->IsEnable());
  EXPECT_TRUE(list.NormalRankingButton()->IsEnable());
  // The player's own class carries its marker; a class never reached shows its reward.
  list.OnClick(true);
  const RankingClass now = League().NowRankingClass();
  for (auto* panel : list.Scroll()->Panels()) {
    EXPECT_EQ(panel->NowClassObject()->ActiveSelf(), panel->Class() == now);
    // The comparison is strict: the highest class already reached shows no reward, only those
    // above it do.
    EXPECT_EQ(panel->ItemObject()->ActiveSelf(), panel->Class() > League().HighestRankingClass());
  }
}

TEST_F(RankingBattleClassesTest, ThePickerListsFromTheTopDownAndMarksThePlayerOnlyAfterAnEntry) {
  Scene();
  RankingBattleSelectOtherClassDialog& picker = *dialog->SelectOtherClassDialog();
  auto order = [&] {
    std::vector<int> out;
    for (const auto* row : picker.Scroll()->Rows()) out.push_back(static_cast<int>(row->RankingClass()));
    return out;
  };
  const RankingClass last = League().LastRankingClass();
  picker.OpenDialog(RankingClass::Silver, last);
  EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
  for (auto* b : picker.Scroll()->Buttons()) {
    // The two marks differ: IsShownNow follows the class alone, IsYou also needs an entry in the
    // previous term. Comparing with League() keeps the check right whether or not the account has
    // one.
    EXPECT_EQ(b->IsYou(), League().IsLastEntry() && b->Class() == last);
    EXPECT_EQ(b->IsShownNow(), b->Class() == last);
  }
  // A previous class above the top class: centred on the first row.
  picker.CloseDialog();
  RunFor(1);
  picker.OpenDialog(RankingClass::None, last);
  EXPECT_EQ(picker.Scroll()->CenteredRow(), 0);
  // Choosing a class shows its previous term.
  picker.OpenDialog(RankingClass::Silver, last);
  RunFor(1);
  // With Silver on top the rows are 3, 2, 1, so index 1 is class 2, the Bronze expected below.
  picker.Scroll()->Buttons()[1]->Button()->OnClick();
  RunFor(1);
  EXPECT_TRUE(dialog->IsLastRanking());
  EXPECT_EQ(dialog->LastTimeRankingCheckClass(), RankingClass::Bronze);
}

TEST_F(RankingBattleClassesTest, AScoreEqualToTheBestIsNoNewRecord) {
  Scene();
  RankingBattleScoreDialog& score = *dialog->ScoreDialog();
  // The best is 1000 throughout, so these are the values at, just above and just below it; only
  // 1001 is a record.
  const std::pair<double, bool> rows[] = {{1000, false}, {1001, true}, {999, false}};
  for (const auto& [value, record] : rows) {
    int closed = 0;
    score.OpenDialog(NumeralEx(value), NumeralEx(1000), [&] { ++closed; });
    EXPECT_EQ(score.IsNewRecord(), record) << value;
    EXPECT_TRUE(score.IsScoreSoundPlaying());
    // The first tap ends the opening early and leaves the view up; the second one closes it.
    score.OnClickClose();
    EXPECT_EQ(score.GetAnimationType(), RankingBattleScoreDialog::AnimationType::Stay);
    EXPECT_FALSE(score.IsScoreSoundPlaying()) << "the first tap silences the score";
    score.OnClickClose();
    RunFor(1);
    EXPECT_EQ(closed, 1);
  }
}

}  // namespace
