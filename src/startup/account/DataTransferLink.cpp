// The flows of the device transfer that go through the identity server: linking and
// unlinking Google and Apple accounts, and restoring a linked game account on this
// device. Each sign-in opens the browser and comes back by deep link; a link is taken
// only while the dialog that asked for it is open.
#include <memory>

#include "core/AwaitExtensions.h"
#include "core/UserCommonManager.h"
#include "net/OAuth2RestClient.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/AppRootAccess.h"
#include "shell/TextEx.h"
#include "startup/account/AccountDataDialog.h"
#include "startup/account/DataTransferController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Utility::DataTransfer {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using Data::Network::CognitoUserData;
using Data::Network::OAuth2AccountType;
using Data::Network::OAuth2Response;
using Data::Network::OAuthStatusData;

using Network::OAuth2RestClient;
namespace Await = Utility::CompletionSourceExtension;
namespace T = ScriptLocalization::DataTransfer;

DialogManager* LinkDialogs() { return AppRootDialog(); }
// The cover is raised by hand and stays up across awaits until HideLinkCover or LinkErrorDialog
// takes it down, so every path that raises it has to end in one of those or hand it on to the next
// step.
void ShowLinkCover() {
  if (DialogManager* d = LinkDialogs()) d->ShowLoadingDialogManual();
}
void HideLinkCover() {
  if (DialogManager* d = LinkDialogs()) d->HideLoadingDialogManual();
}
// The standard error dialog, which also releases the held cover.
void LinkErrorDialog(int32_t code) {
  if (DialogManager* d = LinkDialogs()) d->OpenErrorDialog(code);
}
void LinkMessage(const std::string& text) {
  if (DialogManager* d = LinkDialogs()) d->OpenDialog0("", text);
}

// The client refuses an exchange with code 0 and sends nothing when the link was not
// the answer to this app's pending sign-in.
constexpr int32_t kRefusedExchange = 0;

// Plain pointers that only carry the three new widgets from MakeProviderButton to
// BuildLinkDialogs, which stores them in the controller's handles.
struct ProviderButton {
  CommonButton* button;
  TextEx* text;
  GameObject* cover;
};

// Builds one provider row: the button, a tint that marks it as linked and a line below for the
// linked account's name. The button gets no action here; SelectAccountConnectSequence sets it once
// the link status is known.
ProviderButton MakeProviderButton(StandardCommonDialog* dialog, const char* name) {
  CommonButton* b = dialog->AddButton("", nullptr, false);
  b->GetGameObject().SetName(name);
  auto* coverImage = GameObject::Create("ConnectCover", &b->GetGameObject())->AddComponent<platform::ui::Image>();
  coverImage->GetRectTransform().SetSizeDelta({600, 110});
  coverImage->SetColor({0, 0, 0, 0.25f});
  // The tint lies over the button, and a linked button must still take the press that unlinks it,
  // so neither the tint nor the name may catch the touch.
  coverImage->SetRaycastTarget(false);
  auto* text = GameObject::Create("ConnectText", &b->GetGameObject())->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta({600, 40});
  text->LabelRect().SetAnchoredPosition({0, -70});
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  text->SetFontSize(30);
  text->SetColor({0.1f, 0.1f, 0.1f, 1});
  coverImage->GetGameObject().SetActive(false);
  text->GetGameObject().SetActive(false);
  return {b, text, &coverImage->GetGameObject()};
}

}  // namespace

void DataTransferController::BuildLinkDialogs(DataTransferController* self, GameObject* go) {
  StandardCommonDialog* select = StandardCommonDialog::Create(go);
  select->GetGameObject().SetName("selectAccountDialog");
  select->SetTitle(T::ChangeDevice());
  select->SetContent("");
  select->GetGameObject().SetActive(false);
  self->selectAccountDialog_ = select;
  const ProviderButton google = MakeProviderButton(select, "googleAccountButton");
  self->googleAccountButton_ = google.button;
  self->googleAccountButtonText_ = google.text;
  self->googleAccountButtonConnectCover_ = google.cover;
  const ProviderButton apple = MakeProviderButton(select, "appleAccountButton");
  self->appleAccountButton_ = apple.button;
  self->appleAccountButtonText_ = apple.text;
  self->appleAccountButtonConnectCover_ = apple.cover;
  // This has to follow the handle assignments above, because it writes through those handles and
  // skips null ones. None gives both rows their unlinked labels until the server's status arrives.
  self->SetSelectAccountConnectDialogButton(OAuth2AccountType::None);

  AccountDataDialog* overwrite = AccountDataDialog::Create(go);
  overwrite->GetGameObject().SetName("accountOverwrideDialog");
  self->accountOverwrideDialog_ = overwrite;
  AccountDataDialog* asCurrent = AccountDataDialog::Create(go);
  asCurrent->GetGameObject().SetName("accountOverwrideAsCurrentDataDialog");
  self->accountOverwrideAsCurrentDataDialog_ = asCurrent;
}

