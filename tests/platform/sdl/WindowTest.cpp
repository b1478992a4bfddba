// A real window on a virtual X display: a small UI tree is laid out, drawn in draw
// order (a rectangle, a PNG sprite, a tinted placeholder for a missing one) and read
// back from the window's pixels. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "platform/codec/Png.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Build.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Text.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;

// Tries the PATH entries in order and returns the first candidate this process may execute, or an
// empty string when there is none. SetUp needs the full path before it forks, because execl does
// not search PATH itself.
std::string FindProgram(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The bound is inclusive so that a trailing colon still yields its empty entry. With "/bin:" the
  // colon is at 4 and start becomes 5, the string's size; substr accepts that and returns "".
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty entry in PATH stands for the current directory.
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

// Gives each test its own X server process, window and sprite file. The environment has to point
// at the server before the window opens, and the window has to be gone before the server is
// stopped.
class WindowTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    const std::string xvfb = FindProgram("Xvfb");
    // A skip or fatal failure in SetUp passes over the test body, but TearDown still runs. It
    // therefore has to cope with a half-built fixture, where server may be -1 and backend null.
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    // The pipe carries the display number back from the child. Descriptors from pipe() stay open
    // across exec, so the server can write to fds[1] under the number given on its command line.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Nothing allocates between fork and exec.
    const std::string fd = std::to_string(fds[1]);
    server = ::fork();
    ASSERT_GE(server, 0);
    // execl returns only if it failed. The child then leaves through _exit, which skips the exit
    // handlers and stdio buffers it copied from the test process.
    if (server == 0) {
      ::close(fds[0]);
      ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1000x24", "-nolisten", "tcp",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes the display number it took once it is ready.
    std::string number;
    // The parent has closed its own write end by now, so a child that dies without writing ends
    // the loop with end-of-file instead of blocking it. A reply of "99" and a newline gives number
    // "99" and DISPLAY ":99".
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) GTEST_SKIP() << "Xvfb did not start";
    const char* oldDisplay = std::getenv("DISPLAY");
    const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
    // The values are copied because a later setenv may invalidate the pointers from getenv. An
    // unset variable is kept as "", which TearDown answers with unsetenv.
    savedDisplay = oldDisplay ? oldDisplay : "";
    savedDriver = oldDriver ? oldDriver : "";
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    spriteFile = dataDir / "Red.png";
    codec::Bytes rgba;
    // Sixteen opaque red pixels of four bytes each, 64 bytes for a 4 by 4 image.
    for (int i = 0; i < 4 * 4; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    const codec::Bytes png = codec::EncodePng(rgba, 4, 4);
    // The stream is a temporary: its destructor flushes and closes the file at the end of the
    // statement, so the PNG is complete before anything loads it.
    std::ofstream(spriteFile, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    sdl::WindowOptions options;
    options.logicalWidth = 216;
    options.logicalHeight = 384;
    // Only "Red" resolves to a file; any other key gets nullopt, which is how "NoSuchSprite" comes
    // to be drawn as a placeholder. The lambda holds this, so the fixture must outlive its use.
    options.spriteFile = [this](const std::string& key) -> std::optional<std::filesystem::path> {
      if (key == "Red") return spriteFile;
      return std::nullopt;
    };
    std::string error;
    // SDL reads DISPLAY and SDL_VIDEODRIVER when its video starts, so both must be set before this
    // call.
    backend = sdl::SdlBackend::Open(options, &error);
    if (!backend) GTEST_SKIP() << "no window on the virtual display: " << error;
  }
  void TearDown() override {
    // The window goes first, while its server is still alive: by default Xlib ends the whole
    // process when it loses its connection.
    backend.reset();
    // The check matters because kill with -1 would signal every process the user is allowed to
    // signal. The waitpid that follows reaps the child, so no zombie is left between tests.
    if (server > 0) {
      ::kill(server, SIGTERM);
      ::waitpid(server, nullptr, 0);
    }
    if (!savedDriver.empty()) ::setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1); else ::unsetenv("SDL_VIDEODRIVER");
    if (!savedDisplay.empty()) ::setenv("DISPLAY", savedDisplay.c_str(), 1); else ::unsetenv("DISPLAY");
    TestBed::TearDown();
  }

  pid_t server = -1;
  std::string savedDisplay, savedDriver;
  std::filesystem::path spriteFile;
  std::unique_ptr<sdl::SdlBackend> backend;
};

