// Save store costs: writing the changed files, packing the cloud copy, opening every
// file at start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/Cryption.h"
#include "store/DataStore.h"

namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;

namespace {

struct Folder {
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "bench-savestore-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
    DS::SetPersistentDataPath(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// Record lists of roughly the given stored size per file, like the status files hold.
void Fill(std::size_t bytesPerFile, int round) {
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    std::vector<std::vector<int64_t>> rows;
    std::size_t size = 0;
    for (int64_t i = 0; size < bytesPerFile; ++i) {
      rows.push_back({i + round, (i * 7919 + static_cast<int>(k)) % 1000003, i * 31, round});
      size += 40;
    }
    DS::SaveData(k, "StatusList", rows);
    DS::SaveData(k, "Round", round);
  }
}

void BM_SyncOf25ChangedFiles(benchmark::State& state) {
  Folder folder;
  const auto perFile = static_cast<std::size_t>(state.range(0));
  Fill(perFile, 0);
  DS::Sync();
  int round = 1;
  for (auto _ : state) {
    state.PauseTiming();
    for (DS::SaveFileKind k : DS::kAllSaveFileKinds) DS::SaveData(k, "Round", round);
    ++round;
    state.ResumeTiming();
    DS::Sync();
  }
  state.SetLabel(std::to_string(perFile / 1024) + " KB per file");
}
BENCHMARK(BM_SyncOf25ChangedFiles)->Arg(4 << 10)->Arg(40 << 10)->Unit(benchmark::kMillisecond);

void BM_GenerateCompressSaveData1MB(benchmark::State& state) {
  Folder folder;
  Fill((1 << 20) / 25, 0);
  DS::Sync();
  std::size_t textSize = 0;
  for (auto _ : state) {
    const std::string copy = DS::GenerateCompressSaveData();
    textSize = copy.size();
    benchmark::DoNotOptimize(copy.data());
  }
  state.counters["copy_bytes"] = static_cast<double>(textSize);
}
BENCHMARK(BM_GenerateCompressSaveData1MB)->Unit(benchmark::kMillisecond);

void BM_OverWrite1MB(benchmark::State& state) {
  Folder folder;
  Fill((1 << 20) / 25, 0);
  DS::Sync();
  const std::string copy = DS::GenerateCompressSaveData();
  const std::string tag = Orvane::Cryption::GetMD5Hash(copy);
  for (auto _ : state) {
    if (!DS::OverWrite(copy, tag)) state.SkipWithError("copy refused");
  }
}
BENCHMARK(BM_OverWrite1MB)->Unit(benchmark::kMillisecond);

// Start-up: every file read and decrypted once (the password's key is derived once per
// process, so it is not part of the per-start cost measured here).
void BM_OpenAll25Files(benchmark::State& state) {
  Folder folder;
  Fill(static_cast<std::size_t>(state.range(0)), 0);
  DS::Sync();
  for (auto _ : state) {
    DS::ClearCache();
    for (DS::SaveFileKind k : DS::kAllSaveFileKinds) benchmark::DoNotOptimize(DS::GetSaveFile(k));
  }
}
BENCHMARK(BM_OpenAll25Files)->Arg(4 << 10)->Arg(40 << 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
