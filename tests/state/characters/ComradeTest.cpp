/*
 * Checks how a comrade's cost, level limits, attack, evolution and knowledge slots follow from its
 * master rows and save row, and how they reach the controllers. The plain tests build comrades, or
 * a bond node, from rows made here, so the expected numbers can be worked out by hand. The
 * ComradeStateTest cases open the player data and follow a change from a comrade to the counts and
 * bond points, and through a save and restart. LevelUp does nothing at a limit until the condition
 * flag is set and the evolution count is high enough, so LevelTo sets the flag first.
 */
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "state/characters/ComradeStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"

namespace state_test {
namespace {

using Orvane::ComradeStatusData;
using Orvane::ComradeType;
using Orvane::KnowledgeType;
using Orvane::ReleaseRequestType;
namespace Data = Orvane::Data;

// Cost 10 growing by the float 1.1; stages {50, +10}, {100, +20, one evolution}, repeating
// every 50 levels with the request value rising by 5.
struct ComradeRows {
  Data::ComradeStatusMasterData row;
  // Make hands the comrade the address of this row, so a ComradeRows must outlive the comrades
  // built from it.
  Data::LevelUpStatusMasterData attack;

  // The fields are level limit, extra cost levels, evolutions asked, request type and request
  // value. The last row is a step, not a stage: each repeat adds 50 levels and 5 to the request
  // value.
  explicit ComradeRows(std::vector<Data::ComradeLevelMasterData> stages = {
                           {50, 10, 0, ReleaseRequestType::None, 1},
                           {100, 20, 1, ReleaseRequestType::None, 2},
                           {50, 0, 0, ReleaseRequestType::None, 5}}) {
    row.a = ComradeType::Comrade3;
    row.b = {1.0f, 2.0f, 3.0f, 4.0f};
    row.g = 1.0f;  // base attack speed
    row.o = 0.5f;  // rising attack speed
    row.p = 2;     // attack count
    row.s = 10.0f;
    row.t = 1.1f;
    row.r = std::move(stages);
    for (int level : {10, 20, 30}) {
      Data::ComradeEvolutionMasterData evolution;
      evolution.a = level;
      row.h.push_back(evolution);
    }
    // The order fixes the indexes the slot tests use: 0 is innocence, then fire, water and wind.
    // Each value starts at 1, moves 0.5 per level and stops at 3, so level 3 gives 1 + 0.5 * 2 =
    // 2.
    for (KnowledgeType kind : {KnowledgeType::Innocence, KnowledgeType::Fire, KnowledgeType::Water, KnowledgeType::Wind}) {
      Data::KnowledgeStatusMasterData k;
      k.a = kind;
      k.c = 1.0f;
      k.d = 0.5f;
      k.e = 3.0f;
      row.f.push_back(k);
    }
    attack.a = Orvane::HeroStatusType::Attack;
    attack.b = 100;  // base value
    attack.c = 10;   // rising value
    attack.e = 5;    // base gold
    attack.f = 2;    // rising gold
  }

