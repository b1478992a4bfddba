// The data check's rig rule over the packaged rigs and over a broken data folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/Define.h"
#include "platform/config/Settings.h"
#include "store/master/MasterDataCheck.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"
#include "support/PackagedMaster.h"

namespace orvane_test {
namespace {

namespace fs = std::filesystem;
using Orvane::Utility::MasterDataManager;

// gtest builds a new fixture object for each test, so a test may overwrite tables in master
// without touching the next one.
class RigDataRuleTest : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    ASSERT_TRUE(orvane_test::LoadPackagedMaster(master));
  }
  // Looks for part anywhere inside a message, so a fragment is enough. It proves presence alone,
  // not how often the text occurs.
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
  // ofstream creates no folders. Without this the file would not be written, and Thin would come
  // back as missing instead of as a rig with missing parts.
  fs::create_directories(dir / "assets" / "BattleUnitRig" / "Thin");
  // Thin has five gaps: no HPBone, a Collision slot whose Body attachment is not typed as a
  // bounding box, no Weapon slot, no Death animation, and an Attack animation without an event.
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // check reads it.
  std::ofstream(dir / "assets" / "BattleUnitRig" / "Thin" / "Thin_RigData.asset") << R"({"name": "Thin", "skeleton": {
      "bones": [{"name": "Main"}, {"name": "Center"}, {"name": "Shoot"}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Body"}],
      "attachments": [{"name": "Body"}],
      "animations": [{"name": "Run", "duration": 1}, {"name": "Attack", "duration": 1}]}})";
  // A paw that never strikes; no mascot, no coin.
  fs::create_directories(dir / "assets" / "BattleUnitRig" / "SpecialMove");
  // The only gap is the event. The check asks this rig for an animation that is itself named
  // "animation", which is why the expected message ends in "animation animation".
  std::ofstream(dir / "assets" / "BattleUnitRig" / "SpecialMove" / "CatPunch_RigData.asset")
      << R"({"name": "CatPunch", "skeleton": {"bones": [{"name": "Main"}],
      "animations": [{"name": "animation", "duration": 0.5}]}})";
  // A cannon that cannot say where its bombs leave; a swatter without its hit box.
  std::ofstream(dir / "assets" / "BattleUnitRig" / "SpecialMove" / "Cannon_RigData.asset")
      << R"({"name": "Cannon", "skeleton": {"bones": [{"name": "CannonMain"}],
      "animations": [{"name": "RunAttack", "duration": 1, "events": [{"name": "Attack", "time": 0.5}]},
                     {"name": "Attack", "duration": 0.5}, {"name": "End", "duration": 0.5}]}})";
  std::ofstream(dir / "assets" / "BattleUnitRig" / "SpecialMove" / "FlySwatter_RigData.asset")
      << R"({"name": "FlySwatter", "skeleton": {"bones": [{"name": "Main"}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Body"}], "attachments": [{"name": "Body"}],
      "animations": [{"name": "animation", "duration": 0.5, "events": [{"name": "Attack", "time": 0.2}]}]}})";
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::EnemyStatus,
                                   R"({"i":[{"a":1,"g":"Thin","k":"Thin"},{"a":2,"g":"Gone","k":"Gone"}]})"));
  // Emptied so that packaged guardian and costume rows, whose rigs are not in this folder, add
  // nothing to the unit count below.
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::GuardianStatus, R"({"i":[]})"));
  ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::Costume, R"({"i":[]})"));
  const auto problems = Orvane::Data::CheckRigData(master, dir);
  EXPECT_TRUE(Mentions(problems, "EnemyStatus 2: the rig Assets/AssetBundle/BattleUnitRig/Gone/Gone_RigData.asset is missing"));
  EXPECT_TRUE(Mentions(problems, "EnemyStatus 1: the rig Assets/AssetBundle/BattleUnitRig/Thin/Thin_RigData.asset has no bone HPBone"));
  // These fragments name no row, and FlySwatter's box message matches this one too. The count of
  // six further down is what holds Thin to its five gaps.
  EXPECT_TRUE(Mentions(problems, "has no Collision slot showing a bounding box"));
  EXPECT_TRUE(Mentions(problems, "has no Weapon slot"));
  EXPECT_TRUE(Mentions(problems, "has no animation Death"));
  EXPECT_TRUE(Mentions(problems, "has no \"Attack\" event"));
  EXPECT_TRUE(Mentions(problems, "special move CatPunch: the rig Assets/AssetBundle/BattleUnitRig/SpecialMove/"
                                 "CatPunch_RigData.asset has no \"Attack\" event in its animation animation"));
  EXPECT_TRUE(Mentions(problems, "special move Bramblet: the rig Assets/AssetBundle/BattleUnitRig/SpecialMove/"
                                 "Bramblet_RigData.asset is missing"));
  EXPECT_TRUE(Mentions(problems, "special move Koban: the rig"));
  EXPECT_TRUE(Mentions(problems, "special move Cannon: the rig Assets/AssetBundle/BattleUnitRig/SpecialMove/"
                                 "Cannon_RigData.asset has no bone Shoot"));
  EXPECT_TRUE(Mentions(problems, "special move FlySwatter: the rig Assets/AssetBundle/BattleUnitRig/SpecialMove/"
                                 "FlySwatter_RigData.asset has no Collision slot showing a bounding box"));
  // Six of the units; each special-move rig is named once, whole or in part.
  std::map<std::string, int> perMoveRig;
  size_t unitProblems = 0;
  for (const auto& p : problems) {
    // rfind with position 0 can match only at the start, so this is a prefix test; a message
    // without the prefix counts as a unit problem.
    if (p.rfind("special move ", 0) != 0) {
      ++unitProblems;
      continue;
    }
    // "special move " is 13 characters long, so the name runs from 13 up to the first colon: for
    // CatPunch the colon is at 21, which gives 8 characters.
    ++perMoveRig[p.substr(13, p.find(':') - 13)];
  }
  // One for the missing Gone and five for Thin.
  EXPECT_EQ(unitProblems, 6u);
  // Holds because each special-move file above has one flaw; a rig with two gaps gives two
  // messages, as LaserBeam does in the next test.
  for (const auto& [rig, count] : perMoveRig) EXPECT_EQ(count, 1) << rig;
  // Neither has a file here, so they are listed only if the check goes on past earlier failures.
  EXPECT_TRUE(perMoveRig.contains("Rain") && perMoveRig.contains("Genie")) << "every rig is checked";
}

