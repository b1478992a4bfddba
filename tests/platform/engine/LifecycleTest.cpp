#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"

using namespace platform::engine;
using orvane_test::EngineTest;
using orvane_test::Journal;
using orvane_test::Recorder;
using ::testing::ElementsAre;

namespace {

Journal Only(const Journal& j, const std::string& tag) {
  Journal out;
  for (auto& e : j)
    if (e.rfind(tag + ".", 0) == 0) out.push_back(e.substr(tag.size() + 1));
  return out;
}

}  // namespace

TEST_F(EngineTest, FirstFramesCallEveryPhaseInOrder) {
  auto* go = GameObject::Create("a");
  AddRecorder(go, "a");
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
  journal.clear();
  StepNanos(20'000'000);  // exactly one fixed step
  EXPECT_THAT(journal, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.EndOfFrame"));
  journal.clear();
  StepNanos(10'000'000);  // half a step: no FixedUpdate
  EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate", "a.EndOfFrame"));
}

TEST_F(EngineTest, ComponentsAddedDuringAFrameStartOnTheNext) {
  auto* host = GameObject::Create("host");
  Recorder* spawner = AddRecorder(host, "host");
  Recorder* spawned = nullptr;
  spawner->onUpdate = [&](Recorder&) {
    if (!spawned) spawned = AddRecorder(GameObject::Create("late"), "late");
  };
  Step();
  EXPECT_THAT(Only(journal, "late"), ElementsAre("Awake", "OnEnable"));  // no Start, no Update yet
  journal.clear();
  Step(0.001);
  EXPECT_THAT(Only(journal, "late"), ElementsAre("Start", "Update", "LateUpdate", "EndOfFrame"));
}

TEST_F(EngineTest, InactiveObjectsWaitForFirstActivationToAwake) {
  auto* parent = GameObject::Create("parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("child", parent);
  AddRecorder(child, "c");
  EXPECT_FALSE(child->ActiveInHierarchy());
  Step();
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
  journal.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnEnable"));  // Awake only once
}

TEST_F(EngineTest, DisabledBehaviourDefersStartAndSkipsUpdates) {
  auto* go = GameObject::Create("a");
  Recorder* r = AddRecorder(go, "a");
  r->SetEnabled(false);
  journal.clear();
  Step();
  Step();
  EXPECT_TRUE(journal.empty());
  r->SetEnabled(true);
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.EndOfFrame"));
}

TEST_F(EngineTest, DestroyIsDeferredToFrameEndAndSafeDuringIteration) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  Recorder* ra = AddRecorder(a, "a");
  AddRecorder(b, "b");
  Handle<GameObject> hb(b);
  Handle<Recorder> hra(ra);
  Step();
  journal.clear();
  // a, updated first, destroys b (not yet updated this frame) and then itself.
  ra->onUpdate = [&](Recorder& self) {
    Destroy(b);
    Destroy(b);  // twice is harmless
    Destroy(&self.GetGameObject());
    EXPECT_TRUE(hb);  // still there until the end of the frame
  };
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"));
  EXPECT_FALSE(hb);
  EXPECT_FALSE(hra);
  EXPECT_EQ(hb.Get(), nullptr);
  EXPECT_EQ(engine->ComponentCount(), 0u);
  journal.clear();
  Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(EngineTest, DestroyingAParentTakesItsChildrenAndComponentDestroyLeavesTheObject) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent);
  AddRecorder(parent, "p");
  Recorder* rc = AddRecorder(child, "c");
  Recorder* extra = AddRecorder(child, "x");
  Step();
  journal.clear();

  Destroy(extra);
  Step(0.001);
  EXPECT_THAT(Only(journal, "x"), ElementsAre("OnDisable", "OnDestroy"));
  EXPECT_EQ(child->GetComponent<Recorder>(), rc);
  EXPECT_EQ(child->ComponentCount(), 1u);

  journal.clear();
  Handle<GameObject> hc(child);
  Destroy(parent);
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
  EXPECT_FALSE(hc);
}

TEST_F(EngineTest, ExceptionInOneComponentDoesNotStopTheOthers) {
  LogCapture log(*this);
  auto* a = GameObject::Create("thrower");
  Recorder* ra = AddRecorder(a, "a");
  AddRecorder(GameObject::Create("b"), "b");
  ra->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  Step();
  EXPECT_THAT(Only(journal, "b"), ::testing::Contains("Update"));
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_TRUE(log.Contains("thrower"));
}

TEST_F(EngineTest, InstantiatedTemplateAwakesAfterItIsWhole) {
  struct Part : Behaviour {};
  struct Needs : Behaviour {
    Part* seen = nullptr;
    void Awake() override { seen = GetGameObject().FindChild("part")->GetComponent<Part>(); }
  };
  engine->RegisterTemplate("Dialog", [](GameObject& root) {
    root.AddComponent<Needs>();  // added before the part it looks for
    GameObject::Create("part", &root)->AddComponent<Part>();
  });
  auto* holder = GameObject::Create("holder");
  GameObject* made = engine->Instantiate("Dialog", holder);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), holder);
  EXPECT_EQ(made->Name(), "Dialog");
  EXPECT_NE(made->GetComponent<Needs>()->seen, nullptr);

  LogCapture log(*this);
  EXPECT_EQ(Instantiate("Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(EngineTest, FindFirstObjectOfTypeSeesInactiveOnlyWhenAsked) {
  struct Marker : Behaviour {};
  auto* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  Marker* m = hidden->AddComponent<Marker>();
  EXPECT_EQ(FindFirstObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(FindFirstObjectOfType<Marker>(true), m);
  Marker* visible = GameObject::Create("visible")->AddComponent<Marker>();
  EXPECT_EQ(FindFirstObjectOfType<Marker>(), visible);
  EXPECT_EQ(hidden->GetOrAddComponent<Marker>(), m);
}

TEST_F(EngineTest, QuitAndShutdownReachEveryComponentOnce) {
  AddRecorder(GameObject::Create("a"), "a");
  Step();
  journal.clear();
  engine->Shutdown();
  engine->Shutdown();
  EXPECT_THAT(journal, ElementsAre("a.Quit", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(EngineTest, TemplateUnderAnInactiveParentAwakesWhenShown) {
  engine->RegisterTemplate("Icon", [this](GameObject& root) {
    AddRecorder(&root, "root");
    GameObject* badge = GameObject::Create("badge", &root);
    AddRecorder(badge, "badge");
    badge->SetActive(false);  // templates may ship parts switched off
  });
  auto* list = GameObject::Create("list");
  list->SetActive(false);
  GameObject* icon = engine->Instantiate("Icon", list);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(icon->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(icon->GetComponentInChildren<Recorder>(true), nullptr);

  list->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable"));
  journal.clear();
  icon->FindChild("badge")->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("badge.Awake", "badge.OnEnable"));
}
