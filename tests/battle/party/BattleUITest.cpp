// Damage numbers and hit-point gauges over a running party: a number for every hit,
// coloured by its kind, rising and waiting out its battle time before it goes back to
// the pool; gauges for the hero and the enemies only, hidden for a normal enemy until
// its first hit, shaking by the share of the maximum a hit took.
#include <cmath>

#include "battle/core/BattleUIManager.h"
#include "battle/core/DamageUI.h"
#include "battle/core/EnemyAttachment.h"
#include "battle/core/HitPointGauge.h"
#include "battle/party/PartyFixture.h"
#include "core/ColorDefine.h"
#include "core/NumberUnit.h"
#include "shell/GradationController.h"

namespace party_test {
namespace {

class Immortal final : public EnemyAttachment {
 public:
  bool IsImmortal() const override { return true; }
};

class BattleUITest : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    // The next enemy summoned with this flag set becomes immortal before the UI sees it.
    enemies->OnAddUnit().Add([this](SoldierUnitBase& unit) {
      if (makeImmortal) static_cast<EnemyUnit&>(unit).SetAttachment(std::make_unique<Immortal>());
    });
    auto* go = platform::engine::GameObject::Create("BattleUI");
    ui = go->AddComponent<BattleUIManager>();
    ui->damageUIManager = platform::engine::GameObject::Create("Numbers", go)->AddComponent<DamageUIManager>();
    ui->hitPointGaugeManager =
        platform::engine::GameObject::Create("Gauges", go)->AddComponent<HitPointGaugeManager>();
    ui->InitializeUnits(allies, enemies);
    AddComrade(ComradeType::Comrade1);
    rigs.mainGuardian = &Guardian(600001, Orvane::GuardianAttackType::MediumShoot);
    state.hero.hitPoint = Levelled(HeroStatusType::HitPoint, 1000);
    StartBattle();
    battle->battleUIManager = ui;
    rigs.CompleteGuardianLoad();
    Prepare({1});
  }
  const std::vector<DamageUI*>& Numbers() { return ui->damageUIManager->UsingObjects(); }
  std::vector<HitPointGauge*> Gauges(bool hero) {
    const auto* used = ui->hitPointGaugeManager->UsingObjects(hero);
    return used != nullptr ? *used : std::vector<HitPointGauge*>{};
  }
  HitPointGauge* GaugeOf(SoldierUnitBase& unit) {
    for (bool hero : {true, false})
      for (HitPointGauge* g : Gauges(hero))
        if (g->Unit() == &unit) return g;
    return nullptr;
  }
  // A plain hit of `damage` on the unit, critical and super-critical when asked.
  static void Hit(SoldierUnitBase& unit, double damage, bool critical = false, bool super = false) {
    AttackParameter blow(NumeralEx(damage), AttackType::Normal);
    blow.SetCriticalRate(critical ? 1.0f : 0.0f);
    blow.SetSuperCriticalRate(super ? 1.0f : 0.0f);
    AttackRelay relay(blow);
    unit.ReceaveAttack(relay);
  }

  BattleUIManager* ui = nullptr;
  bool makeImmortal = false;
};

TEST_F(BattleUITest, EveryHitShowsItsNumberColouredByKind) {
  HeroUnit& hero = *allies->GetHeroUnit();
  hero.SetOneTimeAvoidanceCount(1);
  EnemyUnit& enemy = Summon(1, 200);
  enemy.SoldierParameter().SetNowHitPoint(enemy.SoldierParameter().MaxHitPoint());
  Hit(hero, 5);  // guarded: avoided
  Hit(enemy, 1);
  Hit(enemy, 1, true);
  Hit(enemy, 1, true, true);
  ASSERT_EQ(Numbers().size(), 4u);
  struct Expect {
    std::string text;
    platform::engine::Color color;
  };
  const Expect expected[] = {{"Miss", DamageUI::MissColor},
                             {"", platform::engine::Color{1, 1, 1, 1}},
                             {"", Orvane::ColorDefine::Yellow1},
                             {"", Orvane::ColorDefine::Red}};
  // In the order they were taken.
  for (size_t i = 0; i < 4; ++i) {
    DamageUI* n = Numbers()[i];
    if (!expected[i].text.empty()) EXPECT_EQ(n->Text(), expected[i].text) << i;
    else EXPECT_TRUE(!n->Text().empty() && n->Text() != "Miss") << i;
    EXPECT_EQ(n->Color(), expected[i].color) << i;
    EXPECT_FLOAT_EQ(n->FontSize(), DamageUI::TextScale);
  }
  // At the unit's centre raised by half a unit, bound for a point 0.2-0.4 above.
  const Vector3 at = Numbers()[1]->StartPosition();
  EXPECT_NEAR(at.y, enemy.WorldCenter().y + 0.5f, 1e-4);
  const Vector3 to = Numbers()[1]->TargetPosition();
  EXPECT_LE(std::fabs(to.x - at.x), 0.2f + 1e-5);
  EXPECT_GE(to.y - at.y, 0.2f - 1e-5);
  EXPECT_LE(to.y - at.y, 0.4f + 1e-5);
}

