/*
 * Reads and writes the ranking battle records and turns a raw score pair into a NumeralEx on
 * demand. Read fills sc through ReadScore and drops the cached conversion; the next Score() fills
 * the cache again through Converted.
 */
#include "net/records/RankingRecords.h"

#include "core/FieldReader.h"

namespace Orvane::Data::Network {

namespace {

// A score object read as leniently as the records around it: a missing or broken "sc"
// is mantissa 0 and exponent 0.
void ReadScore(const nlohmann::json& j, const char* key, ServerNumeralEx& out) {
  // Cleared first, so a record that is read a second time does not keep the score of the earlier
  // reply.
  out = {};
  const auto* v = Fields::Find(j, key);
  if (v && v->is_object()) out.Read(*v);
}

void WriteScore(nlohmann::ordered_json& j, const char* key, const ServerNumeralEx& value) {
  // The score is nested as an object of its own. Its key takes its place in the output from the
  // moment of this call, since ordered_json keeps insertion order.
  nlohmann::ordered_json inner = nlohmann::ordered_json::object();
  value.Write(inner);
  j[key] = std::move(inner);
}

// The returned reference points into the record's own cache, so it must not be used after the next
// Read or the end of the record. The first call writes to that cache even on a const record, so
// threads sharing one need a lock.
const Utility::NumeralEx& Converted(std::optional<Utility::NumeralEx>& cache, const ServerNumeralEx& sc) {
  // Both values as they stand: the raw-pair constructor does not normalise.
  if (!cache) cache.emplace(sc.va, sc.di);
  return *cache;
}

}  // namespace

Orvane::RankingClass RankingClassOf(int32_t rc) {
  // Checked before the cast: 0 passes as None and 24 as CompetGod, while -1 and 25 give Beginner.
  if (rc < static_cast<int32_t>(Orvane::RankingClass::None) || rc > static_cast<int32_t>(Orvane::RankingClass::CompetGod))
    return Orvane::RankingClass::Beginner;
  return static_cast<Orvane::RankingClass>(rc);
}

void RankingLeagueData::Read(const nlohmann::json& j) {
  Fields::Read(j, "ut", ut);
  Fields::Read(j, "isHeld", isHeld);
  Fields::Read(j, "rt", rt);
  Fields::Read(j, "nht", nht);
  Fields::Read(j, "sid", sid);
}
void RankingLeagueData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "ut", ut);
  Fields::Write(j, "isHeld", isHeld);
  Fields::Write(j, "rt", rt);
  Fields::Write(j, "nht", nht);
  Fields::Write(j, "sid", sid);
}

const Utility::NumeralEx& RankingOwnUserData::Score() const { return Converted(score_, sc); }

void RankingOwnUserData::Read(const nlohmann::json& j) {
  ReadScore(j, "sc", sc);
  // Without this, a Score() taken before the Read would go on returning the old value. Setting sc
  // by hand does not clear the cache.
  score_.reset();
  Fields::Read(j, "rc", rc);
  Fields::Read(j, "cp", cp);
  Fields::Read(j, "cr", cr);
  Fields::Read(j, "pv", pv);
}
void RankingOwnUserData::Write(nlohmann::ordered_json& j) const {
  WriteScore(j, "sc", sc);
  Fields::Write(j, "rc", rc);
  Fields::Write(j, "cp", cp);
  Fields::Write(j, "cr", cr);
  Fields::Write(j, "pv", pv);
}

const Utility::NumeralEx& RankingOtherUserData::Score() const { return Converted(score_, sc); }

void RankingOtherUserData::Read(const nlohmann::json& j) {
  Fields::Read(j, "ui", ui);
  Fields::Read(j, "un", un);
  Fields::Read(j, "lv", lv);
  Fields::Read(j, "cm", cm);
  Fields::Read(j, "rc", rc);
  Fields::Read(j, "cr", cr);
  Fields::Read(j, "ci", ci);
  Fields::Read(j, "ce", ce);
  ReadScore(j, "sc", sc);
  score_.reset();
}
void RankingOtherUserData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "ui", ui);
  Fields::Write(j, "un", un);
  Fields::Write(j, "lv", lv);
  Fields::Write(j, "cm", cm);
  Fields::Write(j, "rc", rc);
  Fields::Write(j, "cr", cr);
  Fields::Write(j, "ci", ci);
  Fields::Write(j, "ce", ce);
  WriteScore(j, "sc", sc);
}

void RankingData::Read(const nlohmann::json& j) { Fields::Read(j, "lu", lu); }
void RankingData::Write(nlohmann::ordered_json& j) const { Fields::Write(j, "lu", lu); }

void RankingBattleMaintenanceData::Read(const nlohmann::json& j) {
  Fields::Read(j, "rankingMaint", rankingMaint);
  Fields::Read(j, "rankingMaintDesc", rankingMaintDesc);
}
void RankingBattleMaintenanceData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "rankingMaint", rankingMaint);
  Fields::Write(j, "rankingMaintDesc", rankingMaintDesc);
}

}  // namespace Orvane::Data::Network
