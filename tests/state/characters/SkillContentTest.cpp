/*
 * Checks how request rows decide whether a skill line counts and how much it is worth. The content
 * classes are templates over their controller, so small fakes offering the same getters stand in
 * for the real ones. Evaluate joins a fake, a line of value 10 and a row into one content and
 * returns validity and value together, which the case tables compare. A content works from
 * pointers and answers at the time of the query, so controller, line and row must outlive it, and
 * later changes to them show without rebuilding it.
 */
#include <map>
#include <set>

#include "state/characters/SkillContent.h"
#include "state/characters/SkillFixture.h"

namespace skill_test {
namespace {

using Q = SkillRequestType;

// Serves wherever only a level is read: hero stats, special moves and weapons. It stays an
// aggregate so that lists can be written as {10}, {12}.
struct FakeLevel {
  int32_t level = 0;
  int32_t Level() const { return level; }
};

struct FakeHero {
  int32_t heroLevel = 0;
  // Counts calls of HeroLevel, so a test can tell that a request was not evaluated at all. It is
  // mutable because the getter is const.
  mutable int reads = 0;
  std::map<HeroStatusType, FakeLevel> stats;
  int32_t HeroLevel() const {
    ++reads;
    return heroLevel;
  }
  const std::map<HeroStatusType, FakeLevel>& LevelUpStatusDataList() const { return stats; }
};

struct FakeComradeData {
  ComradeType type{};
  int32_t level = 0;
  // Not owned: the lines pointed to must outlive the fake.
  std::vector<const SkillData*> knowledge;
  ComradeType Type() const { return type; }
  int32_t Level() const { return level; }
  const std::vector<const SkillData*>& EquipKnowledgeStatusDataList() const { return knowledge; }
};

struct FakeComrade {
  std::map<KnowledgeType, int32_t> counts;
  std::vector<FakeComradeData> comrades;
  // The template finds this getter by name, so the spelling has to stay as it is.
  const std::map<KnowledgeType, int32_t>& KnowleadgeCountList() const { return counts; }
  const std::vector<FakeComradeData>& ComradeStatusDataList() const { return comrades; }
};

struct FakeSpecialMove {
  std::map<SpecialMoveCategory, int32_t> counts;
  std::vector<FakeLevel> moves;
  // Points into moves, so that list must be complete before the first pointer is taken. Growing it
  // later, or copying the whole struct, would leave pointers to the wrong elements.
  std::vector<const FakeLevel*> equipped;
  int32_t possible = 0;
  const std::map<SpecialMoveCategory, int32_t>& CategoryCountList() const { return counts; }
  const std::vector<FakeLevel>& SpecialMoveStatusDataList() const { return moves; }
  const std::vector<const FakeLevel*>& EquipmentSpecialMoveDataList() const { return equipped; }
  int32_t PossibleEquipCount() const { return possible; }
};

struct FakeWeapon {
  std::vector<std::unique_ptr<FakeLevel>> items;
  const std::vector<std::unique_ptr<FakeLevel>>& LevelUpItemStatusDataList() const { return items; }
};

struct FakeGuardian {
  int32_t main = 0;
  std::set<int32_t> subs;
  // Both flags are written on each call, even when the answer is false, so the caller need not
  // preset them. With main left at 0, an id of 0 would count as the main guardian.
  bool IsEquip(int32_t id, bool& isMain, bool& isSub) const {
    isMain = id == main;
    isSub = subs.contains(id);
    return isMain || isSub;
  }
};

// The result of one content: valid, and its value.
struct Result {
  bool valid;
  float value;
  // Floats are compared exactly, which holds here because the expected values are whole steps
  // times 10, or the same float product written out.
  bool operator==(const Result&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Result& r) {
  return out << (r.valid ? "valid " : "invalid ") << r.value;
}

class SkillContentTest : public SkillTest {
 protected:
  template <class Content, class Controller>
  static Result Evaluate(Controller& controller, const Row& row, float lineValue = 10) {
    // With a line value of 10 a per-count result shows its steps directly: 20 is two steps, 0 is
    // none. Line and content end with the call, so only the plain result leaves it.
    const Line line(1, lineValue);
    const Content content(&controller, &line, row.Id(), &row);
    return {content.IsValidity(), content.Value()};
  }

