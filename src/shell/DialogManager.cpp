/*
 * Builds dialogs under sorted canvas roots, keeps a list of them, and runs the loading cover and
 * the queue of web pages. The opening methods for standard dialogs go through CreateDialog, which
 * picks the root and registers the dialog, and then Open, which shows it and hands over the back
 * key. The observable and task forms wrap those methods and learn of the end by watching for the
 * dialog object to disappear. An open save-data-break dialog changes the path: other dialogs are
 * parked under an inactive root. Parts are made on demand by EnsureParts, so methods call it
 * before they touch a root.
 */
#include "shell/DialogManager.h"

#include <algorithm>
#include <chrono>

#include "core/Localization.h"
#include "core/SceneManager.h"
#include "core/SingletonBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Graphics.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/FadeManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;

namespace {
// Set once by the composition root; a filler holds no state, so no reset between tests.
AttachWebPages& AttachHook() {
  static AttachWebPages attach;
  return attach;
}
}  // namespace

void DialogManager::SetAttachWebPages(AttachWebPages attach) { AttachHook() = std::move(attach); }

void DialogManager::Awake() {
  EnsureParts();
  // EnsureParts does not set the cover's visibility, so it is hidden here, unless a manual show is
  // already in force.
  HideLoadingDialog();
  if (IWebPages* web = WebPages()) {
    web->Init(dialogRoot_);
    // Web dialogs enter the same list as the standard ones, so RemoveAllDialog reaches them too.
    web->SetAddDialogListCallback([this](BaseDialog* d) { AddDialogList(d); });
    web->SetRemoveDialogListCallback([this](BaseDialog* d) { RemoveDialogList(d); });
  }
}

// An existing child is reused by name and keeps its own canvas settings; sortingOrder applies only
// to a newly made one.
GameObject* DialogManager::ChildOrNew(const char* name, int sortingOrder) {
  if (GameObject* found = GetGameObject().FindChild(name)) return found;
  GameObject* go = GameObject::Create(name, &GetGameObject());
  go->AddComponent<platform::ui::RectTransform>();
  go->AddComponent<platform::ui::Canvas>()->SetSortingOrder(sortingOrder);
  return go;
}

// Each part is checked on its own, so repeated calls are cheap and a call ahead of Awake works as
// well.
void DialogManager::EnsureParts() {
  if (dialogRoot_ == nullptr) dialogRoot_ = ChildOrNew("DialogRoot", DialogSortingOrder);
  if (errorDialogRoot_ == nullptr) errorDialogRoot_ = ChildOrNew("ErrorDialogRoot", ErrorDialogSortingOrder);
  if (loadingDialog_ == nullptr) {
    loadingDialog_ = ChildOrNew("LoadingDialog", LoadingSortingOrder);
    // A dim layer that takes every touch while the cover is shown.
    auto* image = GameObject::Create("Cover", loadingDialog_)->AddComponent<platform::ui::Image>();
    auto& rect = image->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    image->SetColor({0, 0, 0, 0.35f});
  }
  // Without a hook the manager runs without web pages and the web methods do nothing. A hook set
  // later is picked up by the next call.
  if (webViewManager_.Get() == nullptr && AttachHook()) {
    AttachedWebPages attached = AttachHook()(GetGameObject());
    webViewManager_ = attached.manager;
    webPages_ = attached.pages;
  }
}

// ---- standard dialogs ----

StandardCommonDialog* DialogManager::CreateDialog(const std::string& title, const std::string& body, bool isError) {
  EnsureParts();
  // Nothing covers the save-data-break dialog: a dialog opened behind it waits unseen.
  GameObject* parent = IsSaveDataBreakOpen() ? HeldDialogRoot() : isError ? errorDialogRoot_ : dialogRoot_;
  if (IsSaveDataBreakOpen()) platform::engine::Log::Info("dialog held behind the save-data-break dialog: " + title);
  StandardCommonDialog* dialog = StandardCommonDialog::Create(parent);
  dialog->SetActiveTitle(!title.empty());
  dialog->SetTitle(title);
  dialog->SetContent(body, true);
  AddDialogList(dialog);
  platform::engine::Handle<DialogManager> self(this);
  // The handle yields null once the manager is gone, and closing then just destroys the dialog.
  // The entry leaves the list before the object is destroyed.
  dialog->SetStandardCloseAction([self, dialog] {
    if (DialogManager* manager = self.Get()) manager->RemoveDialogList(dialog);
    platform::engine::Destroy(&dialog->GetGameObject());
  });
  return dialog;
}

