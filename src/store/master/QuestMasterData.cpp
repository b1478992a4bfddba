/*
 * Reads quest, mission, pass, login bonus, shop and gacha rate rows from JSON, and builds scaled
 * copies of a mission row. Each from_json first insists on a JSON object and then lists its
 * fields, where the field's own name doubles as the stored key. Renaming a field therefore changes
 * the key it is read from, and a field left off the list is not filled from the data.
 */
#include "store/master/QuestMasterData.h"

#include <nlohmann/json.hpp>

#include "store/master/MasterJson.h"
#include "store/master/MasterTextCache.h"

namespace Orvane::Data {

// Copies a row with c raised by g for each count: c = 10, g = 5 and count = 3 give 25, and count =
// 0 leaves c alone. The result keeps g, so deriving again from it adds to the raised c, not to the
// first one.
MissionMasterData::MissionMasterData(const MissionMasterData& missionMasterData, int32_t count)
    : a(missionMasterData.a),
      b(missionMasterData.b),
      c(missionMasterData.c + missionMasterData.g * static_cast<float>(count)),
      d(missionMasterData.d),
      e(missionMasterData.e),
      f(missionMasterData.f),
      g(missionMasterData.g) {}

using MasterJson::RequireObject;

void from_json(const nlohmann::json& j, MissionMasterData& r) {
  // A row such as [1, 2] stops here with an exception naming its type, array.
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
}

void from_json(const nlohmann::json& j, QuestMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  // The macro names r.j, so the JSON parameter of the same name is not meant here.
  ORVANE_MASTER_READ(j);
}

void from_json(const nlohmann::json& j, BeginnerQuestMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
}

void from_json(const nlohmann::json& j, PassQuestMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

void from_json(const nlohmann::json& j, PassMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
}

void from_json(const nlohmann::json& j, LoginBonusItemData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

void from_json(const nlohmann::json& j, LoginBonusMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

void from_json(const nlohmann::json& j, ShopItemData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

void from_json(const nlohmann::json& j, ShopMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
  ORVANE_MASTER_READ(l);
  ORVANE_MASTER_READ(m);
  ORVANE_MASTER_READ(n);
  ORVANE_MASTER_READ(o);
  ORVANE_MASTER_READ(p);
  ORVANE_MASTER_READ(q);
  ORVANE_MASTER_READ(r);
}

void from_json(const nlohmann::json& j, GachaEmissionRateMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  // b to h are draw weights: zero is accepted, but a negative one, say d = -1, is refused and
  // fails the whole table. a and i carry no such check.
  ORVANE_MASTER_READ_WEIGHT(b);
  ORVANE_MASTER_READ_WEIGHT(c);
  ORVANE_MASTER_READ_WEIGHT(d);
  ORVANE_MASTER_READ_WEIGHT(e);
  ORVANE_MASTER_READ_WEIGHT(f);
  ORVANE_MASTER_READ_WEIGHT(g);
  ORVANE_MASTER_READ_WEIGHT(h);
  ORVANE_MASTER_READ(i);
}

void from_json(const nlohmann::json& j, CooperationMissionMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

void from_json(const nlohmann::json& j, CostumeMissionMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
}

// A stored key past f, such as g, is ignored rather than refused, and an absent or null one keeps
// the field's default.
void from_json(const nlohmann::json& j, ComradeEvolutionQuestMasterData& r) {
  RequireObject(j);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
}

}  // namespace Orvane::Data
