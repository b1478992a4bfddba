/*
 * Leads the player through three timed warnings and a typed user id, then has the server delete
 * the account, polls for the outcome and wipes the local data. OpenDialog starts at the first
 * warning, or goes straight to polling when the stored delete flag says that a deletion was begun.
 * The flag is saved before the request, so an interrupted deletion can be picked up later.
 * Warnings and polling run as coroutines that remember generation_; CloseDialog raises it, and a
 * coroutine that finds it changed after a wait stops. Complete handles the final state, and its
 * closing message leads to the splash scene.
 */
#include "startup/account/UserDataDeleteDialog.h"

#include <filesystem>
#include <system_error>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "core/TempKey.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "net/AppRestClient.h"
#include "net/ObservableWebRequest.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/Widgets.h"
#include "services/NotificationManager.h"
#include "shell/BackKeyManager.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/AppRootAccess.h"
#include "shell/FadeManager.h"
#include "shell/IdInputField.h"
#include "shell/ResourceManager.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility {

using platform::engine::GameObject;
using Data::Network::DeletingStatus;
namespace Store = Data::DataStore;

namespace {

constexpr float kSplashFadeTime = 0.2f;

DialogManager* Dialogs() { return AppRootDialog(); }

// Our own warning texts until the scene's art brings its own.
constexpr const char* kWarningTexts[3] = {
    "Deleting the account removes your progress, items and purchases on this device and on the server.",
    "A deleted account cannot be restored, not even by the support team.",
    "This is the last warning. The next step asks for your user id.",
};

StandardCommonDialog* MakeDialog(GameObject* parent, const char* name, const std::string& text) {
  StandardCommonDialog* dialog = StandardCommonDialog::Create(parent);
  dialog->GetGameObject().SetName(name);
  dialog->SetTitle(ScriptLocalization::Common::DataDelete());
  dialog->SetContent(text);
  return dialog;
}

}  // namespace

// Objects are named from 1 but stored from 0: dialog1 to dialog3 are the warnings at indexes 0 to
// 2, dialog4 is the id form at index 3. Everything is left inactive until OpenDialog.
UserDataDeleteDialog* UserDataDeleteDialog::Create(GameObject* parent) {
  GameObject* go = GameObject::Create("userDataDeleteDialog", parent);
  platform::ui::Stretch(*go->AddComponent<platform::ui::RectTransform>());
  auto* self = go->AddComponent<UserDataDeleteDialog>();
  for (int i = 0; i < 3; ++i) {
    const std::string name = "dialog" + std::to_string(i + 1);
    StandardCommonDialog* dialog = MakeDialog(go, name.c_str(), kWarningTexts[i]);
    self->dialogs_[i] = dialog;
    // Made without a click action; OpenDialogSequence sets one when the countdown is over.
    CommonButton* ok = dialog->AddButton(ScriptLocalization::Common::OK(), nullptr, false);
    ok->GetGameObject().SetName("okButton" + std::to_string(i + 1));
    self->okButtons_[i] = ok;
  }
  StandardCommonDialog* confirm = MakeDialog(go, "dialog4", "Type your user id to delete the account.");
  self->dialogs_[3] = confirm;
  self->idInputFieldGroup_ = IdInputFieldGroup::Create(confirm->Layout() ? &confirm->Layout()->GetGameObject()
                                                                          : &confirm->GetGameObject());
  CommonButton* start = confirm->AddButton(ScriptLocalization::Common::DataDelete(), nullptr, false);
  start->GetGameObject().SetName("startDeleteButton");
  self->startDeleteButton_ = start;
  for (auto& d : self->dialogs_) d.Get()->GetGameObject().SetActive(false);
  go->SetActive(false);
  return self;
}

