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
  journal.clear();
  // Idle frames before and after: the start still comes on the next frame.
  parent->SetActive(false);
  Step();
  Step();
  parent->SetActive(true);
  journal.clear();
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("c.Start", "c.Update", "c.LateUpdate", "c.EndOfFrame"));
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

namespace {
struct Tagged {
  virtual ~Tagged() = default;
};
struct First final : Component, Tagged {};
struct Second final : Component, Tagged {};
}  // namespace

// Lookups are remembered per type; each answer must follow the components added,
// destroyed later in the frame, and destroyed at once.
TEST_F(EngineTest, ComponentLookupsFollowAddsAndDestroys) {
  auto* go = GameObject::Create("g");
  EXPECT_EQ(go->GetComponent<First>(), nullptr);
  EXPECT_EQ(go->GetComponent<Tagged>(), nullptr);
  auto* second = go->AddComponent<Second>();
  EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(second));  // an interface, cast across
  EXPECT_EQ(go->GetComponent<First>(), nullptr);
  auto* first = go->AddComponent<First>();
  EXPECT_EQ(go->GetComponent<First>(), first);
  EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(second));  // still the earlier one

  Destroy(second);  // requested: no longer an answer, though it lives to the frame's end
  EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(first));
  EXPECT_EQ(go->GetComponent<Second>(), nullptr);
  Step(0.001);
  EXPECT_EQ(go->ComponentCount(), 1u);
  EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(first));

  DestroyImmediate(first);
  EXPECT_EQ(go->GetComponent<First>(), nullptr);
  EXPECT_EQ(go->GetComponent<Tagged>(), nullptr);
  auto* again = go->AddComponent<First>();
  EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(again));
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
  // Pause first, as a phone pauses an app the player leaves.
  EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Quit", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(EngineTest, PauseAndResumeReachComponentsOnceEachAndAPausedAppQuitsWithoutAnother) {
  AddRecorder(GameObject::Create("a"), "a");
  Step();
  journal.clear();
  engine->SetApplicationPause(true);
  engine->SetApplicationPause(true);
  engine->SetApplicationPause(false);
  engine->SetApplicationPause(true);
  engine->Shutdown();
  EXPECT_THAT(journal, ElementsAre("a.Pause", "a.Resume", "a.Pause", "a.Quit", "a.OnDisable", "a.OnDestroy"));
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

namespace {

// Components that override some frame hooks, publicly or not.
struct NoHooks : Behaviour {};
struct UpdateOnly : Behaviour {
  void Update() override {}
};
struct FromUpdateOnly : UpdateOnly {};
class HiddenLate : public Behaviour {
  void LateUpdate() override {}
};
class ProtectedFixedAndEnd : public Behaviour {
 protected:
  void FixedUpdate() override {}
  void OnEndOfFrame() override {}
};
struct OtherAwake : Component {
  void Awake() override {}
};

static_assert(Component::FrameHooksOf<NoHooks>() == 0);
static_assert(Component::FrameHooksOf<OtherAwake>() == 0);
static_assert(Component::FrameHooksOf<UpdateOnly>() == kUpdateHook);
static_assert(Component::FrameHooksOf<FromUpdateOnly>() == kUpdateHook);
static_assert(Component::FrameHooksOf<HiddenLate>() == kLateUpdateHook);
static_assert(Component::FrameHooksOf<ProtectedFixedAndEnd>() == (kFixedUpdateHook | kEndOfFrameHook));
static_assert(Component::FrameHooksOf<Recorder>() == kEveryFrameHook);

// Notes only the hooks its type overrides: Update alone, or LateUpdate alone (private).
struct Updater : Behaviour {
  Journal* journal = nullptr;
  std::string tag;
  Updater(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}
  void Update() override { journal->push_back(tag + ".Update"); }
};
class Later : public Behaviour {
 public:
  Later(Journal* j, std::string t) : journal_(j), tag_(std::move(t)) {}

 private:
  void LateUpdate() override { journal_->push_back(tag_ + ".LateUpdate"); }
  Journal* journal_;
  std::string tag_;
};

}  // namespace

