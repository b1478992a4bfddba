// One unit's tick on the fixture rig: knock-back, falling and landing, natural
// recovery, the attack animation's speed with surplus hits on the battle clock, the
// state machine, the hit path, the hit flash and the status tint.
#include <cmath>

#include "battle/units/UnitFixture.h"
#include "state/player/Callbacks.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"

namespace unit_test {
namespace {

constexpr float kDt = static_cast<float>(orvane_test::kStep);

class UnitStep : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Frames(1);  // the engine's delta time is now one fixture step
  }
  static float TimeScale(SoldierUnitBase& unit) { return unit.RigAnimation().GetAnimationState()->TimeScale(); }
};

TEST_F(UnitStep, TheShadowIsAsWideAsTheBodyOnScreenAndFollowsTheMainBone) {
  TestUnit& plain = MakeUnit();
  EXPECT_EQ(plain.Shadow(), nullptr);
  Tick(plain);  // a unit without a shadow steps as before

  TestUnit& unit = MakeUnit(true, true);
  platform::ui::SpriteRenderer* shadow = unit.Shadow();
  ASSERT_NE(shadow, nullptr);
  auto& transform = shadow->GetGameObject().GetTransform();
  const float w = unit.Collision().ScreenRect().width;
  EXPECT_GT(w, 0);
  EXPECT_FLOAT_EQ(transform.LocalScale().x, w);
  EXPECT_FLOAT_EQ(transform.LocalScale().y, w);

  auto& rig = unit.RigAnimation();
  rig.GetGameObject().GetTransform().SetLocalScale({2, 2, 1});
  rig.GetBone("Main")->SetLocalPosition({3, 0});
  Tick(unit);
  EXPECT_FLOAT_EQ(transform.LocalPosition().x, rig.GetBone("Main")->WorldPosition().x * 2);
  EXPECT_NE(transform.LocalPosition().x, 0);
}

// A rig rebuilt under the unit: the shadow and the centre follow the new skeleton's
// bones, not the freed ones.
TEST_F(UnitStep, ARigRebuiltUnderTheUnitIsFollowedByItsNewBones) {
  TestUnit& unit = MakeUnit(true, true);
  auto& rig = unit.RigAnimation();
  auto& shadow = unit.Shadow()->GetGameObject().GetTransform();
  Tick(unit);
  EXPECT_FLOAT_EQ(unit.WorldOffset().y, 20);
  std::string moved = TestUnitSkeleton();
  moved.replace(moved.find(R"("name": "Main"})"), 15, R"("name": "Main", "x": 7})");
  moved.replace(moved.find(R"("y": 20)"), 7, R"("y": 25)");
  rig.SetRigData(Rig(moved));
  rig.GetAnimationState()->SetAnimation(0, "Run", true);
  Tick(unit);
  EXPECT_FLOAT_EQ(shadow.LocalPosition().x, 7);
  EXPECT_FLOAT_EQ(unit.WorldOffset().x, 7);
  EXPECT_FLOAT_EQ(unit.WorldOffset().y, 25);
}

TEST_F(UnitStep, KnockBackDecaysByBodySizeIsCutBelowATenthAndIgnoresStops) {
  TestUnit& unit = MakeUnit();
  // The fixture body: 20 x 40 rig units = 333 x 667 field units, so the rate is capped at 5.
  unit.BuffManager().StartBuff(std::vector<BuffType>{BuffType::Paralysis});
  unit.SetKnockBack(3);
  unit.SetKnockBack(2);  // the larger one stays
  float expected = 3;
  float x = 0;
  int ticks = 0;
  while (unit.KnockBack() > 0 && ticks < 1000) {
    x -= expected * kDt;
    expected -= expected * kDt * 5;
    if (expected < 0.1f) expected = 0;
    Tick(unit);
    ++ticks;
    ASSERT_FLOAT_EQ(unit.KnockBack(), expected) << ticks;
    ASSERT_NEAR(unit.Position().x, x, 1e-4) << "not slowed by the paralysis";
  }
  EXPECT_EQ(ticks, 42);
}

TEST_F(UnitStep, AUnitAboveGroundFallsAndLandsExactlyAtZero) {
  TestUnit& unit = MakeUnit();
  unit.SetPosition(Orvane::MainGame::Vector3{0, 5, 0});
  Tick(unit);
  EXPECT_TRUE(unit.IsGravity());
  EXPECT_FLOAT_EQ(unit.Velocity().y, -98.1f * kDt);
  for (int i = 0; i < 200 && unit.IsGravity(); ++i) Tick(unit);
  EXPECT_FALSE(unit.IsGravity());
  EXPECT_EQ(unit.Position().y, 0);
  EXPECT_EQ(unit.Velocity().y, 0);
}

