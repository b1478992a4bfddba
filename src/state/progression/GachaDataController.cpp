/*
 * Keeps the summon pools running: the controller builds one pool per kind from its saved row, and
 * each pool counts summons, raises its level along the emission table and reports back through
 * callbacks. A draw enters at a pool's LotteryGacha, which updates the saved row first and then
 * notifies; the controller's handlers mark the data dirty and forward the draw, and SaveGachaData
 * later writes all pools at once. Boosts come from special statuses whose changes are pushed into
 * every pool. Initialize must run before anything else is useful, since the pool list is empty
 * until then.
 */
#include "state/progression/GachaDataController.h"

#include <algorithm>

#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {
constexpr GachaType kGachaTypes[] = {GachaType::WeaponArmor, GachaType::SpecialMove, GachaType::Tactics,
                                     GachaType::Guardian};
// The kinds that take part in the daily reset and in the recovery of counts. The guardian pool is
// left out of both.
constexpr GachaType kNormalTypes[] = {GachaType::WeaponArmor, GachaType::SpecialMove, GachaType::Tactics};

// Takes a 64-bit value so the caller can add first and cap afterwards: 999999990 + 33 becomes
// 999999999. With both counts capped like this, their sum stays below 2000000000 and fits
// GachaTotalCount's int32_t.
int32_t Capped(int64_t value) { return static_cast<int32_t>(std::min<int64_t>(value, GachaData::MaxCount)); }

bool IsActive(const SpecialStatusData* status) { return status != nullptr && status->IsActive(); }
}  // namespace

// --- GachaData ---

void GachaData::Initialize(const Table& table) {
  // Only the address is kept, and last_ and now_ point into the same table, so the table must
  // neither move nor change its rows while the pool lives.
  table_ = &table;
  maxLevel_ = 0;
  for (const auto& row : table) {
    if (row.IsLevelMax()) {
      maxLevel_ = row.Level();
      break;
    }
  }
  // The rows have to be picked before UpdateLevel, which compares the count with now_. A saved
  // count that already passes a threshold raises the level right here.
  PickRows();
  UpdateLevel();
  lotCountLevel_ = 0;
  OnChangeLotCount.Invoke();
}

// Searches by level instead of indexing, so the order of the rows doesn't matter here. Null means
// that the table has no such level.
const Data::GachaEmissionRateMasterData* GachaData::RowOf(int32_t level) const {
  if (table_ == nullptr) return nullptr;
  for (const auto& row : *table_)
    if (row.Level() == level) return &row;
  return nullptr;
}

void GachaData::PickRows() {
  // The first level normally has no row below it; last_ is then null and LastRequestCount gives 0.
  last_ = RowOf(Level() - 1);
  now_ = RowOf(Level());
}

bool GachaData::IsLevelMax() const { return now_ == nullptr || now_->IsLevelMax(); }

int32_t GachaData::LastRequestCount() const { return last_ != nullptr ? last_->LevelUpRequestCount() : 0; }

int32_t GachaData::RequestCount() const {
  // Thresholds are running totals, so the span of a level is a difference: with 100 on the row
  // below and 300 on this one, the level takes 200.
  return (now_ != nullptr ? now_->LevelUpRequestCount() : 0) - LastRequestCount();
}

void GachaData::UpdateLevel() {
  // A loop, because one large addition can pass several levels. With thresholds 10 and 30 on
  // levels 1 and 2, a total of 35 goes from level 1 to 3. The rows are picked again after each
  // step, and a level without a row ends the loop.
  while (!IsLevelMax() && GachaTotalCount() >= now_->LevelUpRequestCount()) {
    saveData_->SetLevel(Level() + 1);
    PickRows();
  }
}

void GachaData::SetLotCountUpStatus(bool isStatus1, bool isStatus2) {
  // The second status only counts on top of the first: both give 2, the first alone 1, the second
  // alone 0.
  lotCountLevel_ = isStatus1 ? (isStatus2 ? 2 : 1) : 0;
  OnChangeLotCount.Invoke();
}

