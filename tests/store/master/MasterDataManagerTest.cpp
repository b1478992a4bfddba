/*
 * Tests how MasterDataManager turns table texts into typed lists, both one table at a time and as
 * a full load from a folder. The direct tests hand JSON to SetMasterData and look at order, range
 * checks and what remains after a failure. The loading tests write files, start LoadMasterData and
 * pump until idle, because results and callbacks arrive only then. Both groups hold the manager to
 * the same rule: a failure leaves the earlier data as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterFixture.h"

using namespace Orvane;
using Orvane::Utility::MasterDataLoadError;
using Orvane::Utility::MasterDataManager;

namespace {

TEST(MasterDataManagerTable, FileNamesFollowTheKindsInOrder) {
  const auto& list = Define::MasterData::MasterDataList();
  ASSERT_EQ(list.size(), 44u);
  int expected = 1;
  // The list is walked in order of kind, so the numbers must run from 1 to 44 without a gap; a new
  // kind has to extend both the enum and the list.
  for (const auto& [kind, name] : list) EXPECT_EQ(static_cast<int>(kind), expected++) << name;
  EXPECT_EQ(list.at(MasterDataKind::KizunaBoosts), "KizunaBoost");
  EXPECT_EQ(list.at(MasterDataKind::Costume), "CostumeStatus");
  EXPECT_EQ(list.at(MasterDataKind::StageContents), "StageContent");
  EXPECT_EQ(Define::MasterData::TreasureStatusFileName, "HiddenTreasureStatus");
  EXPECT_EQ(Define::MasterData::SkillRequestFileName, "SkillRequests");
}

TEST(MasterDataManagerTable, SortedTablesSortByFieldAStablyOthersKeepFileOrder) {
  MasterDataManager m;
  // Ids 1 and 3 each appear twice. The item counts show that equal ids keep their file order: 2
  // before 5 for id 1, and 1 before 3 for id 3.
  ASSERT_TRUE(m.SetMasterData(MasterDataKind::MissionData,
                              R"({"i":[{"a":3,"e":1},{"a":1,"e":2},{"a":3,"e":3},{"a":2,"e":4},{"a":1,"e":5}]})"));
  std::vector<std::pair<int, int>> got;
  for (const auto& r : m.MissionMasterDataList()) got.emplace_back(r.Id(), r.ItemCount());
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 2}, {1, 5}, {2, 4}, {3, 1}, {3, 3}}));

  // The costume missions sort by the number of their kind.
  ASSERT_TRUE(m.SetMasterData(MasterDataKind::CostumeMission, R"({"i":[{"a":9,"b":1},{"a":2,"b":2},{"a":9,"b":3}]})"));
  EXPECT_EQ(m.CostumeMissionMasterDataList()[0].CostumeMissionType(), CostumeMissionType::HitAttack);
  EXPECT_EQ(m.CostumeMissionMasterDataList()[1].OneDayMaxProgress(), 1);
  EXPECT_EQ(m.CostumeMissionMasterDataList()[2].OneDayMaxProgress(), 3);

  // Level -1 must sort as a number below 1 and so come first.
  ASSERT_TRUE(m.SetMasterData(MasterDataKind::DungeonLevel, R"({"i":[{"a":2},{"a":-1},{"a":1}]})"));
  EXPECT_EQ(m.DungeonLevelMasterDataList()[0].Level(), -1);

  // Quests are not a sorted kind, so 3, 1, 2 stays as written.
  ASSERT_TRUE(m.SetMasterData(MasterDataKind::QuestData, R"({"i":[{"a":3},{"a":1},{"a":2}]})"));
  EXPECT_EQ(m.QuestMasterDataList()[0].Id(), 3);
  EXPECT_EQ(m.QuestMasterDataList()[2].Id(), 2);
}

TEST(MasterDataManagerTable, EachOfTheEightSortedKindsSorts) {
  const MasterDataKind sorted[] = {MasterDataKind::KizunaBoosts,      MasterDataKind::Costume,
                                   MasterDataKind::CostumeMission,    MasterDataKind::MissionData,
                                   MasterDataKind::GachaEmissionRate, MasterDataKind::GuardianGachaEmissionRate,
                                   MasterDataKind::DungeonLevel,      MasterDataKind::TrainingData};
  // The first row tells the two behaviours apart: a sorted table starts with 4, one in file order
  // with 5. The text uses only field a, so each kind can read it.
  const std::string text = R"({"i":[{"a":5},{"a":4},{"a":6}]})";
  for (const auto& [kind, name] : Define::MasterData::MasterDataList()) {
    SCOPED_TRACE(name);
    MasterDataManager m;
    ASSERT_TRUE(m.SetMasterData(kind, text));
    EXPECT_EQ(m.RowCount(kind), 3u);
    const bool isSorted = std::find(std::begin(sorted), std::end(sorted), kind) != std::end(sorted);
    int first = 0;
    switch (kind) {
      case MasterDataKind::KizunaBoosts: first = m.KizunaBoostMasterDataList()[0].Id(); break;
      case MasterDataKind::Costume: first = m.CostumeMasterDataList()[0].Id(); break;
      case MasterDataKind::CostumeMission: first = static_cast<int>(m.CostumeMissionMasterDataList()[0].a); break;
      case MasterDataKind::MissionData: first = m.MissionMasterDataList()[0].Id(); break;
      case MasterDataKind::GachaEmissionRate: first = m.GachaEmissionRateMasterDataList()[0].Level(); break;
      case MasterDataKind::GuardianGachaEmissionRate:
        first = m.GuardianGachaEmissionRateMasterDataList()[0].Level();
        break;
      case MasterDataKind::DungeonLevel: first = m.DungeonLevelMasterDataList()[0].Level(); break;
      case MasterDataKind::TrainingData: first = m.TrainingMasterDataList()[0].Id(); break;
      case MasterDataKind::WeaponStatus: first = m.WeaponStatusMasterDataList()[0].Id(); break;
      case MasterDataKind::CooperationMissionData: first = m.CooperationMissionMasterDataList()[0].Id(); break;
      // This continues the outer loop, not just the switch, so a kind without a case skips the
      // comparison below and is tested only for loading three rows.
      default: continue;
    }
    EXPECT_EQ(first, isSorted ? 4 : 5);
  }
}

TEST(MasterDataManagerTable, EmptyTableBadKindAndParseFailure) {
  MasterDataManager m;
  EXPECT_FALSE(m.HasMasterData(MasterDataKind::ShopData));
  ASSERT_TRUE(m.SetMasterData(MasterDataKind::ShopData, R"({"i":[]})"));
  // A table without rows still counts as present; HasMasterData tells whether it was set, not
  // whether it holds anything.
  EXPECT_TRUE(m.HasMasterData(MasterDataKind::ShopData));
  EXPECT_TRUE(m.ShopMasterDataList().empty());

  // Kinds outside 1 to 44 are accepted without effect, whatever the text: even one that is not
  // JSON returns true.
  EXPECT_TRUE(m.SetMasterData(MasterDataKind::None, R"({"i":[{"a":1}]})"));
  EXPECT_TRUE(m.SetMasterData(static_cast<MasterDataKind>(45), "not json"));

  ASSERT_TRUE(m.SetMasterData(MasterDataKind::WeaponStatus, R"({"i":[{"a":100001}]})"));
  std::string error;
  // The first row is sound and the second is not. Row 100002 must not reach the list, so the rows
  // have to be complete before they replace the old ones.
  EXPECT_FALSE(m.SetMasterData(MasterDataKind::WeaponStatus, R"({"i":[{"a":100002},{"a":"x"}]})", &error));
  EXPECT_FALSE(error.empty());
  ASSERT_EQ(m.WeaponStatusMasterDataList().size(), 1u) << "a failed parse must leave the list as it was";
  EXPECT_EQ(m.WeaponStatusMasterDataList()[0].Id(), 100001);
  EXPECT_FALSE(m.SetMasterData(MasterDataKind::WeaponStatus, R"({"i":{"a":1}})"));
  EXPECT_FALSE(m.SetMasterData(MasterDataKind::WeaponStatus, R"({"i":[)"));
  // An object without the key "i" is an error that names the key, not an empty table.
  EXPECT_FALSE(m.SetMasterData(MasterDataKind::WeaponStatus, R"({"rows":[{"a":100003}]})", &error));
  EXPECT_NE(error.find("\"i\""), std::string::npos) << error;
  EXPECT_FALSE(m.SetMasterData(MasterDataKind::WeaponStatus, "[]"));
  EXPECT_EQ(m.WeaponStatusMasterDataList().size(), 1u);
}

class MasterDataLoading : public MasterFolder {};

TEST_F(MasterDataLoading, LoadsEveryTableThenMarksLoadedAndCallsBack) {
  // Only three tables are written here, yet all 44 are expected below, so the folder must already
  // hold the others. The gacha rows are out of order to show that a folder load sorts as well.
  Write("GachaEmissionRate", R"({"i":[{"a":2,"b":1},{"a":1,"b":2}]})");
  Write("GuardianGachaEmissionRate", R"({"i":[{"a":1,"d":70}]})");
  Write("KizunaBoost", R"({"i":[{"a":1}]})");
  MasterDataManager m;
  int called = 0;
  int failed = 0;
  m.LoadMasterData(*resources_, [&] { ++called; }, [&](const auto&) { ++failed; });
  // Starting the load changes nothing yet: the loaded flag and both callbacks wait for the
  // pumping.
  EXPECT_FALSE(m.IsLoadMasterData());
  EXPECT_EQ(called, 0);
  PumpUntilIdle();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(m.IsLoadMasterData());
  EXPECT_EQ(resources_->LoadCount(), 44u);
  for (const auto& [kind, name] : Define::MasterData::MasterDataList()) EXPECT_TRUE(m.HasMasterData(kind)) << name;
  ASSERT_EQ(m.GachaEmissionRateMasterDataList().size(), 2u);
  EXPECT_EQ(m.GachaEmissionRateMasterDataList()[0].Level(), 1);
  ASSERT_EQ(m.GuardianGachaEmissionRateMasterDataList().size(), 1u);
  EXPECT_FLOAT_EQ(m.GuardianGachaEmissionRateMasterDataList()[0].RareRate(), 70);
  EXPECT_EQ(m.KizunaBoostMasterDataList().size(), 1u);
}

TEST_F(MasterDataLoading, ABrokenOrMissingTableIsReportedByNameAndNothingIsReplaced) {
  MasterDataManager m;
  Write("WeaponStatus", R"({"i":[{"a":100001}]})");
  // Both callbacks may be left out.
  m.LoadMasterData(*resources_);
  PumpUntilIdle();
  ASSERT_TRUE(m.IsLoadMasterData());

  // A second load with one broken and one missing table.
  Write("WeaponStatus", R"({"i":[{"a":100001},{"a":100002}]})");
  Write("StageContent", R"({"i":[{"a":1,"b":"waves"}]})");
  Remove("CostumeStatus");
  // The resources of the first load are released so that the next load sees the rewritten files
  // and the removed one.
  resources_->ReleaseAllData();
  MasterDataManager fresh;
  std::vector<MasterDataLoadError> errors;
  bool called = false;
  // The same faulty folder is loaded into a manager that already has data and into an empty one:
  // the first must keep its old set, the second must stay empty. WeaponStatus itself is sound in
  // this folder, which shows that one bad table holds back the good ones too.
  for (MasterDataManager* target : {&m, &fresh}) {
    errors.clear();
    target->LoadMasterData(*resources_, [&] { called = true; }, [&](const auto& e) { errors = e; });
    PumpUntilIdle();
    ASSERT_EQ(errors.size(), 2u);
    std::vector<std::string> names{errors[0].tableName, errors[1].tableName};
    // The names are sorted because the order in which failures are reported is not part of the
    // test.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CostumeStatus", "StageContent"}));
    for (const auto& e : errors) EXPECT_FALSE(e.message.empty());
  }
  EXPECT_FALSE(called);
  EXPECT_FALSE(fresh.IsLoadMasterData());
  EXPECT_FALSE(fresh.HasMasterData(MasterDataKind::WeaponStatus)) << "a half-filled set must not be readable";
  EXPECT_TRUE(m.IsLoadMasterData());
  EXPECT_EQ(m.WeaponStatusMasterDataList().size(), 1u) << "the earlier set stays whole";
}

TEST_F(MasterDataLoading, ALaterLoadReplacesEveryList) {
  MasterDataManager m;
  Write("ShopData", R"({"i":[{"a":1},{"a":2}]})");
  m.LoadMasterData(*resources_);
  PumpUntilIdle();
  ASSERT_EQ(m.ShopMasterDataList().size(), 2u);
  Write("ShopData", R"({"i":[{"a":7}]})");
  resources_->ReleaseAllData();
  bool called = false;
  m.LoadMasterData(*resources_, [&] { called = true; });
  PumpUntilIdle();
  EXPECT_TRUE(called);
  // The new list replaces the old one instead of being added to it: one row with id 7, not three
  // rows.
  ASSERT_EQ(m.ShopMasterDataList().size(), 1u);
  EXPECT_EQ(m.ShopMasterDataList()[0].Id(), 7);
}

}  // namespace

namespace {

// A value that does not fit its field fails the table like a wrong type, naming the row
// and the key; a draw weight may not be negative.
TEST(MasterDataManagerTable, OutOfRangeValuesFailTheirTableNamingRowAndKey) {
  struct Case {
    MasterDataKind kind;
    const char* text;
    const char* row;  // expected in the message
    const char* key;
  };
  // The cases cover numbers too large for an integer or float field, a fraction and a boolean in
  // an integer field, and negative weights. Where the row can be named by its a, the message
  // repeats the value as written, even 99999999999, which is itself the value that does not fit.
  const std::vector<Case> cases = {
      {MasterDataKind::WeaponStatus, R"({"i":[{"a":1e20}]})", "row 0", "\"a\""},
      {MasterDataKind::WeaponStatus, R"({"i":[{"a":100001},{"a":99999999999}]})", "row 1 (a = 99999999999)", "\"a\""},
      {MasterDataKind::WeaponStatus, R"({"i":[{"a":2.5}]})", "row 0", "\"a\""},
      {MasterDataKind::WeaponStatus, R"({"i":[{"a":true}]})", "row 0", "\"a\""},
      {MasterDataKind::GachaEmissionRate, R"({"i":[{"a":1,"b":1e40}]})", "row 0 (a = 1)", "\"b\""},
      {MasterDataKind::GachaEmissionRate, R"({"i":[{"a":1,"c":-1}]})", "row 0 (a = 1)", "\"c\""},
      {MasterDataKind::ChallengeDungeonRewardRate, R"({"i":[{"a":3,"h":-0.5}]})", "row 0 (a = 3)", "\"h\""},
      {MasterDataKind::StageStatus, R"({"i":[{"a":1},{"a":2,"ag":-7}]})", "row 1 (a = 2)", "\"ag\""},
      {MasterDataKind::SacredBoxDropData, R"({"i":[{"a":1,"d":-2}]})", "row 0 (a = 1)", "\"d\""},
      {MasterDataKind::SacredBoxAdjustData, R"({"i":[{"a":1,"b":-1}]})", "row 0 (a = 1)", "\"b\""},
      {MasterDataKind::DungeonLevel, R"({"i":[{"a":1,"e":1e39}]})", "row 0 (a = 1)", "\"e\""},
  };
  for (const auto& c : cases) {
    // Each case gets a new manager, so HasMasterData can show that the failed table was not
    // stored.
    MasterDataManager m;
    std::string error;
    EXPECT_FALSE(m.SetMasterData(c.kind, c.text, &error)) << c.text;
    EXPECT_FALSE(m.HasMasterData(c.kind)) << c.text;
    EXPECT_NE(error.find(c.row), std::string::npos) << c.text << ": " << error;
    EXPECT_NE(error.find(std::string("key ") + c.key), std::string::npos) << c.text << ": " << error;
  }
  // The edges of each range still load.
  MasterDataManager m;
  // These are the lowest and highest values of a 32-bit signed integer.
  EXPECT_TRUE(m.SetMasterData(MasterDataKind::WeaponStatus, R"({"i":[{"a":2147483647},{"a":-2147483648}]})"));
  // A weight of zero is allowed, and 3.4e38 lies just under the largest float, while 1e40 above
  // does not fit.
  EXPECT_TRUE(m.SetMasterData(MasterDataKind::GachaEmissionRate, R"({"i":[{"a":1,"b":0,"c":3.4e38}]})"));
  // Field k takes 1e300, which only a double can hold, while e refused 1e39 above. The -5 shows
  // that e may be negative, unlike a draw weight.
  EXPECT_TRUE(m.SetMasterData(MasterDataKind::DungeonLevel, R"({"i":[{"a":1,"k":1e300,"e":-5}]})"));
}

TEST_F(MasterDataLoading, AnOutOfRangeIdLeavesTheDataUnloaded) {
  // The same kind of range error, this time through the folder load: it must reach the error
  // callback with its table and row, and keep the whole set from counting as loaded.
  Write("WeaponStatus", R"({"i":[{"a":1e20}]})");
  MasterDataManager m;
  std::vector<MasterDataLoadError> errors;
  bool called = false;
  m.LoadMasterData(*resources_, [&] { called = true; }, [&](const auto& e) { errors = e; });
  PumpUntilIdle();
  EXPECT_FALSE(called);
  EXPECT_FALSE(m.IsLoadMasterData());
  EXPECT_FALSE(m.HasMasterData(MasterDataKind::WeaponStatus));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].tableName, "WeaponStatus");
  EXPECT_NE(errors[0].message.find("row 0"), std::string::npos) << errors[0].message;
}

}  // namespace
