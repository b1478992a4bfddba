#pragma once
// Small reads the area handlers share: the told time, seed values and body fields.
#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "gameserver/GameServer.h"

namespace gameserver::support {

inline int64_t Now(const GameServer& server) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count() + server.GetOptions().clockOffset.count();
}

// A value of the seed table (SetSeed, --seed), else the fallback.
inline nlohmann::json Seed(GameServer& server, const std::string& key, const nlohmann::json& fallback) {
  const auto rows = server.Db().Query("SELECT value FROM seed WHERE key = ?1", {key});
  if (rows.empty()) return fallback;
  const auto value = nlohmann::json::parse(Database::Text(rows[0][0]), nullptr, false);
  return value.is_discarded() ? fallback : value;
}

inline std::string Text(const nlohmann::json& body, const char* key) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_string()) return {};
  return body[key].get<std::string>();
}

inline int64_t Int(const nlohmann::json& body, const char* key, int64_t fallback = 0) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_number_integer()) return fallback;
  return body[key].get<int64_t>();
}

}  // namespace gameserver::support
