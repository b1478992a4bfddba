#pragma once
// The page dialog: a dialog that places the embedded web view over its view area once
// its opening animation has ended, and obeys two kinds of message from the page's
// script: "openext-" opens an address outside the game (http and https only), any other
// message closes the page. The back key closes it like the close button.
#include <functional>
#include <optional>
#include <string>

#include "platform/os/EmbeddedWebView.h"
#include "platform/ui/Graphics.h"
#include "shell/Dialogs.h"

namespace Orvane::Utility {

class WebView : public BaseDialog {
 public:
  static constexpr const char* OpenExternalTag = "openext-";

  // The page dialog's template under the parent, hidden: full window, or windowed.
  static WebView* Create(platform::engine::GameObject* parent, bool isFullWindow);

  void OpenWebView();
  void CloseWebView();
  void OnClickCloseButton() override { CloseWebView(); }
  void ExecuteTagAction(const std::string& msg);
  void CalcurateMargins();
  void SetData(std::string url) { webUrl_ = std::move(url); }
  // Runs after the close action already set.
  void AddCloseAction(Action action);
  void DestroyWebView();

  platform::os::EmbeddedWebView* EmbeddedView() const { return embeddedView_.Get(); }
  platform::ui::RectTransform* ViewArea() const { return viewArea_.Get(); }
  void SetViewArea(platform::ui::RectTransform* area) { viewArea_ = area; }
  const std::optional<std::string>& Url() const { return webUrl_; }

 protected:
  void OnDestroy() override;

 private:
  platform::engine::Handle<platform::ui::RectTransform> viewArea_;
  platform::engine::Handle<platform::os::EmbeddedWebView> embeddedView_;
  std::optional<std::string> webUrl_;
};

}  // namespace Orvane::Utility
