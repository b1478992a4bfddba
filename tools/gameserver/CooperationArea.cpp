/*
 * Runs the cooperation between accounts of different apps: applying, accepting and releasing
 * links, reporting cleared missions and collecting rewards for them. Token requests pass through
 * asCaller, which finds the caller's app from its record and hands it to the handler. A link is
 * one directed row from applicant to target, and Links turns it into each side's status. Clearer
 * uses those links to decide whose clears count, and Missions joins clears with the caller's
 * received rewards. Seeded sister users stand beside real accounts in these lookups.
 * RegisterCooperationArea must have created the tables, and the accounts table of the app area
 * must exist, before requests arrive.
 */
#include "gameserver/CooperationArea.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "gameserver/AppArea.h"
#include "gameserver/AreaSupport.h"

namespace gameserver {
namespace {

using nlohmann::json;
using support::Int;
using support::Text;

// The app assumed for an account without a record and for a create request that names no app.
constexpr int32_t kOwnApp = 801;

const char* kDefaultCooperation = R"({
  "maintenance": false,
  "maintDesc": {"en": "", "jp": "", "kr": "", "tw": "", "cn": ""},
  "appList": [{"appId": 802, "enabled": true, "maintenance": false}, {"appId": 803, "enabled": true, "maintenance": false}]
})";
// An application to sister-802 is linked at once through autoAccept, while one to sister-803 stays
// pending. A "coopUsers" seed replaces this whole list.
const char* kDefaultUsers = R"([
  {"appId": 802, "userId": "sister-802", "name": "Fennel", "autoAccept": true, "cleared": [{"type": 11, "id": 1}]},
  {"appId": 803, "userId": "sister-803", "name": "Juniper", "autoAccept": false, "cleared": []}
])";
// The missions listed for each app even when nobody has cleared them; a "coopMissions" seed
// replaces the whole list.
const char* kDefaultMissions = R"([
  {"appId": 801, "type": 11, "id": 1, "deadline": 4102444800},
  {"appId": 801, "type": 1, "id": 2, "deadline": 4102444800},
  {"appId": 802, "type": 11, "id": 1, "deadline": 4102444800},
  {"appId": 802, "type": 12, "id": 2, "deadline": 4102444800},
  {"appId": 803, "type": 11, "id": 1, "deadline": 4102444800}
])";

// Without a seed: this game and the configured sister apps, each offered and open; with
// no sister apps configured, the two stand-in apps.
json DefaultCooperation(GameServer& s) {
  json settings = json::parse(kDefaultCooperation);
  const auto& apps = s.GetOptions().sisterApps;
  if (apps.empty()) return settings;
  // This game comes first, and the loop skips it if the configuration names it again: sister apps
  // 802 and 801 give the list 801, 802.
  json list = json::array({{{"appId", kOwnApp}, {"enabled", true}, {"maintenance", false}}});
  for (const int32_t app : apps)
    if (app != kOwnApp) list.push_back({{"appId", app}, {"enabled", true}, {"maintenance", false}});
  settings["appList"] = std::move(list);
  return settings;
}

json Users(GameServer& s) { return support::Seed(s, "coopUsers", json::parse(kDefaultUsers)); }

// The first matching entry wins, and a seed that is not a list holds no users.
std::optional<json> SisterUser(GameServer& s, int64_t appId, const std::string& userId) {
  const auto users = Users(s);
  if (users.is_array())
    for (const auto& u : users)
      if (Int(u, "appId") == appId && Text(u, "userId") == userId) return u;
  return std::nullopt;
}

// A name saved by a request goes before the seeded one, so a seeded user can be renamed without
// touching the seed. Nothing is returned only when neither source knows the user.
std::optional<std::string> Name(GameServer& s, int64_t appId, const std::string& userId) {
  const auto rows = s.Db().Query("SELECT name FROM coop_names WHERE app_id = ?1 AND user_id = ?2", {appId, userId});
  if (!rows.empty()) return Database::Text(rows[0][0]);
  if (const auto u = SisterUser(s, appId, userId)) return Text(*u, "name");
  return std::nullopt;
}

struct Target {
  int64_t appId = 0;
  std::string userId;
};
// A missing or mistyped part reads as app 0 or an empty user id, which the handlers then look up
// like any other value.
Target TargetOf(const json& body) {
  const json t = body.is_object() && body.contains("target") ? body["target"] : json::object();
  return {Int(t, "appId"), Text(t, "userId")};
}