// Drops both the link and the restore subscription. An id of 0 means not subscribed, so repeated
// calls do nothing more, and the ids are reset even when the scheme manager is already gone.
void DataTransferController::UnsubscribeDeepLinks() {
  SchemeManager* scheme = AppRootScheme();
  if (scheme != nullptr) {
    if (linkSubscription_ != 0) scheme->OnDeepLinkEvent().Disconnect(linkSubscription_);
    if (transferSubscription_ != 0) scheme->OnDeepLinkEvent().Disconnect(transferSubscription_);
  }
  linkSubscription_ = 0;
  transferSubscription_ = 0;
}

// ---- The buttons and the map of linked providers ----

void DataTransferController::SetSelectAccountConnectDialogButton(OAuth2AccountType type) {
  // Kept so that a failed link can redraw the rows as they were, without asking the server again.
  linkAccountType_ = type;
  struct Row {
    CommonButton* button;
    TextEx* text;
    GameObject* cover;
    OAuth2AccountType provider;
    std::string linked;
    std::string unlinked;
  };
  const Row rows[] = {
      {googleAccountButton_.Get(), googleAccountButtonText_.Get(), googleAccountButtonConnectCover_.Get(),
       OAuth2AccountType::Google, T::GoogleAccountConnected(), T::GoogleAccountConnect2()},
      {appleAccountButton_.Get(), appleAccountButtonText_.Get(), appleAccountButtonConnectCover_.Get(),
       OAuth2AccountType::Apple, T::AppleAccountConnected(), T::AppleAccountConnect2()},
  };
  for (const Row& r : rows) {
    // The type is a set of flags, one per provider. With only Google set, the Google row shows its
    // connected label, the tint and the name, while the Apple row shows its connect label with
    // both extras hidden.
    const bool isLinked = OAuth2Response::IsFlag(type, r.provider);
    if (r.button != nullptr) r.button->SetText(isLinked ? r.linked : r.unlinked);
    if (r.cover != nullptr) r.cover->SetActive(isLinked);
    if (r.text != nullptr) {
      const auto it = oAuthStatusDataList_.find(r.provider);
      r.text->SetText(isLinked && it != oAuthStatusDataList_.end() ? it->second.Name() : std::string());
      r.text->GetGameObject().SetActive(isLinked);
    }
  }
}

// The map holds one entry per provider, so a new entry replaces the old one. The flags are then
// rebuilt from the whole map: with Google stored and Apple added, they go from None to Google to
// both, and both rows show as linked.
void DataTransferController::AddOAuthStatus(const OAuthStatusData& data) {
  oAuthStatusDataList_[data.Type()] = data;
  OAuth2AccountType type = OAuth2AccountType::None;
  for (const auto& [key, entry] : oAuthStatusDataList_) type = OAuth2Response::Add(type, key);
  SetSelectAccountConnectDialogButton(type);
}

// Erasing a provider that is not in the map changes nothing, and rebuilding the flags from what is
// left keeps them in step with the map.
void DataTransferController::RemoveOAuthStatus(OAuth2AccountType oAuth2AccountType) {
  oAuthStatusDataList_.erase(oAuth2AccountType);
  OAuth2AccountType type = OAuth2AccountType::None;
  for (const auto& [key, entry] : oAuthStatusDataList_) type = OAuth2Response::Add(type, key);
  SetSelectAccountConnectDialogButton(type);
}

// ---- The link dialog ----

void DataTransferController::OpenSelectAccountConnectDialog() {
  // The controller is created hidden, so it is activated before the sequence starts on it.
  GetGameObject().SetActive(true);
  platform::async::Run(*this, [this] { return SelectAccountConnectSequence(); }).Forget();
}

