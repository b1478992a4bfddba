// The recycling list under its heaviest load, 100,000 counted icons in 3 columns: one
// fling frame (the content moved by a frame's worth of a fast fling and the pool
// recycled), a jump to the last index and back (each cell filled once per jump), the pool
// size beside P; and a 45-item reward reveal end to end, converted items flying through a
// kept flight manager. Each prints its goal and the heap allocations an iteration makes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MallocCount.h"
#include "MedianReport.h"
#include "core/IntegerEx.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "state/player/AddItemData.h"
#include "state/player/IItemStatusData.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/rewards/GetDirectionItemIconScroll.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using platform::engine::Vector2;
using Grid = Utility::CommonInfinityScroll<ItemCountIcon>;

constexpr int kItems = 100000;

class Item : public IItemStatusData {
 public:
  Item(int32_t id, RarityType rarity) : id_(id), rarity_(rarity) {}
  int32_t Id() const override { return id_; }
  std::string Name() const override { return "Item"; }
  std::string Description() const override { return {}; }
  RarityType Rarity() const override { return rarity_; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return nullptr; }
  bool Has() const override { return true; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return false; }

 private:
  int32_t id_;
  RarityType rarity_;
};

// Owns the engine, its hand-driven clock and the data the cells show. The fill callback keeps a
// pointer to this object, so a Scene must stay where it is for as long as its grid can fill cells.
struct Scene {
  Scene() {
    platform::engine::ResetProcessState();
    platform::engine::EngineOptions options;
    clock = std::make_shared<platform::engine::ManualClock>();
    options.clock = clock;
    eng = std::make_unique<platform::engine::Engine>(options);
    platform::engine::Screen::SetSize(1080, 1920);
    screen = platform::ui::Node::Screen("Bench");
    // Eight items with rarities 1 to 7; the eighth wraps round to 1, as 1 + 7 % 7 is 1.
    for (int i = 0; i < 8; ++i) items.push_back(std::make_unique<Item>(100001 + i, static_cast<RarityType>(1 + i % 7)));
  }
  // The engine goes down in the destructor's body, before the members are destroyed, so the items
  // and the count are still there while the widgets that were given them are torn down.
  ~Scene() {
    eng->Shutdown();
    eng.reset();
    platform::engine::ResetProcessState();
  }
  // Builds a scroll view whose content hangs from its top left corner and puts a list of type L on
  // it. The list is only configured here; the caller must still call Initialize, after these
  // fields are set.
  template <typename L>
  L* View(Vector2 size, Vector2 cell, const std::string& cellTemplate) {
    platform::ui::Node view = screen.Child("View").Box(size);
    platform::ui::Node content = view.Child("Content");
    content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(size);
    view.AddScrollView(&content.Rect(), false, true);
    L* list = view.Object().AddComponent<L>();
    list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
    list->cellTemplate = cellTemplate;
    list->cellSize = cell;
    list->plusLimitRow = 2;
    return list;
  }
  // A view 450 wide with cells of 150 gives the 3 columns, and its height of 1,500 shows 10 rows.
  Grid* MakeGrid() {
    ItemCountIcon::RegisterTemplate("BenchIcon", 150);
    Grid* grid = View<Grid>({450, 1500}, {150, 150}, "BenchIcon");
    // Runs whenever the list fills a cell. Index 0 shows the first item with count 1; index 99,999
    // shows item 99,999 % 8 = 7 with count 100,000. One count object serves every fill, so the
    // callback builds no new one, and fills lets the jump benchmark work out its fills per jump.
    grid->Initialize(kItems, [this](ItemCountIcon* cell, int index) {
      ++fills;
      count.Set(static_cast<int64_t>(index) + 1);
      cell->SetData(items[static_cast<size_t>(index) % items.size()].get(), count);
    });
    return grid;
  }
  void Frame() {
    // Time moves only here, so the clock has to step before the engine runs or the frame would see
    // no time pass.
    clock->AdvanceSeconds(1.0 / 60);
    eng->Frame();
  }
  std::shared_ptr<platform::engine::ManualClock> clock;
  std::unique_ptr<platform::engine::Engine> eng;
  platform::ui::Node screen;
  std::vector<std::unique_ptr<Item>> items;
  Utility::IntegerEx count;
  long long fills = 0;
};

