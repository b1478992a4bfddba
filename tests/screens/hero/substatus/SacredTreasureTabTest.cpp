// The sacred treasure tab: the scroll to the levelled treasures' best window, an icon's
// gauge and count, one and all level-ups, the badges, and the box check with its show
// and first-get dialogs, one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "screens/hero/substatus/SubStatusFixture.h"
#include "screens/hero/substatus/UISacredTreasureContent.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "terms/ScriptLocalization.h"

namespace {

using Orvane::SacredTreasureStatusData;
using Orvane::UIHeroSubStatusManager;
using Orvane::UISacredTreasureContent;
namespace L = Orvane::ScriptLocalization::Common;

// The tab is not opened in SetUp: a test first adds copies or boxes and sets its handlers, then
// calls OpenTab, because opening already runs the box check.
class SacredTreasureTab : public substatus_test::SubStatusFixture {
 protected:
  UISacredTreasureContent& Tab() const { return *screen->GetUISacredTreasureContent(); }
  Orvane::SacredTreasureStatusController& Controller() const { return player->GetSacredTreasureStatusController(); }
  SacredTreasureStatusData& Treasure(size_t i) const { return *Controller().SacredTreasureStatusDataList().at(i); }
  // One frame runs after the opening, so the icons and the box check have had their turn before a
  // test looks at them.
  void OpenTab() {
    screen->Open(static_cast<int>(UIHeroSubStatusManager::DialogType::SacredTreasure));
    Step();
  }
  // An icon is found by the address of the treasure it shows now, not by its position. Ask again
  // after ResetInfo, since a cell can be filled with other data, and check the result for null.
  Orvane::SacredTreasureIcon* IconOf(const SacredTreasureStatusData& data) const {
    return Tab().GetTermItem([&](Orvane::SacredTreasureIcon* i) { return i->GetSacredTreasureStatusData() == &data; });
  }
};

// The choice of the scroll row is a static function of plain numbers, so it is tested without
// building a screen.
TEST(SacredTreasureScroll, TheBestWindowOfRowsWinsAndALaterOneWinsATie) {
  struct Case {
    // The rows that hold levelled treasures, and beside them, index by index, whether each is in
    // view now; both lists need the same length.
    std::vector<int> rows;
    std::vector<bool> visible;
    // All rows of the list, the rows that fit on the screen, and the first row of the window to
    // scroll to, where -1 means no scroll.
    int rowCount, lines, expected;
    const char* what;
  };
  // With 8 rows and 4 lines a window can start at rows 0 to 4. For rows 2, 3 and 4 with row 2 in
  // view, only starts 0, 1 and 2 keep it: they show 2, 3 and 3 of the rows, so the later of the
  // best two, start 2, wins.
  const Case cases[] = {
      {{0, 7}, {false, false}, 8, 4, 4, "none visible, tie between rows 0-3 and 4-7: the later"},
      {{0, 7}, {true, false}, 8, 4, -1, "one visible, as many as the best window shows"},
      {{0, 1, 7}, {false, false, false}, 8, 4, 0, "the window with two wins"},
      {{0, 1, 7}, {false, false, true}, 8, 4, 4, "only windows that keep row 7 in view"},
      {{2, 3, 4}, {true, false, false}, 8, 4, 2, "windows holding row 2, the later of the equal best"},
      {{5}, {false}, 3, 4, 0, "fewer rows than the screen: the only window"},
      {{}, {}, 8, 4, -1, "nothing levelled"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UISacredTreasureContent::LevelUpScrollRow(c.rows, c.visible, c.rowCount, c.lines), c.expected) << c.what;
}

TEST_F(SacredTreasureTab, SpareCopiesFillTheGaugeAndOneOrAllLevelUpsUseThem) {
  ASSERT_GE(Controller().SacredTreasureStatusDataList().size(), 2u);
  SacredTreasureStatusData& a = Treasure(0);
  SacredTreasureStatusData& b = Treasure(1);
  // Of three copies the first opens the treasure and two stay spare, so the icon counts 2 against
  // the 1 that a level needs and its gauge is full.
  a.AddQuantity(3);
  ASSERT_EQ(a.Level(), 1) << "the first copy opens it";
  OpenTab();
  Orvane::SacredTreasureIcon* icon = IconOf(a);
  ASSERT_NE(icon, nullptr);
  EXPECT_FLOAT_EQ(icon->QuantityGauge()->FillAmount(), 1.0f);
  EXPECT_EQ(icon->QuantityCountText()->Text(), "2" + L::USlash() + "1");
  EXPECT_TRUE(icon->PossibleLevelUpIcon()->ActiveSelf());
  EXPECT_FLOAT_EQ(icon->FloatHeight(), Orvane::SacredTreasureIcon::HasPositionY);
  // The two badges are separate: spare copies light the normal one, while the box badge stays dark
  // because no box was added.
  EXPECT_TRUE(Tab().NormalNoticeIcon()->IsLit());
  EXPECT_FALSE(Tab().BoxNoticeIcon()->IsLit());

  // Never opened: black, no level line, no gauge, floating lower.
  Orvane::SacredTreasureIcon* closed = IconOf(b);
  ASSERT_NE(closed, nullptr);
  EXPECT_FALSE(closed->LevelLine()->ActiveSelf());
  EXPECT_FALSE(closed->GaugeParent()->ActiveSelf());
  EXPECT_FLOAT_EQ(closed->FloatHeight(), Orvane::SacredTreasureIcon::NotHavePositionY);

  // The level-up changes the data and ResetInfo fills the icons again; at level 2 one of the three
  // copies is still spare.
  Tab().OnLevelUp(a, false, true);
  Tab().ResetInfo();
  EXPECT_EQ(a.Level(), 2);
  EXPECT_EQ(IconOf(a)->QuantityCountText()->Text(), "1" + L::USlash() + "1");

  ASSERT_TRUE(Tab().AllLevelUpButton()->IsEnable());
  // This uses the last spare copy, 3 held at level 3, so the button and the badge must go out
  // without a ResetInfo in between.
  Tab().OnAllLevelUp();
  EXPECT_EQ(a.Level(), 3);
  EXPECT_FALSE(Tab().AllLevelUpButton()->IsEnable());
  EXPECT_FALSE(Tab().NormalNoticeIcon()->IsLit());
  // Nothing spare: a further level-up changes nothing.
  Tab().OnLevelUp(a, false, false);
  EXPECT_EQ(a.Level(), 3);
}

TEST_F(SacredTreasureTab, AnOwnedTreasureFloatsInItsRarityGlowAndTheIconModeIsAPlainPicture) {
  SacredTreasureStatusData& a = Treasure(0);
  SacredTreasureStatusData& b = Treasure(1);
  // Two copies leave one spare, so the level-up mark would have a reason to show and icon mode has
  // to hide it.
  a.AddQuantity(2);
  OpenTab();
  Orvane::SacredTreasureIcon* icon = IconOf(a);
  Orvane::SacredTreasureIcon* closed = IconOf(b);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(closed, nullptr);
  ASSERT_NE(icon->Effect(), nullptr) << "the glow rig is built";
  EXPECT_TRUE(icon->IsFloating());
  EXPECT_TRUE(icon->Effect()->GetGameObject().ActiveSelf());
  // The expected colour is taken from the treasure's own rarity, so the test holds whichever
  // rarity the first treasure has.
  const platform::engine::Color glow = Orvane::SacredTreasureIcon::RarityColor(a.Rarity());
  EXPECT_FLOAT_EQ(icon->Effect()->GetColor().r, glow.r);
  EXPECT_FLOAT_EQ(icon->BackEffect()->GetColor().g, glow.g);
  EXPECT_FALSE(closed->IsFloating());
  EXPECT_FALSE(closed->Effect()->GetGameObject().ActiveSelf());
  // The floating part rises and falls over its own rest height.
  auto* part = icon->FlyAnimator()->GetGameObject().FindChild("FloatPart")->GetComponent<platform::ui::RectTransform>();
  // The peak over 90 frames is kept because a single frame could catch the part at its rest
  // height.
  float highest = 0;
  for (int i = 0; i < 90; ++i) {
    Step();
    highest = std::max(highest, part->AnchoredPosition().y);
  }
  EXPECT_GT(highest, 1.0f);
  // The movement is on the inner part alone, so the icon's rest height has not changed after those
  // frames.
  EXPECT_FLOAT_EQ(icon->FloatHeight(), Orvane::SacredTreasureIcon::HasPositionY);

  // Icon mode is set while the part is in flight, so it must stop the animation and also put the
  // part back to 0.
  icon->SetIconMode();
  EXPECT_FALSE(icon->Button()->IsEnable());
  EXPECT_FALSE(icon->PossibleLevelUpIcon()->ActiveSelf());
  EXPECT_FALSE(icon->BackEffect()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(icon->Effect()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(icon->IsFloating());
  EXPECT_FLOAT_EQ(icon->FloatHeight(), 0.0f);
  EXPECT_FLOAT_EQ(part->AnchoredPosition().y, 0.0f);
}

TEST_F(SacredTreasureTab, AnIconsLongPressRunsOnceWithoutRepeating) {
  SacredTreasureStatusData& a = Treasure(0);
  a.AddQuantity(1);
  OpenTab();
  Orvane::SacredTreasureIcon* icon = IconOf(a);
  ASSERT_NE(icon, nullptr);
  int pressed = 0;
  icon->SetPress([&] { ++pressed; });
  EXPECT_FALSE(icon->Button()->IsRapidEnabled());
  platform::ui::PointerEventData e;
  // The pointer goes down on the button directly and no release is sent, so the press lasts
  // through both runs below.
  icon->Button()->OnPointerDown(e);
  Run(0.1);
  EXPECT_EQ(pressed, 0) << "shorter than the press time";
  Run(0.5);
  // The press has lasted 0.6 s by now; a repeating button would have counted more than one.
  EXPECT_EQ(pressed, 1);
  // Leaving the button ends the press, so the next half second must add nothing to the count.
  icon->ButtonPointerExit();
  EXPECT_FALSE(icon->Button()->IsDown());
  Run(0.5);
  EXPECT_EQ(pressed, 1);
}

TEST_F(SacredTreasureTab, ALevelledTreasuresStarsPlayAndResumeWhereTheyAreWhenItsIconIsFilledAgain) {
  SacredTreasureStatusData& a = Treasure(0);
  a.AddQuantity(3);
  OpenTab();
  // The icon is looked up on each call, as the treasure may sit in another cell after a refill.
  auto stars = [&] { return IconOf(a)->StarAnimator()->GetCurrentAnimatorStateInfo(0); };
  Step();
  EXPECT_TRUE(stars().IsName(Orvane::SacredTreasureIcon::AnimationNameStay)) << "never levelled";

  Tab().OnLevelUp(a, false, true);
  Tab().ResetInfo();
  Step();
  EXPECT_TRUE(stars().IsName(Orvane::SacredTreasureIcon::AnimationName));
  Run(0.4);
  // Filled again half-way (as a recycled cell is), the stars go on from there.
  Tab().ResetInfo();
  Step();
  ASSERT_TRUE(stars().IsName(Orvane::SacredTreasureIcon::AnimationName));
  // Stars started again by the refill would be close to 0 here, so the lower bound is what tells
  // going on from starting over; the upper one shows they have not run to the end.
  EXPECT_GT(stars().normalizedTime, 0.4f);
  EXPECT_LT(stars().normalizedTime, 0.7f);
  Run(1.0);
  EXPECT_TRUE(stars().IsName(Orvane::SacredTreasureIcon::AnimationNameStay)) << "it ends";
  // This refill comes after the stars have ended, and must leave them in the stay state although
  // the treasure is still levelled.
  Tab().ResetInfo();
  Step();
  EXPECT_TRUE(stars().IsName(Orvane::SacredTreasureIcon::AnimationNameStay)) << "ended stars do not start again";
}

TEST_F(SacredTreasureTab, WaitingBoxesOpenWithTheShowThenEachFirstGetDialogThenCheckAgain) {
  ASSERT_GE(Controller().SacredTreasureStatusDataList().size(), 2u);
  const int32_t first = Treasure(0).Id(), second = Treasure(1).Id();
  // The first treasure comes twice, so the show gets three ids but only two dialogs may follow.
  Controller().AddSacredBox({first, second, first});
  EXPECT_TRUE(Tab().BoxNoticeIcon()->IsLit());

  std::vector<int32_t> shown;
  std::function<void()> closeShow;
  std::vector<int32_t> dialogs;
  std::function<void()> closeDialog;
  Tab().SetShow([&](const std::vector<int32_t>& ids, std::function<void()> done) {
    shown = ids;
    closeShow = std::move(done);
  });
  Tab().SetFirstGetDialog([&](SacredTreasureStatusData& data, std::function<void()> done) {
    dialogs.push_back(data.Id());
    closeDialog = std::move(done);
  });
  OpenTab();
  // The show gets the ids in the order of the boxes, with the repeated one kept.
  EXPECT_EQ(shown, (std::vector<int32_t>{first, second, first}));
  EXPECT_TRUE(Tab().IsAnimation());
  EXPECT_TRUE(screen->IsOpenDialog()) << "a running show counts as an open dialog";
  EXPECT_TRUE(Controller().SacredTreasureBoxList().empty()) << "opened and granted before the show";
  EXPECT_EQ(Treasure(0).Quantity(), 2);
  EXPECT_FALSE(Tab().BoxNoticeIcon()->IsLit());

  // A second check waits for the first.
  Controller().AddSacredBox({second});
  // The new box stays in the list while the show runs; taking it now would start a second show
  // over the first.
  EXPECT_EQ(Controller().SacredTreasureBoxList().size(), 1u);

  closeShow();
  Step();
  Step();
  // The end of the show does not open the dialog by itself: the frames after it do, and only for
  // the first new treasure.
  ASSERT_EQ(dialogs, std::vector<int32_t>{first});
  Step();
  EXPECT_EQ(dialogs.size(), 1u) << "one dialog at a time";
  closeDialog();
  Step();
  Step();
  ASSERT_EQ(dialogs, (std::vector<int32_t>{first, second}));
  // The old ids are cleared so that the comparison below can only pass with a new call of the
  // show.
  shown.clear();
  closeDialog();
  Step();
  Step();
  // The box that came meanwhile starts the next show.
  EXPECT_EQ(shown, std::vector<int32_t>{second});
  EXPECT_TRUE(Tab().IsAnimation());
  EXPECT_TRUE(Controller().SacredTreasureBoxList().empty());

  // Closing the tab during the show: the boxes stay granted, no dialog follows.
  screen->Close();
  EXPECT_FALSE(Tab().IsAnimation());
  // The show reports its end after the tab has closed; this late call must not start anything.
  closeShow();
  Step();
  EXPECT_EQ(dialogs.size(), 2u);
  // One copy came from the first show and one from the second, whose box was granted before the
  // tab closed.
  EXPECT_EQ(Treasure(1).Quantity(), 2);
}

TEST_F(SacredTreasureTab, PageButtonsOpenTheNearestExistingIdOverAGap) {
  const auto& list = Controller().SacredTreasureStatusDataList();
  ASSERT_GE(list.size(), 3u);
  // Both ends are searched for, since the list need not be sorted by id.
  int32_t low = list.front()->Id(), high = list.front()->Id();
  for (const auto& d : list) {
    low = std::min(low, d->Id());
    high = std::max(high, d->Id());
  }
  SacredTreasureStatusData& lowest = *Controller().GetData(low);
  SacredTreasureStatusData& highest = *Controller().GetData(high);
  const auto atLow = Tab().SelectDialogFor(lowest);
  EXPECT_FALSE(atLow.previous);
  EXPECT_TRUE(atLow.next);
  const auto atHigh = Tab().SelectDialogFor(highest);
  EXPECT_TRUE(atHigh.previous);
  EXPECT_FALSE(atHigh.next);
  for (const auto& d : list) {
    // The next one is the smallest larger id, whatever lies between.
    SacredTreasureStatusData* next = Tab().Neighbour(d->Id(), +1);
    // Zero marks that no larger id was found, and it also stands for a null neighbour in the
    // comparison, so the ids themselves must not be 0.
    int32_t expected = 0;
    for (const auto& e : list)
      if (e->Id() > d->Id() && (expected == 0 || e->Id() < expected)) expected = e->Id();
    EXPECT_EQ(next ? next->Id() : 0, expected);
    SacredTreasureStatusData* previous = Tab().Neighbour(d->Id(), -1);
    // The lowest id has nothing before it, so a null result is accepted here.
    if (previous != nullptr) {
      EXPECT_LT(previous->Id(), d->Id());
    }
  }
  // An id between two existing ones (a gap) pages to its nearest neighbours.
  const int32_t gap = high + 10;
  // The id asked from need not exist: ten above the highest there is a previous treasure but no
  // next one, and ten below the lowest the next is the lowest.
  EXPECT_EQ(Tab().Neighbour(gap, -1), &highest);
  EXPECT_EQ(Tab().Neighbour(gap, +1), nullptr);
  EXPECT_EQ(Tab().Neighbour(low - 10, +1), &lowest);
}

}  // namespace
