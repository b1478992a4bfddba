/*
 * Moves a game account between devices in both directions. Issuing uploads the save, obtains a
 * transfer id and locks this device; receiving migrates the account, downloads its save over the
 * local files and confirms the migration. Create builds the dialogs, Initialize wires the lasting
 * handlers, and OpenDialog picks the entry point from the pending record, two process-wide flags
 * and the account lock. The flags carry a request across a scene change, while the saved record
 * lets an interrupted receive continue and is written before the local account is replaced.
 */
#include "startup/account/DataTransferController.h"

#include <nlohmann/json.hpp>

#include "core/AwaitExtensions.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "core/TempKey.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "net/Api.h"
#include "net/AppRestClient.h"
#include "net/OAuth2RestClient.h"
#include "net/UserRestClient.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/l10n/Format.h"
#include "platform/ui/EventSystem.h"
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
#include "shell/TextEx.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility::DataTransfer {
namespace {

namespace Store = Data::DataStore;
using platform::engine::GameObject;
using platform::engine::Handle;

constexpr const char* kPendingTransferKey = "PendingTransfer";

// These are process-wide because a request made in another scene is taken up after GameLoading has
// loaded. The first asks for the receiving choice, the second for issuing an id; each is cleared
// when its step begins.
bool g_isOpenThisDataTransferDialog = false;
bool g_isOpenOtherDataTransferDialog = false;
const bool g_resetRegistered = platform::engine::ProcessState::Register("startup.data_transfer", [] {
  g_isOpenThisDataTransferDialog = false;
  g_isOpenOtherDataTransferDialog = false;
});

DialogManager* Dialogs() { return AppRootDialog(); }
Utility::UserCommonManager* UserCommon() { return AppRootUserCommon(); }
// The manager's id wins over the stored one, so after the stored id changes the manager has to be
// reloaded too. An empty result means there is no account.
std::string CurrentUserId() {
  Utility::UserCommonManager* user = UserCommon();
  return user ? user->UserId() : Store::User::LoadUserId().value_or("");
}
void LoadScene(SceneName scene) {
  if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(scene);
}
void ErrorDialog(int32_t code) {
  if (DialogManager* d = Dialogs()) d->OpenErrorDialog(code);
}
// After the account changed hands: no reminder or hand-over value of the old one stays.
void ForgetDeviceState() {
  if (!HasAppRoot()) return;
  if (NotificationManager* n = AppRootNotification()) n->DeleteAllNotification();
  if (Utility::TemporaryDataStorage* storage = AppRootStorage()) {
    storage->Remove(TempKey::ClearStageId);
    storage->Remove(TempKey::ReincarnationCount);
  }
}
// Both callers write the user id and password to the store first, then call this so the manager
// follows the new values.
void ReloadUser() {
  if (Utility::UserCommonManager* user = UserCommon()) {
    user->UpdateUserId();
    user->StatusUpdate();
  }
}

StandardCommonDialog* MakeDialog(GameObject* parent, const char* name, const std::string& title,
                                 const std::string& text) {
  StandardCommonDialog* dialog = StandardCommonDialog::Create(parent);
  dialog->GetGameObject().SetName(name);
  dialog->SetTitle(title);
  dialog->SetContent(text);
  dialog->GetGameObject().SetActive(false);
  return dialog;
}
CommonButton* AddButton(StandardCommonDialog* dialog, const char* name, const std::string& label) {
  // The button starts without a handler; its click action is set later, once the controller or the
  // open dialog is ready to act on it.
  CommonButton* b = dialog->AddButton(label, nullptr, false);
  b->GetGameObject().SetName(name);
  return b;
}
// Dialogs without a layout take extra labels and fields directly on their own object.
GameObject* LayoutOf(StandardCommonDialog* dialog) {
  return dialog->Layout() ? &dialog->Layout()->GetGameObject() : &dialog->GetGameObject();
}
TextEx* AddLabel(GameObject* parent, const char* name) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta({640, 70});
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->SetFontSize(44);
  label->SetColor({0.1f, 0.1f, 0.1f, 1});
  return label;
}
template <typename Field>
Field* AddField(GameObject* parent, const char* name, float width, float x) {
  auto* back = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  back->GetRectTransform().SetSizeDelta({width, 100});
  back->GetRectTransform().SetAnchoredPosition({x, 0});
  back->SetColor({1, 1, 1, 1});
  auto* field = back->GetGameObject().AddComponent<Field>();
  TextEx* label = AddLabel(&back->GetGameObject(), "Text");
  label->LabelRect().SetSizeDelta({width - 10, 90});
  // The change handler holds a handle instead of the raw pointer, so a change that arrives after
  // the label is destroyed does nothing.
  Handle<TextEx> shown = label;
  field->OnValueChanged().Connect([shown](const std::string& text) {
    if (TextEx* t = shown.Get()) t->SetText(text);
  });
  return field;
}
// Null is accepted, so callers can pass a handle's Get() result directly. The material changes
// along with the enabled state, with an empty name for the enabled look.
void Enable(CommonButton* button, bool isEnabled) {
  if (button == nullptr) return;
  button->SetIsEnable(isEnabled);
  button->SetMaterial(isEnabled ? std::string() : std::string(DataTransferController::kGrayMaterial));
}

}  // namespace

