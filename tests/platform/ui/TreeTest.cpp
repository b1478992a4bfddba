// The retained tree: anchors, pivots and world corners under scaled canvases, layout
// groups re-laying their children, draw order with sorting overrides, and what the test
// driver's taps and drags reach through the hit test.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A control that counts the clicks it accepts. The tests compare the count with the driver's
// answer, so a refused tap must also leave it at 0. A click that arrives while the control is not
// interactable isn't counted.
struct Clicker : ui::Selectable, ui::IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(ui::PointerEventData&) override {
    if (IsInteractable()) ++clicks;
  }
};

// The helpers build small trees with known geometry. The expected numbers assume a screen of 1080
// x 1920, whose centre is (540, 960), until a test sets another size. Positions are laid out by a
// step, a tree update or a forced rebuild, and are read only after that.
class TreeTest : public orvane_test::TestBed {
 protected:
  // The order decides which root canvas is drawn later and hit first: the higher one.
  GameObject* MakeCanvas(const char* name, int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<ui::Canvas>()->SetSortingOrder(order);
    go->AddComponent<ui::RectTransform>();
    return go;
  }
  // An element stretched over its parent, inset by `inset` on every side.
  ui::Image* Stretch(GameObject* parent, const char* name, float inset = 0) {
    GameObject* go = GameObject::Create(name, parent);
    auto* image = go->AddComponent<ui::Image>();
    auto& rt = image->GetRectTransform();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, the size delta is added to the parent's size. An
    // inset of 20 gives -40, which takes 20 off each side because the element stays centred.
    rt.SetSizeDelta({-2 * inset, -2 * inset});
    rt.SetAnchoredPosition({0, 0});
    return image;
  }
  // The anchors and the pivot are left at their defaults, so at is the offset of the box's centre
  // from the parent's centre.
  ui::Image* Box(GameObject* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* image = go->AddComponent<ui::Image>();
    image->GetRectTransform().SetSizeDelta(size);
    image->GetRectTransform().SetAnchoredPosition(at);
    return image;
  }
  // Corner 0 is lower left, 1 upper left and 2 upper right. The last two checks tie corner 1 to
  // the others, so a rotated or skewed rectangle fails.
  static void ExpectCorners(ui::RectTransform& rt, engine::Rect expected) {
    const auto c = rt.GetWorldCorners();
    EXPECT_NEAR(c[0].x, expected.x, 1e-3f);
    EXPECT_NEAR(c[0].y, expected.y, 1e-3f);
    EXPECT_NEAR(c[2].x, expected.x + expected.width, 1e-3f);
    EXPECT_NEAR(c[2].y, expected.y + expected.height, 1e-3f);
    EXPECT_NEAR(c[1].x, c[0].x, 1e-3f);
    EXPECT_NEAR(c[1].y, c[2].y, 1e-3f);
  }
};

