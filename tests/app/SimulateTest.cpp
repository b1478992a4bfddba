// orvane --simulate as a user runs it: a report on standard output that only the save,
// the seed and the start time decide, the speed on standard error, the folder untouched.
#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

// Each run is a separate process, judged by its exit code and printed text. One test repeats the
// same options over an empty folder and then changes the seed and start time; the other expects
// code 2 for bad command lines.
class SimulateTest : public ProgramsTest {
 protected:
  Outcome Simulate(const std::string& options) const {
    return Run(Quote(Built("orvane").string()) + " --simulate 180 " + options);
  }
};

TEST_F(SimulateTest, AnEmptyFolderGivesTheSameReportTwiceAndStaysEmpty) {
  const fs::path dir = home_ / "data";
  fs::create_directories(dir);
  const std::string options = "--data-dir " + Quote(dir.string());
  const Outcome first = Simulate(options);
  ASSERT_EQ(first.code, 0) << first.err;
  // Entries ending in a newline pin the whole value, so "first stage: 1" cannot match 10; those
  // ending in a colon and space check only that the label is there.
  for (const char* line : {"fixed step: ", "battle speed: ", "first stage: 1\n", "last stage: ", "max stage: ",
                           "bosses: ", "enemies defeated: ", "gold earned: ", "matatabi earned: ", "sacred boxes: ",
                           "seed: 20240601\n", "generator state: ", "summon weapon-armor: level 1, count 0 (+0), seed ",
                           "summon guardian: level 1, count 0 (+0), seed ", "reincarnations: 0\n",
                           "previous-life dungeon: unavailable"})
    EXPECT_NE(first.out.find(line), std::string::npos) << line << "\n" << first.out;
  EXPECT_NE(first.err.find("simulated seconds per wall second"), std::string::npos) << first.err;
  const Outcome second = Simulate(options);
  EXPECT_EQ(second.out, first.out);
  // Run keeps its captured output in home_, the parent of this folder, so it cannot make the check
  // fail.
  EXPECT_TRUE(fs::is_empty(dir));
  const Outcome seeded = Simulate(options + " --seed 5 --start-time 1800000000 --challenge-boss 20");
  ASSERT_EQ(seeded.code, 0) << seeded.err;
  EXPECT_NE(seeded.out.find("seed: 5\n"), std::string::npos) << seeded.out;
  EXPECT_NE(seeded.out.find("from 1800000000\n"), std::string::npos) << seeded.out;
}

TEST_F(SimulateTest, ItsOptionsNeedTheSimulationAndAPositiveLength) {
  // The first two lack --simulate and the last two give it a bad length. They bypass Simulate(),
  // which would add a valid 180.
  for (const char* command : {" --seed 3", " --challenge-boss 5", " --simulate 0", " --simulate x"}) {
    const Outcome o = Run(Quote(Built("orvane").string()) + command);
    EXPECT_EQ(o.code, 2) << command << "\n" << o.out << o.err;
  }
}

}  // namespace
}  // namespace programs_test
