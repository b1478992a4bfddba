#pragma once
// App-wide dialogs: the standard message dialog in its three shapes (tap to close, one
// button, two buttons), error dialogs by code, the save-data-break dialog, the loading
// cover, the list of open dialogs (so a scene change can destroy them all) and the
// entry points of in-app web pages. Ordinary dialogs open under the dialog root, error
// dialogs under the error root, which draws above it.
#include <functional>
#include <string>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Reactive.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/Dialogs.h"
#include "shell/WebPages.h"

namespace Orvane {

using Utility::WebViewManager;

class DialogManager : public platform::engine::Behaviour {
 public:
  static constexpr int DialogSortingOrder = 1000;
  static constexpr int LoadingSortingOrder = 1500;
  static constexpr int ErrorDialogSortingOrder = 2000;

  using Action = std::function<void()>;

  // ---- Standard dialogs (a null or empty title hides the title row) ----
  StandardCommonDialog* OpenDialog0(const std::string& title, const std::string& body, Action callback = nullptr,
                                    bool isClose = true, bool isError = false);
  StandardCommonDialog* OpenDialog1(const std::string& title, const std::string& body, const std::string& buttonText,
                                    Action buttonCallback = nullptr, bool isClose = true, bool isError = false);
  // Without buttonText2 one yes button (isFlip and isClose2 ignored). With both: not
  // flipped, first no (false) and second yes (true), the back key pressing the first;
  // flipped, first yes (true) and second no (false), the back key pressing the second.
  StandardCommonDialog* OpenDialog(const std::string& title, const std::string& body, const std::string& buttonText,
                                   const std::string& buttonText2 = {}, bool isClose = true, bool isClose2 = true,
                                   std::function<void(bool)> buttonCallback = nullptr, bool isFlip = false,
                                   bool isError = false);
  StandardCommonDialog* OpenDialog2(const std::string& title, const std::string& body, const std::string& buttonText,
                                    const std::string& buttonText2, bool isClose = true, bool isClose2 = true,
                                    std::function<void(bool)> buttonCallback = nullptr, bool isFlip = false,
                                    bool isError = false) {
    return OpenDialog(title, body, buttonText, buttonText2, isClose, isClose2, std::move(buttonCallback), isFlip, isError);
  }

  // ---- Observable and awaitable forms ----
  // Each opens its dialog at the first subscription (once however many subscribe),
  // checks once a frame whether the dialog still exists and, once it has been destroyed
  // at the end of its close animation, emits one value and completes; later
  // subscribers get that value replayed. A dialog nobody can close never emits.
  platform::async::IObservable<bool> OpenDialog0Observable(const std::string& title, const std::string& body,
                                                           bool isClose = true, bool isError = false);
  platform::async::IObservable<bool> OpenDialog1Observable(const std::string& title, const std::string& body,
                                                           const std::string& buttonText, bool isClose = true,
                                                           bool isError = false);
  // Emits the value of the last button pressed; false when none was.
  platform::async::IObservable<bool> OpenDialog2Observable(const std::string& title, const std::string& body,
                                                           const std::string& buttonText, const std::string& buttonText2,
                                                           bool isClose = true, bool isClose2 = true, bool isFlip = false,
                                                           bool isError = false);
  platform::async::Task<void> OpenDialog0Anync(const std::string& title, const std::string& body);
  platform::async::Task<bool> OpenDialog2Anync(const std::string& title, const std::string& body,
                                               const std::string& buttonText, const std::string& buttonText2,
                                               bool isClose = true, bool isClose2 = true, bool isFlip = false,
                                               bool isError = false);

  // ---- Errors ----
  // The code's message (the fallback with the code for a code without one), "OK"
  // closes; the loading cover goes first, also in manual mode.
  StandardCommonDialog* OpenErrorDialog(int errorCode, Action onCloseAction = nullptr);
  // The same; when it has closed, the 0.2 s fade and then the Splash scene.
  StandardCommonDialog* OpenErrorDialogToSplash(int errorCode);
  // Completes when the error dialog has closed.
  platform::async::Task<void> OpenErrorDialogAsync(int errorCode);
  static std::string ErrorBody(int errorCode);

