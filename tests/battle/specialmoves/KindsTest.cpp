// The invocation base (counts, progress, attack, reset) and the first three kinds:
// cat punch, Bramblet attack and koban.
#include <cmath>

#include "battle/specialmoves/SpecialMoveFixture.h"

namespace special_test {
namespace {

TEST_F(SpecialMoveTest, CountsAreTruncatedTowardZeroAfterTheSkillAddition) {
  struct Case {
    int id;
    float common1, addition;
    int count;
  } cases[] = {{400001, 2.9f, 0.5f, 3}, {400002, 2.9f, 0, 2}, {400003, -0.5f, 0, 0}, {400004, -1.5f, 0.2f, -1}};
  std::vector<MoveRow> rows;
  std::vector<std::pair<int32_t, float>> additions;
  for (const Case& c : cases) {
    rows.push_back({c.id, 1, c.common1, 2});
    if (c.addition != 0) additions.emplace_back(103000 + c.id - 400000, c.addition);
  }
  Start(rows);
  Skills(additions);
  for (const Case& c : cases) {
    Equip(c.id, -1);
    EXPECT_EQ(Controller(c.id)->Invocation()->Count(), c.count) << c.id;
  }
}

TEST_F(SpecialMoveTest, ProgressAttackAndResetOfTheInvocationBase) {
  Start();
  Equip(400001, 0);
  battle->Reflesh();
  EquipSpecialMoveActionController& punch = *Controller(400001);
  SpecialMoveInvocationBase& invocation = *punch.Invocation();
  // Attack of one hit: the move's attack rate times its damage rates, here 2 x 1.
  EXPECT_DOUBLE_EQ(static_cast<double>(invocation.GetAttack()), 2.0);
  Skills({{101001, 50}});
  EXPECT_DOUBLE_EQ(static_cast<double>(invocation.GetAttack()), 3.0);

  // Before a first start a reset runs no end callback.
  int ends = 0;
  punch.OnEndAction += [&] { ++ends; };
  invocation.Reset();
  EXPECT_EQ(ends, 0);
  moves.SetAuto(false);
  ASSERT_TRUE(punch.StartAction());
  auto* a = invocation.GetAttackObject<CatPunchObject>(1);
  auto* b = invocation.GetAttackObject<CatPunchObject>(1);
  auto* stranger = invocation.GetAttackObject<CatPunchObject>(1);
  invocation.AddRateList(a);
  invocation.AddRateList(b);
  invocation.RateUpdate(a, 0.25f);
  invocation.RateUpdate(b, 0.75f);
  EXPECT_FLOAT_EQ(invocation.AttackAmount(), 0.5f);
  invocation.RateUpdate(a, 1.3f);  // stored as 1
  EXPECT_FLOAT_EQ(invocation.AttackAmount(), 1 - 1.75f / 2);
  invocation.RateUpdate(stranger, 0.5f);
  EXPECT_FLOAT_EQ(invocation.AttackAmount(), 1 - 1.75f / 2);
  punch.Reset();
  EXPECT_FALSE(invocation.IsAction());
  EXPECT_EQ(invocation.AttackAmount(), 0);
  EXPECT_EQ(punch.CoolTimeGaugeAmount(), 1);
  const int afterReset = ends;
  EXPECT_GE(afterReset, 1);
  invocation.Reset();  // once started, every reset ends it again
  EXPECT_EQ(ends, afterReset + 1);
  // The stopped sequence spawns nothing more.
  const size_t punches = Objects<CatPunchObject>().size();
  Frames(30);
  EXPECT_LE(Objects<CatPunchObject>().size(), punches);
}

TEST_F(SpecialMoveTest, CatPunchCountsAimsAndHitsAtTheStrike) {
  Start({{400001, 1, 5, 2}});
  Equip(400001, 0);
  battle->Reflesh();
  ResearchTo(400001, 2);  // R1: half as many again; R2: larger paws
  moves.SetAuto(false);
  EquipSpecialMoveActionController& punch = *Controller(400001);
  auto& invocation = static_cast<CatPunchInvocation&>(*punch.Invocation());
  EXPECT_EQ(invocation.PunchCount(), 7);  // 5 x 1.5 truncated
  // No enemy: a third of the screen ahead of the hero.
  sounds.clear();
  ASSERT_TRUE(punch.StartAction());
  ASSERT_EQ(Objects<CatPunchObject>().size(), 1u);
  CatPunchObject& first = *Objects<CatPunchObject>()[0];
  const float ahead = FieldManager::ScreenFieldSize.x / 3 * FieldManager::ScreenToFieldPositionRate.x;
  EXPECT_NEAR(first.Position().x, Hero().Position().x + ahead, 0.2f * FieldManager::ScreenToFieldPositionRate.x + 0.5f);
  EXPECT_NEAR(first.HitArea().ScreenRect().width, 0.4f * 1.5f, 1e-5);
  float last = invocation.AttackAmount();
  for (int i = 0; i < 200 && punch.IsAction(); ++i) {
    Frames(1);
    EXPECT_LE(invocation.AttackAmount(), last);
    last = invocation.AttackAmount();
  }
  EXPECT_EQ(Count(SeDefine::CatPunch), 7);
  EXPECT_EQ(invocation.FirstCount(), 7);

  // An enemy in reach is punched when the animation strikes, not before. It stands and
  // strikes the hero, so the paw (0.3 wide each side of a point at most 0.2 off) covers it.
  battle->Reflesh();
  Prepare({2});
  EnemyUnit& enemy = Summon(2, Hero().Position().x + 2);
  ASSERT_TRUE(punch.StartAction());
  CatPunchObject* onEnemy = Objects<CatPunchObject>().back();
  EXPECT_NEAR(onEnemy->Position().x, enemy.Center().x, 0.2f * FieldManager::ScreenToFieldPositionRate.x + 0.5f);
  EXPECT_EQ(enemy.SoldierParameter().HitPointRate(), 1.0f);
  for (int i = 0; i < 30 && onEnemy->HitCount() == 0; ++i) Frames(1);
  EXPECT_EQ(onEnemy->HitCount(), 1);
  EXPECT_LT(enemy.SoldierParameter().HitPointRate(), 1.0f);
}

TEST_F(SpecialMoveTest, BrambletScalesByHeroLevelCappedAndAddsOpenComrades) {
  Start({{400002, 1, 3, 2}});
  Equip(400002, 0);
  auto& invocation = static_cast<BrambletAttackInvocation&>(*Controller(400002)->Invocation());
  EXPECT_FLOAT_EQ(invocation.MascotScale(), 1);
  ResearchTo(400002, 1);
  for (auto [level, scale] : {std::pair{450, 2.0f}, {150, 1.5f}, {1, 1 + 1 / 300.0f}}) {
    heroLevel = level;
    EXPECT_FLOAT_EQ(invocation.MascotScale(), scale) << level;
  }
  openComrades = 4;
  EXPECT_EQ(invocation.AttackCount(), 3);
  ResearchTo(400002, 3);
  EXPECT_EQ(invocation.AttackCount(), 7);

  // The mascot lands on the leading enemy and hits what is under its box.
  battle->Reflesh();
  moves.SetAuto(false);
  Prepare({2});
  EnemyUnit& enemy = Summon(2, Hero().Position().x + 3);  // stands and strikes
  sounds.clear();
  ASSERT_TRUE(Controller(400002)->StartAction());
  ASSERT_FALSE(Objects<BrambletObject>().empty());
  BrambletObject& mascot = *Objects<BrambletObject>()[0];
  EXPECT_NEAR(mascot.Position().x, enemy.Center().x, 1e-3);
  for (int i = 0; i < 64 && mascot.HitCount() == 0; ++i) Frames(1);
  EXPECT_EQ(mascot.HitCount(), 1);
  EXPECT_EQ(Count(SeDefine::BrambletAttackHit), 1);
  EXPECT_LT(enemy.SoldierParameter().HitPointRate(), 1.0f);
}

TEST_F(SpecialMoveTest, KobanExtraCoinsFollowTheOrderOfTheGoldHeld) {
  Start({{400007, 2, 4, 2}});
  Equip(400007, 0);
  auto& invocation = static_cast<KobanInvocation&>(*Controller(400007)->Invocation());
  goldHeld = NumeralEx(1e12);
  EXPECT_EQ(invocation.CoinCount(), 4);  // no R3 yet
  ResearchTo(400007, 3);
  struct Case {
    double gold;
    int coins;
  } plain[] = {{0, 4}, {999, 4}, {1e12, 8}, {1e90, 30}, {1e300, 30}};
  for (const Case& c : plain) {
    goldHeld = NumeralEx(c.gold);
    EXPECT_EQ(invocation.CoinCount(), c.coins) << c.gold;
  }
  Skills({{105007, 50}});  // transformed at half strength: cap 26 + 7
  goldHeld = NumeralEx(1e300);
  EXPECT_EQ(invocation.CoinCount(), 4 + 33);
  // R2 widens the reach by half.
  EXPECT_FLOAT_EQ(invocation.AttackRange(), Reach() * 1.5f);
}

TEST_F(SpecialMoveTest, KobanThrowsStraightOrLobbedAndALargeCoinHitsEachUnitOnce) {
  Start({{400007, 2, 4, 2}});
  const Vector3 start = Hero().Center() + Vector3{0, 10, 0};
  auto coin = [&] { return objects->GetAttackObject<KobanObject>(Hero().SoldierParameter(), enemies, 0); };

  KobanObject& straight = *coin();
  straight.Attack(start, start + Vector3{20, -10, 0}, true, 1, false);
  EXPECT_FALSE(straight.IsGravity());
  const Vector3 v = straight.Velocity();
  EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), KobanObject::LinearSpeed, 1e-3);

