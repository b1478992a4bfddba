// The hero sub-status channel in the scene its builder makes: the bar's button opens it
// on the stat sheet, its close button goes back to the level-up channel, and a collection
// levelled through the driver reaches the save files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/ui/TestDriver.h"
#include "screens/hero/substatus/UICollectionContent.h"
#include "screens/hero/substatus/UIHeroStatusContent.h"
#include "screens/hero/substatus/UIHeroSubStatusManager.h"
#include "state/characters/CollectionDataController.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "screens/hero/substatus/SacredBoxOpenAnimationScroll.h"
#include "screens/hero/substatus/SacredTreasureStatusDialog.h"
#include "screens/hero/substatus/UISacredTreasureContent.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/StatusGroups.h"
#include "support/GameSceneBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;

// Works the sub-status channel as a player would, with the driver's taps and holds on paths in the
// built scene, and checks both the screen's objects and the player state behind them. Screen has
// to be called first in a test, since it loads the master data and opens the scene that the parts
// and the player belong to. The channel bar then picks the tab, and the tests that change levels
// end by reading the rows back from the store.
class SubStatusScene : public orvane_test::GameSceneBed {
 protected:
  // The master data goes in before the scene is opened. The returned reference belongs to the
  // scene and stays good while that is open.
  UIHeroSubStatusManager& Screen() {
    LoadMasterData();
    OpenGameScene();
    RunFor(3);  // the start's fade
    return *parts.manager->SceneObjects().uIHeroSubStatusManager;
  }
  // The driver moves time through the fixture's own Frame at 1/60 second a step, so the scene
  // keeps running during a tap or a hold.
  platform::ui::TestDriver driver{[this] { Frame(1.0 / 60); }};
};

TEST_F(SubStatusScene, TheBarOpensTheSheetAndTheCloseButtonGoesBackToLevelUp) {
  UIHeroSubStatusManager& screen = Screen();
  ChannelButtonManager* bar = parts.hud->ChannelBar();
  ASSERT_NE(bar, nullptr);
  // No tab is given here, so the screen chooses for itself and falls to the stat sheet.
  bar->ForceChangeChannel(ChannelType::HeroSubStatus);
  RunFor(0.5);
  EXPECT_EQ(parts.hud->OpenChannel(), ChannelType::HeroSubStatus);
  EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
  EXPECT_EQ(screen.NowType(), UIHeroSubStatusManager::DialogType::Status) << "the collections are still locked";
  UIHeroStatusContent& sheet = *screen.GetUIStatusContent();
  EXPECT_TRUE(sheet.GetGameObject().ActiveInHierarchy());
  const std::string values = sheet.StatusValueText()->Text();
  // The sheet writes all values into one text with a line for each stat, so the line breaks plus
  // one must equal the number of types: three stats would give two breaks.
  EXPECT_EQ(std::count(values.begin(), values.end(), '\n') + 1, static_cast<long>(sheet.StatusTypes().size()));

  // The result converts to true on success and carries the reason when the target could not be
  // tapped.
  const auto close = driver.Tap("UIManager/Channels/HeroSubStatus/CloseButton");
  ASSERT_TRUE(close) << close.reason;
  RunFor(0.5);
  EXPECT_EQ(parts.hud->OpenChannel(), ChannelType::LevelUpStatus);
  EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
}

TEST_F(SubStatusScene, ACollectionLevelledThroughTheDriverIsSaved) {
  UIHeroSubStatusManager& screen = Screen();
  CollectionData* data = nullptr;
  // Takes the first weapon and armour collection that has members; in an empty one the loop below
  // would have nothing to raise.
  for (const auto& c : Player().GetCollectionDataController().CollectionDataList())
    if (c->CollectionType() == CollectionType::WeaponArmor && !c->LevelUpItemStatusDataList().empty()) {
      data = c.get();
      break;
    }
  ASSERT_NE(data, nullptr);
  // Makes each member owned and at least level 3, which is what lets the collection level up. The
  // max keeps a member that is already higher as it is.
  for (LevelUpItemStatusData* member : data->LevelUpItemStatusDataList()) {
    if (member->SaveData().Quantity() <= 0) member->SaveData().SetQuantity(1);
    member->SaveData().SetLevel(std::max(member->Level(), 3));
  }
  // The levels were written straight into the save data, so the collection is told to work out
  // again whether it can level.
  data->CheckPossibleLevelUp();
  ASSERT_TRUE(data->IsPossibleLevelUp());
  const int32_t before = data->Level();

  // The second argument names the tab to open, passed as the number of its DialogType.
  parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::HeroSubStatus,
                                              static_cast<int>(UIHeroSubStatusManager::DialogType::Collection));
  RunFor(0.6);
  UICollectionContent& tab = *screen.GetUICollectionContent();
  ASSERT_TRUE(tab.GetGameObject().ActiveInHierarchy());
  const auto& list = tab.CollectionDataList();
  // If the collection were not in the list, index would equal the list's size and the check of the
  // centre would fail. The same index names the row in the path of the hold.
  const int index = static_cast<int>(std::find(list.begin(), list.end(), data) - list.begin());
  ASSERT_EQ(tab.CenterIndex(), index) << "centred on the collection that can level";
  const auto hold = driver.HoldFor("UIManager/Channels/HeroSubStatus/Contents/CollectionContent/View/Content/Collection" +
                                       std::to_string(index) + "/Panel/LevelUpButton",
                                   1.0);
  ASSERT_TRUE(hold) << hold.reason;
  EXPECT_GT(data->Level(), before);
  // Holding repeats the purchase until the members' levels allow no more, so the flag set above
  // must be off again.
  EXPECT_FALSE(data->IsPossibleLevelUp()) << "the hold went as far as the members allow";

  ASSERT_TRUE(Player().SaveData(PlayerDataManager::SaveDataUpload::Not));
  // Without this flag a store with no row for the collection would pass, since the loop would
  // compare nothing.
  bool found = false;
  for (const auto& row : Data::DataStore::Collection::LoadCollectionDataList())
    if (row.Id() == data->Id()) {
      found = true;
      EXPECT_EQ(row.Level(), data->Level());
    }
  EXPECT_TRUE(found);
}