// A tap anywhere and the back key share one handler. It runs the callback, then closes if isClose
// is set; without a callback it only closes. With neither, the user has no way to dismiss the
// dialog and the caller must close it through the returned pointer.
StandardCommonDialog* DialogManager::OpenDialog0(const std::string& title, const std::string& body, Action callback,
                                                 bool isClose, bool isError) {
  StandardCommonDialog* dialog = CreateDialog(title, body, isError);
  dialog->SetActiveFullScreenButton(true);
  Action handler;
  if (callback) {
    handler = [dialog, callback, isClose] {
      // The callback comes first, so with isClose set it must leave the dialog alive for the call
      // after it.
      callback();
      if (isClose) dialog->CloseDialog();
    };
  } else if (isClose) {
    handler = [dialog] { dialog->CloseDialog(); };
  }
  if (!handler) {
    dialog->SetActiveCloseButton(false);
    Open(dialog, nullptr);
    return dialog;
  }
  dialog->SetFullScreenButton(handler);
  if (!isClose) dialog->SetActiveCloseButton(false);
  Open(dialog, handler);
  return dialog;
}

void DialogManager::Open(StandardCommonDialog* dialog, Action backKey) {
  // A held dialog stays closed: it neither holds the input cover nor takes the back key.
  if (heldDialogRoot_ != nullptr && dialog->GetGameObject().Parent() == heldDialogRoot_) return;
  dialog->OpenDialog();
  dialog->SetAndroidBackKey(std::move(backKey));
}

StandardCommonDialog* DialogManager::OpenDialog1(const std::string& title, const std::string& body,
                                                 const std::string& buttonText, Action buttonCallback, bool isClose,
                                                 bool isError) {
  // The empty second text selects the one-button branch of OpenDialog, so the true passed for the
  // second button's close flag has no effect.
  return OpenDialog(title, body, buttonText, {}, isClose, true,
                    [buttonCallback](bool) {
                      if (buttonCallback) buttonCallback();
                    },
                    false, isError);
}

// The flag passed to buttonCallback tells which button was pressed. With the texts No and Yes and
// isFlip false, No reports false and Yes reports true; isFlip makes the first button the true one.
// The back key stands for the false button, or for the single button, which reports true. isClose
// belongs to the first button and isClose2 to the second, whatever isFlip says.
StandardCommonDialog* DialogManager::OpenDialog(const std::string& title, const std::string& body,
                                                const std::string& buttonText, const std::string& buttonText2,
                                                bool isClose, bool isClose2, std::function<void(bool)> buttonCallback,
                                                bool isFlip, bool isError) {
  StandardCommonDialog* dialog = CreateDialog(title, body, isError);
  auto report = [buttonCallback](bool value) {
    return [buttonCallback, value] {
      if (buttonCallback) buttonCallback(value);
    };
  };
  CommonButton* backKeyButton = nullptr;
  if (buttonText2.empty()) {
    backKeyButton = dialog->AddButton(buttonText, true, report(true), isClose);
  } else if (!isFlip) {
    backKeyButton = dialog->AddButton(buttonText, false, report(false), isClose);
    dialog->AddButton(buttonText2, true, report(true), isClose2);
  } else {
    dialog->AddButton(buttonText, true, report(true), isClose);
    backKeyButton = dialog->AddButton(buttonText2, false, report(false), isClose2);
  }
  dialog->SetActiveFullScreenButton(false);
  // The back key may arrive after the button is gone; the handle then gives null and nothing runs.
  platform::engine::Handle<CommonButton> pressed(backKeyButton);
  Open(dialog, [pressed] {
    // Calls the click callback directly, so the back key skips the button's sound and click
    // animation.
    if (CommonButton* b = pressed.Get())
      if (const auto& click = b->ClickCallback()) click();
  });
  return dialog;
}

// ---- observable and awaitable forms ----

