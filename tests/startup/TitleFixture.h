#pragma once
// The title scene against a loopback server in-process: the app root, the scenes of the
// start-up road (the game scene an empty stand-in that only records its load), English
// texts, a recording stand-in for the request layer's dialogs, and frames of 1/60 s
// pumped with the server's replies.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "gameserver/AppArea.h"
#include "net/NetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/http/HttpService.h"
#include "platform/ui/TestDriver.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/ResourceCheckManager.h"
#include "shell/SplashManager.h"
#include "startup/title/GameLoadingManager.h"
#include "startup/title/PrologueManager.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "startup/title/LoginChain.h"

namespace orvane_test {

class TitleFixture : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    using platform::engine::Scenes;
    Scenes::Register("Splash", &Orvane::Splash::BuildScene);
    Scenes::Register("GameLoading", &Orvane::Startup::BuildTitleScene);
    Scenes::Register("ResourceCheck", &Orvane::ResourceCheck::BuildScene);
    Scenes::Register("Prologue", &Orvane::Startup::BuildPrologueScene);
    Scenes::Register("GameScene", [](platform::engine::Scene&) {});
    loaded_ = Scenes::SceneLoaded().Connect([this](platform::engine::Scene&) { scenes.push_back(Scenes::ActiveSceneName()); });
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
    director = Orvane::Director::I();
    ASSERT_NE(director, nullptr);
  }
  void TearDown() override {
    platform::engine::Scenes::SceneLoaded().Disconnect(loaded_);
    NetFixture::TearDown();
  }

  // Frames of 1/60 s with the server's replies between them, until done() holds or a
  // minute of real time passes (the server answers from its own thread, which a busy
  // machine can starve for many seconds).
  bool RunUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) {
        // A caller that ignores the result has waited the whole limit: name it.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "RunUntil: gave up after 60 s in %s.%s\n", test ? test->test_suite_name() : "?",
                     test ? test->name() : "?");
        return false;
      }
      Step();
      platform::http::HttpService::Get().Wait(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Frames of 1/60 s for the given game seconds, the server's replies between them.
  void RunFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      platform::http::HttpService::Get().Wait(std::chrono::milliseconds(1));
    }
  }

  static Orvane::GameLoadingManager* Title() {
    platform::engine::GameObject* o = platform::ui::TestDriver::FindObject("TitleCanvas");
    return o ? o->GetComponent<Orvane::GameLoadingManager>() : nullptr;
  }
  // A visit of the title, as Splash starts it.
  Orvane::GameLoadingManager* OpenTitle() {
    const int before = Loads("GameLoading");
    director->Scene()->LoadScene(Orvane::SceneName::GameLoading);
    EXPECT_TRUE(RunUntil([&] { return Loads("GameLoading") > before && Title() != nullptr; }));
    return Title();
  }
  // The lost reply's retry dialog, answered by giving up (back to the top); false when
  // none opened.
  bool GiveUpRetry() {
    if (!dialogs->pendingRetry) return false;
    auto answer = std::move(dialogs->pendingRetry);
    dialogs->pendingRetry = nullptr;
    answer(1);
    return true;
  }

  // The title's gauge has finished, or a step failed.
  bool WaitForTap() {
    return RunUntil([] { return Title() != nullptr && Title()->IsLoadComplete(); });
  }

  // A completed account made by the same code as the title's creation; its user id.
  std::string MakeAccount() {
    bool loaded = false;
    Orvane::Startup::LoadMasterData([&] { loaded = true; });
    EXPECT_TRUE(RunUntil([&] { return loaded; })) << "the master tables did not load";
    auto task = Orvane::Startup::CreateAccount(*director->MasterData(), {});
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    const auto result = task.Result();
    EXPECT_TRUE(result.first) << "the account was not made: " << result.second;
    dialogs->HideLoadingDialogManual();
    return Orvane::Data::DataStore::User::LoadUserId().value_or("");
  }

  static gameserver::Fault FaultOn(std::string path, int status, int code, int count = -1) {
    gameserver::Fault f;
    f.path = std::move(path);
    f.status = status;
    f.body = "{\"errCode\":" + std::to_string(code) + "}";
    f.count = count;
    return f;
  }
  static gameserver::Fault DropOn(std::string path, int count = 1) {
    gameserver::Fault f;
    f.path = std::move(path);
    f.drop = true;
    f.count = count;
    return f;
  }

  platform::ui::TestDriver::Result Tap(const std::string& path) {
    platform::ui::TestDriver driver([this] { Step(); });
    // A button's press animation covers the screen for a moment.
    RunUntil([&] { return driver.WhyUnreachable(path).empty(); });
    return driver.Tap(path);
  }
  bool Reachable(const std::string& path) {
    platform::ui::TestDriver driver;
    return driver.WhyUnreachable(path).empty();
  }
  bool WaitReachable(const std::string& path) { return RunUntil([&] { return Reachable(path); }); }

  // The open dialogs of the app root with that title.
  std::vector<Orvane::StandardCommonDialog*> DialogsTitled(const std::string& title) const {
    std::vector<Orvane::StandardCommonDialog*> found;
    for (Orvane::BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<Orvane::StandardCommonDialog*>(d); s && s->TitleText() && s->TitleText()->Text() == title)
        found.push_back(s);
    return found;
  }

  int Loads(const std::string& scene) const {
    int n = 0;
    for (const auto& s : scenes) n += s == scene;
    return n;
  }

  // The title's path to the dialogs it owns.
  static std::string TitleDialog(const std::string& rest) { return "TitleCanvas/Dialogs/" + rest; }

  Orvane::Director* director = nullptr;
  std::vector<std::string> scenes;

 private:
  uint64_t loaded_ = 0;
};

}  // namespace orvane_test
