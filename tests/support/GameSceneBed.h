#pragma once
// The game scene over a headless engine: the app root, the packaged master data loaded
// as the title loads it, a temporary data folder, the loopback game server in-process,
// the manual clock, English texts, recorders of the request layer's dialogs and of the
// scenes the game asks for, and the scene built by its own builder.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameserver/Loopback.h"
#include "maingame/scene/GameScene.h"
#include "net/NetworkDialogs.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/Offerwall.h"
#include "platform/sdk/StorePurchasing.h"
#include "support/ScriptRoad.h"
#include "support/TestBed.h"

namespace Orvane {
class Director;
class PlayerDataManager;
}  // namespace Orvane
namespace Orvane::MainGame {
class MainGameManager;
}

namespace orvane_test {

// What the request layer asked of its dialogs; the network dialog closes at once.
class SceneNetworkDialogs : public Orvane::Network::INetworkDialogs {
 public:
  struct Opened {
    std::string title;
    std::string body;
  };
  std::vector<Opened> opened;
  int splashLoads = 0;
  void ShowLoadingDialog() override {}
  void HideLoadingDialog() override {}
  void HideLoadingDialogManual() override {}
  bool IsActiveLoadingDialog() override { return false; }
  void OpenDialog0(const std::string& title, const std::string& body, std::function<void()> onClosed) override {
    opened.push_back({title, body});
    if (onClosed) onClosed();
  }
  void OpenDialog2(const std::string& title, const std::string& body, const std::string&, const std::string&,
                   std::function<void(int)>) override {
    opened.push_back({title, body});
  }
  void FadeAndLoadSplash() override { ++splashLoads; }
};

class GameSceneBed : public TestBed {
 protected:
  GameSceneBed() : TestBed(false) {}
  void SetUp() override;
  void TearDown() override;

  // The packaged master data loaded into the app root, as the title does.
  void LoadMasterData();
  // An account on the loopback server, made as the title makes it.
  std::string MakeAccount();
  // Loads GameScene through the engine and runs frames until it is built.
  Orvane::MainGame::GameSceneParts& OpenGameScene(Orvane::MainGame::GameSceneOptions options = {});

  // Records the tutorials that take the screen complete in the save (completeTutorials).
  void CompleteTutorials();

  // The SDK stand-ins' outcomes for this test in place of the settings (the store's
  // purchases in order, the consent answers, the offerwall's); TearDown clears them.
  platform::sdk::StoreScript& StoreOutcomes();
  platform::sdk::ConsentScript& ConsentOutcomes();
  platform::sdk::OfferwallScript& OfferwallOutcomes();
  // The rewarded video's load and show outcomes ("fill" | "nofill", "earned" | "closed" |
  // "failopen"), and its network chosen as the title chooses it; runs until it loaded.
  void ScriptRewardedVideo(const std::string& load, const std::string& show);
  // Frames until the stand-ins have answered everything asked of them so far.
  void FlushStandIns();

  // Frames of 1/60 s with the server's replies between them, until done() holds or two
  // minutes of real time pass.
  bool RunUntil(const std::function<bool()>& done);
  // Frames of 1/60 s for the given game seconds, the server's replies between them.
  void RunFor(double seconds);
  // A frame of `seconds`, then the server's replies.
  void Frame(double seconds);
  // Plays tools/ui-scripts/NAME through the UI test driver, a frame of 1/60 s a driver
  // frame, from the first line that starts with `from` on (all of it when empty).
  ::testing::AssertionResult PlayRoad(const std::string& name, const std::string& from = {},
                                      const std::string& treeFilter = {});
  // Steps the test writes itself, played the same way; `label` names them in a failure.
  ::testing::AssertionResult PlaySteps(const std::string& label, const std::string& steps);
  // The same as PlayRoad, with the stand-ins' answers flushed before every frame.
  ::testing::AssertionResult PlayRoadWithStandIns(const std::string& name, const std::string& treeFilter = {});
  // The save files as a fresh state reads them, once the scene has saved.
  std::unique_ptr<Orvane::PlayerDataManager> ReadBack();

  Orvane::MainGame::MainGameManager& Manager() const { return *parts.manager; }
  Orvane::PlayerDataManager& Player() const;
  gameserver::GameServer& Server() { return server->Server(); }
  // Request paths the server saw so far that end with `suffix`.
  int Requests(const std::string& suffix);
  // Every save file of the data folder with its size and write time: a save shows as a
  // change even with the same contents.
  std::map<std::string, std::string> SaveFiles() const;
  // How often the game asked for a scene.
  int Loads(const std::string& scene) const;

  // The tutorials that take the screen start recorded complete, so the roads of the other
  // screens run as they did before the tutorial; the tutorial's own suites turn it off.
  bool completeTutorials = true;

  std::unique_ptr<gameserver::LoopbackServer> server;
  std::shared_ptr<SceneNetworkDialogs> dialogs;
  Orvane::Director* director = nullptr;
  Orvane::MainGame::GameSceneParts parts;
  std::vector<std::string> scenes;
  static constexpr int64_t kStartTime = 1767225600;  // 2026-01-01 00:00 UTC

 private:
  uint64_t loaded_ = 0;
  Orvane::MainGame::GameSceneOptions options_;
};

}  // namespace orvane_test
