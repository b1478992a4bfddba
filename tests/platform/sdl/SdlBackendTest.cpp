// The windowed backend on SDL's off-screen video driver: events reach the world's
// queue, the draw list reaches the pixels, and a screenshot is the whole window, also
// after a resize.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/codec/Png.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TestBed.h"

namespace {

using namespace platform;

// Notes the events each frame applied, while the frame runs.
struct EventProbe : engine::Behaviour {
  std::vector<engine::InputEvent::Type> types;
  void Update() override {
    for (const auto& ev : engine::Input::FrameEvents())
      if (ev.type != engine::InputEvent::Type::PointerMove && ev.type != engine::InputEvent::Type::Focus)
        types.push_back(ev.type);
  }
};

class SdlBackendTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    sdl::WindowOptions options;
    options.logicalWidth = 108;  // small, so the pixels are quick to read
    options.logicalHeight = 192;
    backend = sdl::SdlBackend::Open(options, &error);
    if (!backend) GTEST_SKIP() << "no off-screen video driver: " << error;
  }
  void TearDown() override {
    backend.reset();
    TestBed::TearDown();
  }

  codec::PngImage Shot(const char* name) {
    const auto file = dataDir / name;
    std::string error;
    EXPECT_TRUE(backend->Screenshot(file, &error)) << error;
    std::ifstream in(file, std::ios::binary);
    codec::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return codec::DecodePng(bytes);
  }

  // A black frame with a white square at the top-left corner of the logical screen.
  static ui::DrawList Frame() {
    ui::DrawList list;
    list.SetLogicalSize(108, 192);
    list.SetClearColor({0, 0, 0, 1});
    list.AddRect({0, 192 - 20, 20, 20}, {1, 1, 1, 1}, "Corner");
    return list;
  }

  std::unique_ptr<sdl::SdlBackend> backend;
};

TEST_F(SdlBackendTest, APressAndReleaseInOneBatchReachTheQueueInOrder) {
  backend->SimulateButton(10, 20, true);
  backend->SimulateButton(10, 20, false);
  backend->SimulateClose();
  auto* probe = engine::GameObject::Create("probe")->AddComponent<EventProbe>();
  Step();  // the probe starts
  backend->PumpEvents(engine->GetWorld());
  Step();
  EXPECT_EQ(probe->types, (std::vector<engine::InputEvent::Type>{engine::InputEvent::Type::PointerDown,
                                                          engine::InputEvent::Type::PointerUp,
                                                          engine::InputEvent::Type::Quit}));
  EXPECT_TRUE(engine->GetWorld().App().quit);
}

TEST_F(SdlBackendTest, TheScreenshotIsTheWholeWindowAlsoAfterAResize) {
  backend->Present(Frame());
  codec::PngImage before = Shot("before.png");
  EXPECT_EQ(before.width, backend->PixelWidth());
  EXPECT_EQ(before.height, backend->PixelHeight());
  EXPECT_EQ(before.Pixel(0, 0), 0xffffffffu);  // the square, at the window's corner
  EXPECT_EQ(before.Pixel(before.width - 1, before.height - 1), 0x000000ffu);

  // Twice as wide: the portrait frame sits in the middle with bars either side.
  backend->SetWindowSize(before.width * 2, before.height);
  backend->PumpEvents(engine->GetWorld());
  backend->Present(Frame());
  codec::PngImage after = Shot("after.png");
  ASSERT_EQ(after.width, backend->PixelWidth());
  ASSERT_EQ(after.width, before.width * 2);
  EXPECT_EQ(after.height, before.height);
  const int bar = (after.width - before.width) / 2;
  EXPECT_EQ(after.Pixel(bar + 1, 1), 0xffffffffu);  // the square moved with the frame
  EXPECT_EQ(after.Pixel(1, 1), 0x000000ffu);        // a bar: cleared and opaque
  for (int x = 0; x < after.width; x += 7)
    for (int y = 0; y < after.height; y += 7) ASSERT_EQ(after.Pixel(x, y) & 0xff, 0xffu) << x << "," << y;
}

}  // namespace
