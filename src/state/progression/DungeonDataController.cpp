/*
 * Runs the dungeons: their timed ad uses, selectable levels, battle setup and rewards. Initialize
 * pairs each master row with a save row and forwards the dungeon's signals to Dirty and
 * OnStageClear; ReleaseCheck then opens or locks each dungeon. GetBattleStageData builds a battle
 * record and hooks its enemies, so that damage fills in the partial reward and the single-blow
 * state. DungeonBattleClear uses that state to raise the cleared level, and GetDungeonReward
 * spends the entry item and grants the reward. Changes mark the data dirty until SaveDungeonData
 * writes everything together.
 */
#include "state/progression/DungeonDataController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Define.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/Lottery.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "state/progression/SummonedEnemy.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/records/DeviceClock.h"

namespace Orvane {

using Utility::NumeralEx;

namespace {
// The types that get an entry in the reward rate list.
constexpr DungeonType kAllTypes[] = {DungeonType::None,           DungeonType::GoldDungeon,
                                     DungeonType::MatatabiDungeon, DungeonType::TreasureDungeon,
                                     DungeonType::BossRushDungeon, DungeonType::ChallengeDungeon,
                                     DungeonType::PreviousLifeDungeon};
}  // namespace

// ---- DungeonData ----

DungeonData::DungeonData(const Data::DungeonStatusMasterData& master, Data::DungeonSaveData& saveData,
                         int32_t addAdCount, DungeonTables tables)
    : master_(master), save_(saveData), addAdCount_(addAdCount), tables_(tables) {
  // The timer is started first, so a save below its maximum without a running timer begins to
  // count from now; a timer already running is credited with the time passed. The controller
  // subscribes after construction, so the signal of a refill made here reaches no one. If that
  // refill is not saved, the next load works it out again from the old start time.
  StartAdUseTime();
  ReductionAdCount();
}

// The master value -1 means no cap. As the largest int32 it needs no special case in comparisons.
int32_t DungeonData::MaxLevel() const {
  return master_.MaxLevel() == -1 ? std::numeric_limits<int32_t>::max() : master_.MaxLevel();
}

// One level above the highest cleared one, up to the cap: 7 cleared of 10 gives 8, and 10 cleared
// gives 10. The sum is taken in 64 bits because an uncapped dungeon's cleared level could be the
// largest int32.
int32_t DungeonData::PossibleChallengeMaxLevel() const {
  const int64_t next = static_cast<int64_t>(ClearMaxLevel()) + 1;
  return static_cast<int32_t>(std::min<int64_t>(next, MaxLevel()));
}

void DungeonData::StartAdUseTime() {
  // A running timer keeps its start time, so using a second ad does not restart the wait for the
  // first one.
  if (save_.IsAdCountTime() || save_.RemainingAdCount() >= MaxAdCount()) return;
  save_.SetIsAdCountTime(true);
  save_.SetAdUseTime(StateServices::Now());
}

// Credits one ad use per full interval since the start time. With an interval of 3600, 8000
// seconds passed, no uses left and a maximum of 3, n is 2, the count becomes 2 and the start time
// moves on by 7200, which leaves 800 seconds towards the next use.
void DungeonData::ReductionAdCount() {
  if (!save_.IsAdCountTime()) return;
  const int32_t max = MaxAdCount();
  if (save_.RemainingAdCount() >= max) {
    save_.SetIsAdCountTime(false);
    return;
  }
  const int64_t interval = AdInterval();
  if (interval <= 0) {
    // Without an interval every refill is back at once.
    save_.SetRemainingAdCount(max);
    save_.SetIsAdCountTime(false);
    OnAdCountChange.Invoke();
    return;
  }
  // Whole seconds in 64 bits: a float of today's clock is minutes off.
  const int64_t passed = StateServices::Now() - save_.AdUseTime();
  // A device clock set back makes the time passed negative; that counts as zero refills and leaves
  // the start time alone.
  const int64_t n = passed > 0 ? passed / interval : 0;
  // Added and capped in 64 bits before the cast, so a very long absence cannot overflow the count.
  const int64_t count = std::min<int64_t>(static_cast<int64_t>(save_.RemainingAdCount()) + n, max);
  save_.SetRemainingAdCount(static_cast<int32_t>(count));
  save_.SetAdUseTime(save_.AdUseTime() + interval * n);
  if (save_.RemainingAdCount() >= max) {
    save_.SetRemainingAdCount(max);
    save_.SetIsAdCountTime(false);
  }
  // Raised even when n is 0, so a call while the timer runs marks the controller's data dirty.
  OnAdCountChange.Invoke();
}

// The argument replaces the earlier extra count and is not added to it. The timer is then checked
// again against the maximum: it starts where uses are now lacking and stops where the maximum is
// reached.
void DungeonData::AddAdCount(int32_t count) {
  if (count == addAdCount_) return;
  addAdCount_ = count;
  StartAdUseTime();
  ReductionAdCount();
  OnAdMaxCountChange.Invoke();
}

void DungeonData::UseRemainingAdCount() {
  // Lowered without a floor, so the caller has to check that a use is left. The timer start must
  // come afterwards: at a full count it would see nothing to refill.
  save_.SetRemainingAdCount(save_.RemainingAdCount() - 1);
  StartAdUseTime();
  OnAdCountChange.Invoke();
  OnStatusChange.Invoke();
}

void DungeonData::ResetRemainingAdCount() {
  save_.SetRemainingAdCount(master_.AdCount() + addAdCount_);
  // Stops the timer along with the refill, so that the old start time cannot credit further uses.
  save_.SetIsAdCountTime(false);
  OnAdCountChange.Invoke();
  OnStatusChange.Invoke();
}

// The challenge dungeon may select any level up to its cap, the others at most one above the
// highest cleared. With 4 cleared and a cap of 10, asking for 9 selects 5 and asking for 0 selects
// 1.
void DungeonData::SetSelection(int32_t selectLevel) {
  const int32_t bound = GetDungeonType() == DungeonType::ChallengeDungeon ? MaxLevel() : PossibleChallengeMaxLevel();
  save_.SetSelectLevel(std::max(1, std::min(selectLevel, bound)));
  OnStatusChange.Invoke();
}

// The open state is not part of the save row, yet the signal marks the data dirty; ReleaseCheck
// puts the dirty flag back for its own calls.
void DungeonData::Open() {
  isOpen_ = true;
  OnStatusChange.Invoke();
}

void DungeonData::Lock() {
  isOpen_ = false;
  OnStatusChange.Invoke();
}

void DungeonData::SetDungeonSkip(bool isSkip) {
  save_.SetIsDungeonSkip(isSkip);
  OnStatusChange.Invoke();
}

// The cleared level is raised before OnDungeonClear, so its listeners already see the new value.
// Clearing a lower level again leaves the record alone but still counts as a clear.
void DungeonData::RaiseClear(int32_t level, int32_t count) {
  if (level > save_.ClearMaxLevel()) {
    save_.SetClearMaxLevel(std::min(level, MaxLevel()));
    OnStatusChange.Invoke();
  }
  OnDungeonClear.Invoke(count);
}

// Credits the level selected at this moment, so the selection must still be the level that was
// fought.
void DungeonData::DungeonClear(int32_t count) { RaiseClear(save_.SelectLevel(), count); }

// Counts as a single clear at the level reached, however many levels were skipped.
void DungeonData::DungeonJump(int32_t level) { RaiseClear(level, 1); }

const Data::DungeonLevelMasterData* DungeonData::GetLevelData(int32_t level) const {
  if (tables_.levels == nullptr) return nullptr;
  for (const auto& row : *tables_.levels)
    if (row.Level() == level) return &row;
  return nullptr;
}

// Takes the last row by position, not by level number. GetStageId and GetItemValue extrapolate
// from it, so the order of the table matters.
const Data::DungeonLevelMasterData* DungeonData::LastLevelData() const {
  if (tables_.levels == nullptr || tables_.levels->empty()) return nullptr;
  return &tables_.levels->back();
}

// The row with level -1 holds the steps to add per level beyond the end of the table.
const Data::DungeonLevelMasterData* DungeonData::IncrementLevelData() const { return GetLevelData(-1); }

// A level with its own row uses that row's stage. Beyond the table the increment row is added per
// level: a last row of level 100 with stage 5000 and an increment of 10 gives stage 5030 for level
// 103. Without an increment row the last stage repeats, and without any rows the result is 0.
int32_t DungeonData::GetStageId(int32_t level) const {
  level = std::min(level, MaxLevel());
  const DungeonType type = GetDungeonType();
  if (const auto* row = GetLevelData(level)) return row->GetStageId(type);
  const auto* base = LastLevelData();
  const auto* inc = IncrementLevelData();
  if (base == nullptr) return 0;
  if (inc == nullptr) return base->GetStageId(type);
  // Both the product and the sum are formed in 64 bits and clamped afterwards, as an uncapped
  // level can be far beyond the table.
  const int64_t id = static_cast<int64_t>(base->GetStageId(type)) +
                     static_cast<int64_t>(inc->GetStageId(type)) * (static_cast<int64_t>(level) - base->Level());
  return static_cast<int32_t>(std::clamp<int64_t>(id, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

const Data::DungeonContentMasterData* DungeonData::GetContentData(int32_t level) const {
  const auto* row = GetLevelData(level);
  // Levels without a row of their own share the content of the increment row; unlike the stage id,
  // the content id is not extrapolated.
  if (row == nullptr) row = IncrementLevelData();
  if (row == nullptr || tables_.contents == nullptr) return nullptr;
  const int32_t id = row->GetContentId(GetDungeonType());
  for (const auto& content : *tables_.contents)
    if (content.Id() == id) return &content;
  return nullptr;
}

// Hands the clear to the reincarnation controller instead of RaiseClear, so neither the cleared
// level nor OnDungeonClear is touched here.
void PreviousLifeDungeonData::DungeonClear(int32_t /*count*/) {
  reincarnationController_.ClearMemoryOfPreviousLifeDungeon();
}

int32_t PreviousLifeDungeonData::GetStageId(int32_t /*level*/) const {
  return reincarnationController_.PreviousLifeDungeonStageId();
}

// ---- DungeonDataController ----

DungeonDataController::DungeonDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "DungeonDataController");
}

// The statuses belong to the user status manager, which goes first: nothing to undo.
DungeonDataController::~DungeonDataController() = default;

// An id of 0 means there is no subscription. The handlers capture the controller, so leaving them
// in place before a second Initialize would make them run twice.
void DungeonDataController::Unsubscribe() {
  if (dungeonRewardUpData_ != nullptr && rewardUpSubscription_ != 0)
    dungeonRewardUpData_->OnChangeActive().Remove(rewardUpSubscription_);
  if (dungeonSkipData_ != nullptr && skipSubscription_ != 0)
    dungeonSkipData_->OnChangeActive().Remove(skipSubscription_);
  rewardUpSubscription_ = skipSubscription_ = 0;
}

void DungeonDataController::Initialize(ReincarnationController& reincarnationController,
                                       StageDataController& stageDataController, UserStatusManager& userStatusManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "DungeonDataController");
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  // Returns before anything is loaded or replaced, so after a first call without master data
  // GetStatusData finds no dungeon.
  if (master == nullptr) {
    platform::engine::Log::Error("dungeons: no master data");
    return;
  }
  Initialize(*master, reincarnationController, stageDataController,
             userStatusManager.GetSpecialStatusData(SpecialStatusType::DungeonRewardUp),
             userStatusManager.GetSpecialStatusData(SpecialStatusType::DungeonJump),
             userStatusManager.GetSpecialStatusData(SpecialStatusType::DungeonSkip));
}

void DungeonDataController::Initialize(const Utility::MasterDataManager& master,
                                       ReincarnationController& reincarnationController,
                                       StageDataController& stageDataController, SpecialStatusData* rewardUp,
                                       SpecialStatusData* jump, SpecialStatusData* skip) {
  // Has to come before the status pointers are replaced, because the ids belong to the old
  // statuses.
  Unsubscribe();
  master_ = &master;
  stageDataController_ = &stageDataController;
  dungeonRewardUpData_ = rewardUp;
  dungeonJumpData_ = jump;
  dungeonSkipData_ = skip;

  saveDataList_.clear();
  // Each row gets its own heap object because the dungeons hold references to it: the list still
  // grows below, and the rows must not move when it does.
  for (auto& row : Data::DataStore::Stage::LoadDungeonDataList())
    saveDataList_.push_back(std::make_unique<Data::DungeonSaveData>(std::move(row)));
  challengeLotSeed_ = Data::DataStore::Stage::LoadChallengeLotSeed();
  // The value -1 means no seed was saved yet, so the first one is taken from the device clock.
  if (challengeLotSeed_ == -1) challengeLotSeed_ = Data::DeviceClock::TimeSeed();
  challengeDungeonHighestDamage_.value = Data::DataStore::Stage::LoadChallengeHighestDamage();
  challengeDungeonHighestLevel_ = Data::DataStore::Stage::LoadChallengeHighestLevel();
  isDungeonNotice_ = Data::DataStore::Stage::LoadDungeonNoticeIcon();

  if (dungeonRewardUpData_ != nullptr)
    rewardUpSubscription_ = dungeonRewardUpData_->OnChangeActive().Add([this] { OnChangeReward.Invoke(); });

  const DungeonTables tables{&master.DungeonLevelMasterDataList(), &master.DungeonContentMasterDataList()};
  // Read before the dungeons are built, so their constructors check the ad timer with the extra
  // use already counted.
  const bool skipActive = dungeonSkipData_ != nullptr && dungeonSkipData_->IsActive();
  dungeonStatusDataList_.clear();
  for (const auto& row : master.DungeonStatusMasterDataList()) {
    Data::DungeonSaveData* save = nullptr;
    for (auto& s : saveDataList_)
      if (s->Type() == row.Type()) {
        save = s.get();
        break;
      }
    // A dungeon met for the first time starts with nothing cleared, level 1 selected and the
    // master's ad uses. Loaded rows without a master row stay in the list and are written back by
    // the next save.
    if (save == nullptr) {
      auto fresh = std::make_unique<Data::DungeonSaveData>();
      fresh->SetType(row.Type());
      fresh->SetClearMaxLevel(0);
      fresh->SetSelectLevel(1);
      fresh->SetRemainingAdCount(row.AdCount());
      save = fresh.get();
      saveDataList_.push_back(std::move(fresh));
    }
    std::unique_ptr<DungeonData> data;
    if (row.Type() == DungeonType::PreviousLifeDungeon)
      data = std::make_unique<PreviousLifeDungeonData>(row, *save, tables, reincarnationController);
    else
      data = std::make_unique<DungeonData>(row, *save, skipActive ? 1 : 0, tables);
    data->OnAdCountChange.Add([this] { Dirty(); });
    data->OnStatusChange.Add([this] { Dirty(); });
    // The bare pointer is valid whenever the handler runs, as the signal belongs to the same
    // object.
    DungeonData* raw = data.get();
    data->OnDungeonClear.Add([this, raw](int32_t count) { OnStageClear.Invoke(*raw, count); });
    dungeonStatusDataList_.push_back(std::move(data));
  }

  if (dungeonSkipData_ != nullptr)
    skipSubscription_ = dungeonSkipData_->OnChangeActive().Add([this] {
      const int32_t add = dungeonSkipData_->IsActive() ? 1 : 0;
      // Passes the total extra, 1 or 0, so a repeated change signal with the same state has no
      // effect.
      for (auto& d : dungeonStatusDataList_) d->AddAdCount(add);
    });

  dungeonRewardRateList_.clear();
  for (DungeonType type : kAllTypes) dungeonRewardRateList_[type] = 1.0f;
  OnChangeReward.Invoke();
  // Setting up is not a change by the player, so signals raised on the way must not cause a write.
  isDirty_ = false;
}

void DungeonDataController::ReleaseCheck(PlayerDataManager& playerDataManager) {
  const auto& list = ReleaseContentDefine::DungeonContentList();
  // Opening is not saved: an unchanged start writes nothing.
  const bool wasDirty = isDirty_;
  for (auto& dungeon : dungeonStatusDataList_) {
    auto it = list.find(dungeon->GetDungeonType());
    // A dungeon without a release condition in the table stays locked.
    if (it == list.end() || it->second == nullptr) {
      dungeon->Lock();
      continue;
    }
    if (playerDataManager.IsRelease(*it->second)) {
      dungeon->Open();
    } else {
      dungeon->Lock();
      DungeonData* raw = dungeon.get();
      // Opens the dungeon once its condition is met. The callback holds a bare pointer, which is
      // valid until Initialize rebuilds the list.
      playerDataManager.ReleaseCallback(*it->second, [raw] { raw->Open(); });
    }
  }
  isDirty_ = wasDirty;
}

void DungeonDataController::SaveDungeonData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "DungeonDataController");
  // One flag covers the rows, the seed, the highest damage and its level, and the notice, so a
  // change to one of them writes them all.
  if (!isDirty_) return;
  std::vector<Data::DungeonSaveData> list;
  list.reserve(saveDataList_.size());
  for (const auto& d : saveDataList_) list.push_back(*d);
  Data::DataStore::Stage::SaveDungeonDataList(list);
  Data::DataStore::Stage::SaveChallengeLotSeed(challengeLotSeed_);
  Data::DataStore::Stage::SaveChallengeHighestDamage(challengeDungeonHighestDamage_.value);
  Data::DataStore::Stage::SaveChallengeHighestLevel(challengeDungeonHighestLevel_);
  Data::DataStore::Stage::SaveDungeonNoticeIcon(isDungeonNotice_);
  isDirty_ = false;
}