TEST_F(EngineTest, EachPassCallsTheTypesWithItsHookInCreationOrder) {
  GameObject::Create("u1")->AddComponent<Updater>(&journal, "u1");
  GameObject::Create("l1")->AddComponent<Later>(&journal, "l1");
  AddRecorder(GameObject::Create("r"), "r");
  GameObject::Create("idle")->AddComponent<NoHooks>();
  GameObject::Create("u2")->AddComponent<Updater>(&journal, "u2");
  Step();
  journal.clear();
  StepNanos(20'000'000);
  EXPECT_THAT(journal, ElementsAre("r.FixedUpdate", "u1.Update", "r.Update", "u2.Update", "l1.LateUpdate",
                                   "r.LateUpdate", "r.EndOfFrame"));
}

namespace {

// Application events through the ways a type can come by them: its own override, a
// base's, a protected one; and a type with none beside them.
class PausesQuietly : public Behaviour {
 public:
  explicit PausesQuietly(Journal* j) : journal_(j) {}

 protected:
  void OnApplicationPause(bool paused) override { journal_->push_back(paused ? "quiet.Pause" : "quiet.Resume"); }
  void OnApplicationFocus(bool focus) override { journal_->push_back(focus ? "quiet.Focus" : "quiet.Blur"); }

 private:
  Journal* journal_;
};
struct RecorderHeir : Recorder {
  using Recorder::Recorder;
};
static_assert(Component::ApplicationHooksOf<NoHooks>() == 0);
static_assert(Component::ApplicationHooksOf<Updater>() == 0);
static_assert(Component::ApplicationHooksOf<Recorder>() == (kApplicationPauseHook | kApplicationQuitHook));
static_assert(Component::ApplicationHooksOf<RecorderHeir>() == (kApplicationPauseHook | kApplicationQuitHook));
static_assert(Component::ApplicationHooksOf<PausesQuietly>() == (kApplicationPauseHook | kApplicationFocusHook));

}  // namespace

TEST_F(EngineTest, ApplicationEventsReachEveryTypeThatHasThemInCreationOrder) {
  GameObject::Create("idle")->AddComponent<NoHooks>();
  GameObject::Create("q")->AddComponent<PausesQuietly>(&journal);
  GameObject::Create("u")->AddComponent<Updater>(&journal, "u");
  GameObject::Create("h")->AddComponent<RecorderHeir>(&journal, "h");
  auto* off = GameObject::Create("off");
  AddRecorder(off, "off")->SetEnabled(false);
  Step();
  journal.clear();
  engine->SetApplicationFocus(false);
  engine->SetApplicationPause(true);
  engine->SetApplicationPause(false);
  engine->Shutdown();
  EXPECT_THAT(journal, ElementsAre("quiet.Blur", "quiet.Pause", "h.Pause", "quiet.Resume", "h.Resume", "quiet.Pause",
                                   "h.Pause", "h.Quit", "off.OnDestroy", "h.OnDisable", "h.OnDestroy"));
}

TEST_F(EngineTest, SwitchingOthersOffAndOnInsideAPassTakesEffectAtOnce) {
  auto* a = GameObject::Create("a");
  Recorder* ra = AddRecorder(a, "a");
  Recorder* rb = AddRecorder(GameObject::Create("b"), "b");
  auto* cParent = GameObject::Create("cp");
  AddRecorder(GameObject::Create("c", cParent), "c");
  Recorder* rd = AddRecorder(GameObject::Create("d"), "d");
  auto* eHost = GameObject::Create("e");
  AddRecorder(eHost, "e");
  Step();
  rd->SetEnabled(false);
  eHost->SetActive(false);
  journal.clear();

  // a, updated first, switches b and c's parent off and d and e back on.
  ra->onUpdate = [&](Recorder&) {
    rb->SetEnabled(false);
    cParent->SetActive(false);
    rd->SetEnabled(true);
    eHost->SetActive(true);
  };
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("a.Update", "b.OnDisable", "c.OnDisable", "d.OnEnable", "e.OnEnable", "d.Update",
                                   "e.Update", "a.LateUpdate", "d.LateUpdate", "e.LateUpdate", "a.EndOfFrame",
                                   "d.EndOfFrame", "e.EndOfFrame"));

  // Moving b's object under an inactive parent keeps it off; the passes follow.
  ra->onUpdate = nullptr;
  journal.clear();
  rb->SetEnabled(true);
  rb->GetGameObject().SetParent(cParent);
  Step(0.001);
  EXPECT_THAT(Only(journal, "b"), ElementsAre("OnEnable", "OnDisable"));
  cParent->SetActive(true);
  journal.clear();
  Step(0.001);
  EXPECT_THAT(Only(journal, "b"), ElementsAre("Update", "LateUpdate", "EndOfFrame"));
  EXPECT_THAT(Only(journal, "c"), ElementsAre("Update", "LateUpdate", "EndOfFrame"));
}