TEST_F(WindowTest, ASmallTreeIsDrawnIntoTheWindowInDrawOrder) {
  // The same size as the window's logical size, so layout units are also the coordinates that
  // pixel() takes.
  engine::Screen::SetSize(216, 384);
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::RectTransform>();
  // With anchors and pivot at (0, 0), "at" is the image's bottom-left corner, measured up from the
  // bottom-left of the screen.
  auto add = [&](const char* name, engine::Vector2 at, engine::Vector2 size, engine::Color color, const char* sprite) {
    auto* image = GameObject::Create(name, root)->AddComponent<ui::Image>();
    image->GetRectTransform().SetAnchorMin({0, 0});
    image->GetRectTransform().SetAnchorMax({0, 0});
    image->GetRectTransform().SetPivot({0, 0});
    image->GetRectTransform().SetSizeDelta(size);
    image->GetRectTransform().SetAnchoredPosition(at);
    image->SetColor(color);
    image->SetSprite(sprite);
    return image;
  };
  // Green spans x 20 to 100 and Over x 60 to 100 at the same height. So (40, 50) lies in Green
  // alone, while (80, 50) lies in both and is yellow only if the later sibling is drawn last.
  add("Green", {20, 20}, {80, 60}, {0, 1, 0, 1}, "");
  // The white tint leaves the sprite's own red unchanged.
  add("Sprite", {120, 200}, {60, 60}, {1, 1, 1, 1}, "Red");
  add("Missing", {20, 300}, {40, 40}, {0, 0, 1, 1}, "NoSuchSprite");
  add("Over", {60, 20}, {40, 60}, {1, 1, 0, 1}, "");  // later sibling: drawn over Green
  Step();
  backend->Present(ui::BuildDrawList());

  const auto file = dataDir / "window.png";
  std::string error;
  ASSERT_TRUE(backend->Screenshot(file, &error)) << error;
  std::ifstream in(file, std::ios::binary);
  const codec::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const codec::PngImage shot = codec::DecodePng(bytes);
  ASSERT_GT(shot.width, 0);
  // Logical pixels to window pixels (origin bottom-left to top-left).
  const double sx = static_cast<double>(shot.width) / 216, sy = static_cast<double>(shot.height) / 384;
  // Scales a logical point and flips y, then reads three of the four bytes of that pixel. At a
  // scale of 1, (40, 50) becomes column 40, row 334. A y of 0 would give the row after the last,
  // so points must lie above the bottom edge.
  auto pixel = [&](double x, double y) {
    const int px = static_cast<int>(x * sx), py = static_cast<int>((384 - y) * sy);
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(shot.width) + static_cast<size_t>(px)) * 4;
    return std::array<int, 3>{shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
  };
  EXPECT_EQ(pixel(40, 50), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(pixel(80, 50), (std::array<int, 3>{255, 255, 0}));
  EXPECT_EQ(pixel(150, 230), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(40, 320), (std::array<int, 3>{0, 0, 255}));  // placeholder fill
}

TEST_F(WindowTest, FillsMasksHolesRawImagesAndTheGreyMaterialReachThePixels) {
  engine::Screen::SetSize(216, 384);
  ui::Node root = ui::Node::Screen("Root");
  root.Rect();
  // An opaque black backdrop, so that a clipped, unfilled or cut-out spot reads exactly (0, 0, 0)
  // and not the window's clear colour.
  root.Child("Back").Fill().AddImage({}, {0, 0, 0, 1});
  // A gauge 100 wide filled from the left to 0.3 (an amount past 1 would clamp).
  root.Child("Gauge").Box({100, 20}, {10, 20}, {0, 0}).Pivot({0, 0}).AddFilledImage(
      {}, ui::Image::FillMethod::Horizontal, ui::Image::kFillLeftOrBottom, 0.3f, {0, 1, 0, 1});
  // A mask 60 wide over a child 120 wide.
  root.Child("View").Box({60, 40}, {10, 80}, {0, 0}).Pivot({0, 0}).AddMask().Child("Wide").Box({120, 40}, {0, 0}, {0, 0}).Pivot({0, 0}).AddImage(
      {}, {1, 0, 0, 1});
  // The red sprite through a wrapping rectangle: two repeats across.
  root.Child("Raw").Box({40, 20}, {10, 140}, {0, 0}).Pivot({0, 0}).AddRawImage("Red", {0.5f, 0, 2, 1});
  // A white panel with a hole over its middle.
  ui::RectTransform* target = nullptr;
  // The target must be built before the panel: Into fills the pointer that AddHole takes on the
  // next line.
  root.Child("HoleTarget").Box({20, 20}, {40, 210}, {0, 0}).Pivot({0, 0}).Into(target);
  root.Child("Panel").Box({80, 60}, {10, 190}, {0, 0}).Pivot({0, 0}).AddImage({}, {1, 1, 1, 1}).AddHole(target);
  // Yellow drawn with the grey material.
  ui::Image* grey = nullptr;
  root.Child("Grey").Box({40, 40}, {150, 20}, {0, 0}).Pivot({0, 0}).AddImage({}, {1, 1, 0, 1}).Into(grey);
  grey->SetMaterial("grayMaterial");
  Step();
  backend->Present(ui::BuildDrawList());

  const auto file = dataDir / "kit.png";
  std::string error;
  ASSERT_TRUE(backend->Screenshot(file, &error)) << error;
  std::ifstream in(file, std::ios::binary);
  const codec::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const codec::PngImage shot = codec::DecodePng(bytes);
  ASSERT_GT(shot.width, 0);
  const double sx = static_cast<double>(shot.width) / 216, sy = static_cast<double>(shot.height) / 384;
  auto pixel = [&](double x, double y) {
    const int px = static_cast<int>(x * sx), py = static_cast<int>((384 - y) * sy);
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(shot.width) + static_cast<size_t>(px)) * 4;
    return std::array<int, 3>{shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
  };
  using P = std::array<int, 3>;
  // The gauge starts at x 10 and 0.3 of its 100 units is 30, so the fill ends at x 40: 20 is
  // inside and 60 is beyond.
  EXPECT_EQ(pixel(20, 30), (P{0, 255, 0}));   // inside the fill
  EXPECT_EQ(pixel(60, 30), (P{0, 0, 0}));     // past it
  EXPECT_EQ(pixel(40, 100), (P{255, 0, 0}));  // inside the mask
  // The child reaches x 130 but the mask ends at x 70, so only clipping can make this point black.
  EXPECT_EQ(pixel(100, 100), (P{0, 0, 0}));   // clipped
  EXPECT_EQ(pixel(15, 150), (P{255, 0, 0}));  // the raw image's repeats
  // The wrapping rectangle starts at 0.5 and is 2 wide, so this point, 35 of 40 units across,
  // samples at 0.5 + 1.75 = 2.25. That is beyond the image, and red only because it wraps.
  EXPECT_EQ(pixel(45, 150), (P{255, 0, 0}));
  EXPECT_EQ(pixel(20, 200), (P{255, 255, 255}));  // the panel
  // The hole spans x 40 to 60 and y 210 to 230, and the backdrop shows through it.
  EXPECT_EQ(pixel(50, 220), (P{0, 0, 0}));        // its hole
  const P g = pixel(170, 40);
  EXPECT_EQ(g[0], g[1]);
  EXPECT_EQ(g[1], g[2]);
  // The bound leaves the grey weights open: even a plain average of (255, 255, 0) gives 170.
  EXPECT_GT(g[0], 150);  // yellow's brightness, without its colour
}

// A UI rig's placeholder in its tint and a world rig's in its paint, seen through the
// camera beneath the UI.
TEST_F(WindowTest, RigPlaceholdersReachThePixels) {
  engine::Screen::SetSize(216, 384);
  GameObject* eye = GameObject::Create("Eye");
  eye->GetTransform().SetLocalPosition({0, 0, -10});
  // The size is half the view's height: 3.84 units over 384 logical pixels make 100 a unit, with
  // the world's origin at the screen's centre, (108, 192).
  eye->AddComponent<ui::Camera>()->SetOrthographicSize(1.92f);  // 100 px a unit
  // A square 60 wide and 60 tall whose root bone is at the middle of its bottom edge, so a rig's
  // position is where it stands. Both rigs below are built from this text.
  const std::string box = R"({"name": "Box", "bones": [{"name": "root"}],
    "slots": [{"name": "Collision", "bone": "root", "attachment": "Collision"}],
    "attachments": [{"name": "Collision", "type": "boundingbox", "vertices": [[-30, 0], [30, 0], [30, 60], [-30, 60]]}]})";
  auto texture = std::make_shared<assets::Texture>("Blue", 1, 1, std::vector<uint32_t>{0x0000FFFFu});
  // The atlas text names a page but no regions, so it offers no picture for the slot; the colour
  // comes from the blue material.
  auto atlas = rig::AtlasAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>("Atlas", "Blue.png\n"),
                                                      {std::make_shared<assets::Material>("Blue", texture)}, true);
  GameObject* unit = GameObject::Create("Unit");
  // On screen this is (108 + 50, 192 - 100) = (158, 92). At the 0.01 scale below, the box is 0.6
  // units wide and covers x 128 to 188 and y 92 to 152.
  unit->GetTransform().SetLocalPosition({0.5f, -1, 0});
  auto* world = unit->AddComponent<rig::SkeletonAnimation>();
  world->SetSkeletonDataAsset(rig::RigDataAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>("Box", box), {atlas}, true, 0.01f));
  world->Initialize(true);

  // No backdrop here: an opaque image over the whole canvas would hide the world rig, which is
  // drawn beneath the UI.
  ui::Node root = ui::Node::Screen("Root");
  root.Rect();
  // At 1, the rig's own units count as logical pixels, so its 60 by 60 box is drawn 60 by 60.
  root.Object().GetComponent<ui::Canvas>()->SetReferencePixelsPerUnit(1);
  // The rectangle is only 10 by 10. It places the rig without fitting it, and the drawn box covers
  // x 30 to 90 and y 40 to 100.
  ui::Node character = root.Child("Character").Box({10, 10}, {60, 40}, {0, 0});
  auto* graphic = character.Object().AddComponent<rig::SkeletonGraphic>();
  graphic->SetRigData(rig::ReadSkeletonData(box));
  graphic->SetColor({1, 0, 0, 1});
  Step();
  backend->Present(ui::BuildDrawList());

  const auto file = dataDir / "rigs.png";
  std::string error;
  ASSERT_TRUE(backend->Screenshot(file, &error)) << error;
  std::ifstream in(file, std::ios::binary);
  const codec::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const codec::PngImage shot = codec::DecodePng(bytes);
  ASSERT_GT(shot.width, 0);
  const double sx = static_cast<double>(shot.width) / 216, sy = static_cast<double>(shot.height) / 384;
  auto pixel = [&](double x, double y) {
    const int px = static_cast<int>(x * sx), py = static_cast<int>((384 - y) * sy);
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(shot.width) + static_cast<size_t>(px)) * 4;
    return std::array<int, 3>{shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
  };
  using P = std::array<int, 3>;
  EXPECT_EQ(pixel(60, 60), (P{255, 0, 0}));    // the UI rig: 60 by 60 standing on (60, 40)
  EXPECT_EQ(pixel(60, 30), (P{10, 10, 10}));   // below its feet: the clear colour
  EXPECT_EQ(pixel(158, 110), (P{0, 0, 255}));  // the world rig: 0.6 units standing on (0.5, -1)
  EXPECT_EQ(pixel(158, 80), (P{10, 10, 10}));
}