void DungeonDataController::DailyReset() {
  ResetRemainingAdCount();
  SetDungeonNotice(true);
}

void DungeonDataController::ResetRemainingAdCount() {
  for (auto& d : dungeonStatusDataList_) d->ResetRemainingAdCount();
  Dirty();
}

void DungeonDataController::SetDungeonNotice(bool isNotice) {
  isDungeonNotice_ = isNotice;
  Dirty();
}

DungeonData* DungeonDataController::GetStatusData(DungeonType dungeonType) const {
  for (const auto& d : dungeonStatusDataList_)
    if (d->GetDungeonType() == dungeonType) return d.get();
  return nullptr;
}

// Replaces the whole set: a type missing from the argument goes back to 1, so the caller must pass
// every rate that is to stay in force.
void DungeonDataController::SetDungeonRewardRate(const std::map<DungeonType, float>& rates) {
  dungeonRewardRateList_.clear();
  for (DungeonType type : kAllTypes) {
    auto it = rates.find(type);
    dungeonRewardRateList_[type] = it == rates.end() ? 1.0f : it->second;
  }
  OnChangeReward.Invoke();
}

float DungeonDataController::DungeonRewardRate(DungeonType dungeonType) const {
  auto it = dungeonRewardRateList_.find(dungeonType);
  return it == dungeonRewardRateList_.end() ? 1.0f : it->second;
}

