#include "platform/http/HttpService.h"

#include "platform/config/Settings.h"

namespace platform::http {

ClientOptions HttpService::OptionsFromSettings() {
  ClientOptions options;
  options.caFile = config::Settings::Instance().GetString("server.ca_file");
  return options;
}

HttpService::HttpService() : client_(OptionsFromSettings()) {}

Client& HttpService::Get() { return engine::Engine::Require().GetService<HttpService>().GetClient(); }

}  // namespace platform::http
