// Buttons driven through the test driver: click sound, up and click callbacks around
// the click animation with input and back key held, long press and rapid repeat in game
// time, cancelled presses, scroll hand-off, disabling mid-click, the refusal beep and
// the slider switch.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "FakeAssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "shell/BackKeyManager.h"
#include "shell/CommonButton.h"
#include "shell/OverlayManager.h"
#include "shell/SoundManager.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using engine::Time;
using Orvane::CommonButton;
using Orvane::CommonScrollButton;
using Orvane::SeDefine;
using Orvane::SliderButton;

// Presses buttons through a test driver and checks callbacks, sounds, the input cover and the back
// key around the click animation. The driver advances the game with the fixture's own frame
// length, so a test changes timing by assigning dt. A tap runs the up callback at once and the
// click callback after the animation; until then the overlay blocks input and the back key is off.
// The scroll and slider fixtures build on the same scene and add their own widget.
class ButtonTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    GameObject* app = GameObject::Create("App");
    overlay = app->AddComponent<Orvane::OverlayManager>();
    backkey = app->AddComponent<Orvane::BackKeyManager>();
    sound = GameObject::Create("Sound")->AddComponent<Orvane::SoundManager>();
    sound->SetResourceManager(std::make_unique<Orvane::ResourceManager>(loader));
    sound->Initialize();
    // The sounds are loaded through the fake loader, which finishes the waiting loads here, so
    // that a button can play from its first press.
    loader.CompleteAll();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    button = CommonButton::Create("Button", canvas);
    button->SetUp([this] { ++ups; });
    button->SetClick([this] { ++clicks; });
    other = CommonButton::Create("Other", canvas);
    // Moved away from the first button, so an unreachable result for it means the cover and not an
    // overlap.
    other->GetGameObject().GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 400});
    Step();
    // Its result is dropped on purpose: the call records the players' present state, so sounds
    // from the set-up are not counted in a test.
    Sounds();
  }

  // The interface sounds started since the last call, oldest first.
  std::vector<SeDefine> Sounds() {
    std::vector<SeDefine> out;
    for (Orvane::SoundPlayer* p : sound->UISeSoundPlayers()) {
      // The number changes with each start, so the same sound played again on the same player is
      // noticed. A player started twice between two calls is reported once.
      const uint64_t g = p->AudioSource()->PlayGeneration();
      if (g != generations[p]) out.push_back(p->Se());
      generations[p] = g;
    }
    return out;
  }

  // The lambda reads dt at each step, so a test can change the frame length between two gestures
  // without a new driver.
  ui::TestDriver driver{[this] { Step(dt); }};
  double dt = 1.0 / 60;
  FakeAssetLoader loader;
  Orvane::OverlayManager* overlay = nullptr;
  Orvane::BackKeyManager* backkey = nullptr;
  Orvane::SoundManager* sound = nullptr;
  GameObject* canvas = nullptr;
  CommonButton* button = nullptr;
  CommonButton* other = nullptr;
  int ups = 0, clicks = 0;
  std::map<Orvane::SoundPlayer*, uint64_t> generations;
};

TEST_F(ButtonTest, ATapClicksOnlyAfterTheClickAnimationWithInputAndBackKeyHeldMeanwhile) {
  ASSERT_TRUE(driver.Tap("Button"));
  EXPECT_EQ(Sounds(), std::vector<SeDefine>{SeDefine::CommonButtonOk});
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(overlay->IsBlocking());
  EXPECT_FALSE(backkey->IsEnabled());
  EXPECT_NE(driver.WhyUnreachable("Other"), "");  // under the cover

  bool passedClick = false;
  // The passing state has to be noted frame by frame: when the click callback runs, the animator
  // is already back in its resting state.
  ASSERT_TRUE(StepUntil([&] {
    passedClick = passedClick || button->ButtonAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Click");
    return clicks == 1;
  }, 60));
  EXPECT_TRUE(passedClick);
  EXPECT_TRUE(button->ButtonAnimator()->GetCurrentAnimatorStateInfo(0).IsName(CommonButton::StayAnimationState));
  EXPECT_FALSE(overlay->IsBlocking());
  EXPECT_TRUE(backkey->IsEnabled());  // the first release switches the back key on
  EXPECT_EQ(driver.WhyUnreachable("Other"), "");
  EXPECT_EQ(ups, 1);
}

TEST_F(ButtonTest, ALongPressFiresOnceAfterItsTimeAndTheReleaseGivesNoClick) {
  int presses = 0;
  button->SetPress([&] { ++presses; }, false);
  ASSERT_TRUE(driver.Hold("Button", 16));  // 17 frames: under 0.3 s
  EXPECT_EQ(presses, 0);
  StepUntil([&] { return clicks > 0; }, 40);
  EXPECT_EQ(clicks, 1);  // a short hold is a tap

  clicks = ups = 0;
  Sounds();
  ASSERT_TRUE(driver.Hold("Button", 40));
  // Forty frames are about 0.67 s, more than twice the press time, and still give one press
  // because repeat is off.
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(Sounds(), std::vector<SeDefine>{SeDefine::CommonButtonOk});
  Run(1);
  // The release after a long press must not also count as a tap, or one touch would do two things.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 0);
  EXPECT_TRUE(backkey->IsEnabled());
}