  // Fills a save row and constructs from it, so a comrade can start at a level without passing the
  // limits below it.
  std::unique_ptr<ComradeStatusData> Make(int level, int evolution = 0, bool open = true,
                                          std::vector<int32_t> slots = {}) const {
    Data::ComradeStatusSaveData save;
    save.SetType(row.Type());
    save.SetLevel(level);
    save.SetEvolutionCount(evolution);
    save.SetIsOpen(open);
    save.SetEquipKnowledgeIndexList(std::move(slots));
    return std::make_unique<ComradeStatusData>(row, save, &attack);
  }
};

// Raises the comrade one level at a time and stops early where a limit asks for more evolutions,
// so it can end below the level asked. A test that depends on the level has to check it
// afterwards.
void LevelTo(ComradeStatusData& c, int level) {
  c.SetClearLevelLimitRequest(true);
  while (c.Level() < level && c.IsPossibleLevelUp()) c.LevelUp();
}

TEST(ComradeCost, GrowsLevelByLevelRoundingUpAfterEachStep) {
  const ComradeRows rows;
  auto c = rows.Make(1);
  EXPECT_EQ(c->Matatabi(), NumeralEx(10));
  // Each cost builds on the rounded one before it: 10, then 11 up to 12, then 13.2 up to 14.
  // Rounding once at the end would give 12.1, so 13.
  c->LevelUp();
  EXPECT_EQ(c->Matatabi(), NumeralEx(12)) << "1.1 as a float is a hair above 1.1, so 11 rounds up";
  c->LevelUp();
  EXPECT_EQ(c->Matatabi(), NumeralEx(14));
  // A recomputation at the same level takes no step.
  c->RefleshValue();
  c->RefleshValue();
  EXPECT_EQ(c->Matatabi(), NumeralEx(14));
  // The rate applies after the growth, rounded down.
  c->SetMatatabiRate(0.5f);
  EXPECT_EQ(c->Matatabi(), NumeralEx(7));
}

TEST(ComradeCost, APassedStageAddsItsExtraCostLevels) {
  const ComradeRows rows;
  // Without extra levels in the stages, level 61 has the cost level that level 51 reaches with +10.
  const ComradeRows flat({{50, 0, 0, ReleaseRequestType::None, 0},
                          {100, 0, 0, ReleaseRequestType::None, 0},
                          {50, 0, 0, ReleaseRequestType::None, 0}});
  auto stepped = rows.Make(1);
  LevelTo(*stepped, 51);
  ASSERT_EQ(stepped->Level(), 51);
  // Level 51 has 50 growth steps of its own and 10 from the passed stage: 60, the same as level 61
  // without extras.
  EXPECT_EQ(stepped->Matatabi(), flat.Make(61)->Matatabi());
  EXPECT_EQ(stepped->Matatabi(), rows.Make(51)->Matatabi()) << "a restart catches up to the same cost";
  EXPECT_GT(stepped->Matatabi(), flat.Make(51)->Matatabi());
  // Past the explicit stages: 10 + 20 for level 101, then 20 more every 50 levels.
  EXPECT_EQ(rows.Make(101)->Matatabi(), flat.Make(131)->Matatabi());
  // The repeating stage keeps the 20 of the second row: 150 + 10 + 20 + 20 = 200 growth steps,
  // which is level 201 without extras.
  EXPECT_EQ(rows.Make(151)->Matatabi(), flat.Make(201)->Matatabi());
}

TEST(ComradeStages, ExplicitRowsThenTheRepeatingStageOfTheLastTwo) {
  const ComradeRows rows;
  // A limit level still belongs to its own stage, so 50 and 51 differ. For level 1000, 18 repeats
  // follow level 100: the limit is 100 + 18 * 50 = 1000 and the request value 2 + 18 * 5 = 92.
  const std::vector<std::tuple<int, int, int, int>> cases = {
      // level, limit, request value, evolutions asked
      {1, 50, 1, 0},   {50, 50, 1, 0},   {51, 100, 2, 1},  {100, 100, 2, 1},
      {101, 150, 7, 1}, {150, 150, 7, 1}, {151, 200, 12, 1}, {1000, 1000, 92, 1},
  };
  for (const auto& [level, limit, value, evolutions] : cases) {
    auto c = rows.Make(level);
    ASSERT_NE(c->NowLevelData(), nullptr) << level;
    EXPECT_EQ(c->NowLevelData()->LevelLimit(), limit) << level;
    EXPECT_EQ(c->NowLevelData()->RequestValue(), value) << level;
    EXPECT_EQ(c->NowLevelData()->RequestEvolutionCount(), evolutions) << level;
  }
}

TEST(ComradeStages, ALimitHoldsUntilItsConditionAndEvolutionCountBothHold) {
  const ComradeRows rows;
  auto c = rows.Make(50);
  int levelUps = 0;
  c->OnLevelUpCallback += [&] { ++levelUps; };
  c->SetClearLevelLimitRequest(false);
  c->LevelUp();
  EXPECT_EQ(c->Level(), 50) << "condition not met";
  c->SetClearLevelLimitRequest(true);
  c->LevelUp();
  EXPECT_EQ(c->Level(), 51) << "the first stage asks no evolution";
  LevelTo(*c, 200);
  EXPECT_EQ(c->Level(), 100) << "cleared, but the second stage asks one evolution";
  EXPECT_FALSE(c->IsPossibleLevelUp());
  c->Evolution(1);
  EXPECT_TRUE(c->IsPossibleLevelUp());
  c->LevelUp();
  EXPECT_EQ(c->Level(), 101);
  // One step to 51, 49 to 100 and one to 101; the refused calls raise no event.
  EXPECT_EQ(levelUps, 51);
}

TEST(ComradeAttack, UsesTheHeroAttackLevelWhoseGoldFirstReachesTheCost) {
  const ComradeRows rows;
  auto c = rows.Make(1);
  // Gold 5, 10, 20: level 2 is the first to reach a cost of 10.
  EXPECT_EQ(c->StatusLevel(), 2);
  EXPECT_EQ(c->Attack(), NumeralEx(110));
  c->SetAttackRate(NumeralEx(1.5));
  EXPECT_EQ(c->Attack(), NumeralEx(165));
  c->SetAttackRate(NumeralEx(0.0));
  EXPECT_EQ(c->Attack(), NumeralEx(1)) << "never below 1";
  c->SetAttackRate(NumeralEx(1.0));
  // The cost goes 10, 12, 14. Both new costs lie above gold 10 and within gold 20, which means
  // level 3 and an attack of 100 + 10 * 2 = 120.
  c->LevelUp();
  c->LevelUp();
  EXPECT_EQ(c->StatusLevel(), 3) << "cost 12 passes gold 10";
  EXPECT_EQ(c->Attack(), NumeralEx(120));
  c->LevelUp();
  EXPECT_EQ(c->StatusLevel(), 3) << "gold 20 still covers cost 14";
  auto high = rows.Make(40);
  // Gold at a level is 5 * 2^(level - 1). The cost must fit within the gold of the chosen level
  // and exceed that of the level before, which makes it the first to reach the cost.
  EXPECT_LE(high->Matatabi(), NumeralEx(5) * NumeralEx(std::pow(2.0, high->StatusLevel() - 1)));
  EXPECT_GT(high->Matatabi(), NumeralEx(5) * NumeralEx(std::pow(2.0, high->StatusLevel() - 2)));
}

TEST(ComradeAttack, SpeedAndPreviewsFollowTheEvolutionCount) {
  const ComradeRows rows;
  auto c = rows.Make(30, 1);
  // Speed is 1 + 0.5 per evolution, and the UI speed multiplies it by the attack count of 2: 1.5 *
  // 2 = 3 with one evolution, 2.5 * 2 = 5 with three.
  EXPECT_FLOAT_EQ(c->AttackSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(c->UIAttackSpeed(), 3.0f);
  EXPECT_FLOAT_EQ(c->GetUiSpeed(3), 5.0f);
  c->SetAttackSpeedRate(NumeralEx(0.0));
  EXPECT_FLOAT_EQ(c->AttackSpeed(), 0.01f) << "never below 0.01";
  c->SetAttackSpeedRate(NumeralEx(1.0));
  const NumeralEx attack = c->Attack();
  // The rates in row.b go by evolution count: 2 for one, 3 for two. The preview is thus 3 / 2 =
  // 1.5 times the present attack, rounded down.
  EXPECT_EQ(c->GetAttack(2), NumeralEx::Floor(attack * 1.5));
  EXPECT_EQ(c->GetAttack(99), c->GetAttack(3)) << "past the list, the last rate";
  EXPECT_EQ(c->Attack(), attack) << "a preview stores nothing";
}

TEST(ComradeEvolution, OneWinCanRaiseSeveralStepsAndSetsTheNoticeWhenAChoiceOpens) {
  const ComradeRows rows;
  auto c = rows.Make(30);
  ASSERT_TRUE(c->IsPossibleEvolution());
  EXPECT_FALSE(c->IsKnowledgeNoticeFlag());
  c->Evolution(2);
  EXPECT_EQ(c->EvolutionCount(), 2);
  const auto& k = c->KnowledgeStatusDataList();
  EXPECT_TRUE(k[0]->IsOepn() && k[1]->IsOepn() && k[2]->IsOepn());
  EXPECT_FALSE(k[3]->IsOepn());
  EXPECT_TRUE(c->IsKnowledgeNoticeFlag());
  // Beyond the rows nothing changes.
  int events = 0;
  c->OnEvolutionCallback += [&] { ++events; };
  // A count past the three rows is refused whole, not cut down to 3.
  c->Evolution(4);
  EXPECT_EQ(c->EvolutionCount(), 2);
  EXPECT_EQ(events, 0);
  // The argument is the count to reach, not steps to add: from 2 this raises one step and one
  // event.
  c->Evolution(3);
  EXPECT_TRUE(c->IsEvolutionMax());
  EXPECT_FALSE(c->IsPossibleEvolution());
  EXPECT_EQ(events, 1);
  // With both slots full no choice is left, so an evolution clears the notice.
  ASSERT_TRUE(c->AddKnowledgeIndex(1));
  ASSERT_TRUE(c->AddKnowledgeIndex(2));
  c->Evolution(3);
  EXPECT_FALSE(c->IsKnowledgeNoticeFlag());
}

TEST(ComradeKnowledge, InnocenceIsActiveOnceOpenAndNeverSlotted) {
  const ComradeRows rows;
  auto closed = rows.Make(1, 0, false);
  EXPECT_TRUE(closed->EquipKnowledgeStatusDataList().empty());
  closed->Open();
  ASSERT_EQ(closed->EquipKnowledgeStatusDataList().size(), 1u);
  EXPECT_EQ(closed->EquipKnowledgeStatusDataList()[0]->SkillKnowledge(),
            closed->KnowledgeStatusDataList()[0]->SkillKnowledge());
  // Index 0 is refused as a slot choice because innocence applies without one.
  EXPECT_FALSE(closed->AddKnowledgeIndex(0));
  EXPECT_TRUE(closed->IsMaxSelectKnowledge()) << "nothing open is left to choose";
}

TEST(ComradeKnowledge, SlotRules) {
  const ComradeRows rows;
  // Three evolutions open all four knowledges, so a refusal below comes from the slot rules and
  // not from a closed knowledge.
  auto c = rows.Make(30, 3);
  int changes = 0;
  c->OnChangeKnowledgeCallback += [&] { ++changes; };
  EXPECT_TRUE(c->AddKnowledgeIndex(2));
  EXPECT_FALSE(c->AddKnowledgeIndex(2)) << "already slotted";
  EXPECT_FALSE(c->AddKnowledgeIndex(7)) << "no such knowledge";
  EXPECT_FALSE(c->AddKnowledgeIndex(-1));
  EXPECT_TRUE(c->AddKnowledgeIndex(1));
  EXPECT_FALSE(c->AddKnowledgeIndex(3)) << "both slots filled";
  EXPECT_EQ(c->EquipKnowledgeIndexList(), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(c->EquipKnowledgeStatusDataList().size(), 3u) << "innocence and the two slotted";
  // The argument names a knowledge, not a slot. Its slot turns to -1 and the other keeps its place
  // until SortKnowledgeIndex moves the gap to the end.
  c->RemoveKnowledgeIndex(2);
  EXPECT_EQ(c->EquipKnowledgeIndexList(), (std::vector<int32_t>{-1, 1}));
  c->SortKnowledgeIndex();
  EXPECT_EQ(c->EquipKnowledgeIndexList(), (std::vector<int32_t>{1, -1}));
  // Replaces both slots: innocence is dropped from the list and the 2 moves up into its place.
  c->SetKnowledgeIndex({3, 0, 2});
  EXPECT_EQ(c->EquipKnowledgeIndexList(), (std::vector<int32_t>{3, 2}));
  // One slot free but every open choice taken: the notice clears.
  auto one = rows.Make(30, 1, true);
  // The saved count is already 1, so no step is added; the call is made for the notice, which the
  // next assert needs.
  one->Evolution(1);
  ASSERT_TRUE(one->IsKnowledgeNoticeFlag());
  ASSERT_TRUE(one->AddKnowledgeIndex(1));
  EXPECT_TRUE(one->IsMaxSelectKnowledge());
  EXPECT_FALSE(one->IsKnowledgeNoticeFlag());
}

TEST(ComradeKnowledge, ValuesFollowTheLevelUpToTheirLimit) {
  ComradeRows rows;
  // A negative step makes the limit a lower bound: level 3 gives 1 - 0.5 * 2 = 0, and level 30
  // would give -13.5 but stops at -2.
  rows.row.f[1].d = -0.5f;
  rows.row.f[1].e = -2.0f;
  auto c = rows.Make(3, 3);
  EXPECT_FLOAT_EQ(c->KnowledgeStatusDataList()[0]->Value(), 2.0f);
  EXPECT_FLOAT_EQ(c->KnowledgeStatusDataList()[1]->Value(), 0.0f);
  auto high = rows.Make(30, 3);
  EXPECT_FLOAT_EQ(high->KnowledgeStatusDataList()[0]->Value(), 3.0f);
  EXPECT_FLOAT_EQ(high->KnowledgeStatusDataList()[1]->Value(), -2.0f) << "a shrinking line stops at its limit";
}

TEST(ComradeSave, DamagedRowsReadSafely) {
  const ComradeRows rows;
  auto zero = rows.Make(0);
  EXPECT_EQ(zero->Level(), 1) << "a level of 0 reads as 1";
  EXPECT_EQ(zero->Matatabi(), NumeralEx(10));
  ASSERT_NE(zero->NowLevelData(), nullptr);
  auto bad = rows.Make(30, 3, true, {9, 1});
  EXPECT_EQ(bad->EquipKnowledgeIndexList(), (std::vector<int32_t>{-1, 1})) << "an index past the list is an empty slot";
  // A list with fewer than two entries is not padded: both slots read as empty and the saved 2 is
  // lost.
  auto shortList = rows.Make(30, 3, true, {2});
  EXPECT_EQ(shortList->EquipKnowledgeIndexList(), (std::vector<int32_t>{-1, -1}));
}

class ComradeStateTest : public StateTest {};

TEST_F(ComradeStateTest, OpeningLevellingAndKnowledgeReachTheControllerAndBondPoints) {
  PlayerDataManager& p = Open();
  auto& comrades = p.GetComradeStatusController();
  auto& bonds = p.GetKizunaBoostController();
  ASSERT_EQ(comrades.ComradeStatusDataList().size(), 12u);
  EXPECT_EQ(bonds.KizunaPoint(), 0) << "no open comrade";
  ComradeStatusData* first = comrades.GetComrade(ComradeType::Comrade1);
  ComradeStatusData* second = comrades.GetComrade(2);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->IsLock());
  EXPECT_TRUE(second->IsLock());
  EXPECT_EQ(comrades.GetComrade(99), nullptr);
  int opened = 0;
  comrades.OnComradeOpen += [&] { ++opened; };
  first->Open();
  first->Open();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(comrades.OpenComradeCount(), 1);
  // Level 1 and a first evolution at level 50: 1 + 25 - 1.
  EXPECT_EQ(bonds.KizunaPoint(), 25);
  EXPECT_EQ(comrades.KnowleadgeCountList().at(KnowledgeType::Innocence), 1);
  first->LevelUp();
  EXPECT_EQ(bonds.KizunaPoint(), 26);
  EXPECT_EQ(comrades.GetComradeLevel(ComradeType::Comrade1), 2);
  // A closed comrade's slots count for nothing.
  second->Evolution(1);
  second->AddKnowledgeIndex(1);
  // The at call throws on a missing key, so a kind with a count of 0 must still have its entry.
  EXPECT_EQ(comrades.KnowleadgeCountList().at(KnowledgeType::Fire), 0);
  first->Evolution(1);
  ASSERT_TRUE(first->AddKnowledgeIndex(1));
  EXPECT_EQ(comrades.KnowleadgeCountList().at(KnowledgeType::Fire), 1);
}

TEST_F(ComradeStateTest, EvolutionStagesExistOnlyForRealSteps) {
  PlayerDataManager& p = Open();
  auto& comrades = p.GetComradeStatusController();
  auto stage = comrades.GetEvolutionQuestBattleStageData(ComradeType::Comrade1, 1);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->Type(), Orvane::StageType::ComradeEvolution);
  EXPECT_EQ(stage->EvolutionCount(), 1);
  EXPECT_EQ(stage->GetComradeType(), ComradeType::Comrade1);
  Orvane::EnemyGroupData* group = nullptr;
  int waves = 0;
  while (stage->GetEnemyGroup(waves, group)) ++waves;
  ASSERT_GE(waves, 1);
  // The loop ends on a failed call, so the last wave is fetched again before its group is read.
  ASSERT_TRUE(stage->GetEnemyGroup(waves - 1, group));
  EXPECT_TRUE(group->IsBoss()) << "the boss comes last";
  EXPECT_EQ(comrades.GetEvolutionQuestBattleStageData(ComradeType::Comrade1, 0), nullptr);
  EXPECT_EQ(comrades.GetEvolutionQuestBattleStageData(ComradeType::Comrade1, 4), nullptr);
  EXPECT_EQ(comrades.GetEvolutionQuestBattleStageData(ComradeType::None, 1), nullptr);
}

TEST_F(ComradeStateTest, BondNodesOpenOnceTheirPrerequisitesAreMaxed) {
  PlayerDataManager& p = Open();
  auto& bonds = p.GetKizunaBoostController();
  p.GetComradeStatusController().GetComrade(1)->Open();
  Orvane::KizunaBoostData* root = bonds.Get(1);
  Orvane::KizunaBoostData* next = bonds.Get(2);
  Orvane::KizunaBoostData* pair = bonds.Get(5);  // needs 2 and 4
  ASSERT_TRUE(root && next && pair);
  EXPECT_TRUE(root->IsActive());
  EXPECT_FALSE(next->IsActive());
  int opens = 0;
  // Subscribed before root is maxed, because the event comes from root's last level and not from a
  // call on next.
  next->OnOpen += [&] { ++opens; };
  const int64_t before = bonds.KizunaPoint();
  root->LevelUp();
  EXPECT_EQ(bonds.KizunaPoint(), before - root->ConsumPoint());
  EXPECT_EQ(bonds.TotalLevel(), 1);
  EXPECT_FLOAT_EQ(root->Value(), root->BaseValue());
  while (!root->IsMaxLevel()) root->LevelUp();
  root->LevelUp();
  EXPECT_EQ(root->Level(), root->MaxLevel());
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(next->IsActive());
  EXPECT_EQ(bonds.TotalLevel(), root->MaxLevel());
  while (!next->IsMaxLevel()) next->LevelUp();
  EXPECT_FALSE(pair->IsActive()) << "node 4 is still below its maximum";
  pair->LevelUp();
  EXPECT_FALSE(pair->IsValidity()) << "bought but inactive counts for nothing";
}

TEST(BondNode, EndlessNodesKeepRising) {
  Data::KizunaBoostMasterData row;
  row.a = 1;
  row.c = 0.5f;
  // A maximum of -1 marks a node without an end.
  row.d = -1;
  row.h = 2.0f;
  Data::KizunaBoostSaveData save;
  save.SetId(1);
  save.SetLevel(1000);
  Orvane::KizunaBoostData node(row, save);
  EXPECT_TRUE(node.IsInfinite());
  EXPECT_FALSE(node.IsMaxLevel());
  node.LevelUp();
  EXPECT_EQ(node.Level(), 1001);
  // The first level gives the base of 2 and each later one adds 0.5: 2 + 0.5 * 1000 = 502.
  EXPECT_FLOAT_EQ(node.Value(), 502.0f);
  EXPECT_FLOAT_EQ(node.GetNextValue(), 502.5f);
  Data::KizunaBoostMasterData capped = row;
  capped.d = 5;
  Orvane::KizunaBoostData lowered(capped, save);
  EXPECT_EQ(lowered.Level(), 5) << "a saved level above the maximum is lowered";
}

TEST_F(ComradeStateTest, CombatPointCountsOpenComradesOnly) {
  PlayerDataManager& p = Open();
  auto& comrades = p.GetComradeStatusController();
  p.CalculationCombatPoint();
  const NumeralEx none = p.CombatPoint().Value();
  ComradeStatusData* first = comrades.GetComrade(1);
  first->Open();
  p.CalculationCombatPoint();
  EXPECT_GT(p.CombatPoint().Value(), none);
}

TEST_F(ComradeStateTest, ComradesKnowledgeNodesAndZoomSurviveARestart) {
  {
    // Scoped so that these references end before Restart; the state is looked up again from the
    // reference it returns.
    PlayerDataManager& p = Open();
    auto& comrades = p.GetComradeStatusController();
    ComradeStatusData* first = comrades.GetComrade(1);
    first->Open();
    LevelTo(*first, 20);
    first->Evolution(2);
    ASSERT_TRUE(first->AddKnowledgeIndex(2));
    p.GetKizunaBoostController().Get(1)->LevelUp();
    p.GetKizunaBoostController().SetScrollScale(0.75f);
    p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  }
  PlayerDataManager& p = Restart();
  ComradeStatusData* first = p.GetComradeStatusController().GetComrade(1);
  EXPECT_TRUE(first->IsOpen());
  EXPECT_EQ(first->Level(), 20);
  EXPECT_EQ(first->EvolutionCount(), 2);
  EXPECT_EQ(first->EquipKnowledgeIndexList(), (std::vector<int32_t>{2, -1}));
  EXPECT_TRUE(first->KnowledgeStatusDataList()[2]->IsOepn());
  EXPECT_EQ(p.GetKizunaBoostController().Get(1)->Level(), 1);
  EXPECT_FLOAT_EQ(p.GetKizunaBoostController().ScrollScale(), 0.75f);
  // Level 20, the same 25 - 1 as for a newly opened comrade, and one point less for the level
  // bought on node 1: 43.
  EXPECT_EQ(p.GetKizunaBoostController().KizunaPoint(), 20 + 25 - 1 - 1);
}

}  // namespace
}  // namespace state_test