void GachaData::SetAddLotCount(int32_t count) {
  if (count == addLotCount_) return;
  addLotCount_ = count;
  OnChangeLotCount.Invoke();
}

void GachaData::LotteryGacha(int32_t addCount, int32_t seed, bool /*isAd*/) {
  saveData_->SetCount(Capped(int64_t{saveData_->Count()} + addCount));
  // The extra counts go to AddCount, so they help the level but not TotalCount. At a rate of 1,
  // ten summons add 10 to each; a fractional result is cut off.
  const auto extra = static_cast<int64_t>(addCountRate_ * static_cast<float>(addCount));
  saveData_->SetAddCount(Capped(int64_t{saveData_->AddCount()} + extra));
  saveData_->SetSeed(seed);
  // Level and seed are settled before the callbacks run, so handlers read the state after the
  // draw.
  UpdateLevel();
  OnStatusUpdate.Invoke();
  OnLottery.Invoke(addCount);
}

int32_t GachaData::LotCount(GachaLotType lotType, int32_t adCount) const {
  // The clamp keeps the index inside the three-entry lists.
  const auto level = static_cast<std::size_t>(std::clamp(lotCountLevel_, 0, 2));
  switch (lotType) {
    case GachaLotType::LowGacha: return Gacha10List[level] + addLotCount_;
    // The large press gets the skill bonus three times: at level 1 with a bonus of 2, the small
    // press yields 12 + 2 = 14 and the large one 39 + 6 = 45. Ad summons get neither bonus.
    case GachaLotType::HighGacha: return Gacha33List[level] + 3 * addLotCount_;
    case GachaLotType::Ad: return adCount;
  }
  return 0;
}

// --- NormalGachaData ---

NormalGachaData::NormalGachaData(std::shared_ptr<Data::NormalGachaSaveData> saveData)
    : GachaData(saveData), normal_(saveData.get()) {}

// Zero or negative once the wait is over, which is also the case after DailyReset sets the time to
// 0.
int64_t NormalGachaData::AdRemainingTime() const { return NextAdLotTime() - StateServices::Now(); }

int32_t NormalGachaData::GetGachaNeedGemCount(GachaLotType lotType) {
  switch (lotType) {
    case GachaLotType::LowGacha: return Gacha10NeedGemCount;
    case GachaLotType::HighGacha: return Gacha33NeedGemCount;
    case GachaLotType::Ad: return 0;
  }
  return 0;
}

void NormalGachaData::LotteryGacha(int32_t addCount, int32_t seed, bool isAd) {
  // The ad fields change before the base call, because that call raises the callbacks. The ad
  // count is also the yield of an ad summon, so a caller that wants this draw's yield must read
  // GetGachaLotCount beforehand; afterwards it gives that of the next one.
  if (isAd) {
    normal_->SetAdGachaLotCount(std::min(normal_->AdGachaLotCount() + 1, Data::DataStore::Gacha::AdGachaMaxCount));
    normal_->SetAdRemainingCount(normal_->AdRemainingCount() - 1);
    normal_->SetNextAdLotTime(StateServices::Now() + AdSpanSeconds);
  }
  GachaData::LotteryGacha(addCount, seed, isAd);
}

void NormalGachaData::DailyReset() {
  normal_->SetAdRemainingCount(Data::DataStore::Gacha::AdGachaLotteryCount);
  // Clears the wait as well, so the first ad summon of the day is open at once. The yield reached
  // through earlier ads is kept.
  normal_->SetNextAdLotTime(0);
  OnStatusUpdate.Invoke();
}

void NormalGachaData::Reconstruct() {
  // The recovered counts join AddCount, so they raise the level without showing up as summons.
  // Setting the lost count to 0 afterwards keeps a second call from adding them again.
  normal_->SetAddCount(Capped(int64_t{normal_->AddCount()} + normal_->LostGachaCount()));
  normal_->SetLostGachaCount(0);
  UpdateLevel();
  OnStatusUpdate.Invoke();
}

// --- GuardianGachaData ---

