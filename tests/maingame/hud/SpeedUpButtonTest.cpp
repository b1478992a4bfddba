// The speed-up button over a real user status: the rewarded video's stand-in buying
// twenty minutes, free toggles inside them, the ad-skip right's on and off terms, the
// right ending while on, and the power-up's icons.
#include <gtest/gtest.h>

#include <vector>

#include "core/ColorDefine.h"
#include "maingame/hud/GameSpeedUpAnimation.h"
#include "maingame/hud/HudSound.h"
#include "maingame/hud/SpeedUpButton.h"
#include "platform/engine/Scene.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/RewardedAds.h"
#include "services/AdButton.h"
#include "services/AdManager.h"
#include "shell/Director.h"
#include "shell/TextEx.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateFixture.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame;
// In seconds, like the end times the tests add to Now().
constexpr int64_t kSpeedUpStart = 1'767'225'600;
// The special status whose count, set to a future time, makes the clock report the ad-skip right.
constexpr int32_t kSpeedUpAdSkip = 900001;

// Drives the button through the real ad manager, with only the video scripted, so a press takes
// the same path whether it costs a video or is free.
class SpeedUpButtonTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    auto& script = platform::sdk::RewardedAdsScript();
    // Scripted before the platform is selected, so the first load already fills and each video
    // shown ends with its reward.
    script.load = "fill";
    script.show = "earned";
    Director::I()->Ad()->SelectAdPlatform(0);
    // A few frames for the load to arrive before a test presses the button.
    Pump(4);
    StartClock(kSpeedUpStart);
    Open();
    HudSound::SetListener([this](SeDefine se, float, bool) { sounds.push_back(se); });
    hud = platform::engine::GameObject::Create("Hud");
    button = SpeedUpButton::Create(hud);
    button->Initialize(User());
  }
  void TearDown() override {
    HudSound::SetListener(nullptr);
    // Lets pending ad and consent work finish while the state still exists; the listener is
    // already gone, so nothing more is recorded.
    Pump(2);
    StateTest::TearDown();
  }
  // Both queues are flushed ahead of the frame, so their results are there when the frame runs.
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      platform::sdk::ConsentFlush();
      platform::sdk::RewardedAdsFlush();
      Step();
    }
  }
  // A press, and frames until the video (if any) has ended.
  void Press() {
    button->Refs().button->GetReward();
    // Without a video the loop ends at once. The limit of 60 frames makes a video that never ends
    // fail the test's checks instead of hanging it.
    for (int i = 0; i < 60 && Director::I()->Ad()->IsPlayingVideo(); ++i) Pump(1);
    Pump(1);
  }
  UserStatusManager& User() { return player->GetUserStatusManager(); }
  // The cast to a reference throws if the status is of another type.
  NormalSpecialStatusData& Status(int32_t id) { return dynamic_cast<NormalSpecialStatusData&>(*User().GetData(id)); }
  TextEx& OnOff() const { return *button->Refs().onOffText; }
  TextEx& Remaining() const { return *button->Refs().remainingTimeText; }
  bool Flashing() const { return button->Refs().gameSpeedUpAnimation->GetGameObject().ActiveSelf(); }
  // Checks the state and the look together: the off term in pink, with the remaining time hidden.
  void ExpectOff() {
    EXPECT_FALSE(User().IsSpeedUp());
    EXPECT_TRUE(OnOff().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Remaining().GetGameObject().ActiveSelf());
    EXPECT_EQ(OnOff().Text(), ScriptLocalization::Common::OFF());
    EXPECT_EQ(OnOff().Color(), ColorDefine::Pink3);
  }

  platform::engine::GameObject* hud = nullptr;
  SpeedUpButton* button = nullptr;
  std::vector<SeDefine> sounds;
};

