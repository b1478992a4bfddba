#include "platform/os/EmbeddedWebView.h"

#include "platform/http/HttpService.h"
#include "platform/os/SystemOpener.h"

namespace platform::os {

namespace {
std::string TitleOf(const std::string& html) {
  const size_t open = html.find("<title>");
  if (open == std::string::npos) return {};
  const size_t start = open + 7;
  const size_t close = html.find("</title>", start);
  return close == std::string::npos ? std::string() : html.substr(start, close - start);
}
}  // namespace

void EmbeddedWebView::Init(Settings settings, Message onMessage, Message onError, Message onLoaded) {
  settings_ = settings;
  onMessage_ = std::move(onMessage);
  onError_ = std::move(onError);
  onLoaded_ = std::move(onLoaded);
}

void EmbeddedWebView::Load(const std::string& url) {
  url_ = url;
  loaded_ = false;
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
    if (!reply.transportError.empty() || reply.status >= 400) {
      if (view->onError_) view->onError_(reply.transportError.empty() ? std::to_string(reply.status) : reply.transportError);
      return;
    }
    view->loaded_ = true;
    view->title_ = TitleOf(reply.body);
    if (view->onLoaded_) view->onLoaded_(url);
  });
}

void EmbeddedWebView::SendScriptMessage(const std::string& message) {
  if (onMessage_) onMessage_(message);
}

}  // namespace platform::os
