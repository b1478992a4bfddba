#pragma once
// The in-app web page queue as the dialogs see it. The queue lives a floor above the
// shell (Utility::WebViewManager implements this); the services installer tells the
// dialog manager how to add it to its object. Without that the dialogs open no pages.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Orvane {

class BaseDialog;

namespace Utility {
class WebView;
class WebViewManager;
}  // namespace Utility

class IWebPages {
 public:
  virtual void Init(platform::engine::GameObject* root) = 0;
  virtual void SetAddDialogListCallback(std::function<void(BaseDialog*)> callback) = 0;
  virtual void SetRemoveDialogListCallback(std::function<void(BaseDialog*)> callback) = 0;
  virtual void AddData(std::string url, bool isFullWindow) = 0;
  virtual void ClearDataList() = 0;
  virtual void OpenWebViewList(std::function<void()> callback) = 0;
  virtual void RemoveAllWebView() = 0;
  virtual Utility::WebView* CurrentWebView() const = 0;

 protected:
  ~IWebPages() = default;
};

// The queue found on or added to the host object: its handle (gone with the object)
// and the queue behind it.
struct AttachedWebPages {
  platform::engine::Handle<Utility::WebViewManager> manager;
  IWebPages* pages = nullptr;
};
using AttachWebPages = std::function<AttachedWebPages(platform::engine::GameObject& host)>;

}  // namespace Orvane
