/*
 * Holds the player's side of the ranking league: class, score, entry, battle counts, shop and the
 * timed doping effect, all saved under one dirty flag. Initialize loads this state, hands the
 * class skills to the skill manager and, when online, asks for the league data. Replies about the
 * league are stamped with the local time, from which the remaining times are counted. When the
 * league's token differs from the player's, ClassUpdate settles the finished term: it works out
 * the next class, sends it, saves the outcome and fetches both records again.
 */
#include "state/progression/RankingBattleDataController.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "core/Define.h"
#include "core/IntegerEx.h"
#include "core/Localization.h"
#include "core/UserCommonManager.h"
#include "net/RankingBattleRestClient.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "services/NotificationManager.h"
#include "shell/ResourceManager.h"
#include "state/progression/StageDataController.h"
#include "shell/AppRootAccess.h"
#include "platform/random/Random.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MasterDataManager.h"
#include "state/characters/SkillManager.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "terms/ScriptLocalization.h"
#include "store/groups/ProgressGroups.h"

namespace Orvane {

std::string DopingItemStatusData::Name() const { return ScriptLocalization::Ranking::DopingName(); }

// Null while there is no resource manager, so callers must cope with a missing icon.
std::shared_ptr<platform::assets::SpriteAsset> DopingItemStatusData::IconSprite() const {
  ResourceManager* resources = AppRootResource();
  return resources ? resources->GetExceptionIconItem(ResourceManager::RankingBattleDopingFileName) : nullptr;
}

std::string DopingItemStatusData::Description() const {
  return Define::AssetBundle::Format(ScriptLocalization::Ranking::DopingEffectDescription(),
                                     std::to_string(RankingBattleDataController::DopingMinute),
                                     fmt::format("{}", RankingBattleDataController::DopingAttackRate));
}

// The count of this item is a length of time, so it is shown in time format and not as a plain
// number.
std::string DopingItemStatusData::CountText(const Utility::IReadOnlyNumeralEx& count) const {
  return Utility::UserCommonManager::GetTimeFormat(Utility::IntegerEx(count).Value());
}

// Places 4 to 10 share one reward. Any other place, such as the -1 stored for a term without
// entry, leaves all four outputs at 0.
void RankingBattleData::RankingOrderReward(int32_t order, int32_t& id1, int32_t& count1, int32_t& id2,
                                           int32_t& count2) const {
  const auto& r = *row_;
  id1 = count1 = id2 = count2 = 0;
  if (order == 1) {
    id1 = r.Order1ItemId1(), count1 = r.Order1ItemCount1(), id2 = r.Order1ItemId2(), count2 = r.Order1ItemCount2();
  } else if (order == 2) {
    id1 = r.Order2ItemId1(), count1 = r.Order2ItemCount1(), id2 = r.Order2ItemId2(), count2 = r.Order2ItemCount2();
  } else if (order == 3) {
    id1 = r.Order3ItemId1(), count1 = r.Order3ItemCount1(), id2 = r.Order3ItemId2(), count2 = r.Order3ItemCount2();
  } else if (order >= 4 && order <= 10) {
    id1 = r.Order4_10ItemId1(), count1 = r.Order4_10ItemCount1();
    id2 = r.Order4_10ItemId2(), count2 = r.Order4_10ItemCount2();
  }
}

RankingBattleDataController::RankingBattleDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "RankingBattleDataController");
}

RankingBattleDataController::~RankingBattleDataController() { *alive_ = false; }

// The pointers stay owned by this controller and become invalid when Initialize runs again, as it
// clears the list.
std::vector<const SkillData*> RankingBattleDataController::SkillDataList() const {
  std::vector<const SkillData*> list;
  list.reserve(rankingBattleDataList_.size());
  for (const auto& data : rankingBattleDataList_) list.push_back(data.get());
  return list;
}

// Null when no row has the class, which is also the case when there was no master data to build
// the rows from.
const RankingBattleData* RankingBattleDataController::GetData(Orvane::RankingClass rankingClass) const {
  for (const auto& data : rankingBattleDataList_)
    if (data->RankingClass() == rankingClass) return data.get();
  return nullptr;
}

