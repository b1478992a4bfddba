/*
 * Turns a stored count of completed ad videos into hit-point and attack factors. Initialize loads
 * the count, works out the table row from it and listens to the ad manager; AddAdCount then moves
 * count and row on together, and the rate getters read that row. The save writes the count alone,
 * since the row can be derived again.
 */
#include "state/progression/BastetBenefitsController.h"

#include <algorithm>

#include "store/master/ReleaseContentDefine.h"
#include "services/AdManager.h"
#include "shell/AppRootAccess.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/StageDataController.h"
#include "store/groups/StatusGroups.h"

namespace Orvane {

namespace Store = Data::DataStore;

BastetBenefitsController::BastetBenefitsController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "BastetBenefitsController");
}

void BastetBenefitsController::Initialize(StageDataController& stageDataController) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "BastetBenefitsController");
  stageDataController_ = &stageDataController;
  adCount_.SetValue(std::clamp(Store::Other::LoadAdCount(), 0, MaxCount));
  buffDataIndex_ = 0;
  // The rows ascend by Count, so the last match is the highest row reached: 65 views end on index
  // 3, the row for 60.
  for (std::size_t i = 0; i < BenefitsDataList.size(); ++i)
    if (BenefitsDataList[i].Count <= adCount_.Value()) buffDataIndex_ = static_cast<int32_t>(i);
  // A new guard: a listener of an earlier initialisation stops counting.
  alive_ = std::make_shared<bool>(true);
  // A full count has nothing left to gain, so no listener is connected.
  if (adCount_.Value() >= MaxCount) return;
  if (AdManager* ads = CurrentAdManager())
    ads->OnCompletedAdVideo().Connect([this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired()) AddAdCount();
    });
}

void BastetBenefitsController::AddAdCount() {
  isDirty_ = true;
  adCount_.SetValue(std::min(adCount_.Value() + 1, MaxCount));
  // One step is enough because the count grows by one and the row already matched it: going from
  // 29 to 30 moves index 1 to 2. On the last row next equals the table size and the row stays.
  const auto next = static_cast<std::size_t>(buffDataIndex_) + 1;
  if (next < BenefitsDataList.size() && adCount_.Value() >= BenefitsDataList[next].Count) {
    buffDataIndex_ = static_cast<int32_t>(next);
    OnChangeBuffRate.Invoke();
  }
  // Raised after the row has moved, so a listener reads a count and a level that agree.
  OnChangeCount.Invoke();
}

bool BastetBenefitsController::IsRelease() const {
  return stageDataController_ != nullptr && stageDataController_->MaxStageId() >= ReleaseContentDefine::Canning;
}

float BastetBenefitsController::HpRate() const {
  if (!IsRelease()) return 1.0f;
  return BenefitsDataList[static_cast<std::size_t>(buffDataIndex_)].HpRate + addBffValue_;
}

float BastetBenefitsController::AttackRate() const {
  if (!IsRelease()) return 1.0f;
  return BenefitsDataList[static_cast<std::size_t>(buffDataIndex_)].AttackRate + addBffValue_;
}

void BastetBenefitsController::GetBuffValue(int32_t level, float& attackRate, float& hpRate) const {
  const auto& row =
      BenefitsDataList[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int32_t>(BenefitsDataList.size()) - 1))];
  attackRate = row.AttackRate + addBffValue_;
  hpRate = row.HpRate + addBffValue_;
}

void BastetBenefitsController::SaveBastetBenefitsData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "BastetBenefitsController");
  if (!isDirty_) return;
  Store::Other::SaveAdCount(adCount_.Value());
  isDirty_ = false;
}

}  // namespace Orvane
