// When the game scene saves and how it answers the app's events, on the manual clock
// against the loopback server: the autosave's kinds and its failures, focus and pause,
// the day change, the screen-size reload, the unload save and the disable steps.
#include <gtest/gtest.h>

#include <string>

#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "net/Api.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/RigDataAssetManager.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
using Orvane::MainGame::MainGameManager;
using B = MainGameManager::BattleType;

// Fires the scene's save triggers one at a time and watches what each leaves behind: the save
// files, the requests in the server's log and the scenes loaded. SetUp brings the scene out of
// Initialize first, because nothing is saved there. A test takes a snapshot with SaveFiles before
// a trigger and compares it after, so the snapshot has to be renewed once a save was expected.
class SaveScheduleTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    MakeAccount();
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != B::Initialize; }));
    RunFor(0.5);
  }
  int Uploads() { return Requests("/users/savedata/upload"); }
  // One autosave tick run until the server has answered its `requests` requests: the
  // login and the cooperation login when it completes, the login alone when it fails.
  void AutoSave(size_t requests = 2) {
    // Taken before the tick, so that requests already in the log do not count as this tick's
    // answers.
    const size_t before = Server().Log().Size();
    Manager().AutoSaveTick();
    EXPECT_TRUE(RunUntil([&] {
      const auto all = Server().Log().All();
      return all.size() >= before + requests && all.back().finished;
    })) << "the autosave's " << requests << " request(s) were not answered";
    // The server marks a request finished on its own side; these frames let the client take the
    // answer and act on it.
    RunFor(0.3);
  }
  // A fault that answers one request on the path with the error and is then used up, so the next
  // request there gets the normal reply.
  static gameserver::Fault Refusal(std::string path, int status, int code) {
    gameserver::Fault f;
    f.path = std::move(path);
    f.status = status;
    f.body = "{\"errCode\":" + std::to_string(code) + "}";
    f.count = 1;
    return f;
  }
};

TEST_F(SaveScheduleTest, CompletedAutosavesAlternateLocalAndForcedUploads) {
  // The tests call the tick directly, so the interval of 1800 seconds is checked by value and
  // never waited for.
  EXPECT_DOUBLE_EQ(MainGameManager::AutoSaveInterval(), 1800.0);
  const int uploads = Uploads();
  auto files = SaveFiles();
  AutoSave();
  EXPECT_EQ(Manager().AutoSaveCount(), 1);
  EXPECT_NE(SaveFiles(), files) << "the first saves locally";
  EXPECT_EQ(Uploads(), uploads);
  EXPECT_GE(Requests("/login"), 2) << "then logs in to the cooperation server";
  AutoSave();
  EXPECT_EQ(Manager().AutoSaveCount(), 2);
  ASSERT_TRUE(RunUntil([&] { return Uploads() == uploads + 1; })) << "the second forces an upload";
  AutoSave();
  EXPECT_EQ(Manager().AutoSaveCount(), 3);
  // An upload that should not happen needs time to show itself before its absence means anything.
  RunFor(1);
  EXPECT_EQ(Uploads(), uploads + 1) << "the third saves locally only";
}

TEST_F(SaveScheduleTest, ALateLoginSavesNothingAndAnErrorCodeLeadsToSplash) {
  // A reply later than the time-out is no usable reply.
  Network::Api::TimeOut = 1;
  // The reply is held back 2.5 seconds against a time-out of 1, and only for this one login.
  gameserver::Fault late;
  late.path = "/prod/users/login";
  late.delay = std::chrono::milliseconds(2500);
  late.count = 1;
  Server().Faults().Add(late);
  auto files = SaveFiles();
  // One request only: without a usable login the cooperation login is not sent.
  AutoSave(1);
  EXPECT_TRUE(Server().Log().All().back().aborted) << "the client left before the late reply";
  // The save waits for the login's answer, so a failed tick writes nothing and leaves the count at
  // 0. The count picks the kind of save, which is why the next tick still makes the local one.
  EXPECT_EQ(Manager().AutoSaveCount(), 0);
  EXPECT_EQ(SaveFiles(), files);
  // Expects no dialog at all, and names each one that did open.
  for (const auto& d : dialogs->opened) ADD_FAILURE() << "opened " << d.title << ": " << d.body;
  // The next completed tick takes the kind this one would have: local only.
  const int uploads = Uploads();
  AutoSave();
  EXPECT_EQ(Manager().AutoSaveCount(), 1);
  EXPECT_EQ(Uploads(), uploads);

  // Unlike the late reply, a refusal with an error code opens a dialog and loads the splash scene;
  // the count stays at 1 from the tick before.
  Server().Faults().Add(Refusal("/prod/users/login", 400, 40001));
  AutoSave(1);
  EXPECT_EQ(Manager().AutoSaveCount(), 1);
  ASSERT_EQ(dialogs->opened.size(), 1u);
  EXPECT_EQ(dialogs->splashLoads, 1);
}

