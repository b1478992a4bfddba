/*
 * Checks lookup functions that turn ids, languages and enum values into text keys, colours, file
 * names and web addresses. Most tests walk a table of input and expected output, and many of those
 * tables include a value outside the enum to fix what the fallback is. Localizer and Settings are
 * shared instances, so the tests that change them load the packaged data again afterwards. The
 * address tests do this through a fixture.
 */
#include "core/ColorDefine.h"
#include "core/CooperationDefine.h"
#include "core/Localization.h"
#include "core/SkillIconFileNameDefine.h"
#include "core/SoundDefine.h"
#include "core/UrlDefine.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvane;
using platform::config::Settings;
using platform::engine::Color;

// A term is the sheet's name, a slash, the key and, if an id is given, an underscore and the
// number. A negative id keeps its sign, so -2 ends in "_-2".
TEST(Localization, KeysAreSheetSlashKeyAndOptionalNumber) {
  struct Case {
    LocalizeSheet sheet;
    const char* key;
    // Optional, so that having no number is distinct from the number 0, which would still be
    // appended.
    std::optional<int32_t> id;
    const char* expected;
  };
  const Case cases[] = {
      {LocalizeSheet::Define, "Rarity", 3, "Define/Rarity_3"},
      {LocalizeSheet::Cooperation, "CooperationMission_1_11", std::nullopt, "Cooperation/CooperationMission_1_11"},
      {LocalizeSheet::ErrorMessageList, "ErrorMessageList", -2, "ErrorMessageList/ErrorMessageList_-2"},
      {LocalizeSheet::Reincarnation, "Title", std::nullopt, "Reincarnation/Title"},
      {static_cast<LocalizeSheet>(26), "x", 1, "/x_1"},  // no such sheet: the key begins with the slash
      {static_cast<LocalizeSheet>(-1), "x", std::nullopt, "/x"},
  };
  for (const auto& c : cases) EXPECT_EQ(Localization::TermKey(c.sheet, c.key, c.id), c.expected);
  EXPECT_EQ(Localization::Name(LocalizeSheet::HiddenTreasure), "HiddenTreasure");
  EXPECT_EQ(Localization::Name(LocalizeSheet::Reincarnation), "Reincarnation");
}

