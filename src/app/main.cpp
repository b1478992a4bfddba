// The executable: reads the command line and the build settings, starts the engine in a
// window (or headless), loads the first scene and runs frames until told to stop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Localizer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Backend.h"
#include "platform/ui/DrawList.h"
#include "core/ClockReport.h"
#include "net/AppRestClient.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "shell/Director.h"
#include "store/DataStore.h"

namespace {

using namespace platform;

// The scene the engine opens first; it hands over to Splash once the game's start-up
// code registers it.
constexpr const char* kFirstScene = "FirstScene";
// Headless runs with a frame count simulate this frame length, so 600 frames are 10 s.
constexpr int64_t kSimulatedFramesPerSecond = 60;

struct Options {
  bool headless = false;
  bool printClock = false;
  std::optional<int64_t> frames;
  std::string dataDir;
  std::string settingsFile;
  std::string screenshot;
  std::vector<std::string> overrides;
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: orvane [--headless] [--frames N] [--data-dir DIR] [--settings FILE] [--set key=value]...\n"
               "              [--screenshot FILE.png] [--print-clock]\n"
               "  --headless        run without a window\n"
               "  --print-clock     print the game day, its boundaries and the texts of Common/OK, then exit\n"
               "  --frames N        stop after N frames (headless: 1/60 s of game time each)\n"
               "  --data-dir DIR    folder of the save files\n"
               "  --settings FILE   build settings file (default: config/settings.json)\n"
               "  --set key=value   override one build setting\n"
               "  --screenshot FILE write the last frame of the window as a PNG file\n");
}

// Fills options; on a bad command line returns false with a message.
bool Parse(int argc, char** argv, Options& o, std::string& error, bool& help) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool inlineValue = false;
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos && arg != "--set") {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    auto takeValue = [&](const char* name) -> bool {
      if (inlineValue) return true;
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--print-clock") {
      if (inlineValue) {
        error = "--print-clock takes no value";
        return false;
      }
      o.printClock = true;
    } else if (arg == "--headless") {
      if (inlineValue) {
        error = "--headless takes no value";
        return false;
      }
      o.headless = true;
    } else if (arg == "--frames") {
      if (!takeValue("--frames")) return false;
      char* end = nullptr;
      errno = 0;
      long long n = std::strtoll(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || errno == ERANGE || n < 0) {
        error = "--frames needs a whole number of frames, not '" + value + "'";
        return false;
      }
      o.frames = n;
    } else if (arg == "--data-dir") {
      if (!takeValue("--data-dir")) return false;
      if (value.empty()) {
        error = "--data-dir needs a folder";
        return false;
      }
      o.dataDir = value;
    } else if (arg == "--settings") {
      if (!takeValue("--settings")) return false;
      o.settingsFile = value;
    } else if (arg == "--screenshot") {
      if (!takeValue("--screenshot")) return false;
      if (value.empty()) {
        error = "--screenshot needs a file name";
        return false;
      }
      o.screenshot = value;
    } else if (arg == "--set") {
      if (!takeValue("--set")) return false;
      o.overrides.push_back(value);
    } else {
      error = "unknown option '" + std::string(argv[i]) + "'";
      return false;
    }
  }
  return true;
}

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

bool ShouldStop() { return g_stop != 0 || engine::Application::IsQuitRequested(); }

// The game's scenes and start-up hooks are registered here.
void RegisterGame() {
  engine::Scenes::Register(kFirstScene, [](engine::Scene&) {});
  // App root: created before the first scene, kept across scene loads. The game's five
  // scenes are empty until their subsystems build them.
  engine::Engine::AddBeforeFirstSceneLoadHook([] {
    // No game server client yet: the device's clock answers the time request.
    Orvane::Network::AppRestClient::SetTransport(Orvane::Network::AppRestClient::LocalClockTransport());
    Orvane::Data::DataStore::SetPersistentDataPath(engine::Application::PersistentDataPath());
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
  });
  for (auto name : {Orvane::SceneName::Splash, Orvane::SceneName::Prologue, Orvane::SceneName::ResourceCheck,
                    Orvane::SceneName::GameScene, Orvane::SceneName::GameLoading})
    engine::Scenes::Register(std::string(Orvane::SceneNameText(name)), [](engine::Scene&) {});
}