// A pass goes on after the component it called, wherever that call moved the others:
// one before it switched on (the pass has gone past it) and one switched off, the caller
// itself switched off, or off and on again (called once).
TEST_F(EngineTest, APassGoesOnAfterItsCallerWhenTheCallMovesTheComponentsBeforeIt) {
  Recorder* ra = AddRecorder(GameObject::Create("a"), "a");
  Recorder* rb = AddRecorder(GameObject::Create("b"), "b");
  Recorder* rc = AddRecorder(GameObject::Create("c"), "c");
  AddRecorder(GameObject::Create("d"), "d");
  AddRecorder(GameObject::Create("e"), "e");
  Step();
  rb->SetEnabled(false);
  journal.clear();

  rc->onUpdate = [&](Recorder& self) {
    rb->SetEnabled(true);
    ra->SetEnabled(false);
    self.SetEnabled(false);
    self.onUpdate = nullptr;
  };
  Step(0.001);
  EXPECT_THAT(Only(journal, "d"), ElementsAre("Update", "LateUpdate", "EndOfFrame"));
  EXPECT_THAT(Only(journal, "b"), ElementsAre("OnEnable", "LateUpdate", "EndOfFrame"));
  EXPECT_THAT(Only(journal, "c"), ElementsAre("Update", "OnDisable"));
  EXPECT_THAT(Only(journal, "e"), ElementsAre("Update", "LateUpdate", "EndOfFrame"));

  rc->SetEnabled(true);
  ra->SetEnabled(true);
  rb->onUpdate = [&](Recorder& self) {
    ra->SetEnabled(false);
    self.SetEnabled(false);
    self.SetEnabled(true);
    self.onUpdate = nullptr;
  };
  journal.clear();
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "a.OnDisable", "b.OnDisable", "b.OnEnable", "c.Update",
                                   "d.Update", "e.Update", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate",
                                   "e.LateUpdate", "b.EndOfFrame", "c.EndOfFrame", "d.EndOfFrame", "e.EndOfFrame"));
}

TEST_F(EngineTest, PassesStayRightAfterDestroysCompactTheRegistry) {
  std::vector<GameObject*> objects;
  for (const char* tag : {"a", "b", "c", "d", "e"}) {
    objects.push_back(GameObject::Create(tag));
    AddRecorder(objects.back(), tag);
  }
  auto* dormant = GameObject::Create("z");
  dormant->SetActive(false);
  AddRecorder(dormant, "z");  // never started: waits in the start list
  Step();
  // b goes at the end of the frame; d at once, in the middle of the pass.
  objects[0]->GetComponent<Recorder>()->onUpdate = [&](Recorder& self) {
    Destroy(objects[1]);
    DestroyImmediate(objects[3]);
    self.onUpdate = nullptr;
  };
  journal.clear();
  Step(0.001);
  EXPECT_THAT(Only(journal, "d"), ElementsAre("OnDisable", "OnDestroy"));
  EXPECT_THAT(Only(journal, "e"), ElementsAre("Update", "LateUpdate", "EndOfFrame"));

  AddRecorder(GameObject::Create("f"), "f");
  dormant->SetActive(true);
  journal.clear();
  Step(0.001);
  EXPECT_THAT(journal, ElementsAre("z.Start", "f.Start", "a.Update", "c.Update", "e.Update", "z.Update", "f.Update",
                                   "a.LateUpdate", "c.LateUpdate", "e.LateUpdate", "z.LateUpdate", "f.LateUpdate",
                                   "a.EndOfFrame", "c.EndOfFrame", "e.EndOfFrame", "z.EndOfFrame", "f.EndOfFrame"));
  EXPECT_EQ(engine->ComponentCount(), 5u);

  // The type's list was compacted too: the lookup skips what went and finds what stays.
  EXPECT_EQ(FindFirstObjectOfType<Recorder>(), objects[0]->GetComponent<Recorder>());
  DestroyImmediate(objects[0]);
  Step(0.001);
  EXPECT_EQ(FindFirstObjectOfType<Recorder>(), objects[2]->GetComponent<Recorder>());
  DestroyImmediate(objects[2]);
  EXPECT_EQ(FindFirstObjectOfType<Recorder>(), objects[4]->GetComponent<Recorder>());
}