TEST_F(ButtonTest, RapidRepeatFollowsGameTimeAtMostOncePerFrameAndEndsWithTheRapidEndCallback) {
  std::vector<int64_t> frames;
  int ends = 0;
  button->SetPress([&] { frames.push_back(Time::FrameCount()); }, true, [&] { ++ends; });
  dt = 0.125;  // each frame is longer than the repeat time
  ASSERT_TRUE(driver.Hold("Button", 10));
  ASSERT_GE(frames.size(), 5u);
  // Starts at 2 because the gap between the first press and the first repeat is not compared. At
  // 0.125 s a frame several repeat times of 0.04 s pass, yet one press is made in each frame.
  for (size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 1) << i;
  const auto sounds = Sounds();
  EXPECT_EQ(sounds.size(), frames.size() + 1);  // one more at the release
  EXPECT_EQ(ends, 1);
  Run(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 0);
  EXPECT_TRUE(backkey->IsEnabled());

  // At 60 frames a second a repeat needs three frames (0.05 s >= 0.04 s).
  frames.clear();
  dt = 1.0 / 60;
  ASSERT_TRUE(driver.Hold("Button", 40));
  ASSERT_GE(frames.size(), 4u);
  // Two frames are 0.033 s, short of the 0.04 s needed, and three are 0.05 s, so the presses come
  // three frames apart.
  for (size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 3) << i;
}

TEST_F(ButtonTest, WithTimeScaleZeroALongPressNeverFires) {
  int presses = 0;
  button->SetPress([&] { ++presses; }, true);
  // The press time counts game time, which now stands still. Even 120 frames of holding stay a
  // short press, and the release becomes a tap.
  Time::SetTimeScale(0);
  ASSERT_TRUE(driver.Hold("Button", 120));
  EXPECT_EQ(presses, 0);
  // The click animation runs in real time, so the paused game is not left covered.
  EXPECT_TRUE(StepUntil([&] { return clicks == 1; }, 60));
  EXPECT_FALSE(overlay->IsBlocking());
}

TEST_F(ButtonTest, PressesEndedBySlidingOffOrLosingFocusGiveNoClick) {
  ASSERT_TRUE(driver.Drag("Button", {600, 0}, 5));
  // Raw input is pushed here so that the loss of focus falls between the down and the up of one
  // press. The later up must then find no press to finish.
  engine::World::Current().PushInput({engine::InputEvent::Type::PointerDown, {540, 960}, false});
  Step();
  engine::World::Current().PushInput({engine::InputEvent::Type::Focus, {}, false});
  Step();
  engine::World::Current().PushInput({engine::InputEvent::Type::PointerUp, {540, 960}, false});
  Step();
  Run(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 0);
  EXPECT_FALSE(button->IsDown());
  EXPECT_TRUE(backkey->IsEnabled());
  EXPECT_FALSE(overlay->IsBlocking());
}

TEST_F(ButtonTest, DisablingMidClickReleasesCoverAndBackKeyAndSkipsTheCallback) {
  ASSERT_TRUE(driver.Tap("Button"));
  ASSERT_TRUE(overlay->IsBlocking());
  button->GetGameObject().SetActive(false);
  // Checked without a step in between: the release must happen in the deactivation itself, since
  // an inactive button gets no more updates and would leave the game covered.
  EXPECT_FALSE(overlay->IsBlocking());
  EXPECT_TRUE(backkey->IsEnabled());
  Run(1);
  // Switched on again to show that the interrupted click is dropped and not resumed.
  button->GetGameObject().SetActive(true);
  Run(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ADisabledButtonBeepsAndDoesNothingElse) {
  button->SetIsEnable(false);
  ASSERT_TRUE(driver.Tap("Button"));
  EXPECT_EQ(Sounds(), std::vector<SeDefine>{SeDefine::CommonButtonBeep});
  // With its sound off, the refusal is silent too; callbacks and cover stay untouched either way.
  button->SetIsSe(false);
  ASSERT_TRUE(driver.Tap("Button"));
  EXPECT_TRUE(Sounds().empty());
  Run(1);
  EXPECT_EQ(ups + clicks, 0);
  EXPECT_FALSE(overlay->IsBlocking());
}

TEST_F(ButtonTest, TheLabelSettersReachTheLabelAndDoNothingWithoutOne) {
  button->SetText("Go");
  EXPECT_EQ(button->ButtonText()->Text(), "Go");
  button->SetButtonText(nullptr);
  button->SetText("Stop");  // no label: nothing happens
  // Clearing the label removes the button's reference, not the text object, so the child can still
  // be read and must show the old text.
  EXPECT_EQ(button->GetGameObject().GetChild(0)->GetComponent<Orvane::TextEx>()->Text(), "Go");
}

class ScrollButtonTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    GameObject* view = GameObject::Create("View", canvas);
    auto* viewImage = view->AddComponent<ui::Image>();
    viewImage->GetRectTransform().SetSizeDelta({800, 800});
    scroll = view->AddComponent<ui::ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    auto* contentRect = content->AddComponent<ui::RectTransform>();
    contentRect->SetSizeDelta({800, 3000});
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    // Free movement without inertia keeps the content where the drag leaves it: no spring back and
    // no sliding on after the release, so positions can be compared directly.
    scroll->SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    cell = CommonButton::Create<CommonScrollButton>("Cell", content);
    // The button lies over the list and receives the drag first; it needs this reference to hand
    // the drag on.
    cell->SetScroll(scroll);
    cell->SetClick([this] { ++cellClicks; });
    Step();
  }
  float ContentY() { return scroll->Content()->AnchoredPosition().y; }
  ui::ScrollRect* scroll = nullptr;
  CommonScrollButton* cell = nullptr;
  int cellClicks = 0;
};

