// The battle HUD's per-frame follow-ups: six special-move buttons following their moves
// (each in another state: recharging, charged, running, with the moves' gauges moving
// every frame and one move changing state now and then), and a special battle's panel
// whose 500 enemies take 1,000 hits in a frame before its one refresh; their allocations
// counted. The summary prints each median beside its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "MallocCount.h"
#include "MedianReport.h"
#include "battle/core/AttackRelay.h"
#include "battle/core/EnemyUnit.h"
#include "battle/core/SoldierParameterBase.h"
#include "core/Reference.h"
#include "maingame/hud/BattleStatusPanel.h"
#include "maingame/hud/SpecialMoveButton.h"
#include "maingame/hud/SpecialMoveButtonController.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Graphics.h"
#include "state/characters/ComradeStatusController.h"
#include "state/player/IItemStatusData.h"
#include "store/master/StageMasterData.h"

namespace {

using namespace platform;
using Orvane::MainGame::SpecialMoveButton;
using Orvane::MainGame::SpecialMoveButtonController;

// Constant data for a button to show. There is no icon, so no sprite asset has to be loaded for
// the benchmark.
class BenchMoveItem : public Orvane::IItemStatusData {
 public:
  int32_t Id() const override { return 400001; }
  std::string Name() const override { return "Move"; }
  std::string Description() const override { return {}; }
  Orvane::RarityType Rarity() const override { return Orvane::RarityType::Rare; }
  std::shared_ptr<assets::SpriteAsset> IconSprite() const override { return nullptr; }
  bool Has() const override { return true; }
  bool OverCheck(const Orvane::Utility::IReadOnlyNumeralEx&) const override { return false; }
};

// The gauge fills towards 1 while the move is idle, and attack falls from 1 to 0 while it is
// running. The frame loop alone changes them; the buttons read them through a BenchSource.
struct BenchMove {
  float gauge = 0;
  float attack = 0;
  bool running = false;
  BenchMoveItem item;
};

// Points at a move without owning it, so changes made by the frame loop are visible at the next
// call with nothing to pass on. The move must stay at its address while the source is in use.
class BenchSource final : public SpecialMoveButton::Source {
 public:
  explicit BenchSource(BenchMove& m) : m_(&m) {}
  bool IsAction() const override { return m_->running; }
  // A full gauge is not enough, since a move that is already running cannot be started again.
  bool IsPossibleAction() const override { return m_->gauge >= 1 && !m_->running; }
  float CoolTimeGaugeAmount() const override { return m_->gauge; }
  float AttackAmount() const override { return m_->attack; }
  // Refuses every start, so a move's state can change only in the benchmark's own loop.
  bool StartAction() override { return false; }
  const Orvane::IItemStatusData* StatusData() const override { return &m_->item; }

