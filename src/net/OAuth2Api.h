#pragma once
// The identity server's code exchange and the account-link paths of the game API.
// Every operation returns the request layer's reply stream; a player who gives up in
// the retry dialog is sent back to Splash and the stream completes without a value.
#include <string>

#include "net/Api.h"

namespace Orvane::Network {

class Api::OAuth2Api {
 public:
  static constexpr const char* RedirectUri = "mellowfinch://oauth2";

  // POST "/oauth2/token" with the code and the proof-key verifier as a form body. The
  // reply's "id_token" becomes Api::authToken; a reply without one fails with "50016"
  // and clears the held token, so no later call acts on another identity.
  static Stream GetToken(const std::string& code, const std::string& codeVerifier);
  static Stream UserLickAccount();                       // "/users/link", login token
  static Stream GetStatus();                             // "/users/link/status", login token
  static Stream UnlinkByName(const std::string& name);   // "/users/unlink", login token
  static Stream UnlinkById(const std::string& id);       // "/users/unlink/token", id token
  // "/users/link/external/delete" with the id token; without one nothing is sent and an
  // empty success comes at once. The token is cleared only while it is still the one sent.
  static Stream CogniteUserDelete();
  static Stream GetUserData();                           // "/users/link/user", id token
  static Stream CreateTransferId(const std::string& id);  // "/users/migrations/create/link", id token
};

}  // namespace Orvane::Network
