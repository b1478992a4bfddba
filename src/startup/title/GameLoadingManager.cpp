/*
 * Runs the title screen from its first frame to the next scene. Start decides whether the title is
 * locked and starts the loads and server calls, which report into one weighted progress map.
 * Update turns that map into the gauge and offers the tap once it is full; a failed step offers
 * the tap too, in red, through SetError. The tap runs a sequence that creates an account if
 * needed, checks consent and the save, then loads the next scene behind a fade. A pending
 * reincarnation reset is applied once the master tables are in and reported after login.
 */
#include "startup/title/GameLoadingManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "core/TempKey.h"
#include "core/TemporaryDataStorage.h"
#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "net/Api.h"
#include "net/AppRestClient.h"
#include "net/UserRestClient.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Widgets.h"
#include "services/AdManager.h"
#include "services/GdprUtility.h"
#include "services/NotificationManager.h"
#include "services/TrackingManager.h"
#include "shell/BackKeyManager.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"
#include "shell/ResourceManager.h"
#include "shell/SafeAreaPadding.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "startup/account/DataTransferController.h"
#include "startup/account/TermsOfUseDialog.h"
#include "startup/account/UserDataDeleteDialog.h"
#include "startup/title/PrologueManager.h"
#include "startup/title/ReincarnationReset.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/master/ReleaseContentDefine.h"
#include "store/records/DeviceClock.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {
namespace {

using Utility::DataTransfer::DataTransferController;

namespace Store = Data::DataStore;
using platform::engine::GameObject;
using platform::engine::Handle;
using ProgressType = GameLoadingManager::ProgressType;

constexpr float kFadeInTime = 0.333f;
constexpr float kBgmFadeOutTime = 1.0f;
constexpr float kScreenFadeOutTime = 0.2f;
// The title's own code for a reset whose files could not be written.
constexpr int32_t kResetWriteError = -1;

// Start sets each of these to 0. A type added to the weights in ProgressList belongs here too, so
// that its entry exists from the start.
constexpr ProgressType kAllProgressTypes[] = {ProgressType::MasterData, ProgressType::AppData,
                                              ProgressType::Sound,      ProgressType::Resource,
                                              ProgressType::OtherServer, ProgressType::ServerTime,
                                              ProgressType::Cooperation};

// The app root's managers may be absent, so these shortcuts can return null and their callers test
// the result.
DialogManager* Dialogs() { return AppRootDialog(); }
SoundManager* Sound() { return AppRootSound(); }
void PlayUISe(SeDefine se) {
  if (SoundManager* sound = Sound()) sound->PlayUISe(se, 0, false, 1);
}
void LoadSceneNow(SceneName scene) {
  if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(scene);
}

}  // namespace

const GameLoadingManager::ProgressMap& GameLoadingManager::ProgressList() {
  // The weights add up to 100, so each one reads as a percentage of the gauge. A step with a
  // weight that never reports 1 keeps the title from ever offering the tap.
  static const ProgressMap list = {
      {ProgressType::MasterData, 10}, {ProgressType::Sound, 10},      {ProgressType::Resource, 50},
      {ProgressType::OtherServer, 10}, {ProgressType::AppData, 5},    {ProgressType::ServerTime, 5},
      {ProgressType::Cooperation, 10},
  };
  return list;
}

// Weighted average of the steps. With MasterData at 1, Sound at 0.5 and the rest at 0, it gives
// (10 + 5) / 100 = 0.15. Types without a weight count for nothing.
float GameLoadingManager::Fraction(const ProgressMap& progress) {
  float total = 0;
  for (const auto& [type, weight] : ProgressList()) total += weight;
  float done = 0;
  for (const auto& [type, value] : progress) {
    // Each value is clamped to 0..1, so one step's overshoot cannot make up for another that is
    // unfinished. With all seven at 1 the sum is 100 and the result exactly 1, which Update tests
    // for.
    const auto weight = ProgressList().find(type);
    if (weight != ProgressList().end()) done += std::clamp(value, 0.0f, 1.0f) * weight->second;
  }
  return total > 0 ? done / total : 0;
}

// The MasterData entry is the switch for the loader's single number. While it is 0.4, a report of
// 0.7 goes to MasterData; once it is 1, a report of 0.2 goes to Resource. That is why
// OnMasterDataLoadComplete sets it to 1 before it starts the asset load.
void GameLoadingManager::RouteLoaderProgress(ProgressMap& progress, float loaderProgress) {
  // The master tables load through the same loader before the game's assets.
  if (progress[ProgressType::MasterData] < 1)
    progress[ProgressType::MasterData] = loaderProgress;
  else
    progress[ProgressType::Resource] = loaderProgress;
}

BgmDefine GameLoadingManager::SelectedBgm(int32_t savedIndex) {
  // A saved index outside the list falls to its nearest end: -1 gives the first track, a too large
  // one the last. The list must not be empty, or the clamp's upper bound would lie below its lower
  // one.
  const int32_t last = static_cast<int32_t>(SoundManager::BgnList.size()) - 1;
  return SoundManager::BgnList[static_cast<size_t>(std::clamp(savedIndex, 0, last))];
}

