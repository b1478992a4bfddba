// Content size fitters, child scale in horizontal and vertical groups, position
// constraints, the walk hit tests share with the draw list, and a draw list kept from
// frame to frame: all read back through the draw list and the hit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using Fit = ui::ContentSizeFitter::FitMode;

// The screen is 1080 by 1920, so a box placed at {0, 0} on the canvas has its centre at 540, 960.
// The expected positions below are written as offsets from that point.
class FitConstraintTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    engine::Screen::SetSize(1080, 1920);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
  }
  // The position is that of the pivot, measured from the middle of the parent. Under a layout
  // group it is only a starting value, since the group places its children itself.
  ui::Image* Box(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    auto* image = GameObject::Create(name, parent)->AddComponent<ui::Image>();
    image->GetRectTransform().SetSizeDelta(size);
    image->GetRectTransform().SetAnchoredPosition(at);
    return image;
  }
  // The screen rectangle the draw list gives the node at "Canvas/<path>".
  Rect Drawn(const std::string& path) {
    // Builds a new list on each call, so it shows the tree as it is now. The command belongs to
    // this local list, which is why the rectangle is returned by value. A missing node fails the
    // test but gives an empty rectangle, so the remaining checks still run.
    const ui::DrawList list = ui::BuildDrawList();
    const ui::DrawCommand* c = list.Find("Canvas/" + path);
    EXPECT_NE(c, nullptr) << path << " is not drawn";
    return c ? c->rect : Rect{};
  }

  GameObject* canvas = nullptr;
};

TEST_F(FitConstraintTest, AFitterSizesItsRectangleToTheMinimumOrPreferredSizePerAxis) {
  struct Case {
    Fit horizontal, vertical;
    Vector2 size;
  };
  // Each row reads as horizontal mode, vertical mode, expected size. The second takes the
  // preferred width 60 and the minimum height 20, and the third swaps the modes to get 30 by 40.
  const Case cases[] = {
      {Fit::Unconstrained, Fit::Unconstrained, {100, 100}},
      {Fit::PreferredSize, Fit::MinSize, {60, 20}},
      {Fit::MinSize, Fit::PreferredSize, {30, 40}},
  };
  for (const Case& c : cases) {
    ui::Image* badge = Box(canvas, "Badge", {0, 0}, {100, 100});
    auto* element = badge->GetGameObject().AddComponent<ui::LayoutElement>();
    // The four lengths differ from each other and from the starting 100, so a wrong size shows
    // which axis or which mode was mixed up.
    element->SetMinWidth(30);
    element->SetMinHeight(20);
    element->SetPreferredWidth(60);
    element->SetPreferredHeight(40);
    auto* fitter = badge->GetGameObject().AddComponent<ui::ContentSizeFitter>();
    fitter->SetHorizontalFit(c.horizontal);
    fitter->SetVerticalFit(c.vertical);
    Step();
    const Rect r = Drawn("Badge");
    EXPECT_FLOAT_EQ(r.width, c.size.x) << static_cast<int>(c.horizontal);
    EXPECT_FLOAT_EQ(r.height, c.size.y) << static_cast<int>(c.vertical);
    // About its pivot (the centre): the middle stays on the screen's.
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 540);
    // The next case makes another Badge at the same path, so this one has to be gone before the
    // path is looked up again.
    engine::DestroyImmediate(&badge->GetGameObject());
  }
}

