/*
 * Builds the player's quests from master and saved rows, runs the beginner programme's clock and
 * writes progress back. Initialize comes first: it pairs the rows, hooks quest events to Dirty()
 * and settles when the programme ends. ReleaseCheckAndSetQuestProgress then sets release flags and
 * binds the quests to their progress. From there changes arrive as quest events, and SaveQuestData
 * collects the rows and stores the lists that differ. The programme's end time is the exception,
 * stored by Initialize at once.
 */
#include "state/player/QuestDataController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Localization.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "services/NotificationManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace Store = Data::DataStore;

namespace {

// Gives the first row with this id, or null when none has it. The pointer aims into rows, so it
// lasts only while that vector stays unchanged.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int32_t id) {
  const auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.Id() == id; });
  return it == rows.end() ? nullptr : &*it;
}

// Sets only what the row types share; the caller still has to set the claim flag or the claim
// count.
template <class Row>
Row NewRow(int32_t id) {
  Row row;
  row.SetId(id);
  row.SetValue(0);
  return row;
}

// Compares in order, so the same rows in another order count as different. Passing both ends makes
// lists of unequal length differ too, without reading past the shorter one.
bool SameRows(const std::vector<Data::DailyQuestSaveData>& a, const std::vector<Data::DailyQuestSaveData>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.Id() == y.Id() && x.Value() == y.Value() && x.IsReceive() == y.IsReceive();
  });
}
bool SameRows(const std::vector<Data::BeginnerQuestSaveData>& a, const std::vector<Data::BeginnerQuestSaveData>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.Id() == y.Id() && x.Value() == y.Value() && x.IsReceive() == y.IsReceive();
  });
}
bool SameRows(const std::vector<Data::RepeatQuestSaveData>& a, const std::vector<Data::RepeatQuestSaveData>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.Id() == y.Id() && x.Value() == y.Value() && x.Count() == y.Count();
  });
}

// Rounds down where plain division cuts toward zero: -7 / 2 gives -3 with a remainder and the
// signs differ, so 1 comes off for -4, while 7 / 2 stays 3. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

QuestDataController::QuestDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "QuestDataController");
}

// The watch's callback holds this, so it has to stop before the object goes.
QuestDataController::~QuestDataController() { StopBeginnerWatch(); }

