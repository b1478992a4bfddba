// The data check refuses stage tables the ladder cannot walk: a cycle whose content set
// is empty or has a gap, a stage without a boss wave or without a normal wave to loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/Define.h"
#include "platform/config/Settings.h"
#include "store/master/MasterDataCheck.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace {

using Orvane::MasterDataKind;

class StageTableCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orvane_test::LoadPackagedMaster(master));
    ASSERT_TRUE(Orvane::Data::CheckMasterData(master).empty());
  }
  bool Mentions(const std::string& text) {
    const auto problems = Orvane::Data::CheckMasterData(master);
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
  }
  Orvane::Utility::MasterDataManager master;
};

// A stage row of set `set` with the given waves.
std::string Row(int stage, int set, const char* normal = R"([{"a":[{"a":1001,"b":1}]}])",
                const char* boss = R"({"a":[{"a":1001,"b":1}]})") {
  return "{\"a\":" + std::to_string(stage) + ",\"o\":" + std::to_string(set) + ",\"b\":" + normal + ",\"c\":" + boss +
         "}";
}

TEST_F(StageTableCheck, BrokenStageSetsAreRefused) {
  struct Case {
    std::string content;
    const char* problem;
  };
  const std::vector<Case> cases = {
      // Cycles 2 and 3 and the extension row play set 2, which is gone.
      {"{\"i\":[" + Row(1, 1) + "]}", "stage content set 2 does not exist"},
      {"{\"i\":[" + Row(1, 1) + "," + Row(3, 1) + "," + Row(1, 2) + "]}", "set 1: the stages are not 1 to 3"},
      {"{\"i\":[" + Row(2, 1) + "," + Row(1, 2) + "]}", "set 1: the stages are not 1 to 2"},
      {"{\"i\":[" + Row(1, 1) + "," + Row(1, 2, R"([{"a":[{"a":1001,"b":1}]}])", R"({"a":[]})") + "]}",
       "StageContent 2/1: an empty boss wave"},
      {"{\"i\":[" + Row(1, 1, R"([{"a":[]},{"a":[]}])") + "," + Row(1, 2) + "]}",
       "StageContent 1/1: no normal wave with enemies"},
      {"{\"i\":[" + Row(1, 1, "[]") + "," + Row(1, 2) + "]}", "StageContent 1/1: no normal wave with enemies"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(master.SetMasterData(MasterDataKind::StageContents, c.content)) << c.content;
    EXPECT_TRUE(Mentions(c.problem)) << c.problem;
  }
  ASSERT_TRUE(master.SetMasterData(MasterDataKind::StageContents, "{\"i\":[" + Row(1, 1) + "," + Row(2, 1) + "," +
                                                                      Row(1, 2) + "]}"));
  EXPECT_FALSE(Mentions("StageContent"));
}

}  // namespace

namespace orvane_test {
namespace {

// A random-move skill needs a move of its rarity to pick.
TEST_F(StageTableCheck, RandomMoveSkillsNeedAMoveOfTheirRarity) {
  EXPECT_FALSE(Mentions("no special move has the rarity"));
  std::ifstream in(platform::config::PackagedDataDir() / "master" / "SpecialMoveStatus.json");
  std::stringstream text;
  text << in.rdbuf();
  // A tactic whose skill fires a random legendary move; then only the uncommon moves stay.
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::TacticsStatus,
                                   R"({"i": [{"a": 500001, "b": 1, "h": [{"a": 1, "b": 1006, "c": 5, "e": 10}]}]})"));
  EXPECT_FALSE(Mentions("no special move has the rarity"));
  std::string rows = text.str();
  std::string kept = R"({"i": [)";
  for (size_t at = rows.find("{\"a\""); at != std::string::npos; at = rows.find("{\"a\"", at + 1)) {
    const size_t end = rows.find('}', at);
    const std::string row = rows.substr(at, end - at + 1);
    if (row.find("\"b\": 2,") == std::string::npos) continue;
    kept += (kept.back() == '[' ? "" : ",") + row;
  }
  kept += "]}";
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::SpecialMoveStatus, kept));
  EXPECT_TRUE(Mentions("TacticsStatus 500001: no special move has the rarity skill 1006 fires"));
}

}  // namespace
}  // namespace orvane_test
