/*
 * Keeps a season's points, rank, claims and quests in memory and writes them back on request.
 * Initialize loads the saved state, compares its token with the season record in temporary
 * storage, and builds the quest list only for a season still running. Changes to saved state mark
 * the controller dirty, and SavePassData skips the write otherwise. Points are held as two totals,
 * a real one that is saved and a game one that drives the gauge and its events, and a rank-up
 * needs both. A clock subscription raises OnPassEnd once the end time is reached.
 */
#include "state/player/PassController.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <limits>

#include "core/Define.h"
#include "core/Localization.h"
#include "core/TemporaryDataStorage.h"
#include "core/Timer.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "services/NotificationManager.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace Store = Data::DataStore::Pass;

namespace {

// Sums are made in 64 bits and pinned here, so a total of 2147483640 plus 10 stays at 2147483647
// instead of wrapping to a negative number.
int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Draws up to `count` different quests, each of the remaining ones equally likely.
void ActivateRandom(std::vector<PassQuestData*> pool, int32_t count) {
  // The pool is this function's own copy, so erasing from it leaves the caller's list alone.
  // Erasing the drawn entry is what keeps the picks different: with 3 quests and a count of 4, the
  // loop stops after the third.
  platform::random::Generator& random = platform::random::App();
  for (int32_t n = 0; n < count && !pool.empty(); ++n) {
    const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(pool.size())));
    pool[pick]->SetActive(true);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

}  // namespace

// The claimable state is compared before and after, so its event fires only on a real flip, for
// instance when a quest needing 10 goes from 9 to 10, but not from 10 to 11.
void PassQuestData::SetValue(int32_t value) {
  const bool was = IsPossibleGetReward();
  save_.SetValue(std::min(value, MaxValue));
  OnValueChenge.Invoke();
  if (IsPossibleGetReward() != was) OnChangePossibleGetReward.Invoke();
}

bool PassQuestData::GetReward() {
  if (!IsPossibleGetReward()) return false;
  // The claim is recorded before the events run, so a handler that calls GetReward again gets
  // false. The points themselves are not added here.
  save_.SetIsReceive(true);
  OnGetReward.Invoke();
  OnChangePossibleGetReward.Invoke();
  return true;
}

void PassQuestData::Reset() {
  save_.SetValue(0);
  save_.SetIsReceive(false);
  save_.SetIsActive(false);
  OnValueChenge.Invoke();
  OnChangePossibleGetReward.Invoke();
}

void PassQuestData::SetActive(bool isActive) {
  save_.SetIsActive(isActive);
  OnValueChenge.Invoke();
}

SeasonPointStatusData::SeasonPointStatusData(PassController& /*pass*/) {
  // Without a resource manager the icon stays null, and IconSprite returns that null.
  if (ResourceManager* resources = AppRootResource())
    iconSprite_ = resources->GetExceptionIconItem(ResourceManager::SeasonPointFileName);
}

std::string SeasonPointStatusData::Name() const { return ScriptLocalization::Pass::SeasonPoint(); }
std::string SeasonPointStatusData::Description() const { return ScriptLocalization::Pass::SeasonPointDescription(); }

PassController::PassController() { StateOrderLog::Record(StateOrderLog::Step::Create, "PassController"); }

PassController::~PassController() { StopEndWatch(); }

// Rank 1 starts at 0, rank 2 at 75 and rank 5 at 300. The product is 64-bit, so a high rank can't
// overflow it.
int64_t PassController::RankStartPoint(int32_t rank) { return int64_t{RankUpNeedPoint} * (int64_t{rank} - 1); }

// The end time itself already counts as ended.
bool PassController::IsEnd() const { return !hasSeason_ || StateServices::Now() >= passHeldData_.endTime; }

