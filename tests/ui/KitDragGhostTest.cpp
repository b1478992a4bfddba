// The kit's carried icon: the ghost shows the icon's picture while the drag runs, the
// drop reaches the slot under the pointer and not the ghost, and no ghost or faded icon
// is left behind, also when the icon goes away mid-drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestDriver.h"
#include "support/TestBed.h"
#include "ui/kit/DragGhost.h"

namespace {

using platform::engine::GameObject;
namespace ui = platform::ui;

// Notes what was dropped on it and what the ghost showed at that moment.
class Slot : public platform::engine::Behaviour, public ui::IDropHandler {
 public:
  void OnDrop(ui::PointerEventData& e) override {
    dropped.push_back(e.pointerDrag ? e.pointerDrag->Name() : "");
    const GameObject* ghost = GameObject::Find("DragGhost");
    ghostAtDrop = ghost != nullptr && ghost->ActiveInHierarchy();
    if (auto* icon = e.pointerDrag ? e.pointerDrag->GetComponent<ui::CanvasGroup>() : nullptr) iconAlphaAtDrop = icon->Alpha();
  }
  std::vector<std::string> dropped;
  bool ghostAtDrop = false;
  float iconAlphaAtDrop = 1;
};

class KitDragGhostTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    ui::Node screen = ui::Node::Screen("Bag");
    screen.Child("slotLeft").Box({160, 160}, {-250, 0}).AddImage().With<Slot>().Into(left);
    screen.Child("slotRight").Box({160, 160}, {250, 0}).AddImage().With<Slot>().Into(right);
    screen.Find("slotLeft").Child("itemIcon").Box({120, 120}).AddImage("Icon/Sword", {1, 0.8f, 0.2f, 1})
        .With<Orvane::Kit::DragGhost>().Into(icon);
    Step();
  }
  ui::TestDriver driver{[this] { Step(); }};
  Slot* left = nullptr;
  Slot* right = nullptr;
  Orvane::Kit::DragGhost* icon = nullptr;
};

TEST_F(KitDragGhostTest, TheDropReachesTheSlotUnderTheGhostAndNothingIsLeftBehind) {
  ASSERT_TRUE(driver.DragTo("Bag/slotLeft/itemIcon", "Bag/slotRight", 10));
  EXPECT_EQ(right->dropped, (std::vector<std::string>{"itemIcon"}));
  EXPECT_TRUE(left->dropped.empty());
  EXPECT_TRUE(right->ghostAtDrop) << "the ghost is up while the drag runs";
  EXPECT_FLOAT_EQ(right->iconAlphaAtDrop, 0.4f) << "the carried icon fades";
  Step();
  EXPECT_FALSE(icon->IsDragging());
  EXPECT_EQ(GameObject::Find("DragGhost"), nullptr);
  EXPECT_FLOAT_EQ(icon->GetGameObject().GetComponent<ui::CanvasGroup>()->Alpha(), 1);
}

TEST_F(KitDragGhostTest, TheGhostShowsTheIconsPictureAndGoesWithAnIconSwitchedOffMidDrag) {
  ui::PointerEventData e;
  icon->OnBeginDrag(e);
  ASSERT_TRUE(icon->IsDragging());
  EXPECT_EQ(icon->Ghost()->Picture().Sprite(), "Icon/Sword");
  EXPECT_FLOAT_EQ(icon->Ghost()->Picture().GetColor().a, 0.8f);
  icon->GetGameObject().SetActive(false);
  Step();
  EXPECT_EQ(GameObject::Find("DragGhost"), nullptr);
  icon->GetGameObject().SetActive(true);
  EXPECT_FLOAT_EQ(icon->GetGameObject().GetComponent<ui::CanvasGroup>()->Alpha(), 1);
}

}  // namespace
