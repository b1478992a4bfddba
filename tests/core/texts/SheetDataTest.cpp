/*
 * Checks that the packaged localization data has a text in each shipped language for the terms the
 * game asks for. The fixture loads the whole localization directory, and Complete() looks a term
 * up there. One test starts from the sheet files and examines each term they define. The other
 * starts from the master tables and fixed number ranges, builds term keys with
 * Localization::TermKey, and so finds texts that were never written.
 */
#include "core/Localization.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localizer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

using Orvane::Localization;
using Orvane::LocalizeSheet;
using platform::l10n::Localizer;

namespace {

// Reads the row array stored under "i" in one master table. Parsing runs with exceptions turned
// off, so a missing or malformed file ends up as an empty array, the same as a table without rows.
// A caller that needs the table has to check for emptiness itself.
nlohmann::json MasterRows(const std::string& table) {
  std::ifstream in(platform::config::PackagedDataDir() / "master" / (table + ".json"));
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  return doc.is_object() && doc.contains("i") ? doc["i"] : nlohmann::json::array();
}

// Gives each test its own Localizer, filled from the packaged files, so the shared Localizer
// instance is not touched.
class SheetData : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // One load of everything: a key defined both as a term and in a sheet is refused.
    ASSERT_TRUE(data_.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
  }
  // Whether the term has a text in every shipped language.
  ::testing::AssertionResult Complete(const std::string& term) {
    // A term that does not exist is reported apart from one that lacks a language, because an
    // empty translation alone could mean either.
    if (!data_.HasTerm(term)) return ::testing::AssertionFailure() << term << " is missing";
    for (const auto& language : platform::l10n::ShippedLanguages()) {
      if (data_.GetTranslation(term, language).empty()) {
        return ::testing::AssertionFailure() << term << " has no " << language << " text";
      }
    }
    return ::testing::AssertionSuccess();
  }
  Localizer data_;
};

}  // namespace

TEST_F(SheetData, EverySheetTextIsCompleteAndWellFormed) {
  // This second Localizer holds the sheet files only and supplies the list of terms to walk.
  // Complete() still looks them up in the fixture's full load.
  Localizer sheets;
  std::string error;
  ASSERT_TRUE(sheets.LoadDirectory(platform::config::PackagedDataDir() / "l10n" / "sheets", &error)) << error;
  // Sheet numbers run from 0 to 25, so a new sheet needs this bound raised or its terms are
  // reported as being on no sheet.
  std::set<std::string> names;
  for (int s = 0; s <= 25; ++s) names.insert(std::string(Localization::Name(static_cast<LocalizeSheet>(s))));
  // Without a minimum, a nearly empty load would let the loop below pass with almost nothing
  // checked.
  ASSERT_GT(sheets.Terms().size(), 500u);
  for (const auto& term : sheets.Terms()) {
    // The part before the slash names the sheet: "Define/Rarity_3" gives "Define". A term without
    // a slash is compared whole.
    EXPECT_TRUE(names.count(term.substr(0, term.find('/')))) << term << " is on no sheet";
    EXPECT_TRUE(Complete(term));
    for (const auto& language : platform::l10n::ShippedLanguages()) {
      // Reading the placeholders of a text must not throw. Each language is tried, since a
      // translation can be malformed where the others are fine.
      EXPECT_NO_THROW(platform::l10n::PlaceholderIndexes(sheets.GetTranslation(term, language))) << term;
    }
  }
}

