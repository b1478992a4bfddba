// Loading the master tables as the title scene does: through the resource queue,
// the asset loader and the manager's parse of all 44 tables.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "shell/ResourceManager.h"
#include "store/master/MasterDataManager.h"

namespace {

namespace fs = std::filesystem;

void LoadAll(const fs::path& dataDir, benchmark::State& state) {
  std::size_t rows = 0;
  for (auto _ : state) {
    // A fresh loader each time so every file is read and parsed again.
    platform::assets::AssetLoader loader(dataDir);
    Orvane::ResourceManager resources(loader);
    Orvane::Utility::MasterDataManager master;
    bool ok = false;
    master.LoadMasterData(resources, [&] { ok = true; });
    while (loader.PendingCount() > 0) loader.Pump();
    if (!ok) {
      state.SkipWithError("master data failed to load");
      return;
    }
    rows = master.RowCount(Orvane::MasterDataKind::StageContents);
    benchmark::DoNotOptimize(master.IsLoadMasterData());
  }
  state.counters["stage_rows"] = static_cast<double>(rows);
}

void BM_LoadDefaultSet(benchmark::State& state) { LoadAll(platform::config::PackagedDataDir(), state); }
BENCHMARK(BM_LoadDefaultSet)->Unit(benchmark::kMillisecond);

// The default set with its stage contents grown to 10,000 rows.
fs::path SyntheticSet() {
  static const fs::path dir = [] {
    const fs::path source = platform::config::PackagedDataDir() / "master";
    const fs::path target = fs::temp_directory_path() / "orvane_bench_master" / "master";
    fs::remove_all(target.parent_path());
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) fs::copy_file(entry.path(), target / entry.path().filename());
    std::ofstream out(target / "StageContent.json");
    out << "{\"i\": [\n";
    for (int n = 0; n < 10000; ++n) {
      out << (n ? ",\n" : "") << "{\"a\": " << n % 10 + 1 << ", \"b\": [{\"a\": [{\"a\": 1001, \"b\": 3, \"c\": 2.0, \"d\": 0.5}]},"
          << " {\"a\": [{\"a\": 1002, \"b\": 2, \"c\": 3.0, \"d\": 0.5}, {\"a\": 1003, \"b\": 2, \"c\": 4.0, \"d\": 0.5}]}],"
          << " \"c\": {\"a\": [{\"a\": 2001, \"b\": 1, \"c\": 4.0, \"d\": 0.0}]}, \"d\": 1.0, \"e\": 1.0, \"g\": 1.0,"
          << " \"h\": 1.0, \"m\": 1.1, \"n\": \"BattleBG_0001\", \"o\": " << n / 10 + 1 << ", \"p\": 1.0, \"q\": 1.0}";
    }
    out << "\n]}\n";
    return target.parent_path();
  }();
  return dir;
}

void BM_LoadTenThousandStageRows(benchmark::State& state) { LoadAll(SyntheticSet(), state); }
BENCHMARK(BM_LoadTenThousandStageRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