void PassController::Initialize(QuestDataController& questDataController, SpecialStatusData* premiumPassStatusData) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "PassController");
  // Read before anything is saved: the save on a token change below runs while questView_ is still
  // empty and writes an empty quest list.
  const std::vector<Data::PassQuestSaveData> savedQuests = Store::LoadPassQuestDataList();
  realTotalPoint_ = gameTotalPoint_ = Store::LoadSeasonPoint();
  // A saved rank below 1 (an old save, or none) starts the track.
  rank_ = std::max(1, Store::LoadSeasonRank());
  receaveList_ = Store::LoadPassReceaveSaveDataList();
  const std::string savedToken = Store::LoadPassTokenTime();
  seasonPointStatusData_ = std::make_unique<SeasonPointStatusData>(*this);

  hasSeason_ = false;
  if (Utility::TemporaryDataStorage* storage = StateServices::Storage();
      storage != nullptr && storage->Exists(TempKey::PassData)) {
    try {
      passHeldData_ = storage->Get<Data::Network::PassHeldData>(TempKey::PassData, {});
      // Set only after Get has returned, so a record of the wrong type leaves the season closed.
      hasSeason_ = true;
    } catch (const std::bad_any_cast&) {
      platform::engine::Log::Error("the stored season record is of another type");
    }
  }
  // Without the server's record the season counts as ended: nothing is reset, so a
  // failed request at the title scene costs the player nothing.
  if (!hasSeason_) {
    platform::engine::Log::Info("no season record: the pass stays closed");
    return;
  }

  if (savedToken != passHeldData_.token) {
    realTotalPoint_ = gameTotalPoint_ = 0;
    rank_ = 1;
    receaveList_.clear();
    // SavePassData returns at once unless the dirty flag is set, so this must come before it.
    Dirty();
    if (premiumPassStatusData != nullptr) premiumPassStatusData->Delete();
    Store::SavePassTokenTime(passHeldData_.token);
    SavePassData();
  }
  // For a season already over, the lists stay empty and maxRank_ stays 0, so RankUp does nothing
  // and no end watch starts.
  if (IsEnd()) return;

  int32_t highest = 0;
  if (const Utility::MasterDataManager* master = PlayerDataManager::MasterData()) {
    for (const Data::PassMasterData& row : master->PassMasterDataList())
      if (row.Id() == passHeldData_.id) passMasterDataList_.push_back(row);
    for (const Data::PassMasterData& row : passMasterDataList_) highest = std::max(highest, row.Rank());
    // With a highest authored rank of 30, the track goes on to rank 80.
    maxRank_ = Clamped(int64_t{highest} + ExtraRanks);
    for (const Data::PassQuestMasterData& row : master->PassQuestMasterDataList()) {
      const auto saved = std::find_if(savedQuests.begin(), savedQuests.end(),
                                      [&row](const Data::PassQuestSaveData& s) { return s.Id() == row.Id(); });
      Data::PassQuestSaveData save;
      if (saved != savedQuests.end()) {
        save = *saved;
      } else {
        save.SetId(row.Id());
        save.SetValue(0);
      }
      passQuestDataList_.push_back(std::make_unique<PassQuestData>(row, save));
      // passQuestDataList_ owns the quests and questView_ only points at them. The pointers
      // survive growth of the list because each quest is its own allocation.
      questView_.push_back(passQuestDataList_.back().get());
      questView_.back()->OnGetReward += [this] { Dirty(); };
      questView_.back()->OnValueChenge += [this] { Dirty(); };
    }
  }
  questDataController.SetQuestProgress(std::vector<IQuestData*>(questView_.begin(), questView_.end()),
                                       QuestDataController::QuestType::Pass);
  SetPassNotification();
  for (const Data::PassMasterData& row : passMasterDataList_) {
    if (row.BackgroundFileName().empty()) continue;
    backgroundFileName_ = row.BackgroundFileName();
    break;
  }
  // The first row offering a guardian wins, and within that row the normal reward goes before the
  // pass reward.
  for (const Data::PassMasterData& row : passMasterDataList_) {
    const bool normal = Define::GetItemKind(row.NormalItemId()) == ItemKind::Guardian;
    if (!normal && Define::GetItemKind(row.PassItemId()) != ItemKind::Guardian) continue;
    guardianRewardData_ = row;
    passGuardianId_ = normal ? row.NormalItemId() : row.PassItemId();
    break;
  }
  if (Utility::UserCommonManager* clock = StateServices::UserCommon()) {
    // The value current at subscription is skipped, so OnPassEnd can't be raised by the act of
    // subscribing.
    endDisposable_ = clock->NowTime().SkipLatestValueOnSubscribe().Subscribe([this](const int64_t&) {
      if (!IsEnd()) return;
      // Stopped before the event, so later clock ticks don't raise it again.
      StopEndWatch();
      OnPassEnd.Invoke();
    });
    // The watch ends with the scene's timers.
    Utility::Timer::SubscriptionSet().Add(endDisposable_);
  }
}

void PassController::StopEndWatch() {
  if (!endDisposable_) return;
  // The member is emptied first, so a nested call returns at the check above, while the local
  // keeps the subscription alive until it is dealt with.
  platform::async::DisposablePtr watch = std::move(endDisposable_);
  endDisposable_ = nullptr;
  if (!Utility::Timer::SubscriptionSet().Remove(watch)) watch->Dispose();
}

