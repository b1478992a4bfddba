// The road from a reward list, through the UI test driver as a finger would go: a tapped
// gem opens its plain dialog, its close button closes it, a tapped weapon opens the weapon
// dialog and its close button closes it, the queue told of each. The steps are the ui
// script tools/ui-scripts/itemstatus-reward-icon.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/TestDriver.h"
#include "platform/ui/UiScript.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/status/StatusDialogFixture.h"
#include "state/player/PlayerDataManager.h"
#include "ui/icons/ItemCountIconScroll.h"

namespace status_test {
namespace {

using namespace Orvane;

using ItemStatusRoadTest = StatusDialogTest;

TEST_F(ItemStatusRoadTest, FromARewardIconThroughTheUiScript) {
  PlayerDataManager& p = Make();
  // The reward list under the dialogs, as a reward dialog shows it.
  ItemCountIcon::RegisterTemplate("RewardIcon", 150);
  platform::ui::Node view = screen.Child("Rewards").Box({600, 300}, {0, -500});
  platform::ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({600, 300});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().AddComponent<ItemCountIconScroll>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = "RewardIcon";
  list->cellSize = {150, 150};
  list->itemStatusDialogManager = manager;
  list->Initialize(&p);
  std::vector<AddItemData> rewards;
  rewards.emplace_back(300001, 50);
  rewards.emplace_back(100002, 1);
  rewards.emplace_back(7, 1);
  list->SetData(std::move(rewards));
  manager->GetGameObject().SetAsLastSibling();
  Step();
  ASSERT_FALSE(list->GetItem(2)->GetCommonScrollButton()->IsEnable()) << "an id of no kind is not tappable";

  platform::ui::UiScript script;
  std::string error;
  ASSERT_TRUE(platform::ui::UiScript::Load(
      (std::filesystem::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "itemstatus-reward-icon.txt").string(),
      script, &error))
      << error;
  platform::ui::TestDriver driver([this] { Step(); });
  const platform::ui::UiScript::Outcome outcome = script.Run(driver, {});
  ASSERT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.reason;
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(manager->IsOpenDialog());
}

}  // namespace
}  // namespace status_test
