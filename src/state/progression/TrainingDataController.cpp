/*
 * Keeps the hero's trainings, the timers of those now running and the rates that scale both.
 * Initialize joins master rows with the save, links each training to its source and rebuilds the
 * timers; after that the screen starts, shortens and completes trainings by id. A timer that runs
 * out reports through OnChangeStatus but raises no level: that takes a call to TrainingComplete.
 * Status changes reach the records and trainings through SetTrainingTimeRate and SetProteinRate.
 * Setters mark the controller dirty, and SaveTrainingData writes to the store when that mark is
 * set.
 */
#include "state/progression/TrainingDataController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Localization.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "platform/random/Random.h"
#include "services/NotificationManager.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace Store = Data::DataStore::Training;

namespace {

// A null status counts as inactive, so the rate and count getters also work before Initialize has
// fetched the statuses.
bool Active(const SpecialStatusData* status) { return status != nullptr && status->IsActive(); }

// Casting a float outside the int64 range, or NaN, is undefined in C++, so NaN becomes 0 and large
// values stop at the limits. The bound 9.2e18 lies just under 2^63, about 9.22e18.
int64_t FloorToInt64(float value) {
  const float f = std::floor(value);
  if (std::isnan(f)) return 0;
  if (f >= 9.2e18f) return std::numeric_limits<int64_t>::max();
  if (f <= -9.2e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(f);
}

}  // namespace

// Keeps a pointer to the master row, not a copy, so the row has to outlive the training. The
// infinite case skips the cap because its maximum is -1, which would otherwise pull every level
// down.
TrainingData::TrainingData(const Data::TrainingMasterData& master, Data::TrainingSaveData save)
    : master_(&master), save_(std::move(save)) {
  // A maximum lowered since the save holds the level at the new maximum.
  if (!IsInfinite() && save_.Level() > MaxLevel()) save_.SetLevel(MaxLevel());
  if (save_.Level() < 0) save_.SetLevel(0);
  SkillData::Initialize();
}

// Level 1 gives the bare base value and each further level adds one rise: base 5 and rise 2 give 5
// + 2 * 2 = 9 at level 3.
float TrainingData::Value() const {
  if (Level() <= 0) return 0.0f;
  return master_->BaseValue() + master_->RisingValue() * static_cast<float>(Level() - 1);
}

// The comparison is >= because ReincarnationLevelUp can lift a level past the maximum. The int32
// limit ends even an infinite training, which keeps the + 1 in LevelUp from overflowing.
bool TrainingData::IsMaxLevel() const {
  return (!IsInfinite() && Level() >= MaxLevel()) || Level() == std::numeric_limits<int32_t>::max();
}

// The price grows with the current level and is rounded down after the discount. Base 100, rise 5
// and level 1 make 105; at rate 0.7 that is 73.5, so 73. The sum is done in 64 bits before the
// rate applies.
int64_t TrainingData::ProteinCount() const {
  const int64_t base =
      static_cast<int64_t>(master_->BaseItemCount()) + static_cast<int64_t>(master_->RisingItemCount()) * Level();
  return FloorToInt64(proteinRate_ * static_cast<float>(base));
}

// Grows linearly with the level to reach: a base of 600 takes 600 s from level 0 and 1800 s from
// level 2.
int64_t TrainingData::TrainingTime() const {
  return static_cast<int64_t>(master_->BaseTrainingTime()) * (static_cast<int64_t>(Level()) + 1);
}

// A training without a source is a root and open from the start. Others wait for their source to
// reach its maximum, unless they already have a level or were forced open.
bool TrainingData::IsOpen() const { return source_ == nullptr || source_->IsMaxLevel() || IsForceOpen(); }

// At the maximum nothing changes and no callback runs.
void TrainingData::LevelUp() {
  if (IsMaxLevel()) return;
  save_.SetLevel(Level() + 1);
  OnLevelUpCallback.Invoke();
}

// The sum is made in 64 bits and clamped to 0 and the int32 limit, so a large or negative
// `addLevel` cannot wrap. The forced-open mark is only ever added here: passing false leaves an
// earlier true in place.
void TrainingData::ReincarnationLevelUp(int32_t addLevel, bool isForceOpen) {
  const int64_t level = static_cast<int64_t>(Level()) + addLevel;
  save_.SetLevel(static_cast<int32_t>(std::clamp<int64_t>(level, 0, std::numeric_limits<int32_t>::max())));
  save_.SetIsForceOpen(save_.IsForceOpen() || isForceOpen);
  OnLevelUpCallback.Invoke();
}

// Once the requirement is met the stored level freezes and later calls return at once, so
// OnClearHeroLevel fires at most once. With a need of 10, levels 8, 12 and 15 fire it at 12, and
// 12 stays stored.
void TrainingData::SetHeroLevel(int32_t heroLevel) {
  if (heroLevel_ >= NeedHeroLevel()) return;
  heroLevel_ = heroLevel;
  if (heroLevel_ >= NeedHeroLevel()) OnClearHeroLevel.Invoke();
  CheckOpen();
}

// Keeps no record of having fired: each call on an active training invokes OnOpen again, so
// handlers must bear repeats.
void TrainingData::CheckOpen() {
  if (IsActive()) OnOpen.Invoke();
}

// A training that is already open does not listen to its source, since the source's level can no
// longer matter to it. A closed one checks again on each level the source gains.
void TrainingData::SetSourceData(TrainingData* source) {
  source_ = source;
  if (source_ == nullptr || IsOpen()) return;
  // Trainings live and die together in their controller's list.
  source_->OnLevelUpCallback += [this] { CheckOpen(); };
}

// The value one level down, with level 1 and below giving 0. Base 5 and rise 2 at level 3 give 5 +
// 2 * 1 = 7.
float TrainingData::GetLastValue() const {
  if (Level() <= 1) return 0.0f;
  return master_->BaseValue() + master_->RisingValue() * static_cast<float>(Level() - 2);
}

// At the maximum there is no next level, so the current value is returned; at level 0 the result
// is the base value.
float TrainingData::GetNextValue() const {
  if (IsMaxLevel()) return Value();
  return master_->BaseValue() + master_->RisingValue() * static_cast<float>(Level());
}

// Closed form of adding the undiscounted price of each level from 0 to `level` - 1. Base 100, rise
// 50 and level 3 give 3 * 100 + 3 * 50 = 450, the same as 100 + 150 + 200. Doubles keep the
// products from overflowing an integer.
Utility::NumeralEx TrainingData::GetUseProtein(int32_t level) const {
  const double l = level;
  const double steps = std::floor(l * 0.5 * (l - 1));
  return Utility::NumeralEx(l * master_->BaseItemCount()) + Utility::NumeralEx(steps * master_->RisingItemCount());
}

TrainingTimeData::TrainingTimeData(int32_t id, int64_t startTime, int64_t trainingTime, float trainingTimeRate,
                                   int64_t addTime)
    : id_(id), startTime_(startTime), trainingTime_(trainingTime), trainingTimeRate_(trainingTimeRate),
      addTime_(addTime) {}

// The clock subscription captures `this`, so it must end before the record does.
TrainingTimeData::~TrainingTimeData() { StopWatch(); }

int64_t TrainingTimeData::TrainingNowTime() const { return StateServices::Now() + addTime_; }

// Only the duration passes through float; the start is added as an integer, because a float cannot
// hold large second counts exactly. Start 1000, duration 3600 and rate 0.8 end at 1000 + 2880 =
// 3880.
int64_t TrainingTimeData::EndTime() const {
  const float scaled = trainingTimeRate_ * static_cast<float>(trainingTime_);
  return startTime_ + FloorToInt64(scaled);
}

// A begun minute counts whole: 60 s left cost 10 gems, 61 s cost 20.
int64_t TrainingTimeData::UseGemCount() const {
  const int64_t left = TrainingRemainingTime();
  if (left <= 0) return 0;
  return (left / 60 + (left % 60 != 0 ? 1 : 0)) * 10;
}

// If this pushes the record past its end, the watch already running notices at the next clock
// change and then fires OnComplete; nothing fires inside this call.
void TrainingTimeData::TrainingShort(int64_t time) {
  addTime_ += time;
  Watch();
}

// A duration of 0 puts the end at the start time whatever the rate. GetSaveData stores that 0, so
// the record is still ended after a reload.
void TrainingTimeData::TrainingCompleteShort() {
  trainingTime_ = 0;
  Watch();
}

void TrainingTimeData::SetTrainingTimeRate(float rate) {
  trainingTimeRate_ = rate;
  Watch();
}

// The rate is left out on purpose of the data: Initialize works it out again from the statuses
// active at load.
Data::TrainingTimeSaveData TrainingTimeData::GetSaveData() const {
  Data::TrainingTimeSaveData save;
  save.SetId(id_);
  save.SetStartTime(startTime_);
  save.SetTrainingTime(trainingTime_);
  save.SetAddTime(addTime_);
  return save;
}

// `watch_` is emptied before the subscription is let go, so a second call finds nothing to do. If
// the shared set does not hold the subscription, it is disposed here instead.
void TrainingTimeData::StopWatch() {
  if (!watch_) return;
  platform::async::DisposablePtr watch = std::move(watch_);
  watch_ = nullptr;
  if (!Utility::Timer::SubscriptionSet().Remove(watch)) watch->Dispose();
}

void TrainingTimeData::Watch() {
  // A rate change can move the end back past now, so a record that ended may need
  // watching again.
  if (watch_ || IsEndTraining()) return;
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return;
  // Skipping the current value keeps the handler from running inside Subscribe, before `watch_`
  // has been assigned.
  watch_ = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this](const int64_t&) {
    if (!IsEndTraining()) return;
    // Stopping first means one watch reports the end once, and OnComplete handlers already see
    // IsWatching() as false.
    StopWatch();
    OnComplete.Invoke();
  });
  // The watch ends with the scene's timers; the next scene rebuilds it from the save.
  Utility::Timer::SubscriptionSet().Add(watch_);
}