// The rows must have the highest class before the manager updates, because they are the skill data
// it was given. The current class plays no part, so dropping a class does not lower these skills.
void RankingBattleDataController::SkillUpdate() {
  for (const auto& data : rankingBattleDataList_) data->SetHighestRankingClass(saveData_.HighestRankingClass());
  if (skillManager_) skillManager_->SkillUpdate();
}

// Pointers to the skill, status and stage objects are kept, and the level-up callback holds a
// reference to the hero controller, so all of them must live as long as this controller is in use.
void RankingBattleDataController::Initialize(HeroStatusController& heroStatusController,
                                             StageDataController& stageDataController,
                                             ReincarnationController& reincarnationController,
                                             UserStatusManager& userStatusManager, SkillManager& skillManager) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "RankingBattleDataController");
  skillManager_ = &skillManager;
  userStatusManager_ = &userStatusManager;
  stageDataController_ = &stageDataController;
  rankingBattleDataList_.clear();
  if (const auto* master = PlayerDataManager::MasterData())
    for (const auto& row : master->RankingBattleMasterDataList())
      rankingBattleDataList_.push_back(std::make_unique<RankingBattleData>(row));
  dopingEffectEndTime_ = Data::DataStore::RankingBattle::LoadDopingEffectEndTime();
  saveData_ = Data::DataStore::RankingBattle::LoadRankingBattleData();
  consecutivePlayBonusCount_ = Data::DataStore::RankingBattle::LoadConsecutivePlayBonusCount();
  challengeBonusStatus_ = Data::DataStore::RankingBattle::LoadRankingBattleChallengeBonusStatus();
  lineupUpdateTime_ = Data::DataStore::RankingBattle::LoadUpdateLineupUpdateTime();
  shopList_ = Data::DataStore::RankingBattle::LoadRankingBattleShopDataList();
  // Cleared before the shop is filled, because UpdateShopItems sets the flag again and a first
  // line-up has to be saved.
  isDirty_ = false;
  if (shopList_.empty()) UpdateShopItems();
  skillManager.SetSkillData(*this);
  // The class skills count only once the league opens for the hero.
  const auto open = [&heroStatusController, &reincarnationController] {
    return heroStatusController.HeroLevel() >= reincarnationController.OpenRankingBattleHeroLevel();
  };
  // Offline there is no league to ask; a reply would not come.
  if (platform::engine::Application::InternetReachable())
    GetRankingLeagueData(true, nullptr, [](int32_t code) {
      platform::engine::Log::Warning("ranking league data not received: " + std::to_string(code));
    });
  if (open()) {
    skillManager.AddSkillEquip(0);
    SkillUpdate();
    return;
  }
  // The callback needs its own id to remove itself, but the id is known only once Add has
  // returned, so both sides share it through this pointer.
  auto waiter = std::make_shared<int64_t>(0);
  std::weak_ptr<bool> alive = alive_;
  *waiter = heroStatusController.OnHeroLevelUpCallback.Add([this, alive, waiter, open, &heroStatusController] {
    if (!alive.lock() || !open()) return;
    skillManager_->AddSkillEquip(0);
    SkillUpdate();
    heroStatusController.OnHeroLevelUpCallback.Remove(*waiter);
  });
}

// One flag covers all six stores, so code that changes one of these fields must set isDirty_ or
// the change is not written.
void RankingBattleDataController::SaveRankingData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "RankingBattleDataController");
  if (!isDirty_) return;
  Data::DataStore::RankingBattle::SaveRankingBattleData(saveData_);
  Data::DataStore::RankingBattle::SaveRankingBattleShopDataList(shopList_);
  Data::DataStore::RankingBattle::SaveDopingEffectEndTime(dopingEffectEndTime_);
  Data::DataStore::RankingBattle::SaveUpdateLineupUpdateTime(lineupUpdateTime_);
  Data::DataStore::RankingBattle::SaveConsecutivePlayBonusCount(consecutivePlayBonusCount_);
  Data::DataStore::RankingBattle::SaveRankingBattleChallengeBonusStatus(challengeBonusStatus_);
  isDirty_ = false;
}

