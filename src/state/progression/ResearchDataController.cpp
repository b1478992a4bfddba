/*
 * Runs the research lab over a set of ResearchData wrappers, one per special move, each pairing
 * the move with the detail rows of its rarity. A level gained on a move recounts the lab's points,
 * and a lab level gained from those points refreshes the cached attack and hit point multipliers.
 * Two special statuses and one skill fraction are pushed into the wrappers, which combine them
 * into a success chance. Initialize must run first, since it builds the wrappers and hooks up the
 * events. Only the lab level and the open flag are saved here, and only when dirty.
 */
#include "state/progression/ResearchDataController.h"

#include <algorithm>
#include <cmath>

#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateOrderLog.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::SpecialMove;

namespace {

// The lab materials: the first one held opens the lab.
constexpr int32_t kFirstLabMaterial = 300014;
// Inclusive: Initialize skips only the ids above it.
constexpr int32_t kLastLabMaterial = 300019;

// Percent to four decimals, halves away from zero.
double RoundPercent(double value) { return std::round(value * 10000.0) / 10000.0; }

// A missing status counts as inactive, so the rates it drives stay at 1.
bool Active(const SpecialStatusData* status) { return status != nullptr && status->IsActive(); }

}  // namespace

ResearchData::ResearchData(Orvane::SpecialMoveStatusData& specialMove, const Data::ResearchMasterData* master)
    : specialMove_(&specialMove), master_(master) {}

bool ResearchData::Has() const { return specialMove_->Has(); }
int32_t ResearchData::Level() const { return specialMove_->ResearchLevel(); }

// Level is clamped to rows 0 to 2, or to the last row of a shorter table. A move at the maximum
// level 3 therefore still reads row 2. Null means there is no master row or it has no details, and
// callers must check for it.
const Data::ResearchDetailData* ResearchData::GetResearchDetailData(int32_t level) const {
  if (master_ == nullptr || master_->DetailDataList().empty()) return nullptr;
  const auto& rows = master_->DetailDataList();
  const int32_t last = static_cast<int32_t>(rows.size()) - 1;
  return &rows[static_cast<std::size_t>(std::clamp(level, 0, std::min(last, 2)))];
}

// Base percent plus the raise gathered from failures, less lessRising, turned into a fraction and
// scaled. With base 30, a raise of 5, a skill fraction of 0.1 and a doubled rate: 2 * (0.1 + 0.35)
// = 0.9. The multiplier also covers the skill fraction, and the result is held within 0 to 1.
float ResearchData::Chance(float lessRising) const {
  const Data::ResearchDetailData* detail = GetResearchDetailData();
  if (detail == nullptr) return 0.0f;
  const auto& added = specialMove_->AddSuccessRateList();
  // The raise is looked up by research level; a level without an entry has none.
  const auto index = static_cast<std::size_t>(std::max(Level(), 0));
  const float a = index < added.size() ? added[index] : 0.0f;
  const double percent =
      RoundPercent(static_cast<double>(detail->BaseSuccessValue()) + a - static_cast<double>(lessRising));
  const float p = static_cast<float>(percent) / 100.0f;
  return std::clamp(successRate_ * (addSuccessRate_ + p), 0.0f, 1.0f);
}

float ResearchData::GetSuccessRate() const { return Chance(0.0f); }

// Takes one failure's raise back out, at the current level and the current failure multiplier. It
// gives the earlier chance only while neither has changed since that failure.
float ResearchData::GetSuccessLastRate() const {
  const Data::ResearchDetailData* detail = GetResearchDetailData();
  if (detail == nullptr) return 0.0f;
  return Chance(detail->RisingSuccessValue() * failureRisingSuccessValueRate_);
}

void ResearchData::ResearchLevelUp() { specialMove_->ResearchLevelUp(); }

// The raise is kept in the special move, not here. A rising value of 5 adds 5 points, or 7 while
// the multiplier is 1.4.
void ResearchData::ResearchFailure() {
  const Data::ResearchDetailData* detail = GetResearchDetailData();
  if (detail == nullptr) return;
  specialMove_->AddAddSuccessRate(failureRisingSuccessValueRate_ * detail->RisingSuccessValue());
}

void ResearchData::SetSuccessRate(float rate) {
  if (rate == successRate_) return;
  successRate_ = rate;
  OnChangeSuccessRate.Invoke();
}