platform::async::IObservable<bool> DialogManager::DialogObservable(std::function<StandardCommonDialog*()> open,
                                                                   std::shared_ptr<bool> value) {
  // Shared by all subscribers of one observable: the first subscription opens the dialog, later
  // ones join it, and those that come after the end get the stored value at once.
  struct State {
    std::function<StandardCommonDialog*()> open;
    std::shared_ptr<bool> value;
    bool opened = false;
    bool done = false;
    Handle<GameObject> dialog;
    platform::async::Subject<bool> subject;
    platform::async::DisposablePtr poll;
  };
  auto state = std::make_shared<State>();
  state->open = std::move(open);
  state->value = std::move(value);
  return platform::async::IObservable<bool>([state](platform::async::Observer<bool> o) -> platform::async::DisposablePtr {
    if (state->done) {
      if (o.onNext) o.onNext(*state->value);
      if (o.onCompleted) o.onCompleted();
      return platform::async::Disposable::Empty();
    }
    auto subscription = state->subject.Subscribe(std::move(o));
    if (!state->opened) {
      state->opened = true;
      // If nothing was opened the handle stays empty, and the first poll ends the stream with the
      // value as it stands.
      if (StandardCommonDialog* d = state->open()) state->dialog = &d->GetGameObject();
      // The poll keeps the state while the dialog lives, also when the caller keeps
      // only its subscription; it lets go once it has emitted.
      state->poll = platform::async::Observable::EveryUpdate().Subscribe([state](const int64_t&) {
        // Disposing the poll can destroy this lambda and its captured pointer, so a local copy
        // keeps the state alive to the end of the function.
        const std::shared_ptr<State> s = state;
        if (s->done || s->dialog) return;
        // Set before emitting, so an observer that subscribes again from within onNext gets the
        // stored value and does not open a second dialog.
        s->done = true;
        if (auto poll = std::exchange(s->poll, nullptr)) poll->Dispose();
        s->subject.OnNext(*s->value);
        s->subject.OnCompleted();
      });
    }
    // Disposing this stops one listener; the dialog stays open.
    return subscription;
  });
}

platform::async::IObservable<bool> DialogManager::OpenDialog0Observable(const std::string& title, const std::string& body,
                                                                        bool isClose, bool isError) {
  // The value is a constant true, as there is no choice to report. The dialog opens on the first
  // subscription, so this manager must still exist then.
  return DialogObservable([this, title, body, isClose, isError] { return OpenDialog0(title, body, nullptr, isClose, isError); },
                          std::make_shared<bool>(true));
}

platform::async::IObservable<bool> DialogManager::OpenDialog1Observable(const std::string& title, const std::string& body,
                                                                        const std::string& buttonText, bool isClose,
                                                                        bool isError) {
  return DialogObservable(
      [this, title, body, buttonText, isClose, isError] { return OpenDialog1(title, body, buttonText, nullptr, isClose, isError); },
      std::make_shared<bool>(true));
}

platform::async::IObservable<bool> DialogManager::OpenDialog2Observable(const std::string& title, const std::string& body,
                                                                        const std::string& buttonText,
                                                                        const std::string& buttonText2, bool isClose,
                                                                        bool isClose2, bool isFlip, bool isError) {
  // Shared between the button callback, which writes it, and the observable, which reads it when
  // the dialog is gone. Pressing the true button gives true; a dialog destroyed without any press
  // gives false.
  auto value = std::make_shared<bool>(false);
  return DialogObservable(
      [this, title, body, buttonText, buttonText2, isClose, isClose2, isFlip, isError, value] {
        return OpenDialog(title, body, buttonText, buttonText2, isClose, isClose2, [value](bool v) { *value = v; }, isFlip,
                          isError);
      },
      value);
}

platform::async::Task<void> DialogManager::OpenDialog0Anync(const std::string& title, const std::string& body) {
  platform::async::CompletionSource<void> done;
  // Storing the subscription keeps it listening until OnDestroy. Subscribing is also what opens
  // the dialog.
  subscriptions_.push_back(OpenDialog0Observable(title, body, true, false).Subscribe([done](const bool&) mutable {
    done.TrySetResult();
  }));
  return done.GetTask();
}

platform::async::Task<bool> DialogManager::OpenDialog2Anync(const std::string& title, const std::string& body,
                                                            const std::string& buttonText,
                                                            const std::string& buttonText2, bool isClose, bool isClose2,
                                                            bool isFlip, bool isError) {
  platform::async::CompletionSource<bool> done;
  subscriptions_.push_back(OpenDialog2Observable(title, body, buttonText, buttonText2, isClose, isClose2, isFlip, isError)
                               .Subscribe([done](const bool& v) mutable { done.TrySetResult(v); }));
  return done.GetTask();
}

void DialogManager::OnDestroy() {
  // The awaiting forms stop listening with the manager.
  auto subs = std::move(subscriptions_);
  subscriptions_.clear();
  // The list is detached first, so the loop does not depend on subscriptions_ while disposing. A
  // task still waiting gets no result through these subscriptions any more.
  for (auto& s : subs)
    if (s) s->Dispose();
}

// ---- errors ----