  // Takes the row by value and returns it, so these helpers can be nested to fill several
  // conditions of one row without touching the caller's copy.
  static Row WithKnowledge(Row row, std::initializer_list<KnowledgeType> types) {
    row.d = KnowledgeBits(types);
    return row;
  }
  static Row WithComrades(Row row, std::initializer_list<ComradeType> types) {
    row.e = ComradeBits(types);
    return row;
  }
  static Row WithCategories(Row row, std::vector<SpecialMoveCategory> categories) {
    row.f = std::move(categories);
    return row;
  }
  static Row WithGuardians(Row row, std::vector<int32_t> ids) {
    row.j = std::move(ids);
    return row;
  }
};

TEST_F(SkillContentTest, HeroLevelAndHeroStatusLevel) {
  FakeHero hero;
  hero.heroLevel = 99;
  hero.stats[HeroStatusType::Attack].level = 5;
  Row stat = MakeRow(1, Q::HeroStatusLevel, 5);
  stat.i = HeroStatusType::Attack;
  Row missingStat = stat;
  missingStat.i = HeroStatusType::HitPoint;
  using C = HeroStatusRequestSkillContentT<FakeHero>;
  // Reaching the number is enough: 99 fails and 100 passes. A failed condition still reports the
  // line's 10, so the value alone does not tell whether it counts. The extra parentheses keep the
  // macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ((Evaluate<C>(hero, MakeRow(1, Q::HeroLevel, 100))), (Result{false, 10}));
  hero.heroLevel = 100;
  EXPECT_EQ((Evaluate<C>(hero, MakeRow(1, Q::HeroLevel, 100))), (Result{true, 10}));
  EXPECT_EQ((Evaluate<C>(hero, stat)), (Result{true, 10}));
  EXPECT_EQ((Evaluate<C>(hero, missingStat)), (Result{false, 10}));
}

TEST_F(SkillContentTest, KnowledgeCountsAndComradeConditions) {
  using K = KnowledgeType;
  using CT = ComradeType;
  // This id decodes to Fire knowledge, which is what lets Comrade1 meet the Fire equip request and
  // fail the one that also asks for Water.
  const Line fireKnowledge(301002, 1);
  FakeComrade comrade;
  comrade.counts = {{K::Fire, 5}, {K::Water, 5}, {K::Wind, 3}};
  comrade.comrades = {{CT::Comrade1, 10, {&fireKnowledge}}, {CT::Comrade2, 3, {}}};
  struct Case {
    const char* what;
    Row row;
    Result result;
  };
  // Most conditions come as a pair around the limit: 5 + 5 meets 10 and misses 11. Dark has no
  // entry and counts as zero, but a missing comrade is not one of level 0, so even a limit of 0
  // fails. Per-count rows stay valid with no full step and then give 0. A kind this class does not
  // read leaves the line valid and unchanged.
  const Case cases[] = {
      {"total reached", WithKnowledge(MakeRow(1, Q::KnowledgeTotalCount, 10), {K::Fire, K::Water}), {true, 10}},
      {"total short", WithKnowledge(MakeRow(1, Q::KnowledgeTotalCount, 11), {K::Fire, K::Water}), {false, 10}},
      {"each up to the least", WithKnowledge(MakeRow(1, Q::KnowledgeEachCountUpward, 3), {K::Fire, K::Wind}), {true, 10}},
      {"each one short", WithKnowledge(MakeRow(1, Q::KnowledgeEachCountUpward, 4), {K::Fire, K::Wind}), {false, 10}},
      {"exact match", WithKnowledge(MakeRow(1, Q::KnowledgeEachCountMatch, 5), {K::Fire, K::Water}), {true, 10}},
      {"3 is not exactly 2", WithKnowledge(MakeRow(1, Q::KnowledgeEachCountMatch, 2), {K::Wind}), {false, 10}},
      {"any one reaches", WithKnowledge(MakeRow(1, Q::KnowledgeAnyCount, 3), {K::Wind, K::Dark}), {true, 10}},
      {"none reaches", WithKnowledge(MakeRow(1, Q::KnowledgeAnyCount, 4), {K::Wind, K::Dark}), {false, 10}},
      // floor per type, then the sum: 5/3 and 5/3 are 1 + 1 steps
      {"per count", WithKnowledge(MakeRow(1, Q::KnowledgePerCount, 3), {K::Fire, K::Water}), {true, 20}},
      {"per count of no step", WithKnowledge(MakeRow(1, Q::KnowledgePerCount, 0), {K::Fire}), {true, 0}},
      {"per count below one step", WithKnowledge(MakeRow(1, Q::KnowledgePerCount, 6), {K::Fire}), {true, 0}},
      // steps past the integer range stop at its end
      {"per count of a tiny step", WithKnowledge(MakeRow(1, Q::KnowledgePerCount, 1e-30f), {K::Fire}),
       {true, 10.0f * 2147483647.0f}},
      {"comrade level", WithComrades(MakeRow(1, Q::ComradeLevel, 10), {CT::Comrade1}), {true, 10}},
      {"every comrade's level", WithComrades(MakeRow(1, Q::ComradeLevel, 5), {CT::Comrade1, CT::Comrade2}), {false, 10}},
      {"a comrade type without comrade", WithComrades(MakeRow(1, Q::ComradeLevel, 0), {CT::Comrade5}), {false, 10}},
      {"knowledge equipped",
       WithKnowledge(WithComrades(MakeRow(1, Q::ComradeEquip, 0), {CT::Comrade1}), {K::Fire}), {true, 10}},
      {"one kind not equipped",
       WithKnowledge(WithComrades(MakeRow(1, Q::ComradeEquip, 0), {CT::Comrade1}), {K::Fire, K::Water}), {false, 10}},
      {"comrade with nothing equipped",
       WithKnowledge(WithComrades(MakeRow(1, Q::ComradeEquip, 0), {CT::Comrade2}), {K::Fire}), {false, 10}},
      {"equip on a missing comrade", WithComrades(MakeRow(1, Q::ComradeEquip, 0), {CT::Comrade7}), {false, 10}},
      {"two comrades at level 3", MakeRow(1, Q::ComradeLevelCount, 2, 3), {true, 10}},
      {"only one at level 4", MakeRow(1, Q::ComradeLevelCount, 2, 4), {false, 10}},
      {"a kind the class does not read", MakeRow(1, Q::HeroLevel, 1000), {true, 10}},
  };
  for (const auto& c : cases)
    EXPECT_EQ((Evaluate<ComradeStatusRequestSkillContentT<FakeComrade>>(comrade, c.row)), c.result) << c.what;
}

TEST_F(SkillContentTest, CategoryCountsMoveLevelsAndEmptySlots) {
  using C = SpecialMoveCategory;
  FakeSpecialMove moves;
  moves.counts = {{C::Fire, 5}, {C::Sky, 5}};
  moves.moves = {{10}, {12}, {3}, {1}, {1}, {1}};
  // Only the first four of the six moves are equipped, which leaves 6 - 4 = 2 empty slots.
  for (int i = 0; i < 4; ++i) moves.equipped.push_back(&moves.moves[static_cast<size_t>(i)]);
  moves.possible = 6;
  struct Case {
    const char* what;
    Row row;
    Result result;
  };
  // Magic has no entry and counts as zero, so it fails a minimum of 1. A step of zero or below
  // gives no steps instead of a division, and the row stays valid with value 0. Levels 10 and 12
  // make two moves at level 10, one short of three.
  const Case cases[] = {
      {"total", WithCategories(MakeRow(1, Q::SpecialMoveCategoryTotalCount, 10), {C::Fire, C::Sky}), {true, 10}},
      {"total short", WithCategories(MakeRow(1, Q::SpecialMoveCategoryTotalCount, 11), {C::Fire, C::Sky}), {false, 10}},
      {"each", WithCategories(MakeRow(1, Q::SpecialMoveCategoryEachCountUpward, 5), {C::Fire, C::Sky}), {true, 10}},
      {"each with one empty",
       WithCategories(MakeRow(1, Q::SpecialMoveCategoryEachCountUpward, 1), {C::Fire, C::Magic}), {false, 10}},
      // the sum, then the floor: (5 + 5) / 3 is 3 steps
      {"per count", WithCategories(MakeRow(1, Q::SpecialMoveCategoryPerCount, 3), {C::Fire, C::Sky}), {true, 30}},
      {"per count below one step", WithCategories(MakeRow(1, Q::SpecialMoveCategoryPerCount, 6), {C::Fire}), {true, 0}},
      {"per count of a negative step", WithCategories(MakeRow(1, Q::SpecialMoveCategoryPerCount, -1), {C::Fire}),
       {true, 0}},
      {"two moves at level 10", MakeRow(1, Q::SpecialMoveLevelCount, 2, 10), {true, 10}},
      {"not three", MakeRow(1, Q::SpecialMoveLevelCount, 3, 10), {false, 10}},
      // 6 slots, 4 filled: one step of 2 empty slots
      {"empty slots", MakeRow(1, Q::EmptySpecialMoveCount, 2), {true, 10}},
      {"empty slots of no step", MakeRow(1, Q::EmptySpecialMoveCount, 0), {true, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ((Evaluate<SpecialMoveStatusRequestSkillContentT<FakeSpecialMove>>(moves, c.row)), c.result) << c.what;
  // With all six slots filled there are 0 empty ones: the value drops to 0, yet the content
  // remains valid.
  moves.equipped.push_back(&moves.moves[4]);
  moves.equipped.push_back(&moves.moves[5]);
  EXPECT_EQ((Evaluate<SpecialMoveStatusRequestSkillContentT<FakeSpecialMove>>(
                moves, MakeRow(1, Q::EmptySpecialMoveCount, 2))),
            (Result{true, 0}))
      << "every slot filled";
}

TEST_F(SkillContentTest, WeaponsAtALevel) {
  FakeWeapon weapons;
  // 7 and 9 reach level 7 while 5 does not, so a request for two passes and one for three fails.
  for (int level : {5, 7, 9}) weapons.items.push_back(std::make_unique<FakeLevel>(FakeLevel{level}));
  using C = WeaponStatusRequestSkillContentT<FakeWeapon>;
  EXPECT_EQ((Evaluate<C>(weapons, MakeRow(1, Q::WeaponLevelCount, 2, 7))), (Result{true, 10}));
  EXPECT_EQ((Evaluate<C>(weapons, MakeRow(1, Q::WeaponLevelCount, 3, 7))), (Result{false, 10}));
}

TEST_F(SkillContentTest, GuardianSupportSlotsAndSortie) {
  FakeGuardian guardians;
  guardians.main = 600001;
  guardians.subs = {600002, 600003};
  struct Case {
    const char* what;
    Row row;
    bool valid;
  };
  // Equip asks that all named guardians sit in support slots, and NotEquip that none does, so the
  // main guardian meets NotEquip. Sortie looks at the first id alone: 600001 in second place does
  // not help. An empty list fails because there is no first id.
  const Case cases[] = {
      {"both in support slots", WithGuardians(MakeRow(1, Q::GuardianEquip, 0), {600002, 600003}), true},
      {"the main one is no support", WithGuardians(MakeRow(1, Q::GuardianEquip, 0), {600001, 600002}), false},
      {"main or unequipped", WithGuardians(MakeRow(1, Q::GuardianNotEquip, 0), {600001, 600004}), true},
      {"one in support", WithGuardians(MakeRow(1, Q::GuardianNotEquip, 0), {600004, 600002}), false},
      {"the first is main", WithGuardians(MakeRow(1, Q::GuardianSortie, 0), {600001, 600002}), true},
      {"the first is support", WithGuardians(MakeRow(1, Q::GuardianSortie, 0), {600002, 600001}), false},
      {"no guardian named", MakeRow(1, Q::GuardianSortie, 0), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ((Evaluate<GuardianStatusRequestSkillContentT<FakeGuardian>>(guardians, c.row).valid), c.valid) << c.what;
}

TEST_F(SkillContentTest, AMultiOfAConditionAndAPerCountRow) {
  FakeHero hero;
  FakeComrade comrade;
  comrade.counts = {{KnowledgeType::Fire, 7}};
  const Row level = MakeRow(1, Q::HeroLevel, 100);
  const Row perCount = WithKnowledge(MakeRow(2, Q::KnowledgePerCount, 3), {KnowledgeType::Fire});
  const Line line(1, 10);
  using H = HeroStatusRequestSkillContentT<FakeHero>;
  using C = ComradeStatusRequestSkillContentT<FakeComrade>;
  const MultiRequestSkillContent multi(
      {std::make_shared<H>(&hero, &line, 1, &level), std::make_shared<C>(&comrade, &line, 2, &perCount)}, &line, 4);
  // Every part has to be valid: the per-count part already is, so at 99 the hero level alone holds
  // the whole back.
  hero.heroLevel = 99;
  EXPECT_FALSE(multi.IsValidity());
  hero.heroLevel = 100;
  EXPECT_TRUE(multi.IsValidity());
  // 7 knowledges by 3 are two steps: the per-count row adds the line's value once more.
  EXPECT_FLOAT_EQ(multi.SubContents()[1]->AddValue(), 10);
  // The line's 10 plus the 10 that the per-count part adds. The level condition contributes
  // nothing of its own, and AddValue is what lies above the line's value: 20 - 10.
  EXPECT_FLOAT_EQ(multi.Value(), 20);
  EXPECT_FLOAT_EQ(multi.AddValue(), 10);

  // The pointer's type chooses what is looked for. The multi answers for itself first and then for
  // its parts, and hands back the matching object through the reference.
  const MultiRequestSkillContent* self = nullptr;
  EXPECT_TRUE(multi.IsType(self));
  EXPECT_EQ(self, &multi);
  const C* sub = nullptr;
  EXPECT_TRUE(multi.IsType(sub));
  EXPECT_EQ(sub, multi.SubContents()[1].get());
  const GuardianStatusRequestSkillContentT<FakeGuardian>* none = nullptr;
  EXPECT_FALSE(multi.IsType(none));
}

TEST_F(SkillContentTest, ALineItsOwnerDoesNotGrantIsInvalidAndItsRequestIsNotEvaluated) {
  FakeHero hero;
  hero.heroLevel = 500;
  const Row level = MakeRow(1, Q::HeroLevel, 100);
  Line line(1, 10, 0, false);
  const HeroStatusRequestSkillContentT<FakeHero> content(&hero, &line, 1, &level);
  EXPECT_FALSE(content.IsValidity());
  // The line is asked before the request: as long as it is invalid, the hero's level is not even
  // read. Once it is valid, one query costs exactly one read.
  EXPECT_EQ(hero.reads, 0);
  line.SetValidity(true);
  EXPECT_TRUE(content.IsValidity());
  EXPECT_EQ(hero.reads, 1);
}

}  // namespace
}  // namespace skill_test
