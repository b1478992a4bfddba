/*
 * Builds the page dialog and keeps the native web view in step with the dialog's life. Create
 * makes the hidden dialog, SetData has to supply the address, and OpenWebView then creates and
 * loads the web view invisibly before it starts the opening animation. Messages from the page come
 * back through ExecuteTagAction. Closing the page and destroying the dialog both go through
 * DestroyWebView, which removes the web view and clears its handle.
 */
#include "services/WebView.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Layout.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/kit/DialogFrame.h"

namespace Orvane::Utility {

using platform::engine::GameObject;

WebView* WebView::Create(GameObject* parent, bool isFullWindow) {
  Kit::DialogFrame::Options options;
  // The dim only keeps taps from the screen below; the close button closes.
  options.closeScreen = "Dim";
  options.closeScreenCloses = false;
  options.title = false;
  options.closeButtonAt = {-60, -60};
  options.body = "ViewArea";
  options.fullWindow = isFullWindow;
  Kit::DialogFrame frame =
      Kit::DialogFrame::Build(parent, isFullWindow ? "FullWebView" : "NormalWebView", {960, 1500}, {}, options);
  // The page covers the window below a strip for the close button.
  frame.window.With<platform::ui::VerticalLayoutGroup>(
      [](platform::ui::VerticalLayoutGroup& g) { g.SetPadding({20, 20, 140, 20}); });
  auto* view = frame.root.Object().AddComponent<WebView>();
  // CalcurateMargins measures this body area to place the native view, so it has to be set before
  // the dialog opens; without it the margins are left alone.
  frame.body.Into(view->viewArea_);
  frame.Bind(*view);
  frame.root.Active(false);
  return view;
}

void WebView::OpenWebView() {
  // Only an address that was not set stops here; an empty string that was set goes on to Load.
  if (!webUrl_) {
    platform::engine::Log::Error("データが設定されていません。");
    return;
  }
  GameObject* node = GameObject::Create("EmbeddedWebView", &GetGameObject());
  auto* embedded = node->AddComponent<platform::os::EmbeddedWebView>();
  // The callbacks hold a handle and not `this`, since the dialog may be gone by the time they run.
  platform::engine::Handle<WebView> self(this);
  embedded->Init(
      {.transparent = false, .zoom = true},
      [self](const std::string& msg) {
        platform::engine::Log::Debug("CallFromJS[" + msg + "]");
        if (WebView* v = self.Get()) v->ExecuteTagAction(msg);
      },
      [](const std::string& error) { platform::engine::Log::Debug("CallOnError[" + error + "]"); },
      [](const std::string& url) { platform::engine::Log::Debug("CallOnLoaded[" + url + "]"); });
  embedded->SetVisibility(false);
  embeddedView_ = embedded;
  std::string url = *webUrl_;
  // Only spaces are escaped. The search resumes three characters on, just past the inserted "%20",
  // so "a  b" becomes "a%20%20b".
  for (size_t at = url.find(' '); at != std::string::npos; at = url.find(' ', at + 3)) url.replace(at, 1, "%20");
  embedded->Load(url);
  // The native view shows only once the opening animation has ended.
  SetOpenAction([self] {
    WebView* v = self.Get();
    if (v == nullptr) return;
    // Measured here because the area has its final place on the screen only when the animation is
    // over.
    v->CalcurateMargins();
    if (platform::os::EmbeddedWebView* e = v->embeddedView_.Get()) e->SetVisibility(true);
  });
  BaseDialog::OpenDialog();
  if (BackKeyManager* backkey = CurrentBackKeyManager()) {
    backkey->RemoveBackKeyCallback(Obj());
    backkey->AddBackKeyCallback(Obj(), [self] {
      if (WebView* v = self.Get()) v->CloseWebView();
    });
  }
}

void WebView::CloseWebView() {
  // The native view goes first, so that the page does not stay on top of the dialog while it
  // closes.
  if (platform::os::EmbeddedWebView* e = embeddedView_.Get()) e->SetVisibility(false);
  DestroyWebView();
  BaseDialog::CloseDialog();
}

void WebView::ExecuteTagAction(const std::string& msg) {
  const std::string tag = OpenExternalTag;
  if (msg.find(tag) == std::string::npos) {
    CloseWebView();
    return;
  }
  std::string address = msg;
  // Removes the tag wherever it stands and keeps the rest of the message. The search restarts at
  // the same index because the text has moved up: "openext-openext-x" becomes "x".
  for (size_t at = address.find(tag); at != std::string::npos; at = address.find(tag, at)) address.erase(at, tag.size());
  // The system opener takes http and https only and logs what it refuses: a page's
  // script never starts another program.
  platform::os::OpenUrl(address);
}

void WebView::CalcurateMargins() {
  platform::ui::RectTransform* area = viewArea_.Get();
  platform::os::EmbeddedWebView* e = embeddedView_.Get();
  if (area == nullptr || e == nullptr) return;
  const platform::engine::Rect r = platform::ui::RectTransformUtility::ScreenRect(*area);
  const float width = static_cast<float>(platform::engine::Screen::Width());
  const float height = static_cast<float>(platform::engine::Screen::Height());
  // Drops the sign and the fraction, so 20.8 gives 20 and -3.7 gives 3. On a screen 1000 wide, an
  // area at x 20 with width 960 gets 20 on both sides.
  auto cut = [](float v) { return static_cast<int>(std::fabs(v)); };
  e->SetMargins(cut(r.x), cut(height - (r.y + r.height)), cut(width - (r.x + r.width)), cut(r.y));
}

void WebView::AddCloseAction(Action action) {
  Action before = closeCallback_;
  // The earlier action is captured by value because SetCloseAction replaces it; either of the two
  // may be empty.
  SetCloseAction([before, action] {
    if (before) before();
    if (action) action();
  });
}

void WebView::DestroyWebView() {
  if (platform::os::EmbeddedWebView* e = embeddedView_.Get()) platform::engine::Destroy(&e->GetGameObject());
  // With the handle cleared, the second call, from OnDestroy after CloseWebView, does nothing.
  embeddedView_.Reset();
}

void WebView::OnDestroy() {
  DestroyWebView();
  BaseDialog::OnDestroy();
}

}  // namespace Orvane::Utility
