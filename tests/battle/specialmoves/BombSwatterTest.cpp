// The cannon's bombs (count and pace by the cannon rig: "RunAttack" 1 s with its event at
// 0.6 s, "Attack" 0.5 s, "End" 0.6 s; launch, bounces, flashes, the blast) and the fly
// swatter (pace, flyers, the cool-time help of R4).
#include <cmath>
#include <map>

#include "battle/core/BuffManager.h"
#include "battle/specialmoves/BombInvocation.h"
#include "battle/specialmoves/SpecialMoveFixture.h"

namespace special_test {
namespace {

using Orvane::MainGame::BombInvocation;
using Orvane::MainGame::BombObject;
using Orvane::MainGame::FlySwatterInvocation;
using Orvane::MainGame::FlySwatterObject;

class BombSwatterTest : public SpecialMoveTest {
 protected:
  void SetUp() override {
    SpecialMoveTest::SetUp();
    for (auto& r : rows) r.c = 1e4;
    // 7: a flyer that otherwise stands and strikes like 2.
    auto flyer = rows[1];
    flyer.a = 7;
    flyer.h = true;
    flyer.k = "E7";
    rows.push_back(flyer);
  }
  BombObject& Bomb() { return *objects->GetAttackObject<BombObject>(Hero().SoldierParameter(), enemies, 0); }
  static double Lost(const EnemyUnit& e) { return 1.0 - static_cast<double>(e.SoldierParameter().HitPointRate()); }
};

TEST_F(BombSwatterTest, TheCannonFiresItsCountAtItsOwnPaceThenLeavesAndGoesBack) {
  Start({{400003, 1, 3, 2}});
  Equip(400003, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& bomb = *Controller(400003);
  auto& invocation = static_cast<BombInvocation&>(*bomb.Invocation());
  sounds.clear();
  ASSERT_TRUE(bomb.StartAction());
  ASSERT_NE(invocation.CannonUnit(), nullptr);
  EXPECT_EQ(summons->SpecialMoveSummonUnitList().size(), 1u);
  EXPECT_FLOAT_EQ(invocation.CannonUnit()->Position().x, Hero().Position().x - 20);
  std::vector<std::pair<int, float>> shots;  // frame of each firing, the share left after it
  int exitFrame = -1;
  for (int f = 1; f <= 64 * 4; ++f) {
    const int fired = Count(SeDefine::CannonFiring);
    Frames(1);
    if (Count(SeDefine::CannonFiring) > fired) shots.emplace_back(f, invocation.AttackAmount());
    if (exitFrame < 0 && Count(SeDefine::CannonExit) > 0) {
      exitFrame = f;
      EXPECT_FALSE(bomb.IsAction()) << "the move ends as the cannon leaves";
    }
  }
  ASSERT_EQ(shots.size(), 3u);
  // The first at the event of "RunAttack", then one per "Attack" cycle, then the exit.
  const int expected[] = {int(0.6 * 64 + 0.5), 64, 96};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shots[i].first, expected[i], 1) << i;
  EXPECT_FLOAT_EQ(shots[0].second, 2.0f / 3);
  EXPECT_FLOAT_EQ(shots[1].second, 1.0f / 3);
  EXPECT_FLOAT_EQ(shots[2].second, 0);
  EXPECT_NEAR(exitFrame, 128, 1);
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty()) << "back after its End";
  EXPECT_EQ(invocation.CannonUnit(), nullptr);