// Combines each row's id with each of its table's keys. A weapon row with id 100001 needs
// "Weapon/Weapon_100001", while an item row needs two terms, one under "Item" and one under
// "ItemDescription".
TEST_F(SheetData, TheDefaultMasterRowsHaveTheirTexts) {
  struct Table {
    const char* table;
    LocalizeSheet sheet;
    std::vector<const char*> keys;  // empty: the sheet's own name
  };
  const Table tables[] = {
      {"WeaponStatus", LocalizeSheet::Weapon, {}},
      {"ArmorStatus", LocalizeSheet::Armor, {}},
      {"SpecialMoveStatus", LocalizeSheet::SpecialMove,
       {"SpecialMove", "SpecialMoveDescription", "SpecialMoveUnit", "SpecialMoveAction", "SpecialMoveReinforce1",
        "SpecialMoveReinforce2", "SpecialMoveReinforce3", "SpecialMoveReinforce4", "SpecialMoveTransform"}},
      {"TacticsStatus", LocalizeSheet::Tactics, {}},
      {"HiddenTreasureStatus", LocalizeSheet::HiddenTreasure, {}},
      {"SacredTreasureStatus", LocalizeSheet::SacredTreasure, {}},
      {"CollectionData", LocalizeSheet::Collection, {}},
      {"ComradeStatus", LocalizeSheet::Comrade, {"Comrade", "ComradeTastes", "ComradeLikes", "ComradeDislike"}},
      {"GuardianStatus", LocalizeSheet::Guardian, {}},
      {"CostumeStatus", LocalizeSheet::Costume, {}},
      {"ItemStatus", LocalizeSheet::Item, {"Item", "ItemDescription"}},
      {"SpecialStatus", LocalizeSheet::SpecialStatus, {"SpecialStatus", "SpecialStatusDescription"}},
      {"StageStatus", LocalizeSheet::Stage, {"StageName"}},
      {"DungeonStatus", LocalizeSheet::Dungeon, {}},
      {"AdventureData", LocalizeSheet::Adventure, {}},
  };
  for (const auto& t : tables) {
    const auto rows = MasterRows(t.table);
    // MasterRows() hides a failed read behind an empty array, so this is where an absent or broken
    // table shows up.
    EXPECT_FALSE(rows.empty()) << t.table;
    for (const auto& row : rows) {
      const int32_t id = row.value("a", 0);
      // A copy is taken because the sheet's own name may be added to it, and the table entry is
      // const.
      std::vector<std::string> keys(t.keys.begin(), t.keys.end());
      if (keys.empty()) keys.emplace_back(Localization::Name(t.sheet));
      for (const auto& key : keys) EXPECT_TRUE(Complete(Localization::TermKey(t.sheet, key, id))) << t.table;
    }
  }
  // Comrade evolution quests are named by the quest ids the comrade rows list.
  for (const auto& comrade : MasterRows("ComradeStatus")) {
    // A comrade row without an "h" list simply contributes no quests.
    for (const auto& step : comrade.value("h", nlohmann::json::array())) {
      EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::Comrade, "ComradeEvolution", step.value("b", 0))));
    }
  }
  // Texts the screens build from fixed numbers.
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::Define, "Rarity", n)));
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::Define, "Knowledge", n)));
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::Define, "SpecialMoveCategory", n)));
  // The prologue counts from 0, giving 24 texts, whereas the ranges before it start at 1.
  for (int n = 0; n <= 23; ++n) EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::Prologue, "Prologue", n)));
  // The codes have gaps, so they are listed one by one instead of as a range.
  for (int code : {10001, 10005, 10007, 40001, 40008, 40009, 40012, 40013, 40014, 40015, 40016, 40017, 40018, 40033, 40035,
                   40040, 40041, 40400, 40401, 40402, 40403, 40404, 40409, 40411, 40416, 40417, 40418, 40419, 40421}) {
    EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::ErrorMessageList, "ErrorMessageList", code)));
  }
  for (const char* kind : {"BeginnerQuest", "SeasonPass", "OfflineReward", "RankingBattle", "Training"}) {
    for (int n = 0; n < 3; ++n) {
      // The number sits in the middle of the key, as in "BeginnerQuest0_Message", so it is joined
      // in by hand and no id is passed.
      EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::Notification, std::string(kind) + std::to_string(n) + "_Message")));
    }
  }
  for (const auto& mission : MasterRows("CooperationMissionData")) {
    // The "b" number comes before the "a" number: b = 1 and a = 11 give "CooperationMission_1_11".
    const std::string key = "CooperationMission_" + std::to_string(mission.value("b", 0)) + "_" + std::to_string(mission.value("a", 0));
    EXPECT_TRUE(Complete(Localization::TermKey(LocalizeSheet::Cooperation, key)));
  }
}
