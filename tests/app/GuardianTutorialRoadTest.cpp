// The guardian tutorial played by taps in the game itself: statetool gives a player a
// first guardian on the loopback server, tools/ui-scripts/tutorial-guardian.txt taps the
// tutorial through from the title, and the save then holds the five guardians it gave
// and its completion; after `tutorial-reset 101` it plays again without a second gift.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramsFixture.h"

namespace programs_test {
namespace {

class GuardianTutorialRoad : public ProgramsTest {};

TEST_F(GuardianTutorialRoad, AFirstGuardianLeadsThroughTheTutorialToItsGiftGivenOnce) {
  const fs::path scripts = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts";
  const fs::path data = home_ / "data";
  fs::create_directories(data);
  const fs::path reset = home_ / "reset.steps";
  std::ofstream(reset) << "tutorial-reset 101\nsave\n";
  const std::string game = Quote(Built("orvane").string());
  const std::string state = Quote(Built("statetool").string());
  const std::string play = game + " --headless --simulated-clock --frames 1 --ui-script " +
                           Quote((scripts / "tutorial-guardian.txt").string()) + " --data-dir " + Quote(data.string()) +
                           R"( "${server[@]}" || exit $?
)";
  const std::string print = game + " --print-state --data-dir " + Quote(data.string()) + "\n";
  const fs::path run = ScriptWithServer(
      "", state + R"( "${server[@]}" run --server "$url" )" + Quote(data.string()) + " " +
              Quote((scripts / "tutorial-guardian.steps").string()) +
              " >statetool.log 2>&1 || { cat statetool.log >&2; exit 96; }\n" + play + print + "echo ===\n" + state +
              " run " + Quote(data.string()) + " " + Quote(reset.string()) + " >reset.log 2>&1 || exit 97\n" + game +
              " --headless --simulated-clock --frames 1 --ui-script " +
              Quote((scripts / "tutorial-guardian-again.txt").string()) + " --data-dir " + Quote(data.string()) +
              R"( "${server[@]}" || exit $?
)" + print);
  const Outcome o = Run("bash " + Quote(run.string()), "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  const size_t split = o.out.find("===\n");
  ASSERT_NE(split, std::string::npos) << o.out;
  const std::string first = o.out.substr(0, split);
  const std::string again = o.out.substr(split);
  EXPECT_NE(first.find("orvane: ui script"), std::string::npos) << first;
  EXPECT_NE(first.find("  guardian 600001 level 1 copies 6 "), std::string::npos) << first;
  EXPECT_NE(first.find("guardian placement: [0:600001]"), std::string::npos) << first;
  EXPECT_NE(first.find(", kept 0x16,"), std::string::npos) << first;
  // Played again by its shorter road, and nothing more is given.
  EXPECT_NE(again.find("orvane: ui script"), std::string::npos) << again;
  EXPECT_NE(again.find("  guardian 600001 level 1 copies 6 "), std::string::npos) << again;
  // 101, 102 and 104 of the kept set: recorded again (the orb tutorial waits for orbs).
  EXPECT_NE(again.find(", kept 0x16,"), std::string::npos) << again;
}

}  // namespace
}  // namespace programs_test
