// Laser beams and birds against a fixture wave: the beam's volleys in battle time, its
// growth per hit and railgun form; the birds' start, dive rule, blast, and leaving.
#include <cmath>
#include <map>

#include "battle/specialmoves/SpecialMoveFixture.h"
#include "shell/HeadlessSound.h"

namespace special_test {
namespace {

using Orvane::MainGame::AttackRelay;
using Orvane::MainGame::AttackType;
using orvane_test::kStep;

// Tests beams and birds on two levels. Some tests take an object straight from the pool and launch
// it with chosen values, which isolates its flight, timing and hit area. Others equip the move and
// start it through its controller, which adds the summoned machine, the count of birds, research
// and the gauge. Damage to the enemy made by Target is collected in `hits`, so the number of
// strikes and their size can both be read after the frames have run.
class BeamBirdTest : public SpecialMoveTest {
 protected:
  // A sturdy enemy that stands and strikes; the move's hits on it are recorded.
  EnemyUnit& Target(float x, float z = 33.3f) {
    invincible = true;  // the hero outlasts the long beams
    // Three times the fixture's height, so the machine's beam reaches its body.
    std::string skeleton = unit_test::TestUnitSkeleton();
    // If the fixture's skeleton no longer held this text, find would return npos and replace would
    // throw, so a changed outline shows up at once.
    const std::string top = "[10, 40], [-10, 40]";
    skeleton.replace(skeleton.find(top), top.size(), "[10, 120], [-10, 120]");
    enemyRig = Rig(skeleton, "TallEnemy");
    Prepare({2});
    // The huge hit points keep the enemy alive through all volleys, so a beam's hit count is not
    // cut short by a death.
    EnemyUnit& enemy = *enemies->SummonEnemy(2, Orvane::EnemyGrade::Normal, Orvane::EnemyType::Normal, x, z,
                                             NumeralEx(1e12), NumeralEx(1));
    enemy.OnReceaveDamageCallback.Add([this, &enemy](const AttackRelay& relay) {
      // Counts special moves alone, leaving out the hero's ordinary blows on the same enemy.
      if (relay.GetAttackType() == AttackType::SpecialMove) hits[&enemy].push_back(static_cast<double>(relay.Damage()));
    });
    return enemy;
  }
  // Bypasses the move's invocation, so the test itself supplies what the invocation would pass to
  // Attack.
  template <typename T>
  T& Take() {
    return *objects->GetAttackObject<T>(Hero().SoldierParameter(), enemies, 0);
  }
  // Keyed by address, which a later enemy may share, so tests that summon again clear it between
  // cases.
  std::map<const SoldierUnitBase*, std::vector<double>> hits;
};

TEST_F(BeamBirdTest, ABeamHitsEveryFifthOfABattleSecondForItsSecondsAndGrowsPerHit) {
  struct Case {
    const char* name;
    bool speedUp;
    float growth;
  };
  Start({{400005, 2, 3.5f, 2}});
  int plainFrames = 0;
  for (const Case& c : {Case{"plain", false, 1.0f}, Case{"R3 under speed-up", true, 1.03f}}) {
    SCOPED_TRACE(c.name);
    battle->Reflesh();
    // Set after the restart, and set to off for the plain case too, so each case states its own
    // pace.
    status.Set(c.speedUp, true, 0);  // speed-up at twice the pace
    hits.clear();
    EnemyUnit& enemy = Target(Hero().Position().x + 30);
    Frames(2);
    LaserBeamObject& beam = Take<LaserBeamObject>();
    beam.DamageRate(NumeralEx(1e6));  // damage in many digits, so the growth shows
    std::vector<float> left;
    // Starts 15 behind the hero at the enemy's centre height and depth, so the beam runs through
    // its body.
    const Vector3 muzzle{Hero().Position().x - 15, enemy.Center().y, enemy.Collision().CollisionPosition().z};
    beam.Attack(muzzle, 3.5f, 1, c.growth, false, [&](float t) { left.push_back(t); });
    EXPECT_TRUE(beam.LaserRig().GetGameObject().ActiveSelf());
    EXPECT_FALSE(beam.RailgunRig().GetGameObject().ActiveSelf());
    int stops = 0;
    int ticks = 0;
    bool heard = false;
    for (; ticks < 2000 && beam.GetGameObject().ActiveSelf(); ++ticks) {
      Frames(1);
      // The loop sound is hooked the first time it is seen and not again, otherwise a single stop
      // would be counted several times.
      if (beam.LoopSound() && !heard) {
        heard = true;
        beam.LoopSound()->OnStop.Connect([&] { ++stops; });
      }
    }
    ASSERT_FALSE(beam.GetGameObject().ActiveSelf()) << "back in the pool after its end";
    EXPECT_EQ(stops, 1) << "the loop sound ran until the beam ended";
    EXPECT_EQ(Orvane::HeadlessSound::RunningCount(), 0);
    const std::vector<double>& h = hits[&enemy];
    // At 0, 0.2, ... 3.4 s of battle time.
    EXPECT_EQ(h.size(), 18u);
    // Growth compounds per hit: at 1.03 the fourth hit is 1.03^3 = 1.0927 times the first. At 1.0
    // all hits must be equal.
    for (size_t n = 1; n < h.size(); ++n) EXPECT_NEAR(h[n] / h[0], std::pow(c.growth, n), 1e-4) << n;
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back(), 0) << "the end is told with 0";
    // Leaves out the closing 0 and reads the rest backwards, where the times must not fall; read
    // forwards, the time left does not rise.
    EXPECT_TRUE(std::is_sorted(left.rbegin() + 1, left.rend()));
    EXPECT_NEAR(left[left.size() - 2], 0, 2 * kStep) << "the last volley comes as the beam runs out";
    // Speed-up runs two ticks a step: the same volleys in half the frames.
    if (!c.speedUp)
      plainFrames = ticks;
    else
      EXPECT_NEAR(ticks, plainFrames / 2.0, 3);
  }
}

TEST_F(BeamBirdTest, TheRailgunFiresTheThickerBeamOfItsOwnRig) {
  Start({{400005, 2, 1, 2}});
  LaserBeamObject& beam = Take<LaserBeamObject>();
  const float rate = FieldManager::ScreenToFieldPositionRate.y;
  beam.Attack(Vector3{10, 10, 30}, 1, 2.4f, 1, true, nullptr);
  EXPECT_TRUE(beam.IsRailgun());
  EXPECT_TRUE(beam.RailgunRig().GetGameObject().ActiveSelf());
  EXPECT_FALSE(beam.LaserRig().GetGameObject().ActiveSelf());
  const auto& area = beam.HitArea();
  // The width grows with the scale argument, and the depth and height below do too: 0.2 * 2.4 =
  // 0.48 screen units, turned into field units by the rate.
  EXPECT_NEAR(area.BodySizeX, beam.RailgunLaserWidth() * 2.4f, 1e-4);
  EXPECT_NEAR(area.CenterOffsetX, area.BodySizeX / 2, 1e-4) << "from the muzzle forward";
  EXPECT_NEAR(area.BodySizeZ, 0.2f * 2.4f * rate, 1e-4);
  EXPECT_NEAR(area.BodyHeight, 0.2f * 2.4f * rate, 1e-4);
  // The area's vertical offset is half its height downwards.
  EXPECT_NEAR(area.CenterOffsetY, -area.BodyHeight / 2, 1e-4);
  EXPECT_NEAR(beam.GetGameObject().GetTransform().LocalScale().x, beam.RailgunDefaultScale() * 2.4f, 1e-5);
  // The packaged rigs: a drawn thickness of ScreenLaserBeamSize at scale 1.
  const Rect box = beam.RailgunRig().GetCollision("Collision");
  // Two thirds of the box height count as the drawn thickness. A box 3 high would therefore need a
  // default scale of half ScreenLaserBeamSize.
  EXPECT_NEAR(beam.RailgunDefaultScale() * box.height * 2 / 3, LaserBeamObject::ScreenLaserBeamSize, 1e-5);
}

TEST_F(BeamBirdTest, ABirdDivesWhenFallingWouldReachAUnitAndStrikesItOnce) {
  Start({{400008, 2, 3, 2}});
  EnemyUnit& enemy = Target(Hero().Position().x + 40);
  Frames(2);
  const Vector3 centre = enemy.Center();
  const float z = enemy.Collision().CollisionPosition().z;
  // Falling a height h at 400 per second squared takes sqrt(2h / 400) seconds, and the bird keeps
  // flying forward meanwhile. A drop of 50 takes 0.5 s, so the dive must begin half of Speed
  // before the unit.
  const float reach = BirdObject::Speed * std::sqrt(2 * (BirdObject::Height - centre.y) / 400);
  BirdObject& diver = Take<BirdObject>();
  diver.Attack(Vector3{centre.x - 200, 0, z}, 1, 1, false);
  // Beside it, one depth of its box too far to the side: it flies past.
  BirdObject& passer = Take<BirdObject>();
  // Half the body plus half the bird's box is where the two would touch; the extra 0.5 keeps them
  // apart.
  const float side = enemy.Collision().HalfBodySizeZ() + passer.BoxSize() / 2 + 0.5f;
  passer.Attack(Vector3{centre.x - 200, 0, z + side}, 1, 1, false);
  EXPECT_GT(diver.BoxSize(), 0);
  float gap = -1;
  bool passed = false;
  for (int i = 0; i < 400 && diver.GetGameObject().ActiveSelf(); ++i) {
    const float before = diver.Position().x;
    Frames(1);
    // Takes the distance from where the bird was before the tick that began the dive, and just
    // once: a gap below 0 means no dive has been seen yet.
    if (gap < 0 && diver.IsGravity()) gap = enemy.Center().x - before;
    passed = passed || passer.Position().x > centre.x + 5;
    EXPECT_FALSE(passer.IsGravity());
  }
  EXPECT_LE(gap, reach);
  // The bird decides tick by tick, so it may already be a little inside the reach; the margin is
  // the distance flown in 1/32 s.
  EXPECT_GT(gap, reach - BirdObject::Speed / 32) << "dives as soon as the fall would reach the unit";
  EXPECT_FALSE(diver.GetGameObject().ActiveSelf()) << "back in the pool after its strike";
  EXPECT_EQ(hits[&enemy].size(), 1u);
  EXPECT_EQ(Count(SeDefine::BirdStrikeHit), 1);
  // The diver may be gone before the other bird has reached the enemy, so the flight is followed
  // further.
  for (int i = 0; i < 200 && !passed; ++i) {
    Frames(1);
    passed = passer.Position().x > centre.x + 5;
  }
  EXPECT_TRUE(passed);
  // Checked again once the second bird is past, to show that it added no hit.
  EXPECT_EQ(hits[&enemy].size(), 1u);
}

TEST_F(BeamBirdTest, AnExplodingBirdBurstsOnEmptyGroundAndHitsWhoeverStandsInTheBlast) {
  Start({{400008, 2, 3, 2}});
  EnemyUnit& enemy = Target(Hero().Position().x + 5);  // in reach: it stands and strikes
  Frames(2);
  BirdObject& bird = Take<BirdObject>();
  // Falling beside the enemy, clear of its body.
  const float z = enemy.Collision().CollisionPosition().z;
  // Beyond the edge of the body by the bird's whole box and 1 more, so a hit can come from the
  // blast but not from touching.
  const float x = enemy.Collision().CollisionPosition().x + enemy.Collision().HalfBodySizeX() + bird.BoxSize() + 1;
  bird.Attack(Vector3{x, 0, z}, 0, 1, true);
  // The fall is started by hand, since no unit lies below to trigger the dive.
  bird.SetIsGravity(true);
  for (int i = 0; i < 200 && !bird.IsAttack(); ++i) Frames(1);
  ASSERT_TRUE(bird.IsAttack());
  EXPECT_NEAR(bird.Position().y, BirdObject::GroundOffset, 1e-4) << "put back on the ground line";
  EXPECT_EQ(Count(SeDefine::BirdStrikeExplosion), 1);
  // The burst has begun and its sound has played, but damage waits for the animation, so the hit
  // is looked for after further frames.
  EXPECT_TRUE(hits[&enemy].empty()) << "the blast comes at its animation's event";
  for (int i = 0; i < 200 && bird.GetGameObject().ActiveSelf(); ++i) Frames(1);
  EXPECT_FALSE(bird.GetGameObject().ActiveSelf());
  EXPECT_EQ(hits[&enemy].size(), 1u);
}

TEST_F(BeamBirdTest, ABirdThatFindsNobodyFliesOnForItsTimeThenFadesHarmlessly) {
  Start({{400008, 2, 3, 2}});
  // No enemy is summoned here, so nothing can trigger a dive. The factor stretches the flight: 1.5
  // must give one and a half times MoveTime.
  for (float range : {1.0f, 1.5f}) {
    SCOPED_TRACE(range);
    BirdObject& bird = Take<BirdObject>();
    bird.Attack(Vector3{Hero().Position().x, 0, 30}, 1, range, false);
    int ticks = 0;
    while (ticks < 2000 && !bird.IsLeave()) {
      Frames(1);
      ++ticks;
    }
    const float seconds = ticks * static_cast<float>(kStep);
    EXPECT_NEAR(seconds, BirdObject::MoveTime * range, 2 * kStep);
    EXPECT_FALSE(bird.IsGravity());
    int fade = 0;
    float alpha = bird.Alpha();
    while (fade < 100 && bird.GetGameObject().ActiveSelf()) {
      Frames(1);
      ++fade;
      // Alpha is compared while the bird is active; once it is back in the pool its value says
      // nothing about the fade.
      if (bird.GetGameObject().ActiveSelf()) {
        EXPECT_LT(bird.Alpha(), alpha);
        alpha = bird.Alpha();
      }
    }
    EXPECT_NEAR(fade * kStep, 1.0 / 3, 2 * kStep);
    EXPECT_NEAR(bird.Position().y, BirdObject::Height, 1e-4) << "still level";
  }
  // Covers both flights, as the sounds are not cleared between them.
  EXPECT_EQ(Count(SeDefine::BirdStrikeHit) + Count(SeDefine::BirdStrikeExplosion), 0);
}

TEST_F(BeamBirdTest, BirdStrikeSendsItsCountFromBehindTheHeroWithItsReinforcements) {
  Start({{400008, 2, 3, 2}});
  Equip(400008, 0);
  battle->Reflesh();
  // Without automatic use, the move starts just when the test calls StartAction.
  moves.SetAuto(false);
  EquipSpecialMoveActionController& strike = *Controller(400008);
  sounds.clear();
  ASSERT_TRUE(strike.StartAction());
  // The first bird leaves within StartAction, so the first amount seen is already 2/3. Noting each
  // change then gives 1/3 and 0 for the other two.
  std::vector<float> amounts{strike.Invocation()->AttackAmount()};
  for (int i = 0; i < 20 && strike.IsAction(); ++i) {
    Frames(1);
    if (amounts.back() != strike.Invocation()->AttackAmount()) amounts.push_back(strike.Invocation()->AttackAmount());
  }
  EXPECT_FALSE(strike.IsAction());
  EXPECT_EQ(amounts, (std::vector<float>{2.0f / 3, 1.0f / 3, 0}));
  EXPECT_EQ(Count(SeDefine::BirdStrikeStart), 1);
  auto birds = Objects<BirdObject>();
  ASSERT_EQ(birds.size(), 3u);
  const float heroZ = Hero().Position().z;
  for (BirdObject* b : birds) {
    EXPECT_NEAR(b->Position().y, BirdObject::Height, 1e-4);
    // With no enemy in range, the depth is spread around the hero, from 20 below up to but not
    // including 20 above.
    EXPECT_GE(b->Position().z, heroZ - 20);
    EXPECT_LT(b->Position().z, heroZ + 20);
    EXPECT_FLOAT_EQ(b->Velocity().x, BirdObject::Speed);
    EXPECT_FALSE(b->IsExplosion());
  }

  // With an enemy in reach each bird flies at its depth; R1 to R3 speed them up,
  // lengthen their flight and make them burst.
  battle->Reflesh();
  ResearchTo(400008, 3);
  EnemyUnit& enemy = Target(Hero().Position().x + 5);
  // Gives the move's range list time to pick up the new enemy, which the next check relies on.
  Frames(2);
  ASSERT_FALSE(strike.Invocation()->GetAttackRangeUnitList().empty());
  // Read before the start, so the expected place is measured from the hero's position at launch.
  const float start = Hero().Position().x - BirdStrikeInvocation::StartBehind;
  ASSERT_TRUE(strike.StartAction());
  BirdObject& bird = *Objects<BirdObject>().back();
  const auto& body = enemy.Collision();
  // The depth may be anywhere within the enemy's body, so half its depth is the tolerance.
  EXPECT_NEAR(bird.Position().z, body.CollisionPosition().z, body.HalfBodySizeZ() + 1e-4);
  EXPECT_NEAR(bird.Position().x, start, 1e-3);
  EXPECT_FLOAT_EQ(bird.Velocity().x, BirdObject::Speed * 1.3f);
  EXPECT_FLOAT_EQ(bird.MoveTimer(), BirdObject::MoveTime * 1.5f);
  EXPECT_TRUE(bird.IsExplosion());
  // The damage is compared as a ratio to the move's own attack: 2.3 times it at this research
  // level.
  EXPECT_NEAR(static_cast<double>(bird.AttackParameter().AttackRate()),
              2.3 * static_cast<double>(strike.Invocation()->GetAttack()), 1e-6);
}

// A count of 0.5 holds no whole bird. The start is still accepted, and the move must finish in the
// next frame instead of waiting for a bird that is not sent.
TEST_F(BeamBirdTest, ACountBelowOneSendsNoBirdAndEndsAtOnce) {
  Start({{400008, 2, 0.5f, 2}});
  Equip(400008, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  ASSERT_TRUE(Controller(400008)->StartAction());
  Frames(1);
  EXPECT_FALSE(Controller(400008)->IsAction());
  EXPECT_TRUE(Objects<BirdObject>().empty());
}

TEST_F(BeamBirdTest, TheMachineFiresAtItsShotEventAndTheMoveEndsAsTheBeamRunsOut) {
  Start({{400005, 2, 1.0f, 2}});
  Equip(400005, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& laser = *Controller(400005);
  // The cast relies on 400005 being the laser move; it gives access to the machine and beam values
  // that the base type lacks.
  auto& invocation = static_cast<LaserBeamInvocation&>(*laser.Invocation());
  // The second pass repeats the move with research, and the expected difference is in the gauge at
  // the end.
  for (bool r2 : {false, true}) {
    SCOPED_TRACE(r2 ? "R2" : "plain");
    if (r2) ResearchTo(400005, 2);
    battle->Reflesh();  // the gauge full again
    EnemyUnit& enemy = Target(Hero().Position().x + 30);
    Frames(2);
    sounds.clear();
    hits.clear();
    ASSERT_TRUE(laser.StartAction());
    ASSERT_EQ(summons->SpecialMoveSummonUnitList().size(), 1u);
    // Taken from the invocation and not from the summon list, because the test later checks that
    // the invocation lets go of it while it is still leaving.
    SpecialMoveSummonUnit* machine = invocation.MachineUnit();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->Type(), SpecialMoveSummonUnit::UnitType::LaserBeamMachine);
    EXPECT_NEAR(machine->Position().x, Hero().Position().x - LaserBeamInvocation::MachineBehind, 1e-3);
    EXPECT_NEAR(machine->Position().z, enemy.Position().z, 1e-3) << "at the target's depth";
    EXPECT_EQ(Count(SeDefine::LaserBeamMachineAppearance), 1);
    // Counts frames until a beam object appears, which times the shot from the start of the move.
    int framesToBeam = 0;
    while (framesToBeam < 200 && Objects<LaserBeamObject>().empty()) {
      Frames(1);
      ++framesToBeam;
    }
    ASSERT_FALSE(Objects<LaserBeamObject>().empty());
    EXPECT_NEAR(framesToBeam * kStep, 0.6, 2 * kStep) << "at the \"Attack\" event of \"Start\"";
    float last = invocation.AttackAmount();
    while (laser.IsAction()) {
      Frames(1);
      // The amount left drives a display value that must not rise while the move runs.
      EXPECT_LE(invocation.AttackAmount(), last);
      last = invocation.AttackAmount();
    }
    EXPECT_EQ(Count(SeDefine::LaserBeamMachineExit), 1);
    EXPECT_EQ(invocation.MachineUnit(), nullptr) << "forgotten as it leaves";
    // Five volleys of a second's beam (the first as it starts).
    EXPECT_EQ(hits[&enemy].size(), 5u);
    // Read as the move ends: plain use leaves the gauge empty, while research gives a fifth of it
    // back. The margin allows for a little refilling.
    EXPECT_NEAR(laser.CoolTimeGaugeAmount(), r2 ? 0.2f : 0.0f, 0.02f);
    Frames(40);  // "End" plays out, the machine goes back
    EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
    EXPECT_TRUE(Objects<LaserBeamObject>().empty());
  }
}

TEST_F(BeamBirdTest, TransformedTheRailgunMachineFiresTheStrongerThickerBeam) {
  Start({{400005, 2, 1.0f, 2}});
  Equip(400005, 0);
  Skills({{105005, 50}});  // transformed at half strength
  battle->Reflesh();
  moves.SetAuto(false);
  ResearchTo(400005, 1);
  EquipSpecialMoveActionController& laser = *Controller(400005);
  auto& invocation = static_cast<LaserBeamInvocation&>(*laser.Invocation());
  ASSERT_TRUE(invocation.IsTransform());
  // The factors multiply to 1.8 * 2.4 = 4.32, and the fired beam's width below must show the same
  // product.
  EXPECT_FLOAT_EQ(invocation.BeamScale(), 1.8f * 2.4f);
  // The transformation rate scales the 25: a rate of 0.5 would give 12.5 times the damage.
  EXPECT_FLOAT_EQ(invocation.BeamDamageRate(), invocation.TransValueRate() * 25);
  ASSERT_TRUE(laser.StartAction());
  ASSERT_NE(invocation.MachineUnit(), nullptr);
  EXPECT_EQ(invocation.MachineUnit()->Type(), SpecialMoveSummonUnit::UnitType::RailgunMachine);
  for (int i = 0; i < 200 && Objects<LaserBeamObject>().empty(); ++i) Frames(1);
  ASSERT_FALSE(Objects<LaserBeamObject>().empty());
  LaserBeamObject& beam = *Objects<LaserBeamObject>()[0];
  EXPECT_TRUE(beam.IsRailgun());
  EXPECT_NEAR(beam.HitArea().BodySizeX, beam.RailgunLaserWidth() * 1.8f * 2.4f, 1e-3);
  // Follows the rate from the invocation into the fired beam's attack, which shows that it is
  // applied once.
  EXPECT_NEAR(static_cast<double>(beam.AttackParameter().AttackRate()),
              invocation.TransValueRate() * 25 * static_cast<double>(invocation.GetAttack()), 1e-3);

  // A restart takes the machine back at once; the beam ends with the pool's clearing.
  battle->Reflesh();
  EXPECT_FALSE(laser.IsAction());
  EXPECT_EQ(invocation.MachineUnit(), nullptr);
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
  // Gives the cleared beam and its loop sound time to end before both are checked.
  Frames(64);
  EXPECT_TRUE(Objects<LaserBeamObject>().empty());
  EXPECT_EQ(Orvane::HeadlessSound::RunningCount(), 0) << "no beam sound left looping";
}

TEST_F(BeamBirdTest, ABeamWithoutItsRigStillFiresForItsSecondsAndEnds) {
  // Taken away before Start, so the beam is set up with no rig to draw or measure.
  SpecialMoveRigs::Set("LaserBeam", nullptr);
  Start({{400005, 2, 1, 2}});
  EnemyUnit& enemy = Target(Hero().Position().x + 20);
  Frames(2);
  LaserBeamObject& beam = Take<LaserBeamObject>();
  // Begins at -1, so a 0 at the end proves that the callback reported the beam's end.
  float last = -1;
  // Without a box there is no length either: the beam reaches nobody, but it ends.
  beam.Attack(enemy.Center(), 1, 1, 1, false, [&](float t) { last = t; });
  for (int i = 0; i < 200 && beam.GetGameObject().ActiveSelf(); ++i) Frames(1);
  EXPECT_FALSE(beam.GetGameObject().ActiveSelf());
  EXPECT_EQ(last, 0);
  EXPECT_EQ(Orvane::HeadlessSound::RunningCount(), 0);
}

}  // namespace
}  // namespace special_test
