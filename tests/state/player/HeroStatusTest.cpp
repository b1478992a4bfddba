// Hero stats: cost sequences with whole and float growth, shown costs, value bounds,
// hero level and gauge, a batch of levels, locked stats, the level-up speeds, the
// brilliance rate and stats reloaded at high levels.
#include "state/player/StateFixture.h"
#include "store/groups/StatusGroups.h"
#include "store/master/CharacterMasterData.h"

namespace state_test {
namespace {

using Orvane::HeroLevelUpStatusData;
using Orvane::HeroStatusController;
using Orvane::HeroStatusType;
using Orvane::SpecialStatusType;
using Orvane::Data::LevelUpStatusMasterData;
using Orvane::Data::LevelUpStatusSaveData;

// Leaving maxLevel at -1 gives a row without a cap: MaxLevel() then answers 2,147,483,647, as
// NoCapMeansTheIntRange checks.
LevelUpStatusMasterData Row(HeroStatusType type, float baseValue, float risingValue, float baseGold, float risingGold,
                            int32_t maxLevel = -1) {
  LevelUpStatusMasterData row;
  row.a = type;
  row.b = baseValue;
  row.c = risingValue;
  row.d = maxLevel;
  row.e = baseGold;
  row.f = risingGold;
  return row;
}

// Shared because a stat is constructed with a shared save row; SaveLevels copies the pointed-to
// row into its vector instead.
std::shared_ptr<LevelUpStatusSaveData> Save(HeroStatusType type, int32_t level) {
  auto save = std::make_shared<LevelUpStatusSaveData>();
  save->SetStatusType(type);
  save->SetLevel(level);
  return save;
}

// Drops any fraction so costs compare with plain integers. Meant for values within the int64
// range; the huge costs further down are compared as NumeralEx.
int64_t Whole(const NumeralEx& n) { return static_cast<int64_t>(n); }

// The unrated cost is rounded up at each level, and only the shown cost takes the gold rate and is
// rounded down. With growth 1.5 the costs run 10, 15, 22.5 to 23, 34.5 to 35, 52.5 to 53. At rate
// 0.5 these show as 5, 7 (from 7.5), 11, 17 and 26, so the rate must not feed back into the
// growth.
TEST(HeroStat, CostsGrowLevelByLevelAndShowUnderTheGoldRate) {
  struct Case {
    float risingGold;
    float goldRate;
    std::vector<int64_t> shown;
  };
  const std::vector<Case> cases = {
      {1.5f, 1.0f, {10, 15, 23, 35, 53}},
      {1.5f, 0.5f, {5, 7, 11, 17, 26}},
      // 1.1 as a float is 1.10000002: the rounding up gains a whole unit.
      {1.1f, 1.0f, {10, 12, 14, 16, 18}},
      {2.0f, 1.0f, {10, 20, 40, 80, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.risingGold << " at rate " << c.goldRate);
    const LevelUpStatusMasterData row = Row(HeroStatusType::Attack, 10, 2, 10, c.risingGold);
    HeroLevelUpStatusData stat(row, Save(HeroStatusType::Attack, 1));
    stat.SetGoldRate(c.goldRate);
    std::vector<int64_t> shown;
    for (int level = 1; level <= 5; ++level) {
      // Read before levelling, so the first entry is the cost at level 1.
      shown.push_back(Whole(stat.Gold()));
      stat.LevelUp();
    }
    EXPECT_EQ(shown, c.shown);
  }
}

// Attack multiplies and rounds down: 18 x 1.25 = 22.5 gives 22, and never less than 1. Recovery
// may fall to 0, while attack speed keeps its fraction down to 0.01. The critical stats add the
// rate instead: critical rate in percent points, 5 + 0.02 x 100 = 7, and critical attack as it is,
// 150 + 0.5 = 150.5.
TEST(HeroStat, ValuesKeepTheirBoundsPerType) {
  struct Case {
    HeroStatusType type;
    float base;
    double rate;
    double value;
  };
  const std::vector<Case> cases = {
      {HeroStatusType::Attack, 18, 1.25, 22},
      {HeroStatusType::Attack, 18, 0.0, 1},
      {HeroStatusType::HitPointRecovery, 3, 0.1, 0},
      {HeroStatusType::AttackSpeed, 1, 0.001, 0.01},
      {HeroStatusType::AttackSpeed, 1, 1.5, 1.5},
      {HeroStatusType::CriticalRate, 5, 0.02, 7},
      {HeroStatusType::CriticalRate, 5, -1.0, 0},
      {HeroStatusType::CriticalAttack, 150, 0.5, 150.5},
      {HeroStatusType::SuperCriticalAttack, 0, -5.0, 1},
      {HeroStatusType::GuardianAttack, 10, 0.01, 1},
  };
  for (const Case& c : cases) {
    // A rising value of 0 keeps level growth out of the result, leaving base, rate and bounds.
    const LevelUpStatusMasterData row = Row(c.type, c.base, 0, 10, 1.5f);
    HeroLevelUpStatusData stat(row, Save(c.type, 1));
    stat.SetValueRate(NumeralEx(c.rate));
    EXPECT_NEAR(static_cast<double>(stat.Value()), c.value, 1e-6) << static_cast<int>(c.type) << " x " << c.rate;
  }
  // A stat raises its value event on every push; a fixed one only on a change.
  const LevelUpStatusMasterData row = Row(HeroStatusType::Attack, 10, 0, 10, 1.5f);
  HeroLevelUpStatusData stat(row, Save(HeroStatusType::Attack, 1));
  int levelled = 0;
  stat.OnChangeValueCallback.Add([&levelled] { ++levelled; });
  stat.SetValueRate(NumeralEx(2.0));
  stat.SetValueRate(NumeralEx(2.0));
  EXPECT_EQ(levelled, 2);
  Orvane::HeroNormalStatusData fixed(HeroStatusType::MoveSpeed);
  EXPECT_EQ(static_cast<double>(fixed.Value()), 60.0);
  int changes = 0;
  fixed.OnChangeValue.Add([&changes] { ++changes; });
  // Rate 1.0 leaves the value at 60 and raises nothing. Rate 0.001 would give 0.06, which is held
  // at 1: the single change. Repeating it changes nothing.
  fixed.SetValueRate(NumeralEx(1.0));
  fixed.SetValueRate(NumeralEx(0.001));
  fixed.SetValueRate(NumeralEx(0.001));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(static_cast<double>(fixed.Value()), 1.0);
  // The same gold rate twice raises one change.
  int gold = 0;
  stat.OnChangeGold.Add([&gold] { ++gold; });
  stat.SetGoldRate(0.5f);
  stat.SetGoldRate(0.5f);
  EXPECT_EQ(gold, 1);
}

// The saved level 3 survives the lock: the cost goes from 23 to the base 10 and back to 23.
// Opening an already open stat raises no second event.
TEST(HeroStat, ALockedStatShowsTheFirstCostUntilOpened) {
  const LevelUpStatusMasterData row = Row(HeroStatusType::HitPointRecovery, 1, 1, 10, 1.5f);
  HeroLevelUpStatusData stat(row, Save(HeroStatusType::HitPointRecovery, 3));
  EXPECT_EQ(Whole(stat.Gold()), 23);
  stat.Lock();
  EXPECT_EQ(Whole(stat.Gold()), 10);
  int opened = 0;
  stat.OnOpenCallback.Add([&opened] { ++opened; });
  stat.Open();
  stat.Open();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Whole(stat.Gold()), 23);
}

TEST(HeroStat, NoCapMeansTheIntRange) {
  EXPECT_EQ(Row(HeroStatusType::Attack, 1, 1, 1, 1, -1).MaxLevel(), 2'147'483'647);
  // Capped at 3 and saved at 2: the first level-up reaches the cap and the second has no effect.
  const LevelUpStatusMasterData row = Row(HeroStatusType::AttackSpeed, 1, 0.01f, 10, 1.0f, 3);
  HeroLevelUpStatusData stat(row, Save(HeroStatusType::AttackSpeed, 2));
  stat.LevelUp();
  stat.LevelUp();
  EXPECT_EQ(stat.Level(), 3);
  EXPECT_TRUE(stat.IsLevelMax());
}

// The rate is 1.5 to the power of the count. 1.5^1700 is about 10^299 and still fits a double,
// 1.5^2000 does not, so the pair straddles the limit and must still compare in order.
TEST(HeroStat, TheBrillianceRateStaysAPowerBeyondTheDoubleRange) {
  EXPECT_EQ(static_cast<double>(HeroStatusController::BrillianceRate(0)), 1.0);
  EXPECT_NEAR(static_cast<double>(HeroStatusController::BrillianceRate(10)), 57.6650390625, 1e-6);
  const NumeralEx below = HeroStatusController::BrillianceRate(1700);
  const NumeralEx beyond = HeroStatusController::BrillianceRate(2000);
  EXPECT_GT(beyond, below);
  // 1.5^2000 = 10^352.18...: nine digits 1.52... and the exponent 352.
  EXPECT_EQ(NumeralEx::Log10(beyond), 352);
  // A power too large even for NumeralEx stops at MaxValue instead of wrapping or failing.
  EXPECT_EQ(HeroStatusController::BrillianceRate(1'000'000'000), NumeralEx::MaxValue);
}

class HeroStats : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    Open();
  }
  // Goes through player on each call, so after a restart a test reads the current controller and
  // not a kept reference.
  HeroStatusController& Hero() { return player->GetHeroStatusController(); }
  // The saved levels as a fresh state reads them: S spread over the stats.
  void SaveLevels(const std::vector<std::pair<HeroStatusType, int32_t>>& levels) {
    std::vector<LevelUpStatusSaveData> rows;
    for (const auto& [type, level] : levels) rows.push_back(*Save(type, level));
    // The rows go straight to the store, past the running player, and are synced before the
    // restart that loads them.
    Orvane::Data::DataStore::LevelUpStatus::SaveLevelUpStatusData(rows);
    Orvane::Data::DataStore::Sync();
    Restart();
  }
};

// S sums level - 1 over the stats, and the hero level is floor(sqrt(S)) + 1. The gauge is the way
// from one square to the next: attack level 4 gives S = 3, level 2 and (3 - 1) / (4 - 1) = 2/3;
// attack level 11 gives S = 10, level 4 and (10 - 9) / (16 - 9) = 1/7.
TEST_F(HeroStats, HeroLevelAndGaugeFollowTheSquareRoot) {
  struct Case {
    int32_t attackLevel;
    int32_t level;
    float gauge;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{4, 2, 2.0f / 3}, Case{5, 3, 0}, Case{11, 4, 1.0f / 7}}) {
    SaveLevels({{HeroStatusType::Attack, c.attackLevel}});
    EXPECT_EQ(Hero().HeroLevel(), c.level) << c.attackLevel;
    EXPECT_FLOAT_EQ(Hero().HeroLevelNextRate(), c.gauge) << c.attackLevel;
  }
  // Two stats at the int range's end: summed in 64 bits, not wrapped.
  SaveLevels({{HeroStatusType::Attack, 2'147'483'647}, {HeroStatusType::HitPoint, 2'147'483'647}});
  // S = 2 x 2,147,483,646 = 4,294,967,292, four short of 65,536 squared, so the root rounds down
  // to 65,535 and the level is 65,536.
  EXPECT_EQ(Hero().HeroLevel(), 65'536);
  EXPECT_EQ(Hero().MaxHeroLevel(), 65'536);
}

TEST_F(HeroStats, ABatchOfFiveLevelsRaisesOneEventOfFive) {
  std::vector<int32_t> tracked;
  Orvane::StateServices::SetTrackHeroLevel([&tracked](int32_t level) { tracked.push_back(level); });
  HeroLevelUpStatusData* attack = Hero().GetLevelUpData(HeroStatusType::Attack);
  std::vector<int32_t> statEvents;
  std::vector<int32_t> heroEvents;
  int heroLevelUps = 0;
  attack->OnLevelUpCallback.Add([&statEvents](int32_t n) { statEvents.push_back(n); });
  Hero().OnLevelUpCallback.Add([&heroEvents](int32_t n) { heroEvents.push_back(n); });
  Hero().OnHeroLevelUpCallback.Add([&heroLevelUps] { ++heroLevelUps; });
  const NumeralEx before = attack->Value();
  // These calls raise no event and leave the value alone; LevelStatusUpdate then publishes all
  // five levels together, and its argument is the number the events carry.
  for (int i = 0; i < 5; ++i) attack->LevelUpGoldCalculationOnly();
  EXPECT_TRUE(statEvents.empty());
  EXPECT_EQ(attack->Value(), before);
  attack->LevelStatusUpdate(5);
  EXPECT_EQ(statEvents, std::vector<int32_t>{5});
  EXPECT_EQ(heroEvents, std::vector<int32_t>{5});
  // Going from level 1 to 3 skips 2, yet raises one event, and the tracker hears only the final
  // level.
  EXPECT_EQ(heroLevelUps, 1);  // S = 5: hero level 3 in one step
  EXPECT_EQ(Hero().HeroLevel(), 3);
  EXPECT_EQ(Hero().MaxHeroLevel(), 3);
  EXPECT_EQ(tracked, std::vector<int32_t>{3});
  EXPECT_EQ(attack->Level(), 6);
  EXPECT_NE(attack->Value(), before);
  // One dirty mark: the save writes the stats once.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(Hero().GetLevelUpData(HeroStatusType::Attack)->Level(), 6);
  EXPECT_EQ(Hero().MaxHeroLevel(), 3);
}

// A speed counts only while the lower ones are active too, so owning 10 without 5 offers just 1.
TEST_F(HeroStats, SpeedsNeedTheLowerOnesAndFallBackWhenTheirStatusEnds) {
  auto& user = player->GetUserStatusManager();
  user.GetData(SpecialStatusType::LevelupSpeed10)->AddCount(100);
  EXPECT_EQ(Hero().LevelUpSpeedList(), std::vector<int32_t>{1});
  EXPECT_EQ(Hero().LevelUpSpeed(), 1);
  user.GetData(SpecialStatusType::LevelupSpeed5)->AddCount(50);
  EXPECT_EQ(Hero().LevelUpSpeedList(), (std::vector<int32_t>{1, 5, 10}));
  EXPECT_EQ(Hero().LevelUpSpeed(), 5);  // the newly bought speed is chosen
  Hero().NextLevelUpSpeed();
  EXPECT_EQ(Hero().LevelUpSpeed(), 10);
  Hero().NextLevelUpSpeed();
  EXPECT_EQ(Hero().LevelUpSpeed(), 1);
  Hero().SetLevelUpSpeed(10);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // The 50 of speed 5 run out within these 60 seconds while speed 10 still has some of its 100
  // left, so the fallback comes from the missing lower speed.
  Seconds(60);  // speed 5 ends: 10 no longer counts either
  EXPECT_EQ(Hero().LevelUpSpeedList(), std::vector<int32_t>{1});
  EXPECT_EQ(Hero().LevelUpSpeed(), 1);
  // A saved speed whose status has ended loads as 1.
  Orvane::Data::DataStore::LevelUpStatus::SaveLevelUpSpeed(10);
  Orvane::Data::DataStore::Sync();
  Restart();
  EXPECT_EQ(Hero().LevelUpSpeed(), 1);
}

TEST_F(HeroStats, LockedStatsOpenWhenTheirConditionIsMet) {
  // Recovery opens at attack level 5 in the packaged table.
  HeroLevelUpStatusData* recovery = Hero().GetLevelUpData(HeroStatusType::HitPointRecovery);
  ASSERT_EQ(recovery->ReleaseRequestType(), Orvane::ReleaseRequestType::AttackLevel);
  EXPECT_FALSE(recovery->IsOpen());
  int opened = 0;
  recovery->OnOpenCallback.Add([&opened] { ++opened; });
  HeroLevelUpStatusData* attack = Hero().GetLevelUpData(HeroStatusType::Attack);
  // Attack starts at level 1, so the fourth level-up reaches 5 and opens recovery. The fifth shows
  // that the opening is raised once, not on each later level.
  for (int i = 0; i < 4; ++i) attack->LevelUp();
  EXPECT_TRUE(recovery->IsOpen());
  EXPECT_EQ(opened, 1);
  attack->LevelUp();
  EXPECT_EQ(opened, 1);
}

// Loading must reproduce the rounding of every single step; a closed-form power would skip those
// roundings and drift from the costs a player saw when buying.
TEST_F(HeroStats, HighLevelsReloadToTheCostsBoughtOneByOne) {
  constexpr int32_t kLevel = 100'000;
  SaveLevels({{HeroStatusType::Attack, kLevel}, {HeroStatusType::HitPoint, kLevel}});
  const LevelUpStatusMasterData* row = nullptr;
  for (const auto& r : master_->LevelUpStatusMasterDataList())
    if (r.StatusType() == HeroStatusType::Attack) row = &r;
  ASSERT_NE(row, nullptr);
  NumeralEx gold(row->BaseGold());
  // Runs kLevel - 1 times, since the base cost already belongs to level 1.
  for (int32_t level = 1; level < kLevel; ++level) gold = HeroLevelUpStatusData::NextGold(gold, row->RisingGold());
  EXPECT_EQ(Hero().GetLevelUpData(HeroStatusType::Attack)->Gold(), NumeralEx::Floor(gold));
  // Compared with the attack row's sequence, so this holds only while both rows share base cost
  // and growth.
  EXPECT_EQ(Hero().GetLevelUpData(HeroStatusType::HitPoint)->Gold(), NumeralEx::Floor(gold));
  // Two stats give S = 2 x 99,999 = 199,998, whose root is about 447.2: hero level 448.
  EXPECT_EQ(Hero().HeroLevel(), static_cast<int32_t>(std::sqrt(2.0 * (kLevel - 1))) + 1);
}

}  // namespace
}  // namespace state_test
