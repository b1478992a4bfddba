#include "platform/http/HttpService.h"

#include "platform/config/Settings.h"

namespace platform::http {
namespace {
// Before the async runtime (order 200): a reply that arrives this frame reaches its
// waiting sequence in the same frame.
[[maybe_unused]] const bool kDeclared = engine::DeclareService<HttpService>("http.client", 150, engine::kFrameUpdate);
}  // namespace

ClientOptions HttpService::OptionsFromSettings() {
  ClientOptions options;
  options.caFile = config::Settings::Instance().GetString("server.ca_file");
  return options;
}

HttpService::HttpService() : client_(OptionsFromSettings()) {
  client_.SetOnSend([this] { Wake(engine::kFrameUpdate); });
}

void HttpService::OnFrameUpdate() {
  client_.Pump();
  if (client_.Idle()) Rest(engine::kFrameUpdate);
}

Client& HttpService::Get() { return engine::Engine::Require().GetService<HttpService>().GetClient(); }

}  // namespace platform::http
