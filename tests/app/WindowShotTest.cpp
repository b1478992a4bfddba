// The game in a real window on a virtual display, on the simulated clock so frame
// counts are times: one screenshot inside the splash (logo revealed on white), one on
// the title, one of the language dialog, each checked by pixel regions. Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/codec/Png.h"
#include "ProgramsFixture.h"

namespace programs_test {
namespace {

struct Rgb {
  int r, g, b;
};

class WindowShot : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    if (Run("sh -c 'command -v xvfb-run'").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }
  // The window after `frames` frames of 1/60 s.
  platform::codec::PngImage Shot(int frames, const std::string& args = "") {
    const fs::path file = home_ / ("shot" + std::to_string(frames) + ".png");
    // Beside the loopback server, as the run script plays: without one the boot's time
    // request ends in the network error dialog over the splash.
    const fs::path script = ScriptWithServer(
        "", "xvfb-run -a -s '-screen 0 1280x1024x24' " + Quote(Built("orvane").string()) +
                " --simulated-clock --frames " + std::to_string(frames) + args + " --screenshot " + Quote(file.string()) +
                " --data-dir " + Quote((home_ / "data").string()) + R"( "${server[@]}")");
    const Outcome o = Run("bash " + Quote(script.string()),
                          // SDL's video drivers keep allocations of theirs to the end, as in the window suite.
                          "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("(window)"), std::string::npos) << o.out << o.err;
    const std::string bytes = ReadText(file);
    if (bytes.empty()) return {};
    return platform::codec::DecodePng(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  static Rgb At(const platform::codec::PngImage& image, int x, int y) {
    const std::uint32_t p = image.Pixel(x, y);  // 0xRRGGBBAA
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
  }
  // Every pixel of the region (fractions of the window) is near the colour.
  static bool AllNear(const platform::codec::PngImage& image, float x0, float y0, float x1, float y1, Rgb c, int tol) {
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y)
      for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x) {
        const Rgb p = At(image, x, y);
        if (std::abs(p.r - c.r) > tol || std::abs(p.g - c.g) > tol || std::abs(p.b - c.b) > tol) return false;
      }
    return true;
  }
  // The longest horizontal run of pixels in the region for which the test holds.
  template <typename F>
  static int LongestRun(const platform::codec::PngImage& image, float x0, float y0, float x1, float y1, F test) {
    int best = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y) {
      int run = 0;
      for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x) {
        run = test(At(image, x, y)) ? run + 1 : 0;
        best = std::max(best, run);
      }
    }
    return best;
  }
  // Pixels of the region for which the test holds.
  template <typename F>
  static int CountWhere(const platform::codec::PngImage& image, float x0, float y0, float x1, float y1, F test) {
    int n = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y)
      for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x)
        n += test(At(image, x, y)) ? 1 : 0;
    return n;
  }
  static void ExpectTitle(const platform::codec::PngImage& title) {
    const Rgb blue{48, 92, 160};
    EXPECT_TRUE(AllNear(title, 0.02f, 0.40f, 0.98f, 0.72f, blue, 8)) << "the backdrop between logo and tap text";
    EXPECT_TRUE(AllNear(title, 0.02f, 0.82f, 0.98f, 0.92f, blue, 8)) << "no gauge: it is full";
    auto whiteish = [](Rgb p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    EXPECT_GT(CountWhere(title, 0.15f, 0.22f, 0.85f, 0.34f, whiteish), 500) << "the name on the logo";
    EXPECT_GT(CountWhere(title, 0.1f, 0.74f, 0.9f, 0.80f, whiteish), 50) << "the tap text";
    EXPECT_GT(CountWhere(title, 0.3f, 0.92f, 0.7f, 0.96f, whiteish), 10) << "the version line";
  }
};

