/*
 * Boots the app root on a headless engine against an in-process game server, then gives tests ways
 * to open the game scene, advance it and inspect it. SetUp points the settings at the server
 * before the engine starts and registers a GameScene builder that fills the shared parts with the
 * options OpenGameScene stored. Waiting goes through Frame, which steps the manual clock and then
 * gives HTTP replies a moment of real time. Scene loads are recorded by name, and OpenGameScene
 * counts them to tell a new load from an older one. TearDown drains requests before the engine,
 * the services and the server go, in that order.
 */
#include "support/GameSceneBed.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "core/UserCommonManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/async/OffFrame.h"
#include "platform/http/HttpService.h"
#include "platform/sdk/RewardedAds.h"
#include "services/AdManager.h"
#include "platform/l10n/Localizer.h"
#include "shell/Director.h"
#include "startup/title/GameLoadingManager.h"
#include "startup/title/LoginChain.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "tutorial/TutorialManager.h"

namespace orvane_test {

using platform::engine::Scenes;

namespace {

// The scripts are reached through functions that return references to shared objects, so they
// outlive a fixture. Clearing them at both ends keeps one test's outcomes from answering the next
// test's calls.
void ClearStandInScripts() {
  platform::sdk::Script() = {};
  platform::sdk::ConsentStandInScript() = {};
  platform::sdk::OfferwallStandInScript() = {};
  platform::sdk::RewardedAdsScript() = {};
}

}  // namespace

void GameSceneBed::SetUp() {
  TestBed::SetUp();
  ClearStandInScripts();
  // The server has to exist before the settings below, because its URLs and its CA file are read
  // from it.
  server = std::make_unique<gameserver::LoopbackServer>();
  auto& s = platform::config::Settings::Instance();
  s.Set("server.api_url", server->Server().Url(gameserver::Area::Game));
  s.Set("server.cooperation_url", server->Server().Url(gameserver::Area::Cooperation));
  s.Set("server.identity_url", server->Server().RootUrl());
  s.Set("server.debug_url", server->Server().Url(gameserver::Area::Debug));
  s.Set("server.ca_file", server->Server().CaFile().string());
  s.Set("secrets.api_key", gameserver::LoopbackServer::kApiKey);
  s.Set("secrets.cooperation_api_key", gameserver::LoopbackServer::kCooperationApiKey);
  s.Set("secrets.debug_api_key", gameserver::LoopbackServer::kDebugApiKey);
  auto& l10n = platform::l10n::Localizer::Instance();
  std::string error;
  ASSERT_TRUE(l10n.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
  ASSERT_TRUE(l10n.SetCurrentLanguage("English"));
  // The constructor told the base not to start an engine, so it starts here, once the settings are
  // filled. StartEngine also marks the device offline, so the reachable flag has to be set after
  // it, not before.
  StartEngine();
  platform::engine::Application::SetInternetReachable(true);
  dialogs = std::make_shared<SceneNetworkDialogs>();
  Orvane::Network::SetNetworkDialogs(dialogs);
  // The other scenes of the road only record that the game asked for them.
  for (const char* name : {"Splash", "GameLoading", "ResourceCheck", "Prologue"})
    Scenes::Register(name, [](platform::engine::Scene&) {});
  // The builder runs on every load of the scene and reads options_ at that moment. The tutorials
  // are written to the save first, so the scene is built over a save that already holds them.
  Scenes::Register("GameScene", [this](platform::engine::Scene&) {
    // However the scene is reached (opened here, or from the title).
    if (completeTutorials) CompleteTutorials();
    parts = Orvane::MainGame::BuildGameSceneWith(options_);
  });
  // Connected before the app root boots, so loads from that point on are counted. The handler
  // holds this fixture, which is why TearDown disconnects it by the kept id.
  loaded_ = Scenes::SceneLoaded().Connect([this](platform::engine::Scene&) { scenes.push_back(Scenes::ActiveSceneName()); });
  Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
  director = Orvane::Director::I();
  ASSERT_NE(director, nullptr);
  director->UserCommon()->Synchronize(kStartTime);
  Orvane::StateServices::SetUserCommon(director->UserCommon());
  Orvane::StateServices::SetStorage(director->Storage());
  Orvane::StateServices::SetSound(director->Sound());
}

void GameSceneBed::TearDown() {
  // GoogleTest runs TearDown even when an assertion ended SetUp early, so the engine may not exist
  // yet.
  if (engine) {
    // The game scene leaves as the game leaves it (its unload save sends), and every
    // request still running ends before the engine goes, so no reply chain is cut.
    if (Scenes::IsSceneLoaded("GameScene")) {
      Scenes::LoadSceneAsync("Splash");
      RunUntil([] { return !Scenes::IsSceneLoaded("GameScene"); });
    }
    // The unload save's upload is packed off the frame before its request starts.
    platform::async::WaitForOffFrameWork();
    // Gives the packed upload a frame in which to start its request; counting running requests
    // straight away could read zero too soon.
    Frame(0.1);
    RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
    Frame(0.1);
    Scenes::SceneLoaded().Disconnect(loaded_);
  }
  // With the network reachable, StopEngine does not drain requests itself, so the waiting above
  // has to do it. The services are set to null only after the engine is gone. The base's TearDown
  // calls StopEngine again, which does nothing without an engine.
  StopEngine();
  Orvane::StateServices::SetUserCommon(nullptr);
  Orvane::StateServices::SetStorage(nullptr);
  Orvane::StateServices::SetSound(nullptr);
  Orvane::PlayerDataManager::SetMasterData(nullptr);
  Orvane::ReleaseContentDefine::SetMasterData(nullptr);
  Orvane::ReleaseContentDefine::ResetDerivedConditions();
  Orvane::Network::SetNetworkDialogs(nullptr);
  server.reset();
  ClearStandInScripts();
  TestBed::TearDown();
}

void GameSceneBed::LoadMasterData() {
  bool loaded = false;
  Orvane::Startup::LoadMasterData([&] { loaded = true; });
  // The assertion returns from this helper only; a caller carries on unless it checks for the
  // failure itself.
  ASSERT_TRUE(RunUntil([&] { return loaded; })) << "the master tables did not load";
}

// Uses EXPECT because GoogleTest's ASSERT macros cannot return from a function with a value. The
// result is the user id read back from the store, or an empty string when none is there.
std::string GameSceneBed::MakeAccount() {
  if (!director->MasterData()->IsLoadMasterData()) LoadMasterData();
  auto task = Orvane::Startup::CreateAccount(*director->MasterData(), {});
  EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
  const auto result = task.Result();
  EXPECT_TRUE(result.first) << "the account was not made: " << result.second;
  return Orvane::Data::DataStore::User::LoadUserId().value_or("");
}

Orvane::MainGame::GameSceneParts& GameSceneBed::OpenGameScene(Orvane::MainGame::GameSceneOptions options) {
  // Both must be set before the load: the builder reads options_, and emptied parts make a
  // non-null manager mean the new scene.
  options_ = std::move(options);
  parts = {};
  // A test may open the scene more than once. With one load already recorded, before is 1 and the
  // wait ends only at the second.
  const int before = Loads("GameScene");
  Scenes::LoadSceneAsync("GameScene");
  EXPECT_TRUE(RunUntil([&] { return Loads("GameScene") > before && parts.manager != nullptr; }));
  return parts;
}

void GameSceneBed::CompleteTutorials() {
  namespace Store = Orvane::Data::DataStore::Tutorial;
  int64_t sets[3] = {Store::LoadTutorial(), Store::LoadNotResetTutorial(), Store::LoadAlwaysResetTutorial()};
  std::vector<Orvane::TutorialType> list = Store::LoadTutorialList();
  for (Orvane::TutorialType type : Orvane::TutorialManager::PlayingTypes()) {
    const int32_t value = static_cast<int32_t>(type);
    // The hundreds choose the set and the rest chooses the bit: 5 sets bit 5 of the first, 103 bit
    // 3 of the second, 207 bit 7 of the third. The remainder has to stay below 64 to fit the mask.
    // Bits already saved are kept.
    sets[value < 100 ? 0 : value < 200 ? 1 : 2] |= int64_t{1} << (value % 100);
    if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
  }
  Store::SaveTutorial(sets[0]);
  Store::SaveNotResetTutorial(sets[1]);
  Store::SaveAlwaysResetTutorial(sets[2]);
  Store::SaveTutorialList(list);
}

platform::sdk::StoreScript& GameSceneBed::StoreOutcomes() { return platform::sdk::Script(); }
platform::sdk::ConsentScript& GameSceneBed::ConsentOutcomes() { return platform::sdk::ConsentStandInScript(); }
platform::sdk::OfferwallScript& GameSceneBed::OfferwallOutcomes() { return platform::sdk::OfferwallStandInScript(); }

void GameSceneBed::ScriptRewardedVideo(const std::string& load, const std::string& show) {
  auto& script = platform::sdk::RewardedAdsScript();
  script.load = load;
  script.show = show;
  director->Ad()->SelectAdPlatform(0);
  // A fixed half second of game time, whatever the outcome, so a "nofill" script returns too.
  for (int i = 0; i < 30; ++i) {
    FlushStandIns();
    Frame(1.0 / 60);
  }
}

void GameSceneBed::FlushStandIns() {
  platform::sdk::ConsentFlush();
  platform::sdk::RewardedAdsFlush();
  platform::sdk::OfferwallFlush();
}

bool GameSceneBed::RunUntil(const std::function<bool()>& done) {
  // Only a failure waits this long. The server and the stand-ins answer from threads of
  // their own; on a machine busy with builds and flushes to disk, a sanitizer build can
  // take well over half a minute for a scene with its server.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  // The condition is tested before the first frame, so nothing advances when it already holds. It
  // is also tested before the deadline, so a success in the last frame still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) {
      // A caller that ignores the result has waited the whole limit: name it.
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      std::fprintf(stderr, "RunUntil: gave up after 120 s in %s.%s\n", test ? test->test_suite_name() : "?",
                   test ? test->name() : "?");
      return false;
    }
    Frame(1.0 / 60);
  }
  return true;
}

