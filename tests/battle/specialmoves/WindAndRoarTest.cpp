// Hot wind and the lion: the two screen-effect moves with their own attack.
#include <map>

#include "battle/specialmoves/HotWindInvocation.h"
#include "battle/specialmoves/LionInvocation.h"
#include "battle/specialmoves/SpecialMoveFixture.h"
#include "shell/HeadlessSound.h"
#include "shell/SoundData.h"

namespace special_test {
namespace {

// Runs the hot wind and the lion through their controllers and checks how often they strike, whom
// they reach and what they hold while they run. Each move has one visible effect that several
// invocations may want at once: winds share it, while a second lion waits for it. Some tests
// therefore build a second invocation by hand from the same controller, which needs SetUnit before
// StartAction. Both an ordinary end and a reset must give back what was held.
class WindAndRoarTest : public SpecialMoveTest {
 protected:
  static constexpr float kAssist = 60;
  EnemyUnit& Target(float x) { return CountedTarget(x); }
  EquipSpecialMoveActionController& Ready(int id, float common1, int research = 0) {
    return ReadyFirst({{id, 1, common1, 2, kAssist}}, research);
  }
  // Hides the base version to give a limit of 20 battle seconds, well above the longest wind of
  // six.
  int RunOut(SpecialMoveInvocationBase& invocation, int limit = 64 * 20) {
    return SpecialMoveTest::RunOut(invocation, limit);
  }
};

struct WindCase {
  int research;
  // A range, because volleys fall on whole ticks: 3 / 0.2 = 15 intervals, and the volley at time
  // zero can make it 16. Six seconds give 30 or 31 in the same way.
  int minVolleys, maxVolleys;
  bool burns;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const WindCase& c, std::ostream* os) { *os << "research " << c.research; }
};
class HotWindCaseTest : public WindAndRoarTest, public ::testing::WithParamInterface<WindCase> {};

// Three battle seconds (six with R3) of volleys every 0.2 s from the first step.
TEST_P(HotWindCaseTest, StrikesEveryFifthOfABattleSecondInReachForItsTime) {
  const WindCase c = GetParam();
  EquipSpecialMoveActionController& wind = Ready(400009, 3, c.research);
  auto& invocation = static_cast<HotWindInvocation&>(*wind.Invocation());
  // Assist is added to the reach before the research factor, so the 1.4 enlarges both.
  EXPECT_FLOAT_EQ(invocation.AttackRange(), (Reach() + kAssist) * (c.research >= 1 ? 1.4f : 1.0f));
  EnemyUnit& near = Target(Hero().Position().x + kAssist * 0.5f);
  EnemyUnit& far = Target(Hero().Position().x + 1000);
  ASSERT_TRUE(wind.StartAction());
  // No frame has run since the start, so this hit was dealt inside StartAction itself.
  EXPECT_EQ(hits[&near], 1);  // the first volley at once
  Frames(64);
  EXPECT_GT(invocation.AttackAmount(), 0);
  // After one of three seconds, or one of six, the amount must lie strictly between empty and
  // full.
  EXPECT_LT(invocation.AttackAmount(), 1);
  RunOut(invocation);
  EXPECT_FALSE(invocation.IsAction());
  EXPECT_GE(invocation.VolleyCount(), c.minVolleys);
  EXPECT_LE(invocation.VolleyCount(), c.maxVolleys);
  EXPECT_EQ(hits[&near], invocation.VolleyCount());
  EXPECT_EQ(hits[&far], 0);
  // Only the near enemy is ever hit, so the burns equal the volleys and not twice as many.
  EXPECT_EQ(effectsCarried[BuffType::Burn], c.burns ? invocation.VolleyCount() : 0);
}
INSTANTIATE_TEST_SUITE_P(Research, HotWindCaseTest,
                         ::testing::Values(WindCase{0, 15, 16, false}, WindCase{2, 15, 16, true},
                                           WindCase{3, 30, 31, true}));

TEST_F(WindAndRoarTest, HotWindHoldsItsEffectSoundAndFireReinforcementOnlyWhileItBlows) {
  EquipSpecialMoveActionController& wind = Ready(400009, 3);
  Skills({{107009, 50}});  // R4: fire reinforcement of 0.5
  auto& invocation = static_cast<HotWindInvocation&>(*wind.Invocation());
  SpecialMoveEffect& effect = *summons->HotWindEffect();
  const std::vector<Orvane::SpecialMoveCategory> fire = {Orvane::SpecialMoveCategory::Fire};
  // Read before the wind starts, as the value the rate must return to each time the wind ends.
  const double plain = static_cast<double>(Hero().BuffManager().GetRate(fire));

  ASSERT_TRUE(wind.StartAction());
  EXPECT_TRUE(effect.IsActive());
  EXPECT_GT(static_cast<double>(Hero().BuffManager().GetRate(fire)), plain);
  ASSERT_NE(invocation.CurrentSound(), nullptr);
  EXPECT_EQ(invocation.CurrentSound()->Se(), SeDefine::HotWindStart);
  // The loop follows when the start sound completes.
  Frames(static_cast<int>(64 * (Orvane::HeadlessSound::Length(SeDefine::HotWindStart) + 0.1f)));
  ASSERT_NE(invocation.CurrentSound(), nullptr);
  EXPECT_EQ(invocation.CurrentSound()->Se(), SeDefine::HotWindLoop);
  // Holding the shared pointer keeps the loop sound alive after the invocation lets go of it, so
  // its stop can still be counted.
  std::shared_ptr<Orvane::SoundData> loop = invocation.CurrentSound();
  int stops = 0;
  loop->OnStop.Connect([&] { ++stops; });

  // A second wind shares the effect: the first one ending leaves it shown.
  HotWindInvocation other(wind);
  // This invocation was not made for a slot, so it has to be given its unit and the enemies before
  // it can start.
  other.SetUnit(&Hero(), enemies);
  other.StartAction(nullptr);
  // The other wind started later, after the first one's start sound, so it is still blowing when
  // the first runs out.
  RunOut(invocation);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(invocation.CurrentSound(), nullptr);
  EXPECT_TRUE(effect.IsActive());
  other.Reset();
  EXPECT_FALSE(effect.IsActive());
  // Back to exactly the plain value, so each of the two winds must have taken out just what it put
  // in.
  EXPECT_DOUBLE_EQ(static_cast<double>(Hero().BuffManager().GetRate(fire)), plain);

  // A reset mid-blow undoes all three at once.
  wind.Reset();  // refills the gauge
  ASSERT_TRUE(wind.StartAction());
  Frames(8);
  wind.Reset();
  EXPECT_FALSE(effect.IsActive());
  EXPECT_EQ(invocation.CurrentSound(), nullptr);
  EXPECT_DOUBLE_EQ(static_cast<double>(Hero().BuffManager().GetRate(fire)), plain);
  // Longer than the three seconds the wind would have blown, so any step left over from before the
  // reset would show.
  Frames(64 * 4);
  EXPECT_FALSE(effect.IsActive());
}

struct RoarCase {
  int research;
  bool frightens, knocksBack;
  double rate;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const RoarCase& c, std::ostream* os) { *os << "research " << c.research; }
};
class LionCaseTest : public WindAndRoarTest, public ::testing::WithParamInterface<RoarCase> {};

