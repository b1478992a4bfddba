/*
 * Wraps the ad SDK's callbacks in awaitable calls: Request loads one ad and keeps it, Show
 * presents it and reports how the showing ended. Callbacks post their results to the main thread,
 * where they complete a source that the coroutine awaits or write to a shared state block. An ad
 * serves one showing: Show drops it at the end, so each Show needs a successful Request before it.
 */
#include "services/RewardedAdController.h"

#include <fmt/format.h>

#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Tracking.h"

namespace Orvane {

namespace async = platform::async;
using platform::engine::Log;
using platform::engine::MainThreadDispatcher;

const char* RewardedAdStatusName(RewardedAdStatus status) {
  switch (status) {
    case RewardedAdStatus::NotEarned: return "NotEarned";
    case RewardedAdStatus::Earned: return "Earned";
    case RewardedAdStatus::NotReady: return "NotReady";
    case RewardedAdStatus::FailedFullScreen: return "FailedFullScreen";
    case RewardedAdStatus::Failed: return "Failed";
  }
  // Reached only by a number cast to the enum that matches none of its values.
  return "Failed";
}

NetworkRewardedAdController::NetworkRewardedAdController() {
  platform::sdk::MobileAds::SetIosAppPauseOnBackground(true);
  // Callbacks hold the state weakly, so one that arrives after the controller is gone finds
  // nothing to lock and does nothing.
  std::weak_ptr<State> state = state_;
  platform::sdk::MobileAds::Initialize([state](platform::sdk::InitializationStatus) {
    MainThreadDispatcher::Post([state] {
      if (auto s = state.lock()) s->initialized = true;
    });
  });
}

NetworkRewardedAdController::~NetworkRewardedAdController() { CleanUp(); }

// Destroys the SDK's ad before letting go of the pointer. With no ad held it does nothing, so it
// can run before a load, after a showing and in the destructor.
void NetworkRewardedAdController::CleanUp() {
  if (rewardedAd_) rewardedAd_->Destroy();
  rewardedAd_.reset();
}

async::Task<bool> NetworkRewardedAdController::Request(std::string adUnitId) {
  if (!IsInitialized()) {
    Log::Info("Not initialized");
    co_return false;
  }
  // The previous ad goes before the new load starts, so a failed load leaves no ad rather than the
  // old one.
  CleanUp();
  Log::Info("Loading the rewarded ad.");
  async::CompletionSource<std::shared_ptr<platform::sdk::RewardedAd>> loaded;
  platform::sdk::RewardedAd::Load(adUnitId, platform::sdk::AdRequest{},
                                  [loaded](std::shared_ptr<platform::sdk::RewardedAd> ad,
                                           std::optional<platform::sdk::AdError> error) mutable {
                                    if (!ad || error) {
                                      Log::Info(fmt::format("Rewarded ad failed to load an ad with error : {0}",
                                                            error ? error->ToString() : std::string("no ad")));
                                      // An ad that came together with an error counts as not
                                      // loaded; the null makes Request answer false.
                                      ad = nullptr;
                                    } else {
                                      Log::Info(fmt::format("Rewarded ad loaded with response : {0}",
                                                            ad->GetResponseInfo().ToString()));
                                    }
                                    // Back on the main thread before the result is seen.
                                    MainThreadDispatcher::Post([loaded, ad]() mutable { loaded.TrySetResult(ad); });
                                  });
  std::shared_ptr<platform::sdk::RewardedAd> ad = co_await loaded;
  rewardedAd_ = ad;
  co_return ad != nullptr;
}

void NetworkRewardedAdController::RegisterEventHandlers(platform::sdk::RewardedAd& ad,
                                                        async::CompletionSource<void> done) {
  std::weak_ptr<State> state = state_;
  // Read now and copied into the paid handler, so that handler doesn't have to reach back to the
  // ad.
  const std::string network = ad.GetResponseInfo().loadedAdapterResponseInfo.adSourceName;
  ad.OnAdFullScreenContentOpened = [] { Log::Info("Rewarded ad full screen content opened."); };
  ad.OnAdFullScreenContentClosed = [done]() mutable {
    Log::Info("Rewarded ad full screen content closed.");
    MainThreadDispatcher::Post([done]() mutable { done.TrySetResult(); });
  };
  // A failed opening also completes the source, since Show would otherwise wait for a close that
  // doesn't come. The status is written before the source completes, so Show reads
  // FailedFullScreen.
  ad.OnAdFullScreenContentFailed = [state, done](platform::sdk::AdError error) mutable {
    Log::Error(fmt::format("Rewarded ad failed to open full screen content with error : {0}", error.ToString()));
    MainThreadDispatcher::Post([state, done]() mutable {
      if (auto s = state.lock()) s->status = RewardedAdStatus::FailedFullScreen;
      done.TrySetResult();
    });
  };
  ad.OnAdPaid = [network](platform::sdk::AdValue value) {
    MainThreadDispatcher::Post([network, value] {
      Log::Info(fmt::format("Rewarded ad paid {0} {1}.", value.valueMicros, value.currencyCode));
      platform::sdk::AdRevenue revenue;
      revenue.source = "admob_sdk";
      // The SDK counts in millionths of the currency unit: 1,250,000 micros are tracked as 1.25.
      revenue.revenue = static_cast<double>(value.valueMicros) / 1'000'000.0;
      revenue.currency = value.currencyCode;
      revenue.network = network;
      platform::sdk::Attribution::TrackAdRevenue(revenue);
    });
  };
  ad.OnAdImpressionRecorded = [] { Log::Info("Rewarded ad recorded an impression."); };
  ad.OnAdClicked = [] { Log::Info("Rewarded ad was clicked."); };
}

async::Task<RewardedAdStatus> NetworkRewardedAdController::Show() {
  // Clears the result of the last showing; closing the ad without a reward leaves this value as
  // the answer.
  state_->status = RewardedAdStatus::NotEarned;
  if (!rewardedAd_ || !rewardedAd_->CanShowAd()) {
    Log::Info("rewardedAd cannot show.");
    state_->status = RewardedAdStatus::NotReady;
  } else {
    async::CompletionSource<void> rewardedAdTaskSource;
    RegisterEventHandlers(*rewardedAd_, rewardedAdTaskSource);
    std::weak_ptr<State> state = state_;
    // The reward only records Earned. Show goes on waiting for the close, so the caller doesn't
    // continue while the ad still covers the game.
    rewardedAd_->Show([state](platform::sdk::Reward reward) {
      Log::Info(fmt::format("Rewarded ad rewarded the user.Type: {0}, amount: {1}.", reward.type, reward.amount));
      MainThreadDispatcher::Post([state] {
        if (auto s = state.lock()) s->status = RewardedAdStatus::Earned;
      });
    });
    co_await rewardedAdTaskSource;
    // The reward and the close are posted separately; one more frame lets a reward posted just
    // after the close still set Earned before the status is read.
    co_await async::DelayFrame(1);
  }
  CleanUp();
  co_return state_->status;
}

void NetworkRewardedAdController::OpenDebugger() {
  Log::Debug("opening the ad inspector");
  platform::sdk::MobileAds::OpenAdInspector([](std::optional<platform::sdk::AdError> error) {
    if (error) Log::Error("ad inspector: " + error->ToString());
  });
}

}  // namespace Orvane
