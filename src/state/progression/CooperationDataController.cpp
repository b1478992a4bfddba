/*
 * Keeps the player's app links and missions in step with the server and reports this game's own
 * missions to it. Initialize loads the saved reports and flag, builds the reward table and then
 * applies the lists the title scene stored. A new app list, from a refresh or a link action,
 * replaces the old one and then requests the mission list, whose reply is filtered through the
 * reward table. The server success replies check a shared liveness flag before they touch the
 * controller. Changes to the reports or the flag mark the data dirty, and SaveCooperationData
 * writes it.
 */
#include "state/progression/CooperationDataController.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <set>

#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "net/CooperationRestClient.h"
#include "platform/engine/Log.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

namespace Store = Data::DataStore::Cooperation;
using Client = Network::CooperationRestClient;
using Title = CooperationDefine::CooperationAppTitle;

// Titles that get an entry in the reward table. Initialize skips master rows of a title not listed
// here, and missions without such a row are dropped from the mission lists.
constexpr Title kTitles[] = {Title::None,     Title::Fernpaw,   Title::Quince,  Title::Kettlemoor,
                             Title::Farshore, Title::Dockhound, Title::Title701};
// The types SetQuestProgress looks at; a type added here is reported only if IsMissionClear also
// returns true for it.
constexpr CooperationMissionType kMissionTypes[] = {CooperationMissionType::Install};

// The title scene's hand-over, where the services keep it (the app root's unless a tool
// gives its own).
Utility::TemporaryDataStorage* Storage() { return StateServices::Storage(); }

// A stored list, or none when the title scene stored none (or something else).
template <typename T>
std::optional<T> Stored(TempKey key) {
  Utility::TemporaryDataStorage* storage = Storage();
  // The caller picks its own fallback for none: the app list becomes empty, while the mission list
  // stays unset.
  if (storage == nullptr || !storage->Exists(key)) return std::nullopt;
  try {
    return storage->Get<T>(key, T{});
  } catch (const std::bad_any_cast&) {
    platform::engine::Log::Error(fmt::format("the stored {} is of another type", TempKeyName(key)));
    return std::nullopt;
  }
}

// Background requests fail without a dialog: the next refresh or load tries again.
void Quiet(const char* what, int32_t code) {
  platform::engine::Log::Warning(fmt::format("cooperation {} failed: {}", what, code));
}

}  // namespace

CooperationDataController::CooperationDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "CooperationDataController");
}

// Stops replies that are still under way: the checks handed out by Alive read this same flag.
CooperationDataController::~CooperationDataController() { *alive_ = false; }

std::function<bool()> CooperationDataController::Alive() const {
  // Holds the flag weakly and leaves the controller itself alone, so the check can still be called
  // once the controller is gone: lock then gives null and the result is false.
  return [alive = std::weak_ptr<bool>(alive_)] {
    const auto a = alive.lock();
    return a && *a;
  };
}

// The reward table must be filled before the stored mission list is applied, because UpdateAppList
// drops each mission that has no row in it.
void CooperationDataController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "CooperationDataController");
  // 1.
  clearMissionTypeList_ = Store::LoadClearMissionList();
  isNoticeIcon_ = Store::LoadNoticeIconFlag();
  // 2.
  cooperationAppDataList_ = Stored<AppList>(TempKey::CooperationAppDataList).value_or(AppList{});
  // 3.
  rewardList_.clear();
  // Creates an empty table for each known title, so the lookup below can tell an unlisted title
  // from one without rows, and RewardList has its entries even without master data.
  for (Title title : kTitles) rewardList_[title];
  if (const Utility::MasterDataManager* master = PlayerDataManager::MasterData()) {
    for (const auto& row : master->CooperationMissionMasterDataList()) {
      auto found = rewardList_.find(row.Title());
      // With two rows of the same id the first one stays, as emplace does not overwrite.
      if (found != rewardList_.end()) found->second.emplace(row.Id(), row);
    }
  }
  // 4.
  OnUpdateAppList.Emit();
  // Without a stored list hasAchievementList_ stays false and SetQuestProgress reports nothing; a
  // stored but empty list does count.
  if (auto stored = Stored<MissionList>(TempKey::CooperationAchievementList)) UpdateAppList(*stored);
  isInitialize_ = true;
}

void CooperationDataController::SetPlayerDataManager(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  SetQuestProgress();
}

// The pointer leads into rewardList_, so it must not be kept across another Initialize, which
// clears the table.
const Data::CooperationMissionMasterData* CooperationDataController::RewardOf(Title title, int32_t id) const {
  const auto app = rewardList_.find(title);
  if (app == rewardList_.end()) return nullptr;
  const auto row = app->second.find(id);
  return row == app->second.end() ? nullptr : &row->second;
}

