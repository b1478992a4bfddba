/*
 * Turns the stage tables into per-cycle factors and running stage counts, then answers from them
 * where the player stands, what a stage id is worth and which waves it fields. SetMasterData has
 * to run first, since the id arithmetic, the growth factors and the attack cap read what it
 * builds. A stage's values are computed on first request and cached with pointers into the tables,
 * so loading new tables drops the cache. NextStage and StageLoop move the saved place and tell the
 * listeners, and SaveStageData writes that place out when it has changed.
 */
#include "state/progression/StageDataController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Localization.h"
#include "core/TemporaryDataStorage.h"
#include "store/master/MainGameDefine.h"
#include "platform/engine/Log.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/ReincarnationController.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace StageStore = Data::DataStore::Stage;
using Utility::NumeralEx;

namespace {

// Stands in for a content row the tables lack, so a broken table scales by 1 and
// fields no enemies instead of reading nothing.
const Data::StageContentMasterData& NeutralContentRow() {
  static const Data::StageContentMasterData row = [] {
    Data::StageContentMasterData r;
    r.d = r.e = r.g = r.h = r.p = r.q = 1.0f;
    return r;
  }();
  return row;
}

// F(x, y) = x * y^k.
NumeralEx Grow(float x, float y, int32_t k) { return NumeralEx(x) * NumeralEx::Pow(NumeralEx(y), k); }

// Cached stage values keep pointers to these two when a content row is missing, so they need to
// live as long as the program and can't be locals.
const std::vector<Data::EnemyGroupMasterData> kNoGroups;
const Data::EnemyGroupMasterData kNoGroup;

}  // namespace

StageDataController::StageDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "StageDataController");
}

StageDataController::~StageDataController() = default;

void StageDataController::Initialize(ReincarnationController& reincarnationController,
                                     SacredTreasureStatusController& sacredTreasureStatusController) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "StageDataController");
  reincarnationController_ = &reincarnationController;
  sacredTreasureStatusController_ = &sacredTreasureStatusController;
  // The tables come before the saved place because StageId() below needs the cycle lengths.
  // Without tables the lengths count as 0 and a stage id equals the stage number.
  if (const Utility::MasterDataManager* master = PlayerDataManager::MasterData()) {
    SetMasterData(*master);
  } else {
    platform::engine::Log::Error("stage progression: no master data");
  }
  stageSaveData_ = StageStore::LoadStageSaveData();
  const int32_t savedMaxStageId = StageStore::LoadMaxStageId();
  // Standing on a stage implies that the one before it was cleared. With 40 saved and a place at
  // stage id 52, the highest cleared id becomes 51.
  maxStageId_ = std::max(savedMaxStageId, StageId() - 1);
  // The maximum noted here is the one read from the save, not the raised one, so a raise counts as
  // a change and the next SaveStageData writes it.
  written_ = Written{stageSaveData_->Cycle(), stageSaveData_->Stage(), savedMaxStageId, stageSaveData_->IsLoop()};
  StoreClearStageId(StageId());
}

