/*
 * Serves the player paths of the game area (accounts, names, mail, gacha records, device transfer,
 * save data) and the debug area's save slots and backups. RegisterUserArea creates the tables
 * first and then the routes that query them; the handlers keep their state in the database. An
 * upload on the game side fills the backups that the debug paths list and hand out. AddMail and
 * UserState reach the same tables from the server side: one puts in mail for the list path, the
 * other gathers what the handlers stored.
 */
#include "gameserver/UserArea.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "gameserver/AppArea.h"
#include "gameserver/Tls.h"

namespace gameserver {
namespace {

// Codes of this area's refusals.
constexpr int kCodeNoSuchUser = 40011;
constexpr int kCodeBadTransferId = 40012;
// Too many wrong transfer ids for this user id: its migration is refused for a while.
constexpr int kCodeTransferGuessLocked = 40029;
constexpr int kTransferGuessesAllowed = 5;
constexpr int64_t kTransferGuessLockSeconds = 3600;
constexpr int kCodeNoSuchMail = 40013;
constexpr int kCodeBadSaveData = 40014;
constexpr int kCodeNoSaveData = 40415;
constexpr int kCodeNoBackup = 40416;

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Lower-case hex, 32 characters. Uploads compare it as text with the client's sum, so the case of
// the letters matters.
std::string Md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  char pair[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

// A missing key, a value of another type and a body that is no object all read as empty text, so
// handlers treat them alike.
std::string Text(const nlohmann::json& body, const char* key) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_string()) return {};
  return body[key].get<std::string>();
}

// Reads 0 where the field is absent or not an integer; a fraction such as 1.5 also gives 0.
int64_t Number(const nlohmann::json& body, const char* key) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_number_integer()) return 0;
  return body[key].get<int64_t>();
}

// The client escapes backslashes and quotes of a name before it goes into the JSON
// body; the name held is the one the player typed.
std::string UndoNameEscaping(const std::string& sent) {
  std::string name;
  for (size_t i = 0; i < sent.size(); ++i) {
    // Skips the escaping backslash and lets the line below add the character after it. Two
    // backslashes become one, and a backslash before a quote leaves the quote. Before any other
    // character, or at the end, a backslash stays.
    if (sent[i] == '\\' && i + 1 < sent.size() && (sent[i + 1] == '\\' || sent[i + 1] == '"')) ++i;
    name += sent[i];
  }
  return name;
}

// The handlers that UPDATE a user call this first, since an UPDATE on a missing row changes
// nothing and reports no error. An existing row keeps its values.
void EnsureUser(GameServer& s, const std::string& userId) {
  s.Db().Query("INSERT OR IGNORE INTO users (user_id, name) VALUES (?1, '')", {userId});
}

