// The player's side summoned from the state: the hero, the opened comrades at their
// places and those that open later, the main guardian with its late rig, costume
// changes, and the run's refresh.
#include <algorithm>

#include "battle/party/PartyFixture.h"
#include "shell/RigDataAssetManager.h"

namespace party_test {
namespace {

using UnitState = SoldierUnitBase::UnitState;

// The list keeps the two open comrades in the order they were added, so index 1 is Comrade11. The
// closed Comrade3 takes no slot until it opens.
TEST_F(PartyTest, InitializeSummonsTheHeroAndTheOpenedComradesAtTheirPlaces) {
  AddComrade(ComradeType::Comrade1);
  Orvane::ComradeStatusData& closed = AddComrade(ComradeType::Comrade3, false);
  AddComrade(ComradeType::Comrade11);
  StartSide();
  HeroUnit* hero = allies->GetHeroUnit();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Position().x, 35);
  EXPECT_FLOAT_EQ(hero->Position().z, 33.3f);
  // The rig in use must be a different object from the one registered in the costume table, so
  // changes to the running rig do not touch the shared asset.
  EXPECT_NE(hero->RigAnimation().SkeletonDataAsset(), rigs.costumes[CostumeType::Hero]) << "a runtime copy";
  EXPECT_EQ(hero->RigAnimation().GetGameObject().GetTransform().LocalScale().x, AllyUnitManager::TemplateRigScale);
  ASSERT_EQ(allies->ComradeUnitList().size(), 2u);
  EXPECT_EQ(added.size(), 3u) << "hero and two comrades joined";
  // The offset table is indexed by the numeric value of ComradeType, so its entries must stay in
  // enum order. Offsets count from the hero's start at x 35 and z 33.3.
  for (ComradeUnit* c : allies->ComradeUnitList()) {
    const Vector3 offset = AllyUnitManager::ComradePositionOffsetList[static_cast<size_t>(c->ComradeType())];
    EXPECT_FLOAT_EQ(c->Position().x, 35 + offset.x);
    EXPECT_FLOAT_EQ(c->Position().z, 33.3f + offset.z);
  }
  EXPECT_EQ(allies->ComradeUnitList()[1]->ComradeType(), ComradeType::Comrade11);
  EXPECT_FLOAT_EQ(allies->ComradeUnitList()[1]->Shadow()->GetGameObject().GetTransform().LocalPosition().y, -1.2f);
  // The hero alone is in this list, although three units have joined.
  EXPECT_EQ(allies->SoldierUnitList().size(), 1u) << "comrades are never targets";

  // A comrade that opens during a run joins at once, and only once.
  closed.Open();
  // No frame and no Reflesh run after Open(), so the summon has to happen inside that call. The
  // newcomer goes to the end, which leaves Comrade3 behind Comrade11: the list follows joining
  // order, not type order.
  ASSERT_EQ(allies->ComradeUnitList().size(), 3u);
  ComradeUnit* late = allies->ComradeUnitList()[2];
  EXPECT_EQ(late->ComradeType(), ComradeType::Comrade3);
  // The hero has not moved yet, so this works out as 35 - 25.67 = 9.33.
  EXPECT_FLOAT_EQ(late->Position().x, hero->Position().x - 25.67f);
  EXPECT_EQ(added.back(), late);
  // Reflesh also summons open comrades, so it has to skip those already on the field or Comrade3
  // would stand there twice.
  allies->Reflesh();
  EXPECT_EQ(allies->ComradeUnitList().size(), 3u);
}

TEST_F(PartyTest, RefleshSummonsComradesOpenedMeanwhileAndPutsEveryoneBackInPlace) {
  StartSide();
  Orvane::ComradeStatusData& c = AddComrade(ComradeType::Comrade12);  // not in the list at the start
  EXPECT_TRUE(allies->ComradeUnitList().empty());
  // Moves the hero well off his start; otherwise the position checks below would pass even if
  // Reflesh moved nobody.
  allies->SetHeroPositionX(500);
  allies->Reflesh();
  ASSERT_EQ(allies->ComradeUnitList().size(), 1u);
  EXPECT_EQ(allies->ComradeUnitList()[0]->Number(), c.Id());
  EXPECT_EQ(allies->GetHeroUnit()->Position().x, 35);
  // Measured from the restored hero: 35 - 45.05 = -10.05. A comrade placed before the hero was put
  // back would end up at 500 - 45.05 = 454.95 instead.
  EXPECT_FLOAT_EQ(allies->ComradeUnitList()[0]->Position().x, 35 - 45.05f);
}

TEST_F(PartyTest, TheCameraMakesRoomWhenAComradeOpens) {
  // Added before StartSide, though closed, so that its later opening is noticed. A comrade added
  // afterwards waits for the next Reflesh, as the test above shows.
  Orvane::ComradeStatusData& far = AddComrade(ComradeType::Comrade9, false);
  StartSide();
  camera->Initialize(Orvane::MainGame::Reference<bool>([] { return true; }), comrades, allies);
  EXPECT_EQ(camera->CameraOffset(), 30);
  far.Open();
  // The offset drops from 30 to 5.46 as soon as the comrade opens, without a frame in between.
  EXPECT_FLOAT_EQ(camera->CameraOffset(), 50 - 44.54f);
}

TEST_F(PartyTest, TheGuardianWaitsForItsRigAndALoadOvertakenBySwitchingIsDropped) {
  const auto& a = Guardian(600001, Orvane::GuardianAttackType::MediumShoot);
  const auto& b = Guardian(600002, Orvane::GuardianAttackType::LargeShoot);
  rigs.mainGuardian = &a;
  StartSide();
  GuardianUnit* first = allies->GetGuardianUnit();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf()) << "inactive until its rig arrives";
  // Only the hero has joined. A guardian counts as added when its rig arrives, not when its unit
  // is created.
  EXPECT_EQ(added.size(), 1u);
  Frames(3);
  EXPECT_EQ(first->State(), UnitState::None) << "a guardian still loading stands still";

