#pragma once
// The rewarded-video provider behind the ad manager, and the one provider there is:
// the ad network's SDK (its callbacks arrive on a worker thread; every operation
// continues on the main thread before it returns).
#include <memory>
#include <string>

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/sdk/RewardedAds.h"

namespace Orvane {

enum class AdPlatform : int32_t { None = -1, Primary = 0, Mediation = 2 };

// How one showing ended.
enum class RewardedAdStatus : int32_t { NotEarned = 0, Earned = 1, NotReady = 2, FailedFullScreen = 3, Failed = 4 };
const char* RewardedAdStatusName(RewardedAdStatus status);

class IRewardedAdController {
 public:
  virtual ~IRewardedAdController() = default;
  virtual bool IsInitialized() const = 0;
  virtual AdPlatform Platform() const = 0;
  // Loads one ad; true when one was loaded.
  virtual platform::async::Task<bool> Request(std::string id) = 0;
  virtual platform::async::Task<RewardedAdStatus> Show() = 0;
  virtual void OpenDebugger() = 0;
};

class NetworkRewardedAdController : public IRewardedAdController {
 public:
  // Starts the SDK; IsInitialized once it reports its status, whatever the status says.
  NetworkRewardedAdController();
  ~NetworkRewardedAdController() override;

  bool IsInitialized() const override { return state_->initialized; }
  AdPlatform Platform() const override { return AdPlatform::Primary; }
  platform::async::Task<bool> Request(std::string adUnitId) override;
  platform::async::Task<RewardedAdStatus> Show() override;
  void OpenDebugger() override;

 private:
  // What the SDK's worker-thread callbacks reach; outlives the controller.
  struct State {
    bool initialized = false;
    RewardedAdStatus status = RewardedAdStatus::NotEarned;
  };
  void CleanUp();
  void RegisterEventHandlers(platform::sdk::RewardedAd& ad, platform::async::CompletionSource<void> done);

  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::shared_ptr<platform::sdk::RewardedAd> rewardedAd_;
};

}  // namespace Orvane
