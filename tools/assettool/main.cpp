// assettool preload [SAVE-DIR]: starts the app root in a headless engine, loads the
// default master data, registers what the game scene needs as the resource-check
// scene does, runs the queue and prints the registered, loaded and missing keys and
// the rig cache's lists. The player is the one of the save files in SAVE-DIR (left
// unchanged); without it, a new player in a temporary folder. Exit 1 when a rig is
// missing or the master data does not load.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "shell/Director.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "store/DataStore.h"
#include "store/master/MasterDataManager.h"

namespace fs = std::filesystem;

namespace {

// Matches the folder name anywhere in the key, so a key with a path in front of it counts too. The
// result decides whether a missing key makes the run fail.
bool IsRigKey(const std::string& key) { return key.find("Rig/") != std::string::npos; }

// Takes the keys by value because it sorts them; the caller's list keeps its order, and two runs
// can be compared line by line.
void PrintKeys(const char* title, std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  std::printf("%s: %zu\n", title, keys.size());
  for (const auto& k : keys) std::printf("  %s\n", k.c_str());
}

void PrintRigs(const char* title, const std::vector<Orvane::RigDataAssetManager::RigData>& list) {
  std::printf("%s: %zu\n", title, list.size());
  for (const auto& rig : list) {
    std::printf("  %s/%s%s\n", rig.FoldierFileName.first.c_str(), rig.FoldierFileName.second.c_str(),
                rig.IsUse ? " (in use)" : "");
  }
}

// Runs frames of a manual clock until `done` or a frame budget runs out.
template <class Done>
bool RunUntil(platform::engine::Engine& engine, platform::engine::ManualClock& clock, Done done) {
  // The condition is tested before a frame is run, so one that already holds costs no frame. The
  // budget is 10000 frames of 1/60 s, about 167 s on the manual clock, and the last call below
  // catches a condition met in the final frame.
  for (int frame = 0; frame < 10000 && !done(); ++frame) {
    clock.AdvanceSeconds(1.0 / 60);
    engine.Frame();
  }
  return done();
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("assettool", "Runs the game scene's preload headless and lists what it loads.");
  CLI::App& app = program.App();
  app.require_subcommand(1);
  CLI::App* preload = app.add_subcommand("preload", "registers and loads what the game scene needs, lists the keys and rigs");
  std::string saveDir;
  preload->add_option("SAVE-DIR", saveDir, "the player's save folder (left unchanged; default: a new player)");
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure({.needsSecrets = true})) return *exit;

  // The player's files are copied aside, so nothing the run writes reaches them.
  const fs::path folder =
      fs::temp_directory_path() / ("orvane_assettool_" + std::to_string(static_cast<long long>(::getpid())));
  // The overloads that take an error code report failures there instead of throwing. The folder is
  // cleared first because a process id can come round again and an earlier run may have left files
  // under the same name.
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  if (!saveDir.empty()) {
    if (!fs::is_directory(saveDir)) return program.UsageError(saveDir + " is not a folder");
    // Copying one folder onto an existing one copies its contents, so the save files land directly
    // in the temporary folder and not in a subfolder.
    fs::copy(saveDir, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
      program.Report("cannot copy " + saveDir + ": " + ec.message());
      return Orvane::CommandLine::kExitFailure;
    }
  }

  int status = 0;
  {
    // The block ends the engine and everything declared beside it before the temporary folder is
    // removed at the bottom.
    auto clock = std::make_shared<platform::engine::ManualClock>();
    platform::engine::EngineOptions options;
    options.clock = clock;
    platform::engine::Engine engine(options);
    // The paths and the hook have to be in place before Boot, since the hook creates the app root
    // while the first scene loads. Set later, they would come too late for whatever the root reads
    // at its start.
    platform::engine::Application::SetPersistentDataPath(folder);
    Orvane::Data::DataStore::SetPersistentDataPath(folder);
    platform::engine::Scenes::Register("Headless", [](platform::engine::Scene&) {});
    platform::engine::Engine::AddBeforeFirstSceneLoadHook([] { Orvane::Director::OnBeforeSceneLoadRuntimeMethod(); });
    engine.Boot("Headless");

    Orvane::Director* director = Orvane::Director::I();
    Orvane::ResourceManager& resources = *director->Resource();
    Orvane::Utility::MasterDataManager& master = *director->MasterData();
    // Set by the success and the error callback alike, so it means that the load has answered, not
    // that it worked. IsLoadMasterData makes that distinction below.
    bool masterDone = false;
    master.LoadMasterData(
        resources, [&] { masterDone = true; },
        [&](const std::vector<Orvane::Utility::MasterDataLoadError>& errors) {
          for (const auto& e : errors) std::fprintf(stderr, "assettool: %s: %s\n", e.tableName.c_str(), e.message.c_str());
          masterDone = true;
        });
    if (!RunUntil(engine, *clock, [&] { return masterDone; }) || !master.IsLoadMasterData()) {
      std::fprintf(stderr, "assettool: the master data did not load\n");
      status = 1;
    } else {
      resources.GameNecessaryResourceRegister();
      // Taken before StartLoad, while the queue is still full. One key can be queued more than
      // once: A, B, A would print as 3 entries, 2 keys.
      const auto registered = resources.QueuedKeys();
      const std::set<std::string> distinct(registered.begin(), registered.end());
      bool complete = false;
      // The callback is set before the load starts, so a queue that finishes at once is still
      // noticed.
      resources.SetCompleteAll([&] { complete = true; });
      resources.StartLoad();
      if (!RunUntil(engine, *clock, [&] { return complete; })) {
        std::fprintf(stderr, "assettool: the queue did not run empty\n");
        // The lists are printed all the same, to show how far the queue came. A key that was never
        // reached appears under the registered ones but neither as loaded nor as missing.
        status = 1;
      }

      std::vector<std::string> loaded;
      std::vector<std::string> missing;
      int missingRigs = 0;
      for (const auto& key : resources.LoadedKeys()) {
        // The resource manager also lists keys whose load finished without an asset, so the data
        // itself decides between loaded and missing.
        if (resources.GetData<platform::assets::Asset>(key)) {
          loaded.push_back(key);
        } else {
          missing.push_back(key);
          if (IsRigKey(key)) ++missingRigs;
        }
      }
      std::printf("registered: %zu entries, %zu keys\n", registered.size(), distinct.size());
      for (const auto& k : distinct) std::printf("  %s\n", k.c_str());
      PrintKeys("loaded", loaded);
      PrintKeys("missing", missing);
      PrintRigs("battle-unit rigs", director->RigDataAsset()->BattleUnitRigDataList());
      PrintRigs("character-direction rigs", director->RigDataAsset()->CharacterDirectionRigDataList());
      std::printf("missing rigs: %d\n", missingRigs);
      // Other missing keys are listed without changing the exit code. The status is only ever
      // raised here, so a failure from the queue above is kept.
      if (missingRigs > 0) status = 1;
    }
    engine.Shutdown();
  }
  fs::remove_all(folder, ec);
  return status;
}