// ---- The pending-transfer record ----

std::optional<DataTransferController::PendingTransfer> DataTransferController::LoadPendingTransfer() {
  // A record counts only when id, tid and pw are all present; anything less is treated as no
  // pending transfer.
  if (!Store::IsExistData(Store::SaveFileKind::UserData, kPendingTransferKey)) return std::nullopt;
  const nlohmann::json j =
      Store::LoadData<nlohmann::json>(Store::SaveFileKind::UserData, kPendingTransferKey, nlohmann::json());
  if (!j.is_object() || !j.contains("id") || !j.contains("tid") || !j.contains("pw")) return std::nullopt;
  PendingTransfer p;
  p.userId = j.value("id", "");
  p.transferId = j.value("tid", "");
  p.passWord = j.value("pw", "");
  // A record without a step reads as step 0.
  p.step = static_cast<PendingStep>(j.value("step", 0));
  return p;
}

// The keys must match those LoadPendingTransfer reads. The step is stored as its integer value, so
// renumbering PendingStep would change the meaning of records already saved on a device.
void DataTransferController::SavePendingTransfer(const PendingTransfer& p) {
  const nlohmann::json j = {
      {"id", p.userId}, {"tid", p.transferId}, {"pw", p.passWord}, {"step", static_cast<int32_t>(p.step)}};
  Store::SaveData(Store::SaveFileKind::UserData, kPendingTransferKey, j, true);
}

void DataTransferController::DeletePendingTransfer() {
  Store::DeleteData(Store::SaveFileKind::UserData, kPendingTransferKey, true);
}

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

// ---- The scene ----

DataTransferController* DataTransferController::Create(GameObject* parent) {
  // Each dialog is built inactive and kept through a handle, and the controller's own object is
  // switched off at the end. OpenDialog switches it on again.
  GameObject* go = GameObject::Create("dataTransferController", parent);
  platform::ui::Stretch(*go->AddComponent<platform::ui::RectTransform>());
  auto* self = go->AddComponent<DataTransferController>();
  namespace T = ScriptLocalization::DataTransfer;

  StandardCommonDialog* select = MakeDialog(go, "selectDialog", T::ChangeDevice(), "");
  self->selectDialog_ = select;
  self->accountConnectButton_ = AddButton(select, "accountConnectButton", "Link an account");
  self->accountConnectRewardText_ = AddLabel(LayoutOf(select), "accountConnectRewardText");
  self->thisToOtherDataButton_ = AddButton(select, "thisToOtherDataButton", "This device to another");
  self->otherToThisDataButton_ = AddButton(select, "otherToThisDataButton", "Another device to this one");

  StandardCommonDialog* check = MakeDialog(go, "dataTransferCheckDialog", T::ChangeDevice(),
                                           "Issue a transfer id? This device stays locked until you cancel it.");
  self->dataTransferCheckDialog_ = check;
  self->dataTransferCheckButton_ = AddButton(check, "dataTransferCheckButton", ScriptLocalization::Common::OK());

  StandardCommonDialog* locked = MakeDialog(go, "otherDataTransferDialog", T::ChangeDevice(), T::CertificationNumber());
  self->otherDataTransferDialog_ = locked;
  self->userIdText_ = AddLabel(LayoutOf(locked), "userIdText");
  self->numberText_ = AddLabel(LayoutOf(locked), "numberText");
  self->userIdButton_ = AddButton(locked, "userIdButton", "Copy user id");
  self->numberButton_ = AddButton(locked, "numberButton", "Copy transfer id");
  self->otherDataTransferCancelButton_ = AddButton(locked, "otherDataTransferCancelButton", "Cancel the transfer");
  // The locked dialog gets no close button, and OpenOtherDataTransferDialog disables the back key
  // for it, so the user leaves it by cancelling the transfer.
  locked->SetActiveCloseButton(false);

  StandardCommonDialog* receive = MakeDialog(go, "thisTransferSelectDialog", T::ChangeDevice(), "");
  self->thisTransferSelectDialog_ = receive;
  self->dataTransferNumberButton_ = AddButton(receive, "dataTransferNumberButton", T::CertificationNumber());
  self->thisTransferGoogleButton_ = AddButton(receive, "thisTransferGoogleButton", "Google");
  self->thisTransferAppleButton_ = AddButton(receive, "thisTransferAppleButton", "Apple");

  StandardCommonDialog* entry = MakeDialog(go, "thisDataTransferDialog", T::ChangeDevice(), "");
  self->thisDataTransferDialog_ = entry;
  GameObject* ids = GameObject::Create("IdInputFieldGroup", LayoutOf(entry));
  ids->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({640, 110});
  auto* group = ids->AddComponent<IdInputFieldGroup>();
  // Three fields 180 wide, centred at -210, 0 and 210, span -300 to 300 inside the 640 row with
  // gaps of 30. With three characters each they take a nine-character user id.
  auto* left = AddField<IdInputField>(ids, "InputFieldL", 180, -210);
  auto* middle = AddField<IdInputField>(ids, "InputFieldM", 180, 0);
  auto* right = AddField<IdInputField>(ids, "InputFieldR", 180, 210);
  for (IdInputField* f : {left, middle, right}) f->SetCharacterLimit(3);
  group->SetInputFields(left, middle, right);
  self->idInputFieldGroup_ = group;
  GameObject* numberRow = GameObject::Create("numberInputField", LayoutOf(entry));
  numberRow->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({640, 110});
  self->numberInputField_ = AddField<platform::ui::InputField>(numberRow, "Field", 600, 0);
  self->startDataTransfer_ = AddButton(entry, "startDataTransfer", ScriptLocalization::Common::OK());

  BuildLinkDialogs(self, go);
  go->SetActive(false);
  return self;
}

