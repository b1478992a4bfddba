#pragma once
// The rewarded-video ad network's SDK, as a stand-in of its shape. Nothing is fetched:
// headless runs answer from the settings sdk.ads.load (fill | nofill), sdk.ads.show
// (earned | closed | failopen) and sdk.ads.delay_ms, or from a test's script. Like the
// real SDK it answers on a worker thread; callers continue on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::sdk {

struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct AdapterResponseInfo {
  std::string adSourceName;
};

struct ResponseInfo {
  std::string responseId;
  AdapterResponseInfo loadedAdapterResponseInfo;
  std::string ToString() const { return responseId + " (" + loadedAdapterResponseInfo.adSourceName + ")"; }
};

struct InitializationStatus {
  std::map<std::string, bool> adapterReady;
};

struct AdRequest {};

class MobileAds {
 public:
  // Only matters on a phone's iOS; kept for the shape.
  static void SetIosAppPauseOnBackground(bool pause);
  static void Initialize(std::function<void(InitializationStatus)> onInitialized);
  static void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed);
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // Runs the ad; the events below and the reward come from the worker thread.
  void Show(std::function<void(Reward)> onUserEarnedReward);
  void Destroy() { destroyed_ = true; }
  ResponseInfo GetResponseInfo() const { return response_; }

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(AdError)> OnAdFullScreenContentFailed;
  std::function<void(AdValue)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;

 private:
  ResponseInfo response_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// A test's answers in place of the settings; empty fields fall back to them.
struct RewardedAdScript {
  std::optional<std::string> load;
  std::optional<std::string> show;
  std::optional<int> delayMs;
};
RewardedAdScript& RewardedAdsScript();
// Waits until the worker has answered everything asked so far (tests).
void RewardedAdsFlush();

// Where a showing goes in a window: the full-screen ad, called on the main thread,
// which calls done(watched to the end) when the player closes it. Unset (headless):
// sdk.ads.show decides.
using RewardedAdPresenter = std::function<void(std::function<void(bool watchedToEnd)> done)>;
void SetRewardedAdPresenter(RewardedAdPresenter presenter);

// The network's record of this player (sdk/rewarded_ads.json in the data folder):
// impressions and rewards so far, across app starts.
struct RewardedAdTotals {
  int impressions = 0;
  int rewards = 0;
};
RewardedAdTotals RewardedAdsTotals();

}  // namespace platform::sdk
