/*
 * Builds the destinations from master rows and saved records, keeps the running item total that
 * opens them one after another, and scales gathered items into a reward. Initialize must run
 * first: it fetches the special statuses, whose later changes are passed on to the destinations or
 * raised as a reward rate event. A destination reports its own changes back through
 * OnChangeStatus, which marks the controller for the next SaveAdventureData.
 */
#include "state/progression/AdventureDataController.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "state/characters/ComradeStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

using Utility::NumeralEx;

// A status that was not found counts as inactive, so callers need no null test.
bool Active(const SpecialStatusData* status) { return status != nullptr && status->IsActive(); }

}  // namespace

// The status callbacks hold a plain this and stay registered with the statuses. Expiring the token
// silences them before the destinations are destroyed.
AdventureDataController::~AdventureDataController() { alive_.reset(); }

void AdventureDataController::Initialize(UserStatusManager& userStatusManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "AdventureDataController");
  // Handlers of an earlier initialisation fall silent.
  alive_ = std::make_shared<bool>(true);
  adventureDataList_.clear();
  // Must be cleared before UpdateAdventureLevel runs, since that returns at once while it is set.
  isMaxLevel_ = false;
  adventureLevel_ = 0;
  autoAdventureStatus_ = userStatusManager.GetData(SpecialStatusType::AutoAdventure);
  capacityStatus1_ = userStatusManager.GetData(SpecialStatusType::AdventureCapacity1);
  capacityStatus2_ = userStatusManager.GetData(SpecialStatusType::AdventureCapacity2);
  adventureRewardStatus1_ = userStatusManager.GetData(SpecialStatusType::AdventureReward1);
  adventureRewardStatus2_ = userStatusManager.GetData(SpecialStatusType::AdventureReward2);
  totalItemCount_ = Data::DataStore::Adventure::LoadTotalItemCount();
  std::vector<Data::AdventureSaveData> records = Data::DataStore::Adventure::LoadAdventureData();

  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) {
    platform::engine::Log::Error("expeditions: no master data");
    return;
  }
  std::vector<const Data::AdventureMasterData*> rows;
  for (const Data::AdventureMasterData& row : master->AdventureMasterDataList()) rows.push_back(&row);
  // UpdateAdventureLevel takes the last destination whose threshold is met, so the list has to be
  // in ascending order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->OpenItemCount() < b->OpenItemCount(); });
  for (const Data::AdventureMasterData* row : rows) {
    auto found = std::find_if(records.begin(), records.end(), [row](const auto& r) { return r.Id() == row->Id(); });
    Data::AdventureSaveData record;
    if (found != records.end()) {
      record = *found;
    } else {
      // A destination without a saved record starts from a default one that carries just its id.
      record.SetId(row->Id());
    }
    // Read before the record is moved away. Construction and the capacity call can both bank loads
    // before the OnChangeStatus listener is added, so the comparison below is what notices them.
    const int64_t loadedStart = record.CalculationStartTime();
    const int32_t loadedCount = record.AutoAdventureCount();
    auto destination = std::make_unique<AdventureData>(*row, std::move(record), Active(autoAdventureStatus_));
    destination->SetAdventureCapacityRate(Active(capacityStatus1_), Active(capacityStatus2_));
    destination->OnChangeStatus.Add([this] { Dirty(); });
    // Loads banked while loading are kept too.
    if (destination->CalculationStartTime() != loadedStart || destination->AutoAdventureCount() != loadedCount) Dirty();
    adventureDataList_.push_back(std::move(destination));
  }
  // The level was reset to 0, so reaching the saved one raises OnAdventureLevelUp during loading
  // too.
  UpdateAdventureLevel();

  // Skips a missing status and ties each handler to the current token. Handlers outlive this call,
  // so they must capture this and not its locals.
  auto watch = [this](SpecialStatusData* status, auto handler) {
    if (status == nullptr) return;
    status->OnChangeActive().Add([alive = std::weak_ptr<bool>(alive_), handler] {
      if (!alive.expired()) handler();
    });
  };
  watch(autoAdventureStatus_, [this] {
    const bool active = Active(autoAdventureStatus_);
    // The true lets a load that is already full count as the first banked one.
    for (auto& destination : adventureDataList_) destination->SetAutoAdventureFlag(active, true);
  });
  // Either status may have changed, but the level depends on the pair, so both are read again.
  auto capacity = [this] {
    for (auto& destination : adventureDataList_)
      destination->SetAdventureCapacityRate(Active(capacityStatus1_), Active(capacityStatus2_));
  };
  watch(capacityStatus1_, capacity);
  watch(capacityStatus2_, capacity);
  watch(adventureRewardStatus1_, [this] { OnChangeItemRewardRate.Invoke(); });
  watch(adventureRewardStatus2_, [this] { OnChangeItemRewardRate.Invoke(); });
}

