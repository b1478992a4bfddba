/*
 * Cross-checks the loaded master tables and the rig and text data they name, and returns what is
 * wrong as lines of text instead of stopping at the first fault. The table check takes id sets
 * once, then walks the tables and tests their references against those sets; its findings collect
 * in one shared list, handed over at the end. Skill rows also leave a trace of the special moves
 * they fire, so the test for moves nobody can use has to run after the tables that carry skills.
 * The rig and text checks stand alone, each with its own result list. An empty list means nothing
 * was found.
 */
#include "store/master/MasterDataCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/Define.h"
#include "platform/assets/Assets.h"
#include "platform/rig/RigDataAsset.h"
#include "store/master/MasterText.h"

namespace Orvane::Data {

namespace {

// The cast to int lets enum keys such as a comrade's type share one set type with plain ids.
// Repeated keys collapse into one entry, so a set made here cannot show duplicates; Unique goes
// back to the rows for that.
template <class Rows, class Key>
std::set<int> Ids(const Rows& rows, Key key) {
  std::set<int> ids;
  for (const auto& r : rows) ids.insert(static_cast<int>(key(r)));
  return ids;
}

// Holds the id sets and the problem list of one run. The sets are copies taken at construction, so
// a checker does not follow later changes to the tables and a new run needs a new one.
class Checker {
 public:
  explicit Checker(const Utility::MasterDataManager& m) {
    weapons_ = Ids(m.WeaponStatusMasterDataList(), [](auto& r) { return r.Id(); });
    armors_ = Ids(m.ArmorStatusMasterDataList(), [](auto& r) { return r.Id(); });
    items_ = Ids(m.ItemStatusMasterDataList(), [](auto& r) { return r.Id(); });
    moves_ = Ids(m.SpecialMoveStatusMasterDataList(), [](auto& r) { return r.Id(); });
    // Rarities are kept as numbers because Skill works out the rarity it needs from the position
    // of a skill type in its enum.
    for (const auto& r : m.SpecialMoveStatusMasterDataList()) moveRarities_.insert(static_cast<int>(r.Rarity()));
    tactics_ = Ids(m.TacticsStatusMasterDataList(), [](auto& r) { return r.Id(); });
    guardians_ = Ids(m.GuardianStatusMasterDataList(), [](auto& r) { return r.Id(); });
    sacred_ = Ids(m.SacredTreasureStatusMasterDataList(), [](auto& r) { return r.Id(); });
    // A costume is granted by its entry id: the set id plus the wearer's type, or plus 99 for the set.
    for (const auto& r : m.CostumeMasterDataList()) {
      costumes_.insert(r.Id() + static_cast<int>(CostumeType::All));
      // Only wearers with a file row get an entry. A set 800100 with one row for type 3 yields
      // 800103 and, from the line above, 800199; a reward of 800104 would then be reported.
      for (const auto& f : r.CostumeFileDataList()) costumes_.insert(r.Id() + static_cast<int>(f.CostumeType()));
    }
    specials_ = Ids(m.SpecialStatusMasterDataList(), [](auto& r) { return r.Id(); });
    enemies_ = Ids(m.EnemyStatusMasterDataList(), [](auto& r) { return r.Id(); });
    requests_ = Ids(m.SkillRequestMasterDataList(), [](auto& r) { return r.Id(); });
  }

  // The id alone decides which table is searched, so an id that belongs to no known kind is
  // reported in the same words as a missing row.
  void Item(const std::string& where, int id) {
    if (!ItemExists(id)) Problem(fmt::format("{}: item {} does not exist", where, id));
  }
  // For columns that may be left unset: 0 means no item, while any other value must exist.
  void OptionalItem(const std::string& where, int id) {
    if (id != 0) Item(where, id);
  }
  // The table argument is only the word used in the message; the caller must pass the set that
  // matches it. An id of 0 gets no exemption here, so optional references are filtered before the
  // call.
  void In(const std::string& where, const std::set<int>& ids, int id, const char* table) {
    if (ids.count(id) == 0) Problem(fmt::format("{}: {} {} does not exist", where, table, id));
  }
  // A request id of 0 stands for no condition and passes.
  void Request(const std::string& where, int id) {
    if (id != 0) In(where, requests_, id, "skill request");
  }
  // Accepts a fight that has only normal waves or only a boss. Stages are stricter, so the
  // StageContent loop adds its own tests for both after calling this.
  void Waves(const std::string& where, const std::vector<EnemyGroupMasterData>& normal, const EnemyGroupMasterData& boss) {
    if (normal.empty() && boss.EnemyAppearanceDataList().empty()) Problem(where + ": no enemies");
    for (const auto& w : normal) Wave(where, w);
    // An empty boss group adds no report of its own here, because Wave only looks at the enemies
    // it finds.
    Wave(where + " boss", boss);
  }
  // The range of the skill id tells what the row's StatusId refers to, so the same column is
  // looked up in different tables. Besides reporting, this records the moves that skills fire,
  // which the last check of CheckMasterData reads.
  void Skill(const std::string& where, const SkillMasterData& row) {
    const int id = row.SkillId();
    if (row.Skill() == SkillType::None) {
      Problem(fmt::format("{}: skill id {} does not decode", where, id));
      // The tests below depend on a known skill type, so a row without one ends with this single
      // report.
      return;
    }
    // Skill 400012 has its StatusId looked up among the weapons and skill 500003 among the
    // guardians; ids from 200000 to 399999 have no owner looked up here.
    if (id >= 400000 && id < 500000) In(where, weapons_, row.StatusId(), "weapon");
    if (id >= 500000) In(where, guardians_, row.StatusId(), "guardian");
    // Ids from 100000 to 199999 may name a special move. None is allowed and means the skill has
    // no move to look up.
    if (id >= 100000 && id < 200000 && row.SkillSpecialMove() != SpecialMoveType::None) {
      In(where, moves_, static_cast<int>(row.SkillSpecialMove()), "special move");
      // Only these two skill types count as firing the move they name. Other types that name a
      // move have its existence checked but do not make it reachable.
      if (row.Skill() == SkillType::SpecialMoveCoolTimeInvocation ||
          row.Skill() == SkillType::SpecialMoveComradeAttackInvocation)
        fired_.insert(static_cast<int>(row.SkillSpecialMove()));
    }
    // A random-move skill picks among the moves of its rarity: it needs at least one.
    const int type = static_cast<int>(row.Skill());
    // The random-move types must stay consecutive and in rarity order, because the rarity is their
    // offset plus 1: CommonSpecialMoveRandomInvocation gives 1, the type after it 2, and so on up
    // to the God type. Inserting or reordering a type in that run would shift the mapping.
    if (type >= static_cast<int>(SkillType::CommonSpecialMoveRandomInvocation) &&
        type <= static_cast<int>(SkillType::GodSpecialMoveRandomInvocation) &&
        moveRarities_.count(type - static_cast<int>(SkillType::CommonSpecialMoveRandomInvocation) + 1) == 0)
      Problem(fmt::format("{}: no special move has the rarity skill {} fires", where, id));
  }
  // Works on the rows themselves, since the id sets have already dropped repeats. Each occurrence
  // after the first is reported, so an id present three times gives two lines.
  template <class Rows, class Key>
  void Unique(const char* table, const Rows& rows, Key key) {
    std::set<int> seen;
    for (const auto& r : rows) {
      // The second member of insert's result is false when the value was already in the set.
      if (!seen.insert(static_cast<int>(key(r))).second) {
        Problem(fmt::format("{}: id {} appears twice", table, static_cast<int>(key(r))));
      }
    }
  }
  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  // The getters hand out references into the checker, valid only as long as it lives.
  const std::set<int>& Guardians() const { return guardians_; }
  const std::set<int>& Weapons() const { return weapons_; }
  const std::set<int>& Armors() const { return armors_; }
  const std::set<int>& Items() const { return items_; }
  const std::set<int>& Moves() const { return moves_; }
  const std::set<int>& Tactics() const { return tactics_; }
  const std::set<int>& Requests() const { return requests_; }
  // The special moves some skill row fires on its own.
  const std::set<int>& Fired() const { return fired_; }
  // Moves the list out, so it belongs at the very end of a run; problems added or read afterwards
  // would not be part of the result.
  std::vector<std::string> TakeProblems() { return std::move(problems_); }