// Keeps plain pointers to the controllers passed in, so they must outlive their use here. Quests
// are appended to the lists without clearing them, so call it once per object. Without master data
// the lists stay empty, but the programme's end time is still worked out.
void QuestDataController::Initialize(
    UserStatusManager& userStatusManager, HeroStatusController& heroStatusController,
    ComradeStatusController& comradeStatusController, WeaponStatusController& weaponStatusController,
    ArmorStatusController& armorStatusController, SpecialMoveStatusController& specialMoveStatusController,
    TacticsStatusController& tacticsStatusController, HiddenTreasureStatusController& hiddenTreasureStatusController,
    KizunaBoostController& kizunaBoostController, StageDataController& stageDataController,
    DungeonDataController& dungeonDataController, GachaDataController& gachaDataController,
    CanningController& canningController, IEnemyBattleEvents* enemyEvents) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "QuestDataController");
  userStatusManager_ = &userStatusManager;
  heroStatusController_ = &heroStatusController;
  comradeStatusController_ = &comradeStatusController;
  weaponStatusController_ = &weaponStatusController;
  armorStatusController_ = &armorStatusController;
  specialMoveStatusController_ = &specialMoveStatusController;
  tacticsStatusController_ = &tacticsStatusController;
  hiddenTreasureStatusController_ = &hiddenTreasureStatusController;
  kizunaBoostController_ = &kizunaBoostController;
  stageDataController_ = &stageDataController;
  dungeonDataController_ = &dungeonDataController;
  gachaDataController_ = &gachaDataController;
  canningController_ = &canningController;
  enemyEvents_ = enemyEvents;

  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  const std::vector<Data::DailyQuestSaveData> savedDaily = Store::Quest::LoadDailyQuestStatusData();
  const std::vector<Data::RepeatQuestSaveData> savedRepeat = Store::Quest::LoadRepeatQuestStatusData();
  if (master != nullptr) {
    for (const Data::QuestMasterData& row : master->QuestMasterDataList()) {
      IQuestData* quest = nullptr;
      if (row.IsRepeat()) {
        // The master list decides which quests exist: a saved row whose id has left it gets no
        // quest and drops out at the next write of its list.
        const Data::RepeatQuestSaveData* saved = FindRow(savedRepeat, row.Id());
        Data::RepeatQuestSaveData save = saved ? *saved : NewRow<Data::RepeatQuestSaveData>(row.Id());
        if (!saved) save.SetCount(0);
        // The list owns the quest and the view keeps a plain pointer, which stays good as the list
        // grows because the quest itself does not move.
        repeatQuestDataList_.push_back(std::make_unique<RepeatQuestData>(row, save));
        repeatView_.push_back(repeatQuestDataList_.back().get());
        quest = repeatView_.back();
        quest->OnChangePossibleGetReward += [this] { OnRepeatChangePossibleGetReward.Invoke(); };
      } else {
        const Data::DailyQuestSaveData* saved = FindRow(savedDaily, row.Id());
        Data::DailyQuestSaveData save = saved ? *saved : NewRow<Data::DailyQuestSaveData>(row.Id());
        if (!saved) save.SetIsReceive(false);
        dailyQuestDataList_.push_back(std::make_unique<DailyQuestData>(row, save));
        dailyView_.push_back(dailyQuestDataList_.back().get());
        quest = dailyView_.back();
        quest->OnChangePossibleGetReward += [this] { OnDailyChangePossibleGetReward.Invoke(); };
      }
      // A claim does not raise OnValueChenge, even when it lowers a repeat quest's value, so
      // OnGetReward has to call Dirty() too.
      quest->OnGetReward += [this] { Dirty(); };
      quest->OnValueChenge += [this] { Dirty(); };
    }
  }

  // The account's first login day opens the programme.
  const int64_t now = StateServices::Now();
  if (userStatusManager.IsNormalFirstLogin() && userStatusManager.LoginCount() == 1) {
    beginnerQuestEndTime_ = now + BeginnerQuestDays * Utility::UserCommonManager::Day;
    Store::Quest::SaveBeginnerQuestEndTime(beginnerQuestEndTime_);
  } else {
    beginnerQuestEndTime_ = Store::Quest::LoadBeginnerQuestEndTime();
  }
  isBeginnerQuestComplete_ = Store::Quest::LoadBeginnerQuestComplete();
  // A completed programme ends at the next day's first login.
  if (isBeginnerQuestComplete_ && userStatusManager.IsNormalFirstLogin() && !IsBeginnerQuestEnd()) {
    // Zero is earlier than the current time, so IsBeginnerQuestEnd() turns true now, and the
    // stored zero keeps it so on later starts.
    beginnerQuestEndTime_ = 0;
    Store::Quest::SaveBeginnerQuestEndTime(0);
  }
  if (IsBeginnerQuestEnd()) return;

  const std::vector<Data::BeginnerQuestSaveData> savedBeginner = Store::Quest::LoadBeginnerQuestDataList();
  if (master != nullptr) {
    for (const Data::BeginnerQuestMasterData& row : master->BeginnerQuestMasterDataList()) {
      // The day and programme rewards are the beginner screen's own grants.
      if (row.IsAllComplete() || row.IsDaysComplete()) continue;
      const Data::BeginnerQuestSaveData* saved = FindRow(savedBeginner, row.Id());
      Data::BeginnerQuestSaveData save = saved ? *saved : NewRow<Data::BeginnerQuestSaveData>(row.Id());
      if (!saved) save.SetIsReceive(false);
      beginnerQuestDataList_.push_back(std::make_unique<BeginnerQuestData>(row, save));
      beginnerView_.push_back(beginnerQuestDataList_.back().get());
      beginnerView_.back()->OnGetReward += [this] { Dirty(); };
      beginnerView_.back()->OnValueChenge += [this] { Dirty(); };
    }
  }
  WatchBeginnerEnd();
  SetBeginnerQuestNotification();
}