// A fling at 6,000 units a second moves the content 100 units a frame.
void BM_FlingFrame100kIcons(benchmark::State& state) {
  Scene s;
  Grid* grid = s.MakeGrid();
  platform::ui::ScrollRect* view = grid->Scroll();
  float y = 0;
  // An offset far past the end, clamped to the last valid one. 100,000 icons in 3 columns make
  // 33,334 rows, about 5,000,100 units, which a float still holds to the whole unit, so steps of
  // 100 do not drift.
  const float end = grid->ClampYPosition(1e9f);
  for (int i = 0; i < 200; ++i) {  // warm: every cell filled, the sibling order settled
    y = y + 100 > end ? 0 : y + 100;
    view->SetContentOffset({0, y});
  }
  for (auto _ : state) {
    // Rows are 150 high, so two steps in three cross into a new row: 0 and 100 lie in row 0, 200
    // in row 1, 300 in row 2. Past the end the offset goes back to 0, a long jump that comes about
    // once in 50,000 steps. No engine frame runs here; the time is that of the offset change and
    // what it sets off at once.
    y = y + 100 > end ? 0 : y + 100;
    view->SetContentOffset({0, y});
  }
  // Counted outside the timed loop, where the library keeps its own books.
  const auto before = bench_malloc::Count();
  constexpr int kCounted = 20000;
  for (int i = 0; i < kCounted; ++i) {
    y = y + 100 > end ? 0 : y + 100;
    view->SetContentOffset({0, y});
  }
  state.counters["allocs_per_iter"] = static_cast<double>(bench_malloc::Count() - before) / kCounted;
  state.counters["pool"] = static_cast<double>(grid->ItemList().size());
  // The pool size to compare with: 3 columns times 10 visible rows, one more and the 2 of
  // plusLimitRow, so 3 * 13 = 39.
  state.counters["P"] = 3.0 * (std::ceil(1500.0 / 150) + 1 + 2);
}
BENCHMARK(BM_FlingFrame100kIcons);

// To the last index and back: two re-based jumps, each filling every pooled cell once.
void BM_JumpToLastIndex(benchmark::State& state) {
  Scene s;
  Grid* grid = s.MakeGrid();
  // One untimed round trip as warm-up. It ends at index 0, where each iteration starts and ends,
  // so both jumps always cover the whole list.
  grid->SetPosition(kItems - 1);
  grid->SetPosition(0);
  for (auto _ : state) {
    grid->SetPosition(kItems - 1);
    grid->SetPosition(0);
  }
  const auto before = bench_malloc::Count();
  const long long fillsBefore = s.fills;
  constexpr int kCounted = 2000;
  for (int i = 0; i < kCounted; ++i) {
    grid->SetPosition(kItems - 1);
    grid->SetPosition(0);
  }
  state.counters["allocs_per_iter"] = static_cast<double>(bench_malloc::Count() - before) / kCounted;
  // Each counted round holds two jumps, so 2,000 rounds are divided by 4,000. A result equal to
  // the pool size means one fill per cell and jump.
  state.counters["fills_per_jump"] = static_cast<double>(s.fills - fillsBefore) / (2.0 * kCounted);
  state.counters["pool"] = static_cast<double>(grid->ItemList().size());
}
BENCHMARK(BM_JumpToLastIndex);

