// The executable: reads the command line and the build settings, starts the engine in a
// window (or headless), loads the first scene and runs frames until told to stop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/os/DeepLinks.h"
#include "platform/os/ExitRecords.h"
#include "platform/os/LinkChannel.h"
#include "platform/os/LocalNotifications.h"
#include "platform/os/UrlScheme.h"
#include "platform/l10n/Localizer.h"
#include "platform/audio/EngineAudio.h"
#include "platform/sdl/AudioRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Backend.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Tree.h"
#include "platform/ui/UiScript.h"
#include "platform/assets/Assets.h"
#include "core/ClockReport.h"
#include "net/Api.h"
#include "net/NetworkDialogs.h"
#include "net/AppRestClient.h"
#include "net/ServerConfig.h"
#include "platform/http/HttpService.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "services/ShellServiceHooks.h"
#include "services/WindowedSdkForms.h"
#include "store/SaveKey.h"
#include "shell/Director.h"
#include "shell/DialogManager.h"
#include "platform/sdk/StorePurchasing.h"
#include "shell/FontManager.h"
#include "shell/kit/GalleryPage.h"
#include "terms/ScriptLocalization.h"
#include "shell/ResourceCheckManager.h"
#include "startup/title/PrologueManager.h"
#include "shell/SplashManager.h"
#include "shell/TextCheckManager.h"
#include "maingame/scene/BattleSimulation.h"
#include "screens/comrade/ComradeDirectionsCheck.h"
#include "screens/hero/SkillTextCheck.h"
#include "maingame/scene/GameScene.h"
#include "maingame/scene/MainGameManager.h"
#include "ui/lists/ListCheck.h"
#include "startup/title/FirstSceneManager.h"
#include "startup/title/GameLoadingManager.h"
#if defined(ORVANE_DEBUG_MENU)
#include "screens/comrade/CostumeMissionStep.h"
#include "startup/debug/DebugTopManager.h"
#endif
#include "shell/TextEx.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "maingame/scene/StateSession.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "core/Define.h"