void StageDataController::SetMasterData(const Utility::MasterDataManager& master) {
  // The cached values point into the content rows and the chain is built from the old extension
  // row, so both go before the tables are replaced. References earlier returned by
  // GetStageStatusData end here too.
  stageStatusDataList_.clear();
  extensionChain_.clear();
  stageContentMasterDataList_.clear();
  statusRows_.clear();
  additionStatusData_.reset();
  cycleInfos_.clear();
  cycleEnds_.clear();

  std::vector<Data::StageContentMasterData> contents = master.StageContentMasterDataList();
  // Sorting before the split leaves each set ascending, so its last row has the largest stage. The
  // sort is stable so that, of rows sharing a set and a stage, the first in the table stays first
  // and wins below.
  std::stable_sort(contents.begin(), contents.end(), [](const auto& x, const auto& y) { return x.Stage() < y.Stage(); });
  for (auto& row : contents) stageContentMasterDataList_[row.StageNumber()].rows.push_back(std::move(row));
  for (auto& [number, set] : stageContentMasterDataList_) {
    // The length is the largest stage number, not the number of rows. Stages 1, 2 and 5 give
    // length 5 and an index of six entries, with null at 0, 3 and 4.
    set.length = set.rows.empty() ? 0 : set.rows.back().Stage();
    set.byStage.assign(static_cast<std::size_t>(std::max(set.length, 0)) + 1, nullptr);
    // The index points into rows, so rows must not grow or be reordered after this loop. The map
    // may rehash without harm, as that doesn't move its elements.
    for (const auto& row : set.rows) {
      if (row.Stage() >= 1 && set.byStage[static_cast<std::size_t>(row.Stage())] == nullptr) {
        set.byStage[static_cast<std::size_t>(row.Stage())] = &row;
      }
    }
  }

  int32_t highestCycle = 0;
  for (const auto& row : master.StageStatusMasterDataList()) {
    // Cycle -1 marks the extension row, which serves the cycles the table doesn't cover; the first
    // one found is used. It can't lower highestCycle, which starts at 0.
    if (row.Cycle() == -1 && !additionStatusData_) additionStatusData_ = row;
    highestCycle = std::max(highestCycle, row.Cycle());
  }
  // Sized once and then filled by index, because the cycle infos built below keep the addresses of
  // these rows and a later resize would leave them dangling.
  statusRows_.assign(static_cast<std::size_t>(highestCycle) + 1, Data::StageStatusMasterData{});
  std::vector<bool> present(statusRows_.size(), false);
  for (const auto& row : master.StageStatusMasterDataList()) {
    if (row.Cycle() >= 1 && !present[static_cast<std::size_t>(row.Cycle())]) {
      statusRows_[static_cast<std::size_t>(row.Cycle())] = row;
      present[static_cast<std::size_t>(row.Cycle())] = true;
    }
  }

  // Made before the loop, as a cycle number missing inside the table takes a copy of it. The
  // content sets must be complete by now, since MakeCycleInfo looks them up.
  additionInfo_ = MakeCycleInfo(additionStatusData_ ? &*additionStatusData_ : nullptr);
  cycleInfos_.resize(statusRows_.size());
  cycleEnds_.assign(statusRows_.size(), 0);
  for (int32_t j = 1; j <= highestCycle; ++j) {
    const auto idx = static_cast<std::size_t>(j);
    cycleInfos_[idx] = present[idx] ? MakeCycleInfo(&statusRows_[idx]) : additionInfo_;
    // A running sum with 0 at the unused index 0. Cycles of 100 and 150 stages give the ends 0,
    // 100 and 250.
    cycleEnds_[idx] = cycleEnds_[idx - 1] + cycleInfos_[idx].length;
  }
  // Normal enemies hit no harder than at stage id 700.
  normalBattleMaxEnemyAttackRate_ = GetStageStatusData(700).AttackRate;
}

const StageDataController::ContentSet* StageDataController::FindSet(int32_t stageNumber) const {
  const auto it = stageContentMasterDataList_.find(stageNumber);
  return it == stageContentMasterDataList_.end() ? nullptr : &it->second;
}

// Works out what a finished cycle passes on to later ones: its growth taken at its last stage.
// With a last stage of 100, a content rate of 2 and a status rate of 1.1, the hit point factor is
// 2 * 1.1^100. A missing status row or an empty set leaves the factors at 1 and the length at 0.
StageDataController::CycleInfo StageDataController::MakeCycleInfo(const Data::StageStatusMasterData* status) const {
  CycleInfo info;
  info.status = status;
  if (status == nullptr) return info;
  info.set = FindSet(status->StageNumber());
  if (info.set == nullptr || info.set->rows.empty()) return info;
  info.length = info.set->length;
  const Data::StageContentMasterData& top = info.set->rows.back();
  const int32_t k = top.Stage();
  info.hitPoint = Grow(top.HitPointRate(), status->HitPointRate(), k);
  info.bossHitPoint = info.hitPoint * status->BossHitPointRate();
  info.attack = Grow(top.AttackRate(), status->AttackRate(), k);
  info.bossAttack = info.attack * status->BossAttackRate();
  info.gold = Grow(top.GoldRate(), status->GoldRate(), k);
  info.matatabi = Grow(top.MatatabiRate(), status->MatatabiRate(), k);
  return info;
}