// Loads the link status first and opens the dialog last, so that the player never sees rows from
// an earlier opening. If the status cannot be read, the dialog stays closed and the error leads
// back to the method choice.
platform::async::Task<void> DataTransferController::SelectAccountConnectSequence() {
  ShowLinkCover();
  // CallbackAwait turns the client's done and failed callbacks into one awaited result. A failure
  // therefore arrives as a value, and IsSuccess has to be checked before ResultData is used; the
  // other server calls here follow the same pattern.
  auto status = Await::CallbackAwait(Utility::AwaitSource<Data::Network::OAuthStatusDataList>{}, [](auto done, auto failed) {
    OAuth2RestClient::GetStatus(done, failed);
  });
  const auto got = co_await status;
  if (!got->IsSuccess()) {
    if (DialogManager* d = LinkDialogs())
      d->OpenErrorDialog(got->ErrorCode(),
                         [this] { platform::async::Run(*this, [this] { return OpenSelectDialog(); }).Forget(); });
    co_return;
  }
  HideLinkCover();
  // Rebuilt from the server at every opening; an unknown provider is no link.
  oAuthStatusDataList_.clear();
  OAuth2AccountType type = OAuth2AccountType::None;
  for (const OAuthStatusData& entry : got->ResultData().List()) {
    if (entry.Type() == OAuth2AccountType::None) continue;
    oAuthStatusDataList_[entry.Type()] = entry;
    type = OAuth2Response::Add(type, entry.Type());
  }
  SetSelectAccountConnectDialogButton(type);
  // The actions are set after the map is filled, because OnAccountButton reads the map to choose
  // between linking and unlinking.
  if (CommonButton* b = googleAccountButton_.Get()) b->SetClick([this] { OnAccountButton(OAuth2AccountType::Google); });
  if (CommonButton* b = appleAccountButton_.Get()) b->SetClick([this] { OnAccountButton(OAuth2AccountType::Apple); });

  StandardCommonDialog* dialog = selectAccountDialog_.Get();
  if (dialog == nullptr) co_return;
  // An earlier subscription must go first: connecting again would overwrite its id, and it could
  // then no longer be disconnected. This also ends a restore subscription, so one deep link does
  // not reach both flows.
  UnsubscribeDeepLinks();
  if (SchemeManager* scheme = AppRootScheme())
    linkSubscription_ = scheme->OnDeepLinkEvent().Connect(
        [this](SchemeManager::HostType host, const SchemeManager::QueryMap& q) { UserLickAccountDeepLinkEvent(host, q); });
  dialog->SetCloseAction([this] {
    UnsubscribeDeepLinks();
    platform::async::Run(*this, [this] { return OpenSelectDialog(); }).Forget();
  });
  dialog->OpenDialog();
}

// The map decides what a press does: a provider without an entry starts a sign-in, one with an
// entry is unlinked. Presses are ignored while a link, unlink or restore is running.
void DataTransferController::OnAccountButton(OAuth2AccountType type) {
  if (isLinkBusy_) return;
  const auto it = oAuthStatusDataList_.find(type);
  if (it == oAuthStatusDataList_.end()) {
    // The busy flag stays clear while the browser is open, so a player who gives up the sign-in
    // can press again. It is set when the answer comes back by deep link.
    OAuth2RestClient::Authorize(type);
    return;
  }
  // Unlinking asks for no confirmation.
  platform::async::Run(*this, [this, type, name = it->second.Name()] { return UnlinkSequence(type, name); }).Forget();
}

// The name is taken by value because the coroutine outlives the press that started it. The row
// changes only after the server has confirmed the unlink, so a failure leaves the map and the
// buttons as they were.
platform::async::Task<void> DataTransferController::UnlinkSequence(OAuth2AccountType type, std::string name) {
  isLinkBusy_ = true;
  ShowLinkCover();
  auto unlink = Await::CallbackAwait(Utility::AwaitSource<>{}, [name](auto done, auto failed) {
    OAuth2RestClient::UnlinkByName(name, done, failed);
  });
  const auto r = co_await unlink;
  // Cleared before the result is checked, so that a failed unlink also frees the buttons.
  isLinkBusy_ = false;
  if (!r->IsSuccess()) {
    LinkErrorDialog(r->ErrorCode());
    co_return;
  }
  HideLinkCover();
  RemoveOAuthStatus(type);
  LinkMessage(T::UnconnectComplete());
}

// ---- Linking ----

void DataTransferController::UserLickAccountDeepLinkEvent(SchemeManager::HostType hostType,
                                                          const SchemeManager::QueryMap& querieList) {
  if (hostType != SchemeManager::HostType::OAuth2) return;
  const auto code = querieList.find("code");
  // A link without a code is ignored, and one that arrives during another operation is dropped,
  // not queued.
  if (code == querieList.end() || isLinkBusy_) return;
  // The code is copied into the lambda, since the query map is only a reference and the sequence
  // goes on after this handler returns.
  platform::async::Run(*this, [this, c = code->second] { return LinkDeepLinkSequence(c); }).Forget();
}