GuardianGachaData::GuardianGachaData(std::shared_ptr<Data::GuardianGachaSaveData> saveData)
    : GachaData(saveData), guardian_(saveData.get()) {}

void GuardianGachaData::LotteryGacha(int32_t addCount, int32_t seed, bool isAd) {
  if (isAd) {
    guardian_->SetAdGachaLotCount(
        std::min(guardian_->AdGachaLotCount() + 1, Data::DataStore::Gacha::GuardianAdGachaMaxCount));
    guardian_->SetAdRemainingCount(guardian_->AdRemainingCount() - 1);
  } else {
    // One press costs one ticket, however many items addCount covers.
    guardian_->SetRemainingCount(guardian_->RemainingCount() - 1);
  }
  GachaData::LotteryGacha(addCount, seed, isAd);
}

void GuardianGachaData::AddTicket() {
  guardian_->SetRemainingCount(guardian_->RemainingCount() + 1);
  guardian_->SetAdRemainingCount(guardian_->AdRemainingCount() + 1);
  OnAddGachaCount.Invoke();
  OnStatusUpdate.Invoke();
}

// --- GachaDataController ---

GachaDataController::GachaDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "GachaDataController");
}

const GachaData::Table& GachaDataController::TableOf(GachaType gachaType) const {
  // A static empty table, so that the reference and the pointer a pool keeps stay valid when there
  // is no master data. Pools then have no rows and count as being at the top level.
  static const GachaData::Table kEmpty;
  const auto* master = PlayerDataManager::MasterData();
  if (master == nullptr) return kEmpty;
  return gachaType == GachaType::Guardian ? master->GuardianGachaEmissionRateMasterDataList()
                                          : master->GachaEmissionRateMasterDataList();
}

void GachaDataController::Unsubscribe() {
  // Handlers are removed through the stored callback addresses, so the stage controller and
  // statuses of the last Initialize must still exist when it runs again.
  for (auto& [callbacks, id] : subscriptions_) callbacks->Remove(id);
  subscriptions_.clear();
}

void GachaDataController::Initialize(ReincarnationController& reincarnationController,
                                     StageDataController& stageDataController, bool isReincarnation,
                                     SpecialStatusData* gachaCountUpData1, SpecialStatusData* gachaCountUpData2,
                                     SpecialStatusData* gachaLevelBoostData) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "GachaDataController");
  Unsubscribe();
  reincarnationController_ = &reincarnationController;
  stageDataController_ = &stageDataController;
  gachaCountUpData1_ = gachaCountUpData1;
  gachaCountUpData2_ = gachaCountUpData2;
  gachaLevelBoostData_ = gachaLevelBoostData;
  isReincarnation_ = isReincarnation;

  const Data::GachaSaveDataList saved = Data::DataStore::Gacha::LoadGachaDataList();
  auto savedOf = [&saved](GachaType type) -> std::shared_ptr<Data::GachaSaveData> {
    for (const auto& s : saved)
      if (s && s->GachaType() == type) return s->Clone();
    return nullptr;
  };
  gachaDataList_.clear();
  for (GachaType type : kGachaTypes) {
    std::unique_ptr<GachaData> pool;
    if (type == GachaType::Guardian) {
      // The cast gives null both for a missing row and for one of another class; either way the
      // pool starts on a fresh row.
      auto row = std::dynamic_pointer_cast<Data::GuardianGachaSaveData>(savedOf(type));
      if (!row) row = std::make_shared<Data::GuardianGachaSaveData>(type);
      pool = std::make_unique<GuardianGachaData>(std::move(row));
    } else {
      auto row = std::dynamic_pointer_cast<Data::NormalGachaSaveData>(savedOf(type));
      if (!row) row = std::make_shared<Data::NormalGachaSaveData>(type);
      pool = std::make_unique<NormalGachaData>(std::move(row));
    }
    pool->Initialize(TableOf(type));
    pool->OnStatusUpdate.Add([this] { isDirty_ = true; });
    pool->OnLottery.Add([this, type](int32_t count) {
      isDirty_ = true;
      OnLottery.Invoke(type, count);
    });
    gachaDataList_.push_back(std::move(pool));
  }
  // Cleared before the recovery below, which may set it again. Clearing it later would lose the
  // recovered counts at the next save.
  isDirty_ = false;

  canReconstruction_ = Data::DataStore::Gacha::LoadGachaReconstructionFlag();
  // The first branch measures the counts too, through IsPossibleReconstruction, as both of its
  // flags hold here.
  if (isReincarnation_ && canReconstruction_)
    UpdateReconstructionMeasureCount();
  else
    CalculationReconstructionMeasureCount();

  // alive_ is owned by this controller alone, so the weak pointer expires with it. The handler
  // checks that before touching this, since the callbacks may outlive the controller.
  std::weak_ptr<bool> alive = alive_;
  auto subscribe = [&](Callbacks<>& callbacks, void (GachaDataController::*update)()) {
    subscriptions_.emplace_back(&callbacks, callbacks.Add([this, alive, update] {
      if (!alive.expired()) (this->*update)();
    }));
  };
  // Applied once by hand, because the subscriptions only react to later changes and a status may
  // already be active.
  SetLotCountLevels();
  if (gachaCountUpData1_) subscribe(gachaCountUpData1_->OnChangeActive(), &GachaDataController::SetLotCountLevels);
  if (gachaCountUpData2_) subscribe(gachaCountUpData2_->OnChangeActive(), &GachaDataController::SetLotCountLevels);
  SetAddCountRates();
  if (gachaLevelBoostData_) subscribe(gachaLevelBoostData_->OnChangeActive(), &GachaDataController::SetAddCountRates);
  subscribe(stageDataController.OnChangeMaxStage, &GachaDataController::OnChangeMaxStage);
}

