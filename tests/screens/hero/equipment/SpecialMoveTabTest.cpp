// The special move tab: slot taps, drags and the exchange choice from each state, the
// rule that a move running in the battle stays in its slot, the slots opening with the
// smash level, locked slots, the cool time on a slot, and closing during a drag.
#include <functional>
#include <set>
#include <vector>

#include "platform/ui/Animator.h"
#include "screens/hero/equipment/SelectEquipSpecialMoveItemIcon.h"
#include "screens/hero/equipment/SlotTabFixture.h"
#include "screens/hero/equipment/UISpecialMoveContent.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "store/groups/ItemGroups.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace slot_tab_test {
namespace {

using Orvane::MainGame::UIHeroStatus::SelectEquipSpecialMoveItemIcon;
using Orvane::MainGame::UIHeroStatus::UISpecialMoveContent;
using NoticeType = NoticeDialog::NoticeDialogType;

const std::string kContent = "SpecialMoveContent";

class SpecialMoveTabTest : public SlotTabTest {
 public:
  void BuildAt(int smashLevel) {
    // Saved before Build, because the state opened there takes its smash level, and with it the
    // number of open slots, from the store.
    Data::DataStore::SpecialMove::SaveSmashLevel(smashLevel);
    Build();
    // The check looks into running_ each time it is called, so a test can add an id after the tab
    // is built.
    Content().SetEquipActionCheck([this](const SpecialMoveStatusData* move) { return running_.count(move->Id()) != 0; });
    // One copy each of the first four moves makes them owned, so they can be equipped and dragged
    // from the list.
    for (size_t i = 0; i < 4; ++i) Moves().AddItem(Id(i), 1);
    OpenTab(DialogType::SpecialMove);
  }
  UISpecialMoveContent& Content() const { return *manager_->SpecialMoveContent(); }
  SpecialMoveStatusController& Moves() const { return player_->GetSpecialMoveStatusController(); }
  int32_t Id(size_t index) const { return Moves().SpecialMoveStatusDataList().at(index)->Id(); }
  // The moves in slots 0 to 3 (0: empty).
  std::vector<int32_t> Slots() const {
    // Empty slots stay 0, and moves in slots from 4 on are left out, so results compare as four
    // plain numbers.
    std::vector<int32_t> ids(4, 0);
    for (const auto& [index, move] : Moves().EquipmentSpecialMoveDataDictionary())
      if (index < 4) ids[static_cast<size_t>(index)] = move->Id();
    return ids;
  }
  std::string Slot(int index) const { return SlotPath(kContent, index); }
  // Writes to the state without going through the tab, so tests call UpdateEquipmentIcon
  // afterwards to make the icons match.
  void Equip(size_t item, int slot) { ASSERT_TRUE(Moves().AddEquipmentId(Id(item), slot)); }

