// The stage fade (which requests play, the alpha fade's course at any frame rate, the
// wipe's cover) and the stage gauge (the marker and fill per wave, the boss-wave fade,
// the runs that hide it).
#include <gtest/gtest.h>

#include <algorithm>

#include "HudBed.h"
#include "maingame/hud/StageFade.h"
#include "maingame/hud/StageGauge.h"
#include "platform/async/Sequence.h"

namespace {

using Orvane::MainGame::StageFade;
using Orvane::MainGame::StageGauge;
using Fade = StageFade::FadeAnimation;
using Type = Orvane::NormalBattleStageData::StageDataType;

// Drives the stage fade and the stage gauge by stepping frames by hand and reading back active
// flags, alpha, fill and marker position. SetUp calls the bed's own SetUp first, because both
// objects are created on its HUD object, and a None request then gives the fade tests a common
// start. Fade requests go through StartAnimation and report their end by callback. The gauge tests
// bind a run with SetBattleStatusData and then advance that run, so the gauge is seen to follow it
// without being called again.
class StageFadeTest : public orvane_test::HudBed {
 protected:
  void SetUp() override {
    HudBed::SetUp();
    fade = StageFade::Create(&hud.Object());
    fade->Initialize(nullptr);
    fade->StartAnimation(Fade::None, {});
    Step();
  }
  // Plays the request to its end; false when its callback never came.
  bool Play(Fade kind) {
    bool done = false;
    // The callback may come from inside StartAnimation, when nothing needs playing, or during a
    // later step; the flag catches both.
    fade->StartAnimation(kind, [&] { done = true; });
    return StepUntil([&] { return done; }, 120);
  }
  bool ImageShown() const { return fade->FadeImage()->GetGameObject().ActiveSelf(); }
  bool RigShown() const { return fade->RigGraphic()->GetGameObject().ActiveSelf(); }
  float Alpha() const { return fade->FadeImage()->GetColor().a; }
  StageFade* fade = nullptr;
};

TEST_F(StageFadeTest, ARequestThatWouldNotChangeTheScreenPlaysNothingAndCallsBackAtOnce) {
  struct Case {
    Fade before, request;
    bool plays;
  };
  const Case cases[] = {
      {Fade::FadeOut, Fade::RightOut, false}, {Fade::RightOut, Fade::FadeOut, false},
      {Fade::FadeIn, Fade::LeftIn, false},    {Fade::FadeIn, Fade::FadeIn, false},
      {Fade::FadeOut, Fade::LeftIn, true},    {Fade::RightOut, Fade::FadeIn, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before) * 1000 + static_cast<int>(c.request));
    // Without this reset a case would inherit the previous one's cover: the second case's RightOut
    // would follow the first's FadeOut, be refused, and leave FadeOut as the last kind.
    ASSERT_TRUE(Play(Fade::None));
    ASSERT_TRUE(Play(c.before));
    bool called = false;
    fade->StartAnimation(c.request, [&] { called = true; });
    // No step has run since the request, so a set flag means the callback came from inside
    // StartAnimation, while a request that plays must not have called back yet.
    EXPECT_EQ(called, !c.plays);
    EXPECT_EQ(fade->LastFadeAnimation(), c.plays ? c.request : c.before);
    if (c.plays) {
      if (c.request == Fade::LeftIn) {
        EXPECT_TRUE(RigShown()) << "the wipe plays";
      }
      // The callback writes to a local of this iteration, so a fade that plays has to finish
      // before the loop moves on.
      EXPECT_TRUE(StepUntil([&] { return called; }, 120));
    }
  }
}