 private:
  // The kind derived from the id selects the one table that may hold it, so a match in another
  // table does not help. Costumes are compared as entry ids, wearer or whole set, and an unknown
  // kind counts as missing.
  bool ItemExists(int id) const {
    switch (Define::GetItemKind(id)) {
      case ItemKind::Weapon: return weapons_.count(id) != 0;
      case ItemKind::Armor: return armors_.count(id) != 0;
      case ItemKind::Common: return items_.count(id) != 0;
      case ItemKind::SpecialMove: return moves_.count(id) != 0;
      case ItemKind::Tactics: return tactics_.count(id) != 0;
      case ItemKind::Guardian: return guardians_.count(id) != 0;
      case ItemKind::SacredTreasure: return sacred_.count(id) != 0;
      case ItemKind::Costume: return costumes_.count(id) != 0;
      case ItemKind::SpecialStatus: return specials_.count(id) != 0;
      default: return false;
    }
  }
  // A wave without enemies passes silently; whether that is acceptable is decided by the callers.
  void Wave(const std::string& where, const EnemyGroupMasterData& wave) {
    for (const auto& e : wave.EnemyAppearanceDataList()) {
      In(where, enemies_, e.EnemyId(), "enemy");
      // The message carries only the prefix, so the caller's text has to be specific enough to
      // find the row.
      if (e.EnemyCount() <= 0) Problem(where + ": an enemy count below 1");
    }
  }