TrainingDataController::TrainingDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "TrainingDataController");
}

TrainingDataController::~TrainingDataController() { *alive_ = false; }

// The order matters. The statuses come first because the rates read them, and the trainings must
// all exist before sources are looked up by id. Records are rebuilt with the current time rate,
// and the notifications come last because they are made from those records.
void TrainingDataController::Initialize(UserStatusManager& userStatusManager,
                                        HeroStatusController& heroStatusController,
                                        ItemStatusController& itemStatusController, SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "TrainingDataController");
  // 1.
  skillManager_ = &skillManager;
  trainingTimeShortingData1_ = userStatusManager.GetData(SpecialStatusType::TrainingTimeShorting1);
  trainingTimeShortingData2_ = userStatusManager.GetData(SpecialStatusType::TrainingTimeShorting2);
  proteinDiscountStatusData1_ = userStatusManager.GetData(SpecialStatusType::ProteinDiscount1);
  proteinDiscountStatusData2_ = userStatusManager.GetData(SpecialStatusType::ProteinDiscount2);
  trainingAdCountUpData_ = userStatusManager.GetData(SpecialStatusType::TrainingAdCountUp);
  parallelTrainingData_ = userStatusManager.GetData(SpecialStatusType::ParallelTraining);
  std::weak_ptr<bool> alive = alive_;
  // Wraps a member function for callbacks stored in statuses and items, which may outlive this
  // controller; after destruction the wrapper does nothing.
  auto guarded = [this, alive](void (TrainingDataController::*step)()) {
    return [this, alive, step] {
      if (auto held = alive.lock(); held && *held) (this->*step)();
    };
  };

  // 2.
  trainingDataList_.clear();
  trainingTimeDataList_.clear();
  if (const auto* master = PlayerDataManager::MasterData()) {
    const std::vector<Data::TrainingSaveData> saved = Store::LoadTrainingData();
    for (const auto& row : master->TrainingMasterDataList()) {
      // The master list decides what exists: a row without a save starts at level 0, and a saved
      // row without a master row is not carried over.
      const auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s.Id() == row.Id(); });
      Data::TrainingSaveData save;
      if (it != saved.end()) {
        save = *it;
      } else {
        save.SetId(row.Id());
        save.SetLevel(0);
      }
      // Growing a deque at its end leaves its elements in place, so pointers to trainings and
      // handlers that capture them stay valid.
      TrainingData& training = trainingDataList_.emplace_back(row, std::move(save));
      training.SetHeroLevel(heroStatusController.HeroLevel());
      // No alive check is needed here, since the trainings belong to this controller.
      training.OnLevelUpCallback += [this] {
        if (skillManager_ != nullptr) skillManager_->SkillUpdate();
      };
    }
  }
  // 3.
  for (TrainingData& training : trainingDataList_) training.SetSourceData(GetTrainingData(training.ConnectId()));
  // 4.
  HeroStatusController* hero = &heroStatusController;
  heroStatusController.OnHeroLevelUpCallback += [this, alive, hero] {
    if (auto held = alive.lock(); !held || !*held) return;
    for (TrainingData& training : trainingDataList_) training.SetHeroLevel(hero->HeroLevel());
  };
  // 5.
  for (const Data::TrainingTimeSaveData& row : Store::LoadTrainingTimeDataList())
    trainingTimeDataList_.push_back(
        GetTrainingTimeData(row.Id(), row.StartTime(), row.TrainingTime(), TrainingTimeRate(), row.AddTime()));
  // 6.
  trainingShortCount_ = Store::LoadTrainingShortCount();
  // The cast picks the overload without arguments, as SetTrainingTimeRate also has one that takes
  // a rate.
  for (SpecialStatusData* status : {trainingTimeShortingData1_, trainingTimeShortingData2_})
    if (status != nullptr)
      status->OnChangeActive() += guarded(static_cast<void (TrainingDataController::*)()>(
          &TrainingDataController::SetTrainingTimeRate));
  for (SpecialStatusData* status : {proteinDiscountStatusData1_, proteinDiscountStatusData2_})
    if (status != nullptr) status->OnChangeActive() += guarded(&TrainingDataController::SetProteinRate);
  // The handlers above run on later changes, so the rate of statuses already active is applied
  // once by hand.
  SetProteinRate();
  scrollScale_ = Store::LoadTrainingScrollScale();
  skillManager.SetSkillData(*this);
  skillManager.AddSkillEquip(0);
  // 7.
  isOpenTraining_ = Store::LoadOpenTrainingFlag();
  // Training opens with the first protein: at once if some is held, otherwise when the quantity
  // changes. OpenTraining ignores calls after the first, so the handler can stay attached.
  if (!isOpenTraining_) {
    if (ItemStatusData* protein = itemStatusController.GetItemStatusData(ItemType::Protein)) {
      if (protein->Quantity() > 0.0)
        OpenTraining();
      else
        protein->OnChangeGameQuantityCallback += guarded(&TrainingDataController::OpenTraining);
    }
  }
  // 8.
  SetTrainingNotification();
}