  // Ends manual mode, hides the cover, opens the dialog under the error root and lists
  // it; it leaves the list and is destroyed when it closes. It is modal: while it is
  // open every other dialog, shown or yet to open, waits unseen under a hidden root, a
  // scene change leaves it standing and a second call returns the same dialog.
  SaveDataBreakDialog* OpenSaveDataBreakDialog();
  SaveDataBreakDialog* SaveDataBreak() const { return saveDataBreak_.Get(); }
  bool IsSaveDataBreakOpen() const { return SaveDataBreak() != nullptr; }

  // ---- Loading cover: the plain pair does nothing while manual mode is on ----
  void ShowLoadingDialog();
  void HideLoadingDialog();
  void ShowLoadingDialogManual();
  void HideLoadingDialogManual();
  bool IsActiveLoadingDialog() const;
  bool IsLoadingManual() const { return isLoadingManual_; }
  void SetIsLoadingManual(bool value) { isLoadingManual_ = value; }

  // ---- The list ----
  void AddDialogList(BaseDialog* dialog);
  void RemoveDialogList(BaseDialog* dialog);
  // Removes every listed dialog's back-key handler and destroys its object, then
  // empties the list and the web pages. The save-data-break dialog stays.
  void RemoveAllDialog();
  // The listed dialogs that still exist, in the order they were added.
  std::vector<BaseDialog*> DialogList() const;

  // ---- Web pages ----
  // Stamps the address with the time (unless it already carries a refresh stamp) and
  // queues it.
  void AddWebViewData(const std::string& url, bool isFullWindow);
  static std::string StampWebViewUrl(const std::string& url, int64_t unixSeconds);
  void ClearWebViewData();
  void OpenWebViewList(Action callback = nullptr);
  void OpenWebView(const std::string& url, bool isFullWindow, Action callback = nullptr);
  WebViewManager* GetWebViewManager() const { return webViewManager_.Get(); }
  // The page dialog shown now, or none (power saving waits while a page is open).
  Utility::WebView* GetCurrentWebViewDailog() const;
  // How a dialog manager adds the page queue to its object; the composition root sets
  // it once for every dialog manager. Empty: no queue, and no pages open.
  static void SetAttachWebPages(AttachWebPages attach);

  platform::engine::GameObject* DialogRoot() { return dialogRoot_; }
  platform::engine::GameObject* ErrorDialogRoot() { return errorDialogRoot_; }
  platform::engine::GameObject* LoadingDialogObject() { return loadingDialog_; }
  // Where dialogs wait while the save-data-break dialog is open; never shown.
  platform::engine::GameObject* HeldDialogRoot();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::engine::GameObject* ChildOrNew(const char* name, int sortingOrder);
  void EnsureParts();
  StandardCommonDialog* CreateDialog(const std::string& title, const std::string& body, bool isError);
  // Opens the dialog and gives the back key to `backKey` (none: the key does nothing).
  void Open(StandardCommonDialog* dialog, Action backKey);
  // The shared, replaying observable over a dialog that `open` opens.
  platform::async::IObservable<bool> DialogObservable(std::function<StandardCommonDialog*()> open,
                                                      std::shared_ptr<bool> value);
  std::vector<platform::async::DisposablePtr> subscriptions_;

  platform::engine::GameObject* dialogRoot_ = nullptr;
  platform::engine::GameObject* errorDialogRoot_ = nullptr;
  platform::engine::GameObject* loadingDialog_ = nullptr;
  platform::engine::GameObject* heldDialogRoot_ = nullptr;
  platform::engine::Handle<SaveDataBreakDialog> saveDataBreak_;
  // The queue, while the handle says it still exists.
  IWebPages* WebPages() const { return webViewManager_.Get() != nullptr ? webPages_ : nullptr; }
  platform::engine::Handle<WebViewManager> webViewManager_;
  IWebPages* webPages_ = nullptr;
  std::vector<platform::engine::Handle<BaseDialog>> dialogList_;
  bool isLoadingManual_ = false;
};

}  // namespace Orvane
