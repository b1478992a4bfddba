#pragma once
// The queue of in-app web pages: each page opens in a new page dialog once the one
// before it has finished closing, and the caller's callback runs once, after the last.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "shell/WebPages.h"

namespace Orvane {
class BaseDialog;
}

namespace Orvane::Utility {

class WebView;

class WebViewManager : public platform::engine::Behaviour, public IWebPages {
 public:
  struct WebViewData {
    WebViewData() = default;
    WebViewData(std::string u, bool full) : url(std::move(u)), isFullWindow(full) {}
    std::string url;
    bool isFullWindow = false;
    const std::string& Url() const { return url; }
    bool IsFullWindow() const { return isFullWindow; }
  };

  void Init(platform::engine::GameObject* root) override { webViewRoot_ = root; }
  void SetAddDialogListCallback(std::function<void(BaseDialog*)> callback) override { addDialogList_ = std::move(callback); }
  void SetRemoveDialogListCallback(std::function<void(BaseDialog*)> callback) override { removeDialogList_ = std::move(callback); }

  void AddData(std::string url, bool isFullWindow) override { dataList_.emplace_back(std::move(url), isFullWindow); }
  void ClearDataList() override { dataList_.clear(); }
  // Page dialogs are built by WebView::Create, full window or windowed, under the root.
  void OpenWebViewList(std::function<void()> callback) override;
  // Takes the page on screen down at once, without its closing animation.
  void RemoveWebView();
  // The page on screen and the queue; the last callback runs when there was something.
  void RemoveAllWebView() override;
  const std::vector<WebViewData>& DataList() const { return dataList_; }
  WebView* CurrentWebView() const override;

 private:
  void OnPageClosed();

  platform::engine::GameObject* webViewRoot_ = nullptr;
  std::vector<WebViewData> dataList_;
  std::function<void(BaseDialog*)> addDialogList_;
  std::function<void(BaseDialog*)> removeDialogList_;
  std::function<void()> lastCloseCallback_;
  platform::engine::Handle<WebView> currentWebView_;
};

}  // namespace Orvane::Utility

namespace Orvane {
using Utility::WebViewManager;
}  // namespace Orvane