TEST_F(TreeTest, AnchorsPivotsAndWorldCornersUnderNestedScaledCanvases) {
  GameObject* root = MakeCanvas("Root");
  // Scale 2 turns 1080 x 1920 pixels into 540 x 960 canvas units. The panel's inset of 20 units is
  // therefore 40 pixels, and its rectangle is 1000 x 1840 at (40, 40).
  root->GetComponent<ui::Canvas>()->SetScaleFactor(2);
  ui::Image* panel = Stretch(root, "Panel", 20);  // canvas units: 540 x 960 at scale 2
  GameObject* inner = GameObject::Create("Inner", &panel->GetGameObject());
  inner->AddComponent<ui::Canvas>();  // a nested canvas lays out with its parent
  auto& innerRt = *inner->AddComponent<ui::RectTransform>();
  innerRt.SetAnchorMin({0, 0});
  innerRt.SetAnchorMax({1, 1});
  innerRt.SetSizeDelta({0, 0});
  ui::Image* badge = Box(inner, "Badge", {0, 0}, {100, 50});
  auto& b = badge->GetRectTransform();
  b.SetAnchorMin({1, 1});
  b.SetAnchorMax({1, 1});
  // With anchor and pivot both at the upper right, the badge's own upper-right corner is the fixed
  // point. Scaling and moving of the panel leave that corner at the same distance from the
  // panel's.
  b.SetPivot({1, 1});
  b.SetAnchoredPosition({-10, -10});
  // Half size under a canvas scale of 2 makes 1, so the 100 x 50 units come out as 100 x 50
  // pixels. The panel's corner is (1040, 1880); 20 pixels in and one badge size back gives (920,
  // 1810).
  badge->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  // Brings positions up to date without stepping a whole frame.
  ui::UpdateTree();

  ExpectCorners(panel->GetRectTransform(), {40, 40, 1000, 1840});
  // Top-right 10 canvas units (20 pixels) in from the panel's; half size at scale 2.
  ExpectCorners(b, {920, 1810, 100, 50});
  EXPECT_FLOAT_EQ(b.LossyScale().x, 1.0f);
  // The anchored position stays in canvas units, as it was set.
  EXPECT_EQ(b.AnchoredPosition(), (Vector2{-10, -10}));

  // The parent grows: the badge keeps its anchored place at the corner.
  panel->GetRectTransform().SetSizeDelta({-140, -40});
  ui::UpdateTree();
  ExpectCorners(panel->GetRectTransform(), {140, 40, 800, 1840});
  ExpectCorners(b, {820, 1810, 100, 50});

  // A new screen size refits the root canvas on the next pass.
  engine::Screen::SetSize(720, 1280);
  // At scale 2 the new screen is 360 x 640 units. The panel keeps its size delta of (-140, -40)
  // and becomes 220 x 600 units, or 440 x 1200 pixels.
  Step();
  const ui::DrawList list = ui::BuildDrawList();
  const auto* p = list.Find("Root/Panel");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->rect, (engine::Rect{140, 40, 440, 1200}));
}

TEST_F(TreeTest, VerticalLayoutPlacesChildrenAndRelaysThemWhenThePaddingChanges) {
  GameObject* root = MakeCanvas("Root");
  GameObject* list = Box(root, "List", {0, 0}, {400, 600})->GetGameObject().Parent() ? GameObject::Find("Root/List") : nullptr;
  ASSERT_NE(list, nullptr);
  auto* group = list->AddComponent<ui::VerticalLayoutGroup>();
  // The padding is left, right, top, bottom. Children are 400 - 10 - 20 = 370 wide from x 350, and
  // A's top is 1260 - 30 = 1230, which puts its lower edge at 1190.
  group->SetPadding({10, 20, 30, 0});
  group->SetSpacing(5);
  // Without this the height left over in the list would be shared out among the children, and the
  // row positions below would not hold.
  group->SetChildForceExpandHeight(false);
  // The height of 40 survives the layout; the width of 50 is replaced by the full 370.
  for (const char* name : {"A", "B", "C"}) Box(list, name, {0, 0}, {50, 40});
  // Left out of the layout, it keeps its own place: 540 + 7 - 5 = 542 and 960 + 7 - 5 = 962.
  auto* skipped = Box(list, "Free", {7, 7}, {10, 10});
  skipped->GetGameObject().AddComponent<ui::LayoutElement>()->SetIgnoreLayout(true);
  // The preferred height overrides the box's own 40, so B is 60 high and lies at 1190 - 5 - 60 =
  // 1125. C follows at 1125 - 5 - 40 = 1080.
  list->FindChild("B")->AddComponent<ui::LayoutElement>()->SetPreferredHeight(60);
  Step();

  // List: 400 x 600 centred on the screen; its top-left is (340, 1260).
  auto rectOf = [](const char* path) { return ui::RectTransformUtility::ScreenRect(*GameObject::Find(path)->GetComponent<ui::RectTransform>()); };
  EXPECT_EQ(rectOf("Root/List/A"), (engine::Rect{350, 1190, 370, 40}));
  EXPECT_EQ(rectOf("Root/List/B"), (engine::Rect{350, 1125, 370, 60}));
  EXPECT_EQ(rectOf("Root/List/C"), (engine::Rect{350, 1080, 370, 40}));
  EXPECT_EQ(rectOf("Root/List/Free"), (engine::Rect{542, 962, 10, 10}));
  // Axis 1 is the vertical one. The ignored child adds neither height nor spacing to the sum.
  EXPECT_FLOAT_EQ(group->PreferredSize(1), 30 + 40 + 5 + 60 + 5 + 40);

  // Only the top padding changes, by 20, so each row moves down by 20. Setting it must be enough
  // to have the next frame lay the children out again.
  group->SetPadding({10, 20, 50, 0});
  Step();
  EXPECT_EQ(ui::BuildDrawList().Find("Root/List/A")->rect, (engine::Rect{350, 1170, 370, 40}));
  EXPECT_EQ(rectOf("Root/List/C"), (engine::Rect{350, 1060, 370, 40}));

  // A grid fills rows left to right.
  auto* gridGo = Box(root, "Grid", {0, 0}, {330, 400});
  list->SetActive(false);
  auto* grid = gridGo->GetGameObject().AddComponent<ui::GridLayoutGroup>();
  // Three cells and two gaps take 320 of the 330, so the fourth starts a new row. The grid's
  // upper-left corner is (375, 1160): G3 lies at 375 + 220 = 595, and G4 back at 375, one row down
  // at 950.
  grid->SetCellSize({100, 100});
  grid->SetSpacing({10, 10});
  for (const char* name : {"G1", "G2", "G3", "G4"}) Box(&gridGo->GetGameObject(), name, {0, 0}, {1, 1});
  // Lays the grid out at once, so no frame is needed before its rectangles are read.
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(gridGo->GetRectTransform());
  EXPECT_EQ(rectOf("Root/Grid/G3"), (engine::Rect{595, 1060, 100, 100}));
  EXPECT_EQ(rectOf("Root/Grid/G4"), (engine::Rect{375, 950, 100, 100}));
}

