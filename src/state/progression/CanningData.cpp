/*
 * Runs one can boost: starting it, choosing its strength from the number of uses, and noticing
 * when it ends. StartBuff sets the end time, updates the record and calls SetValue, which picks
 * the table row and subscribes to the clock. When the clock passes the end time, the watch reports
 * it and lets CanningAutoUpdate start the next run if the renewal status is active.
 */
#include "state/progression/CanningData.h"

#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/progression/CanningController.h"

namespace Orvane {

CanningData::CanningData(Data::CanningSaveData& canningSaveData, SpecialStatusData* canningAutoUpdateData)
    : canningSaveData_(canningSaveData), canningAutoUpdateData_(canningAutoUpdateData) {
  // A stored end time in the past leaves the can idle.
  SetEndTime(canningSaveData_.EndTime());
  // Needed for an idle can too, as it sets level and value; for a boost still running it also
  // restarts the watch.
  SetValue();
  CanningAutoUpdate();
  // Gaining the renewal status starts every idle can at once.
  if (canningAutoUpdateData_ != nullptr)
    canningAutoUpdateData_->OnChangeActive().Add([this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired()) CanningAutoUpdate();
    });
}

CanningData::~CanningData() {
  alive_.reset();
  StopWatch();
}

bool CanningData::IsValidity() const { return StateServices::Now() < endTime_; }

bool CanningData::IsFree() const {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  return (clock != nullptr && clock->IsAdSkip()) || FreeCount() > 0;
}

bool CanningData::IsWatching() const {
  // The pointer alone proves nothing: it can remain after the scene's set has let the watch go.
  return disposable_ != nullptr && Utility::Timer::SubscriptionSet().Contains(disposable_);
}

void CanningData::StartBuff() {
  // A refused start leaves here, before a use is counted or a free use is spent.
  if (!SetEndTime(StateServices::Now() + CanningController::BuffTime)) return;
  canningSaveData_.SetCount(canningSaveData_.Count() + 1);
  // Spent even when an ad or the renewal started the can.
  if (canningSaveData_.FreeCount() > 0) canningSaveData_.SetFreeCount(canningSaveData_.FreeCount() - 1);
  // Comes after the count goes up, so a use already counts towards its own boost: the second use
  // reaches the row for 2.
  SetValue();
  OnChangeActive.Invoke();
}

void CanningData::SetBuffRate(float buffAddRate, float buffMultiRate) {
  if (buffAddRate == buffAddRate_ && buffMultiRate == buffMultiRate_) return;
  buffAddRate_ = buffAddRate;
  buffMultiRate_ = buffMultiRate;
  // An idle can stays silent; its next start raises the event through SetValue.
  if (IsValidity()) OnValueChange.Invoke();
}

bool CanningData::SetEndTime(int64_t time) {
  // A running boost is never extended or restarted.
  if (IsValidity() || time <= StateServices::Now()) return false;
  endTime_ = time;
  return true;
}

void CanningData::SetValue() {
  const auto& list = CanningController::BuffList;
  const CanningBuffData* row = &list.back();
  for (const CanningBuffData& candidate : list) {
    // With 5 uses the row for 4 is kept, because the next one asks for 6.
    if (candidate.Count > Count()) break;
    row = &candidate;
  }
  level_ = row->Level;
  switch (CanningType()) {
    case Orvane::CanningType::AttackUp: value_ = row->AttackBuffValue; break;
    case Orvane::CanningType::AllSpecialMoveCoolTimeDown: value_ = row->CoolTimeBuffValue; break;
    case Orvane::CanningType::GoldMatatabiUp: value_ = row->GoldMatatabiBuffValue; break;
    default: value_ = 0; break;
  }
  // Dropping the old watch first keeps the can to one subscription at a time.
  StopWatch();
  if (IsValidity()) {
    if (Utility::UserCommonManager* clock = StateServices::UserCommon()) {
      disposable_ = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this](const int64_t&) {
        if (IsValidity()) return;
        // Must come before the renewal below, which may subscribe a new watch that a later stop
        // would remove.
        StopWatch();
        OnValueChange.Invoke();
        OnChangeActive.Invoke();
        // Last, so listeners hear of the end before a renewed start.
        CanningAutoUpdate();
      });
      // The watch ends with the scene; the next initialisation starts it from the end time.
      Utility::Timer::SubscriptionSet().Add(disposable_);
    }
  }
  OnValueChange.Invoke();
}

void CanningData::CanningAutoUpdate() {
  if (IsValidity() || canningAutoUpdateData_ == nullptr || !canningAutoUpdateData_->IsActive()) return;
  StartBuff();
}

const Data::CanningSaveData& CanningData::GetSaveData() {
  // The end time lives outside the record while the can runs; StartBuff writes the counts there
  // directly.
  canningSaveData_.SetEndTime(endTime_);
  return canningSaveData_;
}

void CanningData::StopWatch() {
  if (!disposable_) return;
  // The member is emptied before the removal, so a nested call finds no watch to stop. A watch the
  // scene's set no longer holds is disposed of here.
  platform::async::DisposablePtr watch = std::move(disposable_);
  disposable_ = nullptr;
  if (!Utility::Timer::SubscriptionSet().Remove(watch)) watch->Dispose();
}

}  // namespace Orvane