  // Switched before the rig arrived: the first goes back to its pool, its late rig is ignored.
  rigs.mainGuardian = &b;
  // The event carries no guardian, so the new choice must be stored in mainGuardian before it is
  // raised.
  guardians.OnChangeEquipment.Invoke();
  GuardianUnit* second = allies->GetGuardianUnit();
  ASSERT_NE(second, first);
  // Pools are keyed by a name built from the guardian's id, so the two guardians return to
  // separate pools.
  const auto* idleA = allies->PoolObjects(AllyUnitManager::GuardianObjectName(600001));
  ASSERT_NE(idleA, nullptr);
  EXPECT_NE(std::find(idleA->begin(), idleA->end(), first), idleA->end());
  // Two loads are pending and each call finishes one, the oldest first. This one delivers the rig
  // of 600001, which no longer has a unit in play: it must neither wake the pooled unit nor be put
  // on the second one. The next call delivers the rig of 600002, and only then does that guardian
  // become active and join.
  rigs.CompleteGuardianLoad();
  EXPECT_FALSE(second->GetGameObject().ActiveSelf());
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(added.size(), 1u);
  rigs.CompleteGuardianLoad();
  EXPECT_TRUE(second->GetGameObject().ActiveSelf());
  EXPECT_EQ(added.back(), second);
  EXPECT_EQ(second->Number(), 600002);
  EXPECT_FLOAT_EQ(second->Position().x, 35 - 18);
  EXPECT_FLOAT_EQ(second->Position().z, 33.3f + 35);

  // The same guardian again changes nothing; none returns it.
  guardians.OnChangeEquipment.Invoke();
  EXPECT_EQ(allies->GetGuardianUnit(), second);
  // An empty queue shows that the repeated event did not even request the rig again.
  EXPECT_TRUE(rigs.guardianLoads.empty());
  rigs.mainGuardian = nullptr;
  guardians.OnChangeEquipment.Invoke();
  EXPECT_EQ(allies->GetGuardianUnit(), nullptr);
  const auto* idleB = allies->PoolObjects(AllyUnitManager::GuardianObjectName(600002));
  ASSERT_NE(idleB, nullptr);
  // Exactly one unit in this pool also shows that the repeated event created no spare.
  EXPECT_EQ(idleB->size(), 1u);
}

TEST_F(PartyTest, ACostumeChangeSwapsOnlyTheRigOfItsOwnComrade) {
  AddComrade(ComradeType::Comrade1);
  AddComrade(ComradeType::Comrade3);
  StartSide();
  ComradeUnit* one = allies->ComradeUnitList()[0];
  ComradeUnit* three = allies->ComradeUnitList()[1];
  const auto oneRig = one->RigAnimation().SkeletonDataAsset();
  const auto threeRig = three->RigAnimation().SkeletonDataAsset();
  const CostumeType costume3 = Orvane::EnumExtension::GetCostumeType(ComradeType::Comrade3);

  // The costume table is untouched here, so the event alone must leave the asset pointer as it
  // was.
  rigs.onChange.Invoke(costume3);
  EXPECT_EQ(three->RigAnimation().SkeletonDataAsset(), threeRig) << "the same rig data changes nothing";

  // The table is updated before the event, because the event passes only the costume type and the
  // new rig has to be looked up from it.
  rigs.costumes[costume3] = Rig(PartySkeleton(), "NewCostume3");
  rigs.onChange.Invoke(costume3);
  EXPECT_NE(three->RigAnimation().SkeletonDataAsset(), threeRig);
  EXPECT_EQ(three->RigAnimation().SkeletonDataAsset()->Name(), "NewCostume3");
  // Both comrades hear the same event, so each must compare the costume with its own before
  // swapping.
  EXPECT_EQ(one->RigAnimation().SkeletonDataAsset(), oneRig);

  const auto heroRig = allies->GetHeroUnit()->RigAnimation().SkeletonDataAsset();
  rigs.costumes[CostumeType::Hero] = Rig(PartySkeleton(), "NewHero");
  rigs.onChange.Invoke(CostumeType::Hero);
  EXPECT_NE(allies->GetHeroUnit()->RigAnimation().SkeletonDataAsset(), heroRig);
  EXPECT_EQ(one->RigAnimation().SkeletonDataAsset(), oneRig);
}

}  // namespace
}  // namespace party_test