std::string DialogManager::ErrorBody(int errorCode) {
  std::string message = Localization::GetText(LocalizeSheet::ErrorMessageList, errorCode);
  // A code without a text of its own gets the general message, so the body is not left blank.
  if (message.empty()) message = ScriptLocalization::ErrorMessageList::UnknownError();
  try {
    // With the message Timeout, the label Code and errorCode 42 this gives Timeout, a line break,
    // then (Code : 42). A translation that breaks the formatting costs only the code line, not the
    // error dialog.
    return platform::l10n::Format("{0}\n({1} : {2})", message, ScriptLocalization::ErrorMessageList::ErrorCode(),
                                  std::to_string(errorCode));
  } catch (const platform::l10n::FormatError&) {
    return message;
  }
}

StandardCommonDialog* DialogManager::OpenErrorDialog(int errorCode, Action onCloseAction) {
  // The cover takes touches while shown, so it is removed even when held manually; otherwise the
  // user could be unable to press OK.
  HideLoadingDialogManual();
  StandardCommonDialog* dialog = OpenDialog1(ScriptLocalization::ErrorMessageList::CheckNetworkStatus(),
                                             ErrorBody(errorCode), ScriptLocalization::Common::OK(), nullptr, true, false);
  dialog->SetCloseAction(std::move(onCloseAction));
  return dialog;
}

StandardCommonDialog* DialogManager::OpenErrorDialogToSplash(int errorCode) {
  return OpenErrorDialog(errorCode, [] {
    // Checked when the dialog closes and again when the fade ends, because the app root can go
    // away in between. Without a fade manager the scene change is requested at once.
    if (!HasAppRoot()) return;
    auto toSplash = [] {
      if (!HasAppRoot()) return;
      if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(SceneName::Splash, nullptr);
    };
    if (FadeManager* fade = AppRootFade())
      fade->FadeIn(toSplash, FadeManager::FadeTime);
    else
      toSplash();
  });
}

platform::async::Task<void> DialogManager::OpenErrorDialogAsync(int errorCode) {
  platform::async::CompletionSource<void> done;
  // Completed by the dialog's close action, not by the poll that the observable forms use.
  OpenErrorDialog(errorCode, [done]() mutable { done.TrySetResult(); });
  return done.GetTask();
}

GameObject* DialogManager::HeldDialogRoot() {
  if (heldDialogRoot_ == nullptr) {
    heldDialogRoot_ = ChildOrNew("HeldDialogRoot", DialogSortingOrder);
    // Being inactive, this root hides whatever is parked under it.
    heldDialogRoot_->SetActive(false);
  }
  return heldDialogRoot_;
}

SaveDataBreakDialog* DialogManager::OpenSaveDataBreakDialog() {
  HideLoadingDialogManual();
  EnsureParts();
  // One such dialog at a time: a second call returns the one already open.
  if (SaveDataBreakDialog* open = SaveDataBreak()) return open;
  // The dialogs already open step behind it and let go of the back key.
  BackKeyManager* backkey = CurrentBackKeyManager();
  // DialogList returns a copy, so the loop is independent of changes to the list. The moved
  // dialogs stay listed and can still be removed later.
  for (BaseDialog* other : DialogList()) {
    if (backkey != nullptr) {
      // Callbacks may be registered under the game object or under the dialog's Obj, so both keys
      // are cleared.
      backkey->RemoveBackKeyCallback(&other->GetGameObject());
      backkey->RemoveBackKeyCallback(other->Obj());
    }
    (void)other->GetGameObject().SetParent(HeldDialogRoot(), false);
  }
  SaveDataBreakDialog* dialog = SaveDataBreakDialog::Create(errorDialogRoot_);
  saveDataBreak_ = dialog;
  AddDialogList(dialog);
  platform::engine::Handle<DialogManager> self(this);
  dialog->SetCloseAction([self, dialog] {
    if (DialogManager* manager = self.Get()) manager->RemoveDialogList(dialog);
    platform::engine::Destroy(&dialog->GetGameObject());
  });
  dialog->OpenDialog();
  return dialog;
}

// ---- loading cover ----

void DialogManager::ShowLoadingDialog() {
  // While the manual cover is in force the automatic pair is ignored: after a manual show, an
  // ordinary show and hide leave the cover up until HideLoadingDialogManual. Ordinary calls are
  // not counted, so one hide undoes several shows.
  if (isLoadingManual_) return;
  EnsureParts();
  loadingDialog_->SetActive(true);
}

void DialogManager::HideLoadingDialog() {
  if (isLoadingManual_) return;
  EnsureParts();
  loadingDialog_->SetActive(false);
}

