// The splash scene's timeline in game time, the tap that skips it through the real-time
// fade, the panel's rounding, and the resource-check scene's hand-over to the game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/TestDriver.h"
#include "shell/BackKeyManager.h"
#include "shell/Director.h"
#include "shell/FadeManager.h"
#include "shell/ResourceCheckManager.h"
#include "shell/SplashManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using platform::engine::Scenes;
using platform::engine::Time;

// Drives the splash scene and the resource-check scene through an engine whose clock the test
// steps by hand, and watches the result in two places: the alpha of the fade panel and the list of
// scene names in loads. A handler on SceneLoaded appends the active scene's name after each load.
// OpenSplash empties that list once the splash stands, so later counts hold only what the splash
// itself caused. The last two tests use less of this: one runs a bare sequence on a host object,
// the other follows the resource-check scene.
class SplashScene : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    Scenes::Register("Splash", &Splash::BuildScene);
    Scenes::Register("ResourceCheck", &ResourceCheck::BuildScene);
    for (const char* name : {"GameLoading", "GameScene"}) Scenes::Register(name, [](platform::engine::Scene&) {});
    // Connected before the director starts, so loads made during its start are recorded too.
    loaded = Scenes::SceneLoaded().Connect([this](platform::engine::Scene&) { loads.push_back(Scenes::ActiveSceneName()); });
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    ASSERT_NE(director, nullptr);
  }
  void TearDown() override {
    // The handler captures this fixture, so it must go first: a scene loaded after the fixture's
    // end would otherwise call into a dead object.
    Scenes::SceneLoaded().Disconnect(loaded);
    TestBed::TearDown();
  }
  void OpenSplash() {
    Scenes::LoadSceneAsync("Splash");
    ASSERT_TRUE(StepUntil([] { return Splash() != nullptr; }));
    loads.clear();
  }
  // The function shares its name with the namespace. Splash:: still finds the namespace, because
  // lookup before :: ignores functions, while a plain Splash() calls this one.
  static Splash::SplashManager* Splash() {
    GameObject* o = platform::ui::TestDriver::FindObject("SplashCanvas");
    return o ? o->GetComponent<Splash::SplashManager>() : nullptr;
  }
  static float PanelAlpha() { return Splash()->FadePanel()->GetColor().a; }
  int TitleLoads() const {
    int n = 0;
    for (const auto& s : loads) n += s == "GameLoading";
    return n;
  }

  Director* director = nullptr;
  std::vector<std::string> loads;
  uint64_t loaded = 0;
};

TEST_F(SplashScene, ClearsWhatThePreviousSceneLeftThenRevealsHoldsHidesAndLoadsTheTitle) {
  // Two left-overs are planted before the splash opens: a finished fade and a back-key callback.
  // Without them the checks for a cleared alpha and a count of 0 would prove little.
  director->Fade()->FadeOut(nullptr, 0);
  Step();
  director->Backkey()->AddBackKeyCallback(director, [] {});
  OpenSplash();
  EXPECT_FLOAT_EQ(director->Fade()->FadeImage()->GetColor().a, 0) << "the left-over fade is cleared at once";
  Step();
  EXPECT_FALSE(director->Fade()->FadeImage()->GetGameObject().ActiveSelf());
  EXPECT_EQ(director->Backkey()->Count(), 0u);
  EXPECT_FLOAT_EQ(PanelAlpha(), 1);

  // Halfway the alpha should be near 0.5; the band of 0.15 on both sides absorbs the frame steps.
  Run(0.5);  // about halfway through the 1 s reveal
  EXPECT_GT(PanelAlpha(), 0.35f);
  EXPECT_LT(PanelAlpha(), 0.65f);
  Run(0.7);  // revealed and holding
  EXPECT_FLOAT_EQ(PanelAlpha(), 0);
  Run(0.5);  // hiding
  EXPECT_GT(PanelAlpha(), 0);
  EXPECT_EQ(TitleLoads(), 0);
  Run(0.5);  // about 1.8 s in all, plus the frame steps
  EXPECT_EQ(TitleLoads(), 1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "GameLoading");
}

