// The gallery scene builds, moves, and its pieces answer a finger as screens' would.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "support/TestBed.h"

namespace {

using namespace platform;

// Needs nothing beyond the test bed, because the scene under test builds its own objects.
class GalleryTest : public orvane_test::TestBed {};

TEST_F(GalleryTest, TheGalleryScrollsCarriesAnItemAndOpensItsHoleOnly) {
  engine::Screen::SetSize(1080, 1920);
  // The scene is loaded by name, so it has to be registered first.
  engine::Scenes::Register(ui::Gallery::kSceneName, &ui::Gallery::BuildScene);
  engine::Scenes::LoadSceneAsync(ui::Gallery::kSceneName);
  // Loading is asynchronous: frames are stepped until the scene is the active one.
  ASSERT_TRUE(StepUntil([] { return engine::Scenes::ActiveSceneName() == ui::Gallery::kSceneName; }));
  Step();
  ui::TestDriver driver([this] { Step(); });

  float before = 0, after = 0;
  ASSERT_TRUE(ui::TestDriver::FillOf("levelGaugeImage", before));
  Run(0.5);
  ASSERT_TRUE(ui::TestDriver::FillOf("levelGaugeImage", after));
  EXPECT_NE(before, after);  // the tween moves it

  auto* scroll = ui::TestDriver::FindObject("listScroll")->GetComponent<ui::ScrollRect>();
  // The finger moves up 150, but the check asks only for more than 100, so it does not depend on
  // exactly how much of the drag scrolls.
  ASSERT_TRUE(driver.Drag("UiGallery/Lists/listScroll/Content/Cell1", {0, 150}, 4));
  EXPECT_GT(scroll->ContentOffset().y, 100);

  ASSERT_TRUE(driver.DragTo("UiGallery/DragDrop/slotLeft/itemIcon", "UiGallery/DragDrop/slotRight", 10));
  Step();
  // Being found under the new path proves that the item changed parent and was not just moved.
  EXPECT_NE(ui::TestDriver::FindObject("UiGallery/DragDrop/slotRight/itemIcon"), nullptr);

  EXPECT_TRUE(driver.Tap("holeTargetButton"));
  EXPECT_NE(driver.WhyUnreachable("coveredButton").find("covered by"), std::string::npos);
  std::string text;
  ASSERT_TRUE(ui::TestDriver::TextOf("okText_English", text));
  // Only the prefix is compared, so the rest of the text is free to change.
  EXPECT_EQ(text.rfind("English: ", 0), 0u);
}

}  // namespace
