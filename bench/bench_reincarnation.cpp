// The reincarnation reset of a large save (every weapon, armour, special move, tactic,
// hidden treasure, training and item of the master at high counts) with its one commit,
// and the name entry's length rule on a full 24-character entry, per keystroke. Medians
// of the repetitions (ORVANE_BENCH_REPETITIONS), wall time; the save files live under
// ORVANE_BENCH_DIR.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "platform/config/Settings.h"
#include "startup/account/NickNameDialog.h"
#include "startup/title/ReincarnationReset.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterDataKind.h"

namespace fs = std::filesystem;
namespace Store = Orvane::Data::DataStore;
namespace Data = Orvane::Data;

namespace {

// Times the reincarnation reset on a save that is rebuilt for each iteration, and the fitting of a
// name that is one key too long. The master tables are loaded once and serve both the save builder
// and the reset. A Folder has to exist before anything is saved, since it points the store at a
// fresh directory. The main function loads the settings first, then runs both benchmarks and
// prints each median beside its goal.
constexpr int64_t kNow = 1'767'225'600;

Orvane::Utility::MasterDataManager& Master() {
  // Built on the first call and kept until the process ends. That call comes from SaveLargeLife
  // while the timer is paused, so loading the tables is not part of the figure.
  static auto* master = [] {
    auto* m = new Orvane::Utility::MasterDataManager();
    for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
      std::ifstream in(platform::config::PackagedDataDir() / "master" / (name + ".json"));
      std::stringstream text;
      text << in.rdbuf();
      // A table that fails is reported and the loop goes on, so look at stderr before comparing
      // figures: the save may then hold fewer rows.
      if (!m->SetMasterData(kind, text.str())) std::fprintf(stderr, "master table %s did not load\n", name.c_str());
    }
    return m;
  }();
  return *master;
}

// Row is named by the caller and MasterRow is deduced from the list. Row needs an id, a level and
// a quantity; treasures and trainings set other fields and have loops of their own.
template <typename Row, typename MasterRow>
std::vector<Row> Owned(const std::vector<MasterRow>& rows, int32_t quantity) {
  std::vector<Row> list;
  for (const auto& m : rows) {
    Row r;
    r.SetId(m.Id());
    r.SetLevel(250);
    r.SetQuantity(quantity);
    list.push_back(r);
  }
  return list;
}

// Everything of the master owned many times over, saved with the reset flag.
void SaveLargeLife() {
  const auto& master = Master();
  std::vector<Data::ItemStatusSaveData> items;
  for (const auto& m : master.ItemStatusMasterDataList()) {
    Data::ItemStatusSaveData r;
    r.SetId(m.Id());
    // Both the integer and the floating quantity are filled for each item, without asking which of
    // them the item uses.
    r.SetFinQuantity(Orvane::Utility::IntegerEx(int64_t{9'999'999}));
    r.SetInfQuantity(Orvane::Utility::NumeralEx(1.0e30));
    items.push_back(r);
  }
  Store::Item::SaveItemStatusData(items);
  Store::Weapon::SaveWeaponStatusData(Owned<Data::WeaponStatusSaveData>(master.WeaponStatusMasterDataList(), 9999));
  Store::Armor::SaveArmorStatusData(Owned<Data::ArmorStatusSaveData>(master.ArmorStatusMasterDataList(), 9999));
  Store::SpecialMove::SaveSpecialMoveStatusData(
      Owned<Data::SpecialMoveStatusSaveData>(master.SpecialMoveStatusMasterDataList(), 9999));
  Store::Tactics::SaveTacticsStatusData(Owned<Data::TacticsStatusSaveData>(master.TacticsStatusMasterDataList(), 9999));
  std::vector<Data::HiddenTreasureStatusSaveData> treasures;
  for (const auto& m : master.HiddenTreasureStatusMasterDataList()) {
    Data::HiddenTreasureStatusSaveData r;
    r.SetId(m.Id());
    r.SetLevel(500);
    r.SetLimitBreak(9);
    r.SetIsOpen(true);
    treasures.push_back(r);
  }
  Store::HiddenTreasure::SaveHiddenTreasureStatusData(treasures);
  std::vector<Data::TrainingSaveData> trainings;
  for (const auto& m : master.TrainingMasterDataList()) {
    Data::TrainingSaveData r;
    r.SetId(m.Id());
    // Each training stands at its own highest level from the master, not at one fixed level like
    // the lists above.
    r.SetLevel(m.MaxLevel());
    trainings.push_back(r);
  }
  Store::Training::SaveTrainingData(trainings);
  Store::Stage::SaveMaxStageId(5000);
  Store::Reincarnation::SaveReincarnationReset(true);
  // Committed here, with the timer paused; otherwise the reset's own commit would have to write
  // this setup too.
  Store::Sync();
}

struct Folder {
  Folder() {
    // The mkdtemp call overwrites the six X characters in place, so it needs a writable string.
    std::string pattern = (bench_setup::BenchRoot() / "orvane-bench-reincarnation-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    Store::SetPersistentDataPath(path);
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

void BM_ResetOfALargeSave(benchmark::State& state) {
  Folder folder;
  for (auto _ : state) {
    // The reset changes the save, so a large one is written again before each timed call.
    state.PauseTiming();
    SaveLargeLife();
    state.ResumeTiming();
    const auto result = Orvane::Startup::ApplyReincarnationReset(Master(), kNow);
    benchmark::DoNotOptimize(result);
  }
}
// Wall time includes waiting for the disk, which CPU time leaves out. UseRealTime also appends
// "/real_time" to the name, and the lookups in main must carry that suffix.
BENCHMARK(BM_ResetOfALargeSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// A full entry and one more character typed: the rule measures and trims it.
void BM_NameRulesPerKeystroke(benchmark::State& state) {
  const std::string full = "あいうえおかきくけこさし";  // 24 bytes in Shift_JIS
  const char* keys[] = {"a", "す", "\n", "b"};
  size_t i = 0;
  for (auto _ : state) {
    // The keys take turns by i % 4. In Shift_JIS "a" makes the entry 25 bytes and "す" makes it 26,
    // so both one and two bytes of excess occur. Joining the strings is timed as well.
    std::string fitted = Orvane::NickNameDialog::FitName(full + keys[i++ % 4]);
    benchmark::DoNotOptimize(fitted);
  }
}
BENCHMARK(BM_NameRulesPerKeystroke)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, wall time\n", bench_median::RepetitionsRun());
  bench_median::Line(reporter, "BM_ResetOfALargeSave/real_time", "reincarnation reset of a large save, committed", 100.0);
  // Microseconds: the shared summary line prints milliseconds to one decimal.
  if (const auto it = reporter.medians.find("BM_NameRulesPerKeystroke/real_time"); it != reporter.medians.end()) {
    // The medians are kept in milliseconds: 0.012 becomes 12.00 us.
    const double us = it->second.milliseconds * 1e3;
    // A missed goal changes only the printed word; the exit code stays 0.
    std::printf("%-52s %9.2f us   goal <= %6.1f us   %s\n", "name rules per keystroke (24-character entry)", us, 50.0,
                us <= 50.0 ? "met" : "NOT met");
  }
  return 0;
}