void CooperationDataController::UpdateAppList(const MissionList& list) {
  MissionList kept = list;
  for (auto& entry : kept) {
    MissionDataList missions;
    for (const auto& mission : entry.MissionList())
      if (RewardOf(entry.AppTitle(), mission.Id()) != nullptr) missions.push_back(mission);
    // An app whose missions were all dropped keeps its entry, with an empty list.
    entry.SetMissionList(std::move(missions));
  }
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.AppId() < b.AppId(); });
  achievementList_ = std::move(kept);
  hasAchievementList_ = true;
  OnUpdateAchievementList.Emit();
}

void CooperationDataController::UpdateAppList(const AppList& list, bool isBackground) {
  // The argument must not be CooperationAppDataList() itself, as it would be emptied here before
  // it is read.
  cooperationAppDataList_.clear();
  for (const auto& app : list)
    if (app.Status() != CooperationStatusType::None) cooperationAppDataList_.push_back(app);
  // Listeners see the new links here while AchievementList still holds the former missions; those
  // follow with the reply below and their own signal.
  OnUpdateAppList.Emit();
  std::function<void(int32_t)> onError;
  if (isBackground) onError = [](int32_t code) { Quiet("mission list", code); };
  Client::GetAchievementList(
      isBackground,
      [this, alive = Alive()](const MissionList& missions) {
        if (alive()) UpdateAppList(missions);
      },
      std::move(onError));
}

// Two background requests in a row, first the links and then their missions. If the first one
// fails, both lists keep their content.
void CooperationDataController::UpdateAppList() {
  Client::GetAppList(
      true,
      [this, alive = Alive()](const AppList& list) {
        if (alive()) UpdateAppList(list, true);
      },
      [](int32_t code) { Quiet("app list", code); });
}

// Common path of the four link actions. The reply is applied before complete runs, so complete
// sees the new links. If the controller is gone, complete is not called at all. onError is passed
// on without a liveness check, so the caller has to guard what it captures.
void CooperationDataController::Link(LinkCall call, int32_t appId, const std::string& id,
                                     std::function<void()> complete, ErrorHandler onError) {
  call(
      appId, id,
      [this, alive = Alive(), complete = std::move(complete)](const AppList& list) {
        if (!alive()) return;
        UpdateAppList(list, false);
        if (complete) complete();
      },
      std::move(onError));
}

void CooperationDataController::AppApply(int32_t appId, const std::string& id, std::function<void()> complete,
                                         ErrorHandler onError) {
  Link(&Client::GetAppApply, appId, id, std::move(complete), std::move(onError));
}
void CooperationDataController::AppReject(int32_t appId, const std::string& id, std::function<void()> complete,
                                          ErrorHandler onError) {
  Link(&Client::GetAppReject, appId, id, std::move(complete), std::move(onError));
}
void CooperationDataController::AppRelease(int32_t appId, const std::string& id, std::function<void()> complete,
                                           ErrorHandler onError) {
  Link(&Client::GetAppRelease, appId, id, std::move(complete), std::move(onError));
}
void CooperationDataController::AppAccept(int32_t appId, const std::string& id, std::function<void()> complete,
                                          ErrorHandler onError) {
  Link(&Client::GetAppAccept, appId, id, std::move(complete), std::move(onError));
}

void CooperationDataController::ReceaveReward(int32_t appId, const MissionDataList& missionDataList,
                                              std::function<void(const MissionDataList&)> callback) {
  // Copies the ids now, since the reply may arrive after the caller's list is gone. With 3 and 5
  // asked for and a reply of 3, 4 and 5, the callback gets 3 and 5.
  std::set<int32_t> asked;
  for (const auto& m : missionDataList) asked.insert(m.Id());
  // The claimed missions come from the claim's own reply: the server has marked them
  // received, so a failing list request afterwards must not lose them.
  Client::GetReward(
      appId, missionDataList,
      [this, alive = Alive(), appId, asked = std::move(asked), callback = std::move(callback)](const MissionList& reply) {
        if (!alive()) return;
        MissionDataList claimed;
        for (const auto& entry : reply) {
          if (entry.AppId() != appId) continue;
          for (const auto& m : entry.MissionList())
            if (asked.count(m.Id()) != 0) claimed.push_back(m);
          break;
        }
        // Also called with an empty list when the reply holds none of the missions asked for.
        if (callback) callback(claimed);
        if (!alive()) return;  // the caller may have closed the scene
        Client::GetAchievementList(
            false,
            [this, alive](const MissionList& missions) {
              if (alive()) UpdateAppList(missions);
            },
            nullptr);
      },
      nullptr);
}

