// The enemy side's bookkeeping: where waves stand, the running numbers, the queries
// against a plain walk over the enemies, the road from the killing blow to the paid
// drop, the run's refresh, and the rig cache of a stage.
#include <algorithm>
#include <cmath>

#include "battle/enemies/EnemyFixture.h"
#include "platform/random/Random.h"
#include "ui/rewards/MoveUIIconController.h"

namespace enemy_test {
namespace {

using Orvane::Data::EnemyAppearanceMasterData;

// Shorthand for one wave row. Tests below rely on how summoning reads it: distance is added to the
// hero's x, and range spreads units forward from there, so distance 10 and range 5 give 10 to 15
// ahead.
EnemyAppearanceMasterData Appearance(int id, int count, float distance, float range) {
  EnemyAppearanceMasterData a;
  a.a = id;
  a.b = count;
  a.c = distance;
  a.d = range;
  return a;
}

// Keeps an enemy alive through a killing blow, so the random layouts also hold units that took one
// and must still be found.
class ImmortalAttachment final : public EnemyAttachment {
 public:
  bool IsImmortal() const override { return true; }
};

using EnemyManager = EnemyTest;

// The hero's x is passed as 12.5, so row 1 must stand at exactly 52.5 and row 2 between 22.5 and
// 27.5. The depth bounds 16.65 and 49.95 lie evenly around 33.3.
TEST_F(EnemyManager, AWaveStandsAheadOfTheHeroOnTheGroundInTheMiddleHalfOfTheDepth) {
  Prepare({1, 2});
  auto stage = Stage({});
  Orvane::EnemyGroupData wave({Appearance(1, 3, 40, 0), Appearance(2, 20, 10, 5)}, EnemyType::Normal, false);
  int announced = 0;
  wave.OnSummonEnemyCallback.Add([&](EnemyUnit&) { ++announced; });
  enemies->StartSummonEnemy(*stage, wave, 12.5f);
  const auto& all = enemies->AllEnemyUnitList();
  ASSERT_EQ(all.size(), 23u);
  EXPECT_EQ(announced, 23);
  // Rows are summoned in order: indices 0 to 2 come from the first row, whose range of 0 allows an
  // exact comparison, and the other 20 from the second.
  for (size_t i = 0; i < all.size(); ++i) {
    const Vector3 p = all[i]->Position();
    if (i < 3)
      EXPECT_EQ(p.x, 12.5f + 40) << i;
    else
      EXPECT_TRUE(p.x >= 22.5f && p.x <= 27.5f) << p.x;
    EXPECT_EQ(p.y, 0);
    EXPECT_TRUE(p.z >= 16.65f && p.z <= 49.95f) << p.z;
    EXPECT_EQ(NumeralEx(all[i]->SoldierParameter().DropGold()), NumeralEx(7)) << "the stage's drops";
  }
  // Numbers run from 101 in summon order.
  EXPECT_EQ(all[0]->Number(), 101);
  EXPECT_EQ(all[22]->Number(), 123);

  // A wave without rows summons nothing.
  Orvane::EnemyGroupData empty({}, EnemyType::Normal, false);
  enemies->StartSummonEnemy(*stage, empty, 0);
  EXPECT_EQ(enemies->AllEnemyUnitList().size(), 23u);
}

// The value set is the last number given, so the next enemy gets one more. After MaxNumber the
// count resumes at 100, although a fresh manager's first enemy gets 101.
TEST_F(EnemyManager, NumbersWrapAfterTheLargest) {
  Prepare({1});
  enemies->SetCurrentNumber(EnemyUnitManager::MaxNumber - 1);
  EXPECT_EQ(Summon(1, 10).Number(), EnemyUnitManager::MaxNumber);
  EXPECT_EQ(Summon(1, 10).Number(), 100);
  EXPECT_EQ(Summon(1, 10).Number(), 101);
}

// Both rows sit in the same wave, yet row 2 keeps 100 hit points while row 6 gets 200: the rate is
// chosen row by row, not for the wave as a whole.
TEST_F(EnemyManager, BossRowsTakeTheStagesBossRates) {
  Prepare({2, 6});
  auto stage = Stage({});
  Orvane::EnemyGroupData wave({Appearance(2, 1, 40, 0), Appearance(6, 1, 40, 0)}, EnemyType::Normal, true);
  enemies->StartSummonEnemy(*stage, wave, 0);
  const auto& all = enemies->AllEnemyUnitList();
  EXPECT_EQ(NumeralEx(all[0]->SoldierParameter().MaxHitPoint()), NumeralEx(100));
  EXPECT_EQ(NumeralEx(all[1]->SoldierParameter().MaxHitPoint()), NumeralEx(200));
}

// The reference: a plain walk over the enemies in summon order.
SoldierUnitBase* ReferenceLeader(const std::vector<EnemyUnit*>& all, const SoldierUnitBase* unit, Vector3 at,
                                 float range) {
  // The strict comparison below keeps the earlier enemy on a tie. Range is tested once, after the
  // search: if the nearest is out of reach, so is everyone else. When a unit is given, the point
  // is ignored.
  SoldierUnitBase* kept = nullptr;
  float best = FLT_MAX;
  for (EnemyUnit* e : all) {
    if (!e->IsAlive()) continue;
    const float d = unit != nullptr ? e->GetDistance(*unit) : e->GetDistance(at);
    if (d < best) {
      best = d;
      kept = e;
    }
  }
  return kept != nullptr && best <= range ? kept : nullptr;
}

TEST_F(EnemyManager, QueriesMatchAPlainWalkOverRandomLayouts) {
  Prepare({1});
  auto& random = platform::random::App();
  // A fixed seed gives the same layouts on each run, so a failure can be repeated.
  random.InitState(7);
  for (int layout = 0; layout < 40; ++layout) {
    enemies->Reflesh();
    const int n = random.Range(0, 30);
    for (int i = 0; i < n; ++i) {
      // Whole positions make equal distances common.
      EnemyUnit& e = Summon(1, static_cast<float>(random.Range(0, 60)), static_cast<float>(random.Range(10, 50)));
      // Fate 0 dies, 1 survives its killing blow through the attachment, and the rest are left
      // alone. No frame runs in this test, so the dead are still on the field list and the queries
      // have to skip them.
      const int fate = random.Range(0, 6);
      if (fate == 0) Kill(e);
      if (fate == 1) {
        e.SetAttachment(std::make_unique<ImmortalAttachment>());
        Kill(e);
        ASSERT_TRUE(e.IsAlive());
      }
    }
    const auto& all = enemies->AllEnemyUnitList();
    for (int q = 0; q < 10; ++q) {
      const Vector3 at{static_cast<float>(random.Range(-10, 70)), 0, 30};
      const float range = static_cast<float>(random.Range(0, 20));
      // The hero stands on the query point so that the overload taking a point and the one taking
      // a unit are both tried from the same spot, each against its own reference.
      side.hero->SetPosition(at);
      EXPECT_EQ(enemies->GetLeaderUnit(at, range), ReferenceLeader(all, nullptr, at, range));
      EXPECT_EQ(enemies->GetLeaderUnit(*side.hero, range), ReferenceLeader(all, side.hero, at, range));
      std::vector<SoldierUnitBase*> expected;
      for (EnemyUnit* e : all)
        if (e->IsAlive() && e->GetDistance(*side.hero) <= range) expected.push_back(e);
      const auto got = enemies->GetRangeUnits(*side.hero, range);
      // Comparing whole vectors checks the order too: units must come back in summon order.
      EXPECT_EQ(std::vector<SoldierUnitBase*>(got.begin(), got.end()), expected);

      AttackFieldCollision box(static_cast<float>(random.Range(1, 30)), 0, 0, 10, 0);
      // With the height check on and the box at a random height from 0 up, y can decide a hit as
      // well as x and z.
      box.SetHeightCheck(true);
      box.SetPosition(Vector3{static_cast<float>(random.Range(0, 60)), static_cast<float>(random.Range(0, 5)),
                              static_cast<float>(random.Range(10, 50))});
      std::vector<SoldierUnitBase*> hits;
      SoldierUnitBase* nearest = nullptr;
      float best = FLT_MAX;
      for (EnemyUnit* e : all) {
        if (!e->IsAlive() || !box.IsCollision(e->Collision())) continue;
        hits.push_back(e);
        const float dx = e->Position().x - box.Position().x, dz = e->Position().z - box.Position().z;
        // The single hit is the one whose position is nearest the box on the ground: squared x and
        // z, height left out, the earlier enemy on a tie. GetLeaderUnit differs, going by
        // GetDistance and a range.
        if (dx * dx + dz * dz < best) {
          best = dx * dx + dz * dz;
          nearest = e;
        }
      }
      const auto gotHits = enemies->GetHitUnits(box);
      EXPECT_EQ(std::vector<SoldierUnitBase*>(gotHits.begin(), gotHits.end()), hits);
      EXPECT_EQ(enemies->GetHitUnit(box), nearest);
    }
  }
}

TEST_F(EnemyManager, TiesKeepTheEarlierEnemyAndTheRangeEndIsIncluded) {
  Prepare({1});
  EnemyUnit& first = Summon(1, 20);
  Summon(1, 20);
  const float half = first.Collision().BodySizeX * 0.5f;
  const Vector3 at{0, 0, 33.3f};
  // Distance runs to the near edge of the body, not its middle, so an enemy at x 20 is 20 minus
  // half its width away from x 0.
  const float gap = 20 - half;
  EXPECT_EQ(enemies->GetLeaderUnit(at, gap), &first);
  EXPECT_EQ(enemies->GetLeaderUnit(at, gap - 0.01f), nullptr);
  EXPECT_EQ(enemies->GetRangeUnits(at, gap).size(), 2u);
  EXPECT_TRUE(enemies->GetRangeUnits(at, gap - 0.01f).empty());
}

// The outer result is read again after three further queries, so a query may not reuse storage
// that an earlier result still refers to. The copy in before is what it must still equal.
TEST_F(EnemyManager, ANestedQueryLeavesTheOuterResultIntact) {
  Prepare({1});
  Summon(1, 5);
  Summon(1, 50);
  const auto outer = enemies->GetRangeUnits(Vector3{0, 0, 30}, 100);
  const std::vector<SoldierUnitBase*> before(outer.begin(), outer.end());
  ASSERT_EQ(before.size(), 2u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(enemies->GetRangeUnits(Vector3{0, 0, 30}, 10).size(), 1u);
  EXPECT_EQ(std::vector<SoldierUnitBase*>(outer.begin(), outer.end()), before);
}

// Two moments are kept apart: the blow raises remove, and all dead with the last living enemy,
// while disappear and the payment wait for the end of the leap.
TEST_F(EnemyManager, TheKillingBlowEndsTheWaveAndTheDisappearancePaysTheDrops) {
  Prepare({2});
  auto stage = Stage({}, 7, 0.4);
  Orvane::EnemyGroupData wave({Appearance(2, 2, 80, 0)}, EnemyType::Normal, false);
  enemies->StartSummonEnemy(*stage, wave, 0);
  std::vector<std::string> events;
  enemies->OnRemoveUnit().Add([&](SoldierUnitBase&) { events.push_back("remove"); });
  enemies->OnAllDeadCallback.Add([&] { events.push_back("all dead"); });
  enemies->OnDisappearUnit.Add([&](EnemyUnit&) { events.push_back("disappear"); });

  // The flying icons of the drops, to a target at the HUD.
  auto* icons = platform::engine::GameObject::Create("Icons")->AddComponent<Orvane::MoveUIIconController>();
  icons->SetSpriteList({{"Gold", "IconGold"}, {"Matatabi", "IconMatatabi"}});
  Orvane::MoveUIIconControllerManager<DropItemObject::ItemType> iconManager;
  iconManager.Initialize({{DropItemObject::ItemType::Gold, icons}});
  // A second Initialize, now with the icon manager, comes after the summon and the listeners; the
  // checks below need both to survive it.
  enemies->Initialize(&side, rows, &enemyMoveSpeed, {gold.get(), matatabi.get(), &dropGoldRate, &dropMatatabiRate},
                      &iconManager, camera);

  // Both pointers are taken now, because the list shrinks once the first enemy has left.
  EnemyUnit* a = enemies->AllEnemyUnitList()[0];
  EnemyUnit* b = enemies->AllEnemyUnitList()[1];
  Kill(*a);
  EXPECT_EQ(events, (std::vector<std::string>{"remove"}));
  Frames(100);  // the leap: 1.5 s
  EXPECT_EQ(events, (std::vector<std::string>{"remove", "disappear"}));
  EXPECT_EQ(Saved(*gold), 7) << "added to the saved amount at once";
  // Matatabi 0.4 rounds up to 1 and flies nowhere: no controller serves it.
  EXPECT_EQ(Saved(*matatabi), 1);
  EXPECT_EQ(Shown(*matatabi), 1);
  // Two icons land as the floor of half, then the rest.
  std::vector<double> shown{Shown(*gold)};
  // The saved amount is already 7 here, while the shown one climbs as icons land: floor(7 / 2) =
  // 3, then the other 4. The cap of 200 frames ends the loop if an icon fails to arrive.
  for (int i = 0; i < 200 && Shown(*gold) < 7; ++i) {
    Frames(1);
    if (Shown(*gold) != shown.back()) shown.push_back(Shown(*gold));
  }
  EXPECT_EQ(shown, (std::vector<double>{0, 3, 7}));

  Kill(*b);
  EXPECT_EQ(events, (std::vector<std::string>{"remove", "disappear", "remove", "all dead"}));
  EXPECT_EQ(Saved(*gold), 7) << "paid only once the enemy leaves the field";
  // IsExistUnit counts the living, whereas AllEnemyUnitList still holds the one in its leap.
  EXPECT_FALSE(enemies->IsExistUnit());
  EXPECT_EQ(enemies->AllEnemyUnitList().size(), 1u) << "a dying enemy stays on the field";
  Frames(100);
  EXPECT_TRUE(enemies->AllEnemyUnitList().empty());
  EXPECT_EQ(Saved(*gold), 14);
  Frames(100);
  EXPECT_EQ(Shown(*gold), 14);
  EXPECT_EQ(icons->UsingObjects("Gold")->size(), 0u);
}

TEST_F(EnemyManager, ADropOfNothingPaysNothing) {
  Prepare({1});
  EnemyUnit& e = Summon(1, 10);
  e.SoldierParameter().SetDropItem(NumeralEx(0), NumeralEx(0));
  int changes = 0;
  // The amount alone would not reveal an addition of zero, so the change callback is counted too.
  gold->OnChangeGameQuantityCallback.Add([&] { ++changes; });
  Kill(e);
  Frames(100);
  EXPECT_EQ(Saved(*gold), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(EnemyManager, RefleshPaysTheDyingOnceAndTheLivingNever) {
  Prepare({1});
  EnemyUnit& dying = Summon(1, 10);
  EnemyUnit& living = Summon(1, 20);
  dying.SoldierParameter().SetDropItem(NumeralEx(5), NumeralEx(1));
  living.SoldierParameter().SetDropItem(NumeralEx(100), NumeralEx(100));
  Kill(dying);
  // Ten frames leave the dying enemy in mid-leap with its drop still unpaid. The listeners are
  // added after the blow, so they count just what Reflesh itself raises, which must be nothing.
  Frames(10);
  int events = 0;
  enemies->OnRemoveUnit().Add([&](SoldierUnitBase&) { ++events; });
  enemies->OnDisappearUnit.Add([&](EnemyUnit&) { ++events; });
  enemies->OnAllDeadCallback.Add([&] { ++events; });
  enemies->Reflesh();
  EXPECT_EQ(events, 0);
  EXPECT_EQ(Saved(*gold), 5);
  EXPECT_EQ(Shown(*gold), 5) << "paid without icons";
  EXPECT_EQ(Saved(*matatabi), 1);
  EXPECT_TRUE(enemies->AllEnemyUnitList().empty());
  EXPECT_FALSE(enemies->IsExistUnit());
  // Longer than a whole leap, so a payment left over from the cut-short one would show up by now.
  Frames(200);
  enemies->Reflesh();
  EXPECT_EQ(Saved(*gold), 5) << "once";
  EXPECT_EQ(events, 0);
}

TEST_F(EnemyManager, TheRigCachePrunesOnlyNormalRunsPastNineAndOnlyWhatTheStageLeavesUnused) {
  // Twelve rows with files of their own.
  rows.clear();
  // Each row gets its own file name, so each id needs a rig of its own and the cache size equals
  // the number of ids loaded.
  for (int id = 1; id <= 12; ++id) {
    auto r = FixtureRows()[0];
    r.a = id;
    r.k = "F" + std::to_string(id);
    rows.push_back(r);
  }
  enemies->Initialize(&side, rows, &enemyMoveSpeed, {}, nullptr, camera);
  auto stage = Stage({});
  enemies->RegisterEnemyRigData(*stage, {1, 2, 3, 4, 5, 6, 7, 8}, true);
  EXPECT_EQ(enemies->LoadRigDataList().size(), 8u);
  // 8 loaded + 1 missing is not past nine.
  enemies->RegisterEnemyRigData(*stage, {1, 9}, true);
  EXPECT_EQ(enemies->LoadRigDataList().size(), 9u);
  // A dungeon run never prunes.
  enemies->RegisterEnemyRigData(*stage, {10}, false);
  EXPECT_EQ(enemies->LoadRigDataList().size(), 10u);
  // Past nine in a normal run: everything the stage does not use goes.
  loads.clear();
  // Ten are loaded and 11 is missing, which makes eleven and passes nine. Rigs 1 and 4 to 10 go, 2
  // and 3 stay without a reload, and the repeated 2 changes nothing.
  enemies->RegisterEnemyRigData(*stage, {2, 3, 11, 2}, true);
  std::vector<int32_t> keys;
  for (const auto& [k, v] : enemies->LoadRigDataList()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int32_t>{2, 3, 11}));
  EXPECT_EQ(loads.size(), 1u) << "only the missing rig loads";

  // A late load for a key already present is ignored.
  deferLoads = true;
  enemies->RegisterEnemyRigData(*stage, {12}, true);
  enemies->RegisterEnemyRigData(*stage, {12}, true);
  ASSERT_EQ(pending.size(), 2u);
  pending[0]();
  const auto first = enemies->GetEnemyRigData(12);
  pending[1]();
  EXPECT_EQ(enemies->GetEnemyRigData(12), first);
}

// Release works by rig key and takes effect at once, with no frame in between. The field list, the
// living list, the template and the cached rig all have to drop enemy 1 together and leave enemy 2
// alone.
TEST_F(EnemyManager, ReleasingARigTakesItsEnemiesAndTemplatesAway) {
  Prepare({1, 2});
  Summon(1, 10);
  EnemyUnit& kept = Summon(2, 10);
  enemies->ReleaseEnemyData({"Enemy", "E1"});
  EXPECT_EQ(enemies->AllEnemyUnitList(), (std::vector<EnemyUnit*>{&kept}));
  EXPECT_EQ(enemies->EnemyUnitList().size(), 1u);
  EXPECT_EQ(enemies->Original(1), nullptr);
  EXPECT_NE(enemies->Original(2), nullptr);
  EXPECT_EQ(enemies->GetEnemyRigData(1), nullptr);
}

TEST_F(EnemyManager, TheHerosEnemyMoveSpeedRatesEveryLivingEnemy) {
  Prepare({1});
  // Set before the summon, the rate must reach an enemy created later; the second change must
  // reach one already walking. It replaces the old rate instead of multiplying it: 0.25, not
  // 0.125.
  enemyMoveSpeed.SetValueRate(NumeralEx(0.5));
  EnemyUnit& e = Summon(1, 10);
  EXPECT_FLOAT_EQ(e.MoveSpeedRate(), 0.5f);
  enemyMoveSpeed.SetValueRate(NumeralEx(0.25));
  EXPECT_FLOAT_EQ(e.MoveSpeedRate(), 0.25f);
}

}  // namespace
}  // namespace enemy_test
