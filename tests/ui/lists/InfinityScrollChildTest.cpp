// The rate a central infinity scroll hands its cells.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"
#include "ui/lists/InfinityScrollChild.h"

namespace {

using namespace platform;

// Places cells at set heights in a 1000-high view and checks the rate computed from the two
// rectangles, handing it to a minimal cell that just stores it. The rate is unsigned and not
// capped at the edge: -500 gives 1 and 750 gives 1.5.
struct Cell : engine::Behaviour, Orvane::ICentralInfinityScrollChild {
  float rate = -1;
  ui::RectTransform* GetRectTransform() override { return GetGameObject().GetComponent<ui::RectTransform>(); }
  void SetCentralDistanceRate(float r) override { rate = r; }
};

class InfinityScrollChildTest : public orvane_test::TestBed {};

TEST_F(InfinityScrollChildTest, TheRateIsTheDistanceFromTheCentreOverHalfTheViewport) {
  auto* view = engine::GameObject::Create("View")->AddComponent<ui::RectTransform>();
  view->SetSizeDelta({400, 1000});
  for (auto [y, expected] : {std::pair{0.0f, 0.0f}, {250.0f, 0.5f}, {-500.0f, 1.0f}, {750.0f, 1.5f}}) {
    auto* go = engine::GameObject::Create("Cell", &view->GetGameObject());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchoredPosition({0, y});
    auto* cell = go->AddComponent<Cell>();
    Orvane::IInfinityScrollChild* asChild = cell;
    cell->SetCentralDistanceRate(Orvane::CentralDistanceRate(*asChild->GetRectTransform(), *view, true));
    EXPECT_FLOAT_EQ(cell->rate, expected);
  }
  // Half of a zero height would be the divisor, so this case has to yield a plain 0 and not the
  // NaN of 0 / 0.
  view->SetSizeDelta({0, 0});
  EXPECT_EQ(Orvane::CentralDistanceRate(*view, *view, true), 0.0f);
}

}  // namespace