// Either side may have been the applicant, so the row is removed in both directions, whether
// linked or still pending.
void DeleteLinks(GameServer& s, int64_t a, const std::string& au, int64_t b, const std::string& bu) {
  s.Db().Query(
      "DELETE FROM coop_links WHERE (from_app = ?1 AND from_user = ?2 AND to_app = ?3 AND to_user = ?4)"
      " OR (from_app = ?3 AND from_user = ?4 AND to_app = ?1 AND to_user = ?2)",
      {a, au, b, bu});
}

// An account's links, each seen from that account's side.
json Links(GameServer& s, int64_t app, const std::string& userId) {
  json list = json::array();
  // Rows where the account is the applicant. If user a of 801 applies to user b of 802, a sees
  // APPLYING here and b sees AWAITING from the second query; once accepted, both see LINKED.
  for (const auto& r : s.Db().Query("SELECT to_app, to_user, linked FROM coop_links WHERE from_app = ?1 AND from_user = ?2",
                                    {app, userId}))
    list.push_back({{"appId", Database::Int(r[0])}, {"userId", Database::Text(r[1])},
                    {"status", Database::Int(r[2]) ? "LINKED" : "APPLYING"}});
  for (const auto& r : s.Db().Query("SELECT from_app, from_user, linked FROM coop_links WHERE to_app = ?1 AND to_user = ?2",
                                    {app, userId}))
    list.push_back({{"appId", Database::Int(r[0])}, {"userId", Database::Text(r[1])},
                    {"status", Database::Int(r[2]) ? "LINKED" : "AWAITING"}});
  return list;
}
// With no sister apps configured, every id except this game's own counts as a sister app.
bool IsSisterApp(GameServer& s, int64_t appId) {
  if (appId == kOwnApp) return false;
  const auto& apps = s.GetOptions().sisterApps;
  return apps.empty() || std::find(apps.begin(), apps.end(), appId) != apps.end();
}

bool IsKnownApp(GameServer& s, int64_t appId) { return appId == kOwnApp || IsSisterApp(s, appId); }

// The app an account belongs to, from the record its creation wrote; an account made
// without one (seed files, tests) is this game's.
std::optional<int64_t> RecordedApp(GameServer& s, const std::string& userId) {
  const auto rows = s.Db().Query("SELECT app_id FROM coop_apps WHERE user_id = ?1", {userId});
  if (!rows.empty()) return Database::Int(rows[0][0]);
  const auto account = s.Db().Query("SELECT 1 FROM accounts WHERE area = ?1 AND user_id = ?2",
                                    {static_cast<int64_t>(Area::Cooperation), userId});
  // No record and no account means the user is unknown; asCaller and Applicable both refuse on the
  // empty result.
  if (account.empty()) return std::nullopt;
  return kOwnApp;
}

// Someone the caller's app may apply to: a seeded sister-app user (the fixtures, as
// configured), or an account of another app this server serves whose record names
// the app asked for.
std::optional<json> Applicable(GameServer& s, int64_t callerApp, int64_t appId, const std::string& userId) {
  // Links join accounts of different apps, so a target in the caller's own app is refused before
  // any lookup.
  if (appId == callerApp) return std::nullopt;
  // Seeded users are tried before the configured app list, so they can be reached even when their
  // app is not in it.
  if (auto seeded = SisterUser(s, appId, userId)) return seeded;
  // An empty record compares unequal to any app id, so this one comparison refuses unknown users
  // as well as users of another app.
  if (!IsKnownApp(s, appId) || RecordedApp(s, userId) != appId) return std::nullopt;
  // The object carries no "autoAccept", so an application to a real account waits for that user to
  // accept.
  return json{{"appId", appId}, {"userId", userId}};
}

// Returns the time of the clear, or 0 when there is none. A seeded clear has no time and gives 1,
// so callers should test for more than 0 and not read the value as a date.
int64_t ClearedAt(GameServer& s, int64_t appId, const std::string& userId, int64_t type, int64_t id) {
  const auto rows = s.Db().Query(
      "SELECT cleared FROM coop_clears WHERE app_id = ?1 AND user_id = ?2 AND type = ?3 AND id = ?4",
      {appId, userId, type, id});
  if (!rows.empty()) return Database::Int(rows[0][0]);
  if (const auto u = SisterUser(s, appId, userId); u && u->contains("cleared") && (*u)["cleared"].is_array())
    for (const auto& m : (*u)["cleared"])
      if (Int(m, "type") == type && Int(m, "id") == id) return 1;
  return 0;
}

