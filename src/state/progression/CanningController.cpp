/*
 * Owns the three can boosts with their stored records and turns running boosts into multipliers
 * for the hero. Initialize loads the records, fills in missing ones, builds a CanningData on each
 * and forwards its events to the controller's own. The cans change those records in place, so
 * saving means letting each can bring its record up to date and then comparing the list with the
 * store. The rate getters go through InEffect, which falls back to a neutral 1 when a boost
 * doesn't count.
 */
#include "state/progression/CanningController.h"

#include <algorithm>

#include "store/master/ReleaseContentDefine.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/StageDataController.h"
#include "store/groups/StatusGroups.h"

namespace Orvane {

// Rows must stay in ascending order of uses: CanningData::SetValue stops at the first row that
// asks for more than the can has. The values are percentages, and the last row holds for any
// higher number of uses.
const std::array<CanningBuffData, 31> CanningController::BuffList{{
    {0, 0, 100, 5.0f, 100},    {1, 2, 110, 5.3f, 110},    {2, 4, 130, 5.6f, 120},    {3, 6, 140, 5.9f, 130},
    {4, 8, 150, 6.2f, 140},    {5, 10, 160, 6.5f, 150},   {6, 12, 170, 6.8f, 160},   {7, 14, 180, 7.1f, 170},
    {8, 16, 190, 7.4f, 180},   {9, 18, 200, 7.7f, 190},   {10, 20, 210, 8.0f, 200},  {11, 23, 220, 8.3f, 210},
    {12, 26, 230, 8.6f, 220},  {13, 29, 240, 8.9f, 230},  {14, 32, 250, 9.2f, 240},  {15, 35, 260, 9.5f, 250},
    {16, 38, 270, 9.8f, 260},  {17, 41, 280, 10.1f, 270}, {18, 44, 290, 10.4f, 280}, {19, 47, 300, 10.7f, 290},
    {20, 50, 310, 11.0f, 300}, {21, 54, 320, 11.3f, 310}, {22, 58, 340, 11.6f, 320}, {23, 62, 360, 11.9f, 330},
    {24, 66, 380, 12.2f, 340}, {25, 70, 400, 12.5f, 350}, {26, 74, 420, 13.0f, 360}, {27, 78, 440, 13.5f, 370},
    {28, 82, 460, 14.0f, 380}, {29, 86, 480, 14.5f, 390}, {30, 90, 500, 15.0f, 400},
}};

CanningController::~CanningController() {
  // The cans go first: they hold their records.
  canningDataList_.clear();
}

void CanningController::Initialize(UserStatusManager& userStatusManager, StageDataController& stageDataController) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "CanningController");
  // Cans from an earlier initialisation refer to elements of saveDataList_, so they must be gone
  // before the load below replaces that list.
  canningDataList_.clear();
  stageDataController_ = &stageDataController;
  saveDataList_ = Data::DataStore::Other::LoadCanningDataList();
  SpecialStatusData* status = userStatusManager.GetData(SpecialStatusType::CanningAutoUpdate);
  const Orvane::CanningType types[] = {Orvane::CanningType::AttackUp, Orvane::CanningType::AllSpecialMoveCoolTimeDown,
                                       Orvane::CanningType::GoldMatatabiUp};
  auto find = [this](Orvane::CanningType type) -> Data::CanningSaveData* {
    // The first record of a type wins. A later duplicate gets no can but stays in the list and is
    // saved with it.
    for (Data::CanningSaveData& record : saveDataList_)
      if (record.CanningType() == type) return &record;
    return nullptr;
  };
  // Every missing record first: the cans then point into a list that no longer grows.
  for (Orvane::CanningType type : types) {
    if (find(type) != nullptr) continue;
    // A can without a stored record starts unused and idle, with one free use.
    Data::CanningSaveData record;
    record.SetCanningType(type);
    record.SetCount(0);
    record.SetEndTime(0);
    record.SetFreeCount(1);
    saveDataList_.push_back(std::move(record));
  }
  for (Orvane::CanningType type : types) {
    auto can = std::make_unique<CanningData>(*find(type), status);
    CanningData* raw = can.get();
    // The listeners are added after construction, so a boost that the constructor itself starts
    // through the renewal status doesn't reach the controller's events.
    raw->OnChangeActive.Add([this] { OnChangeActiveStatus.Invoke(); });
    raw->OnChangeActive.Add([this, raw] {
      // The can raises the same event for start and end; at the end IsValidity is already false,
      // so only a start gets through.
      if (raw->IsValidity()) OnActive.Invoke();
    });
    // The pointer refers to a member of this controller, which also owns the can, so it stays
    // valid for as long as the can may raise the event.
    Callbacks<>* rateEvent = type == Orvane::CanningType::AttackUp ? &OnAttackRateChange
                             : type == Orvane::CanningType::AllSpecialMoveCoolTimeDown
                                 ? &OnSpecialMoveCoolTimeRateChange
                                 : &OnGoldMatatabiRateChange;
    raw->OnValueChange.Add([rateEvent] { rateEvent->Invoke(); });
    canningDataList_[type] = std::move(can);
  }
}