// A cycle below 1, past the table or asked for before the tables are loaded gets the extension
// info, so callers need no range check of their own. Its status and set may still be null.
const StageDataController::CycleInfo& StageDataController::Info(int32_t cycle) const {
  if (cycle >= 1 && static_cast<std::size_t>(cycle) < cycleInfos_.size()) return cycleInfos_[static_cast<std::size_t>(cycle)];
  return additionInfo_;
}

int32_t StageDataController::StageId() const { return GetStageId(Cycle(), Stage()); }

// Adds the lengths of the earlier cycles to the stage. With table ends 100 and 250 and an
// extension length of 50, cycle 2 stage 7 is 107, and cycle 5 stage 3 is 250 + 2 * 50 + 3 = 353.
// The sum is held in 64 bits and narrowed on return.
int32_t StageDataController::GetStageId(int32_t cycle, int32_t stage) const {
  const auto tableCycles = static_cast<int32_t>(cycleInfos_.empty() ? 0 : cycleInfos_.size() - 1);
  int64_t before = 0;
  if (cycle - 1 <= tableCycles) {
    before = cycle >= 2 ? cycleEnds_[static_cast<std::size_t>(cycle - 1)] : 0;
  } else {
    before = (tableCycles > 0 ? cycleEnds_.back() : 0) + static_cast<int64_t>(cycle - 1 - tableCycles) * additionInfo_.length;
  }
  return static_cast<int32_t>(stage + before);
}

// The inverse of GetStageId for stages that exist. The out parameters for the two rows may come
// back null, so callers have to check them.
void StageDataController::GetCycleAndStage(int32_t stageId, int32_t& cycle, int32_t& stage,
                                           const Data::StageStatusMasterData*& stageStatusMasterData,
                                           const Data::StageContentMasterData*& stageContentMasterData) const {
  if (stageId < 1) {
    platform::engine::Log::Error(fmt::format("stage id {} is below 1: read as 1", stageId));
    stageId = 1;
  }
  const int64_t tableEnd = cycleEnds_.empty() ? 0 : cycleEnds_.back();
  if (stageId <= tableEnd) {
    // The first table cycle whose last stage id reaches the id.
    const auto it = std::lower_bound(cycleEnds_.begin() + 1, cycleEnds_.end(), static_cast<int64_t>(stageId));
    cycle = static_cast<int32_t>(it - cycleEnds_.begin());
    // With ends 100 and 250, id 100 is cycle 1 stage 100 and id 101 is cycle 2 stage 1. A cycle of
    // length 0 shares its end with the one before and is therefore passed over.
    stage = static_cast<int32_t>(stageId - cycleEnds_[static_cast<std::size_t>(cycle - 1)]);
  } else {
    const auto tableCycles = static_cast<int32_t>(cycleInfos_.empty() ? 0 : cycleInfos_.size() - 1);
    const int64_t rest = stageId - tableEnd;
    const int32_t length = additionInfo_.length;
    // Without this branch an empty extension set would lead to a division by zero below.
    if (length < 1) {
      platform::engine::Log::Error(fmt::format("stage id {}: the cycles past the table have no stages", stageId));
      cycle = tableCycles + 1;
      stage = static_cast<int32_t>(rest);
    } else {
      // The 1 is taken off before dividing so that a cycle's last stage stays in it. With two
      // table cycles ending at 250 and a length of 50, id 300 has rest 50 and gives cycle 3 stage
      // 50, while id 301 gives cycle 4 stage 1.
      cycle = tableCycles + 1 + static_cast<int32_t>((rest - 1) / length);
      stage = static_cast<int32_t>((rest - 1) % length + 1);
    }
  }
  const CycleInfo& info = Info(cycle);
  stageStatusMasterData = info.status;
  stageContentMasterData = nullptr;
  if (info.set != nullptr && stage >= 1 && stage < static_cast<int32_t>(info.set->byStage.size())) {
    stageContentMasterData = info.set->byStage[static_cast<std::size_t>(stage)];
  }
}