TEST_F(UnitStep, RecoveryComesTheTickAfterTheFirstLossThenOnceASecond) {
  TestUnit& unit = MakeUnit();
  unit.parameter.hitPointRecovery = 10;
  std::vector<int> recoveredAt;
  int tick = 0;
  unit.OnRecoveryCallback.Add([&](const NumeralEx&) { recoveredAt.push_back(tick); });
  Tick(unit, 10);  // full: the interval does not run
  unit.parameter.Damage(500);
  for (tick = 1; tick <= 140; ++tick) Tick(unit);
  EXPECT_EQ(recoveredAt, (std::vector<int>{1, 65, 129}));
  EXPECT_NEAR(static_cast<double>(unit.parameter.NowHitPoint()), 530, 1e-3);

  TestUnit& none = MakeUnit();
  none.parameter.hitPointRecovery = 0;
  none.parameter.Damage(1);
  int recoveries = 0;
  none.OnRecoveryCallback.Add([&](const NumeralEx&) { ++recoveries; });
  Tick(none, 200);
  EXPECT_EQ(recoveries, 0);
}

TEST_F(UnitStep, AttackSpeedScalesTheAnimationAndSurplusHitsRideTheBattleClock) {
  struct Case {
    float attackSpeed;  // the fixture's attack lasts 1 s
    float scale;
    std::vector<float> surplusAfterEachEvent;
    std::vector<std::size_t> timersAfterEachEvent;
  };
  const std::vector<Case> cases = {
      {4, 4, {0, 0, 0}, {0, 0, 0}},
      {5, 5, {0, 0, 0}, {0, 0, 0}},
      // 7.5 wanted, 5 played: half a hit more per event, one extra every second event.
      {7.5f, 5, {0.5f, 0, 0.5f}, {0, 1, 1}},
      // 12 wanted: 1.4 per event.
      {12, 5, {0.4f, 0.8f, 0.2f}, {1, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attackSpeed);
    Clock().Reflesh();
    TestUnit& unit = MakeUnit();
    unit.parameter.attackSpeed = c.attackSpeed;
    unit.StartAttack();
    EXPECT_EQ(unit.State(), UnitState::Attack);
    EXPECT_FLOAT_EQ(TimeScale(unit), c.scale);
    for (std::size_t event = 0; event < c.surplusAfterEachEvent.size(); ++event) {
      const int before = unit.attacks;
      // Tick until the next "Attack" event of the looping animation.
      for (int i = 0; i < 200 && unit.attacks == before; ++i) Tick(unit);
      EXPECT_EQ(unit.attacks, before + 1);
      EXPECT_NEAR(unit.SurplusAttackCount(), c.surplusAfterEachEvent[event], 1e-4) << event;
      EXPECT_EQ(Clock().TimerDataList().size(), c.timersAfterEachEvent[event]) << event;
    }
  }
}

TEST_F(UnitStep, TwoSurplusHitsDueAtOnceAreSpacedAndTheFractionCarries) {
  TestUnit& unit = MakeUnit();
  unit.parameter.attackSpeed = 17;  // 3.4 a wanted event at scale 5: 2.4 surplus
  unit.StartAttack();
  for (int i = 0; i < 200 && unit.attacks == 0; ++i) Tick(unit);
  ASSERT_EQ(unit.attacks, 1);
  ASSERT_EQ(Clock().TimerDataList().size(), 2u);
  EXPECT_NEAR(Clock().TimerDataList()[0].Timer, 0.1f / 5, 1e-6);
  EXPECT_NEAR(Clock().TimerDataList()[1].Timer, 0.05f / 5, 1e-6);
  EXPECT_NEAR(unit.SurplusAttackCount(), 0.4f, 1e-5);
  Frames(2);  // the clock's fixed-step pass delivers them
  EXPECT_EQ(unit.attacks, 3);
}

// The tick itself sets the attack's scale, before the rig steps: a new attack speed
// plays from the next tick, and leaving the attack goes back to 1.
TEST_F(UnitStep, EachTickSetsTheAttackScaleFromTheCurrentSpeed) {
  TestUnit& unit = MakeUnit();
  unit.parameter.attackSpeed = 2;
  unit.StartAttack();
  EXPECT_FLOAT_EQ(TimeScale(unit), 2);
  unit.parameter.attackSpeed = 3;
  Tick(unit);
  EXPECT_FLOAT_EQ(TimeScale(unit), 3);
  const float attackTime = unit.RigAnimation().FirstItem()->TrackTime();
  EXPECT_FLOAT_EQ(attackTime, 3 * kDt);
  unit.StartAnimation(UnitState::Movement, true, false);
  Tick(unit);
  EXPECT_EQ(TimeScale(unit), 1.0f);
}

TEST_F(UnitStep, AnAttackSpeedOfZeroFreezesTheLoop) {
  TestUnit& unit = MakeUnit();
  unit.parameter.attackSpeed = 0;
  unit.StartAttack();
  EXPECT_EQ(TimeScale(unit), 0);
  Tick(unit, 300);
  EXPECT_EQ(unit.attacks, 0);
}

TEST_F(UnitStep, StatesChangeEvenWithoutTheirAnimation) {
  TestUnit& unit = MakeUnit(false);  // no "Run"
  unit.StartAnimation(UnitState::Movement, true, false);
  EXPECT_EQ(unit.State(), UnitState::Movement);
  unit.StartAttack();
  EXPECT_EQ(unit.RigAnimation().FirstItem()->AnimationName(), "Attack");
  unit.StartAnimation(UnitState::Movement, true, false);
  EXPECT_EQ(unit.State(), UnitState::Movement);
  EXPECT_EQ(unit.RigAnimation().FirstItem()->AnimationName(), "Attack") << "the rig is left as it was";
  unit.StartAnimation(UnitState::Movement, true, false);  // the same state: nothing
  EXPECT_EQ(unit.State(), UnitState::Movement);
}

TEST_F(UnitStep, ShotsStartAtTheShootBoneAndTheCentreFollowsTheCentreBone) {
  TestUnit& unit = MakeUnit();
  unit.SetPosition(Orvane::MainGame::Vector3{10, 0, 5});
  Tick(unit);
  const auto shoot = unit.ShootPosition();
  EXPECT_NEAR(shoot.x, 10 + 12 / 0.06f, 1e-2);
  EXPECT_NEAR(shoot.y, 30 / 0.06f, 1e-2);
  EXPECT_EQ(shoot.z, 5);
  EXPECT_NEAR(unit.AnimationCenter().y, 20 / 0.06f, 1e-2);
  EXPECT_NEAR(unit.WorldCenter().y - unit.GetGameObject().GetTransform().Position().y, 20, 1e-4);
  // The body's centre: half its height up, over its box.
  EXPECT_NEAR(unit.Center().y, unit.Collision().BodyHeight * 0.5f, 1e-3);
}

TEST_F(UnitStep, HitsReachTheWatchersFlashTheUnitAndKillIt) {
  Orvane::Callbacks<SoldierUnitBase&> onRemoveUnit;
  TestUnit& unit = MakeUnit();
  int hits = 0, deaths = 0, removed = 0;
  onRemoveUnit.Add([&](SoldierUnitBase& u) { removed += !u.IsAlive(); });
  unit.OnReceaveDamageCallback.Add([&](const AttackRelay&) { ++hits; });
  unit.OnSoldierDeadCallback.Add([&](SoldierUnitBase& u) {
    ++deaths;
    onRemoveUnit.Invoke(u);
  });
  AttackParameter blow(NumeralEx(400), Orvane::MainGame::AttackType::Normal);
  AttackRelay first(blow);
  unit.ReceaveAttack(first);
  EXPECT_NEAR(static_cast<double>(unit.parameter.NowHitPoint()), 600, 1e-3);
  EXPECT_EQ(unit.FillColorAmount(), 0.8f);
  unit.ResistUpdate(0.15f);
  EXPECT_FLOAT_EQ(unit.FillColorAmount(), 0.4f);
  AttackRelay second(blow);
  unit.ReceaveAttack(second);
  EXPECT_EQ(unit.FillColorAmount(), 0.8f) << "a new hit restarts the flash";
  unit.ResistUpdate(0.3f);
  EXPECT_EQ(unit.FillColorAmount(), 0);
  EXPECT_TRUE(unit.IsResist());
  unit.ResistUpdate(0.2f);
  EXPECT_FALSE(unit.IsResist());
  AttackRelay third(blow);
  unit.ReceaveAttack(third);
  EXPECT_EQ(unit.State(), UnitState::Dead);
  AttackRelay late(blow);
  unit.ReceaveAttack(late);
  EXPECT_EQ(hits, 3) << "a dead unit ignores hits";
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(removed, 1);
}

// What the window draws: the struck unit's placeholder turns to the flash and back, over
// its status tint.
TEST_F(UnitStep, TheFlashAndTheTintReachTheUnitsPlaceholderInTheDrawList) {
  platform::engine::GameObject::Create("Eye")->AddComponent<platform::ui::Camera>();
  TestUnit& unit = MakeUnit();
  unit.RigAnimation().SetColor({0, 0, 1, 1});
  auto placeholder = [] {
    const platform::ui::DrawList list = platform::ui::BuildDrawList();
    const platform::ui::DrawCommand* c = list.Find("Unit/Rig");
    EXPECT_NE(c, nullptr);
    return c ? *c : platform::ui::DrawCommand{};
  };
  EXPECT_EQ(placeholder().kind, platform::ui::DrawCommand::Kind::Rig);
  EXPECT_EQ(placeholder().color, (platform::engine::Color{0, 0, 1, 1}));
  // The fill block comes with the unit, every fill in it at rest: the first flash only
  // changes values (nothing is made inside a tick), and a block at rest draws as none.
  const auto& overrides = unit.RigAnimation().CustomMaterialOverride();
  ASSERT_EQ(overrides.size(), 1u);
  const platform::rig::MaterialInstance& block = *overrides.begin()->second;
  for (const char* fill : {platform::rig::kFillAmountProperty, platform::rig::kFillAmountSubProperty})
    EXPECT_TRUE(block.HasFloat(fill)) << fill;
  for (const char* fill : {platform::rig::kFillColorProperty, platform::rig::kFillColorSubProperty})
    EXPECT_TRUE(block.HasColor(fill)) << fill;
  EXPECT_EQ(placeholder().fillAmount, 0);
  EXPECT_EQ(placeholder().fillAmountSub, 0);

  AttackParameter blow(NumeralEx(100), Orvane::MainGame::AttackType::Normal);
  AttackRelay hit(blow);
  unit.ReceaveAttack(hit);
  platform::ui::DrawCommand struck = placeholder();
  EXPECT_FLOAT_EQ(struck.fillAmount, 0.8f);
  EXPECT_NEAR(struck.color.r, 0.8f, 1e-5f);  // blue mixed 0.8 towards the white flash
  EXPECT_NEAR(struck.color.b, 1.0f, 1e-5f);
  unit.ResistUpdate(1.0f);
  EXPECT_EQ(placeholder().fillAmount, 0);

  unit.SetFillColorSub({0, 1, 0, 1});
  unit.SetFillColorAmountSub(0.5f);
  const platform::ui::DrawCommand tinted = placeholder();
  EXPECT_FLOAT_EQ(tinted.fillAmountSub, 0.5f);
  EXPECT_EQ(tinted.color, (platform::engine::Color{0, 0.5f, 0.5f, 1}));
}

// With no effect tinting the unit, a tick puts a tint set from outside back to rest,
// the amount and the colour alike, alive or dead.
TEST_F(UnitStep, ATickPutsAStrayTintBackToRest) {
  TestUnit& unit = MakeUnit();
  const platform::engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1};
  struct Case {
    platform::engine::Color color;
    float amount;
    bool dead;
  };
  for (Case c : {Case{green, 0, false}, Case{white, 0.5f, false}, Case{green, 0.5f, false}, Case{green, 0, true},
                 Case{white, 0.25f, true}}) {
    if (c.dead) unit.parameter.Damage(NumeralEx(1e9));
    unit.SetFillColorSub(c.color);
    unit.SetFillColorAmountSub(c.amount);
    Tick(unit);
    EXPECT_EQ(unit.FillColorSub(), white) << c.amount << (c.dead ? " dead" : "");
    EXPECT_EQ(unit.FillColorAmountSub(), 0) << c.amount << (c.dead ? " dead" : "");
  }
}

