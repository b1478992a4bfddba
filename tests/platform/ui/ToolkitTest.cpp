// The toolkit pieces screens are built from: builder nodes and templates, filled and
// raw images, shadows, masks and holes read from the draw list and the hit test, tweens,
// and the input field's validation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widgets.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using ui::DrawCommand;
using ui::Node;

// Tests build a screen from nodes, step a frame, and then look at it from two sides: the draw list
// for what is shown, and the test driver for what a tap reaches. Drawn and ExpectRect serve the
// first side. The screen size is fixed after the base set-up, so rectangles and tap positions can
// be written as plain pixels.
class ToolkitTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    engine::Screen::SetSize(1080, 1920);
  }
  // Gives the command at a path, or a blank one after a failed check, so a missing element fails
  // its own test without a null access. The result refers into the list passed in, so the list
  // must be a named variable that outlives it.
  static const DrawCommand& Drawn(const ui::DrawList& list, const std::string& path) {
    const DrawCommand* c = list.Find(path);
    EXPECT_NE(c, nullptr) << path;
    // Static, so the reference stays valid after the function returns.
    static const DrawCommand none;
    return c ? *c : none;
  }
  static void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
  }
};

TEST_F(ToolkitTest, ATemplateInstantiatedTwiceGivesTwoIndependentSubtrees) {
  int clicks = 0;
  // The body runs once for each instance and fills the cell it is given. Both cells raise the same
  // counter, so clicks is the total over the two.
  Node::RegisterTemplate("RewardCell", [&clicks](Node& cell) {
    cell.Box({200, 100}).AddImage("frame_cell");
    cell.Child("iconImage").Box({80, 80}, {-50, 0}).AddImage("icon_gem");
    cell.Child("countText").Box({100, 40}, {50, 0}).AddText("x1", 24);
    cell.Child("okButton1").Box({60, 30}, {0, -30}).AddButton([&clicks] { ++clicks; });
  });
  Node screen = Node::Screen("Screen");
  Node a = Node::Instantiate("RewardCell", &screen.Object());
  Node b = Node::Instantiate("RewardCell", &screen.Object());
  ASSERT_TRUE(a && b);
  // The cells are 100 high and end up 800 apart, so neither covers the other's button.
  a.At({0, 400});
  b.At({0, -400});
  ui::Text* aCount = nullptr;
  a.Find("countText").Into(aCount);
  ASSERT_NE(aCount, nullptr);
  // Only the first cell is changed. If the instances shared their text component, the second would
  // no longer read "x1".
  aCount->SetText("x5");
  ui::Text* bCount = nullptr;
  b.Find("countText").Into(bCount);
  EXPECT_EQ(bCount->GetText(), "x1");
  EXPECT_FALSE(Node::Instantiate("NoSuchTemplate"));
  EXPECT_TRUE(Logged("no template named 'NoSuchTemplate'"));

  // A frame has to pass before the driver can tap, so that the new nodes have been laid out.
  Step();
  ui::TestDriver driver([this] { Step(); });
  // Both cells come from the same template, so they get names of their own to make the paths below
  // distinct.
  a.Object().SetName("First");
  b.Object().SetName("Second");
  EXPECT_TRUE(driver.Tap("Screen/First/okButton1"));
  EXPECT_EQ(clicks, 1);
  // The object is looked up only after the next step, once the destruction has had a frame to take
  // effect. The second cell's button must go on working without the first.
  engine::Destroy(&a.Object());
  Step();
  EXPECT_EQ(ui::TestDriver::FindObject("Screen/First/okButton1"), nullptr);
  EXPECT_TRUE(driver.Tap("Screen/Second/okButton1"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ToolkitTest, FilledImagesDrawTheirFilledPartWithAmountsClamped) {
  Node screen = Node::Screen("Screen");
  struct Case {
    const char* name;
    ui::Image::FillMethod method;
    int origin;
    float amount;
    Rect part;  // of a 400 x 200 box at (100, 100)
    Rect uv;
  };
  using M = ui::Image::FillMethod;
  // The box spans x 100 to 500 and y 100 to 300. FromRight keeps a quarter of 400, so it draws 100
  // wide from 500 - 100 = 400 and samples from u = 0.75: rectangle and texture are cut alike, and
  // the picture isn't squeezed. An amount of 1.7 draws the whole box; -0.3 draws no height but
  // still leaves a command to find.
  const std::vector<Case> cases = {
      {"BottomQuarter", M::Vertical, ui::Image::kFillLeftOrBottom, 0.25f, {100, 100, 400, 50}, {0, 0, 1, 0.25f}},
      {"TopHalf", M::Vertical, ui::Image::kFillRightOrTop, 0.5f, {100, 200, 400, 100}, {0, 0.5f, 1, 0.5f}},
      {"FromRight", M::Horizontal, ui::Image::kFillRightOrTop, 0.25f, {400, 100, 100, 200}, {0.75f, 0, 0.25f, 1}},
      {"FromLeft", M::Horizontal, ui::Image::kFillLeftOrBottom, 0.5f, {100, 100, 200, 200}, {0, 0, 0.5f, 1}},
      {"Over", M::Horizontal, ui::Image::kFillLeftOrBottom, 1.7f, {100, 100, 400, 200}, {0, 0, 1, 1}},
      {"Under", M::Vertical, ui::Image::kFillLeftOrBottom, -0.3f, {100, 100, 400, 0}, {0, 0, 1, 0}},
  };
  // With {0, 0} as the last argument of Box, the position is the box's lower-left corner measured
  // from the parent's lower-left corner. Left out, as in the template above, it is an offset from
  // the centre.
  for (const Case& c : cases)
    screen.Child(c.name).Box({400, 200}, {100, 100}, {0, 0}).AddFilledImage("gauge", c.method, c.origin, c.amount);
  Step();
  const ui::DrawList list = ui::BuildDrawList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DrawCommand& d = Drawn(list, std::string("Screen/") + c.name);
    ExpectRect(d.rect, c.part);
    ExpectRect(d.uv, c.uv);
    EXPECT_GE(d.fill, 0.0f);
    EXPECT_LE(d.fill, 1.0f);
  }
  // The amount keeps what was set; only the drawing clamps.
  ui::Image* over = nullptr;
  // Read back from the component, not from the draw list, where the same image was drawn with an
  // amount of 1.
  screen.Find("Over").Into(over);
  EXPECT_FLOAT_EQ(over->FillAmount(), 1.7f);
}

// Stands in for the sprite source. For an unknown key it returns false and leaves size untouched,
// which is the case where the image must keep its own size.
bool KnownSprites(const std::string& key, Vector2& size) {
  if (key != "icon_known") return false;
  size = {64, 48};
  return true;
}

TEST_F(ToolkitTest, NativeSizeComesFromTheSpriteAndAMissingSpriteKeepsItsSize) {
  // Logged once a key for the whole process: each run of the test names a new key.
  static int runs = 0;
  const std::string missingKey = "icon_missing_toolkit_" + std::to_string(runs++);
  // The lookup is set on the class and not on one image, so it is cleared again as soon as the
  // sizes have been taken, before the checks.
  ui::Image::SetSpriteSizeLookup(&KnownSprites);
  Node screen = Node::Screen("Screen");
  ui::Image *known = nullptr, *missing = nullptr;
  screen.Child("Known").Box({10, 10}).AddImage("icon_known").Into(known);
  screen.Child("Missing").Box({30, 20}).AddImage(missingKey).Into(missing);
  known->SetNativeSize();
  missing->SetNativeSize();
  // Asked a second time on purpose: the missing key must still be logged only once.
  missing->SetNativeSize();
  ui::Image::SetSpriteSizeLookup(nullptr);
  EXPECT_EQ(known->GetRectTransform().Size(), (Vector2{64, 48}));
  EXPECT_EQ(missing->GetRectTransform().Size(), (Vector2{30, 20}));
  int told = 0;
  // Adds 1 for each log line that contains the key, which is unique to this run.
  for (const auto& line : logLines) told += line.text.find(missingKey) != std::string::npos;
  EXPECT_EQ(told, 1);
}

TEST_F(ToolkitTest, RawImagesCarryTheirWrappingRectangleAndShadowsDrawFirstOffset) {
  Node screen = Node::Screen("Screen");
  ui::RawImage* dust = nullptr;
  screen.Child("Dust").Box({200, 200}, {0, 0}, {0, 0}).AddRawImage("bg_dust", {0.75f, 0, 1, 1}).Into(dust);
  // The image has no sprite, just a colour. Its shadow is shifted by (4, -6), so a box at (300,
  // 300) casts one at (304, 294) of the same size; y grows upwards, so the negative offset moves
  // it down.
  screen.Child("Title").Box({100, 50}, {300, 300}, {0, 0}).AddImage({}, {1, 1, 1, 1}).AddShadow({4, -6}, {0, 0, 0, 0.5f});
  Step();
  // Scrolled on by moving the rectangle past 1: it wraps, it is not clamped.
  dust->SetUvRect({1.5f, 0, 1, 1});
  const ui::DrawList list = ui::BuildDrawList();
  const DrawCommand& d = Drawn(list, "Screen/Dust");
  EXPECT_EQ(d.kind, DrawCommand::Kind::Sprite);
  EXPECT_EQ(list.Sprite(d), "bg_dust");
  ExpectRect(d.uv, {1.5f, 0, 1, 1});

  // Size() stands for "not found". A missing shadow would give Size() + 1 in the second assertion,
  // which can't equal a valid title index, so that assertion also proves the shadow exists before
  // it is indexed.
  size_t shadowAt = list.Size(), titleAt = list.Size();
  for (size_t i = 0; i < list.Size(); ++i) {
    if (list.Path(list.Commands()[i]) == "Screen/Title#shadow") shadowAt = i;
    if (list.Path(list.Commands()[i]) == "Screen/Title") titleAt = i;
  }
  ASSERT_LT(titleAt, list.Size());
  // The shadow comes directly before its element, so it is painted beneath it with nothing in
  // between.
  ASSERT_EQ(shadowAt + 1, titleAt);
  ExpectRect(list.Commands()[shadowAt].rect, {304, 294, 100, 50});
  EXPECT_EQ(list.Commands()[shadowAt].color, (engine::Color{0, 0, 0, 0.5f}));

  // Disabling the shadow component alone must remove the extra command.
  screen.Find("Title").Object().GetComponent<ui::Shadow>()->SetEnabled(false);
  EXPECT_EQ(ui::BuildDrawList().Find("Screen/Title#shadow"), nullptr);
}

TEST_F(ToolkitTest, ARectMaskClipsTheDrawingAndTheTapsOfWhatLiesBelowIt) {
  Node screen = Node::Screen("Screen");
  // The viewport spans 100 to 500 on both axes, and its children are placed from its lower-left
  // corner. Inside starts at 150, Edge spans x 450 to 550 and is half cut, and Outside starts at y
  // 600, beyond the view.
  Node view = screen.Child("Viewport").Box({400, 400}, {100, 100}, {0, 0}).AddImage({}, {0, 0, 0, 1}).AddMask();
  int inside = 0, edge = 0, outside = 0;
  view.Child("Inside").Box({100, 100}, {50, 50}, {0, 0}).AddButton([&] { ++inside; }).AddImage({}, {1, 0, 0, 1});
  view.Child("Edge").Box({100, 100}, {350, 50}, {0, 0}).AddButton([&] { ++edge; }).AddImage({}, {0, 1, 0, 1});
  view.Child("Outside").Box({100, 100}, {50, 500}, {0, 0}).AddButton([&] { ++outside; }).AddImage({}, {0, 0, 1, 1});
  Step();

  const ui::DrawList list = ui::BuildDrawList();
  EXPECT_EQ(list.Find("Screen/Viewport/Outside"), nullptr);  // hidden whole
  size_t push = list.Size();
  // The loop keeps the last match, which is enough because the screen has a single mask.
  for (size_t i = 0; i < list.Size(); ++i)
    if (list.Commands()[i].kind == DrawCommand::Kind::PushClip) push = i;
  ASSERT_LT(push, list.Size());
  ExpectRect(list.Commands()[push].rect, {100, 100, 400, 400});
  // The order matters: clip on, the two visible children, clip off. Outside leaves no command
  // between them.
  EXPECT_EQ(list.Path(list.Commands()[push + 1]), "Screen/Viewport/Inside");
  EXPECT_EQ(list.Path(list.Commands()[push + 2]), "Screen/Viewport/Edge");
  EXPECT_EQ(list.Commands()[push + 3].kind, DrawCommand::Kind::PopClip);
  EXPECT_EQ(list.Find("Screen/Viewport")->kind, DrawCommand::Kind::Rect);  // the mask's own graphic is not clipped

  ui::TestDriver driver([this] { Step(); });
  EXPECT_TRUE(driver.Tap("Screen/Viewport/Inside"));
  EXPECT_EQ(inside, 1);
  // The part of the edge cell past the viewport takes no taps: the viewport's edge is at 500.
  driver.TapAt({520, 200});
  driver.TapAt({480, 200});
  EXPECT_EQ(edge, 1);
  EXPECT_FALSE(driver.Tap("Screen/Viewport/Outside"));
  EXPECT_EQ(outside, 0);
}

TEST_F(ToolkitTest, ATapInsideAHoleReachesTheControlUnderTheOverlay) {
  Node screen = Node::Screen("Screen");
  int target = 0, other = 0;
  ui::RectTransform* targetRect = nullptr;
  screen.Child("levelUpButton").Box({200, 100}, {200, 200}, {0, 0}).AddButton([&] { ++target; }).AddImage().Into(targetRect);
  screen.Child("otherButton").Box({200, 100}, {600, 200}, {0, 0}).AddButton([&] { ++other; }).AddImage();
  // Order 10 puts the overlay above the first screen, so its full-size image takes the taps meant
  // for the buttons.
  Node overlay = Node::Screen("Tutorial", 10);
  ui::HoleMask* hole = nullptr;
  // The hole follows the target's rectangle with a margin of 8 on each side: (200, 200, 200, 100)
  // becomes (192, 192, 216, 116).
  overlay.Child("Dim").Fill().AddImage({}, {0, 0, 0, 0.6f}).AddHole(targetRect, 8).Into(hole);
  Step();

  ui::TestDriver driver([this] { Step(); });
  EXPECT_TRUE(driver.Tap("levelUpButton"));
  EXPECT_EQ(target, 1);
  EXPECT_NE(driver.WhyUnreachable("otherButton").find("covered by 'Tutorial/Dim'"), std::string::npos);
  // The centre of the other button, 600 + 100 and 200 + 50. It is to the right of the hole, which
  // ends at x 408, so the overlay keeps the tap.
  driver.TapAt({700, 250});
  EXPECT_EQ(other, 0);
  const ui::DrawList drawn = ui::BuildDrawList();
  const DrawCommand& dim = Drawn(drawn, "Tutorial/Dim");
  EXPECT_TRUE(dim.holed);
  ExpectRect(dim.hole, {192, 192, 216, 116});

  // Lifting a control over the overlay keeps its taps too.
  screen.Find("otherButton").SortAbove(20);
  Step();
  EXPECT_TRUE(driver.Tap("otherButton"));
  EXPECT_EQ(other, 1);
  // Without a target there is no hole.
  hole->SetTarget(nullptr);
  Step();
  EXPECT_FALSE(driver.Tap("levelUpButton"));
}

TEST_F(ToolkitTest, EasingsPassTheirMidpoints) {
  using E = ui::Ease;
  // The values are the curves at one half: 0.5 squared is 0.25 and cubed 0.125, the Out forms are
  // 1 minus those, and the sine forms use sin 45° = 0.7071.
  const std::vector<std::pair<E, float>> mid = {
      {E::Linear, 0.5f},     {E::InQuad, 0.25f},    {E::OutQuad, 0.75f},  {E::InOutQuad, 0.5f},
      {E::InCubic, 0.125f},  {E::OutCubic, 0.875f}, {E::InOutCubic, 0.5f}, {E::InSine, 1 - 0.70710678f},
      {E::OutSine, 0.70710678f}, {E::InOutSine, 0.5f}};
  for (auto [ease, value] : mid) {
    EXPECT_NEAR(ui::Evaluate(ease, 0.5f), value, 1e-5f) << static_cast<int>(ease);
    EXPECT_FLOAT_EQ(ui::Evaluate(ease, 0), 0);
    EXPECT_FLOAT_EQ(ui::Evaluate(ease, 1), 1);
  }
  // The InOut curves share the midpoint 0.5 with Linear, so a second point tells them apart: 2 *
  // 0.25 * 0.25 = 0.125.
  EXPECT_NEAR(ui::Evaluate(E::InOutQuad, 0.25f), 0.125f, 1e-6f);
  // Progress past the end is clamped. Without that, 1 - (1 - 3) * (1 - 3) would give -3.
  EXPECT_FLOAT_EQ(ui::Evaluate(E::OutQuad, 3), 1);
}

// An empty behaviour is enough, since a tween needs only an owner that can be enabled and
// disabled.
struct Owner : engine::Behaviour {};

TEST_F(ToolkitTest, TweensRunOnTheirClockStopWithTheirOwnerAndComplete) {
  auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
  float scaled = -1, unscaled = -1;
  int completed = 0;
  ui::Tween::Run(*owner, {0, 100, 1, ui::Ease::Linear, false}, [&](float v) { scaled = v; }, [&] { ++completed; });
  ui::Tween::Run(*owner, {0, 100, 1, ui::Ease::Linear, true}, [&](float v) { unscaled = v; });
  // The start value is delivered by Run itself: the variable has left -1 before a frame has
  // passed.
  EXPECT_EQ(scaled, 0);
  // With the time scale at 0 only the tween on the unscaled clock moves, reaching 50 after half a
  // second of its one.
  engine::Time::SetTimeScale(0);
  Step(0.5);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 50, 1e-3f);
  engine::Time::SetTimeScale(1);
  Step(0.5);
  EXPECT_NEAR(scaled, 50, 1e-3f);
  EXPECT_FLOAT_EQ(unscaled, 100);
  EXPECT_EQ(ui::Tween::RunningCount(), 1u);
  // The scaled tween stands at 0.5 s, so this step goes to 1.25 s. It must end on exactly 100 and
  // complete once, not overshoot.
  Step(0.75);
  EXPECT_FLOAT_EQ(scaled, 100);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ui::Tween::RunningCount(), 0u);

  // Disabling the owner stops its tweens without completing them.
  const ui::TweenId id = ui::Tween::Run(*owner, {0, 1, 1}, [&](float v) { scaled = v; }, [&] { ++completed; });
  Step(0.25);
  owner->SetEnabled(false);
  // Long enough to finish the tween had it still been running, so the unchanged value and
  // completion count prove that it stopped.
  Step(1);
  EXPECT_FALSE(ui::Tween::IsRunning(id));
  EXPECT_NEAR(scaled, 0.25f, 1e-3f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(ui::Tween::Stop(id));
}