// Follows waiting boxes to the end: they are granted when the tab opens, the show is skipped and
// closed with two taps, each new treasure gets its dialog, and one button then levels both.
TEST_F(SubStatusScene, WaitingBoxesAreShownSkippedClosedAndLevelledAllThenSaved) {
  UIHeroSubStatusManager& screen = Screen();
  SacredTreasureStatusController& treasures = Player().GetSacredTreasureStatusController();
  const auto& list = treasures.SacredTreasureStatusDataList();
  ASSERT_GE(list.size(), 2u);
  const int32_t a = list[0]->Id(), b = list[1]->Id();
  // Three boxes of a and one of b, mixed, so that repeats are counted together: a ends at level 3
  // and b at level 1.
  treasures.AddSacredBox({a, a, b, a});
  RunFor(0.2);

  parts.hud->ChannelBar()->ForceChangeChannel(ChannelType::HeroSubStatus,
                                              static_cast<int>(UIHeroSubStatusManager::DialogType::SacredTreasure));
  RunFor(0.3);
  UISacredTreasureContent& tab = *screen.GetUISacredTreasureContent();
  SacredBoxOpenAnimationScroll& show = *tab.BoxShow();
  ASSERT_TRUE(show.GetGameObject().ActiveInHierarchy());
  // The boxes are turned into treasures before the animation plays, so skipping or closing it
  // cannot lose one.
  EXPECT_TRUE(treasures.SacredTreasureBoxList().empty()) << "granted before the show";
  const std::string trigger = "UIManager/Channels/HeroSubStatus/Contents/SacredTreasureContent/SacredBoxOpenAnimation/ScreenButton";
  // One button does both jobs by the state of the show: while it plays a tap jumps to the end, and
  // afterwards a tap closes it.
  ASSERT_TRUE(driver.Tap(trigger));
  EXPECT_FALSE(show.IsAnimation()) << "the tap skips";
  ASSERT_TRUE(driver.Tap(trigger));
  RunFor(0.2);
  EXPECT_FALSE(show.GetGameObject().ActiveSelf()) << "the next tap closes";
  // Both treasures are new: their dialogs follow one after the other.
  const std::string closeDialog =
      "UIManager/Channels/HeroSubStatus/Contents/SacredTreasureContent/SacredTreasureStatusDialog/Window/CloseButton";
  // One dialog for each treasure and not for each box: a came three times but is shown once, ahead
  // of b. Closing the first brings up the second.
  for (int32_t id : {a, b}) {
    ASSERT_TRUE(tab.StatusDialog()->IsOpen());
    EXPECT_EQ(tab.StatusDialog()->StatusData()->Id(), id);
    const auto closed = driver.Tap(closeDialog);
    ASSERT_TRUE(closed) << closed.reason;
    RunFor(0.2);
  }
  EXPECT_FALSE(tab.StatusDialog()->IsOpen());
  EXPECT_FALSE(tab.IsAnimation());
  EXPECT_TRUE(screen.SacredTreasureButton()->IsActive()) << "the first treasure shows the tab";

  ASSERT_TRUE(tab.AllLevelUpButton()->IsEnable());
  const auto all = driver.Tap("UIManager/Channels/HeroSubStatus/Contents/SacredTreasureContent/AllLevelUpButton");
  ASSERT_TRUE(all) << all.reason;
  RunFor(0.5);
  EXPECT_EQ(treasures.GetData(a)->Level(), 3);
  EXPECT_EQ(treasures.GetData(b)->Level(), 1);

  ASSERT_TRUE(Player().SaveData(PlayerDataManager::SaveDataUpload::Not));
  // The stored box list must be empty as well, or the same boxes would be waiting again after a
  // restart.
  EXPECT_TRUE(Data::DataStore::SacredTreasure::LoadSacredTreasureBoxData().empty());
  // Starts at a level no treasure has, so a missing row fails the check below.
  int levelA = -1;
  for (const auto& row : Data::DataStore::SacredTreasure::LoadSacredTreasureStatusData())
    if (row.Id() == a) levelA = row.Level();
  EXPECT_EQ(levelA, 3);
}

}  // namespace