// The pointers lead into the training list and hold until Initialize clears it.
std::vector<const SkillData*> TrainingDataController::SkillDataList() const {
  std::vector<const SkillData*> list;
  for (const TrainingData& training : trainingDataList_) list.push_back(&training);
  return list;
}

// Returns null for an unknown id; in Initialize that is how a training whose ConnectId matches
// none becomes a root.
TrainingData* TrainingDataController::GetTrainingData(int32_t id) {
  for (TrainingData& training : trainingDataList_)
    if (training.Id() == id) return &training;
  return nullptr;
}

TrainingTimeData* TrainingDataController::GetRunningTraining(int32_t id) {
  for (const auto& record : trainingTimeDataList_)
    if (record->Id() == id) return record.get();
  return nullptr;
}

int32_t TrainingDataController::ParallelTrainingCount() const { return Active(parallelTrainingData_) ? 2 : 1; }

int32_t TrainingDataController::MaxShortingCount() const {
  return OneDayTrainingShortCount + (Active(trainingAdCountUpData_) ? 1 : 0);
}

// The second rate replaces the first instead of multiplying it: both statuses with a skill rate of
// 0.9 give 0.6 * 0.9 = 0.54.
float TrainingDataController::TrainingTimeRate() const {
  float s = 1.0f;
  // The second status counts only on top of the first.
  if (Active(trainingTimeShortingData1_)) s = Active(trainingTimeShortingData2_) ? TimeShortingRate2 : TimeShortingRate1;
  return s * trainingTimeRate_;
}

