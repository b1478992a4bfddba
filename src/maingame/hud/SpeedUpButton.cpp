/*
 * Turns presses into changes of the user status and draws the button from that status. OnPress
 * does not touch the look itself: it writes to UserStatusManager, whose change signal leads back
 * to SetSpeedUp, the one place that picks frame, texts and icons. While speed-up is on without the
 * ad-skip right, SetSpeedUp also holds a clock subscription for the countdown. Unsubscribe ends
 * the countdown and both status subscriptions, on a new Initialize and on destruction.
 */
#include "maingame/hud/SpeedUpButton.h"

#include <algorithm>
#include <string>

#include "core/ColorDefine.h"
#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/GameSpeedUpAnimation.h"
#include "platform/ui/Build.h"
#include "services/AdButton.h"
#include "shell/TextEx.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame {

SpeedUpButton* SpeedUpButton::Create(platform::engine::GameObject* parent) {
  using platform::ui::Node;
  Node root = Node::Under(parent, "SpeedUpButton").Box({220, 120}, {-400, 360}, {0.5f, 0});
  References refs;
  refs.button = CommonButton::Create<AdButton>("Button", &root.Object());
  Node button(refs.button->GetGameObject());
  refs.buttonImage = refs.button->GetGameObject().GetComponent<platform::ui::Image>();
  for (int i = 0; i < 2; ++i) {
    platform::ui::Image* icon = nullptr;
    // The two icons stand at x -70 and -40.
    button.Child("SpeedUpIcon" + std::to_string(i)).Box({48, 48}, {-70.0f + 30.0f * i, 0}).AddImage().Into(icon);
    refs.speedUpIconList.push_back(icon);
  }
  button.Child("OnOffText").Box({140, 60}, {30, 0}).With<TextEx>().Into(refs.onOffText);
  // Both texts share one box, so SetSpeedUp keeps one of them active and hides the other.
  button.Child("RemainingTimeText").Box({140, 60}, {30, 0}).With<TextEx>().Into(refs.remainingTimeText);
  // The flash is made under the parent, not under this button's root, so hiding the button's root
  // does not hide the flash.
  refs.gameSpeedUpAnimation = GameSpeedUpAnimation::Create(parent);
  auto* speedUp = root.Object().AddComponent<SpeedUpButton>();
  speedUp->SetReferences(std::move(refs));
  return speedUp;
}

void SpeedUpButton::Initialize(UserStatusManager& userStatusManager) {
  Initialize(userStatusManager, userStatusManager.GetData(SpecialStatusType::SpeedUpPowerUp));
}

void SpeedUpButton::Initialize(UserStatusManager& userStatusManager, SpecialStatusData* speedUpPowerUp) {
  // Must come before the pointers below are replaced, since it disconnects from the old manager
  // and status.
  Unsubscribe();
  userStatusManager_ = &userStatusManager;
  speedUpStatus_ = speedUpPowerUp;
  // These callbacks capture this directly and rely on OnDestroy to remove them; the click below
  // goes through a handle instead.
  speedUpSubscription_ = userStatusManager.OnChangeSpeedUp().Connect([this] { SetSpeedUp(); });
  if (speedUpStatus_) powerUpSubscription_ = speedUpStatus_->OnChangeActive().Add([this] { SetSpeedUp(); });
  platform::engine::Handle<SpeedUpButton> self = this;
  refs_.button->SetClickReward(AdVideo::SpeedUp, [self] {
    if (auto* speedUp = self.Get()) speedUp->OnPress();
  });
  if (refs_.gameSpeedUpAnimation) refs_.gameSpeedUpAnimation->Initialize(speedUpStatus_);
  SetSpeedUp();
}

