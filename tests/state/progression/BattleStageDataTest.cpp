// Stepping through a battle run's waves: the plain run ends after its last wave, the
// loop run wraps for ever, and the enemy list names each enemy once.
#include <gtest/gtest.h>

#include "state/progression/BattleStageData.h"

namespace stage_test {
namespace {

using DataType = Orvane::NormalBattleStageData::StageDataType;
using Orvane::EnemyGroupData;
using Orvane::NormalBattleStageData;

// The id given here is what EnemyId() returns later, which lets the tests tell waves apart by
// their first enemy.
Orvane::Data::EnemyAppearanceMasterData Row(int32_t id) {
  Orvane::Data::EnemyAppearanceMasterData row;
  row.a = id;
  row.b = 1;
  return row;
}

// Waves given as their enemy ids; the last one is the boss when withBoss.
std::unique_ptr<NormalBattleStageData> MakeRun(std::vector<std::vector<int32_t>> waves, DataType type, bool withBoss) {
  std::vector<EnemyGroupData> groups;
  for (std::size_t i = 0; i < waves.size(); ++i) {
    std::vector<Orvane::Data::EnemyAppearanceMasterData> rows;
    for (int32_t id : waves[i]) rows.push_back(Row(id));
    // All waves get the type Normal; the boss is marked by the flag alone, on the last wave. An
    // empty wave list gives a run without groups.
    groups.emplace_back(std::move(rows), Orvane::EnemyType::Normal, withBoss && i + 1 == waves.size());
  }
  return std::make_unique<NormalBattleStageData>(std::move(groups), "BG", "name", 1, 1, 1, 1, 1, 1, 1, type,
                                                 std::vector<int32_t>{}, 25.0f);
}

// front() needs at least one row, so a wave read through this helper must not be empty.
int32_t FirstId(const EnemyGroupData* g) { return g->EnemyAppearanceDataList().front().EnemyId(); }

TEST(BattleStageData, ANormalRunStepsThroughItsWavesToTheBossAndThenReportsNone) {
  auto run = MakeRun({{1}, {2}, {3}, {9}}, DataType::Normal, true);
  EnemyGroupData* g = nullptr;
  ASSERT_TRUE(run->GetNow(g));
  EXPECT_EQ(FirstId(g), 1);
  EXPECT_FALSE(run->IsBoss());
  std::vector<int32_t> seen;
  while (run->GetNext(g)) seen.push_back(FirstId(g));
  // The index goes 0, 1, 2, 3 with a wave each time; the fourth GetNext moves it to 4, returns
  // false and sets g to null.
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 9}));
  EXPECT_EQ(run->Index(), 4) << "the index moves even past the last wave";
  EXPECT_EQ(g, nullptr);
  EXPECT_FALSE(run->IsBoss());
  EXPECT_FALSE(run->GetEnemyGroup(-1, g));

  // With a single wave the run stands on its boss from the start, before any step.
  auto bossOnly = MakeRun({{9}}, DataType::BossOnly, true);
  EXPECT_TRUE(bossOnly->IsBoss());
  EXPECT_FALSE(bossOnly->GetNext(g));
}

TEST(BattleStageData, ALoopRunWrapsRoundItsWavesForEver) {
  auto run = MakeRun({{1}, {2}}, DataType::NormalLoop, false);
  EnemyGroupData* g = nullptr;
  for (int32_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(run->GetEnemyGroup(i, g));
    EXPECT_EQ(FirstId(g), i % 2 + 1) << i;
  }
  // 1000 steps from index 0 land on an even index, hence wave 1. Had the lookups above moved the
  // index to 5, the run would end on wave 2.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(run->GetNext(g));
  EXPECT_EQ(FirstId(g), 1);
  EXPECT_FALSE(run->IsBoss());
}

TEST(BattleStageData, ALoopRunWithoutWavesReportsNoWaveInsteadOfDividing) {
  auto run = MakeRun({}, DataType::NormalLoop, false);
  EnemyGroupData other({Row(1)}, Orvane::EnemyType::Normal, false);
  // Starts on a real group, so that the null below shows that GetNow cleared it.
  EnemyGroupData* g = &other;
  EXPECT_FALSE(run->GetNow(g));
  EXPECT_EQ(g, nullptr);
  EXPECT_FALSE(run->GetNext(g));
  EXPECT_FALSE(run->IsBoss());
}

TEST(BattleStageData, TheEnemyListNamesEachIdOnceAtItsFirstPlace) {
  // 5 and 3 come from the first wave, 7 from the second and 1 from the third; the later 5, 3, 7
  // and 5 are skipped.
  auto run = MakeRun({{5, 3, 5}, {7, 3}, {1, 7, 5}}, DataType::Normal, true);
  EXPECT_EQ(run->GetEnemyIdList(), (std::vector<int32_t>{5, 3, 7, 1}));
}

TEST(BattleStageData, AWaveKeepsItsGradeAndMayDropTheBossField) {
  // No grade is passed here, so the wave works it out from its other arguments.
  EnemyGroupData boss({Row(1)}, Orvane::EnemyType::TreasureDungeonBoss, true);
  EXPECT_EQ(boss.EnemyGrade(), Orvane::EnemyGrade::Boss);
  EXPECT_TRUE(boss.IsBossField());
  boss.SetBossFieldFlag(false);
  EXPECT_TRUE(boss.IsBoss());
  EXPECT_FALSE(boss.IsBossField());
  // The grade and the boss flag are independent: a grade of Boss with the flag false is neither a
  // boss wave nor one with the boss field.
  EnemyGroupData graded({Row(1)}, Orvane::EnemyType::Challenge, Orvane::EnemyGrade::Boss, false);
  EXPECT_EQ(graded.EnemyGrade(), Orvane::EnemyGrade::Boss);
  EXPECT_FALSE(graded.IsBoss());
  EXPECT_FALSE(graded.IsBossField());
}

}  // namespace
}  // namespace stage_test
