// The challenge dungeon at depth: its enemy summoned with 5,000 levels cleared (the
// first 5,010 levels listed, each stage's scaling worked out fresh), and the banded
// item draws of a level-5,000 payout at rate 1. Each figure is the median of the
// repetitions (ORVANE_BENCH_REPETITIONS), printed beside its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "MedianReport.h"
#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/ChallengeEnemyAttachment.h"
#include "battle/core/EnemyUnitManager.h"
#include "state/player/SpeedUpStatus.h"
#include "core/Define.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/Localizer.h"
#include "platform/rig/RigDataAsset.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"

namespace {

using namespace Orvane::MainGame;
using namespace platform;

// Loads each listed table from the packaged data once, then the texts, and hands the tables to
// PlayerDataManager before returning. The object is never deleted, so the pointer handed over
// stays good until the process ends. The first call must come after main has loaded the settings.
Orvane::Utility::MasterDataManager& Master() {
  static Orvane::Utility::MasterDataManager* master = [] {
    auto* m = new Orvane::Utility::MasterDataManager();
    for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
      std::ifstream in(platform::config::PackagedDataDir() / "master" / (name + ".json"));
      std::stringstream text;
      text << in.rdbuf();
      m->SetMasterData(kind, text.str());
    }
    std::string error;
    platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error);
    Orvane::PlayerDataManager::SetMasterData(m);
    return m;
  }();
  return *master;
}

// One bone and one animation are enough, as nothing in these benchmarks is hit-tested.
std::shared_ptr<rig::RigDataAsset> EnemyRig() {
  std::string error;
  auto asset = rig::RigDataAsset::Read("BenchEnemy", R"({"name": "BenchEnemy", "skeleton": {
      "bones": [{"name": "Main"}], "animations": [{"name": "Run", "duration": 1}]}})",
                                       &error);
  return std::dynamic_pointer_cast<rig::RigDataAsset>(asset);
}

// An enemy side over the shipped tables, with an unbounded challenge dungeon whose
// highest cleared level is 5,000.
struct Scene {
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> eng;
  SpeedUpStatus status;
  std::vector<Orvane::Data::EnemyStatusMasterData> rows;
  EnemyUnitManager* enemies = nullptr;
  std::shared_ptr<rig::RigDataAsset> asset = EnemyRig();
  Orvane::Data::DungeonStatusMasterData unbounded;
  Orvane::StageDataController stages;
  Orvane::ReincarnationController reincarnation;
  Orvane::DungeonDataController dungeons;
  // The save and the altered row are members beside the challenge built from them, and are
  // declared before it, so they would outlive it.
  std::unique_ptr<Orvane::Data::DungeonSaveData> save = std::make_unique<Orvane::Data::DungeonSaveData>();
  std::unique_ptr<Orvane::DungeonData> challenge;

  // Brings up the engine and one enemy kind, then the dungeon controller over the shipped tables,
  // and last a challenge dungeon put together by hand. No enemy is summoned here; the benchmark
  // does that itself in each iteration.
  Scene() {
    engine::EngineOptions o;
    o.clock = clock;
    eng = std::make_unique<engine::Engine>(o);
    auto* utility = engine::GameObject::Create("BattleUtility")->AddComponent<BattleUtility>();
    utility->Initialize(status, Reference<bool>([] { return true; }));
    Orvane::Data::EnemyStatusMasterData row;
    row.a = 1;
    row.c = 1000;
    row.l = 1;
    row.k = "BenchEnemy";
    rows = {row};
    enemies = engine::GameObject::Create("Enemies")->AddComponent<EnemyUnitManager>();
    // Calls back at once with the shared rig, so no frames have to pass for loading.
    enemies->SetRigLoader([this](const auto&, auto completed) { completed(asset); });
    enemies->Initialize(nullptr, rows, nullptr, {}, nullptr, nullptr);
    std::vector<Orvane::EnemyGroupData> none;
    Orvane::NormalBattleStageData stage(std::move(none), "", "", 1, 1, 1, 1, 1, 0, 0,
                                        Orvane::NormalBattleStageData::StageDataType::Normal, {}, 25);
    enemies->RegisterEnemyRigData(stage, {1}, true);
    enemies->CreateOriginalEnemy({1});
    dungeons.Initialize(Master(), reincarnation, stages, nullptr, nullptr, nullptr);
    // Takes a copy of the challenge dungeon's row; if several matched, the last would win. The
    // next line alters the copy, so the shared table keeps its shipped value for everything else
    // that reads it.
    for (const auto& r : Master().DungeonStatusMasterDataList())
      if (r.Type() == Orvane::DungeonType::ChallengeDungeon) unbounded = r;
    unbounded.d = -1;
    save->SetType(Orvane::DungeonType::ChallengeDungeon);
    // The highest cleared level is 5,000 while the selected level stays at 1, so the depth comes
    // from what was cleared and not from the selection.
    save->SetClearMaxLevel(5000);
    save->SetSelectLevel(1);
    // The tables are passed as pointers into Master(), which is never freed, so they stay valid
    // for the dungeon's whole life.
    challenge = std::make_unique<Orvane::DungeonData>(
        unbounded, *save, 0,
        Orvane::DungeonTables{&Master().DungeonLevelMasterDataList(), &Master().DungeonContentMasterDataList()});
  }
};