// A missing scene manager counts as being in the title, so the flows run in place instead of
// asking for a scene change.
bool DataTransferController::InTitle() const {
  Utility::SceneManager* scenes = AppRootScene();
  return scenes == nullptr || scenes->CheckScene(SceneName::GameLoading);
}

// May be called repeatedly: the callbacks, button visibility and reward text are refreshed each
// time, while the handlers are connected once. The result is true when a requested dialog, an
// unfinished transfer or an account lock is waiting to be shown.
bool DataTransferController::Initialize(bool isActiveAccountConnect, Action onAccountLock, Action onAccountLink) {
  onAccountLock_ = std::move(onAccountLock);
  onAccountLink_ = std::move(onAccountLink);
  isActiveAccountConnect_ = isActiveAccountConnect;
  const bool hasAccount = !CurrentUserId().empty();
  // Linking and issuing need an existing account. Receiving is left available, since a device
  // without an account can still take one over.
  if (CommonButton* b = accountConnectButton_.Get()) b->GetGameObject().SetActive(isActiveAccountConnect && hasAccount);
  if (CommonButton* b = thisToOtherDataButton_.Get()) b->GetGameObject().SetActive(hasAccount);
  if (TextEx* note = accountConnectRewardText_.Get())
    note->SetText(platform::l10n::Format(ScriptLocalization::DataTransfer::AccountConnectGetGem(),
                                         std::to_string(AccountLinkGemReward)));
  // Connect adds a listener to the field's change event, so repeating this block would make one
  // edit call UpdateInputTransferId several times.
  if (!isInitialized_) {
    isInitialized_ = true;
    if (CommonButton* b = dataTransferCheckButton_.Get()) b->SetClick([this] { DeviceChangeIssue(); });
    if (CommonButton* b = otherDataTransferCancelButton_.Get()) b->SetClick([this] { CancelModelChange(); });
    if (IdInputFieldGroup* group = idInputFieldGroup_.Get())
      group->SetCompleteCallBack([this](const std::string& id) { OnUserIdInputComplete(id); },
                                 [this] { OnUserIdInputUncomplete(); });
    if (platform::ui::InputField* field = numberInputField_.Get())
      field->OnValueChanged().Connect([this](const std::string& text) { UpdateInputTransferId(text); });
    if (CommonButton* b = startDataTransfer_.Get())
      b->SetClick([this] {
        // Readiness is worked out again at the click, so the transfer starts only if both entries
        // are complete at that moment.
        if (SetStartDataTransferButtonStatus()) TransferModelChange();
      });
    if (CommonButton* b = userIdButton_.Get())
      b->SetClick([this] { CopyToClipboard(CurrentUserId(), ScriptLocalization::Common::Copy_UserIdText()); });
    if (CommonButton* b = numberButton_.Get())
      b->SetClick([this] {
        CopyToClipboard(Store::User::LoadTransferId().value_or(""), ScriptLocalization::Common::Copy_PinNumberText());
      });
  }
  SetStartDataTransferButtonStatus();
  // These are the conditions OpenDialog also examines, though it resumes a pending record only in
  // the title.
  if (g_isOpenThisDataTransferDialog || g_isOpenOtherDataTransferDialog) return true;
  if (LoadPendingTransfer().has_value()) return true;
  return Store::User::LoadAccountLock();
}