// Held at 24: class 23 gives 24, and 24 stays where it is.
Orvane::RankingClass RankingBattleDataController::UpClass(Orvane::RankingClass rankingClass) {
  return static_cast<Orvane::RankingClass>(std::min(static_cast<int32_t>(rankingClass) + 1, 24));
}

// Held at 1, so the lowest class does not fall to 0.
Orvane::RankingClass RankingBattleDataController::DownClass(Orvane::RankingClass rankingClass) {
  return static_cast<Orvane::RankingClass>(std::max(static_cast<int32_t>(rankingClass) - 1, 1));
}

// The end time itself no longer counts: an effect ending at 1300 is active at 1299 and over at
// 1300.
bool RankingBattleDataController::IsDopingEffect() const { return StateServices::Now() < dopingEffectEndTime_; }

// The highest class only rises here, and only a new highest updates the skills and is tracked.
// Listeners are told on every call, even when the class stays the same.
void RankingBattleDataController::SetRankingClass(Orvane::RankingClass rankingClass) {
  saveData_.SetNowRankingClass(rankingClass);
  if (static_cast<int32_t>(rankingClass) > static_cast<int32_t>(saveData_.HighestRankingClass())) {
    saveData_.SetHighestRankingClass(rankingClass);
    SkillUpdate();
    StateServices::TrackEventRankingClass(rankingClass);
  }
  isDirty_ = true;
  OnUpdateNowRankingClass.Invoke();
}

// The saved first-entry flag keeps the Beginner event from being tracked again on later calls.
void RankingBattleDataController::SetEntry(bool isEntry) {
  if (!saveData_.IsFirstEntry()) {
    saveData_.SetIsFirstEntry(true);
    StateServices::TrackEventRankingClass(Orvane::RankingClass::Beginner);
  }
  saveData_.SetIsEntry(isEntry);
  isDirty_ = true;
  SetNotification();
}

// Without league data the next start is unknown, and a start already past is not announced. Range
// leaves out its upper bound, so the key takes one of the numbers 0 to 2.
void RankingBattleDataController::SetNotification() const {
  if (!rankingLeagueData_) return;
  const int64_t seconds = GetRankingBattleNextTime();
  if (seconds < 0) return;
  NotificationManager* notification = StateServices::Notification();
  if (notification == nullptr) return;
  const std::string key = "RankingBattle" + std::to_string(platform::random::App().Range(0, 3)) + "_Message";
  notification->AddLocalNotification(NoticeType::RankingBattle, ScriptLocalization::Notification::RankingBattle_Title(),
                                     Localization::GetText(LocalizeSheet::Notification, key), seconds);
}

// The reply gives the time left when it arrived, and the local clock counts on from there: 600
// received at 1000 leaves 400 at 1200. The result turns negative once the term is over and stays
// so until new data comes; without data it is 0.
int64_t RankingBattleDataController::GetRankingBattleRemainingTime() const {
  if (!rankingLeagueData_) return 0;
  return rankingLeagueData_->RemainingTime() + dataGetTiming_ - StateServices::Now();
}

int64_t RankingBattleDataController::GetRankingBattleNextTime() const {
  if (!rankingLeagueData_) return 0;
  return dataGetTiming_ + rankingLeagueData_->NextLeagueTime() - StateServices::Now();
}

// The league's own flag is only as fresh as the last reply, so the remaining time is tested too
// and a term that has run out since then counts as closed.
bool RankingBattleDataController::IsHeld() const {
  return rankingLeagueData_ && GetRankingBattleRemainingTime() > 0 && rankingLeagueData_->IsHeld();
}

void RankingBattleDataController::UseAdBattleCount() {
  saveData_.SetAdBattleCount(saveData_.AdBattleCount() - 1);
  isDirty_ = true;
}

