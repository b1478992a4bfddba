#pragma once
// The identity server of the loopback server and the account-link paths of the game API.
// "/oauth2/authorize" signs a local test identity of the chosen provider in at once and
// sends the browser back to the redirect address with a one-time code and the caller's
// state; "/oauth2/token" exchanges the code (proof key S256 required) for an id token.
// The link paths tie identities to game users.
#include <string>
#include <string_view>

#include "gameserver/GameServer.h"

namespace gameserver {

void RegisterIdentityArea(GameServer& server);

// The test identity a provider signs in: "<provider>-tester@example.org".
std::string TestIdentity(std::string_view providerName);
// base64url without padding of the SHA-256 of the text (the S256 proof-key challenge).
std::string S256Challenge(std::string_view verifier);

}  // namespace gameserver