// Thousands of components, so the passes cross many words of their running lists and
// several groups of 64 words: some switched off (the whole tail, so a group is empty),
// some destroyed (the registry closes up across the words), one in the empty group
// switched on from inside the pass, and one more made during the pass.
TEST_F(EngineTest, ManyComponentsKeepTheirOrderThroughSwitchesAndCompactions) {
  constexpr size_t kCount = 9000;
  constexpr size_t kLate = 8495;
  Journal firstJournal;
  Recorder* first = GameObject::Create("first")->AddComponent<Recorder>(&firstJournal, "first");
  std::vector<GameObject*> objects;
  std::vector<Updater*> updaters;
  for (size_t i = 0; i < kCount; ++i) {
    objects.push_back(GameObject::Create("o" + std::to_string(i)));
    // Objects without a hook in between shift the slots off the word edges.
    if (i % 5 == 0) objects.back()->AddComponent<NoHooks>();
    updaters.push_back(objects.back()->AddComponent<Updater>(&journal, std::to_string(i)));
  }
  Step();
  std::vector<bool> live(kCount, true), on(kCount, true);
  for (size_t i = 0; i < kCount; ++i) {
    if (i % 11 != 3 && i < 4200) continue;
    updaters[i]->SetEnabled(false);
    on[i] = false;
  }
  for (size_t i = 0; i < kCount; i += 7) {
    DestroyImmediate(objects[i]);
    live[i] = false;
  }
  const auto expected = [&] {
    std::vector<std::string> lines;
    for (size_t i = 0; i < kCount; ++i)
      if (live[i] && on[i]) lines.push_back(std::to_string(i) + ".Update");
    return lines;
  };
  Step(0.001);
  journal.clear();
  Step(0.001);
  EXPECT_EQ(journal, expected());

  // kLate is switched off and lives; the first component's update switches it on.
  ASSERT_TRUE(live[kLate] && !on[kLate]);
  first->onUpdate = [&](Recorder& self) {
    updaters[kLate]->SetEnabled(true);
    GameObject::Create("made")->AddComponent<Updater>(&journal, "made");
    self.onUpdate = nullptr;
  };
  on[kLate] = true;
  journal.clear();
  Step(0.001);
  EXPECT_EQ(journal, expected()) << "the one switched on runs in the same pass; the one made waits";
  std::vector<std::string> withMade = expected();
  withMade.push_back("made.Update");
  journal.clear();
  Step(0.001);
  EXPECT_EQ(journal, withMade);
  DestroyImmediate(&first->GetGameObject());  // it notes into this test's journal
}