const char* GameLoadingManager::LogoSprite(LocalizeType language) {
  switch (language) {
    case LocalizeType::Japanese: return "Title/titleLogoJP";
    case LocalizeType::Korean: return "Title/titleLogoKR";
    case LocalizeType::TraditionalChinese: return "Title/titleLogoTW";
    case LocalizeType::SimplifiedChinese: return "Title/titleLogoCN";
    default: return "Title/titleLogoEN";
  }
}

float GameLoadingManager::TotalProgress() {
  // Summed on the first call and kept; later calls find a positive total and return it.
  if (totalProgress_ <= 0)
    for (const auto& [type, weight] : ProgressList()) totalProgress_ += weight;
  return totalProgress_;
}

float GameLoadingManager::Progress(ProgressType type) const {
  // Looked up with find, not [], so that asking for a type that has no entry gives 0 and adds
  // none.
  const auto it = progressTypeList_.find(type);
  return it == progressTypeList_.end() ? 0 : it->second;
}

void GameLoadingManager::SetBgmVolume() {
  if (SoundManager* sound = Sound()) sound->SetBgmVolume(Store::UserSetting::LoadBgmVolume());
}

// Takes away the button, the gauge and the tap text together, leaving a title that cannot be
// tapped into the game. Start uses it for a lock already in force, the transfer's callback for one
// that begins later.
void GameLoadingManager::Lock() {
  if (auto* button = refs_.screenButton.Get()) button->GetGameObject().SetActive(false);
  if (auto* gauge = refs_.loadingGaugeParent.Get()) gauge->SetActive(false);
  if (auto* tap = refs_.tapToStartObject.Get()) tap->SetActive(false);
}

// The common end of loading, for success and failure alike: the gauge gives way to the text and
// the button starts to accept taps. Setting isLoadComplete_ stops Update, so the text is not put
// up again each frame.
void GameLoadingManager::ShowTapText(const std::string& text, platform::engine::Color color) {
  if (TextEx* label = refs_.tapToStartText.Get()) {
    label->SetText(text);
    label->SetColor(color);
  }
  if (auto* tap = refs_.tapToStartObject.Get()) tap->SetActive(true);
  if (auto* gauge = refs_.loadingGaugeParent.Get()) gauge->SetActive(false);
  isLoadComplete_ = true;
  if (auto* button = refs_.screenButton.Get()) button->SetInteractable(true);
}

// Does not leave the screen itself. It records the failure, and the player's next tap makes
// TapSequence return to the top with the code. When several steps fail, the last code is the one
// kept. Update also stops on isError_, so progress arriving later cannot replace the red text.
void GameLoadingManager::SetError(int32_t errorCode) {
  isError_ = true;
  errorCode_ = errorCode;
  platform::engine::Log::Info("title: a start-up step failed with " + std::to_string(errorCode));
  ShowTapText(ScriptLocalization::ErrorMessageList::Error(), ColorDefine::Red);
  // The reset's cover would hide the error tap; its reports wait for a later visit.
  if (isReincarnationWaiting_) {
    // Clearing the flag also ends the login wait in ReincarnationReport, which then returns
    // without sending.
    isReincarnationWaiting_ = false;
    if (DialogManager* dialogs = Dialogs()) dialogs->HideLoadingDialogManual();
  }
}

// The callbacks by which the login steps reach this screen. They hold a handle because an answer
// may come after the title is gone. onLogin releases the wait in ReincarnationReport,
// onOtherServer fills that step's part of the gauge, and onAccountSaved applies the stored music
// volume again.
Startup::LoginHooks GameLoadingManager::Hooks() {
  Handle<GameLoadingManager> self = this;
  Startup::LoginHooks hooks;
  hooks.onLogin = [self] {
    if (GameLoadingManager* m = self.Get()) m->isLogin_ = true;
  };
  hooks.onOtherServer = [self] {
    if (GameLoadingManager* m = self.Get()) m->SetProgress(ProgressType::OtherServer, 1);
  };
  hooks.onAccountSaved = [self] {
    if (GameLoadingManager* m = self.Get()) m->SetBgmVolume();
  };
  return hooks;
}

Utility::AwaitTask<> GameLoadingManager::OnLoginTask() { return Startup::OnLoginTask(Hooks()); }

void GameLoadingManager::MessageReceave(std::function<void()> onComplete, std::function<void(int32_t)> onError) {
  Startup::MessageReceave(std::move(onComplete), std::move(onError));
}

Utility::AwaitTask<> GameLoadingManager::LoginCooperation() { return Startup::LoginCooperation(); }