// Takes the number used in the object names, so 4 reads dialogs_[3]. Numbers such as 0 or 5 give
// null, which callers test for.
StandardCommonDialog* UserDataDeleteDialog::Dialog(int number) const {
  return number >= 1 && number <= 4 ? dialogs_[number - 1].Get() : nullptr;
}
// Only the warnings have an OK button here, so 4 gives null although Dialog(4) exists.
CommonButton* UserDataDeleteDialog::OkButton(int number) const {
  return number >= 1 && number <= 3 ? okButtons_[number - 1].Get() : nullptr;
}

// Changes state and material together so that the look matches what a press does. Null is
// accepted, which lets callers pass the result of a handle directly.
void UserDataDeleteDialog::ButtonEnabled(CommonButton* button, bool isEnabled) {
  if (button == nullptr) return;
  button->SetIsEnable(isEnabled);
  button->SetMaterial(isEnabled ? std::string() : std::string(kGrayMaterial));
}

// The handlers are bound once, but every call hides the component and its dialogs. The result
// tells the caller whether a deletion is already marked as begun, in which case OpenDialog would
// resume polling.
bool UserDataDeleteDialog::Initialize() {
  if (!isInitialized_) {
    isInitialized_ = true;
    if (StandardCommonDialog* confirm = Dialog(4)) confirm->SetCloseAction([this] { CloseDialog(); });
    if (IdInputFieldGroup* group = idInputFieldGroup_.Get())
      group->SetCompleteCallBack(
          [this](const std::string& id) {
            UserCommonManager* user = AppRootUserCommon();
            // Uses the id in memory when there is a user manager, otherwise the stored one. If
            // neither is known, own is empty and the test below keeps the button off even for an
            // empty entry.
            const std::string own = user ? user->UserId() : Store::User::LoadUserId().value_or("");
            ButtonEnabled(startDeleteButton_.Get(), !own.empty() && id == own);
          },
          [this] { ButtonEnabled(startDeleteButton_.Get(), false); });
    if (CommonButton* start = startDeleteButton_.Get())
      start->SetClick([this] {
        // Checks the state again at the press, so a click that reaches a disabled button starts no
        // deletion.
        if (CommonButton* b = startDeleteButton_.Get(); b && !b->IsEnable()) return;
        StartDeletingUserDataProcess();
      });
  }
  for (auto& d : dialogs_)
    if (StandardCommonDialog* dialog = d.Get()) dialog->GetGameObject().SetActive(false);
  GetGameObject().SetActive(false);
  return Store::User::LoadUserDataDeleteFlag();
}

// The root is activated first, because child dialogs cannot show under an inactive parent.
void UserDataDeleteDialog::OpenDialog() {
  GetGameObject().SetActive(true);
  if (Store::User::LoadUserDataDeleteFlag())
    CheckUserSaveDataDeletingStatus();
  else
    OpenWarning(1);
}

// Raising generation_ makes a countdown or poll that is still waiting give up at its next check.
// The children are hidden directly, not through their own CloseDialog, whose close actions can
// lead back here.
void UserDataDeleteDialog::CloseDialog() {
  ++generation_;
  for (auto& d : dialogs_)
    if (StandardCommonDialog* dialog = d.Get()) dialog->GetGameObject().SetActive(false);
  GetGameObject().SetActive(false);
}

// The generation is taken before the coroutine starts, so a close at any later moment makes this
// run stale.
void UserDataDeleteDialog::OpenWarning(int number) {
  const uint64_t generation = generation_;
  platform::async::Run(*this, [this, number, generation] { return OpenDialogSequence(number, generation); }).Forget();
}