// A number taken again from the pool says its own hit, read or not before.
TEST_F(BattleUITest, AReusedNumberSaysTheHitItWasTakenFor) {
  HeroUnit& hero = *allies->GetHeroUnit();
  EnemyUnit& enemy = Summon(1, 200);
  enemy.SoldierParameter().SetNowHitPoint(NumeralEx(1e9));
  NumeralEx dealt;
  bool avoided = false;
  for (SoldierUnitBase* unit : {static_cast<SoldierUnitBase*>(&hero), static_cast<SoldierUnitBase*>(&enemy)})
    unit->OnReceaveDamageCallback.Add([&](const AttackRelay& relay) {
      dealt = relay.Damage();
      avoided = relay.IsAvoidance();
    });
  auto backToPool = [&] {
    for (int i = 0; i < 200 && !Numbers().empty(); ++i) Frames(1);
    ASSERT_TRUE(Numbers().empty());
  };
  // When the text is read: while the number is shown, once it is back in the pool, or
  // not at all (the next hit takes the number with its text still unwritten).
  enum class Read { Shown, InPool, Never };
  struct Case {
    double damage;  // 0: an avoided hit on the hero
    Read read;
  };
  DamageUI* first = nullptr;
  for (Case c : {Case{1234, Read::Never}, Case{0, Read::Shown}, Case{56, Read::InPool}, Case{7, Read::Never},
                 Case{89000, Read::Shown}}) {
    if (c.damage == 0) {
      hero.SetOneTimeAvoidanceCount(1);
      Hit(hero, 5);
    } else {
      Hit(enemy, c.damage);
    }
    EXPECT_EQ(avoided, c.damage == 0) << c.damage;
    ASSERT_EQ(Numbers().size(), 1u) << c.damage;
    DamageUI* n = Numbers()[0];
    if (first == nullptr) first = n;
    EXPECT_EQ(n, first) << "the pool hands out the same number";
    const std::string expected = avoided ? "Miss" : Orvane::NumberUnit::ToReadableString(dealt, false, false);
    if (c.read == Read::Shown) {
      EXPECT_EQ(n->Text(), expected) << c.damage;
    }
    backToPool();
    if (c.read == Read::InPool) {
      EXPECT_EQ(n->Text(), expected) << c.damage << ", read in the pool";
    }
  }
}

// A number is on its eased rise wherever it is read: every frame, now and then, or
// first once it waits.
TEST_F(BattleUITest, ANumberIsOnItsRiseWheneverItIsRead) {
  EnemyUnit& enemy = Summon(1, 200);
  enemy.SoldierParameter().SetNowHitPoint(NumeralEx(1e9));
  Hit(enemy, 1);
  Hit(enemy, 2);
  Hit(enemy, 3);
  ASSERT_EQ(Numbers().size(), 3u);
  const std::vector<DamageUI*> n = Numbers();
  auto expected = [](const DamageUI& number, int frames) {
    const float u = std::min(2.0f * static_cast<float>(frames) / 64, 1.0f) - 1;
    const float t = u * u * u + 1;
    const Vector3 a = number.StartPosition(), b = number.TargetPosition();
    return Vector3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
  };
  auto expectOnRise = [&](const DamageUI& number, int frames, const char* who) {
    const Vector3 p = number.Position();
    const Vector3 e = expected(number, frames);
    EXPECT_NEAR(p.x, e.x, 1e-5) << who << " at frame " << frames;
    EXPECT_NEAR(p.y, e.y, 1e-5) << who << " at frame " << frames;
  };
  for (int frame = 1; frame <= 40; ++frame) {
    Frames(1);
    expectOnRise(*n[0], frame, "read every frame");
    if (frame % 9 == 0) expectOnRise(*n[1], frame, "read now and then");
  }
  expectOnRise(*n[2], 40, "read first while waiting");
  EXPECT_NE(n[2]->Position(), n[2]->StartPosition());
}