// Works on the shared Localizer, which it empties and fills with three terms of its own. The last
// step loads the packaged texts again for tests that run later in the same process.
TEST(Localization, GetTextReadsTheTranslationOfTheComposedKey) {
  auto& l = platform::l10n::Localizer::Instance();
  l.Clear();
  l.AddTerm("Weapon/Weapon_100001", "English", "Wooden Sword");
  l.AddTerm("Weapon/Weapon_100001", "Japanese", "木の剣");
  l.AddTerm("Item/Item", "English", "no id");
  // Lookups that name no language depend on this choice, so it comes before them.
  ASSERT_TRUE(l.SetCurrentLanguage("English"));
  // With only a sheet and an id, the sheet's name doubles as the key: "Weapon/Weapon_100001".
  EXPECT_EQ(Localization::GetText(LocalizeSheet::Weapon, 100001), "Wooden Sword");
  // A language passed in the call takes precedence over the current one, which is still English
  // here.
  EXPECT_EQ(Localization::GetText(LocalizeSheet::Weapon, "Weapon", 100001, "Japanese"), "木の剣");
  EXPECT_EQ(Localization::GetText(LocalizeSheet::Item), "no id");
  EXPECT_EQ(Localization::GetText(LocalizeSheet::Weapon, 999999), "");  // unknown: empty
  std::string error;
  ASSERT_TRUE(l.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
}

// Both None and a number outside the enum fall back to English.
TEST(Localization, WebPageCodes) {
  const std::pair<LocalizeType, const char*> cases[] = {
      {LocalizeType::Japanese, "jp"}, {LocalizeType::English, "en"}, {LocalizeType::Korean, "kr"},
      {LocalizeType::TraditionalChinese, "tw"}, {LocalizeType::SimplifiedChinese, "cn"},
      {LocalizeType::None, "en"}, {static_cast<LocalizeType>(9), "en"}};
  for (const auto& [type, code] : cases) {
    EXPECT_EQ(Localization::Path(type, false), code);
    // The flag makes no difference to the code for any language in the table.
    EXPECT_EQ(Localization::Path(type, true), code);
  }
}

// Values without a colour of their own share a default: None and 99 give the common rarity's
// colour, and None and 6 give the CatPad category's.
TEST(ColorDefine, RarityAndCategoryColours) {
  // The extra parentheses are needed because the preprocessor does not treat braces as grouping
  // and would split the macro argument at the commas. Exact comparison works as long as both sides
  // divide the same bytes by 255.
  EXPECT_EQ(ColorDefine::CommonRare, (Color{0xB8 / 255.0f, 0xC2 / 255.0f, 0xCC / 255.0f, 1.0f}));
  const std::pair<RarityType, Color> rarities[] = {
      {RarityType::None, ColorDefine::CommonRare},       {RarityType::Common, ColorDefine::CommonRare},
      {RarityType::Uncommon, ColorDefine::UncommonRare}, {RarityType::Rare, ColorDefine::RareRare},
      {RarityType::Epic, ColorDefine::EpicRare},         {RarityType::Legend, ColorDefine::LegendRare},
      {RarityType::Ultimate, ColorDefine::UltimateRare}, {RarityType::God, ColorDefine::GodRare},
      {static_cast<RarityType>(99), ColorDefine::CommonRare}};
  for (const auto& [r, c] : rarities) EXPECT_EQ(ColorDefine::RarityColor(r), c) << static_cast<int>(r);
  const std::pair<SpecialMoveCategory, Color> categories[] = {
      {SpecialMoveCategory::None, ColorDefine::CatPadCategory}, {SpecialMoveCategory::CatPad, ColorDefine::CatPadCategory},
      {SpecialMoveCategory::Wisdom, ColorDefine::WisdomCategory}, {SpecialMoveCategory::Fire, ColorDefine::FireCategory},
      {SpecialMoveCategory::Sky, ColorDefine::SkyCategory},       {SpecialMoveCategory::Magic, ColorDefine::MagicCategory},
      {static_cast<SpecialMoveCategory>(6), ColorDefine::CatPadCategory}};
  for (const auto& [k, c] : categories) EXPECT_EQ(ColorDefine::CategoryColor(k), c) << static_cast<int>(k);
}

// Hue is in degrees; saturation, value and alpha are percentages. For (300, 50, 150, 100) the
// value is 1.5 and the lowest channel is 1.5 * (1 - 0.5) = 0.75. Hue 300 puts red and blue at the
// top and green at the bottom, giving 1.5, 0.75, 1.5. Hue 360 is red again, as 0 is.
TEST(ColorDefine, HsvToRgb) {
  struct Case {
    float h, s, v, a;
    Color expected;
  };
  const Case cases[] = {
      {0, 100, 100, 100, {1, 0, 0, 1}},     {120, 100, 100, 50, {0, 1, 0, 0.5f}}, {240, 100, 50, 100, {0, 0, 0.5f, 1}},
      {360, 100, 100, 100, {1, 0, 0, 1}},   {60, 100, 100, 0, {1, 1, 0, 0}},      {0, 0, 40, 100, {0.4f, 0.4f, 0.4f, 1}},
      {300, 50, 150, 100, {1.5f, 0.75f, 1.5f, 1}},  // value above 100 % is kept
      {30, 100, 0, 100, {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const Color got = ColorDefine::HSVToRGB(c.h, c.s, c.v, c.a);
    // The conversion goes through several float steps, so channels are compared within a small
    // tolerance and not exactly.
    EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.h;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5) << c.h;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.h;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5) << c.h;
  }
}

// App ids and titles are mapped in both directions, with 0 and None standing for each other when
// there is no match.
TEST(CooperationDefine, TitlesAndAppIds) {
  using CooperationDefine::CooperationAppTitle;
  // The hundreds digit alone does not decide the title: 105 gives None although 101, 102 and 104
  // share one. The sign counts too, so -101 is not taken for 101.
  const std::pair<int32_t, CooperationAppTitle> titles[] = {
      {101, CooperationAppTitle::Fernpaw},   {102, CooperationAppTitle::Fernpaw},   {104, CooperationAppTitle::Fernpaw},
      {105, CooperationAppTitle::None},      {201, CooperationAppTitle::Quince},    {301, CooperationAppTitle::Kettlemoor},
      {401, CooperationAppTitle::Farshore},  {601, CooperationAppTitle::Dockhound}, {701, CooperationAppTitle::Title701},
      {801, CooperationAppTitle::None},      {0, CooperationAppTitle::None},        {-101, CooperationAppTitle::None}};
  for (const auto& [id, title] : titles) EXPECT_EQ(CooperationDefine::GetCooperationAppTitle(id), title) << id;

  // This title has a separate id per language edition. Both Chinese scripts share 104, and None
  // uses the English edition, 102.
  const std::pair<LocalizeType, int32_t> editions[] = {
      {LocalizeType::Japanese, 101},           {LocalizeType::English, 102},           {LocalizeType::Korean, 103},
      {LocalizeType::TraditionalChinese, 104}, {LocalizeType::SimplifiedChinese, 104}, {LocalizeType::None, 102}};
  for (const auto& [lang, id] : editions) {
    EXPECT_EQ(CooperationDefine::AppId(CooperationAppTitle::Fernpaw, lang), id) << static_cast<int>(lang);
  }
  // The id returned for this title with Korean is 601, the same one the table above maps back to
  // it.
  EXPECT_EQ(CooperationDefine::AppId(CooperationAppTitle::Dockhound, LocalizeType::Korean), 601);
  EXPECT_EQ(CooperationDefine::AppId(CooperationAppTitle::None, LocalizeType::Korean), 0);
  EXPECT_EQ(CooperationDefine::AppId(static_cast<CooperationAppTitle>(500), LocalizeType::Korean), 0);
  EXPECT_EQ(CooperationDefine::GetCooperationMissionKind(CooperationDefine::CooperationMissionType::Install),
            CooperationDefine::CooperationMissionKind::Special);
}

// The list is fixed in length, content and ends. A new icon means changing the count in both
// places, and the last name too if it goes at the end.
TEST(SkillIconFileNameDefine, TheResourceCheckList) {
  const auto& list = SkillIconFileNameDefine::SkillIconFileNameList();
  ASSERT_EQ(list.size(), 68u);
  // A set drops repeats, so an equal size proves that no name is listed twice.
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 68u);
  EXPECT_EQ(list.front(), "IconSkill_000001");
  EXPECT_EQ(list.back(), "IconSkill_302006");
  const std::set<std::string> names(list.begin(), list.end());
  for (const char* in : {"IconSkill_000016", "IconSkill_001001", "IconSkill_002008", "IconSkill_101021", "IconSkill_101023",
                         "IconSkill_102023", "IconSkill_103023", "IconSkill_201005", "IconSkill_301002"}) {
    EXPECT_TRUE(names.count(in)) << in;
  }
  // The numbering has gaps: 101021 and 101023 exist but 101022 does not, so the list cannot be
  // replaced by plain ranges.
  for (const char* out : {"IconSkill_000017", "IconSkill_002004", "IconSkill_101022", "IconSkill_301001"}) {
    EXPECT_FALSE(names.count(out)) << out;
  }
  // The number is padded with zeros to six digits.
  EXPECT_EQ(SkillIconFileNameDefine::FileName(7), "IconSkill_000007");
}