void PassController::SavePassData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "PassController");
  if (!isDirty_) return;
  isDirty_ = false;
  std::vector<Data::PassQuestSaveData> quests;
  for (const PassQuestData* q : questView_) quests.push_back(q->PassQuestSaveData());
  Store::SavePassQuestDataList(quests);
  Store::SaveSeasonPoint(realTotalPoint_);
  Store::SaveSeasonRank(rank_);
  Store::SavePassReceaveSaveDataList(receaveList_);
}

void PassController::AddPoint(int32_t point) {
  // The real total goes first because SetPointGame may raise OnPossibleRankUp, and a handler
  // calling RankUp needs both totals up to date. At rank 1 with 70 in each, adding 10 gives 80,
  // past the 75 that rank 2 needs.
  realTotalPoint_ = Clamped(int64_t{realTotalPoint_} + point);
  Dirty();
  SetPointGame(Clamped(int64_t{gameTotalPoint_} + point));
}

void PassController::AddPointReal(int32_t point) {
  realTotalPoint_ = Clamped(int64_t{realTotalPoint_} + point);
  Dirty();
}

void PassController::AddPointGame(int32_t point) { SetPointGame(Clamped(int64_t{gameTotalPoint_} + point)); }

void PassController::SetPointGame(int32_t point) {
  // The game total is not saved, hence no Dirty call; Initialize sets it from the saved real
  // total.
  gameTotalPoint_ = point;
  // Raised on every call while the total suffices, not just when it crosses the threshold.
  if (IsPossibleRankUpGame()) OnPossibleRankUp.Invoke();
  OnAddGameTotalPoint.Invoke();
}

void PassController::SetPointReal(int32_t point) {
  realTotalPoint_ = point;
  Dirty();
}

void PassController::RankUp() {
  // One call climbs one rank: totals of 160 at rank 1 take two calls to reach rank 3, which starts
  // at 150.
  if (!IsPossibleRankUpGame() || !IsPossibleRankUpReal() || rank_ >= maxRank_) return;
  ++rank_;
  Dirty();
  OnRankUp.Invoke();
}

void PassController::ReceaveReward(int32_t rank, bool isPass) {
  Data::PassReceaveSaveData claim;
  claim.SetRank(rank);
  claim.SetIsPass(isPass);
  // Only the claim is recorded. Free and premium rewards of one rank are separate claims, told
  // apart by isPass.
  receaveList_.push_back(claim);
  Dirty();
  OnReceaveReward.Invoke();
}

bool PassController::IsReceaveReward(int32_t rank, bool isPass) const {
  return std::any_of(receaveList_.begin(), receaveList_.end(), [rank, isPass](const Data::PassReceaveSaveData& c) {
    return c.Rank() == rank && c.IsPass() == isPass;
  });
}

void PassController::QuestReset() {
  if (IsEnd()) return;
  std::vector<PassQuestData*> free, premium;
  for (PassQuestData* q : questView_) {
    // Inactive quests are reset too, which clears the previous set before the new draw.
    q->Reset();
    (q->IsPremiumPass() ? premium : free).push_back(q);
  }
  // With fewer quests than a day's set, all of them are active.
  ActivateRandom(free, FreeQuestCount);
  ActivateRandom(premium, PremiumQuestCount);
  Dirty();
}

void PassController::SetPassNotification() {
  NotificationManager* notification = StateServices::Notification();
  if (notification == nullptr) return;
  int64_t next = 0;
  if (Utility::TemporaryDataStorage* storage = StateServices::Storage()) {
    try {
      next = storage->Get<int64_t>(TempKey::NextPassTime, 0);
    } catch (const std::bad_any_cast&) {
      platform::engine::Log::Error("the stored next season time is of another type");
    }
  }
  const int64_t now = StateServices::Now();
  // The draw picks one of three message texts, numbered 0 to 2.
  const std::string message = Localization::GetText(
      LocalizeSheet::Notification, fmt::format("SeasonPass{}_Message", platform::random::App().Range(0, 3)));
  notification->AddLocalNotification(NoticeType::Pass, ScriptLocalization::Notification::SeasonPass_Title(), message,
                                     next - now);
}

void PassController::RequestLevelUpTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) {
  // The bounds of the current rank's gauge: rank 3 runs from 150 to 225.
  lastRequestPoint = RankStartPoint(rank_);
  requestPoint = RankStartPoint(rank_ + 1);
}

}  // namespace Orvane
