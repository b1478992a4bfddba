/*
 * Shows the queued pages one at a time. OpenWebViewList takes the front page off the queue and
 * hooks its close action to OnPageClosed, which opens the next page or, with the queue empty, runs
 * the stored callback.
 */
#include "services/WebViewManager.h"

#include "services/WebView.h"

namespace Orvane::Utility {

WebView* WebViewManager::CurrentWebView() const { return currentWebView_.Get(); }

void WebViewManager::OpenWebViewList(std::function<void()> callback) {
  lastCloseCallback_ = std::move(callback);
  if (dataList_.empty()) {
    if (lastCloseCallback_) lastCloseCallback_();
    return;
  }
  RemoveWebView();
  // Copied, since the entry is erased from the queue below.
  const WebViewData page = dataList_.front();
  WebView* view = WebView::Create(webViewRoot_ ? webViewRoot_ : &GetGameObject(), page.IsFullWindow());
  currentWebView_ = view;
  view->SetData(page.Url());
  view->OpenWebView();
  platform::engine::Handle<WebViewManager> self(this);
  view->SetCloseAction([self] {
    if (WebViewManager* m = self.Get()) m->OnPageClosed();
  });
  if (addDialogList_) addDialogList_(view);
  dataList_.erase(dataList_.begin());
}

void WebViewManager::OnPageClosed() {
  RemoveWebView();
  if (!dataList_.empty()) {
    // Passed by value, so storing it again in lastCloseCallback_ keeps the same callback for the
    // next page.
    OpenWebViewList(lastCloseCallback_);
  } else if (lastCloseCallback_) {
    lastCloseCallback_();
  }
}

void WebViewManager::RemoveWebView() {
  WebView* view = currentWebView_.Get();
  if (view == nullptr) return;
  if (removeDialogList_) removeDialogList_(view);
  platform::engine::Destroy(&view->GetGameObject());
  currentWebView_.Reset();
}

void WebViewManager::RemoveAllWebView() {
  // Read before both are emptied; afterwards it would be false every time.
  const bool any = !dataList_.empty() || currentWebView_.Get() != nullptr;
  RemoveWebView();
  dataList_.clear();
  if (any && lastCloseCallback_) lastCloseCallback_();
}

}  // namespace Orvane::Utility
