// The battle's presentation in a real window on a virtual display: statetool brings a
// player through the missions that open the dungeons, and tools/ui-scripts/battle-boss.txt
// waits for the defeat direction, closes it on its advice, challenges the boss and waits
// for the boss to enter, taking a picture of each. Skipped where xvfb-run is not
// installed.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "platform/codec/Png.h"
#include "ProgramsFixture.h"

namespace programs_test {
namespace {

class BattleShot : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    if (Run("sh -c 'command -v xvfb-run'").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }
};

TEST_F(BattleShot, TheDefeatAdviceAndTheBossEntranceDrawInAWindow) {
  const fs::path scripts = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts";
  const fs::path data = home_ / "data";
  fs::create_directories(data);
  const fs::path run = ScriptWithServer(
      "", Quote(Built("statetool").string()) + R"( "${server[@]}" run --server "$url" )" + Quote(data.string()) + " " +
              Quote((scripts / "dungeon-open.steps").string()) + " >statetool.log 2>&1 || { cat statetool.log >&2; exit 96; }\n" +
              "xvfb-run -a -s '-screen 0 1280x1024x24' " + Quote(Built("orvane").string()) +
              " --simulated-clock --frames 1 --ui-script " + Quote((scripts / "battle-boss.txt").string()) +
              " --data-dir " + Quote(data.string()) + R"( "${server[@]}")");
  const Outcome o = Run("bash " + Quote(run.string()),
                        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  EXPECT_NE(o.out.find("battle-boss.txt done"), std::string::npos) << o.out;
  for (const char* name : {"battle-defeat.png", "battle-boss.png"}) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadText(home_ / name);
    ASSERT_FALSE(bytes.empty()) << o.out << o.err;
    const platform::codec::PngImage shot = platform::codec::DecodePng(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_GT(shot.width, 0);
    EXPECT_GT(shot.height, 0);
  }
}

}  // namespace
}  // namespace programs_test
