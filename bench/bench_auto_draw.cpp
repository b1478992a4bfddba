// The draw screen drawing by itself, headless: 1,000 automatic large weapon-and-armour
// draws with both draw-count boons on (45 items a reveal), each with its reveal's frames
// and the wait before the next draw: the time per draw, and the components (UI nodes,
// reveal entries, flying icons) attached after the warm-up, which must stay 0: the
// reveal's entries and the icons are pooled.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "maingame/scene/StateSession.h"
#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "screens/shop/ItemLotteryManager.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

constexpr int kDraws = 1000;
constexpr int kWarmUpDraws = 20;

struct World {
  World() {
    folder = bench_setup::BenchRoot() / ("orvane-bench-autodraw-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    if (!session.LoadMasterData(platform::config::PackagedDataDir(), error)) return;
    session.Open(folder);
    PlayerDataManager& player = session.Player();
    // Both draw-count boons for the whole run: 45 items a large draw.
    for (SpecialStatusType boon : {SpecialStatusType::GachaCountUp1, SpecialStatusType::GachaCountUp2})
      if (SpecialStatusData* status = player.GetUserStatusManager().GetData(boon)) status->AddCount(365 * 86400);
    canvas = platform::engine::GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
    icons = platform::engine::GameObject::Create("Icons", canvas)->AddComponent<ItemStatusIconControllerManager>();
    icons->Initialize(&player);
    lot = platform::engine::GameObject::Create("ItemLotteryManager", canvas)->AddComponent<ItemLotteryManager>();
    lot->Initialize(player, icons);
    Refill();
    // The first draw by hand; automatic drawing is switched on once its reveal ends.
    lot->LotteryGacha(GachaType::WeaponArmor, GachaLotType::HighGacha, nullptr);
    for (int i = 0; i < 60 * 10 && lot->IsAnimation(); ++i) session.Frames(1);
    session.Frames(30);
    lot->OnClickAuto();
  }
  ~World() {
    // The screen goes before the state it watches.
    if (canvas != nullptr) platform::engine::DestroyImmediate(canvas);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  // Gems for a long run; kept high so automatic drawing never stops for want of them.
  void Refill() {
    session.Player().AddItem(AddItemData(static_cast<int32_t>(ItemType::Gem), 1'000'000), PaymentType::Free);
  }
  // Frames until `draws` more draws have been made; false when drawing stopped.
  bool Draw(int draws) {
    const int64_t until = lot->DrawCount() + draws;
    int idle = 0;
    while (lot->DrawCount() < until) {
      const int64_t before = lot->DrawCount();
      session.Frames(1);
      if (lot->DrawCount() != before) {
        idle = 0;
        // The summon logs go to the session's offline transport; they are dropped here.
        session.TakeUploads();
        if (lot->DrawCount() % 200 == 0) Refill();
      } else if (++idle > 60 * 30) {
        return false;
      }
    }
    return true;
  }

  fs::path folder;
  std::string error;
  StateSession session{1'767'225'600};
  platform::engine::GameObject* canvas = nullptr;
  ItemStatusIconControllerManager* icons = nullptr;
  ItemLotteryManager* lot = nullptr;
};

void BM_ThousandAutomaticDraws(benchmark::State& state) {
  World world;
  if (!world.error.empty()) {
    state.SkipWithError(world.error.c_str());
    return;
  }
  if (!world.Draw(kWarmUpDraws)) {
    state.SkipWithError("automatic drawing stopped during the warm-up");
    return;
  }
  platform::engine::Engine& engine = platform::engine::Engine::Require();
  const uint64_t made = engine.AttachedComponentCount();
  // Each draw's summon log is refused offline with a line; the lines are not the cost.
  auto previousSink = platform::engine::Log::SetSink([](platform::engine::LogLevel, std::string_view) {});
  double seconds = 0, cpuSeconds = 0;
  int64_t draws = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    if (!world.Draw(kDraws)) {
      platform::engine::Log::SetSink(previousSink);
      state.SkipWithError("automatic drawing stopped");
      return;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    draws += kDraws;
  }
  platform::engine::Log::SetSink(previousSink);
  // The wall time holds each draw's local save reaching the disk.
  state.counters["us_per_draw"] = draws > 0 ? seconds * 1e6 / static_cast<double>(draws) : 0;
  state.counters["cpu_us_per_draw"] = draws > 0 ? cpuSeconds * 1e6 / static_cast<double>(draws) : 0;
  state.counters["objects_after_warm_up"] = static_cast<double>(engine.AttachedComponentCount() - made);
  state.counters["items_a_reveal"] =
      static_cast<double>(world.session.Player().GetGachaDataController().GetNormalGachaData(GachaType::WeaponArmor)->GetGachaLotCount(GachaLotType::HighGacha));
}
BENCHMARK(BM_ThousandAutomaticDraws)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter)) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  const auto it = reporter.medians.find("BM_ThousandAutomaticDraws/iterations:1");
  const double objects = it != reporter.medians.end() ? it->second.counters["objects_after_warm_up"] : -1;
  const double perDraw = it != reporter.medians.end() ? it->second.counters["us_per_draw"] : -1;
  const double cpuPerDraw = it != reporter.medians.end() ? it->second.counters["cpu_us_per_draw"] : -1;
  const double items = it != reporter.medians.end() ? it->second.counters["items_a_reveal"] : -1;
  std::printf("1,000 automatic large draws, %.0f items a reveal, with their reveals' frames: %.0f us a draw "
              "(%.0f us of processor time)\n",
              items, perDraw, cpuPerDraw);
  std::printf("components made after the warm-up: %.0f   goal 0   %s\n", objects, objects == 0 ? "met" : "NOT met");
  return objects == 0 ? 0 : 1;
}