TEST_F(ToolkitTest, InputValidationRefusesCharactersTypedOrPastedAndAChangeHandlerMayRewrite) {
  Node screen = Node::Screen("Screen");
  ui::InputField* field = nullptr;
  screen.Child("userNameInput").Box({400, 80}).AddInputField(8).Into(field);
  // Returning 0 refuses the character; another value is entered in its place. The upper-casing
  // subtracts 32, as in 'a' 97 to 'A' 65, and é falls outside a to z and passes unchanged. The
  // return type is spelled out because the two return statements have different types.
  field->SetOnValidateInput([](const std::string&, size_t, char32_t c) -> char32_t {
    if (c == U' ' || c == U'@') return 0;
    return c >= U'a' && c <= U'z' ? c - 32 : c;  // upper case
  });
  int changes = 0;
  field->OnValueChanged().Connect([&](const std::string& text) {
    // Counts calls of the handler. The SetText below must not raise another one, or the total
    // after the paste would be above 9.
    ++changes;
    // Keeps six characters at most.
    if (ui::Utf8Length(text) <= 6) return;
    size_t end = 0, len = 0;
    // Steps over six whole characters and leaves end at a byte position. "ABCDEé" is 7 bytes,
    // since é takes two, so cutting at byte 6 would split it.
    for (int i = 0; i < 6; ++i, end += len) ui::Utf8Decode(text, end, len);
    field->SetText(text.substr(0, end));
  });
  Step();
  ui::TestDriver driver([this] { Step(); });
  ASSERT_TRUE(driver.Type("userNameInput", "ab c@"));
  EXPECT_EQ(field->Text(), "ABC");
  // Three accepted characters give three changes; the refused blank and @ give none.
  EXPECT_EQ(changes, 3);
  // The @ also ends the hexadecimal escape: an f directly after \xA9 would be read as one more
  // digit of it.
  ASSERT_TRUE(driver.Paste("userNameInput", "d e\xC3\xA9@fgh"));
  EXPECT_EQ(field->Text(), "ABCDE\xC3\xA9");
  // D, E and é, then F, G and H each raise one change and are cut off again.
  EXPECT_EQ(changes, 3 + 6);
}

}  // namespace
