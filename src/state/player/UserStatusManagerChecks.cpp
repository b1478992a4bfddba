// The start-up checks of the user status: the day's login bonus, the daily gems, the
// gift after a reincarnation and the server notices.
#include <algorithm>
#include <cmath>

#include "core/UrlDefine.h"
#include "platform/async/CompletionSource.h"
#include "shell/TaskDialogManager.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/RewardPresenter.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace {

using platform::async::CompletionSource;
using platform::async::Task;

const Data::LoginBonusMasterData* LoginBonusRow(int32_t day) {
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return nullptr;
  for (const Data::LoginBonusMasterData& row : master->LoginBonusMasterDataList())
    if (row.Day() == day) return &row;
  return nullptr;
}

// Through the installed presenter; without one the shown amount follows at once.
Task<void> ShowReward(const std::string& title, const AddItemData& request, ItemStatusData& item) {
  if (RewardPresenter* presenter = StateServices::Rewards()) return presenter->ShowReward(title, request);
  if (request.Count() != nullptr) item.AddGame(*request.Count());
  return Task<void>::Completed();
}

}  // namespace

int32_t UserStatusManager::BoiledMackerelAmount(int32_t reincarnationCount) {
  // The product in single precision, taken up to the next whole number.
  return static_cast<int32_t>(std::ceil(static_cast<float>(reincarnationCount) * 0.5f)) + 9;
}

Task<bool> UserStatusManager::CheckLoginBonus(PlayerDataManager& playerDataManager,
                                              TaskDialogManager& taskDialogManager) {
  if (!isPossibleReceaveLoginBonus_ || taskDialogManager.IsTask(DialogType::LoginBonus))
    return Task<bool>::FromResult(false);
  const int32_t day = loginBonusCount_ + 1;
  if (LoginBonusRow(day) == nullptr) {
    // The calendar is finished: no bonus is offered any more.
    CompleteLoginBonus();
    return Task<bool>::FromResult(true);
  }
  // Nothing to show the calendar on: the bonus stays due.
  if (StateServices::Rewards() == nullptr) return Task<bool>::FromResult(false);
  CompletionSource<bool> done;
  taskDialogManager.AddPrefabDialog(DialogType::LoginBonus, [this](platform::engine::GameObject* parent) -> ITaskDialog* {
    RewardPresenter* presenter = StateServices::Rewards();
    return presenter != nullptr ? presenter->CreateLoginBonusDialog(parent, *this) : nullptr;
  });
  PlayerDataManager* player = &playerDataManager;
  taskDialogManager.OpenPrefabDialog<ITaskDialog>(
      DialogType::LoginBonus, nullptr,
      [this, player, day, done, alive = std::weak_ptr<int>(alive_)](ITaskDialog* dialog) mutable {
        if (alive.expired()) return;
        // Granted when the dialog opens, with the count, before the player sees it.
        if (const Data::LoginBonusMasterData* row = LoginBonusRow(day); row != nullptr && loginBonusCount_ + 1 == day) {
          std::vector<AddItemData> items;
          for (const Data::LoginBonusItemData& item : row->LoginBonusItemDataList())
            items.emplace_back(item.Id(), static_cast<int64_t>(item.Count()));
          player->AddItem(items, PaymentType::Free);
          AddLoginBonusCount();
          // The count sits in the store at once; the items must reach the disk with it.
          player->SaveData(PlayerDataManager::SaveDataUpload::Not);
        }
        if (RewardPresenter* presenter = StateServices::Rewards())
          presenter->OpenLoginBonusDialog(*dialog, [done]() mutable { done.TrySetResult(true); });
        else
          done.TrySetResult(true);
      });
  return done.GetTask();
}

Task<void> UserStatusManager::CheckGemProvidedDaily(ItemStatusData& gemStatusData) {
  const SpecialStatusData* status = GetData(SpecialStatusType::GemProvidedDaily);
  if (isGemProvidedDaily_ || status == nullptr || !status->IsActive()) return Task<void>::Completed();
  gemStatusData.AddReal(GemProvidedDailyCount, PaymentType::Free);
  SetGemProvidedDailyFlag(true);
  return ShowReward(ScriptLocalization::SpecialStatus::SpecialStatus_900026(),
                    AddItemData(static_cast<int32_t>(ItemType::Gem), GemProvidedDailyCount), gemStatusData);
}

Task<void> UserStatusManager::CheckReceaveBoiledMackerel(int32_t reincarnationCount,
                                                         ItemStatusData& boiledMackerelStatusData) {
  if (!canReceaveBoiledMackerel_) return Task<void>::Completed();
  const int32_t amount = BoiledMackerelAmount(reincarnationCount);
  boiledMackerelStatusData.AddReal(amount, PaymentType::Free);
  canReceaveBoiledMackerel_ = false;
  Data::DataStore::Other::SaveReceaveBoiledMackerelFlag(false);
  return ShowReward(ScriptLocalization::Reincarnation::ReincarnationReward(),
                    AddItemData(boiledMackerelStatusData.Id(), amount), boiledMackerelStatusData);
}

Task<void> UserStatusManager::OpenNoticeDataAsync(bool isForce) {
  bool queued = false;
  for (const Data::Network::NoticeData& notice : noticeDataList_) {
    if (isForce) {
      if (!notice.force) continue;
      if (std::find(alreadyNoticeInfoIdList_.begin(), alreadyNoticeInfoIdList_.end(), notice.id) !=
          alreadyNoticeInfoIdList_.end())
        continue;
    }
    StateServices::AddWebViewData(UrlDefine::InformationPath() + notice.path.Text(), notice.full);
    queued = true;
  }
  if (!queued) return Task<void>::Completed();
  CompletionSource<void> done;
  // The ids to remember are those of the list as it is now, every notice of it.
  std::vector<int64_t> seen;
  for (const Data::Network::NoticeData& notice : noticeDataList_) seen.push_back(notice.id);
  StateServices::OpenWebViewList([this, done, isForce, seen, alive = std::weak_ptr<int>(alive_)]() mutable {
    if (isForce && !alive.expired()) SetAlreadyNoticeInfoIdList(seen);
    done.TrySetResult();
  });
  return done.GetTask();
}

}  // namespace Orvane