TEST_P(LionCaseTest, RoarsStrikeEveryoneInReachAtEachAttackEvent) {
  const RoarCase c = GetParam();
  {
    EquipSpecialMoveActionController& lion = Ready(400017, 3, c.research);
    auto& invocation = static_cast<LionInvocation&>(*lion.Invocation());
    EnemyUnit& a = Target(Hero().Position().x + kAssist * 0.3f);
    EnemyUnit& b = Target(Hero().Position().x + kAssist * 0.6f);
    EnemyUnit& far = Target(Hero().Position().x + 1000);
    ASSERT_TRUE(lion.StartAction());
    EXPECT_EQ(invocation.LionEffect()->CurrentAnimation(), "Start");
    float last = invocation.AttackAmount();
    bool steady = true, knockedBack = false;
    for (int i = 0; i < 64 * 20 && invocation.IsAction(); ++i) {
      Frames(1);
      // Compares with the previous frame and allows 1e-6 for float rounding. One rise in any frame
      // leaves the flag false for good.
      steady = steady && invocation.AttackAmount() <= last + 1e-6f;
      last = invocation.AttackAmount();
      // Sampled on every frame because the push has an end of its own.
      if (a.KnockBack() > 0) knockedBack = true;
    }
    EXPECT_FALSE(invocation.IsAction());
    EXPECT_TRUE(steady);  // the gauge only falls, roar after roar
    EXPECT_EQ(knockedBack, c.knocksBack);
    EXPECT_EQ(invocation.RoarsDone(), 3);
    EXPECT_EQ(invocation.Strikes(), 3);  // one "Attack" event per roar
    // Knocked back out of reach, the enemies miss later roars.
    const int each = c.knocksBack ? hits[&a] : 3;
    EXPECT_GE(each, 1);
    EXPECT_EQ(hits[&a], each);
    EXPECT_EQ(hits[&b], each);
    EXPECT_EQ(hits[&far], 0);
    // Two enemies are frightened once per hit: with research 1 that is 2 * 3 = 6.
    EXPECT_EQ(effectsCarried[BuffType::Fright], c.frightens ? 2 * each : 0);
    // At research 3 the roar carries 3.4 times the move's own attack; in the other two rows the
    // factor is 1.
    EXPECT_DOUBLE_EQ(static_cast<double>(invocation.RoarAttack().AttackRate()),
                     static_cast<double>(invocation.GetAttack()) * c.rate);
    EXPECT_FALSE(invocation.LionEffect()->IsActive());
  }
}
INSTANTIATE_TEST_SUITE_P(Research, LionCaseTest,
                         ::testing::Values(RoarCase{0, false, false, 1}, RoarCase{1, true, false, 1},
                                           RoarCase{3, true, true, 3.4}));