void DataTransferController::SetAccountLinkRewardStatus(Orvane::AccountLinkRewardStatus status) {
  accountLinkRewardStatus_ = status;
  // The reward note shows only while the status is None.
  if (TextEx* note = accountConnectRewardText_.Get())
    note->GetGameObject().SetActive(status == Orvane::AccountLinkRewardStatus::None);
}

// The order of the cases is their priority. An unfinished transfer in the title comes before a
// requested dialog, and both come before the account lock; the method choice is what remains.
// Outside the title a pending record is passed over and the later cases decide.
void DataTransferController::OpenDialog() {
  GetGameObject().SetActive(true);
  if (const auto pending = LoadPendingTransfer(); pending && InTitle()) {
    // A transfer whose completion never arrived goes on where it stopped.
    userId_ = pending->userId;
    transferId_ = pending->transferId;
    if (DialogManager* d = Dialogs()) d->ShowLoadingDialogManual();
    // The record is copied into the task because the local one ends with this function. The stored
    // id and password go along as the account to restore if login or download fails.
    platform::async::Run(*this, [this, p = *pending] {
      return ContinueTransfer(p, Store::User::LoadUserId().value_or(""), Store::User::LoadPassWord().value_or(""));
    }).Forget();
  } else if (g_isOpenThisDataTransferDialog) {
    OpenThisTransferSelectDialog();
  } else if (g_isOpenOtherDataTransferDialog) {
    DeviceChangeIssue();
  } else if (Store::User::LoadAccountLock()) {
    OpenOtherDataTransferDialog();
  } else {
    platform::async::Run(*this, [this] { return OpenSelectDialog(); }).Forget();
  }
}

void DataTransferController::CloseDialog() { GetGameObject().SetActive(false); }

// The deep-link handler captures this controller, so its subscription must end here. The back key
// is also released in case the locked dialog was still open.
void DataTransferController::OnDestroy() {
  UnsubscribeDeepLinks();
  if (BackKeyManager* backKey = AppRootBackkey())
    if (StandardCommonDialog* locked = otherDataTransferDialog_.Get()) backKey->ResetDisabled(locked);
}

// ---- The method choice ----

platform::async::Task<void> DataTransferController::OpenSelectDialog() {
  // The buttons only record a choice and close the dialog; this coroutine waits for the close and
  // then acts, so the next dialog opens after this one has gone. Closing without a choice leaves
  // None, which hides the whole controller.
  StandardCommonDialog* dialog = selectDialog_.Get();
  if (dialog == nullptr) co_return;
  enum class Choice { None, Link, Issue, Receive };
  // The choice and the closed flag are shared because the button and close handlers stay attached
  // to the dialog and may outlive this coroutine's frame.
  auto choice = std::make_shared<Choice>(Choice::None);
  auto closed = std::make_shared<bool>(false);
  Handle<StandardCommonDialog> shown = dialog;
  dialog->SetCloseAction([closed] { *closed = true; });
  auto choose = [choice, shown](Choice c) {
    *choice = c;
    if (StandardCommonDialog* d = shown.Get()) d->CloseDialog();
  };
  if (CommonButton* b = accountConnectButton_.Get()) b->SetClick([choose] { choose(Choice::Link); });
  if (CommonButton* b = thisToOtherDataButton_.Get()) b->SetClick([choose] { choose(Choice::Issue); });
  if (CommonButton* b = otherToThisDataButton_.Get())
    b->SetClick([this, choose] {
      if (InTitle()) {
        choose(Choice::Receive);
        return;
      }
      // Receiving runs in the title only. From another scene the request is left in the flag, no
      // choice is recorded, and OpenDialog takes it up after the scene change.
      g_isOpenThisDataTransferDialog = true;
      FadeToScene(SceneName::GameLoading);
    });
  dialog->OpenDialog();
  auto wait = platform::async::WaitUntil([closed] { return *closed; });
  co_await wait;
  switch (*choice) {
    case Choice::Link: OpenSelectAccountConnectDialog(); break;
    case Choice::Issue:
      if (StandardCommonDialog* check = dataTransferCheckDialog_.Get()) {
        // Backing out of the confirmation returns to the method choice. IssueSequence replaces
        // this action once an id has been issued.
        check->SetCloseAction([this] { platform::async::Run(*this, [this] { return OpenSelectDialog(); }).Forget(); });
        check->OpenDialog();
      }
      break;
    case Choice::Receive: OpenThisTransferSelectDialog(); break;
    case Choice::None: CloseDialog(); break;
  }
}