// The member is emptied before the watch is disposed, so a nested call finds nothing to stop. If
// the timer set does not report removing the watch, it is disposed here directly. With no watch
// the call does nothing.
void QuestDataController::StopBeginnerWatch() {
  if (!beginnerQuestDisposable_) return;
  platform::async::DisposablePtr watch = std::move(beginnerQuestDisposable_);
  beginnerQuestDisposable_ = nullptr;
  if (!Utility::Timer::SubscriptionSet().Remove(watch)) watch->Dispose();
}

// Stops an earlier watch first, so this object keeps at most one. With no clock nothing announces
// the end, though IsBeginnerQuestEnd() still answers from the time itself.
void QuestDataController::WatchBeginnerEnd() {
  StopBeginnerWatch();
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return;
  beginnerQuestDisposable_ = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this](const int64_t&) {
    if (!IsBeginnerQuestEnd()) return;
    // Stopped before the event, so later ticks do not announce the end again.
    StopBeginnerWatch();
    OnEndBeginnerQuest.Invoke();
    Dirty();
  });
  // The watch ends with the scene's timers.
  Utility::Timer::SubscriptionSet().Add(beginnerQuestDisposable_);
}

// The end moment itself counts as ended: with an end of 1000, 999 is still inside and 1000 is not.
bool QuestDataController::IsBeginnerQuestEnd() const { return StateServices::Now() >= beginnerQuestEndTime_; }

int32_t QuestDataController::DailyReceiveCount() const {
  return static_cast<int32_t>(
      std::count_if(dailyView_.begin(), dailyView_.end(), [](const DailyQuestData* q) { return q->IsReceive(); }));
}

int64_t QuestDataController::BeginnerReminderTime(int64_t endTime) {
  using U = Utility::UserCommonManager;
  // The date five days before the end, its calendar day's 00:00 and one day on, read
  // on a Japan clock.
  const int64_t date = U::UnixDateTime + endTime - BeginnerReminderDays * U::Day;
  // Moves on to the next midnight: 2.25 days floors to 2 and becomes 3, and exactly 2 also becomes
  // 3. Floor division keeps that true for a negative date. UnixDateTime went in and
  // UnixDateTimeJapan comes off, so the result is shifted by their difference.
  return FloorDiv(date, U::Day) * U::Day + U::Day - U::UnixDateTimeJapan;
}

void QuestDataController::SetBeginnerQuestNotification() {
  if (IsBeginnerQuestEnd() || isBeginnerQuestComplete_) return;
  NotificationManager* notification = StateServices::Notification();
  if (notification == nullptr) return;
  const int64_t now = StateServices::Now();
  const std::string title = ScriptLocalization::Notification::BeginnerQuest_Title();
  const std::string message = Localization::GetText(
      LocalizeSheet::Notification, fmt::format("BeginnerQuest{}_Message", platform::random::App().Range(0, 3)));
  notification->AddLocalNotification(NoticeType::BeginnerQuest, title, message,
                                     BeginnerReminderTime(beginnerQuestEndTime_) - now);
}

// The quests and the end time stay as they are; Initialize closes the programme at a later first
// login. The flag reaches the store through SaveQuestData, which writes it only while the
// programme runs.
void QuestDataController::BeginnerQuestComplete() {
  isBeginnerQuestComplete_ = true;
  Dirty();
}

void QuestDataController::DailyReset() {
  for (DailyQuestData* quest : dailyView_) quest->DailyReset();
  Dirty();
}

