// Cost of the rates and the combat point on a headless game state over the packaged
// data: every pusher after a re-total with 500 more owners, a burst of 1,000
// combat-point requests with the one recomputation they lead to, the combat point
// itself, and a save with every controller that keeps a change mark dirty. The summary
// gives the median of the repetitions (5 unless --benchmark_repetitions says otherwise).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "MedianReport.h"
#include "SkillFakes.h"
#include "core/Define.h"
#include "platform/config/Settings.h"
#include "state/characters/ISkillParent.h"
#include "maingame/scene/StateSession.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

using bench_skills::Line;
using bench_skills::Owner;

// A new player's state with one more source of 500 owners, four rate skills each.
struct World {
  World() {
    folder = fs::temp_directory_path() / ("orvane-bench-status-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    if (!platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error))
      std::fprintf(stderr, "%s\n", error.c_str());
    if (!session.LoadMasterData(platform::config::PackagedDataDir(), error)) std::fprintf(stderr, "%s\n", error.c_str());
    session.Open(folder);
    PlayerDataManager& p = session.Player();
    const int32_t ids[] = {1, 2, 4, 5, 9, 14, 16, 19, 20, 21, 5001, 8001};
    SkillManager& source = p.GetMainSkillManager().NewSkillManager();
    std::vector<ISkillParent*> parents;
    for (int o = 0; o < 500; ++o) {
      auto& owner = owners.emplace_back(std::make_unique<Owner>(o + 1));
      for (int l = 0; l < 4; ++l) owner->lines.push_back(std::make_unique<Line>(ids[(o + l) % 12], 0.5f));
      parents.push_back(owner.get());
    }
    source.SetSkillData(parents);
    for (int o = 0; o < 500; ++o) source.AddSkillEquip(o + 1);
    p.GetMainSkillManager().SkillUpdate();
    session.Advance(1.0);
  }
  ~World() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  fs::path folder;
  StateSession session{1'700'000'000};
  std::vector<std::unique_ptr<Owner>> owners;
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_UpdateAllStatus500Owners(benchmark::State& state) {
  PlayerDataManager& p = TheWorld().session.Player();
  for (auto _ : state) p.UpdateAllStatus();
}
BENCHMARK(BM_UpdateAllStatus500Owners)->Unit(benchmark::kMicrosecond);

void BM_ThousandCombatPointRequests(benchmark::State& state) {
  World& w = TheWorld();
  PlayerDataManager& p = w.session.Player();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) p.UpdateCombatPoint();
    w.session.Advance(0.3);  // the one recomputation
  }
}
BENCHMARK(BM_ThousandCombatPointRequests)->Unit(benchmark::kMicrosecond);

void BM_CalculationCombatPoint(benchmark::State& state) {
  PlayerDataManager& p = TheWorld().session.Player();
  for (auto _ : state) p.CalculationCombatPoint();
}
BENCHMARK(BM_CalculationCombatPoint)->Unit(benchmark::kMicrosecond);

void BM_SaveDataAllDirty(benchmark::State& state) {
  PlayerDataManager& p = TheWorld().session.Player();
  for (auto _ : state) {
    p.GetWeaponStatusController().Dirty();
    p.GetArmorStatusController().Dirty();
    p.GetSpecialMoveStatusController().Dirty();
    p.GetTacticsStatusController().Dirty();
    p.GetHeroStatusController().Dirty();
    p.GetItemStatusController().Dirty();
    p.GetCollectionDataController().Dirty();
    p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  }
}
BENCHMARK(BM_SaveDataAllDirty)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter, "0.1")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  bench_median::Line(reporter, "BM_UpdateAllStatus500Owners", "every pusher, totals of 500 more owners", 1);
  bench_median::Line(reporter, "BM_ThousandCombatPointRequests", "1,000 requests and one recomputation", 1);
  bench_median::Line(reporter, "BM_CalculationCombatPoint", "the combat point", 1);
  bench_median::Line(reporter, "BM_SaveDataAllDirty", "save with every change mark set", 100);
  return 0;
}
