/*
 * Fetches a page and mirrors its state in a small UI surface. The setters and Load change plain
 * fields and then call Refresh, which builds the surface the first time the view is visible and
 * afterwards copies the fields into it. Replies come back later through a callback that has to
 * find the view still alive and still on the same address. Init only stores the settings and
 * callbacks, so it has to come before Load for errors and results to reach the owner.
 */
#include "platform/os/EmbeddedWebView.h"

#include "platform/engine/Object.h"
#include "platform/http/HttpService.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/os/SystemOpener.h"

namespace platform::os {

namespace {
std::string TitleOf(const std::string& html) {
  const size_t open = html.find("<title>");
  if (open == std::string::npos) return {};
  // 7 is the length of the opening tag. The match is exact, so a tag with attributes or capitals
  // gives no title, and the text is returned as it stands in the page.
  const size_t start = open + 7;
  const size_t close = html.find("</title>", start);
  return close == std::string::npos ? std::string() : html.substr(start, close - start);
}

// A strip along the top of its parent, `top` pixels down.
ui::Text* Label(engine::GameObject* parent, const char* name, float top, float height, float size) {
  auto* text = engine::GameObject::Create(name, parent)->AddComponent<ui::Text>();
  auto& rect = text->GetRectTransform();
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({-32, height});
  rect.SetAnchoredPosition({0, -top});
  text->SetFontSize(size);
  text->SetAlignment(ui::TextAnchor::MiddleLeft);
  text->SetColor({0.1f, 0.1f, 0.1f, 1});
  text->SetRaycastTarget(false);
  return text;
}
}  // namespace

void EmbeddedWebView::SetMargins(int left, int top, int right, int bottom) {
  margins_ = {left, top, right, bottom};
  Refresh();
}

void EmbeddedWebView::SetVisibility(bool visible) {
  visible_ = visible;
  Refresh();
}

void EmbeddedWebView::Refresh() {
  engine::GameObject* surface = surface_.Get();
  if (surface == nullptr) {
    // A view that was never shown needs no objects; the fields wait for the first visible Refresh.
    if (!visible_) return;
    surface = engine::GameObject::Create("WebViewSurface");
    auto* canvas = surface->AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(SurfaceSortingOrder);
    surface->AddComponent<ui::RectTransform>();
    auto* page = engine::GameObject::Create("Page", surface)->AddComponent<ui::Image>();
    page->SetColor({1, 1, 1, 1});
    auto* bar = engine::GameObject::Create("AddressBar", &page->GetGameObject())->AddComponent<ui::Image>();
    auto& barRect = bar->GetRectTransform();
    barRect.SetAnchorMin({0, 1});
    barRect.SetAnchorMax({1, 1});
    barRect.SetPivot({0.5f, 1});
    barRect.SetSizeDelta({0, 64});
    barRect.SetAnchoredPosition({0, 0});
    bar->SetColor({0.9f, 0.9f, 0.92f, 1});
    bar->SetRaycastTarget(false);
    Label(&page->GetGameObject(), "Address", 0, 64, 26);
    Label(&page->GetGameObject(), "Title", 80, 120, 40)->SetWordWrapping(true);
    surface_ = surface;
  }
  surface->SetActive(visible_);
  auto* page = surface->FindChild("Page")->GetComponent<ui::Image>();
  // The canvas keeps a scale of one, so its units are the margins' screen pixels.
  auto& rect = page->GetRectTransform();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  const Margins m = margins_;
  // Margins of left 10, top 100, right 30 and bottom 20 give a size change of (-40, -120) and a
  // shift of (-10, -40), which leaves exactly those gaps at the edges.
  rect.SetSizeDelta({static_cast<float>(-(m.left + m.right)), static_cast<float>(-(m.top + m.bottom))});
  rect.SetAnchoredPosition({static_cast<float>(m.left - m.right) / 2, static_cast<float>(m.bottom - m.top) / 2});
  page->GetGameObject().FindChild("Address")->GetComponent<ui::Text>()->SetText(url_);
  page->GetGameObject().FindChild("Title")->GetComponent<ui::Text>()->SetText(title_);
}

void EmbeddedWebView::OnDestroy() {
  // The surface was created without a parent, so it has to be destroyed here along with the view.
  if (engine::GameObject* surface = surface_.Get()) engine::Destroy(surface);
  surface_.Reset();
}

void EmbeddedWebView::Init(Settings settings, Message onMessage, Message onError, Message onLoaded) {
  settings_ = settings;
  onMessage_ = std::move(onMessage);
  onError_ = std::move(onError);
  onLoaded_ = std::move(onLoaded);
}

void EmbeddedWebView::Load(const std::string& url) {
  url_ = url;
  title_.clear();
  loaded_ = false;
  Refresh();
  if (!IsOpenableUrl(url)) {
    if (onError_) onError_("not an http or https address");
    return;
  }
  http::Request request;
  request.url = url;
  engine::Handle<EmbeddedWebView> self(this);
  http::HttpService::Get().Send(std::move(request), [self, url](const http::Reply& reply) {
    EmbeddedWebView* view = self.Get();
    if (view == nullptr || view->url_ != url) return;  // destroyed, or another page since
    // A transport error goes to the owner as its own text, an HTTP failure as its number, such as
    // "404".
    if (!reply.transportError.empty() || reply.status >= 400) {
      if (view->onError_) view->onError_(reply.transportError.empty() ? std::to_string(reply.status) : reply.transportError);
      return;
    }
    view->loaded_ = true;
    view->title_ = TitleOf(reply.body);
    view->Refresh();
    if (view->onLoaded_) view->onLoaded_(url);
  });
}

void EmbeddedWebView::SendScriptMessage(const std::string& message) {
  if (onMessage_) onMessage_(message);
}

}  // namespace platform::os
