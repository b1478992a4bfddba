/*
 * Drives scene changes through the director's scene manager, stepping frames by hand from a loaded
 * Splash scene. A change has two halves: the clean-up and the "BeforeChangeScene" summary happen
 * within the call, while the volumes, the "AfterChangeScene" summary and the callback follow once
 * the load is done. The tests walk through one full change, then through requests that are
 * refused, dropped, chained or failing, and finally an unload. They share the fixture's director
 * and scene manager pointers, which must be fetched again after an engine restart.
 */
#include <string>
#include <vector>

#include "UtilityFixture.h"
#include "core/SceneManager.h"
#include "core/Timer.h"
#include "platform/async/Disposable.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "shell/SoundManager.h"
#include "store/groups/AccountGroups.h"

namespace orvane_test {
namespace {

using Orvane::AndroidExitInfoHelper;
using Orvane::Director;
using Orvane::SceneName;
using platform::engine::GameObject;
using platform::engine::Time;

class SceneManagerTest : public UtilityTest {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    ASSERT_NE(director, nullptr);
    scenes = director->Scene();
    ASSERT_NE(scenes, nullptr);
    bool loaded = false;
    // A real change, waited for up to its callback, leaves the manager idle and the summary at
    // "AfterChangeScene: Splash", which the unload test relies on.
    scenes->LoadScene(SceneName::Splash, [&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
  }

  Director* director = nullptr;
  Orvane::Utility::SceneManager* scenes = nullptr;
};

TEST_F(SceneManagerTest, ChangeClearsThePreviousSceneAndNamesTheNewOne) {
  using Orvane::Utility::Timer;
  // Leftovers of the Splash scene of every kind the change must clear.
  Time::SetTimeScale(0.0f);
  // Serves as the owner of both a back key callback and a bound wait, so the change has to clear
  // two separate registries for one object.
  GameObject* owner = GameObject::Create("Owner");
  director->Backkey()->AddBackKeyCallback(owner, [] {});
  director->Dialog()->ShowLoadingDialogManual();
  auto* leftDialog = director->Dialog()->OpenDialog1("left over", "from Splash", "OK");
  // The handle can be asked later whether the dialog still exists, without touching a pointer to a
  // destroyed object.
  platform::engine::Handle<Orvane::StandardCommonDialog> dialogHandle(leftDialog);
  director->Dialog()->ShowLoadingDialogManual();
  int timerCalls = 0;
  // One free and one bound wait, both unscaled so that the time scale of zero cannot be what keeps
  // them from firing. Both raise the same counter, which has to stay at zero.
  Timer::WaitTimeUnscaled(0.5f, [&] { ++timerCalls; });
  Timer::WaitTimeUnscaled(0.5f, owner, [&] { ++timerCalls; });
  bool externalEnded = false;
  Timer::SubscriptionSet().Add(platform::async::Disposable::Create([&] { externalEnded = true; }));

  // Volumes stored in the settings but not yet applied to the players.
  Orvane::Data::DataStore::UserSetting::SaveBgmVolume(0.3f);
  Orvane::Data::DataStore::UserSetting::SaveUISeVolume(0.6f);
  // The players are set to 1.0 while the settings hold 0.3 and 0.6, so the later checks can tell
  // applied settings from untouched players.
  director->Sound()->SetBgmVolume(1.0f);
  director->Sound()->SetUISeVolume(1.0f);

  bool changed = false;
  scenes->LoadScene(SceneName::GameScene, [&] { changed = true; });

  // The clean-up ran before the load started, within the call.
  EXPECT_TRUE(scenes->IsSceneChange());
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "BeforeChangeScene: GameScene");
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(director->Backkey()->Count(), 0u);
  EXPECT_FALSE(director->Dialog()->IsActiveLoadingDialog());
  EXPECT_FALSE(director->Dialog()->IsLoadingManual());
  // The list is empty at once, but the dialog object itself is only expected to be gone after the
  // load.
  EXPECT_TRUE(director->Dialog()->DialogList().empty());
  EXPECT_EQ(Timer::BoundCount(), 0u);
  EXPECT_EQ(Timer::SubscriptionSet().Count(), 0u);
  EXPECT_TRUE(externalEnded);
  // The callback belongs to the second half: even with the clean-up finished, it must not run
  // within the call.
  EXPECT_FALSE(changed);

