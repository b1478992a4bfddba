#include "services/WebView.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/Stretch.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"

namespace Orvane::Utility {

using platform::engine::GameObject;

using platform::ui::Stretch;

WebView* WebView::Create(GameObject* parent, bool isFullWindow) {
  GameObject* go = GameObject::Create(isFullWindow ? "FullWebView" : "NormalWebView", parent);
  Stretch(*go->AddComponent<platform::ui::RectTransform>());
  auto* animator = go->AddComponent<platform::ui::Animator>();
  animator->SetUpdateMode(platform::ui::Animator::UpdateMode::UnscaledTime);
  animator->SetController(BaseDialog::DialogController());
  auto* dim = GameObject::Create("Dim", go)->AddComponent<platform::ui::Image>();
  Stretch(dim->GetRectTransform());
  dim->SetColor({0, 0, 0, 0.55f});
  auto* window = GameObject::Create("Window", go)->AddComponent<platform::ui::Image>();
  if (isFullWindow) {
    Stretch(window->GetRectTransform());
  } else {
    window->GetRectTransform().SetSizeDelta({960, 1500});
  }
  window->SetColor({0.96f, 0.93f, 0.86f, 1});
  // The page covers the window below a strip for the close button.
  auto* area = GameObject::Create("ViewArea", &window->GetGameObject())->AddComponent<platform::ui::RectTransform>();
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  area->SetSizeDelta({-40, -160});
  area->SetAnchoredPosition({0, -60});
  auto* close = CommonButton::Create("CloseButton", &window->GetGameObject());
  auto& closeRect = *close->GetGameObject().GetComponent<platform::ui::RectTransform>();
  closeRect.SetSizeDelta({90, 90});
  closeRect.SetAnchorMin({1, 1});
  closeRect.SetAnchorMax({1, 1});
  closeRect.SetAnchoredPosition({-60, -60});
  close->SetText("×");
  auto* view = go->AddComponent<WebView>();
  view->viewArea_ = area;
  view->SetParts(animator, nullptr, close, &window->GetGameObject());
  go->SetActive(false);
  return view;
}

void WebView::OpenWebView() {
  if (!webUrl_) {
    platform::engine::Log::Error("データが設定されていません。");
    return;
  }
  GameObject* node = GameObject::Create("EmbeddedWebView", &GetGameObject());
  auto* embedded = node->AddComponent<platform::os::EmbeddedWebView>();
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
  for (size_t at = url.find(' '); at != std::string::npos; at = url.find(' ', at + 3)) url.replace(at, 1, "%20");
  embedded->Load(url);
  // The native view shows only once the opening animation has ended.
  SetOpenAction([self] {
    WebView* v = self.Get();
    if (v == nullptr) return;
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
  auto cut = [](float v) { return static_cast<int>(std::fabs(v)); };
  e->SetMargins(cut(r.x), cut(height - (r.y + r.height)), cut(width - (r.x + r.width)), cut(r.y));
}

void WebView::AddCloseAction(Action action) {
  Action before = closeCallback_;
  SetCloseAction([before, action] {
    if (before) before();
    if (action) action();
  });
}

void WebView::DestroyWebView() {
  if (platform::os::EmbeddedWebView* e = embeddedView_.Get()) platform::engine::Destroy(&e->GetGameObject());
  embeddedView_.Reset();
}

void WebView::OnDestroy() {
  DestroyWebView();
  BaseDialog::OnDestroy();
}

}  // namespace Orvane::Utility