  // Rarity numbers, not move ids; the ids are in moves_.
  std::set<int> moveRarities_;
  // The constructor fills these sets except fired_, which starts empty and grows with each call to
  // Skill.
  std::set<int> weapons_, armors_, items_, moves_, tactics_, guardians_, sacred_, costumes_, specials_, enemies_,
      requests_, fired_;
  // Kept in the order found, which follows the order of the checks and of the rows within them.
  std::vector<std::string> problems_;
};

}  // namespace

// New checks that call Skill belong before the final loop over the special moves, which relies on
// the fired set being complete. New checks of other kinds can go anywhere before the list is
// taken.
std::vector<std::string> CheckMasterData(const Utility::MasterDataManager& m) {
  Checker c(m);
  // An unloaded table is only noted and the run continues, so its name stands ahead of the reports
  // about rows.
  for (const auto& [kind, name] : Define::MasterData::MasterDataList()) {
    if (!m.HasMasterData(kind)) c.Problem(name + ": not loaded");
  }

  // Rows the game starts from.
  if (c.Weapons().count(100001) == 0) c.Problem("WeaponStatus: the starting weapon 100001 is missing");
  if (c.Armors().count(200001) == 0) c.Problem("ArmorStatus: the starting armour 200001 is missing");
  for (int id : {300001, 300002, 300003}) {
    if (c.Items().count(id) == 0) c.Problem(fmt::format("ItemStatus: item {} is missing", id));
  }
  // A generic lambda serves both summon tables, because all it needs from a row is Level().
  auto hasLevel1 = [](const auto& rows) {
    for (const auto& r : rows) {
      if (r.Level() == 1) return true;
    }
    return false;
  };
  if (!hasLevel1(m.GachaEmissionRateMasterDataList())) c.Problem("GachaEmissionRate: no level 1");
  if (!hasLevel1(m.GuardianGachaEmissionRateMasterDataList())) c.Problem("GuardianGachaEmissionRate: no level 1");

  // The row keyed -1 stands for every key beyond the table; the readers extrapolate
  // from it and have nothing to go on without it.
  auto hasRowMinus1 = [](const auto& rows, auto key) {
    // The key function picks the column that plays the part of the key, since the tables name it
    // differently: a level, a count or a cycle.
    return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return key(r) == -1; });
  };
  if (!hasRowMinus1(m.DungeonLevelMasterDataList(), [](auto& r) { return r.Level(); })) {
    c.Problem("DungeonLevel: no row -1 for the levels beyond the table");
  }
  if (!hasRowMinus1(m.ChallengeDungeonRewardRateMasterDataList(), [](auto& r) { return r.Level(); })) {
    c.Problem("ChallengeDungeonRewardRate: no row -1 for the levels beyond the table");
  }
  if (!hasRowMinus1(m.ReincarnationMasterDataList(), [](auto& r) { return r.ReincarnationCount(); })) {
    c.Problem("ReincarnationData: no row -1 for the counts beyond the table");
  }
  // Sacred boxes and guardian tickets come up to 50 stage ids short of the previous-life
  // dungeon's stage; a row below that grants neither in its whole life.
  for (const auto& r : m.ReincarnationMasterDataList()) {
    // A previous-life stage id of 50 gives 0 and is reported, while 51 leaves one stage and
    // passes. The row for count -1 is skipped because it is a base to extrapolate from, not a life
    // of its own.
    if (r.ReincarnationCount() >= 0 && r.PreviousDungeonLevelStageId() - 50 <= 0)
      c.Problem(fmt::format("ReincarnationData {}: previous-life stage id {} leaves no stage for boxes or tickets",
                            r.ReincarnationCount(), r.PreviousDungeonLevelStageId()));
  }
  if (!hasRowMinus1(m.StageStatusMasterDataList(), [](auto& r) { return r.Cycle(); })) {
    c.Problem("StageStatus: no row -1 for the cycles beyond the table");
  }

  // A summon draws a rarity by the table's weights, then an item of that rarity: every
  // weighted rarity needs items to draw from.
  auto rarities = [](const auto& rows) {
    std::set<int> set;
    for (const auto& r : rows) set.insert(static_cast<int>(r.Rarity()));
    return set;
  };
  // Steps through the rarities by number, so the enum has to run from Common to God without holes.
  // A weight of 0 needs no items. With items of rarities 1 to 3 only, a level that gives rarity 4
  // a weight is reported, and so is each further level that does.
  auto rarityCovered = [&](const char* table, const auto& rates, const std::set<int>& have, const char* pool) {
    for (const auto& r : rates) {
      for (int rarity = static_cast<int>(RarityType::Common); rarity <= static_cast<int>(RarityType::God); ++rarity) {
        if (r.GetRate(static_cast<RarityType>(rarity)) > 0 && have.count(rarity) == 0) {
          c.Problem(fmt::format("{} level {}: rarity {} has a weight but no {} of that rarity", table, r.Level(),
                                rarity, pool));
        }
      }
    }
  };
  {
    auto weaponArmor = rarities(m.WeaponStatusMasterDataList());
    // Weapons and armour form one pool, so a rarity is covered when either table has an item of
    // it.
    weaponArmor.merge(rarities(m.ArmorStatusMasterDataList()));
    rarityCovered("GachaEmissionRate", m.GachaEmissionRateMasterDataList(), weaponArmor, "weapon or armour");
    // Special moves are tested against the same weights separately, because a weapon of a rarity
    // does not help a draw for a move.
    rarityCovered("GachaEmissionRate", m.GachaEmissionRateMasterDataList(), rarities(m.SpecialMoveStatusMasterDataList()),
                  "special move");
    std::set<int> guardianRarities;
    // Guardian rows expose their rarity as RarityType() instead of Rarity(), so the rarities
    // helper cannot read them.
    for (const auto& r : m.GuardianStatusMasterDataList()) guardianRarities.insert(static_cast<int>(r.RarityType()));
    rarityCovered("GuardianGachaEmissionRate", m.GuardianGachaEmissionRateMasterDataList(), guardianRarities,
                  "guardian");
    // The tactics summon draws from the normal table; the challenge dungeon draws every
    // normal kind from its reward rows.
    const auto tactics = rarities(m.TacticsStatusMasterDataList());
    rarityCovered("GachaEmissionRate", m.GachaEmissionRateMasterDataList(), tactics, "tactics");
    rarityCovered("ChallengeDungeonRewardRate", m.ChallengeDungeonRewardRateMasterDataList(), weaponArmor,
                  "weapon or armour");
    rarityCovered("ChallengeDungeonRewardRate", m.ChallengeDungeonRewardRateMasterDataList(),
                  rarities(m.SpecialMoveStatusMasterDataList()), "special move");
    rarityCovered("ChallengeDungeonRewardRate", m.ChallengeDungeonRewardRateMasterDataList(), tactics, "tactics");
  }

  // The keys below must be unique for a lookup by id to have one answer. The key is whatever
  // column identifies the row: the type for comrades, the cycle for stages.
  c.Unique("WeaponStatus", m.WeaponStatusMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("ArmorStatus", m.ArmorStatusMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("ItemStatus", m.ItemStatusMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("SpecialMoveStatus", m.SpecialMoveStatusMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("TacticsStatus", m.TacticsStatusMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("GuardianStatus", m.GuardianStatusMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("EnemyStatus", m.EnemyStatusMasterDataList(), [](auto& r) { return r.Id(); });
  // An enemy without hit points can never be beaten (the challenge enemy would climb for ever).
  for (const auto& enemy : m.EnemyStatusMasterDataList())
    if (!(enemy.MaxHitPoint() > 0)) c.Problem(fmt::format("EnemyStatus {}: MaxHitPoint must be above 0", enemy.Id()));
  c.Unique("ComradeStatus", m.ComradeStatusMasterDataList(), [](auto& r) { return r.Type(); });
  c.Unique("SkillRequests", m.SkillRequestMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("MissionData", m.MissionMasterDataList(), [](auto& r) { return r.Id(); });
  c.Unique("StageStatus", m.StageStatusMasterDataList(), [](auto& r) { return r.Cycle(); });
  c.Unique("DungeonContents", m.DungeonContentMasterDataList(), [](auto& r) { return r.Id(); });

  // An unlimited status makes a normal one permanent.
  std::set<int> normalStatuses;
  // The limited statuses are gathered in a pass of their own, so an unlimited row may stand before
  // the one it refers to.
  for (const auto& r : m.SpecialStatusMasterDataList()) {
    if (!r.IsInfinityItem()) normalStatuses.insert(r.Id());
  }
  for (const auto& r : m.SpecialStatusMasterDataList()) {
    if (r.IsInfinityItem()) {
      // Only limited statuses are in the set, so an unlimited status that points to another
      // unlimited one is reported too.
      c.In(fmt::format("SpecialStatus {}", r.Id()), normalStatuses, r.SubjectId(), "limited special status");
    }
  }

  // Stages: each cycle plays a content set that exists and holds stages 1 to its
  // length with no gap (the ladder counts stage ids through them); the boss wave alone
  // ends a stage and the loop after a defeat replays its normal waves.
  std::set<int> sets;
  // Maps a set number to its stage numbers. The inner set is sorted, which lets the gap test below
  // read the lowest and highest stage from its ends.
  std::map<int, std::set<int>> setStages;
  for (const auto& r : m.StageContentMasterDataList()) {
    sets.insert(r.StageNumber());
    setStages[r.StageNumber()].insert(r.Stage());
    const auto where = fmt::format("StageContent {}/{}", r.StageNumber(), r.Stage());
    c.Waves(where, r.NormalGroupList(), r.BossGroup());
    // Waves lets an empty boss through when there are normal waves, but a stage could not end
    // without one.
    if (r.BossGroup().EnemyAppearanceDataList().empty()) c.Problem(where + ": an empty boss wave");
    bool normal = false;
    // One normal wave with enemies is enough; others in the list may be empty.
    for (const auto& w : r.NormalGroupList()) normal |= !w.EnemyAppearanceDataList().empty();
    if (!normal) c.Problem(where + ": no normal wave with enemies");
  }
  for (const auto& [number, stages] : setStages) {
    // Distinct stages that start at 1 or higher can only number as many as the highest stage when
    // none is left out. Stages 1, 2 and 4 give a size of 3 against a length of 4 and are reported.
    // An entry exists only once a stage was added, so both ends can be read without testing for
    // empty.
    const int length = *stages.rbegin();
    if (*stages.begin() < 1 || static_cast<int>(stages.size()) != length) {
      c.Problem(fmt::format("StageContent set {}: the stages are not 1 to {} without a gap", number, length));
    }
  }
  bool hasCycle1 = false;
  for (const auto& r : m.StageStatusMasterDataList()) {
    hasCycle1 |= r.Cycle() == 1;
    // The row for cycle -1 goes through this as well, so the cycles beyond the table need an
    // existing content set too.
    c.In(fmt::format("StageStatus {}", r.Cycle()), sets, r.StageNumber(), "stage content set");
  }
  if (!hasCycle1) c.Problem("StageStatus: no cycle 1");

  // Both sets are needed only for the comrade rows, so they are built here instead of in the
  // checker.
  const auto evolutionQuests = Ids(m.ComradeEvolutionQuestMasterDataList(), [](auto& r) { return r.Id(); });
  const auto adventures = Ids(m.AdventureMasterDataList(), [](auto& r) { return r.Id(); });
  for (const auto& r : m.ComradeStatusMasterDataList()) {
    const auto where = fmt::format("ComradeStatus {}", static_cast<int>(r.Type()));
    for (const auto& e : r.EvolutionDataList()) c.In(where, evolutionQuests, e.EvolutionQuestId(), "evolution quest");
    // The comrade's attack reads its rate at its evolution count, 0 to the number of evolutions.
    if (r.AttackRateList().size() < r.EvolutionDataList().size() + 1) {
      // Count 0 is the comrade before any evolution, hence the extra rate: three evolutions need
      // four rates, for counts 0, 1, 2 and 3. With only three, the text reads "3 attack rates for
      // evolution counts 0 to 3".
      c.Problem(fmt::format("{}: {} attack rates for evolution counts 0 to {}", where, r.AttackRateList().size(),
                            r.EvolutionDataList().size()));
    }
    if (r.EvolutionDataList().empty()) c.Problem(where + ": no evolution row");
    if (r.LevelDataList().size() < 2) c.Problem(where + ": fewer than two level-limit rows");
    c.In(where, adventures, r.ForteAdventureId(), "adventure");
    c.In(where, adventures, r.WeakAdventureId(), "adventure");
    for (const auto& k : r.KnowledgeDataList()) c.Skill(where + " knowledge", k);
  }
  for (const auto& r : m.ComradeEvolutionQuestMasterDataList()) {
    c.Waves(fmt::format("ComradeEvolutionQuest {}", r.Id()), r.NormalGroup(), r.BossGroup());
  }

  // Costumes: a set's entries are its id plus the wearer's type (0 to 12) and plus 99 for
  // the set itself, and lookups round an id down to its hundreds, so set ids are
  // multiples of 100 and file rows name single wearers.
  for (const auto& r : m.CostumeMasterDataList()) {
    const auto where = fmt::format("CostumeStatus {}", r.Id());
    // 800100 passes, while 800150 is reported: rounding it down to its hundreds would lead a
    // lookup to 800100 instead.
    if (r.Id() % 100 != 0 || Define::GetItemKind(r.Id()) != ItemKind::Costume) {
      c.Problem(where + ": a set id must be a multiple of 100 from 800000 to 899900");
    }
    for (const auto& f : r.CostumeFileDataList()) {
      const int type = static_cast<int>(f.CostumeType());
      // The whole-set value of 99 lies above the last comrade, so a file row that uses it is
      // reported here.
      if (type < static_cast<int>(CostumeType::Hero) || type > static_cast<int>(CostumeType::Comrade12)) {
        c.Problem(fmt::format("{}: a file row of type {}, not a single wearer", where, type));
      }
    }
  }
  // The default looks: the first evolution set of count 0 dresses the hero and every
  // comrade, and the first of each count up to a comrade's evolutions dresses that comrade.
  {
    std::map<int, std::set<int>> needed;  // evolution count -> costume types
    needed[0].insert(static_cast<int>(CostumeType::Hero));
    for (const auto& r : m.ComradeStatusMasterDataList()) {
      const int evolutions = static_cast<int>(r.EvolutionDataList().size());
      // The comrade's type number is used directly as its costume type, so the two enums must
      // agree. A comrade of type 3 with two evolutions is added to counts 0, 1 and 2; a higher
      // count does not have to dress it.
      for (int n = 0; n <= evolutions; ++n) needed[n].insert(static_cast<int>(r.Type()));
    }
    // Inside this block sets means the costume rows and hides the stage content sets declared
    // above.
    const auto& sets = m.CostumeMasterDataList();
    for (const auto& [count, types] : needed) {
      const int wanted = count;  // Clang 14 captures no structured binding
      // Takes the first match in table order, so row order matters: a later set of the same count
      // cannot make up for a wearer the first one lacks.
      auto it = std::find_if(sets.begin(), sets.end(),
                             [&](const auto& r) { return r.IsEvolutionCos() && r.EvolutionCount() == wanted; });
      if (it == sets.end()) {
        c.Problem(fmt::format("CostumeStatus: no evolution set of count {}", count));
        // With no set to look into, the wearers of this count are not listed one by one.
        continue;
      }
      for (int type : types) {
        const auto& files = it->CostumeFileDataList();
        auto dresses = [&](const auto& f) { return static_cast<int>(f.CostumeType()) == type; };
        if (std::none_of(files.begin(), files.end(), dresses)) {
          c.Problem(fmt::format("CostumeStatus {}: the evolution set of count {} does not dress type {}", it->Id(),
                                count, type));
        }
      }
    }
  }

  for (const auto& r : m.TacticsStatusMasterDataList()) {
    const auto where = fmt::format("TacticsStatus {}", r.Id());
    // A tactic may leave a request unset, since Request passes over 0.
    for (const auto& q : r.RequestDataList()) c.Request(where, q.SkillRequestId());
    for (const auto& s : r.SkillDataList()) c.Skill(where, s);
  }
  for (const auto& r : m.HiddenTreasureStatusMasterDataList()) {
    const auto where = fmt::format("HiddenTreasureStatus {}", r.Id());
    c.Request(where, r.SkillRequestId());
    for (const auto& s : r.SkillList()) c.Skill(where, s);
  }
  for (const auto& r : m.SacredTreasureStatusMasterDataList()) {
    for (const auto& s : r.SacredTreasureMasterDataList()) c.Skill(fmt::format("SacredTreasureStatus {}", r.Id()), s);
  }
  for (const auto& r : m.GuardianStatusMasterDataList()) {
    const auto where = fmt::format("GuardianStatus {}", r.Id());
    for (const auto& s : r.GuardianSkillMasterDataList()) {
      c.Skill(where, s);
      c.Request(where, s.SkillRequestId());
    }
  }
  for (const auto& r : m.SkillRequestMasterDataList()) {
    const auto where = fmt::format("SkillRequests {}", r.Id());
    // Combined requests point back into their own table, which works in any row order because the
    // checker has already read all the request ids.
    for (int id : r.MultiRequestIdList()) c.Request(where, id);
    for (int id : r.GuardianIdList()) c.In(where, c.Guardians(), id, "guardian");
  }
  for (const auto& r : m.CollectionMasterDataList()) {
    const auto where = fmt::format("CollectionData {}", r.Id());
    // The collection row is passed as a skill row itself, and its list then names the items that
    // make up the collection.
    c.Skill(where, r);
    for (int id : r.CollectionIdList()) c.Item(where, id);
  }
  const auto boosts = Ids(m.KizunaBoostMasterDataList(), [](auto& r) { return r.Id(); });
  for (const auto& r : m.KizunaBoostMasterDataList()) {
    const auto where = fmt::format("KizunaBoost {}", r.Id());
    c.Skill(where, r);
    for (int id : r.ConnectIdList()) c.In(where, boosts, id, "bond boost");
  }
  // A node opens once every prerequisite is at its maximum: the board needs a node
  // without prerequisites, no cycles, and no endless node that others wait on.
  {
    const auto& nodes = m.KizunaBoostMasterDataList();
    std::set<int> opens;
    // Repeats whole passes until one opens nothing new, so the result does not depend on row
    // order. If the table lists 3, 2, 1, where 3 waits for 2 and 2 for 1, the passes open 1, then
    // 2, then 3, and a fourth ends the loop. Each pass but the last adds a node, so it must come
    // to an end.
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& r : nodes) {
        if (opens.count(r.Id()) != 0) continue;
        // With an empty prerequisite list all_of is true, which is how the starting nodes open in
        // the first pass.
        const bool ready = std::all_of(r.ConnectIdList().begin(), r.ConnectIdList().end(), [&](int id) {
          auto it = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.Id() == id; });
          // A prerequisite blocks the node when its row is missing, when it has not opened yet, or
          // when its MaxLevel is -1, the mark of an endless node that has no maximum to reach.
          return it != nodes.end() && it->MaxLevel() != -1 && opens.count(id) != 0;
        });
        // Open nodes were skipped at the top of the loop, so this insert is new each time and
        // cannot set grew back to false within a pass.
        if (ready) grew = opens.insert(r.Id()).second;
      }
    }
    for (const auto& r : nodes) {
      // Nodes behind a blocked one are listed as well, so one broken link can give several lines;
      // the cause is the node nearest the start of the chain.
      if (opens.count(r.Id()) == 0) c.Problem(fmt::format("KizunaBoost {}: the node can never open", r.Id()));
    }
  }
  const auto trainings = Ids(m.TrainingMasterDataList(), [](auto& r) { return r.Id(); });
  for (const auto& r : m.TrainingMasterDataList()) {
    const auto where = fmt::format("TrainingData {}", r.Id());
    c.Skill(where, r);
    // 0 means the training follows no other.
    if (r.ConnectId() != 0) c.In(where, trainings, r.ConnectId(), "training");
  }

  // Dungeons.
  const auto dungeonContents = Ids(m.DungeonContentMasterDataList(), [](auto& r) { return r.Id(); });
  for (const auto& r : m.DungeonStatusMasterDataList()) {
    const auto where = fmt::format("DungeonStatus {}", static_cast<int>(r.Type()));
    // Both items are mandatory: an id of 0 is reported like any other that does not exist.
    c.Item(where, r.ConsumItemId());
    c.Item(where, r.GettingItemId());
  }
  for (const auto& r : m.DungeonContentMasterDataList()) {
    c.Waves(fmt::format("DungeonContents {}", r.Id()), r.Group(), r.BossGroup());
  }
  for (const auto& r : m.DungeonLevelMasterDataList()) {
    // The dungeon kinds are numbered 1 to 6 and cast straight to the enum, so a seventh kind would
    // need this bound raised. The row for level -1 has to name content for each kind too.
    for (int t = 1; t <= 6; ++t) {
      c.In(fmt::format("DungeonLevel {} kind {}", r.Level(), t), dungeonContents,
           r.GetContentId(static_cast<DungeonType>(t)), "dungeon content");
    }
  }

  // Ranking battle.
  const auto rankingStages = Ids(m.RankingStageContentMasterDataList(), [](auto& r) { return r.Id(); });
  for (const auto& r : m.RankingBattleMasterDataList()) {
    const auto where = fmt::format("RankingBattleData {}", static_cast<int>(r.Ranking()));
    c.Skill(where, r);
    c.In(where, rankingStages, r.StageId(), "ranking stage");
    // Rewards may be left at 0, so these ids go through OptionalItem; a new reward column has to
    // be added to this list to be checked.
    for (int id : {r.ClassUpRewardItemId(), r.EveryDayRewardItemId(), r.Order1ItemId1(), r.Order1ItemId2(),
                   r.Order2ItemId1(), r.Order2ItemId2(), r.Order3ItemId1(), r.Order3ItemId2(), r.Order4_10ItemId1(),
                   r.Order4_10ItemId2()}) {
      c.OptionalItem(where, id);
    }
  }
  for (const auto& r : m.RankingStageContentMasterDataList()) {
    c.Waves(fmt::format("RankingStageContent {}", r.Id()), r.NormalGroup(), r.BossGroup());
  }
  for (const auto& r : m.RankingSkillMasterDataList()) {
    const auto where = fmt::format("RankingSkillData {}", r.Id());
    // Loops over pointers to run the same two checks on both halves without copying them; taking
    // the address relies on Positive() and Negative() returning references.
    for (const auto* s : {&r.Positive(), &r.Negative()}) {
      c.Skill(where, *s);
      c.Request(where, s->SkillRequestId());
    }
  }
  for (const auto& r : m.RankingShopMasterDataList()) {
    const auto where = fmt::format("RankingShopData {}", r.Id());
    c.Item(where, r.SaleItemId());
    c.Item(where, r.UseItemId());
  }

  // The opening tutorial's steps wait for the first mission of each of these kinds,
  // in this order, so their first missions must come in the same order.
  {
    const MissionType milestones[] = {MissionType::HeroHitPointLevel, MissionType::WeaponArmorSummon,
                                      MissionType::Comrade1Level, MissionType::SpecialMoveSummon,
                                      MissionType::GoldDungeonClearProgress};
    int previousId = 0;
    int previousType = 0;
    for (MissionType type : milestones) {
      const auto& rows = m.MissionMasterDataList();
      // The first match in table order counts as the kind's first mission, whatever the ids of
      // later ones are.
      auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.MissionType() == type; });
      if (it == rows.end()) {
        c.Problem(fmt::format("MissionData: no mission of type {}", static_cast<int>(type)));
        // A missing kind leaves the previous id as it was, so the next kind is compared with the
        // last one found.
        continue;
      }
      // A previousId of 0 means no milestone has been found yet. For first missions with ids 5, 12
      // and 9, the 9 is reported against the 12, and the kind after it is then compared with 9.
      if (previousId != 0 && it->Id() <= previousId) {
        c.Problem(fmt::format("MissionData: the first mission of type {} ({}) comes before the first of type {} ({})",
                              static_cast<int>(type), it->Id(), previousType, previousId));
      }
      previousId = it->Id();
      previousType = static_cast<int>(type);
    }
  }

  // Rewards.
  for (const auto& r : m.MissionMasterDataList()) c.Item(fmt::format("MissionData {}", r.Id()), r.ItemId());
  for (const auto& r : m.QuestMasterDataList()) c.Item(fmt::format("QuestData {}", r.Id()), r.ItemId());
  for (const auto& r : m.BeginnerQuestMasterDataList()) c.Item(fmt::format("BeginnerQuestData {}", r.Id()), r.ItemId());
  // PassData's id is the season: each season offers its rank -1 row above its
  // highest authored rank.
  // Every season also offers a guardian on one of its tracks.
  std::set<int> seasons, seasonsRepeating, seasonsWithGuardian;
  // The rows of a season share its id and differ by rank, which is why the table is not passed to
  // Unique and the seasons are gathered in sets.
  for (const auto& r : m.PassMasterDataList()) {
    c.Item(fmt::format("PassData {}", r.Id()), r.NormalItemId());
    c.Item(fmt::format("PassData {}", r.Id()), r.PassItemId());
    seasons.insert(r.Id());
    if (r.Rank() == -1) seasonsRepeating.insert(r.Id());
    // Both tracks are tested by the kind of the id alone; whether the guardian exists was checked
    // by the two Item calls above.
    if (Define::GetItemKind(r.NormalItemId()) == ItemKind::Guardian ||
        Define::GetItemKind(r.PassItemId()) == ItemKind::Guardian) {
      seasonsWithGuardian.insert(r.Id());
    }
  }
  // Judged only after the full pass, because the rows that satisfy a season may stand anywhere in
  // the table.
  for (int season : seasons) {
    if (seasonsRepeating.count(season) == 0) c.Problem(fmt::format("PassData: season {} has no rank -1 row", season));
    if (seasonsWithGuardian.count(season) == 0) c.Problem(fmt::format("PassData: season {} has no guardian reward", season));
  }
  // Each day draws four free and two premium pass quests.
  const auto& passQuests = m.PassQuestMasterDataList();
  const auto premiumQuests = std::count_if(passQuests.begin(), passQuests.end(), [](auto& r) { return r.IsPremiumPass(); });
  // Free quests are whatever is not premium: five quests with two premium ones leave three free
  // and are reported. The size is cast to a signed type because count_if returns a signed count.
  if (static_cast<long>(passQuests.size()) - premiumQuests < 4 || premiumQuests < 2) {
    c.Problem(fmt::format("PassQuestData: {} free and {} premium quests, the day draws 4 and 2",
                          static_cast<long>(passQuests.size()) - premiumQuests, premiumQuests));
  }
  for (const auto& r : m.LoginBonusMasterDataList()) {
    for (const auto& i : r.LoginBonusItemDataList()) c.Item(fmt::format("LoginBonusData {}", r.Day()), i.Id());
  }
  for (const auto& r : m.ShopMasterDataList()) {
    const auto where = fmt::format("ShopData {}", r.Id());
    for (const auto& i : r.ShopItemDataList()) c.Item(where, i.Id());
    // The two flag items are optional, unlike the items on sale, where an id of 0 is reported.
    c.OptionalItem(where, r.PossibleBuyFlagItemId());
    c.OptionalItem(where, r.ImpossibleBuyFlagItemId());
    // On sale from the start, inclusive, to the end, exclusive.
    if (r.SaleEndTime() <= r.SaleStartTime()) c.Problem(where + ": the sale window is empty, the row is never on sale");
  }
  for (const auto& r : m.AdventureMasterDataList()) c.Item(fmt::format("AdventureData {}", r.Id()), r.ItemId());
  // Every special move is researched with the row of its rarity.
  const auto researched = Ids(m.ResearchMasterDataList(), [](auto& r) { return r.Rarity(); });
  // Reported per move, so a single missing rarity row gives one line for each move of that rarity.
  for (const auto& r : m.SpecialMoveStatusMasterDataList()) {
    if (researched.count(static_cast<int>(r.Rarity())) == 0) {
      c.Problem(fmt::format("SpecialMoveStatus {}: no ResearchData row for its rarity {}", r.Id(),
                            static_cast<int>(r.Rarity())));
    }
  }
  for (const auto& r : m.ResearchMasterDataList()) {
    for (const auto& d : r.DetailDataList()) {
      for (const auto& mat : d.ResearchMaterialDataList()) {
        c.Item(fmt::format("ResearchData {}", static_cast<int>(r.Rarity())), mat.ItemId());
      }
    }
  }
  for (const auto& r : m.CooperationMissionMasterDataList()) {
    c.Item(fmt::format("CooperationMissionData {}", r.Id()), r.ItemId());
  }
  // A move that is no item reaches the battle only through a skill that fires it.
  for (const auto& r : m.SpecialMoveStatusMasterDataList()) {
    // A player can own a move only if it is an item, so the others have to be in the fired set,
    // which is complete now that the skill rows have been read.
    if (!r.IsItem() && c.Fired().count(r.Id()) == 0)
      c.Problem(fmt::format("SpecialMoveStatus {}: no skill fires this move, and no player can own it", r.Id()));
  }
  return c.TakeProblems();
}

