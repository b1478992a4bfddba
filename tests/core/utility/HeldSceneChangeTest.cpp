// A scene change whose activation the caller holds: the clean-up runs at the call, the
// completion step only once the held scene is let go, and plain changes asked for in
// between are dropped.
#include "UtilityFixture.h"
#include "core/SceneManager.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/Director.h"
#include "shell/SoundManager.h"
#include "store/groups/AccountGroups.h"

namespace orvane_test {
namespace {

using Orvane::AndroidExitInfoHelper;
using Orvane::Director;
using Orvane::SceneName;

// Each test begins with GameLoading fully loaded and no change pending, so the first request it
// makes is accepted.
class HeldSceneChangeTest : public UtilityTest {
 protected:
  void SetUp() override {
    // The base goes first because it registers the scenes, GameLoading among them, that the load
    // further down asks for.
    UtilityTest::SetUp();
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    ASSERT_NE(director, nullptr);
    scenes = director->Scene();
    bool loaded = false;
    scenes->LoadScene(SceneName::GameLoading, [&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
  }

  Director* director = nullptr;
  Orvane::Utility::SceneManager* scenes = nullptr;
};

TEST_F(HeldSceneChangeTest, TheChangeCompletesWhenTheHeldSceneIsLetGo) {
  auto op = scenes->AsyncLoadScene(SceneName::Prologue);
  // The hold is placed before any frame has run, so the scene has no chance to activate ahead of
  // it.
  op->SetAllowSceneActivation(false);
  // The stored 0.25 differs from the player's 1.0 on purpose: 1.0 while held and 0.25 afterwards
  // shows that the volume is applied by the completion step and not by the clean-up.
  Orvane::Data::DataStore::UserSetting::SaveBgmVolume(0.25f);
  director->Sound()->SetBgmVolume(1.0f);
  bool dropped = false;
  scenes->LoadScene(SceneName::Splash, [&] { dropped = true; });

  ASSERT_TRUE(StepUntil([&] { return op->IsLoaded(); }));
  // Being loaded is not being done. The extra frames show that the operation really waits for the
  // release and is not merely late.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(op->IsDone());
  EXPECT_TRUE(scenes->IsSceneChange());
  EXPECT_TRUE(scenes->CheckScene(SceneName::GameLoading)) << "the old scene stays while held";
  EXPECT_FALSE(scenes->CheckScene(SceneName::Prologue));
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "BeforeChangeScene: Prologue");
  EXPECT_FLOAT_EQ(director->Sound()->BgmVolume(), 1.0f);

  op->SetAllowSceneActivation(true);
  ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
  EXPECT_FALSE(op->Failed());
  EXPECT_FALSE(scenes->IsSceneChange());
  EXPECT_TRUE(scenes->CheckScene(SceneName::Prologue));
  EXPECT_FALSE(scenes->CheckScene(SceneName::GameLoading));
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "AfterChangeScene: Prologue");
  EXPECT_FLOAT_EQ(director->Sound()->BgmVolume(), 0.25f) << "volumes applied again after the change";
  // A request that had been queued would run in these frames, so a flag that stays false means it
  // was dropped.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace orvane_test