// Applies a pending reset to the save, then starts its reports. It must run after the master
// tables are loaded, since the reset works from them. Without the stored flag or the master data
// manager it does nothing.
void GameLoadingManager::Reincanation() {
  if (!Store::Reincarnation::LoadReincarnationReset()) return;
  Utility::MasterDataManager* master = AppRootMasterData();
  if (master == nullptr) return;
  Utility::UserCommonManager* user = AppRootUserCommon();
  // The user manager's clock is preferred; the device clock stands in when there is no such
  // manager.
  const int64_t now = user ? user->NowTimeValue() : Data::DeviceClock::UnixSeconds();
  Startup::ReincarnationResetResult reset;
  try {
    reset = Startup::ApplyReincarnationReset(*master, now);
  } catch (const std::exception& e) {
    // Nothing reached the disk: the open files go back to what is stored, flag included.
    platform::engine::Log::Error(std::string("title: the reincarnation reset could not be written: ") + e.what());
    Store::ClearCache();
    // SetError is enough to end the visit: loading may go on behind it, but the next tap leads to
    // the error return instead of the game.
    SetError(kResetWriteError);
    return;
  }
  if (!reset.applied) return;
  const int32_t count = reset.reincarnationCount;
  if (Utility::TemporaryDataStorage* storage = AppRootStorage()) storage->Add(TempKey::ReincarnationCount, count);
  if (TrackingManager* tracking = AppRootTracking()) tracking->TrackEventReincarnation(count);
  if (DialogManager* dialogs = Dialogs()) dialogs->ShowLoadingDialogManual();
  // Set before the report task starts, because the task's wait ends as soon as this flag is false;
  // set afterwards, the reports could be skipped at once.
  isReincarnationWaiting_ = true;
  platform::async::Run(*this, [this, count] { return ReincarnationReport(count); }).Forget();
}

// Sends the reset's results once login is done: first the favourite character, then the save
// upload and the summary. The answers are not examined, so a failed request does not stop those
// after it, and the cover comes off in either case.
platform::async::Task<void> GameLoadingManager::ReincarnationReport(int32_t count) {
  auto loggedIn = platform::async::WaitUntil([this] { return isLogin_ || !isReincarnationWaiting_; });
  co_await loggedIn;
  // A failed start-up step ended the wait: the reports are not sent in this visit.
  if (!isReincarnationWaiting_) co_return;
  namespace Await = Utility::CompletionSourceExtension;
  const int32_t favourite = Store::UserSetting::LoadFavoriteCharacter();
  auto favouriteTask = Await::CallbackAwait(Utility::AwaitSource<>{}, [favourite](auto done, auto failed) {
    Network::UserRestClient::UpdateFavoriteCharacter(favourite, 0, done, failed, false);
  });
  co_await favouriteTask;
  auto uploadTask = Await::CallbackAwait(Utility::AwaitSource<>{}, [](auto done, auto failed) {
    Network::UserRestClient::UploadSaveData(done, failed, false);
  });
  // Read here, after the reset has been written, so the summary carries the level from the new
  // save.
  const int32_t heroMaxLevel = Store::LevelUpStatus::LoadHeroMaxLevel();
  auto summaryTask = Await::CallbackAwait(Utility::AwaitSource<>{}, [heroMaxLevel, count](auto done, auto failed) {
    Network::UserRestClient::UserUpdate(heroMaxLevel, 1, count, Utility::NumeralEx(int64_t{0}, int16_t{0}), 1, done,
                                        failed, false);
  });
  co_await uploadTask;
  co_await summaryTask;
  isReincarnationWaiting_ = false;
  if (DialogManager* dialogs = Dialogs()) dialogs->HideLoadingDialogManual();
  if (HasAppRoot()) {
    if (Utility::UserCommonManager* user = AppRootUserCommon()) user->StatusUpdate();
    if (NotificationManager* notifications = AppRootNotification()) notifications->DeleteAllNotification();
    if (Utility::TemporaryDataStorage* storage = AppRootStorage()) {
      storage->Remove(TempKey::ClearStageId);
      // Reincanation stored this count for the time of the reports. It is removed only here, so a
      // report that ended early at the wait leaves it in the storage.
      storage->Remove(TempKey::ReincarnationCount);
    }
  }
  platform::engine::Log::Info("転生データ更新完了");
}