  KobanObject& lob = *coin();
  lob.Attack(start, start + Vector3{30, -10, 0}, false, 1, false);
  EXPECT_TRUE(lob.IsGravity());
  EXPECT_NEAR(lob.Velocity().x, KobanObject::Speed, 1e-4);
  // After its flight time of 1 s the lob is at the target's height.
  const float vy = lob.Velocity().y;
  EXPECT_NEAR(vy * 1 + 0.5f * KobanObject::CoinGravity, -10, 1e-3);

  // Nowhere to go horizontally: thrown straight, never a NaN flight.
  KobanObject& still = *coin();
  still.Attack(start, start + Vector3{0, -10, 0}, false, 1, false);
  EXPECT_TRUE(std::isfinite(still.Velocity().y));
  for (int i = 0; i < 64 && !still.IsDestroy(); ++i) Frames(1);
  EXPECT_TRUE(still.IsDestroy());

  for (int i = 0; i < 128 && !Objects<KobanObject>().empty(); ++i) Frames(1);
  EXPECT_TRUE(Objects<KobanObject>().empty());

  // The large coin flies through two enemies and hits each once.
  Prepare({1});
  EnemyUnit& near = Summon(1, Hero().Position().x + 10);
  EnemyUnit& far = Summon(1, Hero().Position().x + 16);
  KobanObject& large = *coin();
  const Vector3 low = Hero().Center();
  large.Attack(low, Vector3{far.Center().x + 4, low.y, near.Center().z}, true, 2.5f, true);
  sounds.clear();
  for (int i = 0; i < 64 && !large.IsDestroy(); ++i) Frames(1);
  EXPECT_TRUE(large.IsDestroy());
  EXPECT_EQ(large.HitSoldierNumberList().size(), 2u);
  EXPECT_LT(near.SoldierParameter().HitPointRate(), 1.0f);
  EXPECT_LT(far.SoldierParameter().HitPointRate(), 1.0f);
  EXPECT_EQ(Count(SeDefine::KobanHit), 3);  // one per unit, one at the end
}

}  // namespace
}  // namespace special_test