TEST_F(BattleUITest, ANumberRisesForHalfASecondWaitsSixTenthsOfBattleTimeThenGoesBack) {
  EnemyUnit& enemy = Summon(1, 200);
  Hit(enemy, 1);
  ASSERT_EQ(Numbers().size(), 1u);
  DamageUI* n = Numbers()[0];
  const Vector3 to = n->TargetPosition();
  Frames(32);  // half a second of battle time
  const Vector3 now = n->Position();
  EXPECT_NEAR(now.x, to.x, 1e-4);
  EXPECT_NEAR(now.y, to.y, 1e-4);
  // No battle: the wait stands still.
  isBattle = false;
  Frames(64);
  EXPECT_EQ(Numbers().size(), 1u);
  isBattle = true;
  Frames(36);  // 0.5625 s
  EXPECT_EQ(Numbers().size(), 1u);
  Frames(6);
  EXPECT_TRUE(Numbers().empty()) << "back in the pool after 0.6 s";
  EXPECT_FLOAT_EQ(n->FontSize(), 0.0f) << "shrunk in the pool";
  EXPECT_FALSE(n->IsRunning());
  // The next hit takes the same number again: nothing new is made.
  const size_t made = ui->damageUIManager->CloneCount();
  Hit(enemy, 1);
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(Numbers()[0], n);
  EXPECT_FLOAT_EQ(n->FontSize(), DamageUI::TextScale);
  EXPECT_EQ(ui->damageUIManager->CloneCount(), made);
  Frames(80);
  ASSERT_TRUE(Numbers().empty());

  // Twice the battle speed: gone well before the 70 frames it takes at normal speed.
  SpeedUp(true, 0);
  Frames(1);
  Hit(enemy, 1);
  Frames(44);
  EXPECT_TRUE(Numbers().empty());
}

// Numbers leave as their time ends, those left keep their draw order and their own
// count, and the pool hands out the last one back first.
TEST_F(BattleUITest, NumbersLeaveInTurnAndTheRestKeepTheirOrderAndTheirTime) {
  EnemyUnit& enemy = Summon(1, 200);
  enemy.SoldierParameter().SetNowHitPoint(NumeralEx(1e9));
  Hit(enemy, 1);
  Hit(enemy, 2);
  Frames(5);
  Hit(enemy, 3);
  Frames(15);
  Hit(enemy, 4);
  const std::vector<DamageUI*> all = Numbers();
  ASSERT_EQ(all.size(), 4u);
  std::vector<int> left(all.size(), -1);  // the frame each one went back in
  for (int frame = 1; frame <= 200 && !Numbers().empty(); ++frame) {
    Frames(1);
    const std::vector<DamageUI*>& now = Numbers();
    ASSERT_LE(now.size(), all.size());
    const std::vector<DamageUI*> tail(all.end() - static_cast<std::ptrdiff_t>(now.size()), all.end());
    EXPECT_EQ(now, tail) << "frame " << frame << ": the oldest leave first, the rest in order";
    for (size_t i = 0; i + now.size() < all.size(); ++i)
      if (left[i] < 0) left[i] = frame;
  }
  ASSERT_GT(left[0], 0);
  EXPECT_EQ(left[1], left[0]);
  EXPECT_EQ(left[2], left[0] + 5);
  EXPECT_EQ(left[3], left[0] + 20);
  Hit(enemy, 5);
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(Numbers()[0], all[3]);
}

