// The seeded lottery: the three draws per item on a scripted generator, the rarity
// boundaries and empty pools, and Lot over the game state's candidate lists with the
// app-wide generator's state handed out and restored.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Define.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/random/Random.h"
#include "state/player/StateFixture.h"
#include "state/progression/Lottery.h"

namespace {

using Orvane::Lottery;
using Orvane::RarityType;
using Type = Lottery::LotteryType;

// Seven weights, Common first.
class Rates final : public Orvane::Data::ILotteryData {
 public:
  Rates(float common, float uncommon, float rare, float epic, float legend, float ultimate, float god)
      : w_{common, uncommon, rare, epic, legend, ultimate, god} {}
  float CommonRate() const override { return w_[0]; }
  float UncommonRate() const override { return w_[1]; }
  float RareRate() const override { return w_[2]; }
  float EpicRate() const override { return w_[3]; }
  float LegendRate() const override { return w_[4]; }
  float UltimateRate() const override { return w_[5]; }
  float GodRate() const override { return w_[6]; }

 private:
  float w_[7];
};

// Answers scripted values and records every draw asked of it.
class Scripted final : public Lottery::IRandom {
 public:
  explicit Scripted(std::vector<double> values) : values_(std::move(values)) {}
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
    calls.push_back("i[" + std::to_string(minInclusive) + "," + std::to_string(maxExclusive) + ")");
    return static_cast<int32_t>(Next());
  }
  float Range(float minInclusive, float maxInclusive) override {
    calls.push_back("f[" + Short(minInclusive) + "," + Short(maxInclusive) + "]");
    return static_cast<float>(Next());
  }
  std::vector<std::string> calls;

 private:
  static std::string Short(float v) { return std::to_string(static_cast<int>(v)); }
  double Next() { return at_ < values_.size() ? values_[at_++] : 0; }
  std::vector<double> values_;
  size_t at_ = 0;
};

// Weapons (total 100: God 0, Ultimate 0, Legend 10, Epic 10, Rare 20, Uncommon 20,
// Common 40) and special moves (total 10, all Common); pools: Common {11, 12, 21},
// Rare {13}, Legend {14, 22}, nothing else.
Lottery::Candidates Fixture(const Rates& weapons, const Rates& moves) {
  Lottery::Candidates c;
  c.types.emplace_back(Type::WeaponArmor, weapons.GetRateList());
  c.types.emplace_back(Type::SpecialMove, moves.GetRateList());
  c.pools[static_cast<size_t>(RarityType::Common)] = {11, 12, 21};
  c.pools[static_cast<size_t>(RarityType::Rare)] = {13};
  c.pools[static_cast<size_t>(RarityType::Legend)] = {14, 22};
  return c;
}

TEST(LotteryDraw, TypeRarityAndItemAreDrawnInThatOrderFromSharedPools) {
  const Rates weapons(40, 20, 20, 10, 10, 0, 0);
  const Rates moves(10, 0, 0, 0, 0, 0, 0);
  const auto candidates = Fixture(weapons, moves);
  struct Case {
    const char* name;
    double type, x, item;
    int32_t id;
    const char* floatCall;
  };
  const Case cases[] = {
      {"weapons, Common", 0, 100, 2, 21, "f[0,100]"},
      {"weapons, Rare", 0, 30, 0, 13, "f[0,100]"},
      {"a special move's Common comes from both types' pool", 1, 3, 1, 12, "f[0,10]"},
      // Ties go to the rarer rarity: x on Legend's cumulative 10 is Legend.
      {"on the Legend boundary", 0, 10, 1, 22, "f[0,100]"},
      // God and Ultimate weigh 0 and share Legend's boundary 0..: x 0 draws God, which
      // has no item; the nearest commoner rarity with items is Legend.
      {"zero-weight God at x 0", 0, 0, 0, 14, "f[0,100]"},
      // Epic (20) has no items: Rare below it takes the draw.
      {"empty Epic", 0, 20, 0, 13, "f[0,100]"},
      // Uncommon (60) has none: Common below it.
      {"empty Uncommon", 0, 60, 1, 12, "f[0,100]"},
  };
  for (const auto& c : cases) {
    Scripted random({c.type, c.x, c.item});
    EXPECT_EQ(Lottery::Draw(1, candidates, random), (std::vector<int32_t>{c.id})) << c.name;
    const size_t pool = c.id == 13 ? 1 : (c.id == 14 || c.id == 22) ? 2 : 3;
    EXPECT_EQ(random.calls, (std::vector<std::string>{"i[0,2)", c.floatCall, "i[0," + std::to_string(pool) + ")"}))
        << c.name;
  }
}