const Data::StageStatusMasterData* StageDataController::GetStageStatusMasterData(int32_t cycle) const {
  return Info(cycle).status;
}

// The returned reference holds until the next SetMasterData, since entries live behind their own
// unique_ptr and are not removed elsewhere. Though const, a call may add to the cache, so calls
// from several threads need a common lock.
const StageDataController::StageStatusData& StageDataController::GetStageStatusData(int32_t stageId) const {
  if (stageId < 1) {
    platform::engine::Log::Error(fmt::format("stage id {} is below 1: read as 1", stageId));
    stageId = 1;
  }
  auto it = stageStatusDataList_.find(stageId);
  if (it == stageStatusDataList_.end()) it = stageStatusDataList_.emplace(stageId, MakeStageStatusData(stageId)).first;
  return *it->second;
}

// Multiplies the factors of the cycles finished before this one, then the growth inside the
// current cycle up to the stage itself. Missing rows are logged and replaced by neutral ones, so
// the result is complete even then.
std::unique_ptr<StageDataController::StageStatusData> StageDataController::MakeStageStatusData(int32_t stageId) const {
  int32_t n = 1;
  int32_t s = 1;
  const Data::StageStatusMasterData* status = nullptr;
  const Data::StageContentMasterData* content = nullptr;
  GetCycleAndStage(stageId, n, s, status, content);
  if (status == nullptr || content == nullptr) {
    platform::engine::Log::Error(fmt::format("stage id {} (cycle {}, stage {}) has no {} row", stageId, n, s,
                                             status == nullptr ? "status" : "content"));
  }
  static const Data::StageStatusMasterData neutralStatus = [] {
    Data::StageStatusMasterData r;
    r.c = r.d = r.e = r.f = r.g = r.k = r.l = 1.0f;
    return r;
  }();
  const Data::StageStatusMasterData& sStar = status != nullptr ? *status : neutralStatus;
  const Data::StageContentMasterData& cStar = content != nullptr ? *content : NeutralContentRow();

  // Cycles past the table all multiply in the extension row's factors, so the walk's
  // first steps are shared by every later stage.
  const auto tableCycles = static_cast<int32_t>(cycleInfos_.empty() ? 0 : cycleInfos_.size() - 1);
  // The finished cycles that lie past the table. With two table cycles, cycle 5 has 2 of them,
  // taken from the chain, and the loop below adds cycles 2 and 1; cycle 2 has none and the loop
  // adds cycle 1.
  const int32_t beyond = std::max(n - 1 - tableCycles, 0);
  const Accumulators& start = ExtensionChain(beyond);
  NumeralEx h = start[0], a = start[1], bh = start[2], ba = start[3], g = start[4], m = start[5];
  for (int32_t j = n - 1 - beyond; j >= 1; --j) {
    const CycleInfo& f = Info(j);
    // False for a cycle served by the extension row, whose number is -1. Normal enemies gain
    // nothing from such a cycle, while bosses, gold and matatabi keep growing.
    const bool table = f.status != nullptr && f.status->Cycle() >= 1;
    h = table ? h * f.hitPoint : h * 1;
    bh = bh * f.bossHitPoint;
    a = table ? a * f.attack : a * 1;
    ba = ba * f.bossAttack;
    g = g * f.gold;
    m = m * f.matatabi;
  }

  auto v = std::make_unique<StageStatusData>();
  v->Cycle = n;
  v->Stage = s;
  v->StageId = stageId;
  const NumeralEx pHitPoint = NumeralEx::Pow(NumeralEx(sStar.HitPointRate()), s);
  const NumeralEx pAttack = NumeralEx::Pow(NumeralEx(sStar.AttackRate()), s);
  const bool table = sStar.Cycle() >= 1;
  // Inside the table the current stage adds its own growth: content rate 2, status rate 1.5 and
  // stage 3 multiply h by 2 * 3.375 = 6.75. Past the table normal enemies keep the accumulated
  // value, whatever the stage.
  v->HitPointRate = table ? (h * cStar.HitPointRate()) * pHitPoint : h;
  v->AttackRate = table ? (a * cStar.AttackRate()) * pAttack : a;
  v->BossHitPointRate = (((bh * cStar.HitPointRate()) * pHitPoint) * cStar.BossHitPointRate()) * sStar.BossHitPointRate();
  v->BossAttackRate = (((ba * cStar.AttackRate()) * pAttack) * cStar.BossAttackRate()) * sStar.BossAttackRate();
  v->Gold = (g * cStar.GoldRate()) * NumeralEx::Pow(NumeralEx(sStar.GoldRate()), s);
  v->Matatabi = (m * cStar.MatatabiRate()) * NumeralEx::Pow(NumeralEx(sStar.MatatabiRate()), s);
  // Rounded down once here, so readers of the cache get whole amounts: 7 gold at a rate of 0.5 is
  // stored as 3.
  v->OfflineGold = NumeralEx::Floor(v->Gold * sStar.OfflineGoldRate());
  v->OfflineMatatabi = NumeralEx::Floor(v->Matatabi * sStar.OfflineMatatabiRate());
  v->OfflineItemAmount = cStar.OfflineItemAmount() * sStar.ItemRate();
  v->Name = MainGame::MainGameDefine::GetStageNameAndNumber(stageId, true);
  // Neither pointer is left null, and GetBattleStageData relies on that when it reads the groups
  // without a check.
  v->NormalGroupList = content != nullptr ? &content->NormalGroupList() : &kNoGroups;
  v->BossGroup = content != nullptr ? &content->BossGroup() : &kNoGroup;
  v->BackgroundFileName = cStar.BackgroundFileName();
  v->ColorCode = sStar.ColorCode();
  return v;
}