// Without the first status the second has no effect; with both, the price falls to 0.3, not 0.7 *
// 0.3.
float TrainingDataController::ProteinRate() const {
  if (!Active(proteinDiscountStatusData1_)) return 1.0f;
  return Active(proteinDiscountStatusData2_) ? ProteinRate2 : ProteinRate1;
}

// OnComplete is attached before Watch starts. A record that has already ended gets no watch and so
// never fires it; its state has to be read with IsEndTraining.
std::unique_ptr<TrainingTimeData> TrainingDataController::GetTrainingTimeData(int32_t id, int64_t startTime,
                                                                              int64_t trainingTime,
                                                                              float trainingTimeRate, int64_t addTime) {
  auto record = std::make_unique<TrainingTimeData>(id, startTime, trainingTime, trainingTimeRate, addTime);
  // The record dies before this controller does.
  record->OnComplete += [this] { OnChangeStatus.Invoke(); };
  record->Watch();
  return record;
}

void TrainingDataController::Changed() {
  SetTrainingNotification();
  Dirty();
  OnChangeStatus.Invoke();
}

// The duration is fixed from the level at the start, while the rate may still change during the
// run.
void TrainingDataController::StartTraining(int32_t id) {
  TrainingData* training = GetTrainingData(id);
  if (training == nullptr) return;
  trainingTimeDataList_.push_back(
      GetTrainingTimeData(id, StateServices::Now(), training->TrainingTime(), TrainingTimeRate(), 0));
  Changed();
}

