// The box show: its balanced rows and layout, the content height, the openings' pace and
// sounds, a tap that skips and one that closes, and its pooled boxes; then the tab playing
// it on a real box check.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "screens/hero/substatus/SacredBoxOpenAnimationScroll.h"
#include "screens/hero/substatus/SacredTreasureStatusDialog.h"
#include "store/master/HeroScreensAnimatorCheck.h"
#include "screens/hero/substatus/SubStatusFixture.h"
#include "screens/hero/substatus/UISacredTreasureContent.h"
#include "state/characters/SacredTreasureStatusController.h"

namespace {

using Orvane::SacredBoxOpenAnimationScroll;
using Orvane::UIHeroSubStatusManager;

TEST(SacredBoxLayout, RowsOfAtMostFourAreBalancedAndCentred) {
  struct Case {
    int count;
    std::vector<int> rows;
    float height;
  };
  const Case cases[] = {{1, {1}, 690},         {4, {4}, 690},          {5, {3, 2}, 840},       {6, {3, 3}, 840},
                        {7, {4, 3}, 840},      {8, {4, 4}, 840},       {9, {4, 3, 2}, 990},    {10, {4, 3, 3}, 990}};
  for (const Case& c : cases) {
    EXPECT_EQ(SacredBoxOpenAnimationScroll::Rows(c.count), c.rows) << c.count;
    EXPECT_FLOAT_EQ(SacredBoxOpenAnimationScroll::ContentHeight(static_cast<int>(c.rows.size())), c.height) << c.count;
  }
  const auto one = SacredBoxOpenAnimationScroll::Layout(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FLOAT_EQ(one[0].x, 321);
  EXPECT_FLOAT_EQ(one[0].y, -345);
  const auto five = SacredBoxOpenAnimationScroll::Layout(5);
  EXPECT_FLOAT_EQ(five[0].x, 102 + 73);
  EXPECT_FLOAT_EQ(five[3].x, 102 + 146);
  EXPECT_FLOAT_EQ(five[3].y, -495);
}

class SacredBoxOpening : public substatus_test::SubStatusFixture {
 protected:
  Orvane::UISacredTreasureContent& Tab() const { return *screen->GetUISacredTreasureContent(); }
  Orvane::SacredTreasureStatusController& Controller() const { return player->GetSacredTreasureStatusController(); }
};

TEST_F(SacredBoxOpening, ATapSkipsWithoutSoundsTheNextClosesAndTheBoxesAreReused) {
  const auto& list = Controller().SacredTreasureStatusDataList();
  ASSERT_GE(list.size(), 2u);
  Controller().AddSacredBox({list[0]->Id(), list[1]->Id(), list[0]->Id()});
  screen->Open(static_cast<int>(UIHeroSubStatusManager::DialogType::SacredTreasure));
  Step();
  SacredBoxOpenAnimationScroll& show = *Tab().BoxShow();
  ASSERT_TRUE(show.GetGameObject().ActiveSelf());
  ASSERT_EQ(show.Boxes().size(), 3u);
  auto state = [](const Orvane::SacredBoxOpenAnimation& box) {
    return box.GetAnimator()->GetCurrentAnimatorStateInfo(0).name;
  };
  for (const auto& box : show.Boxes()) EXPECT_EQ(state(*box), Orvane::Data::HeroScreensAnimators::SacredBoxWaitState);
  EXPECT_TRUE(show.IsAnimation());
  EXPECT_FALSE(show.IsScrollEnabled()) << "one row fits";

  // The first box opens after 1/6 s and reaches its moment with a sound.
  Run(0.2f + Orvane::SacredBoxOpenAnimation::OpenMomentTime);
  EXPECT_TRUE(show.Boxes()[0]->IsOpenAnimation());
  EXPECT_EQ(show.Boxes()[0]->OpenSounds(), 1);
  EXPECT_FALSE(show.Boxes()[2]->IsOpenAnimation());
  // The opening clip's event opened the first.
  EXPECT_EQ(state(*show.Boxes()[0]), Orvane::Data::HeroScreensAnimators::SacredBoxOpenState);

  show.OnScreenTap();
  EXPECT_FALSE(show.IsAnimation());
  for (const auto& box : show.Boxes()) EXPECT_TRUE(box->IsOpenAnimation());
  EXPECT_EQ(state(*show.Boxes()[2]), Orvane::Data::HeroScreensAnimators::SacredBoxOpenState) << "shown opened";
  EXPECT_EQ(show.Boxes()[2]->OpenSounds(), 0) << "skipped boxes open silently";
  EXPECT_TRUE(show.GetGameObject().ActiveSelf()) << "the skip does not close";
  EXPECT_TRUE(Tab().IsAnimation());
  // A drag over the trigger is no tap: the show stays.
  const auto drag = driver.Drag("Canvas/HeroSubStatus/Contents/SacredTreasureContent/SacredBoxOpenAnimation/ScreenButton",
                                {0, -200});
  ASSERT_TRUE(drag) << drag.reason;
  EXPECT_TRUE(show.GetGameObject().ActiveSelf()) << "a drag does not close";

  std::vector<Orvane::SacredBoxOpenAnimation*> made;
  for (const auto& box : show.Boxes()) made.push_back(box.Get());
  show.OnScreenTap();
  EXPECT_FALSE(show.GetGameObject().ActiveSelf());
  EXPECT_EQ(show.PoolSize(), 3u);
  Step();
  Step();
  // Both treasures are new: their dialogs follow one after the other.
  Orvane::SacredTreasureStatusDialog& dialog = *Tab().StatusDialog();
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.StatusData(), list[0].get());
  EXPECT_FALSE(dialog.LevelUpButton()->GetGameObject().ActiveSelf()) << "detail mode";
  dialog.CloseDialog();
  Step();
  Step();
  ASSERT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.StatusData(), list[1].get());
  dialog.CloseDialog();
  Step();
  Step();
  EXPECT_FALSE(Tab().IsAnimation());
  EXPECT_TRUE(Controller().SacredTreasureBoxList().empty());

  // The next show takes its box from the pool.
  Controller().AddSacredBox({list[1]->Id()});
  Step();
  ASSERT_EQ(show.Boxes().size(), 1u);
  EXPECT_NE(std::find(made.begin(), made.end(), show.Boxes()[0].Get()), made.end());
  EXPECT_EQ(show.PoolSize(), 2u);
  // Closing the tab closes the show; the box stays granted.
  screen->Close();
  EXPECT_FALSE(show.GetGameObject().ActiveSelf());
  EXPECT_FALSE(Tab().IsAnimation());
  EXPECT_EQ(list[1]->Quantity(), 2);
}

}  // namespace
