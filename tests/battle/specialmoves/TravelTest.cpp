// Spun yarn and dragon breath: travelling attacks that hit each enemy they pass once.
#include <algorithm>
#include <map>
#include <set>

#include "battle/specialmoves/DragonBreathInvocation.h"
#include "battle/specialmoves/SpecialMoveFixture.h"
#include "battle/specialmoves/SpunYarnInvocation.h"

namespace special_test {
namespace {

// Runs the two travelling attacks in two ways: a single attack object driven directly, and a whole
// move started through its controller. Ready sets up one move with a fixed assist, Target places
// enemies whose hits are counted, and Frames moves the battle on at 64 ticks a second, so frame
// counts divided by 64 are battle seconds. Each waiting loop has a frame limit, so an attack that
// never ends fails a check instead of hanging the run.
class TravelTest : public SpecialMoveTest {
 protected:
  static constexpr float kAssist = 60;
  EnemyUnit& Target(float x, float z = 33.3f) { return CountedTarget(x, z); }
  EquipSpecialMoveActionController& Ready(int id, float common1, int research = 0) {
    return ReadyFirst({{id, 1, common1, 2, kAssist}}, research);
  }
  int RunOut(SpecialMoveInvocationBase& invocation, int limit = 64 * 40) {
    return SpecialMoveTest::RunOut(invocation, limit);
  }
  // Takes one attack object straight from the object manager, so a test can call Attack on it with
  // no invocation in between. T has to be named at the call because no argument lets it be
  // deduced.
  template <typename T>
  T& Object() {
    return *objects->GetAttackObject<T>(Hero().SoldierParameter(), enemies, 0);
  }
};

TEST_F(TravelTest, AYarnFallsBouncesThenRollsItsDistanceAndFadesOut) {
  Start({{400012, 1, 1, 2, kAssist}});
  SpunYarnObject& yarn = Object<SpunYarnObject>();
  // (60 + 40) * 2 = 200 units, the distance behind the ten-second check below.
  const float distance = (kAssist + 40) * 2;
  yarn.Attack(Vector3{0, 0, 10}, distance, false, 1, 1, nullptr);
  EXPECT_FLOAT_EQ(yarn.Position().y, SpunYarnObject::Height);
  EXPECT_FLOAT_EQ(yarn.Alpha(), 0);  // fading in
  bool bounced = false;
  int frames = 0, rolling = -1;
  float midwayAlpha = 0;
  for (; frames < 64 * 15 && !yarn.IsFadeOut(); ++frames) {
    Frames(1);
    if (yarn.Velocity().y > 0) bounced = true;
    // Only the first frame without gravity is kept. If gravity never went off, rolling would stay
    // at -1 and the assertion after the loop would stop the test.
    if (rolling < 0 && !yarn.IsGravity()) rolling = frames;
    // Frame 320 is 5 s in, half of the 10 s roll, so both the fade-in and the fade-out are far
    // away and alpha must be full.
    if (frames == 64 * 5) midwayAlpha = yarn.Alpha();
  }
  EXPECT_TRUE(bounced);
  ASSERT_GE(rolling, 0);
  EXPECT_FLOAT_EQ(yarn.Position().y, 0);
  EXPECT_FLOAT_EQ(midwayAlpha, 1);
  // 200 units at 20 a second: 10 battle seconds.
  EXPECT_NEAR(frames / 64.0, 10.0, 2.0 / 64);
  Frames(70);
  EXPECT_FALSE(yarn.GetGameObject().ActiveInHierarchy());  // returned after the fade
}

struct YarnCase {
  int research;
  int yarns;
  bool knocksBack;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const YarnCase& c, std::ostream* os) { *os << "research " << c.research; }
};
// TEST_P needs a fixture that also carries the parameter interface; deriving from TravelTest keeps
// Ready and Target usable.
class YarnCaseTest : public TravelTest, public ::testing::WithParamInterface<YarnCase> {};

TEST_P(YarnCaseTest, EachYarnHitsEachEnemyOnceAndTheMoveWaitsForTheLast) {
  const YarnCase c = GetParam();
  EquipSpecialMoveActionController& move = Ready(400012, 2, c.research);
  // The cast is unchecked and holds only because 400012 is the yarn move.
  auto& invocation = static_cast<SpunYarnInvocation&>(*move.Invocation());
  EXPECT_EQ(invocation.YarnCount(), c.yarns);
  EnemyUnit& a = Target(Hero().Position().x + 20);
  EnemyUnit& b = Target(Hero().Position().x + 50);
  Frames(1);
  ASSERT_TRUE(move.StartAction());
  bool knockedBack = false;
  int frames = 0;
  for (; invocation.IsAction() && frames < 64 * 30; ++frames) {
    Frames(1);
    // Latched on every frame, because the push may be over again by the time the move ends.
    knockedBack = knockedBack || a.KnockBack() > 0 || b.KnockBack() > 0;
  }
  EXPECT_FALSE(invocation.IsAction());
  EXPECT_EQ(hits[&a], c.yarns);
  EXPECT_EQ(hits[&b], c.yarns);
  EXPECT_EQ(knockedBack, c.knocksBack);
  EXPECT_EQ(Count(SeDefine::SpunYarn), c.yarns);
  // Sent 0.5 s apart, each 200 units at its speed.
  const double speed = c.research >= 1 ? 30 : 20;
  // Research 0 gives 0.5 * 1 + 200 / 20 = 10.5 s; research 2 gives 0.5 * 2 + 200 / 30, about 7.67
  // s.
  EXPECT_NEAR(frames / 64.0, 0.5 * (c.yarns - 1) + 200 / speed, 0.1);
}
INSTANTIATE_TEST_SUITE_P(Research, YarnCaseTest,
                         ::testing::Values(YarnCase{0, 2, false}, YarnCase{2, 3, false}, YarnCase{3, 3, true}));

TEST_F(TravelTest, ABreathFitsItsLoopsToItsTravelAndRaisesEachLaterVictimsDamage) {
  Start({{400013, 1, 1, 2, kAssist}});
  Prepare({2});
  // All three enemies stand on one spot, so the breath reaches them together and the rates can
  // differ only by the order of the hits.
  const float x = Hero().Position().x + 30, z = 30;
  EnemyUnit& first = Target(x, z);
  EnemyUnit& second = Target(x, z);
  EnemyUnit& third = Target(x, z);
  Frames(1);
  DragonBreathObject& breath = Object<DragonBreathObject>();
  // 300 units at 30 a second: 10 s; FireStrat 1 s and FireRoop 2 s give round(4.5) = 4
  // loops and (1 + 8) / 10 speed.
  breath.Attack(Vector3{first.Position().x, 0, z + DragonBreathObject::DepthOffset}, 300, true, 0.9f, nullptr);
  // The loops come from (10 - 1) / 2 = 4.5, a tie that rounds to the even 4; five loops would give
  // 1.1. This 0.9 has nothing to do with the 0.9f passed to Attack, which is the raise per victim
  // checked below.
  EXPECT_FLOAT_EQ(breath.TimeScale(), 0.9f);
  int frames = 0;
  for (; frames < 64 * 15 && !breath.IsFadeOut(); ++frames) Frames(1);
  EXPECT_NEAR(frames / 64.0, 10.0, 2.0 / 64);
  ASSERT_EQ(breath.HitRates().size(), 3u);
  EXPECT_FLOAT_EQ(breath.HitRates()[0], 1.0f);
  EXPECT_FLOAT_EQ(breath.HitRates()[1], 1.9f);
  EXPECT_FLOAT_EQ(breath.HitRates()[2], 2.8f);
  for (EnemyUnit* e : {&first, &second, &third}) EXPECT_EQ(hits[e], 1);
  EXPECT_EQ(effectsCarried[BuffType::Burn], 3);
}

TEST_F(TravelTest, TheDragonBreathesAtItsRunInAndEachCycleAndTheMoveEndsWithTheLastBreath) {
  EquipSpecialMoveActionController& move = Ready(400013, 2, 2);  // R2: one more breath
  auto& invocation = static_cast<DragonBreathInvocation&>(*move.Invocation());
  EXPECT_EQ(invocation.BreathCount(), 3);
  EnemyUnit& enemy = Target(Hero().Position().x + 30, Hero().Position().z - 28.3f);
  Frames(1);
  ASSERT_TRUE(move.StartAction());
  ASSERT_NE(invocation.DragonUnit(), nullptr);
  EXPECT_FLOAT_EQ(invocation.AttackLimitX(), kAssist * 1.5f + Hero().Position().x);
  // Holds distinct addresses, so a final size of three also means that no breath object was reused
  // within the move.
  std::set<DragonBreathObject*> seen;
  int dragonLeft = -1, frames = 0;
  for (; invocation.IsAction() && frames < 64 * 40; ++frames) {
    Frames(1);
    for (auto* b : Objects<DragonBreathObject>()) seen.insert(b);
    if (dragonLeft < 0 && invocation.DragonUnit() == nullptr) dragonLeft = frames;
  }
  EXPECT_FALSE(invocation.IsAction());
  // The three breaths take their slots from the highest index down.
  EXPECT_EQ(invocation.ShotSlots(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(seen.size(), 3u);
  ASSERT_GE(dragonLeft, 0);
  EXPECT_LT(dragonLeft, frames);
  EXPECT_EQ(Count(SeDefine::DragonBreathFiring), 3);
  (void)enemy;
}

class TravelCountTest : public TravelTest, public ::testing::WithParamInterface<int> {};

TEST_P(TravelCountTest, ACountBelowOneEndsAtOnceWithNothingSent) {
  EquipSpecialMoveActionController& move = Ready(GetParam(), 0);
  ASSERT_TRUE(move.StartAction());
  EXPECT_FALSE(move.Invocation()->IsAction());
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
  // A full second passes, longer than the 0.5 s between yarns, so a late send would show.
  Frames(64);
  EXPECT_TRUE(Objects<SpunYarnObject>().empty());
  EXPECT_TRUE(Objects<DragonBreathObject>().empty());
}
INSTANTIATE_TEST_SUITE_P(Kinds, TravelCountTest, ::testing::Values(400012, 400013));

}  // namespace
}  // namespace special_test
