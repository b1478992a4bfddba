/*
 * Decides whether a status runs by comparing its save row's end time and unlimited flag with the
 * game clock, and keeps a clock subscription while a timed status is active. Changes to a normal
 * status note the old active state, write the row and end in Changed, which renews the
 * subscription and raises the events. When time alone ends the status, the clock callback raises
 * the same events. The unlimited version has no row of its own and changes the normal one it
 * wraps.
 */
#include "state/player/SpecialStatusData.h"

#include <limits>

#include "core/IntegerEx.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace {

std::shared_ptr<platform::assets::SpriteAsset> LoadIcon(const std::string& fileName) {
  ResourceManager* resources = AppRootResource();
  return resources ? resources->GetIconSpecial(fileName) : nullptr;
}

int64_t WholeSeconds(const Utility::IReadOnlyNumeralEx& count) { return Utility::IntegerEx(count).Value(); }

// Only the upper end is guarded, which is enough for AddCount, as it passes a b above 0.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
  return a + b;
}

}  // namespace

// With an end of 1600 and a clock of 1000 this gives 600; at 1600 it gives 0, which IsActive
// already counts as ended.
int64_t SpecialStatusData::RemainingTime() const {
  const int64_t limit = SpecialStatusSaveData().LimitTime();
  const int64_t now = StateServices::Now();
  // Held at the int64 range: a far end time or a far past one stays ordered.
  if (now < 0 && limit > std::numeric_limits<int64_t>::max() + now) return std::numeric_limits<int64_t>::max();
  if (now > 0 && limit < std::numeric_limits<int64_t>::min() + now) return std::numeric_limits<int64_t>::min();
  return limit - now;
}

NormalSpecialStatusData::NormalSpecialStatusData(const Data::SpecialStatusMasterData& masterData,
                                                 std::shared_ptr<Data::SpecialStatusSaveData> saveData)
    : masterData_(masterData), saveData_(std::move(saveData)), iconSprite_(LoadIcon(masterData.FileName())) {
  Watch();
}

// The clock callback captures this, so the watch must not outlive the object.
NormalSpecialStatusData::~NormalSpecialStatusData() { StopWatch(); }

void NormalSpecialStatusData::StopWatch() {
  if (!activeDisposable_) return;
  // The member is emptied before the set is touched, so IsWatching is already false; the handle is
  // disposed here only if the set did not hold it.
  platform::async::DisposablePtr watch = std::move(activeDisposable_);
  activeDisposable_ = nullptr;
  if (!Utility::Timer::SubscriptionSet().Remove(watch)) watch->Dispose();
}

void NormalSpecialStatusData::Watch() {
  StopWatch();
  if (!IsActive() || IsUnlimited()) return;
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return;
  // The clock's current value is skipped, so subscribing does not run the callback from inside
  // Watch.
  activeDisposable_ = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this](const int64_t&) {
    if (IsActive()) return;
    StopWatch();
    onChangeActive_.Invoke();
    onChangeStatus_.Invoke();
  });
  // The watch ends with the scene's timers.
  Utility::Timer::SubscriptionSet().Add(activeDisposable_);
}

// Callers must read wasActive before writing the row, or a flip goes unseen. Watch runs first so
// listeners find IsWatching in step with the new state.
void NormalSpecialStatusData::Changed(bool wasActive) {
  Watch();
  if (IsActive() != wasActive) onChangeActive_.Invoke();
  onChangeStatus_.Invoke();
}

void NormalSpecialStatusData::SetCount(int64_t count) {
  const bool wasActive = IsActive();
  saveData_->SetLimitTime(count);
  Changed(wasActive);
}

void NormalSpecialStatusData::AddCount(int64_t count) {
  if (count > 0) {
    const int64_t now = StateServices::Now();
    // At clock 1000, adding 300 to an end of 1600 gives 1900, but to an end of 400 gives 1300, so
    // time already past is not charged.
    const int64_t from = saveData_->LimitTime() > now ? saveData_->LimitTime() : now;
    SetCount(SaturatingAdd(from, count));
  } else {
    SetCount(count);
  }
}

void NormalSpecialStatusData::Delete() {
  const bool wasActive = IsActive();
  saveData_->SetIsUnlimited(false);
  saveData_->SetLimitTime(0);
  Changed(wasActive);
}

void NormalSpecialStatusData::SetInfinity(bool value) {
  const bool wasActive = IsActive();
  // The old flag is kept by the or, so a false value changes nothing here, though Changed still
  // raises the status event.
  saveData_->SetIsUnlimited(saveData_->IsUnlimited() || value);
  Changed(wasActive);
}

std::string NormalSpecialStatusData::CountText(const Utility::IReadOnlyNumeralEx& count) const {
  return Utility::UserCommonManager::GetTimeText(WholeSeconds(count), 0);
}

void NormalSpecialStatusData::CountAndNameText(const Utility::IReadOnlyNumeralEx& count, std::string& countText,
                                               std::string& nameText) const {
  countText.clear();
  nameText = Name() + " (" + CountText(count) + ")";
}

InfinitySpecialStatusData::InfinitySpecialStatusData(const Data::SpecialStatusMasterData& masterData,
                                                     NormalSpecialStatusData& subject)
    : masterData_(masterData), subject_(subject) {}

std::string InfinitySpecialStatusData::CountText(const Utility::IReadOnlyNumeralEx& /*count*/) const { return {}; }

void InfinitySpecialStatusData::CountAndNameText(const Utility::IReadOnlyNumeralEx& /*count*/, std::string& countText,
                                                 std::string& nameText) const {
  countText.clear();
  nameText = Name() + " (" + ScriptLocalization::Common::Eternal() + ")";
}

}  // namespace Orvane