// Runs one warning: countdown, wait for the close, next step. Closing without OK hides the whole
// component, OK on 1 or 2 opens the next warning, and OK on 3 opens the id form.
platform::async::Task<void> UserDataDeleteDialog::OpenDialogSequence(int number, uint64_t generation) {
  StandardCommonDialog* dialog = Dialog(number);
  CommonButton* ok = OkButton(number);
  if (dialog == nullptr || ok == nullptr) co_return;
  // State shared with the button and close callbacks. It is held by shared_ptr because those
  // callbacks can outlive the coroutine.
  struct Choice {
    bool closed = false;
    bool ok = false;
    bool counting = true;
  };
  auto choice = std::make_shared<Choice>();
  platform::engine::Handle<UserDataDeleteDialog> self = this;
  // During the countdown a close is the way back: the component hides once it has closed.
  dialog->SetCloseAction([choice, self] {
    choice->closed = true;
    if (choice->counting)
      if (UserDataDeleteDialog* d = self.Get()) d->CloseDialog();
  });
  // Drops the click action left by an earlier opening of the same warning.
  ok->SetClick(nullptr);
  dialog->OpenDialog();
  ButtonEnabled(ok, false);
  // A setting of 3 would show 3, 2, 1 for a second each before OK becomes usable.
  for (int remaining = kWarningSeconds[number - 1]; remaining > 0; --remaining) {
    ok->SetText(std::to_string(remaining));
    co_await platform::async::Delay(1.0);
    // When the player closed the dialog, the close action has already hidden the component, so
    // nothing is left to do.
    if (generation != generation_ || choice->closed) co_return;
  }
  // From here the close action only records the close, and the code after the wait decides what
  // follows. Were this still true, pressing OK would hide the component instead of moving on.
  choice->counting = false;
  ok->SetText(ScriptLocalization::Common::OK());
  ButtonEnabled(ok, true);
  platform::engine::Handle<StandardCommonDialog> shown = dialog;
  ok->SetClick([choice, shown] {
    // Set before closing, so that the waiting coroutine can tell OK from a dismissal.
    choice->ok = true;
    if (StandardCommonDialog* d = shown.Get()) d->CloseDialog();
  });
  auto closed = platform::async::WaitUntil([choice] { return choice->closed; });
  co_await closed;
  if (generation != generation_) co_return;
  if (!choice->ok) {
    CloseDialog();
  } else if (number < 3) {
    OpenWarning(number + 1);
  } else {
    OpenDialog4();
  }
}

// Each visit starts with a reset input and a disabled button, so an earlier match does not carry
// over. The close action is set again because StartDeletingUserDataProcess may have replaced it.
void UserDataDeleteDialog::OpenDialog4() {
  if (IdInputFieldGroup* group = idInputFieldGroup_.Get()) group->ResetInfo();
  ButtonEnabled(startDeleteButton_.Get(), false);
  if (StandardCommonDialog* confirm = Dialog(4)) {
    confirm->SetCloseAction([this] { CloseDialog(); });
    confirm->OpenDialog();
  }
}

void UserDataDeleteDialog::StartDeletingUserDataProcess() {
  // Registered under this object; Complete, or the failure callback below, releases it with the
  // same pointer.
  if (BackKeyManager* backKey = AppRootBackkey()) backKey->SetDisabled(this);
  if (DialogManager* dialogs = Dialogs()) dialogs->ShowLoadingDialogManual();
  // Saved before the request goes out: if the app ends before the answer, the next OpenDialog
  // resumes with polling. A failed start clears it again.
  Store::User::SaveUserDataDeleteFlag(true);
  platform::engine::Handle<UserDataDeleteDialog> self = this;
  Network::AppRestClient::StartUserSaveDataDeleting(
      [self] {
        UserDataDeleteDialog* d = self.Get();
        if (d == nullptr) return;
        platform::engine::Log::Info("User data deletion program started successfully");
        SceneManager* scenes = AppRootScene();
        // In the game scene no polling starts here. The flag stays set, so opening this dialog
        // later resumes the check.
        if (scenes != nullptr && scenes->CheckScene(SceneName::GameScene)) {
          GotoSplash();
          return;
        }
        if (StandardCommonDialog* confirm = d->Dialog(4)) {
          // The usual close action would hide the component and raise generation_. This one starts
          // polling instead, once the id form has closed.
          confirm->SetCloseAction([self] {
            if (UserDataDeleteDialog* dd = self.Get()) dd->CheckUserSaveDataDeletingStatus();
          });
          confirm->CloseDialog();
        } else {
          d->CheckUserSaveDataDeletingStatus();
        }
      },
      [self](int32_t code) {
        // Comes before the handle is tested, so the flag is cleared even if the dialog is gone.
        Store::User::SaveUserDataDeleteFlag(false);
        if (UserDataDeleteDialog* d = self.Get())
          if (BackKeyManager* backKey = AppRootBackkey()) backKey->ResetDisabled(d);
        DialogManager* dialogs = Dialogs();
        if (dialogs == nullptr) return;
        dialogs->HideLoadingDialogManual();
        // A code of 500 adds a second line of the form "(label : 500)" to the message.
        const std::string text = ScriptLocalization::ErrorMessageList::DeleteError_2() +
                                 platform::l10n::Format("\n({0} : {1})",
                                                        ScriptLocalization::ErrorMessageList::ErrorCode(),
                                                        std::to_string(code));
        dialogs->OpenDialog0(ScriptLocalization::ErrorMessageList::DeleteError_1(), text, [] { GotoSplash(); });
      });
}