// The boost shared by all dungeons. It is multiplied with DungeonRewardRate, the separate rate of
// a single type.
float DungeonDataController::RewardRate() const {
  return dungeonRewardUpData_ != nullptr && dungeonRewardUpData_->IsActive() ? SpecialStatusRewardUpRate : 1.0f;
}

// ---- reward values ----

NumeralEx DungeonDataController::GetGoldRewardValue(int32_t level) const {
  const DungeonData* d = GetStatusData(DungeonType::GoldDungeon);
  if (d == nullptr || stageDataController_ == nullptr) return NumeralEx(0);
  const auto* row = d->GetLevelData(level);
  // Beyond the table the increment row's rate is used as it stands, not added up per level as in
  // GetItemValue; the growth comes from the stage's gold. With neither row the rate is 0 and so is
  // the reward.
  if (row == nullptr) row = d->IncrementLevelData();
  const float rate = row != nullptr ? row->GoldDungeonRewardRate() : 0.0f;
  return stageDataController_->GetStageStatusData(d->GetStageId(level)).Gold * rate * RewardRate() *
         DungeonRewardRate(DungeonType::GoldDungeon);
}

// Works like GetGoldRewardValue, with the stage's matatabi value and a rate column of its own.
NumeralEx DungeonDataController::GetMatatabiRewardValue(int32_t level) const {
  const DungeonData* d = GetStatusData(DungeonType::MatatabiDungeon);
  if (d == nullptr || stageDataController_ == nullptr) return NumeralEx(0);
  const auto* row = d->GetLevelData(level);
  if (row == nullptr) row = d->IncrementLevelData();
  const float rate = row != nullptr ? row->MatatabiDungeonRewardRate() : 0.0f;
  return stageDataController_->GetStageStatusData(d->GetStageId(level)).Matatabi * rate * RewardRate() *
         DungeonRewardRate(DungeonType::MatatabiDungeon);
}

