// Unlock-condition sentences over the packaged English terms: the condition text of
// each family of kinds, the colour tag, the request sentence and where line breaks go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/master/MainGameDefine.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

namespace {

using Orvane::ReleaseRequestType;
using Orvane::MainGame::MainGameDefine;
using T = ReleaseRequestType;

// Checks GetReleaseText against literal sentences, with the packaged English terms and a small
// stage table made in memory. The fixture loads the terms, fills its own master data and lends it
// to PlayerDataManager through a static pointer for the length of one test. Stage names therefore
// come from the packaged terms, while the stage colours come from the rows written here.
class ReleaseText : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    auto& localizer = platform::l10n::Localizer::Instance();
    ASSERT_TRUE(localizer.LoadDirectory(platform::config::PackagedDataDir() / "l10n", nullptr));
    localizer.SetCurrentLanguage("English");
    // Builds one row per stage from 1 to 100, with a comma before each row but the first:
    // {"i":[{"a":1,"o":1},{"a":2,"o":1}, and so on.
    std::string content = R"({"i":[)";
    for (int s = 1; s <= 100; ++s) content += (s > 1 ? "," : "") + std::string(R"({"a":)") + std::to_string(s) + R"(,"o":1})";
    content += "]}";
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::StageContents, content));
    // The two rows carry different colours, so the #C1 expected in the stage sentences also shows
    // that the row with a = 1 was picked and not the one with -1.
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::StageStatus,
                                     R"({"i":[{"a":1,"h":"#C1","m":1},{"a":-1,"h":"#CE","m":1}]})"));
    // Lends out the address of a member of this fixture, after both tables are filled.
    Orvane::PlayerDataManager::SetMasterData(&master);
  }
  void TearDown() override {
    // The pointer is static and outlives the fixture, so it is cleared before master is destroyed.
    Orvane::PlayerDataManager::SetMasterData(nullptr);
    TestBed::TearDown();
  }
  Orvane::Utility::MasterDataManager master;
};

TEST_F(ReleaseText, EachKindGivesItsConditionInsideItsSentence) {
  struct Case {
    T type;
    float value;
    // With isFormat the condition is set inside its sentence; without it the bare condition comes
    // back.
    bool isFormat;
    // The break goes after the whole sentence for most kinds, as in "Unlocks at HP Lv10\n", but
    // before the level for a comrade. Without isFormat it adds nothing to the hero level's text.
    bool isNewLine;
    std::string text;
  };
  // The values are floats, yet 75 prints as "75" and 2.5 as "2.5". None and the undeclared kind 99
  // give an empty text even with both flags set.
  const std::vector<Case> cases = {
      {T::HeroLevel, 75, true, false, "Unlocks at <sprite=0>Lv75"},
      {T::HeroLevel, 75, false, true, "<sprite=0>Lv75"},
      {T::AttackLevel, 2.5f, true, false, "Unlocks at Attack Lv2.5"},
      {T::HitPointLevel, 10, true, true, "Unlocks at HP Lv10\n"},
      {T::HeartLevel, 3, false, false, "Heart Lv3"},
      {T::GoldDungeonClear, 5, false, false, "Gold DungeonFloor 5"},
      // The clearing kinds keep their condition inside the sentence.
      {T::GoldDungeonClear, 5, true, false, "Clear Gold DungeonFloor 5 to unlock"},
      {T::StageProgress, 21, true, false,
       "Clear <color=#C1>Starting Meadow</color> B-<color=#FFFFFFFF>1</color> to unlock"},
      {T::Comrade11Release, 1, true, false, "Unlock by purchase"},
      {T::Comrade11Release, 1, false, false, "Comrade Unlock Pack"},
      {T::MissionProgress, 12, false, false, "12"},
      {T::ComradeCount, 4, false, false, "4 comrades"},
      {T::ReincarnationCount, 2, false, false, "2+ reincarnations"},
      {T::OpenCostume, 1, false, false, "Outfit"},
      // The comrade kinds place the break inside and add none after.
      {T::Comrade3Level, 20, false, false, "Comrades\n\"Kuro\"Lv20"},
      {T::Comrade3Level, 20, true, true, "Unlocks at Comrades\n\"Kuro\"\nLv20"},
      {T::StageProgress, 21, false, false, "<color=#C1>Starting Meadow</color> B-<color=#FFFFFFFF>1</color>"},
      {T::None, 5, true, true, ""},
      {static_cast<T>(99), 5, true, true, ""},
  };
  // EXPECT lets the loop go on after a mismatch, and the streamed kind, value and flags tell which
  // row failed.
  for (const Case& c : cases)
    EXPECT_EQ(MainGameDefine::GetReleaseText(c.type, c.value, c.isFormat, c.isNewLine), c.text)
        << static_cast<int>(c.type) << " " << c.value << " " << c.isFormat << c.isNewLine;
}

TEST_F(ReleaseText, AColourWrapsTheConditionAloneAndThePairFormMatches) {
  // The channels run from 0 to 1 and come out as two hex digits each in the order red, green,
  // blue, alpha: 1, 0, 0, 1 becomes FF0000FF.
  const platform::engine::Color red{1, 0, 0, 1};
  EXPECT_EQ(MainGameDefine::GetReleaseText(T::HeroLevel, 75, true, false, red),
            "Unlocks at <color=#FF0000FF><sprite=0>Lv75</color>");
  EXPECT_EQ(MainGameDefine::GetReleaseText(Orvane::ReleaseCondition{T::HeroLevel, 75}, true, false, red),
            MainGameDefine::GetReleaseText(T::HeroLevel, 75, true, false, red));
  // A kind without a condition stays empty, with no colour tags around nothing.
  EXPECT_EQ(MainGameDefine::GetReleaseText(T::None, 0, false, false, red), "");
}

}  // namespace