  ASSERT_TRUE(StepUntil([&] { return changed; }));
  EXPECT_FALSE(scenes->IsSceneChange());
  EXPECT_TRUE(scenes->CheckScene(SceneName::GameScene));
  EXPECT_FALSE(scenes->CheckScene(SceneName::Splash));
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "AfterChangeScene: GameScene");
  // The summary is also kept in stored form, and that copy must agree with the current one.
  EXPECT_EQ(AndroidExitInfoHelper::ReadStoredSummary(), "AfterChangeScene: GameScene");
  EXPECT_FLOAT_EQ(director->Sound()->BgmVolume(), 0.3f);
  EXPECT_FLOAT_EQ(director->Sound()->OtherSeVolume(), 0.6f);
  EXPECT_FALSE(dialogHandle);
  EXPECT_NE(GameObject::Find("GameSceneRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("SplashRoot"), nullptr);

  // Further frames give the two half-second waits a chance to fire if the clean-up had missed one.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(timerCalls, 0);
  // The app root is the same object after the change.
  EXPECT_EQ(Director::I(), director);
}

TEST_F(SceneManagerTest, NoSceneChangeLeadsAwayFromTheSaveDataBreakDialog) {
  // While this dialog is open, both kinds of request are refused before any clean-up. Otherwise
  // the dialog would be closed along with the rest.
  Orvane::SaveDataBreakDialog* breakDialog = director->Dialog()->OpenSaveDataBreakDialog();
  bool changed = false;
  scenes->LoadScene(SceneName::GameScene, [&] { changed = true; });
  // A refused request still returns an operation that can be queried, but it does not become done,
  // so a caller that waits for it would go on waiting.
  auto op = scenes->AsyncLoadScene(SceneName::GameLoading);
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_FALSE(changed);
  EXPECT_FALSE(op->IsDone());
  EXPECT_FALSE(scenes->IsSceneChange());
  EXPECT_TRUE(scenes->CheckScene(SceneName::Splash));
  // The list holds exactly this dialog, which shows that the clean-up did not run.
  EXPECT_EQ(director->Dialog()->DialogList(), std::vector<Orvane::BaseDialog*>{breakDialog});
}

TEST_F(SceneManagerTest, SecondRequestInTheSameFrameIsDropped) {
  std::vector<std::string> calls;
  scenes->LoadScene(SceneName::GameScene, [&] { calls.push_back("GameScene"); });
  // The first call has already marked a change as running, so this one is discarded together with
  // its callback. The first request wins, not the latest.
  scenes->LoadScene(SceneName::Prologue, [&] { calls.push_back("Prologue"); });
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(calls, std::vector<std::string>{"GameScene"});
  EXPECT_TRUE(scenes->CheckScene(SceneName::GameScene));
  EXPECT_FALSE(scenes->CheckScene(SceneName::Prologue));
}

TEST_F(SceneManagerTest, RequestFromTheCompletionCallbackIsHonoured) {
  std::vector<std::string> calls;
  scenes->LoadScene(SceneName::GameLoading, [&] {
    calls.push_back("GameLoading");
    // This is accepted only because the finished change is no longer marked as running when its
    // callback is called. Clearing the mark after the callback would drop the request.
    scenes->LoadScene(SceneName::ResourceCheck, [&] { calls.push_back("ResourceCheck"); });
  });
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"GameLoading", "ResourceCheck"}));
  EXPECT_TRUE(scenes->CheckScene(SceneName::ResourceCheck));
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "AfterChangeScene: ResourceCheck");
}

TEST_F(SceneManagerTest, AsyncLoadBlocksPlainRequestsUntilItCompletes) {
  auto op = scenes->AsyncLoadScene(SceneName::GameScene);
  ASSERT_NE(op, nullptr);
  // The summary is already set when the call returns, before any frame has run.
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "BeforeChangeScene: GameScene");
  bool dropped = false;
  scenes->LoadScene(SceneName::Splash, [&] { dropped = true; });
  ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
  EXPECT_FALSE(scenes->IsSceneChange());
  EXPECT_TRUE(scenes->CheckScene(SceneName::GameScene));
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "AfterChangeScene: GameScene");
  // Frames after the completion show that the Splash request was not merely postponed.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(dropped);
  EXPECT_FALSE(scenes->CheckScene(SceneName::Splash));
}

TEST_F(SceneManagerTest, SceneThatCannotLoadReportsNoChange) {
  // An engine without the Prologue scene: the load fails.
  StartEngine();
  // Splash is the only scene registered here, so the request for Prologue finds nothing to load.
  // The empty builder is enough because no marker object is looked up in this test.
  platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
  Director::OnBeforeSceneLoadRuntimeMethod();
  // Taken from the new root, since the fixture's pointer was fetched before the engine was started
  // again.
  scenes = Director::I()->Scene();

  bool called = false;
  scenes->LoadScene(SceneName::Prologue, [&] { called = true; });
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(called);
  EXPECT_FALSE(scenes->IsSceneChange());
  EXPECT_TRUE(Logged("ChangeScene Prologue failed"));
  // The completion step did not run, so the summary keeps naming the attempted scene. A "Before"
  // entry with no matching "After" is what a failed change leaves.
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "BeforeChangeScene: Prologue");

  // The failure must release the running mark, or each later plain request would be dropped.
  bool splash = false;
  scenes->LoadScene(SceneName::Splash, [&] { splash = true; });
  EXPECT_TRUE(StepUntil([&] { return splash; }));
}

TEST_F(SceneManagerTest, UnloadAndCheck) {
  EXPECT_TRUE(scenes->CheckScene(SceneName::Splash));
  for (SceneName other : {SceneName::Prologue, SceneName::ResourceCheck, SceneName::GameScene, SceneName::GameLoading})
    EXPECT_FALSE(scenes->CheckScene(other));
  // The engine keeps its last scene; the request goes to it unchanged.
  auto op = scenes->UnloadSceneAsync(SceneName::Splash);
  // Done does not mean successful: the refused unload finishes as well, and only Failed tells the
  // difference.
  ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
  EXPECT_TRUE(op->Failed());
  EXPECT_TRUE(scenes->CheckScene(SceneName::Splash));
  // An unload is no scene change: no summary.
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary(), "AfterChangeScene: Splash");
}

}  // namespace
}  // namespace orvane_test