  // A refresh while the cannon is out takes it back.
  ASSERT_TRUE(bomb.StartAction() || (battle->Reflesh(), bomb.StartAction()));
  Frames(8);
  ASSERT_NE(invocation.CannonUnit(), nullptr);
  battle->Reflesh();
  EXPECT_EQ(invocation.CannonUnit(), nullptr);
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
}

TEST_F(BombSwatterTest, ACountOfZeroStillFiresTheFirstBombWithNothingLeft) {
  Start({{400003, 1, 0, 2}});
  Equip(400003, 0);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& bomb = *Controller(400003);
  sounds.clear();
  ASSERT_TRUE(bomb.StartAction());
  for (int f = 0; f < 64 * 2 && bomb.IsAction(); ++f) Frames(1);
  EXPECT_EQ(Count(SeDefine::CannonFiring), 1);
  EXPECT_EQ(bomb.AttackAmount(), 0);
  EXPECT_EQ(Count(SeDefine::CannonExit), 1);
  EXPECT_FALSE(Objects<BombObject>().empty());
}

TEST_F(BombSwatterTest, ABombFliesBouncesFlashesAndExplodesOnceAtItsFuse) {
  Start({{400003, 1, 3, 2}});
  const Vector3 v = BombInvocation::LaunchVelocity(100, BombInvocation::ExplosionTime, 0);
  EXPECT_NEAR(v.x, 35.05f, 0.01f);
  EXPECT_NEAR(v.y, 11.39f, 0.01f);

  // Dropped from 5 up with a 0.75 s fuse: each contact sends it back up at two thirds.
  BombObject& bomb = Bomb();
  bomb.Attack(Vector3{Hero().Position().x + 30, 5, 20}, Vector3{0, 0, 0}, 0.75f, 1, false, nullptr);
  int firstFlashFrame = -1, bounces = 0;
  float swell = 1;
  for (int f = 1; f <= 47; ++f) {
    const float before = bomb.Velocity().y;
    Frames(1);
    const float after = bomb.Velocity().y;
    if (after > 0 && before < 0) {
      ++bounces;
      // The tick's gravity comes first, then the turn.
      const float falling = before + BombObject::BombGravity / 64;
      EXPECT_NEAR(after, -falling * 2 / 3, 1e-3) << f;
    }
    if (firstFlashFrame < 0 && bomb.FlashCount() > 0) firstFlashFrame = f;
    swell = std::max(swell, bomb.Scale());
    if (bomb.Scale() > 1) {
      EXPECT_GT(bomb.FillColorAmount(), 0);
    }
  }
  EXPECT_GE(bounces, 2);
  EXPECT_NEAR(firstFlashFrame, 24, 1) << "at half the fuse";
  EXPECT_GE(bomb.FlashCount(), 2);
  EXPECT_GT(swell, 1.1f);
  EXPECT_FALSE(bomb.IsExplosion());
  sounds.clear();
  Frames(1);
  EXPECT_TRUE(bomb.IsExplosion());
  EXPECT_EQ(Count(SeDefine::BombExplosion), 1);
  EXPECT_EQ(bomb.Scale(), 1);
  EXPECT_EQ(bomb.FillColorAmount(), 0);
  Frames(64);
  EXPECT_EQ(Count(SeDefine::BombExplosion), 1) << "one blast per bomb";
  EXPECT_TRUE(Objects<BombObject>().empty()) << "back in the pool after BoomAttack";
}

TEST_F(BombSwatterTest, TheBlastHitsEachUnitOnceKnocksBackByDistanceAndR4Reinforces) {
  Start({{400003, 1, 3, 2}});
  Prepare({2});
  const float x = Hero().Position().x;
  EnemyUnit& centre = Summon(2, x + 3);
  EnemyUnit& edge = Summon(2, x + 3 + 7);
  EnemyUnit& outside = Summon(2, x + 3 + 40);
  BombObject& bomb = Bomb();
  int explosions = 0;
  bomb.Attack(Vector3{centre.Position().x, 0, centre.Position().z}, Vector3{}, 1.0f / 64, 1.5f, true,
              [&] { ++explosions; });
  Frames(1);
  ASSERT_TRUE(bomb.IsExplosion());
  EXPECT_EQ(explosions, 1);
  EXPECT_EQ(bomb.HitCount(), 2);
  EXPECT_GT(Lost(centre), 0);
  EXPECT_GT(Lost(edge), 0);
  EXPECT_EQ(Lost(outside), 0);
  // A blast 1.5 scene units wide: 25 field units.
  const float width = 1.5f * Orvane::MainGame::FieldManager::ScreenToFieldPositionRate.x;
  auto distance = [&](const EnemyUnit& e) {
    const Vector3 d = e.Position() - bomb.Position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  };
  EXPECT_NEAR(centre.KnockBack(), (width - distance(centre)) * 0.5f, 1e-3);
  EXPECT_NEAR(edge.KnockBack(), (width - distance(edge)) * 0.5f, 1e-3);
  Frames(64);
  EXPECT_EQ(explosions, 1);

  // R4: two category reinforcements on the hero for 5 s at each explosion.
  Equip(400003, 0);
  battle->Reflesh();
  Skills({{107003, 20}});
  moves.SetAuto(false);
  ASSERT_TRUE(Controller(400003)->StartAction());
  auto wisdom = [&] { return Hero().BuffManager().GetReinforceContent(Orvane::SpecialMoveCategory::Wisdom); };
  int f = 0;
  for (; f < 64 * 5 && (wisdom() == nullptr || !wisdom()->IsActive()); ++f) Frames(1);
  ASSERT_TRUE(wisdom() != nullptr && wisdom()->IsActive());
  EXPECT_NEAR(static_cast<double>(wisdom()->GetTotalValue()), 1.2, 1e-6);
  const auto* fire = Hero().BuffManager().GetReinforceContent(Orvane::SpecialMoveCategory::Fire);
  ASSERT_TRUE(fire != nullptr && fire->IsActive());
  EXPECT_NEAR(static_cast<double>(fire->GetTotalValue()), 1.2, 1e-6);
}

TEST_F(BombSwatterTest, SwatsComeApartInBattleTimeHitFlyersFourTimesAndHelpTheNextSlots) {
  Start({{400004, 2, 5, 2}, {400001, 1, 0, 100}, {400002, 1, 0, 100}});
  Equip(400004, 0);
  Equip(400001, 1);
  Equip(400002, 2);
  battle->Reflesh();
  moves.SetAuto(false);
  EquipSpecialMoveActionController& swatter = *Controller(400004);
  sounds.clear();
  ASSERT_TRUE(swatter.StartAction());
  std::vector<int> swats;
  for (int f = 0; f < 64 && swatter.IsAction(); ++f) {
    if (static_cast<int>(swats.size()) < Count(SeDefine::FlySwatter)) swats.push_back(f);
    Frames(1);
  }
  if (static_cast<int>(swats.size()) < Count(SeDefine::FlySwatter)) swats.push_back(-1);
  ASSERT_EQ(swats.size(), 5u);
  for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(swats[i] - swats[i - 1], 0.2 * 64, 1) << i;
  EXPECT_FALSE(swatter.IsAction()) << "ends right after the fifth";
  Frames(64);  // the last swatters play out

  // A flyer and a walker under one swat (R3): four times the blow on the flyer.
  Prepare({2, 7});
  const float x = Hero().Position().x;
  EnemyUnit& walker = Summon(2, x + 3);
  EnemyUnit& flyer = Summon(7, x + 3);
  ResearchTo(400004, 3);
  // The attack each takes from the swat (the hero's own blows aside).
  std::map<SoldierUnitBase*, double> attack;
  for (EnemyUnit* e : {&walker, &flyer})
    e->OnReceaveDamageCallback += [&attack, e](const Orvane::MainGame::AttackRelay& relay) {
      if (relay.GetAttackType() == Orvane::MainGame::AttackType::SpecialMove)
        attack[e] = static_cast<double>(relay.AttackParameter().Attack());
    };
  std::vector<SoldierUnitBase*> hit;
  objects->GetAttackObject<FlySwatterObject>(Hero().SoldierParameter(), enemies, 0)
      ->Attack(walker.Center(), 1, false, 4, [&](const auto& units) { hit = units; });
  Frames(24);
  EXPECT_EQ(hit.size(), 2u);
  ASSERT_TRUE(flyer.SoldierParameter().IsFly());
  ASSERT_GT(attack[&walker], 0);
  EXPECT_NEAR(attack[&flyer] / attack[&walker], 4, 1e-6);

  // R4: the moves after the swatter's slot charge first, one until its gauge is full.
  auto& invocation = static_cast<FlySwatterInvocation&>(*swatter.Invocation());
  ASSERT_EQ(invocation.HelpOrder().size(), 2u);
  EXPECT_EQ(invocation.HelpOrder()[0], Controller(400001));
  Skills({{107004, 60}});  // 60 s of a 100 s cool time per unit hit
  battle->Reflesh();
  moves.SetAuto(false);
  // Counts of 0: each ends at once with its gauge empty.
  for (int id : {400001, 400002}) ASSERT_TRUE(Controller(id)->StartAction());
  const float one = Controller(400001)->CoolTimeGaugeAmount(), two = Controller(400002)->CoolTimeGaugeAmount();
  ASSERT_LT(one, 0.01f);
  Prepare({2});
  for (float dx : {3.0f, 3.2f, 3.4f}) Summon(2, Hero().Position().x + dx);
  ASSERT_TRUE(swatter.StartAction());
  Frames(24);  // the first swat has struck, the second not yet
  // Three units hit: 0.6 to the next slot's move, 0.6 more while it is under 1, then the
  // one after.
  EXPECT_NEAR(Controller(400001)->CoolTimeGaugeAmount() - one, 1.2f, 0.01f);
  EXPECT_NEAR(Controller(400002)->CoolTimeGaugeAmount() - two, 0.6f, 0.01f);

  // With the swatter in the middle slot the order is the slot after it, then the one before.
  moves.SwapIndexId(0, 1);
  ASSERT_EQ(moves.GetEquipIndex(400004), 1);
  ASSERT_EQ(invocation.HelpOrder().size(), 2u);
  EXPECT_EQ(invocation.HelpOrder()[0], Controller(400002));
  EXPECT_EQ(invocation.HelpOrder()[1], Controller(400001));
}

}  // namespace
}  // namespace special_test
