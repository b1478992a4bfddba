// The guardian tab over a real game state: the slot row with its openable and inactive
// sub slots, placing guardians by two taps and by dragging, the exchange mode when all
// slots are taken, and levelling with orbs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/rig/RigBuilder.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIGuardianContent.h"
#include "screens/hero/status/GuardianStatusDialog.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;
using MainGame::UIComradeStatus::GuardianStatusIcon;
using MainGame::UIComradeStatus::SelectEquipGuardianItemIcon;
using MainGame::UIComradeStatus::UIGuardianContent;
using Notice = NoticeDialog::NoticeDialogType;

class GuardianTabTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
  }
  // Destroys the screen before the fixture takes down the player and canvas it was built on.
  // `manager` is still null if a test stopped before calling Tab.
  void TearDown() override {
    if (manager != nullptr) platform::engine::DestroyImmediate(&manager->GetGameObject());
    manager = nullptr;
    ChannelFixture::TearDown();
  }
  // Builds the screen on the guardian tab and records its sounds from before it opens, so counts
  // cover the whole test unless `sounds` is cleared. Call it once per test, since TearDown
  // destroys only the screen in `manager`.
  UIGuardianContent& Tab() {
    manager = platform::engine::GameObject::Create("ComradeStatus", canvas)->AddComponent<UIComradeStatusManager>();
    manager->Initialize(player.get(), nullptr, [](ComradeStatusData&, int32_t) {}, [](ShopItemType) {});
    UIGuardianContent& tab = *manager->GuardianContent();
    tab.SetSePlayer([this](SeDefine se) { sounds.push_back(se); });
    manager->Open(-1, -1);
    manager->LocalForceChangeContent(UIComradeStatusManager::DialogType::Guardian, -1);
    Step();
    return tab;
  }
  GuardianStatusController& Guardians() { return player->GetGuardianStatusController(); }
  GuardianStatusData& Guardian(int id) { return *Guardians().GetData(id); }
  ItemStatusData& Orbs() { return *player->GetItemStatusController().GetItemStatusData(ItemType::GuardianOrb); }
  // Key 0 is the main slot and the sub slots follow from 1. An absent key gives null, so an empty
  // slot can be compared directly.
  GuardianStatusData* At(int key) {
    const auto& placement = Guardians().SettingGuardianStatusDataDictionary();
    const auto it = placement.find(key);
    return it != placement.end() ? it->second : nullptr;
  }
  // 600001 as the main guardian with `limitBreaks` and its first `opened` sub slots open.
  void MainWith(int limitBreaks, int opened) {
    // The first copy makes the guardian owned and each further one is a limit break, so
    // MainWith(3, 2) adds four copies.
    Guardians().AddItem(600001, 1 + limitBreaks);
    ASSERT_TRUE(Guardians().AddEquipmentId(600001, 0));
    // OpenSlot counts sub slots from 0 while the tab counts the main slot as 0, so OpenSlot(0)
    // opens what the tab calls Slot(1).
    for (int i = 0; i < opened; ++i) Guardian(600001).OpenSlot(i);
  }
  int Count(SeDefine se) const {
    int n = 0;
    for (SeDefine s : sounds) n += s == se;
    return n;
  }
  void Frames(double seconds) {
    // Steps at sixty frames a second, so 1.5 seconds is about 90 steps.
    for (double t = 0; t < seconds; t += 1.0 / 60) Step();
  }
  // Reports Close when no notice dialog exists, so tests can compare the type without checking for
  // null first.
  Notice ShownNotice() const { return manager->Notice() != nullptr ? manager->Notice()->ShownType() : Notice::Close; }

  UIComradeStatusManager* manager = nullptr;
  std::vector<SeDefine> sounds;
};