// Loads each rig from dataDir and compares it with the names battle code looks up. The first part
// covers units named by the tables; the second covers special-move rigs, which come from a fixed
// list and not from a table.
std::vector<std::string> CheckRigData(const Utility::MasterDataManager& m, const std::filesystem::path& dataDir) {
  platform::assets::AssetLoader loader(dataDir);
  // The reader goes in before the first load, because it is what turns files with this suffix into
  // rig assets.
  loader.AddReader(platform::rig::RigDataAsset::FileSuffix, &platform::rig::RigDataAsset::Read);
  std::vector<std::string> problems;
  std::set<std::string> seen;
  auto check = [&](const std::string& where, const std::string& folder, const std::string& file) {
    const std::string key = Define::AssetBundle::Format(Define::AssetBundle::BattleUnitRigPath, folder, file);
    // Rows may share a rig. It is loaded and reported once, under the first row that names it, so
    // later users of a broken rig are not mentioned.
    if (!seen.insert(key).second) return;
    // The cast gives null both when nothing was loaded and when the asset is of another type;
    // either way the rig is reported as unreadable.
    auto rig = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
        loader.LoadNow(key, platform::assets::AssetType::Any));
    auto data = rig ? rig->GetSkeletonData(true) : nullptr;
    if (!data) {
      problems.push_back(fmt::format("{}: the rig {} is missing or unreadable", where, key));
      // The checks below read through data, so they cannot run without it.
      return;
    }
    auto lacks = [&](const std::string& what) { problems.push_back(fmt::format("{}: the rig {} has no {}", where, key, what)); };
    // Each battle unit needs these four bones, whether it is a costume, an enemy or a guardian.
    for (const char* bone : {"Main", "Center", "Shoot", "HPBone"}) {
      if (std::none_of(data->bones.begin(), data->bones.end(), [&](const auto& b) { return b.name == bone; }))
        lacks(fmt::format("bone {}", bone));
    }
    // Returns a pointer into the skeleton's slots, or null when the name is absent. The return
    // type is written out because the two returns would otherwise deduce different types.
    auto slot = [&](const char* name) -> const platform::rig::SlotData* {
      for (const auto& s : data->slots)
        if (s.name == name) return &s;
      return nullptr;
    };
    const auto* collision = slot("Collision");
    // It is not enough for the rig to contain a bounding box: the attachment named by the
    // Collision slot must be that box, and it must have vertices.
    const bool box = collision && std::any_of(data->attachments.begin(), data->attachments.end(), [&](const auto& a) {
                       return a.name == collision->attachment && a.type == platform::rig::AttachmentType::BoundingBox &&
                              !a.vertices.empty();
                     });
    if (!box) lacks("Collision slot showing a bounding box");
    if (!slot("Weapon")) lacks("Weapon slot");
    for (const char* name : {"Run", "Attack", "Death"}) {
      if (!data->FindAnimation(name)) lacks(fmt::format("animation {}", name));
    }
    // The event is looked for only when the animation exists, so a rig without Attack gets one
    // line about it and not two.
    if (const auto* attack = data->FindAnimation("Attack")) {
      if (std::none_of(attack->events.begin(), attack->events.end(), [](const auto& e) { return e.name == "Attack"; }))
        lacks("\"Attack\" event in its Attack animation");
    }
  };
  for (const auto& costume : m.CostumeMasterDataList())
    for (const auto& f : costume.CostumeFileDataList())
      check(fmt::format("CostumeStatus {}", costume.Id()), f.RigFolderName(), f.RigFileName());
  // Enemies and guardians go through the same check as costumes, and share the set of rigs already
  // seen.
  for (const auto& enemy : m.EnemyStatusMasterDataList())
    check(fmt::format("EnemyStatus {}", enemy.Id()), enemy.FolderName(), enemy.FileName());
  // A guardian has a single rig name, which serves as both folder and file.
  for (const auto& guardian : m.GuardianStatusMasterDataList())
    check(fmt::format("GuardianStatus {}", guardian.Id()), guardian.RigName(), guardian.RigName());
  // The special-move objects' rigs and the keys their objects play and read: the
  // animations, the events their objects wait for, the slots showing a bounding box
  // they measure, and the bones they follow.
  struct RigNeed {
    // The file name in the SpecialMove folder, also used to name the move in the reports.
    const char* file;
    // Has to include the animations named in events: the event test skips an animation it cannot
    // find and counts on this list to report it.
    std::vector<const char*> animations;
    std::vector<std::pair<const char*, const char*>> events;  // animation, event
    // Slot names, not attachment names; the box is reached through the attachment the slot shows.
    std::vector<const char*> boxes;
    std::vector<const char*> bones;
  };
  // Most moves wait for an "Attack" event in the animations they strike with.
  auto moveRig = [](const char* file, std::vector<const char*> attacks, std::vector<const char*> plain,
                    std::vector<const char*> boxes, std::vector<const char*> bones) {
    // The values follow the order of RigNeed's fields, with events left empty to be filled below.
    // For the Cannon row, attacks is RunAttack and plain is Attack and End: three animations are
    // required, but only RunAttack must carry an "Attack" event.
    RigNeed need{file, attacks, {}, std::move(boxes), std::move(bones)};
    need.animations.insert(need.animations.end(), plain.begin(), plain.end());
    for (const char* name : attacks) need.events.emplace_back(name, "Attack");
    return need;
  };
  // Names are compared letter for letter with the keys in the rig, so a spelling here may change
  // only together with the rig. The last three rows are written out in full because their events
  // do not fit the helper: the two beams use AttackStart and AttackEnd, and of Bird's animations
  // only Attack2 needs the event.
  const std::vector<RigNeed> rigNeeds = {
      moveRig("CatPunch", {"animation"}, {}, {}, {}),
      moveRig("Bramblet", {"animation", "animation2"}, {}, {"Collision"}, {"AssX"}),
      moveRig("Koban", {}, {"Run", "Attack"}, {}, {}),
      moveRig("Rat", {}, {"Run", "Run2", "Attack"}, {}, {}),
      moveRig("Tornado", {}, {"WindStart", "WindRoop", "WindEnd"}, {"Collision"}, {}),
      moveRig("Supernova", {"animation"}, {}, {"Collision"}, {}),
      moveRig("Ghost", {"animation", "Attack"}, {}, {"Collision"}, {}),
      moveRig("GhostSide", {}, {"animation"}, {}, {}),
      moveRig("BrambletBurst", {"Attack", "Attack2"}, {"Roop", "Roop2"}, {"Collision"}, {}),
      moveRig("GlitteringStar", {}, {"Star", "Attack"}, {}, {}),
      moveRig("Violin", {}, {"Start", "Roop", "End"}, {}, {}),
      moveRig("Harp", {}, {"Start", "Roop", "End"}, {}, {}),
      moveRig("ViolinNote", {}, {"Note1", "Note2", "Note3", "Note4", "Note1Attack", "Note2Attack", "Note3Attack", "Note4Attack"}, {}, {}),
      moveRig("HarpNote", {}, {"Note1", "Note2", "Note3", "Note4", "Note1Attack", "Note2Attack", "Note3Attack", "Note4Attack"}, {}, {}),
      moveRig("Cannon", {"RunAttack"}, {"Attack", "End"}, {}, {"Shoot", "CannonMain"}),
      moveRig("LaserBeamMachine", {"Start"}, {"Roop", "End"}, {}, {"Machine", "Shoot"}),
      moveRig("RailgunMachine", {"Start"}, {"Roop", "End"}, {}, {"Machine", "Shoot"}),
      moveRig("Sludge", {"Start", "Attack", "Start2", "Attack2"}, {"End", "End2"}, {}, {"root", "Shoot"}),
      moveRig("Dragon", {"RunAttack", "Attack"}, {"Back"}, {}, {"Main2", "Shoot"}),
      moveRig("HotWind", {}, {"Start", "Roop"}, {}, {}),
      moveRig("Lion", {"Roop"}, {"Start", "End"}, {}, {}),
      moveRig("Rain", {}, {"RainStart", "RainRoop", "RainEnd"}, {}, {}),
      moveRig("Thunder", {"animation"}, {}, {}, {}),
      moveRig("Swordflash", {"animation"}, {}, {"Collision"}, {}),
      moveRig("Genie", {"animation"}, {}, {}, {"Body"}),
      moveRig("Bomb", {}, {"BoomWait", "BoomAttack"}, {"Collision"}, {}),
      moveRig("FlySwatter", {"animation"}, {}, {"Collision"}, {}),
      moveRig("UFO", {"Start", "Start2"}, {"End"}, {}, {}),
      moveRig("Gas", {}, {"Bullet", "SmokeStart", "SmokeRoop", "SmokeEnd"}, {"Collision"}, {}),
      moveRig("SpunYarn", {}, {"animation"}, {}, {}),
      moveRig("DragonBreath", {}, {"FireStrat", "FireRoop", "FireEnd"}, {"Collision"}, {}),
      moveRig("Meteor", {}, {"Roop", "Attack"}, {"Collision"}, {}),
      RigNeed{"LaserBeam", {"LaserStart", "LaserRoop", "LaserEnd"}, {{"LaserStart", "AttackStart"}, {"LaserEnd", "AttackEnd"}}, {"Collision"}, {"EF"}},
      RigNeed{"Railgun", {"LaserStart", "LaserRoop", "LaserEnd"}, {{"LaserStart", "AttackStart"}, {"LaserEnd", "AttackEnd"}}, {"Collision"}, {"EF"}},
      RigNeed{"Bird", {"Run", "Run2", "Attack", "Attack2"}, {{"Attack2", "Attack"}}, {"Collision", "Collision2"}, {}},
  };
  for (const RigNeed& r : rigNeeds) {
    // No check for repeats is needed, since each file stands in the list once.
    const std::string key = Define::AssetBundle::Format(Define::AssetBundle::BattleUnitRigPath, "SpecialMove", r.file);
    auto rig = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
        loader.LoadNow(key, platform::assets::AssetType::Any));
    auto data = rig ? rig->GetSkeletonData(true) : nullptr;
    if (!data) {
      problems.push_back(fmt::format("special move {}: the rig {} is missing or unreadable", r.file, key));
      // One unreadable rig does not end the run; the remaining moves are still checked.
      continue;
    }
    auto lacks = [&](const std::string& what) {
      problems.push_back(fmt::format("special move {}: the rig {} has no {}", r.file, key, what));
    };
    for (const char* name : r.animations)
      if (!data->FindAnimation(name)) lacks(fmt::format("animation {}", name));
    for (const auto& [name, wanted] : r.events) {
      const auto* animation = data->FindAnimation(name);
      const std::string event = wanted;  // Clang 14 lambdas cannot capture a structured binding
      // A missing animation was already reported by the loop above, so it is passed over here.
      if (animation && std::none_of(animation->events.begin(), animation->events.end(),
                                    [&](const auto& e) { return e.name == event; }))
        lacks(fmt::format("\"{}\" event in its {} animation", event, name));
    }
    for (const char* slotName : r.boxes) {
      const platform::rig::SlotData* slot = nullptr;
      for (const auto& s : data->slots)
        if (s.name == slotName) slot = &s;
      // Uses the same rule as the unit rigs, but for the slots each move names. A slot that is
      // absent leaves the pointer null and gives the same report as one that shows no box.
      const bool box = slot && std::any_of(data->attachments.begin(), data->attachments.end(), [&](const auto& a) {
                         return a.name == slot->attachment && a.type == platform::rig::AttachmentType::BoundingBox &&
                                !a.vertices.empty();
                       });
      if (!box) lacks(fmt::format("{} slot showing a bounding box", slotName));
    }
    for (const char* bone : r.bones)
      if (std::none_of(data->bones.begin(), data->bones.end(), [&](const auto& b) { return b.name == bone; }))
        lacks(fmt::format("bone {}", bone));
  }
  return problems;
}