void GameSceneBed::RunFor(double seconds) {
  // Rounds to the nearest whole frame: 0.01 s gives 0.6 and runs one frame, 0.005 s gives 0.3 and
  // runs none.
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame(1.0 / 60);
}

::testing::AssertionResult GameSceneBed::PlayRoad(const std::string& name, const std::string& from,
                                               const std::string& treeFilter) {
  return PlayScript(name, {from, [this] { Frame(1.0 / 60); }, treeFilter});
}

::testing::AssertionResult GameSceneBed::PlaySteps(const std::string& label, const std::string& steps) {
  // The qualifier is needed, since this method's own name hides the free function.
  return orvane_test::PlaySteps(label, steps, {{}, [this] { Frame(1.0 / 60); }, {}});
}

::testing::AssertionResult GameSceneBed::PlayRoadWithStandIns(const std::string& name, const std::string& treeFilter) {
  return PlayScript(name, {{},
                           [this] {
                             FlushStandIns();
                             Frame(1.0 / 60);
                           },
                           treeFilter});
}

std::unique_ptr<Orvane::PlayerDataManager> GameSceneBed::ReadBack() {
  // Needs an open scene, as the manager comes from its parts. The save is made without an upload
  // and synced before the cache is cleared, so the new state is read from the files and not from
  // memory.
  Manager().SavePlayerData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  Orvane::Data::DataStore::Sync();
  Orvane::Data::DataStore::ClearCache();
  auto again = std::make_unique<Orvane::PlayerDataManager>();
  again->Initialize(nullptr, nullptr);
  return again;
}