// A component leaves the passes it has no work in and comes back: asked before it is
// attached, from inside a pass (a later pass of the same frame then calls it), while
// switched off, and across a compaction that moves its slot. A hook its type does not
// override is never added.
TEST_F(EngineTest, AComponentsFrameHooksChooseThePassesThatCallIt) {
  struct Narrow : Recorder {
    Narrow(Journal* j, std::string t) : Recorder(j, std::move(t)) { SetFrameHooks(kLateUpdateHook); }
  };
  GameObject* doomed = GameObject::Create("doomed");
  AddRecorder(doomed, "doomed")->SetFrameHooks(0);
  Recorder* a = AddRecorder(GameObject::Create("a"), "a");
  a->SetFrameHooks(kUpdateHook | kEndOfFrameHook);
  GameObject::Create("n")->AddComponent<Narrow>(&journal, "n");
  Updater* u = GameObject::Create("u")->AddComponent<Updater>(&journal, "u");
  u->SetFrameHooks(kEveryFrameHook);
  journal.clear();
  StepNanos(20'000'000);
  EXPECT_THAT(journal, ElementsAre("doomed.Start", "a.Start", "n.Start", "a.Update", "u.Update", "n.LateUpdate",
                                   "a.EndOfFrame"));

  // From its own update: out of the update pass, into this frame's late one.
  a->onUpdate = [](Recorder& self) { self.SetFrameHooks(kLateUpdateHook); };
  journal.clear();
  StepNanos(20'000'000);
  EXPECT_THAT(journal, ElementsAre("a.Update", "u.Update", "a.LateUpdate", "n.LateUpdate"));
  a->onUpdate = nullptr;

  // Switched off, asked for every pass, switched on again after a compaction.
  a->SetEnabled(false);
  a->SetFrameHooks(kEveryFrameHook);
  DestroyImmediate(doomed);
  journal.clear();
  StepNanos(20'000'000);
  EXPECT_THAT(journal, ElementsAre("u.Update", "n.LateUpdate"));
  a->SetEnabled(true);
  journal.clear();
  StepNanos(20'000'000);
  EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "a.Update", "u.Update", "a.LateUpdate",
                                   "n.LateUpdate", "a.EndOfFrame"));
  u->SetFrameHooks(kLateUpdateHook);
  journal.clear();
  StepNanos(20'000'000);
  EXPECT_THAT(Only(journal, "u"), ::testing::IsEmpty());
}

// How many passes have come to a component's place: read before and after it inside a
// pass, and between passes. A component that asked is told once each time the passes
// stop calling it: switched off, deactivated, its destroy requested.
TEST_F(EngineTest, PassesReachedCountsFromAComponentsPlaceAndStoppingIsNoticed) {
  struct Noticing : Behaviour {
    int notices = 0;
    Noticing() { NoticeStopRunning(true); }
    void OnStopRunning() override { ++notices; }
  };
  Recorder* before = AddRecorder(GameObject::Create("before"), "before");
  GameObject* host = GameObject::Create("host");
  auto* n = host->AddComponent<Noticing>();
  Recorder* after = AddRecorder(GameObject::Create("after"), "after");
  std::vector<uint64_t> seen;
  before->onUpdate = [&](Recorder&) { seen.push_back(engine->PassesReached(*n, kUpdateHook)); };
  after->onUpdate = [&](Recorder&) { seen.push_back(engine->PassesReached(*n, kUpdateHook)); };
  const uint64_t begun = engine->PassesBegun(kUpdateHook);
  StepNanos(20'000'000);
  StepNanos(20'000'000);
  EXPECT_THAT(seen, ElementsAre(begun, begun + 1, begun + 1, begun + 2));
  EXPECT_EQ(engine->PassesReached(*n, kUpdateHook), begun + 2);
  EXPECT_EQ(engine->PassesReached(*before, kFixedUpdateHook), engine->PassesBegun(kFixedUpdateHook));

  n->SetEnabled(false);
  n->SetEnabled(false);
  n->SetEnabled(true);
  EXPECT_EQ(n->notices, 1);
  host->SetActive(false);
  n->SetEnabled(false);  // not running already
  host->SetActive(true);
  n->SetEnabled(true);
  EXPECT_EQ(n->notices, 2);
  Destroy(host);
  EXPECT_EQ(n->notices, 3);
  StepNanos(20'000'000);
}

