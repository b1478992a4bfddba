// The animator's state machine over stepped frames: bools and triggers, exit times,
// full state names, events once per crossing, and the packaged controllers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;

struct Receiver : engine::Behaviour, ui::IAnimationEventReceiver {
  std::vector<int> calls;
  bool OnAnimationEvent(const std::string& name, int value) override {
    if (name != "Function") return false;
    calls.push_back(value);
    return true;
  }
};

class AnimatorStateMachineTest : public orvane_test::TestBed {
 protected:
  ui::Animator* Make(const char* file) {
    std::string error;
    auto c = ui::AnimatorController::LoadFile(std::filesystem::path(ORVANE_SOURCE_DIR) / "data/ui/animators" / file, &error);
    EXPECT_TRUE(c) << error;
    GameObject* go = GameObject::Create("A");
    receiver = go->AddComponent<Receiver>();
    auto* a = go->AddComponent<ui::Animator>();
    a->SetController(c);
    return a;
  }
  Receiver* receiver = nullptr;
};

TEST_F(AnimatorStateMachineTest, BoolsAndTriggersDriveStayClickStayOverSteppedFrames) {
  ui::Animator* a = Make("CommonButton.json");
  Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Stay"));
  a->SetBool("isDown", true);
  Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Down"));
  a->SetBool("isDown", false);
  a->SetTrigger("trgClick");
  Step();
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).FullName(), "Base Layer.Click");
  // The trigger was used up: Click plays once, then its exit time leads back to Stay.
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Click"));
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Stay"));
  // One large step does the same in one go.
  a->SetTrigger("trgClick");
  a->Update(0.5f);
  const auto info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Stay"));
  EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-4f);  // 0.25 s of Click, then 0.25 s of Stay
  EXPECT_EQ(a->RuntimeAnimatorController()->AnimationClips().size(), 3u);
}