int64_t CooperationDataController::MissionDeadline(CooperationMissionKind kind) {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  // A missing clock gives the same 0 as a kind without a deadline.
  if (clock == nullptr) return 0;
  switch (kind) {
    case CooperationMissionKind::Monthly: return clock->NextMonthTime();
    case CooperationMissionKind::Weekly: return clock->NextWeekTime();
    case CooperationMissionKind::Daily: return clock->NextDayTime();
    default: return 0;
  }
}

void CooperationDataController::MissionClear(const std::vector<CooperationMissionType>& missionTypeList) {
  MissionDataList missions;
  for (CooperationMissionType type : missionTypeList) {
    // Converts between two enums of the same name by number, so their values must agree.
    const auto kind =
        CooperationDefine::GetCooperationMissionKind(static_cast<CooperationDefine::CooperationMissionType>(type));
    missions.emplace_back(kind, static_cast<int32_t>(type), MissionDeadline(kind));
  }
  // Unreported types stay pending and go out at the next load.
  Client::MissionUpdate(
      missions, true,
      [this, alive = Alive(), missionTypeList] {
        if (!alive()) return;
        // The type may already be listed, for example when two reports of it were under way at
        // once; the search keeps the list free of duplicates.
        for (CooperationMissionType type : missionTypeList)
          if (std::find(clearMissionTypeList_.begin(), clearMissionTypeList_.end(), type) == clearMissionTypeList_.end())
            clearMissionTypeList_.push_back(type);
        Dirty();
      },
      [](int32_t code) { Quiet("mission report", code); });
}

void CooperationDataController::MissionClear(CooperationMissionType missionType) {
  MissionClear(std::vector<CooperationMissionType>{missionType});
}

bool CooperationDataController::IsMissionClear(CooperationMissionType missionType) {
  return missionType == CooperationMissionType::Install;
}

// Runs once per controller, and only with a mission list and the player data manager in place. The
// flag is set before the request, so a failed report is not repeated by this controller.
void CooperationDataController::SetQuestProgress() {
  if (isQuestProgress_ || !hasAchievementList_ || playerDataManager_ == nullptr) return;
  isQuestProgress_ = true;
  std::vector<CooperationMissionType> pending;
  for (CooperationMissionType type : kMissionTypes)
    if (std::find(clearMissionTypeList_.begin(), clearMissionTypeList_.end(), type) == clearMissionTypeList_.end() &&
        IsMissionClear(type))
      pending.push_back(type);
  MissionClear(pending);
}

void CooperationDataController::SetNoticeIcon(bool isNotice) {
  isNoticeIcon_ = isNotice;
  Dirty();
  OnNoticeIcon.Emit();
}

void CooperationDataController::SaveCooperationData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "CooperationDataController");
  if (!isDirty_) return;
  // The single flag covers both values, so a change to either one writes both.
  isDirty_ = false;
  Store::SaveClearMissionListList(clearMissionTypeList_);
  Store::SaveNoticeIconFlag(isNoticeIcon_);
}

// Claimed missions worth 5 of item 10, 1 of item 20 and 3 of item 10 give two records: 8 of item
// 10 and 1 of item 20. Missions without a master row add nothing.
std::vector<AddItemData> CooperationRewardItems(const CooperationDataController& controller, int32_t appId,
                                                const CooperationDataController::MissionDataList& claimed) {
  const Title title = CooperationDefine::GetCooperationAppTitle(appId);
  std::vector<std::pair<int32_t, int64_t>> sums;  // item id and count, in first-seen order
  for (const auto& mission : claimed) {
    const Data::CooperationMissionMasterData* row = controller.RewardOf(title, mission.Id());
    if (row == nullptr) continue;
    auto found = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == row->ItemId(); });
    if (found == sums.end())
      sums.emplace_back(row->ItemId(), int64_t{row->ItemCount()});
    else
      found->second += row->ItemCount();
  }
  std::vector<AddItemData> items;
  items.reserve(sums.size());
  for (const auto& [id, count] : sums) items.emplace_back(id, count);
  return items;
}

// Nothing here remembers what was granted, so a list of claimed missions must be passed in once; a
// second call adds the items again.
std::vector<AddedItemData> GrantCooperationReward(PlayerDataManager& playerDataManager, int32_t appId,
                                                  const CooperationDataController::MissionDataList& claimed) {
  const auto items = CooperationRewardItems(playerDataManager.GetCooperationDataController(), appId, claimed);
  if (items.empty()) return {};
  return playerDataManager.AddItem(items, PaymentType::Free);
}

}  // namespace Orvane
