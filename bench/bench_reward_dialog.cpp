// The items-received dialog opened 1,000 times over lists of 1 to 30 items (packs among
// them), each opening followed by one engine frame, which lays the rows out: the time
// per opening, and the scene objects (components) created once the first pass over
// every size has been shown, which must stay 0: rows and icons are kept and reused.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "MedianReport.h"
#include "maingame/scene/StateSession.h"
#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "screens/shop/ItemRewardDialog.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemType.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

constexpr int kOpenings = 1000;
constexpr int kLargest = 30;

struct World {
  World() {
    folder = fs::temp_directory_path() / ("orvane-bench-reward-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    if (!platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error))
      std::fprintf(stderr, "%s\n", error.c_str());
    if (!session.LoadMasterData(platform::config::PackagedDataDir(), error)) std::fprintf(stderr, "%s\n", error.c_str());
    session.Open(folder);
    auto* canvas = platform::engine::GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
    dialog = ItemRewardDialog::Create(canvas);
    dialog->Initialize(session.Player());
    // Currencies, tickets and a pack the dialog expands, in turn.
    const ItemType kinds[] = {ItemType::Gold,          ItemType::Gem,          ItemType::Matatabi,
                              ItemType::GoldDungeonTicket, ItemType::LargeGold, ItemType::DungeonTicket5};
    for (int n = 1; n <= kLargest; ++n) {
      std::vector<AddItemData>& list = lists.emplace_back();
      for (int k = 0; k < n; ++k) {
        list.emplace_back(static_cast<int32_t>(kinds[k % std::size(kinds)]), static_cast<int32_t>(10 + k));
      }
    }
  }
  ~World() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  void Open(int n) {
    dialog->OpenDialog(lists[static_cast<size_t>(n - 1)], nullptr, true);
    session.Frames(1);
  }

  fs::path folder;
  StateSession session{1'767'225'600};
  ItemRewardDialog* dialog = nullptr;
  std::vector<std::vector<AddItemData>> lists;
};

void BM_ThousandOpenings(benchmark::State& state) {
  World world;
  // The first pass shows every size once; the largest list makes every row and icon.
  for (int n = 1; n <= kLargest; ++n) world.Open(n);
  platform::engine::Engine& engine = platform::engine::Engine::Require();
  const uint64_t made = engine.AttachedComponentCount();
  double seconds = 0;
  int64_t openings = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kOpenings; ++i) world.Open(i % kLargest + 1);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    openings += kOpenings;
  }
  state.counters["us_per_opening"] = openings > 0 ? seconds * 1e6 / static_cast<double>(openings) : 0;
  state.counters["objects_after_first_pass"] = static_cast<double>(engine.AttachedComponentCount() - made);
  state.counters["rows"] = static_cast<double>(world.dialog->HorizontalPanelList().size());
}
BENCHMARK(BM_ThousandOpenings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter, "0.2")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  const auto it = reporter.medians.find("BM_ThousandOpenings");
  const double objects = it != reporter.medians.end() ? it->second.counters["objects_after_first_pass"] : -1;
  const double perOpening = it != reporter.medians.end() ? it->second.counters["us_per_opening"] : -1;
  char extra[96];
  std::snprintf(extra, sizeof extra, "; %.1f us an opening, %.0f objects made after the first pass (goal 0)",
                perOpening, objects);
  // An opening and its frame: a fifth of a millisecond at most.
  bench_median::Line(reporter, "BM_ThousandOpenings", "1,000 openings of 1 to 30 items, a frame each", 200, extra);
  return objects == 0 ? 0 : 1;
}
