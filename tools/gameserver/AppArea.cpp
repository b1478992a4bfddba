/*
 * Answers the game's app requests and the cooperation login from database tables, and holds the
 * account and password functions behind both. RegisterAppArea creates the account, seed and
 * deletion tables, so it must run before anything here that reads or writes them. A request goes
 * from its route to the password check, a seed lookup or the deletion table, and is answered from
 * what the database holds at that moment; a changed seed or account therefore shows on the next
 * request. StoredPassword and PasswordMatches are a pair: a new stored form must be handled in
 * both.
 */
#include "gameserver/AppArea.h"

#include <openssl/crypto.h>

#include <chrono>
#include <fstream>

#include "gameserver/CooperationArea.h"
#include "gameserver/Tls.h"

namespace gameserver {
namespace {

// An unknown id, a wrong password and a mismatched app share this code, so the answer does not
// tell them apart.
constexpr int kCodeLoginFailed = 40001;

// The offset is added to the real time, so it shifts the game day, the login week and the age of a
// deletion job together.
int64_t Now(const GameServer& server) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count() + server.GetOptions().clockOffset.count();
}

// The game day turns at 03:00 Japan time; weeks start on Monday.
int64_t GameDay(int64_t unix) { return (unix + 6 * 3600) / 86400; }
// 03:00 in Japan is 18:00 UTC, so six more hours make the day turn on a multiple of 86400: 64799
// gives day 0, 64800 gives day 1. Day 0 is a Thursday; adding 3 puts the week's turn on Monday:
// Sunday, day 3, gives 6 / 7 = 0 and Monday, day 4, gives 7 / 7 = 1.
int64_t GameWeek(int64_t unix) { return (GameDay(unix) + 3) / 7; }

// A missing key reads as empty, but a value that is not a string comes back as its JSON text: the
// number 5 becomes "5". The function of the same name in AreaSupport.h returns empty there.
std::string Text(const nlohmann::json& body, const char* key) {
  if (!body.is_object() || !body.contains(key)) return {};
  const auto& v = body[key];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// What the app paths answer until a test or a seed file says otherwise.
const char* kDefaultSeed = R"({
  "appdata": {"adreward": 1, "ver": {"android": "1.0.0", "ios": "1.0.0"},
              "maintenance": {"android": false, "ios": false},
              "maintDesc": {"android": {"en": "", "jp": "", "kr": "", "tw": "", "cn": ""},
                            "ios": {"en": "", "jp": "", "kr": "", "tw": "", "cn": ""}}},
  "pass": {"id": 1, "token": "season-1", "endTime": 4102444800},
  "nextPass": {"startTime": 4102444800},
  "notices": [],
  "costume": {"qid": 0, "uid": 0, "endTime": 0, "iid": 0, "slist": []}
})";

// A stored row replaces the built-in value whole; the two are not merged. A key found in neither
// place gives null.
nlohmann::json Seed(GameServer& server, const std::string& key) {
  const auto rows = server.Db().Query("SELECT value FROM seed WHERE key = ?1", {key});
  if (!rows.empty()) return nlohmann::json::parse(Database::Text(rows[0][0]));
  return nlohmann::json::parse(kDefaultSeed)[key];
}

}  // namespace

void SetSeed(GameServer& server, const std::string& key, const nlohmann::json& value) {
  server.Db().Query("INSERT OR REPLACE INTO seed (key, value) VALUES (?1, ?2)", {key, value.dump()});
}

int64_t DeletionSeconds() { return 3; }

// Entries are written as they are read, so a false return can leave earlier ones in the database.
bool LoadSeedFile(GameServer& server, const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read the seed file " + path;
    return false;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
  // turns into the error text.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = "the seed file " + path + " is not a JSON object";
    return false;
  }
  for (const auto& [key, value] : doc.items()) {
    // Key names are not checked, which lets the cooperation area's own seeds, such as "coopUsers",
    // pass through here too.
    if (key != "accounts") {
      SetSeed(server, key, value);
      continue;
    }
    if (!value.is_array()) {
      if (error) *error = "\"accounts\" of the seed file is not a list";
      return false;
    }
    for (const auto& a : value) {
      if (!a.is_object() || !a.contains("id") || !a.contains("passwd") || !a["id"].is_string() || !a["passwd"].is_string()) {
        if (error) *error = "an account of the seed file lacks its \"id\" or \"passwd\" text";
        return false;
      }
      // A missing area means the game, and so does any text other than "cooperation".
      const bool coop = a.value("area", std::string("game")) == "cooperation";
      AddAccount(server, coop ? Area::Cooperation : Area::Game, a["id"].get<std::string>(), a["passwd"].get<std::string>());
    }
  }
  return true;
}

