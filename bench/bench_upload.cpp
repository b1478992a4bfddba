// The client side of a save upload: every save file packed into the cloud copy (Base64
// of the archive), its MD5, and the request body written as JSON text; for a 200 KB and
// a 2 MB save. The upload reads the files on the main thread (the frame that starts it),
// packs, hashes and writes the body on a worker, and the frame the request leaves in
// hands the written text to the request layer; each part is timed alone beside the
// whole, and the body written from a JSON value on that frame, as it was, beside it.
// The files live in a temporary folder beside the data folder (ORVANE_BENCH_DIR
// overrides); every figure is the median of the repetitions, in wall time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MedianReport.h"
#include "BenchSetup.h"
#include "net/Api.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "store/Cryption.h"
#include "store/DataStore.h"

namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;
using Orvane::Network::Api;

namespace {

using bench_setup::BenchRoot;

struct Folder {
  Folder() {
    std::string pattern = (BenchRoot() / "orvane-bench-upload-XXXXXX").string();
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

// Record lists spread over every save file until the save's JSON text reaches `total`.
void Fill(std::size_t total) {
  const std::size_t perFile = total / std::size(DS::kAllSaveFileKinds);
  for (DS::SaveFileKind k : DS::kAllSaveFileKinds) {
    std::vector<std::vector<int64_t>> rows;
    std::size_t size = 40;
    for (int64_t i = 0; size < perFile; ++i) {
      rows.push_back({i, (i * 7919 + static_cast<int>(k)) % 1000003, i * 31});
      size += nlohmann::json(rows.back()).dump().size() + 1;
    }
    DS::SaveData(k, "StatusList", rows);
  }
  DS::Sync();
}

void BM_UploadBody(benchmark::State& state) {
  Folder folder;
  Fill(static_cast<std::size_t>(state.range(0)));
  std::size_t bodySize = 0;
  for (auto _ : state) {
    const std::string copy = DS::GenerateCompressSaveData();
    const std::string text = Api::UserApi::UploadSaveDataBody(copy, Orvane::Cryption::GetMD5Hash(copy));
    bodySize = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel("body " + std::to_string(bodySize / 1024) + " KB");
}
BENCHMARK(BM_UploadBody)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame that starts an upload: the files read into a snapshot.
void BM_UploadStartOnTheFrame(benchmark::State& state) {
  Folder folder;
  Fill(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(DS::TakeSaveSnapshot());
}
BENCHMARK(BM_UploadStartOnTheFrame)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The worker's part: the archive, its Base64, the MD5 and the body written as JSON text.
void BM_UploadPackOnTheWorker(benchmark::State& state) {
  Folder folder;
  Fill(static_cast<std::size_t>(state.range(0)));
  const DS::SaveSnapshot snapshot = DS::TakeSaveSnapshot();
  for (auto _ : state) {
    const std::string copy = DS::BuildCompressSaveData(snapshot);
    benchmark::DoNotOptimize(Api::UserApi::UploadSaveDataBody(copy, Orvane::Cryption::GetMD5Hash(copy)));
  }
}
BENCHMARK(BM_UploadPackOnTheWorker)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame the request leaves in: the written body handed to the request layer, which
// prepares the request and queues its transfer (a headless engine; the request is
// dropped before any frame pumps it).
void BM_UploadSendOnTheFrame(benchmark::State& state) {
  Folder folder;
  Fill(static_cast<std::size_t>(state.range(0)));
  const std::string copy = DS::GenerateCompressSaveData();
  const Api::WrittenBody written(Api::UserApi::UploadSaveDataBody(copy, Orvane::Cryption::GetMD5Hash(copy)));
  platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Warning);
  platform::engine::EngineOptions options;
  options.clock = std::make_shared<platform::engine::ManualClock>();
  platform::engine::Engine engine(options);
  Api::jwt = "bench-token";
  bool ended = false;  // nothing may end before a frame: that would be a send that never left
  for (auto _ : state) {
    auto sub = Api::UserApi::UploadSaveData(written, true)
                   .Subscribe([&](const Orvane::Network::ResultData&) { ended = true; }, [&](std::exception_ptr) { ended = true; },
                              [&] { ended = true; });
    state.PauseTiming();
    sub->Dispose();
    state.ResumeTiming();
  }
  Api::jwt.clear();
  if (ended) state.SkipWithError("the upload ended without being sent");
}
BENCHMARK(BM_UploadSendOnTheFrame)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

// How that frame wrote the body before: from a JSON value, as text, on the frame.
void BM_UploadBodyFromAJsonValue(benchmark::State& state) {
  Folder folder;
  Fill(static_cast<std::size_t>(state.range(0)));
  const std::string copy = DS::GenerateCompressSaveData();
  const std::string md5 = Orvane::Cryption::GetMD5Hash(copy);
  for (auto _ : state) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["savedata"] = copy;
    body["md5"] = md5;
    benchmark::DoNotOptimize(body.dump());
  }
}
BENCHMARK(BM_UploadBodyFromAJsonValue)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, wall time\n", bench_median::RepetitionsRun());
  // A figure whose parts are measured against their goals below.
  const auto noGoal = [&reporter](const char* run, const char* label, const char* note) {
    if (const auto it = reporter.medians.find(run); it != reporter.medians.end())
      std::printf("%-52s %9.2f ms   %s\n", label, it->second.milliseconds, note);
  };
  bench_median::Line(reporter, "BM_UploadBody/204800/real_time", "Whole client side, 200 KB save", 16.7);
  // The 2 MB one runs over two frames and the worker, each part with its own goal.
  noGoal("BM_UploadBody/2097152/real_time", "Whole client side, 2 MB save", "two frames and the worker, no goal");
  bench_median::Line(reporter, "BM_UploadStartOnTheFrame/2097152/real_time", "Frame that starts it (snapshot), 2 MB", 2.0);
  noGoal("BM_UploadPackOnTheWorker/2097152/real_time", "Worker: pack, Base64, MD5, body text, 2 MB", "off the frame, no goal");
  bench_median::Line(reporter, "BM_UploadSendOnTheFrame/2097152/real_time", "Frame it leaves in (written body), 2 MB", 2.0);
  noGoal("BM_UploadBodyFromAJsonValue/2097152/real_time", "Body from a JSON value, 2 MB", "before: on the frame it leaves in");
  return 0;
}