void GameSceneBed::Frame(double seconds) {
  Step(seconds);
  // The manual clock does not move here; the millisecond is real time, in which the server's
  // threads can answer.
  platform::http::HttpService::Get().Wait(std::chrono::milliseconds(1));
}

// Valid only once the scene is built; the manager pointer is not checked.
Orvane::PlayerDataManager& GameSceneBed::Player() const { return *parts.manager->GetPlayerDataManager(); }

int GameSceneBed::Requests(const std::string& suffix) {
  int n = 0;
  // The size test comes first because the unsigned subtraction would wrap on a path shorter than
  // the suffix. For "/a/save" and "/save" the comparison starts at 7 - 5 = 2. An empty suffix
  // counts every request.
  for (const auto& r : server->Server().Log().All())
    n += r.path.size() >= suffix.size() && r.path.compare(r.path.size() - suffix.size(), suffix.size(), suffix) == 0;
  return n;
}

std::map<std::string, std::string> GameSceneBed::SaveFiles() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    // Other files in the folder are skipped, so only a save can change the map.
    if (!entry.is_regular_file() || !Orvane::Data::DataStore::KindOfSaveFileName(entry.path().filename().string()))
      continue;
    files[entry.path().filename().string()] =
        std::to_string(entry.file_size()) + " bytes @" +
        std::to_string(std::filesystem::last_write_time(entry.path()).time_since_epoch().count());
  }
  return files;
}

int GameSceneBed::Loads(const std::string& scene) const {
  int n = 0;
  for (const auto& s : scenes) n += s == scene;
  return n;
}

}  // namespace orvane_test
