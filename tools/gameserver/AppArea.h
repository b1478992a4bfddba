#pragma once
// The app area of the loopback server: accounts with passwords, the game login (token,
// login count, weekly flag), the server time and the cooperation login. Tests add
// accounts and force the tokens of an area to expire.
#include <string>
#include <string_view>

#include "gameserver/GameServer.h"

namespace gameserver {

// "/users/login" and "/time" of the game API, "/login" of the cooperation server.
void RegisterAppArea(GameServer& server);

// An account of the game server, or of the cooperation server.
void AddAccount(GameServer& server, Area area, std::string_view userId, std::string_view password);
// Every login token of the area expires now: the next request with one gets 401.
void ExpireLoginTokens(GameServer& server, Area area);
// Logins answered for the user (both areas count apart).
int LoginCount(GameServer& server, Area area, std::string_view userId);

}  // namespace gameserver
