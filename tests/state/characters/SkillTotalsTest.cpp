/*
 * Checks how skill lines become the totals the game asks for. Owners hold lines, a source totals
 * the owners marked as counting, and the main manager joins its sources into sums, rates and
 * per-member answers. A source keeps its own sum for each key, and most rates are then multiplied
 * across sources. Totals exist only after calculation has started, and they follow the events that
 * counted contents watch. Further tests cover the order of lists, the class of content made for
 * each request kind and the icon lookup.
 */
#include "state/characters/ArmorStatusController.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/TacticsStatusController.h"
#include "state/progression/ResearchDataController.h"
#include "state/characters/SkillFixture.h"

namespace skill_test {
namespace {

using T = Orvane::SkillType;
using Utility::NumeralEx;

// The multiplied rates come back as NumeralEx, which needs an explicit cast before the comparison
// macros can take it.
double D(const NumeralEx& n) { return static_cast<double>(n); }

class SkillTotalsTest : public SkillTest {
 protected:
  // The base fixture is set up first and the manager is then given the controllers, which has to
  // happen before a test makes sources or raises events.
  void SetUp() override {
    SkillTest::SetUp();
    main.Initialize(hero, comrade, weapon, armor, specialMove, tactics, research, guardian);
  }

  // A source holding the owners, each counted.
  SkillManager& Source(std::vector<Owner*> owners) {
    // The manager keeps the source it makes, so a test may drop the returned reference and the
    // source still counts.
    SkillManager& source = main.NewSkillManager();
    // A vector of Owner pointers does not convert to a vector of base pointers, so the pointers
    // are copied one by one through the iterator range.
    std::vector<ISkillParent*> parents(owners.begin(), owners.end());
    source.SetSkillData(parents);
    // Holding an owner is not enough: it adds to the totals only once its id is marked here.
    for (Owner* o : owners) source.AddSkillEquip(o->Id());
    return source;
  }
  // The order matters, because an update before StartCalculation neither totals nor notifies.
  void Start() {
    main.StartCalculation();
    main.SkillUpdate();
  }