// The app here is the mission's, not the caller's. The user id alone identifies the caller,
// because the cooperation area holds one account per id.
int64_t ReceivedAt(GameServer& s, const std::string& userId, int64_t appId, int64_t type, int64_t id) {
  const auto rows = s.Db().Query(
      "SELECT received FROM coop_received WHERE user_id = ?1 AND app_id = ?2 AND type = ?3 AND id = ?4",
      {userId, appId, type, id});
  return rows.empty() ? 0 : Database::Int(rows[0][0]);
}

// The missions of one app as a caller sees them; clearer is that app's account.
json Missions(GameServer& s, const std::string& userId, int64_t appId, const std::string& clearer) {
  std::vector<std::tuple<int64_t, int64_t, int64_t>> listed;  // type, id, deadline
  std::set<std::pair<int64_t, int64_t>> seen;
  // Seeded missions go in first, so for a type and id found in both places the seeded deadline is
  // kept. Clears that no seed lists are added after them, with the deadline they were reported
  // with.
  const auto seeded = support::Seed(s, "coopMissions", json::parse(kDefaultMissions));
  if (seeded.is_array())
    for (const auto& m : seeded)
      if (Int(m, "appId") == appId && seen.insert({Int(m, "type"), Int(m, "id")}).second)
        listed.emplace_back(Int(m, "type"), Int(m, "id"), Int(m, "deadline"));
  for (const auto& r : s.Db().Query("SELECT type, id, deadline FROM coop_clears WHERE app_id = ?1 AND user_id = ?2",
                                    {appId, clearer}))
    if (seen.insert({Database::Int(r[0]), Database::Int(r[1])}).second)
      listed.emplace_back(Database::Int(r[0]), Database::Int(r[1]), Database::Int(r[2]));
  json list = json::array();
  // Two accounts meet in each entry: "cleared" belongs to the clearer, "received" to the caller. A
  // linked partner's clear can thus be rewarded to each side separately.
  for (const auto& [type, id, deadline] : listed)
    list.push_back({{"type", type}, {"id", id}, {"deadline", deadline},
                    {"cleared", ClearedAt(s, appId, clearer, type, id)},
                    {"received", ReceivedAt(s, userId, appId, type, id)}});
  return list;
}

// The account in an app whose clears count for the caller: the caller in its own app,
// the linked user elsewhere.
std::optional<std::string> Clearer(GameServer& s, int64_t callerApp, const std::string& userId, int64_t appId) {
  // The caller's own app needs no link. Elsewhere a pending application does not count, and with
  // several linked users in one app the first in the list is taken.
  if (appId == callerApp) return userId;
  for (const auto& link : Links(s, callerApp, userId))
    if (Int(link, "appId") == appId && Text(link, "status") == "LINKED") return Text(link, "userId");
  return std::nullopt;
}

// The caller's own missions come first, followed by those of linked apps; a pending application
// adds nothing.
json Achievements(GameServer& s, int64_t callerApp, const std::string& userId) {
  std::vector<int64_t> apps{callerApp};
  for (const auto& link : Links(s, callerApp, userId))
    if (Text(link, "status") == "LINKED") apps.push_back(Int(link, "appId"));
  json list = json::array();
  for (int64_t app : apps)
    if (const auto clearer = Clearer(s, callerApp, userId, app))
      list.push_back({{"appId", app}, {"missionList", Missions(s, userId, app, *clearer)}});
  return list;
}

}  // namespace

// An existing row is left as it is, so applying again does not turn a linked pair back into a
// pending one.
void CooperationApply(GameServer& s, int32_t fromApp, const std::string& fromUser, int32_t toApp,
                      const std::string& toUser) {
  s.Db().Query("INSERT OR IGNORE INTO coop_links (from_app, from_user, to_app, to_user, linked) VALUES (?1, ?2, ?3, ?4, 0)",
               {int64_t{fromApp}, fromUser, int64_t{toApp}, toUser});
}

// The direction matters: "from" is the applicant. Without such an application no row matches and
// nothing changes, so a link cannot arise from accepting alone.
void CooperationAccept(GameServer& s, int32_t fromApp, const std::string& fromUser, int32_t toApp,
                       const std::string& toUser) {
  s.Db().Query("UPDATE coop_links SET linked = 1 WHERE from_app = ?1 AND from_user = ?2 AND to_app = ?3 AND to_user = ?4",
               {int64_t{fromApp}, fromUser, int64_t{toApp}, toUser});
}

