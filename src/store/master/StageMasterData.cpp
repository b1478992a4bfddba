/*
 * Reads the stage, enemy, dungeon, ranking, training, research and adventure rows from JSON and
 * answers the few questions that need more than one field. Each row block lists the keys to read,
 * and the key names are also the member names, so renaming a member changes the file format. Names
 * are looked up through the master text cache, and the enemy file pair is built on first use. The
 * dungeon level getters choose a column by dungeon type.
 */
#include "store/master/StageMasterData.h"

#include <nlohmann/json.hpp>

#include "store/master/MasterJson.h"
#include "store/master/MasterTextCache.h"

namespace Orvane::Data {

// An explicit language skips the text cached in the row, so asking for another language does not
// disturb the name used for normal display. Pass null for the normal case.
std::string StageStatusMasterData::GetName(const std::string* overrideLanguage) const {
  if (overrideLanguage != nullptr) return GetMasterText(LocalizeSheet::Stage, "StageName", a, *overrideLanguage);
  return CachedMasterText(name, LocalizeSheet::Stage, "StageName", a);
}

// Builds the pair once and returns a reference into the row, so the reference must not outlive the
// row. Changes to g or k after the first call are not picked up, so the row has to be fully read
// before then.
const std::pair<std::string, std::string>& EnemyStatusMasterData::FolderFileName() const {
  if (!hasFolderFileName_) {
    folderFileName = {g, k};
    hasFolderFileName_ = true;
  }
  return folderFileName;
}

std::string DungeonStatusMasterData::DungeonName() const {
  return CachedMasterText(name, LocalizeSheet::Dungeon, "", static_cast<int>(a));
}

std::string AdventureMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Adventure, "", a); }

// Each dungeon type has its own column in the same level row. Matatabi uses f, g and h for stage,
// content and reward, treasure i, j and k, boss rush l, m and n, and challenge o, p and q. The two
// getters below must keep to the same grouping.
int32_t DungeonLevelMasterData::GetStageId(Orvane::DungeonType dungeonType) const {
  switch (dungeonType) {
    case Orvane::DungeonType::MatatabiDungeon: return f;
    case Orvane::DungeonType::TreasureDungeon: return i;
    case Orvane::DungeonType::BossRushDungeon: return l;
    case Orvane::DungeonType::ChallengeDungeon: return o;
    // This dungeon has no stage column, so 0 is returned; its content id does exist, in r.
    case Orvane::DungeonType::PreviousLifeDungeon: return 0;
    // The gold dungeon has no case of its own and lands here, with b, d and e as its three
    // columns. A new dungeon type without a case would silently get these values too.
    default: return b;
  }
}

int32_t DungeonLevelMasterData::GetContentId(Orvane::DungeonType dungeonType) const {
  switch (dungeonType) {
    case Orvane::DungeonType::MatatabiDungeon: return g;
    case Orvane::DungeonType::TreasureDungeon: return j;
    case Orvane::DungeonType::BossRushDungeon: return m;
    case Orvane::DungeonType::ChallengeDungeon: return p;
    case Orvane::DungeonType::PreviousLifeDungeon: return r;
    default: return d;
  }
}

// Returns double for all types so that callers handle one reward type, whatever the column holds.
// The previous life dungeon yields 0.
double DungeonLevelMasterData::GetRewardValue(Orvane::DungeonType dungeonType) const {
  switch (dungeonType) {
    case Orvane::DungeonType::MatatabiDungeon: return static_cast<double>(h);
    case Orvane::DungeonType::TreasureDungeon: return k;
    case Orvane::DungeonType::BossRushDungeon: return static_cast<double>(n);
    case Orvane::DungeonType::ChallengeDungeon: return q;
    case Orvane::DungeonType::PreviousLifeDungeon: return 0;
    default: return static_cast<double>(e);
  }
}

// Adds b to h in a fixed order. Float addition rounds at each step, so another order could change
// the last digits, and with them the results of Share.
float SacredBoxValues::TotalValue() const {
  float total = b;
  total += c;
  total += d;
  total += e;
  total += f;
  total += g;
  total += h;
  return total;
}

// Turns a weight into a fraction of the total: with weights 50, 30 and 20 and the rest 0,
// Share(30) is 30 / 100 = 0.3. The total is summed again on each call, so changed weights count at
// once.
float SacredBoxValues::Share(float value) const {
  const float total = TotalValue();
  // If all weights are 0 the result is 0; the division would otherwise give NaN or infinity.
  return total == 0.0f ? 0.0f : value / total;
}


// Key b is not read here. When such a row fails inside a master file, SerializeList adds its place
// and its key a to the message, for example "row 3 (a = 12)".
ORVANE_MASTER_ROW(StageStatusMasterData) {
  ORVANE_MASTER_READ(a);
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
  // The keys aa to ag go through the weight reader, not the plain one. Keep that difference when
  // adding or moving a column.
  ORVANE_MASTER_READ_WEIGHT(aa);
  ORVANE_MASTER_READ_WEIGHT(ab);
  ORVANE_MASTER_READ_WEIGHT(ac);
  ORVANE_MASTER_READ_WEIGHT(ad);
  ORVANE_MASTER_READ_WEIGHT(ae);
  ORVANE_MASTER_READ_WEIGHT(af);
  ORVANE_MASTER_READ_WEIGHT(ag);
}

