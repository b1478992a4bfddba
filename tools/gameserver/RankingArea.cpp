/*
 * Ranks players by class and term, with entries in SQLite, and serves the lists under "/rb/". The
 * clock gives the term number and EndRankingTerm moves it on by hand. Lists are sorted anew on
 * each read, and ending a term by hand also stores its places in rb_final. A player's record
 * carries the term it belongs to, which decides whether its place comes from the live list or from
 * rb_final.
 */
#include "gameserver/RankingArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameserver/AreaSupport.h"

namespace gameserver {
namespace {

using nlohmann::json;
using support::Int;
using support::Text;

constexpr int64_t kWeek = 7 * 86400;

// A seed that is not a positive whole number falls back to a week, so League never divides by
// zero.
int64_t Period(GameServer& s) {
  const auto p = support::Seed(s, "rankingPeriod", kWeek);
  return p.is_number_integer() && p.get<int64_t>() > 0 ? p.get<int64_t>() : kWeek;
}

json League(GameServer& s) {
  const int64_t now = support::Now(s);
  const int64_t period = Period(s);
  // With a period of 604800 and now at 1000000, ut is 1 and left is 2 * 604800 - 1000000 = 209600.
  // Exactly on a boundary left is a whole period, not 0.
  const int64_t ut = now / period;
  const int64_t left = (ut + 1) * period - now;
  json league = {{"ut", ut}, {"isHeld", true}, {"rt", left}, {"nht", left}, {"sid", 1}};
  // The seed may replace any field, "ut" included, and the ended terms are added after that: a
  // seeded ut of 5 with two rows in rb_terms gives 7.
  const auto over = support::Seed(s, "rankingLeague", json::object());
  if (over.is_object())
    for (const auto& [k, v] : over.items()) league[k] = v;
  // Terms ended by hand come on top of the clock's.
  const auto ended = s.Db().Query("SELECT count(*) FROM rb_terms", {});
  if (league["ut"].is_number_integer() && !ended.empty())
    league["ut"] = league["ut"].get<int64_t>() + Database::Int(ended[0][0]);
  return league;
}

int64_t Token(GameServer& s) { return League(s)["ut"].is_number_integer() ? League(s)["ut"].get<int64_t>() : 0; }

json Score(const json& body) {
  const json sc = body.is_object() && body.contains("sc") && body["sc"].is_object() ? body["sc"] : json::object();
  return {{"va", Int(sc, "va")}, {"di", Int(sc, "di")}};
}

// The score is va times ten to the power di: 5 with 3 counts as 5000 and ranks above 40 with 2,
// which is 4000.
double Magnitude(const json& sc) {
  return static_cast<double>(Int(sc, "va")) * std::pow(10.0, static_cast<double>(Int(sc, "di")));
}

// The players of a class in one period, best first, each with its place "cr".
std::vector<json> Ranking(GameServer& s, int64_t rc, int64_t ut, bool withSeeded) {
  std::vector<json> list;
  if (withSeeded) {
    const auto seeded = support::Seed(s, "rankingPlayers", json::array());
    if (seeded.is_array())
      for (const auto& p : seeded)
        if (Int(p, "rc") == rc) list.push_back(p);
  }
  const auto rows = s.Db().Query(
      "SELECT user_id, un, lv, cm, ci, ce, va, di FROM rb_entries WHERE ut = ?1 AND rc = ?2", {ut, rc});
  for (const auto& r : rows)
    list.push_back({{"ui", Database::Text(r[0])}, {"un", Database::Text(r[1])}, {"lv", Database::Int(r[2])},
                    {"cm", Database::Text(r[3])}, {"rc", rc}, {"ci", Database::Int(r[4])}, {"ce", Database::Int(r[5])},
                    {"sc", {{"va", Database::Int(r[6])}, {"di", Database::Int(r[7])}}}});
  // Equal scores keep their order, so seeded players stand before stored ones on a tie. Places are
  // not shared: two equal leaders get 1 and 2.
  std::stable_sort(list.begin(), list.end(),
                   [](const json& a, const json& b) { return Magnitude(a.value("sc", json::object())) > Magnitude(b.value("sc", json::object())); });
  for (size_t i = 0; i < list.size(); ++i) list[i]["cr"] = static_cast<int64_t>(i + 1);
  return list;
}

}  // namespace

// A player without a row counts as class 1 with pv 0. pv is the term the record belongs to, and a
// place of 0 means not ranked.
json RankingOwnRecord(GameServer& s, const std::string& userId) {
  const auto rows = s.Db().Query("SELECT rc, va, di, pv FROM rb_users WHERE user_id = ?1", {userId});
  const int64_t rc = rows.empty() ? 1 : Database::Int(rows[0][0]);
  const int64_t pv = rows.empty() ? 0 : Database::Int(rows[0][3]);
  int64_t place = 0;
  int64_t population = 0;
  if (pv < Token(s)) {
    // A term that ended: the place it was ranked at, none when the player sat it out.
    const auto final = s.Db().Query("SELECT cr, cp FROM rb_final WHERE user_id = ?1 AND ut = ?2", {userId, pv});
    if (!final.empty()) place = Database::Int(final[0][0]), population = Database::Int(final[0][1]);
  } else {
    // A player whose record has the current term but who has no entry in this class keeps place 0,
    // while the population still counts the others.
    const auto ranking = Ranking(s, rc, Token(s), true);
    population = static_cast<int64_t>(ranking.size());
    for (const auto& p : ranking)
      if (Text(p, "ui") == userId) place = Int(p, "cr");
  }
  return {{"sc", {{"va", rows.empty() ? 0 : Database::Int(rows[0][1])}, {"di", rows.empty() ? 0 : Database::Int(rows[0][2])}}},
          {"rc", rc},
          {"cp", population},
          {"cr", place},
          {"pv", pv}};
}

// Order matters: places are ranked and stored under ut first, and the rb_terms row comes last
// because it raises Token by one. From then on, records with the old pv are read from rb_final.
// Classes without a stored entry in the term are passed over.
void EndRankingTerm(GameServer& s) {
  const int64_t ut = Token(s);
  const auto classes = s.Db().Query("SELECT DISTINCT rc FROM rb_entries WHERE ut = ?1", {ut});
  for (const auto& c : classes) {
    const int64_t rc = Database::Int(c[0]);
    const auto ranking = Ranking(s, rc, ut, true);
    for (const auto& p : ranking)
      s.Db().Query("INSERT OR REPLACE INTO rb_final (user_id, ut, cr, cp) VALUES (?1, ?2, ?3, ?4)",
                   {Text(p, "ui"), ut, Int(p, "cr"), static_cast<int64_t>(ranking.size())});
  }
  s.Db().Query("INSERT INTO rb_terms (ended) VALUES (?1)", {ut});
}

void RegisterRankingArea(GameServer& server) {
  // Entries and finals are keyed by user and term, so a player has at most one of each per term,
  // and entering again replaces the earlier entry.
  server.Db().Exec(
      "CREATE TABLE IF NOT EXISTS rb_users (user_id TEXT PRIMARY KEY, rc INTEGER NOT NULL, va INTEGER NOT NULL,"
      " di INTEGER NOT NULL, pv INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS rb_entries (user_id TEXT NOT NULL, ut INTEGER NOT NULL, rc INTEGER NOT NULL,"
      " un TEXT NOT NULL, lv INTEGER NOT NULL, cm TEXT NOT NULL, ci INTEGER NOT NULL, ce INTEGER NOT NULL,"
      " va INTEGER NOT NULL, di INTEGER NOT NULL, time INTEGER NOT NULL, PRIMARY KEY (user_id, ut));"
      "CREATE TABLE IF NOT EXISTS rb_final (user_id TEXT NOT NULL, ut INTEGER NOT NULL, cr INTEGER NOT NULL,"
      " cp INTEGER NOT NULL, PRIMARY KEY (user_id, ut));"
      "CREATE TABLE IF NOT EXISTS rb_terms (ended INTEGER NOT NULL);");
  GameServer* s = &server;
  auto route = [s](const char* path, Handler handler) {
    s->Route(Area::Game, "POST", path, Credential::LoginToken, std::move(handler));
  };
  route("/rb/rc", [s](Call&) { return Data({{"rc", support::Seed(*s, "rankingDefaultClass", 12)}}); });
  route("/rb/stage", [s](Call&) { return Data(League(*s)); });
  route("/rb/ranking", [s](Call& c) {
    const bool prev = c.json.is_object() && c.json.value("isPrev", false);
    const int64_t ut = Token(*s) - (prev ? 1 : 0);
    return Data({{"lu", Ranking(*s, Int(c.json, "rc"), ut, !prev)}});
  });
  route("/rb/entry", [s](Call& c) {
    const int64_t ut = Token(*s);
    const json sc = Score(c.json);
    const int64_t rc = Int(c.json, "rc", 1);
    s->Db().Query(
        "INSERT OR REPLACE INTO rb_entries (user_id, ut, rc, un, lv, cm, ci, ce, va, di, time)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, 0, ?7, ?8, ?9)",
        {c.userId, ut, rc, Text(c.json, "un"), Int(c.json, "lv"), Text(c.json, "cm"), sc["va"].get<int64_t>(),
         sc["di"].get<int64_t>(), Int(c.json, "time")});
    // The record takes the entry's term as its pv, so "/rb/user" looks the player up in the live
    // list until that term ends.
    s->Db().Query("INSERT OR REPLACE INTO rb_users (user_id, rc, va, di, pv) VALUES (?1, ?2, ?3, ?4, ?5)",
                  {c.userId, rc, sc["va"].get<int64_t>(), sc["di"].get<int64_t>(), ut});
    return Data(json::object());
  });
  route("/rb/user", [s](Call& c) { return Data(RankingOwnRecord(*s, c.userId)); });
  route("/rb/user/update", [s](Call& c) {
    const json sc = Score(c.json);
    const int64_t rc = Int(c.json, "rc", 1);
    const bool refresh = c.json.is_object() && c.json.value("rf", false);
    const auto own = RankingOwnRecord(*s, c.userId);
    // Without "rf" the record keeps its old pv, so a player whose term has ended still sees the
    // place from that term; with it the record moves to the current one.
    const int64_t pv = refresh ? Token(*s) : Int(own, "pv");
    s->Db().Query("INSERT OR REPLACE INTO rb_users (user_id, rc, va, di, pv) VALUES (?1, ?2, ?3, ?4, ?5)",
                  {c.userId, rc, sc["va"].get<int64_t>(), sc["di"].get<int64_t>(), pv});
    // Changes the current term's entry if there is one; a player who has not entered is not added
    // to the ranking here.
    s->Db().Query("UPDATE rb_entries SET rc = ?1, va = ?2, di = ?3 WHERE user_id = ?4 AND ut = ?5",
                  {rc, sc["va"].get<int64_t>(), sc["di"].get<int64_t>(), c.userId, Token(*s)});
    return Data(json::object());
  });
  route("/rb/maintenance", [s](Call&) {
    return Data(support::Seed(*s, "rankingMaintenance",
                              json{{"rankingMaint", false},
                                   {"rankingMaintDesc", {{"en", ""}, {"jp", ""}, {"kr", ""}, {"tw", ""}, {"cn", ""}}}}));
  });
}

}  // namespace gameserver