// The order matters: the transfer controller, the stored locks and the deletion dialog settle the
// lock flags first, then the widgets are put in their loading state, and only then does IsLock
// decide whether anything is loaded.
void GameLoadingManager::Start() {
  SafeAreaPadding::ResetSafeArea();
  Handle<GameLoadingManager> self = this;

  if (CommonButton* support = refs_.supportButton.Get())
    support->SetClick([] { platform::os::OpenUrl(UrlDefine::Support()); });
  if (CommonButton* change = refs_.changeDeviceButton.Get()) {
    Handle<DataTransferController> transfer = refs_.dataTransferController;
    change->SetClick([transfer] {
      if (DataTransferController* t = transfer.Get()) t->OpenDialog();
    });
  }

  // The status is read once, and the upload callback below works with this copy, not with what is
  // stored by the time it runs.
  const AccountLinkRewardStatus linkStatus = Store::Other::LoadAccountLinkRewardStatus();
  isLinkUploaded_ = false;
  bool isTransfer = false;
  if (DataTransferController* transfer = refs_.dataTransferController.Get()) {
    // The result says whether the transfer dialog must be opened by itself; that waits until the
    // fade-in is over. The first callback locks the title and stops Update through isAccountLock_.
    isTransfer = transfer->Initialize(
        false,
        [self] {
          if (GameLoadingManager* m = self.Get()) {
            m->isAccountLock_ = true;
            m->Lock();
          }
        },
        [self, linkStatus] {
          GameLoadingManager* m = self.Get();
          // The link callback may come more than once; the flag lets one upload through in each
          // visit.
          if (m == nullptr || m->isLinkUploaded_) return;
          m->isLinkUploaded_ = true;
          // Only a status of None moves to Link. Any other value is kept, so progress already
          // recorded is not set back.
          if (linkStatus == AccountLinkRewardStatus::None)
            Store::Other::SaveAccountLinkRewardStatus(AccountLinkRewardStatus::Link);
          Network::UserRestClient::UploadSaveData(nullptr, nullptr, true);
        });
    transfer->SetAccountLinkRewardStatus(linkStatus);
  }

  if (GameObject* debug = refs_.debugPlayText.Get()) platform::engine::Destroy(debug);
  if (SoundManager* sound = Sound()) sound->PlayBgm(BgmDefine::Bgm1, 0, true, 1);
  SetBgmVolume();

  // Zeroed before any step starts. Done later, this would erase a step that had already reported
  // 1, and the gauge could not fill.
  for (ProgressType type : kAllProgressTypes) progressTypeList_[type] = 0;
  // A transfer to this device that has not completed is carried on, never played over.
  isAccountLock_ = Store::User::LoadAccountLock() || DataTransferController::LoadPendingTransfer().has_value();
  isCreateCompleteAccount_ = Store::User::LoadCreateComplete();
  // Fixed before an account can be created. CreateUser later sets isCreateCompleteAccount_, but
  // isPrologue_ stays true, so a new player still gets the story. A value already true on entry is
  // kept.
  isPrologue_ = isPrologue_ || !isCreateCompleteAccount_;
  if (Utility::UserDataDeleteDialog* deletion = refs_.userDataDeleteDialog.Get())
    isUserDataDelete_ = deletion->Initialize();
  // Requests show no loading cover of their own on the title screen.
  if (DialogManager* dialogs = Dialogs()) dialogs->SetIsLoadingManual(true);

  platform::ui::Image* logo = refs_.titleLogoImage.Get();
  if (logo != nullptr) logo->GetGameObject().SetActive(false);
  const bool isUserDataDelete = isUserDataDelete_;
  // The logo and the dialogs due at the start wait for the end of the fade-in. Without a fade
  // manager the same function runs directly, or the logo would stay hidden.
  auto afterFade = [self, isTransfer, isUserDataDelete] {
    GameLoadingManager* m = self.Get();
    if (m == nullptr) return;
    if (isTransfer)
      if (DataTransferController* t = m->refs_.dataTransferController.Get()) t->OpenDialog();
    if (isUserDataDelete)
      if (Utility::UserDataDeleteDialog* d = m->refs_.userDataDeleteDialog.Get()) d->OpenDialog();
    if (platform::ui::Image* l = m->refs_.titleLogoImage.Get()) l->GetGameObject().SetActive(true);
  };
  if (FadeManager* fade = AppRootFade())
    fade->FadeIn(afterFade, kFadeInTime);
  else
    afterFade();

  Utility::UserCommonManager* user = AppRootUserCommon();
  const LocalizeType language = user ? user->Localize() : Store::UserSetting::LoadLocalizeType();
  if (logo != nullptr) logo->SetSprite(LogoSprite(language));

  if (TextEx* status = refs_.userStatusText.Get()) {
    std::string text;
    // The user ID line appears only for a finished account; otherwise the text is the version line
    // alone.
    if (isCreateCompleteAccount_) {
      const std::string id = user ? user->UserId() : Store::User::LoadUserId().value_or("");
      text = platform::l10n::Format(ScriptLocalization::Common::UserStatusIdFormat(),
                                    Utility::UserCommonManager::GetFormattedId(id)) +
             "\n";
    }
    text += platform::l10n::Format(ScriptLocalization::Common::VersionFormat(), std::string(Define::AppVersion));
    status->SetText(text);
  }

  if (platform::ui::Button* button = refs_.screenButton.Get()) {
    // The button stays dead until ShowTapText wakes it. Earlier listeners are cleared before
    // connecting, so one tap starts one sequence.
    button->SetInteractable(false);
    button->OnClick().Clear();
    screenListener_ = button->OnClick().Connect([self] {
      if (GameLoadingManager* m = self.Get()) m->OnClickScreenButton();
    });
  }
  if (GameObject* tap = refs_.tapToStartObject.Get()) tap->SetActive(false);
  if (GameObject* gauge = refs_.loadingGaugeParent.Get()) gauge->SetActive(true);
  if (platform::ui::Image* fill = refs_.loadingGaugeImage.Get()) fill->SetFillAmount(0);
  if (BackKeyManager* backKey = AppRootBackkey()) backKey->Clear();

  // A locked title loads neither master data nor sound, so no tap into the game is offered over a
  // transfer or a deletion.
  if (IsLock()) {
    Lock();
  } else {
    Startup::LoadMasterData([self] {
      if (GameLoadingManager* m = self.Get()) m->OnMasterDataLoadComplete();
    });
    if (SoundManager* sound = Sound()) {
      // The chosen track and the sound effects are registered first and loaded by the one
      // StartLoadSound call after them. Effects in ExclusionLoadingSe are left out of this load.
      sound->RegisterBgm(SelectedBgm(Store::UserSetting::LoadSelectBgm()));
      for (const auto& [se, name] : kSeDefineNames)
        if (std::find(ExclusionLoadingSe.begin(), ExclusionLoadingSe.end(), se) == ExclusionLoadingSe.end())
          sound->RegisterSe(se);
      sound->StartLoadSound(nullptr);
    }
  }

  const std::string backedUpId = Store::UserIdBackUp::LoadUserId().value_or("");
  if (!isCreateCompleteAccount_) {
    // The backup without the account file's id is a lost save; with the same id it is a
    // creation interrupted after its server account, which the tap resumes.
    if (!backedUpId.empty() && Store::User::LoadUserId().value_or("") != backedUpId)
      if (DialogManager* dialogs = Dialogs()) dialogs->OpenSaveDataBreakDialog();
    // No login is made without an account.
    SetProgress(ProgressType::OtherServer, 1);
    // Both steps are credited here because neither sequence runs without an account. Missing these
    // two weights of 10, the gauge would stop at 0.8.
    SetProgress(ProgressType::Cooperation, 1);
  } else if (!IsLock()) {
    // The two sequences run side by side, and each reports its own part of the progress or its own
    // error.
    platform::async::Run(*this, [this] { return LoginSequence(); }).Forget();
    platform::async::Run(*this, [this] { return CooperationSequence(); }).Forget();
  }

  // Started even when the title is locked, so a maintenance or update notice can still appear.
  platform::async::Run(*this, [this] { return AppData(); }).Forget();
  if (user != nullptr)
    user->UpdateServerTime([self] {
      if (GameLoadingManager* m = self.Get()) m->SetProgress(ProgressType::ServerTime, 1);
    });
}

