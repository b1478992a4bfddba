// The end-of-frame tree pass lays out only what changed: an idle frame nothing, a
// changed label or a row switched off or added the list it sits in, a change of the
// hierarchy's shape (a new parent, a destruction) everything.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;

class DirtyLayoutTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    engine::Screen::SetSize(1080, 1920);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    for (int p = 0; p < 2; ++p) {
      GameObject* panel = GameObject::Create("List" + std::to_string(p), canvas);
      panel->AddComponent<ui::RectTransform>()->SetSizeDelta({400, 600});
      auto* group = panel->AddComponent<ui::VerticalLayoutGroup>();
      group->SetChildForceExpandHeight(false);
      group->SetChildControlHeight(false);
      lists.push_back(panel);
      for (int r = 0; r < 3; ++r) {
        auto* label = GameObject::Create("Row" + std::to_string(r), panel)->AddComponent<ui::Text>();
        label->GetRectTransform().SetSizeDelta({400, 50});
        label->SetText("row");
        rows.push_back(label);
      }
    }
    Step();
  }
  static float Top(ui::Text* label) { return label->GetRectTransform().GetWorldCorners()[1].y; }

  GameObject* canvas = nullptr;
  std::vector<GameObject*> lists;
  std::vector<ui::Text*> rows;  // three of the first list, then three of the second
};

TEST_F(DirtyLayoutTest, AnIdleFrameLaysOutNothingAndAChangedLabelOnlyItsList) {
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 0u);

  rows[1]->SetText("a longer row");
  rows[1]->SetText("a longer row");  // the same text twice marks once
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 4u);  // the first list and its three rows
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 0u);

  // Setting what is already there changes nothing.
  rows[4]->SetText("row");
  rows[4]->GetRectTransform().SetSizeDelta({400, 50});
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 0u);
}

TEST_F(DirtyLayoutTest, ARelaidBranchComesOutAsAWholePassWouldLayIt) {
  const float before = Top(rows[2]);
  rows[0]->GetRectTransform().SetSizeDelta({400, 90});
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 4u);
  EXPECT_NEAR(Top(rows[2]), before - 40, 1e-3f);
  const float relaid = Top(rows[2]);
  ui::UpdateTree();
  EXPECT_NEAR(Top(rows[2]), relaid, 1e-3f);

  // A group's own setting relays its list; the other list stays where it was.
  const float other = Top(rows[5]);
  lists[0]->GetComponent<ui::VerticalLayoutGroup>()->SetSpacing(10);
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 4u);
  EXPECT_NEAR(Top(rows[2]), relaid - 20, 1e-3f);
  EXPECT_FLOAT_EQ(Top(rows[5]), other);
}

TEST_F(DirtyLayoutTest, ActivityLaysOutItsListShapeChangesEverythingAndADestroyedMarkIsNeverRead) {
  const size_t whole = 9;  // the canvas, two lists, six rows
  rows[3]->GetGameObject().SetActive(false);
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 3u);  // the second list and its two rows left
  EXPECT_FLOAT_EQ(rows[4]->GetRectTransform().GetWorldCorners()[1].y,
                  lists[1]->GetComponent<ui::RectTransform>()->GetWorldCorners()[1].y);
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 0u);

  // A row moved to the other list.
  rows[2]->GetGameObject().SetParent(lists[1]);
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), whole - 1);

  // Marked, then gone before the pass.
  rows[1]->SetText("soon gone");
  engine::DestroyImmediate(&rows[1]->GetGameObject());
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), whole - 2);

  // A new element lays out its list: the row left in it and itself.
  GameObject::Create("Extra", lists[0])->AddComponent<ui::RectTransform>();
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 3u);
  EXPECT_FLOAT_EQ(Top(rows[0]) - 50, lists[0]->FindChild("Extra")->GetComponent<ui::RectTransform>()->GetWorldCorners()[1].y);

  // Nothing of the UI changes when an object without any switches on and off.
  GameObject* unit = GameObject::Create("Unit");
  Step();
  unit->SetActive(false);
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 0u);
}

// A group whose layout, once armed, moves a row under a new plain box beside it and
// makes a new element there: the pass that runs it finds both in the same pass.
struct Rearranger : ui::LayoutGroup {
  std::function<void()> once;
  void SetLayout() override {
    if (auto f = std::move(once)) {
      once = nullptr;
      f();
    }
  }
  float PreferredSize(int) override { return 0; }
};

TEST_F(DirtyLayoutTest, NewElementsJoinTheirBranchesWithTheirPlainAncestorsAlsoAfterAMoveInThePass) {
  // Between passes: a plain holder with an element below it, both new to the pass.
  GameObject* holder = GameObject::Create("Holder", canvas);
  GameObject::Create("Deep", GameObject::Create("Plain", holder))->AddComponent<ui::RectTransform>();
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 3u);
  holder->FindChild("Plain/Deep")->GetComponent<ui::RectTransform>()->SetSizeDelta({10, 10});
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 1u);

  GameObject* shelf = GameObject::Create("Shelf", canvas);
  shelf->AddComponent<ui::RectTransform>();
  auto* group = shelf->AddComponent<Rearranger>();
  Step();
  // In the pass: a row moved under a new plain box (the box now holds UI), then a new
  // element, whose making has the branches made again before the shelf's children.
  group->once = [&] {
    GameObject* box = GameObject::Create("Box", shelf);
    rows[5]->GetGameObject().SetParent(box);
    GameObject::Create("New", shelf)->AddComponent<ui::RectTransform>();
  };
  group->SetPadding({1, 1, 1, 1});
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 4u);  // the shelf, the box, the moved row, the new element
}

