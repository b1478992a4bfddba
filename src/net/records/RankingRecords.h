#pragma once
// The wire records of the ranking battle: the league period, a class's ranking, the
// player's own record, the other players' entries and the maintenance switch. Keys are
// the stored field names, in the listed order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/NumeralEx.h"
#include "core/ServerNumeralEx.h"
#include "net/records/AppRecords.h"
#include "core/types/RankingClass.h"

namespace Orvane::Data::Network {

// A class number the league does not define (outside 0 to 24) reads as Beginner.
Orvane::RankingClass RankingClassOf(int32_t rc);

struct RankingLeagueData {
  int32_t ut = 0;
  bool isHeld = false;
  int64_t rt = 0;
  int32_t nht = 0;
  int32_t sid = 0;

  int32_t UpdateToken() const { return ut; }
  bool IsHeld() const { return isHeld; }
  // Seconds from the reply.
  int64_t RemainingTime() const { return rt; }
  int32_t NextLeagueTime() const { return nht; }
  int32_t SkillId() const { return sid; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct RankingOwnUserData {
  ServerNumeralEx sc;
  int32_t rc = 0;
  int32_t cp = 0;
  int32_t cr = 0;
  int32_t pv = 0;

  // Converted from "sc" on the first read and kept: later reads return that value.
  const Utility::NumeralEx& Score() const;
  Orvane::RankingClass RankingClass() const { return RankingClassOf(rc); }
  int32_t ClassPopulation() const { return cp; }
  // 1 is the best; below 1 the player holds no place.
  int32_t ClassOrder() const { return cr; }
  int32_t UpdateToken() const { return pv; }
  void SetUpdateToken(int32_t v) { pv = v; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;

 private:
  mutable std::optional<Utility::NumeralEx> score_;
};

struct RankingOtherUserData {
  std::string ui;
  std::string un;
  int32_t lv = 0;
  std::string cm;
  int32_t rc = 0;
  int32_t cr = 0;
  int32_t ci = 0;
  int32_t ce = 0;
  ServerNumeralEx sc;

  const std::string& UserId() const { return ui; }
  const std::string& UserName() const { return un; }
  int32_t Level() const { return lv; }
  // The combat point as display text.
  const std::string& CombatPoint() const { return cm; }
  Orvane::RankingClass RankingClassType() const { return RankingClassOf(rc); }
  int32_t ClassOrder() const { return cr; }
  int32_t CharacterId() const { return ci; }
  int32_t ComradeEvolution() const { return ce; }
  const Utility::NumeralEx& Score() const;
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;

 private:
  mutable std::optional<Utility::NumeralEx> score_;
};

struct RankingData {
  std::vector<RankingOtherUserData> lu;

  const std::vector<RankingOtherUserData>& ListUser() const { return lu; }
  void SetListUser(std::vector<RankingOtherUserData> v) { lu = std::move(v); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct RankingBattleMaintenanceData {
  bool rankingMaint = false;
  LocalizeText rankingMaintDesc;

  bool IsMaintenance() const { return rankingMaint; }
  const LocalizeText& Description() const { return rankingMaintDesc; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network