// When no speed-up is possible, the press first plays the flash and sets the end to now plus
// SpeedUpTime. The toggle then follows in both cases, so the time is already in place when the
// change is signalled.
void SpeedUpButton::OnPress() {
  UserStatusManager& user = *userStatusManager_;
  if (!user.IsPossibleSpeedUp()) {
    if (refs_.gameSpeedUpAnimation) refs_.gameSpeedUpAnimation->StartAnimation();
    user.SetSpeedUpTime(Utility::GameNow() + UserStatusManager::SpeedUpTime);
  }
  user.SetSpeedUp(!user.IsSpeedUp());
}

// Can be called with no countdown running, and repeatedly.
void SpeedUpButton::StopTime() {
  if (disposable_) disposable_->Dispose();
  disposable_.reset();
}

void SpeedUpButton::SetSpeedUp() {
  if (userStatusManager_ == nullptr) return;
  // Ends the previous countdown first; otherwise a refresh would leave two running, or one still
  // writing to a hidden text.
  StopTime();
  const UserStatusManager& user = *userStatusManager_;
  const bool on = user.IsSpeedUp();
  if (refs_.buttonImage) refs_.buttonImage->SetSprite(on ? refs_.speedUpButtonFrame : refs_.notSpeedUpButtonFrame);
  Utility::UserCommonManager* clock = Utility::GameClock();
  auto showOff = [this] {
    refs_.remainingTimeText->GetGameObject().SetActive(false);
    refs_.onOffText->GetGameObject().SetActive(true);
    refs_.onOffText->SetText(ScriptLocalization::Common::OFF());
    refs_.onOffText->SetColor(ColorDefine::Pink3);
  };
  // With the ad-skip right there is no end to count down to, so the plain ON term is shown and no
  // clock subscription is made.
  if (clock != nullptr && clock->IsAdSkip()) {
    refs_.button->SetAd(false);
    if (on) {
      refs_.remainingTimeText->GetGameObject().SetActive(false);
      refs_.onOffText->GetGameObject().SetActive(true);
      refs_.onOffText->SetText(ScriptLocalization::Common::ON());
      refs_.onOffText->SetColor(ColorDefine::Black);
    } else {
      showOff();
    }
  } else {
    // The ad mark shows while a press would have to buy time, and goes away while time remains to
    // toggle within.
    refs_.button->SetAd(!user.IsPossibleSpeedUp());
    if (on && clock != nullptr) {
      refs_.remainingTimeText->GetGameObject().SetActive(true);
      refs_.onOffText->GetGameObject().SetActive(false);
      // Rewrites the text as the clock's time changes. The difference is floored at zero, so an
      // end of 100 at time 103 shows 0 rather than -3.
      disposable_ = clock->NowTime().Subscribe([this](const int64_t& now) {
        refs_.remainingTimeText->SetText(
            Utility::UserCommonManager::GetTimeFormatMinute(std::max<int64_t>(userStatusManager_->SpeedUpEndTime() - now, 0)));
      });
    } else {
      showOff();
    }
  }
  // The icons follow the power-up status alone, whether speed-up is on or off; without a status
  // they stay the default ones.
  const bool powerUp = speedUpStatus_ && speedUpStatus_->IsActive();
  for (auto* icon : refs_.speedUpIconList)
    icon->SetSprite(powerUp ? refs_.specialStatusSpeedUpIcon : refs_.defaultSpeedUpIcon);
}

// An id of zero means not subscribed. Clearing both ids makes a second call harmless, but the
// manager and status must still exist while their ids are set.
void SpeedUpButton::Unsubscribe() {
  StopTime();
  if (userStatusManager_ && speedUpSubscription_) userStatusManager_->OnChangeSpeedUp().Disconnect(speedUpSubscription_);
  if (speedUpStatus_ && powerUpSubscription_) speedUpStatus_->OnChangeActive().Remove(powerUpSubscription_);
  speedUpSubscription_ = 0;
  powerUpSubscription_ = 0;
}

void SpeedUpButton::OnDestroy() { Unsubscribe(); }

}  // namespace Orvane::MainGame