// Takes the amount from the level table without looking at the stage. Beyond the table it grows in
// a straight line: a last row of level 50 with 200 and an increment of 4 gives 212 at level 53,
// before the two rates are applied.
NumeralEx DungeonDataController::GetItemValue(DungeonType dungeonType, int32_t level) const {
  const DungeonData* d = GetStatusData(dungeonType);
  if (d == nullptr) return NumeralEx(0);
  double v = 0;
  if (const auto* row = d->GetLevelData(level)) {
    v = row->GetRewardValue(dungeonType);
  } else if (const auto* base = d->LastLevelData()) {
    const auto* inc = d->IncrementLevelData();
    v = base->GetRewardValue(dungeonType) +
        (inc != nullptr ? inc->GetRewardValue(dungeonType) : 0.0) * (static_cast<double>(level) - base->Level());
  }
  return NumeralEx(v * static_cast<double>(RewardRate()) * static_cast<double>(DungeonRewardRate(dungeonType)));
}

NumeralEx DungeonDataController::GetRewardValue(DungeonType dungeonType, int32_t level) const {
  if (dungeonType == DungeonType::MatatabiDungeon) return GetMatatabiRewardValue(level);
  if (dungeonType == DungeonType::GoldDungeon) return GetGoldRewardValue(level);
  return GetItemValue(dungeonType, level);
}

