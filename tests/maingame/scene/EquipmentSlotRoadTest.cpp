// The equipment channel's slot tabs in the built game scene, through the UI test driver
// and the ui scripts: special moves and tactics put into slots by taps, swapped by a
// drag and dragged out; a move the battle runs refused with its notice; a hidden
// treasure released with its presentation, levelled by tap and by a hold that stops at
// the maximum, and worn; then the save files read back. The weapon tab's road: a weapon
// levelled and another equipped from the dialog, and the scene built again from the saves.
#include <gtest/gtest.h>

#include <string>

#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Input.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/UIHeroStatusManager.h"
#include "screens/hero/equipment/UIHiddenTreasureContent.h"
#include "screens/hero/equipment/UISpecialMoveContent.h"
#include "shell/NoticeDialog.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/MissionDataController.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "support/GameSceneBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;
using HeroTab = MainGame::UIHeroStatus::DialogType;

class EquipmentSlotRoadTest : public orvane_test::GameSceneBed {
 public:
  void Open() {
    MakeAccount();
    Data::DataStore::SpecialMove::SaveSmashLevel(24);
    Data::DataStore::Tactics::SaveStrategyLevel(28);
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
    MissionDataController& missions = Player().GetMissionDataController();
    missions.SetMissionNumber(1000);
    missions.OnClearMission.Invoke();
    RunFor(0.5);
  }
  MainGame::UIHeroStatus::UIHeroStatusManager& Channel() { return *Manager().SceneObjects().uIHeroStatusManager; }
};

TEST_F(EquipmentSlotRoadTest, SpecialMovesAndTacticsGoIntoSlotsSwapAndTheRunningMoveStays) {
  Open();
  SpecialMoveStatusController& moves = Player().GetSpecialMoveStatusController();
  TacticsStatusController& tactics = Player().GetTacticsStatusController();
  for (size_t i = 0; i < 2; ++i) {
    moves.AddItem(moves.SpecialMoveStatusDataList()[i]->Id(), 1);
    tactics.AddItem(tactics.TacticsStatusDataList()[i]->Id(), 1);
  }
  const int32_t m0 = moves.SpecialMoveStatusDataList()[0]->Id(), m1 = moves.SpecialMoveStatusDataList()[1]->Id();
  for (const auto& [index, move] : std::map<int32_t, SpecialMoveStatusData*>(moves.EquipmentSpecialMoveDataDictionary()))
    moves.RemoveEquipmentId(move->Id());

  ASSERT_TRUE(PlayRoad("special-slots.txt", "wait-for ChannelButtonHeroStatus"));
  EXPECT_EQ(moves.GetEquipIndex(m0), 1) << "swapped by the drag";
  EXPECT_EQ(moves.GetEquipIndex(m1), 0);

  // A move the battle runs can't be dragged out.
  MainGame::UIHeroStatus::UISpecialMoveContent& content = *Channel().SpecialMoveContent();
  content.SetEquipActionCheck([m1](const SpecialMoveStatusData* move) { return move->Id() == m1; });
  platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
  ASSERT_TRUE(driver.Drag("UIManager/Channels/HeroStatus/Contents/SpecialMoveContent/EquipPanel/EquipIcon0", {0, -600}).ok);
  RunFor(0.5);
  EXPECT_EQ(moves.GetEquipIndex(m1), 0);
  EXPECT_EQ(parts.hud->GetNoticeDialog()->ShownType(), NoticeDialog::NoticeDialogType::SpecialMoveCantRemove);
  content.SetEquipActionCheck([](const SpecialMoveStatusData*) { return false; });

  const int32_t t0 = tactics.TacticsStatusDataList()[0]->Id(), t1 = tactics.TacticsStatusDataList()[1]->Id();
  for (const auto& [index, t] : std::map<int32_t, TacticsStatusData*>(tactics.EquipmentTacticsDataDictionary()))
    tactics.RemoveEquipmentId(t->Id());
  ASSERT_TRUE(PlayRoad("tactics-slots.txt", "tap UIManager/Channels/HeroStatus/TacticsButton"));
  EXPECT_EQ(tactics.GetEquipIndex(t0), 1) << "swapped by the drag";
  EXPECT_EQ(tactics.GetEquipIndex(t1), -1) << "then dragged out of slot 0";

  std::unique_ptr<PlayerDataManager> again = ReadBack();
  EXPECT_EQ(again->GetSpecialMoveStatusController().GetEquipIndex(m1), 0);
  EXPECT_EQ(again->GetSpecialMoveStatusController().GetEquipIndex(m0), 1);
  EXPECT_EQ(again->GetTacticsStatusController().GetEquipIndex(t0), 1);
  EXPECT_EQ(again->GetTacticsStatusController().GetEquipIndex(t1), -1);
}

