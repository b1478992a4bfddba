// The full-screen fade: real time, its end opacity, the call back one frame later,
// fades that do not stop each other, and the loading icon.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "shell/FadeManager.h"
#include "support/TestBed.h"

namespace {

using Orvane::FadeManager;
using platform::engine::GameObject;
using platform::engine::Time;

class FadeTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    fade = GameObject::Create("Fade")->AddComponent<FadeManager>();
    Step();
  }
  float Alpha() { return fade->FadeImage()->GetColor().a; }
  bool Shown() { return fade->FadeImage()->GetGameObject().ActiveSelf(); }
  FadeManager* fade = nullptr;
};

TEST_F(FadeTest, AFadeRunsInRealTimeReachesItsEndAndCallsBackOneFrameLater) {
  EXPECT_FALSE(Shown());
  Time::SetTimeScale(0);
  int done = 0;
  fade->FadeOut([&] { ++done; }, 0.2f, true);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(fade->LoadingIcon()->ActiveSelf());
  Step(0.125);
  EXPECT_NEAR(Alpha(), 0.625f, 1e-4);
  Step(0.125);  // 0.25 s: the end opacity, no call back yet
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(done, 0);
  Step(0.125);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(Shown());

  // A fade of time 0 clears at once and calls back a frame later, hiding the image.
  fade->FadeIn([&] { ++done; }, 0);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(fade->LoadingIcon()->ActiveSelf());
  EXPECT_EQ(done, 1);
  Step();
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(Shown());
}

TEST_F(FadeTest, AFadeDoesNotStopOneThatRuns) {
  std::vector<int> order;
  fade->FadeOut([&] { order.push_back(1); }, 0.3f);
  fade->FadeIn([&] { order.push_back(2); }, 0.1f);
  Run(0.6);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  // The longer fade-out ended last: opaque and shown.
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(Shown());
}

}  // namespace