platform::async::Task<void> DataTransferController::LinkDeepLinkSequence(std::string code) {
  isLinkBusy_ = true;
  auto link = UserLickAccount(std::move(code));
  const LinkResult result = co_await link;
  isLinkBusy_ = false;
  // The second value guards the provider user. (false, false) means that the sign-in or the link
  // failed with no game account known to hang on it, so the user is deleted. (false, true), as
  // after a refused answer or a declined question, keeps it.
  if (!result.first && !result.second) {
    auto remove = DeleteProviderUser();
    co_await remove;
  }
  if (result.first) {
    if (onAccountLink_) onAccountLink_();
    SetAccountLinkRewardStatus(Orvane::AccountLinkRewardStatus::Link);
  }
}

// The order is fixed: GetUserData takes no code and depends on the token exchange before it. On
// success the cover is still up, and the caller has to lower it before showing a dialog of its
// own.
platform::async::Task<DataTransferController::SignIn> DataTransferController::SignInProvider(std::string code,
                                                                                            const char* what) {
  ShowLinkCover();
  auto token = Await::CallbackAwait(Utility::AwaitSource<>{}, [code](auto done, auto failed) {
    OAuth2RestClient::GetToken(code, done, failed);
  });
  if (const auto r = co_await token; !r->IsSuccess()) {
    if (r->ErrorCode() == kRefusedExchange) {
      // Not the answer to this sign-in: nothing was sent and nothing is touched, not even
      // the provider user of an id token held from an earlier sign-in.
      platform::engine::Log::Warning(std::string(what) + ": a sign-in answer that was not asked for is ignored");
      HideLinkCover();
      co_return SignIn{std::nullopt, LinkResult{false, true}};
    }
    LinkErrorDialog(r->ErrorCode());
    // The default result is (false, false), so after a real sign-in failure both callers go on to
    // delete the provider user.
    co_return SignIn{};
  }
  auto user = Await::CallbackAwait(Utility::AwaitSource<CognitoUserData>{}, [](auto done, auto failed) {
    OAuth2RestClient::GetUserData(done, failed);
  });
  const auto userData = co_await user;
  if (!userData->IsSuccess()) {
    LinkErrorDialog(userData->ErrorCode());
    co_return SignIn{};
  }
  co_return SignIn{userData->ResultData(), {}};
}

// Links the signed-in provider account to the current game account. If it already belongs to
// another one, the player is asked first and that link is removed before the new one is made.
platform::async::Task<DataTransferController::LinkResult> DataTransferController::UserLickAccount(std::string code) {
  auto signIn = SignInProvider(std::move(code), "account link");
  const SignIn signedIn = co_await signIn;
  if (!signedIn.user) co_return signedIn.failed;
  const CognitoUserData other = *signedIn.user;
  // The user data carries the id of the game account that the provider account is linked to; an
  // empty id means there is none.
  const bool linkedElsewhere = !other.Id().empty();
  if (linkedElsewhere) {
    // The cover comes down for the question and goes up again for the server calls that follow the
    // answer.
    HideLinkCover();
    auto ask = AskAccountData(accountOverwrideDialog_.Get(), other);
    if (!co_await ask) {
      LinkMessage(T::AccountConnectCancel());
      co_return LinkResult{false, true};
    }
    ShowLinkCover();
    const std::string otherId = other.Id();
    auto unlink = Await::CallbackAwait(Utility::AwaitSource<>{}, [otherId](auto done, auto failed) {
      OAuth2RestClient::UnlinkById(otherId, done, failed);
    });
    // Without the unlink the new link is not tried, and the result keeps the provider user because
    // the other game account still uses it.
    if (const auto r = co_await unlink; !r->IsSuccess()) {
      LinkErrorDialog(r->ErrorCode());
      co_return LinkResult{false, true};
    }
  }
  auto linkCall = Await::CallbackAwait(Utility::AwaitSource<OAuthStatusData>{}, [](auto done, auto failed) {
    OAuth2RestClient::UserLickAccount(done, failed);
  });
  const auto linked = co_await linkCall;
  if (!linked->IsSuccess()) {
    LinkErrorDialog(linked->ErrorCode());
    // The map has not changed, so the rows are redrawn from the flags stored at the last update.
    SetSelectAccountConnectDialogButton(linkAccountType_);
    co_return LinkResult{false, linkedElsewhere};
  }
  HideLinkCover();
  AddOAuthStatus(linked->ResultData());
  // The message is awaited, so the link callback and the reward status in LinkDeepLinkSequence
  // come after it, and the busy flag stays set until then.
  if (DialogManager* d = LinkDialogs()) {
    auto closed = d->OpenDialog0Anync("", T::ConnectComplete());
    co_await closed;
  }
  co_return LinkResult{true, linkedElsewhere};
}