// Entry k is the product of k extension cycles and entry 0 is all ones. Missing entries are
// appended one at a time, so a far stage pays for the steps once. The six positions must match the
// order in which MakeStageStatusData unpacks them. The reference can dangle once a later call
// grows the vector, so copy from it at once.
const StageDataController::Accumulators& StageDataController::ExtensionChain(int32_t k) const {
  if (extensionChain_.empty()) extensionChain_.push_back({NumeralEx(1), NumeralEx(1), NumeralEx(1), NumeralEx(1), NumeralEx(1), NumeralEx(1)});
  const CycleInfo& f = additionInfo_;
  const bool table = f.status != nullptr && f.status->Cycle() >= 1;
  while (static_cast<int32_t>(extensionChain_.size()) <= k) {
    Accumulators next = extensionChain_.back();
    next[0] = table ? next[0] * f.hitPoint : next[0] * 1;
    next[1] = table ? next[1] * f.attack : next[1] * 1;
    next[2] = next[2] * f.bossHitPoint;
    next[3] = next[3] * f.bossAttack;
    next[4] = next[4] * f.gold;
    next[5] = next[5] * f.matatabi;
    extensionChain_.push_back(next);
  }
  return extensionChain_[static_cast<std::size_t>(k)];
}

BattleStageStatusData StageDataController::GetBattleStageStatusData(int32_t stageId) const {
  const StageStatusData& v = GetStageStatusData(stageId);
  return BattleStageStatusData(v.HitPointRate, v.AttackRate, v.BossHitPointRate, v.BossAttackRate, v.Gold, v.Matatabi);
}

