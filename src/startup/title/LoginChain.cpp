#include "startup/title/LoginChain.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <memory>
#include <set>

#include "core/Define.h"
#include "core/GameClock.h"
#include "core/SingletonBehaviour.h"
#include "core/TempKey.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "net/AppRestClient.h"
#include "net/CooperationRestClient.h"
#include "net/FriendInvitationRestClient.h"
#include "net/NetworkDialogs.h"
#include "net/ShopRestClient.h"
#include "net/UserRestClient.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/records/MessageRecords.h"
#include "store/SaveFileKind.h"

namespace Orvane::Startup {
namespace {

namespace Store = Data::DataStore;
namespace Await = Utility::CompletionSourceExtension;
using Data::DataStore::SaveFileKind;
using Data::Network::MessageData;

Utility::AwaitResultPtr<> Success() { return std::make_shared<Utility::AwaitResult<>>(true, 0); }
Utility::AwaitResultPtr<> Failure(int32_t code) { return std::make_shared<Utility::AwaitResult<>>(false, code); }

void Keep(TempKey key, std::any value) {
  if (Utility::TemporaryDataStorage* storage = AppRootStorage()) storage->Add(key, std::move(value));
}

void SaveTakenIds(const std::vector<std::string>& ids) {
  Store::SaveData(SaveFileKind::Message, kTakenMessageIdsKey, ids);
}

// The lowest id of a table's rows; 0 for none.
template <typename Row>
int32_t LowestId(const std::vector<Row>& rows) {
  int32_t lowest = 0;
  for (const Row& row : rows)
    if (lowest == 0 || row.Id() < lowest) lowest = row.Id();
  return lowest;
}

template <typename Save>
Save StartingRow(int32_t id) {
  Save row;
  row.SetId(id);
  row.SetLevel(1);
  row.SetQuantity(1);
  return row;
}

void Cover(bool show) {
  auto& dialogs = Network::NetworkDialogs();
  if (show)
    dialogs.ShowLoadingDialogManual();
  else
    dialogs.HideLoadingDialogManual();
}

}  // namespace

std::vector<std::string> TakenMessageIds() {
  return Store::LoadData<std::vector<std::string>>(SaveFileKind::Message, kTakenMessageIdsKey, {});
}

std::vector<MessageData> TakeListedMessages(const std::vector<MessageData>& listed) {
  const std::vector<std::string> taken = TakenMessageIds();
  const std::set<std::string> takenSet(taken.begin(), taken.end());
  std::vector<MessageData> fresh;
  std::vector<std::string> noted;
  std::set<std::string> seen;
  for (const MessageData& message : listed) {
    if (!seen.insert(message.Id()).second) continue;
    noted.push_back(message.Id());
    if (takenSet.count(message.Id()) == 0) fresh.push_back(message);
  }
  // A taken id the server no longer lists was acknowledged already and cannot return.
  std::vector<Data::MessageSaveData> list = Store::Message::LoadMessageList();
  for (const MessageData& message : fresh) list.emplace_back(message);
  if (!fresh.empty()) Store::Message::SaveMessageList(list);
  SaveTakenIds(noted);
  Store::Message::Sync();
  return fresh;
}

void ForgetTakenMessages(const std::vector<std::string>& acknowledged) {
  std::vector<std::string> taken = TakenMessageIds();
  const std::set<std::string> done(acknowledged.begin(), acknowledged.end());
  std::erase_if(taken, [&](const std::string& id) { return done.count(id) != 0; });
  SaveTakenIds(taken);
  Store::Message::Sync();
}

void MessageReceave(std::function<void()> onComplete, std::function<void(int32_t)> onError) {
  auto fail = [onError](int32_t code) {
    if (onError) onError(code);
  };
  Network::UserRestClient::GetMessageList(
      [onComplete, fail](const std::vector<MessageData>& listed) {
        if (listed.empty()) {
          if (onComplete) onComplete();
          return;
        }
        // In the save before the server hears of it: a receipt whose reply is lost
        // leaves the mails here, and the next list does not add them twice.
        TakeListedMessages(listed);
        std::vector<std::string> ids;
        for (const MessageData& message : listed) ids.push_back(message.Id());
        Network::UserRestClient::ReceiveMessage(
            ids,
            [ids, onComplete] {
              ForgetTakenMessages(ids);
              if (onComplete) onComplete();
            },
            fail);
      },
      fail);
}

Utility::AwaitTask<> OnLoginTask(LoginHooks hooks) {
  if (hooks.onLogin) hooks.onLogin();
  if (TrackingManager* tracking = AppRootTracking()) tracking->TrackEventLogin();

  auto mailTask = Await::CallbackAwait(Utility::AwaitSource<>{},
                                       [](auto done, auto failed) { MessageReceave(done, failed); });
  auto shopTask = Await::CallbackAwait(Utility::AwaitSource<std::vector<Data::Network::ItemShopData>>{},
                                       [](auto done, auto failed) { Network::ShopRestClient::GetItemShopData(done, failed); });
  const auto mail = co_await mailTask;
  const auto shop = co_await shopTask;
  if (!mail->IsSuccess()) co_return Failure(mail->ErrorCode());
  if (!shop->IsSuccess()) co_return Failure(shop->ErrorCode());
  Keep(TempKey::ShopData, shop->ResultData());

  auto passTask = Await::CallbackAwait(Utility::AwaitSource<Data::Network::PassHeldData>{},
                                       [](auto done, auto failed) { Network::AppRestClient::GetPassHeldData(done, failed); });
  auto nextTask = Await::CallbackAwait(Utility::AwaitSource<int64_t>{}, [](auto done, auto failed) {
    Network::AppRestClient::GetNextPassHeldData(done, failed);
  });
  const auto pass = co_await passTask;
  const auto next = co_await nextTask;
  if (!pass->IsSuccess()) co_return Failure(pass->ErrorCode());
  if (!next->IsSuccess()) co_return Failure(next->ErrorCode());
  Keep(TempKey::PassData, pass->ResultData());
  Keep(TempKey::NextPassTime, next->ResultData());

  auto countTask = Await::CallbackAwait(Utility::AwaitSource<int32_t>{}, [](auto done, auto failed) {
    Network::FriendInvitationRestClient::GetInvitationCount(done, failed);
  });
  auto noticeTask = Await::CallbackAwait(Utility::AwaitSource<std::vector<Data::Network::NoticeData>>{},
                                         [](auto done, auto failed) { Network::AppRestClient::GetNoticeInfo(done, failed); });
  const auto count = co_await countTask;
  const auto notices = co_await noticeTask;
  if (!count->IsSuccess()) co_return Failure(count->ErrorCode());
  if (!notices->IsSuccess()) co_return Failure(notices->ErrorCode());
  Keep(TempKey::FriendInvitationCount, count->ResultData());
  Keep(TempKey::NoticeInfoList, notices->ResultData());
  if (hooks.onOtherServer) hooks.onOtherServer();
  co_return Success();
}

bool IsCooperationCreatePending() {
  return Store::LoadData<bool>(SaveFileKind::Cooperation, kCooperationCreatePendingKey, false);
}

Utility::AwaitTask<> LoginCooperation() {
  std::string password = Store::Cooperation::LoadPassword();
  if (password.empty()) {
    // Kept before the create is sent: the server may make the account even when its
    // reply never arrives, and only this password logs in to it then.
    password = Define::CreatePassword(10);
    Store::Cooperation::SavePassword(password);
    Store::SaveData(SaveFileKind::Cooperation, kCooperationCreatePendingKey, true);
    Store::Cooperation::Sync();
  }
  if (IsCooperationCreatePending()) {
    const std::string name = Store::UserSetting::LoadUserName();
    auto createTask = Await::CallbackAwait(Utility::AwaitSource<>{}, [name, password](auto done, auto failed) {
      Network::CooperationRestClient::Create(name, password, done, failed);
    });
    const auto created = co_await createTask;
    if (!created->IsSuccess()) co_return Failure(created->ErrorCode());
    Store::DeleteData(SaveFileKind::Cooperation, kCooperationCreatePendingKey);
    Store::Cooperation::Sync();
  }

  auto loginTask = Await::CallbackAwait(Utility::AwaitSource<>{},
                                        [](auto done, auto failed) { Network::CooperationRestClient::Login(done, failed); });
  const auto login = co_await loginTask;
  if (!login->IsSuccess()) co_return Failure(login->ErrorCode());

  auto appTask = Await::CallbackAwait(Utility::AwaitSource<Network::CooperationRestClient::AppList>{},
                                      [](auto done, auto failed) {
                                        Network::CooperationRestClient::GetAppList(false, done, failed);
                                      });
  auto missionTask = Await::CallbackAwait(Utility::AwaitSource<Network::CooperationRestClient::MissionList>{},
                                          [](auto done, auto failed) {
                                            Network::CooperationRestClient::GetAchievementList(false, done, failed);
                                          });
  const auto apps = co_await appTask;
  const auto missions = co_await missionTask;
  if (!apps->IsSuccess()) co_return Failure(apps->ErrorCode());
  if (!missions->IsSuccess()) co_return Failure(missions->ErrorCode());
  Keep(TempKey::CooperationAppDataList, apps->ResultData());
  Keep(TempKey::CooperationAchievementList, missions->ResultData());
  co_return Success();
}

int32_t DefaultNameNumber(const std::string& userId) {
  int32_t seed = 0;
  const auto [end, error] = std::from_chars(userId.data(), userId.data() + userId.size(), seed);
  if (error != std::errc() || end != userId.data() + userId.size())
    platform::engine::Log::Warning("the user id '" + userId + "' is no 32-bit number; the name seed is 0");
  platform::random::Generator& random = platform::random::App();
  random.InitState(seed);
  return random.Range(10001, 99999);
}

std::string DefaultUserName(const std::string& userId) {
  return std::string(kCreateUserName) + std::to_string(DefaultNameNumber(userId));
}

platform::async::Task<std::pair<bool, int32_t>> CreateAccount(const Utility::MasterDataManager& master,
                                                             LoginHooks hooks) {
  using Result = std::pair<bool, int32_t>;
  if (Store::User::LoadUserId().value_or("").empty()) {
    Cover(true);
    auto createTask = Await::CallbackAwait(Utility::AwaitSource<Data::Network::UserCreateData>{},
                                           [](auto done, auto failed) {
                                             Network::UserRestClient::CreateUser(kCreateUserName, done, failed);
                                           });
    const auto created = co_await createTask;
    if (!created->IsSuccess()) co_return Result{false, created->ErrorCode()};
    const Data::Network::UserCreateData& account = created->ResultData();
    Store::UserSetting::SaveUserName(kCreateUserName);
    Store::User::SaveUserId(account.Id());
    Store::UserIdBackUp::SaveUserId(account.Id());
    Store::User::SavePassWord(account.Password());
    // The login and the cooperation calls read the account from the user status.
    if (Utility::UserCommonManager* user = Utility::GameClock()) user->StatusUpdate();
    if (hooks.onAccountSaved) hooks.onAccountSaved();

    const int32_t weapon = LowestId(master.WeaponStatusMasterDataList());
    Store::Weapon::SaveWeaponStatusData({StartingRow<Data::WeaponStatusSaveData>(weapon)});
    Store::Weapon::SaveEquipmentId(weapon);
    const int32_t armor = LowestId(master.ArmorStatusMasterDataList());
    Store::Armor::SaveArmorStatusData({StartingRow<Data::ArmorStatusSaveData>(armor)});
    Store::Armor::SaveEquipmentId(armor);
    Store::Login::SaveNormalFirstLogin(true);
    Store::SaveAuthenticationId();
    Store::Sync();
  }

  Cover(true);
  auto loginTask = Await::CallbackAwait(Utility::AwaitSource<>{},
                                        [](auto done, auto failed) { Network::AppRestClient::Login(done, failed); });
  const auto login = co_await loginTask;
  if (!login->IsSuccess()) co_return Result{false, login->ErrorCode()};
  if (hooks.onLogin) hooks.onLogin();

  const std::string name = DefaultUserName(Store::User::LoadUserId().value_or(""));
  auto nameTask = Await::CallbackAwait(Utility::AwaitSource<>{}, [name](auto done, auto failed) {
    Network::UserRestClient::ChangeUserName(name, done, failed);
  });
  auto favouriteTask = Await::CallbackAwait(Utility::AwaitSource<>{}, [](auto done, auto failed) {
    Network::UserRestClient::UpdateFavoriteCharacter(0, 0, done, failed, false);
  });
  const auto renamed = co_await nameTask;
  if (!renamed->IsSuccess()) co_return Result{false, renamed->ErrorCode()};
  Store::UserSetting::SaveUserName(name);
  const auto favourite = co_await favouriteTask;
  if (!favourite->IsSuccess()) co_return Result{false, favourite->ErrorCode()};

  LoginHooks chainHooks = hooks;
  chainHooks.onLogin = nullptr;  // already told
  auto chainTask = OnLoginTask(chainHooks);
  const auto chain = co_await chainTask;
  if (!chain->IsSuccess()) co_return Result{false, chain->ErrorCode()};

  auto cooperationTask = LoginCooperation();
  const auto cooperation = co_await cooperationTask;
  if (!cooperation->IsSuccess()) co_return Result{false, cooperation->ErrorCode()};
  Store::User::SaveCreateComplete(true);
  int64_t now = 0;
  if (hooks.now)
    now = hooks.now();
  else if (Utility::UserCommonManager* user = AppRootUserCommon()) now = user->NowTimeValue();
  Store::Other::SaveLoginTime(now);
  Store::Sync();
  co_return Result{true, 0};
}

}  // namespace Orvane::Startup
