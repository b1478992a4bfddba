// Scroll views as the lists use them (a fling on the manual clock, offsets, the enabled
// flag, the finger-down query) and drag and drop between slots under a drag ghost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Build.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using engine::Vector2;
using ui::Node;

// Gestures come in two ways: whole ones through the TestDriver, and single events through Push
// where the state in the middle of a gesture matters.
class ScrollDragTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    engine::Screen::SetSize(1080, 1920);
  }
  // A vertical list of `rows` buttons of 120 in a 400 high viewport at the screen's centre.
  ui::ScrollRect* MakeList(int rows, int* taps = nullptr) {
    Node screen = Node::Screen("Screen");
    Node view = screen.Child("listScroll").Box({400, 400});
    // Content hangs from the top edge of the view, so offset 0 shows the first row and a growing
    // offset moves down the list. Ten rows are 1200 high, which leaves 1200 - 400 = 800 to scroll.
    Node content = view.Child("Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 120.0f * rows}).At({0, 0});
    content.Column();
    for (int i = 0; i < rows; ++i)
      content.Child("Cell" + std::to_string(i)).Prefer(400, 120).AddImage().AddButton([taps] {
        // The counter is optional and held by pointer, so it has to outlive the list.
        if (taps) ++*taps;
      });
    ui::ScrollRect* scroll = nullptr;
    view.AddScrollView(&content.Rect(), false, true).Into(scroll);
    // One frame lays the cells out, so that they have places before anything is pressed.
    Step();
    return scroll;
  }
  // Only queues the event. It takes effect in the next Step, so callers step after each push.
  static void Push(engine::InputEvent::Type type, Vector2 at) {
    engine::InputEvent e;
    e.type = type;
    e.position = at;
    engine::World::Current().PushInput(e);
  }
};

