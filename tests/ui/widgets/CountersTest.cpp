// Counters and effects over a real game state on the manual clock: the gold counter
// counting to the shown amount and its spending label, the hero level panel, and the
// level-up and exchange effects started part-way.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/NumberUnit.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/WidgetFixture.h"

namespace {

using Orvane::GoldText;
using Orvane::SeDefine;
using Orvane::Utility::NumeralEx;
namespace Common = Orvane::ScriptLocalization::Common;

class Counters : public widget_test::WidgetFixture {
 protected:
  // Returns a reference into the player's own state. The counter is given the address of the same
  // object, so adds and spendings made here reach it through its callbacks or its next frame.
  Orvane::ItemStatusData& Gold() { return *player->GetItemStatusController().GetItemStatusData(300002); }
  std::string State(platform::ui::Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(Counters, RisingGoldOnlyCountsAndSpendingsKeepTheLabelOpenUntilAfterTheLast) {
  // Real and game amounts are added in equal steps here and below. The expectations after the
  // second pair are start + 1000, not start + 2000, so a matching pair raises the shown quantity
  // once.
  Gold().AddReal(NumeralEx(5000), Orvane::PaymentType::Free);
  Gold().AddGame(NumeralEx(5000));
  auto* counter = GoldText::Create("GoldText", canvas);
  counter->SetGoldStatusData(&Gold());
  const NumeralEx start(Gold().Quantity());
  EXPECT_EQ(counter->Numeral()->NowNumeral(), start);
  Step();

  Gold().AddReal(NumeralEx(1000), Orvane::PaymentType::Free);
  Gold().AddGame(NumeralEx(1000));
  EXPECT_FALSE(counter->IsLabelOpen()) << "rising never opens the label";
  // The count is bracketed rather than matched: after 0.25 s it must lie strictly between the two
  // amounts, and 0.55 s after the rise it must have arrived.
  Run(0.25);
  EXPECT_LT(counter->Numeral()->NowNumeral(), start + NumeralEx(1000));
  EXPECT_GT(counter->Numeral()->NowNumeral(), start);
  Run(0.3);
  EXPECT_EQ(counter->Numeral()->NowNumeral(), start + NumeralEx(1000));

  // Two spendings in one frame show as one total.
  ASSERT_TRUE(Gold().Use(NumeralEx(100)));
  // No frame runs between the two calls, so 100 and 50 merge into a label of -150.
  ASSERT_TRUE(Gold().Use(NumeralEx(50)));
  EXPECT_TRUE(counter->IsLabelOpen());
  EXPECT_EQ(counter->DownGoldText()->Text(), Orvane::NumberUnit::ToReadableString(NumeralEx(-150), true, false));
  // The label is still open from the first total when the next spending comes a second later. It
  // then reads -10, not -160, because a spending in a later frame starts a new total.
  Run(1.0);
  ASSERT_TRUE(Gold().Use(NumeralEx(10)));
  EXPECT_EQ(counter->DownGoldText()->Text(), Orvane::NumberUnit::ToReadableString(NumeralEx(-10), true, false));
  // Measured from the spending of 10, the label is open at 1.7 s and closed at 1.8 s. The first
  // spending is 2.7 s old by then, so the later one must have restarted the wait.
  Run(1.7);
  EXPECT_TRUE(counter->IsLabelOpen());
  Run(0.1);
  EXPECT_FALSE(counter->IsLabelOpen()) << "closed 1.75 s after the second spending";
  EXPECT_EQ(counter->Numeral()->NowNumeral(), NumeralEx(Gold().Quantity()));
}

TEST_F(Counters, TheHeroPanelShowsTheLevelAndFlashesOnALevelUp) {
  Orvane::HeroStatusController& hero = player->GetHeroStatusController();
  auto* panel = Orvane::HeroLevelPanel::Create("HeroLevelPanel", canvas);
  panel->Initialize(hero);
  EXPECT_EQ(panel->LevelText()->Text(), Common::Lv() + std::to_string(hero.HeroLevel()));
  EXPECT_FLOAT_EQ(panel->LevelGauge()->FillAmount(), hero.HeroLevelNextRate());
  Step();
  // Drains what has started so far, so that the empty check below covers the gauge callback alone.
  Sounds();
  // Both callbacks are invoked by hand and the hero's own level stays as it was. The panel
  // therefore has to tell the two cases apart by which callback fired.
  hero.OnHeroLevelGaugeUpCallback.Invoke();
  EXPECT_TRUE(Sounds().empty()) << "the bar moved, the level did not";
  hero.OnHeroLevelUpCallback.Invoke();
  EXPECT_EQ(panel->Flash()->PlayCount(), 1);
  Step();
  EXPECT_EQ(State(panel->IconAnimator()), Orvane::HeroLevelPanel::IconAnimationName);
}

TEST_F(Counters, TheEffectsStartPartWayAndTheExchangeTravelsItsArc) {
  auto* effect = Orvane::LevelUpEffect::Create("LevelUpEffect", canvas);
  Step();
  // Starting the effect relies on the clip length, which is checked after the first frame together
  // with the initialised flag.
  ASSERT_TRUE(effect->IsInitialized());
  ASSERT_GT(effect->ClipLength(), 0);
  effect->StartEffect(0.3f * effect->ClipLength());
  // Read without a frame in between: this start has to put the animator at 0.3 of the clip at
  // once, unlike the exchange effect further down.
  auto info = effect->EffectAnimator()->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.name, Orvane::LevelUpEffect::AnimationNameLevelUp);
  EXPECT_NEAR(info.normalizedTime, 0.3f, 1e-4);
  effect->StartEffect(effect->ClipLength());
  Step();
  EXPECT_EQ(State(effect->EffectAnimator()), Orvane::LevelUpEffect::AnimationNameStay) << "past its length: at rest";
  EXPECT_FALSE(effect->Rig()->GetGameObject().ActiveSelf());

  auto* exchange = Orvane::LevelUpEffect::Create<Orvane::LevelUpAndExchangeEffect>("ExchangeEffect", canvas);
  Step();
  const platform::engine::Vector2 target{300, 200};
  exchange->StartEffect(target, 0.5f, 0.2f, 3);
  EXPECT_EQ(exchange->ExchangeCountText()->Text(), Common::UPlus() + "3");
  const float deg = std::numbers::pi_v<float> / 180;
  // Sine and cosine are divided by their values at 85 degrees, so the arc ends exactly on the
  // target. At 51 degrees the rig is at about (234, 81) on its way to (300, 200), with x ahead of
  // y.
  const float theta = 51 * deg;  // 85 x 0.2 x 3
  const auto at = exchange->ExchangeRig()->GetTransform().LocalPosition();
  EXPECT_NEAR(at.x, 300 * std::sin(theta) / std::sin(85 * deg), 1e-3);
  EXPECT_NEAR(at.y, 200 * (1 - std::cos(theta)) / (1 - std::cos(85 * deg)), 1e-3);
  Step();  // played without an immediate step
  EXPECT_EQ(State(exchange->EffectAnimator()), Orvane::LevelUpEffect::AnimationNameLevelUp);
  // By the same product 85 x 0.5 x 3 gives 127.5 degrees, beyond the 85 of the full arc. The rig
  // has to rest on the target instead of swinging past it.
  exchange->SetExchangeEffectPosition(0.5f);
  const auto end = exchange->ExchangeRig()->GetTransform().LocalPosition();
  EXPECT_NEAR(end.x, 300, 1e-3);
  EXPECT_NEAR(end.y, 200, 1e-3);
  exchange->StartEffect(target, 5, 5, 3);
  EXPECT_FALSE(exchange->ExchangeRig()->GetGameObject().ActiveSelf());
}

}  // namespace
