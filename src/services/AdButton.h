#pragma once
// The shared button that plays a rewarded video (or rewards at once when the player
// holds the ad-skip right, or when the screen waives the video) and then runs the
// caller's reward. Its three presentations follow the ad-skip right live.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "services/AdVideo.h"
#include "shell/CommonButton.h"

namespace Orvane {

class AdButton : public CommonScrollButton {
 public:
  TextEx* AdTextEx() const { return adTextEx_.Get(); }
  TextEx* FreeTextEx() const { return freeTextEx_.Get(); }
  TextEx* OtherTextEx() const { return otherTextEx_.Get(); }
  // The template's presentations; any may be absent.
  void SetPresentations(platform::engine::GameObject* adObject, TextEx* adText, platform::engine::GameObject* freeObject,
                        TextEx* freeText, platform::engine::GameObject* otherObject, TextEx* otherText);

  void SetClickReward(AdVideo adVideo, Action onGetReward);
  void SetUpReward(AdVideo adVideo, Action onGetReward);
  void SetAd(bool isAd);
  void SetAdIgnore(bool isAdIgnore);
  bool IsAd() const { return isAd_; }
  bool IsAdIgnore() const { return isAdIgnore_; }

  void SetText(const std::string& text) override;
  void SetRichText(const std::string& text) override;
  void SetTextColor(platform::engine::Color color) override;
  // Refused: the reward setters are the way in.
  void SetClick(Action action) override;
  void SetUp(Action action) override;

  // The reward: at once, or after an earned video; returns at once.
  void GetReward();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetAdObject();
  platform::async::Task<void> RewardRun();
  static bool IsSkip();

  platform::engine::Handle<platform::engine::GameObject> adObject_;
  platform::engine::Handle<TextEx> adTextEx_;
  platform::engine::Handle<platform::engine::GameObject> freeObject_;
  platform::engine::Handle<TextEx> freeTextEx_;
  platform::engine::Handle<platform::engine::GameObject> otherObject_;
  platform::engine::Handle<TextEx> otherTextEx_;
  bool isAd_ = true;
  bool isAdIgnore_ = false;
  AdVideo adVideo_ = AdVideo::None;
  Action onGetReward_;
  uint64_t adSkipSubscription_ = 0;
};

}  // namespace Orvane
