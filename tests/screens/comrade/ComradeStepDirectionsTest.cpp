// The stepwise comrade directions: one evolution step per count gained, opened by
// "FadeIn" and then "WhiteFade", each waiting for a tap; the opening cut short only for
// a player who has reincarnated; no step at all when the counts are equal; and the
// acquisition's run from start to close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/engine/Application.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/ComradeStepDirections.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;
using MainGame::UIComradeStatus::ComradeEvolutionAnimation;
using MainGame::UIComradeStatus::GetComradeAnimation;
using Phase = ComradeEvolutionAnimation::AnimationType;

// Drives both stepwise directions frame by frame. Rigs are answered inside the load call, with
// null unless a test wants real ones, so phases depend on frames and taps alone and not on
// loading.
class ComradeStepDirectionsTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
  }
  // Creates a new direction on the canvas with each call. Its loader notes the file and answers
  // null at once, so the steps must run without a figure, and `loads` counts the requests.
  ComradeEvolutionAnimation& Evolution(bool isReincarnation) {
    auto* d = ComradeEvolutionAnimation::Create(canvas);
    d->Initialize(player->GetCostumeStatusController(), isReincarnation);
    d->SetRigLoader([this](const std::string&, const std::string& file, std::function<void(ComradeEvolutionAnimation::RigPtr)> done) {
      loads.push_back(file);
      done(nullptr);
    });
    d->SetSePlayer([this](SeDefine se) { sounds.push_back(se); });
    return *d;
  }
  // Works on comrade 1 in every call, so a second call in one test would change the same object.
  // The comrade is opened first if it is still closed.
  ComradeStatusData& Comrade(int evolutionCount) {
    ComradeStatusData& c = *player->GetComradeStatusController().GetComrade(1);
    if (!c.IsOpen()) c.Open();
    c.Evolution(evolutionCount);
    return c;
  }
  // The looks from the packaged rigs, answered at once.
  void LoadRealRigs(ComradeEvolutionAnimation& d) {
    // Replaces the null loader, so it must be called before StartComradeAnimation asks for the
    // looks. The cast gives null for an asset that is not a rig, which the test asserts against.
    d.SetRigLoader([](const std::string& folder, const std::string& file, std::function<void(ComradeEvolutionAnimation::RigPtr)> done) {
      done(std::dynamic_pointer_cast<platform::rig::RigDataAsset>(platform::assets::AssetLoader::Instance().LoadNow(
          "Assets/AssetBundle/BattleUnitRig/" + folder + "/" + file + "_RigData.asset", platform::assets::AssetType::Any)));
    });
  }
  // Frames until the direction rests in Stay or has closed.
  void Settle(const ComradeEvolutionAnimation& d) {
    // The limit of 400 frames lets a stuck direction fail the caller's next check instead of
    // hanging the run. The loop returns at once in Stay, so a tap has to come before the next
    // call.
    for (int i = 0; i < 400 && d.Phase() != Phase::Stay && d.Phase() != Phase::None; ++i) Step();
  }
  std::vector<std::string> loads;
  std::vector<SeDefine> sounds;
  int ends = 0, closes = 0;
};

TEST_F(ComradeStepDirectionsTest, TwoCountsGainedPlayTwoStepsEachWaitingForATap) {
  ComradeStatusData& comrade = Comrade(3);
  ASSERT_EQ(comrade.EvolutionCount(), 3);
  ComradeEvolutionAnimation& d = Evolution(false);
  // The old count is 1 and the comrade holds 3, so the steps are 2 and 3. StepCount() gives the
  // count being shown, not how many steps there are.
  d.StartComradeAnimation(1, comrade, [this] { ++ends; }, [this] { ++closes; });
  EXPECT_EQ(d.StepCount(), 2);
  EXPECT_EQ(d.PlayingState(), ComradeEvolutionAnimation::AnimationNameFadeIn);
  EXPECT_EQ(d.EvolutionCountText()->Text(), "2");
  EXPECT_EQ(d.Phase(), Phase::Start);
  // Without a reincarnation a tap in the opening does nothing.
  d.OnTap();
  EXPECT_EQ(d.Phase(), Phase::Start);
  Settle(d);
  ASSERT_EQ(d.Phase(), Phase::Stay);
  EXPECT_EQ(ends, 0);
  // One more frame proves that Stay does not pass by itself.
  Step();
  EXPECT_EQ(d.Phase(), Phase::Stay) << "it waits for the tap";

  // A tap in Stay moves straight to the next count, without a frame in between.
  d.OnTap();
  EXPECT_EQ(d.StepCount(), 3);
  EXPECT_EQ(d.PlayingState(), ComradeEvolutionAnimation::AnimationNameWhiteFade);
  Settle(d);
  ASSERT_EQ(d.Phase(), Phase::Stay);
  // No count is left, so the end action runs within the tap. The close action belongs to the
  // closing that follows and is checked once the phase is None.
  d.OnTap();
  EXPECT_EQ(ends, 1) << "after the last step";
  EXPECT_EQ(d.Phase(), Phase::End);
  Settle(d);
  EXPECT_EQ(d.Phase(), Phase::None);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(d.IsShown());
  // Two steps with two looks each. The look of count 2 is asked for twice, as the new one of the
  // first step and the old one of the second.
  EXPECT_EQ(loads.size(), 4u) << "the old and the new look of each step";
}