TEST_F(StageFadeTest, NoneAlwaysResetsAndTheSceneStartCoversWithoutChangingTheLastKind) {
  ASSERT_TRUE(Play(Fade::RightOut));
  EXPECT_TRUE(RigShown());
  ASSERT_TRUE(Play(Fade::None));
  EXPECT_FALSE(RigShown());
  EXPECT_FALSE(ImageShown());
  EXPECT_EQ(fade->LastFadeAnimation(), Fade::None);
  bool called = false;
  fade->StartAnimation(Fade::None, [&] { called = true; });
  EXPECT_TRUE(called);

  // Covers the screen without going through a request, so the last kind stays None and the FadeIn
  // below is not taken for a repeat.
  fade->StageFadeOutComplete();
  EXPECT_TRUE(ImageShown());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_EQ(fade->LastFadeAnimation(), Fade::None);
  bool revealed = false;
  fade->StartAnimation(Fade::FadeIn, [&] { revealed = true; });
  EXPECT_FALSE(revealed) << "the first reveal plays";
  EXPECT_TRUE(StepUntil([&] { return revealed; }, 60));
  EXPECT_FALSE(ImageShown());
}

TEST_F(StageFadeTest, AnAlphaFadeLastsAFifthOfASecondAtAnyFrameRateAndNeverOvershoots) {
  for (double dt : {1.0 / 24, 1.0 / 60, 1.0 / 144, 0.15}) {
    SCOPED_TRACE(dt);
    ASSERT_TRUE(Play(Fade::None));
    Step(dt);
    bool done = false;
    fade->StartAnimation(Fade::FadeOut, [&] { done = true; });
    double elapsed = 0;
    float low = 1, high = 0, last = 0;
    bool monotone = true;
    // The one-second limit ends the loop if the callback never comes.
    while (!done && elapsed < 1) {
      Step(dt);
      elapsed += dt;
      const float a = Alpha();
      monotone = monotone && a >= last;
      last = a;
      low = std::min(low, a);
      high = std::max(high, a);
    }
    ASSERT_TRUE(done);
    // One step of slack either way: at 1/60 this accepts 11 to 13 steps, at 0.15 one or two. The
    // 1e-6 absorbs rounding in the summed steps.
    EXPECT_GE(elapsed, 0.2 - dt - 1e-6);
    EXPECT_LE(elapsed, 0.2 + dt + 1e-6);
    EXPECT_GE(low, 0.0f);
    // Two steps of 0.15 make 0.30, one and a half times the fade's length, so an alpha not held at
    // its end value would read 1.5.
    EXPECT_LE(high, 1.0f);
    EXPECT_TRUE(monotone);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  }
}

TEST_F(StageFadeTest, AfterRightOutTheRigStaysOverTheFieldUntilTheReveal) {
  fade->TimeupAnimation()->GetGameObject().SetActive(true);
  ASSERT_TRUE(Play(Fade::RightOut));
  EXPECT_TRUE(RigShown());
  EXPECT_FALSE(ImageShown());
  EXPECT_FALSE(fade->TimeupAnimation()->GetGameObject().ActiveSelf()) << "a cover hides the time-up";
  // A further second of steps shows that the cover is held after its callback and does not time
  // out.
  Run(1.0);
  EXPECT_TRUE(RigShown());
  EXPECT_EQ(fade->RigGraphic()->GetAnimationState()->GetCurrent(0)->AnimationName(),
            fade->RigGraphic()->GetRigData()->animations[4].name);
  ASSERT_TRUE(Play(Fade::LeftIn));
  EXPECT_FALSE(RigShown());
}

TEST_F(StageFadeTest, TheTimeUpShowsPlaysItsSoundAndEndsWithItsState) {
  bool done = false;
  struct Host : platform::engine::Behaviour {};
  auto* host = hud.Object().AddComponent<Host>();
  // The sequence reaches fade and done through this closure, so the lambda is kept in a named
  // local that outlives its waits.
  auto run = [&]() -> platform::async::Sequence {
    co_await fade->StartTimeupAnimation();
    done = true;
  };
  platform::async::StartCoroutine(*host, run());
  EXPECT_TRUE(fade->TimeupAnimation()->GetGameObject().ActiveSelf());
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].se, Orvane::SeDefine::TimeUp);
  // Not over at 1.4 seconds but over at 1.6, which brackets the length of the state.
  Run(1.4);
  EXPECT_FALSE(done);
  Run(0.2);
  EXPECT_TRUE(done);
  EXPECT_TRUE(fade->TimeupAnimation()->GetGameObject().ActiveSelf()) << "stays until the next cover";
}