// The first report wins: a repeated clear keeps the earlier time and deadline.
void CooperationClear(GameServer& s, int32_t appId, const std::string& userId, int32_t type, int32_t id,
                      int64_t deadline) {
  s.Db().Query(
      "INSERT OR IGNORE INTO coop_clears (app_id, user_id, type, id, deadline, cleared) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
      {int64_t{appId}, userId, int64_t{type}, int64_t{id}, deadline, support::Now(s)});
}

// Reads a comma-separated list: "802,803" gives both ids, and an empty text gives an empty list,
// not a failure.
std::optional<std::vector<int32_t>> ParseAppIds(const std::string& text, std::string* bad) {
  std::vector<int32_t> ids;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    const std::string id = text.substr(at, end - at);
    int32_t appId = 0;
    const auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), appId);
    // The whole piece must be a positive number that fits 32 bits. "802x" stops early, " 803"
    // fails on its space, and the gap in "802,,803" is reported as an empty piece.
    if (ec != std::errc() || ptr != id.data() + id.size() || appId <= 0) {
      if (bad) *bad = id;
      return std::nullopt;
    }
    ids.push_back(appId);
    // Steps past the comma. After a trailing one, as in "802,", the position equals the size and
    // the loop ends without an error.
    at = end + 1;
  }
  return ids;
}

// Removes only a pending application, in the given direction; a linked pair stays until it is
// released.
void CooperationReject(GameServer& s, int32_t fromApp, const std::string& fromUser, int32_t toApp,
                       const std::string& toUser) {
  s.Db().Query(
      "DELETE FROM coop_links WHERE from_app = ?1 AND from_user = ?2 AND to_app = ?3 AND to_user = ?4 AND linked = 0",
      {int64_t{fromApp}, fromUser, int64_t{toApp}, toUser});
}

void CooperationRelease(GameServer& s, int32_t appA, const std::string& userA, int32_t appB, const std::string& userB) {
  DeleteLinks(s, appA, userA, appB, userB);
}

// The app record must accompany the account, or RecordedApp would take the user for one of this
// game's.
void AddCooperationUser(GameServer& s, int32_t appId, const std::string& userId, const std::string& password) {
  AddAccount(s, Area::Cooperation, userId, password);
  s.Db().Query("INSERT OR REPLACE INTO coop_apps (user_id, app_id) VALUES (?1, ?2)", {userId, int64_t{appId}});
}

json CooperationLinks(GameServer& s, int32_t appId, const std::string& userId) { return Links(s, appId, userId); }

