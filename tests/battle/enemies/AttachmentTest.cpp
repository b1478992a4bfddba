// The dungeon attachments on the enemy side: the wall's hit points from its armour at
// one point a hit, drops in shares of each hit with the rest and more on the kill, the
// challenge enemy climbing levels at full hit points, its level list growing ten at a
// time with the last growth repeated past the dungeon's last level, a gold run's
// accrual from the rocks, and the former hero with the comrades that fall with it.
#include <cmath>
#include <fstream>
#include <sstream>

#include "battle/core/ChallengeEnemyAttachment.h"
#include "battle/core/EnemyAttachments.h"
#include "battle/core/PreviousLifeEnemyAttachment.h"
#include "state/player/PlayerDataManager.h"
#include "battle/enemies/EnemyFixture.h"
#include "core/Define.h"
#include "platform/config/Settings.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace enemy_test {
namespace {

using Orvane::DungeonData;
using Orvane::DungeonDataController;
using Orvane::DungeonType;

class Attachments : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    ASSERT_TRUE(orvane_test::LoadPackagedMaster(master));
    stages.SetMasterData(master);
    dungeons.Initialize(master, reincarnation, stages, nullptr, nullptr, nullptr);
  }
  DungeonData& Dungeon(DungeonType type) { return *dungeons.GetStatusData(type); }
  static void Hit(SoldierUnitBase& unit, double damage) {
    AttackParameter blow(NumeralEx(damage), AttackType::Normal);
    AttackRelay relay(blow);
    unit.ReceaveAttack(relay);
  }
  size_t Drops() const { return objects->BattleObjectList().size(); }

  Orvane::Utility::MasterDataManager master;
  Orvane::StageDataController stages;
  Orvane::ReincarnationController reincarnation;
  DungeonDataController dungeons;
};

TEST_F(Attachments, TheWallTakesOnePointAHitFromItsArmourAndStrikesForNothing) {
  Prepare({1});
  Dungeon(DungeonType::GoldDungeon).DungeonJump(2);
  Dungeon(DungeonType::GoldDungeon).SetSelection(2);
  EnemyUnit& wall = Summon(1, 10);
  wall.SetAttachment(std::make_unique<GoldDungeonWallEnemyAttachment>(wall, dungeons));
  // Level 2's armour is 20: 100 hit points times 20.
  // The enemy's maximum is rounded up after its product, which can land one above.
  EXPECT_NEAR(static_cast<double>(wall.SoldierParameter().MaxHitPoint()), 2000, 1.5);
  EXPECT_EQ(wall.SoldierParameter().Attack(), NumeralEx(0));
  Hit(wall, 1e9);
  EXPECT_TRUE(wall.IsAlive()) << "a huge blow takes a single point";
  EXPECT_NEAR(1.0 - wall.SoldierParameter().HitPointRate(), 1.0 / 2000, 1e-5);
  // A level past the table takes the increment row's armour.
  Dungeon(DungeonType::GoldDungeon).DungeonJump(7);
  Dungeon(DungeonType::GoldDungeon).SetSelection(8);
  EnemyUnit& far = Summon(1, 10);
  far.SetAttachment(std::make_unique<GoldDungeonWallEnemyAttachment>(far, dungeons));
  EXPECT_NEAR(static_cast<double>(far.SoldierParameter().MaxHitPoint()), 5000, 1.5);
}

TEST_F(Attachments, DropsFollowEachHitsShareAndTheKillAddsTheRestAndSixtyPercent) {
  Prepare({1});
  struct Case {
    double hit;
    int32_t shown, left;
  };
  // 100 hit points, 100 items: a quarter shows 25; the kill shows no more than what is
  // left of its share, then the rest plus 60.
  const Case cases[] = {{25, 25, 75}, {74, 74, 1}, {50, 61, 0}};
  EnemyUnit& rock = Summon(1, 10);
  auto owned = std::make_unique<ItemDropEnemyAttachment>(rock, DropItemObject::ItemType::Gold, 100);
  ItemDropEnemyAttachment* drop = owned.get();
  rock.SetAttachment(std::move(owned));
  size_t before = Drops();
  for (const auto& c : cases) {
    Hit(rock, c.hit);
    EXPECT_EQ(drop->LastDropCount(), c.shown) << c.hit;
    EXPECT_EQ(drop->TotalItemCount(), c.left) << c.hit;
    EXPECT_EQ(Drops() - before, static_cast<size_t>(c.shown)) << c.hit;
    before = Drops();
  }
  EXPECT_FALSE(rock.IsAlive());

  // Ten items: a hit under a tenth of the hit points shows none.
  EnemyUnit& small = Summon(1, 10);
  auto smallDrop = std::make_unique<ItemDropEnemyAttachment>(small, DropItemObject::ItemType::HiddenTreasureFragment, 10);
  ItemDropEnemyAttachment* sd = smallDrop.get();
  small.SetAttachment(std::move(smallDrop));
  Hit(small, 9);
  EXPECT_EQ(sd->LastDropCount(), 0);
  EXPECT_EQ(sd->TotalItemCount(), 10);

  // A boss of 30 killed outright shows 30 and 18.
  EnemyUnit& boss = Summon(1, 10);
  auto bossDrop = std::make_unique<ItemDropEnemyAttachment>(boss, DropItemObject::ItemType::Matatabi, 30);
  ItemDropEnemyAttachment* b = bossDrop.get();
  boss.SetAttachment(std::move(bossDrop));
  Hit(boss, 1e6);
  EXPECT_EQ(b->LastDropCount(), 48);
}