TEST_F(ScrollDragTest, AFlingOnTheManualClockEndsAtTheSameOffsetEveryRun) {
  std::vector<float> ends;
  for (int run = 0; run < 2; ++run) {
    // Each run gets a new engine, so nothing carries over from the first. The screen size is set
    // again for the same reason.
    StartEngine();
    engine::Screen::SetSize(1080, 1920);
    // A hundred rows give 12000 - 400 = 11600 of travel, which keeps the end of the list far from
    // the fling.
    ui::ScrollRect* scroll = MakeList(100);
    ui::TestDriver driver([this] { Step(); });
    ASSERT_TRUE(driver.Drag("Cell1", {0, 300}, 3));
    EXPECT_GT(scroll->Velocity().y, 0);
    const float released = scroll->ContentOffset().y;
    Run(4.0);
    // Compared exactly: the velocity has to reach zero, not just become small.
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_GT(scroll->ContentOffset().y, released + 100);  // carried on, then stopped
    ends.push_back(scroll->ContentOffset().y);
  }
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(ScrollDragTest, SettingTheOffsetRaisesValueChangedOnceAndStopMovementHolds) {
  ui::ScrollRect* scroll = MakeList(10);
  int changes = 0;
  scroll->OnValueChanged().Connect([&](Vector2) { ++changes; });
  scroll->SetContentOffset({0, 240});
  EXPECT_EQ(changes, 1);
  Step();
  Step();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(scroll->ContentOffset().y, 240);
  // The normalized position is 1 at the top and 0 at the bottom: 1 - 240 / 800 = 0.7.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 240.0f / 800.0f, 1e-4f);
  // The horizontal axis is off: x stays.
  scroll->SetContentOffset({-50, 240});
  EXPECT_EQ(scroll->ContentOffset().x, 0);
  scroll->RaiseValueChanged();
  // One from the first offset and one from the explicit raise. Setting the same y with an x that
  // is ignored added none.
  EXPECT_EQ(changes, 2);

  scroll->SetVelocity({0, 500});
  scroll->StopMovement();
  Step();
  EXPECT_EQ(scroll->ContentOffset().y, 240);
}

TEST_F(ScrollDragTest, ADisabledViewIgnoresDragsAndTheFingerDownQueryFollowsThePress) {
  int taps = 0;
  ui::ScrollRect* scroll = MakeList(10, &taps);
  ui::TestDriver driver([this] { Step(); });
  scroll->SetEnabled(false);
  // The driver can still perform the gesture on a disabled view. It is the view that must not
  // react.
  ASSERT_TRUE(driver.Drag("Cell1", {0, 200}, 4));
  EXPECT_EQ(scroll->ContentOffset().y, 0);
  scroll->SetEnabled(true);

  // A press on a cell (a button) is a finger on the list, through the drag and until up.
  Vector2 at;
  ASSERT_TRUE(driver.ScreenPointOf("Cell1", at));
  EXPECT_FALSE(scroll->IsFingerDown());
  // The events are pushed one at a time because a driver's drag ends with the finger up, and the
  // query has to be read while it is down.
  Push(engine::InputEvent::Type::PointerDown, at);
  Step();
  EXPECT_TRUE(scroll->IsFingerDown());
  Push(engine::InputEvent::Type::PointerMove, at + Vector2{0, 100});
  Step();
  EXPECT_TRUE(scroll->IsFingerDown());
  EXPECT_TRUE(scroll->IsDragging());
  Push(engine::InputEvent::Type::PointerUp, at + Vector2{0, 100});
  Step();
  EXPECT_FALSE(scroll->IsFingerDown());
  EXPECT_NEAR(scroll->ContentOffset().y, 100, 30);  // scrolled by the drag begun on the cell
  EXPECT_EQ(taps, 0);                               // and the cell was not tapped
  // A tap straight after the drag still counts, so the cancelled press left nothing behind.
  // Cell3's centre is 420 down the content and comes into the 400 high view only because the list
  // has scrolled by about 100.
  ASSERT_TRUE(driver.Tap("Cell3"));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(scroll->IsFingerDown());
}

// Enter and exit are logged only during a drag, so ordinary pointer movement adds no lines. The
// log is borrowed and must be set before the first event.
struct DropSlot : engine::Behaviour, ui::IDropHandler, ui::IPointerEnterHandler, ui::IPointerExitHandler {
  std::vector<std::string>* log = nullptr;
  void OnDrop(ui::PointerEventData&) override { log->push_back("drop " + GetGameObject().Name()); }
  void OnPointerEnter(ui::PointerEventData& e) override {
    if (e.dragging) log->push_back("enter " + GetGameObject().Name());
  }
  void OnPointerExit(ui::PointerEventData& e) override {
    if (e.dragging) log->push_back("exit " + GetGameObject().Name());
  }
};

// The ghost made when the drag begins is the one hidden when it ends, so OnEndDrag relies on
// OnBeginDrag having run.
struct Carried : engine::Behaviour, ui::IBeginDragHandler, ui::IDragHandler, ui::IEndDragHandler {
  std::vector<std::string>* log = nullptr;
  ui::DragGhost* ghost = nullptr;
  int drags = 0;
  void OnBeginDrag(ui::PointerEventData&) override {
    log->push_back("begin");
    ghost = ui::DragGhost::Show("icon_item", {160, 160});
  }
  void OnDrag(ui::PointerEventData&) override { ++drags; }
  void OnEndDrag(ui::PointerEventData&) override {
    log->push_back("end");
    ghost->Hide();
  }
};

TEST_F(ScrollDragTest, ADropReachesTheSlotUnderThePointerNotTheGhostAbove) {
  std::vector<std::string> log;
  Node screen = Node::Screen("Screen");
  Carried* item = nullptr;
  screen.Child("itemIcon").Box({100, 100}, {-300, 0}).AddImage().With<Carried>([&](Carried& c) { c.log = &log; }).Into(item);
  // Both slots lie on the straight line from the item at -300, so the way to slotB at 300 has to
  // cross slotA at 0.
  for (auto [name, x] : {std::pair{"slotA", 0.0f}, std::pair{"slotB", 300.0f}})
    screen.Child(name).Box({150, 150}, {x, 0}).AddImage().With<DropSlot>([&](DropSlot& s) { s.log = &log; });
  Step();

  ui::TestDriver driver([this] { Step(); });
  ASSERT_TRUE(driver.DragTo("itemIcon", "slotB", 12));
  // The full order matters: the slot gets its drop before the item gets its end. The ghost is
  // still up at the drop and must not catch it.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "enter slotA", "exit slotA", "enter slotB", "drop slotB", "end"}));
  EXPECT_GT(item->drags, 5);
  Step();
  EXPECT_EQ(ui::TestDriver::FindObject("DragGhost"), nullptr);
  // A target that doesn't exist makes the driver return false.
  EXPECT_FALSE(driver.DragTo("itemIcon", "nowhere", 4));
}

}  // namespace