// Outside the special cases, an effect's file number is its id divided by ten, so 121 gives 12 and
// "SE0012". Some ids have a suffix on their file name, such as 150 with "a" and 560 with "_LOOP".
// Ids out of range, here 0, 961 and -2, play "SE0001".
TEST(SoundDefine, FileNames) {
  const std::pair<int32_t, const char*> effects[] = {
      {0, "SE0001"},       {10, "SE0001"},      {15, "SE0001"},         {20, "SE0002"},  {121, "SE0012"},
      {120, "SE0012"},     {150, "SE0015a"},    {461, "SE0046a_LOOP"},  {560, "SE0056_LOOP"}, {830, "SE0083"},
      {831, "SE0083"},     {960, "SE0096"},     {961, "SE0001"},        {-2, "SE0001"}};
  for (const auto& [id, file] : effects) EXPECT_EQ(Define::FileName(static_cast<SeDefine>(id), LocalizeType::English), file) << id;

  // Only Korean and Chinese have their own narration; English and None use the Japanese file, and
  // both Chinese scripts share one.
  const std::pair<LocalizeType, const char*> prologue[] = {
      {LocalizeType::Japanese, "OP_JP"}, {LocalizeType::English, "OP_JP"}, {LocalizeType::None, "OP_JP"},
      {LocalizeType::Korean, "OP_KR"},   {LocalizeType::TraditionalChinese, "OP_TW"},
      {LocalizeType::SimplifiedChinese, "OP_TW"}};
  for (const auto& [lang, file] : prologue) EXPECT_EQ(Define::FileName(SeDefine::Prologue, lang), file);

  // Tracks 1 to 6 map directly to their files, and the numbers tried outside that range fall back
  // to the first track.
  const std::pair<int32_t, const char*> music[] = {{0, "BGM0001"}, {1, "BGM0001"}, {2, "BGM0002"}, {6, "BGM0006"},
                                                   {7, "BGM0001"}, {-1, "BGM0001"}};
  for (const auto& [id, file] : music) EXPECT_EQ(Define::FileName(static_cast<BgmDefine>(id)), file) << id;
}

// Settings is one shared instance that these tests overwrite. Loading the defaults both before and
// after each test gives it a known start and keeps its changes away from other tests.
class UrlDefineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), &error)) << error;
  }
  // Runs even when an assertion has ended the test early, so changed settings do not outlive it.
  // No error text is requested here.
  void TearDown() override { Settings::Instance().LoadFile(platform::config::DefaultSettingsPath(), nullptr); }
};