TEST_F(Attachments, TheChallengeEnemyClimbsALevelAtFullHitPointsOnEachKillingBlow) {
  Prepare({1});
  DungeonData& challenge = Dungeon(DungeonType::ChallengeDungeon);
  challenge.DungeonJump(5);
  EnemyUnit& boss = Summon(1, 10);
  auto owned = std::make_unique<ChallengeEnemyAttachment>(boss, stages, challenge);
  ChallengeEnemyAttachment* climb = owned.get();
  boss.SetAttachment(std::move(owned));
  ASSERT_EQ(climb->ParameterList().size(), 15u) << "ClearMaxLevel + 10 levels";
  const auto& levelOne = stages.GetStageStatusData(challenge.GetStageId(1));
  EXPECT_EQ(climb->ParameterList()[0].HitPointRate, levelOne.BossHitPointRate);
  EXPECT_EQ(boss.SoldierParameter().MaxHitPoint(), NumeralEx::Ceil(NumeralEx(100) * levelOne.BossHitPointRate));
  // Each later level adds the growth of the boss hit points from stage to stage.
  for (int32_t i = 1; i < 15; ++i) {
    const auto& now = stages.GetStageStatusData(challenge.GetStageId(i + 1));
    const auto& before = stages.GetStageStatusData(challenge.GetStageId(i));
    EXPECT_EQ(climb->ParameterList()[static_cast<size_t>(i)].HitPointRate, now.BossHitPointRate - before.BossHitPointRate)
        << i;
    EXPECT_EQ(climb->ParameterList()[static_cast<size_t>(i)].AttackRate, now.BossAttackRate) << i;
  }
  EXPECT_TRUE(boss.IsImmortal());

  int changes = 0;
  climb->OnChangeLevel.Add([&] { ++changes; });
  // One point short, then a blow far past it: one level up, full, the excess lost.
  Hit(boss, static_cast<double>(boss.SoldierParameter().MaxHitPoint()) - 1);
  EXPECT_EQ(climb->Level(), 0);
  Frames(1);
  Hit(boss, 1e300);
  EXPECT_EQ(climb->Level(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(boss.SoldierParameter().HitPointRate(), 1.0f);
  EXPECT_TRUE(boss.IsAlive());

  // Reaching the end of the list appends ten more, the first taking the growth from
  // dungeon level 15's stage to 16's.
  // A hit the enemy survives leaves it resisting for a moment: one blow a frame.
  for (int i = 0; i < 14; ++i) {
    Frames(1);
    Hit(boss, 1e300);
  }
  EXPECT_EQ(climb->Level(), 15);
  ASSERT_EQ(climb->ParameterList().size(), 25u);
  EXPECT_EQ(climb->ParameterList()[15].HitPointRate,
            stages.GetStageStatusData(challenge.GetStageId(16)).BossHitPointRate -
                stages.GetStageStatusData(challenge.GetStageId(15)).BossHitPointRate);
}

TEST_F(Attachments, PastTheDungeonsLastLevelTheLastGrowthRepeats) {
  Prepare({1});
  DungeonData& challenge = Dungeon(DungeonType::ChallengeDungeon);
  ASSERT_EQ(challenge.MaxLevel(), 100);
  challenge.DungeonJump(100);
  EnemyUnit& boss = Summon(1, 10);
  ChallengeEnemyAttachment climb(boss, stages, challenge);
  ASSERT_EQ(climb.ParameterList().size(), 110u);
  const auto& list = climb.ParameterList();
  for (size_t i = 100; i < list.size(); ++i) EXPECT_EQ(list[i].HitPointRate, list[99].HitPointRate) << i;
}

TEST_F(Attachments, AGoldRunAccruesTheRocksLostShareAndTracksSingleBlows) {
  Prepare({1});
  Orvane::Data::EnemyAppearanceMasterData four;
  four.a = 1;
  four.b = 4;
  four.c = 20;
  std::vector<Orvane::EnemyGroupData> waves;
  waves.emplace_back(std::vector{four}, EnemyType::GoldDungeonRock, Orvane::EnemyGrade::Normal, true);
  Orvane::DungeonBattleStageData record(DungeonType::GoldDungeon, std::move(waves), "", "Gold", 1, NumeralEx(1),
                                        NumeralEx(1), 60, NumeralEx(1), NumeralEx(1));
  dungeons.SetDefeatReward(record, 1);
  int changes = 0;
  record.OnChangeRewardValue.Add([&] { ++changes; });
  enemies->StartSummonEnemy(record, record.GroupList()[0], 0);
  const auto& rocks = enemies->AllEnemyUnitList();
  ASSERT_EQ(rocks.size(), 4u);
  for (EnemyUnit* rock : rocks) Hit(*rock, 50);
  const NumeralEx gold = dungeons.GetGoldRewardValue(1);
  const NumeralEx perRock = gold * (0.3f / 4.0f);
  NumeralEx sum(0);
  for (int i = 0; i < 4; ++i) sum = sum + perRock * 0.5f;
  EXPECT_EQ(record.RewardValue(), NumeralEx::Floor(sum)) << "half of each rock: half of 0.3 of the reward";
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(record.IsSingleBlow()) << "every rock has taken one hit";
  EXPECT_EQ(record.MaxDamage(), NumeralEx(50));
  Frames(1);
  Hit(*rocks[0], 80);
  EXPECT_FALSE(record.IsSingleBlow()) << "a second hit on a rock";
  EXPECT_EQ(record.MaxDamage(), NumeralEx(80));
}

TEST_F(Attachments, TheFormerHeroSharesItsAttackWithComradesThatFollowAndFallWithIt) {
  Orvane::PlayerDataManager::SetMasterData(&master);
  Prepare({1});
  Orvane::Data::PreviousLifeDungeonSaveData saved;
  std::vector<Orvane::Data::PreviousLifeDungeonCharacterSaveData> party(4);
  for (int32_t i = 0; i < 4; ++i) party[static_cast<size_t>(i)].SetId(i);  // the hero, comrades 1 to 3
  saved.SetPreviousLifeDungeonCharacterSaveDataList(party);
  PreviousLifeEnemyAttachment::RigList rigs;
  for (int32_t type = 1; type <= 3; ++type)
    rigs[type + PreviousLifeEnemyAttachment::AdjustId] = EnemyUnitManager::RigData{enemyRig, {"Rig", "Comrade"}};
  EnemyUnit& hero = *enemies->SummonEnemy(1, Orvane::EnemyGrade::Boss, EnemyType::Normal, 30, 33.3f, NumeralEx(3),
                                         NumeralEx(10));
  const NumeralEx hitPoints = hero.SoldierParameter().MaxHitPoint();
  auto owned = std::make_unique<PreviousLifeEnemyAttachment>(hero, &side, nullptr, saved, rigs);
  PreviousLifeEnemyAttachment* former = owned.get();
  hero.SetAttachment(std::move(owned));
  // The wave's attack rate of 10 over four party members and the hero: 2 each.
  EXPECT_EQ(hero.SoldierParameter().MaxHitPoint(), hitPoints);
  EXPECT_NEAR(static_cast<double>(hero.SoldierParameter().Attack()), 10 * 2, 1);
  const auto& comrades = former->EnemyComradeUnitList();
  ASSERT_EQ(comrades.size(), 3u);
  for (size_t i = 0; i < comrades.size(); ++i) {
    const auto& row = master.ComradeStatusMasterDataList()[i];
    const double perSecond = row.BaseAttackSpeed() * row.AttackCount();
    EXPECT_NEAR(static_cast<double>(comrades[i]->SoldierParameter().Attack()), std::ceil(10 * 2 / perSecond), 1) << i;
    EXPECT_EQ(comrades[i]->LeaderUnit(), former);
    EXPECT_EQ(comrades[i]->RigAnimation().GetSkeleton() != nullptr, true);
  }
  EXPECT_EQ(former->Position().x, hero.Position().x);
  EXPECT_TRUE(former->IsStageMovement());

  Hit(hero, 1e300);
  for (EnemyComradeUnit* c : comrades) EXPECT_FALSE(c->IsAlive()) << "they fall with their hero";
  Orvane::PlayerDataManager::SetMasterData(nullptr);
}

}  // namespace
}  // namespace enemy_test
