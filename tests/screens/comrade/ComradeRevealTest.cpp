// The reveal of a bought or evolved comrade: the skip button shown and hidden by taps,
// the skip and its sounds, the end of the reveal, the closing fade and its close action,
// and the evolution's line and name frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Localization.h"
#include "platform/async/Sequence.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/GetComradeAnimation2.h"
#include "state/characters/ComradeStatusController.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;
using Direction = GetComradeAnimation2;

// Runs the reveal, as the comrade tab does.
class RevealOwner : public platform::engine::Behaviour {};

// Runs the reveal as a coroutine and records what it asks for: sounds played, sounds stopped,
// music volumes and both callbacks. The tests read these records beside the direction's own
// states.
class ComradeRevealTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::rig::InstallRigBuilder();
    direction = Direction::Create(canvas);
    direction->Initialize(player->GetCostumeStatusController(), false);
    direction->SetSePlayer([this](SeDefine se) { played.push_back(se); }, [this](SeDefine se) { stopped.push_back(se); });
    // Keeps the requested volumes only; the fader's second argument is dropped.
    direction->SetBgmFader([this](float volume, float) { bgm.push_back(volume); });
  }
  ComradeStatusData& Comrade(int id) { return *player->GetComradeStatusController().GetComrade(id); }
  // The owner is fetched or added, so the canvas carries one at most through this call. Tests
  // check state and sounds right after Start, which relies on the coroutine's first part running
  // before StartCoroutine returns.
  void Start(Direction::AnimationType type, int id = 1) {
    platform::async::StartCoroutine(*canvas->GetOrAddComponent<RevealOwner>(),
                                    direction->StartComradeAnimation(Comrade(id), type, [this] { ++ended; },
                                                                     [this] {
                                                                       ++closed;
                                                                       // Sampled inside the callback, because the test
                                                                       // itself can only look after the tap has returned.
                                                                       shownAtClose = direction->IsShown();
                                                                     }));
  }
  // Adds each comparison as 0 or 1, so the result is how often the sound was asked for.
  int Played(SeDefine se) const {
    int n = 0;
    for (SeDefine s : played) n += s == se;
    return n;
  }

  Direction* direction = nullptr;
  std::vector<SeDefine> played, stopped;
  std::vector<float> bgm;
  // Counters and not flags, so that a callback running twice fails a test.
  int ended = 0, closed = 0;
  bool shownAtClose = false;
};

TEST_F(ComradeRevealTest, TapsShowAndHideTheSkipButtonDuringTheReveal) {
  Start(Direction::AnimationType::GetComrade);
  ASSERT_EQ(direction->CurrentAnimState(), Direction::AnimationState::Start);
  EXPECT_EQ(direction->CurrentSkipAnimState(), Direction::SkipAnimationState::None);
  EXPECT_FALSE(direction->SkipButton()->IsEnable());
  direction->OnTap();
  // The state names run against the button: FadeOut goes with the skip group's alpha rising to 1,
  // FadeIn with it falling to 0.
  EXPECT_EQ(direction->CurrentSkipAnimState(), Direction::SkipAnimationState::FadeOut);
  EXPECT_TRUE(direction->SkipButton()->IsEnable());
  Run(0.3);
  EXPECT_FLOAT_EQ(direction->SkipGroup()->Alpha(), 1.0f);
  direction->OnTap();
  EXPECT_EQ(direction->CurrentSkipAnimState(), Direction::SkipAnimationState::FadeIn);
  // The button stops being enabled at the tap, not when its fade is over.
  EXPECT_FALSE(direction->SkipButton()->IsEnable());
  Run(0.3);
  EXPECT_FLOAT_EQ(direction->SkipGroup()->Alpha(), 0.0f);
  // Showing and hiding the button must not end the reveal.
  EXPECT_EQ(ended, 0);
}

