/*
 * Reads server addresses, keys and the redirect limit from the app settings by fixed names, and
 * picks the cooperation or the main server's value by API or token type. Nothing is cached here,
 * so each call asks Settings again.
 */
#include "net/ServerConfig.h"

#include "platform/config/Settings.h"

namespace Orvane::Network {
namespace {

std::string Setting(const char* key) { return platform::config::Settings::Instance().GetString(key); }

}  // namespace

std::string ServerConfig::InvokeUrl() { return Setting("server.api_url"); }
std::string ServerConfig::CooperationInvokeUrl() { return Setting("server.cooperation_url"); }
// The selectors below do not pick the debug address or its key; a caller has to ask for them by
// name.
std::string ServerConfig::InvokeDebugUrl() { return Setting("server.debug_url"); }
std::string ServerConfig::OAuth2Url() { return Setting("server.identity_url"); }
std::string ServerConfig::ApiKey() { return Setting("secrets.api_key"); }
std::string ServerConfig::CooperationApiKey() { return Setting("secrets.cooperation_api_key"); }
std::string ServerConfig::DebugApiKey() { return Setting("secrets.debug_api_key"); }
std::string ServerConfig::OAuth2ClientId() { return Setting("secrets.oauth2_client_id"); }
int ServerConfig::RedirectLimit() {
  return static_cast<int>(platform::config::Settings::Instance().GetInt("server.redirect_limit", 5));
}

// Anything but CooperationApi falls to the main server, including an enumerator added later.
std::string ServerConfig::GetInvokeUrl(ApiType apiType) {
  return apiType == ApiType::CooperationApi ? CooperationInvokeUrl() : InvokeUrl();
}
std::string ServerConfig::GetInvokeUrl(JwtType jwtType) {
  return jwtType == JwtType::CooperationJwt ? CooperationInvokeUrl() : InvokeUrl();
}
// Keep this condition the same as in GetInvokeUrl, or an address would be paired with the other
// server's key.
std::string ServerConfig::GetApiKey(ApiType apiType) {
  return apiType == ApiType::CooperationApi ? CooperationApiKey() : ApiKey();
}

const char* ToString(RequestType type) { return type == RequestType::Post ? "POST" : "GET"; }

}  // namespace Orvane::Network
