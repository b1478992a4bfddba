// The core's side of the window seam: a small scene becomes plain draw commands, and
// the headless backend keeps the last list it was shown.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Backend.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using ui::DrawCommand;

// Checks the finished command list, so a failure can come from the tree walk, the canvas order or
// the rectangle maths.
class DrawListTest : public orvane_test::TestBed {
 protected:
  // Puts the image's pivot at `at` in the parent's space. A null parent makes a root object, which
  // the test uses for an image without a canvas.
  ui::Image* AddImage(GameObject* parent, const char* name, engine::Vector3 at, engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform().SetLocalPosition(at);
    auto* image = go->AddComponent<ui::Image>();
    image->GetRectTransform().SetSizeDelta(size);
    return image;
  }
};

TEST_F(DrawListTest, TheHeadlessBackendKeepsTheDrawListOfASmallScene) {
  // Top is made before Back, so the expected order can only come from the sorting orders, 5
  // against the default.
  GameObject* top = GameObject::Create("Top");
  top->AddComponent<ui::Canvas>()->SetSortingOrder(5);
  GameObject* back = GameObject::Create("Back");
  back->AddComponent<ui::Canvas>();
  ui::Image* panel = AddImage(back, "Panel", {540, 960, 0}, {1080, 1920});
  panel->SetColor({0, 0, 1, 1});
  // With its pivot at the lower left corner the icon starts at 540 + 100 = 640 and 960 + 50 =
  // 1010. A centred pivot would give 620 and 1000.
  ui::Image* icon = AddImage(&panel->GetGameObject(), "Icon", {100, 50, 0}, {40, 20});
  icon->SetSprite("IconItem_0001");
  icon->GetRectTransform().SetPivot({0, 0});
  AddImage(top, "Badge", {10, 10, 0}, {4, 4})->SetColor({1, 0, 0, 1});
  // This image and the next two must leave no command: one is inactive, one has its component
  // disabled and one has no canvas above it. That leaves three of the six.
  ui::Image* hidden = AddImage(back, "Hidden", {0, 0, 0}, {8, 8});
  hidden->GetGameObject().SetActive(false);
  ui::Image* off = AddImage(back, "Off", {0, 0, 0}, {8, 8});
  off->SetEnabled(false);
  AddImage(nullptr, "NoCanvas", {0, 0, 0}, {8, 8});

  ui::HeadlessBackend backend;
  backend.PumpEvents(engine->GetWorld());
  Step();
  backend.Present(ui::BuildDrawList());

  const ui::DrawList& list = backend.LastDrawList();
  // Stops the test on a wrong count, because the lines below index the commands.
  ASSERT_EQ(list.Size(), 3u);
  // The back canvas (order 0) first, depth first; then the top canvas.
  EXPECT_EQ(list.Path(list.Commands()[0]), "Back/Panel");
  EXPECT_EQ(list.Path(list.Commands()[1]), "Back/Panel/Icon");
  EXPECT_EQ(list.Path(list.Commands()[2]), "Top/Badge");
  const DrawCommand* p = list.Find("Back/Panel");
  EXPECT_EQ(p->kind, DrawCommand::Kind::Rect);
  EXPECT_EQ(p->rect, (engine::Rect{0, 0, 1080, 1920}));
  EXPECT_EQ(p->color, (engine::Color{0, 0, 1, 1}));
  const DrawCommand* i = list.Find("Back/Panel/Icon");
  EXPECT_EQ(i->kind, DrawCommand::Kind::Sprite);
  EXPECT_EQ(list.Sprite(*i), "IconItem_0001");
  EXPECT_EQ(i->rect, (engine::Rect{640, 1010, 40, 20}));  // pivot at its corner, under the panel
  EXPECT_EQ(list.LogicalWidth(), 1080);
  EXPECT_EQ(backend.PresentedCount(), 1);
  std::string why;
  // The headless backend refuses a screenshot and has to say why.
  EXPECT_FALSE(backend.Screenshot(dataDir / "shot.png", &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