TEST_F(FitConstraintTest, AFittedListFollowsItsRowsFrameByFrameAndKeepsItsTopEdge) {
  ui::Image* list = Box(canvas, "List", {0, 500}, {400, 300});
  // The fitter resizes about the pivot. With the pivot on the top edge the list grows and shrinks
  // downwards, and its top stays at 960 + 500 = 1460.
  list->GetRectTransform().SetPivot({0.5f, 1});
  auto* group = list->GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
  group->SetPadding({0, 0, 10, 10});
  group->SetSpacing(5);
  group->SetChildForceExpandHeight(false);
  list->GetGameObject().AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(Fit::PreferredSize);
  std::vector<ui::LayoutElement*> rows;
  for (int i = 0; i < 3; ++i) {
    // Rows start 10 high but prefer 40. A total built from 40s shows that the group uses the
    // preferred height and not the rectangle's own.
    ui::Image* row = Box(&list->GetGameObject(), "Row" + std::to_string(i), {0, 0}, {400, 10});
    rows.push_back(row->GetGameObject().AddComponent<ui::LayoutElement>());
    rows.back()->SetPreferredHeight(40);
  }
  Step();
  const Rect first = Drawn("List");
  // Padding, three rows, two gaps and padding again make 150.
  EXPECT_FLOAT_EQ(first.height, 10 + 3 * 40 + 2 * 5 + 10);
  // A rectangle's y is its lower edge and y grows upwards, so the top is y plus the height.
  const float top = first.y + first.height;

  rows[1]->SetPreferredHeight(60);  // a row grows: only that list is laid out again
  Step();
  EXPECT_FLOAT_EQ(Drawn("List").height, 170);
  // Counts down from the fixed top: padding 10, row 40, gap 5, the grown row 60, gap 5 and the
  // last row's own 40. That puts its lower edge 160 below the top, with 10 of padding left in the
  // 170.
  EXPECT_FLOAT_EQ(Drawn("List/Row2").y, top - 10 - 40 - 5 - 60 - 5 - 40);

  rows[0]->GetGameObject().SetActive(false);  // a row leaves
  Step();
  const Rect last = Drawn("List");
  // An inactive row takes its gap with it as well as its height: two rows and one gap make 125,
  // not 130.
  EXPECT_FLOAT_EQ(last.height, 10 + 60 + 5 + 40 + 10);
  EXPECT_FLOAT_EQ(last.y + last.height, top);
}

TEST_F(FitConstraintTest, ChildScaleCountsAScaledChildAtItsScaledSizeInRowsAndColumns) {
  struct Case {
    bool vertical, scale;
    float thirdOffset;  // the third child's leading edge from the group's
    float fitted;       // the group's preferred length along its axis
  };
  // Three children of 100 with gaps of 10 put the third at 100 + 10 + 100 + 10 = 220 and make 320
  // in all. When scale counts, the middle child takes only 50, so both numbers drop by 50 to 170
  // and 270.
  const Case cases[] = {
      {false, false, 220, 320},
      {false, true, 170, 270},
      {true, false, 220, 320},
      {true, true, 170, 270},
  };
  for (const Case& c : cases) {
    ui::Image* holder = Box(canvas, "Group", {0, 0}, {600, 600});
    holder->GetRectTransform().SetPivot({0, 1});
    ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (c.vertical)
      group = holder->GetGameObject().AddComponent<ui::VerticalLayoutGroup>();
    else
      group = holder->GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
    group->SetSpacing(10);
    // With size control and expansion off, the children keep their own 100, so only the scale flag
    // can change the result.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    // The flag is set only for the axis the group runs along, the one being measured.
    group->SetChildScaleWidth(c.scale && !c.vertical);
    group->SetChildScaleHeight(c.scale && c.vertical);
    auto* fitter = holder->GetGameObject().AddComponent<ui::ContentSizeFitter>();
    (c.vertical ? fitter->SetVerticalFit(Fit::PreferredSize) : fitter->SetHorizontalFit(Fit::PreferredSize));
    for (int i = 0; i < 3; ++i) {
      ui::Image* child = Box(&holder->GetGameObject(), "C" + std::to_string(i), {0, 0}, {100, 100});
      // Scaling the middle child moves the third one. Scaling the third would change the total but
      // not its leading edge.
      if (i == 1) child->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    }
    Step();
    const Rect g = Drawn("Group");
    const Rect second = Drawn("Group/C1");
    const Rect third = Drawn("Group/C2");
    const char* what = c.vertical ? (c.scale ? "vertical, scaled" : "vertical") : (c.scale ? "scaled" : "plain");
    // The flag changes the room a child is given, not how it is drawn, so the width is 100 * 0.5
    // in all four cases.
    EXPECT_FLOAT_EQ(second.width, 50) << what;  // drawn at its scale either way
    if (c.vertical) {
      // A column runs downwards, so the leading edge is the top one, and the offset is the
      // distance between the two tops.
      EXPECT_FLOAT_EQ(g.y + g.height - (third.y + third.height), c.thirdOffset) << what;
      EXPECT_FLOAT_EQ(g.height, c.fitted) << what;
    } else {
      EXPECT_FLOAT_EQ(third.x - g.x, c.thirdOffset) << what;
      EXPECT_FLOAT_EQ(g.width, c.fitted) << what;
    }
    engine::DestroyImmediate(&holder->GetGameObject());
  }
}