ORVANE_MASTER_ROW(EnemyAppearanceMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
}

// A group has a single key. The comrade evolution quest rows hold these groups for their normal
// and boss fights.
ORVANE_MASTER_ROW(EnemyGroupMasterData) {
  ORVANE_MASTER_READ(a);
}

// The letters are not continuous: f and i to l are not read. Do not assume that a key exists
// because its neighbours do.
ORVANE_MASTER_ROW(StageContentMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(m);
  ORVANE_MASTER_READ(n);
  ORVANE_MASTER_READ(o);
  ORVANE_MASTER_READ(p);
  ORVANE_MASTER_READ(q);
}

// The keys g and k are the folder and file parts that FolderFileName joins into its pair.
ORVANE_MASTER_ROW(EnemyStatusMasterData) {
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
}

ORVANE_MASTER_ROW(DungeonStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
}

ORVANE_MASTER_ROW(DungeonContentMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
}

// All of a to r are read whatever the dungeon type, since one row serves every dungeon at that
// level. The choice of column is made later, in the getters.
ORVANE_MASTER_ROW(DungeonLevelMasterData) {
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

ORVANE_MASTER_ROW(ChallengeDungeonRewardRateMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ_WEIGHT(b);
  ORVANE_MASTER_READ_WEIGHT(c);
  ORVANE_MASTER_READ_WEIGHT(d);
  ORVANE_MASTER_READ_WEIGHT(e);
  ORVANE_MASTER_READ_WEIGHT(f);
  ORVANE_MASTER_READ_WEIGHT(g);
  ORVANE_MASTER_READ_WEIGHT(h);
  ORVANE_MASTER_READ(i);
}

// The weights b to h have the same letters that TotalValue adds up. Keys a and i are read plainly
// and are not part of that sum.
ORVANE_MASTER_ROW(SacredBoxDropMasterData) {
  ORVANE_MASTER_READ_WEIGHT(b);
  ORVANE_MASTER_READ_WEIGHT(c);
  ORVANE_MASTER_READ_WEIGHT(d);
  ORVANE_MASTER_READ_WEIGHT(e);
  ORVANE_MASTER_READ_WEIGHT(f);
  ORVANE_MASTER_READ_WEIGHT(g);
  ORVANE_MASTER_READ_WEIGHT(h);
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(i);
}

ORVANE_MASTER_ROW(SacredBoxAdjustMasterData) {
  ORVANE_MASTER_READ_WEIGHT(b);
  ORVANE_MASTER_READ_WEIGHT(c);
  ORVANE_MASTER_READ_WEIGHT(d);
  ORVANE_MASTER_READ_WEIGHT(e);
  ORVANE_MASTER_READ_WEIGHT(f);
  ORVANE_MASTER_READ_WEIGHT(g);
  ORVANE_MASTER_READ_WEIGHT(h);
  ORVANE_MASTER_READ(a);
}

ORVANE_MASTER_ROW(ReincarnationMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
}

// After a to k come four blocks of four keys, with the first letter naming the block and the
// second the place in it: aa to ad, ba to bd, ca to cd and da to dd.
ORVANE_MASTER_ROW(RankingBattleMasterData) {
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
  ORVANE_MASTER_READ(aa);
  ORVANE_MASTER_READ(ab);
  ORVANE_MASTER_READ(ac);
  ORVANE_MASTER_READ(ad);
  ORVANE_MASTER_READ(ba);
  ORVANE_MASTER_READ(bb);
  ORVANE_MASTER_READ(bc);
  ORVANE_MASTER_READ(bd);
  ORVANE_MASTER_READ(ca);
  ORVANE_MASTER_READ(cb);
  ORVANE_MASTER_READ(cc);
  ORVANE_MASTER_READ(cd);
  ORVANE_MASTER_READ(da);
  ORVANE_MASTER_READ(db);
  ORVANE_MASTER_READ(dc);
  ORVANE_MASTER_READ(dd);
}

ORVANE_MASTER_ROW(RankingStageContentMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
}

ORVANE_MASTER_ROW(RankingSkillContentMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
}

ORVANE_MASTER_ROW(RankingSkillMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
}

ORVANE_MASTER_ROW(RankingShopMasterData) {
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
}

// Key g is skipped between f and h.
ORVANE_MASTER_ROW(TrainingMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
  ORVANE_MASTER_READ(l);
  ORVANE_MASTER_READ(m);
  ORVANE_MASTER_READ(n);
}

ORVANE_MASTER_ROW(ResearchMaterialData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

ORVANE_MASTER_ROW(ResearchDetailData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
}

ORVANE_MASTER_ROW(ResearchMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

// Key a doubles as the id under which Name looks up the text in the Adventure sheet.
ORVANE_MASTER_ROW(AdventureMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

}  // namespace Orvane::Data
