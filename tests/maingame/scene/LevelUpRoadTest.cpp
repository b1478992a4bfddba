// The home screen's road in the built game scene, through the UI test driver: a tap and a
// hold on the attack row raise its level and spend the gold, the brilliance row appears
// with the first mackerel, and a state read back from the save files has the same levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "maingame/scene/MainGameManager.h"
#include "platform/ui/TestDriver.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "store/DataStore.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;

// Plays one long session in the built scene and then compares it with a second player state read
// from the store. Input goes through the driver, which advances the scene's frames itself, while
// gold, speed statuses and mackerel are put straight into the player state. Each step starts from
// the levels the step before it left, so the order of taps and grants is part of the test.
class LevelUpRoadTest : public orvane_test::GameSceneBed {};

constexpr const char* kChannel = "UIManager/Channels/LevelUpStatus";

TEST_F(LevelUpRoadTest, TapAndHoldTheAttackRowAndTheLevelsSurviveARestart) {
  MakeAccount();
  OpenGameScene();
  // Waits for the scene to leave Initialize, the state in which SavePlayerData writes nothing.
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
  RunFor(1.0);
  PlayerDataManager& player = Player();
  HeroStatusController& hero = player.GetHeroStatusController();
  // Both references point at the live player state, so reading them again after a tap shows what
  // the tap changed.
  HeroLevelUpStatusData& attack = *hero.GetLevelUpData(HeroStatusType::Attack);
  ItemStatusData& gold = *player.GetItemStatusController().GoldStatusData();
  gold.Add(Utility::NumeralEx(1.0e6), PaymentType::Free);
  HeroStatusPanelManager* channel = Manager().SceneObjects().levelUpStatusContentManager;
  ASSERT_NE(channel, nullptr);
  // The button path below addresses the row as child 0, which is the attack row only while Attack
  // heads the type list.
  ASSERT_EQ(channel->HeroStatusPanelTypeList().front(), HeroStatusPanelManager::HeroStatusPanelType::Attack);

  platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
  const std::string button = std::string(kChannel) + "/ScrollView/Content/0/Button";
  const int32_t level = attack.Level();
  // A copy taken before the tap; gold itself goes down with the purchase.
  const Utility::NumeralEx before(gold.Quantity());
  ASSERT_TRUE(driver.Tap(button).ok) << driver.WhyUnreachable(button);
  RunFor(0.5);
  EXPECT_EQ(attack.Level(), level + 1) << "a tap buys the speed's one level";
  EXPECT_LT(Utility::NumeralEx(gold.Quantity()), before);

  ASSERT_TRUE(driver.HoldFor(button, 1.5).ok);
  RunFor(0.5);
  const int32_t held = attack.Level();
  // The tap already gave level + 1, so passing here needs at least level + 6, that is five or more
  // levels bought by the one hold.
  EXPECT_GT(held, level + 5) << "the hold repeats";

  // Speed statuses bring the selector; its tap moves to the next speed.
  for (const auto& [type, speed] : HeroStatusController::LevelUpSpeedStatusList())
    if (auto* status = dynamic_cast<NormalSpecialStatusData*>(player.GetUserStatusManager().GetData(type)))
      status->SetInfinity(true);
  // Fixes the start of the cycle at 1, so that a single tap on the selector has to land on 5.
  hero.SetLevelUpSpeed(1);
  // Tops the gold up after the hold has spent from it, so that five levels at once can be paid.
  gold.Add(Utility::NumeralEx(1.0e9), PaymentType::Free);
  RunFor(0.2);
  const std::string selector = std::string(kChannel) + "/LevelupSpeed/LevelupSpeedButton";
  ASSERT_TRUE(driver.Tap(selector).ok) << driver.WhyUnreachable(selector);
  RunFor(0.5);
  EXPECT_EQ(hero.LevelUpSpeed(), 5);
  std::string text;
  ASSERT_TRUE(platform::ui::TestDriver::TextOf(selector + "/SpeedText", text));
  EXPECT_EQ(text, "\u00D75");
  // Scrolls back to the attack row before its button is tapped again.
  channel->SetPosition(HeroStatusPanelManager::HeroStatusPanelType::Attack, false, nullptr);
  const int32_t beforeFive = attack.Level();
  ASSERT_TRUE(driver.Tap(button).ok) << driver.WhyUnreachable(button);
  RunFor(0.5);
  EXPECT_EQ(attack.Level(), beforeFive + 5);
  // Taken after the last attack purchase; the reloaded state is compared with this number.
  const int32_t speeded = attack.Level();

  // The first mackerel opens the brilliance row.
  player.GetItemStatusController().GetItemStatusData(ItemType::BoiledMackerel)->Add(30, PaymentType::Free);
  RunFor(0.2);
  // The row is scrolled to before its button is tapped, and the frames after it let the panel
  // settle.
  channel->SetPosition(HeroStatusPanelManager::HeroStatusPanelType::BrillianceAttack, false, nullptr);
  RunFor(0.2);
  EXPECT_TRUE(
      platform::ui::TestDriver::IsActive(std::string(kChannel) + "/ScrollView/Content/BrillianceAttackStatusPanel"));
  const std::string brilliance = std::string(kChannel) + "/ScrollView/Content/BrillianceAttackStatusPanel/Button";
  ASSERT_TRUE(driver.Tap(brilliance).ok) << driver.WhyUnreachable(brilliance);
  RunFor(0.5);
  EXPECT_EQ(hero.BrillianceAttackLevel(), 1);

  // Save, Sync, then ClearCache: the data has to be written out before the cached copy is dropped,
  // and the cache has to be gone before the second state is read, or that state would not prove
  // what the files hold.
  Manager().SavePlayerData(PlayerDataManager::SaveDataUpload::Not);
  Data::DataStore::Sync();
  Data::DataStore::ClearCache();
  // A separate manager that shares no objects with the scene's player, so its levels, speed and
  // open row can only come from the store.
  PlayerDataManager again;
  again.Initialize(nullptr, nullptr);
  EXPECT_EQ(again.GetHeroStatusController().GetLevelUpData(HeroStatusType::Attack)->Level(), speeded);
  EXPECT_EQ(again.GetHeroStatusController().LevelUpSpeed(), 5);
  EXPECT_EQ(again.GetHeroStatusController().BrillianceAttackLevel(), 1);
  EXPECT_TRUE(again.GetHeroStatusController().IsBrillianceAttackOpen());
}

}  // namespace
