// Loading the master tables: the title scene's whole load (the resource queue, the asset
// loader and all 44 tables), and one table of 10,000 stage rows by itself, read directly
// as the game reads it and as a parsed document (the reading it replaced), with the
// allocations per row counted at malloc. Every figure is the median of the repetitions
// (ORVANE_BENCH_REPETITIONS).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MallocCount.h"
#include "MedianReport.h"
#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "shell/ResourceManager.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterRows.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStageRows = 10000;

void LoadAll(const fs::path& dataDir, benchmark::State& state) {
  std::size_t rows = 0;
  const std::uint64_t before = bench_malloc::Count();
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
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(bench_malloc::Count() - before), benchmark::Counter::kAvgIterations);
}

void BM_LoadDefaultSet(benchmark::State& state) { LoadAll(platform::config::PackagedDataDir(), state); }
BENCHMARK(BM_LoadDefaultSet)->Unit(benchmark::kMillisecond)->UseRealTime();

// Stage contents of 10,000 rows, each with the nested enemy groups a stage holds.
std::string StageText() {
  std::ostringstream out;
  out << "{\"i\": [\n";
  for (int n = 0; n < kStageRows; ++n) {
    out << (n ? ",\n" : "") << "{\"a\": " << n % 10 + 1 << ", \"b\": [{\"a\": [{\"a\": 1001, \"b\": 3, \"c\": 2.0, \"d\": 0.5}]},"
        << " {\"a\": [{\"a\": 1002, \"b\": 2, \"c\": 3.0, \"d\": 0.5}, {\"a\": 1003, \"b\": 2, \"c\": 4.0, \"d\": 0.5}]}],"
        << " \"c\": {\"a\": [{\"a\": 2001, \"b\": 1, \"c\": 4.0, \"d\": 0.0}]}, \"d\": 1.0, \"e\": 1.0, \"g\": 1.0,"
        << " \"h\": 1.0, \"m\": 1.1, \"n\": \"BattleBG_0001\", \"o\": " << n / 10 + 1 << ", \"p\": 1.0, \"q\": 1.0}";
  }
  out << "\n]}\n";
  return out.str();
}

// The default set with its stage contents grown to 10,000 rows.
fs::path SyntheticSet() {
  static const fs::path dir = [] {
    const fs::path source = platform::config::PackagedDataDir() / "master";
    const fs::path target = fs::temp_directory_path() / "orvane_bench_master" / "master";
    fs::remove_all(target.parent_path());
    fs::create_directories(target);
    for (const auto& entry : fs::directory_iterator(source)) fs::copy_file(entry.path(), target / entry.path().filename());
    std::ofstream(target / "StageContent.json") << StageText();
    return target.parent_path();
  }();
  return dir;
}

void BM_LoadWithTenThousandStageRows(benchmark::State& state) { LoadAll(SyntheticSet(), state); }
BENCHMARK(BM_LoadWithTenThousandStageRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The one table by itself, as the manager sets it.
void BM_SetTenThousandStageRows(benchmark::State& state) {
  const std::string text = StageText();
  Orvane::Utility::MasterDataManager master;
  const std::uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    std::string error;
    if (!master.SetMasterData(Orvane::MasterDataKind::StageContents, text, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  state.counters["allocs_per_row"] = benchmark::Counter(
      static_cast<double>(bench_malloc::Count() - before) / kStageRows, benchmark::Counter::kAvgIterations);
  state.SetLabel(std::to_string(text.size() / 1024) + " KB of text");
}
BENCHMARK(BM_SetTenThousandStageRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows through a parsed document, the reading the direct one replaced.
void BM_DocumentTenThousandStageRows(benchmark::State& state) {
  const std::string text = StageText();
  const std::uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    auto rows = Orvane::Data::MasterJson::ReadTableDocument<Orvane::Data::StageContentMasterData>(text);
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["allocs_per_row"] = benchmark::Counter(
      static_cast<double>(bench_malloc::Count() - before) / kStageRows, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DocumentTenThousandStageRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;

  std::printf("\nMedians of %d repetitions, wall time\n", bench_median::RepetitionsRun());
  const auto perRow = [&](const std::string& name) {
    const auto it = reporter.medians.find(name);
    if (it == reporter.medians.end() || !it->second.counters.contains("allocs_per_row")) return std::string();
    char text[64];
    std::snprintf(text, sizeof(text), "  (%.2f allocations per row)", it->second.counters.at("allocs_per_row"));
    return std::string(text);
  };
  bench_median::Line(reporter, "BM_SetTenThousandStageRows/real_time", "10,000 stage rows, read directly", 40.0,
                     perRow("BM_SetTenThousandStageRows/real_time").c_str());
  bench_median::Line(reporter, "BM_DocumentTenThousandStageRows/real_time", "10,000 stage rows, as a document (before)",
                     40.0, perRow("BM_DocumentTenThousandStageRows/real_time").c_str());
  bench_median::Line(reporter, "BM_LoadWithTenThousandStageRows/real_time", "all 44 tables with 10,000 stage rows",
                     40.0);
  return 0;
}