TEST_F(EngineTest, UnloadAndShutdownTakeRootsFromTheBackAndFollowDestroysMadeOnTheWay) {
  struct Kills : Behaviour {
    GameObject* victim = nullptr;
    void OnDestroy() override {
      if (victim) DestroyImmediate(victim);
    }
  };
  std::vector<GameObject*> roots;
  for (const char* tag : {"a", "b", "c", "d"}) {
    roots.push_back(GameObject::Create(tag));
    AddRecorder(roots.back(), tag);
  }
  roots[2]->AddComponent<Kills>()->victim = roots[0];  // c takes a with it
  Step();
  engine->SetApplicationPause(true);
  journal.clear();
  engine->Shutdown();
  EXPECT_THAT(journal, ElementsAre("a.Quit", "b.Quit", "c.Quit", "d.Quit", "d.OnDisable", "d.OnDestroy", "c.OnDisable",
                                   "c.OnDestroy", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
  EXPECT_EQ(engine->ComponentCount(), 0u);
}

namespace {

// Notes, from its OnDisable and OnDestroy, what the engine's lookups give.
struct Census : Behaviour {
  Journal* journal = nullptr;
  std::string tag;
  Census(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}
  void Look(const char* when) {
    std::string seen;
    Engine::Require().ForEachObjectOfType<Census>([&](Census* c) { seen += c->tag; });
    Census* first = FindFirstObjectOfType<Census>(true);
    journal->push_back(tag + "." + when + " " + seen + " first " + (first ? first->tag : "-") + " count " +
                       std::to_string(Engine::Require().ComponentCount()));
  }
  void OnDisable() override { Look("OnDisable"); }
  void OnDestroy() override { Look("OnDestroy"); }
};

}  // namespace

TEST_F(EngineTest, LookupsDuringShutdownSeeOnlyWhatIsStillAlive) {
  GameObject::Create("a")->AddComponent<Census>(&journal, "a");
  auto* b = GameObject::Create("b");
  b->AddComponent<Census>(&journal, "b");
  GameObject::Create("b1", b)->AddComponent<Census>(&journal, "1");
  GameObject::Create("c")->AddComponent<Census>(&journal, "c");
  auto* keep = GameObject::Create("keep");
  keep->DontDestroyOnLoad();
  keep->AddComponent<Census>(&journal, "k");
  Step();
  journal.clear();
  engine->Shutdown();
  // Roots from the back; an object's components count until its tree is released.
  EXPECT_THAT(journal, ElementsAre("c.OnDisable ab1ck first a count 5", "c.OnDestroy ab1ck first a count 5",
                                   "b.OnDisable ab1k first a count 4", "1.OnDisable ab1k first a count 4",
                                   "b.OnDestroy ab1k first a count 4", "1.OnDestroy a1k first a count 4",
                                   "a.OnDisable ak first a count 2", "a.OnDestroy ak first a count 2",
                                   "k.OnDisable k first k count 1", "k.OnDestroy k first k count 1"));
  EXPECT_EQ(engine->ComponentCount(), 0u);
}

TEST_F(EngineTest, AnObjectGivenAChildWhileItIsTornDownTakesTheChildWithIt) {
  struct Spawner : Behaviour {
    std::function<void()> onDisable, onDestroy;
    void OnDisable() override {
      if (onDisable) onDisable();
    }
    void OnDestroy() override {
      if (onDestroy) onDestroy();
    }
  };
  struct Case {
    bool inOnDestroy;
    bool atShutdown;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {false, false, {"k.Awake", "k.OnEnable", "k.OnDisable", "k.OnDestroy"}},
      {false, true, {"k.Awake", "k.OnEnable", "k.OnDisable", "k.OnDestroy"}},
      // Made after the walk that calls OnDisable: only OnDestroy is left for it.
      {true, false, {"k.Awake", "k.OnEnable", "k.OnDestroy"}},
      {true, true, {"k.Awake", "k.OnEnable", "k.OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inOnDestroy ? "OnDestroy" : "OnDisable") + (c.atShutdown ? ", shutdown" : ""));
    StartEngine();
    journal.clear();
    auto* p = GameObject::Create("p");
    auto* s = p->AddComponent<Spawner>();
    std::function<void()> spawn = [&] { AddRecorder(GameObject::Create("k", p), "k"); };
    (c.inOnDestroy ? s->onDestroy : s->onDisable) = spawn;
    Step();
    if (c.atShutdown)
      engine->Shutdown();
    else
      DestroyImmediate(p);
    EXPECT_EQ(journal, c.expected);
    EXPECT_EQ(engine->ComponentCount(), 0u);
  }
}