namespace {

using namespace platform;

// The scene the engine opens first; its manager hands over to Splash.
constexpr const char* kFirstScene = "FirstScene";
constexpr const char* kTextCheckScene = "TextCheck";
// Headless runs with a frame count simulate this frame length, so 600 frames are 10 s.
constexpr int64_t kSimulatedFramesPerSecond = 60;
// --simulate runs at most a year of game time.
constexpr int64_t kMaxSimulatedSeconds = 365 * 24 * 60 * 60;

// Sprites are packaged assets: the key's file, or the key's PNG.
std::optional<std::filesystem::path> SpriteFile(const std::string& key) {
  for (const std::string& k : {key, key + ".png"}) {
    std::error_code ec;
    if (auto file = assets::AssetLoader::Instance().MapKey(k); file && std::filesystem::is_regular_file(*file, ec))
      return file;
  }
  return std::nullopt;
}

// A sprite's pixel size from its PNG header (the signature, then the IHDR chunk's
// width and height), remembered per key; false for a key without a readable PNG.
bool SpriteSize(const std::string& key, engine::Vector2& size) {
  static std::map<std::string, std::optional<engine::Vector2>, std::less<>> known;
  auto it = known.find(key);
  if (it == known.end()) {
    std::optional<engine::Vector2> found;
    if (const auto file = SpriteFile(key)) {
      unsigned char head[24] = {};
      std::ifstream in(*file, std::ios::binary);
      static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
      if (in.read(reinterpret_cast<char*>(head), sizeof head) && std::equal(kSignature, kSignature + 8, head) &&
          std::string_view(reinterpret_cast<const char*>(head + 12), 4) == "IHDR") {
        auto be32 = [&head](int at) {
          return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
        };
        const uint32_t w = be32(16), h = be32(20);
        if (w > 0 && h > 0 && w <= 65536 && h <= 65536) found = engine::Vector2{static_cast<float>(w), static_cast<float>(h)};
      }
    }
    it = known.emplace(key, found).first;
  }
  if (!it->second) return false;
  size = *it->second;
  return true;
}

struct Options {
  bool headless = false;
  bool printClock = false;
  bool printState = false;
  bool listNotifications = false;
  bool uiDump = false;
  std::string uiScript;
  bool simulatedClock = false;
  std::string openUrl;
  bool registerUrlScheme = false;
  std::string scene;
  std::optional<int64_t> frames;
  std::string dataDir;
  std::string screenshot;
  std::optional<double> simulate;
  std::optional<int32_t> seed;
  std::optional<int64_t> startTime;
  std::optional<double> challengeBoss;
  std::optional<int64_t> away;
  std::optional<int32_t> ranking;
  std::string dungeon;
};

// The game's own options, beside the common ones every program has.
void AddOptions(CLI::App& app, Options& o) {
  app.add_flag("--headless", o.headless, "run without a window");
  app.add_option("--frames", o.frames, "stop after N frames (headless: 1/60 s of game time each)")
      ->type_name("N")
      ->check(Orvane::CommandLine::WholeNumber(0, std::numeric_limits<int64_t>::max()));
  app.add_option("--data-dir", o.dataDir, "folder of the save files (default: app.data_dir, else $XDG_DATA_HOME/orvane)")
      ->type_name("DIR")
      ->check(CLI::Validator([](std::string& v) { return v.empty() ? std::string("needs a folder") : std::string(); }, ""));
  app.add_option("--screenshot", o.screenshot, "write the last frame of the window as a PNG file")
      ->type_name("FILE.png")
      ->check(CLI::Validator([](std::string& v) { return v.empty() ? std::string("needs a file name") : std::string(); }, ""));
  app.add_option("--scene", o.scene, "open the named scene after the first one instead of Splash (a development aid)")
      ->type_name("NAME")
      ->check(CLI::Validator([](std::string& v) { return v.empty() ? std::string("needs a scene name") : std::string(); }, ""));
  app.add_option("--open-url", o.openUrl, "start with a link of the game's URL scheme, as the system hands it over")
      ->type_name("URL");
  app.add_flag("--register-url-scheme", o.registerUrlScheme,
               "make this program the desktop's handler of \"mellowfinch:\" links (a desktop entry and xdg-mime), then exit");
  app.add_flag("--simulated-clock", o.simulatedClock,
               "in a window too, each frame is 1/60 s of game time, as fast as the machine goes (headless runs with --frames always are)");
  app.add_flag("--ui-dump", o.uiDump,
               "print the UI tree after the last frame: path, rectangle, active, raycast target, draw order, text, "
               "sprite, fill, animator state");
  app.add_option("--ui-script", o.uiScript,
                 "run a UI script (tap, wait-for, expect-text...; tools/ui-scripts/) after the first scene; a step "
                 "that cannot be done exits 1 with its line and the reason");
  app.add_flag("--print-clock", o.printClock, "print the clock used (the game server's when one answers, else this machine's), the game day, its boundaries and the texts of Common/OK, then exit");
  app.add_option("--simulate", o.simulate,
                 "run the normal stages headless for SECONDS of game time, one fixed step a frame, and print a report; "
                 "the data folder is not written")
      ->type_name("SECONDS")
      ->check(Orvane::CommandLine::Number(1, kMaxSimulatedSeconds, "seconds"));
  app.add_option("--seed", o.seed, "with --simulate: the app-wide generator's seed")->type_name("N");
  app.add_option("--start-time", o.startTime,
                 "with --simulate: the game clock's start, Unix seconds (default: the stored free offline-claim time, "
                 "else 2026-01-01)")
      ->type_name("UNIX")
      ->check(Orvane::CommandLine::WholeNumber(0, std::numeric_limits<int64_t>::max()));
  app.add_option("--challenge-boss", o.challengeBoss,
                 "with --simulate: press the boss challenge after S seconds of loop mode (default: an idle player's loop)")
      ->type_name("S")
      ->check(Orvane::CommandLine::Number(0, kMaxSimulatedSeconds, "seconds"));
  app.add_option("--away", o.away,
                 "with --simulate: after the battle move the game clock on by SECONDS and list the offline claims then "
                 "possible")
      ->type_name("SECONDS")
      ->check(Orvane::CommandLine::WholeNumber(0, std::numeric_limits<int64_t>::max()));
  app.add_option("--ranking", o.ranking,
                 "with --simulate: first play one ranking battle on ranking stage row ID at the saved class, entered "
                 "nowhere, and print its total damage, class and bonus count")
      ->type_name("ID")
      ->check(Orvane::CommandLine::WholeNumber(1, std::numeric_limits<int32_t>::max()));
  app.add_option("--dungeon", o.dungeon,
                 "with --simulate: one run of that dungeon (gold, matatabi, treasure, bossrush, challenge, "
                 "previouslife), at LEVEL when given, in place of the normal stage")
      ->type_name("KIND[:LEVEL]");
  app.add_flag("--print-state", o.printState, "print the inventory and stage the save files of the data folder give, then exit");
  app.add_flag("--list-notifications", o.listNotifications,
               "print the local notifications posted from the data folder, with their fire times, then exit");
}

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

bool ShouldStop() { return g_stop != 0 || engine::Application::IsQuitRequested(); }

// The scenes a run can load after the first one, in the order --scene lists them. A
// new scene is one line here: the registration, the --scene check and its message all
// read this table.
struct GameSceneEntry {
  std::string name;
  engine::Scenes::Builder build;
  // The game's own flow never loads it; --scene does, and it runs without the server.
  bool development = false;
};

const std::vector<GameSceneEntry>& GameScenes() {
  using Orvane::SceneName;
  using Orvane::SceneNameText;
  static const std::vector<GameSceneEntry> scenes = [] {
    std::vector<GameSceneEntry> list = {
        {std::string(SceneNameText(SceneName::Splash)), &Orvane::Splash::BuildScene},
        {std::string(SceneNameText(SceneName::Prologue)), &Orvane::Startup::BuildPrologueScene},
        {std::string(SceneNameText(SceneName::ResourceCheck)), &Orvane::ResourceCheck::BuildScene},
        {std::string(SceneNameText(SceneName::GameScene)), &Orvane::MainGame::BuildGameScene},
        {std::string(SceneNameText(SceneName::GameLoading)), &Orvane::Startup::BuildTitleScene},
        {kTextCheckScene, &Orvane::TextCheck::BuildScene, true},
        {Orvane::SkillTextCheck::SceneName, &Orvane::SkillTextCheck::BuildScene, true},
        {Orvane::ListCheck::SceneName, &Orvane::ListCheck::BuildScene, true},
        {ui::Gallery::kSceneName, &ui::Gallery::BuildScene, true},
        {Orvane::ComradeDirectionsCheck::SceneName, &Orvane::ComradeDirectionsCheck::BuildScene, true},
    };
#if defined(ORVANE_DEBUG_MENU)
    // It swaps the save with the debug save server's, so it stays out of an installed copy.
    if (platform::config::RunsFromBuildTree())
      list.push_back({Orvane::DebugTopManager::SceneName, &Orvane::DebugTopManager::BuildScene});
#endif
    return list;
  }();
  return scenes;
}

const GameSceneEntry* FindGameScene(const std::string& name) {
  for (const auto& scene : GameScenes())
    if (scene.name == name) return &scene;
  return nullptr;
}

// A development scene runs without the game server: what the request layer would show
// is only logged, and nothing leads back to Splash.
class OfflineNetworkDialogs final : public Orvane::Network::INetworkDialogs {
 public:
  void ShowLoadingDialog() override {}
  void HideLoadingDialog() override {}
  void HideLoadingDialogManual() override {}
  bool IsActiveLoadingDialog() override { return false; }
  void OpenDialog0(const std::string& title, const std::string& body, std::function<void()>) override {
    engine::Log::Info("development scene, no dialog: " + title + ": " + body);
  }
  void OpenDialog2(const std::string& title, const std::string& body, const std::string&, const std::string&,
                   std::function<void(int)>) override {
    engine::Log::Info("development scene, no dialog: " + title + ": " + body);
  }
  void FadeAndLoadSplash() override {}
};

// The game's scenes and start-up hooks are registered here.
void RegisterGame() {
  engine::Scenes::Register(kFirstScene, &Orvane::Startup::BuildFirstScene);
  // App root: created before the first scene, kept across scene loads.
  engine::Engine::AddBeforeFirstSceneLoadHook([] {
    Orvane::Data::DataStore::SetPersistentDataPath(engine::Application::PersistentDataPath());
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
  });
  for (const auto& scene : GameScenes()) engine::Scenes::Register(scene.name, scene.build);
  // The gallery stands below the shell; the kit's page reaches it through its hook.
  ui::Gallery::RegisterPage(Orvane::Kit::kGalleryPageName, &Orvane::Kit::BuildGalleryPage);
}

// Every registered scene a --scene may name, for its error message.
std::string SceneList() {
  std::string list;
  for (const auto& scene : GameScenes()) list += (list.empty() ? "" : ", ") + scene.name;
  return list;
}

// The window's caption: the running scene's name and "Common/OK" in the current
// language and its font, on a backdrop under everything the scenes draw.
class Caption {
 public:
  void Build() {
    auto* root = engine::GameObject::Create("Caption");
    root->DontDestroyOnLoad();
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>()->SetSortingOrder(-1);
    auto* backdrop = engine::GameObject::Create("Backdrop", root)->AddComponent<ui::Image>();
    ui::Stretch(backdrop->GetRectTransform());
    backdrop->SetColor({34 / 255.0f, 40 / 255.0f, 58 / 255.0f, 1});
    backdrop->SetRaycastTarget(false);
    auto* label = engine::GameObject::Create("Label", root)->AddComponent<Orvane::TextEx>();
    label->LabelRect().SetSizeDelta({960, 160});
    label->GetTextLabelEx().SetAlignment(ui::TextAnchor::MiddleCenter);
    label->GetTextLabelEx().SetRaycastTarget(false);
    label->GetTextLabelEx().SetWordWrapping(false);
    label->SetColor({236 / 255.0f, 228 / 255.0f, 200 / 255.0f, 1});
    label->SetAutoSizeType(Orvane::AutoSizeType::Width);
    label->SetMaxSize(84);
    label_ = label;
    root_ = root;
  }
  // Follows the scene and the language once a frame.
  void Update() {
    // The UI draws over the world: a scene with a world camera (the game's battle) shows
    // its field, not the caption.
    if (engine::GameObject* root = root_.Get()) {
      const bool world = ui::Camera::Main() != nullptr;
      if (root->ActiveSelf() == world) root->SetActive(!world);
    }
    Orvane::TextEx* label = label_.Get();
    if (!label) return;
    std::string text = engine::Scenes::ActiveSceneName() + " " + l10n::Localizer::Instance().GetTranslation("Common/OK");
    if (text != label->Text()) label->SetText(std::move(text));
  }