TEST_F(UrlDefineTest, PagesByLanguage) {
  auto& s = Settings::Instance();
  s.Set("urls.maker_site", "https://maker.test");  // no trailing slash: one is added
  // The bases are replaced with made-up hosts so that the full addresses below can be written out
  // and do not depend on the packaged settings.
  s.Set("urls.static_content", "https://static.test/");
  s.Set("urls.help_server", "https://help.test/");
  EXPECT_EQ(UrlDefine::Support(LocalizeType::Korean), "https://maker.test/games-support-kr/");
  EXPECT_EQ(UrlDefine::TermsOfService(LocalizeType::TraditionalChinese),
            "https://static.test/html/prod/tw/terms/license_tw.html");
  EXPECT_EQ(UrlDefine::PrivacyPolicy(LocalizeType::Japanese),
            "https://static.test/html/prod/jp/terms/privacypolicy_jp.html");
  // None is treated as English, which shows in the "en" folder.
  EXPECT_EQ(UrlDefine::HelpPage(LocalizeType::None), "https://help.test/prod/html/help/en/index.html");
  EXPECT_EQ(UrlDefine::ReincarnationHelpPage(LocalizeType::SimplifiedChinese),
            "https://help.test/prod/html/help/cn/about_reincarnation.html");
  EXPECT_EQ(UrlDefine::PreviousLifeDungeonHelpPage(LocalizeType::English),
            "https://help.test/prod/html/help/en/about_reincarnation_dungeon.html");
  EXPECT_EQ(UrlDefine::CollabomissionHelpPage(LocalizeType::Korean),
            "https://help.test/prod/html/help/kr/about_collabomission.html");
  // This one is a folder and not a page, so it has to keep its closing slash.
  EXPECT_EQ(UrlDefine::InformationPath(LocalizeType::Japanese), "https://help.test/prod/html/info/jp/");

  // The store addresses are compared with the settings they should come from, so an address may
  // change without touching this test. Simplified Chinese takes the "tw" entry here but the "en"
  // entry for the store two lines down.
  EXPECT_EQ(UrlDefine::AppleStore(LocalizeType::SimplifiedChinese), s.GetString("urls.apple_store.tw"));
  EXPECT_EQ(UrlDefine::AppleStore(LocalizeType::None), s.GetString("urls.apple_store.us"));
  EXPECT_EQ(UrlDefine::FernpawStore(LocalizeType::SimplifiedChinese), s.GetString("urls.fernpaw_store.en"));
  EXPECT_EQ(UrlDefine::FernpawStore(LocalizeType::TraditionalChinese), s.GetString("urls.fernpaw_store.tw"));
  // The argument is an app id and not a language: 103 is the Korean edition and 102 the English
  // one.
  EXPECT_EQ(UrlDefine::FernpawAttributionScheme(103), s.GetString("urls.attribution.fernpaw_kr"));
  EXPECT_EQ(UrlDefine::FernpawAttributionScheme(102), s.GetString("urls.attribution.fernpaw_en"));
  EXPECT_EQ(UrlDefine::Store(), UrlDefine::GoogleStore());
}

// Covers the packaged settings first, then a state with no settings at all. The second part
// discards everything that was loaded, so it has to come last.
TEST_F(UrlDefineTest, DevelopmentAddressesStayOnThisMachineAndMissingOnesAreEmpty) {
  auto& s = Settings::Instance();
  int urls = 0;
  for (const auto& key : s.Keys()) {
    // Searching backwards from position 0 can match only at the start, so this skips keys that do
    // not begin with "urls.".
    if (key.rfind("urls.", 0) != 0) continue;
    ++urls;
    EXPECT_EQ(s.GetString(key).rfind("http://127.0.0.1:", 0), 0u) << key;
  }
  // Keeps the loop from passing on an empty key list. Adding or removing an address in the
  // settings means updating this number.
  EXPECT_EQ(urls, 29);
  // These functions share one signature without parameters, which is what lets their pointers sit
  // together in one braced list.
  for (auto page : {&UrlDefine::SCTL, &UrlDefine::Twitter, &UrlDefine::QuinceStore, &UrlDefine::KettlemoorStore,
                    &UrlDefine::FarshoreStore, &UrlDefine::DockhoundStore, &UrlDefine::Title701Store,
                    &UrlDefine::QuinceAttributionScheme, &UrlDefine::Title701AttributionScheme}) {
    EXPECT_FALSE(page().empty());
  }
  // Loading an empty object removes the earlier keys, so the lookups below find nothing. The
  // fixture restores the defaults afterwards.
  ASSERT_TRUE(s.LoadText("{}", nullptr));
  // Without a base address the result is empty, not a bare path such as "/games-support-jp/".
  EXPECT_EQ(UrlDefine::Support(LocalizeType::Japanese), "");
  EXPECT_EQ(UrlDefine::Twitter(), "");
}
