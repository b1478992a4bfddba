// The headless run: the same save and seed give the same report, another seed another;
// the data folder is left byte for byte as it was; a few minutes of game time from a
// new player's empty folder and from a strong hero's save.
#include <map>

#include "maingame/flow/FlowFixture.h"

namespace flow_test {
namespace {

// Maps each file's path, relative to the folder, to its raw bytes, so comparing two maps finds
// added, removed and altered files. Empty directories leave no trace in it.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps the bytes free of line-ending translation.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

class SimulationTest : public FlowTest {
 protected:
  // Builds a new simulation for each call, so two reports share nothing but the folder and the
  // options.
  std::vector<std::string> Report(const fs::path& folder, int32_t seed, double seconds) {
    SimulationOptions o;
    o.dataDir = folder;
    o.seed = seed;
    o.seconds = seconds;
    o.startTime = kStart;
    o.challengeBoss = 30;
    BattleSimulation run(o);
    std::string error;
    EXPECT_TRUE(run.Open(error)) << error;
    return run.RunAll().Lines();
  }
  // Matches the name together with its colon at the start of a line, so "max stage" does not pick
  // up a longer name that begins the same way. A missing line comes back as a text naming it,
  // which shows in the failure message.
  static std::string Line(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines)
      if (line.rfind(name + ":", 0) == 0) return line;
    return "(no " + name + ")";
  }
};

TEST_F(SimulationTest, OneSaveAndSeedGiveOneReportAndLeaveTheFolderAsItWas) {
  const fs::path folder = dataDir / "save";
  MakeSave(folder, kStrong);
  const auto before = Files(folder);
  // Two empty maps would compare equal, so the later check on the folder means something only if
  // the save has files.
  ASSERT_FALSE(before.empty());
  const std::vector<std::string> first = Report(folder, 7, 180);
  const std::vector<std::string> second = Report(folder, 7, 180);
  EXPECT_EQ(first, second);
  EXPECT_EQ(Files(folder), before) << "the run works on a copy";
  const std::vector<std::string> other = Report(folder, 8, 180);
  // The generator state is compared because it depends on the seed directly, whereas totals could
  // coincide.
  EXPECT_NE(Line(other, "generator state"), Line(first, "generator state"));
  EXPECT_NE(Line(first, "max stage"), "max stage: 0") << "stages were cleared";
  EXPECT_NE(Line(first, "gold earned"), "gold earned: 0");
}

TEST_F(SimulationTest, ANewPlayersEmptyFolderLoopsTheFirstStageAndEarnsGold) {
  const fs::path folder = dataDir / "empty";
  fs::create_directories(folder);
  const std::vector<std::string> first = Report(folder, SimulationOptions::kDefaultSeed, 120);
  EXPECT_EQ(Report(folder, SimulationOptions::kDefaultSeed, 120), first);
  // Even with no save to start from, the run may not leave one behind.
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(Line(first, "first stage"), "first stage: 1");
  EXPECT_NE(Line(first, "gold earned"), "gold earned: 0");
  EXPECT_EQ(Line(first, "fixed step"), "fixed step: 0.02 s");
}

}  // namespace
}  // namespace flow_test