 private:
  engine::Handle<Orvane::TextEx> label_;
  engine::Handle<engine::GameObject> root_;
};

// A --scene goes there in place of Splash: a game scene through the app root's scene
// switching, a development scene straight through the engine.
void StartScene(const std::string& scene) {
  auto* director = Orvane::Director::I();
  if (!director || !director->Scene()) return;
  if (auto name = Orvane::ParseSceneName(scene)) {
    // The title loads the master tables; a start that skips it loads them first.
    // The game scene without the title's master data leads back to the title.
    director->Scene()->AsyncLoadScene(*name);
  } else {
    engine::Scenes::LoadSceneAsync(scene);
  }
}

// The game day and the texts of "Common/OK" for the device's clock.
// The game server's time, when one is set up and answers within a few seconds.
std::optional<int64_t> AskServerTime() {
  if (Orvane::Network::ServerConfig::InvokeUrl().empty()) return std::nullopt;
  engine::Engine probe(engine::EngineOptions{});
  Orvane::Network::Api::TimeOut = 5;
  bool ended = false;
  std::optional<int64_t> time;
  // In the background: a server that does not answer opens no dialog.
  auto subscription = Orvane::Network::Api::AppApi::GetServerTime(true).Subscribe(
      [&](const Orvane::Network::ResultData& r) {
        if (r.HasPayload() && r.JsonObject.contains("time"))
          time = Orvane::Network::AppRestClient::ReadInt64(r.JsonObject["time"]);
      },
      [&](std::exception_ptr) { ended = true; }, [&] { ended = true; });
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!ended && std::chrono::steady_clock::now() < limit) {
    probe.Frame();
    platform::http::HttpService::Get().Wait(std::chrono::milliseconds(5));
  }
  return time;
}

