/*
 * Checks the shared game rules in Define: how item and skill ids are decoded, how version and
 * locale strings are read, and how rich text, passwords and asset paths are built. Most tests are
 * tables of an input and its expected decoding. The language and DPI tests install a stub source
 * through a setter and pass nullptr afterwards, because the stub would otherwise stay in force for
 * tests that run later in the process.
 */
#include "core/Define.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

namespace {

namespace Define = Orvane::Define;
using Orvane::ItemKind;
using Orvane::KnowledgeType;
using Orvane::LocalizeType;
using Orvane::SkillType;
using Orvane::SpecialMoveCategory;
using Orvane::SpecialMoveType;
using Orvane::Utility::NumeralKind;

// The kind comes from id / 100000, so 199999 is still a Weapon and 200000 starts Armor. Ids below
// 100000 have no kind, apart from the two special values -1 and -2, and 1000000 still reads as
// SpecialStatus although its quotient is 10.
TEST(DefineItems, KindFromTheHundredThousands) {
  const struct {
    int32_t id;
    ItemKind kind;
  } cases[] = {{-3, ItemKind::None},          {-2, ItemKind::SeasonPoint},      {-1, ItemKind::RankingBattleDoping},
               {0, ItemKind::None},           {99999, ItemKind::None},          {100000, ItemKind::Weapon},
               {199999, ItemKind::Weapon},    {200000, ItemKind::Armor},        {300001, ItemKind::Common},
               {400001, ItemKind::SpecialMove}, {500001, ItemKind::Tactics},    {600001, ItemKind::Guardian},
               {700001, ItemKind::SacredTreasure}, {800001, ItemKind::Costume}, {900001, ItemKind::SpecialStatus},
               {1000000, ItemKind::SpecialStatus}};
  for (const auto& c : cases) EXPECT_EQ(Define::GetItemKind(c.id), c.kind) << c.id;

  // This sweep compares IsInfinity with the table it is meant to follow, so it cannot notice a
  // wrong table. The four fixed ids after it pin the contents of the table itself.
  for (int32_t id = 300000; id <= 300030; ++id) {
    const bool expected = std::find(std::begin(Define::InfinityItemIds), std::end(Define::InfinityItemIds), id) !=
                          std::end(Define::InfinityItemIds);
    EXPECT_EQ(Define::IsInfinity(id), expected) << id;
  }
  EXPECT_FALSE(Define::IsInfinity(300001));
  EXPECT_TRUE(Define::IsInfinity(300002));
  EXPECT_TRUE(Define::IsInfinity(300024));
  EXPECT_FALSE(Define::IsInfinity(300025));
}

// With an id, the item decides the kind: 300002 is one of the infinity items and gets a Numeral,
// while 300001 and weapons get an Integer, which cuts 2.9 down to 2. Without an id, the C++ type
// of the argument decides, integers giving Integer and floating-point values Numeral.
TEST(DefineItems, ValueKindFollowsTheItem) {
  auto gold = Define::GetValue(300002, 5);
  ASSERT_EQ(gold->Kind(), NumeralKind::Numeral);
  EXPECT_TRUE(*gold->AsNumeralEx() == Orvane::Utility::NumeralEx(5));
  auto gems = Define::GetValue(300001, 5);
  ASSERT_EQ(gems->Kind(), NumeralKind::Integer);
  EXPECT_EQ(gems->AsIntegerEx()->a, 5);
  auto weapons = Define::GetValue(100001, 2.9);
  ASSERT_EQ(weapons->Kind(), NumeralKind::Integer);
  EXPECT_EQ(weapons->AsIntegerEx()->a, 2);
  // 2^40 does not fit in 32 bits, so this fails if the count passes through an int32_t on the way.
  EXPECT_EQ(Define::GetValue(300001, int64_t{1} << 40)->AsIntegerEx()->a, int64_t{1} << 40);
  EXPECT_EQ(Define::GetValue(7)->Kind(), NumeralKind::Integer);
  EXPECT_EQ(Define::GetValue(int64_t{7})->Kind(), NumeralKind::Integer);
  EXPECT_EQ(Define::GetValue(7.0)->Kind(), NumeralKind::Numeral);
  EXPECT_EQ(Define::GetValue(7.0f)->Kind(), NumeralKind::Numeral);
}

// From 101000 up, id / 1000 picks the skill and the last three digits pick its target: 101005 is
// SpecialMoveDamageUp for move 5, LaserBeam. A target of 000 keeps the skill and leaves the target
// None, but an unknown target such as 101024 or 202009 drops the skill as well. For status skills
// the target is added to a base, so 401012 gives 100012 and 502003 gives 600003; the other rows
// expect the plain 100000.
TEST(DefineSkills, DecodesSkillIds) {
  const struct {
    int32_t id;
    SkillType type;
    int32_t statusId;
    SpecialMoveType move;
    SpecialMoveCategory category;
    KnowledgeType knowledge;
  } cases[] = {
      {4, SkillType::AttackSpeedUp, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {37, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {8101, SkillType::WeaponTotalAttackAttackUp, 100000, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
      {101000, SkillType::SpecialMoveDamageUp, 100000, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
      {101005, SkillType::SpecialMoveDamageUp, 100000, SpecialMoveType::LaserBeam, SpecialMoveCategory::None,
       KnowledgeType::None},
      {101024, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {202003, SkillType::SpecialMoveCategoryCoolTime, 100000, SpecialMoveType::None, SpecialMoveCategory::Fire,
       KnowledgeType::None},
      {202009, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {301004, SkillType::KnowledgeEquipDamageUp, 100000, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::Wind},
      {401012, SkillType::WeaponReinforce, 100012, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
      {502003, SkillType::GuardianStatusAttackUp, 600003, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
      {503001, SkillType::GuardianStatusHpUp, 600001, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
      {-5, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {1008, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {9006, SkillType::HiddenTreasureGroup6AddLevel, 100000, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
      {99999, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
      {107023, SkillType::Reinforce4, 100000, SpecialMoveType::GlitteringStars, SpecialMoveCategory::None,
       KnowledgeType::None},
      {203000, SkillType::SpecialMoveCategoryGrant, 100000, SpecialMoveType::None, SpecialMoveCategory::None,
       KnowledgeType::None},
      {302007, SkillType::None, 100000, SpecialMoveType::None, SpecialMoveCategory::None, KnowledgeType::None},
  };
  for (const auto& c : cases) {
    // The outputs start at values that no row expects, so a parameter that GetSkillType leaves
    // unwritten fails the comparison instead of passing on a leftover.
    SkillType type = SkillType::AttackUp;
    int32_t statusId = -1;
    SpecialMoveType move = SpecialMoveType::CatPunch;
    SpecialMoveCategory category = SpecialMoveCategory::Magic;
    KnowledgeType knowledge = KnowledgeType::Dark;
    Define::GetSkillType(c.id, type, statusId, move, category, knowledge);
    EXPECT_EQ(type, c.type) << c.id;
    EXPECT_EQ(statusId, c.statusId) << c.id;
    EXPECT_EQ(move, c.move) << c.id;
    EXPECT_EQ(category, c.category) << c.id;
    EXPECT_EQ(knowledge, c.knowledge) << c.id;
  }
}

TEST(DefineVersion, NumbersAndErrors) {
  // The parts are weighted 10000, 100 and 1: "2.13.4" is 20000 + 1300 + 4 = 21304. A fourth part
  // is ignored.
  EXPECT_EQ(Define::CalcVersion("1.0.15"), 10015);
  EXPECT_EQ(Define::CalcVersion("2.13.4"), 21304);
  EXPECT_EQ(Define::CalcVersion("1.2.3.4"), 10203);
  EXPECT_EQ(Define::CalcVersion(Define::AppVersion), 10015);
  // 9,999,990,000 wraps to 32 bits instead of overflowing.
  EXPECT_EQ(Define::CalcVersion("999999.0.0"), 1410055408);
  // Signs are accepted in a part: 0 * 10000 + -1 * 100 + 0 = -100.
  EXPECT_EQ(Define::CalcVersion("0.-1.0"), -100);
  // Whitespace around a part is skipped, so a version read with its line ending still parses.
  EXPECT_EQ(Define::CalcVersion("1.0.16\n"), 10016);
  EXPECT_EQ(Define::CalcVersion(" 1. +2 .3"), 10203);
  // Fewer than three parts, an empty or blank part, stray letters, a space inside a number and a
  // part too large for 32 bits are all rejected by the same exception.
  for (const char* bad : {"", "1.2", "1.x.3", "1..3", "1.2.3a", "a.b.c", "1. .3", "1.2 2.3", "1.2.99999999999"}) {
    EXPECT_THROW(Define::CalcVersion(bad), std::invalid_argument) << bad;
  }
}

// Chinese needs a region or script to be recognised: zh_TW and zh-Hant-HK are Traditional, zh_CN
// is Simplified, and a bare "zh" falls back to English like an unsupported or empty locale. In a
// list such as "ja:en" the first entry decides.
TEST(DefineLanguage, SystemLanguageMapping) {
  const struct {
    const char* locale;
    LocalizeType type;
  } cases[] = {{"ja_JP.UTF-8", LocalizeType::Japanese},          {"ko_KR", LocalizeType::Korean},
               {"zh_TW.UTF-8", LocalizeType::TraditionalChinese}, {"zh-Hant-HK", LocalizeType::TraditionalChinese},
               {"zh_CN.UTF-8", LocalizeType::SimplifiedChinese},  {"zh", LocalizeType::English},
               {"fr_FR", LocalizeType::English},                  {"", LocalizeType::English},
               {"ja:en", LocalizeType::Japanese}};
  for (const auto& c : cases) {
    EXPECT_EQ(Define::LocalizeTypeFromSystemLanguage(Define::SystemLanguageFromLocale(c.locale)), c.type) << c.locale;
  }
  Define::SetSystemLanguageSource([] { return std::string("Korean"); });
  EXPECT_EQ(Define::GetSystemLocalizeType(), LocalizeType::Korean);
  Define::SetSystemLanguageSource(nullptr);

  // Japanese is written without spaces between words, so its separator is empty; None gets the
  // ordinary space.
  EXPECT_EQ(Define::LanguageSpace(LocalizeType::Japanese), "");
  EXPECT_EQ(Define::LanguageSpace(LocalizeType::Korean), " ");
  EXPECT_EQ(Define::LanguageSpace(LocalizeType::None), " ");
}

TEST(DefineText, RichTextTags) {
  // ColorHtmlText has to accept this local type, so it can rely on nothing but the r, g, b and a
  // members.
  struct Color {
    float r, g, b, a;
  };
  EXPECT_EQ(Define::SizeHtmlText("x", 30), "<size=30>x</size>");
  EXPECT_EQ(Define::SizeHtmlTextRate("x", 0.5f), "<size=50%>x</size>");
  // The float 0.8f is really about 0.800000012, so this row fails if the stray digits reach the
  // tag.
  EXPECT_EQ(Define::SizeHtmlTextRate("x", 0.8f), "<size=80%>x</size>");
  EXPECT_EQ(Define::SizeHtmlTextPercent("x", 62.5f), "<size=62.5%>x</size>");
  // An empty colour string and an empty optional both mean no colour, and the text comes back
  // without a tag.
  EXPECT_EQ(Define::ColorHtmlText("x", ""), "x");
  EXPECT_EQ(Define::ColorHtmlText("x", "FF0000FF"), "<color=#FF0000FF>x</color>");
  EXPECT_EQ(Define::ColorHtmlText("x", std::optional<Color>{}), "x");
  // Channels are scaled to 0..255 and written as two hex digits each, so 128 / 255 becomes 80.
  EXPECT_EQ(Define::ColorHtmlText("x", std::optional<Color>(Color{1.0f, 0.0f, 128.0f / 255.0f, 1.0f})),
            "<color=#FF0080FF>x</color>");
  EXPECT_EQ(Define::GetSpriteTag(Orvane::SpriteTagType::Gem), "<sprite=2>");
}

TEST(DefineMisc, PasswordSeedDpiAndAssetKeys) {
  // A length of zero or less gives an empty string instead of an error.
  EXPECT_EQ(Define::CreatePassword(0), "");
  EXPECT_EQ(Define::CreatePassword(-3), "");
  const std::string pw = Define::CreatePassword(10);
  EXPECT_EQ(pw.size(), 10u);
  // The lambda takes unsigned char because isalnum is undefined for negative char values.
  EXPECT_TRUE(std::all_of(pw.begin(), pw.end(), [](unsigned char c) { return std::isalnum(c) != 0; }));
  // A secure source, not the seeded app-wide generator: its state is left alone and the
  // same state does not give the same password.
  auto& app = platform::random::App();
  const auto state = app.GetState();
  const std::string first = Define::CreatePassword(16);
  EXPECT_EQ(app.GetState(), state);
  EXPECT_NE(Define::CreatePassword(16), first);

  platform::random::State s;
  s.s0 = 0x80000001u;
  // The seed is the first state word with its bits kept, so a set top bit gives a negative seed,
  // here -2147483647.
  EXPECT_EQ(Define::GetSeed(s), static_cast<int32_t>(0x80000001u));
  EXPECT_EQ(Define::GetSeed(Define::RandomState{42}), 42);

  // Before a DPI source is installed the value passes through unscaled; a reading of 220 then
  // doubles it.
  EXPECT_FLOAT_EQ(Define::CalculationDpi(10.0f), 10.0f);
  Define::SetScreenDpiSource([] { return 220.0f; });
  EXPECT_FLOAT_EQ(Define::CalculationDpi(10.0f), 20.0f);
  Define::SetScreenDpiSource(nullptr);

  namespace AB = Define::AssetBundle;
  // The first argument fills two places in this path, the folder and the start of the file name,
  // and the second follows the underscore.
  EXPECT_EQ(AB::Format(AB::BattleBGPath, "BattleBG_0001", "2"), "Assets/AssetBundle/BattleBG/BattleBG_0001/BattleBG_0001_2.png");
  EXPECT_EQ(AB::Format(AB::MasterDataPath, "Weapon"), "Assets/AssetBundle/MasterData/Weapon.json");
  const auto& groups = AB::AssetGroupDefine();
  // The entries are checked by position, so inserting or reordering a group breaks the indexes
  // below as well as the count.
  ASSERT_EQ(groups.size(), 23u);
  EXPECT_EQ(groups[20].GroupName(), "SE");
  EXPECT_EQ(groups[0].FileName(), "BattleCharacter_[0-9]{6,6}$");
  EXPECT_TRUE(groups[0].IsFolder());
  EXPECT_FALSE(groups[22].IsFolder());
}

}  // namespace