class StageGaugeTest : public orvane_test::HudBed {
 protected:
  void SetUp() override {
    HudBed::SetUp();
    gauge = StageGauge::Create(&hud.Object());
    Step();
  }
  // Marker targets come from the gauge itself, so a changed layout keeps the tests valid; the fill
  // amounts are written out in the tests and must change with the gauge's.
  float X(int index) const { return gauge->GetPositionAndAmount(index).first; }
  float Fill() const { return gauge->GaugeImage()->FillAmount(); }
  bool Shown() const { return gauge->GetGameObject().ActiveSelf(); }
  StageGauge* gauge = nullptr;
};

TEST_F(StageGaugeTest, TheMarkerAndFillMoveToTheNextWaveInHalfASecond) {
  auto run = NormalRun(5);
  gauge->SetBattleStatusData(*run);
  ASSERT_TRUE(Shown());
  // Binding puts marker and fill on the run's current entry at once, before any step.
  EXPECT_FLOAT_EQ(gauge->MarkerX(), X(0));
  EXPECT_FLOAT_EQ(Fill(), 0.094f);
  Orvane::EnemyGroupData* group = nullptr;
  run->GetNext(group);
  // At 0.25 seconds both values must lie strictly between entries 0 and 1; the further 0.3 passes
  // the end of the move.
  Run(0.25);
  EXPECT_GT(Fill(), 0.094f);
  EXPECT_LT(Fill(), 0.318f);
  EXPECT_GT(gauge->MarkerX(), X(0));
  EXPECT_LT(gauge->MarkerX(), X(1));
  Run(0.3);
  EXPECT_FLOAT_EQ(Fill(), 0.318f);
  EXPECT_FLOAT_EQ(gauge->MarkerX(), X(1));
}

TEST_F(StageGaugeTest, AtTheBossWaveTheMarkerStillMovesWhileTheGaugeFadesOverTwoSeconds) {
  auto run = NormalRun(5);
  Orvane::EnemyGroupData* group = nullptr;
  for (int i = 0; i < 3; ++i) run->GetNext(group);
  // Bound after three advances, the gauge starts directly on entry 3, with no move from entry 0.
  gauge->SetBattleStatusData(*run);
  EXPECT_FLOAT_EQ(Fill(), 0.767f);
  run->GetNext(group);  // the boss
  Run(0.6);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_FLOAT_EQ(gauge->MarkerX(), X(4));
  // After 0.6 of 2 seconds a linear fade leaves 1 - 0.3 = 0.7.
  const float alpha = gauge->GetCanvasGroup()->Alpha();
  EXPECT_GT(alpha, 0.6f);
  EXPECT_LT(alpha, 0.8f);
  // This brings the fade to 1.9 seconds, still active; the next 0.2 passes 2 seconds and the
  // object is switched off.
  Run(1.3);
  EXPECT_TRUE(Shown());
  Run(0.2);
  EXPECT_FALSE(Shown());
}

TEST_F(StageGaugeTest, LoopRunsBossChallengesAndOtherStagesHideItAndLongRunsStayOnTheLastEntry) {
  auto loop = NormalRun(3, Type::NormalLoop);
  gauge->SetBattleStatusData(*loop);
  EXPECT_FALSE(Shown());
  auto challenge = NormalRun(1, Type::BossOnly);
  gauge->SetBattleStatusData(*challenge);
  EXPECT_FALSE(Shown());

  // The same gauge was hidden by the two runs above, so binding a normal run must also show it
  // again.
  auto run = NormalRun(7);
  Orvane::EnemyGroupData* group = nullptr;
  for (int i = 0; i < 4; ++i) run->GetNext(group);
  gauge->SetBattleStatusData(*run);
  ASSERT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  run->GetNext(group);  // the sixth wave
  Run(0.6);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_FLOAT_EQ(gauge->MarkerX(), X(4));
  EXPECT_TRUE(Shown());
}

}  // namespace