// Keyboard events of the window reach the focused field; the clipboard is the desktop's.
TEST_F(WindowTest, TypedTextBackspaceAndPasteReachTheFocusedFieldAndACopyTheDesktop) {
  engine::Screen::SetSize(216, 384);
  ui::Node root = ui::Node::Screen("Root");
  ui::InputField* field = nullptr;
  root.Child("nameInput").Box({160, 40}).AddInputField().Into(field);
  Step();
  // The field must have the focus before the step that applies the typed events.
  field->ActivateInputField();
  backend->SimulateText("ab");
  backend->SimulateText("c");
  // The order of the events shows in the result: "abc" less its last character is "ab", while a
  // backspace handled before the "c" would leave "ac".
  backend->SimulateBackspace();
  // Simulated input takes two stages: the pump moves it from the window to the world's queue, and
  // the next Step applies it to the field.
  backend->PumpEvents(engine->GetWorld());
  Step();
  EXPECT_EQ(field->Text(), "ab");

  // Three bytes of UTF-8 that form one character. The paste has to add it whole after the "ab"
  // that is still in the field.
  ASSERT_TRUE(backend->SetDesktopClipboard("\xE5\x90\x8D"));
  backend->SimulatePaste();
  backend->PumpEvents(engine->GetWorld());
  Step();
  EXPECT_EQ(field->Text(), "ab\xE5\x90\x8D");

  // A copy button's text reaches the desktop at the next pump.
  ui::EventSystem::Current()->SetClipboard("ID-1234");
  // Until this pump the desktop still holds the text set for the paste above. No Step is needed
  // for the copy.
  backend->PumpEvents(engine->GetWorld());
  EXPECT_EQ(backend->DesktopClipboard(), "ID-1234");
}