void DungeonDataController::GetDungeonReward(DungeonType dungeonType, int32_t level, int32_t rate, int32_t& itemId,
                                             NumeralEx& itemCount) const {
  const DungeonData* d = GetStatusData(dungeonType);
  itemId = d != nullptr ? d->GettingItemId() : 0;
  // Rounded down after multiplying by the number of runs, so fractions add up: 2.5 for 2 runs
  // gives 5, not 4.
  itemCount = NumeralEx::Floor(GetRewardValue(dungeonType, level) * rate);
}

// Spends the entry item and grants the reward for rate runs. False means that nothing was spent or
// granted; consumItem is still set if the item was found, so the caller can tell which one was
// lacking.
bool DungeonDataController::GetDungeonReward(PlayerDataManager& playerDataManager, const NumeralEx& defeatRewardValue,
                                             bool isClear, DungeonType dungeonType, int32_t level, int32_t rate,
                                             bool isAddRealOnly, ItemStatusData*& consumItem,
                                             ItemStatusData*& rewardItemData, NumeralEx& addItemCount,
                                             std::vector<AddedItemData>& addedItemDataList) {
  rewardItemData = nullptr;
  addItemCount = NumeralEx(0);
  addedItemDataList.clear();
  consumItem = nullptr;
  const DungeonData* d = GetStatusData(dungeonType);
  if (d == nullptr) return false;
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  consumItem = items.GetItemStatusData(d->ConsumItemId());
  // Use comes last among the checks because it spends the items: no path after it returns false.
  if (consumItem == nullptr || rate <= 0 || !consumItem->Use(rate)) return false;
  int32_t itemId = 0;
  NumeralEx itemCount;
  GetDungeonReward(dungeonType, level, rate, itemId, itemCount);
  // A lost battle pays the amount gathered from damage, which is taken as given and not multiplied
  // by the number of runs.
  addItemCount = isClear ? itemCount : defeatRewardValue;
  rewardItemData = items.GetItemStatusData(itemId);
  if (rewardItemData != nullptr) {
    if (isAddRealOnly)
      rewardItemData->AddReal(addItemCount, PaymentType::Free);
    else
      rewardItemData->Add(addItemCount, PaymentType::Free);
    // The quantity is read after the item was added, so the record shows the new stock.
    addedItemDataList.emplace_back(*rewardItemData, addItemCount, rewardItemData->Quantity());
  }
  // The drawn items are added whether or not the battle was cleared. They follow the main reward,
  // sorted by rarity and then by id.
  if (dungeonType == DungeonType::ChallengeDungeon) {
    std::vector<AddedItemData> granted =
        playerDataManager.AddItem(GetChallengeDungeonReward(playerDataManager, level, rate), PaymentType::Free);
    std::stable_sort(granted.begin(), granted.end(), [](const AddedItemData& a, const AddedItemData& b) {
      const auto ra = a.ItemStatusData().Rarity(), rb = b.ItemStatusData().Rarity();
      return ra != rb ? ra < rb : a.Id() < b.Id();
    });
    for (auto& g : granted) addedItemDataList.push_back(std::move(g));
  }
  return true;
}

