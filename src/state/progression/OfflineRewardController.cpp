/*
 * Keeps the last claim time and the item seed of two hourly claims, and tells listeners when
 * either may be claimed. Initialize loads the stored state, starts the clocks of a player who has
 * none and checks both claims. Recording a claim restarts its own hour and runs the check again,
 * which raises the event at once or leaves a watch on the clock to raise it later. Claims only
 * mark the state dirty, so SaveOfflineRewardData has to run for them to last.
 */
#include "state/progression/OfflineRewardController.h"

#include <algorithm>
#include <string>

#include "core/Localization.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "platform/random/Random.h"
#include "services/NotificationManager.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "store/groups/StatusGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace Store = Data::DataStore;
using Utility::NumeralEx;

OfflineRewardController::OfflineRewardController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "OfflineRewardController");
}

OfflineRewardController::~OfflineRewardController() {
  StopWatch(offlineRewardWatch_);
  StopWatch(adOfflineRewardWatch_);
}

void OfflineRewardController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "OfflineRewardController");
  lastOfflineRewardTime_ = Store::Other::LoadOfflineRewardTime();
  lastAdOfflineRewardTime_ = Store::Other::LoadAdOfflineRewardTime();
  offlineRewardSeed_ = Store::Other::LoadOfflineRewardSeed();
  adOfflineRewardSeed_ = Store::Other::LoadAdOfflineRewardSeed();
  // Cleared before the first-run claims below, which set it again so that the times they make up
  // get saved.
  isDirty_ = false;
  // The seeds are stored with the times; without either time a seed may be made up.
  written_ = lastOfflineRewardTime_ != 0 || lastAdOfflineRewardTime_ != 0 ? std::optional(Current()) : std::nullopt;
  // A new player, or one just reincarnated: the free claim's time starts now.
  if (lastOfflineRewardTime_ == 0) GetOfflineReward(offlineRewardSeed_);
  // The first ad claim is possible at once.
  if (lastAdOfflineRewardTime_ == 0) {
    // Recording stamps the current time, so the interval comes off afterwards: at 10000 the time
    // becomes 6400, and the difference reaches the 3600 needed.
    GetAdOfflineReward(adOfflineRewardSeed_);
    lastAdOfflineRewardTime_ -= GetAdRewardInterval;
  }
  // Needed after the shift above: the check made while recording still saw an hour to wait.
  CheckOfflineReward();
  SetOfflineRewardNotification();
}

bool OfflineRewardController::IsPossibleOfflineReward() const {
  return StateServices::Now() - lastOfflineRewardTime_ >= GetRewardInterval;
}

bool OfflineRewardController::IsPossibleAdOfflineReward() const {
  return StateServices::Now() - lastAdOfflineRewardTime_ >= GetAdRewardInterval;
}

// A clock set back before the last claim gives 0, not a negative worth; 3725 seconds give 62
// minutes, and from 36000 seconds on the result stays 600.
int32_t OfflineRewardController::GetRewardMinute() const {
  const int64_t minutes = (StateServices::Now() - lastOfflineRewardTime_) / 60;
  return static_cast<int32_t>(std::clamp<int64_t>(minutes, 0, MaxMinute));
}

// With a gold rate of 1.5 and 120 minutes waited, the gold rates are 180 for the free claim and
// 450 for the ad claim. The item rates are the bare minutes, as no multiplier applies to them.
void OfflineRewardController::GetRewardValue(int32_t& rewardMinute, NumeralEx& goldRate, NumeralEx& matatabiRate,
                                             float& itemCountRate, NumeralEx& adGoldRate, NumeralEx& adMatatabiRate,
                                             float& adItemCountRate, int32_t& addItemCount) const {
  rewardMinute = GetRewardMinute();
  goldRate = NumeralEx(goldRate_ * static_cast<float>(rewardMinute));
  matatabiRate = NumeralEx(matatabiRate_ * static_cast<float>(rewardMinute));
  itemCountRate = static_cast<float>(rewardMinute);
  adGoldRate = NumeralEx(goldRate_ * static_cast<float>(RewardUpMinute));
  adMatatabiRate = NumeralEx(matatabiRate_ * static_cast<float>(RewardUpMinute));
  adItemCountRate = static_cast<float>(RewardUpMinute);
  addItemCount = addItemCount_;
}