// Returns the keys of the missing terms and not sentences, in table order, for one language per
// call. A text counts as missing when the lookup gives back an empty string.
std::vector<std::string> MissingMasterTexts(const Utility::MasterDataManager& m, const std::string& language) {
  std::vector<std::string> missing;
  auto need = [&](LocalizeSheet sheet, std::string_view key, int id) {
    if (GetMasterText(sheet, key, id, language).empty()) {
      // When no key is given, the term is written out under the sheet's own name, so the list
      // shows the full key to add.
      missing.push_back(Localization::TermKey(sheet, key.empty() ? Localization::Name(sheet) : key, id));
    }
  };
  for (const auto& r : m.WeaponStatusMasterDataList()) need(LocalizeSheet::Weapon, "", r.Id());
  for (const auto& r : m.ArmorStatusMasterDataList()) need(LocalizeSheet::Armor, "", r.Id());
  for (const auto& r : m.SpecialMoveStatusMasterDataList()) {
    need(LocalizeSheet::SpecialMove, "", r.Id());
    // Moves need a description besides their name, and the two are listed as separate terms under
    // the same id.
    need(LocalizeSheet::SpecialMove, "SpecialMoveDescription", r.Id());
  }
  for (const auto& r : m.TacticsStatusMasterDataList()) need(LocalizeSheet::Tactics, "", r.Id());
  for (const auto& r : m.HiddenTreasureStatusMasterDataList()) need(LocalizeSheet::HiddenTreasure, "", r.Id());
  for (const auto& r : m.SacredTreasureStatusMasterDataList()) need(LocalizeSheet::SacredTreasure, "", r.Id());
  for (const auto& r : m.CollectionMasterDataList()) need(LocalizeSheet::Collection, "", r.Id());
  for (const auto& r : m.ComradeStatusMasterDataList()) {
    need(LocalizeSheet::Comrade, "", static_cast<int>(r.Type()));
    // Evolution texts are keyed by the id of the evolution quest, not by the comrade's type or its
    // evolution count.
    for (const auto& e : r.EvolutionDataList()) need(LocalizeSheet::Comrade, "ComradeEvolution", e.EvolutionQuestId());
  }
  for (const auto& r : m.GuardianStatusMasterDataList()) need(LocalizeSheet::Guardian, "", r.Id());
  for (const auto& r : m.CostumeMasterDataList()) need(LocalizeSheet::Costume, "", r.Id());
  for (const auto& r : m.ItemStatusMasterDataList()) {
    // Items are like moves here: a name and a description are both required.
    need(LocalizeSheet::Item, "", r.Id());
    need(LocalizeSheet::Item, "ItemDescription", r.Id());
  }
  for (const auto& r : m.SpecialStatusMasterDataList()) {
    need(LocalizeSheet::SpecialStatus, "", r.Id());
    need(LocalizeSheet::SpecialStatus, "SpecialStatusDescription", r.Id());
  }
  // Stage names are keyed by cycle, and the row for cycle -1 needs one like the others.
  for (const auto& r : m.StageStatusMasterDataList()) need(LocalizeSheet::Stage, "StageName", r.Cycle());
  // The suffixes of the passes through the table once its cycles are all played.
  for (int loop = 1; loop <= 4; ++loop) need(LocalizeSheet::Stage, "StageAddName", loop);
  // Dungeons are keyed by their type, as comrades are, so the enum value is part of the term key.
  for (const auto& r : m.DungeonStatusMasterDataList()) need(LocalizeSheet::Dungeon, "", static_cast<int>(r.Type()));
  for (const auto& r : m.AdventureMasterDataList()) need(LocalizeSheet::Adventure, "", r.Id());
  return missing;
}

}  // namespace Orvane::Data
