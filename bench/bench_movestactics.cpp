// Cost of an all-level-up over 500 special moves and 500 tactics with every tactic slot
// filled, with the re-totals of the tactics' skills that their level-ups trigger.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "MedianReport.h"
#include "BenchSetup.h"
#include "platform/config/Settings.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace {

using namespace Orvane;

constexpr int kCount = 500;
constexpr int32_t kCopies = 1000;

// Builds the table text by hand: doubled braces come out of fmt as single ones, and the comma goes
// before each row but the first. Row k = 7 gets id 400008 and, from 1 + 7 % 5, the list [3].
std::string MoveRows() {
  std::string rows;
  for (int k = 0; k < kCount; ++k)
    rows += fmt::format("{}{{\"a\": {}, \"b\": 1, \"ca\": 100.0, \"cb\": 10.0, \"da\": 1.1, \"db\": 0.05, \"e\": 12.0, "
                        "\"f\": 60, \"g\": 5, \"h\": 10, \"i\": 2, \"j\": 20, \"k\": \"Icon\", \"l\": [{}], "
                        "\"ma\": 2.2, \"mb\": 0.1, \"n\": 4.0, \"z\": true}}",
                        k == 0 ? "" : ",", 400001 + k, 1 + k % 5);
  return "{\"i\": [" + rows + "]}";
}

// Three lines a tactic, the second and third opening at levels 10 and 30.
std::string TacticRows() {
  std::string rows;
  // Ids run from 500001 to 500500, and the first line's "b" cycles through 1 to 4: k = 7 gives id
  // 500008 and 1 + 7 % 4 = 4.
  for (int k = 0; k < kCount; ++k)
    rows += fmt::format("{}{{\"a\": {}, \"b\": 1, \"c\": 40, \"d\": 5, \"e\": 3, \"f\": 30, "
                        "\"g\": [{{\"a\": 1, \"b\": 0}}, {{\"a\": 10, \"b\": 0}}, {{\"a\": 30, \"b\": 0}}], "
                        "\"h\": [{{\"a\": 1, \"b\": {}, \"c\": 1.0, \"d\": 0.5, \"e\": 100}}, "
                        "{{\"a\": 2, \"b\": 13, \"c\": 0.5, \"d\": 0.2, \"e\": 100}}, "
                        "{{\"a\": 3, \"b\": 202003, \"c\": 2.0, \"d\": 0.5, \"e\": 50}}], \"i\": \"Icon\", \"j\": 15}}",
                        k == 0 ? "" : ",", 500001 + k, 1 + k % 4);
  return "{\"i\": [" + rows + "]}";
}

// Owns the tables, the controllers and the skill manager that ties them together. The manager is
// declared last, so it is destroyed before the controllers passed to it.
struct World {
  World() {
    folder = std::filesystem::temp_directory_path() / fmt::format("orvane-bench-moves-{}", ::getpid());
    // Set before the strategy level is saved and the controllers are initialised, so that they
    // work on this process's scratch folder.
    Data::DataStore::SetPersistentDataPath(folder);
    master.SetMasterData(MasterDataKind::SpecialMoveStatus, MoveRows());
    master.SetMasterData(MasterDataKind::TacticsStatus, TacticRows());
    // Hands out a plain pointer to a member, which the destructor has to take back.
    PlayerDataManager::SetMasterData(&master);
    // Every tactic slot open.
    Data::DataStore::Tactics::SaveStrategyLevel(28);
    main.Initialize(hero, comrade, weapon, armor, moves, tactics, research, guardian);
    moves.Initialize();
    tactics.Initialize(main.NewSkillManager());
    main.StartCalculation();
    main.SkillUpdate();
    // Slot k receives tactic 500001 + k, added as an item first and then equipped. The level
    // passed here has to match the one saved above.
    for (int32_t k = 0; k < TacticsStatusController::OpenSlotCountOf(28); ++k) {
      tactics.AddItem(500001 + k, 1);
      tactics.AddEquipmentId(500001 + k, k);
    }
  }
  // This body runs while the members still exist, so the shared pointer is cleared before the
  // tables go. The cache is dropped too, since it would outlast this world and the benchmark
  // builds a new one each time it is called.
  ~World() {
    PlayerDataManager::SetMasterData(nullptr);
    Data::DataStore::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Puts every move and tactic back to level 1 with 1000 copies; without it, later iterations
  // would start from items already levelled up. The equipped tactics stay in their slots.
  void Reset() {
    for (LevelUpItemStatusData* item : moves.LevelUpItemStatusDataList()) {
      item->SaveData().SetLevel(1);
      item->SaveData().SetQuantity(kCopies);
    }
    for (LevelUpItemStatusData* item : tactics.LevelUpItemStatusDataList()) {
      item->SaveData().SetLevel(1);
      item->SaveData().SetQuantity(kCopies);
    }
  }

  std::filesystem::path folder;
  Utility::MasterDataManager master;
  HeroStatusController hero;
  ComradeStatusController comrade;
  WeaponStatusController weapon;
  ArmorStatusController armor;
  SpecialMoveStatusController moves;
  TacticsStatusController tactics;
  ResearchDataController research;
  GuardianStatusController guardian;
  MainSkillManager main;
};

void BM_AllLevelUp500MovesAnd500Tactics(benchmark::State& state) {
  World world;
  // With fewer tactics equipped, fewer level-ups would reach the skill totals and the time would
  // look too good, so the run is reported as an error instead.
  if (world.tactics.EquipmentTacticsDataList().size() != 4) {
    state.SkipWithError("the tactic slots did not fill");
    return;
  }
  std::vector<LevelUpItemStatusController::LevelUpData> levels;
  std::vector<LevelUpItemStatusController::ExchangeData> exchanges;
  for (auto _ : state) {
    // Resetting a thousand items is kept out of the measured time. Clearing the vectors keeps
    // their capacity, so later iterations can reuse the storage.
    state.PauseTiming();
    world.Reset();
    levels.clear();
    exchanges.clear();
    state.ResumeTiming();
    world.moves.AllLevelUp(levels, exchanges);
    world.tactics.AllLevelUp(levels, exchanges);
  }
  // Read after the loop, these show the levels and the skill value the last iteration ended on, a
  // check that the level-ups took effect.
  state.counters["move levels"] = world.moves.TotalLevel();
  state.counters["tactic levels"] = world.tactics.TotalLevel();
  state.counters["main value 1"] = world.main.GetValue(1);
}
BENCHMARK(BM_AllLevelUp500MovesAnd500Tactics)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  // A command-line filter can leave the benchmark out; then no median is printed and the exit code
  // is still 0.
  if (const auto it = reporter.medians.find("BM_AllLevelUp500MovesAnd500Tactics"); it != reporter.medians.end())
    std::printf("\nmedian of %d: %.3f ms\n", bench_median::RepetitionsRun(), it->second.milliseconds);
  return 0;
}
