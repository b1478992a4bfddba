/*
 * Checks the texts that a skill line yields and the tables behind them, comparing whole strings so
 * that wording, colour, sign and unit are tested at once. It goes from the bottom up: first how a
 * skill id splits into a type and its member, then each text made from skill id, value and request
 * id, and last the link tags inside descriptions. Expected strings are built with the fixture's
 * Link and Colored. The tests read the fixture's request rows and the shared Localizer terms, and
 * some replace them partway through to show what a line keeps and what it makes again.
 */
#include "state/characters/SkillLinks.h"

#include "state/characters/SkillData.h"
#include "state/characters/SkillFixture.h"

namespace skill_test {
namespace {

const std::string R = "#ff360e";  // favourable values, links, per-count texts
const std::string B = "#0055ff";  // unfavourable values, request numbers

// Helpers for the expected strings. Move5 has a fixed favourable colour, while Fire, Flame and
// Golem take the colour as an argument because the same link is red inside an effect or per-count
// text and blue inside a condition.
class SkillTextTest : public SkillTest {
 protected:
  static std::string Enclosed(const std::string& s) { return "«" + s + "»"; }
  // A special move's link carries the Status_ prefix with the move's own number, just as weapons
  // (100001) and guardians (600001) do.
  static std::string Move5() { return Enclosed(Link("Status_400005", R, "Blaze")); }
  static std::string Fire(const std::string& color) { return Enclosed(Link("SpecialMoveCategory_3", color, "Fire")); }
  // The knowledge term reads "Flame" while the category term reads "Fire", so a text that looked
  // up one instead of the other cannot pass.
  static std::string Flame(const std::string& color) { return Enclosed(Link("KnowledgeType_2", color, "Flame")); }
  static std::string Golem(const std::string& color) { return Enclosed(Link("Status_600001", color, "Golem")); }
  // The opening tag matches the "00FF00FF" that the tests hand to ChangeValue: the colour goes in
  // without a hash sign and comes out with one.
  static std::string New(const std::string& s) { return "<color=#00FF00FF>" + s + "</color>"; }
};

// Ids up to 99999 are compared with the type's own members. Above that, the thousands name the
// type and the last three digits its member: 101005 is type 101 with member 5, which gives move
// 400005.
TEST(SkillIdDecoding, EveryRangeWithMembersNonMembersAndTheValuesBeforeDecoding) {
  using T = Orvane::SkillType;
  using M = SpecialMoveType;
  using C = SpecialMoveCategory;
  using K = KnowledgeType;
  struct Case {
    int32_t id;
    T type;
    // Stays at 100000 unless the id belongs to a weapon or guardian type. 401001 adds its 1 to
    // 100000, and 503012 adds its 12 to 600000.
    int32_t statusId;
    M move;
    C category;
    K knowledge;
  };
  const M none = M::None;
  // An id with a known type but an unknown member, such as 101024 or 202006, must give no type
  // either. The result is all or nothing, so a caller never sees a per-move type without its move.
  const Case cases[] = {
      {-5, T::None, 100000, none, C::None, K::None},
      {1, T::AttackUp, 100000, none, C::None, K::None},
      {36, T::GuardianAttackUp, 100000, none, C::None, K::None},
      {37, T::None, 100000, none, C::None, K::None},  // no member
      {1007, T::GodSpecialMoveRandomInvocation, 100000, none, C::None, K::None},
      {1008, T::None, 100000, none, C::None, K::None},
      {99999, T::None, 100000, none, C::None, K::None},
      {101005, T::SpecialMoveDamageUp, 100000, static_cast<M>(400005), C::None, K::None},
      {107023, T::Reinforce4, 100000, static_cast<M>(400023), C::None, K::None},
      {101024, T::None, 100000, none, C::None, K::None},  // no such move
      {199999, T::None, 100000, none, C::None, K::None},
      {201005, T::SpecialMoveCategoryDamageUp, 100000, none, C::Magic, K::None},
      {203001, T::SpecialMoveCategoryGrant, 100000, none, C::CatPad, K::None},
      {202006, T::None, 100000, none, C::None, K::None},  // no such category
      {301006, T::KnowledgeEquipDamageUp, 100000, none, C::None, K::Dark},
      {302001, T::KnowledgeEquipSpeedUp, 100000, none, C::None, K::Innocence},
      {301007, T::None, 100000, none, C::None, K::None},  // no such knowledge
      {401001, T::WeaponReinforce, 100001, none, C::None, K::None},
      {401999, T::WeaponReinforce, 100999, none, C::None, K::None},
      {501001, T::GuardianDamageAttackUp, 600001, none, C::None, K::None},
      {503012, T::GuardianStatusHpUp, 600012, none, C::None, K::None},
  };
  for (const auto& c : cases) {
    // Start from values the decoder must overwrite.
    T type = T::AttackUp;
    // No row expects -1, nor move 400001 or either Fire, so an output the decoder forgot to write
    // fails in every row, including those that expect None throughout.
    int32_t statusId = -1;
    M move = static_cast<M>(400001);
    C category = C::Fire;
    K knowledge = K::Fire;
    Define::GetSkillType(c.id, type, statusId, move, category, knowledge);
    SCOPED_TRACE(c.id);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(statusId, c.statusId);
    EXPECT_EQ(move, c.move);
    EXPECT_EQ(category, c.category);
    EXPECT_EQ(knowledge, c.knowledge);
  }
}

// The texts build on each other. The request format text is the request text followed by " =>
// {0}", or a bare "{0}" without a condition, and the skill text is that format with the coloured
// effect in the hole.
TEST_F(SkillTextTest, EveryTextOfALineByTypeValueAndRequest) {
  struct Case {
    int32_t skillId;
    float value;
    int32_t requestId;
    std::string name;
    std::string requestText;
    std::string requestFormatText;
    std::string skillText;
    std::string perCount;
    std::string color;
    std::string change;  // level 1, not at the maximum, next value twice the value
  };
  // The part after the at sign is the colour handed to the request's term, so the expected text
  // also proves that conditions are given the unfavourable colour.
  const std::string lv = "lv100<sprite=0>@" + B;
  // A per-count text is a prefix and not a condition: it takes the favourable colour and keeps its
  // own {0} for the effect that follows.
  const std::string perFlame = "per 3 " + Flame(R) + "@" + R + ": {0}";
  const std::string granted = "Granted " + Link("SkillSpecialMove", R, "moves") + " ";
  // ChangeValue has unit rules of its own. Type 9001 with 2.7 reads "+2" in the skill text, cut to
  // a whole number, but "2.7%" in the change text. Type 23 reads "+5s" in one and "5%" in the
  // other. Reinforce-4 rows show a dash and then the move's description with its holes unfilled.
  const Case cases[] = {
      // plain types: signed percent, favourable colour from 0 up
      {1, 10, 0, "Power", "", "{0}", "Attack " + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      {1, -10, 0, "Power", "", "{0}", "Attack " + Colored(B, "-10%"), "", B, "-10% → " + New("-20%")},
      // less is better
      {15, -10, 0, "Quick", "", "{0}", "Cool " + Colored(R, "-10%"), "", R, "-10% → " + New("-20%")},
      {15, 5, 0, "Quick", "", "{0}", "Cool " + Colored(B, "+5%"), "", B, "5% → " + New("10%")},
      // unsigned percent; seconds; a missing term is an empty text
      {22, 30, 0, "", "", "{0}", "Revive " + Colored(R, "30%"), "", R, "30% → " + New("60%")},
      {23, 5, 0, "", "", "{0}", "Time " + Colored(R, "+5s"), "", R, "5% → " + New("10%")},
      // random invocation: a bare number of seconds
      {1003, 30, 0, "Rare call", "", "{0}", "Rare every " + Colored(R, "30s"), "", R, "30s → " + New("60s")},
      {3002, 2, 0, "", "", "{0}", "Dodge " + Colored(R, "2x"), "", R, "2% → " + New("4%")},
      {4001, 3, 0, "", "", "{0}", "Gacha " + Colored(R, "+3"), "", R, "3% → " + New("6%")},
      {9001, 2.7f, 0, "", "", "{0}", "Group " + Colored(R, "+2"), "", R, "2.7% → " + New("5.4%")},
      {7001, 10, 0, "", "", "{0}", granted + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      // per special move
      {101005, 10, 0, "Blaze Dmg", "", "{0}", Move5() + " dmg " + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      {102005, 20, 0, "Blaze Call", "", "{0}", Move5() + " every " + Colored(R, "20s"), "", R, "20s → " + New("40s")},
      {103005, 2, 0, "Blaze Add", "", "{0}", Move5() + " burns " + Colored(R, "+2 fires"), "", R,
       "2 fires → " + New("4 fires")},
      {104005, -10, 0, "Blaze Cool", "", "{0}", Move5() + " cool " + Colored(R, "-10%"), "", R, "-10% → " + New("-20%")},
      {105005, 50, 0, "Blaze Morph", "", "{0}", Move5() + " into «" + Colored(R, "Inferno") + "»", "", R,
       "Blaze → " + New("Inferno")},
      {106005, 3, 0, "Blaze Call", "", "{0}", Move5() + " per " + Colored(R, "3x"), "", R, "3x → " + New("6x")},
      // reinforce-4: the move's own description, always favourable
      {107004, 2, 0, "Bolt Plus", "", "{0}", "Stun " + R + " for 2s", "", R, "- → " + New("Stun {0} for {1}")},
      {107014, 5, 0, "Fan Plus", "", "{0}", "Split " + R + "/+5%", "", R, "- → " + New("Split {0}/{1}")},
      {107001, -3, 0, "Claw Plus", "", "{0}", "Claw twice", "", R, "- → " + New("Claw twice")},
      // per category, knowledge, weapon, guardian
      {201003, 10, 0, "Fire Dmg", "", "{0}", Fire(R) + " dmg " + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      {202003, -5, 0, "Fire Cool", "", "{0}", Fire(R) + " cool " + Colored(R, "-5%"), "", R, "-5% → " + New("-10%")},
      {203003, 0, 0, "", "", "{0}", "All " + Fire(R), "", R, "0% → " + New("0%")},
      {301002, 10, 0, "Flame Mind", "", "{0}", Flame(R) + " knows " + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      {401001, 10, 0, "Sword Plus", "", "{0}",
       Enclosed(Link("Status_100001", R, "Sword")) + " atk " + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      {501001, 10, 0, "Golem Fury", "", "{0}", Golem(R) + " hits " + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      // requests: a condition; a per-count kind alone (a prefix, no condition); a multi
      // of three conditions and a per-count row; a multi naming a row that is missing
      {1, 10, 1, "Power", lv, lv + " => {0}", lv + " => Attack " + Colored(R, "+10%"), "", R, "10% → " + New("20%")},
      {1, 10, 2, "Power", "{0}", "{0}", "Attack " + Colored(R, "+10%"), perFlame, R, "10% → " + New("20%")},
      {1, 10, 4, "Power", lv + " & 2 " + Flame(B) + "@" + B + " & sortie " + Golem(B) + "@" + B,
       lv + " & 2 " + Flame(B) + "@" + B + " & sortie " + Golem(B) + "@" + B + " => {0}",
       lv + " & 2 " + Flame(B) + "@" + B + " & sortie " + Golem(B) + "@" + B + " => Attack " + Colored(R, "+10%"),
       perFlame, R, "10% → " + New("20%")},
      {1, 10, 6, "Power", lv, lv + " => {0}", lv + " => Attack " + Colored(R, "+10%"), perFlame, R,
       "10% → " + New("20%")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skillId << " value " << c.value << " request " << c.requestId);
    // A new line for each case, since a line keeps the request text it has made.
    const Line line(c.skillId, c.value, c.requestId);
    EXPECT_EQ(line.SkillName(), c.name);
    EXPECT_EQ(line.RequestText(), c.requestText);
    EXPECT_EQ(line.RequestFormatText(), c.requestFormatText);
    EXPECT_EQ(line.GetSkillText(), c.skillText);
    EXPECT_EQ(line.PerCountText(), c.perCount);
    // The colour depends on value and type together: -10 is unfavourable for type 1 but favourable
    // for type 15, where less is better.
    EXPECT_EQ(SkillData::GetValueColor(c.value, line.GetSkillType()), c.color);
    // The next value is twice the current one, so 10 becomes 20 and -10 becomes -20, and a text
    // that printed the same number on both sides would show. Only 203003, whose value is 0, has
    // equal sides.
    EXPECT_EQ(line.ChangeValue(1, false, c.value * 2, "00FF00FF"), c.change);
  }
}

// The list pairs each condition's row id with its text, in the order the request names them.
TEST_F(SkillTextTest, RequestMapsKeepTheRequestOrderAndLeaveOutPerCountAndMissingRows) {
  struct Case {
    int32_t requestId;
    std::vector<int32_t> keys;
  };
  // Request 4 gives 1, 7, 5, which is not numeric order, so a list sorted by id would fail.
  // Request 2 is a per-count row alone and gives nothing, and request 6 keeps only row 1 because
  // the other rows it names are per-count or missing.
  const Case cases[] = {{0, {}}, {1, {1}}, {2, {}}, {4, {1, 7, 5}}, {6, {1}}, {999, {}}};
  for (const auto& c : cases) {
    const Line line(1, 10, c.requestId);
    std::vector<int32_t> keys;
    for (const auto& [id, text] : line.RequestTextList()) keys.push_back(id);
    EXPECT_EQ(keys, c.keys) << c.requestId;
  }
  const Line multi(1, 10, 4);
  // Index 2 is row 5, the third condition, after rows 1 and 7.
  EXPECT_EQ(multi.RequestTextList()[2].second, "sortie " + Golem(B) + "@" + B);
  // A request id without a row is no condition at all.
  const Line missing(1, 10, 999);
  EXPECT_EQ(missing.RequestText(), "");
  EXPECT_EQ(missing.FormatText(), missing.NoneRequestFormatText());
}

// The first flag asks for the effect alone and the second for a line break between prefix and
// effect. With both set the first wins: there is no prefix, so there is no break either.
TEST_F(SkillTextTest, PerCountPrefixTakesTheEffectOnANewLineUnlessOnlyTheSkillIsAsked) {
  const Line line(1, 10, 2);
  const std::string effect = "Attack " + Colored(R, "+10%");
  EXPECT_EQ(line.GetNoneRequestSkillText(false, true), "per 3 " + Flame(R) + "@" + R + ": \n" + effect);
  EXPECT_EQ(line.GetNoneRequestSkillText(false, false), "per 3 " + Flame(R) + "@" + R + ": " + effect);
  EXPECT_EQ(line.GetNoneRequestSkillText(true, true), effect);
  // The preview form: a given colour and value.
  EXPECT_EQ(line.GetNoneRequestSkillText(SkillData::Color{0, 1, 0, 1}, 20, true, false),
            "Attack " + Colored("#00FF00FF", "+20%"));
  // Colour components run from 0 to 1 and are written as two hex digits each, alpha included, so
  // {1, 0, 0, 1} becomes #FF0000FF. The {0} stays open because this form returns only the format.
  EXPECT_EQ(Line(1, 10, 1).GetRequestFormatText(SkillData::Color{1, 0, 0, 1}), "lv100<sprite=0>@#FF0000FF => {0}");
}

// A line makes its texts when they are first read. SetValue discards just the part that depends on
// the value, while Initialize discards the request text as well.
TEST_F(SkillTextTest, TheSkillTextIsRemadeWhenTheValueChangesAndTheRequestTextIsNot) {
  Line line(1, 10, 1);
  // This read matters beyond its own check: it makes the request text that must survive the change
  // of rows below. Without it the line would first read the table after the change.
  EXPECT_EQ(line.GetSkillText(), "lv100<sprite=0>@" + B + " => Attack " + Colored(R, "+10%"));
  // A later change of the request table does not reach a line that already made its texts.
  SetRows({MakeRow(1, SkillRequestType::HeroLevel, 5)});
  // Going from 10 to -20 changes both the number and the colour, while the condition still says
  // level 100 although the row now says 5.
  line.SetValue(-20);
  EXPECT_EQ(line.GetSkillText(), "lv100<sprite=0>@" + B + " => Attack " + Colored(B, "-20%"));
  // Initialize makes the line read the request table again, hence level 5, but the value set
  // before it stays at -20.
  line.Initialize();
  EXPECT_EQ(line.GetSkillText(), "lv5<sprite=0>@" + B + " => Attack " + Colored(B, "-20%"));
}

// Level 0 means that the skill is not owned yet, and the maximum means that there is no next value
// to show.
TEST_F(SkillTextTest, ChangeValueAtLevelZeroAndAtTheMaximum) {
  EXPECT_EQ(Line(1003, 30).ChangeValue(0, false, 40, "00FF00FF"), "- → " + New("40s"));
  // At the maximum only the current value is printed; the 40 passed as the next value is ignored.
  EXPECT_EQ(Line(1003, 30).ChangeValue(3, true, 40, "00FF00FF"), "30s");
  EXPECT_EQ(Line(106005, 3).ChangeValue(0, false, 4, "00FF00FF"), "- → " + New("4x"));
  // Plain percent types show their current value even at level 0. The dash is for types such as
  // the invocations above.
  EXPECT_EQ(Line(1, 10).ChangeValue(0, false, 20, "00FF00FF"), "10% → " + New("20%"));
  EXPECT_EQ(Line(1, 10).ChangeValue(9, true, 20, "00FF00FF"), "10%");
  // A transform has names in place of numbers, so at the maximum it shows the move it turns into
  // and neither the 50 nor the 0.
  EXPECT_EQ(Line(105005, 50).ChangeValue(9, true, 0, "00FF00FF"), "Inferno");
}

// With a single knowledge type or category, the total and each-of wordings fall back to a simpler
// key, since "in total" says nothing about one kind.
TEST_F(SkillTextTest, RequestKeysFollowTheNumberOfKnowledgeTypesAndCategories) {
  auto& l = platform::l10n::Localizer::Instance();
  // Each term's text is its own key ending and has no holes to fill, so the returned text names
  // the key that was chosen.
  for (const char* key : {"Count", "TotalCount", "EachCountUpward", "AnyCount", "CountMatch", "EachCountMatch",
                          "EquipCount", "EquipTotalCount", "EquipEachCountUpward"})
    l.AddTerm(std::string("Skill/SkillRequest_") + key, "English", key);
  struct Case {
    SkillRequestType type;
    int knowledgeCount;
    int categoryCount;
    const char* key;
  };
  using Q = SkillRequestType;
  // The pairs differ only in the count, which pins the switch between one and more than one:
  // KnowledgeEachCountMatch gives CountMatch for 1 and EachCountMatch for 2.
  const Case cases[] = {
      {Q::KnowledgeTotalCount, 1, 0, "Count"},          {Q::KnowledgeTotalCount, 2, 0, "TotalCount"},
      {Q::KnowledgeEachCountUpward, 1, 0, "Count"},     {Q::KnowledgeEachCountUpward, 2, 0, "EachCountUpward"},
      {Q::KnowledgeAnyCount, 1, 0, "Count"},            {Q::KnowledgeAnyCount, 3, 0, "AnyCount"},
      {Q::KnowledgeEachCountMatch, 1, 0, "CountMatch"}, {Q::KnowledgeEachCountMatch, 2, 0, "EachCountMatch"},
      {Q::SpecialMoveCategoryTotalCount, 0, 1, "EquipCount"},
      {Q::SpecialMoveCategoryTotalCount, 0, 2, "EquipTotalCount"},
      {Q::SpecialMoveCategoryEachCountUpward, 0, 1, "EquipCount"},
      {Q::SpecialMoveCategoryEachCountUpward, 0, 2, "EquipEachCountUpward"},
  };
  for (const auto& c : cases) {
    Row row = MakeRow(1, c.type, 2);
    // Sets one bit per round from the lowest up, so a count of 3 combines 1, 2 and 4 into 7.
    for (int k = 0; k < c.knowledgeCount; ++k) row.d |= 1 << k;
    // Numbering starts at 1 because the cast of 0 would not be one of the categories meant here.
    for (int k = 0; k < c.categoryCount; ++k) row.f.push_back(static_cast<SpecialMoveCategory>(k + 1));
    EXPECT_EQ(SkillData::GetRequestText(row, false, B), c.key) << static_cast<int>(c.type);
  }
  // A kind outside the table gives the bare key's term, unformatted.
  l.AddTerm("Skill/SkillRequest_End_", "English", "bare {0}");
  EXPECT_EQ(SkillData::GetRequestText(MakeRow(1, static_cast<Q>(42), 1), true, B), "bare {0}");
}

// A link id is a prefix and the member's number. The rewrite puts such links in place of the tags
// in a description and leaves all other text, holes included, as it was.
TEST_F(SkillTextTest, LinkIdsAndTheTagRewrite) {
  EXPECT_EQ(SkillLinks::GetStatusLinkText(100001), "Status_100001");
  EXPECT_EQ(SkillLinks::GetSpecialMoveCategoryLinkText(SpecialMoveCategory::Magic), "SpecialMoveCategory_5");
  EXPECT_EQ(SkillLinks::GetKnowledgeLinkText(KnowledgeType::Dark), "KnowledgeType_6");
  EXPECT_EQ(SkillLinks::GetComradeLinkText(ComradeType::Comrade12), "ComradeType_12");
  struct Case {
    std::string text;
    std::string linked;
  };
  // A status tag brings its own label, whereas a category tag holds only a number and its label is
  // looked up: 3 gives Fire and 4 gives Sky. Markup inside a label, such as the bold tag, is
  // dropped.
  const Case cases[] = {
      {"Use <Status=100001>Sword</Status> now", "Use " + Link("Status_100001", R, "Sword") + " now"},
      // Two tags on one line are one greedy match: the first number, everything between.
      {"<Status=100001>A</Status> or <Status=200001>B</Status>!",
       Link("Status_100001", R, "A or B") + "!"},
      // On separate lines they stay apart.
      {"<Status=1>A</Status>\n<Status=2>B</Status>", Link("Status_1", R, "A") + "\n" + Link("Status_2", R, "B")},
      {"<SpecialMoveCategory=3> then <SpecialMoveCategory=4>",
       Link("SpecialMoveCategory_3", R, "Fire") + " then " + Link("SpecialMoveCategory_4", R, "Sky")},
      {"with <SkillSpecialMove><b>granted</b> moves</SkillSpecialMove>",
       "with " + Link("SkillSpecialMove", R, "granted moves")},
      {"no tags {0}", "no tags {0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(SkillLinks::GetLinkText(c.text), c.linked) << c.text;
}

// The corners of the tag syntax: a tag ends at its line's end (a line feed or a carriage
// return), a status number is the digits of its opening tag, read as 0 past nine
// digits, and a label loses every complete tag.
TEST_F(SkillTextTest, TheTagSyntaxAtItsCorners) {
  struct Case {
    std::string text;
    std::string linked;
  };
  // Only digits of the opening tag count, so "1 a2" gives 12 and an empty number gives 0. In "a <
  // b" the lone sign opens a tag that runs to the next closing sign, which leaves "a "; in "a > b"
  // nothing was opened and the label stays whole. A category tag that does not fit the pattern is
  // left untouched.
  const Case cases[] = {
      {"", ""},
      {"<Status=3>no close", "<Status=3>no close"},
      {"<Status=12>a\r</Status>", "<Status=12>a\r</Status>"},
      {"<Status=1>x</Status>\r<Status=2>y</Status>", Link("Status_1", R, "x") + "\r" + Link("Status_2", R, "y")},
      {"<Status=1>a\n<Status=2>b</Status>", "<Status=1>a\n" + Link("Status_2", R, "b")},
      {"<Status=>none</Status>", Link("Status_0", R, "none")},
      {"<Status=9999999999>big</Status>", Link("Status_0", R, "big")},
      {"<Status=123456789>nine</Status>", Link("Status_123456789", R, "nine")},
      {"<Status=1 a2>lbl</Status>", Link("Status_12", R, "lbl")},
      {"<Status=5>a < b</Status>", Link("Status_5", R, "a ")},
      {"<Status=5>a > b</Status>", Link("Status_5", R, "a > b")},
      {"<Status=1>A</Status></Status>", Link("Status_1", R, "A")},
      {"<Status=7><Status=8>in</Status>", Link("Status_7", R, "in")},
      {"<Status=1></Status>", Link("Status_1", R, "")},
      // The closing tag may follow the opening one's equals sign at once.
      {"<Status=1/Status>", Link("Status_1", R, "")},
      {"<Status=/Status>", Link("Status_0", R, "")},
      {"<SpecialMoveCategory=12>", "<SpecialMoveCategory=12>"},
      {"<SpecialMoveCategory=x>", "<SpecialMoveCategory=x>"},
      {"<SpecialMoveCategory=2", "<SpecialMoveCategory=2"},
      {"<SpecialMoveCategory=<SpecialMoveCategory=3>", "<SpecialMoveCategory=" + Link("SpecialMoveCategory_3", R, "Fire")},
      {"<SkillSpecialMove>x</SkillSpecialMove> and <Status=4>y</Status>",
       Link("SkillSpecialMove", R, "x") + " and " + Link("Status_4", R, "y")},
      {"<SkillSpecialMove>x\n</SkillSpecialMove>", "<SkillSpecialMove>x\n</SkillSpecialMove>"},
  };
  for (const auto& c : cases) EXPECT_EQ(SkillLinks::GetLinkText(c.text), c.linked) << c.text;
}

TEST_F(SkillTextTest, ACategoryNameHoldingItsOwnTagEndsTheRewrite) {
  // The looked-up name is the very tag it replaces. A rewrite that searched its own output again
  // would find a tag each time and never finish.
  platform::l10n::Localizer::Instance().AddTerm("Define/SpecialMoveCategory_1", "English", "<SpecialMoveCategory=1>");
  EXPECT_EQ(SkillLinks::GetLinkText("<SpecialMoveCategory=1>"),
            Link("SpecialMoveCategory_1", R, "<SpecialMoveCategory=1>"));
}

}  // namespace
}  // namespace skill_test
