// A gold dungeon run started from the placeholder dungeon channel in a real window on a
// virtual display: statetool brings a player on the loopback server through the missions
// that open the dungeons, and tools/ui-scripts/dungeon-run.txt opens the channel, taps the
// gold start and waits for the dungeon's status panel. Skipped where xvfb-run is not
// installed.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "platform/codec/Png.h"
#include "ProgramsFixture.h"

namespace programs_test {
namespace {

class DungeonRunShot : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    if (Run("sh -c 'command -v xvfb-run'").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }
};

TEST_F(DungeonRunShot, TheDungeonChannelStartsAGoldRunWithItsPanel) {
  const fs::path scripts = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts";
  const fs::path file = home_ / "dungeon.png";
  const fs::path script = home_ / "dungeon.txt";
  std::ofstream(script) << ReadText(scripts / "dungeon-run.txt") << "screenshot " << file.string() << "\n";
  const fs::path data = home_ / "data";
  fs::create_directories(data);
  const fs::path run = ScriptWithServer(
      "", Quote(Built("statetool").string()) + R"( "${server[@]}" run --server "$url" )" + Quote(data.string()) + " " +
              Quote((scripts / "dungeon-open.steps").string()) + " >statetool.log 2>&1 || { cat statetool.log >&2; exit 96; }\n" +
              "xvfb-run -a -s '-screen 0 1280x1024x24' " + Quote(Built("orvane").string()) +
              " --simulated-clock --frames 1 --ui-script " + Quote(script.string()) + " --data-dir " +
              Quote(data.string()) + R"( "${server[@]}")");
  const Outcome o = Run("bash " + Quote(run.string()),
                        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  EXPECT_NE(o.out.find("orvane: ui script"), std::string::npos) << o.out;
  const std::string bytes = ReadText(file);
  ASSERT_FALSE(bytes.empty()) << o.out << o.err;
  const platform::codec::PngImage shot = platform::codec::DecodePng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_GT(shot.width, 0);
}

}  // namespace
}  // namespace programs_test