// Logs in, then runs the follow-up chain, which needs the login to have succeeded. It sets no
// progress itself: the hooks given to the chain do so. A failure of either part ends in SetError
// with that part's code.
platform::async::Task<void> GameLoadingManager::LoginSequence() {
  namespace Await = Utility::CompletionSourceExtension;
  auto loginTask = Await::CallbackAwait(Utility::AwaitSource<>{},
                                        [](auto done, auto failed) { Network::AppRestClient::Login(done, failed); });
  const auto login = co_await loginTask;
  if (!login->IsSuccess()) {
    SetError(login->ErrorCode());
    co_return;
  }
  auto chainTask = OnLoginTask();
  const auto chain = co_await chainTask;
  if (!chain->IsSuccess()) SetError(chain->ErrorCode());
}

platform::async::Task<void> GameLoadingManager::CooperationSequence() {
  auto task = LoginCooperation();
  const auto result = co_await task;
  if (result->IsSuccess())
    SetProgress(ProgressType::Cooperation, 1);
  else
    SetError(result->ErrorCode());
}

// Asks the server whether this app may run now. Maintenance and an outdated version both return
// without reporting progress or an error, so the gauge stays at 0.95 at most and the tap is not
// offered. That missing report is what holds the player at the dialog.
platform::async::Task<void> GameLoadingManager::AppData() {
  namespace Await = Utility::CompletionSourceExtension;
  auto task = Await::CallbackAwait(Utility::AwaitSource<Data::Network::AppData>{}, [](auto done, auto failed) {
    Network::AppRestClient::GetAppData(done, failed);
  });
  const auto result = co_await task;
  if (!result->IsSuccess()) {
    SetError(result->ErrorCode());
    co_return;
  }
  const Data::Network::AppData& data = result->ResultData();
  DialogManager* dialogs = Dialogs();
  // Maintenance is tested before the version, so during maintenance the player is not sent to the
  // store.
  if (data.IsMaintenance()) {
    if (dialogs != nullptr) {
      StandardCommonDialog* dialog = dialogs->OpenDialog1(
          ScriptLocalization::ErrorMessageList::MaintenanceNow(), data.MaintenanceDescription().Text(),
          ScriptLocalization::Common::OK(), [] { FadeToScene(SceneName::Splash, kScreenFadeOutTime); }, false);
      if (dialog != nullptr) dialog->SetContent(false);
    }
    co_return;
  }
  // Only an app version below the server's is stopped; an equal or higher one goes on.
  if (Define::CalcVersion(Define::AppVersion) < Define::CalcVersion(data.Version())) {
    if (dialogs != nullptr)
      dialogs->OpenDialog1("", ScriptLocalization::Common::AppUpdateToStore(), ScriptLocalization::Common::OK(),
                           [] { platform::os::OpenUrl(UrlDefine::GoogleStore()); }, false);
    co_return;
  }
  // The ad platform is chosen before the step counts as done, so the choice is made by the time
  // the tap is offered.
  if (AdManager* ads = AppRootAd()) ads->SelectAdPlatform(data.RewardType());
  SetProgress(ProgressType::AppData, 1);
}