// ---- Issuing on this device ----

void DataTransferController::DeviceChangeIssue() {
  if (!InTitle()) {
    // The game scene saves and uploads as it unloads; the title issues the id.
    g_isOpenOtherDataTransferDialog = true;
    FadeToScene(SceneName::GameLoading);
    return;
  }
  // Cleared before the work starts, so a failed attempt is not repeated by the next OpenDialog.
  g_isOpenOtherDataTransferDialog = false;
  platform::async::Run(*this, [this] { return IssueSequence(); }).Forget();
}

// Runs upload, id creation and verification in that order, each waiting for the one before. The
// lock and the id are saved only after all three succeed, so a failure at any step leaves this
// device unlocked.
platform::async::Task<void> DataTransferController::IssueSequence() {
  namespace Await = Utility::CompletionSourceExtension;
  if (DialogManager* d = Dialogs()) d->ShowLoadingDialogManual();
  // The upload comes first so that the server copy the receiving device downloads includes the
  // progress made here.
  auto upload = Await::CallbackAwait(Utility::AwaitSource<>{}, [](auto done, auto failed) {
    Network::UserRestClient::UploadSaveData(done, failed, false);
  });
  if (const auto r = co_await upload; !r->IsSuccess()) {
    ErrorDialog(r->ErrorCode());
    co_return;
  }
  auto create = Await::CallbackAwait(Utility::AwaitSource<std::string>{}, [](auto done, auto failed) {
    Network::UserRestClient::CreateTransferId(done, failed);
  });
  const auto created = co_await create;
  if (!created->IsSuccess()) {
    ErrorDialog(created->ErrorCode());
    co_return;
  }
  const std::string tid = created->ResultData();
  auto verify = Await::CallbackAwait(Utility::AwaitSource<>{}, [tid](auto done, auto failed) {
    Network::UserRestClient::VerifyTransferId(tid, done, failed);
  });
  if (const auto r = co_await verify; !r->IsSuccess()) {
    ErrorDialog(r->ErrorCode());
    co_return;
  }
  // Once the lock is stored, a restart brings the user back to the locked dialog through
  // Initialize and OpenDialog, with the id saved here shown again.
  Store::User::SaveAccountLock(true);
  Store::User::SaveTransferId(tid);
  if (DialogManager* d = Dialogs()) d->HideLoadingDialogManual();
  StandardCommonDialog* check = dataTransferCheckDialog_.Get();
  // With the confirmation still open, the locked dialog waits for it to close, and the new action
  // replaces the one that would reopen the method choice. After a scene change the confirmation
  // was never opened, so the locked dialog opens directly.
  if (check != nullptr && check->IsOpen()) {
    check->SetCloseAction([this] { OpenOtherDataTransferDialog(); });
    check->CloseDialog();
  } else {
    OpenOtherDataTransferDialog();
  }
  ForgetDeviceState();
  if (onAccountLock_) onAccountLock_();
}

void DataTransferController::OpenOtherDataTransferDialog() {
  GetGameObject().SetActive(true);
  // The label shows the formatted id, while the copy button passes the plain one.
  if (TextEx* t = userIdText_.Get()) t->SetText(Utility::UserCommonManager::GetFormattedId(CurrentUserId()));
  if (TextEx* t = numberText_.Get()) t->SetText(Store::User::LoadTransferId().value_or(""));
  StandardCommonDialog* locked = otherDataTransferDialog_.Get();
  if (locked == nullptr) return;
  // Any earlier close action is dropped; CancelModelChange sets its own when the server accepts
  // the cancellation.
  locked->SetCloseAction(nullptr);
  locked->OpenDialog();
  // This is undone in CancelModelChange and in OnDestroy, so the back key does not stay disabled
  // for a dialog that is gone.
  if (BackKeyManager* backKey = AppRootBackkey()) backKey->SetDisabled(locked);
}

