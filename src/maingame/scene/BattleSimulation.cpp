#include "maingame/scene/BattleSimulation.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <system_error>
#include <thread>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleScene.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/specialmoves/BattleSpecialMoveManager.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "core/TemporaryDataStorage.h"
#include "shell/SoundManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "core/Define.h"
#include "store/master/ReleaseContentDefine.h"
#include "core/UserCommonManager.h"
#include "state/progression/OfflineRewardValue.h"
#include "state/progression/TimedContentAwayLines.h"
#include "state/progression/TrainingAwayLines.h"
#include "maingame/scene/GameScene.h"
#include "maingame/scene/MainGameManager.h"
#include "net/NetworkDialogs.h"
#include "net/UserRestClient.h"
#include "platform/http/HttpService.h"
#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/rig/RigDataAsset.h"
#include "shell/Director.h"
#include "shell/ResourceManager.h"
#include "store/records/DeviceClock.h"
#include "state/progression/ProgressionReportLines.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/RankingBattleDataController.h"
#include "core/types/RankingClass.h"
#include "store/DataStore.h"
#include "store/SaveKey.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "battle/core/GuardianUnit.h"
#include "battle/specialmoves/ShootObject.h"
#include "battle/core/StateAllyRigSource.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"

namespace Orvane::MainGame {

namespace fs = std::filesystem;

namespace {

using AssetPtr = std::shared_ptr<platform::rig::RigDataAsset>;

AssetPtr LoadRig(const std::string& folder, const std::string& file) {
  // The pattern is wrapped in fmt::runtime, so a pattern that does not fit the two arguments
  // throws when this runs instead of failing the build.
  const std::string key = fmt::format(fmt::runtime(std::string(Define::AssetBundle::BattleUnitRigPath)), folder, file);
  // The cast gives null when the loaded asset is of another kind, so callers have to expect a null
  // rig.
  return std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
      platform::assets::AssetLoader::Instance().LoadNow(key, platform::assets::AssetType::Any));
}

// The state's own looks, loaded at once from the packaged rigs: a headless run has no
// frames to spare for the asset queue, and a late rig would make a seeded run depend on
// load times.
class SynchronousCostumeFiles final : public ICostumeFileLoader {
 public:
  // The callback runs before this call returns, so a caller must have its own state ready before
  // it asks for a rig.
  void LoadBattleUnitRig(const std::string& folder, const std::string& file, std::function<void(RigPtr)> done) override {
    if (done) done(LoadRig(folder, file));
  }
  // Direction rigs and icons are answered with null rather than left unanswered, so whoever waits
  // for the callback still gets it.
  void LoadCharacterDirectionRig(const std::string&, const std::string&, std::function<void(RigPtr)> done) override {
    if (done) done(nullptr);
  }
  void LoadIconCharacter(const std::string&, std::function<void(SpritePtr)> done) override {
    if (done) done(nullptr);
  }
};

// The worn costumes and the placed guardian of the state; the guardian's rig at once.
class SimulationRigSource final : public IAllyRigSource {
 public:
  // Costumes, their change event and the choice of guardian are passed through to the player's
  // state; the guardian's rig is the one thing fetched differently, through LoadRig.
  explicit SimulationRigSource(PlayerDataManager& player) : state_(player) {}
  AssetPtr GetUnitRigData(CostumeType type) override { return state_.GetUnitRigData(type); }
  Callbacks<CostumeType>& OnChangeUnitRigData() override { return state_.OnChangeUnitRigData(); }
  const GuardianStatusData* MainGuardian() override { return state_.MainGuardian(); }
  void LoadGuardianRig(const GuardianStatusData& guardian, std::function<void(AssetPtr)> completed) override {
    // One name serves as both the folder and the file of the rig key.
    const std::string name = guardian.MasterData().RigName();
    if (completed) completed(LoadRig(name, name));
  }