// The use is counted only when a running record is found. The daily limit is not tested here;
// MaxShortingCount gives it to the caller.
void TrainingDataController::TrainingShort(int32_t id) {
  TrainingTimeData* record = GetRunningTraining(id);
  if (record == nullptr) return;
  ++trainingShortCount_;
  record->TrainingShort(TrainingShortening);
  Changed();
}

// Takes no gems itself. UseGemCount falls to 0 once the record has ended, so a caller must read
// the cost before this call.
void TrainingDataController::TrainingCompleteShort(int32_t id) {
  TrainingTimeData* record = GetRunningTraining(id);
  if (record == nullptr) return;
  record->TrainingCompleteShort();
  Changed();
}

// Does nothing until the timer has ended. The level rises while the record is still listed, so
// level-up handlers see the training as running. The record is then erased by address, after which
// `record` must not be used.
void TrainingDataController::TrainingComplete(int32_t id) {
  TrainingTimeData* record = GetRunningTraining(id);
  if (record == nullptr || !record->IsEndTraining()) return;
  Dirty();
  TrainingData* training = GetTrainingData(id);
  if (training == nullptr) return;
  training->LevelUp();
  std::erase_if(trainingTimeDataList_, [record](const auto& r) { return r.get() == record; });
  SetTrainingNotification();
  OnChangeStatus.Invoke();
}