// Draws items band by band for each run, where a row's level is the upper end of its band. The
// number of items depends on the levels covered, and random weights decide how they are shared
// among the items drawn. The same starting seed and inputs give the same draw, as the seed is
// carried from step to step.
std::vector<AddItemData> DungeonDataController::GetChallengeDungeonReward(PlayerDataManager& playerDataManager,
                                                                          int32_t level, int32_t rate) {
  // Item id and count of every share drawn, in draw order.
  std::vector<std::pair<int32_t, int64_t>> result;
  if (master_ == nullptr) return {};
  std::vector<const Data::ChallengeDungeonRewardRateMasterData*> rows;
  for (const auto& row : master_->ChallengeDungeonRewardRateMasterDataList()) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    const bool am = a->Level() == -1, bm = b->Level() == -1;
    // Puts the row with level -1 last: it is the open-ended band above all the others.
    if (am != bm) return bm;
    return a->Level() < b->Level();
  });
  Lottery lottery;
  lottery.Initialize(playerDataManager);
  auto& app = platform::random::App();
  const float challengeRate = DungeonRewardRate(DungeonType::ChallengeDungeon);
  for (int32_t r = 0; r < rate; ++r) {
    int32_t prev = 0;
    for (const auto* row : rows) {
      lottery.SetRate(*row);
      // Levels of this band that were reached. With rows at 10, 20 and -1 and level 25, the counts
      // are 10, 10 and 5; with level 13 they are 10 and 3, and the loop then ends.
      const int32_t count = row->Level() == -1 ? level - prev : std::min(row->Level() - prev, level - prev);
      const float total = RewardRate() * row->ItemCountRate() * static_cast<float>(count) * challengeRate;
      platform::random::State state;
      std::vector<AddItemData> drawn = lottery.Lot(count, Lottery::LotteryType::NormalAll, challengeLotSeed_, state,
                                                   false);
      // The state left by the draw gives the seed for the weights, and the state after the weights
      // gives the seed for the next band or run.
      challengeLotSeed_ = Define::GetSeed(state);
      // The application's generator is shared, so its state is set aside here and put back below;
      // otherwise this draw would change the random numbers of its other users.
      const platform::random::State saved = app.GetState();
      app.InitState(challengeLotSeed_);
      std::vector<float> weights;
      weights.reserve(drawn.size());
      for (size_t i = 0; i < drawn.size(); ++i) weights.push_back(app.Value());
      float remaining = total;
      size_t first = 0;
      // Gives each item its weight's share of what remains, rounded up. A total of 10 with weights
      // 0.5, 0.25 and 0.25 gives 5, then 2.5 rounded up to 3, then the remaining 2.
      for (auto& record : drawn) {
        float sum = 0;
        for (size_t i = first; i < weights.size(); ++i) sum += weights[i];
        const auto q = static_cast<int32_t>(std::ceil(remaining * weights[first] / sum));
        ++first;
        remaining -= static_cast<float>(q);
        // Rounding up can exhaust the total early: a total of 1 with the same weights gives 1 to
        // the first item and 0 to the others, which are left out.
        if (q > 0) result.emplace_back(record.Id(), q);
      }
      challengeLotSeed_ = Define::GetSeed(app.GetState());
      app.SetState(saved);
      prev = row->Level();
      // Stops once the reached level is covered, so no later band is drawn with a count of zero or
      // less.
      if (!(prev < level)) break;
    }
  }
  // The seed has moved on and must be saved, or the same draw would come again after a restart.
  Dirty();
  // One record per item, in order of first appearance.
  std::vector<std::pair<int32_t, int64_t>> merged;
  for (const auto& [id, count] : result) {
    auto it = std::find_if(merged.begin(), merged.end(), [id = id](const auto& m) { return m.first == id; });
    if (it == merged.end())
      merged.emplace_back(id, count);
    else
      it->second += count;
  }
  std::vector<AddItemData> out;
  out.reserve(merged.size());
  // Counts are summed in 64 bits and cut to the largest int32, the type used for the record.
  for (const auto& [id, count] : merged)
    out.emplace_back(id, static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
  return out;
}

void DungeonDataController::SetChallengeDungeonHighestDamage(const NumeralEx& value, int32_t level) {
  // An equal result changes nothing. The level kept is the one of the highest damage, so it can be
  // lower than the level stored before.
  if (!(value > challengeDungeonHighestDamage_.value)) return;
  challengeDungeonHighestDamage_.value = value;
  challengeDungeonHighestLevel_ = level;
  Dirty();
  OnUpdateChallengeDungeonHighestDamage.Invoke();
}

// ---- the battle side ----

void DungeonDataController::GetStrengRate(int32_t stageId, NumeralEx& hitPointRate, NumeralEx& attackRate,
                                          NumeralEx& bossHitPointRate, NumeralEx& bossAttackRate) const {
  // Without stage data all four outputs are set to a neutral 1, so none is left undefined.
  if (stageDataController_ == nullptr) {
    hitPointRate = attackRate = bossHitPointRate = bossAttackRate = NumeralEx(1);
    return;
  }
  const BattleStageStatusData s = stageDataController_->GetBattleStageStatusData(stageId);
  hitPointRate = s.HitPointRate;
  attackRate = s.AttackRate;
  bossHitPointRate = s.BossHitPointRate;
  bossAttackRate = s.BossAttackRate;
}