TEST_F(TreeTest, DrawOrderFollowsSiblingsCanvasesAndSortingOverrides) {
  GameObject* back = MakeCanvas("Back", 0);
  GameObject* front = MakeCanvas("Front", 3);
  Stretch(front, "Dim")->SetColor({0, 0, 0, 0.5f});
  ui::Image* panel = Stretch(back, "Panel");
  ui::Image* lifted = Box(&panel->GetGameObject(), "Lifted", {0, 0}, {100, 100});
  auto* over = lifted->GetGameObject().AddComponent<ui::Canvas>();
  // The nested canvas leaves its parent's order only through this override. Its 5 is above Front's
  // 3, so the element is drawn after the overlay although its parent lies beneath it.
  over->SetOverrideSorting(true);
  over->SetSortingOrder(5);
  // A later sibling of the lifted element that stays with the Back canvas, so it shows that the
  // override doesn't carry its neighbours along.
  Box(&panel->GetGameObject(), "After", {0, 0}, {10, 10});
  auto* group = panel->GetGameObject().AddComponent<ui::CanvasGroup>();
  group->SetAlpha(0.5f);
  panel->SetMaterial("Grey");
  Step();

  const ui::DrawList list = ui::BuildDrawList();
  std::vector<std::string> order;
  for (const auto& c : list.Commands()) order.push_back(list.Path(c));
  // Back's own elements come first in sibling order, then Front's, then the lifted one.
  EXPECT_EQ(order, (std::vector<std::string>{"Back/Panel", "Back/Panel/After", "Front/Dim", "Back/Panel/Lifted"}));
  EXPECT_FLOAT_EQ(list.Find("Back/Panel")->color.a, 0.5f);
  EXPECT_EQ(list.Material(*list.Find("Back/Panel")), "Grey");
  EXPECT_FLOAT_EQ(list.Find("Back/Panel/Lifted")->color.a, 0.5f);  // the group still reaches it
  const std::string dump = ui::DumpTree();
  // The 100 x 100 box around the centre starts at (490, 910). The order of 3 agrees with its place
  // in the list above, counted from 0, and not with its sorting order of 5.
  EXPECT_NE(dump.find("Back/Panel/Lifted rect=(490.0,910.0,100.0,100.0) active=1 raycast=1 order=3"), std::string::npos) << dump;
}

