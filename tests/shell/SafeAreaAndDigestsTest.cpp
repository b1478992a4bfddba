// Digests against published vectors, and the safe-area fitting over the screen's safe
// area, size and device orientation.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Graphics.h"
#include "store/Cryption.h"
#include "shell/SafeAreaPadding.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::DeviceOrientation;
using engine::GameObject;
using Orvane::Cryption;
using Orvane::SafeAreaPadding;

// The two digests are written differently: MD5 comes back in lower-case hex, SHA-256 in upper
// case. A stored or compared digest depends on that, so changing the case breaks these strings.
TEST(CryptionTest, DigestsMatchPublishedVectors) {
  EXPECT_EQ(Cryption::GetMD5Hash(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Cryption::GetMD5Hash(std::string("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Cryption::GetSHA256Hash(std::string_view("")), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
  EXPECT_EQ(Cryption::GetSHA256Hash(std::string("abc")), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  // Byte 10 is the newline character, so the byte-vector and text overloads must agree on the same
  // single byte.
  const std::vector<std::uint8_t> ten{10};
  EXPECT_EQ(Cryption::GetMD5Hash(ten), Cryption::GetMD5Hash(std::string_view("\n")));
  EXPECT_EQ(Cryption::GetSHA256Hash(std::vector<std::uint8_t>{'a', 'b', 'c'}), Cryption::GetSHA256Hash(std::string("abc")));
}

// Builds Canvas > Parent > Safe, with the parent stretched over the whole canvas, so the expected
// anchors are plain fractions of the 1200 x 2400 screen.
class SafeAreaTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    engine::Screen::SetSize(1200, 2400);
    // The reset is a static call and its state is shared between instances; without it, an area
    // read by an earlier test could carry over into this one.
    SafeAreaPadding::ResetSafeArea();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
    parent = GameObject::Create("Parent", canvas)->AddComponent<ui::RectTransform>();
    parent->SetAnchorMin({0, 0});
    parent->SetAnchorMax({1, 1});
    parent->SetSizeDelta({0, 0});
    parent->SetAnchoredPosition({0, 0});
    GameObject* self = GameObject::Create("Safe", &parent->GetGameObject());
    rt = self->AddComponent<ui::RectTransform>();
    padding = self->AddComponent<SafeAreaPadding>();
  }
  void ExpectAnchors(engine::Vector2 min, engine::Vector2 max) {
    EXPECT_NEAR(rt->AnchorMin().x, min.x, 1e-5f);
    EXPECT_NEAR(rt->AnchorMin().y, min.y, 1e-5f);
    EXPECT_NEAR(rt->AnchorMax().x, max.x, 1e-5f);
    EXPECT_NEAR(rt->AnchorMax().y, max.y, 1e-5f);
  }
  GameObject* canvas = nullptr;
  ui::RectTransform* parent = nullptr;
  ui::RectTransform* rt = nullptr;
  SafeAreaPadding* padding = nullptr;
};

TEST_F(SafeAreaTest, AWholeScreenSafeAreaFillsTheParent) {
  Step();
  Step();
  ExpectAnchors({0, 0}, {1, 1});
  EXPECT_EQ(rt->SizeDelta(), (engine::Vector2{0, 0}));
  EXPECT_EQ(padding->ParentCanvas(), canvas->GetComponent<ui::RectTransform>());
}

// The area ends 100 units below the top: 2300 / 2400 gives a top anchor of about 0.9583, while the
// other three sides stay at the parent's edges.
TEST_F(SafeAreaTest, ATopNotchLowersTheTopAnchor) {
  engine::Screen::SetSafeArea({0, 0, 1200, 2300});
  SafeAreaPadding::ResetSafeArea();
  Step();
  Step();
  ExpectAnchors({0, 0}, {1, 1 - 100.0f / 2400});
}

// The centred 400 x 400 parent spans 1000 to 1400 in height, well within the area's 50 to 2350, so
// nothing is cut from it.
TEST_F(SafeAreaTest, AParentInsideTheSafeAreaKeepsItsWholeRectangle) {
  engine::Screen::SetSafeArea({0, 50, 1200, 2300});
  parent->SetAnchorMin({0.5f, 0.5f});
  parent->SetAnchorMax({0.5f, 0.5f});
  parent->SetSizeDelta({400, 400});
  Step();
  Step();
  ExpectAnchors({0, 0}, {1, 1});
}

TEST_F(SafeAreaTest, PortraitIsNotRefittedAfterATurnButAScreenSizeChangeRefits) {
  // The area is set after the component was added and still counts, because it is first read
  // during the steps.
  engine::Screen::SetSafeArea({0, 0, 1200, 2300});
  Step();
  Step();
  ExpectAnchors({0, 0}, {1, 1 - 100.0f / 2400});
  // A new safe area alone is not read again: the cache stands, and portrait stays fitted.
  engine::Screen::SetSafeArea({0, 0, 1200, 2000});
  engine::Input::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  Step();
  ExpectAnchors({0, 0}, {1, 1 - 100.0f / 2400});
  engine::Input::SetDeviceOrientation(DeviceOrientation::Portrait);
  // The new screen size is what makes the area be read again: 1900 of 2000 gives a top anchor of
  // 0.95.
  engine::Screen::SetSize(1200, 2000);
  engine::Screen::SetSafeArea({0, 0, 1200, 1900});
  Step();
  Step();
  ExpectAnchors({0, 0}, {1, 1 - 100.0f / 2000});
}

TEST_F(SafeAreaTest, NothingIsFittedWhileTheOrientationIsUnknownOrTheParentHasNoSize) {
  engine::Screen::SetSafeArea({0, 0, 1200, 2300});
  engine::Input::SetDeviceOrientation(DeviceOrientation::Unknown);
  Step();
  Step();
  // Anchors of 0.5 are the ones the rectangle had before any fitting, so they show that nothing
  // has been written yet.
  ExpectAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  engine::Input::SetDeviceOrientation(DeviceOrientation::Portrait);
  parent->SetAnchorMin({0.5f, 0.5f});
  parent->SetAnchorMax({0.5f, 0.5f});
  // A width of zero would be a divisor when the area is turned into fractions of the parent.
  // EXPECT_NEAR also fails on a not-a-number value, so these checks would catch one.
  parent->SetSizeDelta({0, 400});
  Step();
  ExpectAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // no not-a-number anchors
  // Once the parent has a size, one more step fits it, so a skipped fitting is tried again later.
  parent->SetSizeDelta({1200, 2400});
  Step();
  ExpectAnchors({0, 0}, {1, 1 - 100.0f / 2400});
}

}  // namespace
