#pragma once
// Which server a request goes to and with which credential: base addresses and keys
// from the build settings ("server.*", keys and the identity client id under
// "secrets.*", which are never logged).
#include <string>

namespace Orvane::Network {

enum class RequestType : int { Get = 0, Post = 1 };
enum class ApiType : int { GameApi = 0, CooperationApi = 1 };
enum class JwtType : int { GameJwt = 0, CooperationJwt = 1 };

class ServerConfig {
 public:
  // The game API server ("/prod"), the cooperation server ("/prod-v3"), the debug save
  // server (empty: none), the identity server (no path).
  static std::string InvokeUrl();
  static std::string CooperationInvokeUrl();
  static std::string InvokeDebugUrl();
  static std::string OAuth2Url();
  static std::string ApiKey();
  static std::string CooperationApiKey();
  static std::string DebugApiKey();
  static std::string OAuth2ClientId();
  // The most redirects a request follows.
  static int RedirectLimit();

  // The cooperation value for the cooperation kinds, the game value otherwise.
  static std::string GetInvokeUrl(ApiType apiType);
  static std::string GetInvokeUrl(JwtType jwtType);
  static std::string GetApiKey(ApiType apiType);
};

const char* ToString(RequestType type);

}  // namespace Orvane::Network