void DataTransferController::CopyToClipboard(const std::string& text, const std::string& message) {
  // The plain id: the dotted display form would not paste into the other device's entry.
  if (platform::ui::EventSystem* events = platform::ui::EventSystem::Current()) events->SetClipboard(text);
  if (DialogManager* d = Dialogs()) d->OpenDialog0("", message);
}

void DataTransferController::CancelModelChange() {
  const std::string userId = CurrentUserId();
  const std::string tid = Store::User::LoadTransferId().value_or("");
  // The reply may arrive after the controller is destroyed, so the success handler holds a handle
  // and checks it before use.
  Handle<DataTransferController> self = this;
  Network::UserRestClient::CancelMigration(
      userId, tid,
      [self] {
        // The stored id and lock are removed before the controller is looked up, so the device is
        // unlocked even if the dialog no longer exists. Both paths then lead to Splash.
        Store::User::DeleteTransferId();
        Store::User::SaveAccountLock(false);
        DataTransferController* c = self.Get();
        StandardCommonDialog* locked = c ? c->otherDataTransferDialog_.Get() : nullptr;
        if (locked == nullptr) {
          FadeToScene(SceneName::Splash);
          return;
        }
        if (BackKeyManager* backKey = AppRootBackkey()) backKey->ResetDisabled(locked);
        locked->SetCloseAction([] { FadeToScene(SceneName::Splash); });
        locked->CloseDialog();
      },
      [](int32_t code) {
        // These codes mean the other device has already taken the account. The local files are
        // deleted, the user status is refreshed, and closing the message returns to Splash; other
        // codes go to the general error return.
        if (code == kCodeAlreadyTransferred || code == kCodeAlreadyTransferred2) {
          Store::DeleteAllFiles();
          if (Utility::UserCommonManager* user = UserCommon()) user->StatusUpdate();
          if (DialogManager* d = Dialogs())
            d->OpenDialog0(ScriptLocalization::DataTransfer::CertificationNumber(),
                           ScriptLocalization::DataTransfer::AlreadyChangeDevice(), [] { FadeToScene(SceneName::Splash); });
          return;
        }
        Network::Api::ErrorReturnTop(std::nullopt, std::to_string(code));
      });
}

// ---- Receiving on this device ----

void DataTransferController::OpenThisTransferSelectDialog() {
  // The request is used up here, so a later OpenDialog does not come back to this dialog by
  // itself.
  g_isOpenThisDataTransferDialog = false;
  GetGameObject().SetActive(true);
  StandardCommonDialog* receive = thisTransferSelectDialog_.Get();
  if (receive == nullptr) return;
  Handle<StandardCommonDialog> shown = receive;
  if (CommonButton* b = dataTransferNumberButton_.Get())
    b->SetClick([this, shown] {
      if (StandardCommonDialog* d = shown.Get()) {
        // Choosing the number replaces the default close action, so this close leads to the entry
        // dialog instead of the method choice. The deep-link subscription ends because the sign-in
        // route has been left.
        d->SetCloseAction([this] {
          UnsubscribeDeepLinks();
          OpenThisDataTransferDialog();
        });
        d->CloseDialog();
      }
    });
  // The restore from a linked account: the sign-in comes back by deep link while this
  // choice stays open.
  if (CommonButton* b = thisTransferGoogleButton_.Get())
    b->SetClick([] { Network::OAuth2RestClient::Authorize(OAuth2AccountType::Google); });
  if (CommonButton* b = thisTransferAppleButton_.Get())
    b->SetClick([] { Network::OAuth2RestClient::Authorize(OAuth2AccountType::Apple); });
  // An earlier subscription is dropped first; otherwise reopening this choice would handle one
  // sign-in twice.
  UnsubscribeDeepLinks();
  if (SchemeManager* scheme = AppRootScheme())
    transferSubscription_ = scheme->OnDeepLinkEvent().Connect(
        [this](SchemeManager::HostType host, const SchemeManager::QueryMap& q) { ThisTransferDeepLinkEvent(host, q); });
  receive->OpenDialog();
  receive->SetCloseAction([this] {
    UnsubscribeDeepLinks();
    platform::async::Run(*this, [this] { return OpenSelectDialog(); }).Forget();
  });
}

