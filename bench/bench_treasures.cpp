// Cost of the sacred-box draw of a stage: GetSacredBoxDrop over 1,000 tenth stages with
// 100 treasures, three of every four boxes' rarities holding candidates.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "MedianReport.h"
#include "BenchSetup.h"
#include "platform/config/Settings.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"

namespace {

using namespace Orvane;

// Treasure ids run from 700001 to 700100. The rows, the held items and the waiting boxes are all
// derived from this count, so they change together.
constexpr int kTreasures = 100;
constexpr int kStages = 1000;

// Builds the treasure table as JSON text. The comma goes in front of every row but the first, and
// doubled braces are fmt's way of writing a single one. `b` cycles from 1 to 7, so treasure 700008
// has the same value as 700001.
std::string TreasureRows() {
  std::string rows;
  for (int k = 0; k < kTreasures; ++k)
    rows += fmt::format("{}{{\"a\": {}, \"b\": {}, \"c\": [{{\"a\": 1, \"b\": 1.0, \"c\": 0.5}}], \"d\": 10, "
                        "\"e\": \"Icon\"}}",
                        k == 0 ? "" : ",", 700001 + k, 1 + k % 7);
  return "{\"i\": [" + rows + "]}";
}

// These rows are written here and not read from the packaged tables, so a change to the shipped
// data does not shift the result.
constexpr const char* kDropRows =
    "{\"i\": [{\"a\": 10, \"b\": 60.0, \"c\": 25.0, \"d\": 10.0, \"e\": 4.0, \"f\": 1.0, \"g\": 0.5, "
    "\"h\": 0.1, \"i\": 5}]}";
constexpr const char* kAdjustRows =
    "{\"i\": [{\"a\": 1, \"b\": 1.0, \"c\": 1.0, \"d\": 1.2, \"e\": 1.3, \"f\": 1.5, \"g\": 1.5, "
    "\"h\": 1.5}]}";
constexpr const char* kReincarnationRows =
    "{\"i\": [{\"a\": 0, \"b\": 0, \"c\": 100050, \"d\": 0, \"e\": 0, \"f\": 0}]}";

// Holds everything the draw needs: hand-written tables, the controllers, and a treasure controller
// that already has items and boxes. The constructor sets the data path and the tables before any
// controller is initialized, and the treasure controller comes after `main`, which supplies its
// skill manager. The destructor undoes the process-wide parts, namely the registered tables, the
// store's cache and the folder.
struct World {
  World() {
    folder = std::filesystem::temp_directory_path() / fmt::format("orvane-bench-boxes-{}", ::getpid());
    Data::DataStore::SetPersistentDataPath(folder);
    master.SetMasterData(MasterDataKind::SacredTreasureStatus, TreasureRows());
    master.SetMasterData(MasterDataKind::SacredBoxDropData, kDropRows);
    master.SetMasterData(MasterDataKind::SacredBoxAdjustData, kAdjustRows);
    master.SetMasterData(MasterDataKind::ReincarnationData, kReincarnationRows);
    PlayerDataManager::SetMasterData(&master);
    main.Initialize(hero, comrade, weapon, armor, moves, tactics, research, guardian);
    sacred.Initialize(reincarnation, main.NewSkillManager());
    sacred.SetSacredBoxDropAddRate(0.5f);
    // Some held, some waiting: the candidate counts matter.
    for (int k = 0; k < kTreasures; k += 3) sacred.AddItem(700001 + k, 9);
    // Every fifth treasure has a box waiting, 20 in all. The loop above gave items to 34, and the
    // two sets share 7, such as 700001 and 700016.
    std::vector<int32_t> boxes;
    for (int k = 0; k < kTreasures; k += 5) boxes.push_back(700001 + k);
    sacred.AddSacredBox(boxes);
  }
  ~World() {
    PlayerDataManager::SetMasterData(nullptr);
    Data::DataStore::ClearCache();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::filesystem::path folder;
  // Declared ahead of the controllers, so it is destroyed after them.
  Utility::MasterDataManager master;
  HeroStatusController hero;
  ComradeStatusController comrade;
  WeaponStatusController weapon;
  ArmorStatusController armor;
  SpecialMoveStatusController moves;
  TacticsStatusController tactics;
  ResearchDataController research;
  GuardianStatusController guardian;
  ReincarnationController reincarnation;
  MainSkillManager main;
  SacredTreasureStatusController sacred;
};

void BM_SacredBoxDrop1000Stages(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count. Each
  // call gets a fresh world, built outside the timed loop.
  World world;
  int64_t boxes = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter shows the boxes of one run over the 1,000 stages, however
    // many passes were timed.
    boxes = 0;
    // Goes through stages 10, 20 and so on up to 10,000, one draw each.
    for (int32_t stage = 10; stage <= 10 * kStages; stage += 10)
      boxes += static_cast<int64_t>(world.sacred.GetSacredBoxDrop(stage, 1).size());
  }
  state.counters["boxes"] = static_cast<double>(boxes);
}
BENCHMARK(BM_SacredBoxDrop1000Stages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The settings come first, and a failure ends the program before anything is measured.
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  // There is no argument, fixed iteration count or real-time option here, so the key is the bare
  // function name. Adding one of them would change the name, and the median would no longer be
  // printed.
  if (const auto it = reporter.medians.find("BM_SacredBoxDrop1000Stages"); it != reporter.medians.end())
    std::printf("\nmedian of %d: %.3f ms\n", bench_median::RepetitionsRun(), it->second.milliseconds);
  return 0;
}