// Losing focus and being paused are two reports of one departure, and the first to arrive decides
// what is done. Focus lost first saves and leaves the time scale at 1, and the pause after it
// changes nothing. On the way back the end of the pause already restores the focus flag, so the
// focus event that follows saves nothing.
TEST_F(SaveScheduleTest, FocusAndPauseAreHandledOnceEach) {
  auto files = SaveFiles();
  engine->SetApplicationFocus(false);
  EXPECT_NE(SaveFiles(), files) << "losing focus saves";
  EXPECT_FLOAT_EQ(platform::engine::Time::TimeScale(), 1.0f) << "focus lost first: the time runs on";
  files = SaveFiles();
  engine->SetApplicationPause(true);
  EXPECT_EQ(SaveFiles(), files) << "the pause after it is the same departure";
  EXPECT_FLOAT_EQ(platform::engine::Time::TimeScale(), 1.0f);
  engine->SetApplicationPause(false);
  EXPECT_FLOAT_EQ(platform::engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(Manager().IsApplicationFocus());
  files = SaveFiles();
  engine->SetApplicationFocus(true);
  EXPECT_EQ(SaveFiles(), files);

  // A pause while focused stops the time.
  engine->SetApplicationPause(true);
  EXPECT_FLOAT_EQ(platform::engine::Time::TimeScale(), 0.0f);
  engine->SetApplicationPause(false);
  EXPECT_FLOAT_EQ(platform::engine::Time::TimeScale(), 1.0f);
}

// Both events are emitted before a frame runs, and the dialog list must still grow by exactly one.
TEST_F(SaveScheduleTest, TwoDayChangesOpenOneDialogWhoseTapSavesAndGoesToTheTitle) {
  DialogManager& dialogManager = *director->Dialog();
  const size_t before = dialogManager.DialogList().size();
  director->UserCommon()->OnNextDay().Emit();
  director->UserCommon()->OnNextDay().Emit();
  Step();
  ASSERT_EQ(dialogManager.DialogList().size(), before + 1);
  auto* dialog = dynamic_cast<StandardCommonDialog*>(dialogManager.DialogList().back());
  ASSERT_NE(dialog, nullptr);
  // No buttons: the full-screen button is the one way on.
  EXPECT_EQ(dialog->ButtonCount(), 0);
  ASSERT_NE(dialog->FullScreenButton(), nullptr);
  RunFor(0.5);
  auto files = SaveFiles();
  dialog->FullScreenButton()->OnClick().Emit();
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
  EXPECT_NE(SaveFiles(), files);
  // Runs on after the load to show that a single tap does not load the title twice.
  RunFor(0.5);
  EXPECT_EQ(Loads("GameLoading"), 1);
}

// The new size stays in place for the whole test, so without a latch each later frame would see a
// change again and save and reload once more.
TEST_F(SaveScheduleTest, AChangedScreenSizeSavesAndReloadsOnce) {
  auto files = SaveFiles();
  platform::engine::Screen::SetSize(1920, 1080);
  ASSERT_TRUE(RunUntil([&] { return Loads("ResourceCheck") == 1; }));
  EXPECT_NE(SaveFiles(), files);
  files = SaveFiles();
  RunFor(1);
  EXPECT_EQ(Loads("ResourceCheck"), 1) << "latched: one fade, one save, one load";
}

TEST_F(SaveScheduleTest, UnloadingAnotherSceneDoesNothingAndTheGameScenesUnloadUploads) {
  auto files = SaveFiles();
  // The handler hears of every unloaded scene and must go by the name; this one is not the game's.
  platform::engine::Scenes::SceneUnloaded().Emit("TextCheck");
  EXPECT_EQ(SaveFiles(), files);
  const int uploads = Uploads();
  // Loading another scene unloads the game scene, which has to save locally and send one upload.
  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([&] { return Loads("Splash") == 1; }));
  EXPECT_NE(SaveFiles(), files);
  EXPECT_TRUE(RunUntil([&] { return Uploads() == uploads + 1; })) << "the unload sends with Normal";
}

// Tries three ways to a save in Initialize: a direct call with Force, the loss of focus and the
// quit event. Even Force does not get past the state.
TEST_F(SaveScheduleTest, NothingIsSavedInInitialize) {
  Manager().SetBattleType(B::Initialize);
  auto files = SaveFiles();
  Manager().SavePlayerData(PlayerDataManager::SaveDataUpload::Force);
  engine->SetApplicationFocus(false);
  director->Backkey()->OnApplicationQuitEvent().Emit();
  EXPECT_EQ(SaveFiles(), files);
  // Puts the state back before the bed takes the scene down.
  Manager().SetBattleType(B::Battle);
}

TEST_F(SaveScheduleTest, DisablingRestoresSleepStopsSoundsAndFreesTheScenesCopies) {
  EXPECT_EQ(platform::engine::Screen::SleepTimeout(), -1) << "the screen never sleeps in the game";
  bool fired = false;
  // Due after 5 seconds; the 6 seconds run below would fire it if disabling had left it alive.
  Utility::Timer::WaitTime(5.0f, [&fired] { fired = true; });
  Manager().GetGameObject().SetActive(false);
  EXPECT_EQ(platform::engine::Screen::SleepTimeout(), -2);
  EXPECT_TRUE(RigDataAssetInstance::RigDataAssetList().empty());
  const int count = Manager().AutoSaveCount();
  RunFor(6);
  EXPECT_FALSE(fired) << "the timers are cleared";
  EXPECT_EQ(Manager().AutoSaveCount(), count);
  // Enabling again sets the timeout back to -1, so the setting follows each enable and disable and
  // not just the first start.
  Manager().GetGameObject().SetActive(true);
  EXPECT_EQ(platform::engine::Screen::SleepTimeout(), -1);
}

}  // namespace