void DataTransferController::OpenThisDataTransferDialog() {
  // The entry starts empty with its start button disabled, and closing it returns to the method
  // choice. FinishTransfer replaces that close action after a successful transfer.
  ResetInput();
  StandardCommonDialog* entry = thisDataTransferDialog_.Get();
  if (entry == nullptr) return;
  entry->SetCloseAction([this] { platform::async::Run(*this, [this] { return OpenSelectDialog(); }).Forget(); });
  entry->OpenDialog();
}

void DataTransferController::ResetInput() {
  if (IdInputFieldGroup* group = idInputFieldGroup_.Get()) group->ResetInfo();
  // Clearing without notification does not call UpdateInputTransferId, so the id and its
  // completion flag are reset by hand below.
  if (platform::ui::InputField* field = numberInputField_.Get()) field->SetTextWithoutNotify("");
  userId_.clear();
  transferId_.clear();
  isCompletedUserId_ = false;
  isCompletedTransferId_ = false;
  SetStartDataTransferButtonStatus();
}

void DataTransferController::OnUserIdInputComplete(const std::string& id) {
  userId_ = id;
  isCompletedUserId_ = true;
  // When the user id is complete but the transfer id is not, the cursor moves on to the transfer
  // id field.
  if (!SetStartDataTransferButtonStatus())
    if (platform::ui::InputField* field = numberInputField_.Get()) field->ActivateInputField();
}

void DataTransferController::OnUserIdInputUncomplete() {
  // userId_ keeps its last value; the flag alone marks it as unusable for the start button.
  isCompletedUserId_ = false;
  SetStartDataTransferButtonStatus();
}

void DataTransferController::UpdateInputTransferId(const std::string& inputText) {
  transferId_ = inputText;
  // Only the exact length counts as complete, so typing one character too many disables the button
  // again. The content is left for the server to judge.
  isCompletedTransferId_ = static_cast<int32_t>(inputText.size()) == TransferIdCount;
  SetStartDataTransferButtonStatus();
}

// Updates the button and returns the same result, which lets the callers decide whether to start
// the transfer or move the focus.
bool DataTransferController::SetStartDataTransferButtonStatus() {
  const bool ready = isCompletedUserId_ && isCompletedTransferId_;
  Enable(startDataTransfer_.Get(), ready);
  return ready;
}

// Sets the ids without touching the completion flags or the button. TransferModelChange does not
// check those flags, so it can run with ids that were never typed in.
void DataTransferController::SetTransferIds(std::string userId, std::string transferId) {
  userId_ = std::move(userId);
  transferId_ = std::move(transferId);
}

void DataTransferController::TransferModelChange() {
  platform::async::Run(*this, [this] { return TransferSequence(); }).Forget();
}

platform::async::Task<void> DataTransferController::TransferSequence() {
  namespace Await = Utility::CompletionSourceExtension;
  if (DialogManager* d = Dialogs()) d->ShowLoadingDialogManual();
  // The members can change through the input handlers while the request is running; these copies
  // keep the request and the saved record on the same ids.
  const std::string userId = userId_;
  const std::string transferId = transferId_;
  auto migrate = Await::CallbackAwait(Utility::AwaitSource<std::string>{}, [userId, transferId](auto done, auto failed) {
    Network::UserRestClient::MigrateData(userId, transferId, done, failed);
  });
  const auto migrated = co_await migrate;
  // A failure here leaves the local account untouched, with no pending record saved.
  if (!migrated->IsSuccess()) {
    ErrorDialog(migrated->ErrorCode());
    co_return;
  }
  // From here the new password exists only on this device: it is kept until the
  // completion succeeds.
  const PendingTransfer pending{userId, transferId, migrated->ResultData(), PendingStep::LoginAndDownload};
  SavePendingTransfer(pending);
  // The stored account is read before ContinueTransfer overwrites it, since these values are what
  // a failed login or download puts back.
  auto next = ContinueTransfer(pending, Store::User::LoadUserId().value_or(""), Store::User::LoadPassWord().value_or(""));
  co_await next;
}

