// The centring list: its margins, the glide to the nearest item after a release (and what
// holds it back), the distance rates and the change of the centred item.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ListFixture.h"
#include "platform/ui/EventSystem.h"

namespace orvane_test {
namespace {

class Carousel : public Orvane::Utility::CentralInfinityScroll<ListCell> {
 public:
  std::vector<ListCell*> changes;

 protected:
  void OnChangeCentral() override { changes.push_back(Central()); }
};

class CentralInfinityScrollTest : public ListFixture {
 protected:
  // Cells 200 wide on a 1000-wide viewport: the margins are 400 and index i rests in the
  // middle at x = -200 i.
  Carousel* Make(int count = 10) {
    Carousel* list = MakeList<Carousel>("Carousel", true, {1000, 300}, {200, 300});
    list->Initialize(count, Recorder<Carousel>());
    return list;
  }
  // Frames until the glide has ended.
  void Settle(Carousel& list) {
    for (int i = 0; i < 300 && list.IsSnapping(); ++i) Step();
  }
  float X(Carousel& list) { return list.GetPosition().x; }
};

TEST_F(CentralInfinityScrollTest, ReleasedBetweenItemsItGlidesToTheNearest) {
  Carousel* list = Make();
  EXPECT_FLOAT_EQ(list->left, 400);
  EXPECT_FLOAT_EQ(list->right, 400);
  struct Case {
    float from, to;
    int index;
  };
  for (const Case c : {Case{-450, -400, 2}, Case{-500, -600, 3}, Case{-10, 0, 0}, Case{-1790, -1800, 9}}) {
    list->SetPosition(Vector2{c.from, 0});
    Settle(*list);
    EXPECT_FLOAT_EQ(X(*list), c.to) << "from " << c.from;
    ASSERT_NE(list->Central(), nullptr);
    EXPECT_EQ(list->Central()->index, c.index) << "from " << c.from;
    EXPECT_FLOAT_EQ(list->Central()->rate, 0);
  }
}

TEST_F(CentralInfinityScrollTest, TheGlideWaitsForTheSpeedToFallAndKeepsItsOwn) {
  Carousel* list = Make();
  list->Scroll()->SetInertia(false);
  // Let go at -450 while the view still moves (as a fling leaves it).
  list->Scroll()->SetVelocity({150, 0});
  list->Scroll()->SetContentOffset({-450, 0});
  // A view still moving faster than a tenth of the glide speed: no glide.
  for (int i = 0; i < 10; ++i) {
    list->Scroll()->SetVelocity({150, 0});
    Step();
    EXPECT_FLOAT_EQ(X(*list), -450);
  }
  platform::engine::Time::SetTimeScale(0.25f);  // the glide runs on unscaled time
  std::vector<float> xs;
  for (int i = 0; i < 10 && list->IsSnapping(); ++i) {
    Step();
    xs.push_back(X(*list));
  }
  platform::engine::Time::SetTimeScale(1);
  ASSERT_GE(xs.size(), 3u);
  EXPECT_NEAR(xs[1] - xs[0], 1000.0f / 60, 0.01f);
  EXPECT_FLOAT_EQ(xs.back(), -400);
  EXPECT_FALSE(list->IsSnapping());
}

TEST_F(CentralInfinityScrollTest, AFingerDownHoldsTheGlideUntilItLifts) {
  Carousel* list = Make();
  platform::ui::PointerEventData e;
  list->Scroll()->OnPointerDown(e);
  list->SetPosition(Vector2{-470, 0});
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FLOAT_EQ(X(*list), -470);
  EXPECT_TRUE(list->IsSnapping()) << "waiting for the release";
  list->Scroll()->OnPointerUp(e);
  Settle(*list);
  EXPECT_FLOAT_EQ(X(*list), -400);
  // A touch during the glide ends it; the release glides again.
  list->SetPosition(Vector2{-700, 0});
  Step();
  list->Scroll()->OnPointerDown(e);
  Step();
  const float held = X(*list);
  Step();
  Step();
  EXPECT_FLOAT_EQ(X(*list), held);
  list->Scroll()->OnPointerUp(e);
  Settle(*list);
  EXPECT_FLOAT_EQ(X(*list), -800);
}

TEST_F(CentralInfinityScrollTest, TheCentredItemChangesOncePerChangeAndEndsRestInTheMiddle) {
  Carousel* list = Make();
  list->changes.clear();
  for (float x = 0; x >= -400; x -= 20) list->SetPosition(Vector2{x, 0});
  ASSERT_EQ(list->changes.size(), 2u) << "index 0 to 1 to 2";
  EXPECT_EQ(list->changes[0]->index, 1);
  EXPECT_EQ(list->changes[1]->index, 2);
  // Rates: the middle is 0, one item off is 200 / 500.
  for (ListCell* c : list->ItemList()) EXPECT_FLOAT_EQ(c->rate, std::fabs(static_cast<float>(c->index - 2)) * 0.4f);

  Settle(*list);
  list->SetCenter(9);
  Settle(*list);
  EXPECT_FLOAT_EQ(X(*list), -1800);
  EXPECT_EQ(list->Central()->index, 9);
  list->SetCenter(0);
  Settle(*list);
  EXPECT_FLOAT_EQ(X(*list), 0);
  EXPECT_EQ(list->Central()->index, 0);

  int landed = -1;
  list->SetPosition(Vector2{-1290, 0});
  list->MoveCentralAnimation(0.5f, [&](int i) { landed = i; });
  Run(1.0);
  EXPECT_EQ(landed, 6);
  EXPECT_FLOAT_EQ(X(*list), -1200);
}

TEST_F(CentralInfinityScrollTest, AVerticalCarouselCentresRows) {
  Carousel* list = MakeList<Carousel>("Column", false, {300, 1000}, {300, 200});
  list->Initialize(10, Recorder<Carousel>());
  EXPECT_FLOAT_EQ(list->top, 400);
  list->SetPosition(Vector2{0, 450});
  Settle(*list);
  EXPECT_FLOAT_EQ(list->GetPosition().y, 400);
  EXPECT_EQ(list->Central()->index, 2);
}

}  // namespace
}  // namespace orvane_test