TEST_F(FitConstraintTest, APositionConstraintKeepsItsObjectOnItsSourcesPlusTheOffsetEachLateUpdate) {
  ui::Image* target = Box(canvas, "Target", {-200, 300}, {120, 60});
  ui::Image* other = Box(canvas, "Other", {200, 300}, {10, 10});
  ui::Image* finger = Box(canvas, "Finger", {0, 0}, {40, 40});
  auto* constraint = finger->GetGameObject().AddComponent<ui::PositionConstraint>();
  constraint->AddSource({&target->GetGameObject(), 1});
  constraint->SetTranslationOffset({30, -20, 0});
  // Takes the centre from the drawn rectangle, so the check covers what reaches the screen and not
  // just the transform.
  auto centre = [this](const char* path) {
    const Rect r = Drawn(path);
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
  };
  Step();
  // The target's centre is at 340, 1260, and the offset of 30, -20 gives 370, 1240.
  EXPECT_EQ(centre("Finger"), (Vector2{540 - 200 + 30, 960 + 300 - 20}));

  target->GetRectTransform().SetAnchoredPosition({100, -100});  // it follows a moving target
  Step();
  EXPECT_EQ(centre("Finger"), (Vector2{540 + 100 + 30, 960 - 100 - 20}));

  // Weighted sources: a quarter of the way from the target to the other one.
  constraint->AddSource({&other->GetGameObject(), 1.0f / 3});
  Step();
  // Weights count by their share of the sum: 1/3 out of 4/3 is a quarter. From the target at 100,
  // -100 to the other at 200, 300 is 100, 400, and a quarter of that adds 25 and 100.
  EXPECT_EQ(centre("Finger"), (Vector2{540 + 100 + 25 + 30, 960 - 100 + 100 - 20}));

  // Switched off, or with its sources gone, it stays where it was.
  constraint->RemoveSource(1);
  // Has to come before the next step, or the constraint would move the finger to the one source
  // left.
  constraint->SetConstraintActive(false);
  target->GetRectTransform().SetAnchoredPosition({0, 0});
  Step();
  // Only x tells the two outcomes apart: following the target would give 570, while y is 940
  // either way.
  EXPECT_EQ(centre("Finger"), (Vector2{540 + 100 + 25 + 30, 960 - 20}));
  // The target goes before the constraint is switched on again, so no frame runs with the
  // constraint active and a source to follow.
  engine::DestroyImmediate(&target->GetGameObject());
  constraint->SetConstraintActive(true);
  Step();
  EXPECT_EQ(centre("Finger"), (Vector2{540 + 100 + 25 + 30, 960 - 20}));
}

