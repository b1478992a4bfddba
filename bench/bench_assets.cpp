// The asset queue's dispatch, the game scene's preload with its release of what was not
// registered again, and the copy of a large rig.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Log.h"
#include "platform/rig/RigDataAsset.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"

namespace {

namespace fs = std::filesystem;
using Orvane::Define::AssetBundle::ResourceType;

// A loader whose loads complete when the benchmark says, first asked first done.
class QueueLoader : public platform::assets::AssetLoader {
 public:
  QueueLoader() : AssetLoader(fs::temp_directory_path()) {}
  // The key is copied into the queue and nothing is read from disk; the callback runs only when
  // CompleteAll reaches it.
  bool LoadAsync(const std::string& key, platform::assets::AssetType, platform::assets::LoadCallback done) override {
    pending.push_back({key, std::move(done)});
    return true;
  }
  using AssetLoader::Release;
  // Does nothing, so a released asset lives until its last shared pointer goes. The using line
  // keeps any other base overloads visible, which this override would hide.
  void Release(const platform::assets::AssetPtr&) override {}
  std::size_t CompleteAll() {
    std::size_t n = 0;
    while (!pending.empty()) {
      // The entry leaves the queue before its callback runs, so a callback that asks for another
      // load can append safely; that load is then completed and counted by this same loop.
      auto next = std::move(pending.front());
      pending.pop_front();
      next.second(std::make_shared<platform::assets::Asset>(next.first, std::string()));
      ++n;
    }
    return n;
  }
  std::deque<std::pair<std::string, platform::assets::LoadCallback>> pending;
};

std::string IconKey(int n) { return "Assets/AssetBundle/IconItem/IconItem_" + std::to_string(n) + ".png"; }

void BM_DispatchWithDuplicates(benchmark::State& state) {
  const int registrations = static_cast<int>(state.range(0));
  // For 5,000 registrations this gives 3,500 keys: `i % distinct` wraps at 3,500, so the first
  // 1,500 keys are registered twice and the rest once.
  const int distinct = registrations * 7 / 10;  // 30 % of the registrations repeat a key
  std::size_t completions = 0;
  for (auto _ : state) {
    // The loader is declared before the manager that holds it, so it is destroyed after it.
    QueueLoader loader;
    Orvane::ResourceManager resources(loader);
    int called = 0;
    for (int i = 0; i < registrations; ++i)
      resources.RegisterLoadData(IconKey(i % distinct), ResourceType::Texture, [&called](const std::string&) { ++called; });
    resources.StartLoad();
    // Counts loads that reached the loader, not callbacks; duplicates merged by the manager do not
    // show here.
    completions += loader.CompleteAll();
    benchmark::DoNotOptimize(called);
  }
  // Rate and invert together give seconds per completion: 3,500 completions in 7 ms would read as
  // 2 microseconds.
  state.counters["completion"] =
      benchmark::Counter(static_cast<double>(completions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DispatchWithDuplicates)->Arg(5000)->Unit(benchmark::kMillisecond);

// `n` item icons in the master data; `n` keys loaded, half of them those icons.
void BM_GameNecessaryRegisterAndRelease(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // The sink is shared by the whole program, so the old one is kept and put back after the loop.
  auto previousSink = platform::engine::Log::SetSink([](platform::engine::LogLevel, std::string_view) {});
  const fs::path folder = fs::temp_directory_path() / "orvane_bench_assets";
  fs::create_directories(folder);
  // Must come before the timed call, which saves: the files then go to this temporary folder.
  Orvane::Data::DataStore::SetPersistentDataPath(folder);

  Orvane::Utility::MasterDataManager master;
  std::vector<Orvane::Data::ItemStatusMasterData> items(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) items[static_cast<std::size_t>(i)].f = "IconItem_" + std::to_string(i);
  master.SetItemStatusMasterDataList(items);

  for (auto _ : state) {
    // Each iteration starts from a new manager with the same loaded keys; building that state
    // stays out of the time.
    state.PauseTiming();
    QueueLoader loader;
    Orvane::ResourceManager resources(loader);
    Orvane::RigDataAssetManager rigs(&resources);
    // With n = 1000 the loaded keys are 500 to 1499 and the master rows name 0 to 999, so 500 to
    // 999 are shared.
    for (int i = n / 2; i < n + n / 2; ++i) resources.RegisterLoadData(IconKey(i), ResourceType::Sprite, nullptr);
    resources.StartLoad();
    loader.CompleteAll();
    state.ResumeTiming();

    resources.GameNecessaryResourceRegister(master, rigs);
    benchmark::DoNotOptimize(resources.RemainingCount());

    // The list is cleared with the timer stopped because the locals are destroyed after it
    // resumes.
    state.PauseTiming();
    resources.ClearLoadList();
    state.ResumeTiming();
  }
  platform::engine::Log::SetSink(previousSink);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_GameNecessaryRegisterAndRelease)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CopyLargeRig(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  // Inside the raw string the `\n` stays two characters, which the JSON reader turns into line
  // ends of the atlas text.
  const std::string text = R"({"name": "Big", "skeleton": {"bones": [{"name": "root"}]},
    "atlases": [{"name": "Big_Atlas", "text": "Big.png\nsize: 1,1\n", "materials": [{"name": "Big_Material",
      "texture": {"name": "Big", "width": )" + std::to_string(side) + R"(, "height": )" + std::to_string(side) + "}}]}]}";
  std::string error;
  auto source = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
      platform::rig::RigDataAsset::Read("Big_RigData.asset", text, &error));
  // Null covers both a failed read and an asset of another type, as the cast returns null for
  // either.
  if (!source) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    auto copy = Orvane::RigDataAssetInstance::Instantiate(source);
    benchmark::DoNotOptimize(copy->AtlasAssets()[0]->Materials()[0]->MainTexture()->Pixels().data());
    // Destroying inside the loop makes the time cover copy and release, and keeps copies from
    // piling up.
    Orvane::RigDataAssetInstance::Destroy(copy);
  }
  // Four bytes a pixel: a side of 2048 is 16,777,216 bytes an iteration.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(side) * side * 4);
}
BENCHMARK(BM_CopyLargeRig)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace

// The preload writes the save store, which needs the build settings (its password).
int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