  HeroStatusController hero;
  ComradeStatusController comrade;
  WeaponStatusController weapon;
  ArmorStatusController armor;
  SpecialMoveStatusController specialMove;
  TacticsStatusController tactics;
  ResearchDataController research;
  GuardianStatusController guardian;
  // Declared after the controllers, so it is destroyed before them and they still exist while it
  // is torn down.
  MainSkillManager main;
};

// Until the start, every query gives its neutral answer: 0 for a sum, 1 for a multiplied rate and
// false for presence. What was registered earlier is kept and counts as soon as calculation
// starts.
TEST_F(SkillTotalsTest, NothingCountsBeforeCalculationStarts) {
  Owner a(1);
  a.Add(1, 10);
  SkillManager& source = Source({&a});
  int raised = 0;
  source.OnSkillUpdateCallback += [&] { ++raised; };
  source.SkillUpdate();
  EXPECT_EQ(raised, 0);
  EXPECT_FLOAT_EQ(main.GetValue(T::AttackUp), 0);
  EXPECT_DOUBLE_EQ(D(main.GetMultiplRate(T::AttackUp)), 1);
  EXPECT_FALSE(main.IsContains(T::AttackUp));
  Start();
  EXPECT_FLOAT_EQ(main.GetValue(T::AttackUp), 10);
}

TEST_F(SkillTotalsTest, TwoSourcesAreSummedRatedAndMultipliedInRegistrationOrder) {
  Owner a(1), b(7);
  a.Add(1, 4);
  a.Add(1, 6);
  b.Add(1, 20);
  SkillManager& first = Source({&a});
  Source({&b});
  Start();
  EXPECT_FLOAT_EQ(main.GetValue(T::AttackUp), 30);
  EXPECT_FLOAT_EQ(main.GetParcent(T::AttackUp), 0.3f);
  EXPECT_FLOAT_EQ(main.GetRate(T::AttackUp), 1.3f);
  EXPECT_NEAR(D(main.GetMultiplRate(T::AttackUp)), 1.1 * 1.2, 1e-6);
  // One entry per source and not per line: the 4 and the 6 appear as a single 10.
  EXPECT_EQ(main.GetValues(T::AttackUp), (std::vector<float>{10, 20}));
  EXPECT_EQ(main.GetParcents(T::AttackUp), (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(main.GetRates(T::AttackUp), (std::vector<float>{1.1f, 1.2f}));
  // Contents are listed line by line, by source and then in the order the owner added them.
  const auto contents = main.GetContents(T::AttackUp);
  ASSERT_EQ(contents.size(), 3u);
  EXPECT_EQ(contents[0], a.SkillContentList()[0]);
  EXPECT_EQ(contents[1], a.SkillContentList()[1]);
  EXPECT_EQ(contents[2], b.SkillContentList()[0]);
  // The source is asked by plain number, and 1 is the value of AttackUp.
  EXPECT_EQ(first.GetContents(1).size(), 2u);
  // A key no source holds.
  EXPECT_FALSE(main.IsContains(T::HitPointUp));
  EXPECT_FLOAT_EQ(main.GetValue(T::HitPointUp), 0);
  EXPECT_FLOAT_EQ(main.GetRate(T::HitPointUp), 1);
  EXPECT_DOUBLE_EQ(D(main.GetMultiplRate(T::HitPointUp)), 1);
  EXPECT_TRUE(main.GetValues(T::HitPointUp).empty());
  EXPECT_TRUE(main.GetContents(T::HitPointUp).empty());
  // An owner that stops counting leaves the totals at the next re-total.
  first.RemoveSkillEquip(1);
  first.SkillUpdate();
  EXPECT_FLOAT_EQ(main.GetValue(T::AttackUp), 20);
}

// Lines of a chained owner are grouped by skill number. A group counts its valid lines, and one
// invalid line in it stops the chain after that group.
TEST_F(SkillTotalsTest, AChainedOwnerStopsAfterTheFirstNumberWithAnInvalidLine) {
  struct Case {
    const char* what;
    std::vector<std::tuple<int32_t, bool>> lines;  // skill number, valid; every line AttackUp 1
    float total;
  };
  // Each valid line is worth 1, so the total is the number of lines counted. In the last case
  // number 2 occurs first and gathers both of its lines, also the one after number 1, for a total
  // of 2; then number 1 fails and number 3 is never reached.
  const Case cases[] = {
      {"all valid", {{1, true}, {2, true}, {2, true}, {3, true}}, 4},
      {"the first number fails", {{1, false}, {2, true}, {3, true}}, 0},
      // the second number counts its valid line, the third is not reached
      {"the second number fails", {{1, true}, {2, true}, {2, false}, {3, true}}, 2},
      // numbers in the order they first occur
      {"numbers out of order", {{2, true}, {1, false}, {2, true}, {3, true}}, 2},
  };
  for (const auto& c : cases) {
    // A manager of its own for each case, because sources made on a shared one would add up from
    // case to case.
    MainSkillManager fresh;
    fresh.Initialize(hero, comrade, weapon, armor, specialMove, tactics, research, guardian);
    // The second argument makes the owner chained; with the default, an invalid line would not
    // hold back the later numbers.
    Owner tactic(1, true);
    for (const auto& [number, valid] : c.lines) tactic.Add(1, 1, 0, valid, number);
    SkillManager& source = fresh.NewSkillManager();
    source.SetSkillData(tactic);
    source.SetSkillEquip({1});
    fresh.StartCalculation();
    fresh.SkillUpdate();
    EXPECT_FLOAT_EQ(fresh.GetValue(T::AttackUp), c.total) << c.what;
  }
}

// One test for all families, with the lines spread over two sources so that each family shows how
// it joins them: most multiply, while additions and weapon rates add.
TEST_F(SkillTotalsTest, FamiliesAreKeyedByTheirMemberAndAnsweredByTheirQueries) {
  Owner a(1), b(2);
  a.Add(101005, 10);   // damage of move 400005
  b.Add(101005, 20);
  a.Add(104005, -10);  // its cool time
  a.Add(103005, 2);    // its addition, summed
  b.Add(103005, 3);
  a.Add(105005, 50);   // its transform
  a.Add(107004, 7);    // reinforce-4 of 400004
  a.Add(401001, 10);   // weapon 100001, additive over sources
  b.Add(401001, 20);
  a.Add(501001, 5);
  a.Add(502001, 6);
  a.Add(503001, 7);
  a.Add(301002, 10);   // knowledge Fire
  a.Add(302002, 4);
  a.Add(302003, 6);
  a.Add(203003, 0);    // grants Fire, then Sky
  b.Add(203004, 0);
  a.Add(1105, 30);     // legend moves
  a.Add(6002, 20);     // slot index 1
  a.Add(6106, -10);    // cool time of slot index 5
  Source({&a});
  Source({&b});
  Start();
  const auto move5 = static_cast<SpecialMoveType>(400005);
  EXPECT_NEAR(D(main.GetSpecialMoveDamageUpValue(move5)), 1.1 * 1.2, 1e-6);
  EXPECT_NEAR(D(main.GetSpecialMoveCoolTimeRate(move5)), 0.9, 1e-6);
  EXPECT_FLOAT_EQ(main.GetSpecialMoveAdditionValue(move5), 5);
  // Starts at a value no answer has, which shows that the query writes it in both outcomes: 0.5
  // when the move transforms and 0 when it does not.
  float rate = -1;
  EXPECT_TRUE(main.IsSpecialMoveTransform(move5, rate));
  EXPECT_FLOAT_EQ(rate, 0.5f);
  EXPECT_FALSE(main.IsSpecialMoveTransform(static_cast<SpecialMoveType>(400006), rate));
  EXPECT_FLOAT_EQ(rate, 0);
  float value = -1;
  EXPECT_TRUE(main.IsSpecialMoveReinforce4(static_cast<SpecialMoveType>(400004), value));
  EXPECT_FLOAT_EQ(value, 7);
  // Weapon lines add across sources: 10 + 20 gives 1.3, where multiplying would give 1.32.
  EXPECT_NEAR(D(main.GetWeaponAttackUpValue(100001)), 1.3, 1e-6);
  EXPECT_DOUBLE_EQ(D(main.GetWeaponAttackUpValue(100002)), 1);
  EXPECT_NEAR(D(main.GetGuardianDamageAttackUpValue(600001)), 1.05, 1e-6);
  EXPECT_NEAR(D(main.GetGuardianStatusAttackUpValue(600001)), 1.06, 1e-6);
  EXPECT_NEAR(D(main.GetGuardianStatusHpUpValue(600001)), 1.07, 1e-6);
  using K = KnowledgeType;
  EXPECT_NEAR(D(main.GetKnowledgeEquipDamageUp({K::Fire, K::Fire, K::Water})), 1.1, 1e-6);  // each kind once
  // The speed query gives a fraction and not a rate: Fire's 4 and Water's 6 make 10 percent, or
  // 0.1, with the second Fire ignored.
  EXPECT_FLOAT_EQ(main.GetKnowledgeEquipSpeedUp({K::Fire, K::Water, K::Fire}), 0.1f);
  EXPECT_EQ(main.GetSpecialMoveCategoryGrantList(),
            (std::vector<SpecialMoveCategory>{SpecialMoveCategory::Fire, SpecialMoveCategory::Sky}));
  EXPECT_NEAR(D(main.GetRaritySpecialMoveDamageUpRate(RarityType::Legend)), 1.3, 1e-6);
  EXPECT_DOUBLE_EQ(D(main.GetRaritySpecialMoveDamageUpRate(RarityType::None)), 1);
  // Slot indexes count from 0, so type 6002 is index 1 and 6106 is index 5. The indexes 6 and -1
  // give the neutral rate 1.
  EXPECT_NEAR(D(main.GetSlotSpecialMoveDamageUpRate(1)), 1.2, 1e-6);
  EXPECT_DOUBLE_EQ(D(main.GetSlotSpecialMoveDamageUpRate(6)), 1);
  EXPECT_DOUBLE_EQ(D(main.GetSlotSpecialMoveDamageUpRate(-1)), 1);
  EXPECT_NEAR(D(main.GetSlotSpecialMoveCoolTimeRate(5)), 0.9, 1e-6);
  EXPECT_EQ(MainSkillManager::GetRarity(T::EpicSpecialMoveRandomInvocation), RarityType::Epic);
  EXPECT_EQ(MainSkillManager::GetRarity(T::AttackUp), RarityType::None);
}

// The list is ordered by move number first, then by source, and within a source by kind. The order
// in which lines were added plays no part.
TEST_F(SkillTotalsTest, InvocationListsGoByMoveThenSourceThenKind) {
  Owner a(1), b(2);
  a.Add(106007, 1);  // comrade-attack invocation of 400007
  a.Add(102007, 1);  // cool-time invocation of 400007
  b.Add(102007, 2);
  b.Add(102002, 3);  // 400002 comes first
  a.Add(1005, 1);    // legend random invocation
  b.Add(1001, 1);    // common
  Source({&a});
  Source({&b});
  Start();
  // Folds type and move back into one skill id so that a list can be compared at a glance: 102000
  // + 400007 - 400000 = 102007.
  auto ids = [](const MainSkillManager::ContentList& list) {
    std::vector<std::pair<int32_t, float>> out;
    for (const auto& c : list)
      out.emplace_back(static_cast<int32_t>(c->GetSkillType()) + static_cast<int32_t>(c->SkillSpecialMove()) - 400000,
                       c->Value());
    return out;
  };
  // Move 400002 leads although it sits in the second source. For 400007 the first source gives its
  // cool-time kind before its comrade-attack kind, and the second source follows.
  const std::vector<std::pair<int32_t, float>> invocations = {
      {102002, 3}, {102007, 1}, {106007, 1}, {102007, 2}};
  EXPECT_EQ(ids(main.GetSpecialMoveInvocationList()), invocations);
  const auto random = main.GetRandomSpecialMoveInvocationList();
  ASSERT_EQ(random.size(), 2u);
  // Random invocations go by kind before source, so the common one comes first although the legend
  // one is in the first source.
  EXPECT_EQ(random[0]->GetSkillType(), T::CommonSpecialMoveRandomInvocation);
  EXPECT_EQ(random[1]->GetSkillType(), T::LegendSpecialMoveRandomInvocation);
}

// Each category multiplies its own rate by one factor for every equipped move up to its count.
// Three Fire moves give 2 x 8 x 16 x 32 = 8192, one Sky move gives 4 x 8 = 32, and together they
// give 262144.
TEST_F(SkillTotalsTest, CategoryDamageUpMultipliesEachCategoryWithItsEquippedCountFactors) {
  // Each factor a distinct power of two above 1, so the product tells which factors were used.
  Owner a(1);
  a.Add(201003, 100);  // Fire: x2
  a.Add(201004, 300);  // Sky: x4
  a.Add(6201, 700);    // one equipped: x8
  a.Add(6202, 1500);   // two: x16
  a.Add(6203, 3100);   // three: x32
  a.Add(6204, 6300);   // four: x64
  a.Add(202003, -50);  // Fire cool time: x0.5
  Source({&a});
  Start();
  specialMove.SetCategoryCount(SpecialMoveCategory::Fire, 3);
  specialMove.SetCategoryCount(SpecialMoveCategory::Sky, 1);
  using C = SpecialMoveCategory;
  // R(201003) R(6201) R(6202) R(6203) x R(201004) R(6201)
  EXPECT_DOUBLE_EQ(D(main.GetSpecialMoveCategoryDamageUpValue({C::Fire, C::Sky})), 2.0 * 8 * 16 * 32 * 4 * 8);
  // A repeated category counts again; one without equipped moves adds only its own rate.
  EXPECT_DOUBLE_EQ(D(main.GetSpecialMoveCategoryDamageUpValue({C::Sky, C::Sky, C::Magic})), 4.0 * 8 * 4 * 8);
  // Cool time takes only the category's own rate; the factors for equipped counts are not applied,
  // and Sky, without a cool-time line, adds a factor of 1.
  EXPECT_DOUBLE_EQ(D(main.GetSpecialMoveCategoryCoolTimeRate({C::Fire, C::Sky})), 0.5);
  specialMove.SetCategoryCount(C::Fire, 9);  // at most six count factors
  // 12700 percent makes the factor 1 + 127 = 128, and 25500 percent makes 256, which completes the
  // six factors.
  a.Add(6205, 12700);
  a.Add(6206, 25500);
  // The new lines reach the source only when the owner is set again and the source is updated. The
  // owner's mark survives this, so it need not be marked a second time.
  main.SkillManagerList()[0]->SetSkillData(a);
  main.SkillManagerList()[0]->SkillUpdate();
  // Big numbers keep nine significant digits.
  const double six = 2.0 * 8 * 16 * 32 * 64 * 128 * 256;
  // The product is 17179869184, eleven digits long, so the tolerance is relative to its size.
  EXPECT_NEAR(D(main.GetSpecialMoveCategoryDamageUpValue({C::Fire})), six, six * 1e-8);
}

// A change watched by any counted content makes all sources total again, yet the main manager
// notifies its listeners once.
TEST_F(SkillTotalsTest, AWatchedChangeReTotalsEverySourceOnceAndNotifiesOnce) {
  // A required level of 0 is already met by the fresh hero, so the content counts and therefore
  // watches the level.
  SetRows({MakeRow(1, SkillRequestType::HeroLevel, 0)});
  Owner a(1), b(2);
  a.Add(1, 10, 1);  // watches the hero level
  b.Add(5001, 5);   // watches the assault level
  SkillManager& first = Source({&a});
  SkillManager& second = Source({&b});
  Start();
  int firstTotals = 0, secondTotals = 0, notified = 0;
  first.OnSkillUpdateCallback += [&] { ++firstTotals; };
  second.OnSkillUpdateCallback += [&] { ++secondTotals; };
  main.OnSkillUpdateCallback += [&] { ++notified; };
  struct Case {
    const char* what;
    std::function<void()> raise;
    bool reTotals;
  };
  // The rows marked false raise events that neither owner's lines depend on. They guard against a
  // manager that totals again on every event.
  const Case cases[] = {
      {"hero level", [&] { hero.OnHeroLevelUpCallback.Invoke(); }, true},
      {"assault level", [&] { weapon.OnItemPointLevelUp.Invoke(); }, true},
      {"category change (every counted content watches it)", [&] { specialMove.OnChangeSpecialMoveCategory.Invoke(); },
       true},
      {"research level of the moves", [&] { specialMove.OnResearchLevelUp.Invoke(); }, true},
      {"hero stat level", [&] { hero.OnLevelUpCallback.Invoke(1); }, false},
      {"heart level", [&] { armor.OnItemPointLevelUp.Invoke(); }, false},
      {"comrade level",
       [&] {
         const Data::ComradeStatusMasterData row;
         const ComradeStatusData one(row, Data::ComradeStatusSaveData{}, nullptr);
         comrade.OnComradeLevelUp.Invoke(one);
       },
       false},
      {"knowledge", [&] { comrade.OnChangeKnowledge.Invoke(); }, false},
      {"guardian equipment", [&] { guardian.OnChangeEquipment.Invoke(); }, false},
      {"lab level", [&] { research.OnResearchPointLevelUp.Invoke(); }, false},
      {"tactics level", [&] { tactics.OnLevelUp.Invoke(1); }, false},
  };
  for (const auto& c : cases) {
    // Cleared before each event so that the counts belong to that event alone.
    firstTotals = secondTotals = notified = 0;
    c.raise();
    const int once = c.reTotals ? 1 : 0;
    EXPECT_EQ(firstTotals, once) << c.what;
    // Checked for both sources, since the one without the watching content has to be totalled
    // again too.
    EXPECT_EQ(secondTotals, once) << c.what;
    EXPECT_EQ(notified, once) << c.what;
  }
}

// Only a content that counts registers for its event, so raising the event for an unmet request
// changes nothing and notifies nobody.
TEST_F(SkillTotalsTest, AnInvalidContentRegistersNothingUntilItCounts) {
  SetRows({MakeRow(1, SkillRequestType::HeroLevel, 1)});
  Owner a(1);
  a.Add(1, 10, 1);  // the hero is at level 0: not met
  Source({&a});
  Start();
  int notified = 0;
  main.OnSkillUpdateCallback += [&] { ++notified; };
  // The same event notifies once in the test above, where the required level is 0; here it is 1.
  hero.OnHeroLevelUpCallback.Invoke();
  EXPECT_EQ(notified, 0);
  EXPECT_FALSE(main.IsContains(T::AttackUp));
}

// A source updated on its own must refresh the main totals before listeners hear of it, since they
// read them inside the callback.
TEST_F(SkillTotalsTest, ASourceReTotallingAloneNotifiesAtOnce) {
  Owner a(1);
  a.Add(1, 10);
  SkillManager& source = Source({});
  // The source now holds the owner but has not marked it, so even a full update leaves AttackUp
  // absent.
  source.SetSkillData(a);
  Start();
  EXPECT_FALSE(main.IsContains(T::AttackUp));
  int notified = 0;
  main.OnSkillUpdateCallback += [&] {
    ++notified;
    EXPECT_FLOAT_EQ(main.GetValue(T::AttackUp), 10);  // the unions are fresh for listeners
  };
  source.SetSkillEquip({1});
  EXPECT_EQ(notified, 0);  // marking owners does not re-total
  source.SkillUpdate();
  EXPECT_EQ(notified, 1);
  // A full re-total notifies once, not once per source.
  notified = 0;
  main.SkillUpdate();
  EXPECT_EQ(notified, 1);
}

// The request's kind decides the content class and with it which controller's state the content is
// checked against.
TEST_F(SkillTotalsTest, ContentsAreMadeByTheKindOfTheirRow) {
  using Q = SkillRequestType;
  std::vector<Row> rows;
  // Row ids run one ahead of the kinds, so kind 0 has id 1. Id 0 is left free because it stands
  // for a line without a request.
  for (int k = 0; k <= 19; ++k) rows.push_back(MakeRow(k + 1, static_cast<Q>(k), 0));
  Row multi = MakeRow(100, Q::MultiRequest, 0);
  // Row 2 is kind 1 and row 18 is kind 17, so the two parts must come out as a hero and a guardian
  // content, in that order.
  multi.g = {2, 18};
  rows.push_back(multi);
  Row nested = MakeRow(101, Q::MultiRequest, 0);
  nested.g = {100};
  rows.push_back(nested);
  SetRows(rows);
  enum Kind { Plain, Hero, Comrade, Move, Weapon, Guardian, Multi };
  // The dynamic cast finds the class, and the IsType overload chosen by the pointer's type has to
  // agree. If it does not, the answer is Plain and the comparison with the expected kind fails.
  auto kindOf = [](const SkillContent& c) {
    const HeroStatusRequestSkillContent* h;
    const ComradeStatusRequestSkillContent* co;
    const SpecialMoveStatusRequestSkillContent* m;
    const WeaponStatusRequestSkillContent* w;
    const GuardianStatusRequestSkillContent* g;
    if (dynamic_cast<const MultiRequestSkillContent*>(&c)) return Multi;
    if (dynamic_cast<const HeroStatusRequestSkillContent*>(&c)) return c.IsType(h) ? Hero : Plain;
    if (dynamic_cast<const ComradeStatusRequestSkillContent*>(&c)) return c.IsType(co) ? Comrade : Plain;
    if (dynamic_cast<const SpecialMoveStatusRequestSkillContent*>(&c)) return c.IsType(m) ? Move : Plain;
    if (dynamic_cast<const WeaponStatusRequestSkillContent*>(&c)) return c.IsType(w) ? Weapon : Plain;
    if (dynamic_cast<const GuardianStatusRequestSkillContent*>(&c)) return c.IsType(g) ? Guardian : Plain;
    return Plain;
  };
  // request kinds 0 to 19 (row ids 1 to 20)
  const Kind expected[] = {Plain,   Hero,    Comrade, Comrade, Comrade, Comrade, Comrade,
                           Move,    Move,    Move,    Hero,    Comrade, Move,    Comrade,
                           Weapon,  Move,    Comrade, Guardian, Guardian, Guardian};
  for (int k = 0; k <= 19; ++k) {
    const Line line(1, 10, k + 1);
    const auto content = main.GetSkillContent(line, line.MainSkillRequestData());
    EXPECT_EQ(kindOf(*content), expected[k]) << "kind " << k;
    // A content takes the id of its request row, not the number of its kind.
    EXPECT_EQ(content->Id, k + 1);
  }
  const Line line(1, 10, 100);
  const auto content = main.GetSkillContent(line, line.MainSkillRequestData());
  ASSERT_EQ(kindOf(*content), Multi);
  const auto subs = content->SubContents();
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(kindOf(*subs[0]), Hero);
  EXPECT_EQ(kindOf(*subs[1]), Guardian);
  EXPECT_EQ(subs[1]->Id, 18);
  // A multi listing a multi does not recurse: the inner one is no condition.
  const Line outer(1, 10, 101);
  const auto outerContent = main.GetSkillContent(outer, outer.MainSkillRequestData());
  ASSERT_EQ(outerContent->SubContents().size(), 1u);
  EXPECT_EQ(kindOf(*outerContent->SubContents()[0]), Plain);
  // The inner multi request becomes a plain content without a condition, so the outer one holds
  // even though nothing was checked for rows 2 and 18.
  EXPECT_TRUE(outerContent->IsValidity());
}

// The number is padded to six digits for the asset name: 7 becomes IconSkill_000007 and 2001
// becomes IconSkill_002001.
TEST_F(SkillTotalsTest, SkillIconsAreLookedUpOncePerIdPresentOrAbsent) {
  std::vector<std::string> asked;
  auto icon = std::make_shared<MainSkillManager::Sprite>("Assets/AssetBundle/IconSkill/IconSkill_000007.png", "");
  main.SetIconSource([&](const std::string& name) {
    asked.push_back(name);
    return name == "IconSkill_000007" ? icon : nullptr;
  });
  EXPECT_EQ(main.GetSkillIcon(7), icon);
  EXPECT_EQ(main.GetSkillIcon(7), icon);
  EXPECT_EQ(main.GetSkillIcon(2001), nullptr);
  EXPECT_EQ(main.GetSkillIcon(2001), nullptr);
  // Four queries lead to two lookups. The missing icon is remembered as well, so an absent asset
  // is not searched for at each query.
  EXPECT_EQ(asked, (std::vector<std::string>{"IconSkill_000007", "IconSkill_002001"}));
}

}  // namespace
}  // namespace skill_test
