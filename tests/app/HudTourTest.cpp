// The HUD tour on a player the state tool made: every channel button pressed, the
// sub-status channel opened and closed, and two dumps of the HUD a minute apart in
// which the gold counter has grown with the battle's drops.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramsFixture.h"
#include "platform/codec/Png.h"

namespace programs_test {
namespace {

// The gold counter's text of each dump in the output.
std::vector<long> GoldTexts(const std::string& out) {
  std::vector<long> gold;
  const std::string key = "UIManager/Counters/GoldText/NumeralText ";
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key, 0) != 0) continue;
    const auto text = line.find("text=\"");
    if (text == std::string::npos) continue;
    gold.push_back(std::stol(line.substr(text + 6)));
  }
  return gold;
}

class HudTourTest : public ProgramsTest {
 protected:
  // The state tool's account, then the game with `gameOptions` and the tour's text.
  Outcome Tour(const std::string& tourText, const std::string& launcher, const std::string& gameOptions) {
    const fs::path dir = home_ / "tour";
    fs::create_directories(dir);
    const fs::path steps = home_ / "steps.txt";
    // The HUD's own road: the tutorials stay off the screen.
    std::ofstream(steps) << "account\ntutorial-complete all\nsave\n";
    const fs::path tour = home_ / "hud-tour.txt";
    std::ofstream(tour) << tourText;
    const fs::path script = ScriptWithServer(
        "", Quote(Built("statetool").string()) + R"( "${server[@]}" run )" + Quote(dir.string()) + " " +
                Quote(steps.string()) + " && " + launcher + Quote(Built("orvane").string()) + " " + gameOptions +
                " --data-dir " + Quote(dir.string()) + " --ui-script " + Quote(tour.string()) + R"( "${server[@]}")");
    return Run("bash " + Quote(script.string()),
               "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  }
  static std::string TourText() {
    std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "hud-tour.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(HudTourTest, TheTourPressesEveryChannelAndTheGoldCounterGrowsOverAMinute) {
  const Outcome o = Tour(TourText(), "", "--headless --frames 20000");
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  EXPECT_NE(o.out.find("hud-tour.txt done"), std::string::npos) << o.out;
  // A locked button's toast stood in the first dump.
  EXPECT_NE(o.out.find("UIManager/NoticeDialog/Text"), std::string::npos);
  const std::vector<long> gold = GoldTexts(o.out);
  ASSERT_EQ(gold.size(), 2u) << o.out;
  EXPECT_GT(gold[1], gold[0]);
}

TEST_F(HudTourTest, TheHudOverTheBattleDrawsInAWindow) {
  if (Run("sh -c 'command -v xvfb-run'").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path file = home_ / "hud.png";
  // The tour up to its first dump, then the picture.
  std::string text = TourText();
  text = text.substr(0, text.find("\ndump\n") + 1) + "screenshot " + file.string() + "\n";
  const Outcome o = Tour(text, "xvfb-run -a -s '-screen 0 1280x1024x24' ", "--simulated-clock --frames 1");
  ASSERT_EQ(o.code, 0) << o.out << o.err;
  const std::string bytes = ReadText(file);
  ASSERT_FALSE(bytes.empty()) << o.out << o.err;
  const platform::codec::PngImage shot = platform::codec::DecodePng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_GT(shot.width, 0);
  EXPECT_GT(shot.height, 0);
}

}  // namespace
}  // namespace programs_test