void QuestDataController::SaveQuestData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "QuestDataController");
  if (!isDirty_) return;
  // A list the store already holds is not written again, so an unchanged save
  // rewrites no file (the binding rewrites the same values at every start).
  if (!IsBeginnerQuestEnd()) {
    // Skipped after the end: Initialize then builds no beginner quests, and an empty list would
    // overwrite the stored rows.
    std::vector<Data::BeginnerQuestSaveData> beginner;
    for (const BeginnerQuestData* q : beginnerView_) beginner.push_back(q->BeginnerQuestSaveData());
    if (!SameRows(beginner, Store::Quest::LoadBeginnerQuestDataList()))
      Store::Quest::SaveBeginnerQuestDataList(beginner);
    if (Store::Quest::LoadBeginnerQuestComplete() != isBeginnerQuestComplete_)
      Store::Quest::SaveBeginnerQuestComplete(isBeginnerQuestComplete_);
  }
  std::vector<Data::DailyQuestSaveData> daily;
  for (const DailyQuestData* q : dailyView_) daily.push_back(q->DailyQuestSaveData());
  if (!SameRows(daily, Store::Quest::LoadDailyQuestStatusData())) Store::Quest::SaveDailyQuestStatusData(daily);
  std::vector<Data::RepeatQuestSaveData> repeat;
  for (const RepeatQuestData* q : repeatView_) repeat.push_back(q->RepeatQuestSaveData());
  if (!SameRows(repeat, Store::Quest::LoadRepeatQuestStatusData())) Store::Quest::SaveRepeatQuestStatusData(repeat);
  isDirty_ = false;
}

// Call after Initialize, as the views are empty before it. Release flags go first because SetValue
// drops progress on an unreleased daily or repeat quest, so values written by an earlier binding
// would be lost. Beginner quests have no release condition and are bound only while the programme
// runs.
void QuestDataController::ReleaseCheckAndSetQuestProgress(PlayerDataManager& playerDataManager) {
  auto check = [&playerDataManager](auto* quest) {
    const bool released = playerDataManager.IsRelease(quest->ReleaseRequestType(), quest->ReleaseValue());
    quest->SetReleaseFlag(released);
    // The callback keeps a plain pointer to the quest, so the quest must still exist when the
    // release comes.
    if (!released)
      playerDataManager.ReleaseCallback(quest->ReleaseRequestType(), quest->ReleaseValue(),
                                        [quest] { quest->SetReleaseFlag(true); });
  };
  for (DailyQuestData* quest : dailyView_) check(quest);
  for (RepeatQuestData* quest : repeatView_) check(quest);
  SetQuestProgress(std::vector<IQuestData*>(dailyView_.begin(), dailyView_.end()), QuestType::Daily);
  SetQuestProgress(std::vector<IQuestData*>(repeatView_.begin(), repeatView_.end()), QuestType::Repeat);
  if (!IsBeginnerQuestEnd())
    SetQuestProgress(std::vector<IQuestData*>(beginnerView_.begin(), beginnerView_.end()), QuestType::Beginner);
}

// Repeat quests go to CountingBinding, daily and beginner quests to LevelBinding. The type
// argument decides, not the quests themselves, so it must match the list.
void QuestDataController::SetQuestProgress(const std::vector<IQuestData*>& questDataList, QuestType questType) {
  if (questType == QuestType::Repeat) {
    SetRepeatQuestProgress(questDataList);
    return;
  }
  for (IQuestData* quest : questDataList)
    if (quest != nullptr) LevelBinding(*quest);
}

// Null entries are skipped, as they are for the other kinds.
void QuestDataController::SetRepeatQuestProgress(const std::vector<IQuestData*>& questDataList) {
  for (IQuestData* quest : questDataList)
    if (quest != nullptr) CountingBinding(*quest);
}

}  // namespace Orvane