TEST_F(EquipmentSlotRoadTest, ATreasureIsReleasedLevelledByTapAndHoldToItsMaximumAndWorn) {
  Open();
  HiddenTreasureStatusController& treasures = Player().GetHiddenTreasureStatusController();
  std::vector<HiddenTreasureStatusData*> group;
  for (const auto& t : treasures.HiddenTreasureStatusDataList())
    if (t->Group() == 1) group.push_back(t.get());
  ASSERT_GE(group.size(), 2u);
  // The first of group 1 just below its maximum, the rest of the group at it: the hold
  // would roll on into a limit break without the stop at the maximum.
  HiddenTreasureStatusData& first = *group[0];
  first.ReincarnationLevelUp(95, 0);
  for (size_t i = 1; i < group.size(); ++i) group[i]->ReincarnationLevelUp(99, 0);
  ItemStatusData& fragments = *Player().GetItemStatusController().GetItemStatusData(ItemType::HiddenTreasureFragment);
  fragments.Add(1e15, PaymentType::Free);
  int owned = 0;
  for (const auto& t : treasures.HiddenTreasureStatusDataList()) owned += t->Has() ? 1 : 0;

  // The tab's button waits for hero level 75; the channel opens on the tab.
  Channel().Open(static_cast<int>(HeroTab::HiddenTreasure), -1);
  RunFor(0.5);
  ASSERT_TRUE(PlayRoad("treasure-release.txt", "tap UIManager/Channels/HeroStatus/Contents/HiddenTreasureContent/FragmentPanel"));
  int nowOwned = 0;
  for (const auto& t : treasures.HiddenTreasureStatusDataList()) nowOwned += t->Has() ? 1 : 0;
  EXPECT_EQ(nowOwned, owned + 1) << "one released";
  EXPECT_EQ(first.Level(), 100) << "the tap and the hold stop at the maximum";
  EXPECT_EQ(first.LimitBreak(), 0);
  ASSERT_EQ(treasures.EquipDataList().size(), 1u);
  EXPECT_EQ(treasures.EquipDataList()[0], &first);

  std::unique_ptr<PlayerDataManager> again = ReadBack();
  HiddenTreasureStatusData* read = again->GetHiddenTreasureStatusController().GetData(first.Id());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Level(), 100);
  EXPECT_EQ(read->LimitBreak(), 0);
  ASSERT_EQ(again->GetHiddenTreasureStatusController().EquipDataList().size(), 1u);
  EXPECT_EQ(again->GetHiddenTreasureStatusController().EquipDataList()[0]->Id(), first.Id());
}

TEST_F(EquipmentSlotRoadTest, AWeaponLevelledAndEquippedFromItsDialogIsThereAfterARestart) {
  Open();
  WeaponStatusController& weapons = Player().GetWeaponStatusController();
  ASSERT_TRUE(weapons.AddItem(100001, 5));
  ASSERT_TRUE(weapons.AddItem(100002, 1));
  RunFor(0.2);
  const int32_t level = weapons.GetDataLevelUpData(100001)->Level();
  // The script reads the tab titles in English; the account's start picked the device's language.
  ASSERT_TRUE(platform::l10n::Localizer::Instance().SetCurrentLanguage("English"));

  ASSERT_TRUE(PlayRoad("equipment-weapon-tab.txt", "wait-for ChannelButtonHeroStatus"));
  ASSERT_NE(weapons.EquipmentWeaponData(), nullptr);
  EXPECT_EQ(weapons.EquipmentWeaponData()->Id(), 100002) << "equipped from its dialog";
  const int32_t levelled = weapons.GetDataLevelUpData(100001)->Level();
  EXPECT_GT(levelled, level) << "levelled from its dialog with its copies";

  // The scene again, from the save files alone.
  Manager().SavePlayerData(PlayerDataManager::SaveDataUpload::Not);
  Data::DataStore::Sync();
  Data::DataStore::ClearCache();
  const int loads = Loads("GameScene");
  OpenGameScene();
  ASSERT_EQ(Loads("GameScene"), loads + 1);
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() != MainGame::MainGameManager::BattleType::Initialize; }));
  WeaponStatusController& restarted = Player().GetWeaponStatusController();
  ASSERT_NE(restarted.EquipmentWeaponData(), nullptr);
  EXPECT_EQ(restarted.EquipmentWeaponData()->Id(), 100002);
  EXPECT_EQ(restarted.GetDataLevelUpData(100001)->Level(), levelled);
  // The rebuilt channel opens on the weapon tab.
  ASSERT_TRUE(platform::l10n::Localizer::Instance().SetCurrentLanguage("English"));
  platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
  ASSERT_TRUE(driver.Tap("ChannelButtonHeroStatus").ok) << driver.WhyUnreachable("ChannelButtonHeroStatus");
  RunFor(1.0);
  EXPECT_EQ(Manager().SceneObjects().uIHeroStatusManager->NowType(), HeroTab::Weapon);
  std::string title;
  ASSERT_TRUE(platform::ui::TestDriver::TextOf("UIManager/Channels/HeroStatus/TitleText", title));
  EXPECT_EQ(title, "Weapon");
}

}  // namespace
