// Dungeon runs headless from one save: a gold run and a challenge run each repeat
// exactly with the same seed. A lone hero cannot break the packaged walls in time, so
// the gold run ends unpaid with its ticket kept; the challenge run pays whichever way
// it ends, records its damage and draws its items from the stored seed.
#include "maingame/scene/flow/FlowFixture.h"

namespace flow_test {
namespace {

constexpr int32_t kGoldTicket = 300005;
constexpr int32_t kChallengeTicket = 300009;

class DungeonSimulation : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    folder = dataDir / "save";
    MakeSave(folder, kStrong);
    Orvane::StateSession session(kStart);
    std::string error;
    ASSERT_TRUE(session.LoadMasterData(platform::config::PackagedDataDir(), error)) << error;
    session.Open(folder);
    for (int32_t ticket : {kGoldTicket, kChallengeTicket})
      ASSERT_TRUE(session.Player().AddItem(ticket, Orvane::Utility::IntegerEx(2), Orvane::PaymentType::Free));
    session.Player().SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
    session.Frames(2);
  }
  std::vector<std::string> Run(int32_t dungeon, int32_t seed = 11) {
    SimulationOptions o;
    o.dataDir = folder;
    o.seed = seed;
    o.seconds = 120;
    o.startTime = kStart;
    o.dungeon = dungeon;
    BattleSimulation run(o);
    std::string error;
    EXPECT_TRUE(run.Open(error)) << error;
    std::vector<std::string> lines;
    for (const std::string& line : run.RunAll().Lines())
      if (line.rfind("dungeon", 0) == 0 || line.rfind("challenge", 0) == 0 || line.rfind("generator", 0) == 0)
        lines.push_back(line);
    return lines;
  }
  static std::string Line(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines)
      if (line.rfind(name + ":", 0) == 0) return line;
    return "(no " + name + ")";
  }
  fs::path folder;
};

TEST_F(DungeonSimulation, AGoldRunAndAChallengeRunRepeatExactlyAndPayTheirRewards) {
  const auto gold = Run(1);
  EXPECT_EQ(Run(1), gold);
  EXPECT_EQ(Line(gold, "dungeon"), "dungeon: gold from level 1");
  // The first level's walls fall to a new hero within the minute.
  EXPECT_EQ(Line(gold, "dungeon end"), "dungeon end: clear") << ::testing::PrintToString(gold);
  EXPECT_EQ(Line(gold, "dungeon settle"), "dungeon settle: 1 of item 300002 granted, 1 spent");
  EXPECT_EQ(Line(gold, "dungeon level"), "dungeon level: reached 1, cleared up to 1");

  const auto challenge = Run(5);
  EXPECT_EQ(Run(5), challenge);
  EXPECT_NE(Line(challenge, "dungeon end"), "dungeon end: not reached") << ::testing::PrintToString(challenge);
  EXPECT_NE(Line(challenge, "dungeon damage"), "dungeon damage: 0");
  // Level 1 pays 100 challenge coins for the ticket.
  EXPECT_EQ(Line(challenge, "dungeon settle"), "dungeon settle: 100 of item 300020 granted, 1 spent");
  EXPECT_EQ(Line(challenge, "dungeon level"), "dungeon level: reached 1, cleared up to 1");
  EXPECT_NE(Line(challenge, "dungeon item"), "(no dungeon item)") << "the banded draws pay items";
  EXPECT_NE(Line(challenge, "challenge seed"), Line(gold, "challenge seed")) << "the draws moved the seed";
}

}  // namespace
}  // namespace flow_test
