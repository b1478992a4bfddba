// Cost of the quest binding in battle: 10,000 enemy removals with 50 quests bound to
// them (25 daily ones that add, 25 repeat ones that count), the main mission and a
// costume mission of enemy removals listening too.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "MedianReport.h"
#include "core/TemporaryDataStorage.h"
#include "net/records/AppRecords.h"
#include "platform/config/Settings.h"
#include "state/player/QuestDataController.h"
#include "maingame/scene/StateSession.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

// Times the session's enemy removals while fifty quests and two missions of the same type are
// bound to the player. World prepares the state in a fixed order: settings, master data, the open
// session, a stored costume mission, a restart, then the main mission and the quests. One World
// serves all iterations of a run, so progress carries over from one to the next. The main function
// prints the median against its goal.
constexpr int kQuests = 50;
constexpr int kRemovals = 10'000;

struct World {
  World() {
    // The process id keeps two runs at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("orvane-bench-quests-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    if (!platform::config::Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error))
      std::fprintf(stderr, "%s\n", error.c_str());
    if (!session.LoadMasterData(platform::config::PackagedDataDir(), error)) std::fprintf(stderr, "%s\n", error.c_str());
    session.Open(folder);
    // A costume mission of enemy removals, read at the next start.
    Data::Network::CostumeMissionHeldData held;
    held.SetCostumeMissionType(static_cast<CostumeMissionType>(8));
    held.SetToken(7);
    held.SetEndTime(4'102'444'800);
    held.SetMissionRewardId(800799);
    session.Storage().Add(TempKey::CostumeMissionData, held);
    session.Restart();
    // The player is taken after the restart, so the mission and the quests are set on the state
    // that the timed removals work on.
    PlayerDataManager& p = session.Player();
    Data::MissionMasterData mission;
    mission.SetMissionType(MissionType::EnemyClash);
    // Far out of reach: at one count a removal, 10,000 per iteration, it would take 100,000
    // iterations to get there.
    mission.SetMissionValue(1e9f);
    p.GetMissionDataController().SetNowMissionData(mission);

    std::vector<IQuestData*> daily, repeat;
    for (int k = 0; k < kQuests; ++k) {
      Data::QuestMasterData row;
      row.a = 1000 + k;
      row.b = MissionType::EnemyClash;
      row.c = 999'999'999;
      if (k % 2 == 0) {
        // The member vectors own the quests and the local lists hold plain pointers. Growth of a
        // vector moves only the unique_ptr, so a pointer taken earlier stays valid.
        auto& q = dailies.emplace_back(std::make_unique<DailyQuestData>(row, Data::DailyQuestSaveData()));
        q->SetReleaseFlag(true);
        daily.push_back(q.get());
      } else {
        auto& q = repeats.emplace_back(std::make_unique<RepeatQuestData>(row, Data::RepeatQuestSaveData()));
        q->SetReleaseFlag(true);
        repeat.push_back(q.get());
      }
    }
    QuestDataController& quests = p.GetQuestDataController();
    quests.SetQuestProgress(daily, QuestDataController::QuestType::Daily);
    quests.SetQuestProgress(repeat, QuestDataController::QuestType::Repeat);
  }
  ~World() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  fs::path folder;
  StateSession session{1'767'225'600};
  std::vector<std::unique_ptr<DailyQuestData>> dailies;
  std::vector<std::unique_ptr<RepeatQuestData>> repeats;
};

void BM_TenThousandEnemyRemovals(benchmark::State& state) {
  World world;
  for (auto _ : state) world.session.RemoveEnemies(kRemovals);
  // Read from the first repeat quest (k = 1) after the loop; it depends on how many iterations
  // were run, so compare it only between equal runs.
  state.counters["value"] = world.repeats.front()->Value();
}
BENCHMARK(BM_TenThousandEnemyRemovals)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter, "0.1")) return 1;
  std::printf("\nmedians of %d repetitions\n", bench_median::RepetitionsRun());
  // A removal is a few microseconds at most: far below a frame even in a crowded wave.
  bench_median::Line(reporter, "BM_TenThousandEnemyRemovals", "10,000 removals, 50 quests and two missions", 50);
  return 0;
}