// The frame's draw list: the scene's own, over a backdrop captioned with the scene's name.
ui::DrawList FrameDrawList() {
  ui::DrawList scene = ui::BuildDrawList();
  ui::DrawList list;
  list.SetLogicalSize(scene.LogicalWidth(), scene.LogicalHeight());
  const engine::Rect field{0, 0, static_cast<float>(list.LogicalWidth()), static_cast<float>(list.LogicalHeight())};
  list.AddRect(field, {34 / 255.0f, 40 / 255.0f, 58 / 255.0f, 1});
  list.AddText(field, engine::Scenes::ActiveSceneName(), 84, {236 / 255.0f, 228 / 255.0f, 200 / 255.0f, 1});
  for (const auto& c : scene.Commands()) {
    if (c.kind == ui::DrawCommand::Kind::Rect) list.AddRect(c.rect, c.color, c.path);
    if (c.kind == ui::DrawCommand::Kind::Sprite) list.AddSprite(c.rect, c.sprite, c.color, c.path);
  }
  return list;
}

// The first scene hands over to Splash through the app root's scene switching.
void StartGame() {
  if (auto* director = Orvane::Director::I(); director && director->Scene())
    director->Scene()->AsyncLoadScene(Orvane::SceneName::Splash);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  bool help = false;
  if (!Parse(argc, argv, options, error, help)) {
    std::fprintf(stderr, "orvane: %s\n", error.c_str());
    PrintUsage(stderr);
    return 2;
  }
  if (help) {
    PrintUsage(stdout);
    return 0;
  }

  auto& settings = config::Settings::Instance();
  if (!options.settingsFile.empty()) {
    if (!settings.LoadFile(options.settingsFile, &error)) {
      std::fprintf(stderr, "orvane: cannot read the settings file: %s\n", error.c_str());
      return 2;
    }
  } else if (!settings.LoadFile(config::DefaultSettingsPath(), &error)) {
    std::fprintf(stderr, "orvane: no settings file (%s); using built-in defaults\n", error.c_str());
  }
  settings.ApplyEnvironment();
  for (const auto& assignment : options.overrides) {
    if (!settings.ApplyOverride(assignment, &error)) {
      std::fprintf(stderr, "orvane: %s\n", error.c_str());
      return 2;
    }
  }
  if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);

  if (options.printClock) {
    if (!platform::l10n::Localizer::Instance().LoadDirectory(config::PackagedDataDir() / "l10n", &error)) {
      std::fprintf(stderr, "orvane: cannot read the translations: %s\n", error.c_str());
      return 1;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fputs(Orvane::Utility::ClockReport(std::chrono::duration_cast<std::chrono::seconds>(now).count()).c_str(),
               stdout);
    return 0;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // The backend: a window unless asked for none or none can be opened.
  std::unique_ptr<ui::Backend> backend;
  if (!options.headless) {
    backend = sdl::SdlBackend::Open({}, &error);
    if (!backend) std::fprintf(stderr, "orvane: no window (%s); running headless\n", error.c_str());
  }
  if (!backend) backend = std::make_unique<ui::HeadlessBackend>();
  const bool headless = dynamic_cast<ui::HeadlessBackend*>(backend.get()) != nullptr;

  // Headless runs with a frame count are simulations: a manual clock moves exactly
  // 1/60 s a frame, as fast as the machine goes.
  engine::EngineOptions engineOptions = engine::EngineOptions::FromSettings();
  std::shared_ptr<engine::ManualClock> simulated;
  if (headless && options.frames) {
    simulated = std::make_shared<engine::ManualClock>();
    engineOptions.clock = simulated;
  }
  engine::Engine eng(engineOptions);

  RegisterGame();
  eng.Boot(kFirstScene);
  if (auto* director = Orvane::Director::I()) {
    for (const auto& line : director->ManagerNames()) std::printf("orvane: app root %s\n", line.c_str());
  }
  StartGame();

  int64_t frames = 0;
  auto nextFrame = std::chrono::steady_clock::now();
  while (!ShouldStop() && (!options.frames || frames < *options.frames)) {
    backend->PumpEvents(eng.GetWorld());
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
    backend->Present(FrameDrawList());
    ++frames;
  }

  std::string scene = engine::Scenes::ActiveSceneName();
  double gameTime = engine::Time::GameTime();
  int status = 0;
  if (!options.screenshot.empty()) {
    if (headless) {
      std::fprintf(stderr, "orvane: --screenshot needs a window; none was written\n");
      status = 1;
    } else if (!backend->Screenshot(options.screenshot, &error)) {
      status = 1;
    }
  }
  eng.Shutdown();
  std::printf("orvane: ran scene %s for %lld frames, %.2f s of game time (%s)\n", scene.c_str(),
              static_cast<long long>(frames), gameTime, headless ? "headless" : "window");
  return status;
}