void RankingBattleDataController::AddGemBattleCount() {
  saveData_.SetGemBattleCount(saveData_.GemBattleCount() + 1);
  isDirty_ = true;
}

// A set flag means a reward is still waiting. DailyReset sets this one; ClassUpdate sets those for
// the class-up and top-order rewards.
void RankingBattleDataController::GettingDailyReward() {
  saveData_.SetIsDailyReward(false);
  isDirty_ = true;
  OnGettingDailyReward.Invoke();
}

void RankingBattleDataController::GettingClassUpReward() {
  saveData_.SetIsClassUpReward(false);
  isDirty_ = true;
}

void RankingBattleDataController::GettingTopOrderReward() {
  saveData_.SetIsTopOrderReward(false);
  isDirty_ = true;
}

void RankingBattleDataController::ResetClassChangeDirectionType() {
  saveData_.SetClassChangeDirection(RankingClassChangeDirectionType::None);
  isDirty_ = true;
}

// Asks for the class held at the time of the call. The data is stored before callback runs, so
// callback can already read it here. The weak pointer makes a reply that arrives after the
// controller is gone do nothing; onError is handed on without that check, so whatever it captures
// must outlive the request.
void RankingBattleDataController::GetRankingLeagueData(bool isBackground, std::function<void()> callback,
                                                       std::function<void(int32_t)> onError) {
  std::weak_ptr<bool> alive = alive_;
  StateServices::RequestRankingLeague(
      NowRankingClass(), isBackground,
      [this, alive, callback = std::move(callback)](const Data::Network::RankingLeagueData& data) {
        if (!alive.lock()) return;
        SetRankingLeagueData(data);
        if (callback) callback();
      },
      std::move(onError));
}

// Only stores the record; the player's class does not change until ClassUpdate compares it with
// the league data.
void RankingBattleDataController::GetRankingBattleOwnData(std::function<void()> callback,
                                                          std::function<void(int32_t)> onError) {
  std::weak_ptr<bool> alive = alive_;
  Network::RankingBattleRestClient::GetRankingBattleOwnData(
      [this, alive, callback = std::move(callback)](const Data::Network::RankingOwnUserData& data) {
        if (!alive.lock()) return;
        rankingOwnUserData_ = data;
        if (callback) callback();
      },
      std::move(onError));
}

void RankingBattleDataController::GetRankingBattleMaintenance(std::function<void()> callback,
                                                              std::function<void(int32_t)> onError) {
  std::weak_ptr<bool> alive = alive_;
  Network::RankingBattleRestClient::GetRankingBattleMaintenance(
      [this, alive, callback = std::move(callback)](const Data::Network::RankingBattleMaintenanceData& data) {
        if (!alive.lock()) return;
        rankingBattleMaintenanceData_ = data;
        if (callback) callback();
      },
      std::move(onError));
}

// Before Initialize there is no stage controller, and all four rates are then 1, which leaves
// strengths unscaled.
void RankingBattleDataController::GetStrengRate(int32_t stageId, Utility::NumeralEx& hitPoint,
                                                Utility::NumeralEx& attack, Utility::NumeralEx& bossHitPoint,
                                                Utility::NumeralEx& bossAttack) const {
  if (stageDataController_ == nullptr) {
    hitPoint = attack = bossHitPoint = bossAttack = Utility::NumeralEx(int32_t{1});
    return;
  }
  const BattleStageStatusData v = stageDataController_->GetBattleStageStatusData(stageId);
  hitPoint = v.HitPointRate;
  attack = v.AttackRate;
  bossHitPoint = v.BossHitPointRate;
  bossAttack = v.BossAttackRate;
}

