// A reincarnation played by taps from the hero channel's row to the new life: statetool
// brings a player past the reincarnation level on the loopback server, and
// tools/ui-scripts/reincarnation-road.txt drags the level-up list to the row, opens the
// dialog, answers yes (tutorials again), plays the direction and taps through the title. The row's dialog
// comes through the HUD's queue, which the channels are handed before the HUD starts.
#include <gtest/gtest.h>

#include <string>

#include "ProgramsFixture.h"

namespace programs_test {
namespace {

class ReincarnationRoad : public ProgramsTest {};

TEST_F(ReincarnationRoad, TheHeroRowLeadsThroughTheDialogToANewLife) {
  const fs::path scripts = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts";
  const fs::path data = home_ / "data";
  fs::create_directories(data);
  const std::string game = Quote(Built("orvane").string());
  const fs::path run = ScriptWithServer(
      "", Quote(Built("statetool").string()) + R"( "${server[@]}" run --server "$url" )" + Quote(data.string()) + " " +
              Quote((scripts / "reincarnation-road.steps").string()) +
              " >statetool.log 2>&1 || { cat statetool.log >&2; exit 96; }\n" + game +
              " --headless --simulated-clock --frames 1 --ui-script " +
              Quote((scripts / "reincarnation-road.txt").string()) + " --data-dir " + Quote(data.string()) +
              R"( "${server[@]}" || exit $?
)" + game + " --print-state --data-dir " + Quote(data.string()));
  const Outcome o = Run("bash " + Quote(run.string()), "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  EXPECT_NE(o.out.find("orvane: ui script"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("scenes run: Splash, GameLoading, ResourceCheck, GameScene, GameLoading, ResourceCheck, GameScene"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("\nreincarnations: 1\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\nhero level: 1,"), std::string::npos) << o.out;
  // The spare copies became levels before the reset.
  EXPECT_EQ(o.out.find("  100001 level 1 copies 30"), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("  200001 level 1 copies 30"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("  100001 level "), std::string::npos) << o.out;
}

}  // namespace
}  // namespace programs_test
