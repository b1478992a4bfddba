// The start of a game day or week: refills, daily and weekly resets and the login
// bonus, acted on once per game scene from the marks the login left in the save.
#include <memory>

#include "store/master/ReleaseContentDefine.h"
#include "core/UserCommonManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "store/groups/StatusGroups.h"

namespace Orvane {

void PlayerDataManager::FirstLoginSetting() {
  UserStatusManager& user = userStatusManager_;
  const bool normal = user.IsNormalFirstLogin();
  if (!normal && !user.IsReincarnationFirstLogin()) return;
  // Refills top an item up to its daily count; an item above it keeps what it has.
  for (const auto& item : itemStatusController_.ItemStatusDataList()) {
    const int32_t recovery = item->RecoveryCount();
    if (recovery <= 0 || !item->Quantity().IsSmall(static_cast<double>(recovery))) continue;
    const int64_t held = Utility::IntegerEx(item->Quantity()).Value();
    item->Add(Utility::IntegerEx(recovery - held), PaymentType::Free);
  }
  questDataController_.DailyReset();
  gachaDataController_.DailyReset();
  dungeonDataController_.DailyReset();
  rankingBattleDataController_.DailyReset();
  trainingDataController_.ResetTrainingShortCount();
  // A reincarnation's first login alone renews nothing of the day below.
  if (normal) {
    Utility::UserCommonManager* clock = StateServices::UserCommon();
    const int32_t day = clock != nullptr ? clock->DayCount() : 0;
    for (const auto& shop : shopDataController_.ShopDataList())
      if (shop->ShopItemStatus() == ShopItemStatus::Daily) shop->SetToken(day);
    passController_.QuestReset();
    messageDataManager_.ResetDailyMessage();
    for (FreeGemKind kind : {FreeGemKind::Shop, FreeGemKind::Special, FreeGemKind::Limited})
      shopDataController_.SetFreeGemReceaveFlag(kind, true);
    user.SetGemProvidedDailyFlag(false);
    if (user.SnsGameShareStatus() == SnsGameShareStatus::GetReward) user.SetSnsGameShareStatus(SnsGameShareStatus::NoneShare);
    costumeStatusController_.DailyReset();
    Data::DataStore::Other::SaveDayUniquePurchaseFlag(false);
  }
  // The day's bonus goes into the same save as the cleared mark: a kill in between
  // would lose one or the other.
  if (normal && LoginBonusDue()) user.PossibleReceaveLoginBonus();
  user.NormalFirstLoginProcessingComplete();
  SaveData(SaveDataUpload::Normal);
}

bool PlayerDataManager::LoginBonusDue() const {
  return !userStatusManager_.IsCompleteLoginBonus() &&
         (stageDataController_.MaxStageId() >= ReleaseContentDefine::LoginBonus || reincarnationController_.IsReincarnation());
}

void PlayerDataManager::WeeklyResetSetting() {
  UserStatusManager& user = userStatusManager_;
  if (!user.IsWeeklyReset()) return;
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  for (const auto& shop : shopDataController_.ShopDataList()) {
    if (shop->ShopItemStatus() == ShopItemStatus::Weekly) shop->SetToken(clock != nullptr ? clock->WeekCount() : 0);
    if (shop->ShopItemStatus() == ShopItemStatus::Weekly2) shop->SetToken(clock != nullptr ? clock->Week2Count() : 0);
  }
  user.WeeklyResetProcessingComplete();
  SaveData(SaveDataUpload::Normal);
}

void PlayerDataManager::LoginBonusSetting() {
  UserStatusManager& user = userStatusManager_;
  if (user.IsCompleteLoginBonus()) return;
  if (stageDataController_.MaxStageId() < ReleaseContentDefine::LoginBonus && !reincarnationController_.IsReincarnation()) {
    // Reaching the bonus's stage makes the day's bonus claimable, whatever the marks say.
    auto id = std::make_shared<int64_t>(0);
    *id = stageDataController_.OnChangeStage.Add([this, id] {
      if (stageDataController_.MaxStageId() < ReleaseContentDefine::LoginBonus) return;
      stageDataController_.OnChangeStage.Remove(*id);
      userStatusManager_.PossibleReceaveLoginBonus();
    });
    return;
  }
  if (user.IsNormalFirstLogin() && !user.IsPossibleReceaveLoginBonus()) user.PossibleReceaveLoginBonus();
}

}  // namespace Orvane