// The id picks the waves and the background, while the strength comes from the stage named by the
// class row, so the same content gets harder or easier with the class. Null when the class row,
// the master data or the content row is missing.
std::unique_ptr<RankingBattleStageData> RankingBattleDataController::GetBattleStageData(int32_t id) const {
  const RankingBattleData* row = GetData();
  const auto* master = PlayerDataManager::MasterData();
  if (row == nullptr || master == nullptr) return nullptr;
  const Data::RankingStageContentMasterData* stage = nullptr;
  for (const auto& r : master->RankingStageContentMasterDataList())
    if (r.Id() == id) stage = &r;
  if (stage == nullptr) {
    platform::engine::Log::Error("no ranking stage row " + std::to_string(id));
    return nullptr;
  }
  Utility::NumeralEx hitPoint, attack, bossHitPoint, bossAttack;
  GetStrengRate(row->StageId(), hitPoint, attack, bossHitPoint, bossAttack);
  std::vector<EnemyGroupData> waves;
  for (const auto& group : stage->NormalGroup())
    waves.emplace_back(group.EnemyAppearanceDataList(), EnemyType::Normal, false);
  // The boss wave comes last and is added only if it has enemies, so a stage without a boss does
  // not end in an empty wave.
  if (!stage->BossGroup().EnemyAppearanceDataList().empty())
    waves.emplace_back(stage->BossGroup().EnemyAppearanceDataList(), EnemyType::Immortal, true);
  // Doping is tested at this moment, so an effect started afterwards is not part of the value
  // passed here.
  return std::make_unique<RankingBattleStageData>(std::move(waves), stage->BackgroundFileName(), hitPoint, attack,
                                                  bossHitPoint, bossAttack, IsDopingEffect(),
                                                  BattleTime + rankingBattleTime_);
}

// With a class-up order of 10 and a class-down order of 40, places 1 to 10 rise, 11 to 39 stay,
// and 40 and beyond fall. Place 0 stays, while a negative place falls. A limit of -1 switches its
// direction off, and a missing row does this for both.
Orvane::RankingClass RankingBattleDataController::NextClass(const Data::Network::RankingOwnUserData& own,
                                                            int32_t leagueToken) const {
  const Orvane::RankingClass c = own.RankingClass();
  const RankingBattleData* row = GetData(c);
  const int32_t up = row ? row->ClassUpOrder() : -1;
  const int32_t down = row ? row->ClassDownOrder() : -1;
  const int32_t r = own.ClassOrder();
  // Sat out at least one whole term.
  if (own.UpdateToken() < leagueToken - 1) return down < 0 ? c : DownClass(c);
  if (up >= 0 && r >= 1 && r <= up) return UpClass(c);
  if (down < 0 || (r >= 0 && r < down)) return c;
  return DownClass(c);
}

