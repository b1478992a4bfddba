// The sacred treasure status dialog in both modes: its gauge, count and level from the
// treasure, the level-up by release and by hold, and the page buttons over gaps in ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screens/hero/substatus/SacredTreasureStatusDialog.h"
#include "screens/hero/substatus/SubStatusFixture.h"
#include "screens/hero/substatus/UISacredTreasureContent.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "terms/ScriptLocalization.h"

namespace {

using Orvane::SacredTreasureStatusData;
using Orvane::SacredTreasureStatusDialog;
using Orvane::UIHeroSubStatusManager;
namespace L = Orvane::ScriptLocalization::Common;

// The tab is opened in SetUp because the dialog is reached through it; a test then picks a
// treasure and opens the dialog on it.
class SacredTreasureDialog : public substatus_test::SubStatusFixture {
 protected:
  void SetUp() override {
    SubStatusFixture::SetUp();
    // The base SetUp leaves the screen's object switched off, so it is opened here before a frame
    // is run.
    screen->Open(static_cast<int>(UIHeroSubStatusManager::DialogType::SacredTreasure));
    Step();
  }
  Orvane::UISacredTreasureContent& Tab() const { return *screen->GetUISacredTreasureContent(); }
  SacredTreasureStatusDialog& Dialog() const { return *Tab().StatusDialog(); }
  // The index goes through at(), so a list that is too short ends the test with an exception
  // instead of a read past its end.
  SacredTreasureStatusData& Treasure(size_t i) const {
    return *player->GetSacredTreasureStatusController().SacredTreasureStatusDataList().at(i);
  }
  static const std::string kPath;
};
// The driver finds the button by its object names from the canvas down, so renaming an object on
// this path makes the tap fail with a reason.
const std::string SacredTreasureDialog::kPath =
    "Canvas/HeroSubStatus/Contents/SacredTreasureContent/SacredTreasureStatusDialog/Window/LevelUpButton";

TEST_F(SacredTreasureDialog, ItShowsTheTreasuresLevelSpareCopiesAndItsMaximum) {
  SacredTreasureStatusData& never = Treasure(0);
  Tab().OpenSelectDialog(never);
  ASSERT_TRUE(Dialog().IsOpen());
  EXPECT_EQ(Dialog().SpotlightAnimation(), SacredTreasureStatusDialog::SpotlightStart);
  EXPECT_FLOAT_EQ(Dialog().ItemImage()->GetColor().r, 0) << "never obtained: black";
  EXPECT_FALSE(Dialog().LevelText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Dialog().GaugeObject()->ActiveSelf());
  EXPECT_FALSE(Dialog().LevelUpButton()->IsEnable());

  SacredTreasureStatusData& held = Treasure(1);
  // The first copy opens the treasure at level 1 and two level-ups use the other two, giving level
  // 3; two more copies make 5 held, so 5 - 3 = 2 are spare. The count reads 2 over 1 while the
  // gauge stops at 1.0.
  held.AddQuantity(3);
  held.LevelUp();
  held.LevelUp();
  held.AddQuantity(2);
  ASSERT_EQ(held.Level(), 3);
  ASSERT_EQ(held.Quantity(), 5);
  Tab().OpenSelectDialog(held);
  EXPECT_FLOAT_EQ(Dialog().GaugeImage()->FillAmount(), 1.0f);
  EXPECT_EQ(Dialog().QuantityText()->Text(), "2" + L::USlash() + "1");
  EXPECT_NE(Dialog().LevelText()->Text().find("size=14"), std::string::npos) << Dialog().LevelText()->Text();
  EXPECT_TRUE(Dialog().LevelUpButton()->IsEnable());

  // At the maximum: full, no count.
  held.AddQuantity(held.MaxLevel());
  // MaxLevel() copies on top of the two spare ones are more than the levels still to go can use at
  // one copy each.
  held.MaxLevelUp();
  ASSERT_TRUE(held.IsMaxLevel());
  // The levels were raised on the data and not through the dialog, so the dialog has to read them
  // again.
  Dialog().StatusUpdate();
  EXPECT_FLOAT_EQ(Dialog().GaugeImage()->FillAmount(), 1.0f);
  EXPECT_FALSE(Dialog().QuantityText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Dialog().LevelText()->Text(), L::MAX());

  Dialog().CloseDialog();
  EXPECT_FALSE(Dialog().IsOpen());
  EXPECT_EQ(Dialog().SpotlightAnimation(), SacredTreasureStatusDialog::SpotlightEnd);
}

TEST_F(SacredTreasureDialog, ATapLevelsOnceOnReleaseAndAHoldRepeatsWithoutOneMoreOnRelease) {
  SacredTreasureStatusData& t = Treasure(0);
  // Twelve copies leave eleven spare after the first one opens the treasure, enough for the tap
  // and the repeats of the hold; a lower maximum caps them.
  t.AddQuantity(std::min(12, t.MaxLevel()));
  ASSERT_EQ(t.Level(), 1);
  Tab().OpenSelectDialog(t);
  const auto tap = driver.Tap(kPath);
  ASSERT_TRUE(tap) << tap.reason;
  // The pause lets the release be handled and would also show a repeat that ran on after the tap,
  // as a level above 2.
  Run(0.6);
  EXPECT_EQ(t.Level(), 2);
  const auto hold = driver.HoldFor(kPath, 0.5);
  ASSERT_TRUE(hold) << hold.reason;
  const int32_t afterHold = t.Level();
  // The hold starts at level 2, so level 3 would be a single step; more than 3 proves at least
  // two.
  EXPECT_GT(afterHold, 3) << "the hold repeats";
  Run(0.2);
  EXPECT_EQ(t.Level(), afterHold) << "the release adds none";
  EXPECT_EQ(Dialog().QuantityText()->Text(),
            std::to_string(t.Quantity() - t.Level()) + L::USlash() + "1");
}

TEST_F(SacredTreasureDialog, PageButtonsShowPerNeighbourAndOpenTheNearestExistingId) {
  const auto& list = player->GetSacredTreasureStatusController().SacredTreasureStatusDataList();
  ASSERT_GE(list.size(), 2u);
  // The lowest id is searched for, so the test does not depend on the order of the list.
  SacredTreasureStatusData* lowest = list.front().get();
  for (const auto& d : list)
    if (d->Id() < lowest->Id()) lowest = d.get();
  Tab().OpenSelectDialog(*lowest);
  EXPECT_FALSE(Dialog().LeftButton()->GetGameObject().ActiveSelf());
  ASSERT_TRUE(Dialog().RightButton()->GetGameObject().ActiveSelf());
  // The target is worked out from the ids before the tap, while the lowest treasure is still the
  // one on show.
  SacredTreasureStatusData* expected = Tab().Neighbour(lowest->Id(), +1);
  ASSERT_NE(expected, nullptr);
  const auto tap = driver.Tap("Canvas/HeroSubStatus/Contents/SacredTreasureContent/SacredTreasureStatusDialog/Window/RightButton");
  ASSERT_TRUE(tap) << tap.reason;
  Run(0.5);
  EXPECT_EQ(Dialog().StatusData(), expected);
  EXPECT_TRUE(Dialog().LeftButton()->GetGameObject().ActiveSelf());
}

}  // namespace