TEST_F(WindowShot, TheSplashRevealsTheLogoThenTheTitleFollows) {
  // 1.25 s: the reveal (1 s) is over and the hide (from 1.4 s) has not begun.
  const auto splash = Shot(75);
  ASSERT_GT(splash.width, 0);
  EXPECT_LT(splash.width, splash.height) << "a portrait window";
  const Rgb white{255, 255, 255};
  EXPECT_TRUE(AllNear(splash, 0.02f, 0.02f, 0.98f, 0.30f, white, 6)) << "the top is the white backdrop";
  EXPECT_TRUE(AllNear(splash, 0.02f, 0.65f, 0.98f, 0.98f, white, 6));
  const int logo = CountWhere(splash, 0.1f, 0.42f, 0.9f, 0.58f, [](Rgb p) { return p.r < 80 && p.g < 80 && p.b < 100; });
  EXPECT_GT(logo, 500) << "the logo's dark letters across the middle";

  // 4 s: the title on its blue backdrop, its gauge full: the logo and the tap text.
  const auto title = Shot(240);
  ASSERT_GT(title.width, 0);
  ExpectTitle(title);

  // The README's screenshot is this one: ORVANE_UPDATE_SCREENSHOT=1 writes it anew,
  // otherwise the committed picture must still show what the game shows.
  const fs::path readmeShot = fs::path(ORVANE_SOURCE_DIR) / "docs" / "images" / "title.png";
  if (const char* update = std::getenv("ORVANE_UPDATE_SCREENSHOT"); update && std::string(update) == "1") {
    fs::create_directories(readmeShot.parent_path());
    fs::copy_file(home_ / "shot240.png", readmeShot, fs::copy_options::overwrite_existing);
  }
  const std::string committed = ReadText(readmeShot);
  ASSERT_FALSE(committed.empty()) << readmeShot << " is missing: run with ORVANE_UPDATE_SCREENSHOT=1";
  const auto shown = platform::codec::DecodePng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(committed.data()), committed.size()));
  EXPECT_EQ(shown.width, title.width);
  EXPECT_EQ(shown.height, title.height);
  ExpectTitle(shown);
}

// A first start: a tap on the title opens the language dialog, each language's name
// in its own font, over the dimmed title.
TEST_F(WindowShot, AFirstStartsTapOpensTheLanguageDialogOverTheDimmedTitle) {
  const fs::path script = home_ / "language.txt";
  std::ofstream(script) << "expect-scene GameLoading\n"
                        << "wait-for TitleCanvas/screenButton 60\n"
                        << "tap TitleCanvas/screenButton\n"
                        << "wait-for TitleCanvas/Dialogs/changeLanguageDialog/Window/English 10\n";
  const auto shot = Shot(600, " --ui-script " + Quote(script.string()));
  ASSERT_GT(shot.width, 0);
  auto paper = [](Rgb p) { return p.r > 220 && p.g > 210 && p.b > 190 && p.r - p.b > 8; };
  auto dimmed = [](Rgb p) { return p.r < 60 && p.g < 80 && p.b > p.r; };
  auto dark = [](Rgb p) { return p.r < 90 && p.g < 90 && p.b < 90; };
  const int side = CountWhere(shot, 0.15f, 0.30f, 0.32f, 0.72f, paper);
  EXPECT_GT(side, 0.95 * (0.17 * shot.width) * (0.42 * shot.height)) << "the dialog's paper beside its buttons";
  EXPECT_EQ(CountWhere(shot, 0.02f, 0.30f, 0.10f, 0.70f, [&](Rgb p) { return !dimmed(p); }), 0) << "the title dimmed";
  // Five language buttons with their names, and the decision button, down the middle.
  for (float top : {0.29f, 0.36f, 0.43f, 0.51f, 0.58f, 0.65f})
    EXPECT_GT(CountWhere(shot, 0.40f, top, 0.60f, top + 0.05f, dark), 20) << "a name at " << top;
}

TEST_F(WindowShot, TheSkillTextSceneShowsUnderlinedLinksAndTickedConditions) {
  const auto shot = Shot(30, " --scene SkillText");
  ASSERT_GT(shot.width, 0);
  // Links and favourable values in #ff360e; an underline is a long unbroken run of it,
  // which the glyphs alone never make.
  auto linkRed = [](Rgb p) { return p.r > 200 && p.g > 20 && p.g < 110 && p.b < 80; };
  EXPECT_GT(CountWhere(shot, 0.05f, 0.15f, 0.95f, 0.35f, linkRed), 100) << "the tactic's red values and link";
  EXPECT_GT(LongestRun(shot, 0.05f, 0.15f, 0.95f, 0.35f, linkRed), 25) << "an underlined red link";
  // The first condition holds (yellow box), the second does not (no yellow).
  auto yellow = [](Rgb p) { return p.r > 220 && p.g > 200 && p.b < 60; };
  EXPECT_GT(CountWhere(shot, 0.05f, 0.66f, 0.20f, 0.71f, yellow), 40) << "the ticked box";
  EXPECT_EQ(CountWhere(shot, 0.05f, 0.73f, 0.20f, 0.78f, yellow), 0) << "the unticked box";
}

}  // namespace
}  // namespace programs_test
