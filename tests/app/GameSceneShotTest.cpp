// The game scene in a real window on a virtual display, on the simulated clock: a first
// start taken through the title and the prologue by its ui script, then the battle field
// with the party and the enemies drawn as rig placeholders. Skipped where xvfb-run is
// not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "platform/codec/Png.h"
#include "ProgramsFixture.h"

namespace programs_test {
namespace {

class GameSceneShot : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    if (Run("sh -c 'command -v xvfb-run'").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }
};

TEST_F(GameSceneShot, TheBattleFieldShowsRigPlaceholdersAndTheCaptionStepsAside) {
  const fs::path file = home_ / "game.png";
  const fs::path script = home_ / "game.txt";
  {
    std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "second-start.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::ofstream(script) << text.str() << "wait 6\nscreenshot " << file.string() << "\n";
  }
  // A made account whose tutorials are done, so no narration darkens the field.
  const fs::path data = home_ / "data";
  fs::create_directories(data);
  const fs::path steps = home_ / "steps.txt";
  std::ofstream(steps) << "account\ntutorial-complete all\nsave\n";
  const fs::path run = ScriptWithServer(
      "", Quote(Built("statetool").string()) + R"( "${server[@]}" run )" + Quote(data.string()) + " " +
              Quote(steps.string()) + " && xvfb-run -a -s '-screen 0 1280x1024x24' " + Quote(Built("orvane").string()) +
              " --simulated-clock --frames 1 --ui-script " + Quote(script.string()) + " --data-dir " +
              Quote(data.string()) + R"( "${server[@]}")");
  const Outcome o = Run("bash " + Quote(run.string()),
                        "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_NE(o.out.find("orvane: game scene: stage "), std::string::npos) << o.out;
  const std::string bytes = ReadText(file);
  ASSERT_FALSE(bytes.empty()) << o.out << o.err;
  const platform::codec::PngImage shot = platform::codec::DecodePng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_GT(shot.width, 0);
  // Placeholders are flat boxes of strong colour; the caption's dark backdrop is gone.
  auto strong = [](std::uint32_t p) {
    const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xff), b = static_cast<int>((p >> 8) & 0xff);
    return std::max({r, g, b}) - std::min({r, g, b}) > 100;
  };
  auto caption = [](std::uint32_t p) {
    const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xff), b = static_cast<int>((p >> 8) & 0xff);
    return std::abs(r - 34) < 6 && std::abs(g - 40) < 6 && std::abs(b - 58) < 6;
  };
  int placeholders = 0, backdrop = 0;
  // The battle area: the upper half of the portrait screen.
  for (int y = static_cast<int>(0.2 * shot.height); y < static_cast<int>(0.55 * shot.height); ++y)
    for (int x = 0; x < shot.width; ++x) {
      placeholders += strong(shot.Pixel(x, y));
      backdrop += caption(shot.Pixel(x, y));
    }
  EXPECT_GT(placeholders, shot.width * shot.height / 200) << "rig placeholders on the field";
  EXPECT_LT(backdrop, shot.width * shot.height / 100) << "the caption does not cover the field";
}

}  // namespace
}  // namespace programs_test