 private:
  StateAllyRigSource state_;
};

// Offline, the request layer's dialogs show nothing and lead nowhere: the run stays in
// the game scene.
class SilentNetworkDialogs final : public Network::INetworkDialogs {
 public:
  // The callbacks handed to the dialogs are dropped without being run, so code that waits for a
  // button press gets no answer here. The loading dialog reports itself inactive at all times,
  // even right after ShowLoadingDialog.
  void ShowLoadingDialog() override {}
  void HideLoadingDialog() override {}
  void HideLoadingDialogManual() override {}
  bool IsActiveLoadingDialog() override { return false; }
  void OpenDialog0(const std::string&, const std::string&, std::function<void()>) override {}
  void OpenDialog2(const std::string&, const std::string&, const std::string&, const std::string&,
                   std::function<void(int)>) override {}
  void FadeAndLoadSplash() override {}
};

// A folder of its own for the copy of the save files.
fs::path NewWorkFolder(std::error_code& ec) {
  // The process id keeps parallel processes apart and the counter keeps runs inside one process
  // apart: process 812 gets orvane-simulate-812-0, then orvane-simulate-812-1.
  static std::atomic<int> counter{0};
  fs::path dir = fs::temp_directory_path(ec) /
                 fmt::format("orvane-simulate-{}-{}", static_cast<long>(::getpid()), counter.fetch_add(1));
  // Without a temp folder the path above is a bare relative name, so this returns before
  // remove_all could act on the current directory.
  if (ec) return {};
  // Process ids come round again, so a folder left by an earlier process may carry the same name;
  // it is emptied so that old save files do not mix into this run.
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir;
}

}  // namespace

// Holds the whole run. The handlers connected in Open capture a reference to this object, which
// works because it lives behind a unique_ptr and keeps its address until it is destroyed.
struct BattleSimulation::Impl {
  SimulationOptions options;
  fs::path work;
  // Shared with the engine, which gets it through its options. It moves when
  // BattleSimulation::Frame sets it, so the frames Open and the destructor run directly on the
  // engine pass without simulated time.
  std::shared_ptr<platform::engine::ManualClock> clock = std::make_shared<platform::engine::ManualClock>();
  std::unique_ptr<platform::engine::Engine> engine;
  // The game scene's, owned by its manager.
  PlayerDataManager* player = nullptr;
  // Raised by the handlers Open connects to the guardian's slashes and shots.
  int64_t guardianHits = 0;
  BattleScene scene;
  MainGameManager* game = nullptr;
  UIManager* hud = nullptr;
  // Length of one frame in nanoseconds, set in Open; Elapsed and Run divide or multiply by it.
  int64_t stepNanos = 0;
  // Frames run through BattleSimulation::Frame, without those spent on loading and start-up.
  int64_t frames = 0;
  // Unix time in seconds at which the game clock starts.
  int64_t startTime = 0;
  int32_t firstStageId = 0;
  int64_t enemiesDefeated = 0;
  int64_t bossChallenges = 0;
  // Simulated seconds spent in the loop run without a break, since the last boss press or the last
  // frame outside the loop.
  double loopSeconds = 0;
  // Quantities held at the end of the scene's start-up, subtracted in Report.
  Utility::NumeralEx goldStart, matatabiStart;
  bool opened = false;
  bool awayTaken = false;
  int32_t dungeonStartLevel = 0;
  // The settings as they were before Open overwrote them, put back by the destructor.
  std::vector<std::pair<std::string, std::optional<std::string>>> savedSettings;