TEST(LotteryDraw, WithoutCommonerCandidatesTheRarerOneIsTakenAndNothingStillCostsThreeDraws) {
  const Rates table(50, 50, 0, 0, 0, 0, 0);
  Lottery::Candidates c;
  c.types.emplace_back(Type::Guardian, table.GetRateList());
  c.pools[static_cast<size_t>(RarityType::Epic)] = {81, 82};
  Scripted random({0, 80, 1, 0, 10, 0});
  EXPECT_EQ(Lottery::Draw(2, c, random), (std::vector<int32_t>{82, 81}));
  EXPECT_EQ(random.calls.size(), 6u);

  // No candidate at all: no item, the same three draws.
  Lottery::Candidates none;
  none.types.emplace_back(Type::Guardian, table.GetRateList());
  Scripted empty({0, 10, 0});
  EXPECT_TRUE(Lottery::Draw(1, none, empty).empty());
  EXPECT_EQ(empty.calls, (std::vector<std::string>{"i[0,1)", "f[0,100]", "i[0,1)"}));

  // No enabled type, or count 0: no draws.
  Scripted untouched({});
  EXPECT_TRUE(Lottery::Draw(3, Lottery::Candidates{}, untouched).empty());
  EXPECT_TRUE(Lottery::Draw(0, c, untouched).empty());
  EXPECT_TRUE(untouched.calls.empty());
}

TEST(LotteryDraw, RarityOfACumulativeTable) {
  const Rates table(40, 20, 20, 10, 5, 4, 1);  // God 1, Ultimate 5, Legend 10, Epic 20, Rare 40, Uncommon 60
  const auto list = table.GetRateList();
  const std::pair<float, RarityType> cases[] = {
      {0, RarityType::God},      {1, RarityType::God},       {1.5f, RarityType::Ultimate}, {5, RarityType::Ultimate},
      {10, RarityType::Legend},  {10.5f, RarityType::Epic},  {40, RarityType::Rare},       {60, RarityType::Uncommon},
      {60.5f, RarityType::Common}, {100, RarityType::Common},
  };
  for (const auto& [x, rarity] : cases) EXPECT_EQ(Lottery::RarityOf(list, x), rarity) << x;
}

class LotteryLot : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Orvane::ReleaseContentDefine::SetMasterData(master_);
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
    Open();
    lottery.Initialize(*player);
    lottery.SetRate(rates);
  }
  void TearDown() override {
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
    Orvane::ReleaseContentDefine::SetMasterData(nullptr);
    StateTest::TearDown();
  }
  static std::vector<int32_t> Ids(const std::vector<Orvane::AddItemData>& items) {
    std::vector<int32_t> ids;
    for (const auto& i : items) ids.push_back(i.Id());
    return ids;
  }
  // Ids of the level-up items of a controller.
  static std::set<int32_t> IdsOf(const Orvane::LevelUpItemStatusController& controller) {
    std::set<int32_t> ids;
    for (const auto* item : controller.LevelUpItemStatusDataList()) ids.insert(item->Id());
    return ids;
  }
  // Unlocks a content held back by the mission chain.
  bool Unlock(const Orvane::ReleaseCondition& condition) {
    if (condition.Type != Orvane::ReleaseRequestType::MissionProgress) return false;
    player->GetMissionDataController().SetMissionNumber(static_cast<int32_t>(condition.Value) + 1);
    return player->IsRelease(condition);
  }

  Rates rates{40, 25, 15, 10, 6, 3, 1};
  Lottery lottery;
};