TEST_F(RigDataRuleTest, BeamsAndBirdsNeedTheirEventsBonesAndBoxes) {
  const fs::path dir = dataDir / "beamcheck" / "assets" / "BattleUnitRig" / "SpecialMove";
  fs::create_directories(dir);
  // A beam that never stops hitting and has no muzzle bone; a bird that cannot burst
  // and has no box to dive with.
  std::ofstream(dir / "LaserBeam_RigData.asset") << R"({"name": "LaserBeam", "skeleton": {
      "bones": [{"name": "Main"}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Box"}],
      "attachments": [{"name": "Box", "type": "boundingbox", "vertices": [[0, 0], [6, 0], [6, 1], [0, 1]]}],
      "animations": [{"name": "LaserStart", "duration": 0.5, "events": [{"name": "AttackStart", "time": 0.2}]},
                     {"name": "LaserRoop", "duration": 0.5}, {"name": "LaserEnd", "duration": 0.5}]}})";
  // Collision has a typed box and passes; Collision2 is absent. Attack has no event either, yet
  // the final loop allows no message about it: only Attack2 must carry one.
  std::ofstream(dir / "Bird_RigData.asset") << R"({"name": "Bird", "skeleton": {
      "bones": [{"name": "Main"}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Box"}],
      "attachments": [{"name": "Box", "type": "boundingbox", "vertices": [[0, 0], [1, 0], [1, 1], [0, 1]]}],
      "animations": [{"name": "Run", "duration": 0.4}, {"name": "Run2", "duration": 0.4},
                     {"name": "Attack", "duration": 0.4}, {"name": "Attack2", "duration": 0.4}]}})";
  const auto problems = Orvane::Data::CheckRigData(master, dataDir / "beamcheck");
  const std::string at = "the rig Assets/AssetBundle/BattleUnitRig/SpecialMove/";
  EXPECT_TRUE(Mentions(problems, "special move LaserBeam: " + at + "LaserBeam_RigData.asset has no \"AttackEnd\" event in its LaserEnd animation"));
  EXPECT_TRUE(Mentions(problems, "special move LaserBeam: " + at + "LaserBeam_RigData.asset has no bone EF"));
  EXPECT_TRUE(Mentions(problems, "special move Railgun: " + at + "Railgun_RigData.asset is missing"));
  EXPECT_TRUE(Mentions(problems, "special move Bird: " + at + "Bird_RigData.asset has no \"Attack\" event in its Attack2 animation"));
  EXPECT_TRUE(Mentions(problems, "special move Bird: " + at + "Bird_RigData.asset has no Collision2 slot showing a bounding box"));
  // The reverse check: these two rigs may draw no complaint beyond the four expected, so a rule
  // that grew too strict fails here. Messages about other rigs are passed over.
  for (const auto& p : problems)
    if (p.starts_with("special move LaserBeam:") || p.starts_with("special move Bird:")) {
      EXPECT_TRUE(p.find("AttackEnd") != std::string::npos || p.find("bone EF") != std::string::npos ||
                  p.find("Attack2") != std::string::npos || p.find("Collision2") != std::string::npos)
          << p;
    }
}

}  // namespace
}  // namespace orvane_test
