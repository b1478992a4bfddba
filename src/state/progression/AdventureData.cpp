/*
 * Works out what one destination has gathered from its stored start times instead of counting up,
 * so time that passed without a running watch is included at the next update. UpdateAdventureRate
 * does the reckoning and banks full loads; AdventureRateCheck calls it once and then subscribes it
 * to the clock until the destination is complete. Starting, ending and a change of the automatic
 * or capacity status go through that check. OnChangeStatus tells listeners that the stored record
 * has moved on.
 */
#include "state/progression/AdventureData.h"

#include <algorithm>
#include <limits>

#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "state/player/StateServices.h"

namespace Orvane {

namespace {

using Utility::NumeralEx;
constexpr double kHour = static_cast<double>(Utility::UserCommonManager::Hour);

}  // namespace

AdventureData::AdventureData(const Data::AdventureMasterData& adventureMasterData,
                             Data::AdventureSaveData adventureSaveData, bool isAutoAdventure)
    : master_(adventureMasterData), saveData_(std::move(adventureSaveData)) {
  // A false flag equals the member's default and returns at once, so no watch starts here. A true
  // one can bank loads before OnChangeStatus has a listener, so the creator must compare the
  // record to notice.
  SetAutoAdventureFlag(isAutoAdventure, false);
}

AdventureData::~AdventureData() { StopWatch(); }

bool AdventureData::IsSetComrade() const {
  return std::any_of(AdventureComradeList().begin(), AdventureComradeList().end(),
                     [](int32_t id) { return id != NoneComrade; });
}

NumeralEx AdventureData::MaxItemCount() const {
  return NumeralEx(SpecialStatusAdventureCapacityRateList[static_cast<std::size_t>(capacityLevel_)]) *
         master_.MaxItemCount();
}

bool AdventureData::IsComplete() const {
  // With automatic expeditions a full load is not the end: three must be banked and the fourth
  // full.
  if (isAutoAdventure_ && AutoAdventureCount() < MaxAutoAdventureCount) return false;
  return getItemCount_ >= MaxItemCount();
}

bool AdventureData::IsWatching() const {
  // The handle stays set when the shared set drops the subscription, so a non-null handle alone
  // does not prove a live watch.
  return disposable_ != nullptr && Utility::Timer::SubscriptionSet().Contains(disposable_);
}

void AdventureData::SetMember(const std::vector<int32_t>& idList) {
  if (idList.size() != static_cast<std::size_t>(MaxComradeCount)) return;
  saveData_.SetAdventureComradeList(idList);
  OnChangeMember.Invoke();
  OnChangeStatus.Invoke();
}

void AdventureData::StartAdventure() {
  if (IsAdventure()) return;
  const int64_t now = StateServices::Now();
  saveData_.SetStartTime(now);
  saveData_.SetCalculationStartTime(now);
  saveData_.SetAutoAdventureCount(0);
  // Must be set before the check below, which starts no watch for a destination that is not on an
  // expedition.
  saveData_.SetIsAdventure(true);
  isPossibleGetReward_ = false;
  getItemCount_ = NumeralEx(int32_t{0});
  AdventureRateCheck();
  OnStartAdventure.Invoke();
  OnChangeStatus.Invoke();
}

NumeralEx AdventureData::EndAdventure() {
  if (!IsAdventure()) return NumeralEx(int32_t{0});
  // Brings the load up to this moment; the result must be taken before the counts are cleared.
  // With a maximum of 100, two banked loads and 30 gathered, it is 230.
  UpdateAdventureRate(StateServices::Now());
  const NumeralEx result = getItemCount_ + MaxItemCount() * AutoAdventureCount();
  saveData_.SetIsAdventure(false);
  isPossibleGetReward_ = false;
  getItemCount_ = NumeralEx(int32_t{0});
  saveData_.SetAutoAdventureCount(0);
  AdventureRateCheck();
  OnEndAdventure.Invoke();
  OnChangeStatus.Invoke();
  return result;
}

void AdventureData::EfficientAdventure() {
  if (!IsAdventure() || IsEfficient()) return;
  saveData_.SetIsEfficient(true);
  // Time counts double from here on, as CalculationItemCount splits the period at this moment. A
  // running watch needs no restart, since it reads the flag on each tick.
  saveData_.SetEfficientStartTime(StateServices::Now());
  OnEfficientAdventure.Invoke();
  OnChangeStatus.Invoke();
}

void AdventureData::SetAutoAdventureFlag(bool isAutoAdventure, bool isReflesh) {
  if (isAutoAdventure == isAutoAdventure_) return;
  bool banked = false;
  if (isAutoAdventure) {
    const int64_t now = StateServices::Now();
    // Runs while the flag is still off, so it refreshes the count without banking.
    UpdateAdventureRate(now);
    // A load already full when the status comes counts as the first automatic one.
    if (isReflesh && IsAdventure() && getItemCount_ >= MaxItemCount() &&
        AutoAdventureCount() < MaxAutoAdventureCount) {
      saveData_.SetAutoAdventureCount(AutoAdventureCount() + 1);
      // The next load starts now, not when this one filled, so the time it lay full without the
      // status earns nothing.
      saveData_.SetCalculationStartTime(now);
      getItemCount_ = NumeralEx(int32_t{0});
      banked = true;
    }
  }
  isAutoAdventure_ = isAutoAdventure;
  AdventureRateCheck();
  OnAutoAdventure.Invoke();
  if (banked) OnChangeStatus.Invoke();
}

void AdventureData::SetAdventureCapacityRate(bool status1, bool status2) {
  // The second status has no effect without the first.
  capacityLevel_ = status1 && status2 ? 2 : status1 ? 1 : 0;
  OnChangeCapacityLevel.Invoke();
  // More capacity can turn a full load into an unfinished one whose watch has ended, so the watch
  // is started again.
  AdventureRateCheck();
}

void AdventureData::AdventureRateCheck() {
  // Ends the old subscription first, so that repeated checks do not leave two running.
  StopWatch();
  if (!IsAdventure()) return;
  UpdateAdventureRate(StateServices::Now());
  if (IsComplete()) return;
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return;
  // The count is already current, so the clock's present value is skipped. The handler holds a
  // bare this, which is why the destructor must stop the watch.
  disposable_ = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this](const int64_t& time) {
    UpdateAdventureRate(time);
    if (IsComplete()) StopWatch();
  });
  // The watch ends with the scene; the next initialisation starts it from the stored times.
  Utility::Timer::SubscriptionSet().Add(disposable_);
}