int PrintClock() {
  std::string error;
  if (!platform::l10n::Localizer::Instance().LoadDirectory(config::PackagedDataDir() / "l10n", &error)) {
    std::fprintf(stderr, "orvane: cannot read the translations: %s\n", error.c_str());
    return Orvane::CommandLine::kExitFailure;
  }
  int64_t time = 0;
  if (const auto server = AskServerTime()) {
    time = *server;
    std::printf("%-16sthe game server (%s)\n", "clock", Orvane::Network::ServerConfig::InvokeUrl().c_str());
  } else {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    time = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    std::printf("%-16sthis machine (no game server answered)\n", "clock");
  }
  std::fputs(Orvane::Utility::ClockReport(time).c_str(), stdout);
  return Orvane::CommandLine::kExitOk;
}

// The data folder of a command that only reads it. A folder named on the command line
// must be there (a misspelt one would read as a new player); the default one not made
// yet is a new player. Empty `error` when it can be read.
std::filesystem::path ReadOnlyDataFolder(const Options& options, std::string& error) {
  if (options.dataDir.empty()) return engine::Application::DefaultPersistentDataPath();
  const std::filesystem::path folder = options.dataDir;
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  if (!std::filesystem::exists(status))
    error = "--data-dir " + folder.string() + ": no such folder";
  else if (!std::filesystem::is_directory(status))
    error = "--data-dir " + folder.string() + ": not a folder";
  return folder;
}

