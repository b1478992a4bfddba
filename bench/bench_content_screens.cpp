// The expedition carousel's arithmetic for 10 areas, per frame: every area's slot moved
// round the wrap, the snap target and the centred area, as the tab works them out each
// frame while a release glides home. Each figure is the median of the repetitions
// (ORVANE_BENCH_REPETITIONS), printed beside its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "screens/content/UIAdventureContent.h"

namespace {

using Orvane::MainGame::UIDungeon::AdventureCarousel;

void BM_CarouselFrameTenAreas(benchmark::State& state) {
  constexpr int kAreas = 10;
  float x = -1337.5f;
  for (auto _ : state) {
    float sum = 0;
    for (int i = 0; i < kAreas; ++i) sum += AdventureCarousel::SlotOffset(i, x, kAreas);
    const float target = AdventureCarousel::SnapTarget(x);
    const int centre = AdventureCarousel::CenterIndex(x, kAreas);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(centre);
    // One frame's glide towards the slot, then a fresh release elsewhere.
    x = x + (target > x ? 8.3f : -8.3f);
    if (x < -5000 || x > 5000) x = -1337.5f;
  }
}
BENCHMARK(BM_CarouselFrameTenAreas)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  const auto folder = bench_setup::BenchRoot() / "bench_content_screens";
  std::filesystem::create_directories(folder);
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, wall time\n", bench_median::RepetitionsRun());
  bench_median::Line(reporter, "BM_CarouselFrameTenAreas/real_time", "carousel placement and snap, 10 areas, per frame", 0.2);
  return 0;
}