void ResearchData::SetAddSuccessRate(float rate) {
  if (rate == addSuccessRate_) return;
  addSuccessRate_ = rate;
  OnChangeSuccessRate.Invoke();
}

// Because the row lookup clamps, a table shorter than level counts its last row again: with rows
// worth 5 and 8, level 3 gives 5 + 8 + 8 = 21.
int64_t ResearchPointController::GetPoint(const ResearchData& data, int32_t level) {
  int64_t points = 0;
  for (int32_t l = 0; l < level; ++l)
    if (const Data::ResearchDetailData* detail = data.GetResearchDetailData(l)) points += detail->GetPoint();
  return points;
}

// The maximum counts every move at top level, owned or not. It is set before the base initializer
// so that MaxPoint() already answers during it. Each source must be a ResearchData, as the cast is
// unchecked.
void ResearchPointController::Initialize(const std::vector<const IItemPointData*>& itemPointDataList, int32_t level,
                                         int32_t firstRequestPoint, int32_t addPoint) {
  int64_t maxPoint = 0;
  for (const IItemPointData* source : itemPointDataList)
    if (source != nullptr) maxPoint += GetPoint(static_cast<const ResearchData&>(*source), ResearchData::ResearchMaxLevel);
  maxPoint_ = maxPoint;
  ItemPointController::Initialize(itemPointDataList, level, firstRequestPoint, addPoint);
}

// Recounts from nothing instead of adding a difference, so repeated calls cannot drift. Listeners
// hear of it only when the total moved.
void ResearchPointController::UpdateLevelUpItemPoint() {
  const int64_t before = TotalPoint();
  int64_t total = 0;
  for (const IItemPointData* source : ItemPointDataList()) {
    if (source == nullptr || !source->Has()) continue;
    total += GetPoint(static_cast<const ResearchData&>(*source), source->Level());
  }
  SetTotalPoint(total);
  if (total != before) OnChangeItemPointCallback();
}

ResearchDataController::ResearchDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "ResearchDataController");
}

ResearchDataController::~ResearchDataController() { *alive_ = false; }

// Level 1 gives 1.06 / 10 + 1 = 1.106 and level 10 about 1.179. The early return is needed because
// the formula itself would give 1.1 at level 0.
float ResearchDataController::AttackRateOf(int32_t level) {
  if (level <= 0) return 1.0f;
  return std::pow(AttackUpperRate, static_cast<float>(level)) / 10.0f + 1.0f;
}

float ResearchDataController::HitPointRateOf(int32_t level) {
  if (level <= 0) return 1.0f;
  return std::pow(HpUpperRate, static_cast<float>(level)) / 10.0f + 1.0f;
}