TEST_F(ComradeStepDirectionsTest, TheOldLookTurnsIntoTheNewAtTheFlashsEvolutionEvent) {
  ComradeStatusData& comrade = Comrade(1);
  ComradeEvolutionAnimation& d = Evolution(false);
  LoadRealRigs(d);
  // Both actions may be null here, as this test follows only the figure.
  d.StartComradeAnimation(0, comrade, nullptr, nullptr);
  ASSERT_TRUE(d.LastRigData() && d.NowRigData());
  ASSERT_NE(d.Flash()->SkeletonDataAsset(), nullptr) << "the flash has its rig";
  EXPECT_EQ(d.Figure()->SkeletonDataAsset(), d.LastRigData());
  int frames = 0;
  // Waits for the flash to appear rather than for a fixed time, so the length of the opening may
  // change. The limit keeps a flash that stays hidden from looping forever.
  while (frames < 400 && !d.Flash()->GetGameObject().ActiveSelf()) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(d.Flash()->GetGameObject().ActiveSelf()) << "the animator's event shows the flash";
  EXPECT_EQ(d.Figure()->SkeletonDataAsset(), d.LastRigData()) << "the old look until the flash says so";
  EXPECT_FALSE(d.Sunburst()->GetGameObject().ActiveSelf());
  // The placeholder flash fires "Evolution" 0.4 s into "animation2".
  int after = 0;
  // Counts the frames from the flash appearing to the figure changing its rig.
  while (after < 60 && d.Figure()->SkeletonDataAsset() != d.NowRigData()) {
    Step();
    ++after;
  }
  EXPECT_EQ(d.Figure()->SkeletonDataAsset(), d.NowRigData());
  // Takes 60 frames as a second: 24 frames are 0.4 s, and the tolerance accepts 22 to 26.
  EXPECT_NEAR(after / 60.0, 0.4, 0.05);
  // Was inactive before the change, so the same event must have switched it on.
  EXPECT_TRUE(d.Sunburst()->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(d.Flash()->GetGameObject().GetTransform().LocalScale().x,
                  ComradeEvolutionAnimation::EffectScale(comrade.Type()));
}

TEST_F(ComradeStepDirectionsTest, AReincarnatedPlayerCutsTheOpeningShort) {
  ComradeStatusData& comrade = Comrade(2);
  ComradeEvolutionAnimation& d = Evolution(true);
  d.StartComradeAnimation(1, comrade, nullptr, nullptr);
  // Moves one frame into the opening, so the tap meets a running animation.
  Step();
  ASSERT_EQ(d.Phase(), Phase::Start);
  d.OnTap();
  // The tap jumps to Stay without a further frame; it does not skip the wait for the next tap.
  EXPECT_EQ(d.Phase(), Phase::Stay);
}

TEST_F(ComradeStepDirectionsTest, EqualCountsRunTheEndAtOnce) {
  ComradeStatusData& comrade = Comrade(2);
  ComradeEvolutionAnimation& d = Evolution(false);
  d.StartComradeAnimation(2, comrade, [this] { ++ends; }, [this] { ++closes; });
  // The end action runs inside StartComradeAnimation, before any frame, and no look is loaded. The
  // close action is checked after the closing has run.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(d.Phase(), Phase::End);
  EXPECT_TRUE(loads.empty());
  Settle(d);
  EXPECT_EQ(closes, 1);
}

TEST_F(ComradeStepDirectionsTest, TheAcquisitionRunsToItsCloseOnATap) {
  ComradeStatusData& comrade = Comrade(0);
  auto* d = GetComradeAnimation::Create(canvas);
  d->Initialize(player->GetCostumeStatusController(), false);
  d->SetRigLoader([](const std::string&, const std::string&, std::function<void(GetComradeAnimation::RigPtr)> done) {
    done(nullptr);
  });
  d->SetSePlayer([this](SeDefine se) { sounds.push_back(se); });
  d->StartComradeAnimationAsync(comrade, [this] { ++closes; });
  EXPECT_TRUE(d->IsShown());
  EXPECT_EQ(d->Phase(), GetComradeAnimation::AnimationType::Start);
  // The whole list is compared, so the opening plays this one sound and no other at the start.
  EXPECT_EQ(sounds, std::vector<SeDefine>{SeDefine::GetComrade});
  d->OnTap();
  EXPECT_EQ(d->Phase(), GetComradeAnimation::AnimationType::Start) << "no reincarnation: the opening plays out";
  // Leaves when the phase changes or after 300 frames; the assertion below tells the two apart.
  for (int i = 0; i < 300 && d->Phase() == GetComradeAnimation::AnimationType::Start; ++i) Step();
  ASSERT_EQ(d->Phase(), GetComradeAnimation::AnimationType::Stay);
  EXPECT_TRUE(d->IsBrilliant()) << "the attack started the sparkle";
  d->OnTap();
  // Stops on the frame that runs the close action, so the direction must be hidden by the end of
  // that same frame.
  for (int i = 0; i < 120 && closes == 0; ++i) Step();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(d->IsShown());
}

}  // namespace
