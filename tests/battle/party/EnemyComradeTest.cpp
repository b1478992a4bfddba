// A comrade on the enemies' side: it follows its leader mirrored, fires its type's
// shots at the player's side with the enemy attack sound, never speeds its animation
// up, and ends with its leader.
#include "battle/core/EnemyComradeUnit.h"
#include "battle/party/PartyFixture.h"
#include "battle/specialmoves/ShootObject.h"
#include "platform/rig/AnimationState.h"

namespace party_test {
namespace {

using UnitState = SoldierUnitBase::UnitState;

// The comrade reads its leader through these getters, which return the current field values, so a
// test steers it by changing a field between frames. Target and opponent are borrowed pointers and
// stay null until set.
class FakeLeader final : public IEnemyComradeLeader {
 public:
  Vector3 position{100, 0, 33.3f};
  bool running = false;
  SoldierUnitBase* target = nullptr;
  ISoldierUnitManager* opponent = nullptr;
  Vector3 Position() const override { return position; }
  // Facing left: this sign flips the comrade's x offset.
  float MoveDirection() const override { return -1; }
  bool IsStageMovement() const override { return running; }
  SoldierUnitBase* TargetUnit() const override { return target; }
  ISoldierUnitManager* OpponentUnitManager() const override { return opponent; }
};

TEST_F(PartyTest, AnEnemyComradeFollowsMirroredAndShootsAtThePlayersSide) {
  StartSide();
  HeroUnit* hero = allies->GetHeroUnit();
  FakeLeader leader;
  leader.opponent = allies;
  leader.running = true;
  auto* go = platform::engine::GameObject::Create("EnemyComrade");
  platform::engine::GameObject::Create("Rig", go)->AddComponent<BattleRigAnimation>();
  auto* unit = go->AddComponent<Orvane::MainGame::EnemyComradeUnit>();
  auto parameter = std::make_unique<EnemyParameter>(rows[1]);
  // Must be initialized before the move below, which hands ownership to the unit and leaves this
  // pointer null.
  parameter->Initialize(NumeralEx(1), NumeralEx(1), EnemyGrade::Normal, EnemyType::Normal);
  const auto rig = Rig(PartySkeleton(), "Slave");
  unit->Initialize(leader, std::move(parameter), ComradeType::Comrade3, rig);
  unit->PositionOffset(Vector3{-10, 0, 2});
  EXPECT_EQ(go->Name(), "Slave_Comrade3");
  // Unlike the hero, who runs on a copy, this unit uses the very asset it was given.
  EXPECT_EQ(unit->RigAnimation().SkeletonDataAsset(), rig) << "the asset itself";
  // 100 + (-10 × -1) = 110; without mirroring it would be 90.
  EXPECT_FLOAT_EQ(unit->Position().x, 110) << "mirrored by its leader's direction";
  EXPECT_EQ(unit->Number(), 0);

  // The unit is created by hand rather than summoned by a manager, so the test updates it itself,
  // ahead of the fixture's tick.
  manager->battleTick = [&] {
    unit->ObjectUpdate();
    Tick();
  };
  Frames(2);
  EXPECT_EQ(unit->State(), UnitState::Movement);
  // Stopping the leader and giving it a target together takes the comrade from Movement to Attack
  // within one frame.
  leader.running = false;
  leader.target = hero;
  Frames(1);
  ASSERT_EQ(unit->State(), UnitState::Attack);
  EXPECT_EQ(unit->RigAnimation().GetAnimationState()->TimeScale(), 1.0f) << "no attack-speed scaling";
  EXPECT_EQ(unit->TargetPosition().x, hero->Center().x);
  // Cleared so that the counts below cover only what is played from here to the shot.
  sounds.clear();
  ShootObject* shot = NextShot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Orbit(), ShootObject::OrbitType::Linear);
  EXPECT_FLOAT_EQ(shot->ParentScale(), 0.8f);
  EXPECT_EQ(Count(SeDefine::EnemyAttack), 1);
  EXPECT_EQ(Count(SeDefine::ComradeAttack), 0);

  unit->ForceDead();
  EXPECT_EQ(unit->State(), UnitState::Dead);
  // Death sets the state at once, but the animation speed is checked after an animation update,
  // where the dead state brings it to zero and freezes the pose.
  unit->AnimationUpdate();
  EXPECT_EQ(unit->RigAnimation().GetAnimationState()->TimeScale(), 0.0f);
}

}  // namespace
}  // namespace party_test
