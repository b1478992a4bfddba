#pragma once
// Rewarded videos: the app root's entry point. Keeps one ad loaded ahead of need, plays
// it when a screen asks for a video of a given use, silences the game while it runs,
// says so in a dialog when no reward was earned, and reports an earned view.
#include <memory>

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "services/AdVideo.h"
#include "services/RewardedAdController.h"

namespace com::belvo::Utility {
class OfferwallController;
}

namespace Orvane {

class AdManager : public platform::engine::Behaviour {
 public:
  enum class AdRequestType : int32_t { None = 0, Loading = 1, Complete = 2, Failure = 3 };

  // The ad unit id every load asks for (the build setting secrets.ad_unit_id).
  static std::string RewardedAdUnitId();

  // Called by the title's loading sequence with the app data's ad platform value; the
  // one provider is created, whatever the value, once consent allows ad requests.
  void SelectAdPlatform(int32_t platform);
  // Starts one load unless one runs or an ad is ready; returns at once.
  void AdRequest();
  // True when the reward is due.
  platform::async::Task<bool> Request(AdVideo adVideo);
  void OpenDebugger();

  // At app start: begins the offerwall's connection without waiting for it.
  void Initialize();
  // Opens the offerwall with the game silenced; the error dialog when it cannot show.
  platform::async::Task<void> RequestOfferwall();
  // Spends the player's whole offerwall balance; the amount taken, 0 when none was.
  platform::async::Task<int32_t> PayOfferwallReward();
  // The offerwall controller beside this component (made on first use).
  com::belvo::Utility::OfferwallController& Offerwall();
  void CompleteCallbackReflesh() { onCompletedAdVideo_.Clear(); }

  // A video request is in progress (the back key does nothing meanwhile).
  bool IsPlayingVideo() const { return isPlayingVideo_; }
  AdRequestType GetAdRequestType() const { return adRequestType_; }
  platform::engine::Signal<>& OnCompletedAdVideo() { return onCompletedAdVideo_; }
  // Tests and tools may give their own provider.
  void SetRewardedAd(std::unique_ptr<IRewardedAdController> provider) { rewardedAd_ = std::move(provider); }
  IRewardedAdController* RewardedAd() const { return rewardedAd_.get(); }

 private:
  platform::async::Task<void> SelectAdPlatformRun(int32_t platform);
  platform::async::Task<void> AdRequestRun();
  platform::async::Task<bool> RequestRun(AdVideo adVideo);
  platform::async::Task<void> RequestOfferwallRun();
  platform::async::Task<int32_t> PayOfferwallRewardRun();

  std::unique_ptr<IRewardedAdController> rewardedAd_;
  AdRequestType adRequestType_ = AdRequestType::None;
  platform::async::CompletionSource<void> adLoadTask_;
  bool isPlayingVideo_ = false;
  platform::engine::Signal<> onCompletedAdVideo_;
  com::belvo::Utility::OfferwallController* offerwallController_ = nullptr;
};

// The app root's ad manager, else the first one in the loaded scenes; nullptr when there
// is none.
AdManager* CurrentAdManager();

}  // namespace Orvane
