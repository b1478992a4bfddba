// The screen effects shared by running moves and the pool of summoned units, against
// the packaged rigs (hot wind: "Start" 0.5 s, "Roop" 1 s; lion: "Start" 0.4 s, "Roop"
// 1 s with an event, "End" 0.4 s; rain: 0.5 s, 1 s, 0.5 s; the cannon's "RunAttack" 1 s
// with its event at 0.6 s).
#include "battle/specialmoves/SpecialMoveFixture.h"

namespace special_test {
namespace {

using Orvane::MainGame::SpecialMoveEffect;
using Orvane::MainGame::SpecialMoveSummonUnit;
using UnitType = SpecialMoveSummonUnit::UnitType;

// A move that only stands for a user of an effect.
class FakeMove final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;

 protected:
  void Action() override {}
};

class SummonUnitTest : public SpecialMoveTest {
 protected:
  void SetUp() override {
    SpecialMoveTest::SetUp();
    Start();
    Equip(400001, 0);
    a = std::make_unique<FakeMove>(*Controller(400001));
    b = std::make_unique<FakeMove>(*Controller(400001));
  }
  void TearDown() override {
    a.reset();
    b.reset();
    SpecialMoveTest::TearDown();
  }
  // Frames of 1/64 s for `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 64 + 0.5)); }
  static bool Shown(SpecialMoveEffect& e) { return e.GetGameObject().ActiveSelf(); }
  static float TrackTime(Orvane::MainGame::BattleRigAnimation& rig) {
    auto* entry = rig.GetAnimationState()->GetCurrent(0);
    return entry != nullptr ? entry->TrackTime() : -1.0f;
  }

