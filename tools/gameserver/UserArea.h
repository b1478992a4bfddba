#pragma once
// The user area of the loopback server: account creation, the name and favourite
// character, a mailbox per user, the summon log, device-transfer ids, the cloud copy of
// the save (each upload also kept as a numbered backup, the last few per user) and the
// player summary; and the debug save server's slots and backup paths, answered only
// when the server has a debug key.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "gameserver/GameServer.h"

namespace gameserver {

void RegisterUserArea(GameServer& server);

// A mail for the user, as the mailbox lists it ("id", "expDiff", "item", "cr", "isAd",
// "languages"; "gt" is the time it is given, now when absent).
void AddMail(GameServer& server, std::string_view userId, nlohmann::json mail);
// What the server holds of a user: "name", "ci", "ce", "summary" (the last one sent),
// "gacha" (the logged draws), "md5" of the cloud copy; null when there is no such user.
nlohmann::json UserState(GameServer& server, std::string_view userId);
// Backups kept per user.
inline constexpr int kBackupsKept = 3;

}  // namespace gameserver