void GachaDataController::SetLotCountLevels() {
  const bool status1 = IsActive(gachaCountUpData1_);
  const bool status2 = IsActive(gachaCountUpData2_);
  for (auto& pool : gachaDataList_) pool->SetLotCountUpStatus(status1, status2);
}

float GachaDataController::AddCountRate() const { return IsActive(gachaLevelBoostData_) ? 1.0f : 0.0f; }

void GachaDataController::SetAddCountRates() {
  // Pools keep a copy of the rate, so it has to be pushed again whenever the boost starts or
  // stops.
  const float rate = AddCountRate();
  for (auto& pool : gachaDataList_) pool->SetAddCountRate(rate);
}

void GachaDataController::OnChangeMaxStage() {
  if (reincarnationController_ == nullptr || stageDataController_ == nullptr) return;
  if (!reincarnationController_->IsReincarnation()) return;
  const int32_t stageId = stageDataController_->MaxStageId();
  if (stageId <= 0 || stageId > reincarnationController_->SacredTreasureAndGuardianGachaMaxStageId()) return;
  // With a limit of at least 300, reaching stage 300 grants a ticket while stage 250 does not.
  if (stageId % AddGuardianGachaSpan != 0) return;
  if (GuardianGachaData* guardian = GetGuardianGachaData()) guardian->AddTicket();
}

void GachaDataController::SaveGachaData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "GachaDataController");
  if (!isDirty_) return;
  Data::GachaSaveDataList list;
  for (const auto& g : gachaDataList_) list.push_back(g->SaveData());
  Data::DataStore::Gacha::SaveGachaDataList(list);
  // Written together with the pools, because a recovery changes the counts and the flag at the
  // same time.
  Data::DataStore::Gacha::SaveGachaReconstructionFlag(canReconstruction_);
  isDirty_ = false;
}

GachaData* GachaDataController::GetGachaData(GachaType gachaType) {
  for (auto& g : gachaDataList_)
    if (g->GetGachaType() == gachaType) return g.get();
  return nullptr;
}

const GachaData* GachaDataController::GetGachaData(GachaType gachaType) const {
  for (const auto& g : gachaDataList_)
    if (g->GetGachaType() == gachaType) return g.get();
  return nullptr;
}