// A failure here only shows its error; nothing is retried and the calling sequence simply ends.
platform::async::Task<void> DataTransferController::DeleteProviderUser() {
  auto remove = Await::CallbackAwait(Utility::AwaitSource<>{}, [](auto done, auto failed) {
    OAuth2RestClient::CogniteUserDelete(done, failed);
  });
  if (const auto r = co_await remove; !r->IsSuccess()) LinkErrorDialog(r->ErrorCode());
}

// Shows the account's data and waits for the player's yes or no. A missing dialog counts as no, so
// nothing is overwritten without an answer.
platform::async::Task<bool> DataTransferController::AskAccountData(AccountDataDialog* dialog, CognitoUserData data) {
  if (dialog == nullptr) co_return false;
  // The empty optional means not answered yet, which a plain bool could not tell from no. It is
  // shared because the dialog's callback and the wait both hold it. The dialog has to call back
  // however it is closed, or the wait never ends and the busy flag stays set.
  auto answer = std::make_shared<std::optional<bool>>();
  dialog->OpenDialog(data, [answer](bool ok) { *answer = ok; });
  auto wait = platform::async::WaitUntil([answer] { return answer->has_value(); });
  co_await wait;
  co_return **answer;
}

// ---- Restoring a linked account on this device ----

void DataTransferController::ThisTransferDeepLinkEvent(SchemeManager::HostType hostType,
                                                       const SchemeManager::QueryMap& querieList) {
  if (hostType != SchemeManager::HostType::OAuth2) return;
  const auto code = querieList.find("code");
  // The busy flag is shared with the link flow, so a restore cannot start while a link or unlink
  // is running.
  if (code == querieList.end() || isLinkBusy_) return;
  platform::async::Run(*this, [this, c = code->second] { return TransferDeepLinkSequence(c); }).Forget();
}

platform::async::Task<void> DataTransferController::TransferDeepLinkSequence(std::string code) {
  isLinkBusy_ = true;
  auto restore = ThisTransfer(std::move(code));
  const LinkResult result = co_await restore;
  isLinkBusy_ = false;
  // This happens when the sign-in failed or the provider account has no game account to restore; a
  // provider user that is linked to a game account stays.
  if (!result.first && !result.second) {
    auto remove = DeleteProviderUser();
    co_await remove;
  }
}

// Turns a provider sign-in into an ordinary device transfer: the server issues a transfer id for
// the linked game account, and the transfer then runs as if the player had typed both ids.
platform::async::Task<DataTransferController::LinkResult> DataTransferController::ThisTransfer(std::string code) {
  auto signIn = SignInProvider(std::move(code), "account restore");
  const SignIn signedIn = co_await signIn;
  if (!signedIn.user) co_return signedIn.failed;
  const CognitoUserData other = *signedIn.user;
  HideLinkCover();
  if (other.Id().empty()) {
    LinkMessage(T::NotExistConnectAccount());
    co_return LinkResult{false, false};
  }
  auto ask = AskAccountData(accountOverwrideAsCurrentDataDialog_.Get(), other);
  if (!co_await ask) {
    LinkMessage(T::AccountConnectInterruption());
    // The provider account is linked to a game account here, so the second value is true and
    // declining does not delete the provider user.
    co_return LinkResult{false, true};
  }
  ShowLinkCover();
  const std::string id = other.Id();
  auto create = Await::CallbackAwait(Utility::AwaitSource<std::string>{}, [id](auto done, auto failed) {
    OAuth2RestClient::CreateTransferId(id, done, failed);
  });
  const auto created = co_await create;
  if (!created->IsSuccess()) {
    LinkErrorDialog(created->ErrorCode());
    co_return LinkResult{false, true};
  }
  // The transfer holds the cover itself and ends at Splash.
  SetTransferIds(id, created->ResultData());
  // It takes no arguments and works on the ids set just before. It is not awaited either, so the
  // result below means that the transfer was started, not that it succeeded.
  TransferModelChange();
  co_return LinkResult{true, true};
}

}  // namespace Orvane::Utility::DataTransfer