void CanningController::SaveCanningData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "CanningController");
  // Only initialised cans have records to write.
  if (canningDataList_.empty()) return;
  // Called for its side effect: it copies the running end time into the can's record within
  // saveDataList_. The returned reference isn't needed.
  for (auto& [type, can] : canningDataList_) can->GetSaveData();
  // Every save brings the store up to date; a list it already holds is not written
  // again, so an unchanged save rewrites no file.
  const std::vector<Data::CanningSaveData> stored = Data::DataStore::Other::LoadCanningDataList();
  auto same = [](const Data::CanningSaveData& a, const Data::CanningSaveData& b) {
    return a.CanningType() == b.CanningType() && a.Count() == b.Count() && a.EndTime() == b.EndTime() &&
           a.FreeCount() == b.FreeCount();
  };
  // Lists of different length also count as different, so records added by Initialize reach the
  // store on the next save.
  if (std::equal(stored.begin(), stored.end(), saveDataList_.begin(), saveDataList_.end(), same)) return;
  Data::DataStore::Other::SaveCanningDataList(saveDataList_);
}

CanningData* CanningController::GetCanningData(Orvane::CanningType type) const {
  auto it = canningDataList_.find(type);
  return it != canningDataList_.end() ? it->second.get() : nullptr;
}

int32_t CanningController::TotalCount() const {
  int32_t total = 0;
  for (const auto& [type, can] : canningDataList_) total += can->Count();
  return total;
}

void CanningController::SetBuffRate(float attackAddRate, float attackMultiRate, float coolTimeAddRate,
                                    float coolTimeMultiRate, float goldMatatabiAddRate, float goldMatatabiMultiRate) {
  // Cans are missing before Initialize, and then the rates are dropped. Initialize also builds new
  // cans, so the rates have to be set again after it.
  if (CanningData* can = GetCanningData(Orvane::CanningType::AttackUp)) can->SetBuffRate(attackAddRate, attackMultiRate);
  if (CanningData* can = GetCanningData(Orvane::CanningType::AllSpecialMoveCoolTimeDown))
    can->SetBuffRate(coolTimeAddRate, coolTimeMultiRate);
  if (CanningData* can = GetCanningData(Orvane::CanningType::GoldMatatabiUp))
    can->SetBuffRate(goldMatatabiAddRate, goldMatatabiMultiRate);
}

// Validity is tested against the clock on each call, so a boost that has run out stops counting
// even if its watch hasn't reported the end yet.
const CanningData* CanningController::InEffect(Orvane::CanningType type) const {
  const CanningData* can = GetCanningData(type);
  if (can == nullptr || !can->IsValidity()) return nullptr;
  if (stageDataController_ == nullptr || stageDataController_->MaxStageId() < ReleaseContentDefine::Canning)
    return nullptr;
  return can;
}

float CanningController::GetAttackRate() const {
  const CanningData* can = InEffect(Orvane::CanningType::AttackUp);
  // Value is a percentage on top of the base: 100 gives a factor of 2.
  return can != nullptr ? 1.0f + can->Value() / 100.0f : 1.0f;
}

float CanningController::GetSpecialMoveCoolTimeRate() const {
  const CanningData* can = InEffect(Orvane::CanningType::AllSpecialMoveCoolTimeDown);
  // Here the percentage is taken off, as a shorter cool time is the gain: 5 gives 0.95 and 15
  // gives 0.85.
  return can != nullptr ? 1.0f - can->Value() / 100.0f : 1.0f;
}

float CanningController::GetGoldMatatabiRate() const {
  const CanningData* can = InEffect(Orvane::CanningType::GoldMatatabiUp);
  return can != nullptr ? 1.0f + can->Value() / 100.0f : 1.0f;
}

}  // namespace Orvane