// 45 items revealed to the end, one in five converted into another that flies.
void BM_Reveal45Items(benchmark::State& state) {
  Scene s;
  GetDirectionItemIcon::RegisterTemplate("BenchReveal", 140);
  auto* flights = GameObject::Create("Flights")->AddComponent<ItemStatusIconControllerManager>();
  flights->Initialize(nullptr);
  auto* reveal = s.View<GetDirectionItemIconScroll>({750, 1500}, {150, 150}, "BenchReveal");
  reveal->Initialize(flights);
  Item gem(300001, RarityType::Rare);
  std::vector<GetDirectionItemIconScroll::ItemIconData> entries;
  for (int i = 0; i < 45; ++i) {
    Item& item = *s.items[static_cast<size_t>(i) % s.items.size()];
    auto added = std::make_shared<AddedItemData>(item, int64_t{1}, int64_t{12});
    // Indices 4, 9 and so on to 44 get the conversion, 9 of the 45.
    if (i % 5 == 4) added->AddOption(std::make_shared<ChangeItemData>(gem, int64_t{50}));
    entries.emplace_back(&item, added);
  }
  // Plays one reveal from fresh data until its end callback sets done. The 3,000 frames, 50
  // seconds of clock time, are a cap that keeps a reveal that never ends from hanging the run.
  auto once = [&] {
    bool done = false;
    reveal->SetData(entries, true, true);
    reveal->StartAnimation(0.02f, nullptr, nullptr, [&done] { done = true; });
    for (int f = 0; f < 3000 && !done; ++f) s.Frame();
    for (int f = 0; f < 120; ++f) s.Frame();  // the flights land
  };
  // A first reveal before any counting, so that what is allocated once and then kept does not show
  // in the figures.
  once();
  // Where they come from: frames of the revealed list at rest, and a reveal's start.
  {
    for (int f = 0; f < 60; ++f) s.Frame();
    const auto idle = bench_malloc::Count();
    for (int f = 0; f < 60; ++f) s.Frame();
    state.counters["allocs_per_rest_frame"] = static_cast<double>(bench_malloc::Count() - idle) / 60;
    const auto start = bench_malloc::Count();
    reveal->SetData(entries, true, true);
    reveal->StartAnimation(0.02f, nullptr, nullptr, nullptr);
    state.counters["allocs_to_start"] = static_cast<double>(bench_malloc::Count() - start);
    // Cuts the started reveal short and lets two seconds of frames pass, so the timed reveals do
    // not begin in the middle of this one.
    reveal->SkipAnimation();
    for (int f = 0; f < 120; ++f) s.Frame();
  }
  const auto before = bench_malloc::Count();
  long long reveals = 0;
  for (auto _ : state) {
    once();
    ++reveals;
  }
  state.counters["allocs_per_iter"] = static_cast<double>(bench_malloc::Count() - before) / static_cast<double>(reveals);
}
// The fixed count also becomes part of the benchmark's name, so main has to look it up with
// "/iterations:3" at the end.
BENCHMARK(BM_Reveal45Items)->Unit(benchmark::kMillisecond)->Iterations(3);

// A goalUs of 0 prints the time without a goal. Counters are printed only where the benchmark set
// them, so one function serves all three.
void Line(const bench_median::Reporter& r, const char* name, const char* what, double goalUs, bool allocGoal) {
  const auto it = r.medians.find(name);
  if (it == r.medians.end()) {
    std::printf("%-44s not run\n", what);
    return;
  }
  const double us = it->second.milliseconds * 1e3;
  if (goalUs > 0)
    std::printf("%-44s %10.2f us   goal <= %6.1f us   %s", what, us, goalUs, us <= goalUs ? "met" : "NOT met");
  else
    std::printf("%-44s %10.2f us", what, us);
  const auto& c = it->second.counters;
  if (auto a = c.find("allocs_per_iter"); a != c.end())
    std::printf("; %.3f allocations per iteration%s", a->second,
                allocGoal ? (a->second == 0 ? " (goal 0) met" : " (goal 0) NOT met") : "");
  if (auto f = c.find("fills_per_jump"); f != c.end()) std::printf("; %.0f fills per jump", f->second);
  if (auto p = c.find("pool"); p != c.end()) std::printf("; pool %.0f", p->second);
  if (auto p = c.find("P"); p != c.end()) std::printf(" (P %.0f)", p->second);
  if (auto p = c.find("allocs_per_rest_frame"); p != c.end()) std::printf("; %.0f a frame at rest", p->second);
  if (auto p = c.find("allocs_to_start"); p != c.end()) std::printf("; %.0f to start", p->second);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter, "0.2")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  Line(reporter, "BM_FlingFrame100kIcons", "one fling frame, 100,000 icons", 100, true);
  // An iteration makes two jumps, so the goal of 500 us a jump is doubled to 1,000.
  Line(reporter, "BM_JumpToLastIndex", "to the last index and back (two jumps)", 2 * 500, true);
  Line(reporter, "BM_Reveal45Items/iterations:3", "45-item reveal end to end", 0, true);
  return 0;
}