void AdventureData::UpdateAdventureRate(int64_t time) {
  if (!IsAdventure()) {
    getItemCount_ = NumeralEx(int32_t{0});
    isPossibleGetReward_ = false;
    possibleGetRewardRemainingTime_ = 0;
    return;
  }
  getItemCount_ = CalculationItemCount(time, CalculationStartTime());
  // A full or banked load can be collected at once. Otherwise the wait runs from StartTime, which
  // banking does not move: two minutes in, three remain.
  const bool early = IsComplete() || AutoAdventureCount() >= 1;
  const int64_t window = PossibleGetRewardMinute * Utility::UserCommonManager::Minute;
  isPossibleGetReward_ = early || time - StartTime() >= window;
  possibleGetRewardRemainingTime_ = early ? 0 : std::max<int64_t>(0, StartTime() + window - time);
  if (!isAutoAdventure_) return;
  bool banked = false;
  // Each pass banks one load and moves the calculation start to the moment it filled, so surplus
  // time goes into the next. With 10 per hour, a maximum of 100 and 25 hours gone, two loads are
  // banked and 50 items remain.
  while (getItemCount_ >= MaxItemCount() && AutoAdventureCount() < MaxAutoAdventureCount) {
    saveData_.SetAutoAdventureCount(AutoAdventureCount() + 1);
    saveData_.SetCalculationStartTime(CalculationCompleteTiming(CalculationStartTime()));
    getItemCount_ = CalculationItemCount(time, CalculationStartTime());
    banked = true;
  }
  // A banked load must reach the save: recomputed later without the status it would be lost.
  if (banked) OnChangeStatus.Invoke();
}

NumeralEx AdventureData::CalculationItemCount(int64_t time, int64_t startTime) const {
  const double p = static_cast<double>(GetItemCount1Hour());
  double n = 0;
  if (!IsEfficient()) {
    n = static_cast<double>(time - startTime) / kHour * p;
  } else {
    const int64_t efficient = EfficientStartTime();
    // With 10 per hour, made efficient after 2 hours and read after 5, this gives 20 + 60 = 80. A
    // load started after the efficient time has no single-speed part, hence the two max calls.
    n = std::max(0.0, static_cast<double>(efficient - startTime) / kHour) * p +
        static_cast<double>(time - std::max(startTime, efficient)) / kHour * p * 2;
  }
  // A clock behind the start gathers nothing rather than a debt.
  if (!(n > 0)) return NumeralEx(int32_t{0});
  return NumeralEx::Min(NumeralEx::Floor(NumeralEx(n)), MaxItemCount());
}

int64_t AdventureData::CalculationCompleteTiming(int64_t startTime) const {
  const double p = static_cast<double>(GetItemCount1Hour());
  // A destination that gathers nothing never fills.
  if (!(p > 0)) return std::numeric_limits<int64_t>::max();
  const double m = static_cast<double>(MaxItemCount());
  const double start = static_cast<double>(startTime);
  double end = start + m / p * kHour;
  if (IsEfficient()) {
    // Hours at single speed before the doubling. With 10 per hour, a maximum of 100 and c = 4, 40
    // items are in by then and the other 60 take 3 hours, so the load fills after 7.
    const double c = static_cast<double>(EfficientStartTime() - startTime) / kHour;
    if (c > 0 && c * p > m)
      end = start + m / p * kHour;
    else if (c > 0)
      end = start + ((m - c * p) / (2 * p) + c) * kHour;
    else
      end = start + m / (2 * p) * kHour;
  }
  // Casting a double beyond the range of int64_t is undefined, so such a time is capped first.
  if (end >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(end);
}

void AdventureData::StopWatch() {
  if (!disposable_) return;
  platform::async::DisposablePtr watch = std::move(disposable_);
  disposable_ = nullptr;
  // The set may have dropped the watch already; it is then disposed of directly.
  if (!Utility::Timer::SubscriptionSet().Remove(watch)) watch->Dispose();
}

}  // namespace Orvane
