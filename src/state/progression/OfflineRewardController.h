#pragma once
// The income of the time away: a free claim worth one minute of income per whole
// minute since the last free claim (at most MaxMinute), allowed an hour after it, and
// an ad claim worth RewardUpMinute, allowed an hour after the last ad claim. Each claim
// keeps the seed of its item draw; the skill multipliers apply to the next computation.
#include <cstdint>
#include <optional>

#include "core/NumeralEx.h"
#include "platform/async/Disposable.h"
#include "state/player/Callbacks.h"

namespace Orvane {

class OfflineRewardController {
 public:
  static constexpr int64_t GetRewardInterval = 3600;
  static constexpr int64_t GetAdRewardInterval = 3600;
  static constexpr int32_t MaxMinute = 600;
  static constexpr int32_t RewardUpMinute = 300;

  OfflineRewardController();
  ~OfflineRewardController();
  OfflineRewardController(const OfflineRewardController&) = delete;
  OfflineRewardController& operator=(const OfflineRewardController&) = delete;

  void Initialize();
  void SaveOfflineRewardData();

  bool IsPossibleOfflineReward() const;
  bool IsPossibleAdOfflineReward() const;
  // Whole minutes since the last free claim, at most MaxMinute.
  int32_t GetRewardMinute() const;
  void GetRewardValue(int32_t& rewardMinute, Utility::NumeralEx& goldRate, Utility::NumeralEx& matatabiRate,
                      float& itemCountRate, Utility::NumeralEx& adGoldRate, Utility::NumeralEx& adMatatabiRate,
                      float& adItemCountRate, int32_t& addItemCount) const;

  // Record a claim; seed is the next seed of the claim's item draw.
  void GetOfflineReward(int32_t seed);
  void GetAdOfflineReward(int32_t seed);

  void SetRewardRate(float goldRate, float matatabiRate, int32_t addItemCount);
  float GoldRate() const { return goldRate_; }
  float MatatabiRate() const { return matatabiRate_; }
  int32_t AddItemCount() const { return addItemCount_; }

  int64_t LastOfflineRewardTime() const { return lastOfflineRewardTime_; }
  int64_t LastAdOfflineRewardTime() const { return lastAdOfflineRewardTime_; }
  int32_t OfflineRewardSeed() const { return offlineRewardSeed_; }
  int32_t AdOfflineRewardSeed() const { return adOfflineRewardSeed_; }

  // Schedules the offline reward's local notification anew (the settings' switch).
  void SetOfflineRewardNotification();

  Callbacks<> OnGetReward;
  Callbacks<> OnPossibleOfflineReward;
  Callbacks<> OnPossibleAdOfflineReward;

 private:
  void CheckOfflineReward();
  // Raises the claim's event when it is possible now, else waits for it on the clock.
  void CheckClaim(bool isAd);
  void StopWatch(platform::async::DisposablePtr& watch);

  float goldRate_ = 1.0f;
  float matatabiRate_ = 1.0f;
  int32_t addItemCount_ = 1;
  int64_t lastOfflineRewardTime_ = 0;
  int64_t lastAdOfflineRewardTime_ = 0;
  int32_t offlineRewardSeed_ = 0;
  int32_t adOfflineRewardSeed_ = 0;
  bool isDirty_ = false;
  // What the save store holds, so a save that changed nothing rewrites no file; none
  // before the first save.
  struct Stored {
    int64_t time = 0, adTime = 0;
    int32_t seed = 0, adSeed = 0;
    friend bool operator==(const Stored&, const Stored&) = default;
  };
  Stored Current() const {
    return {lastOfflineRewardTime_, lastAdOfflineRewardTime_, offlineRewardSeed_, adOfflineRewardSeed_};
  }
  std::optional<Stored> written_;
  platform::async::DisposablePtr offlineRewardWatch_;
  platform::async::DisposablePtr adOfflineRewardWatch_;
};

}  // namespace Orvane