TEST_F(UnitStep, TheTintIsWrittenOnlyOnChangeAndADeadUnitShowsNone) {
  TestUnit& unit = MakeUnit();
  AttackParameter poison(NumeralEx(100), Orvane::MainGame::AttackType::Normal);
  poison.AddBuff(BuffType::Poison);
  AttackRelay hit(poison);
  unit.ReceaveAttack(hit);
  Tick(unit);
  EXPECT_EQ(unit.FillColorSub(), (platform::engine::Color{0, 1, 0, 1}));
  EXPECT_GT(unit.FillColorAmountSub(), 0.2f);
  const int64_t writes = unit.MaterialWrites();
  unit.SetFillColorSub(platform::engine::Color{0, 1, 0, 1});
  unit.SetFillColorAmountSub(unit.FillColorAmountSub());
  EXPECT_EQ(unit.MaterialWrites(), writes) << "equal values write nothing";
  unit.parameter.Damage(NumeralEx(1e9));
  Tick(unit);
  EXPECT_EQ(unit.FillColorAmountSub(), 0);
  EXPECT_EQ(unit.FillColorSub(), (platform::engine::Color{1, 1, 1, 1}));
  unit.ClearContent();
  EXPECT_TRUE(unit.BuffManager().BuffContentList().empty());
  EXPECT_EQ(unit.FillColorAmount(), 0);
}

}  // namespace
}  // namespace unit_test