std::unique_ptr<NormalBattleStageData> StageDataController::GetBattleStageData(bool isChallengeBoss) const {
  return GetBattleStageData(StageId(), IsLoop(), isChallengeBoss);
}

std::unique_ptr<NormalBattleStageData> StageDataController::GetBattleStageData(int32_t stageId, bool isLoop,
                                                                               bool isChallengeBoss) const {
  using DataType = NormalBattleStageData::StageDataType;
  const StageStatusData& v = GetStageStatusData(stageId);
  std::vector<EnemyGroupData> groups;
  std::vector<int32_t> boxes;
  auto boxDrop = [&] {
    // Boxes drop for a first clear: a stage id at or below the highest cleared one yields none.
    if (maxStageId_ >= v.StageId || sacredTreasureStatusController_ == nullptr) return;
    const int32_t count = reincarnationController_ != nullptr ? reincarnationController_->ReincarnationCount() : 0;
    boxes = sacredTreasureStatusController_->GetSacredBoxDrop(v.StageId, count);
  };
  auto bossWave = [&] { groups.emplace_back(v.BossGroup->EnemyAppearanceDataList(), EnemyType::Normal, true); };
  DataType type = DataType::Normal;
  if (isChallengeBoss) {
    bossWave();
    boxDrop();
    type = DataType::BossOnly;
  } else {
    // Groups without enemies are skipped so that they don't become empty waves. The boss wave is
    // added after this loop and so comes last.
    for (const auto& group : *v.NormalGroupList) {
      if (!group.EnemyAppearanceDataList().empty()) {
        groups.emplace_back(group.EnemyAppearanceDataList(), EnemyType::Normal, false);
      }
    }
    // A looping run has neither boss nor boxes; it repeats the normal waves.
    if (isLoop) {
      type = DataType::NormalLoop;
    } else {
      bossWave();
      boxDrop();
    }
  }
  // The cap applies to the attack of normal enemies alone, and the boss rate goes in as computed.
  // The boss time is the base plus the skills' seconds: 25 and 5 make 30.
  return std::make_unique<NormalBattleStageData>(
      std::move(groups), v.BackgroundFileName, v.Name, v.Stage, v.HitPointRate,
      NumeralEx::Min(v.AttackRate, normalBattleMaxEnemyAttackRate_), v.BossHitPointRate, v.BossAttackRate, v.Gold,
      v.Matatabi, type, std::move(boxes), DefaultBossBattleTime + addBossBattleTime_);
}

// Stage numbers missing from the set count as absent, as do 0 and numbers past its end. NextStage
// and StageLoop use this to notice that they have left a cycle.
bool StageDataController::HasStage(int32_t cycle, int32_t stage) const {
  const ContentSet* set = Info(cycle).set;
  return set != nullptr && stage >= 1 && stage < static_cast<int32_t>(set->byStage.size()) &&
         set->byStage[static_cast<std::size_t>(stage)] != nullptr;
}

int32_t StageDataController::SmallestStage(int32_t cycle) const {
  const ContentSet* set = Info(cycle).set;
  return set != nullptr && !set->rows.empty() ? set->rows.front().Stage() : 1;
}

int32_t StageDataController::LargestStage(int32_t cycle) const {
  const ContentSet* set = Info(cycle).set;
  return set != nullptr && !set->rows.empty() ? set->rows.back().Stage() : 1;
}