void AdventureDataController::SaveAdventureData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "AdventureDataController");
  if (!isDirty_) return;
  Data::DataStore::Adventure::SaveTotalItemCount(totalItemCount_);
  std::vector<Data::AdventureSaveData> records;
  records.reserve(adventureDataList_.size());
  for (const auto& destination : adventureDataList_) records.push_back(destination->AdventureSaveData());
  Data::DataStore::Adventure::SaveAdventureData(records);
  // Cleared after both writes, so a later call without changes writes nothing.
  isDirty_ = false;
}

AdventureData* AdventureDataController::GetAdventureData(int32_t id) const {
  for (const auto& destination : adventureDataList_)
    if (destination->Id() == id) return destination.get();
  return nullptr;
}

float AdventureDataController::GetItemRewardRate() const {
  // The second reward status counts only on top of the first; alone it leaves the base rate.
  if (!Active(adventureRewardStatus1_)) return SpecialStatusAdventureRewardRateList[0];
  return Active(adventureRewardStatus2_) ? SpecialStatusAdventureRewardRateList[2]
                                         : SpecialStatusAdventureRewardRateList[1];
}

void AdventureDataController::SetGetItemSkillRate(float rate) {
  // An unchanged rate raises no event.
  if (rate == getItemSkillRate_) return;
  getItemSkillRate_ = rate;
  OnChangeItemRewardRate.Invoke();
}

NumeralEx AdventureDataController::GetCalculationCount(const AdventureData& adventureData,
                                                       const std::vector<const ComradeStatusData*>& comradeList,
                                                       const NumeralEx& getItemCount) const {
  // One comrade gives 1.0, two give 1.2 and an empty list 0.8. The cast to a signed type keeps the
  // subtraction from wrapping when the list is empty.
  double rate = 1.0 + static_cast<double>(static_cast<int64_t>(comradeList.size()) - 1) * 0.2;
  for (const ComradeStatusData* comrade : comradeList) {
    // A null entry brings no bonus or penalty, but the list size above has already counted it.
    if (comrade == nullptr) continue;
    if (comrade->ForteAdventureId() == adventureData.Id())
      rate += AdventureData::ForteRewardRate;
    else if (comrade->WeakAdventureId() == adventureData.Id())
      rate += AdventureData::WeakRewardRate;
  }
  NumeralEx count = getItemCount * rate;
  count = count * GetItemRewardRate();
  count = count * getItemSkillRate_;
  // Rounded down once, at the end, so fractions survive between the factors: 3 items at 1.2 and a
  // skill rate of 1.5, with a reward rate of 1, come to 5.4 and give 5, where rounding after the
  // first step would give 4.
  return NumeralEx::Floor(count);
}

void AdventureDataController::AddItemCount(int32_t count) {
  // At the last level the total is frozen, so further items change nothing.
  if (isMaxLevel_) return;
  if (count < 0) {
    platform::engine::Log::Error(fmt::format("expeditions: a count of {} is not added to the total", count));
    return;
  }
  // Summed in 64 bits, because the addition could overflow int32_t before the cap applies.
  totalItemCount_ = static_cast<int32_t>(std::min<int64_t>(int64_t{totalItemCount_} + count, MaxItemCount));
  UpdateAdventureLevel();
  Dirty();
}

void AdventureDataController::UpdateAdventureLevel() {
  if (isMaxLevel_) return;
  const int32_t before = adventureLevel_;
  const AdventureData* reached = nullptr;
  // The last match wins. With ids 1, 2, 3 opening at 0, 100 and 300, a total of 150 gives level 2;
  // with none reached the level is 0.
  for (const auto& destination : adventureDataList_)
    if (destination->OpenItemCount() <= totalItemCount_) reached = destination.get();
  adventureLevel_ = reached != nullptr ? reached->Id() : 0;
  // The last level is recognised by the absence of the next id, so ids must be consecutive and
  // rise with their thresholds; a gap would end the levels early.
  if (reached != nullptr && GetAdventureData(adventureLevel_ + 1) == nullptr) {
    // The last level: the total stops counting there.
    isMaxLevel_ = true;
    // Drops any surplus: in the example above, a total of 320 becomes 300.
    totalItemCount_ = reached->OpenItemCount();
  }
  // Destinations are opened before the event, so its handlers already see the new state.
  for (auto& destination : adventureDataList_) destination->SetAdventureLevel(adventureLevel_);
  if (adventureLevel_ != before) OnAdventureLevelUp.Invoke();
}

AdventureData* AdventureDataController::GetBeyondAdventure(ComradeType comradeType) const {
  const auto id = static_cast<int32_t>(comradeType);
  // An empty member slot holds this same value, so without the test a destination with a free slot
  // would match.
  if (id == AdventureData::NoneComrade) return nullptr;
  // Looks at assigned members whether or not the expedition is under way.
  for (const auto& destination : adventureDataList_) {
    const auto& members = destination->AdventureComradeList();
    if (std::find(members.begin(), members.end(), id) != members.end()) return destination.get();
  }
  return nullptr;
}

}  // namespace Orvane