// The state a game scene would build from the save files of the data folder, which is
// left unchanged.
int PrintState(const Options& options) {
  std::string error;
  const std::filesystem::path dataDir = ReadOnlyDataFolder(options, error);
  if (!error.empty()) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return Orvane::CommandLine::kExitUsage;
  }
  std::string report;
  const bool exists = std::filesystem::is_directory(dataDir);
  if (!Orvane::ReportStateOfFolder(config::PackagedDataDir(), exists ? dataDir : std::filesystem::path(), report, error)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return Orvane::CommandLine::kExitFailure;
  }
  std::fputs(report.c_str(), stdout);
  return Orvane::CommandLine::kExitOk;
}

// What the system keeps posted for the game: id, fire time (local), state, channel,
// title and text. The data folder is left unchanged.
int ListNotifications(const Options& options) {
  std::string error;
  const std::filesystem::path dataDir = ReadOnlyDataFolder(options, error);
  if (!error.empty()) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    return Orvane::CommandLine::kExitUsage;
  }
  std::vector<platform::os::PostedNotification> posted;
  if (std::filesystem::is_directory(dataDir)) {
    engine::Application::SetPersistentDataPath(dataDir);
    posted = platform::os::LocalNotifications::Posted();
  }
  std::printf("orvane: %zu posted notification%s in %s\n", posted.size(), posted.size() == 1 ? "" : "s",
              dataDir.c_str());
  for (const auto& p : posted)
    std::printf("%d\t%s\t%s\t%s\t%s\t%s\n", p.id, platform::os::FormatTicks(p.notification.fireTime).c_str(),
                p.shown ? "shown" : "scheduled", p.channel.c_str(), p.notification.title.c_str(),
                p.notification.text.c_str());
  return Orvane::CommandLine::kExitOk;
}

// The normal flow headless for the asked game time; the report on standard output,
// the machine-dependent speed on standard error.
int Simulate(const Options& options) {
  Orvane::MainGame::SimulationOptions o;
  o.seconds = *options.simulate;
  std::string folderError;
  o.dataDir = ReadOnlyDataFolder(options, folderError);
  if (!folderError.empty()) {
    std::fprintf(stderr, "orvane: %s\n", folderError.c_str());
    return Orvane::CommandLine::kExitUsage;
  }
  if (options.seed) o.seed = *options.seed;
  o.startTime = options.startTime;
  o.challengeBoss = options.challengeBoss;
  o.away = options.away;
  o.ranking = options.ranking;
  if (!options.dungeon.empty()) {
    int32_t type = 0;
    std::optional<int32_t> level;
    if (!Orvane::MainGame::BattleSimulation::ParseDungeon(options.dungeon, type, level)) {
      std::fprintf(stderr, "orvane: --dungeon: unknown kind or level '%s'\n", options.dungeon.c_str());
      return Orvane::CommandLine::kExitUsage;
    }
    o.dungeon = type;
    o.dungeonLevel = level;
  }
  const auto wallStart = std::chrono::steady_clock::now();
  Orvane::MainGame::BattleSimulation simulation(o);
  std::string error;
  if (!simulation.Open(error)) {
    std::fprintf(stderr, "orvane: --simulate: %s\n", error.c_str());
    return Orvane::CommandLine::kExitFailure;
  }
  const Orvane::MainGame::SimulationReport report = simulation.RunAll();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  for (const std::string& line : report.Lines()) std::printf("%s\n", line.c_str());
  std::fprintf(stderr, "orvane: %.0f simulated seconds per wall second (%.2f s of wall time)\n",
               wall > 0 ? report.simulatedSeconds / wall : 0.0, wall);
  return Orvane::CommandLine::kExitOk;
}

