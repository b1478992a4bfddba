// Values the rows compute from what they store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "MasterTestUtil.h"
#include "store/master/MasterDataManager.h"
#include "store/master/MasterText.h"
#include "terms/ScriptLocalization.h"

using namespace Orvane;
using namespace Orvane::Data;

namespace {

// Checks the values that master rows derive from their stored fields: drop rate tables, shares,
// bit sets, skill ids, dungeon values and localized names. Rows are parsed from short JSON texts
// or filled field by field, then read through their accessors. Several rows decode on the first
// read and keep the result, so those tests use a fresh row per case and change the source field
// afterwards to show it. The name tests put their own text source behind the rows, while the hero
// stat test uses the packaged terms. Weights fills b to h from Common up to God.
GachaEmissionRateMasterData Weights(float c, float u, float r, float e, float l, float ul, float g) {
  GachaEmissionRateMasterData row;
  row.b = c, row.c = u, row.d = r, row.e = e, row.f = l, row.g = ul, row.h = g;
  return row;
}

using Table = std::map<RarityType, float>;

TEST(LotteryRows, CumulativeTablesWithAndWithoutExclusions) {
  const auto row = Weights(50, 30, 15, 5, 0, 0, 0);
  struct Case {
    std::vector<RarityType> excluded;
    Table expected;
  };
  // The table adds up from God down to Common, and None holds the final sum: Epic 5, Rare 5 + 15 =
  // 20, Uncommon 20 + 30 = 50, Common 50 + 50 = 100. An excluded rarity loses its entry and its
  // weight, so without Rare the sums go 5, 35, 85. With all seven excluded the table is empty and
  // lacks even None.
  const Case cases[] = {
      {{},
       {{RarityType::God, 0}, {RarityType::Ultimate, 0}, {RarityType::Legend, 0}, {RarityType::Epic, 5},
        {RarityType::Rare, 20}, {RarityType::Uncommon, 50}, {RarityType::Common, 100}, {RarityType::None, 100}}},
      {{RarityType::Rare},
       {{RarityType::God, 0}, {RarityType::Ultimate, 0}, {RarityType::Legend, 0}, {RarityType::Epic, 5},
        {RarityType::Uncommon, 35}, {RarityType::Common, 85}, {RarityType::None, 85}}},
      // None and repeats in the exclusion list change nothing.
      {{RarityType::None, RarityType::Rare, RarityType::Rare},
       {{RarityType::God, 0}, {RarityType::Ultimate, 0}, {RarityType::Legend, 0}, {RarityType::Epic, 5},
        {RarityType::Uncommon, 35}, {RarityType::Common, 85}, {RarityType::None, 85}}},
      {{RarityType::Common, RarityType::Uncommon, RarityType::Rare, RarityType::Epic, RarityType::Legend,
        RarityType::Ultimate, RarityType::God},
       {}},
      {{RarityType::God, RarityType::Common},
       {{RarityType::Ultimate, 0}, {RarityType::Legend, 0}, {RarityType::Epic, 5}, {RarityType::Rare, 20},
        {RarityType::Uncommon, 50}, {RarityType::None, 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.excluded.size());
    EXPECT_EQ(row.GetRateList(c.excluded), c.expected);
  }
  EXPECT_FLOAT_EQ(row.TotalRate(), 100);
  // None, and a number beyond the seven rarities such as 8, answer with the total and not with
  // zero.
  EXPECT_FLOAT_EQ(row.GetRate(RarityType::None), 100);
  EXPECT_FLOAT_EQ(row.GetRate(static_cast<RarityType>(8)), 100);
  EXPECT_FLOAT_EQ(row.GetRate(RarityType::Rare), 15);

  const auto zero = Weights(0, 0, 0, 0, 0, 0, 0);
  const auto zeroTable = zero.GetRateList();
  // Zero weights keep their entries: seven rarities and None, all at 0. Only an exclusion removes
  // one.
  EXPECT_EQ(zeroTable.size(), 8u);
  for (const auto& [rarity, value] : zeroTable) EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(zero.TotalRate(), 0.0f);
}

TEST(LotteryRows, TableAddsFromTheTopTotalFromTheBottom) {
  // In float, 1e8 + 3 + 3 depends on the order: from the bottom the small weights
  // add up first and survive, from the top each is lost.
  const auto row = Weights(3, 3, 0, 0, 0, 0, 1e8f);
  // Floats near 1e8 are 8 apart. From the top, 1e8 + 3 rounds back to 1e8 both times, giving
  // 100000000; from the bottom, 3 + 3 = 6 is added in one step and 1e8 + 6 rounds up to 100000008.
  const auto table = row.GetRateList();
  // Repeats the table's additions one by one from God to Common, because the rounding depends on
  // each step.
  float top = 1e8f;
  top += 0.0f;
  top += 0.0f;
  top += 0.0f;
  top += 0.0f;
  top += 3.0f;
  top += 3.0f;
  float bottom = 3.0f;
  bottom += 3.0f;
  bottom += 0.0f;
  bottom += 0.0f;
  bottom += 0.0f;
  bottom += 0.0f;
  bottom += 1e8f;
  // If both orders gave the same sum, the two checks below could not tell them apart.
  ASSERT_NE(top, bottom);
  EXPECT_EQ(table.at(RarityType::None), top);
  EXPECT_EQ(row.TotalRate(), bottom);
  // None repeats the last running sum and is not a total worked out separately, which would differ
  // here.
  EXPECT_EQ(table.at(RarityType::Common), table.at(RarityType::None));
}

TEST(LotteryRows, EveryRateRowSuppliesItsOwnKeys) {
  auto gacha = ParseRow<GachaEmissionRateMasterData>(R"({"a":1,"b":1,"c":2,"d":3,"e":4,"f":5,"g":6,"h":7,"i":-1})");
  auto challenge = ParseRow<ChallengeDungeonRewardRateMasterData>(R"({"a":1,"b":1,"c":2,"d":3,"e":4,"f":5,"g":6,"h":7,"i":9})");
  // The stage row keeps its rates under aa to ag. Its b is set to 100, so reading the key that the
  // other two rows use for Common would show at once.
  auto stage = ParseRow<StageStatusMasterData>(R"({"a":1,"aa":1,"ab":2,"ac":3,"ad":4,"ae":5,"af":6,"ag":7,"b":100})");
  for (const ILotteryData* row : std::initializer_list<const ILotteryData*>{&gacha, &challenge, &stage}) {
    // The weights equal the rarity numbers, 1 for Common up to 7 for God, so a swapped key gives a
    // wrong rate; together they make 28.
    for (int r = 1; r <= 7; ++r) EXPECT_FLOAT_EQ(row->GetRate(static_cast<RarityType>(r)), static_cast<float>(r));
    EXPECT_FLOAT_EQ(row->TotalRate(), 28);
  }
  // An i of -1 marks the highest level, while 0 does not.
  EXPECT_TRUE(gacha.IsLevelMax());
  EXPECT_FALSE(ParseRow<GachaEmissionRateMasterData>(R"({"i":0})").IsLevelMax());
}

TEST(SacredBoxRows, RatesAreSharesOfTheTotalAndAZeroTotalGivesZero) {
  // The shares use b to h only: 60 + 25 + 10 + 4 + 1 = 100, so Common is 60 / 100 and Epic 4 /
  // 100. Counting a or i as well would shift every share.
  auto drop = ParseRow<SacredBoxDropMasterData>(R"({"a":10,"b":60,"c":25,"d":10,"e":4,"f":1,"g":0,"h":0,"i":3})");
  EXPECT_FLOAT_EQ(drop.TotalValue(), 100);
  EXPECT_FLOAT_EQ(drop.CommonRate(), 0.6f);
  EXPECT_FLOAT_EQ(drop.EpicRate(), 0.04f);
  EXPECT_EQ(drop.NeverGottenRarity(), RarityType::Rare);
  auto adjust = ParseRow<SacredBoxAdjustMasterData>(R"({"a":2,"b":1,"c":1,"d":1,"e":1,"f":1,"g":1,"h":2})");
  // Six weights of 1 and a God weight of 2 make 8, and 2 / 8 = 0.25.
  EXPECT_FLOAT_EQ(adjust.GodRate(), 0.25f);
  // The weights absent from the text count as zero. Dividing 0 by 0 would give NaN, so the row has
  // to answer 0 for a zero total.
  const auto zero = ParseRow<SacredBoxAdjustMasterData>(R"({"a":1})");
  EXPECT_EQ(zero.CommonRate(), 0.0f);
  EXPECT_FALSE(std::isnan(zero.GodRate()));
}

TEST(SkillRequestRows, BitSetsDecode) {
  struct Case {
    int d;
    int e;
    std::vector<KnowledgeType> knowledge;
    std::vector<ComradeType> comrades;
  };
  // Knowledge starts at bit 0, so 0b101 is Innocence and Water. Comrades start at bit 1, so 0b110
  // is Comrade1 and Comrade2, and an e of 1 names nobody. Bits past the last entry are ignored:
  // bit 6 in d and bit 13 in e add nothing in the third case.
  const Case cases[] = {
      {0b101, 0b110, {KnowledgeType::Innocence, KnowledgeType::Water}, {ComradeType::Comrade1, ComradeType::Comrade2}},
      {0, 1, {}, {}},
      {0b1100000 | 0b100000, (1 << 12) | (1 << 13), {KnowledgeType::Dark}, {ComradeType::Comrade12}},
      {0b111111, 0b1111111111110,
       {KnowledgeType::Innocence, KnowledgeType::Fire, KnowledgeType::Water, KnowledgeType::Wind, KnowledgeType::Light,
        KnowledgeType::Dark},
       {ComradeType::Comrade1, ComradeType::Comrade2, ComradeType::Comrade3, ComradeType::Comrade4, ComradeType::Comrade5,
        ComradeType::Comrade6, ComradeType::Comrade7, ComradeType::Comrade8, ComradeType::Comrade9,
        ComradeType::Comrade10, ComradeType::Comrade11, ComradeType::Comrade12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    SkillRequestMasterData row;
    row.d = c.d;
    row.e = c.e;
    EXPECT_EQ(row.KnowledgeTypeList(), c.knowledge);
    EXPECT_EQ(row.ComradeIdList(), c.comrades);
    // Built once: a later change of the stored bits does not reach the list.
    row.d = 0;
    EXPECT_EQ(row.KnowledgeTypeList(), c.knowledge);
  }
}

TEST(SkillRows, SkillIdsDecodeOnceThroughTheGameConstants) {
  struct Case {
    int id;
    SkillType type;
    int statusId;
    SpecialMoveType move;
    SpecialMoveCategory category;
    KnowledgeType knowledge;
  };
  // Small ids name a skill type directly, and larger ones also carry a target in their last
  // digits: 301004 gives Wind, 401012 gives status id 100012 and 503001 gives 600001. An id with
  // no match, such as 37 or 202009, decodes to None throughout. Where no status is named, the
  // status id is 100000.
  const Case cases[] = {
      {4, SkillType::AttackSpeedUp, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {37, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {101005, SkillType::SpecialMoveDamageUp, 100000, SpecialMoveType::LaserBeam, SpecialMoveCategory::None,
       KnowledgeType::None},
      {202003, SkillType::SpecialMoveCategoryCoolTime, 100000, SpecialMoveType::None, SpecialMoveCategory::Fire,
       KnowledgeType::None},
      {202009, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {301004, SkillType::KnowledgeEquipDamageUp, 100000, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::Wind},
      {401012, SkillType::WeaponReinforce, 100012, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {503001, SkillType::GuardianStatusHpUp, 600001, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Has to be a new row for each id, since a decoded row ignores later changes to c.
    CollectionMasterData row;
    row.c = c.id;
    EXPECT_EQ(row.Skill(), c.type);
    EXPECT_EQ(row.StatusId(), c.statusId);
    EXPECT_EQ(row.SkillSpecialMove(), c.move);
    EXPECT_EQ(row.SkillSpecialMoveCategory(), c.category);
    EXPECT_EQ(row.SkillKnowledge(), c.knowledge);
    row.c = 1;
    EXPECT_EQ(row.Skill(), c.type) << "decoded once";
  }
  // Each skill row names its own key as the skill id.
  EXPECT_EQ(ParseRow<KizunaBoostMasterData>(R"({"a":1,"b":4})").Skill(), SkillType::AttackSpeedUp);
  EXPECT_EQ(ParseRow<TrainingMasterData>(R"({"a":4,"b":4})").Skill(), SkillType::AttackSpeedUp);
  EXPECT_EQ(ParseRow<RankingBattleMasterData>(R"({"a":4,"i":4})").Skill(), SkillType::AttackSpeedUp);
  EXPECT_EQ(ParseRow<GuardianSkillMasterData>(R"({"a":4,"d":1})").Skill(), SkillType::AttackSpeedUp);
}

TEST(DecodedValues, ConversionsAndPickers) {
  // A stored -1 stands for no limit and becomes the largest int. Other values pass through
  // unchanged, even the negative -2.
  for (auto [stored, expected] : std::initializer_list<std::pair<int, int>>{{-1, 2147483647}, {0, 0}, {-2, -2}, {500, 500}}) {
    LevelUpStatusMasterData row;
    row.d = stored;
    EXPECT_EQ(row.MaxLevel(), expected) << stored;
  }

  // Nearly all the numbers differ, so a getter that reads the wrong key returns a value belonging
  // to another dungeon.
  auto lv = ParseRow<DungeonLevelMasterData>(R"({"a":1,"b":2,"d":4,"e":0.5,"f":6,"g":7,"h":1.5,"i":9,"j":10,"k":11.25,
      "l":12,"m":13,"n":14,"o":15,"p":16,"q":17.5,"r":18})");
  struct Case {
    DungeonType type;
    int stage;
    int content;
    double reward;
  };
  // None and the unknown type 42 fall back to the values of GoldDungeon. PreviousLifeDungeon has a
  // content id only, so its stage and reward are 0.
  const Case cases[] = {
      {DungeonType::GoldDungeon, 2, 4, 0.5},       {DungeonType::MatatabiDungeon, 6, 7, 1.5},
      {DungeonType::TreasureDungeon, 9, 10, 11.25}, {DungeonType::BossRushDungeon, 12, 13, 14.0},
      {DungeonType::ChallengeDungeon, 15, 16, 17.5}, {DungeonType::PreviousLifeDungeon, 0, 18, 0.0},
      {DungeonType::None, 2, 4, 0.5},              {static_cast<DungeonType>(42), 2, 4, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(lv.GetStageId(c.type), c.stage);
    EXPECT_EQ(lv.GetContentId(c.type), c.content);
    EXPECT_DOUBLE_EQ(lv.GetRewardValue(c.type), c.reward);
  }

  MissionMasterData source = ParseRow<MissionMasterData>(R"({"a":21,"b":1,"c":10,"d":300001,"e":100,"f":true,"g":2.5})");
  MissionMasterData same(source, 0);
  // The second argument is the number of loops, each adding g to the mission value: 10 + 3 * 2.5 =
  // 17.5. With 0 loops the value stays 10.
  MissionMasterData third(source, 3);
  EXPECT_FLOAT_EQ(same.MissionValue(), 10);
  EXPECT_FLOAT_EQ(third.MissionValue(), 17.5f);
  EXPECT_EQ(third.Id(), 21);
  EXPECT_EQ(third.ItemId(), 300001);
  EXPECT_TRUE(third.IsLoop());
  EXPECT_FLOAT_EQ(third.LoopAddValue(), 2.5f);
  EXPECT_FLOAT_EQ(source.MissionValue(), 10) << "the source row is not changed";
}

class MasterTexts : public ::testing::Test {
 protected:
  // Installs a source that answers from texts and notes each request in asked. A request with a
  // language is keyed as term@language, and an unknown key gives an empty text, which the rows
  // treat as not found.
  void SetUp() override {
    SetMasterTextSource([this](const std::string& term, const std::string& language) {
      asked.push_back(term + (language.empty() ? "" : "@" + language));
      auto it = texts.find(term + (language.empty() ? "" : "@" + language));
      return it == texts.end() ? std::string() : it->second;
    });
  }
  // The source holds a pointer to this test object, so it has to be removed before the object is
  // destroyed; a later lookup would otherwise reach freed memory.
  void TearDown() override { SetMasterTextSource({}); }
  std::map<std::string, std::string> texts;
  std::vector<std::string> asked;
};

TEST_F(MasterTexts, TermsAreSheetKeyAndIdAndKeptOnceFound) {
  ArmorStatusMasterData armor;
  armor.a = 200003;
  EXPECT_EQ(armor.Name(), "");
  texts["Armor/Armor_200003"] = "Shell";
  EXPECT_EQ(armor.Name(), "Shell") << "an empty text is asked for again";
  texts["Armor/Armor_200003"] = "Changed";
  EXPECT_EQ(armor.Name(), "Shell") << "a found text is kept";

  ComradeEvolutionMasterData evolution;
  // The two ids differ on purpose: the quest name is looked up by b, so the term ends in 701 and
  // not in 50.
  evolution.a = 50;
  evolution.b = 701;
  texts["Comrade/ComradeEvolution_701"] = "Trial";
  EXPECT_EQ(evolution.QuestName(), "Trial");

  ComradeStatusMasterData comrade;
  comrade.a = ComradeType::Comrade4;
  texts["Comrade/Comrade_4"] = "Mint";
  EXPECT_EQ(comrade.Name(), "Mint");
  EXPECT_EQ(SpecialMoveStatusMasterData::GetReinforceDescription4(400002), "");
  // The text is empty for an unknown term, so the recorded request is what proves that the term
  // was built correctly.
  EXPECT_EQ(asked.back(), "SpecialMove/SpecialMoveReinforce4_400002");


  StageStatusMasterData stage;
  stage.a = 2;
  texts["Stage/StageName_2"] = "Forest";
  texts["Stage/StageName_2@Japanese"] = "Mori";
  const std::string japanese = "Japanese";
  // Asked in this order, the Japanese name comes first, then the row's own, then Japanese again. A
  // single kept name for both would make the second or third answer wrong.
  EXPECT_EQ(stage.GetName(&japanese), "Mori");
  EXPECT_EQ(stage.GetName(), "Forest") << "a language given leaves the row's own name alone";
  EXPECT_EQ(stage.GetName(&japanese), "Mori");
}

TEST(HeroStatTexts, EachLevelledStatNamesItsOwnTermOthersTheAttackTerm) {
  namespace C = ScriptLocalization::Common;
  // If these two terms read the same, for instance because no terms were loaded, a stat that
  // wrongly fell back to the attack term would pass unnoticed.
  ASSERT_NE(C::HP(), C::Attack()) << "the packaged terms tell the stats apart";
  struct Case {
    HeroStatusType type;
    std::string (*term)();
  };
  // Nine stats have a term of their own. NormalAttack and None have none and share the attack
  // term.
  const Case cases[] = {
      {HeroStatusType::Attack, C::Attack},
      {HeroStatusType::HitPoint, C::HP},
      {HeroStatusType::HitPointRecovery, C::HPRecovery},
      {HeroStatusType::AttackSpeed, C::AttackSpeed},
      {HeroStatusType::CriticalRate, C::CriticalRate},
      {HeroStatusType::CriticalAttack, C::CriticalAttack},
      {HeroStatusType::SuperCriticalRate, C::SuperCriticalRate},
      {HeroStatusType::SuperCriticalAttack, C::SuperCriticalAttack},
      {HeroStatusType::GuardianAttack, C::GuardianAttack},
      {HeroStatusType::NormalAttack, C::Attack},
      {HeroStatusType::None, C::Attack},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LevelUpStatusMasterData::GetName(c.type), c.term()) << static_cast<int>(c.type);
  }
  LevelUpStatusMasterData row;
  row.a = HeroStatusType::CriticalRate;
  // The row's own name goes by the stat in a, so it must agree with the static lookup tested
  // above.
  EXPECT_EQ(row.Name(), C::CriticalRate());
}

}  // namespace
