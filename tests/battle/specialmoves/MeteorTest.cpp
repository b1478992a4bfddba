// Meteor: a shower on random spots ahead of the hero, one blast per meteor.
#include <map>
#include <set>

#include "battle/specialmoves/MeteorInvocation.h"
#include "battle/specialmoves/SpecialMoveFixture.h"

namespace special_test {
namespace {

// Fixture for the shower tests. Ready equips the meteor move with a full gauge, the given research
// and automatic use off. The first value sets the base number of meteors and the assist value
// widens the range they fall in. The other listed move is left unequipped, for the tests that need
// it.
class MeteorTest : public SpecialMoveTest {
 protected:
  EquipSpecialMoveActionController& Ready(float common1, float assist, int research = 0) {
    Start({{400014, 1, common1, 2, assist}, {400019, 1, 1, 50}});
    Equip(400014, 0);
    battle->Reflesh();
    ResearchTo(400014, research);
    moves.SetAuto(false);
    return *Controller(400014);
  }
};

struct CountCase {
  int research;
  bool supernova;
  int meteors;
  // Its name in the test list (gtest would print its bytes, padding included).
  friend void PrintTo(const CountCase& c, std::ostream* os) {
    *os << "research " << c.research << (c.supernova ? " with supernova" : "");
  }
};
class MeteorCountTest : public MeteorTest, public ::testing::WithParamInterface<CountCase> {};

// Runs one whole shower per row and checks the count three ways: as announced by the invocation,
// by the time the sending takes, and by the sounds of appearing and exploding.
TEST_P(MeteorCountTest, CountsFollowTheSupernovaAndR3) {
  const CountCase c = GetParam();
  Ready(10, 60, c.research);
  if (c.supernova) Equip(400019, 1);
  battle->Reflesh();
  EquipSpecialMoveActionController& move = *Controller(400014);
  auto& invocation = static_cast<MeteorInvocation&>(*move.Invocation());
  EXPECT_EQ(invocation.MeteorCount(), c.meteors);
  ASSERT_TRUE(move.StartAction());
  int frames = 0;
  // Counts only the ticks of the sending. The action ends when the last meteor is sent, not when
  // it lands, hence the further two seconds below.
  for (; invocation.IsAction() && frames < 64 * 10; ++frames) Frames(1);
  Frames(64 * 2);  // the last ones land
  EXPECT_FALSE(invocation.IsAction());
  // The sending lasts (count - 1) spacings.
  const double spacing = c.research >= 3 ? 0.1 : 0.25;
  // Ten meteors 0.25 s apart take 9 x 0.25 = 2.25 s, and 13 at 0.1 s take 1.2 s. The tolerance
  // grows with the count because each wait may overrun by up to a tick.
  EXPECT_NEAR(frames / 64.0, spacing * (c.meteors - 1), (c.meteors + 1) / 64.0);  // waits end on a tick
  EXPECT_EQ(Count(SeDefine::MeteorAppearance), c.meteors);
  EXPECT_EQ(Count(SeDefine::MeteorExplosion), c.meteors);
}
// Supernova turns 10 into 14 at research 2 and 13 into 18 at research 3.
INSTANTIATE_TEST_SUITE_P(Research, MeteorCountTest,
                         ::testing::Values(CountCase{0, false, 10}, CountCase{2, false, 10}, CountCase{2, true, 14},
                                           CountCase{3, false, 13}, CountCase{3, true, 18}));

TEST_F(MeteorTest, MeteorsFallWithinTheRangeAndDepthBandsAheadOfTheHero) {
  EquipSpecialMoveActionController& move = Ready(30, 200);
  auto& invocation = *move.Invocation();
  std::set<MeteorObject*> checked;
  ASSERT_TRUE(move.StartAction());
  int landed = 0;
  // Goes on after the sending ends until the last meteor is gone, with a limit of 12 seconds.
  for (int i = 0; i < 64 * 12 && (invocation.IsAction() || !Objects<MeteorObject>().empty()); ++i) {
    for (MeteorObject* m : Objects<MeteorObject>()) {
      // Each meteor is checked once, while it is still falling: insert reports false for one
      // already in the set.
      if (m->IsExplosion() || !checked.insert(m).second) continue;
      const Vector3 t = m->TargetPosition();
      const float ahead = t.x - Hero().Position().x;
      EXPECT_GE(ahead, 20 - 1.0f);
      EXPECT_LE(ahead, 200 + 1.0f);
      EXPECT_GE(t.z, MeteorInvocation::ZRandomRangeMin);
      EXPECT_LE(t.z, MeteorInvocation::ZRandomRangeMax);
      EXPECT_FLOAT_EQ(t.y, 0);
    }
    // Adds one for every tick a checked meteor spends exploding, so it is a sign that some landed
    // and not their number. The exact 30 comes from the sounds.
    for (MeteorObject* m : checked)
      if (m->IsExplosion() && checked.count(m)) ++landed;
    Frames(1);
    // Forgets objects no longer active, so that one taken into use again is checked as a new
    // meteor.
    std::erase_if(checked, [](MeteorObject* m) { return !m->GetGameObject().ActiveInHierarchy(); });
  }
  EXPECT_GT(landed, 0);
  EXPECT_EQ(Count(SeDefine::MeteorExplosion), 30);
}

class MeteorSpeedTest : public MeteorTest, public ::testing::WithParamInterface<bool> {};

// Launches two meteors by hand, without the move, at normal and at raised battle speed. The fall
// is measured in battle time, so the same second is expected in both cases.
TEST_P(MeteorSpeedTest, AMeteorLandsOneBattleSecondAfterItsLaunchAndHitsEachUnitUnderItsBlast) {
  Ready(1, 60);
  Prepare({2});
  if (GetParam()) SpeedUp(true, 0);
  const float x = Hero().Position().x + 30;
  EnemyUnit& inside = *enemies->SummonEnemy(2, EnemyGrade::Normal, EnemyType::Normal, x, 30, NumeralEx(1e9), NumeralEx(1));
  inside.SetPosition(Vector3{x, 0, 30});
  std::map<SoldierUnitBase*, int> hits;
  inside.OnReceaveDamageCallback += [&](const AttackRelay& relay) {
    // Counts special-move damage only, so that an ordinary attack on the unit cannot pass for a
    // blast.
    if (relay.GetAttackType() == AttackType::SpecialMove) ++hits[&inside];
  };
  Frames(1);
  auto meteor = [&] { return objects->GetAttackObject<MeteorObject>(Hero().SoldierParameter(), enemies, 0); };
  MeteorObject& a = *meteor();
  MeteorObject& b = *meteor();
  a.Attack(inside.Position(), 1);
  // Aimed 2 to the side and half as large again, so its blast still covers the unit at the first
  // one's centre.
  b.Attack(inside.Position() + Vector3{2, 0, 0}, 1.5f);
  EXPECT_FLOAT_EQ(a.Alpha(), 0);
  const float launched = Clock().BattleTime();
  // Negative means not landed yet, which both ends the loop at the first explosion and lets the
  // assertion catch a meteor that never lands.
  float landedAt = -1;
  for (int i = 0; i < 64 * 3 && landedAt < 0; ++i) {
    Frames(1);
    if (a.IsExplosion()) landedAt = Clock().BattleTime();
  }
  ASSERT_GE(landedAt, 0);
  EXPECT_NEAR(landedAt - launched, 1.0, 1.5 / 64);
  EXPECT_FLOAT_EQ(a.Alpha(), 1);  // faded in long before
  EXPECT_NEAR(a.Position().x, a.TargetPosition().x, 1.0f);
  Frames(2);
  // A unit under two blasts is hit by each.
  EXPECT_EQ(hits[&inside], 2);
  // The hit area grows with the scale passed to Attack, here 1.5 times the default.
  EXPECT_FLOAT_EQ(b.HitArea().BodySizeX, b.DefaultScale() * 1.5f * MeteorObject::AttackRange);
}
INSTANTIATE_TEST_SUITE_P(Speed, MeteorSpeedTest, ::testing::Values(false, true));

}  // namespace
}  // namespace special_test