TEST_F(ComradeRevealTest, SkippingBeforeTheFrameSoundStopsTheOpeningOne) {
  Start(Direction::AnimationType::GetComrade);
  EXPECT_EQ(Played(SeDefine::GetComradeV2), 1);
  // Comparing the whole list shows that one volume was sent so far. As an assertion it also guards
  // bgm.back() below, which needs an element.
  ASSERT_EQ(bgm, std::vector<float>{Direction::BgmFadeRate});
  // Still ahead of the frame sound, which the next test has heard by 0.6 s, so the opening sound
  // is the one to stop.
  Run(0.2);
  direction->OnTap();
  direction->Skip();
  EXPECT_EQ(direction->CurrentAnimState(), Direction::AnimationState::Wait);
  EXPECT_EQ(ended, 1);
  // Must hold before front() is called, which is undefined on an empty vector.
  ASSERT_EQ(stopped.size(), 1u);
  EXPECT_EQ(stopped.front(), SeDefine::GetComradeV2);
  // No time passes between the skip and these checks: the button is gone, the state is Wait, the
  // end action has run and the music is back at 1 at once.
  EXPECT_EQ(direction->SkipGroup()->Alpha(), 0.0f);
  EXPECT_EQ(direction->CurrentSkipAnimState(), Direction::SkipAnimationState::FadeIn);
  EXPECT_EQ(bgm.back(), 1.0f);
  // Gives an opening that was not really cancelled the time to reach its frame sound and its own
  // end.
  Run(3);
  // Neither the frame sound nor a second end comes later.
  EXPECT_EQ(Played(SeDefine::GetComradeV2_Frame), 0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(direction->CurrentAnimState(), Direction::AnimationState::Wait);
  // A skip once waiting does nothing.
  direction->Skip();
  EXPECT_EQ(ended, 1);
}

TEST_F(ComradeRevealTest, TheRevealEndingHidesTheSkipButtonAndTheTapThenCloses) {
  Start(Direction::AnimationType::GetComrade);
  Run(0.6);
  EXPECT_EQ(Played(SeDefine::GetComradeV2_Frame), 1);
  // The button is shown and left alone, so that the end of the reveal has something to hide: the
  // state below turns to FadeIn without a second tap.
  direction->OnTap();
  ASSERT_EQ(direction->CurrentSkipAnimState(), Direction::SkipAnimationState::FadeOut);
  Run(3);
  EXPECT_EQ(direction->CurrentAnimState(), Direction::AnimationState::Wait);
  EXPECT_EQ(direction->CurrentSkipAnimState(), Direction::SkipAnimationState::FadeIn);
  EXPECT_FLOAT_EQ(direction->SkipGroup()->Alpha(), 0.0f);
  EXPECT_EQ(ended, 1);
  // Unlike a skip, a reveal that runs out stops no sound.
  EXPECT_TRUE(stopped.empty());
  // The figure's rig is not loaded here; the name frame loops its wait.
  ASSERT_NE(direction->NameFrameAnimation()->GetAnimationState(), nullptr);
  // Track 0 holds the frame's current animation. By now the start animation must have given way to
  // the looping wait.
  platform::rig::TrackEntry* wait = direction->NameFrameAnimation()->GetAnimationState()->GetCurrent(0);
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->AnimationName(), "Wait");
  EXPECT_TRUE(wait->Loop());

  // The close action runs as the fade starts, under the still shown direction.
  direction->OnTap();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(shownAtClose);
  // The state leaves Wait at the tap itself, so the next tap, made during the fade, cannot run the
  // close action again.
  EXPECT_EQ(direction->CurrentAnimState(), Direction::AnimationState::None);
  direction->OnTap();
  EXPECT_EQ(closed, 1);
  Run(0.8);
  EXPECT_FALSE(direction->IsShown());
}

TEST_F(ComradeRevealTest, AnEvolutionShowsTheLineOfTheNewCountAndNoName) {
  ComradeStatusData& comrade = Comrade(1);
  comrade.Open();
  comrade.Evolution(2);
  // The line's key carries this count, so the count must be 2 before the reveal starts.
  ASSERT_EQ(comrade.EvolutionCount(), 2);
  Start(Direction::AnimationType::Evolution);
  EXPECT_FALSE(direction->NameText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(direction->LineText()->Text(), Localization::GetText(LocalizeSheet::Comrade, "ComradeLine_RankUp_2", 1));
  ASSERT_NE(direction->NameFrameAnimation()->GetAnimationState(), nullptr);
  platform::rig::TrackEntry* frame = direction->NameFrameAnimation()->GetAnimationState()->GetCurrent(0);
  ASSERT_NE(frame, nullptr);
  // Read directly after Start, while the frame still plays its start animation; count 2 selects
  // number 3.
  EXPECT_EQ(frame->AnimationName(), "Animation3");
}

// An acquisition ignores the count: 3 still gives the plain names. An evolution uses count + 1 as
// the suffix, with none for count 0 and 5 as the highest: 1 gives Animation2, 4 gives Animation5,
// and 7 stays at Animation5.
TEST_F(ComradeRevealTest, NameFrameAnimationsByEvolutionCount) {
  using T = Direction::AnimationType;
  const struct {
    T type;
    int count;
    const char* start;
    const char* wait;
  } table[] = {{T::GetComrade, 3, "Animation", "Wait"}, {T::Evolution, 0, "Animation", "Wait"},
               {T::Evolution, 1, "Animation2", "Wait2"}, {T::Evolution, 4, "Animation5", "Wait5"},
               {T::Evolution, 7, "Animation5", "Wait5"}};
  for (const auto& row : table) {
    const auto [start, wait] = Direction::FrameAnimations(row.type, row.count);
    EXPECT_EQ(start, row.start) << row.count;
    EXPECT_EQ(wait, row.wait) << row.count;
  }
}

}  // namespace