void RegisterCooperationArea(GameServer& server) {
  // The key of coop_links includes the direction, so two users who apply to each other have two
  // rows. coop_apps is keyed by user alone: an account belongs to one app.
  server.Db().Exec(
      "CREATE TABLE IF NOT EXISTS coop_apps (user_id TEXT PRIMARY KEY, app_id INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS coop_names (app_id INTEGER NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL,"
      " PRIMARY KEY (app_id, user_id));"
      "CREATE TABLE IF NOT EXISTS coop_links (from_app INTEGER NOT NULL, from_user TEXT NOT NULL,"
      " to_app INTEGER NOT NULL, to_user TEXT NOT NULL, linked INTEGER NOT NULL,"
      " PRIMARY KEY (from_app, from_user, to_app, to_user));"
      "CREATE TABLE IF NOT EXISTS coop_clears (app_id INTEGER NOT NULL, user_id TEXT NOT NULL, type INTEGER NOT NULL,"
      " id INTEGER NOT NULL, deadline INTEGER NOT NULL, cleared INTEGER NOT NULL, PRIMARY KEY (app_id, user_id, type, id));"
      "CREATE TABLE IF NOT EXISTS coop_received (user_id TEXT NOT NULL, app_id INTEGER NOT NULL, type INTEGER NOT NULL,"
      " id INTEGER NOT NULL, received INTEGER NOT NULL, PRIMARY KEY (user_id, app_id, type, id));");
  GameServer* s = &server;
  auto route = [s](const char* path, Credential credential, Handler handler) {
    s->Route(Area::Cooperation, "POST", path, credential, std::move(handler));
  };
  // A token path acts as the caller's app, which only the account's record tells; an
  // account of an app this server no longer serves is refused.
  using AppHandler = std::function<Answer(Call&, int64_t app)>;
  // The app comes from the record on every request and not from the body, so a caller cannot act
  // for another app by naming it.
  auto asCaller = [s, route](const char* path, AppHandler handler) {
    route(path, Credential::LoginToken, [s, handler = std::move(handler)](Call& c) {
      const auto app = RecordedApp(*s, c.userId);
      if (!app || !IsKnownApp(*s, *app)) return Error(403, kCodeUnknownCooperationApp);
      return handler(c, *app);
    });
  };
  route("/user/create", Credential::ApiKey, [s](Call& c) {
    const std::string id = Text(c.json, "userId");
    // An empty id is also what a missing or mistyped "userId" reads as, so this refuses those too.
    if (id.empty()) return Error(400, kCodeBadRequest);
    const int64_t app = Int(c.json, "appId", kOwnApp);
    if (!IsKnownApp(*s, app)) return Error(400, kCodeUnknownCooperationApp);
    // The API key alone must not take an account over: an existing id answers success
    // only to its own password (a resumed create), else it is refused.
    const std::string password = Text(c.json, "passwd");
    // Account and app record are written as one unit. An account left without its record would be
    // read as this game's, whatever app it was created for.
    const bool made = s->Db().Atomically([&] {
      if (!CreateAccount(*s, Area::Cooperation, id, password)) return false;
      s->Db().Query("INSERT OR REPLACE INTO coop_apps (user_id, app_id) VALUES (?1, ?2)", {id, app});
      return true;
    });
    if (!made && !CheckPassword(*s, Area::Cooperation, id, password)) return Error(400, kCodeCooperationUserTaken);
    // A resumed create keeps the app the account was made for.
    const auto recorded = RecordedApp(*s, id);
    // Holds for a new account, whose record was just written. It stops a resumed create that gives
    // the right password but names another app: made for 802, asked with 803, it is refused.
    if (recorded != app) return Error(400, kCodeCooperationUserTaken);
    // The name is saved only after the checks above, so a refused create changes nothing; a
    // resumed one updates the name.
    s->Db().Query("INSERT OR REPLACE INTO coop_names (app_id, user_id, name) VALUES (?1, ?2, ?3)",
                  {app, id, Text(c.json, "name")});
    return Data(json::object());
  });
  // The caller's app is not needed here, since the target names both app and user. An unknown
  // target is a normal answer, with "exists" false and an empty name.
  asCaller("/user/name/v2", [s](Call& c, int64_t) {
    const Target t = TargetOf(c.json);
    const auto name = Name(*s, t.appId, t.userId);
    return Data({{"exists", name.has_value()}, {"name", name.value_or("")}});
  });
  asCaller("/user/name/update", [s](Call& c, int64_t app) {
    s->Db().Query("INSERT OR REPLACE INTO coop_names (app_id, user_id, name) VALUES (?1, ?2, ?3)",
                  {app, c.userId, Text(c.json, "value")});
    return Data(json::object());
  });
  // A "cooperation" seed replaces the default settings whole, including the app list built from
  // the configuration.
  route("/cooperation", Credential::ApiKey,
        [s](Call&) { return Data(support::Seed(*s, "cooperation", DefaultCooperation(*s))); });
  asCaller("/cooperation/app/list", [s](Call& c, int64_t app) { return Data({{"appList", Links(*s, app, c.userId)}}); });
  asCaller("/cooperation/apply", [s](Call& c, int64_t app) {
    const Target t = TargetOf(c.json);
    const auto other = Applicable(*s, app, t.appId, t.userId);
    if (!other) return Error(400, kCodeNoSuchCooperationUser);
    const auto from = static_cast<int32_t>(app);
    CooperationApply(*s, from, c.userId, static_cast<int32_t>(t.appId), t.userId);
    // Accepting updates the row that applying has just written, so the order of the two calls
    // matters.
    if (other->value("autoAccept", false)) CooperationAccept(*s, from, c.userId, static_cast<int32_t>(t.appId), t.userId);
    return Data({{"appList", Links(*s, app, c.userId)}});
  });
  asCaller("/cooperation/application/reject", [s](Call& c, int64_t app) {
    const Target t = TargetOf(c.json);
    const auto own = static_cast<int32_t>(app);
    // A refused application to the caller, or the caller's own one withdrawn.
    CooperationReject(*s, static_cast<int32_t>(t.appId), t.userId, own, c.userId);
    // The linked = 0 condition applies in both calls, so rejecting does not break a link that was
    // already accepted.
    CooperationReject(*s, own, c.userId, static_cast<int32_t>(t.appId), t.userId);
    return Data({{"appList", Links(*s, app, c.userId)}});
  });
  asCaller("/cooperation/release", [s](Call& c, int64_t app) {
    const Target t = TargetOf(c.json);
    DeleteLinks(*s, app, c.userId, t.appId, t.userId);
    return Data({{"appList", Links(*s, app, c.userId)}});
  });
  // The target is the applicant and the caller the receiver, the reverse of applying. A caller can
  // therefore accept only what was addressed to it, and its own application stays pending.
  asCaller("/cooperation/accept", [s](Call& c, int64_t app) {
    const Target t = TargetOf(c.json);
    CooperationAccept(*s, static_cast<int32_t>(t.appId), t.userId, static_cast<int32_t>(app), c.userId);
    return Data({{"appList", Links(*s, app, c.userId)}});
  });
  // Clears are recorded under the caller's own app and account. An entry's missing or mistyped
  // numbers read as 0, and a list of the wrong type is ignored.
  asCaller("/cooperation/achievement/update", [s](Call& c, int64_t app) {
    const json list = c.json.is_object() && c.json.contains("missionList") ? c.json["missionList"] : json::array();
    if (list.is_array())
      for (const auto& m : list)
        CooperationClear(*s, static_cast<int32_t>(app), c.userId, static_cast<int32_t>(Int(m, "type")),
                         static_cast<int32_t>(Int(m, "id")), Int(m, "deadline"));
    return Data(json::object());
  });
  asCaller("/cooperation/achievement/list",
           [s](Call& c, int64_t app) { return Data({{"achievementList", Achievements(*s, app, c.userId)}}); });
  asCaller("/cooperation/reward/receive", [s](Call& c, int64_t callerApp) {
    const json asked = c.json.is_object() && c.json.contains("receivedList") ? c.json["receivedList"] : json::array();
    json answered = json::array();
    if (asked.is_array()) {
      for (const auto& entry : asked) {
        const int64_t app = Int(entry, "appId");
        // Empty when the caller has no linked user in that app; the app is then answered with an
        // empty mission list.
        const auto clearer = Clearer(*s, callerApp, c.userId, app);
        json taken = json::array();
        const json wanted = entry.is_object() && entry.contains("missionList") ? entry["missionList"] : json::array();
        if (clearer && wanted.is_array()) {
          // Goes through the server's own list and not the request's, so a mission unknown here
          // cannot be rewarded, and one asked for twice in an entry is granted once.
          for (const auto& m : Missions(*s, c.userId, app, *clearer)) {
            bool asks = false;
            for (const auto& w : wanted)
              if (Int(w, "type") == Int(m, "type") && Int(w, "id") == Int(m, "id")) asks = true;
            // A reward needs all three: asked for, cleared and not yet received. With sister-802
            // linked and the default seeds, type 11 id 1 of app 802 has cleared 1 and received 0,
            // so it is granted; a second request finds the received time and skips it.
            if (!asks || Int(m, "cleared") <= 0 || Int(m, "received") > 0) continue;
            const int64_t now = support::Now(*s);
            s->Db().Query("INSERT OR IGNORE INTO coop_received (user_id, app_id, type, id, received) VALUES (?1, ?2, ?3, ?4, ?5)",
                          {c.userId, app, Int(m, "type"), Int(m, "id"), now});
            // The mission was read before the insert and still says 0, so the copy gets the new
            // time for the answer.
            json got = m;
            got["received"] = now;
            taken.push_back(std::move(got));
          }
        }
        // Each asked entry gets an answer, even if nothing was granted; an empty list tells the
        // caller so.
        answered.push_back({{"appId", app}, {"missionList", std::move(taken)}});
      }
    }
    return Data({{"receivedList", std::move(answered)}});
  });
}

// The login of the cooperation server compares this with the app a request names; an empty result
// means no such account and equals no app.
std::optional<int32_t> CooperationAccountApp(GameServer& s, const std::string& userId) {
  const auto app = RecordedApp(s, userId);
  if (!app) return std::nullopt;
  return static_cast<int32_t>(*app);
}

}  // namespace gameserver
