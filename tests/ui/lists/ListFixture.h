#pragma once
// A list on a real scroll view: a viewport on a screen canvas, its content pinned at the
// viewport's top-left, and a registered cell template whose cells note what they were
// filled with.
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "support/TestBed.h"
#include "ui/lists/CentralInfinityScroll.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace orvane_test {

namespace ui = platform::ui;
using platform::engine::GameObject;
using platform::engine::Vector2;

struct ListCell : platform::engine::Behaviour, Orvane::ICentralInfinityScrollChild {
  int id = -1;     // creation order
  int index = -1;  // the last index it was filled for
  int fills = 0;
  float rate = -1;
  ui::RectTransform* GetRectTransform() override { return GetGameObject().GetComponent<ui::RectTransform>(); }
  void SetCentralDistanceRate(float r) override { rate = r; }
};

// A fixed child (a header) of a list.
struct ListHeader : platform::engine::Behaviour, Orvane::ICentralInfinityScrollChild {
  float rate = -1;
  ui::RectTransform* GetRectTransform() override { return GetGameObject().GetComponent<ui::RectTransform>(); }
  void SetCentralDistanceRate(float r) override { rate = r; }
};

class ListFixture : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    ui::Node::RegisterTemplate("ListCell", [this](ui::Node& n) {
      n.AddImage().With<ListCell>([this](ListCell& c) { c.id = made++; });
      // A part placed by the template's defaults: centred in the cell.
      n.Child("Mark").Size({10, 10});
    });
  }

  // A list of type L on a viewport of that size; the content spans the viewport across
  // the list's axis.
  template <typename L>
  L* MakeList(const std::string& name, bool horizontal, Vector2 viewport, Vector2 cellSize, Vector2 spacing = {},
              int plusLimitRow = 0) {
    ui::Node screen = ui::Node::Screen(name);
    ui::Node view = screen.Child("View").Box(viewport);
    ui::Node content = view.Child("Content");
    content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(viewport).At({0, 0});
    view.AddScrollView(&content.Rect(), horizontal, !horizontal);
    L* list = view.Object().AddComponent<L>();
    list->scroll = view.Object().GetComponent<ui::ScrollRect>();
    list->cellTemplate = "ListCell";
    list->cellSize = cellSize;
    list->spacing = spacing;
    list->plusLimitRow = plusLimitRow;
    return list;
  }

  template <typename L>
  static typename L::ChangeCallback Recorder() {
    return [](ListCell* c, int i) {
      c->index = i;
      ++c->fills;
    };
  }

  // A header object for a fixed index.
  ListHeader* MakeHeader(const std::string& name) {
    ui::Node n = ui::Node::Under(nullptr, name);
    return n.Object().AddComponent<ListHeader>();
  }

  static std::string NameOf(ListCell* c) { return c->GetGameObject().Name(); }

  int made = 0;
};

}  // namespace orvane_test