TEST_F(SplashScene, AtTimeScaleZeroTheTimelineWaitsWhileATapStillFadesToTheTitleOnce) {
  OpenSplash();
  Time::SetTimeScale(0);
  Run(0.5);
  EXPECT_FLOAT_EQ(PanelAlpha(), 1) << "the reveal follows game time";

  // The driver gets the fixture's Step, so the frames it needs pass on the same hand-driven clock.
  platform::ui::TestDriver driver([this] { Step(); });
  const auto tap = driver.Tap("FadePanel");
  ASSERT_TRUE(tap) << tap.reason;
  // The fade now covers the panel; a second tap's call fades again but loads nothing more.
  EXPECT_FALSE(driver.Tap("FadePanel"));
  // Called directly, since the covered panel can no longer be tapped.
  Splash()->OnClick();
  Run(0.15);
  EXPECT_EQ(TitleLoads(), 0) << "the load waits for the 0.2 s fade";
  Run(0.5);
  EXPECT_EQ(TitleLoads(), 1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "GameLoading");
  // Two more seconds would bring out a late second load from the extra call.
  Run(2);
  EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(SplashScene, PanelValuesRoundHalvesToTheEvenByte) {
  OpenSplash();
  Splash::SplashManager* splash = Splash();
  splash->SetFadePanelInit(10, 20, 30, 40);
  const auto c = splash->FadePanel()->GetColor();
  EXPECT_FLOAT_EQ(c.r, 10 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 40 / 255.0f);
  // A half goes to the even neighbour: 127.5 lies between 127 and 128 and gives 128, while 126.5
  // gives 126. Rounding halves up would fail at 126.5, 0.5 and 254.5.
  struct Case {
    float in;
    int byte;
  } cases[] = {{127.5f, 128}, {126.5f, 126}, {0.5f, 0}, {1.5f, 2}, {254.5f, 254}, {255, 255}, {0, 0}, {3.4f, 3}};
  for (const Case& k : cases) {
    splash->SetFadePanelAlpha(k.in);
    auto color = splash->FadePanel()->GetColor();
    EXPECT_FLOAT_EQ(color.a, k.byte / 255.0f) << k.in;
    // From the second case on the panel is grey from the previous SetFadePanelColor, so a blue of
    // 30 shows that the alpha call goes back to the colour given to SetFadePanelInit.
    EXPECT_FLOAT_EQ(color.b, 30 / 255.0f) << "alpha keeps the stored colour";
    splash->SetFadePanelColor(k.in);
    color = splash->FadePanel()->GetColor();
    EXPECT_FLOAT_EQ(color.r, k.byte / 255.0f) << k.in;
    EXPECT_FLOAT_EQ(color.b, k.byte / 255.0f) << k.in;
    EXPECT_FLOAT_EQ(color.a, 1);
  }
}

class Host : public platform::engine::Behaviour {};
using LinearSequenceTest = orvane_test::TestBed;

TEST_F(LinearSequenceTest, WaitsItsDelayInGameTimeThenFeedsTheEndLastAndCompletes) {
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  std::vector<float> values;
  int completed = 0;
  platform::async::StartCoroutine(
      *host, Splash::LinearSequence(100, 0, 0.5f, 0.25f, [&](float v) { values.push_back(v); }, [&] { ++completed; }));
  Time::SetTimeScale(0);
  Run(1);
  EXPECT_TRUE(values.empty()) << "the delay follows game time";
  Time::SetTimeScale(1);
  Run(0.5);
  ASSERT_TRUE(values.empty() || values.front() == 100);
  // Scaled time is now 0.5 + 0.4 = 0.9 s, past the 0.5 + 0.25 = 0.75 s that the sequence takes in
  // all.
  Run(0.4);
  ASSERT_GE(values.size(), 3u);
  EXPECT_FLOAT_EQ(values.front(), 100);
  EXPECT_FLOAT_EQ(values.back(), 0);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i], values[i - 1]);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Splash::RoundToByte(-3), 0);
  EXPECT_EQ(Splash::RoundToByte(300), 255);
}

TEST_F(SplashScene, ResourceCheckLoadsTheGameSceneOnceItsQueueIsDone) {
  Scenes::LoadSceneAsync("ResourceCheck");
  ASSERT_TRUE(StepUntil([this] { return TitleLoads() == 0 && !loads.empty(); }));
  EXPECT_EQ(loads.back(), "ResourceCheck");
  // back() needs a non-empty list; the fatal check above guarantees it, and loads only grows from
  // there.
  ASSERT_TRUE(StepUntil([this] { return loads.back() == "GameScene"; }, 600));
}

}  // namespace
