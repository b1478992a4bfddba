#pragma once
// The queue of in-app web pages. Until page dialogs exist, opening the queue shows
// nothing: each queued page is logged and dropped and the callback runs at once.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Orvane {

class BaseDialog;

class WebViewManager : public platform::engine::Behaviour {
 public:
  struct WebViewData {
    std::string url;
    bool isFullWindow = false;
  };

  void Init(platform::engine::GameObject* root) { root_ = root; }
  void SetAddDialogListCallback(std::function<void(BaseDialog*)> callback) { addDialogList_ = std::move(callback); }
  void SetRemoveDialogListCallback(std::function<void(BaseDialog*)> callback) { removeDialogList_ = std::move(callback); }

  void AddData(std::string url, bool isFullWindow) { dataList_.push_back({std::move(url), isFullWindow}); }
  void ClearDataList() { dataList_.clear(); }
  void OpenWebViewList(std::function<void()> callback);
  void RemoveAllWebView() { dataList_.clear(); }
  const std::vector<WebViewData>& DataList() const { return dataList_; }
  // The page dialog shown: none yet.
  BaseDialog* CurrentWebView() const { return nullptr; }

 private:
  platform::engine::GameObject* root_ = nullptr;
  std::function<void(BaseDialog*)> addDialogList_;
  std::function<void(BaseDialog*)> removeDialogList_;
  std::vector<WebViewData> dataList_;
};

}  // namespace Orvane