TEST_F(TreeTest, TheDriverReachesOnlyWhatAFingerCould) {
  GameObject* root = MakeCanvas("Root");
  ui::Image* panel = Stretch(root, "Panel");
  // Spans x 140 to 340 and so ends where the cover begins, which leaves it free to tap.
  auto* open = Box(&panel->GetGameObject(), "Open", {-300, 0}, {200, 100})->GetGameObject().AddComponent<Clicker>();
  auto* covered = Box(&panel->GetGameObject(), "Covered", {0, 0}, {200, 100})->GetGameObject().AddComponent<Clicker>();
  // Created after Covered, so it lies on top of it. It carries no click handler, yet it still
  // blocks the tap.
  Box(&panel->GetGameObject(), "Cover", {0, 0}, {400, 400});
  GameObject* branch = GameObject::Create("Branch", &panel->GetGameObject());
  branch->AddComponent<ui::RectTransform>();
  Box(branch, "Hidden", {300, 300}, {100, 100})->GetGameObject().AddComponent<Clicker>();
  // Only the parent is switched off. The refusal for the child has to name that parent, since the
  // child itself was never deactivated.
  branch->SetActive(false);
  auto* off = Box(&panel->GetGameObject(), "Off", {300, -300}, {100, 100})->GetGameObject().AddComponent<Clicker>();
  off->SetInteractable(false);
  // A height of 0 leaves no area to touch.
  Box(&panel->GetGameObject(), "Flat", {-300, -300}, {100, 0})->GetGameObject().AddComponent<Clicker>();
  ui::Image* ghost = Box(&panel->GetGameObject(), "Ghost", {-300, 300}, {100, 100});
  ghost->GetGameObject().AddComponent<Clicker>();
  // The control stays enabled while its graphic is off, so nothing is left for the hit test to
  // find.
  ghost->SetEnabled(false);
  GameObject* passing = Box(&panel->GetGameObject(), "Passing", {300, 600}, {100, 100})->GetGameObject().Parent();
  (void)passing;
  auto* through = GameObject::Find("Root/Panel/Passing")->AddComponent<ui::CanvasGroup>();
  // Turns off hits through the group, not on the image itself.
  through->SetBlocksRaycasts(false);
  Step();

  ui::TestDriver driver([this] { Step(); });
  EXPECT_TRUE(driver.Tap("Open"));
  EXPECT_EQ(open->clicks, 1);
  struct Case {
    const char* name;
    const char* why;
  };
  // Besides refusing, the driver must give the right reason, since that text is what a failing
  // screen test shows.
  for (const Case& c : {Case{"Covered", "is covered by 'Root/Panel/Cover'"}, Case{"Hidden", "is inactive ('Root/Panel/Branch'"},
                        Case{"Off", "is not interactable"}, Case{"Flat", "has zero size"},
                        Case{"Ghost", "graphic disabled"}, Case{"Passing", "lets taps through"},
                        Case{"Nowhere", "was not found"}}) {
    const auto r = driver.Tap(c.name);
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(r.reason.find(c.why), std::string::npos) << c.name << ": " << r.reason;
  }
  // Attempts that were refused must not have clicked anything on the way.
  EXPECT_EQ(covered->clicks, 0);
  EXPECT_EQ(off->clicks, 0);

  // A real press on the cover's spot does not click the control under it either.
  engine::Input::PointerPress({540, 960});
  // Goes through the input queue without the driver's own checks. The point is the centre of both
  // Covered and Cover, so the hit test alone has to keep the click from the lower one.
  engine::Input::PointerRelease({540, 960});
  // The click count is read only after this frame has handled the press and the release.
  Step();
  EXPECT_EQ(covered->clicks, 0);
}

TEST_F(TreeTest, ASortingOverrideLiftsAControlAboveADimmedOverlayAndItStillTakesTaps) {
  GameObject* screen = MakeCanvas("Screen", 0);
  GameObject* overlay = MakeCanvas("Overlay", 10);
  Stretch(overlay, "Dim")->SetColor({0, 0, 0, 0.6f});
  auto* target = Box(screen, "Target", {0, 0}, {200, 100})->GetGameObject().AddComponent<Clicker>();
  auto* other = Box(screen, "Other", {0, 300}, {200, 100})->GetGameObject().AddComponent<Clicker>();
  Step();
  ui::TestDriver driver([this] { Step(); });
  // Taken before the lift, to show that the overlay really blocks the control.
  EXPECT_NE(driver.WhyUnreachable("Target").find("covered by 'Overlay/Dim'"), std::string::npos);

  auto* lift = target->GetGameObject().AddComponent<ui::Canvas>();
  lift->SetOverrideSorting(true);
  // 20 is above the overlay's 10. The canvas is added to the control alone, so Other stays
  // underneath.
  lift->SetSortingOrder(20);
  Step();
  EXPECT_TRUE(driver.Tap("Target"));
  EXPECT_EQ(target->clicks, 1);
  EXPECT_FALSE(driver.Tap("Other"));
  EXPECT_EQ(other->clicks, 0);
  const ui::DrawList list = ui::BuildDrawList();
  // Last in the list means painted on top, in agreement with where the tap went.
  EXPECT_EQ(list.Path(list.Commands().back()), "Screen/Target");
}