TEST_F(SpeedUpButtonTest, AVideoBuysTwentyMinutesInsideWhichPressesToggleFreely) {
  ExpectOff();
  EXPECT_TRUE(button->Refs().button->IsAd()) << "no time: a press plays the video";
  Press();
  EXPECT_TRUE(User().IsSpeedUp());
  EXPECT_EQ(User().SpeedUpEndTime(), Now() + UserStatusManager::SpeedUpTime);
  EXPECT_TRUE(Flashing());
  EXPECT_EQ(sounds, std::vector<SeDefine>{SeDefine::GameSpeedUp});
  EXPECT_TRUE(Remaining().GetGameObject().ActiveSelf());
  EXPECT_FALSE(OnOff().GetGameObject().ActiveSelf());
  EXPECT_EQ(Remaining().Text(), "20:00");
  EXPECT_FALSE(button->Refs().button->IsAd());
  EXPECT_EQ(button->Refs().buttonImage->Sprite(), button->Refs().speedUpButtonFrame);
  // The text counts down to the end time: 20:00, then 19:59, and 19:57 after two more seconds.
  Seconds(1);
  EXPECT_EQ(Remaining().Text(), "19:59");
  Seconds(2);
  EXPECT_FALSE(Flashing()) << "the flash hides once played";

  // Kept to show that switching off and on neither extends nor pauses the bought time; the end
  // stays where the video put it.
  const int64_t end = User().SpeedUpEndTime();
  Press();
  ExpectOff();
  EXPECT_EQ(button->Refs().buttonImage->Sprite(), button->Refs().notSpeedUpButtonFrame);
  EXPECT_FALSE(button->Refs().button->IsAd()) << "time is left: free mode";
  Press();
  EXPECT_TRUE(User().IsSpeedUp());
  EXPECT_EQ(User().SpeedUpEndTime(), end);
  EXPECT_EQ(sounds.size(), 1u) << "no second flash";
  EXPECT_EQ(Remaining().Text(), "19:57");
}

TEST_F(SpeedUpButtonTest, TheAdSkipRightTogglesOnAndOffTermsAndItsEndTurnsSpeedUpOff) {
  // The count holds the moment the right ends, here five seconds ahead.
  Status(kSpeedUpAdSkip).SetCount(Now() + 5);
  ASSERT_TRUE(gameClock->IsAdSkip());
  // The right was granted after Initialize, so the button is told to refresh.
  button->SetSpeedUp();
  EXPECT_FALSE(button->Refs().button->IsAd());
  ExpectOff();
  Press();
  EXPECT_TRUE(User().IsSpeedUp());
  EXPECT_TRUE(OnOff().GetGameObject().ActiveSelf());
  EXPECT_FALSE(Remaining().GetGameObject().ActiveSelf());
  EXPECT_EQ(OnOff().Text(), ScriptLocalization::Common::ON());
  EXPECT_EQ(OnOff().Color(), ColorDefine::Black);
  EXPECT_FALSE(Flashing());
  EXPECT_TRUE(sounds.empty());
  // The right switches speed-up without buying time, which is why no countdown is shown.
  EXPECT_EQ(User().SpeedUpEndTime(), 0) << "no time with the right";
  Press();
  ExpectOff();
  // On again, so that the right runs out while speed-up is active.
  Press();
  ASSERT_TRUE(User().IsSpeedUp());

  // The right ends while on, with no time bought: speed-up goes off and the button follows.
  Seconds(7);
  ASSERT_FALSE(gameClock->IsAdSkip());
  ExpectOff();
  // With neither the right nor bought time left, the next press costs a video again.
  EXPECT_TRUE(button->Refs().button->IsAd());
}

TEST_F(SpeedUpButtonTest, ThePowerUpSwapsTheIconsOnTheButtonAndTheFlashAtOnce) {
  auto icons = [](const std::vector<platform::ui::Image*>& list) {
    std::vector<std::string> sprites;
    for (auto* image : list) sprites.push_back(image->Sprite());
    return sprites;
  };
  const auto& refs = button->Refs();
  const auto& flash = refs.gameSpeedUpAnimation->Refs();
  // Both icons of the list must carry the same picture.
  EXPECT_EQ(icons(refs.speedUpIconList), std::vector<std::string>(2, refs.defaultSpeedUpIcon));
  // No frame runs after this, so the change of status itself has to swap the icons on the button
  // and on the hidden flash.
  Status(static_cast<int32_t>(SpecialStatusType::SpeedUpPowerUp)).SetCount(Now() + 100);
  EXPECT_EQ(icons(refs.speedUpIconList), std::vector<std::string>(2, refs.specialStatusSpeedUpIcon));
  EXPECT_EQ(icons(flash.speedUpIconList), std::vector<std::string>(2, flash.specialStatusSpeedUpIcon));
}

}  // namespace