 private:
  BenchMove* m_;
};

struct Scene {
  Scene() {
    // The benchmark function can be called several times in one process. Resetting before the
    // settings are loaded and the engine is built gives each scene the same starting point.
    engine::ResetProcessState();
    bench_setup::LoadRepoSettings();
    engine::EngineOptions options;
    clock = std::make_shared<engine::ManualClock>();
    options.clock = clock;
    eng = std::make_unique<engine::Engine>(options);
    root = engine::GameObject::Create("Canvas");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::RectTransform>();
  }
  // Shuts the engine down while the clock and the engine object still exist; the members are
  // destroyed only after this body ends.
  ~Scene() { eng->Shutdown(); }
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> eng;
  engine::GameObject* root = nullptr;
};

void BM_SixSpecialMoveButtons(benchmark::State& state) {
  Scene scene;
  auto* controller = SpecialMoveButtonController::Create(scene.root, nullptr);
  // Sized once and never grown, because each source keeps a pointer to its element and a
  // reallocation would leave those pointers dangling.
  std::vector<BenchMove> moves(SpecialMoveButtonController::SlotCount);
  for (size_t i = 0; i < moves.size(); ++i) {
    moves[i].gauge = static_cast<float>(i) / 6.0f;
    // Slots 2 and 5 begin running with a full attack amount; the others begin recharging from i /
    // 6, so slot 4 starts at about 0.67 and needs about 67 frames to fill.
    moves[i].running = i % 3 == 2;
    moves[i].attack = moves[i].running ? 1.0f : 0.0f;
    controller->SpecialMoveButtonList()[i]->SetData(std::make_unique<BenchSource>(moves[i]));
  }
  const auto& buttons = controller->SpecialMoveButtonList();
  int frame = 0;
  // Taken before the first follow-up, so anything the buttons allocate on first use is included
  // and averaged over the iterations.
  const std::uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    ++frame;
    for (BenchMove& m : moves) {
      if (m.running) {
        // A run lasts about 100 frames at 0.01 a frame. The move then falls back to an empty
        // gauge, which takes about 200 frames to refill at 0.005.
        m.attack -= 0.01f;
        if (m.attack <= 0) {
          m.running = false;
          m.gauge = 0;
          m.attack = 0;
        }
      } else if (m.gauge < 1) {
        m.gauge += 0.005f;
      } else if (frame % 50 == 0) {
        // Charged moves wait for a frame number divisible by 50, so the charged state is held for
        // a while and those waiting start together.
        m.running = true;
        m.attack = 1;
      }
    }
    // Buttons follow only after all moves have advanced, so they all show the same frame. The
    // small cost of advancing the moves is inside the timed loop too.
    for (SpecialMoveButton* b : buttons) b->FollowUp();
  }
  const std::uint64_t made = bench_malloc::Count() - before;
  state.counters["allocs_per_iter"] =
      state.iterations() > 0 ? static_cast<double>(made) / static_cast<double>(state.iterations()) : 0;
  state.SetLabel("goal <= 5 us");
  benchmark::DoNotOptimize(buttons.front()->Condition());
}
BENCHMARK(BM_SixSpecialMoveButtons)->Unit(benchmark::kMicrosecond);

// Enemies of one master row at full hit points, each on its own object.
struct EnemyMaker {
  explicit EnemyMaker(engine::GameObject* parent) : parent_(parent) {
    row_.a = 7001;
    row_.c = 1000;
  }
  // The parameter is initialized first and then handed over, so the unit owns it. The returned
  // pointer is for use only; the caller must not delete it.
  Orvane::MainGame::EnemyUnit* Make() {
    auto* unit = engine::GameObject::Create("Enemy", parent_)->AddComponent<Orvane::MainGame::EnemyUnit>();
    auto parameter = std::make_unique<Orvane::MainGame::EnemyParameter>(row_);
    parameter->Initialize(Orvane::Utility::NumeralEx(1), Orvane::Utility::NumeralEx(1), Orvane::EnemyGrade::Normal,
                          Orvane::EnemyType::Normal);
    unit->SetParameter(std::move(parameter));
    return unit;
  }
  // Id and MaxHitPoint read the row that Make builds its units from, so the panel's entries and
  // the enemies agree.
  int32_t Id() const { return row_.a; }
  Orvane::Utility::NumeralEx MaxHitPoint() const { return Orvane::Utility::NumeralEx(static_cast<double>(row_.c)); }

 private:
  engine::GameObject* parent_;
  Orvane::Data::EnemyStatusMasterData row_;
};