TEST_F(AnimatorStateMachineTest, DialogOpensToStayAndClosesToNone) {
  ui::Animator* a = Make("Dialog.json");
  a->Update(0);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.None"));
  a->SetBool("isOpen", true);
  a->Update(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
  a->Update(0.2f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Stay"));
  a->SetBool("isOpen", false);
  a->Update(100);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.None"));
}

TEST_F(AnimatorStateMachineTest, EventsFireOncePerCrossingAlsoInOneLargeStep) {
  auto c = std::make_shared<ui::AnimatorController>();
  c->AddClip({"Loop", 1.0f, true, {{0.5f, "Function", 7}, {0.0f, "Function", 1}}, {}});
  c->AddClip({"Once", 1.0f, false, {{0.25f, "Function", 3}}, {}});
  c->AddState(0, "Loop", "Loop");
  c->AddState(0, "Once", "Once");
  c->AddParameter({"count", ui::AnimatorController::ParameterType::Int, 0, 0, false});
  c->AddTransition(0, {"Loop", "Once", false, 0, {{ui::AnimatorController::Condition::Mode::Greater, "count", 2}}});
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Receiver>();
  auto* a = go->AddComponent<ui::Animator>();
  a->SetController(c);
  a->Update(0);
  EXPECT_EQ(r->calls, (std::vector<int>{}));
  for (int i = 0; i < 4; ++i) a->Update(0.25f);  // 0 .. 1: the start, the middle, then the next loop's start
  EXPECT_EQ(r->calls, (std::vector<int>{1, 7, 1}));
  r->calls.clear();
  a->Update(2.5f);  // 1 .. 3.5: 1.5, 2, 2.5, 3, 3.5
  EXPECT_EQ(r->calls, (std::vector<int>{7, 1, 7, 1, 7}));
  r->calls.clear();
  a->SetInteger("count", 3);
  a->Update(10);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Once"));
  EXPECT_EQ(r->calls, (std::vector<int>{3}));
  a->Update(10);
  EXPECT_EQ(r->calls, (std::vector<int>{3}));
}

// An idle state with nothing to play keeps moving its time step by step, and still
// leaves as soon as a parameter, the speed or a grown controller says so.
TEST_F(AnimatorStateMachineTest, AnIdleStateMovesItsTimeAndLeavesWhenAnythingChanges) {
  auto c = std::make_shared<ui::AnimatorController>();
  c->AddClip({"Idle", 1.0f, true, {}, {}});
  c->AddClip({"Run", 1.0f, true, {}, {}});
  c->AddState(0, "Idle", "Idle");
  c->AddState(0, "Run", "Run");
  c->AddClipState("End", 1.0f, true);
  c->AddParameter({"go", ui::AnimatorController::ParameterType::Bool, 0, 0, false});
  c->AddTransition(0, {"Idle", "Run", false, 0, {{ui::AnimatorController::Condition::Mode::If, "go", 0}}});
  c->AddTransition(0, {"Run", "Idle", false, 0, {{ui::AnimatorController::Condition::Mode::IfNot, "go", 0}}});
  auto* a = GameObject::Create("A")->AddComponent<ui::Animator>();
  a->SetController(c);
  float expected = 0;
  for (float step : {0.25f, 0.125f, 0.0f, -1.0f, 0.3f}) {
    a->Update(step);
    if (step > 0) expected += step;
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  }
  a->SetSpeed(2);
  a->Update(0.1f);
  expected += 0.1f * 2.0f;
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  a->SetBool("go", true);
  a->Update(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  a->SetBool("go", false);
  a->Update(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a->SetSpeed(1);
  a->Update(0.1f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f);
  // A way out by exit time given while it idles is taken at that time.
  c->AddTransition(0, {"Idle", "End", true, 0.5f, {}});
  a->Update(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a->Update(0.2f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("End"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

// A parameter the controller is given after the animator took it reads its default,
// takes writes, and drives a transition like one it had from the start.
TEST_F(AnimatorStateMachineTest, AParameterGivenLaterWorksLikeOneFromTheStart) {
  using PT = ui::AnimatorController::ParameterType;
  using Mode = ui::AnimatorController::Condition::Mode;
  auto c = std::make_shared<ui::AnimatorController>();
  c->AddClipState("Idle", 1.0f, true);
  c->AddClipState("Run", 1.0f, true);
  c->AddParameter({"early", PT::Bool, 0, 0, false});
  auto* a = GameObject::Create("A")->AddComponent<ui::Animator>();
  a->SetController(c);
  a->Update(0.1f);
  for (int i = 0; i < 8; ++i) c->AddParameter({"late" + std::to_string(i), PT::Int, 0, 40 + i, false});
  c->AddParameter({"go", PT::Bool, 0, 0, true});
  EXPECT_TRUE(a->GetBool("go"));
  EXPECT_EQ(a->GetInteger("late7"), 47);
  a->SetBool("go", false);
  a->SetInteger("late3", 5);
  EXPECT_FALSE(a->GetBool("go"));
  EXPECT_EQ(a->GetInteger("late3"), 5);
  EXPECT_EQ(a->GetInteger("late2"), 42);
  c->AddParameter({"jump", PT::Trigger, 0, 0, false});
  c->AddTransition(0, {"Idle", "Run", false, 0, {{Mode::If, "go", 0}, {Mode::If, "jump", 0}}});
  a->Update(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a->SetBool("go", true);
  a->SetTrigger("jump");
  a->Update(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

// Each update mode moves the animator in its own pass only, also after a switch.
TEST_F(AnimatorStateMachineTest, TheUpdateModeChoosesTheClockThatMovesTheAnimator) {
  auto c = std::make_shared<ui::AnimatorController>();
  c->AddClipState("Idle", 1.0f, true);
  auto* a = GameObject::Create("A")->AddComponent<ui::Animator>();
  a->SetController(c);
  StepNanos(20'000'000);
  const auto time = [a] { return a->GetCurrentAnimatorStateInfo(0).normalizedTime; };
  float before = time();
  StepNanos(10'000'000);  // a frame, no fixed step
  EXPECT_FLOAT_EQ(time() - before, 0.01f);
  a->SetUpdateMode(ui::Animator::UpdateMode::AnimatePhysics);
  before = time();
  StepNanos(10'000'000);  // the accumulator reaches a step
  EXPECT_FLOAT_EQ(time() - before, 0.02f);
  before = time();
  StepNanos(10'000'000);
  EXPECT_FLOAT_EQ(time() - before, 0.0f);
  a->SetUpdateMode(ui::Animator::UpdateMode::UnscaledTime);
  before = time();
  StepNanos(30'000'000);
  EXPECT_FLOAT_EQ(time() - before, 0.03f);
}

// A resting animator leaves its pass after two resting updates while the frame's delta
// holds; what reads it sees the time its missed calls would have left, to the last bit:
// read before and after its place in the pass, across deltas that change (more often
// than it keeps a record of), a time scale of 0 under unscaled time, frames spent
// switched off or inactive, a speed change, a grown controller and a destroy requested
// in the middle of a frame.
TEST_F(AnimatorStateMachineTest, ADozingAnimatorReadsAsItsMissedCallsWouldHaveLeftIt) {
  using PT = ui::AnimatorController::ParameterType;
  using Mode = ui::AnimatorController::Condition::Mode;
  struct Reader : engine::Behaviour {
    ui::Animator* a = nullptr;
    GameObject* victim = nullptr;
    std::vector<float> seen;
    bool late = false;
    void Update() override {
      if (victim != nullptr) engine::Destroy(std::exchange(victim, nullptr));
      if (a != nullptr && !late) seen.push_back(a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
    void LateUpdate() override {
      if (a != nullptr && late) seen.push_back(a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
  };
  auto c = std::make_shared<ui::AnimatorController>();
  c->AddClip({"Idle", 1.0f, true, {}, {}});
  c->AddClip({"Run", 1.0f, true, {}, {}});
  c->AddState(0, "Idle", "Idle");
  c->AddState(0, "Run", "Run");
  c->AddParameter({"go", PT::Bool, 0, 0, false});
  c->AddTransition(0, {"Idle", "Run", false, 0, {{Mode::If, "go", 0}}});
  auto* early = GameObject::Create("early")->AddComponent<Reader>();
  GameObject* host = GameObject::Create("A");
  auto* a = host->AddComponent<ui::Animator>();
  a->SetController(c);
  auto* lateReader = GameObject::Create("late")->AddComponent<Reader>();
  auto* scaled = a;
  GameObject* unscaledHost = GameObject::Create("U");
  auto* unscaled = unscaledHost->AddComponent<ui::Animator>();
  unscaled->SetController(c);
  unscaled->SetUpdateMode(ui::Animator::UpdateMode::UnscaledTime);
  early->a = lateReader->a = a;

  // What each animator's calls would have summed, frame by frame.
  float expected = 0, expectedUnscaled = 0;
  bool dozed = false;
  auto frame = [&](int64_t nanos, bool runs = true, float speed = 1) {
    early->seen.clear();
    lateReader->seen.clear();
    const float before = expected;
    StepNanos(nanos);
    const float delta = static_cast<float>(engine::NanosToSeconds(nanos));
    if (runs) expected += delta * speed;
    expectedUnscaled += delta;
    dozed = dozed || scaled->Dozes();
    if (runs && early->a != nullptr) {
      ASSERT_EQ(early->seen, (std::vector<float>{before})) << nanos;
      ASSERT_EQ(lateReader->seen, (std::vector<float>{expected})) << nanos;
    }
  };
  for (int i = 0; i < 30; ++i) frame(20'000'000);
  EXPECT_TRUE(dozed);
  for (int i = 0; i < 100; ++i) frame(i % 2 == 0 ? 16'666'666 : 16'666'667);
  for (int i = 0; i < 10; ++i) frame(i < 5 ? 0 : 7'000'000);

  // Nothing reads it now: long runs of missed calls, made up at the next read.
  early->a = lateReader->a = nullptr;
  dozed = false;
  for (int i = 0; i < 500; ++i) frame(20'000'000 + (i / 100) * 1'000'000);
  EXPECT_TRUE(dozed);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 200; ++i) frame(20'000'000, false);
  // The scaled clock holds at 0 while the unscaled one changes: only its dozers see it.
  for (int i = 0; i < 20; ++i) frame(i % 3 == 0 ? 25'000'000 : 20'000'000, false);
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(unscaled->Dozes());
  EXPECT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, expectedUnscaled);
  for (int i = 0; i < 50; ++i) frame(20'000'000);
  a->SetEnabled(false);
  for (int i = 0; i < 50; ++i) frame(20'000'000, false);
  a->SetEnabled(true);
  for (int i = 0; i < 50; ++i) frame(20'000'000);
  host->SetActive(false);
  for (int i = 0; i < 50; ++i) frame(20'000'000, false);
  host->SetActive(true);
  for (int i = 0; i < 50; ++i) frame(20'000'000);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  a->SetSpeed(2);
  for (int i = 0; i < 50; ++i) frame(20'000'000, true, 2);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  a->SetSpeed(1);
  for (int i = 0; i < 50; ++i) frame(20'000'000);
  c->AddParameter({"later", PT::Int, 0, 3, false});
  EXPECT_FALSE(a->Dozes());
  for (int i = 0; i < 50; ++i) frame(20'000'000);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  EXPECT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, expectedUnscaled);

  // A parameter wakes it and it leaves by its transition as an awake one would.
  for (int i = 0; i < 5; ++i) frame(20'000'000);
  a->SetBool("go", true);
  EXPECT_FALSE(a->Dozes());
  frame(20'000'000);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));

  // Its destroy requested from before its place in the pass: no call that frame, as
  // for one awake.
  early->a = nullptr;
  lateReader->a = unscaled;
  lateReader->late = true;
  for (int i = 0; i < 5; ++i) frame(20'000'000);
  ASSERT_TRUE(unscaled->Dozes());
  early->victim = unscaledHost;
  lateReader->seen.clear();
  StepNanos(20'000'000);
  ASSERT_EQ(lateReader->seen.size(), 1u);
  EXPECT_EQ(lateReader->seen[0], expectedUnscaled);
}

// Headless, a clip that plays once with an event and a fade rests once its time is past
// the event, not before: the event fires at its crossing, the time reads as the calls'
// sums, and a new play fires it again.
TEST_F(AnimatorStateMachineTest, AClipPlayedOnceRestsOnlyPastItsLastEventAndFiresItAgainWhenReplayed) {
  engine::EngineOptions options;
  options.headless = true;
  StartEngine(options);
  auto c = std::make_shared<ui::AnimatorController>();
  c->AddClip({"Idle", 0.0f, false, {}, {}});
  ui::AnimationCurve fade;
  fade.property = ui::CurveProperty::Alpha;
  fade.keys = {{0, {0}}, {0.3f, {1}}, {1.0f, {1}}};
  c->AddClip({"Start", 1.0f, false, {{0.3f, "Function", 5}, {0.6f, "Function", 6}}, {fade}});
  c->AddState(0, "Idle", "Idle");
  c->AddState(0, "Start", "Start");
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Receiver>();
  go->AddComponent<ui::Image>();
  auto* a = go->AddComponent<ui::Animator>();
  a->SetController(c);
  Step();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    r->calls.clear();
    a->Play("Start", 0, 0);
    float expected = 0;
    bool dozedEarly = false;
    for (int i = 0; i < 100; ++i) {
      StepNanos(20'000'000);
      expected += 0.02f;
      if (expected < 0.6f) dozedEarly = dozedEarly || a->Dozes();
      // Away from the crossings, whose frame the sums' rounding decides.
      if (std::abs(expected - 0.3f) > 0.03f && std::abs(expected - 0.6f) > 0.03f) {
        ASSERT_EQ(r->calls.size(), expected < 0.3f ? 0u : expected < 0.6f ? 1u : 2u) << expected;
      }
    }
    EXPECT_FALSE(dozedEarly);
    EXPECT_TRUE(a->Dozes());
    EXPECT_EQ(r->calls, (std::vector<int>{5, 6}));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, expected);
  }
}

TEST_F(AnimatorStateMachineTest, MalformedControllersAreRefusedWithTheReason) {
  for (const char* text : {"[]", R"({"clips":[{"name":"A","length":1}],"layers":[{"states":[{"name":"S","clip":"B"}]}]})",
                           R"({"clips":[{"name":"A","length":1}],"layers":[{"states":[{"name":"A"}],"transitions":[{"from":"A","to":"Z"}]}]})",
                           R"({"clips":[{"name":"A","length":1}],"layers":[{"states":[{"name":"A"}],"transitions":[{"to":"A","conditions":[{"parameter":"x"}]}]}]})",
                           "{"}) {
    std::string error;
    EXPECT_EQ(ui::AnimatorController::FromJson(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace

namespace {

TEST_F(AnimatorStateMachineTest, AControllerBuiltInAnyOrderResolvesItsNamesOnceComplete) {
  // The transition comes before its states, its clip and its parameter.
  auto c = std::make_shared<ui::AnimatorController>();
  ui::AnimatorController::Transition t;
  t.from = "Base Layer.Idle";  // a full name works as a source too
  t.to = "Run";
  t.conditions.push_back({ui::AnimatorController::Condition::Mode::If, "go", 0});
  c->AddTransition(0, t);
  c->AddState(0, "Idle", "IdleClip");
  c->AddState(0, "Run", "RunClip");
  c->AddClip({"IdleClip", 1, true, {}, {}});
  c->AddClip({"RunClip", 0.5f, true, {}, {}});
  c->AddParameter({"go", ui::AnimatorController::ParameterType::Int, 0, 0, false});
  // Declared again with another type: one parameter, the last declaration.
  c->AddParameter({"go", ui::AnimatorController::ParameterType::Bool, 0, 0, false});
  auto* a = GameObject::Create("A")->AddComponent<ui::Animator>();
  a->SetController(c);
  Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1);
  a->SetBool("go", true);
  Step();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

}  // namespace
