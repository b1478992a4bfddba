#pragma once
// The app area of the loopback server: accounts with passwords, the game login (token,
// login count, weekly flag), the server time, the app data, season pass, notices and
// costume event (built-in values a test can replace), the account deletion job and the
// cooperation login. Tests add
// accounts and force the tokens of an area to expire.
#include <string>
#include <string_view>

#include "gameserver/GameServer.h"

namespace gameserver {

// "/users/login" and "/time" of the game API, "/login" of the cooperation server.
void RegisterAppArea(GameServer& server);

// An account of the game server, or of the cooperation server, replacing one of the
// same id (seed files and tests). The cooperation server stores only a salted digest of
// the password; the game server keeps the password itself, since a device move hands it
// to the new device.
void AddAccount(GameServer& server, Area area, std::string_view userId, std::string_view password);
// A new account; false when the id is taken (nothing changes then).
bool CreateAccount(GameServer& server, Area area, std::string_view userId, std::string_view password);
// Whether the account exists and the password is its own.
bool CheckPassword(GameServer& server, Area area, std::string_view userId, std::string_view password);
// "salt$digest" of a password; the form an area stores; whether a stored form matches.
std::string PasswordDigest(std::string_view password);
std::string StoredPassword(Area area, std::string_view password);
bool PasswordMatches(Area area, std::string_view stored, std::string_view password);
// Every login token of the area expires now: the next request with one gets 401.
void ExpireLoginTokens(GameServer& server, Area area);
// What an app path answers: "appdata", "pass", "nextPass", "notices" (a list) or
// "costume"; replaces the built-in value.
void SetSeed(GameServer& server, const std::string& key, const nlohmann::json& value);
// A seed file: {"accounts": [{"id": ..., "passwd": ..., "area": "game"|"cooperation"}],
// and any of the keys SetSeed takes}. False with the reason when it cannot be read.
bool LoadSeedFile(GameServer& server, const std::string& path, std::string* error);
// A deletion job runs this long before its state is "SUCCEEDED".
int64_t DeletionSeconds();
// Logins answered for the user (both areas count apart).
int LoginCount(GameServer& server, Area area, std::string_view userId);

}  // namespace gameserver
