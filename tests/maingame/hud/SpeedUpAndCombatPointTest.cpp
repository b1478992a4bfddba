// The combat point counter (the signed rise or fall and its animation) and the speed-up
// flash (shown with its sound, hidden once its state has played).
#include <gtest/gtest.h>

#include "HudBed.h"
#include "core/NumberUnit.h"
#include "maingame/hud/GameSpeedUpAnimation.h"
#include "maingame/hud/UICombatPoint.h"
#include "shell/TextEx.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame;
using Utility::NumeralEx;

class SpeedUpAndCombatPointTest : public orvane_test::HudBed {};

TEST_F(SpeedUpAndCombatPointTest, ARiseShowsItsSignedDifferenceAndPlaysTheUpStateAndNoChangePlaysNothing) {
  auto* counter = UICombatPoint::Create(&hud.Object());
  UICombatPoint::Value combat{NumeralEx(1200)};
  UICombatPoint::Value heart{NumeralEx(40)};
  // The counter follows these two values from here on: the later changes reach it with no further
  // call to it.
  counter->Initialize(combat, heart);
  Step();
  const auto& refs = counter->Refs();
  auto state = [&] { return refs.animator->GetCurrentAnimatorStateInfo(0).name; };
  EXPECT_EQ(refs.combatPointText->Text(), NumeralEx(1200).ToString());
  EXPECT_EQ(refs.heartPointText->Text(), NumeralEx(40).ToString());
  EXPECT_EQ(state(), "Idle") << "the first report plays nothing";

  combat.SetValue(NumeralEx(1500));
  Step();
  // 1500 - 1200 = 300, and the text carries its plus sign.
  EXPECT_EQ(refs.upCombatPointText->Text(), NumberUnit::ToReadableString(NumeralEx(300), true, false));
  EXPECT_EQ(refs.upCombatPointText->Text().front(), '+');
  EXPECT_EQ(state(), UICombatPoint::AttackAnimationNameUp);
  EXPECT_EQ(refs.combatPointText->Text(), NumeralEx(1500).ToString());

  heart.SetValue(NumeralEx(10));
  Step();
  // 40 down to 10 gives -30, which goes to the down text while the up text keeps the earlier rise.
  EXPECT_EQ(refs.downCombatPointText->Text(), NumberUnit::ToReadableString(NumeralEx(-30), true, false));
  EXPECT_EQ(state(), UICombatPoint::HeartAnimationNameDown);

  Run(1.2);
  ASSERT_EQ(state(), UICombatPoint::HeartAnimationNameDown);
  // Notifies with the same 1500. A difference of zero must not overwrite the +300 still in the
  // text or start a state, so the earlier rise remains to compare with.
  combat.SetValueAndForceNotify(NumeralEx(1500));
  Step();
  EXPECT_EQ(refs.upCombatPointText->Text(), NumberUnit::ToReadableString(NumeralEx(300), true, false)) << "unchanged";
}

TEST_F(SpeedUpAndCombatPointTest, TheFlashShowsWithItsSoundAndHidesWhenItsStateHasPlayed) {
  auto* flash = GameSpeedUpAnimation::Create(&hud.Object());
  flash->Initialize(nullptr);
  EXPECT_FALSE(flash->GetGameObject().ActiveSelf());
  // With no status passed in, every icon falls back to the default picture.
  for (auto* icon : flash->Refs().speedUpIconList) EXPECT_EQ(icon->Sprite(), flash->Refs().defaultSpeedUpIcon);
  flash->StartAnimation();
  EXPECT_TRUE(flash->GetGameObject().ActiveSelf());
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].se, SeDefine::GameSpeedUp);
  EXPECT_FALSE(sounds[0].battle);
  // The two halves bracket the flash: still shown at 0.5 s, hidden by 1.0 s.
  Run(0.5);
  EXPECT_TRUE(flash->GetGameObject().ActiveSelf());
  Run(0.5);
  EXPECT_FALSE(flash->GetGameObject().ActiveSelf());
}

}  // namespace
