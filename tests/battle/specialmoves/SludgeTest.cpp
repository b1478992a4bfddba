// Summon sludge and its gas bombs; the loop fit shared by the timed smoke and breath.
#include <algorithm>
#include <map>
#include <set>

#include "battle/specialmoves/SpecialMoveFixture.h"
#include "battle/specialmoves/SpecialMoveLoopFit.h"
#include "battle/specialmoves/SummonSludgeInvocation.h"

namespace special_test {
namespace {

TEST(LoopFitTest, StartAndWholeLoopsFillTheSpanWithHalvesRoundedToEven) {
  struct Case {
    float start, loop, total, scale;
  } cases[] = {
      {1, 2, 10, 0.9f},          // 4.5 loops: 4
      {1, 2, 12, 13.0f / 12},    // 5.5 loops: 6
      {0.5f, 0.5f, 2.5f, 1.0f},  // exactly 4
      {0.5f, 0.5f, 4, 1.0f},     // exactly 7
      {3, 1, 2, 1.5f},           // shorter than the start: no loop
      {1, 0, 5, 1.0f},           // no loop length: as it stands
      {1, 2, 0, 1.0f},           // no span: as it stands
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Orvane::MainGame::LoopFitTimeScale(c.start, c.loop, c.total), c.scale)
        << c.start << " " << c.loop << " " << c.total;
}

class SludgeTest : public SpecialMoveTest {
 protected:
  static constexpr float kAssist = 60;
  EnemyUnit& Target(float x) { return CountedTarget(x); }
  EquipSpecialMoveActionController& Ready(float common1, int research = 0) {
    return ReadyFirst({{400011, 1, common1, 2, kAssist}}, research);
  }
  // Runs the move out, noting every gas seen and the frame the sludge left.
  void RunOut(SpecialMoveInvocationBase& invocation, int limit = 64 * 30) {
    auto& sludge = static_cast<SummonSludgeInvocation&>(invocation);
    for (int n = 0; invocation.IsAction() && n < limit; ++n) {
      Frames(1);
      for (GasObject* g : Objects<GasObject>()) gases.insert(g);
      if (sludgeLeft < 0 && sludge.SludgeUnit() == nullptr) sludgeLeft = n;
      if (endFrame < 0 && !invocation.IsAction()) endFrame = n;
    }
  }
  std::set<GasObject*> gases;
  int sludgeLeft = -1, endFrame = -1;
};

struct GasCase {
  int research;
  int ticks;
  bool poison;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const GasCase& c, std::ostream* os) { *os << "research " << c.research; }
};
class SludgeGasTest : public SludgeTest, public ::testing::WithParamInterface<GasCase> {};

TEST_P(SludgeGasTest, ShotsFillSlotsCountingDownAndEachSmokeBeatsItsTicks) {
  const GasCase c = GetParam();
  EquipSpecialMoveActionController& sludge = Ready(3, c.research);
  auto& invocation = static_cast<SummonSludgeInvocation&>(*sludge.Invocation());
  EnemyUnit& enemy = Target(Hero().Position().x + kAssist * 0.5f);
  Frames(1);
  ASSERT_TRUE(sludge.StartAction());
  ASSERT_NE(invocation.SludgeUnit(), nullptr);
  EXPECT_EQ(invocation.SludgeUnit()->RigAnimation().FirstItem()->AnimationName(), "Start");
  EXPECT_EQ(invocation.RateList().size(), 3u);
  // Three ticks of smoke per gas at most: catch one when it bursts.
  GasObject* first = nullptr;
  for (int i = 0; i < 64 * 10 && first == nullptr; ++i) {
    Frames(1);
    for (GasObject* g : Objects<GasObject>())
      if (g->IsExplosion()) first = g;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GasDamageCountLeft() + first->Ticks(), c.ticks);
  RunOut(invocation);
  EXPECT_FALSE(invocation.IsAction());
  EXPECT_EQ(invocation.ShotSlots(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(gases.size(), 3u);
  // The sludge left before the last gas finished; the move waited for it.
  ASSERT_GE(sludgeLeft, 0);
  EXPECT_LT(sludgeLeft, endFrame);
  EXPECT_EQ(hits[&enemy], 3 * c.ticks);
  EXPECT_EQ(effectsCarried[BuffType::Poison], c.poison ? 3 * c.ticks : 0);
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
}
INSTANTIATE_TEST_SUITE_P(Research, SludgeGasTest,
                         ::testing::Values(GasCase{0, 5, false}, GasCase{2, 5, true}, GasCase{3, 8, true}));

TEST_F(SludgeTest, TheTransformedSludgeFiresTwoWideDenseGasesPerShot) {
  EquipSpecialMoveActionController& sludge = Ready(1);
  Skills({{105011, 50}});  // transformed at half strength
  auto& invocation = static_cast<SummonSludgeInvocation&>(*sludge.Invocation());
  Target(Hero().Position().x + kAssist * 0.5f);
  Frames(1);
  ASSERT_TRUE(sludge.StartAction());
  EXPECT_EQ(invocation.SludgeUnit()->RigAnimation().FirstItem()->AnimationName(), "Start2");
  for (int i = 0; i < 64 * 2 && Objects<GasObject>().empty(); ++i) Frames(1);
  const std::vector<GasObject*> pair = Objects<GasObject>();
  ASSERT_EQ(pair.size(), 2u);
  // Twice as wide; 5 x 3 x (0.5 x 4) = 30 ticks, 0.25 s apart, filling 7.5 s.
  EXPECT_FLOAT_EQ(pair[0]->HitArea().ScreenRect().width, GasObject::CollisionRect().width * 2);
  EXPECT_FLOAT_EQ(pair[0]->GetGameObject().GetTransform().LocalScale().x, pair[0]->DefaultScale() * 2);
  EXPECT_EQ(pair[0]->GasDamageCountLeft(), 30);
  EXPECT_EQ(pair[1]->GasDamageCountLeft(), 30);
  const float velocityGap = pair[0]->Velocity().x - pair[1]->Velocity().x;
  EXPECT_GT(velocityGap, 0);  // the second lands 20 short
  RunOut(invocation);
  EXPECT_FALSE(invocation.IsAction());
}

TEST_F(SludgeTest, ACountBelowOneEndsAtOnceWithNothingSummoned) {
  EquipSpecialMoveActionController& sludge = Ready(0);
  auto& invocation = static_cast<SummonSludgeInvocation&>(*sludge.Invocation());
  ASSERT_TRUE(sludge.StartAction());
  EXPECT_FALSE(invocation.IsAction());
  EXPECT_EQ(invocation.SludgeUnit(), nullptr);
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
  Frames(64);
  EXPECT_TRUE(Objects<GasObject>().empty());
}

}  // namespace
}  // namespace special_test