// Moves one stage up and ends looping. After the last stage of a cycle, say 100 of 100, stage 101
// doesn't exist and the place becomes the smallest stage of the next cycle. A default place is
// created if none was loaded.
void StageDataController::NextStage() {
  if (!stageSaveData_) stageSaveData_.emplace();
  Data::StageSaveData& place = *stageSaveData_;
  place.SetStage(place.Stage() + 1);
  place.SetIsLoop(false);
  if (!HasStage(place.Cycle(), place.Stage())) {
    place.SetCycle(place.Cycle() + 1);
    place.SetStage(SmallestStage(place.Cycle()));
  }
  // The place has already moved, so the stage just beaten is one below the current id. A replay of
  // an older stage fails the test and leaves the maximum, its event and the tracking alone.
  const int32_t cleared = StageId() - 1;
  if (maxStageId_ < cleared) {
    // Set before the event so that listeners asking for MaxStageId() see the new value.
    maxStageId_ = cleared;
    OnChangeMaxStage.Invoke();
    StoreClearStageId(cleared);
    if (TrackingManager* tracking = AppRootTracking()) {
      tracking->TrackEventClearStage(MainGame::MainGameDefine::GetStageNameAndNumber(
          cleared, false, Localization::LanguageName(LocalizeType::English)));
    }
  }
  OnChangeStage.Invoke();
  OnStageClear.Invoke();
}

void StageDataController::StageLoop(bool isBack) {
  if (!stageSaveData_) stageSaveData_.emplace();
  Data::StageSaveData& place = *stageSaveData_;
  place.SetIsLoop(true);
  // Without a step back the place is unchanged, so OnChangeStage isn't raised.
  if (!isBack) return;
  place.SetStage(place.Stage() - 1);
  if (!HasStage(place.Cycle(), place.Stage())) {
    place.SetCycle(place.Cycle() - 1);
    // Checked before LargestStage, because cycle 0 would be answered from the extension row. From
    // cycle 1 stage 1 the place stays where it is; from cycle 2 stage 1 it goes to the last stage
    // of cycle 1. The highest cleared id is not lowered.
    if (place.Cycle() < 1) {
      place.SetCycle(1);
      place.SetStage(1);
    } else {
      place.SetStage(LargestStage(place.Cycle()));
    }
  }
  OnChangeStage.Invoke();
}

std::string StageDataController::GetStageName() const {
  return MainGame::MainGameDefine::GetStageNameAndNumber(StageId(), true);
}

void StageDataController::GetOfflineRewardData(NumeralEx& goldValue, NumeralEx& matatabiValue, float& itemCount,
                                               const Data::ILotteryData*& stageMasterData) const {
  GetOfflineRewardData(StageId(), goldValue, matatabiValue, itemCount, stageMasterData);
}

void StageDataController::GetOfflineRewardData(int32_t stageId, NumeralEx& goldValue, NumeralEx& matatabiValue,
                                               float& itemCount, const Data::ILotteryData*& stageMasterData) const {
  const StageStatusData& v = GetStageStatusData(stageId);
  goldValue = v.OfflineGold;
  matatabiValue = v.OfflineMatatabi;
  itemCount = v.OfflineItemAmount;
  // Null when the cycle has neither a status row nor an extension row. Otherwise it points into
  // the loaded tables and holds until they are replaced.
  stageMasterData = GetStageStatusMasterData(v.Cycle);
}

void StageDataController::StoreClearStageId(int32_t stageId) const {
  if (Utility::TemporaryDataStorage* storage = AppRootStorage()) storage->Add(TempKey::ClearStageId, stageId);
}

void StageDataController::SaveStageData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "StageDataController");
  if (!stageSaveData_) return;
  const Written now{stageSaveData_->Cycle(), stageSaveData_->Stage(), maxStageId_, stageSaveData_->IsLoop()};
  // An empty written_ counts as a change, so a place created without a load is written. If any of
  // the four values differs, both records are stored.
  if (written_ && written_->cycle == now.cycle && written_->stage == now.stage &&
      written_->maxStageId == now.maxStageId && written_->isLoop == now.isLoop) {
    return;
  }
  StageStore::SaveStageSaveData(*stageSaveData_);
  StageStore::SaveMaxStageId(maxStageId_);
  // Updated after both writes, so the next call compares against what was handed to the store.
  written_ = now;
}

}  // namespace Orvane
