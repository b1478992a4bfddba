// UFO: saucers locked on enemies in reach, one strike each at their light-up.
#include <algorithm>
#include <map>

#include "battle/specialmoves/SpecialMoveFixture.h"
#include "battle/specialmoves/UFOInvocation.h"

namespace special_test {
namespace {

// Runs the UFO move from StartAction to its end and checks whom the saucers aim at, how often they
// strike and what the cool-time gauge shows afterwards. Ready equips 400010 alone, targets stand
// at fractions of the 60-unit assist range, and RunOut steps frames until the invocation ends.
// Enemies come from Target, which hooks up the shared hit counters.
class SaucerTest : public SpecialMoveTest {
 protected:
  static constexpr float kAssist = 60;
  EnemyUnit& Target(float x) { return CountedTarget(x); }
  // The UFO move with the supernova and the meteor in the table, owned.
  EquipSpecialMoveActionController& Ready(float common1, int research = 0) {
    return ReadyFirst({{400010, 1, common1, 2, kAssist}, {400019, 1, 1, 50}, {400014, 1, 1, 50}}, research);
  }
  // Hides the base method to add a default limit of 1280 frames, 20 s at 64 a second. The
  // qualified call is needed: a plain RunOut here would call itself.
  int RunOut(SpecialMoveInvocationBase& invocation, int limit = 64 * 20) {
    return SpecialMoveTest::RunOut(invocation, limit);
  }
};

TEST_F(SaucerTest, TargetsNearestFirstWithoutRepeatsUntilEveryEnemyInReachHadOne) {
  EquipSpecialMoveActionController& ufo = Ready(5);
  auto& invocation = static_cast<UFOInvocation&>(*ufo.Invocation());
  // Far is created before near, at 42 units against 18, so creation order can't pass for nearest
  // first.
  EnemyUnit& far = Target(Hero().Position().x + kAssist * 0.7f);
  EnemyUnit& near = Target(Hero().Position().x + kAssist * 0.3f);
  EnemyUnit& outside = Target(Hero().Position().x + 1000);
  Frames(1);  // the enemies' bodies in place
  ASSERT_TRUE(ufo.StartAction());
  EXPECT_EQ(Objects<UFOObject>().size(), 1u);
  const int frames = RunOut(invocation);
  EXPECT_FALSE(invocation.IsAction());
  // Five saucers over two enemies: near and far fill a round, the list starts over twice, and the
  // fifth lands on near, hence 3 hits and 2.
  const std::vector<int32_t> order = {near.Number(), far.Number(), near.Number(), far.Number(), near.Number()};
  EXPECT_EQ(invocation.TargetHistory(), order);
  EXPECT_EQ(hits[&near], 3);
  EXPECT_EQ(hits[&far], 2);
  EXPECT_EQ(hits[&outside], 0);
  // The move ends only once the last saucer (sent 0.4 s in) finished its 1 s start.
  EXPECT_GE(frames, static_cast<int>(64 * 1.4f) - 1);
  for (int i = 0; i < 64 * 2 && !Objects<UFOObject>().empty(); ++i) Frames(1);
  EXPECT_TRUE(Objects<UFOObject>().empty());
}

TEST_F(SaucerTest, ATargetThatDiesBeforeTheStrikeIsNotHitAndTheSaucerStillFinishes) {
  EquipSpecialMoveActionController& ufo = Ready(1);
  auto& invocation = *ufo.Invocation();
  EnemyUnit& victim = Target(Hero().Position().x + kAssist * 0.5f);
  int deadHits = 0;
  ASSERT_TRUE(ufo.StartAction());
  ASSERT_EQ(Objects<UFOObject>().size(), 1u);
  UFOObject& saucer = *Objects<UFOObject>()[0];
  EXPECT_EQ(saucer.TargetUnit(), &victim);
  Kill(victim);
  // Hooked after Kill, so the killing blow isn't counted, only what arrives later.
  victim.OnReceaveDamageCallback += [&](const AttackRelay&) { ++deadHits; };
  RunOut(invocation);
  EXPECT_FALSE(invocation.IsAction());
  EXPECT_EQ(saucer.Strikes(), 0);
  EXPECT_EQ(deadHits, 0);
}

struct GateCase {
  bool supernova, meteor;
  int saucers;
  float gaugeAfter;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const GateCase& c, std::ostream* os) {
    *os << (c.supernova ? "supernova" : "no supernova") << (c.meteor ? ", meteor" : ", no meteor") << ", " << c.saucers
        << " saucers";
  }
};
class SaucerGateTest : public SaucerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SaucerGateTest, SupernovaAndMeteorGateTheExtraSaucersAndTheCoolTimeChange) {
  const GateCase c = GetParam();
  Ready(3, 1);
  Skills({{107010, -50}});  // R4 of -50: the gauge gains half
  if (c.supernova) Equip(400019, 1);
  if (c.meteor) Equip(400014, 2);
  battle->Reflesh();
  EquipSpecialMoveActionController& ufo = *Controller(400010);
  auto& invocation = static_cast<UFOInvocation&>(*ufo.Invocation());
  EXPECT_EQ(invocation.UFOCount(), c.saucers);
  ASSERT_TRUE(ufo.StartAction());
  RunOut(invocation);
  EXPECT_FALSE(invocation.IsAction());
  // With a 2 s cool time one frame is worth 1/128 of the gauge, so 0.05 allows about six frames of
  // filling.
  EXPECT_NEAR(ufo.CoolTimeGaugeAmount(), c.gaugeAfter, 0.05f);
}
// Supernova alone lifts 3 saucers to 5 and leaves the gauge at 0; meteor alone keeps 3 but lets
// the -50 skill count, giving 0.5.
INSTANTIATE_TEST_SUITE_P(Equipped, SaucerGateTest,
                         ::testing::Values(GateCase{false, false, 3, 0}, GateCase{true, false, 5, 0},
                                           GateCase{false, true, 3, 0.5f}));

TEST_F(SaucerTest, ACountBelowOneEndsAtOnceWithNothingSent) {
  EquipSpecialMoveActionController& ufo = Ready(0);
  auto& invocation = *ufo.Invocation();
  Target(Hero().Position().x + kAssist * 0.5f);
  int ends = 0;
  // Hooked before StartAction because the end is raised inside that call, with no frame run.
  ufo.OnEndAction += [&] { ++ends; };
  ASSERT_TRUE(ufo.StartAction());
  EXPECT_FALSE(invocation.IsAction());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Objects<UFOObject>().empty());
}

}  // namespace
}  // namespace special_test