// The reset comes first, so the assets registered and loaded afterwards, and the status update,
// meet the save as the reset left it. MasterData then becomes 1 before StartLoad, which sends the
// loader's next reports to Resource.
void GameLoadingManager::OnMasterDataLoadComplete() {
  if (Store::Reincarnation::LoadReincarnationReset()) Reincanation();
  SetProgress(ProgressType::MasterData, 1);
  if (ResourceManager* resources = AppRootResource()) {
    resources->GameNecessaryResourceRegister();
    resources->StartLoad();
  }
  if (Utility::UserCommonManager* user = AppRootUserCommon()) user->StatusUpdate();
  SetBgmVolume();
}

// Loader and sound progress are polled each frame, while the other steps write their entries when
// they finish. Any of the four flags freezes the gauge.
void GameLoadingManager::Update() {
  if (isLoadComplete_ || isAccountLock_ || isUserDataDelete_ || isError_) return;
  if (ResourceManager* resources = AppRootResource())
    RouteLoaderProgress(progressTypeList_, resources->LoadProgress());
  if (SoundManager* sound = Sound()) progressTypeList_[ProgressType::Sound] = sound->LoadProgress();
  const float fraction = Fraction(progressTypeList_);
  if (platform::ui::Image* fill = refs_.loadingGaugeImage.Get()) fill->SetFillAmount(fraction);
  if (fraction >= 1) ShowTapText(ScriptLocalization::Common::TouchToScreen(), {1, 1, 1, 1});
}

void GameLoadingManager::OnDisable() {
  if (DialogManager* dialogs = Dialogs()) dialogs->SetIsLoadingManual(false);
}

void GameLoadingManager::OnClickScreenButton() {
  // Cleared at the first tap, so a second tap cannot start another sequence while this one waits
  // for a dialog or the server.
  if (platform::ui::Button* button = refs_.screenButton.Get()) button->OnClick().Clear();
  platform::async::Run(*this, [this] { return TapSequence(); }).Forget();
}

// The way from the tap to the next scene. Account creation comes first because the later steps
// need an account; the error test follows it, so it catches failures of loading and of creation
// alike.
platform::async::Task<void> GameLoadingManager::TapSequence() {
  // Kept in a local because CreateUser changes the flag. The tap sound below depends on the state
  // before creation; reading the flag again would play it twice for a new player.
  const bool mustCreate = !isCreateCompleteAccount_;
  if (mustCreate) {
    PlayUISe(SeDefine::TitleTap);
    auto createTask = CreateUser();
    const auto created = co_await createTask;
    // Taken off whether creation succeeded or not, so the cover cannot stay over the error or the
    // next dialogs.
    if (DialogManager* dialogs = Dialogs()) dialogs->HideLoadingDialogManual();
    if (!created.first) SetError(created.second);
  }
  if (isError_) {
    PlayUISe(SeDefine::CommonButtonBeep);
    Network::Api::ErrorReturnTop(std::nullopt, std::to_string(errorCode_));
    co_return;
  }
  if (!mustCreate) PlayUISe(SeDefine::TitleTap);

  auto consent = com::belvo::Ads::GdprUtility::LoadAndShowConsentFormIfRequired();
  co_await consent;

  // Checked after creation, when a new account has had its chance to be stored. A failed check
  // leads back to Splash through the dialog, and no scene is loaded here.
  if (!Store::CheckAuthenticationId()) {
    if (DialogManager* dialogs = Dialogs())
      dialogs->OpenDialog0(ScriptLocalization::ErrorMessageList::Abnormality(),
                           ScriptLocalization::ErrorMessageList::SaveDataAbnormality(),
                           [] { LoadSceneNow(SceneName::Splash); });
    co_return;
  }
  Utility::SceneManager* sceneManager = AppRootScene();
  if (sceneManager == nullptr) co_return;
  std::shared_ptr<platform::engine::AsyncOperation> next;
  if (isPrologue_) {
    // The story's scene builds behind the notice and starts only after the fade.
    next = sceneManager->AsyncLoadScene(SceneName::Prologue);
    // The scene may load but not show itself; LeaveTitle allows that once the screen has faded
    // out. Both branches do this.
    next->SetAllowSceneActivation(false);
    next->OnLoaded([](platform::engine::AsyncOperation& op) {
      platform::engine::Scene* scene = op.LoadedScene();
      if (scene == nullptr) return;
      // The prologue's manager lives somewhere under the new scene's root objects. The first one
      // found is told to go on to ResourceCheck, and the search ends there.
      for (GameObject* root : scene->GetRootGameObjects())
        if (auto* prologue = root->GetComponentInChildren<Startup::PrologueManager>(true)) {
          prologue->Setting(SceneName::ResourceCheck, true);
          return;
        }
      platform::engine::Log::Error("the Prologue scene has no PrologueManager");
    });
    if (StandardCommonDialog* notice = refs_.prologueDialog.Get()) {
      auto closed = AwaitClose(*notice);
      notice->OpenDialog();
      co_await closed;
    }
  } else {
    next = sceneManager->AsyncLoadScene(SceneName::ResourceCheck);
    next->SetAllowSceneActivation(false);
  }
  LeaveTitle(next);
}