  std::set<int32_t> running_;
};

TEST_F(SpecialMoveTabTest, TapsAndDragsFromEachStateMoveWhatTheyShould) {
  struct Case {
    const char* name;
    std::function<void(SpecialMoveTabTest&)> act;
    // Items by list index in slots 0 to 3 afterwards; -1: empty.
    std::vector<int> slots;
    bool selected;  // some slot is still selected
  };
  // Turns a list index into the move's id and -1 into 0, the value Slots() gives for an empty
  // slot.
  auto id = [](SpecialMoveTabTest& t, int item) { return item < 0 ? 0 : t.Id(static_cast<size_t>(item)); };
  // Each case starts with item 0 in slot 0, item 1 in slot 1 and slots 2 and 3 empty, so {0, 1,
  // -1, -1} means nothing has changed.
  const Case cases[] = {
      {"a list item tapped goes into the selected empty slot",
       [](SpecialMoveTabTest& t) {
         // The tap on the empty slot selects it, and the list tap then fills that slot and ends
         // the selection.
         ASSERT_TRUE(t.Tap(t.Slot(2)));
         ASSERT_TRUE(t.Tap(CellPath(kContent, t.Content(), t.Id(3))));
       },
       {0, 1, 3, -1}, false},
      {"a filled slot tapped after a selected empty one moves there",
       [](SpecialMoveTabTest& t) {
         // The selected slot 3 is the target, so the move from slot 0 goes there and slot 0 is
         // left empty instead of being selected.
         ASSERT_TRUE(t.Tap(t.Slot(3)));
         ASSERT_TRUE(t.Tap(t.Slot(0)));
       },
       {-1, 1, -1, 0}, false},
      {"the same empty slot tapped twice deselects",
       [](SpecialMoveTabTest& t) {
         ASSERT_TRUE(t.Tap(t.Slot(2)));
         ASSERT_TRUE(t.Tap(t.Slot(2)));
       },
       {0, 1, -1, -1}, false},
      {"another empty slot tapped moves the selection",
       [](SpecialMoveTabTest& t) {
         ASSERT_TRUE(t.Tap(t.Slot(2)));
         ASSERT_TRUE(t.Tap(t.Slot(3)));
         EXPECT_EQ(t.Content().SelectEquipIcon(), t.Content().EquipIcon(3));
       },
       {0, 1, -1, -1}, true},
      {"a drag between two filled slots swaps them",
       [](SpecialMoveTabTest& t) { ASSERT_TRUE(t.DragSlots(kContent, 0, 1)); }, {1, 0, -1, -1}, false},
      {"a drag onto an empty slot moves the move",
       [](SpecialMoveTabTest& t) { ASSERT_TRUE(t.DragSlots(kContent, 1, 3)); }, {0, -1, -1, 1}, false},
      {"a slotted move released elsewhere leaves its slot",
       [](SpecialMoveTabTest& t) { ASSERT_TRUE(t.DragSlotAway(kContent, 0)); }, {-1, 1, -1, -1}, false},
      {"a list move dropped on a filled slot replaces it",
       [](SpecialMoveTabTest& t) { t.DragFromList(t.Content(), t.Id(2), t.SlotCenter(kContent, 1)); },
       {0, 2, -1, -1}, false},
      {"a list move released elsewhere changes nothing",
       [](SpecialMoveTabTest& t) { t.DragFromList(t.Content(), t.Id(2), {540, 1800}); }, {0, 1, -1, -1}, false},
      {"a selected slot takes a list move dropped on another slot there",
       [](SpecialMoveTabTest& t) {
         // Slot 3 is selected but the drop is on slot 2, and the place of the drop decides: the
         // move lands in 2, slot 3 stays empty and the selection ends.
         ASSERT_TRUE(t.Tap(t.Slot(3)));
         t.DragFromList(t.Content(), t.Id(2), t.SlotCenter(kContent, 2));
       },
       {0, 1, 2, -1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At this level slots 0 to 3 are all open, so no case is stopped by a lock.
    BuildAt(24);
    Equip(0, 0);
    Equip(1, 1);
    Content().UpdateEquipmentIcon();
    c.act(*this);
    Run(0.5);
    // Ids are looked up after the action from the state still in use, because each case builds its
    // own.
    std::vector<int32_t> want;
    for (int item : c.slots) want.push_back(id(*this, item));
    EXPECT_EQ(Slots(), want);
    // Only the case that moves the selection to another empty slot expects one to remain.
    EXPECT_EQ(Content().SelectEquipIcon() != nullptr, c.selected);
    EXPECT_FALSE(Content().IsHandleSelect()) << "every drag ends with the release";
    EXPECT_EQ(Content().HandleItemIcon(), nullptr);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Content().EquipIcon(i)->IsEquip(), want[static_cast<size_t>(i)] != 0) << "slot " << i << " shows it";
    // Run by hand so that every case gets a new state and screen. The SetUp after the last case
    // pairs with the TearDown the test framework runs itself. A failed assertion inside act leaves
    // only that function, so this reset is still reached.
    TearDown();
    SetUp();
  }
}

TEST_F(SpecialMoveTabTest, TheExchangeChoiceReplacesTheTappedSlotOrCancelsOnTheDarkPanel) {
  // Level 0 opens a single slot. With that one filled, equipping another move has no free place
  // and must ask which to replace.
  BuildAt(0);
  Equip(0, 0);
  Content().UpdateEquipmentIcon();
  SpecialMoveStatusData& waiting = *Moves().GetItem(Id(1));
  Content().OpenEquipDialog(&waiting);
  Run(0.5);
  MainGame::UI::SpecialMoveStatusDialog& dialog = *Content().SpecialMoveStatusDialog();
  ASSERT_TRUE(dialog.IsOpen());
  // Stands for the dialog's equip button. With no free slot it changes nothing yet and only starts
  // the choice.
  Content().SetEquipment(&waiting);
  Run(0.5);
  EXPECT_TRUE(Content().IsSelectRemove()) << "the only open slot is full";
  EXPECT_FALSE(dialog.GetGameObject().ActiveSelf()) << "the dialog closes for the choice";
  EXPECT_TRUE(Content().BlackPanel()->GetGameObject().ActiveSelf());
  EXPECT_EQ(notice_->ShownType(), NoticeType::SelectExchangeSpecialMove);
  // A later sibling is drawn on top, which keeps the slots visible and tappable while the panel
  // darkens the rest.
  EXPECT_GT(Content().EquipPanel()->SiblingIndex(), Content().BlackPanel()->GetGameObject().SiblingIndex())
      << "the slots are lifted above the dark panel";

  ASSERT_TRUE(Tap("Hud/HeroStatus/Contents/SpecialMoveContent/BlackPanel"));
  EXPECT_FALSE(Content().IsSelectRemove());
  EXPECT_FALSE(Content().BlackPanel()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Slots(), (std::vector<int32_t>{Id(0), 0, 0, 0})) << "cancelled without change";
  // The slot panel has to be back under the tab itself once the choice ends, whatever was done to
  // lift it.
  EXPECT_EQ(Content().EquipPanel()->Parent(), &Content().GetGameObject());

  // Started again, this time with the dialog already closed, so the choice does not depend on an
  // open dialog.
  Content().SetEquipment(&waiting);
  Run(0.2);
  ASSERT_TRUE(Content().IsSelectRemove());
  ASSERT_TRUE(Tap(Slot(0)));
  EXPECT_EQ(Slots(), (std::vector<int32_t>{Id(1), 0, 0, 0}));
  EXPECT_FALSE(Content().IsSelectRemove());
}

TEST_F(SpecialMoveTabTest, AMoveRunningInTheBattleStaysInItsSlotButMayMove) {
  BuildAt(24);
  Equip(0, 0);
  Content().UpdateEquipmentIcon();
  // Added after the move is in its slot, so from here on the tab treats it as in use.
  running_.insert(Id(0));
  const std::vector<int32_t> kept{Id(0), 0, 0, 0};

  ASSERT_TRUE(DragSlotAway(kContent, 0));
  EXPECT_EQ(Slots(), kept) << "dragged out";
  EXPECT_EQ(notice_->ShownType(), NoticeType::SpecialMoveCantRemove);
  EXPECT_TRUE(Content().EquipIcon(0)->ItemIconObject()->ActiveSelf()) << "the slot shows it again";
  notice_->CloseDialog();

  // Equipping a move that already sits in a slot is a request to take it off, so it meets the same
  // refusal as dragging it out.
  Content().SetEquipment(Moves().GetItem(Id(0)));
  EXPECT_EQ(Slots(), kept) << "the equip button";
  EXPECT_EQ(notice_->ShownType(), NoticeType::SpecialMoveCantRemove);
  notice_->CloseDialog();

  // Move 1 is not running. The refusal comes from the move it would push out, so the rule looks at
  // the slot's present content, not only at the move being dragged.
  DragFromList(Content(), Id(1), SlotCenter(kContent, 0));
  Run(0.3);
  EXPECT_EQ(Slots(), kept) << "replaced from the list";
  EXPECT_EQ(notice_->ShownType(), NoticeType::SpecialMoveCantRemove);

  // The move stays equipped throughout, which is why a change of slot passes where the three
  // attempts above were refused.
  ASSERT_TRUE(DragSlots(kContent, 0, 2));
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 0, Id(0), 0})) << "moving it to another slot is allowed";
}

