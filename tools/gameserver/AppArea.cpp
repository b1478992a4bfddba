#include "gameserver/AppArea.h"

#include <chrono>

namespace gameserver {
namespace {

constexpr int kCodeLoginFailed = 40001;

int64_t Now(const GameServer& server) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count() + server.GetOptions().clockOffset.count();
}

// The game day turns at 03:00 Japan time; weeks start on Monday.
int64_t GameDay(int64_t unix) { return (unix + 6 * 3600) / 86400; }
int64_t GameWeek(int64_t unix) { return (GameDay(unix) + 3) / 7; }

std::string Text(const nlohmann::json& body, const char* key) {
  if (!body.is_object() || !body.contains(key)) return {};
  const auto& v = body[key];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

void RegisterAppArea(GameServer& server) {
  server.Db().Exec(
      "CREATE TABLE IF NOT EXISTS accounts (area INTEGER NOT NULL, user_id TEXT NOT NULL, password TEXT NOT NULL,"
      " login_count INTEGER NOT NULL DEFAULT 0, logins INTEGER NOT NULL DEFAULT 0, last_login INTEGER,"
      " PRIMARY KEY (area, user_id));");
  GameServer* s = &server;
  auto login = [s](Area area, const std::string& userId, const std::string& password) -> std::optional<Database::Row> {
    const auto rows = s->Db().Query(
        "SELECT password, login_count, last_login FROM accounts WHERE area = ?1 AND user_id = ?2",
        {static_cast<int64_t>(area), userId});
    if (rows.empty() || Database::Text(rows[0][0]) != password) return std::nullopt;
    return rows[0];
  };
  server.Route(Area::Game, "POST", "/users/login", Credential::ApiKey, [s, login](Call& c) {
    const std::string id = Text(c.json, "id");
    const auto row = login(Area::Game, id, Text(c.json, "passwd"));
    if (!row) return Error(400, kCodeLoginFailed);
    const int64_t now = Now(*s);
    int64_t count = Database::Int((*row)[1]);
    const bool first = std::holds_alternative<std::nullptr_t>((*row)[2]);
    const int64_t last = first ? 0 : Database::Int((*row)[2]);
    if (first || GameDay(last) != GameDay(now)) ++count;
    const bool weekly = !first && GameWeek(last) != GameWeek(now);
    s->Db().Query("UPDATE accounts SET login_count = ?1, logins = logins + 1, last_login = ?2 WHERE area = ?3 AND user_id = ?4",
                  {count, now, static_cast<int64_t>(Area::Game), id});
    return Data({{"token", s->IssueLoginToken(Area::Game, id)}, {"lcnt", count}, {"rw", weekly}});
  });
  server.Route(Area::Game, "GET", "/time", Credential::ApiKey, [s](Call&) { return Data({{"time", Now(*s)}}); });
  server.Route(Area::Cooperation, "POST", "/login", Credential::ApiKey, [s, login](Call& c) {
    const std::string id = Text(c.json, "userId");
    if (!login(Area::Cooperation, id, Text(c.json, "passwd"))) return Error(400, kCodeLoginFailed);
    s->Db().Query("UPDATE accounts SET logins = logins + 1 WHERE area = ?1 AND user_id = ?2",
                  {static_cast<int64_t>(Area::Cooperation), id});
    return Data({{"token", s->IssueLoginToken(Area::Cooperation, id)}});
  });
}

void AddAccount(GameServer& server, Area area, std::string_view userId, std::string_view password) {
  server.Db().Query("INSERT OR REPLACE INTO accounts (area, user_id, password) VALUES (?1, ?2, ?3)",
                    {static_cast<int64_t>(area), std::string(userId), std::string(password)});
}

void ExpireLoginTokens(GameServer& server, Area area) {
  server.Db().Query("UPDATE login_tokens SET expires_at = 0 WHERE area = ?1", {static_cast<int64_t>(area)});
}

int LoginCount(GameServer& server, Area area, std::string_view userId) {
  const auto rows = server.Db().Query("SELECT logins FROM accounts WHERE area = ?1 AND user_id = ?2",
                                      {static_cast<int64_t>(area), std::string(userId)});
  return rows.empty() ? 0 : static_cast<int>(Database::Int(rows[0][0]));
}

}  // namespace gameserver
