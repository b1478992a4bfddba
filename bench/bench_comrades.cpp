// Cost of building the twelve comrades at level 100,000 as a game start does: each one
// catches its matatabi cost and its equivalent hero attack level up from level 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <vector>

#include "MedianReport.h"
#include "state/characters/ComradeStatusData.h"

namespace {

using namespace Orvane;

// Twelve rows, one for each ComradeType value from 1 to 12, differing only in that type and in one
// figure that grows with it.
struct Rows {
  std::vector<Data::ComradeStatusMasterData> comrades;
  Data::LevelUpStatusMasterData attack;
  Rows() {
    attack.a = HeroStatusType::Attack;
    attack.b = 10;
    attack.c = 1;
    attack.e = 10;
    attack.f = 1.05f;
    for (int i = 1; i <= 12; ++i) {
      Data::ComradeStatusMasterData row;
      row.a = static_cast<ComradeType>(i);
      row.b = {1.1f, 1.3f, 1.6f, 2.0f};
      row.g = 1.0f;
      row.s = 10.0f * static_cast<float>(i);
      row.t = 1.05f;
      row.r = {{50, 0, 0, ReleaseRequestType::None, 0},
               {100, 10, 1, ReleaseRequestType::None, 50},
               {150, 20, 2, ReleaseRequestType::None, 100}};
      // Adds three entries, as many as the evolution count of 3 set in each save.
      for (int level : {50, 100, 150}) {
        Data::ComradeEvolutionMasterData e;
        e.a = level;
        row.h.push_back(e);
      }
      comrades.push_back(row);
    }
  }
};

// The rows are built once, outside the timing. The list is new in each iteration, so no comrade
// starts with levels already worked out, and tearing it down is timed as well. The deque builds
// each comrade in place and never moves the earlier ones.
void BM_TwelveComradesAtLevel100000(benchmark::State& state) {
  static const Rows rows;
  for (auto _ : state) {
    std::deque<ComradeStatusData> list;
    for (const auto& row : rows.comrades) {
      Data::ComradeStatusSaveData save;
      save.SetType(row.Type());
      save.SetLevel(100000);
      save.SetEvolutionCount(3);
      save.SetIsOpen(true);
      list.emplace_back(row, save, &rows.attack);
    }
    benchmark::DoNotOptimize(list.back().Matatabi());
  }
}
BENCHMARK(BM_TwelveComradesAtLevel100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter, "0.1")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  // The name has no "/real_time" ending because this benchmark is registered without
  // UseRealTime(); adding that would mean changing the name here.
  bench_median::Line(reporter, "BM_TwelveComradesAtLevel100000", "twelve comrades built at level 100,000", 100);
  return 0;
}