// Made on first use and never destroyed, so no engine teardown runs at exit among the other
// statics.
Scene& TheScene() {
  static Scene* scene = new Scene();
  return *scene;
}

// The timer is stopped while the stage data is reset and the enemy summoned. What is timed is
// building the attachment, reading its parameter list and handing it to the enemy.
void BM_ChallengeEnemyAtLevel5000(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    state.PauseTiming();
    s.stages.SetMasterData(Master());  // every stage's scaling worked out again
    // Done before each summon, so every iteration prepares the enemy side in the same way.
    s.enemies->Reflesh();
    EnemyUnit* enemy = s.enemies->SummonEnemy(1, Orvane::EnemyGrade::Boss, Orvane::EnemyType::Normal, 10, 30, 1, 1);
    state.ResumeTiming();
    auto attachment = std::make_unique<ChallengeEnemyAttachment>(*enemy, s.stages, *s.challenge);
    // Has to come before the move below, which leaves the local pointer null.
    benchmark::DoNotOptimize(attachment->ParameterList().size());
    enemy->SetAttachment(std::move(attachment));
  }
}
BENCHMARK(BM_ChallengeEnemyAtLevel5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// TheScene() comes first because it loads the master tables, which must be in place before the
// player is created. The player is then built once and shared by all repetitions.
void BM_ChallengeRewardAtLevel5000(benchmark::State& state) {
  Scene& s = TheScene();
  static Orvane::PlayerDataManager* player = [] {
    auto* p = new Orvane::PlayerDataManager();
    p->Initialize(nullptr, nullptr);
    return p;
  }();
  for (auto _ : state) {
    // The same seed before each payout makes every iteration draw the same sequence, so iterations
    // do equal work and their times can be compared. Setting it is part of the timed loop.
    s.dungeons.SetChallengeLotSeed(12345);
    benchmark::DoNotOptimize(s.dungeons.GetChallengeDungeonReward(*player, 5000, 1).size());
  }
}
BENCHMARK(BM_ChallengeRewardAtLevel5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Settings come first, since the packaged data folder is looked up when the tables load. The data
// path is set before any benchmark runs, so player state is kept in the bench folder and not in a
// real save.
int main(int argc, char** argv) {
  if (!bench_setup::LoadRepoSettings()) return 1;
  const auto folder = bench_setup::BenchRoot() / "bench_dungeon";
  std::filesystem::create_directories(folder);
  Orvane::Data::DataStore::SetPersistentDataPath(folder);
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, wall time\n", bench_median::RepetitionsRun());
  bench_median::Line(reporter, "BM_ChallengeEnemyAtLevel5000/real_time",
                     "challenge enemy summoned, 5,000 levels cleared", 50);
  // Printed directly because it has no goal to be judged against, and left out when a filter
  // skipped the benchmark.
  if (const auto it = reporter.medians.find("BM_ChallengeRewardAtLevel5000/real_time"); it != reporter.medians.end())
    std::printf("%-52s %9.2f ms   no goal\n", "challenge reward at level 5,000, rate 1", it->second.milliseconds);
  // With an error code passed in, a folder that can't be removed raises no exception, and the run
  // still ends with 0.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return 0;
}
