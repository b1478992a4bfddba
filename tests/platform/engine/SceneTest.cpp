#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

using namespace platform::engine;
using orvane_test::EngineTest;
using ::testing::ElementsAre;

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (std::string name : {"Splash", "GameScene"})
      Scenes::Register(name, [this, name](Scene&) { AddRecorder(GameObject::Create(name + "Root"), name); });
  }
};

TEST_F(SceneTest, LoadCompletesOnALaterFrameAndReplacesTheScene) {
  engine->Boot("Splash");
  EXPECT_TRUE(Scenes::IsSceneLoaded("Splash"));
  EXPECT_EQ(Scenes::ActiveSceneName(), "Splash");
  Step();
  journal.clear();

  int completions = 0;
  auto op = Scenes::LoadSceneAsync("GameScene");
  op->OnCompleted([&](AsyncOperation& o) {
    ++completions;
    EXPECT_TRUE(o.IsDone());
    EXPECT_TRUE(Scenes::IsSceneLoaded("GameScene"));
  });
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(op->Progress(), 0.0f);
  EXPECT_TRUE(Scenes::IsSceneLoaded("Splash"));

  Step(0.001);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Scenes::IsSceneLoaded("Splash"));
  EXPECT_THAT(Scenes::LoadedSceneNames(), ElementsAre("GameScene"));
  // Old objects go first; the new ones awake and start within the same frame.
  EXPECT_THAT(journal, ElementsAre("Splash.OnDisable", "Splash.OnDestroy", "GameScene.Awake", "GameScene.OnEnable",
                                   "GameScene.Start", "GameScene.Update", "GameScene.LateUpdate",
                                   "GameScene.EndOfFrame"));
  int late = 0;
  op->OnCompleted([&](AsyncOperation&) { ++late; });  // already done: called at once
  EXPECT_EQ(late, 1);
}

TEST_F(SceneTest, ObjectsMarkedToSurviveAreKeptAndOthersDestroyed) {
  engine->Boot("Splash");
  auto* root = GameObject::Create("AppRoot");
  auto* child = GameObject::Create("Manager", root);
  child->DontDestroyOnLoad();  // keeps its whole root
  auto* loose = GameObject::Create("Loose");
  Handle<GameObject> hroot(root), hchild(child), hloose(loose);
  EXPECT_TRUE(root->SurvivesSceneLoad());

  Scenes::LoadSceneAsync("GameScene");
  Step();
  EXPECT_TRUE(hroot);
  EXPECT_TRUE(hchild);
  EXPECT_FALSE(hloose);
  EXPECT_EQ(GameObject::Find("AppRoot/Manager"), child);
  EXPECT_NE(GameObject::Find("GameSceneRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneFailsWithoutTouchingTheLoadedOne) {
  engine->Boot("Splash");
  LogCapture log(*this);
  auto op = Scenes::LoadSceneAsync("Nowhere");
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_TRUE(Scenes::IsSceneLoaded("Splash"));
  EXPECT_NE(GameObject::Find("SplashRoot"), nullptr);
}

TEST_F(SceneTest, UnloadRefusesTheLastSceneAndAssetHooksRun) {
  engine->Boot("Splash");
  auto op = Scenes::UnloadSceneAsync("Splash");
  auto missing = Scenes::UnloadSceneAsync("GameScene");
  {
    LogCapture log(*this);
    Step();
  }
  EXPECT_TRUE(op->Failed());
  EXPECT_TRUE(missing->Failed());
  EXPECT_TRUE(Scenes::IsSceneLoaded("Splash"));

  int released = 0;
  Scenes::AddUnloadUnusedAssetsHook([&] { ++released; });
  EXPECT_TRUE(Scenes::UnloadUnusedAssets()->IsDone());
  EXPECT_EQ(released, 1);
}

TEST_F(SceneTest, BeforeFirstSceneHookRunsBeforeTheBuilder) {
  auto order = std::make_shared<std::vector<std::string>>();
  Scenes::Register("First", [order](Scene&) { order->push_back("scene"); });
  Engine::AddBeforeFirstSceneLoadHook([order] { order->push_back("hook"); });
  engine->Boot("First");
  EXPECT_THAT(*order, ElementsAre("hook", "scene"));
}