// Calls completed(false) without any request when a record is missing or the tokens agree, as
// there is nothing to settle. completed(true) comes only after the update and both fetches have
// succeeded; a request that fails reports to onError instead. If the controller goes away in
// between, the chain stops without calling completed.
void RankingBattleDataController::ClassUpdate(std::function<void(bool)> completed,
                                              std::function<void(int32_t)> onError) {
  if (!rankingLeagueData_ || !rankingOwnUserData_ ||
      rankingOwnUserData_->UpdateToken() == rankingLeagueData_->UpdateToken()) {
    if (completed) completed(false);
    return;
  }
  const auto& own = *rankingOwnUserData_;
  // Taken as copies, because rankingOwnUserData_ can be replaced before the reply arrives.
  int32_t lastOrder = own.ClassOrder();
  Orvane::RankingClass lastClass = own.RankingClass();
  Utility::NumeralEx lastScore = own.Score();
  Orvane::RankingClass next = NextClass(own, rankingLeagueData_->UpdateToken());
  auto direction = next > lastClass   ? RankingClassChangeDirectionType::RankUp
                   : next < lastClass ? RankingClassChangeDirectionType::RankDown
                                      : RankingClassChangeDirectionType::RankStay;
  // Without an entry the class stays as it was, whatever NextClass gave, and the order of -1 rules
  // out a top-order reward further down.
  if (!saveData_.IsEntry()) {
    lastOrder = -1;
    lastScore = Utility::NumeralEx();
    next = own.RankingClass();
    direction = RankingClassChangeDirectionType::None;
  }
  std::weak_ptr<bool> alive = alive_;
  Network::RankingBattleRestClient::UpdateRankingBattleOwnData(
      next, Utility::NumeralEx(), true,
      [this, alive, lastOrder, lastClass, lastScore, next, direction, completed, onError] {
        if (!alive.lock()) return;
        // Written to the save data directly, since this class's own SetScore accepts only a higher
        // score and would ignore a reset.
        saveData_.SetScore(Utility::NumeralEx());
        // Has to be read before SetEntry(false) below clears the entry.
        saveData_.SetIsLastEntry(saveData_.IsEntry());
        saveData_.SetLastRankingClass(lastClass);
        saveData_.SetLastClassOrder(lastOrder);
        saveData_.SetLastScore(lastScore);
        consecutivePlayBonusCount_ = 0;
        saveData_.SetClassChangeDirection(direction);
        // The same places 1 to 10 for which RankingOrderReward has a reward.
        saveData_.SetIsTopOrderReward(lastOrder >= 1 && lastOrder <= 10);
        // Must come before SetRankingClass, which raises the highest class to next; compared
        // afterwards, next could no longer be greater and the reward would be lost.
        saveData_.SetIsClassUpReward(next > saveData_.HighestRankingClass());
        OnConsecutivePlayBonusCount.Invoke();
        SetEntry(false);
        SetRankingClass(next);
        isDirty_ = true;
        // Saved before the fetches, so the settled term is kept even if one of them fails.
        SaveRankingData();
        Data::DataStore::RankingBattle::Sync();
        Network::RankingBattleRestClient::GetRankingBattleOwnData(
            [this, alive, completed, onError](const Data::Network::RankingOwnUserData& data) {
              if (!alive.lock()) return;
              rankingOwnUserData_ = data;
              // By now SetRankingClass has run, so the league asked for is that of the new class.
              Network::RankingBattleRestClient::GetRankingLeagueData(
                  NowRankingClass(), false,
                  [this, alive, completed](const Data::Network::RankingLeagueData& league) {
                    if (!alive.lock()) return;
                    SetRankingLeagueData(league);
                    if (completed) completed(true);
                  },
                  onError);
            },
            onError);
      },
      onError);
}

// The ad battle count is set to the row's recovery count, not increased by it, and becomes 0 when
// the row or the master data is missing. Setting lineupUpdateTime_ to 0 ends any wait, so an
// active special status allows a new line-up at once.
void RankingBattleDataController::DailyReset() {
  saveData_.SetIsDailyReward(true);
  int32_t recovery = 0;
  if (const auto* master = PlayerDataManager::MasterData())
    for (const auto& row : master->ItemStatusMasterDataList())
      if (row.Id() == 300010) recovery = row.RecoveryCount();
  saveData_.SetAdBattleCount(recovery);
  saveData_.SetGemBattleCount(0);
  challengeBonusStatus_ = RankingBattleChallengeBonusStatus::None;
  UpdateShopItems();
  lineupUpdateTime_ = 0;
  isDirty_ = true;
}

// Both conditions must hold: the wait is over and the special status is active. Before Initialize
// there is no status manager, and the answer is no.
bool RankingBattleDataController::IsPossibleUpdateShopLineup() const {
  const SpecialStatusData* status =
      userStatusManager_ ? userStatusManager_->GetData(SpecialStatusType::RankingBattleShopReflesh) : nullptr;
  return StateServices::Now() >= lineupUpdateTime_ && status && status->IsActive();
}

// Zero or less once the wait is over. The special status is not considered, so this cannot stand
// in for IsPossibleUpdateShopLineup.
int64_t RankingBattleDataController::PossibleUpdateShopLineupRemainingTime() const {
  return lineupUpdateTime_ - StateServices::Now();
}

void RankingBattleDataController::RefleshShopLineup() {
  if (!IsPossibleUpdateShopLineup()) return;
  lineupUpdateTime_ = StateServices::Now() + LineupUpdateInterval;
  UpdateShopItems();
}