// Turns the dialog's close action into something a coroutine can wait for. It replaces any close
// action the dialog had.
platform::async::Task<void> GameLoadingManager::AwaitClose(BaseDialog& dialog) {
  auto source = AwaitExtension::CreateCompletionTask<void>(*this);
  dialog.SetCloseAction([source]() mutable { source.TrySetResult(); });
  auto task = source.GetTask();
  co_await task;
}

// Expects a loaded or loading operation whose activation is held back; next must not be null. The
// music fades over 1 second and the screen over 0.2, so the next scene can start while the music
// is still fading.
void GameLoadingManager::LeaveTitle(std::shared_ptr<platform::engine::AsyncOperation> next) {
  if (SoundManager* sound = Sound()) sound->FadeOutBgm(BgmDefine::None, kBgmFadeOutTime);
  // The lambda shares ownership of the operation, which keeps it alive until the fade calls back.
  auto activate = [next] { next->SetAllowSceneActivation(true); };
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(activate, kScreenFadeOutTime, false);
  else
    activate();
}

// Asks until a language is chosen. Closing the dialog gives {false, None} and starts another
// round; choosing gives {true, language} and ends the loop. Without the dialog the answer is None.
platform::async::Task<LocalizeType> GameLoadingManager::AskLanguage() {
  ChangeLanguageDialog* dialog = refs_.changeLanguageDialog.Get();
  if (dialog == nullptr) co_return LocalizeType::None;
  for (;;) {
    dialog->Initialize();
    // A completion source takes one result, so each round makes a new one.
    auto source = AwaitExtension::CreateCompletionTask<std::pair<bool, LocalizeType>>(*this);
    dialog->SetCloseAction([source]() mutable { source.TrySetResult({false, LocalizeType::None}); });
    dialog->OpenDialog(LocalizeType::Japanese, [source](LocalizeType chosen) mutable {
      source.TrySetResult({true, chosen});
    });
    dialog->SetActiveCloseButton(false);
    auto task = source.GetTask();
    const auto [decided, language] = co_await task;
    if (!decided) continue;
    // The close action is dropped before closing, so this close is not taken for the player
    // backing out.
    dialog->SetCloseAction(nullptr);
    dialog->CloseDialog();
    co_return language;
  }
}

// Gives true when the player agrees. Without a dialog the answer is false, since nobody has agreed
// to anything.
platform::async::Task<bool> GameLoadingManager::AskTerms() {
  Utility::TermsOfUseDialog* dialog = refs_.termsOfUseDialog.Get();
  if (dialog == nullptr) co_return false;
  dialog->Initialize(false);
  auto source = AwaitExtension::CreateCompletionTask<bool>(*this);
  dialog->OpenDialog([source](bool agreed) mutable { source.TrySetResult(agreed); });
  auto task = source.GetTask();
  co_return co_await task;
}

// Returns success and an error code. A stored user ID means that creation was interrupted earlier:
// the questions are then skipped and CreateAccount resumes. With no ID stored, language and terms
// are asked first, and refusing the terms goes back to the language.
platform::async::Task<std::pair<bool, int32_t>> GameLoadingManager::CreateUser() {
  if (Store::User::LoadUserId().value_or("").empty()) {
    for (;;) {
      auto languageTask = AskLanguage();
      const LocalizeType language = co_await languageTask;
      // The language is stored and the user status updated before the terms are asked, so the
      // choice is in force when that dialog opens.
      Store::UserSetting::SaveLocalizeType(language);
      if (Utility::UserCommonManager* user = AppRootUserCommon()) user->StatusUpdate();
      SetBgmVolume();
      auto termsTask = AskTerms();
      if (co_await termsTask) break;
    }
  }
  Utility::MasterDataManager* master = AppRootMasterData();
  if (master == nullptr) co_return std::pair<bool, int32_t>{false, 0};
  auto createTask = Startup::CreateAccount(*master, Hooks());
  const auto result = co_await createTask;
  // Set only on success. After a failure the account still counts as unfinished, and the tap
  // sequence reports the error.
  if (result.first) isCreateCompleteAccount_ = true;
  co_return result;
}

namespace Startup {

// Loads the master tables and hands them to the classes that read them before calling done, so
// done may use them. If either manager is missing it returns without calling done. The error
// callback only logs each failed table.
void LoadMasterData(std::function<void()> done) {
  Utility::MasterDataManager* master = AppRootMasterData();
  ResourceManager* resources = AppRootResource();
  if (master == nullptr || resources == nullptr) return;
  master->LoadMasterData(
      *resources,
      [master, done = std::move(done)] {
        PlayerDataManager::SetMasterData(master);
        // Conditions derived from earlier tables are dropped before the new tables are set.
        ReleaseContentDefine::ResetDerivedConditions();
        ReleaseContentDefine::SetMasterData(master);
        if (done) done();
      },
      [](const std::vector<Utility::MasterDataLoadError>& errors) {
        for (const auto& e : errors) platform::engine::Log::Error("master table " + e.tableName + ": " + e.message);
      });
}

namespace {

TextEx* Label(GameObject* parent, const char* name, const std::string& text, float size, platform::engine::Vector2 at,
              platform::engine::Vector2 box = {1000, 0}) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  // A box height of 0 means one line at 1.5 times the font size: size 60 gives 90, size 140 gives
  // 210.
  label->LabelRect().SetSizeDelta({box.x, box.y > 0 ? box.y : size * 1.5f});
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->SetFontSize(size);
  label->SetColor({1, 1, 1, 1});
  label->SetText(text);
  return label;
}

}  // namespace

