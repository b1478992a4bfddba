// The prologue in a real window on a virtual display, on the simulated clock: its first
// caption under the story's picture, checked by pixel regions. Skipped where xvfb-run is
// not installed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/codec/Png.h"
#include "ProgramsFixture.h"

namespace programs_test {
namespace {

struct Rgb {
  int r, g, b;
};

class PrologueShot : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    if (Run("sh -c 'command -v xvfb-run'").code != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }
  static Rgb At(const platform::codec::PngImage& image, int x, int y) {
    const std::uint32_t p = image.Pixel(x, y);  // 0xRRGGBBAA
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
  }
  // Pixels of the region (fractions of the window) for which the test holds, and all of them.
  template <typename F>
  static std::pair<int, int> CountWhere(const platform::codec::PngImage& image, float x0, float y0, float x1, float y1,
                                        F test) {
    int n = 0, all = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y)
      for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x, ++all)
        n += test(At(image, x, y)) ? 1 : 0;
    return {n, all};
  }
};

TEST_F(PrologueShot, TheFirstCaptionShowsUnderTheStory) {
  // 1.5 s in: the sound has loaded, the story runs and its first caption (from 0.5 s to
  // 2.5 s of the story) is up.
  const fs::path file = home_ / "prologue.png";
  const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' " + Quote(Built("orvane").string()) +
                              " --simulated-clock --frames 90 --scene Prologue --screenshot " + Quote(file.string()) +
                              " --data-dir " + Quote((home_ / "data").string());
  const Outcome o = Run(command, "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_NE(o.out.find("(window)"), std::string::npos) << o.out << o.err;
  const std::string bytes = ReadText(file);
  ASSERT_FALSE(bytes.empty());
  const auto shot = platform::codec::DecodePng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_GT(shot.width, 0);

  auto black = [](Rgb p) { return p.r < 12 && p.g < 12 && p.b < 12; };
  auto sand = [](Rgb p) { return std::abs(p.r - 237) < 10 && std::abs(p.g - 209) < 10 && std::abs(p.b - 140) < 10; };
  auto whiteish = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  auto all = [](std::pair<int, int> c) { return c.first == c.second; };
  EXPECT_TRUE(all(CountWhere(shot, 0.02f, 0.02f, 0.98f, 0.10f, black))) << "above the story, and no skip button";
  EXPECT_TRUE(all(CountWhere(shot, 0.02f, 0.15f, 0.98f, 0.65f, sand))) << "the story's picture";
  EXPECT_TRUE(all(CountWhere(shot, 0.02f, 0.69f, 0.98f, 0.75f, black))) << "between the picture and the caption";
  EXPECT_GT(CountWhere(shot, 0.05f, 0.76f, 0.95f, 0.88f, whiteish).first, 300) << "the caption's white letters";
  EXPECT_TRUE(all(CountWhere(shot, 0.02f, 0.90f, 0.98f, 0.98f, black))) << "below the caption";
}

}  // namespace
}  // namespace programs_test
