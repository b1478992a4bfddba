// mastertool as a designer uses it: the stage ladder printed without playing, and the
// check refusing a stage table the ladder cannot walk.
#include "ProgramsFixture.h"

namespace programs_test {
namespace {

TEST_F(ProgramsTest, MasterToolPrintsTheStageLadder) {
  const std::string tool = Quote(Built("mastertool").string());
  const Outcome some = Run(tool + " stage 1 11 31 1001");
  ASSERT_EQ(some.code, 0) << some.err;
  EXPECT_NE(some.out.find("stage id 11: cycle 2 stage 1 \"Moonlit Forest A-1\""), std::string::npos) << some.out;
  EXPECT_NE(some.out.find("stage id 31: cycle 4 stage 1 \"Starting Meadow II A-1\""), std::string::npos) << some.out;
  EXPECT_NE(some.out.find("stage id 1001: cycle 101 stage 1 \"Endless Sky LXXXVI A-1\""), std::string::npos)
      << some.out;
  EXPECT_EQ(Count(some.out, "  hit points "), 4u) << some.out;
  EXPECT_EQ(Count(some.out, "  gold "), 4u) << some.out;

  // Without ids: each table cycle's first and last stage, then the three cycles after.
  const Outcome ladder = Run(tool + " stage");
  ASSERT_EQ(ladder.code, 0) << ladder.err;
  for (const char* id : {"stage id 1:", "stage id 10:", "stage id 30:", "stage id 31:", "stage id 51:"})
    EXPECT_NE(ladder.out.find(id), std::string::npos) << id << "\n" << ladder.out;
  EXPECT_EQ(Count(ladder.out, "stage id "), 9u) << ladder.out;

  EXPECT_EQ(Run(tool + " stage 0").code, 2);
}

TEST_F(ProgramsTest, MasterToolCheckRefusesAStageSetWithAGap) {
  const fs::path data = home_ / "data";
  fs::copy(fs::path(ORVANE_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  std::string content = ReadText(data / "master" / "StageContent.json");
  // Set 1 loses its stage 5.
  const std::string row = "{\"a\": 5,";
  const auto at = content.find(row);
  ASSERT_NE(at, std::string::npos);
  content.replace(at, row.size(), "{\"a\": 55,");
  std::ofstream(data / "master" / "StageContent.json") << content;
  const Outcome o = Run(Quote(Built("mastertool").string()) + " check " + Quote(data.string()));
  EXPECT_EQ(o.code, 1) << o.out;
  EXPECT_NE(o.out.find("PROBLEM StageContent set 1: the stages are not 1 to 55 without a gap"), std::string::npos)
      << o.out;
}

}  // namespace
}  // namespace programs_test