// isPolling_ keeps a second call from opening another status dialog and loop; Complete clears it.
void UserDataDeleteDialog::CheckUserSaveDataDeletingStatus() {
  DialogManager* dialogs = Dialogs();
  if (dialogs == nullptr || isPolling_) return;
  GetGameObject().SetActive(true);
  isPolling_ = true;
  statusDialog_ = dialogs->OpenDialog0(ScriptLocalization::Common::DataDelete(),
                                       ScriptLocalization::Common::UserDataDeleteNow(), nullptr, false);
  const uint64_t generation = generation_;
  platform::async::Run(*this, [this, generation] { return PollingSequence(generation); }).Forget();
}

// Waits out the opening animation of the status dialog, then asks about once a second, sending the
// next request only after the last was answered.
platform::async::Task<void> UserDataDeleteDialog::PollingSequence(uint64_t generation) {
  platform::engine::Handle<StandardCommonDialog> status = statusDialog_;
  auto opened = platform::async::WaitWhile([status] {
    StandardCommonDialog* d = status.Get();
    return d != nullptr && d->IsAnimating();
  });
  co_await opened;
  if (DialogManager* dialogs = Dialogs()) {
    dialogs->HideLoadingDialogManual();
    // The requests' own cover stays away while the status dialog polls.
    dialogs->SetIsLoadingManual(true);
  }
  int failedInARow = 0;
  for (;;) {
    // Unscaled time keeps the polling going while game time is slowed or stopped.
    co_await platform::async::Delay(1.0, platform::async::DelayType::Unscaled);
    if (generation != generation_) co_return;
    // Each round has its own shared slot, so an answer that arrives after the coroutine has ended
    // still writes to live memory.
    auto source = std::make_shared<std::optional<DeletingStatus>>();
    Network::AppRestClient::GetUserSaveDataDeletingStatus([source](DeletingStatus s) { *source = s; });
    auto answered = platform::async::WaitUntil([source] { return source->has_value(); });
    co_await answered;
    if (generation != generation_) co_return;
    const DeletingStatus state = **source;
    if (state == DeletingStatus::Running) {
      // Only failures in a row count, so one good answer starts the count afresh.
      failedInARow = 0;
      continue;
    }
    // A request that failed says nothing of the deletion: it is asked again, and the
    // flag stays for the next visit when it keeps failing.
    if (state == DeletingStatus::Error && ++failedInARow < kMaxFailedPolls) continue;
    // Reached with a final state, or with Error once the limit is met. With a limit of 3, two
    // errors would be asked again and the third would end here.
    Complete(state);
    co_return;
  }
}