TEST_F(GuardianTabTest, TheSlotRowFollowsTheMainGuardiansLimitBreaks) {
  UIGuardianContent& tab = Tab();
  ASSERT_EQ(tab.SlotCount(), 4) << "the main slot and the three sub slots of the packaged guardians";
  // No main guardian: every sub slot inactive, no panel.
  for (int k = 1; k < tab.SlotCount(); ++k) {
    EXPECT_TRUE(tab.Slot(k)->IsInactive()) << k;
    EXPECT_TRUE(tab.Slot(k)->BlackCover()->ActiveSelf()) << k;
    EXPECT_FALSE(tab.Slot(k)->Button()->IsEnable()) << "an empty inactive slot cannot be pressed";
  }
  EXPECT_FALSE(tab.StatusPanel()->ActiveSelf());

  // One limit break: the first sub slot may open (badge, open look), the next two wait.
  MainWith(1, 0);
  // The guardian was added to the state after the tab was built, so the slot row is refreshed by
  // hand. Tests that call MainWith before Tab do not need this.
  tab.UpdateEquipmentIcon();
  EXPECT_TRUE(tab.StatusPanel()->ActiveSelf());
  EXPECT_EQ(tab.GuardianNameText()->Text(), Guardian(600001).Name());
  EXPECT_NE(tab.GuardianAttackText()->Text().find(MainGame::UI::GuardianStatusDialog::AttackIntervalText(1.1f)),
            std::string::npos);
  SelectEquipGuardianItemIcon& first = *tab.Slot(1);
  EXPECT_TRUE(first.IsPossibleOpen());
  EXPECT_TRUE(first.GetNoticeIcon()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(first.OpenPossibleObject()->ActiveSelf());
  EXPECT_FALSE(tab.Slot(2)->IsPossibleOpen());
  EXPECT_FALSE(tab.Slot(2)->IsOpen());
  // The second sub slot asks for three limit breaks and the guardian has one, so it is neither
  // open nor openable and shows the number it waits for.
  EXPECT_EQ(tab.Slot(2)->OpenLimitBreakText()->Text(), "3");
  EXPECT_TRUE(tab.IsTabBadge());

  tab.OnClickSlot(&first);
  // The state records the opened slot at once, as index 0 for Slot(1), while the icon is still
  // animating. The open look is checked only after the animation has had time to finish.
  EXPECT_EQ(Guardian(600001).OpenSlotIndexList(), std::vector<int32_t>{0});
  EXPECT_TRUE(first.IsAnimation());
  Frames(1.5);
  EXPECT_TRUE(first.IsOpen());
  EXPECT_FALSE(first.IsLock());
  // With one limit break no other sub slot can be opened, so nothing is left for the badge to
  // announce.
  EXPECT_FALSE(tab.IsTabBadge());
  EXPECT_EQ(Count(SeDefine::CommonButtonOk), 0) << "an opening makes no click sound";

  // A key past the main guardian's list: inactive, pressable only while it holds a guardian.
  first.SetDataInactive(&Guardian(600002));
  EXPECT_TRUE(first.Button()->IsEnable());
  first.SetDataInactive(nullptr);
  EXPECT_FALSE(first.Button()->IsEnable());
}

TEST_F(GuardianTabTest, TwoTapsMoveTheSelectionOrPlaceAGuardian) {
  // Three limit breaks are needed because the second sub slot does not open with fewer.
  MainWith(3, 2);
  Guardians().AddItem(600002, 1);
  UIGuardianContent& tab = Tab();
  SelectEquipGuardianItemIcon& one = *tab.Slot(1);
  SelectEquipGuardianItemIcon& two = *tab.Slot(2);
  ASSERT_TRUE(one.IsOpen());
  ASSERT_TRUE(two.IsOpen());

  tab.OnClickSlot(&one);
  EXPECT_EQ(tab.SelectEquipIcon(), &one);
  tab.OnClickSlot(&two);
  EXPECT_EQ(tab.SelectEquipIcon(), &two) << "empty then empty moves the selection";
  tab.OnClickSlot(&two);
  EXPECT_EQ(tab.SelectEquipIcon(), nullptr) << "the same empty slot twice deselects";

  // A slot, then an unowned guardian: nothing changes, the equip sound still plays.
  tab.OnClickSlot(&one);
  // Clears earlier sounds so that the count below belongs to this one placement attempt.
  sounds.clear();
  ASSERT_NE(tab.CellOf(600003), nullptr);
  tab.OnClickCell(tab.CellOf(600003));
  EXPECT_EQ(At(1), nullptr);
  EXPECT_EQ(Count(SeDefine::Equip), 1);

  // A slot, then an owned guardian: placed at once.
  tab.OnClickSlot(&one);
  // The slot tap just before this selects the slot afresh, which works only because the failed
  // attempt cleared the selection. Had it remained, tapping the same empty slot again would have
  // deselected it and this cell would have had no slot to go to.
  tab.OnClickCell(tab.CellOf(600002));
  EXPECT_EQ(At(1), &Guardian(600002));
  EXPECT_EQ(tab.SelectEquipIcon(), nullptr);
  EXPECT_EQ(one.Guardian(), &Guardian(600002));
  // The filled slot, then the main slot: the two swap.
  tab.OnClickSlot(&two);
  // Slot two is empty and selected first, while slot one holds 600002. The guardian moves to the
  // slot tapped first, and key 1 is left empty because there was nothing to send back.
  tab.OnClickSlot(&one);
  EXPECT_EQ(At(2), &Guardian(600002)) << "empty slot selected, then a guardian's slot: it moves";
  EXPECT_EQ(At(1), nullptr);
}

TEST_F(GuardianTabTest, ADragPlacesOnASlotAndOutsideUnequipsWithABeep) {
  MainWith(1, 1);
  Guardians().AddItem(600002, 1);
  UIGuardianContent& tab = Tab();
  tab.OnPressCell(tab.CellOf(600002));
  ASSERT_TRUE(tab.IsHandleSelectGuardian());
  ASSERT_NE(tab.HandleItemIcon(), nullptr);
  EXPECT_FALSE(tab.Scroll()->Enabled()) << "the list holds still during a drag";
  platform::ui::PointerEventData e;
  // The drop is called on the slot with a default event, so the guardian to place comes from what
  // the tab is holding and not from the event.
  tab.Slot(1)->OnDrop(e);
  EXPECT_FALSE(tab.IsHandleSelectGuardian());
  EXPECT_EQ(At(1), &Guardian(600002));
  EXPECT_EQ(Count(SeDefine::Equip), 1);

  // From the slot, let go over nothing.
  tab.OnBeginDragSlot(tab.Slot(1));
  ASSERT_TRUE(tab.IsHandleSelectGuardian());
  // The press and the release each get their own Step, so the tab can see both pointer states. No
  // slot receives OnDrop this time, which is what turns the release into taking the guardian off.
  platform::engine::Input::PointerPress({10, 10});
  Step();
  platform::engine::Input::PointerRelease({10, 10});
  Step();
  EXPECT_FALSE(tab.IsHandleSelectGuardian());
  EXPECT_EQ(At(1), nullptr);
  EXPECT_GE(Count(SeDefine::CommonButtonBeep), 1);
  // The dragged icon may outlive the drag for a moment, so its removal is checked after a short
  // wait and not right at the release.
  Frames(0.3);
  EXPECT_EQ(tab.HandleItemIcon(), nullptr);
}

TEST_F(GuardianTabTest, EquippingWithEverySlotTakenWaitsForTheSlotToGiveUp) {
  // Without limit breaks only the main slot is open, so a single guardian is enough to fill every
  // open slot.
  MainWith(0, 0);
  Guardians().AddItem(600002, 1);
  UIGuardianContent& tab = Tab();
  // Ownership is settled before the question of a free slot: an unowned guardian neither replaces
  // the main one nor starts the exchange mode.
  tab.SetEquipment(&Guardian(600003));
  EXPECT_EQ(At(0), &Guardian(600001)) << "an unowned guardian is not equipped";
  EXPECT_FALSE(tab.IsSelectRemoveGuardian());

  tab.SetEquipment(&Guardian(600002));
  ASSERT_TRUE(tab.IsSelectRemoveGuardian()) << "the only open slot is taken";
  EXPECT_TRUE(tab.BlackPanel()->ActiveSelf());
  EXPECT_EQ(ShownNotice(), Notice::SelectExchangeGuardian);
  // In exchange mode a slot tap names the guardian to replace instead of selecting the slot. The
  // waiting guardian takes key 0, and the dark panel and the notice go away with the mode.
  tab.OnClickSlot(tab.Slot(0));
  EXPECT_FALSE(tab.IsSelectRemoveGuardian());
  EXPECT_EQ(At(0), &Guardian(600002));
  EXPECT_FALSE(tab.BlackPanel()->ActiveSelf());
  EXPECT_NE(ShownNotice(), Notice::SelectExchangeGuardian);

  // The equip button on an equipped guardian takes it off.
  tab.SetEquipment(&Guardian(600002));
  // SetEquipment works as a toggle, so the call that equips a free guardian removes one that is
  // already placed, without entering the exchange mode.
  EXPECT_EQ(At(0), nullptr);
}

TEST_F(GuardianTabTest, LevellingSpendsOrbsOrBeepsWhenShort) {
  Guardians().AddItem(600001, 1);
  UIGuardianContent& tab = Tab();
  GuardianStatusData& g = Guardian(600001);
  // Starts from an exact zero, so the refusal and the later remainder do not depend on what a new
  // player holds.
  Orbs().Set(0);
  tab.OnLevelUp(&g);
  EXPECT_EQ(g.Level(), 1);
  EXPECT_EQ(Count(SeDefine::CommonButtonBeep), 1);
  EXPECT_EQ(ShownNotice(), Notice::GuardianOrbLacking);

  // The price is read before levelling because it belongs to the current level. Adding one orb
  // more than the price must leave exactly 1: with a price of 10, 11 are added and 10 spent.
  const double cost = static_cast<double>(g.Orb());
  Orbs().Add(cost + 1, PaymentType::Free);
  tab.OnLevelUp(&g);
  EXPECT_EQ(g.Level(), 2);
  EXPECT_EQ(Count(SeDefine::ComradeLevelUp), 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(Utility::NumeralEx(Orbs().RealQuantity())), 1.0);
}

// Paging goes by id and not by ownership, as no guardian is added here. It returns null past the
// first id, and starting from an id with no guardian still works: from 600010 downwards the
// nearest is 600004.
TEST_F(GuardianTabTest, PagingSkipsMissingIds) {
  UIGuardianContent& tab = Tab();
  EXPECT_EQ(tab.Neighbour(600002, +1), &Guardian(600003));
  EXPECT_EQ(tab.Neighbour(600002, -1), &Guardian(600001));
  EXPECT_EQ(tab.Neighbour(600001, -1), nullptr);
  EXPECT_EQ(tab.Neighbour(600010, -1), &Guardian(600004)) << "the nearest id that way";
}

}  // namespace