TEST_F(ScrollButtonTest, ADragOnTheButtonScrollsTheListAndCancelsThePress) {
  const float before = ContentY();
  ASSERT_TRUE(driver.Drag("Cell", {0, 200}, 5));
  EXPECT_GT(ContentY(), before + 100);
  Run(1);
  EXPECT_EQ(cellClicks, 0);
  EXPECT_FALSE(cell->IsScroll());
  // A tap after the cancelled press must work, which shows that the drag left no state behind in
  // the button.
  ASSERT_TRUE(driver.Tap("Cell"));
  EXPECT_TRUE(StepUntil([&] { return cellClicks == 1; }, 60));
}

TEST_F(ScrollButtonTest, TheListDoesNotScrollWhileTheRapidRepeatRuns) {
  int presses = 0;
  cell->SetPress([&] { ++presses; }, true);
  engine::Vector2 at;
  ASSERT_TRUE(driver.ScreenPointOf("Cell", at));
  engine::World::Current().PushInput({engine::InputEvent::Type::PointerDown, at, false});
  // Half a second is past the 0.3 s press time, so the repeat is running before the pointer moves.
  Run(0.5);
  ASSERT_TRUE(cell->IsRapid());
  const float before = ContentY();
  // Moves 200 units in five steps, the same distance that scrolls the list in the test above; here
  // the running repeat must hold it still.
  for (int i = 1; i <= 5; ++i) {
    engine::World::Current().PushInput({engine::InputEvent::Type::PointerMove, {at.x, at.y + 40.0f * i}, false});
    Step();
  }
  EXPECT_FLOAT_EQ(ContentY(), before);
  engine::World::Current().PushInput({engine::InputEvent::Type::PointerUp, {at.x, at.y + 200}, false});
  Step();
  EXPECT_GT(presses, 1);
}

class SliderButtonTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    toggle = SliderButton::Create("Switch", canvas);
    // Placed below the first button, as far as the second one is above it, so the three do not
    // overlap.
    toggle->GetGameObject().GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -400});
    toggle->SetClick([this](bool on) { reported.push_back(on); });
    Step();
  }
  SliderButton* toggle = nullptr;
  std::vector<bool> reported;
};

TEST_F(SliderButtonTest, ATapSlidesInRealTimeTakingNoTapMeanwhileThenReports) {
  // With game time stopped, the slide can end only if it counts real time.
  Time::SetTimeScale(0);
  ASSERT_TRUE(driver.Tap("Canvas/Switch/Button"));
  EXPECT_TRUE(toggle->IsSliding());
  EXPECT_TRUE(overlay->IsBlocking());
  EXPECT_NE(driver.WhyUnreachable("Canvas/Switch/Button"), "");
  EXPECT_TRUE(reported.empty());
  Run(0.15);
  EXPECT_FALSE(toggle->IsSliding());
  EXPECT_FLOAT_EQ(toggle->GetSlider()->Value(), 1);
  // Reported once and after the slide, with the new state; the list was still empty while it
  // moved.
  EXPECT_EQ(reported, std::vector<bool>{true});
  EXPECT_FALSE(overlay->IsBlocking());
  EXPECT_TRUE(backkey->IsEnabled());
  EXPECT_EQ(driver.WhyUnreachable("Canvas/Switch/Button"), "");
}

TEST_F(SliderButtonTest, SetOnMovesAtOnceSilentlyAndSlidingToTheShownStateDoesNothing) {
  toggle->SetOn(true);
  EXPECT_FLOAT_EQ(toggle->GetSlider()->Value(), 1);
  // The switch already shows this state, so no slide starts. A slide here would cover the input
  // and report a change that never happened.
  toggle->SetOnSlider(true);
  EXPECT_FALSE(toggle->IsSliding());
  EXPECT_FALSE(overlay->IsBlocking());
  Run(0.2);
  EXPECT_TRUE(reported.empty());
  toggle->SetIsNormalButton(true);
  ASSERT_TRUE(driver.Tap("Canvas/Switch/Button"));
  // In this mode a tap passes on the present state, here on, and the switch does not move.
  EXPECT_EQ(reported, std::vector<bool>{true});  // reports without switching
  EXPECT_TRUE(toggle->IsOn());
}

}  // namespace