namespace {
// What a dungeon's waves consist of: type and grade of the normal groups and the type of the boss
// group. SetDefeatReward finds its groups by these types, so the two must be changed together.
struct WaveKinds {
  EnemyType normal;
  EnemyGrade grade;
  EnemyType boss;
};
WaveKinds KindsOf(DungeonType type) {
  switch (type) {
    case DungeonType::GoldDungeon: return {EnemyType::GoldDungeonWall, EnemyGrade::Normal, EnemyType::GoldDungeonRock};
    case DungeonType::MatatabiDungeon:
      return {EnemyType::MatatabiDungeon, EnemyGrade::Normal, EnemyType::MatatabiDungeonBoss};
    case DungeonType::TreasureDungeon:
      return {EnemyType::TreasureDungeon, EnemyGrade::Normal, EnemyType::TreasureDungeonBoss};
    // The normal groups carry the boss grade here, as each wave of this dungeon is a boss.
    case DungeonType::BossRushDungeon: return {EnemyType::Normal, EnemyGrade::Boss, EnemyType::Normal};
    case DungeonType::ChallengeDungeon: return {EnemyType::Normal, EnemyGrade::Normal, EnemyType::Challenge};
    default: return {EnemyType::Normal, EnemyGrade::Normal, EnemyType::PreviousLife};
  }
}
bool KeepsBossField(DungeonType type) {
  return type == DungeonType::GoldDungeon || type == DungeonType::MatatabiDungeon ||
         type == DungeonType::TreasureDungeon || type == DungeonType::BossRushDungeon;
}
}  // namespace

// Builds the record of one battle, or none for a dungeon without status data. Strength comes from
// the level's stage, the enemy groups from its content row; the level is taken as given and not
// checked against the selection.
std::unique_ptr<DungeonBattleStageData> DungeonDataController::GetBattleStageData(DungeonType dungeonType,
                                                                                  int32_t level) {
  DungeonData* d = GetStatusData(dungeonType);
  if (d == nullptr) return nullptr;
  NumeralEx hp, attack, bossHp, bossAttack;
  GetStrengRate(d->GetStageId(level), hp, attack, bossHp, bossAttack);
  const WaveKinds kinds = KindsOf(dungeonType);
  std::vector<EnemyGroupData> groups;
  const Data::DungeonContentMasterData* content = d->GetContentData(level);
  if (content == nullptr) platform::engine::Log::Error("dungeon: no content for level " + std::to_string(level));
  // Without content the record is still made, with no groups and an empty background name.
  if (content != nullptr) {
    for (const auto& g : content->Group()) groups.emplace_back(g.EnemyAppearanceDataList(), kinds.normal, kinds.grade, false);
    if (!content->BossGroup().EnemyAppearanceDataList().empty()) {
      // The same setting decides the boss group's grade and the group's last argument.
      const bool direction = d->IsBossDirection();
      groups.emplace_back(content->BossGroup().EnemyAppearanceDataList(), kinds.boss,
                          direction ? EnemyGrade::Boss : EnemyGrade::Normal, direction);
      if (!KeepsBossField(dungeonType)) groups.back().SetBossFieldFlag(false);
    }
  }
  auto record = std::make_unique<DungeonBattleStageData>(
      dungeonType, std::move(groups), content != nullptr ? content->BackgroundFileName() : std::string(),
      d->DungeonName(), level, hp, attack, d->BattleTime() + addDungeonBattleTime_, bossHp, bossAttack);
  // Must follow the construction: the groups were moved into the record, and the callbacks have to
  // be attached to the copies it holds.
  SetDefeatReward(*record, level);
  return record;
}

