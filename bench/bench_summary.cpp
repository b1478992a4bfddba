// The process-state summary recorded on every scene, dialog and channel change:
// 1,000,000 recordings over 50 distinct texts. After each text's first encoding a
// recording allocates nothing (counted at the C library's level).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MallocCount.h"
#include "platform/engine/Application.h"
#include "platform/os/ExitRecords.h"
#include "shell/AndroidExitInfoHelper.h"

namespace {

// Shared by the loop, the per-recording counter and the summary line. Over 50 texts it makes
// 20,000 rounds, so each text is recorded equally often.
constexpr std::size_t kRecordings = 1'000'000;
// The starting value means that nothing was measured: if a filter skips the benchmark, main
// reports the goal as not met instead of passing on a zero.
double g_allocations = -1;

// Five scenes with two texts each, 23 dialogs, 16 channels and "quit" make the 50 distinct texts.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const char* scene : {"Splash", "GameLoading", "GameScene", "Prologue", "ResourceCheck"}) {
    texts.push_back(std::string("BeforeChangeScene: ") + scene);
    texts.push_back(std::string("AfterChangeScene: ") + scene);
  }
  for (int i = 0; i < 23; ++i) texts.push_back("Scene: GameScene, Dialog: Dialog" + std::to_string(i));
  for (int i = 0; i < 16; ++i) texts.push_back("Scene: GameScene, Channel: Channel" + std::to_string(i));
  texts.push_back("quit");
  return texts;
}

void BM_SummaryRecording(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("orvane_bench_summary_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  platform::engine::Application::SetPersistentDataPath(dir);
  platform::os::ExitRecordOptions options;
  // Signal handlers are switched off and the sample period is zero; both must be set before Begin
  // receives the options.
  options.signalHandlers = false;
  options.samplePeriodMs = 0;
  platform::os::ExitRecords::Begin(dir, options);
  const std::vector<std::string> texts = Texts();
  // Warm-up: each text encoded once.
  for (const std::string& t : texts) Orvane::AndroidExitInfoHelper::SetProcessStateByString(t);

  uint64_t allocations = 0;
  for (auto _ : state) {
    // The counter runs for the whole process, so only the difference across the loop is used;
    // building the texts and the warm-up fall outside it.
    const uint64_t before = bench_malloc::Count();
    for (std::size_t i = 0; i < kRecordings; ++i)
      Orvane::AndroidExitInfoHelper::SetProcessStateByString(texts[i % texts.size()]);
    allocations += bench_malloc::Count() - before;
  }
  const double recordings = static_cast<double>(state.iterations()) * kRecordings;
  state.SetItemsProcessed(static_cast<int64_t>(recordings));
  state.counters["allocs_per_recording"] = static_cast<double>(allocations) / recordings;
  // The raw total is what main judges. One stray allocation would be only 0.000001 per recording,
  // but it still fails the goal. With repetitions, the last run's total stands.
  g_allocations = static_cast<double>(allocations);
  // Recording ends before its folder is removed.
  platform::os::ExitRecords::End();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SummaryRecording)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nallocations in %zu recordings after warm-up: %.0f (goal 0): %s\n", kRecordings, g_allocations,
              g_allocations == 0 ? "met" : "NOT MET");
  // The exit code carries the verdict, so a script can check the goal without reading the output.
  return g_allocations == 0 ? 0 : 1;
}