  std::unique_ptr<FakeMove> a, b;
};

TEST_F(SummonUnitTest, HotWindStaysWhileAnyMoveWantsItAndFadesAfterTheLast) {
  SpecialMoveEffect& wind = *summons->HotWindEffect();
  int started = 0;
  wind.SetActive(a.get(), true, [&] { ++started; }, nullptr);
  EXPECT_TRUE(Shown(wind));
  EXPECT_EQ(wind.CurrentAnimation(), "Start");
  wind.SetActive(b.get(), true, [&] { ++started; }, nullptr);  // joins: nothing restarts
  Seconds(0.5);
  EXPECT_EQ(started, 1) << "the first show's callback, once, when Start ends";
  EXPECT_EQ(wind.CurrentAnimation(), "Roop");

  wind.SetActive(a.get(), false, nullptr, nullptr);
  EXPECT_FALSE(wind.IsFading()) << "the second move still wants it";
  wind.SetActive(b.get(), false, nullptr, nullptr);
  EXPECT_TRUE(wind.IsFading());
  Seconds(0.5);
  EXPECT_NEAR(wind.Alpha(), 0.5f, 0.02f);
  EXPECT_TRUE(Shown(wind));

  // Wanted again during the fade: full opacity at once, from the start.
  wind.SetActive(a.get(), true, nullptr, nullptr);
  EXPECT_FALSE(wind.IsFading());
  EXPECT_EQ(wind.Alpha(), 1.0f);
  EXPECT_EQ(wind.CurrentAnimation(), "Start");
  Seconds(2);
  EXPECT_TRUE(Shown(wind));
  wind.SetActive(a.get(), false, nullptr, nullptr);
  Seconds(1.1);
  EXPECT_FALSE(Shown(wind));
  EXPECT_FALSE(wind.IsActiveStatus());
}

TEST_F(SummonUnitTest, RainEndsOnlyAfterItsLoopPassAndLionReplaysOnASecondRoar) {
  SpecialMoveEffect& rain = *summons->TornadoEffect();
  rain.SetActive(a.get(), true, nullptr, nullptr);
  Seconds(0.75);  // a quarter into the loop
  ASSERT_EQ(rain.CurrentAnimation(), "RainRoop");
  int ended = 0;
  rain.SetActive(a.get(), false, [&] { ++ended; }, nullptr);
  Seconds(0.5);
  EXPECT_EQ(rain.CurrentAnimation(), "RainRoop") << "the pass runs out first";
  Seconds(0.25);
  EXPECT_EQ(rain.CurrentAnimation(), "RainEnd");
  EXPECT_TRUE(Shown(rain));
  Seconds(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Shown(rain));

  SpecialMoveEffect& lion = *summons->LionEffect();
  int firstDone = 0, secondDone = 0, roars = 0;
  lion.SetActive(a.get(), true, [&] { ++firstDone; }, nullptr);
  Seconds(0.6);
  ASSERT_EQ(lion.CurrentAnimation(), "Roop");
  lion.SetActive(a.get(), true, [&] { ++secondDone; }, [&](const auto& e) { roars += e.name == "Attack"; });
  EXPECT_EQ(lion.CurrentAnimation(), "Start") << "a second roar starts over";
  Seconds(1.9);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(roars, 1) << "events reach the latest caller";
  lion.SetActive(a.get(), false, nullptr, nullptr);
  EXPECT_FALSE(Shown(lion)) << "the lion leaves at once";
}

TEST_F(SummonUnitTest, ARefreshClearsTheEffectsAndTakesBackEveryUnitStillOut) {
  for (SpecialMoveEffect* e : {summons->HotWindEffect(), summons->LionEffect(), summons->TornadoEffect()})
    e->SetActive(a.get(), true, nullptr, nullptr);
  SpecialMoveSummonUnit* cannon = summons->GetUnit(UnitType::Cannon);
  cannon->SetAnimation("RunAttack", false, true);
  battle->Reflesh();
  for (SpecialMoveEffect* e : {summons->HotWindEffect(), summons->LionEffect(), summons->TornadoEffect()}) {
    EXPECT_FALSE(Shown(*e));
    EXPECT_FALSE(e->IsActive());
    EXPECT_FALSE(e->IsActiveStatus());
  }
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
  EXPECT_FALSE(cannon->GetGameObject().ActiveSelf());
  summons->ReturnUnit(cannon);  // not out: nothing

  // Handed out again it is the same unit, stepped once per tick.
  SpecialMoveSummonUnit* again = summons->GetUnit(UnitType::Cannon);
  EXPECT_EQ(again, cannon);
  ASSERT_EQ(summons->SpecialMoveSummonUnitList().size(), 1u);
  again->SetAnimation("RunAttack", false, true);
  Frames(16);
  EXPECT_FLOAT_EQ(TrackTime(again->RigAnimation()), 0.25f);
}

TEST_F(SummonUnitTest, AUnitTakesItsTypesRowPlaysWithCallbacksInBattleTimeAndGoesBack) {
  SpecialMoveSummonUnit* cannon = summons->GetUnit(UnitType::Cannon);
  EXPECT_EQ(cannon->Type(), UnitType::Cannon);
  EXPECT_EQ(cannon->GetGameObject().Name(), "Cannon");
  EXPECT_FLOAT_EQ(cannon->RigAnimation().GetGameObject().GetTransform().LocalPosition().y, -0.1f);
  ASSERT_NE(cannon->ShadowFollowBone(), nullptr);
  EXPECT_EQ(cannon->ShadowFollowBone()->Name(), "CannonMain");
  cannon->SetPosition(Vector3{10, 0, 5});
  // "Shoot" sits at (0.4, 0.5) in the rig, the rig 0.1 below the unit.
  const Vector3 shoot = cannon->GetBonePosition("Shoot", true);
  const float rate = Orvane::MainGame::FieldManager::ScreenToFieldPositionRate.x;
  EXPECT_NEAR(shoot.x, 10 + 0.4f * rate, 1e-3);
  EXPECT_NEAR(shoot.y, 0.4f * Orvane::MainGame::FieldManager::ScreenToFieldPositionRate.y, 1e-3);
  EXPECT_EQ(shoot.z, 5);

  // Stepped by the tick.
  std::vector<std::string> seen;
  cannon->SetAnimation("RunAttack", false, true, [&] { seen.push_back("end"); },
                       [&](const auto& e) { seen.push_back(e.name); });
  Seconds(0.625);
  EXPECT_EQ(seen, std::vector<std::string>{"Attack"});
  Seconds(0.375);
  EXPECT_EQ(seen, (std::vector<std::string>{"Attack", "end"}));

  // The same type again keeps the rig's state; a value outside the table changes nothing.
  SpecialMoveSummonUnit* dragon = summons->GetUnit(UnitType::Dragon);
  dragon->SetAnimation("Attack", true, true);
  Frames(8);
  dragon->SetUnitType(UnitType::Dragon);
  dragon->SetUnitType(UnitType::None);
  dragon->SetUnitType(static_cast<UnitType>(9));
  EXPECT_EQ(dragon->Type(), UnitType::Dragon);
  EXPECT_FLOAT_EQ(TrackTime(dragon->RigAnimation()), 0.125f);

  summons->ReturnUnit(cannon);
  EXPECT_EQ(summons->SpecialMoveSummonUnitList(), std::vector<SpecialMoveSummonUnit*>{dragon});
  EXPECT_EQ(cannon->RigAnimation().GetAnimationState()->GetCurrent(0), nullptr) << "its play is cleared";
  summons->ReturnUnit(cannon);
  EXPECT_EQ(summons->SpecialMoveSummonUnitList().size(), 1u);
}

}  // namespace
}  // namespace special_test
