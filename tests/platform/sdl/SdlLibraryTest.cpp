// SDL comes into the process with the first window or sound, never with the program: a
// headless run does not pay for loading it and the libraries it brings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/AudioRenderer.h"
#include "platform/sdl/SdlBackend.h"

namespace {

using namespace platform;

// Taken before main, whatever the tests of this program run first.
const bool kSdlAtStart = sdl::SdlLoaded();

TEST(SdlLibrary, TheSoundLoadsSdlWhichTheProgramDidNotBringAlong) {
  EXPECT_FALSE(kSdlAtStart) << "the program is linked to SDL";
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  // Every function of the sound is found, or this fails with the missing one.
  auto renderer = sdl::AudioRenderer::Open(&error, {.frequency = 22050, .channels = 2, .bufferFrames = 512});
  ASSERT_NE(renderer, nullptr) << error;
  EXPECT_TRUE(sdl::SdlLoaded());
  renderer.reset();
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlLibrary, AWindowFindsEveryFunctionItCalls) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  sdl::WindowOptions options;
  options.logicalWidth = 108;
  options.logicalHeight = 192;
  std::string error;
  auto backend = sdl::SdlBackend::Open(options, &error);
  if (!backend) {
    // A machine without the off-screen driver may have no window; a missing library or
    // function is a fault of the build.
    EXPECT_EQ(error.find("cannot be loaded"), std::string::npos) << error;
    EXPECT_EQ(error.find("has no function"), std::string::npos) << error;
    GTEST_SKIP() << "no off-screen video driver: " << error;
  }
  EXPECT_TRUE(sdl::SdlLoaded());
  // A frame through the loaded functions: drawing, text and the read-back.
  ui::DrawList list;
  backend->Present(list);
  EXPECT_GT(backend->PixelWidth(), 0);
  EXPECT_TRUE(backend->Screenshot(::testing::TempDir() + "sdl-library-shot.png", &error)) << error;
}

}  // namespace