// Each language's text in its own font: no missing glyph, and every lit pixel of the
// window lies inside the box the layout measured for one of them.
TEST_F(WindowTest, TextsInAllFiveLanguagesDrawInsideTheirMeasuredBoxes) {
  std::string error;
  // The fonts must be loaded before the labels are measured, as the boxes below come from those
  // measurements.
  ASSERT_TRUE(ui::Fonts::Instance().LoadFile(config::PackagedDataDir() / "ui" / "fonts.json", &error)) << error;
  engine::Screen::SetSize(216, 384);
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::RectTransform>();
  // Stretched anchors with no size delta make it cover its parent. It is black and the first
  // sibling, so it lies under the labels and whatever is bright in the shot must be text.
  auto* backdrop = GameObject::Create("Backdrop", root)->AddComponent<ui::Image>();
  backdrop->GetRectTransform().SetAnchorMin({0, 0});
  backdrop->GetRectTransform().SetAnchorMax({1, 1});
  backdrop->GetRectTransform().SetSizeDelta({0, 0});
  backdrop->SetColor({0, 0, 0, 1});
  const std::pair<const char*, const char*> languages[] = {
      {"Japanese", "Font_JP"}, {"English", "Font_EN"}, {"Korean", "Font_KR"},
      {"Chinese (Taiwan)", "Font_TW"}, {"Chinese", "Font_CN"}};
  std::vector<engine::Rect> boxes;
  // The top edge of the next label. Steps of 70 give 340, 270, 200, 130 and 60, which keeps the
  // boxes apart as long as a label is less than 60 tall.
  float y = 340;
  for (const auto& [language, font] : languages) {
    auto* label = GameObject::Create(language, root)->AddComponent<ui::Text>();
    label->SetFont(font);
    label->SetFontSize(17);
    label->SetText(l10n::Localizer::Instance().GetTranslation("Common/EndToApplication", language));
    label->SetWordWrapping(false);
    ASSERT_FALSE(label->GetText().empty()) << language;
    EXPECT_FALSE(label->HasMissingGlyphs()) << language << ": " << label->GetText();
    auto& rect = label->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({label->PreferredWidth(), label->PreferredHeight()});
    rect.SetAnchoredPosition({8, y - label->PreferredHeight()});
    // Labels start at x 8, so a width below 200 ends before 208 and stays within the 216 of the
    // screen; text cut off at the edge could not be checked.
    ASSERT_LT(label->PreferredWidth(), 200) << language;
    // The same rectangle the label was given, kept in logical units for the comparison with the
    // pixels.
    boxes.push_back({8, y - label->PreferredHeight(), label->PreferredWidth(), label->PreferredHeight()});
    y -= 70;
  }
  Step();
  backend->Present(ui::BuildDrawList());
  const auto file = dataDir / "texts.png";
  ASSERT_TRUE(backend->Screenshot(file, &error)) << error;
  std::ifstream in(file, std::ios::binary);
  const codec::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const codec::PngImage shot = codec::DecodePng(bytes);
  ASSERT_GT(shot.width, 0);
  const double sx = static_cast<double>(shot.width) / 216, sy = static_cast<double>(shot.height) / 384;
  std::vector<int> litInBox(boxes.size(), 0);
  int outside = 0;
  for (int py = 0; py < shot.height; ++py) {
    for (int px = 0; px < shot.width; ++px) {
      const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(shot.width) + static_cast<size_t>(px)) * 4;
      // Skips the backdrop and the faintest edges of the smoothed glyphs: (30, 30, 30) sums to 90
      // and is ignored, (40, 40, 40) counts as lit.
      if (shot.rgba[i] + shot.rgba[i + 1] + shot.rgba[i + 2] < 120) continue;
      // The pixel's centre in logical units, origin bottom-left; a pixel of slack.
      const double lx = (px + 0.5) / sx, ly = 384 - (py + 0.5) / sy;
      bool inside = false;
      for (size_t b = 0; b < boxes.size(); ++b) {
        const auto& r = boxes[b];
        if (lx >= r.x - 1 && lx <= r.x + r.width + 1 && ly >= r.y - 1 && ly <= r.y + r.height + 1) {
          inside = true;
          ++litInBox[b];
        }
      }
      if (!inside) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
  // Without this the check above would also pass on an empty window. Each language has to light
  // more than 20 pixels in its own box.
  for (size_t b = 0; b < boxes.size(); ++b) EXPECT_GT(litInBox[b], 20) << languages[b].first;
}

}  // namespace