TEST_F(SpecialMoveTabTest, SlotsOpenWithTheSmashLevelAndLockedOnesTellTheirLevel) {
  // Level 5 is one short of the second slot, so a single smash level further down is enough to
  // open it.
  BuildAt(5);
  ASSERT_EQ(Moves().PossibleEquipCount(), 1);
  EXPECT_FALSE(Content().EquipIcon(0)->IsLock());
  for (int i = 1; i < UISpecialMoveContent::SlotCount; ++i) EXPECT_TRUE(Content().EquipIcon(i)->IsLock()) << i;

  ASSERT_TRUE(Tap(Slot(2)));
  EXPECT_EQ(notice_->ShownType(), NoticeType::SpecialMoveSlot);
  // The notice must name the level of the tapped slot: 12 for the slot at index 2.
  EXPECT_NE(notice_->Text()->Text().find("12"), std::string::npos) << notice_->Text()->Text();
  EXPECT_EQ(Content().SelectEquipIcon(), nullptr);
  // Slot 1 is locked and slot 0 is open but not under the pointer, so a move that landed in either
  // would show in the comparison.
  DragFromList(Content(), Id(0), SlotCenter(kContent, 1));
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 0, 0, 0})) << "a locked slot takes no drop";

  // Enough copies for the next smash level.
  for (const auto& m : Moves().SpecialMoveStatusDataList()) Moves().AddItem(m->Id(), 100000);
  // The all-level-up comes first: the smash level rises on what levelling the moves yields, and
  // the button tapped next uses it.
  Content().OnClickAllLevelUpButton();
  ASSERT_TRUE(Tap("Hud/HeroStatus/Contents/SpecialMoveContent/ItemPointLevelUpButton"));
  ASSERT_EQ(Moves().ItemPointLevel(), 6);
  SelectEquipSpecialMoveItemIcon& second = *Content().SpecialMoveIcon(1);
  // Tap has already run half a second, so the opening animation must last longer than that.
  EXPECT_TRUE(second.IsAnimation()) << "the opening plays";
  // Long enough for the animation to end. The lock and the badge are checked in the state it
  // leaves behind.
  Run(3);
  EXPECT_FALSE(second.IsLock());
  EXPECT_TRUE(second.GetNoticeIcon()->GetGameObject().ActiveSelf()) << "opened, never filled";
  // Level 6 opens just the second slot, as the third waits for 12.
  EXPECT_TRUE(Content().EquipIcon(2)->IsLock());
}

