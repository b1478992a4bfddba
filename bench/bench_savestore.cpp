// Save store costs: writing the changed files, packing and applying the cloud copy,
// opening every file at start-up. The files live on the folder given by ORVANE_BENCH_DIR,
// by default beside the game's data folder, so the flushes cost what they cost there
// (on tmpfs they cost nothing); the file system is printed first. Every figure is the
// median of the repetitions (ORVANE_BENCH_REPETITIONS), in wall time, and allocations
// are counted at malloc.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MallocCount.h"
#include "MedianReport.h"
#include "BenchSetup.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "store/Cryption.h"
#include "store/DataStore.h"

namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;

namespace {

using bench_setup::BenchRoot;

// The mount that holds the path, from /proc/self/mounts: its file system type and device.
std::string FileSystemOf(const fs::path& path) {
  std::error_code ec;
  const std::string target = fs::weakly_canonical(path, ec).string();
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  std::string best;
  std::string found = "unknown";
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    fields >> device >> mountPoint >> type;
    const bool inside = target == mountPoint || mountPoint == "/" ||
                        target.compare(0, mountPoint.size() + 1, mountPoint + "/") == 0;
    if (inside && mountPoint.size() >= best.size()) {
      best = mountPoint;
      found = type + " (" + device + " on " + mountPoint + ")";
    }
  }
  return found;
}

struct Folder {
  Folder() {
    std::string pattern = (BenchRoot() / "orvane-bench-savestore-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "cannot make a folder in %s (set ORVANE_BENCH_DIR)\n", BenchRoot().c_str());
      std::abort();
    }
    path = pattern;
    DS::SetPersistentDataPath(path);
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// Record lists of the given stored size per file, like the status files hold: rows are
// added until the file's JSON text reaches the size (the stored file adds a fixed 48
// bytes of header and tag).
void Fill(std::size_t bytesPerFile, int round) {
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    std::vector<std::vector<int64_t>> rows;
    std::size_t size = 40;  // the keys, the round and the braces
    for (int64_t i = 0; size < bytesPerFile; ++i) {
      rows.push_back({i + round, (i * 7919 + static_cast<int>(k)) % 1000003, i * 31, round});
      size += nlohmann::json(rows.back()).dump().size() + 1;
    }
    DS::SaveData(k, "StatusList", rows);
    DS::SaveData(k, "Round", round);
  }
}

// The stored sizes, as the label shows them.
std::string StoredSizes() {
  std::uintmax_t total = 0;
  int files = 0;
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    if (!DS::IsExistFile(k)) continue;
    total += fs::file_size(DS::FullPath(k));
    ++files;
  }
  char text[96];
  std::snprintf(text, sizeof(text), "%d files, %.1f KB stored each, %.1f KB in all", files,
                files ? static_cast<double>(total) / files / 1024 : 0.0, static_cast<double>(total) / 1024);
  return text;
}

void CountAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(bench_malloc::Count() - before), benchmark::Counter::kAvgIterations);
}