// Attaches callbacks to the record's groups so that damage dealt builds up the partial reward, the
// highest damage and the single-blow state. Which groups are followed, and what an enemy is worth,
// depends on the dungeon.
void DungeonDataController::SetDefeatReward(DungeonBattleStageData& record, int32_t level) {
  const DungeonType type = record.GetDungeonType();
  auto& groups = const_cast<std::vector<EnemyGroupData>&>(record.GroupList());
  // Counts the enemies in the groups of one type. firstOnly stops after the first such group, to
  // match the gold dungeon, which follows only that group.
  auto countOf = [&](EnemyType enemyType, bool firstOnly) {
    int64_t n = 0;
    for (const auto& g : groups) {
      if (g.EnemyType() != enemyType) continue;
      for (const auto& row : g.EnemyAppearanceDataList()) n += row.EnemyCount();
      if (firstOnly) break;
    }
    return n;
  };
  // The record outlives no enemy's callbacks unnoticed: they hold this token weakly.
  std::weak_ptr<bool> alive = record.AliveToken();
  DungeonBattleStageData* rec = &record;

  auto track = [alive, rec](EnemyGroupData& group, NumeralEx perEnemy, bool pays) {
    group.OnSummonEnemyCallback.Add([alive, rec, perEnemy, pays](ISummonedEnemy& enemy) {
      if (alive.expired()) return;
      size_t slot = 0;
      if (pays) {
        // Each paying enemy gets its own slot, remembered by index because the list can move in
        // memory as more enemies appear.
        slot = rec->GetTracking().rewardSlots.size();
        rec->GetTracking().rewardSlots.emplace_back(0);
      }
      // One flag per enemy, shared with its damage listener, to tell the first hit from later
      // ones.
      auto first = std::make_shared<bool>(true);
      ISummonedEnemy* unit = &enemy;
      enemy.AddReceaveDamageListener([alive, rec, perEnemy, pays, slot, first, unit](const NumeralEx& damage) {
        if (alive.expired()) return;
        if (pays) {
          const float lost = std::clamp(1.0f - unit->SummonedHitPointRate(), 0.0f, 1.0f);
          auto& slots = rec->GetTracking().rewardSlots;
          // Set, not added, from the total health lost: an enemy worth 100 that drops to 75
          // percent and then to 50 percent yields 25 and then 50, so repeated hits are not counted
          // twice.
          slots[slot] = perEnemy * lost;
          NumeralEx sum(0);
          for (const auto& s : slots) sum = sum + s;
          // Rounded down once over the whole sum, so the fractions of single enemies are not lost:
          // two slots of 2.5 give 5.
          rec->SetRewardValue(NumeralEx::Floor(sum));
        }
        rec->SetMaxDamage(damage);
        // A second hit on the same enemy ends the single-blow state of the whole battle, which
        // rules out the level jump in DungeonBattleClear.
        if (*first)
          *first = false;
        else
          rec->NotSingleBlow();
      });
    });
  };

  switch (type) {
    case DungeonType::GoldDungeon: {
      const int64_t n = countOf(EnemyType::GoldDungeonRock, true);
      // The defeat share of the full reward is split evenly over the rocks of the first rock
      // group; the walls pay nothing. A count of zero is caught before the division.
      const NumeralEx per = n > 0 ? GetGoldRewardValue(level) * (DefeatRewardRate / static_cast<float>(n)) : NumeralEx(0);
      for (auto& g : groups)
        if (g.EnemyType() == EnemyType::GoldDungeonRock) {
          track(g, per, true);
          break;
        }
      break;
    }
    case DungeonType::MatatabiDungeon:
    case DungeonType::TreasureDungeon: {
      const bool mat = type == DungeonType::MatatabiDungeon;
      const EnemyType small = mat ? EnemyType::MatatabiDungeon : EnemyType::TreasureDungeon;
      const EnemyType boss = mat ? EnemyType::MatatabiDungeonBoss : EnemyType::TreasureDungeonBoss;
      // The small enemies' part of the defeat reward; the bosses get the rest. If that reward is
      // 1000 in the matatabi dungeon, ten small enemies bring 30 each and a single boss 700. If
      // one kind is absent, its part is not passed to the other.
      const double smallShare = mat ? 0.3 : 0.1;
      const NumeralEx value = mat ? GetMatatabiRewardValue(level) : GetItemValue(DungeonType::TreasureDungeon, level);
      const int64_t n = countOf(small, false), b = countOf(boss, false);
      const NumeralEx perSmall =
          n > 0 ? value * static_cast<double>(DefeatRewardRate / static_cast<float>(n)) * smallShare : NumeralEx(0);
      const NumeralEx perBoss =
          b > 0 ? value * static_cast<double>(DefeatRewardRate / static_cast<float>(b)) * (1.0 - smallShare)
                : NumeralEx(0);
      for (auto& g : groups) track(g, g.EnemyType() == small ? perSmall : perBoss, true);
      break;
    }
    case DungeonType::BossRushDungeon:
      // Pays nothing, but the highest damage and the single-blow state are still needed for the
      // level jump.
      for (auto& g : groups) track(g, NumeralEx(0), false);
      break;
    case DungeonType::ChallengeDungeon: {
      DungeonData* challenge = GetStatusData(DungeonType::ChallengeDungeon);
      for (auto& g : groups) {
        if (g.EnemyType() != EnemyType::Challenge) continue;
        track(g, NumeralEx(0), false);
        g.OnSummonEnemyCallback.Add([alive, rec, challenge](ISummonedEnemy& enemy) {
          // Acts for the first challenge boss of the record; further ones are ignored, so they
          // cannot set the selection back to 1.
          if (alive.expired() || challenge == nullptr || rec->GetTracking().hasChallengeBoss) return;
          rec->GetTracking().hasChallengeBoss = true;
          challenge->SetSelection(1);
          // The selection follows the level reported by the enemy, so a report of 7 selects level
          // 8 if the cap allows it.
          enemy.AddChallengeLevelListener([challenge](int32_t level) { challenge->SetSelection(level + 1); });
        });
        break;
      }
      break;
    }
    default: break;
  }
}

// Books a won battle and returns true if it jumped levels. A jump needs the active status, a
// single-blow win and a selected level that was not cleared before; the challenge and
// previous-life dungeons are excluded.
bool DungeonDataController::DungeonBattleClear(DungeonBattleStageData& record) {
  DungeonData* d = GetStatusData(record.GetDungeonType());
  if (d == nullptr) return false;
  const DungeonType type = record.GetDungeonType();
  if (type != DungeonType::ChallengeDungeon && type != DungeonType::PreviousLifeDungeon &&
      dungeonJumpData_ != nullptr && dungeonJumpData_->IsActive() && record.IsSingleBlow() &&
      d->SelectLevel() > d->ClearMaxLevel()) {
    const int32_t select = d->SelectLevel();
    int32_t level = select;
    // Tries up to four levels above the selected one and stops at the first whose boss needs more
    // than the highest damage. From level 5 with 900 damage and needs of 500, 800 and 1000, the
    // result is level 7.
    while (level < select + 4 && level < d->MaxLevel()) {
      const NumeralEx need =
          stageDataController_ != nullptr
              ? stageDataController_->GetBattleStageStatusData(d->GetStageId(level + 1)).BossHitPointRate
              : NumeralEx(0);
      if (record.MaxDamage() >= need)
        ++level;
      else
        break;
    }
    // If not even the next level was within reach, the battle counts as an ordinary clear of the
    // selected level.
    if (level > select) {
      d->DungeonJump(level);
      return true;
    }
  }
  d->DungeonClear(1);
  return false;
}

}  // namespace Orvane