TEST_F(SpecialMoveTabTest, ASlotOpensWhileTheTabIsClosed) {
  BuildAt(5);
  // Shows another tab, so everything that follows reaches the special move tab while it is not on
  // screen.
  manager_->OpenContent(DialogType::Weapon);
  for (const auto& m : Moves().SpecialMoveStatusDataList()) Moves().AddItem(m->Id(), 100000);
  std::vector<LevelUpItemStatusController::LevelUpData> levels;
  std::vector<LevelUpItemStatusController::ExchangeData> exchanges;
  // The same two steps as the buttons, called on the controller, since the buttons cannot be
  // tapped while the tab is hidden.
  Moves().AllLevelUp(levels, exchanges);
  int64_t last = 0, request = 0;
  ASSERT_TRUE(Moves().ItemPointLevelUp(last, request));
  // The lock is already gone before the tab is opened again, so the hidden tab must keep up with
  // the level.
  EXPECT_FALSE(Content().EquipIcon(1)->IsLock());
  OpenTab(DialogType::SpecialMove);
  EXPECT_TRUE(Content().EquipIcon(1)->GetNoticeIcon()->GetGameObject().ActiveSelf());
}

TEST_F(SpecialMoveTabTest, ASlotShowsTheCoolTimeAndClosingTheTabEndsADrag) {
  BuildAt(24);
  Equip(0, 0);
  Content().UpdateEquipmentIcon();
  SelectEquipSpecialMoveItemIcon& slot = *Content().SpecialMoveIcon(0);
  // The label sits in a holder object, and it is the holder that is switched on for a filled slot
  // and off for an empty one.
  ASSERT_TRUE(slot.CoolTimeText()->GetGameObject().Parent()->ActiveSelf());
  EXPECT_NE(slot.CoolTimeText()->Text().find(ScriptLocalization::Common::Second()), std::string::npos);
  EXPECT_FALSE(Content().SpecialMoveIcon(1)->CoolTimeText()->GetGameObject().Parent()->ActiveSelf());

  GameObject* cell = Cell(Content(), Id(1));
  ASSERT_NE(cell, nullptr);
  // The press is made by hand instead of with DragFromList, because the tab has to close while the
  // pointer is still down.
  platform::engine::Input::PointerPress(Center(*cell));
  Run(0.3);
  ASSERT_TRUE(Content().IsHandleSelect());
  ItemIcon* handle = Content().HandleItemIcon();
  ASSERT_NE(handle, nullptr);
  EXPECT_FLOAT_EQ(handle->GetGameObject().GetTransform().LocalScale().x, UISpecialMoveContent::IconScale);
  manager_->OpenContent(DialogType::Weapon);
  // The release comes after the tab has closed and must find no drag to finish, so the slots stay
  // as they were.
  platform::engine::Input::PointerRelease(Center(*cell));
  Run(0.3);
  EXPECT_FALSE(Content().IsHandleSelect());
  EXPECT_EQ(Content().HandleItemIcon(), nullptr);
  EXPECT_EQ(Slots(), (std::vector<int32_t>{Id(0), 0, 0, 0}));
}

}  // namespace
}  // namespace slot_tab_test
