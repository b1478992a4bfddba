/*
 * Exercises scene loads that are built while the current scene keeps running and that switch over
 * only once activation is allowed. A fixture registers three small scenes whose recorders write
 * lifecycle calls to a shared journal, boots one of them, and empties the journal before each
 * test. The tests then queue a held load, step the engine so that it gets built, and compare the
 * journal, the operation's state and the scene lookups before and after the hold ends. Since loads
 * run inside a step and not at the request, each test has to step before it reads results.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

using namespace platform::engine;
using orvane_test::EngineTest;
using orvane_test::Recorder;
using ::testing::ElementsAre;

// A load whose activation is held: its scene is built but asleep until allowed.
class HeldActivationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The builder copies the name because it runs at load time, after this loop variable is gone.
    for (std::string name : {"Title", "Prologue", "ResourceCheck"})
      Scenes::Register(name, [this, name](Scene&) {
        GameObject* root = GameObject::Create(name + "Root");
        AddRecorder(root, name);
        AddRecorder(GameObject::Create("Child", root), name + "/Child");
      });
    // Title gets one full step here, so its Awake and Start are behind it and later journals show
    // it only as a running scene.
    engine->Boot("Title");
    Step();
    journal.clear();
  }

  // The hold is set before any step runs the load, so the scene is already held when it is built.
  std::shared_ptr<AsyncOperation> HeldLoad(const std::string& name) {
    auto op = Scenes::LoadSceneAsync(name);
    op->SetAllowSceneActivation(false);
    return op;
  }
};

TEST_F(HeldActivationTest, BuildsAsleepBesideTheOldSceneAndStartsWhenAllowed) {
  auto op = HeldLoad("Prologue");
  int loaded = 0, completed = 0;
  // Kept to show later that activation starts these same objects and does not build the scene
  // again.
  Recorder* found = nullptr;
  op->OnLoaded([&](AsyncOperation& o) {
    ++loaded;
    ASSERT_NE(o.LoadedScene(), nullptr);
    found = o.LoadedScene()->GetRoot(0)->GetComponent<Recorder>();
  });
  op->OnCompleted([&](AsyncOperation&) { ++completed; });

  // A step this short brings no FixedUpdate, which lets the journal be compared exactly.
  Step(0.001);
  EXPECT_EQ(loaded, 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->tag, "Prologue");
  EXPECT_FALSE(found->HasAwoken());
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(op->IsDone());
  // A built but held load stays at 0.9 and is not done; OnLoaded has fired, while OnCompleted
  // waits for the activation.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_TRUE(op->LoadedScene()->IsHeld());
  // The old scene runs on; the new one is neither loaded by name nor found nor run.
  EXPECT_THAT(Scenes::LoadedSceneNames(), ElementsAre("Title"));
  EXPECT_EQ(Scenes::ActiveSceneName(), "Title");
  EXPECT_EQ(GameObject::Find("PrologueRoot"), nullptr);
  EXPECT_THAT(journal, ElementsAre("Title.Update", "Title/Child.Update", "Title.LateUpdate", "Title/Child.LateUpdate",
                                   "Title.EndOfFrame", "Title/Child.EndOfFrame"));
  // Objects made meanwhile go to the running scene.
  EXPECT_EQ(GameObject::Create("Late")->GetScene()->Name(), "Title");

  Step();
  EXPECT_EQ(completed, 0);
  journal.clear();
  op->SetAllowSceneActivation(true);
  Step(0.001);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_EQ(op->LoadedScene()->Name(), "Prologue");
  EXPECT_FALSE(op->LoadedScene()->IsHeld());
  EXPECT_THAT(Scenes::LoadedSceneNames(), ElementsAre("Prologue"));
  EXPECT_EQ(GameObject::Find("PrologueRoot"), &found->GetGameObject());
  // The old scene is torn down completely before the first Awake of the new one, and Title gets no
  // Update in that frame. The new scene starts and runs its passes within the same step.
  EXPECT_THAT(journal,
              ElementsAre("Title.OnDisable", "Title/Child.OnDisable", "Title.OnDestroy", "Title/Child.OnDestroy",
                          "Prologue.Awake", "Prologue.OnEnable", "Prologue/Child.Awake", "Prologue/Child.OnEnable",
                          "Prologue.Start", "Prologue/Child.Start", "Prologue.Update", "Prologue/Child.Update",
                          "Prologue.LateUpdate", "Prologue/Child.LateUpdate", "Prologue.EndOfFrame",
                          "Prologue/Child.EndOfFrame"));
}

TEST_F(HeldActivationTest, WhatACallerDoesToTheHeldSceneWaitsForItsActivation) {
  auto op = HeldLoad("Prologue");
  Step();
  GameObject* root = op->LoadedScene()->GetRoot(0);
  GameObject* child = root->FindChild("Child");
  // Switching objects off and on, or adding a component, wakes nothing yet.
  child->SetActive(false);
  child->SetActive(true);
  root->SetActive(false);
  root->SetActive(true);
  AddRecorder(GameObject::Create("Added", root), "Added");
  GameObject* hidden = GameObject::Create("Hidden", root);
  AddRecorder(hidden, "Hidden");
  // Left switched off, so allowing the scene must not wake it either.
  hidden->SetActive(false);
  Step();
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("Prologue"))));
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("Added"))));
  journal.clear();

  op->SetAllowSceneActivation(true);
  Step(0.001);
  EXPECT_THAT(journal, ::testing::Contains("Added.Start"));
  EXPECT_THAT(journal, ::testing::Contains("Prologue/Child.Start"));
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("Hidden"))));
}

TEST_F(HeldActivationTest, AllowedBeforeTheLoadRunsItIsAnOrdinaryLoad) {
  auto op = HeldLoad("Prologue");
  op->SetAllowSceneActivation(true);
  int loaded = 0;
  op->OnLoaded([&](AsyncOperation&) { ++loaded; });
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(loaded, 1);
  EXPECT_THAT(Scenes::LoadedSceneNames(), ElementsAre("Prologue"));
}

TEST_F(HeldActivationTest, ALaterLoadOrUnloadDropsTheHeldSceneUnstarted) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<AsyncOperation>()> next;
    const char* loadedAfter;
  };
  // The first two cases replace Title with ResourceCheck. The unload only drops the held scene, so
  // Title stays, and it succeeds although the held scene is not listed as loaded.
  const Case cases[] = {
      {"ordinary load", [] { return Scenes::LoadSceneAsync("ResourceCheck"); }, "ResourceCheck"},
      {"held load", [this] {
         auto op = HeldLoad("ResourceCheck");
         op->SetAllowSceneActivation(true);
         return op;
       },
       "ResourceCheck"},
      {"unload by name", [] { return Scenes::UnloadSceneAsync("Prologue"); }, "Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases may have left ResourceCheck running, so each one starts again from Title.
    Scenes::LoadSceneAsync("Title");
    Step();
    auto held = HeldLoad("Prologue");
    Step();
    // A handle turns false when its object is destroyed, which a raw pointer could not show.
    Handle<GameObject> heldRoot(held->LoadedScene()->GetRoot(0));
    journal.clear();
    auto next = c.next();
    Step();
    EXPECT_TRUE(held->IsDone());
    EXPECT_TRUE(held->Failed());
    EXPECT_EQ(held->LoadedScene(), nullptr);
    EXPECT_FALSE(heldRoot);
    EXPECT_TRUE(next->IsDone());
    EXPECT_FALSE(next->Failed());
    EXPECT_THAT(Scenes::LoadedSceneNames(), ElementsAre(c.loadedAfter));
    // Never woken, so nothing of it is told of its end.
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("Prologue"))));
  }
}

TEST_F(HeldActivationTest, AnUnknownSceneFailsAndAShutDownDropsAHeldOne) {
  auto unknown = HeldLoad("Nowhere");
  Step();
  // An unknown name fails in the step that runs the load, without waiting for activation to be
  // allowed.
  EXPECT_TRUE(unknown->Failed());
  EXPECT_THAT(Scenes::LoadedSceneNames(), ElementsAre("Title"));

  auto held = HeldLoad("Prologue");
  Step();
  Handle<GameObject> heldRoot(held->LoadedScene()->GetRoot(0));
  engine->Shutdown();
  EXPECT_FALSE(heldRoot);
  // Unlike a drop by a later load, which ends the operation as done and failed, shutdown leaves it
  // unfinished.
  EXPECT_FALSE(held->IsDone());
}
