// The first scene's steps in their order: push messaging, the ads, the report of the
// previous run's end before the notification permission is asked, then Splash; a push
// set-up that fails its check still gets there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/os/ExitRecords.h"
#include "platform/os/LocalNotifications.h"
#include "platform/sdk/PushMessaging.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/Director.h"
#include "startup/title/FirstSceneManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::Scenes;

class FirstScene : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // The previous run of this folder ended with this summary.
    platform::os::ExitRecordOptions options;
    options.signalHandlers = false;
    options.samplePeriodMs = 0;
    ASSERT_TRUE(platform::os::ExitRecords::Begin(dataDir, options));
    AndroidExitInfoHelper::SetProcessStateByString("previous run");
    platform::os::ExitRecords::Sample();
    platform::os::ExitRecords::End();
    ASSERT_TRUE(platform::os::ExitRecords::Begin(dataDir, options));

    Scenes::Register("FirstScene", &Startup::BuildFirstScene);
    Scenes::Register("Splash", [](platform::engine::Scene&) {});
    loaded_ = Scenes::SceneLoaded().Connect([this](platform::engine::Scene&) { scenes.push_back(Scenes::ActiveSceneName()); });
    Director::OnBeforeSceneLoadRuntimeMethod();
  }
  void TearDown() override {
    Scenes::SceneLoaded().Disconnect(loaded_);
    platform::os::ExitRecords::End();
    TestBed::TearDown();
  }
  bool SplashLoaded() const { return std::find(scenes.begin(), scenes.end(), "Splash") != scenes.end(); }

  std::vector<std::string> scenes;

 private:
  uint64_t loaded_ = 0;
};

TEST_F(FirstScene, ThePreviousEndIsReportedWhileTheNotificationPermissionIsStillAskedThenSplashLoads) {
  const struct {
    const char* what;
    platform::sdk::DependencyStatus push;
  } cases[] = {{"push available", platform::sdk::DependencyStatus::Available},
               {"push dependencies missing", platform::sdk::DependencyStatus::UnavailableMissing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scenes.clear();
    platform::sdk::SetPushDependencyOutcome(c.push);
    // The player takes a while to answer the permission prompt.
    platform::os::SetPermissionPendingFrames(30);
    Scenes::LoadSceneAsync("FirstScene");
    ASSERT_TRUE(StepUntil([] { return AndroidExitInfoHelper::PreviousSummary() == "previous run"; }, 40))
        << "the previous end is reported while the prompt is open";
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(SplashLoaded()) << "Splash waits for the notification set-up";
    EXPECT_TRUE(StepUntil([this] { return SplashLoaded(); }, 60));
  }
}

}  // namespace