// True if at least one idle, active training below its maximum is affordable; holding exactly the
// price is enough. Free slots are not considered, so it can be true while IsMaxTraining() is too.
bool TrainingDataController::IsPossibleTraining(const ItemStatusData* protein) const {
  if (protein == nullptr) return false;
  const Utility::IReadOnlyNumeralEx& held = protein->Quantity();
  return std::any_of(trainingDataList_.begin(), trainingDataList_.end(), [&](const TrainingData& training) {
    const bool running = std::any_of(trainingTimeDataList_.begin(), trainingTimeDataList_.end(),
                                     [&](const auto& r) { return r->Id() == training.Id(); });
    return !running && training.IsActive() && !training.IsMaxLevel() &&
           held >= training.ProteinCount();
  });
}

void TrainingDataController::SetTrainingTimeRate(float rate) {
  if (rate == trainingTimeRate_) return;
  trainingTimeRate_ = rate;
  SetTrainingTimeRate();
}

// A new rate moves the end of every running record, so the notifications are scheduled again.
// Nothing is marked dirty, as the rate is not part of the save.
void TrainingDataController::SetTrainingTimeRate() {
  const float rate = TrainingTimeRate();
  for (const auto& record : trainingTimeDataList_) record->SetTrainingTimeRate(rate);
  SetTrainingNotification();
  OnChangeTrainingTimeRate.Invoke();
}

void TrainingDataController::SetProteinRate() {
  const float rate = ProteinRate();
  for (TrainingData& training : trainingDataList_) training.SetProteinRate(rate);
  OnChangeProteinRate.Invoke();
}

void TrainingDataController::OpenTraining() {
  if (isOpenTraining_) return;
  isOpenTraining_ = true;
  Dirty();
  OnOpenTraining.Invoke();
}

// Removes the old notifications and schedules one for each record still running, with its
// remaining seconds as the delay. It must run after each change to the list or to an end time. The
// list position serves as the number, so skipped records leave gaps.
void TrainingDataController::SetTrainingNotification() {
  NotificationManager* notification = StateServices::Notification();
  if (notification == nullptr) return;
  notification->DeleteTypeLocalNotification(NoticeType::TrainingComplete);
  for (std::size_t i = 0; i < trainingTimeDataList_.size(); ++i) {
    const TrainingTimeData& record = *trainingTimeDataList_[i];
    if (record.IsEndTraining()) continue;
    const std::string key = "Training" + std::to_string(platform::random::App().Range(0, 3)) + "_Message";
    notification->AddLocalNotification(NoticeType::TrainingComplete, static_cast<int32_t>(i),
                                       ScriptLocalization::Notification::Training_Title(),
                                       Localization::GetText(LocalizeSheet::Notification, key),
                                       record.TrainingRemainingTime());
  }
}

void TrainingDataController::ResetTrainingShortCount() {
  trainingShortCount_ = 0;
  Dirty();
}

void TrainingDataController::SetScrollScale(float scale) {
  scrollScale_ = scale;
  Dirty();
}

// Without the dirty mark nothing is written. Changes made directly on a TrainingData, such as
// ReincarnationLevelUp, do not set it, so their caller has to call Dirty(). The mark is cleared
// after the last write.
void TrainingDataController::SaveTrainingData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "TrainingDataController");
  if (!isDirty_) return;
  Store::SaveOpenTrainingFlag(isOpenTraining_);
  std::vector<Data::TrainingSaveData> rows;
  for (const TrainingData& training : trainingDataList_) rows.push_back(training.TrainingSaveData());
  Store::SaveTrainingData(rows);
  std::vector<Data::TrainingTimeSaveData> records;
  for (const auto& record : trainingTimeDataList_) records.push_back(record->GetSaveData());
  Store::SaveTrainingTimeData(records);
  Store::SaveTrainingShortCount(trainingShortCount_);
  Store::SaveTrainingScrollScale(scrollScale_);
  isDirty_ = false;
}

}  // namespace Orvane