TEST_F(DirtyLayoutTest, AResizedScreenRefitsTheCanvasAndLaysItOut) {
  const float top = Top(rows[0]);
  engine::Screen::SetSize(1080, 2000);
  Step();
  EXPECT_EQ(ui::LastLayoutCount(), 9u);
  EXPECT_NEAR(Top(rows[0]), top + 40, 1e-3f);
}

// A root canvas left alone is not fitted again, but anything its fit reads or writes
// that moved since brings it back: its own transform, a parent's, its rect, its scale
// factor, the screen.
TEST_F(DirtyLayoutTest, ARootCanvasComesBackToTheScreenWhateverMovedItOrItsParents) {
  GameObject* stage = GameObject::Create("Stage");
  GameObject* holder = GameObject::Create("Holder", stage);
  GameObject* overlay = GameObject::Create("Overlay", holder);
  auto* own = overlay->AddComponent<ui::Canvas>();
  auto* rect = overlay->AddComponent<ui::RectTransform>();
  Step();
  Step();
  auto centred = [&](float w, float h, float scale) {
    const engine::Vector3 at = overlay->GetTransform().Position();
    EXPECT_NEAR(at.x, w / 2, 1e-2f);
    EXPECT_NEAR(at.y, h / 2, 1e-2f);
    EXPECT_EQ(overlay->GetTransform().LocalScale(), (engine::Vector3{scale, scale, scale}));
    EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{w / scale, h / scale}));
  };
  centred(1080, 1920, 1);

  struct Case {
    const char* what;
    std::function<void()> move;
    float w = 1080, h = 1920, scale = 1;
  };
  const std::vector<Case> cases = {
      {"its own place", [&] { overlay->GetTransform().SetLocalPosition({3, 4, 5}); }},
      {"its own scale", [&] { overlay->GetTransform().SetLocalScale({2, 2, 2}); }},
      {"its parent's place", [&] { holder->GetTransform().SetLocalPosition({10, 20, 0}); }},
      {"a grandparent's scale", [&] { stage->GetTransform().SetLocalScale({2, 0.5f, 1}); }},
      {"a grandparent's turn", [&] { stage->GetTransform().SetLocalEulerAngles({0, 0, 90}); }},
      {"its size", [&] { rect->SetSizeDelta({10, 10}); }},
      {"its scale factor", [&] { own->SetScaleFactor(2); }, 1080, 1920, 2},
      {"the screen", [&] { engine::Screen::SetSize(800, 600); }, 800, 600, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.move();
    Step();
    centred(c.w, c.h, c.scale);
    // Still there on the frames after, with nothing moving.
    Step();
    Step();
    centred(c.w, c.h, c.scale);
  }
}

}  // namespace

namespace {

// Marks and layouts below a root canvas or beside it leave its fit, but one on the
// canvas or a parent of it, in the same frame or later, still brings it back.
TEST_F(DirtyLayoutTest, WorkBelowOrBesideACanvasKeepsItsFitAndWorkOnItOrAParentDoesNot) {
  GameObject* holder = GameObject::Create("Holder");
  holder->AddComponent<ui::RectTransform>();
  GameObject* overlay = GameObject::Create("Overlay", holder);
  overlay->AddComponent<ui::Canvas>();
  auto* rect = overlay->AddComponent<ui::RectTransform>();
  auto* label = GameObject::Create("Label", overlay)->AddComponent<ui::Text>();
  label->GetRectTransform().SetSizeDelta({100, 50});
  Step();
  Step();
  int n = 0;
  auto busyBelow = [&] {
    label->SetText("text " + std::to_string(++n));
    rows[0]->SetText("row " + std::to_string(n));
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    engine::Vector2 size;
  };
  const std::vector<Case> cases = {
      {"its size", [&] { rect->SetSizeDelta({10, 10}); }, {1080, 1920}},
      {"the screen", [&] { engine::Screen::SetSize(800, 600); }, {800, 600}},
      {"its parent's place", [&] { holder->GetTransform().SetLocalPosition({5, 5, 0}); }, {800, 600}},
      {"the screen while its parent is off, then the parent on",
       [&] {
         holder->SetActive(false);
         Step();
         busyBelow();
         engine::Screen::SetSize(640, 480);
         Step();
         holder->SetActive(true);
       },
       {640, 480}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool sameFrame : {false, true}) {
      busyBelow();
      if (!sameFrame) Step();
      busyBelow();
      c.change();
      Step();
      EXPECT_EQ(rect->SizeDelta(), c.size);
      const engine::Vector3 at = overlay->GetTransform().Position();
      EXPECT_NEAR(at.x, c.size.x / 2, 1e-2f);
      EXPECT_NEAR(at.y, c.size.y / 2, 1e-2f);
      busyBelow();
      Step();
      EXPECT_EQ(rect->SizeDelta(), c.size);
      rect->SetSizeDelta({10, 10});  // the next case starts from a changed size
      holder->GetTransform().SetLocalPosition({});
    }
  }
}

}  // namespace
