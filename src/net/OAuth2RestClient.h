#pragma once
// The account-link client: opens the identity server's sign-in page and turns the link
// calls into completion and error-code actions (an error's code, or without an error
// action the error dialog that leads back to Splash).
//
// Each sign-in carries a fresh random state and a proof key (S256). The code that comes
// back by deep link is exchanged only while that sign-in is pending and only when the
// link's "state" is the one sent; a pending sign-in is used once. Without that, any code
// that reached the app by a link would be exchanged and linked.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "net/records/OAuth2Records.h"

namespace Orvane::Utility {
class SchemeManager;
}

namespace Orvane::Network {

class OAuth2RestClient {
 public:
  using OnError = std::function<void(int32_t)>;

  // Opens "/oauth2/authorize" of the identity server in the browser and returns.
  static void Authorize(Data::Network::OAuth2AccountType type);
  // The address Authorize opens, for a new pending sign-in.
  static std::string AuthorizeUrl(Data::Network::OAuth2AccountType type);
  // Refused (onError with 0, nothing sent) unless a sign-in is pending and the last deep
  // link's "state" equals its state.
  static void GetToken(const std::string& code, std::function<void()> onComplete, OnError onError);
  static void UserLickAccount(std::function<void(const Data::Network::OAuthStatusData&)> onComplete, OnError onError);
  static void GetStatus(std::function<void(const Data::Network::OAuthStatusDataList&)> onComplete, OnError onError);
  static void UnlinkByName(const std::string& name, std::function<void()> onComplete, OnError onError);
  static void UnlinkById(const std::string& id, std::function<void()> onComplete, OnError onError);
  static void CogniteUserDelete(std::function<void()> onComplete, OnError onError);
  static void GetUserData(std::function<void(const Data::Network::CognitoUserData&)> onComplete, OnError onError);
  static void CreateTransferId(const std::string& id, std::function<void(const std::string&)> onComplete,
                               OnError onError);

  // Where GetToken reads the last link's pairs: this one, else the app root's.
  static void SetSchemeManager(Utility::SchemeManager* scheme);
  static bool IsSignInPending();

  // What the client asks of the services above it, which fill these as soon as they are
  // part of the program: opening an address in the browser, and the pairs of the last
  // deep link a scheme manager received (none before the first).
  struct Hooks {
    std::function<void(const std::string& url)> openBrowser;
    std::function<const std::map<std::string, std::string>*(const Utility::SchemeManager& scheme)> linkQueries;
  };
  static Hooks& LinkHooks();
};

}  // namespace Orvane::Network