TEST_F(LotteryLot, TheSeedChainIsThreeDrawsPerItemAndTheGlobalStateIsKept) {
  auto& app = platform::random::App();
  app.InitState(98765);
  app.NextUInt();
  const auto global = app.GetState();

  for (int32_t count : {0, 1, 7}) {
    platform::random::State out;
    const auto items = lottery.Lot(count, Type::WeaponArmor, 4242, out, false);
    EXPECT_EQ(items.size(), static_cast<size_t>(count));
    platform::random::Generator expected(4242);
    for (int32_t i = 0; i < 3 * count; ++i) expected.NextUInt();
    EXPECT_EQ(out, expected.GetState()) << count;
    EXPECT_EQ(app.GetState(), global) << count;
  }

  // The same seed gives the same items; the next seed continues the chain.
  platform::random::State first, again, next;
  const auto a = Ids(lottery.Lot(20, Type::WeaponArmor, 777, first, false));
  const auto b = Ids(lottery.Lot(20, Type::WeaponArmor, 777, again, false));
  EXPECT_EQ(a, b);
  EXPECT_EQ(first, again);
  const auto c = Ids(lottery.Lot(20, Type::WeaponArmor, Orvane::Define::GetSeed(first), next, false));
  EXPECT_NE(a, c);

  // Merged: one entry per item, the counts adding up to the draws.
  platform::random::State merged;
  const auto summed = lottery.Lot(200, Type::WeaponArmor, 777, merged, true);
  EXPECT_LT(summed.size(), 200u);
  int64_t total = 0;
  for (const auto& item : summed) total += Orvane::Utility::IntegerEx(*item.Count()).Value();
  EXPECT_EQ(total, 200);
}

TEST_F(LotteryLot, LockedContentsAreNotDrawnAndNoEnabledTypeDrawsNothing) {
  ASSERT_FALSE(player->IsRelease(Orvane::ReleaseContentDefine::SpecialMoveContent()));
  ASSERT_FALSE(player->IsRelease(Orvane::ReleaseContentDefine::TacticsContent()));
  auto weaponArmor = IdsOf(player->GetWeaponStatusController());
  weaponArmor.merge(IdsOf(player->GetArmorStatusController()));
  EXPECT_EQ(lottery.Collect(Type::NormalAll).types.size(), 1u);
  platform::random::State out;
  for (int32_t id : Ids(lottery.Lot(200, Type::NormalAll, 31337, out, false)))
    EXPECT_EQ(weaponArmor.count(id), 1u) << id;

  // Only locked types asked for: nothing drawn, the state right after seeding.
  const auto none = lottery.Lot(5, static_cast<Type>(6), 55, out, false);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(out, platform::random::Generator(55).GetState());

  // Unlocked, a special move's rarity pool holds weapons, armour and special moves alike.
  ASSERT_TRUE(Unlock(Orvane::ReleaseContentDefine::SpecialMoveContent()));
  const auto both = lottery.Collect(static_cast<Type>(3));
  ASSERT_EQ(both.types.size(), 2u);
  EXPECT_EQ(both.types[0].first, Type::WeaponArmor);
  EXPECT_EQ(both.types[1].first, Type::SpecialMove);
  const auto moves = IdsOf(player->GetSpecialMoveStatusController());
  std::set<int32_t> pooled;
  for (const auto& pool : both.pools) pooled.insert(pool.begin(), pool.end());
  for (int32_t id : moves) EXPECT_EQ(pooled.count(id), 1u) << id;
  for (int32_t id : weaponArmor) EXPECT_EQ(pooled.count(id), 1u) << id;
  bool drewMove = false;
  for (int32_t id : Ids(lottery.Lot(200, static_cast<Type>(3), 31337, out, false))) drewMove |= moves.count(id) != 0;
  EXPECT_TRUE(drewMove);
}

TEST_F(LotteryLot, GuardiansComeFromTheGuardianRows) {
  std::set<int32_t> guardians;
  for (const auto& row : master_->GuardianStatusMasterDataList()) guardians.insert(row.Id());
  ASSERT_FALSE(guardians.empty());
  platform::random::State out;
  for (int32_t id : Ids(lottery.Lot(50, Type::Guardian, 9, out, false))) EXPECT_EQ(guardians.count(id), 1u) << id;
}

}  // namespace