TEST_F(WindAndRoarTest, ASecondLionWaitsUntilTheFirstLetsTheEffectGo) {
  EquipSpecialMoveActionController& lion = Ready(400017, 2);
  auto& first = static_cast<LionInvocation&>(*lion.Invocation());
  LionInvocation second(lion);
  second.SetUnit(&Hero(), enemies);
  ASSERT_TRUE(lion.StartAction());
  second.StartAction(nullptr);
  // -1 means not seen yet, so frame 0 remains a valid answer.
  int firstEnd = -1, secondStart = -1;
  for (int i = 0; i < 64 * 20 && second.IsAction(); ++i) {
    Frames(1);
    if (firstEnd < 0 && !first.IsAction()) firstEnd = i;
    // The second lion is in action from the start but may not strike while it waits, so its first
    // strike, not its start, marks its turn.
    if (secondStart < 0 && second.Strikes() > 0) secondStart = i;
  }
  EXPECT_FALSE(second.IsAction());
  EXPECT_EQ(first.RoarsDone(), 2);
  EXPECT_EQ(second.RoarsDone(), 2);
  ASSERT_GE(firstEnd, 0);
  EXPECT_GT(secondStart, firstEnd);

  // A lion reset mid-roar lets the effect go at once.
  ASSERT_TRUE(lion.StartAction());
  // Four ticks in, the lion still holds the effect, so it is the reset that must release it.
  Frames(4);
  EXPECT_TRUE(first.LionEffect()->IsActive());
  lion.Reset();
  EXPECT_FALSE(first.LionEffect()->IsActive());
}

}  // namespace
}  // namespace special_test