TEST_F(TreeTest, ADragBegunOnAPlainControlInsideAScrollViewScrollsIt) {
  GameObject* root = MakeCanvas("Root");
  ui::Image* view = Box(root, "View", {0, 0}, {400, 400});
  auto* scroll = view->GetGameObject().AddComponent<ui::ScrollRect>();
  GameObject* content = GameObject::Create("Content", &view->GetGameObject());
  auto* crt = content->AddComponent<ui::RectTransform>();
  crt->SetAnchorMin({0, 1});
  crt->SetAnchorMax({1, 1});
  // Anchored and pivoted at the top, the content hangs down from the view's upper edge. Its
  // anchored y is then the distance scrolled: 0 at the top and 1200 - 400 = 800 at the end.
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, 1200});
  crt->SetAnchoredPosition({0, 0});
  auto* layout = content->AddComponent<ui::VerticalLayoutGroup>();
  // Keeps the rows at their own height; ten of 120 fill the 1200 exactly.
  layout->SetChildForceExpandHeight(false);
  for (int i = 0; i < 10; ++i) Box(content, ("Row" + std::to_string(i)).c_str(), {0, 0}, {400, 120});
  scroll->SetContent(crt);
  scroll->SetHorizontal(false);
  // Without inertia the content stops where the drag ends, so the position can be checked exactly.
  scroll->SetInertia(false);
  std::vector<Vector2> changes;
  scroll->OnValueChanged().Connect([&](Vector2 v) { changes.push_back(v); });
  Step();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

  ui::TestDriver driver([this] { Step(); });
  // The rows are plain images, so the drag begun on one has to reach the scroll view above it in
  // the tree. It is split into 4 moves.
  ASSERT_TRUE(driver.Drag("Row1", {0, 200}, 4));
  EXPECT_NEAR(crt->AnchoredPosition().y, 200, 1e-3f);
  // The normalized position is 1 at the top and falls as the content moves up: 200 of 800 leaves
  // 0.75.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 200.0f / 800.0f, 1e-4f);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0.75f, 1e-4f);
  EXPECT_FALSE(scroll->IsDragging());

  // Past the end the content gives elastically and springs back.
  ASSERT_TRUE(driver.Drag("Row5", {0, 900}, 3));
  // From 200, a drag of 900 would reach 1100 if the content followed the finger fully. Past the
  // limit of 800 it must lag behind.
  EXPECT_LT(crt->AnchoredPosition().y, 1100);
  // Gives the spring two seconds to bring the content back to the end at 800.
  Run(2.0);
  EXPECT_NEAR(crt->AnchoredPosition().y, 800, 0.5f);
}

TEST_F(TreeTest, SliderFollowsTapsAndDragsAlongItsRectangle) {
  GameObject* root = MakeCanvas("Root");
  ui::Image* track = Box(root, "Track", {0, 0}, {500, 40});
  auto* slider = track->GetGameObject().AddComponent<ui::Slider>();
  ui::Image* fill = Stretch(&track->GetGameObject(), "Fill");
  // The slider drives this rectangle: its right anchor follows the value, which the check on
  // AnchorMax reads.
  slider->SetFillRect(&fill->GetRectTransform());
  std::vector<float> values;
  slider->OnValueChanged().Connect([&](float v) { values.push_back(v); });
  Step();
  ui::TestDriver driver([this] { Step(); });
  // The driver taps the middle of the track, which is the value 0.5.
  ASSERT_TRUE(driver.Tap("Track"));
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  // The track is 500 wide, so the drag ends 250 past its right edge, and the value has to stop at
  // 1.
  ASSERT_TRUE(driver.Drag("Track", {500, 0}, 2));
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_FLOAT_EQ(fill->GetRectTransform().AnchorMax().x, 1.0f);
  // A value set from code is held to the range as well.
  slider->SetValue(3);
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  // The first change reported is the one from the tap.
  EXPECT_EQ(values.front(), 0.5f);
}

}  // namespace