// Creates the title's objects and collects them in refs, which the manager works from. Creation
// order is also drawing order: the background first, the buttons over the full-screen tap area,
// the dialogs last and above everything.
void BuildTitleScene(platform::engine::Scene&) {
  using platform::ui::Node;
  GameLoadingManager::References refs;
  Node root = Node::Screen("TitleCanvas");
  root.Child("Background").Fill().AddImage({}, {48 / 255.0f, 92 / 255.0f, 160 / 255.0f, 1}).With<platform::ui::Image>(
      [](platform::ui::Image& i) { i.SetRaycastTarget(false); });

  // Until the logo art exists its sprite draws as a dark plate under the game's name.
  Node logo = root.Child("titleLogoImage").Box({820, 320}, {0, 420}).AddImage("Title/titleLogoEN", {0.1f, 0.16f, 0.3f, 1});
  logo.With<platform::ui::Image>([](platform::ui::Image& i) { i.SetRaycastTarget(false); }).Into(refs.titleLogoImage);
  Label(&logo.Object(), "titleLogoText", "Orvane", 140, {0, 0});

  // Over the whole screen, under the buttons drawn after it.
  root.Child("screenButton").Fill().AddButton().Into(refs.screenButton);

  Node gauge = root.Child("loadingGaugeParent").Box({800, 40}, {0, -520});
  refs.loadingGaugeParent = &gauge.Object();
  gauge.Child("loadingGaugeBack").Fill().AddImage({}, {0, 0, 0, 0.45f}).With<platform::ui::Image>(
      [](platform::ui::Image& i) { i.SetRaycastTarget(false); });
  // The bar lies 4 inside its frame on every side, so the dark back shows as a border. It starts
  // empty, and Update sets its fill amount.
  gauge.Child("loadingGaugeImage")
      .Fill({4, 4, 4, 4})
      .AddFilledImage({}, platform::ui::Image::FillMethod::Horizontal, 0, 0, {1, 0.82f, 0.3f, 1})
      .With<platform::ui::Image>([](platform::ui::Image& i) { i.SetRaycastTarget(false); })
      .Into(refs.loadingGaugeImage);

  // Same place as the gauge, as the two are never meant to be seen together: ShowTapText shows
  // this one and hides the other.
  Node tap = root.Child("tapToStartObject").Box({1000, 100}, {0, -520});
  refs.tapToStartObject = &tap.Object();
  refs.tapToStartText = Label(&tap.Object(), "tapToStartText", ScriptLocalization::Common::TouchToScreen(), 60, {0, 0});
  tap.Object().SetActive(false);

  // The height is given because the text can have two lines, ID and version; the default for size
  // 32 would be 48, room for one.
  refs.userStatusText = Label(&root.Object(), "userStatusText", "", 32, {0, -840}, {1000, 110});

  auto* support = CommonButton::Create("supportButton", &root.Object());
  support->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({-380, 860});
  support->SetText("Support");
  refs.supportButton = support;
  auto* change = CommonButton::Create("changeDeviceButton", &root.Object());
  change->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({380, 860});
  change->SetText(ScriptLocalization::DataTransfer::ChangeDevice());
  refs.changeDeviceButton = change;

  refs.debugPlayText = GameObject::Create("debugPlayText", &root.Object());

  GameObject* dialogs = GameObject::Create("Dialogs", &root.Object());
  dialogs->AddComponent<platform::ui::RectTransform>();
  // The dialogs' parent is stretched over the canvas, so that they are laid out against the whole
  // screen.
  platform::ui::Stretch(*dialogs->GetComponent<platform::ui::RectTransform>());
  refs.dataTransferController = DataTransferController::Create(dialogs);
  refs.userDataDeleteDialog = Utility::UserDataDeleteDialog::Create(dialogs);
  ChangeLanguageDialog* language = ChangeLanguageDialog::Create(dialogs);
  language->GetGameObject().SetName("changeLanguageDialog");
  refs.changeLanguageDialog = language;

  Utility::TermsOfUseDialog* terms = Utility::TermsOfUseDialog::Create(dialogs);
  terms->GetGameObject().SetName("termsOfUseDialog");
  refs.termsOfUseDialog = terms;

  // Our own short notice that the story comes next.
  StandardCommonDialog* prologue = StandardCommonDialog::Create(dialogs);
  prologue->GetGameObject().SetName("prologueDialog");
  prologue->SetActiveTitle(false);
  prologue->SetContent("The story begins.");
  prologue->AddButton(ScriptLocalization::Common::OK(), nullptr, true);
  refs.prologueDialog = prologue;

  auto* manager = root.Object().AddComponent<GameLoadingManager>();
  // Start reads these references, so they must be handed over before it runs. It tests each one,
  // and a missing widget simply drops out.
  manager->SetReferences(std::move(refs));
}

}  // namespace Startup

}  // namespace Orvane