void BM_SyncOf25ChangedFiles(benchmark::State& state) {
  Folder folder;
  const auto perFile = static_cast<std::size_t>(state.range(0));
  Fill(perFile, 0);
  DS::Sync();
  int round = 1;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (DS::SaveFileKind k : DS::kAllSaveFileKinds) DS::SaveData(k, "Round", round);
    ++round;
    const std::uint64_t before = bench_malloc::Count();
    state.ResumeTiming();
    DS::Sync();
    allocations += bench_malloc::Count() - before;
  }
  state.counters["allocs_per_iter"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetLabel(StoredSizes());
}
BENCHMARK(BM_SyncOf25ChangedFiles)->Arg(4 << 10)->Arg(20 << 10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenerateCompressSaveData1MB(benchmark::State& state) {
  Folder folder;
  Fill((1 << 20) / 25, 0);
  DS::Sync();
  std::size_t textSize = 0;
  const std::uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    const std::string copy = DS::GenerateCompressSaveData();
    textSize = copy.size();
    benchmark::DoNotOptimize(copy.data());
  }
  CountAllocations(state, before);
  state.SetLabel(StoredSizes() + ", copy " + std::to_string(textSize / 1024) + " KB of text");
}
BENCHMARK(BM_GenerateCompressSaveData1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The copy's two halves: the snapshot the frame takes, and the build the worker does.
void BM_CopySnapshotOnTheFrame1MB(benchmark::State& state) {
  Folder folder;
  Fill((1 << 20) / 25, 0);
  DS::Sync();
  for (auto _ : state) benchmark::DoNotOptimize(DS::TakeSaveSnapshot());
}
BENCHMARK(BM_CopySnapshotOnTheFrame1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyBuildOnTheWorker1MB(benchmark::State& state) {
  Folder folder;
  Fill((1 << 20) / 25, 0);
  DS::Sync();
  const DS::SaveSnapshot snapshot = DS::TakeSaveSnapshot();
  for (auto _ : state) benchmark::DoNotOptimize(DS::BuildCompressSaveData(snapshot));
}
BENCHMARK(BM_CopyBuildOnTheWorker1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OverWrite1MB(benchmark::State& state) {
  Folder folder;
  Fill((1 << 20) / 25, 0);
  DS::Sync();
  const std::string copy = DS::GenerateCompressSaveData();
  const std::string tag = Orvane::Cryption::GetMD5Hash(copy);
  const std::uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    if (!DS::OverWrite(copy, tag)) state.SkipWithError("copy refused");
  }
  CountAllocations(state, before);
  state.SetLabel(StoredSizes() + ", copy " + std::to_string(copy.size() / 1024) + " KB of text");
}
BENCHMARK(BM_OverWrite1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up: every file read and decrypted once (the password's key is derived once per
// process, so it is not part of the per-start cost measured here).
void BM_OpenAll25Files(benchmark::State& state) {
  Folder folder;
  Fill(static_cast<std::size_t>(state.range(0)), 0);
  DS::Sync();
  const std::uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    DS::ClearCache();
    for (DS::SaveFileKind k : DS::kAllSaveFileKinds) benchmark::DoNotOptimize(DS::GetSaveFile(k));
  }
  CountAllocations(state, before);
  state.SetLabel(StoredSizes());
}
BENCHMARK(BM_OpenAll25Files)->Arg(4 << 10)->Arg(20 << 10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  const fs::path root = BenchRoot();
  std::printf("save files on %s: %s\n", root.c_str(), FileSystemOf(root).c_str());
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;

  std::printf("\nMedians of %d repetitions, wall time, on %s\n", bench_median::RepetitionsRun(),
              FileSystemOf(root).c_str());
  const auto label = [&](const std::string& name) {
    const auto it = reporter.medians.find(name);
    return it == reporter.medians.end() ? std::string() : "  [" + it->second.label + "]";
  };
  bench_median::Line(reporter, "BM_SyncOf25ChangedFiles/20480/real_time", "Sync() of 25 changed 20 KB files", 16.0,
                     label("BM_SyncOf25ChangedFiles/20480/real_time").c_str());
  bench_median::Line(reporter, "BM_GenerateCompressSaveData1MB/real_time", "GenerateCompressSaveData of 1 MB", 16.0,
                     label("BM_GenerateCompressSaveData1MB/real_time").c_str());
  bench_median::Line(reporter, "BM_CopySnapshotOnTheFrame1MB/real_time", "  its snapshot, on the frame", 2.0);
  bench_median::Line(reporter, "BM_CopyBuildOnTheWorker1MB/real_time", "  its build, on the worker (off frame)", 16.0);
  bench_median::Line(reporter, "BM_OverWrite1MB/real_time", "OverWrite of a 1 MB copy", 25.0,
                     label("BM_OverWrite1MB/real_time").c_str());
  return 0;
}