TEST_F(FitConstraintTest, HitTestsReadTheFramesWalkUntilTheTreeChanges) {
  struct Case {
    const char* change;
    void (*apply)(ui::Image& button);
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
  const Case cases[] = {
      {"moved by its setter", [](ui::Image& b) { b.GetRectTransform().SetAnchoredPosition({300, 300}); }},
      {"disabled", [](ui::Image& b) { b.SetEnabled(false); }},
      {"deactivated", [](ui::Image& b) { b.GetGameObject().SetActive(false); }},
      {"destroyed", [](ui::Image& b) { engine::DestroyImmediate(&b.GetGameObject()); }},
  };
  for (const Case& c : cases) {
    ui::Image* button = Box(canvas, "Button", {0, 0}, {100, 100});
    Step();
    ui::DrawList frame;
    ui::BuildDrawList(frame);
    EXPECT_EQ(ui::Raycast({540, 960}).graphic, button) << c.change;
    Step();  // the next frame's taps land on what the last one drew
    EXPECT_EQ(ui::Raycast({540, 960}).graphic, button) << c.change;
    // No frame runs between the change and the hit test, so the test must notice the change itself
    // and not answer from the walk it shares with the draw list. Moved by 300, the button of 100
    // no longer covers the middle of the screen.
    c.apply(*button);
    EXPECT_EQ(ui::Raycast({540, 960}).graphic, nullptr) << c.change;
    // The destroyed case leaves nothing to find, hence the check.
    if (GameObject* left = GameObject::Find("Canvas/Button")) engine::DestroyImmediate(left);
  }
}

TEST_F(FitConstraintTest, AKeptDrawListIsRebuiltWholeEachFrameWithTheShadowsRunsApart) {
  std::string error;
  // The text is split into runs using the loaded fonts, so the test stops here if they can't be
  // read.
  ASSERT_TRUE(ui::Fonts::Instance().LoadFile(config::PackagedDataDir() / "ui" / "fonts.json", &error)) << error;
  auto* label = GameObject::Create("Label", canvas)->AddComponent<ui::Text>();
  label->GetRectTransform().SetSizeDelta({400, 80});
  label->SetFont("Font_EN");
  label->SetText("one <color=#00FF00>two</color>");
  label->SetColor({1, 1, 1, 1});
  auto* shadow = label->GetGameObject().AddComponent<ui::Shadow>();
  shadow->SetEffectDistance({3, -3});
  shadow->SetEffectColor({0, 0, 0, 1});
  Step();

  // Lives outside the loop on purpose: the second frame changes both name and text, so a path,
  // text or run left from the first would show.
  ui::DrawList kept;
  const char* kName[] = {"Label", "Renamed"};
  const char* kText[] = {"one <color=#00FF00>two</color>", "three <color=#00FF00>four</color>"};
  for (int frame = 0; frame < 2; ++frame) {
    const char* text = kText[frame];
    label->SetText(text);
    label->GetGameObject().SetName(kName[frame]);
    Step();
    ui::BuildDrawList(kept);
    ASSERT_EQ(kept.Size(), 2u) << text;
    const ui::DrawCommand& back = kept.Commands()[0];
    const ui::DrawCommand& front = kept.Commands()[1];
    // Paths are read again for the new frame's list.
    EXPECT_EQ(kept.Path(back), std::string("Canvas/") + kName[frame] + "#shadow");
    EXPECT_EQ(kept.Path(front), std::string("Canvas/") + kName[frame]);
    EXPECT_EQ(kept.Text(front), text);
    const auto backRuns = kept.Runs(back), frontRuns = kept.Runs(front);
    // The colour tag splits the text in two: the plain word, then the coloured one.
    ASSERT_EQ(frontRuns.size(), 2u) << text;
    ASSERT_EQ(backRuns.size(), 2u) << text;
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(kept.RunText(backRuns[i]), kept.RunText(frontRuns[i]));
      EXPECT_FLOAT_EQ(backRuns[i].rect.x, frontRuns[i].rect.x + 3);
      // The shadow's colour replaces the tag's green as well as the label's white.
      EXPECT_EQ(backRuns[i].color, (engine::Color{0, 0, 0, 1}));
    }
    EXPECT_EQ(frontRuns[1].color, (engine::Color{0, 1, 0, 1}));  // the runs' own colours stay
  }
  // A node destroyed before its path is first asked for has none to give.
  ui::BuildDrawList(kept);
  engine::DestroyImmediate(&label->GetGameObject());
  // The list was not rebuilt, so the command is still there, but its path is read from the node on
  // request and now comes back empty. Find goes by path, so it misses too.
  EXPECT_EQ(kept.Path(kept.Commands()[1]), "");
  EXPECT_EQ(kept.Find("Canvas/Renamed"), nullptr);
}

}  // namespace