void RegisterAppArea(GameServer& server) {
  // The area is part of the account key, so one id can exist in both areas with separate passwords
  // and counts. A NULL last_login marks an account that has not logged in to the game yet.
  server.Db().Exec(
      "CREATE TABLE IF NOT EXISTS accounts (area INTEGER NOT NULL, user_id TEXT NOT NULL, password TEXT NOT NULL,"
      " login_count INTEGER NOT NULL DEFAULT 0, logins INTEGER NOT NULL DEFAULT 0, last_login INTEGER,"
      " PRIMARY KEY (area, user_id));"
      "CREATE TABLE IF NOT EXISTS seed (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS deletions (user_id TEXT PRIMARY KEY, started_at INTEGER NOT NULL);");
  GameServer* s = &server;
  // The handlers below copy this lambda, since the local is gone by the time they run; the server
  // behind the pointer must outlive them. The row holds password, login_count and last_login, in
  // that order.
  auto login = [s](Area area, const std::string& userId, const std::string& password) -> std::optional<Database::Row> {
    const auto rows = s->Db().Query(
        "SELECT password, login_count, last_login FROM accounts WHERE area = ?1 AND user_id = ?2",
        {static_cast<int64_t>(area), userId});
    if (rows.empty() || !PasswordMatches(area, Database::Text(rows[0][0]), password)) return std::nullopt;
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
    // Counts game days with a login, not logins: a second login on the same day leaves the count
    // alone.
    if (first || GameDay(last) != GameDay(now)) ++count;
    // A first login does not raise the weekly flag, as there is no earlier week to compare with.
    const bool weekly = !first && GameWeek(last) != GameWeek(now);
    s->Db().Query("UPDATE accounts SET login_count = ?1, logins = logins + 1, last_login = ?2 WHERE area = ?3 AND user_id = ?4",
                  {count, now, static_cast<int64_t>(Area::Game), id});
    return Data({{"token", s->IssueLoginToken(Area::Game, id)}, {"lcnt", count}, {"rw", weekly}});
  });
  server.Route(Area::Game, "GET", "/time", Credential::ApiKey, [s](Call&) { return Data({{"time", Now(*s)}}); });
  server.Route(Area::Game, "GET", "/appdata", Credential::ApiKey, [s](Call&) { return Data(Seed(*s, "appdata")); });
  server.Route(Area::Game, "POST", "/pass/season", Credential::LoginToken, [s](Call&) { return Data(Seed(*s, "pass")); });
  server.Route(Area::Game, "POST", "/pass/season/next", Credential::LoginToken,
               [s](Call&) { return Data(Seed(*s, "nextPass")); });
  server.Route(Area::Game, "POST", "/webview", Credential::LoginToken,
               [s](Call&) { return Data({{"list", Seed(*s, "notices")}}); });
  server.Route(Area::Game, "POST", "/costume/event", Credential::LoginToken,
               [s](Call&) { return Data(Seed(*s, "costume")); });
  // Only the start time is recorded; asking again replaces it, so the wait begins anew.
  server.Route(Area::Game, "POST", "/account/delete", Credential::LoginToken, [s](Call& c) {
    s->Db().Query("INSERT OR REPLACE INTO deletions (user_id, started_at) VALUES (?1, ?2)", {c.userId, Now(*s)});
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Game, "POST", "/account/state", Credential::ApiKey, [s](Call& c) {
    const auto rows = s->Db().Query("SELECT started_at FROM deletions WHERE user_id = ?1", {Text(c.json, "uid")});
    if (rows.empty()) return Data({{"status", "NONE"}});
    // The state is worked out from the elapsed time at each request, with no job running: started
    // at 1000, it is RUNNING at 1002 and SUCCEEDED at 1003.
    const bool done = Now(*s) - Database::Int(rows[0][0]) >= DeletionSeconds();
    return Data({{"status", done ? "SUCCEEDED" : "RUNNING"}});
  });
  server.Route(Area::Cooperation, "POST", "/login", Credential::ApiKey, [s, login](Call& c) {
    const std::string id = Text(c.json, "userId");
    if (!login(Area::Cooperation, id, Text(c.json, "passwd"))) return Error(400, kCodeLoginFailed);
    // The app a login names must be the one the account was made for.
    if (c.json.is_object() && c.json.contains("appId") &&
        (!c.json["appId"].is_number_integer() || CooperationAccountApp(*s, id) != c.json["appId"].get<int64_t>()))
      return Error(400, kCodeLoginFailed);
    // Only the plain login total moves here; the day count and last_login belong to the game
    // login.
    s->Db().Query("UPDATE accounts SET logins = logins + 1 WHERE area = ?1 AND user_id = ?2",
                  {static_cast<int64_t>(Area::Cooperation), id});
    return Data({{"token", s->IssueLoginToken(Area::Cooperation, id)}});
  });
}

