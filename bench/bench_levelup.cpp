// Cost of the level-up items: one item levelled to a high maximum with 999,999,999
// copies, an exchange of a billion surplus copies, and an all-level-up over 500
// weapons and 500 armours.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "state/characters/LevelUpItemStatusController.h"

namespace {

using namespace Orvane;

class Row : public Data::ILevelUpItemMasterData {
 public:
  Row(int32_t id, int32_t maxLevel, int32_t exchange) : id_(id), max_(maxLevel), exchange_(exchange) {}
  int32_t Id() const override { return id_; }
  std::string Name() const override { return {}; }
  RarityType Rarity() const override { return RarityType::Common; }
  int32_t MaxLevel() const override { return max_; }
  int32_t ExchangeQuantity() const override { return exchange_; }
  int32_t GetItemPoint() const override { return 10; }
  int32_t LevelUpItemPoint() const override { return 2; }
  int32_t LevelMaxBonusItemPoint() const override { return 20; }
  std::string FileName() const override { return {}; }

 private:
  int32_t id_, max_, exchange_;
};

class Item : public LevelUpItemStatusData {
 public:
  // The copies are not set here; Reset gives the item its quantity before each measured call.
  Item(int32_t id, int32_t maxLevel, int32_t exchange) : row_(id, maxLevel, exchange) {
    save_.SetId(id);
    save_.SetLevel(1);
  }
  const Data::ILevelUpItemMasterData& MasterData() const override { return row_; }
  Data::ILevelUpItemSaveData& SaveData() override { return save_; }
  const Data::ILevelUpItemSaveData& SaveData() const override { return save_; }
  std::string Description() const override { return {}; }
  // Levelling and exchanging use up the state they start from, so every iteration puts back level
  // 1 and the full stock of copies.
  void Reset(int32_t copies) {
    save_.SetLevel(1);
    save_.SetQuantity(copies);
  }

 private:
  Row row_;
  Data::WeaponStatusSaveData save_;
};

// The base is given raw pointers while items owns the objects; each sits in its own allocation, so
// its address holds when the vector grows.
class Kind : public LevelUpItemStatusController {
 public:
  // Ids run on from firstId: 500 from 100001 end at 100500, clear of the second kind's 200001 to
  // 200500. Every item has maximum level 60 and an exchange quantity of 5.
  Kind(int32_t firstId, int32_t count) {
    std::vector<LevelUpItemStatusData*> list;
    for (int32_t i = 0; i < count; ++i) {
      items.push_back(std::make_unique<Item>(firstId + i, 60, 5));
      list.push_back(items.back().get());
    }
    Initialize(std::move(list), 0);
  }
  std::vector<std::unique_ptr<Item>> items;
};

void BM_LevelUpToHighMaximum(benchmark::State& state) {
  Item item(100001, 100000000, 5);
  for (auto _ : state) {
    item.Reset(LevelUpItemStatusData::MaxQuantity);
    int32_t start = 0, end = 0;
    benchmark::DoNotOptimize(item.LevelUp(start, end));
  }
}
BENCHMARK(BM_LevelUpToHighMaximum);

void BM_ExchangeBillionSurplus(benchmark::State& state) {
  // With a maximum of 1 and a start at level 1 the item is already at its top level, so no copy
  // can go into levelling.
  Item item(100001, 1, 3);
  for (auto _ : state) {
    item.Reset(LevelUpItemStatusData::MaxQuantity);
    benchmark::DoNotOptimize(item.Exchange());
  }
}
BENCHMARK(BM_ExchangeBillionSurplus);

void BM_AllLevelUp500And500(benchmark::State& state) {
  Kind weapons(100001, 500);
  Kind armours(200001, 500);
  std::vector<LevelUpItemStatusController::LevelUpData> levels;
  std::vector<LevelUpItemStatusController::ExchangeData> exchanges;
  for (auto _ : state) {
    // The 1,000 resets run with the clock stopped, so only the two AllLevelUp calls are timed.
    // Without them later iterations would find the levels already raised.
    state.PauseTiming();
    for (auto& i : weapons.items) i->Reset(1000);
    for (auto& i : armours.items) i->Reset(1000);
    state.ResumeTiming();
    weapons.AllLevelUp(levels, exchanges);
    armours.AllLevelUp(levels, exchanges);
  }
}
BENCHMARK(BM_AllLevelUp500And500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
