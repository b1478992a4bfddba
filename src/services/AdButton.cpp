/*
 * Turns a button press into a reward, with or without a rewarded video. SetClickReward and
 * SetUpReward store the video and the callback and route the press to GetReward, which pays at
 * once or goes through AdManager in RewardRun. Which of the three presentations shows follows from
 * the ad flag, the waiver and the skip right, and is worked out again when one of them changes.
 */
#include "services/AdButton.h"

#include <stdexcept>

#include "core/UserCommonManager.h"
#include "services/AdManager.h"
#include "shell/AppRootAccess.h"

namespace Orvane {

bool AdButton::IsSkip() {
  Utility::UserCommonManager* user = AppRootUserCommon();
  return user && user->IsAdSkip();
}

void AdButton::Awake() {
  if (Utility::UserCommonManager* user = AppRootUserCommon()) {
    platform::engine::Handle<AdButton> self(this);
    // The handle guards against a callback that arrives when the button is gone.
    adSkipSubscription_ = user->OnAdSkipCallback().Connect([self] {
      if (AdButton* button = self.Get()) button->SetAdObject();
    });
  }
  SetAdObject();
}

void AdButton::OnDestroy() {
  if (adSkipSubscription_ == 0) return;
  if (Utility::UserCommonManager* user = AppRootUserCommon()) user->OnAdSkipCallback().Disconnect(adSkipSubscription_);
  adSkipSubscription_ = 0;
}

void AdButton::SetPresentations(platform::engine::GameObject* adObject, TextEx* adText,
                                platform::engine::GameObject* freeObject, TextEx* freeText,
                                platform::engine::GameObject* otherObject, TextEx* otherText) {
  adObject_ = adObject;
  adTextEx_ = adText;
  freeObject_ = freeObject;
  freeTextEx_ = freeText;
  otherObject_ = otherObject;
  otherTextEx_ = otherText;
  SetAdObject();
}

// With isAd_ set, the ad object shows only if neither the skip right nor the waiver applies, else
// the free one does; without isAd_ the other object shows whatever the rest says.
void AdButton::SetAdObject() {
  const bool skip = IsSkip();
  if (auto* o = adObject_.Get()) o->SetActive(isAd_ && !skip && !isAdIgnore_);
  if (auto* o = freeObject_.Get()) o->SetActive(isAd_ && (skip || isAdIgnore_));
  if (auto* o = otherObject_.Get()) o->SetActive(!isAd_);
}

void AdButton::SetClickReward(AdVideo adVideo, Action onGetReward) {
  adVideo_ = adVideo;
  onGetReward_ = std::move(onGetReward);
  // Goes to the base class by name, since this class's own SetClick throws.
  CommonScrollButton::SetClick([this] { GetReward(); });
}

void AdButton::SetUpReward(AdVideo adVideo, Action onGetReward) {
  adVideo_ = adVideo;
  onGetReward_ = std::move(onGetReward);
  CommonScrollButton::SetUp([this] { GetReward(); });
}

void AdButton::SetAd(bool isAd) {
  isAd_ = isAd;
  SetAdObject();
}

void AdButton::SetAdIgnore(bool isAdIgnore) {
  isAdIgnore_ = isAdIgnore;
  SetAdObject();
}

void AdButton::SetText(const std::string& text) {
  for (TextEx* t : {adTextEx_.Get(), freeTextEx_.Get(), otherTextEx_.Get()})
    if (t) t->SetText(text);
  CommonScrollButton::SetText(text);
}

void AdButton::SetRichText(const std::string& text) {
  for (TextEx* t : {adTextEx_.Get(), freeTextEx_.Get(), otherTextEx_.Get()})
    if (t) t->SetRichText(text);
  CommonScrollButton::SetRichText(text);
}

void AdButton::SetTextColor(platform::engine::Color color) {
  for (TextEx* t : {adTextEx_.Get(), freeTextEx_.Get(), otherTextEx_.Get()})
    if (t) t->SetColor(color);
}

void AdButton::SetClick(Action) { throw std::logic_error("専用関数を使用してください"); }
void AdButton::SetUp(Action) { throw std::logic_error("専用関数を使用してください"); }

void AdButton::GetReward() {
  // A waived video pays directly unless the player has the skip right: that case goes on to
  // AdManager, which reports a completed video and returns true without showing one.
  if (!isAd_ || (isAdIgnore_ && !IsSkip())) {
    if (onGetReward_) onGetReward_();
    return;
  }
  platform::async::Run(*this, [this] { return RewardRun(); }).Forget();
}

platform::async::Task<void> AdButton::RewardRun() {
  AdManager* ads = AppRootAd();
  if (ads == nullptr) co_return;
  const bool earned = co_await ads->Request(adVideo_);
  if (earned && onGetReward_) onGetReward_();
}

}  // namespace Orvane