void BM_SpecialPanel500Entries1000Hits(benchmark::State& state) {
  using Orvane::MainGame::SpecialBattleStatus;
  using Orvane::Utility::NumeralEx;
  Scene scene;
  auto* panel = Orvane::MainGame::BattleStatusPanel::Create(scene.root);
  panel->Initialize(nullptr, nullptr, nullptr, Orvane::MainGame::Reference<bool>([] { return true; }));
  Orvane::ComradeEvolutionBattleStageData quest(Orvane::ComradeType{}, 1, 600.0f, {}, "Field", "Quest", NumeralEx(1),
                                                NumeralEx(1), NumeralEx(1), NumeralEx(1));
  panel->SetStatus(quest, {});
  SpecialBattleStatus* status = panel->GetComradeBattleStatus();
  constexpr int kEntries = 500, kHits = 1000;
  EnemyMaker maker(scene.root);
  std::vector<std::unique_ptr<SpecialBattleStatus::UnitGaugeStatusData>> entries;
  for (int i = 0; i < kEntries; ++i)
    entries.push_back(std::make_unique<SpecialBattleStatus::UnitGaugeStatusData>(maker.Id(), maker.MaxHitPoint()));
  // Ownership of the entries passes to the status here, and the vector is not used again. The
  // entries are registered before any unit is added, and all 500 carry the same id.
  status->SetEnemyActive(std::move(entries));
  std::vector<Orvane::MainGame::EnemyUnit*> units;
  for (int i = 0; i < kEntries; ++i) {
    units.push_back(maker.Make());
    status->AddEnemyUnit(*units.back());
  }
  // The hits' own arithmetic is the battle's: the units are worn down beforehand, and
  // the frame measures what the hits' events cost the panel, and its one refresh.
  for (auto* unit : units) unit->SoldierParameter().Damage(NumeralEx(300));
  const Orvane::MainGame::AttackRelay relay(units.front()->SoldierParameter());
  const int64_t aggregationsBefore = status->Aggregations();
  const std::uint64_t before = bench_malloc::Count();
  for (auto _ : state) {
    // With 1,000 hits over 500 units, each unit is hit twice: hits 0 and 500 both reach unit 0.
    // Only the callback is raised, with one shared relay, so no hit points are taken off in the
    // loop.
    for (int i = 0; i < kHits; ++i) units[static_cast<size_t>(i % kEntries)]->ReceaveDamageCallback(relay);
    // One refresh follows all the hits, as in a frame. If the hits are gathered until then,
    // aggregations_per_iter reads 1; a higher value means some hits caused work of their own.
    status->UIUpdate();
  }
  const std::uint64_t made = bench_malloc::Count() - before;
  const double iterations = static_cast<double>(state.iterations());
  state.counters["allocs_per_iter"] = iterations > 0 ? static_cast<double>(made) / iterations : 0;
  state.counters["aggregations_per_iter"] =
      iterations > 0 ? static_cast<double>(status->Aggregations() - aggregationsBefore) / iterations : 0;
  state.SetLabel("goal <= 50 us, one aggregation");
  benchmark::DoNotOptimize(status->Refs().enemyGauge->FillAmount());
}
BENCHMARK(BM_SpecialPanel500Entries1000Hits)->Unit(benchmark::kMicrosecond);

void LineUs(const bench_median::Reporter& r, const std::string& name, const char* what, double goalUs) {
  const auto it = r.medians.find(name);
  if (it == r.medians.end()) {
    std::printf("%-52s %12s   goal <= %7.1f us   not run\n", what, "-", goalUs);
    return;
  }
  // The median is stored in milliseconds, so 0.004 becomes 4 us.
  const double us = it->second.milliseconds * 1e3;
  std::printf("%-52s %9.2f us   goal <= %7.1f us   %s", what, us, goalUs, us <= goalUs ? "met" : "NOT met");
  // Each counter is printed only if the benchmark recorded it; the six buttons have no aggregation
  // count. The verdict above rests on time alone.
  if (const auto a = it->second.counters.find("allocs_per_iter"); a != it->second.counters.end())
    std::printf("; %.2f allocations per iteration", a->second);
  if (const auto a = it->second.counters.find("aggregations_per_iter"); a != it->second.counters.end())
    std::printf("; %.2f aggregations per iteration", a->second);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 3, reporter, "0.2")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  // These names carry no "/real_time" suffix because neither benchmark asks for UseRealTime. They
  // must match the registered names exactly, or the line reads "not run".
  LineUs(reporter, "BM_SixSpecialMoveButtons", "six special-move buttons' per-frame follow-up", 5);
  LineUs(reporter, "BM_SpecialPanel500Entries1000Hits", "special panel, 500 entries, 1,000 hits in a frame", 50);
  return 0;
}