// What the exit record calls the window's state: minimised Cached, unfocused Visible.
int32_t WindowImportance(bool headless) {
  if (headless) return platform::os::Importance::Foreground;
  if (engine::Application::IsPaused()) return platform::os::Importance::Cached;
  return engine::Application::IsFocused() ? platform::os::Importance::Foreground : platform::os::Importance::Visible;
}

// Starts the engine and runs frames until the frame count, a quit or a signal.
int Run(const Options& options) {
  if (!options.scene.empty() && !FindGameScene(options.scene)) {
    std::fprintf(stderr, "orvane: --scene: no scene %s (the scenes: %s)\n", options.scene.c_str(), SceneList().c_str());
    return Orvane::CommandLine::kExitUsage;
  }
  // The save files live there: a folder that cannot be used stops the game before
  // its first frame, reported once.
  const std::filesystem::path dataDir =
      options.dataDir.empty() ? engine::Application::DefaultPersistentDataPath() : std::filesystem::path(options.dataDir);
  if (std::string problem = Orvane::CommandLine::PrepareDataFolder(dataDir); !problem.empty()) {
    std::fprintf(stderr, "orvane: the data folder %s %s\n", dataDir.c_str(), problem.c_str());
    return Orvane::CommandLine::kExitFailure;
  }
  engine::Application::SetPersistentDataPath(dataDir);
  // The save files' key, derived while the window and the first scenes come up.
  Orvane::Data::DataStore::PrepareSaveKey();

  // A game of this data folder already runs: it takes the link, this launch ends.
  platform::os::LinkChannel links(dataDir);
  if (!options.openUrl.empty() && links.HandOver(options.openUrl)) {
    std::printf("orvane: the link went to the running game\n");
    return Orvane::CommandLine::kExitOk;
  }
  // One game per data folder: both would write the same save files.
  std::string lockWhy;
  switch (Orvane::CommandLine::LockDataFolder(dataDir, &lockWhy)) {
    case Orvane::CommandLine::FolderLock::Held:
      break;
    case Orvane::CommandLine::FolderLock::Busy:
      std::fprintf(stderr, "orvane: another Orvane is already running on %s\n", dataDir.c_str());
      return Orvane::CommandLine::kExitFailure;
    case Orvane::CommandLine::FolderLock::Unavailable:
      engine::Log::Warning("the data folder cannot be locked, nothing keeps a second game out: " + lockWhy);
      break;
  }
  if (std::string why; !links.Listen(&why)) engine::Log::Info("no link socket: " + why);

  // The exit record of this run: SIGINT and SIGTERM are noted, then stop the game.
  platform::os::ExitRecordOptions exitOptions;
  exitOptions.onTerminate = OnSignal;
  if (std::string why; !platform::os::ExitRecords::Begin(dataDir, exitOptions, &why)) {
    engine::Log::Warning("no exit record: " + why);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
  }

  std::string error;
  // The backend: a window unless asked for none or none can be opened.
  std::unique_ptr<ui::Backend> backend;
  if (!options.headless) {
    sdl::WindowOptions window;
    window.spriteFile = &SpriteFile;
    backend = sdl::SdlBackend::Open(window, &error);
    if (!backend) std::fprintf(stderr, "orvane: no window (%s); running headless\n", error.c_str());
  }
  if (!backend) backend = std::make_unique<ui::HeadlessBackend>();
  const bool headless = dynamic_cast<ui::HeadlessBackend*>(backend.get()) != nullptr;
  if (headless && !options.frames)
    std::fprintf(stderr, "orvane: running headless in real time until interrupted (Ctrl-C); --frames N stops after N frames\n");

  // Headless runs with a frame count are simulations: a manual clock moves exactly
  // 1/60 s a frame, as fast as the machine goes.
  engine::EngineOptions engineOptions = engine::EngineOptions::FromSettings();
  std::shared_ptr<engine::ManualClock> simulated;
  if ((headless && options.frames) || options.simulatedClock) {
    simulated = std::make_shared<engine::ManualClock>();
    engineOptions.clock = simulated;
  }
  // Sound goes with the window; without a device the game plays on silent.
  std::unique_ptr<sdl::AudioRenderer> audioRenderer;
  if (!headless) {
    audioRenderer = sdl::AudioRenderer::Open(&error);
    if (!audioRenderer) std::fprintf(stderr, "orvane: no sound (%s)\n", error.c_str());
  }
  engine::Engine eng(engineOptions);
  if (audioRenderer) audio::EngineAudio::Current().SetBackend(audioRenderer.get());

  RegisterGame();
  if (const GameSceneEntry* scene = FindGameScene(options.scene); scene && scene->development)
    Orvane::Network::SetNetworkDialogs(std::make_shared<OfflineNetworkDialogs>());
  if (!options.openUrl.empty()) platform::os::SetLaunchDeepLink(options.openUrl);
  eng.Boot(kFirstScene);
  // In the window the store asks the player over the game, with the product's title
  // and price; headless runs answer from the setting sdk.store.outcome.
  if (!headless) {
    platform::sdk::SetPurchasePrompt([](const platform::sdk::Product& product, std::function<void(bool)> answer) {
      Orvane::Director* director = Orvane::Director::I();
      if (director == nullptr || director->Dialog() == nullptr) {
        answer(false);
        return;
      }
      director->Dialog()->OpenDialog2(product.metadata.localizedTitle, product.metadata.localizedPriceString,
                                      Orvane::ScriptLocalization::Common::No(), Orvane::ScriptLocalization::Common::Yes(),
                                      true, true, [answer](bool yes) { answer(yes); });
    });
  }
  // The ad, consent and offerwall stand-ins show their forms over the game.
  if (!headless) Orvane::InstallWindowedSdkForms();
  if (auto* director = Orvane::Director::I()) {
    for (const auto& line : director->ManagerNames()) std::printf("orvane: app root %s\n", line.c_str());
  }
  // Until an account exists (its creation stores the player's language), the texts
  // follow the system's language.
  if (auto* director = Orvane::Director::I(); director && director->Font() && !Orvane::Data::DataStore::User::LoadCreateComplete())
    director->Font()->SetFont(Orvane::Define::GetSystemLocalizeType());
  Caption caption;
  caption.Build();
  // The scenes the run goes through, in order, for headless runs and their checks.
  std::vector<std::string> scenesRan;
  const uint64_t sceneWatch = engine::Scenes::SceneLoaded().Connect([&scenesRan](engine::Scene&) {
    const std::string name = engine::Scenes::ActiveSceneName();
    if (name != kFirstScene) scenesRan.push_back(name);
  });
  if (!options.scene.empty())
    Orvane::Startup::FirstSceneManager::SetHandOver([scene = options.scene] { StartScene(scene); });

  ui::UiScript script;
  ui::UiScript::Extras scriptSteps;
#if defined(ORVANE_DEBUG_MENU)
  // Hands state over that no save carries; a debug aid, so not in a release build.
  scriptSteps.emplace("set-mission", Orvane::MainGame::UI::CostumeMissionStep());
#endif
  if (!options.uiScript.empty() && !ui::UiScript::Load(options.uiScript, script, &error, scriptSteps)) {
    std::fprintf(stderr, "orvane: --ui-script: %s\n", error.c_str());
    eng.Shutdown();
    platform::os::ExitRecords::End();
    return Orvane::CommandLine::kExitUsage;
  }

  // Native sizes of images come from the sprites' files.
  ui::Image::SetSpriteSizeLookup(&SpriteSize);

  int64_t frames = 0;
  // Kept from frame to frame: a steady frame's list reuses its room.
  ui::DrawList frame;
  auto nextFrame = std::chrono::steady_clock::now();
  const auto runFrame = [&] {
    backend->PumpEvents(eng.GetWorld());
    links.Poll();
    if (simulated) {
      simulated->SetNanos((frames + 1) * engine::kNanosPerSecond / kSimulatedFramesPerSecond);
    } else {
      // Real time: hold the target frame rate.
      int fps = engine::Time::TargetFrameRate();
      if (fps > 0) {
        nextFrame += std::chrono::nanoseconds(engine::kNanosPerSecond / fps);
        auto now = std::chrono::steady_clock::now();
        if (nextFrame > now)
          std::this_thread::sleep_until(nextFrame);
        else
          nextFrame = now;
      }
    }
    eng.Frame();
    platform::os::ExitRecords::SetImportance(WindowImportance(headless));
    caption.Update();
    ui::BuildDrawList(frame);
    auto* director = Orvane::Director::I();
    platform::os::LocalNotifications::DrawBanner(
        frame, director && director->Font() ? std::string_view(director->Font()->FontAssetName()) : std::string_view());
    backend->Present(frame);
    ++frames;
  };
  int status = Orvane::CommandLine::kExitOk;
  if (!options.uiScript.empty()) {
    ui::TestDriver driver(runFrame);
    ui::UiScript::Hooks hooks;
    hooks.print = [](const std::string& text) { std::fputs(text.c_str(), stdout); };
    hooks.screenshot = [&](const std::string& file, std::string* why) {
      if (headless) {
        std::printf("orvane: ui script: no screenshot %s headless\n", file.c_str());
        return true;
      }
      return backend->Screenshot(file, why);
    };
    const ui::UiScript::Outcome outcome = script.Run(driver, hooks);
    if (!outcome.ok) {
      std::fprintf(stderr, "orvane: %s:%d: %s\n", options.uiScript.c_str(), outcome.line, outcome.reason.c_str());
      status = Orvane::CommandLine::kExitFailure;
    } else {
      std::printf("orvane: ui script %s done after %lld frames\n", options.uiScript.c_str(), static_cast<long long>(frames));
    }
  }
  while (status == Orvane::CommandLine::kExitOk && !ShouldStop() && (!options.frames || frames < *options.frames)) runFrame();

  std::string scene = engine::Scenes::ActiveSceneName();
  double gameTime = engine::Time::GameTime();
  if (!options.screenshot.empty()) {
    if (headless) {
      std::fprintf(stderr, "orvane: --screenshot needs a window; none was written\n");
      status = Orvane::CommandLine::kExitFailure;
    } else if (!backend->Screenshot(options.screenshot, &error)) {
      std::fprintf(stderr, "orvane: %s\n", error.c_str());
      status = Orvane::CommandLine::kExitFailure;
    }
  }
  // Where the game scene stood when the run ended.
  if (auto* object = engine::GameObject::Find("MainGameManager"))
    if (auto* game = object->GetComponent<Orvane::MainGame::MainGameManager>())
      std::printf("orvane: game scene: %s\n", game->ReportLine().c_str());
  if (options.uiDump) {
    std::printf("orvane: ui tree after frame %lld\n", static_cast<long long>(frames));
    const std::string tree = ui::DumpTree();
    std::fputs(tree.empty() ? "(no UI elements)\n" : tree.c_str(), stdout);
  }
  // The run's end is the app quitting, as a closed window is: the game scene keeps its
  // state locally and starts no request that the teardown could never finish.
  engine::Application::Quit();
  eng.Shutdown();
  platform::os::ExitRecords::End();
  engine::Scenes::SceneLoaded().Disconnect(sceneWatch);
  std::string ran;
  for (const std::string& name : scenesRan) ran += (ran.empty() ? "" : ", ") + name;
  std::printf("orvane: scenes run: %s\n", ran.empty() ? "(none)" : ran.c_str());
  std::printf("orvane: ran scene %s for %lld frames, %.2f s of game time (%s)\n", scene.c_str(),
              static_cast<long long>(frames), gameTime, headless ? "headless" : "window");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The dialogs reach the web pages and the review flow through hooks the shell owns.
  Orvane::InstallShellServiceHooks();
  Orvane::CommandLine::Program program("orvane", "Orvane, an idle battle game: in a window, or headless.");
  Options options;
  AddOptions(program.App(), options);
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure({.needsSecrets = !options.printClock && !options.listNotifications})) return *exit;
  if (options.printClock) return PrintClock();
  if (options.printState) return PrintState(options);
  if (options.listNotifications) return ListNotifications(options);
  if (!options.simulate && (options.seed || options.startTime || options.challengeBoss || options.away || options.ranking ||
                            !options.dungeon.empty())) {
    program.Report("--seed, --start-time, --challenge-boss, --away, --ranking and --dungeon go with --simulate");
    return Orvane::CommandLine::kExitUsage;
  }
  if (options.simulate) return Simulate(options);
  if (options.registerUrlScheme) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string error;
    if (ec || !platform::os::RegisterUrlScheme(self, "mellowfinch", &error)) {
      program.Report(ec ? "cannot find this program's own path" : error);
      return Orvane::CommandLine::kExitFailure;
    }
    std::printf("orvane: \"mellowfinch:\" links now open %s (%s)\n", self.c_str(),
                platform::os::UrlSchemeEntryFile().c_str());
    return Orvane::CommandLine::kExitOk;
  }
  return Run(options);
}
