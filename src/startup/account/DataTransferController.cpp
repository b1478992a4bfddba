#include "startup/account/DataTransferController.h"

#include "core/UserCommonManager.h"
#include "platform/engine/ProcessState.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {
namespace {

bool g_isOpenThisDataTransferDialog = false;
bool g_isOpenOtherDataTransferDialog = false;
const bool g_resetRegistered = platform::engine::ProcessState::Register("startup.data_transfer", [] {
  g_isOpenThisDataTransferDialog = false;
  g_isOpenOtherDataTransferDialog = false;
});

}  // namespace

bool DataTransferController::IsOpenThisDataTransferDialog() { return g_isOpenThisDataTransferDialog; }
void DataTransferController::SetIsOpenThisDataTransferDialog(bool value) {
  (void)g_resetRegistered;
  g_isOpenThisDataTransferDialog = value;
}
bool DataTransferController::IsOpenOtherDataTransferDialog() { return g_isOpenOtherDataTransferDialog; }
void DataTransferController::SetIsOpenOtherDataTransferDialog(bool value) {
  (void)g_resetRegistered;
  g_isOpenOtherDataTransferDialog = value;
}

bool DataTransferController::Initialize(bool isActiveAccountConnect, Action onAccountLock, Action onAccountLink) {
  onAccountLock_ = std::move(onAccountLock);
  onAccountLink_ = std::move(onAccountLink);
  isActiveAccountConnect_ = isActiveAccountConnect;
  if (g_isOpenThisDataTransferDialog || g_isOpenOtherDataTransferDialog) return true;
  return Data::DataStore::User::LoadAccountLock();
}

void DataTransferController::OpenDialog() {
  if (!Data::DataStore::User::LoadAccountLock() || lockedDialog_.Get() != nullptr) return;
  Director* director = Utility::SingletonBehaviour<Director>::IsNull() ? nullptr : Director::I();
  DialogManager* dialogs = director ? director->Dialog() : nullptr;
  if (dialogs == nullptr) return;
  const std::string userId = Data::DataStore::User::LoadUserId().value_or("");
  const std::string transferId = Data::DataStore::User::LoadTransferId().value_or("");
  // The data now belongs to another device: the ids are all this one can still show.
  const std::string body = ScriptLocalization::DataTransfer::AlreadyChangeDevice() + "\n" +
                           Utility::UserCommonManager::GetFormattedId(userId) + "\n" + transferId;
  lockedDialog_ = dialogs->OpenDialog0(ScriptLocalization::DataTransfer::ChangeDevice(), body, nullptr, false);
}

StandardCommonDialog* DataTransferController::LockedDialog() const { return lockedDialog_.Get(); }

}  // namespace Orvane