NormalGachaData* GachaDataController::GetNormalGachaData(GachaType gachaType) {
  // Gives null for the guardian pool as well as for a kind without a pool.
  return dynamic_cast<NormalGachaData*>(GetGachaData(gachaType));
}

GuardianGachaData* GachaDataController::GetGuardianGachaData() {
  return dynamic_cast<GuardianGachaData*>(GetGachaData(GachaType::Guardian));
}

const Data::GachaEmissionRateMasterData* GachaDataController::GetTypeEmissionRateMasterData(GachaType gachaType) const {
  const GachaData* pool = GetGachaData(gachaType);
  return pool != nullptr ? pool->NowGachaMasterData() : nullptr;
}

const Data::GachaEmissionRateMasterData* GachaDataController::GetLevelEmissionRateMasterData(GachaType gachaType,
                                                                                             int32_t level) const {
  for (const auto& row : TableOf(gachaType))
    if (row.Level() == level) return &row;
  return nullptr;
}

// Needs rows in ascending order, as the first threshold above count wins. With thresholds 100 and
// 300, a count of 100 already gives the second row, which matches the comparison in UpdateLevel.
const Data::GachaEmissionRateMasterData* GachaDataController::GetRequestEmissionRateMasterData(GachaType gachaType,
                                                                                               int32_t count) const {
  for (const auto& row : TableOf(gachaType))
    if (row.IsLevelMax() || row.LevelUpRequestCount() > count) return &row;
  return nullptr;
}

// Runs through to the end and keeps the last match, so it also relies on ascending rows. With a
// first threshold of 100, a count of 99 gives null and 100 gives that first row.
const Data::GachaEmissionRateMasterData* GachaDataController::GetLastRequestMasterData(GachaType gachaType,
                                                                                       int32_t count) const {
  const Data::GachaEmissionRateMasterData* last = nullptr;
  for (const auto& row : TableOf(gachaType))
    if (!row.IsLevelMax() && row.LevelUpRequestCount() <= count) last = &row;
  return last;
}

// A pool missing from the map keeps its former bonus; to drop a bonus, pass 0 for its kind.
void GachaDataController::AddGachaCount(const std::map<GachaType, int32_t>& counts) {
  for (auto& g : gachaDataList_) {
    const auto it = counts.find(g->GetGachaType());
    if (it != counts.end()) g->SetAddLotCount(it->second);
  }
}

void GachaDataController::DailyReset() {
  for (GachaType type : kNormalTypes)
    if (NormalGachaData* pool = GetNormalGachaData(type)) pool->DailyReset();
  isDirty_ = true;
}

void GachaDataController::CalculationReconstructionMeasureCount() {
  // Summed in 64 bits, since three full pools would overflow 32. The result stops at the goal:
  // totals of 4000, 3500 and 1000 give 8500, while a sum of 12000 gives 10000.
  int64_t sum = 0;
  for (GachaType type : kNormalTypes)
    if (const GachaData* pool = GetGachaData(type)) sum += pool->GachaTotalCount();
  reconstructionMeasureCount_ = static_cast<int32_t>(std::min<int64_t>(sum, ReconstructionCount));
}

bool GachaDataController::IsPossibleReconstruction() {
  if (!isReincarnation_ || !canReconstruction_) return false;
  // Refreshes the stored measure as a side effect, but only while both flags hold.
  CalculationReconstructionMeasureCount();
  return reconstructionMeasureCount_ >= ReconstructionCount;
}

void GachaDataController::UpdateReconstructionMeasureCount() {
  if (!IsPossibleReconstruction()) return;
  // Dropped before the pools raise their callbacks, so a handler that calls back in here can't
  // start the recovery twice. The controller's own callback comes last, when all the pools are
  // done.
  canReconstruction_ = false;
  for (GachaType type : kNormalTypes)
    if (NormalGachaData* pool = GetNormalGachaData(type)) pool->Reconstruct();
  isDirty_ = true;
  OnReconstructionGachaCount.Invoke();
}

}  // namespace Orvane
