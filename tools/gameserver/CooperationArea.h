#pragma once
// The cooperation server's paths beyond its login: accounts and user names, the sister
// apps, the links between a player and sister-app users, and the cross-app missions.
//
// Seed keys: "cooperation" (what "/cooperation" answers; without it this game and the
// configured sister apps, offered and open), "coopUsers" (sister-app users:
// {"appId", "userId", "name", "autoAccept": accepts an application at once, "cleared":
// [{"type", "id"}]}) and "coopMissions" ([{"appId", "type", "id", "deadline"}]).
// A link applied for is APPLYING for the one who applied and AWAITING for the other
// until accepted (LINKED), rejected or released. The missions a player sees are this
// game's and those of every linked app, cleared by the account in that app and
// received by the player. Besides the seeded users, an account made with an app id
// (`AddCooperationUser`, or "/user/create" with "appId") of a sister app
// (`Options::sisterApps`) can be applied to.
// Every token path acts as the app of the caller's account record (this game's for an
// account made without one), never as an app the request names: a sister-app account's
// applications name that app as the applicant, and the missions it clears are that
// app's. An app the server does not serve is refused at creation, at login and on the
// token paths.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gameserver/GameServer.h"

namespace gameserver {

inline constexpr int kCodeNoSuchCooperationUser = 40410;
// "/user/create" of an existing user id with another password.
inline constexpr int kCodeCooperationUserTaken = 40909;
// An app that is neither this game nor one of the sister apps.
inline constexpr int kCodeUnknownCooperationApp = 40310;

void RegisterCooperationArea(GameServer& server);

// The app ids of a setting's text ("201,301"); none when an entry is no app id, with
// that entry in bad.
std::optional<std::vector<int32_t>> ParseAppIds(const std::string& text, std::string* bad = nullptr);

// An account of the cooperation server that belongs to the app appId.
void AddCooperationUser(GameServer& server, int32_t appId, const std::string& userId, const std::string& password);
// The app of a cooperation account's record (this game's for an account made without
// one); none when there is no such account.
std::optional<int32_t> CooperationAccountApp(GameServer& server, const std::string& userId);
// The links of an app's account as that account sees them ({"appId", "userId", "status"}).
nlohmann::json CooperationLinks(GameServer& server, int32_t appId, const std::string& userId);

// A sister-app user applies to link with a player, as the other app would.
void CooperationApply(GameServer& server, int32_t fromApp, const std::string& fromUser, int32_t toApp,
                      const std::string& toUser);
// The user of toApp accepts the application of fromApp's user.
void CooperationAccept(GameServer& server, int32_t fromApp, const std::string& fromUser, int32_t toApp,
                       const std::string& toUser);
// The user of toApp rejects the application of fromApp's user.
void CooperationReject(GameServer& server, int32_t fromApp, const std::string& fromUser, int32_t toApp,
                       const std::string& toUser);
// Either side ends the link or the application between the two accounts.
void CooperationRelease(GameServer& server, int32_t appA, const std::string& userA, int32_t appB,
                        const std::string& userB);
// A mission of an app cleared by that app's user.
void CooperationClear(GameServer& server, int32_t appId, const std::string& userId, int32_t type, int32_t id,
                      int64_t deadline);

}  // namespace gameserver
