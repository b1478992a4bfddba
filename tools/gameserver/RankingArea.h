#pragma once
// The ranking battle paths of the loopback server. League periods follow each other
// back to back ("rankingPeriod" seconds, a week by default); the period's number is its
// token "ut". A class's ranking holds the seeded players ("rankingPlayers": records of
// the ranking list, each with its "rc") and the players who entered in the period,
// ordered by score. Seed keys: "rankingLeague" (values laid over the computed league,
// such as {"ut": 42}), "rankingDefaultClass", "rankingMaintenance" (the maintenance
// switch and its text).
#include <string>

#include <nlohmann/json.hpp>

#include "gameserver/GameServer.h"

namespace gameserver {

void RegisterRankingArea(GameServer& server);

// Ends the running term: every class's entries are ranked (seeded players included) and
// the places kept for the own records, and the league moves on to the next token. Once
// a term ended, "/rb/user" answers a record of it with its final place.
void EndRankingTerm(GameServer& server);

// The player's own record as "/rb/user" answers it.
nlohmann::json RankingOwnRecord(GameServer& server, const std::string& userId);

}  // namespace gameserver
