// The data check's rig rule over the packaged rigs and over a broken data folder.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Define.h"
#include "platform/config/Settings.h"
#include "store/master/MasterDataCheck.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

namespace orvane_test {
namespace {

namespace fs = std::filesystem;
using Orvane::Utility::MasterDataManager;

class RigDataRuleTest : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
      std::ifstream in(platform::config::PackagedDataDir() / "master" / (name + ".json"));
      std::stringstream text;
      text << in.rdbuf();
      ASSERT_TRUE(master.SetMasterData(kind, text.str())) << name;
    }
  }
  static bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  }
  MasterDataManager master;
};

TEST_F(RigDataRuleTest, EveryPackagedRigTheRowsNameCarriesWhatTheBattleReads) {
  for (const auto& problem : Orvane::Data::CheckRigData(master, platform::config::PackagedDataDir()))
    ADD_FAILURE() << problem << " (python3 tools/gen_rigdata.py writes the rigs)";
}

TEST_F(RigDataRuleTest, MissingRigsAndMissingPartsAreReported) {
  const fs::path dir = dataDir / "rigcheck";
  fs::create_directories(dir / "assets" / "BattleUnitRig" / "Thin");
  std::ofstream(dir / "assets" / "BattleUnitRig" / "Thin" / "Thin_RigData.asset") << R"({"name": "Thin", "skeleton": {
      "bones": [{"name": "Main"}, {"name": "Center"}, {"name": "Shoot"}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Body"}],
      "attachments": [{"name": "Body"}],
      "animations": [{"name": "Run", "duration": 1}, {"name": "Attack", "duration": 1}]}})";
  // A paw that never strikes; no mascot, no coin.
  fs::create_directories(dir / "assets" / "BattleUnitRig" / "SpecialMove");
  std::ofstream(dir / "assets" / "BattleUnitRig" / "SpecialMove" / "CatPunch_RigData.asset")
      << R"({"name": "CatPunch", "skeleton": {"bones": [{"name": "Main"}],
      "animations": [{"name": "animation", "duration": 0.5}]}})";
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::EnemyStatus,
                                   R"({"i":[{"a":1,"g":"Thin","k":"Thin"},{"a":2,"g":"Gone","k":"Gone"}]})"));
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::GuardianStatus, R"({"i":[]})"));
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::Costume, R"({"i":[]})"));
  const auto problems = Orvane::Data::CheckRigData(master, dir);
  EXPECT_TRUE(Mentions(problems, "EnemyStatus 2: the rig Assets/AssetBundle/BattleUnitRig/Gone/Gone_RigData.asset is missing"));
  EXPECT_TRUE(Mentions(problems, "EnemyStatus 1: the rig Assets/AssetBundle/BattleUnitRig/Thin/Thin_RigData.asset has no bone HPBone"));
  EXPECT_TRUE(Mentions(problems, "has no Collision slot showing a bounding box"));
  EXPECT_TRUE(Mentions(problems, "has no Weapon slot"));
  EXPECT_TRUE(Mentions(problems, "has no animation Death"));
  EXPECT_TRUE(Mentions(problems, "has no \"Attack\" event"));
  EXPECT_TRUE(Mentions(problems, "special move CatPunch: the rig Assets/AssetBundle/BattleUnitRig/SpecialMove/"
                                 "CatPunch_RigData.asset has no \"Attack\" event in its animation animation"));
  EXPECT_TRUE(Mentions(problems, "special move Bramblet: the rig Assets/AssetBundle/BattleUnitRig/SpecialMove/"
                                 "Bramblet_RigData.asset is missing"));
  EXPECT_TRUE(Mentions(problems, "special move Koban: the rig"));
  EXPECT_EQ(problems.size(), 9u);
}

}  // namespace
}  // namespace orvane_test