// The event for a possible claim is also raised here, when the claim has just been used up, so
// listeners must ask IsPossibleOfflineReward and not take the event as a yes.
void OfflineRewardController::GetOfflineReward(int32_t seed) {
  isDirty_ = true;
  lastOfflineRewardTime_ = StateServices::Now();
  offlineRewardSeed_ = seed;
  CheckOfflineReward();
  OnGetReward.Invoke();
  OnPossibleOfflineReward.Invoke();
  SetOfflineRewardNotification();
}

void OfflineRewardController::GetAdOfflineReward(int32_t seed) {
  isDirty_ = true;
  lastAdOfflineRewardTime_ = StateServices::Now();
  adOfflineRewardSeed_ = seed;
  CheckOfflineReward();
  OnGetReward.Invoke();
  OnPossibleAdOfflineReward.Invoke();
}

void OfflineRewardController::SetRewardRate(float goldRate, float matatabiRate, int32_t addItemCount) {
  goldRate_ = goldRate;
  matatabiRate_ = matatabiRate;
  addItemCount_ = addItemCount;
}

void OfflineRewardController::CheckOfflineReward() {
  CheckClaim(false);
  CheckClaim(true);
}

// The member is emptied before disposal, so a nested call finds nothing left to stop. Only a watch
// that the shared timer set does not hold is disposed here.
void OfflineRewardController::StopWatch(platform::async::DisposablePtr& watch) {
  if (!watch) return;
  platform::async::DisposablePtr held = std::move(watch);
  watch = nullptr;
  if (!Utility::Timer::SubscriptionSet().Remove(held)) held->Dispose();
}

void OfflineRewardController::CheckClaim(bool isAd) {
  platform::async::DisposablePtr& watch = isAd ? adOfflineRewardWatch_ : offlineRewardWatch_;
  Callbacks<>& possible = isAd ? OnPossibleAdOfflineReward : OnPossibleOfflineReward;
  StopWatch(watch);
  const auto isPossible = [this, isAd] { return isAd ? IsPossibleAdOfflineReward() : IsPossibleOfflineReward(); };
  if (isPossible()) {
    possible.Invoke();
    return;
  }
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return;
  // The current value is skipped because the test above has just covered it; the first later tick
  // that passes ends the watch.
  watch = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this, isAd, isPossible](const int64_t&) {
    if (!isPossible()) return;
    StopWatch(isAd ? adOfflineRewardWatch_ : offlineRewardWatch_);
    (isAd ? OnPossibleAdOfflineReward : OnPossibleOfflineReward).Invoke();
  });
  // The watch ends with the scene's timers; Initialize sets it up again.
  Utility::Timer::SubscriptionSet().Add(watch);
}

// Timed for the moment the free claim reaches MaxMinute: claimed 4 hours ago, it is due in 21600
// seconds. Once that moment has passed, nothing is scheduled.
void OfflineRewardController::SetOfflineRewardNotification() {
  const int64_t capTime = lastOfflineRewardTime_ + static_cast<int64_t>(MaxMinute) * 60;
  const int64_t seconds = capTime - StateServices::Now();
  if (seconds <= 0) return;
  NotificationManager* notification = StateServices::Notification();
  if (notification == nullptr) return;
  const std::string key = "OfflineReward" + std::to_string(platform::random::App().Range(0, 3)) + "_Message";
  notification->AddLocalNotification(NoticeType::OfflineRewared, ScriptLocalization::Notification::OfflineReward_Title(),
                                     Localization::GetText(LocalizeSheet::Notification, key), seconds);
}

void OfflineRewardController::SaveOfflineRewardData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "OfflineRewardController");
  if (!isDirty_) return;
  isDirty_ = false;
  if (written_ && *written_ == Current()) return;
  Store::Other::SaveOfflineRewardTime(lastOfflineRewardTime_);
  Store::Other::SaveAdOfflineRewardTime(lastAdOfflineRewardTime_);
  Store::Other::SaveOfflineRewardSeed(offlineRewardSeed_);
  Store::Other::SaveAdOfflineRewardSeed(adOfflineRewardSeed_);
  written_ = Current();
}

}  // namespace Orvane