void ResearchDataController::Initialize(ItemStatusController& itemStatusController,
                                        SpecialMoveStatusController& specialMoveStatusController,
                                        SpecialStatusData* researchRateUpStatus,
                                        SpecialStatusData* failureRisingSuccessRateUpData) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ResearchDataController");
  std::weak_ptr<bool> alive = alive_;
  // The handlers end up in objects that can outlive this controller, so each checks the alive flag
  // before touching this.
  auto guarded = [this, alive](void (ResearchDataController::*step)()) {
    return [this, alive, step] {
      if (auto held = alive.lock(); held && *held) (this->*step)();
    };
  };
  // 1.
  researchDataList_.clear();
  const auto* master = PlayerDataManager::MasterData();
  std::vector<const IItemPointData*> sources;
  for (const auto& move : specialMoveStatusController.SpecialMoveStatusDataList()) {
    const Data::ResearchMasterData* row = nullptr;
    if (master != nullptr)
      for (const auto& r : master->ResearchMasterDataList())
        if (r.Rarity() == move->Rarity()) {
          row = &r;
          break;
        }
    // The wrappers are held by pointer, so the addresses put into sources stay good while the
    // vector grows.
    ResearchData& data = *researchDataList_.emplace_back(std::make_unique<ResearchData>(*move, row));
    sources.push_back(&data);
    move->OnAddResearchFailureCount += [this, alive] {
      if (auto held = alive.lock(); held && *held) OnAddResearchFailureCount.Invoke();
    };
    move->OnResearchLevelUp += [this, alive] {
      if (auto held = alive.lock(); !held || !*held) return;
      // Points are recounted before the event goes out, so its listeners read the new total.
      researchPointController_.UpdateLevelUpItemPoint();
      int64_t last = 0;
      int64_t request = 0;
      researchPointController_.RequestLevelUpTotalPoint(last, request);
      OnResearchLevelUp.Invoke();
    };
  }
  // No alive check here: the point controller is a member and goes away with this object.
  researchPointController_.OnChangeItemPoint += [this] { OnChangeResearchPoint.Invoke(); };
  researchPointController_.OnLevelUp += [this] {
    // The rates are refreshed first, so listeners of the event see those of the new level.
    SetResearchRate();
    OnResearchPointLevelUp.Invoke();
  };
  // 2.
  researchPointController_.Initialize(sources, Store::LoadResearchLevel(), FirstRequestPoint, 0);
  // 3.
  isOpenLab_ = Store::LoadOpenLabFlag();
  // A closed lab opens at once if a material is already held; otherwise each material is watched.
  // Handlers left over after the opening do nothing, because OpenLab returns early.
  if (!isOpenLab_) {
    for (const auto& item : itemStatusController.ItemStatusDataList()) {
      if (item->Id() < kFirstLabMaterial || item->Id() > kLastLabMaterial) continue;
      if (item->Quantity() > 0.0) {
        OpenLab();
        break;
      }
      item->OnChangeGameQuantityCallback += guarded(&ResearchDataController::OpenLab);
    }
  }
  // 4.
  SetResearchRate();
  // 5.
  failureRisingSuccessRateUpData_ = failureRisingSuccessRateUpData;
  if (failureRisingSuccessRateUpData_ != nullptr)
    failureRisingSuccessRateUpData_->OnChangeActive() +=
        guarded(&ResearchDataController::SetFailureRisingSuccessValueRate);
  // The event reports only later changes, so the present state is applied once by hand.
  SetFailureRisingSuccessValueRate();
  // 6.
  researchRateUpStatus_ = researchRateUpStatus;
  if (researchRateUpStatus_ != nullptr)
    researchRateUpStatus_->OnChangeActive() += guarded(
        static_cast<void (ResearchDataController::*)()>(&ResearchDataController::SetSuccessRate));
  SetSuccessRate();
  // New wrappers start with a fraction of 0, so one set before Initialize is handed on here.
  for (const auto& data : researchDataList_) data->SetAddSuccessRate(addSuccessRate_);
}

ResearchData* ResearchDataController::GetResearchData(int32_t specialMoveId) const {
  for (const auto& data : researchDataList_)
    if (data->SpecialMoveStatusData().Id() == specialMoveId) return data.get();
  return nullptr;
}

void ResearchDataController::SetResearchRate() {
  researchRateAttackRate_ = AttackRateOf(ResearchLevel());
  researchRateHitPointRate_ = HitPointRateOf(ResearchLevel());
}

void ResearchDataController::SetFailureRisingSuccessValueRate() {
  const float rate =
      Active(failureRisingSuccessRateUpData_) ? ResearchData::SpecialStatusFailureRisingSuccessValueRate : 1.0f;
  for (const auto& data : researchDataList_) data->SetFailureRisingSuccessValueRate(rate);
}

// One way: nothing here closes the lab again, and the event goes out only on the first opening.
void ResearchDataController::OpenLab() {
  if (isOpenLab_) return;
  isOpenLab_ = true;
  Dirty();
  OnOpenLag.Invoke();
}

void ResearchDataController::SetSuccessRate() {
  const float rate = Active(researchRateUpStatus_) ? 2.0f : 1.0f;
  for (const auto& data : researchDataList_) data->SetSuccessRate(rate);
}

// Kept here as well as pushed, so that wrappers built later can receive it.
void ResearchDataController::SetAddSuccessRate(float rate) {
  addSuccessRate_ = rate;
  for (const auto& data : researchDataList_) data->SetAddSuccessRate(rate);
}

void ResearchDataController::RequestResearchTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) {
  researchPointController_.RequestLevelUpTotalPoint(lastRequestPoint, requestPoint);
}

bool ResearchDataController::ResearchPointLevelUp(int64_t& lastRequestPoint, int64_t& requestPoint) {
  // Marked whatever the attempt returns; a refused one costs at most a rewrite of the same values.
  Dirty();
  return researchPointController_.LevelUp(lastRequestPoint, requestPoint);
}

// The point total is not written, as it can be recounted from the moves' own levels.
void ResearchDataController::SaveResearchData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ResearchDataController");
  if (!isDirty_) return;
  Store::SaveResearchLevel(ResearchLevel());
  Store::SaveOpenLabFlag(isOpenLab_);
  isDirty_ = false;
}

}  // namespace Orvane