// The default also covers Error, the state passed on when polling gives up.
std::string UserDataDeleteDialog::StatusText(DeletingStatus status) {
  switch (status) {
    case DeletingStatus::Failed: return ScriptLocalization::ErrorMessageList::DeleteError_3();
    case DeletingStatus::TimedOut: return ScriptLocalization::ErrorMessageList::DeleteError_4();
    case DeletingStatus::Aborted: return ScriptLocalization::ErrorMessageList::DeleteError_5();
    default: return ScriptLocalization::ErrorMessageList::DeleteError_6();
  }
}

// Files and the request cache are removed even without an app root; the running services are
// cleared only when there is one.
void UserDataDeleteDialog::WipeDevice() {
  if (UserCommonManager* user = AppRootUserCommon()) user->StatusUpdate();
  Store::DeleteAllFiles();
  // The error_code overload reports trouble instead of throwing, so a cache folder that cannot be
  // removed does not stop the rest of the wipe.
  std::error_code ignored;
  std::filesystem::remove_all(Network::ObservableWebRequest::CacheFolder(), ignored);
  if (!HasAppRoot()) return;
  if (ResourceManager* resources = AppRootResource()) resources->ReleaseAllData();
  if (SoundManager* sound = AppRootSound()) {
    sound->ClearSoundReleaseData();
    sound->ClearLoadList();
  }
  if (NotificationManager* notifications = AppRootNotification()) notifications->DeleteAllNotification();
  if (TemporaryDataStorage* storage = AppRootStorage()) {
    storage->Remove(TempKey::ClearStageId);
    storage->Remove(TempKey::ReincarnationCount);
  }
}

// Releases the polling mark, the loading setting and the back key first, whatever the outcome.
// Success wipes the device; Failed, TimedOut and Aborted clear the delete flag, so the next
// OpenDialog begins at the first warning again.
void UserDataDeleteDialog::Complete(DeletingStatus status) {
  isPolling_ = false;
  DialogManager* dialogs = Dialogs();
  if (dialogs != nullptr) dialogs->SetIsLoadingManual(false);
  if (BackKeyManager* backKey = AppRootBackkey()) backKey->ResetDisabled(this);
  if (status == DeletingStatus::Succeeded) {
    platform::engine::Log::Info("User data on the server has been successfully deleted.");
    WipeDevice();
    // Opened from the status dialog's close action, so the final message follows that dialog
    // instead of covering it. If the status dialog is gone, it opens at once.
    auto showDone = [] {
      if (DialogManager* d = Dialogs())
        d->OpenDialog0(ScriptLocalization::Common::DataDelete(), ScriptLocalization::Common::UserDataDeleteComplete(),
                       [] { GotoSplash(); }, false);
    };
    if (StandardCommonDialog* shown = statusDialog_.Get()) {
      shown->SetCloseAction(showDone);
      shown->CloseDialog();
    } else {
      showDone();
    }
    platform::engine::Log::Info("All user data has been successfully deleted.");
    return;
  }
  // Given up after requests that kept failing: the deletion may still run on the server.
  if (status != DeletingStatus::Error) Store::User::SaveUserDataDeleteFlag(false);
  if (StandardCommonDialog* shown = statusDialog_.Get()) shown->CloseDialog();
  if (dialogs != nullptr)
    dialogs->OpenDialog0(ScriptLocalization::ErrorMessageList::DeleteError_1(), StatusText(status),
                         [] { GotoSplash(); });
}

// Uses nothing of the dialog, so callbacks can call it after the dialog is gone. The scene loads
// through the fade when there is a fade manager, otherwise directly.
void UserDataDeleteDialog::GotoSplash() {
  if (!HasAppRoot()) return;
  auto load = [] {
    if (SceneManager* scenes = AppRootScene()) scenes->LoadScene(SceneName::Splash);
  };
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(load, kSplashFadeTime, false);
  else
    load();
}

}  // namespace Orvane::Utility