TEST_F(BattleUITest, GaugesGoToTheHeroAndEnemiesOnlyAndShowAsTheyShould) {
  HeroUnit& hero = *allies->GetHeroUnit();
  ASSERT_EQ(Gauges(true).size(), 1u) << "the hero's, none for comrade or guardian";
  EXPECT_EQ(ui->hitPointGaugeManager->heroHitPointGauge, GaugeOf(hero));
  EXPECT_TRUE(GaugeOf(hero)->hitPointParent->ActiveSelf());

  EnemyUnit& normal = Summon(1, 200);
  EnemyUnit& boss = *enemies->SummonEnemy(1, EnemyGrade::Boss, EnemyType::Normal, 210, 33.3f, NumeralEx(1), NumeralEx(1));
  makeImmortal = true;
  EnemyUnit& immortal = Summon(1, 220);
  makeImmortal = false;
  EXPECT_EQ(GaugeOf(immortal), nullptr);
  Hit(immortal, 1);
  EXPECT_EQ(Numbers().size(), 1u) << "an immortal enemy still shows its numbers";

  HitPointGauge* n = GaugeOf(normal);
  HitPointGauge* b = GaugeOf(boss);
  ASSERT_NE(n, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(n->hitPointParent->ActiveSelf()) << "hidden until its first hit";
  EXPECT_TRUE(b->hitPointParent->ActiveSelf());
  EXPECT_TRUE(b->bossImageIcon->GetGameObject().ActiveSelf());
  EXPECT_FALSE(n->bossImageIcon->GetGameObject().ActiveSelf());
  EXPECT_EQ(b->gaugeGradation->ColorTop(), HitPointGauge::BossGaugeColorTop);
  EXPECT_EQ(n->gaugeGradation->ColorBottom(), HitPointGauge::DefaultGaugeColorBottom);
  EXPECT_EQ(b->hitPointBackFrame->Sprite(), b->enemyBossHitPointFrameSprite);
  EXPECT_EQ(n->hitPointBackGauge->Sprite(), n->enemyHitPointGaugeSprite);
  EXPECT_FLOAT_EQ(b->hitPointBackFrame->GetRectTransform().Size().x, 108);
  EXPECT_FLOAT_EQ(n->hitPointBackFrame->GetRectTransform().Size().x, 34);

  const double max = static_cast<double>(normal.SoldierParameter().MaxHitPoint().GetValueD());
  Hit(normal, max / 2);
  EXPECT_TRUE(n->hitPointParent->ActiveSelf());
  EXPECT_NEAR(n->FillAmount(), 0.5f, 1e-4);

  // Death takes the enemy's gauge away; a new run returns every enemy gauge, keeps the hero's.
  Kill(normal);
  EXPECT_EQ(GaugeOf(normal), nullptr);
  Hit(hero, 100);
  battle->Reflesh();
  EXPECT_TRUE(Gauges(false).empty());
  ASSERT_EQ(Gauges(true).size(), 1u);
  EXPECT_FLOAT_EQ(ui->hitPointGaugeManager->heroHitPointGauge->FillAmount(), 1.0f);
  EXPECT_TRUE(Numbers().empty());
}

// The manager moves every gauge to its unit's hit-point bone once the frame's rigs have
// moved; a rig rebuilt with another skeleton is looked up again.
TEST_F(BattleUITest, AGaugeFollowsItsUnitsHitPointBoneEveryFrame) {
  HeroUnit& hero = *allies->GetHeroUnit();
  HitPointGauge* g = GaugeOf(hero);
  ASSERT_NE(g, nullptr);
  auto gaugeAt = [&] { return g->GetGameObject().GetTransform().Position(); };
  auto rigAt = [&] { return hero.RigAnimation().GetGameObject().GetTransform().Position(); };
  Frames(2);
  const Vector3 still = gaugeAt();
  Frames(8);
  ASSERT_NE(rigAt().x, 0.0f);
  EXPECT_EQ(gaugeAt().x, still.x) << "no such bone in the rig: the gauge stays";

  std::string skeleton = PartySkeleton();
  const std::string main = R"({"name": "Main"}, )";
  skeleton.insert(skeleton.find(main) + main.size(), R"({"name": "HPBone", "parent": "Main", "x": 0.05, "y": 0.7}, )");
  rigs.costumes[CostumeType::Hero] = Rig(skeleton, "HeroWithGaugeBone");
  rigs.onChange.Invoke(CostumeType::Hero);
  Frames(1);
  const Vector3 first = gaugeAt(), firstRig = rigAt();
  EXPECT_GT(first.y, firstRig.y) << "raised to the bone";
  Frames(16);
  const Vector3 later = gaugeAt(), laterRig = rigAt();
  ASSERT_NE(laterRig.x, firstRig.x) << "the hero walks";
  EXPECT_NEAR(later.x - laterRig.x, first.x - firstRig.x, 1e-4) << "kept at the bone as the hero moves";
  EXPECT_NEAR(later.y - laterRig.y, first.y - firstRig.y, 1e-4);
}

TEST_F(BattleUITest, AHitShakesItsGaugeByItsShareAndASmallerOneLeavesAStrongerShake) {
  EnemyUnit& enemy = Summon(1, 200);
  HitPointGauge* g = GaugeOf(enemy);
  ASSERT_NE(g, nullptr);
  const double max = static_cast<double>(enemy.SoldierParameter().MaxHitPoint().GetValueD());
  struct Case {
    double share;
    float amplitude, time;
  };
  // A quarter saturates the factor of five; one percent shakes a twentieth as wide.
  for (const Case c : {Case{0.25, 0.1f, 0.125f}, Case{0.01, 0.005f, 0.005f}}) {
    enemy.SoldierParameter().SetNowHitPoint(enemy.SoldierParameter().MaxHitPoint());
    Frames(64);  // any shake over
    Hit(enemy, max * c.share);
    EXPECT_NEAR(g->ShakeValue(), c.amplitude, 1e-5) << c.share;
    EXPECT_NEAR(g->ShakeTime(), c.time, 1e-5) << c.share;
    const Vector3 p = g->hitPointParent->GetTransform().LocalPosition();
    EXPECT_NEAR(std::hypot(p.x, p.y), c.amplitude, 1e-4) << "the first move is full size";
  }
  enemy.SoldierParameter().SetNowHitPoint(enemy.SoldierParameter().MaxHitPoint());
  Frames(64);
  EXPECT_FALSE(g->IsShaking());
  const Vector3 rest = g->hitPointParent->GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(rest.x, 0);
  EXPECT_FLOAT_EQ(rest.y, 0);

  Hit(enemy, max * 0.2);
  Frames(2);
  const float time = g->ShakeTime();
  Hit(enemy, max * 0.01);
  EXPECT_NEAR(g->ShakeValue(), 0.1f, 1e-5) << "the stronger shake keeps running";
  EXPECT_FLOAT_EQ(g->ShakeTime(), time);
  Frames(1);
  const Vector3 p = g->hitPointParent->GetTransform().LocalPosition();
  EXPECT_LT(std::hypot(p.x, p.y), 0.1f) << "fading";
  Frames(16);
  EXPECT_FALSE(g->IsShaking());
}

// With no number shown and no gauge shaking the two managers rest out of the update
// pass; a hit brings both back in time to step what it started.
TEST_F(BattleUITest, TheNumbersAndGaugesRestWhileIdleAndAHitWakesThem) {
  using platform::engine::kUpdateHook;
  EnemyUnit& enemy = Summon(1, 200);
  HitPointGauge* g = GaugeOf(enemy);
  ASSERT_NE(g, nullptr);
  Frames(2);
  EXPECT_EQ(ui->damageUIManager->FrameHooks() & kUpdateHook, 0u);
  EXPECT_EQ(ui->hitPointGaugeManager->FrameHooks() & kUpdateHook, 0u);

  const double max = static_cast<double>(enemy.SoldierParameter().MaxHitPoint().GetValueD());
  Hit(enemy, max * 0.25);
  ASSERT_EQ(Numbers().size(), 1u);
  ASSERT_TRUE(g->IsShaking());
  const float time = g->ShakeTime();
  const Vector3 from = Numbers()[0]->Position();
  Frames(1);
  EXPECT_LT(g->ShakeTime(), time) << "the shake counts down";
  EXPECT_NE(Numbers()[0]->Position().y, from.y) << "the number rises";
  Frames(80);  // the rise and the wait over
  EXPECT_FALSE(g->IsShaking());
  EXPECT_TRUE(Numbers().empty());
  EXPECT_EQ(ui->damageUIManager->FrameHooks() & kUpdateHook, 0u);
  EXPECT_EQ(ui->hitPointGaugeManager->FrameHooks() & kUpdateHook, 0u);
}

}  // namespace
}  // namespace party_test