// The salt is new on each call, so the same password gives different texts; compare with
// PasswordMatches, not by equality.
std::string PasswordDigest(std::string_view password) {
  const std::string salt = RandomHex(16);
  return salt + "$" + Sha256Hex(salt + std::string(password));
}

std::string StoredPassword(Area area, std::string_view password) {
  return area == Area::Cooperation ? PasswordDigest(password) : std::string(password);
}

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
// sides.
bool PasswordMatches(Area area, std::string_view stored, std::string_view password) {
  if (area != Area::Cooperation) {
    return stored.size() == password.size() && CRYPTO_memcmp(stored.data(), password.data(), stored.size()) == 0;
  }
  const size_t dollar = stored.find('$');
  // A cooperation password stored without a '$' has no salt to hash with and matches nothing.
  if (dollar == std::string_view::npos) return false;
  const std::string expected = Sha256Hex(std::string(stored.substr(0, dollar)) + std::string(password));
  const std::string_view digest = stored.substr(dollar + 1);
  return digest.size() == expected.size() && CRYPTO_memcmp(digest.data(), expected.data(), expected.size()) == 0;
}

// Replacing deletes the old row, so the counts return to 0 and last_login to NULL.
void AddAccount(GameServer& server, Area area, std::string_view userId, std::string_view password) {
  server.Db().Query("INSERT OR REPLACE INTO accounts (area, user_id, password) VALUES (?1, ?2, ?3)",
                    {static_cast<int64_t>(area), std::string(userId), StoredPassword(area, password)});
}

// RETURNING yields a row only when the insert happened, so a single statement both claims the id
// and tells whether it was free.
bool CreateAccount(GameServer& server, Area area, std::string_view userId, std::string_view password) {
  return !server.Db()
              .Query("INSERT INTO accounts (area, user_id, password) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT (area, user_id) DO NOTHING RETURNING user_id",
                     {static_cast<int64_t>(area), std::string(userId), StoredPassword(area, password)})
              .empty();
}

bool CheckPassword(GameServer& server, Area area, std::string_view userId, std::string_view password) {
  const auto rows = server.Db().Query("SELECT password FROM accounts WHERE area = ?1 AND user_id = ?2",
                                      {static_cast<int64_t>(area), std::string(userId)});
  return !rows.empty() && PasswordMatches(area, Database::Text(rows[0][0]), password);
}

void ExpireLoginTokens(GameServer& server, Area area) {
  server.Db().Query("UPDATE login_tokens SET expires_at = 0 WHERE area = ?1", {static_cast<int64_t>(area)});
}

// Reads the total of logins, not the day count the game login returns: three logins in one game
// day give 3 here and add at most 1 there. An unknown user gives 0.
int LoginCount(GameServer& server, Area area, std::string_view userId) {
  const auto rows = server.Db().Query("SELECT logins FROM accounts WHERE area = ?1 AND user_id = ?2",
                                      {static_cast<int64_t>(area), std::string(userId)});
  return rows.empty() ? 0 : static_cast<int>(Database::Int(rows[0][0]));
}

}  // namespace gameserver