void DialogManager::ShowLoadingDialogManual() {
  isLoadingManual_ = true;
  EnsureParts();
  loadingDialog_->SetActive(true);
}

void DialogManager::HideLoadingDialogManual() {
  // The flag is cleared along with the cover, which hands control back to the automatic pair.
  isLoadingManual_ = false;
  EnsureParts();
  loadingDialog_->SetActive(false);
}

bool DialogManager::IsActiveLoadingDialog() const { return loadingDialog_ != nullptr && loadingDialog_->ActiveSelf(); }

// ---- the list ----

void DialogManager::AddDialogList(BaseDialog* dialog) {
  // Duplicates are not filtered: a dialog added twice needs two removals.
  if (dialog != nullptr) dialogList_.emplace_back(dialog);
}

// Removes at most one entry, and does nothing for a dialog that is not listed.
void DialogManager::RemoveDialogList(BaseDialog* dialog) {
  auto it = std::find_if(dialogList_.begin(), dialogList_.end(),
                         [dialog](const platform::engine::Handle<BaseDialog>& h) { return h.Get() == dialog; });
  if (it != dialogList_.end()) dialogList_.erase(it);
}

void DialogManager::RemoveAllDialog() {
  BackKeyManager* backkey = CurrentBackKeyManager();
  // The list is emptied before anything is destroyed, so a removal triggered on the way cannot
  // disturb the loop.
  auto dialogs = std::move(dialogList_);
  dialogList_.clear();
  for (auto& handle : dialogs) {
    BaseDialog* dialog = handle.Get();
    if (dialog == nullptr) continue;
    // The save-data-break dialog survives and goes back into the fresh list.
    if (dialog == SaveDataBreak()) {
      dialogList_.push_back(handle);
      continue;
    }
    if (backkey != nullptr) {
      backkey->RemoveBackKeyCallback(&dialog->GetGameObject());
      backkey->RemoveBackKeyCallback(dialog->Obj());
    }
    // Destroys the object without calling CloseDialog. The observable forms still finish, since
    // their poll watches for the object to vanish.
    platform::engine::Destroy(&dialog->GetGameObject());
  }
  if (IWebPages* web = WebPages()) web->RemoveAllWebView();
}

// Returns a snapshot of the live dialogs in the order they were listed; handles whose dialog is
// gone are skipped but stay in the list.
std::vector<BaseDialog*> DialogManager::DialogList() const {
  std::vector<BaseDialog*> out;
  for (const auto& h : dialogList_)
    if (BaseDialog* d = h.Get()) out.push_back(d);
  return out;
}

// ---- web pages ----

std::string DialogManager::StampWebViewUrl(const std::string& url, int64_t unixSeconds) {
  // An address whose query already carries the stamp is queued as it stands; another
  // query gets the stamp as one more parameter, not glued onto its last value.
  const size_t query = url.find('?');
  if (query != std::string::npos) {
    const std::string q = url.substr(query + 1);
    // Matches the whole parameter name, at the start or after an ampersand. With the stamp 100,
    // page?x=1 becomes page?x=1&refresh=100, page?refresh=5 stays as it is, and page?norefresh=1
    // is still stamped.
    if (q.rfind("refresh=", 0) == 0 || q.find("&refresh=") != std::string::npos) return url;
    return url + "&refresh=" + std::to_string(unixSeconds);
  }
  return url + "?refresh=" + std::to_string(unixSeconds);
}

void DialogManager::AddWebViewData(const std::string& url, bool isFullWindow) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
  // Attaches the web pages if that has not happened yet; if there are none, the address is
  // dropped.
  EnsureParts();
  if (IWebPages* web = WebPages()) web->AddData(StampWebViewUrl(url, seconds), isFullWindow);
}

void DialogManager::ClearWebViewData() {
  if (IWebPages* web = WebPages()) web->ClearDataList();
}

void DialogManager::OpenWebViewList(Action callback) {
  EnsureParts();
  // Without web pages the callback is discarded uncalled, so a caller must not rely on it to
  // continue.
  if (IWebPages* web = WebPages()) web->OpenWebViewList(std::move(callback));
}

Utility::WebView* DialogManager::GetCurrentWebViewDailog() const {
  IWebPages* web = WebPages();
  return web != nullptr ? web->CurrentWebView() : nullptr;
}

void DialogManager::OpenWebView(const std::string& url, bool isFullWindow, Action callback) {
  // Queued before opening, so the list contains this page. Entries queued earlier are not cleared
  // first.
  AddWebViewData(url, isFullWindow);
  OpenWebViewList(std::move(callback));
}

}  // namespace Orvane