// Takes up a transfer at its saved step. Any step other than Complete starts again from login and
// download, so a record left at OverWrite fetches the save anew; Complete goes straight to
// confirming the migration. The arguments are taken by value because the coroutine outlives the
// call that starts it.
platform::async::Task<void> DataTransferController::ContinueTransfer(PendingTransfer pending, std::string originId,
                                                                     std::string originPassWord) {
  namespace Await = Utility::CompletionSourceExtension;
  if (pending.step != PendingStep::Complete) {
    // Login takes no account argument, so the new id and password are stored and the manager
    // reloaded before it is called.
    Store::User::SaveUserId(pending.userId);
    Store::User::SavePassWord(pending.passWord);
    ReloadUser();
    ForgetDeviceState();
    auto login = Await::CallbackAwait(Utility::AwaitSource<>{}, [](auto done, auto failed) {
      Network::AppRestClient::Login(done, failed);
    });
    if (const auto r = co_await login; !r->IsSuccess()) {
      // The original account is put back but the pending record stays, so the next OpenDialog in
      // the title tries the transfer again.
      OnErrorResetInfo(originId, originPassWord, r->ErrorCode());
      co_return;
    }
    auto download = Await::CallbackAwait(Utility::AwaitSource<Data::Network::SaveData>{}, [](auto done, auto failed) {
      Network::UserRestClient::DownloadSaveData(done, failed);
    });
    const auto downloaded = co_await download;
    if (!downloaded->IsSuccess()) {
      OnErrorResetInfo(originId, originPassWord, downloaded->ErrorCode());
      co_return;
    }
    // An exception while writing is logged and then handled like a false result, so both end in
    // the same message and saved step.
    bool overwritten = false;
    try {
      overwritten = Store::OverWrite(downloaded->ResultData().Data(), downloaded->ResultData().MD5());
    } catch (const std::exception& e) {
      platform::engine::Log::Error(std::string("data transfer: the save could not be written: ") + e.what());
    }
    if (!overwritten) {
      // Unlike a failed login or download, this does not put the original account back. The record
      // keeps the new credentials, and the next attempt downloads the save again.
      pending.step = PendingStep::OverWrite;
      SavePendingTransfer(pending);
      if (DialogManager* d = Dialogs()) {
        d->HideLoadingDialogManual();
        d->OpenDialog0(ScriptLocalization::DataTransfer::Error(), ScriptLocalization::DataTransfer::SaveDataBreakError());
      }
      co_return;
    }
    // The copy brought the other device's account file: this device's account is set
    // again over it, and the record with it.
    Store::User::SaveUserId(pending.userId);
    Store::User::SavePassWord(pending.passWord);
    // A transfer id or lock left in the store would make Initialize and OpenDialog treat this
    // device as the one giving the account away.
    Store::User::DeleteTransferId();
    Store::User::SaveAccountLock(false);
    // Complete is recorded only after the save and the account are in place. An interruption
    // before this point repeats the download; one after it repeats only the confirmation.
    pending.step = PendingStep::Complete;
    SavePendingTransfer(pending);
  }
  const std::string userId = pending.userId;
  const std::string transferId = pending.transferId;
  auto complete = Await::CallbackAwait(Utility::AwaitSource<>{}, [userId, transferId](auto done, auto failed) {
    Network::UserRestClient::CompleteMigration(userId, transferId, done, failed);
  });
  // The record stays at Complete on failure, so a later resume retries just this request without
  // touching the local save.
  if (const auto r = co_await complete; !r->IsSuccess()) {
    ErrorDialog(r->ErrorCode());
    co_return;
  }
  // The record, with the password in it, is removed only after the server has confirmed.
  DeletePendingTransfer();
  FinishTransfer();
}

void DataTransferController::OnErrorResetInfo(const std::string& originId, const std::string& originPassWord,
                                              int32_t errorCode) {
  // An empty origin is stored as no value, which returns a device that had no account to that
  // state instead of giving it an empty id.
  Store::User::SaveUserId(originId.empty() ? std::nullopt : std::optional<std::string>(originId));
  Store::User::SavePassWord(originPassWord.empty() ? std::nullopt : std::optional<std::string>(originPassWord));
  ErrorDialog(errorCode);
  // Reloading follows the two saves so that the manager returns to the original account as well.
  ReloadUser();
}

// If the entry dialog is open, its close action is replaced so that closing it shows the
// completion message instead of the method choice. A resumed transfer has no entry dialog open and
// shows the message directly. Closing the message loads Splash.
void DataTransferController::FinishTransfer() {
  if (DialogManager* d = Dialogs()) d->HideLoadingDialogManual();
  auto done = [] {
    if (DialogManager* d = Dialogs())
      d->OpenDialog0(ScriptLocalization::DataTransfer::ChangeDevice(),
                     ScriptLocalization::DataTransfer::CompleteChangeDevice(), [] { LoadScene(SceneName::Splash); });
  };
  StandardCommonDialog* entry = thisDataTransferDialog_.Get();
  if (entry != nullptr && entry->IsOpen()) {
    entry->SetCloseAction(done);
    entry->CloseDialog();
  } else {
    done();
  }
}

}  // namespace Orvane::Utility::DataTransfer