// Rows are grouped by Group1 in order of first appearance, and a group has as many slots as the
// GroupCount values of its rows add up to. Each pick is uniform and removes every candidate with
// the same Group2, so a group can run out early: candidates with Group2 5, 5 and 6 and three slots
// give two items. Without master data the shop is left empty, and Initialize tries again at its
// next run.
void RankingBattleDataController::UpdateShopItems() {
  shopList_.clear();
  if (const auto* master = PlayerDataManager::MasterData()) {
    const auto& rows = master->RankingShopMasterDataList();
    std::vector<int32_t> groups;
    for (const auto& row : rows)
      if (std::find(groups.begin(), groups.end(), row.Group1()) == groups.end()) groups.push_back(row.Group1());
    platform::random::Generator& random = platform::random::App();
    for (const int32_t group : groups) {
      std::vector<const Data::RankingShopMasterData*> candidates;
      int32_t slots = 0;
      for (const auto& row : rows)
        if (row.Group1() == group) candidates.push_back(&row), slots += row.GroupCount();
      for (int32_t i = 0; i < slots && !candidates.empty(); ++i) {
        const auto* picked = candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))];
        shopList_.emplace_back(picked->Id());
        // The picked pointer leads to the master row and not into candidates, so the erase below
        // does not invalidate it.
        const int32_t key = picked->Group2();
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [key](const auto* r) { return r->Group2() == key; }),
                         candidates.end());
      }
    }
  }
  isDirty_ = true;
}

// Keeps the best score; an equal or lower one changes nothing and does not mark the data dirty.
void RankingBattleDataController::SetScore(const Utility::NumeralEx& score) {
  if (!(saveData_.Score() < score)) return;
  saveData_.SetScore(score);
  isDirty_ = true;
}

// At the maximum the call does nothing, not even raise the event. ClassUpdate sets the count back
// to 0 when a term is settled.
void RankingBattleDataController::AddConsecutive() {
  if (consecutivePlayBonusCount_ >= ConsecutivePlayBonusMaxCount) return;
  ++consecutivePlayBonusCount_;
  isDirty_ = true;
  OnConsecutivePlayBonusCount.Invoke();
}

// The status only moves forward here, so repeated or late calls with a lower one are ignored;
// DailyReset takes it back to None.
void RankingBattleDataController::SetChallengeBonusStatus(RankingBattleChallengeBonusStatus status) {
  if (static_cast<int32_t>(status) <= static_cast<int32_t>(challengeBonusStatus_)) return;
  challengeBonusStatus_ = status;
  isDirty_ = true;
  OnChallengeBonusStatus.Invoke();
}

void RankingBattleDataController::SetRankingLeagueData(const Data::Network::RankingLeagueData& data) {
  rankingLeagueData_ = data;
  // Stamped before SetNotification, which counts from this time; with the old stamp the new data
  // would give a wrong start.
  dataGetTiming_ = StateServices::Now();
  // A player who entered the last term is reminded of the next one too, as settling a term has
  // already cleared the current entry.
  if (saveData_.IsEntry() || saveData_.IsLastEntry()) SetNotification();
  OnUpdateRankingLeagueData.Invoke();
}

// A running effect is extended, not restarted: at 1000 with the end at 1300, 600 seconds move the
// end to 1900, while an effect that ended at 900 gets 1600. seconds must not be negative, or the
// range test below could itself overflow.
void RankingBattleDataController::StartDopingEffect(int64_t now, int32_t seconds) {
  // Held at the int64 range.
  const int64_t from = std::max(now, dopingEffectEndTime_);
  // Compares with the room left instead of adding first, because signed overflow is undefined in
  // C++.
  dopingEffectEndTime_ = from > INT64_MAX - seconds ? INT64_MAX : from + seconds;
  isDirty_ = true;
  OnDopingEffect.Invoke();
}

void RankingBattleDataController::StartDopingEffect(int32_t seconds) { StartDopingEffect(StateServices::Now(), seconds); }

}  // namespace Orvane