void RegisterUserPaths(GameServer& server) {
  GameServer* s = &server;
  server.Route(Area::Game, "POST", "/users/create", Credential::ApiKey, [s](Call& c) {
    // Nine-digit ids from 100000001 on, after the highest taken; drawn and taken in one
    // transaction, so two sign-ups never get the same id.
    const std::string password = RandomHex(12);
    const std::string id = s->Db().Atomically([&] {
      // Cast to a number because ids are stored as text, where "99" would sort above "100000001".
      const auto rows = s->Db().Query("SELECT MAX(CAST(user_id AS INTEGER)) FROM accounts WHERE area = ?1",
                                      {static_cast<int64_t>(Area::Game)});
      // MAX over no accounts still returns one row, holding NULL; that counts as 0.
      int64_t next = rows.empty() || std::holds_alternative<std::nullptr_t>(rows[0][0]) ? 0 : Database::Int(rows[0][0]);
      // With no accounts, 0 + 1 is raised to 100000001; with 100000004 as the highest, the next is
      // 100000005.
      next = std::max<int64_t>(next + 1, 100000001);
      std::string taken = std::to_string(next);
      // Throwing leaves the transaction without a user row for an account that was not made.
      if (!CreateAccount(*s, Area::Game, taken, password)) throw std::runtime_error("the drawn user id is taken");
      // REPLACE rather than IGNORE: a row already there under this id is overwritten, so a new
      // account starts with ci and ce at 0 and no summary.
      s->Db().Query("INSERT OR REPLACE INTO users (user_id, name) VALUES (?1, ?2)",
                    {taken, UndoNameEscaping(Text(c.json, "name"))});
      return taken;
    });
    return Data({{"id", id}, {"passwd", password}});
  });
  server.Route(Area::Game, "POST", "/users/name/update", Credential::LoginToken, [s](Call& c) {
    EnsureUser(*s, c.userId);
    s->Db().Query("UPDATE users SET name = ?1 WHERE user_id = ?2", {UndoNameEscaping(Text(c.json, "value")), c.userId});
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Game, "POST", "/users/ci/update", Credential::LoginToken, [s](Call& c) {
    EnsureUser(*s, c.userId);
    s->Db().Query("UPDATE users SET ci = ?1, ce = ?2 WHERE user_id = ?3",
                  {Number(c.json, "ci"), Number(c.json, "ce"), c.userId});
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Game, "POST", "/users/messages/list", Credential::LoginToken, [s](Call& c) {
    nlohmann::json box = nlohmann::json::array();
    // Mail is listed while its expiry lies in the future; at the exact second of expiry it is
    // gone. Equal times are ordered by id, so the order is the same on each call.
    const auto rows = s->Db().Query(
        "SELECT mail FROM mails WHERE user_id = ?1 AND received = 0 AND expires_at > ?2 ORDER BY given, id",
        {c.userId, Now()});
    for (const auto& row : rows) box.push_back(nlohmann::json::parse(Database::Text(row[0])));
    return Data({{"mbox", box}});
  });
  server.Route(Area::Game, "POST", "/users/messages/receive", Credential::LoginToken, [s](Call& c) {
    const auto items = c.json.is_object() ? c.json.value("items", nlohmann::json::array()) : nlohmann::json::array();
    if (!items.is_array()) return Error(400, kCodeNoSuchMail);
    // All ids are checked before the first is marked, so one bad id refuses the request and leaves
    // every mail as it was. An id named twice passes, since nothing is marked during this pass,
    // and marking it again changes nothing. An empty list succeeds.
    for (const auto& id : items) {
      if (!id.is_string()) return Error(400, kCodeNoSuchMail);
      const auto rows = s->Db().Query("SELECT 1 FROM mails WHERE user_id = ?1 AND id = ?2 AND received = 0",
                                      {c.userId, id.get<std::string>()});
      if (rows.empty()) return Error(400, kCodeNoSuchMail);
    }
    for (const auto& id : items)
      s->Db().Query("UPDATE mails SET received = 1 WHERE user_id = ?1 AND id = ?2", {c.userId, id.get<std::string>()});
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Game, "POST", "/users/gacha", Credential::LoginToken, [s](Call& c) {
    // The draws are kept as JSON text without looking into them, and UserState parses them back.
    // Absent draws are stored as an empty array, so that text can always be parsed.
    s->Db().Query("INSERT INTO gacha_log (user_id, gid, draws) VALUES (?1, ?2, ?3)",
                  {c.userId, Text(c.json, "gid"), c.json.is_object() ? c.json.value("data", nlohmann::json::array()).dump() : "[]"});
    return Data(nlohmann::json::object());
  });

  // Device transfer: the old device makes an id; the new one trades it with the user id
  // for the password, then completes (or cancels) the move.
  server.Route(Area::Game, "POST", "/users/migrations/create", Credential::LoginToken, [s](Call& c) {
    // Eight characters: the length the client's entry takes.
    const std::string tid = RandomHex(4);
    // One row per user: a new transfer id replaces the earlier one, which stops working at once.
    s->Db().Query("INSERT OR REPLACE INTO transfers (user_id, tid) VALUES (?1, ?2)", {c.userId, tid});
    return Data({{"tid", tid}});
  });
  // Captures only the server pointer, so the copies held by the routes stay usable after this
  // function returns. An empty id never matches.
  auto transferOf = [s](const std::string& userId, const std::string& tid) {
    return !tid.empty() &&
           !s->Db().Query("SELECT 1 FROM transfers WHERE user_id = ?1 AND tid = ?2", {userId, tid}).empty();
  };
  // The API-key requests name a user id and an 8-character id anyone may guess at: after
  // five wrong ids in a row every request for that user id is refused for an hour.
  auto guardedTransferOf = [s, transferOf](const std::string& userId, const std::string& tid) -> std::optional<Answer> {
    const int64_t now = Now();
    const auto rows = s->Db().Query("SELECT failures, locked_until FROM transfer_guesses WHERE user_id = ?1", {userId});
    // Checked before the id itself, so even the right id is refused while the lock lasts.
    if (!rows.empty() && Database::Int(rows[0][1]) > now) return Error(400, kCodeTransferGuessLocked);
    if (transferOf(userId, tid)) {
      // A right id forgets the earlier wrong ones, so only wrong ids in a row add up.
      s->Db().Query("DELETE FROM transfer_guesses WHERE user_id = ?1", {userId});
      return std::nullopt;
    }
    const int64_t failures = (rows.empty() ? 0 : Database::Int(rows[0][0])) + 1;
    // Wrong ids one to four store their count with no lock. The fifth stores 0 and a lock until
    // now + 3600, and still answers 40012 itself; the next request gets 40029. Since the count
    // went back to 0, five more tries are open once the lock has passed.
    if (failures >= kTransferGuessesAllowed)
      s->Db().Query("INSERT OR REPLACE INTO transfer_guesses (user_id, failures, locked_until) VALUES (?1, 0, ?2)",
                    {userId, now + kTransferGuessLockSeconds});
    else
      s->Db().Query("INSERT OR REPLACE INTO transfer_guesses (user_id, failures, locked_until) VALUES (?1, ?2, 0)",
                    {userId, failures});
    return Error(400, kCodeBadTransferId);
  };
  server.Route(Area::Game, "POST", "/users/migrations/verify", Credential::LoginToken, [transferOf](Call& c) {
    // Needs no guess counter: the caller is logged in and is compared only with the transfer of
    // their own account.
    if (!transferOf(c.userId, Text(c.json, "tid"))) return Error(400, kCodeBadTransferId);
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Game, "POST", "/users/migrations/transfer", Credential::ApiKey, [s, guardedTransferOf](Call& c) {
    const std::string id = Text(c.json, "id");
    // Handing out the password leaves the transfer in place, so the new device can still name the
    // same id when it completes or cancels.
    if (auto refused = guardedTransferOf(id, Text(c.json, "tid"))) return *refused;
    // The move hands the account's own password to the new device: game passwords
    // are kept as they are for this (the cooperation server keeps digests only).
    const auto rows = s->Db().Query("SELECT password FROM accounts WHERE area = ?1 AND user_id = ?2",
                                    {static_cast<int64_t>(Area::Game), id});
    if (rows.empty()) return Error(400, kCodeNoSuchUser);
    const std::string password = Database::Text(rows[0][0]);
    return Data({{"passwd", password}});
  });
  // Completing and cancelling do the same here: both end the transfer by deleting its row. A
  // repeat with that id is then a wrong one and counts as such.
  for (const char* path : {"/users/migrations/complete", "/users/migrations/cancel"}) {
    server.Route(Area::Game, "POST", path, Credential::ApiKey, [s, guardedTransferOf](Call& c) {
      const std::string id = Text(c.json, "id");
      if (auto refused = guardedTransferOf(id, Text(c.json, "tid"))) return *refused;
      s->Db().Query("DELETE FROM transfers WHERE user_id = ?1", {id});
      return Data(nlohmann::json::object());
    });
  }

  server.Route(Area::Game, "POST", "/users/savedata/upload", Credential::LoginToken, [s](Call& c) {
    const std::string copy = Text(c.json, "savedata");
    const std::string md5 = Text(c.json, "md5");
    // The sum is taken over the text exactly as received, without decoding it. Nothing is stored
    // when it differs, so the last good save and its backups stay.
    if (copy.empty() || md5 != Md5Hex(copy)) return Error(400, kCodeBadSaveData);
    // "saves" holds only the latest copy, which the download path answers; "backups" gets a row
    // for each upload, even when the content is unchanged.
    s->Db().Query("INSERT OR REPLACE INTO saves (user_id, savedata, md5) VALUES (?1, ?2, ?3)", {c.userId, copy, md5});
    s->Db().Query("INSERT INTO backups (user_id, savedata, md5) VALUES (?1, ?2, ?3)", {c.userId, copy, md5});
    // Runs after the insert, so the new copy counts among those kept. Numbers only grow, which
    // makes the highest ones the newest. Other users' backups are not touched.
    s->Db().Query(
        "DELETE FROM backups WHERE user_id = ?1 AND number NOT IN"
        " (SELECT number FROM backups WHERE user_id = ?1 ORDER BY number DESC LIMIT ?2)",
        {c.userId, static_cast<int64_t>(kBackupsKept)});
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Game, "POST", "/users/savedata/download", Credential::LoginToken, [s](Call& c) {
    const auto rows = s->Db().Query("SELECT savedata, md5 FROM saves WHERE user_id = ?1", {c.userId});
    if (rows.empty()) return Error(404, kCodeNoSaveData);
    // The etag is the stored sum inside double quotes, the form an HTTP ETag has.
    return Data({{"savedata", Database::Text(rows[0][0])}, {"etag", "\"" + Database::Text(rows[0][1]) + "\""}});
  });
  server.Route(Area::Game, "POST", "/users/update", Credential::LoginToken, [s](Call& c) {
    // "data" is a string that holds JSON, not a nested object. Parsing without exceptions turns
    // bad or missing text into a discarded value, which is refused below.
    const nlohmann::json summary = nlohmann::json::parse(Text(c.json, "data"), nullptr, false);
    if (summary.is_discarded() || !summary.is_object()) return Error(400, kCodeBadSaveData);
    EnsureUser(*s, c.userId);
    s->Db().Query("UPDATE users SET summary = ?1 WHERE user_id = ?2", {summary.dump(), c.userId});
    return Data(nlohmann::json::object());
  });
}

// The debug save server: numbered slots, and the game server's backups in the
// environments "dev" and "prod" (this one server plays both).
void RegisterDebugPaths(GameServer& server) {
  GameServer* s = &server;
  server.Route(Area::Debug, "POST", "/sd/upload", Credential::ApiKey, [s](Call& c) {
    const int64_t no = Number(c.json, "no");
    const std::string copy = Text(c.json, "savedata");
    // An upload without save data empties the slot; emptying a free slot succeeds too. A missing
    // "no" reads as 0 and so addresses slot 0.
    if (copy.empty()) {
      s->Db().Query("DELETE FROM debug_slots WHERE no = ?1", {no});
    } else {
      s->Db().Query("INSERT OR REPLACE INTO debug_slots (no, title, savedata, md5, cdate) VALUES (?1, ?2, ?3, ?4, ?5)",
                    {no, Text(c.json, "title"), copy, Text(c.json, "md5"), Now()});
    }
    return Data(nlohmann::json::object());
  });
  server.Route(Area::Debug, "POST", "/sd/download", Credential::ApiKey, [s](Call& c) {
    const auto rows = s->Db().Query("SELECT savedata, md5 FROM debug_slots WHERE no = ?1", {Number(c.json, "id")});
    if (rows.empty()) return Error(404, kCodeNoSaveData);
    return Data({{"savedata", Database::Text(rows[0][0])}, {"md5", Database::Text(rows[0][1])}});
  });
  server.Route(Area::Debug, "POST", "/sd/list", Credential::ApiKey, [s](Call& c) {
    nlohmann::json list = nlohmann::json::array();
    // "startIdx" is included in the list, and without it the list starts at slot 0. Free slots
    // have no row, so the ids may have gaps.
    const auto rows = s->Db().Query("SELECT no, cdate, md5, title FROM debug_slots WHERE no >= ?1 ORDER BY no",
                                    {Number(c.json, "startIdx")});
    for (const auto& r : rows)
      list.push_back({{"id", Database::Int(r[0])},
                      {"cdate", std::to_string(Database::Int(r[1]))},
                      {"md5", Database::Text(r[2])},
                      {"title", Database::Text(r[3])}});
    return Data(list);
  });
  // The environment is only checked for being known. It does not select data: "dev" and "prod"
  // read the same backups.
  auto envKnown = [](const Call& c) {
    const std::string env = Text(c.json, "env");
    return env == "dev" || env == "prod";
  };
  server.Route(Area::Debug, "POST", "/bk/list", Credential::ApiKey, [s, envKnown](Call& c) {
    const auto rows = s->Db().Query("SELECT number, md5, savedata FROM backups WHERE user_id = ?1 ORDER BY number",
                                    {Text(c.json, "id")});
    // The debug server tells a missing backup in a 200 reply.
    if (!envKnown(c) || rows.empty()) return Json(200, {{"errCode", kCodeNoBackup}});
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : rows)
      list.push_back({{"key", std::to_string(Database::Int(r[0])) + ".bin"},
                      {"md5", Database::Text(r[1])},
                      {"savedata", Database::Text(r[2])}});
    return Data(list);
  });
  server.Route(Area::Debug, "POST", "/bk/download", Credential::ApiKey, [s, envKnown](Call& c) {
    std::string key = Text(c.json, "sid");
    // The list path names a backup "17.bin"; here it becomes "17". A key without the suffix is
    // taken as it is, and ".bin" alone is left whole and matches nothing.
    if (key.size() > 4 && key.ends_with(".bin")) key.resize(key.size() - 4);
    // The number is compared as text, so a key that is no number finds no row, and "017" does not
    // find 17. The user id must match too: a key from another user's list is answered as missing.
    const auto rows = s->Db().Query("SELECT md5, savedata FROM backups WHERE user_id = ?1 AND CAST(number AS TEXT) = ?2",
                                    {Text(c.json, "id"), key});
    if (!envKnown(c) || rows.empty()) return Json(200, {{"errCode", kCodeNoBackup}});
    return Data({{"key", key + ".bin"}, {"md5", Database::Text(rows[0][0])}, {"savedata", Database::Text(rows[0][1])}});
  });
}

}  // namespace

void RegisterUserArea(GameServer& server) {
  // Existing tables are left alone, so data survives a restart, but a column added here does not
  // reach a database made earlier. AUTOINCREMENT keeps the number of a deleted backup from being
  // given out again, so an old key never names a newer copy.
  server.Db().Exec(
      "CREATE TABLE IF NOT EXISTS users (user_id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '',"
      " ci INTEGER NOT NULL DEFAULT 0, ce INTEGER NOT NULL DEFAULT 0, summary TEXT);"
      "CREATE TABLE IF NOT EXISTS mails (user_id TEXT NOT NULL, id TEXT NOT NULL, given INTEGER NOT NULL,"
      " expires_at INTEGER NOT NULL, mail TEXT NOT NULL, received INTEGER NOT NULL DEFAULT 0,"
      " PRIMARY KEY (user_id, id));"
      "CREATE TABLE IF NOT EXISTS gacha_log (user_id TEXT NOT NULL, gid TEXT NOT NULL, draws TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS transfers (user_id TEXT PRIMARY KEY, tid TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS transfer_guesses (user_id TEXT PRIMARY KEY, failures INTEGER NOT NULL,"
      " locked_until INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS saves (user_id TEXT PRIMARY KEY, savedata TEXT NOT NULL, md5 TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS backups (number INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
      " savedata TEXT NOT NULL, md5 TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS debug_slots (no INTEGER PRIMARY KEY, title TEXT NOT NULL, savedata TEXT NOT NULL,"
      " md5 TEXT NOT NULL, cdate INTEGER NOT NULL);");
  RegisterUserPaths(server);
  RegisterDebugPaths(server);
}

void AddMail(GameServer& server, std::string_view userId, nlohmann::json mail) {
  // The time is put into the mail itself as well, so the stored JSON the client receives carries
  // the same value as the "given" column.
  if (!mail.contains("gt")) mail["gt"] = Now();
  const int64_t given = mail["gt"].get<int64_t>();
  // "expDiff" counts seconds from the time given and is 604800, seven days, by default: mail given
  // at 1000 expires at 605800.
  const int64_t expires = given + mail.value("expDiff", int64_t{7 * 86400});
  // Mail with an id the user already has replaces the old one and, as "received" falls back to 0,
  // is listed again. Mail without an id is stored under the empty id, so a second one replaces the
  // first.
  server.Db().Query("INSERT OR REPLACE INTO mails (user_id, id, given, expires_at, mail) VALUES (?1, ?2, ?3, ?4, ?5)",
                    {std::string(userId), mail.value("id", std::string()), given, expires, mail.dump()});
}

nlohmann::json UserState(GameServer& server, std::string_view userId) {
  const std::string id(userId);
  const auto rows = server.Db().Query("SELECT name, ci, ce, summary FROM users WHERE user_id = ?1", {id});
  // JSON null means there is no users row, even if the id has saves or gacha records.
  if (rows.empty()) return nullptr;
  nlohmann::json state = {{"name", Database::Text(rows[0][0])},
                          {"ci", Database::Int(rows[0][1])},
                          {"ce", Database::Int(rows[0][2])}};
  // The column is NULL until the first "/users/update" and is then answered as JSON null, which
  // differs from an uploaded empty object.
  state["summary"] = std::holds_alternative<std::nullptr_t>(rows[0][3])
                         ? nlohmann::json()
                         : nlohmann::json::parse(Database::Text(rows[0][3]));
  nlohmann::json gacha = nlohmann::json::array();
  for (const auto& r : server.Db().Query("SELECT gid, draws FROM gacha_log WHERE user_id = ?1", {id}))
    gacha.push_back({{"gid", Database::Text(r[0])}, {"data", nlohmann::json::parse(Database::Text(r[1]))}});
  state["gacha"] = gacha;
  const auto saves = server.Db().Query("SELECT md5 FROM saves WHERE user_id = ?1", {id});
  // The sum of the latest upload, or null when the user has not uploaded a save.
  state["md5"] = saves.empty() ? nlohmann::json() : nlohmann::json(Database::Text(saves[0][0]));
  return state;
}

}  // namespace gameserver