  // Also runs after an Open that gave up halfway, hence the checks for a missing engine and an
  // empty work path. The engine goes first, while the hooks its last frames may call are still
  // installed; the hooks, the cache and the folder follow.
  ~Impl() {
    if (engine) {
      // A request the last frames sent (an autosave's login, offline) is let finish first:
      // one dropped at the shutdown leaves its reply chain holding itself.
      for (int i = 0; i < 200 && platform::http::HttpService::Get().RunningCount() > 0; ++i) {
        // Requests need frames to complete, so waiting alone would not help. The loop gives up
        // after 200 rounds, about 0.2 s of sleep plus the frames themselves, so a request that
        // hangs cannot block the exit.
        engine->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // These point into the scene, which the engine's shutdown takes down, so they are dropped
      // before it.
      game = nullptr;
      hud = nullptr;
      player = nullptr;
      engine->Shutdown();
      engine.reset();
    }
    // These setters are static and outlive this object; left in place, they would still serve
    // whatever runs next in the process.
    CostumeStatusController::SetFileLoader(nullptr);
    StateServices::SetUserCommon(nullptr);
    StateServices::SetStorage(nullptr);
    StateServices::SetSound(nullptr);
    StateServices::SetRankingUserUpdate(nullptr);
    StateServices::SetRankingLeagueRequest(nullptr);
    Network::UserRestClient::SetTransport(nullptr);
    Network::SetNetworkDialogs(nullptr);
    PlayerDataManager::SetMasterData(nullptr);
    ReleaseContentDefine::SetMasterData(nullptr);
    ReleaseContentDefine::ResetDerivedConditions();
    Data::DataStore::ClearCache();
    for (const auto& [key, value] : savedSettings) platform::config::Settings::Instance().Set(key, value.value_or(""));
    // The error-code form is used so that a folder that cannot be deleted does not throw out of a
    // destructor.
    std::error_code ec;
    if (!work.empty()) fs::remove_all(work, ec);
  }

  // Both quantities are read through player, so they can be used once the scene has started.
  Utility::NumeralEx Gold() const { return player->GetItemStatusController().GoldStatusData()->RealQuantity(); }
  Utility::NumeralEx Matatabi() const {
    return player->GetItemStatusController().MatatabiStatusData()->RealQuantity();
  }
};

// Stores the options and nothing more; the folder, the engine and the hooks come with Open, which
// can report a failure.
BattleSimulation::BattleSimulation(SimulationOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

// The body runs before impl_ is destroyed, so the device clock's source is gone by the time Impl's
// destructor runs its last frames.
BattleSimulation::~BattleSimulation() { Data::DeviceClock::SetSource({}); }

// These accessors dereference pointers that Open fills, so they are valid after Open has returned
// true and until the simulation is destroyed.
MainGameManager& BattleSimulation::Game() const { return *impl_->game; }
PlayerDataManager& BattleSimulation::Player() const { return *impl_->player; }
const BattleScene& BattleSimulation::Scene() const { return impl_->scene; }
UIManager& BattleSimulation::Hud() const { return *impl_->hud; }
// Worked out from the frame count instead of summed up, so rounding does not build up: 50 frames
// of 20 ms give 1 s. Time skipped by Away is not part of it.
double BattleSimulation::Elapsed() const {
  return static_cast<double>(impl_->frames) * static_cast<double>(impl_->stepNanos) / platform::engine::kNanosPerSecond;
}

// Returns false with a reason in error as soon as a step fails; what was set up until then is
// undone by the destructor. The order matters: the copied save and the settings come before the
// engine, the master data before the scene, and the seed right before the scene is built.
bool BattleSimulation::Open(std::string& error) {
  Impl& s = *impl_;
  const SimulationOptions& o = s.options;
  // Ready by the first save, which comes after the master data and the scene.
  Data::DataStore::PrepareSaveKey();
  std::error_code ec;
  s.work = NewWorkFolder(ec);
  if (ec || s.work.empty()) {
    error = "cannot make a work folder: " + ec.message();
    return false;
  }
  // The game writes to the copy, so the given folder stays as it was. An empty path, or one that
  // is no directory, is skipped without an error and leaves the work folder empty.
  if (!o.dataDir.empty() && fs::is_directory(o.dataDir, ec)) {
    fs::copy(o.dataDir, s.work, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error = "cannot copy the data folder " + o.dataDir.string() + ": " + ec.message();
      return false;
    }
  }

  // No server: a reply (the clock's synchronisation above all) would make the run
  // depend on the network.
  for (const char* key : {"server.api_url", "server.cooperation_url"}) {
    s.savedSettings.emplace_back(key, platform::config::Settings::Instance().Get(key));
    platform::config::Settings::Instance().Set(key, "");
  }
  platform::engine::EngineOptions engineOptions = platform::engine::EngineOptions::FromSettings();
  engineOptions.clock = s.clock;
  // Nothing of the run is drawn: what only a drawn frame shows may be left out.
  engineOptions.headless = true;
  // A step of zero or less falls back to 20 ms, which is 50 frames per simulated second.
  s.stepNanos = engineOptions.fixedStepNanos > 0 ? engineOptions.fixedStepNanos : 20'000'000;
  s.engine = std::make_unique<platform::engine::Engine>(engineOptions);
  // Both the platform and the data store are pointed at the copy before the app root starts. The
  // cache is emptied after the switch, so values read from another folder do not answer for this
  // one.
  platform::engine::Application::SetPersistentDataPath(s.work);
  Data::DataStore::SetPersistentDataPath(s.work);
  Data::DataStore::ClearCache();
  Director::OnBeforeSceneLoadRuntimeMethod();
  if (Director::IsNull()) {
    error = "the app root did not start";
    return false;
  }
  Director* director = Director::I();

  // The master data, as the title scene loads it.
  std::string failures;
  bool loaded = false;
  director->MasterData()->LoadMasterData(
      *director->Resource(), [&loaded] { loaded = true; },
      [&failures](const std::vector<Utility::MasterDataLoadError>& errors) {
        for (const auto& e : errors) failures += fmt::format("{}: {}\n", e.tableName, e.message);
      });
  // Loading is driven by frames, at most 1000 of them. A reported table error ends the wait early;
  // running out of frames with no error gives the general message below.
  for (int frame = 0; frame < 1000 && !director->MasterData()->IsLoadMasterData() && failures.empty(); ++frame)
    s.engine->Frame();
  if (!director->MasterData()->IsLoadMasterData()) {
    error = failures.empty() ? std::string("the master data did not load") : failures;
    while (!error.empty() && error.back() == '\n') error.pop_back();
    return false;
  }
  PlayerDataManager::SetMasterData(director->MasterData());
  ReleaseContentDefine::ResetDerivedConditions();
  ReleaseContentDefine::SetMasterData(director->MasterData());

  Network::SetNetworkDialogs(std::make_shared<SilentNetworkDialogs>());
  // Offline: what the state would send is answered with success, the league as well.
  Network::UserRestClient::SetTransport(
      [](const Network::UserRestClient::Request&, Network::UserRestClient::Deliver deliver) { deliver(true, 0); });
  StateServices::SetRankingUserUpdate(
      [](RankingClass, const Utility::NumeralEx&, bool, std::function<void(bool, int32_t)> done) {
        if (done) done(true, 0);
      });
  // Neither callback is run, so no league data reaches the state through this request.
  StateServices::SetRankingLeagueRequest(
      [](RankingClass, bool, std::function<void(const Data::Network::RankingLeagueData&)>,
         std::function<void(int32_t)>) {});

  // The game clock from the save or a fixed date, never the wall clock.
  const int64_t stored = Data::DataStore::Other::LoadOfflineRewardTime();
  // A start time in the options wins, then a positive time from the copied save, then the default.
  // The save is read after the data store was pointed at the work folder, so it is the copy's
  // time.
  s.startTime = o.startTime ? *o.startTime : (stored > 0 ? stored : SimulationOptions::kDefaultStartTime);
  director->UserCommon()->Synchronize(s.startTime);
  // Seeds a new save takes from the device clock follow the start time, so one folder
  // gives one report.
  Data::DeviceClock::SetSource([start = s.startTime] {
    // For a start of 3725 this gives minute 2 (62 % 60), second 5 and 3725000 ms. The start is
    // captured by value, so neither running frames nor Away moves this reading.
    Data::DeviceClock::Reading r;
    r.minute = static_cast<int32_t>(start / 60 % 60);
    r.second = static_cast<int32_t>(start % 60);
    r.unixMilliseconds = start * 1000;
    return r;
  });
  StateServices::SetUserCommon(director->UserCommon());
  StateServices::SetStorage(director->Storage());
  StateServices::SetSound(director->Sound());
  // Seeded after loading and before the scene is built: whatever loading drew from this generator
  // no longer matters, and the scene's own draws belong to the seeded sequence.
  platform::random::App().InitState(o.seed);

  // The game scene as the game builds it, with the state's looks loaded at once; the
  // manager runs its own start-up on the first frame.
  CostumeStatusController::SetFileLoader(std::make_shared<SynchronousCostumeFiles>());
  GameSceneOptions sceneOptions;
  sceneOptions.rigSource = [](PlayerDataManager& player) -> std::unique_ptr<IAllyRigSource> {
    return std::make_unique<SimulationRigSource>(player);
  };
  // Connected before the manager starts up, so units added during start-up are seen too.
  sceneOptions.beforeStartUp = [&s](GameSceneParts& parts, GameSceneObjects&) {
    // The guardian's hits: its slashes and what its shots strike.
    parts.battle.allies->OnAddUnit().Add([&s](SoldierUnitBase& unit) {
      // The event fires for the other allies as well; the cast picks out the guardian.
      auto* guardian = dynamic_cast<GuardianUnit*>(&unit);
      if (guardian == nullptr) return;
      guardian->OnSlash.Connect([&s](SoldierUnitBase&) { ++s.guardianHits; });
      // Shots are separate objects, so each one gets its own handler when it is fired. A shot that
      // raises OnHitUnit twice counts as two hits.
      guardian->OnShoot.Connect(
          [&s](ShootObject& shot) { shot.OnHitUnit.Connect([&s](SoldierUnitBase&) { ++s.guardianHits; }); });
    });
    // A defeat is counted when a unit is removed from the enemy manager, whatever led to the
    // removal.
    parts.battle.enemies->OnRemoveUnit().Add([&s](SoldierUnitBase&) { ++s.enemiesDefeated; });
  };
  GameSceneParts parts = BuildGameSceneWith(sceneOptions);
  s.scene = parts.battle;
  s.game = parts.manager;
  // Set before the first frame, because the manager's start-up happens there.
  s.game->playsTutorials = false;
  s.hud = parts.hud;
  // Runs until the manager has left Initialize, ten frames at most. The engine is called directly,
  // so the simulated time still stands at zero afterwards.
  for (int frame = 0; frame < 10 && s.game->GetBattleType() == MainGameManager::BattleType::Initialize; ++frame)
    s.engine->Frame();
  s.player = s.game->GetPlayerDataManager();
  if (s.player == nullptr) {
    error = "the game scene did not start";
    return false;
  }
  // The starting values are taken after start-up, so anything granted during it does not count as
  // earned by the run.
  s.firstStageId = s.player->GetStageDataController().StageId();
  s.goldStart = s.Gold();
  s.matatabiStart = s.Matatabi();
  if (o.ranking) {
    // Entered nowhere: the end's entry answers at once.
    s.game->rankingEntry = [](const std::string&, int32_t, const std::string&, const Utility::NumeralEx&, RankingClass,
                              std::function<void(bool, int32_t)> done) { done(true, 0); };
    // The row is looked up before the battle type changes, so an unknown row ends in an error and
    // not in a half-entered battle. With both a ranking row and a dungeon in the options, the
    // ranking battle is the one entered.
    if (!s.player->GetRankingBattleDataController().GetBattleStageData(*o.ranking)) {
      error = fmt::format("no ranking stage row {}", *o.ranking);
      return false;
    }
    s.game->SetBattleType(MainGameManager::BattleType::BattleCancel);
    s.game->ChallengeRankingBattle(*o.ranking);
  } else if (o.dungeon) {
    DungeonData* dungeon = s.player->GetDungeonDataController().GetStatusData(static_cast<DungeonType>(*o.dungeon));
    if (dungeon == nullptr) {
      error = "no dungeon of kind " + std::to_string(*o.dungeon);
      return false;
    }
    // Without a level in the options, the dungeon keeps the selection it has in the save.
    if (o.dungeonLevel) dungeon->SetSelection(*o.dungeonLevel);
    // Read back from the dungeon instead of copied from the option, so the report shows the level
    // really selected.
    s.dungeonStartLevel = dungeon->SelectLevel();
    // Entered as from the running normal stage, which never started here.
    s.game->SetBattleType(MainGameManager::BattleType::Battle);
    s.game->ChallengeDungeon(*dungeon);
  }
  s.opened = true;
  return true;
}

// The clock is set before the engine runs, so the first frame already sees one step of time, not
// zero. The boss check comes after the engine's frame and judges the stage as that frame left it.
void BattleSimulation::Frame() {
  Impl& s = *impl_;
  ++s.frames;
  s.clock->SetNanos(s.frames * s.stepNanos);
  s.engine->Frame();
  if (!s.options.challengeBoss) return;
  // The button shows while the loop run is on the field.
  // Only the normal stages' data answers Normal (a final class): a cast without the
  // run-time type walk, which cost more than the rest of this check every frame.
  const BattleStageData* data = s.game->GetBattleStageData();
  const auto* run = data != nullptr && data->Type() == StageType::Normal ? static_cast<const NormalBattleStageData*>(data)
                                                                          : nullptr;
  // Both have to hold: the stage data is of the loop kind and the player's progress says it is
  // looping.
  const bool looping = run != nullptr && run->DataType() == NormalBattleStageData::StageDataType::NormalLoop &&
                       s.player->GetStageDataController().IsLoop();
  // Leaving the loop restarts the wait, so time from two separate loop runs is not added together.
  if (!looping) {
    s.loopSeconds = 0;
    return;
  }
  s.loopSeconds += static_cast<double>(s.stepNanos) / platform::engine::kNanosPerSecond;
  // Adding 0.02 again and again can end a hair below the target; the small margin keeps the press
  // on the intended frame, the 50th for a wait of 1 s, instead of one later. A wait of 0 presses
  // on each looping frame.
  if (s.loopSeconds + 1e-9 >= *s.options.challengeBoss) {
    s.loopSeconds = 0;
    // Counts presses, whether or not a boss battle follows.
    ++s.bossChallenges;
    s.game->PressChallengeBoss();
  }
}

void BattleSimulation::Run(double seconds) {
  // Rounds to the nearest whole frame, so at 20 ms a call with 1 s runs 50 frames and one with
  // 0.045 s runs 2. Each call rounds for itself: two calls of 0.005 s run nothing, while a single
  // call of 0.01 s runs one frame. Zero or negative time runs none.
  const auto frames = static_cast<int64_t>(std::llround(seconds * platform::engine::kNanosPerSecond /
                                                        static_cast<double>(impl_->stepNanos)));
  for (int64_t i = 0; i < frames; ++i) Frame();
}

// The absence comes after the battle time and before the report, so the away lines describe the
// state the battle left.
SimulationReport BattleSimulation::RunAll() {
  Run(impl_->options.seconds);
  if (impl_->options.away) Away(*impl_->options.away);
  return Report();
}

// Moves the game clock forward in one jump and runs no frames, so no battle takes place in that
// time and Elapsed stays the same. The flag makes Report add the away lines.
void BattleSimulation::Away(int64_t seconds) {
  Impl& s = *impl_;
  if (Utility::UserCommonManager* clock = StateServices::UserCommon())
    clock->Synchronize(clock->NowTimeValue() + seconds);
  s.awayTaken = true;
}

namespace {
// Report parts that come as one text, a line each.
void AppendLines(std::vector<std::string>& lines, const std::string& text) {
  // Empty lines are dropped and a missing final newline does no harm: "a\n\nb" gives "a" and "b".
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    if (end > from) lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
}
}  // namespace

namespace {
// The index is the dungeon's type number, used both by ParseDungeon and for printing, so the order
// has to follow DungeonType. Index 0 is a filler that the parser skips; a new name also needs the
// parser's upper bound of 6 raised.
constexpr const char* kDungeonNames[] = {"", "gold", "matatabi", "treasure", "bossrush", "challenge", "previouslife"};
}  // namespace

// Reads a name with an optional level: "gold:12" gives type 1 and level 12, "gold" gives type 1
// and no level. The outputs may have changed even when it returns false, as with "gold:0", so a
// caller should use them only on true.
bool BattleSimulation::ParseDungeon(const std::string& text, int32_t& type, std::optional<int32_t>& level) {
  const std::size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  type = 0;
  for (int32_t i = 1; i <= 6; ++i)
    if (name == kDungeonNames[i]) type = i;
  if (type == 0) return false;
  level.reset();
  if (colon == std::string::npos) return true;
  const std::string digits = text.substr(colon + 1);
  // Nine digits at most keep the number within std::stoi's range, since 999999999 fits in 32 bits.
  // Signs, spaces and a bare "gold:" are turned down here as well.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  level = std::stoi(digits);
  return *level >= 1;
}

// Needs a dungeon in the options, since it dereferences that value without a check. Report calls
// it under that condition.
std::vector<std::string> BattleSimulation::DungeonLines(const Impl& s) {
  std::vector<std::string> lines;
  const auto type = static_cast<DungeonType>(*s.options.dungeon);
  DungeonDataController& controller = s.player->GetDungeonDataController();
  const DungeonData* dungeon = controller.GetStatusData(type);
  const MainGameManager::DungeonResult& r = s.game->LastDungeonResult();
  lines.push_back(fmt::format("dungeon: {} from level {}", kDungeonNames[*s.options.dungeon], s.dungeonStartLevel));
  // An empty outcome means that no dungeon has ended yet, so there is no settlement to print.
  if (r.outcome.empty()) {
    lines.push_back("dungeon end: not reached");
  } else {
    lines.push_back(fmt::format("dungeon end: {}", r.outcome));
    lines.push_back(fmt::format("dungeon accrued: {}", r.accrued.ToNormalString()));
    lines.push_back(fmt::format("dungeon settle: {} of item {} granted, {} spent", r.granted.ToNormalString(),
                                r.rewardItemId, r.ticketsSpent));
    for (const auto& [id, count] : r.items) lines.push_back(fmt::format("dungeon item: {} x{}", id, count));
    if (type == DungeonType::ChallengeDungeon)
      lines.push_back(fmt::format("dungeon damage: {}", r.totalDamage.ToNormalString()));
    lines.push_back(fmt::format("dungeon level: reached {}, cleared up to {}{}", r.level, r.clearMaxLevel,
                                r.jumped ? " (jumped)" : ""));
  }
  // This is the selection after the run, which can differ from the starting level in the first
  // line.
  if (dungeon != nullptr)
    lines.push_back(fmt::format("dungeon selection: {}, refills {}", dungeon->SelectLevel(), dungeon->RemainingAdCount()));
  lines.push_back(fmt::format("challenge seed: {}", controller.ChallengeLotSeed()));
  return lines;
}

// The moves fire by the player's automatic-use setting; a kind that never fired is
// listed with 0 when it is equipped.
std::string SpecialMoveReportLines(PlayerDataManager& player, const BattleScene& scene) {
  const SpecialMoveStatusController& moves = player.GetSpecialMoveStatusController();
  std::string equipped;
  std::map<SpecialMoveType, int64_t> counts;
  for (const SpecialMoveStatusData* move : moves.EquipmentSpecialMoveDataList()) {
    equipped += fmt::format(" {}", move->Id());
    // Equipped moves enter the map with 0 first and the real counts then overwrite them. With 3
    // and 5 equipped, 5 fired twice and 8 fired once, the lines read 3: 0, 5: 2, 8: 1. The map is
    // sorted by type, so the order does not depend on the equipment slots.
    counts[static_cast<SpecialMoveType>(move->Id())] = 0;
  }
  if (scene.specialMoves != nullptr)
    for (const auto& [type, count] : scene.specialMoves->ActionCounts()) counts[type] = count;
  std::string text = fmt::format("special moves: auto {}, equipped{}\n", moves.IsAuto() ? "on" : "off",
                                 equipped.empty() ? " none" : equipped);
  for (const auto& [type, count] : counts) text += fmt::format("special move {}: fired {}\n", static_cast<int32_t>(type), count);
  return text;
}

std::vector<std::string> BattleSimulation::PartyLines(const Impl& s) {
  std::vector<std::string> lines;
  const CostumeStatusController& costumes = s.player->GetCostumeStatusController();
  auto worn = [&costumes](CostumeType type) -> std::string {
    const SingleCostumeStatusData* costume = costumes.GetEquipData(type);
    return costume != nullptr ? std::to_string(costume->Id()) : std::string("none");
  };
  lines.push_back("party hero costume: " + worn(CostumeType::Hero));
  std::string comrades;
  for (const ComradeStatusData& comrade : s.player->GetComradeStatusController().ComradeStatusDataList()) {
    // Comrades that are not open yet are left out.
    if (!comrade.IsOpen()) continue;
    if (!comrades.empty()) comrades += ", ";
    // A comrade's id doubles as the costume type under which its worn costume is looked up.
    comrades += fmt::format("{} (costume {})", comrade.Id(), worn(static_cast<CostumeType>(comrade.Id())));
  }
  // The number comes from the units in the battle scene and the list from the player's state, so
  // the two need not agree at every moment.
  lines.push_back(fmt::format("party comrades: {} on the field{}{}", s.scene.allies->ComradeUnitList().size(),
                              comrades.empty() ? "" : ": ", comrades));
  const GuardianStatusData* guardian = s.player->GetGuardianStatusController().MainGuardian();
  lines.push_back(guardian != nullptr ? fmt::format("party guardian: {} {}", guardian->Id(), guardian->Name())
                                      : std::string("party guardian: none"));
  lines.push_back(fmt::format("guardian hits: {}", s.guardianHits));
  return lines;
}

// Changes none of the run's own counters, so it can be called between frames for an interim
// report. It needs a successful Open, because it reads through player and game.
SimulationReport BattleSimulation::Report() const {
  const Impl& s = *impl_;
  SimulationReport r;
  r.fixedStep = static_cast<double>(s.stepNanos) / platform::engine::kNanosPerSecond;
  // Without a current BattleUtility the report keeps its default speed.
  if (BattleUtility* utility = BattleUtility::Current()) r.battleSpeed = utility->Time().BattleSpeed();
  r.simulatedSeconds = Elapsed();
  r.startTime = s.startTime;
  r.firstStageId = s.firstStageId;
  const StageDataController& stages = s.player->GetStageDataController();
  r.lastStageId = stages.StageId();
  r.maxStageId = stages.MaxStageId();
  r.lastLoop = stages.IsLoop();
  const MainGameManager::FlowCounts& counts = s.game->Counts();
  r.bossesWon = counts.bossesWon;
  r.bossesLost = counts.bossesLost;
  r.bossChallenges = s.bossChallenges;
  r.enemiesDefeated = s.enemiesDefeated;
  // The difference between what is held now and what was held at the start, so spending during the
  // run lowers it.
  r.goldEarned = s.Gold() - s.goldStart;
  r.matatabiEarned = s.Matatabi() - s.matatabiStart;
  r.sacredBoxesGranted = counts.sacredBoxesGranted;
  r.sacredBoxesFlown = counts.sacredBoxesFlown;
  r.seed = s.options.seed;
  // The generator's final state works as a fingerprint: if two runs with one seed end in different
  // states, their random draws went apart somewhere.
  const platform::random::State state = platform::random::App().GetState();
  r.generatorState[0] = state.s0;
  r.generatorState[1] = state.s1;
  r.generatorState[2] = state.s2;
  r.generatorState[3] = state.s3;
  for (const std::string& text : {GachaReportLines(s.player->GetGachaDataController()),
                                  ReincarnationReportLines(s.player->GetReincarnationController())})
    AppendLines(r.progressionLines, text);
  if (s.options.dungeon) r.dungeonLines = DungeonLines(s);
  AppendLines(r.specialMoveLines, SpecialMoveReportLines(*s.player, s.scene));
  r.partyLines = PartyLines(s);
  if (s.options.ranking) {
    const MainGameManager::RankingCounts& ranking = s.game->GetRankingCounts();
    const RankingBattleDataController& league = s.player->GetRankingBattleDataController();
    r.rankingLines.push_back(fmt::format("ranking battle: stage row {}, {} ended", *s.options.ranking, ranking.battles));
    r.rankingLines.push_back(fmt::format("ranking total damage: {}", ranking.lastScore.ToNormalString()));
    r.rankingLines.push_back(fmt::format("ranking hits: {}, killing blows {}", ranking.hits, ranking.killingBlows));
    r.rankingLines.push_back(fmt::format("ranking class: {}", static_cast<int32_t>(league.NowRankingClass())));
    r.rankingLines.push_back(fmt::format("ranking bonus count: {}", league.ConsecutivePlayBonusCount()));
  }
  // The offline reward arrives as finished lines, while the other away parts are whole texts that
  // have to be split.
  if (s.awayTaken) {
    r.awayLines = OfflineRewardReportLines(*s.player);
    PlayerDataManager& p = *s.player;
    for (const std::string& text :
         {TrainingAwayLines(p.GetTrainingDataController(), p.GetResearchDataController()),
          CanningAwayLines(p.GetCanningController()),
          AdventureAwayLines(p.GetAdventureDataController(), p.GetComradeStatusController())})
      AppendLines(r.awayLines, text);
  }
  return r;
}

// The order is fixed, so two reports can be compared line by line.
std::vector<std::string> SimulationReport::Lines() const {
  std::vector<std::string> lines;
  lines.push_back(fmt::format("fixed step: {} s", fixedStep));
  lines.push_back(fmt::format("battle speed: {}", battleSpeed));
  lines.push_back(fmt::format("simulated: {} s from {}", simulatedSeconds, startTime));
  lines.push_back(fmt::format("first stage: {}", firstStageId));
  lines.push_back(fmt::format("last stage: {}{}", lastStageId, lastLoop ? " (loop)" : ""));
  lines.push_back(fmt::format("max stage: {}", maxStageId));
  lines.push_back(fmt::format("bosses: {} won, {} lost, {} challenged", bossesWon, bossesLost, bossChallenges));
  lines.push_back(fmt::format("enemies defeated: {}", enemiesDefeated));
  lines.push_back(fmt::format("gold earned: {}", goldEarned.ToNormalString()));
  lines.push_back(fmt::format("matatabi earned: {}", matatabiEarned.ToNormalString()));
  lines.push_back(fmt::format("sacred boxes: {} granted, {} flown", sacredBoxesGranted, sacredBoxesFlown));
  lines.push_back(fmt::format("seed: {}", seed));
  // Padded to eight hex digits, so 1a2b prints as 00001a2b and the columns line up.
  lines.push_back(fmt::format("generator state: {:08x} {:08x} {:08x} {:08x}", generatorState[0], generatorState[1],
                              generatorState[2], generatorState[3]));
  // Parts that do not apply to the run, such as ranking, dungeon or away, are empty lists and add
  // nothing.
  lines.insert(lines.end(), progressionLines.begin(), progressionLines.end());
  lines.insert(lines.end(), partyLines.begin(), partyLines.end());
  lines.insert(lines.end(), specialMoveLines.begin(), specialMoveLines.end());
  lines.insert(lines.end(), awayLines.begin(), awayLines.end());
  lines.insert(lines.end(), rankingLines.begin(), rankingLines.end());
  lines.insert(lines.end(), dungeonLines.begin(), dungeonLines.end());
  return lines;
}

}  // namespace Orvane::MainGame
