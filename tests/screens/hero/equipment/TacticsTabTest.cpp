// The tactics tab where it differs from the special move tab: removal at any time, a
// drag that leaves the dialog open, the background that only deselects, the page
// buttons to the nearest tactics by id, the exchange notice and the locked slots'
// strategy levels, the dialog's level-up after every all-level-up.
#include <algorithm>
#include <vector>

#include "screens/hero/equipment/SlotTabFixture.h"
#include "screens/hero/equipment/UITacticsContent.h"
#include "screens/hero/status/TacticsStatusDialog.h"
#include "shell/CommonButton.h"
#include "state/characters/TacticsStatusController.h"
#include "store/groups/ItemGroups.h"
#include "ui/widgets/GaugeAnimation.h"

namespace slot_tab_test {
namespace {

using Orvane::MainGame::UIHeroStatus::UITacticsContent;
using Orvane::MainGame::UI::TacticsStatusDialog;
using NoticeType = NoticeDialog::NoticeDialogType;

const std::string kContent = "TacticsContent";

class TacticsTabTest : public SlotTabTest {
 public:
  void BuildAt(int strategyLevel) {
    // Saved before Build for the state opened there to read. Level 28 gives the four slots used
    // here, and level 0 gives one.
    Data::DataStore::Tactics::SaveStrategyLevel(strategyLevel);
    Build();
    // Three owned tactics are enough: two to fill slots and one to tap, drag or level beside them.
    for (size_t i = 0; i < 3; ++i) Tactics().AddItem(Id(i), 1);
    OpenTab(DialogType::Tactics);
  }
  UITacticsContent& Content() const { return *manager_->TacticsContent(); }
  TacticsStatusController& Tactics() const { return player_->GetTacticsStatusController(); }
  TacticsStatusDialog& Dialog() const { return *Content().TacticsStatusDialog(); }
  int32_t Id(size_t index) const { return Tactics().TacticsStatusDataList().at(index)->Id(); }
  // Slot contents as four ids, with 0 for an empty slot and any index from 4 on ignored.
  std::vector<int32_t> Slots() const {
    std::vector<int32_t> ids(4, 0);
    for (const auto& [index, tactics] : Tactics().EquipmentTacticsDataDictionary())
      if (index < 4) ids[static_cast<size_t>(index)] = tactics->Id();
    return ids;
  }
};

TEST_F(TacticsTabTest, ATacticsLeavesItsSlotAnyTimeAndADragLeavesTheDialogOpen) {
  BuildAt(28);
  ASSERT_TRUE(Tactics().AddEquipmentId(Id(0), 0));
  ASSERT_TRUE(Tactics().AddEquipmentId(Id(1), 1));
  Content().UpdateEquipmentIcon();

  // No notice or check stands in the way here, in contrast to a special move that is running in
  // the battle.
  ASSERT_TRUE(DragSlotAway(kContent, 0));
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, Id(1), 0, 0})) << "released outside a slot, it leaves";
  ASSERT_TRUE(DragSlots(kContent, 1, 3));
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 0, 0, Id(1)}));

  // With no slot selected, a tap on a list item opens its dialog instead of filling a slot.
  ASSERT_TRUE(Tap(CellPath(kContent, Content(), Id(2))));
  ASSERT_TRUE(Dialog().IsOpen());
  ASSERT_EQ(Dialog().StatusData(), Tactics().GetTacticsStatusData(Id(2)));
  GameObject* cell = Cell(Content(), Id(0));
  ASSERT_NE(cell, nullptr);
  // The drag is written out instead of using DragFromList, because the dialog has to be checked
  // between the long press and the release.
  platform::engine::Input::PointerPress(Center(*cell));
  Run(0.3);
  ASSERT_TRUE(Content().IsHandleSelect());
  EXPECT_TRUE(Dialog().GetGameObject().ActiveSelf()) << "the drag leaves the dialog open";
  const Vector2 from = Center(*cell), to = SlotCenter(kContent, 2);
  for (int i = 1; i <= 6; ++i) {
    platform::engine::Input::SetPointer(from + (to - from) * (static_cast<float>(i) / 6), true);
    Step();
  }
  platform::engine::Input::PointerRelease(to);
  Run(0.3);
  // Tactics 0, taken out of its slot at the start, comes back from the list into slot 2, and the
  // one in slot 3 is untouched.
  EXPECT_EQ(Slots(), (std::vector<int32_t>{0, 0, Id(0), Id(1)}));

  // The background with no slot selected leaves the dialog open; with one it deselects.
  Content().FrameButton()->OnClick().Emit();
  EXPECT_TRUE(Dialog().IsOpen());
  // Slot 0 is empty by now, so the tap selects it and gives the second press of the background
  // something to clear.
  ASSERT_TRUE(Tap(SlotPath(kContent, 0)));
  ASSERT_NE(Content().SelectEquipIcon(), nullptr);
  Content().FrameButton()->OnClick().Emit();
  EXPECT_EQ(Content().SelectEquipIcon(), nullptr);
  EXPECT_TRUE(Dialog().IsOpen());
}

TEST_F(TacticsTabTest, ThePageButtonsStepToTheNearestTacticsById) {
  BuildAt(28);
  std::vector<int32_t> ids;
  for (const auto& t : Tactics().TacticsStatusDataList()) ids.push_back(t->Id());
  // The page buttons go by id, so the expected order is sorted here and does not rely on the order
  // of the controller's list.
  std::sort(ids.begin(), ids.end());
  ASSERT_GE(ids.size(), 2u);

  Content().OpenEquipDialog(Tactics().GetTacticsStatusData(ids.front()));
  Run(0.5);
  EXPECT_FALSE(Dialog().LeftButton()->GetGameObject().ActiveSelf()) << "the smallest id";
  EXPECT_TRUE(Dialog().RightButton()->GetGameObject().ActiveSelf());
  // True steps to the next larger id and false to the next smaller.
  Content().GotoNeighbour(true);
  EXPECT_EQ(Dialog().StatusData()->Id(), ids[1]);
  Content().GotoNeighbour(false);
  EXPECT_EQ(Dialog().StatusData()->Id(), ids[0]);

  // Opened over a dialog that is already showing, and both buttons must be right at once, without
  // running any frames.
  Content().OpenEquipDialog(Tactics().GetTacticsStatusData(ids.back()));
  EXPECT_TRUE(Dialog().LeftButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Dialog().RightButton()->GetGameObject().ActiveSelf()) << "the largest id";
  Content().GotoNeighbour(true);
  EXPECT_EQ(Dialog().StatusData()->Id(), ids.back()) << "no step past the last";

  // Over a gap in the ids a step lands on the next one that exists.
  TacticsStatusData& from = *Tactics().GetTacticsStatusData(ids[0]);
  // The id directly after the smallest. With ids 3 and 7 this is 4, which no tactics has, and the
  // step must give 7. If the second id is 4 there is no gap, and the lookup below is skipped.
  const int32_t gap = ids[0] + 1;
  EXPECT_EQ(Content().NeighbourTactics(from, true)->Id(), ids[1]);
  if (ids[1] != gap) {
    EXPECT_EQ(Tactics().GetTacticsStatusData(gap), nullptr);
  }
}

TEST_F(TacticsTabTest, LockedSlotsTellTheirStrategyLevelAndFullSlotsStartTheExchange) {
  BuildAt(0);
  ASSERT_EQ(Tactics().PossibleEquipCount(), 1);
  ASSERT_TRUE(Tap(SlotPath(kContent, 3)));
  EXPECT_EQ(notice_->ShownType(), NoticeType::TacticsSlot);
  // Slot index 3 is the last of the four and opens at strategy level 28, the level the other tests
  // build at.
  EXPECT_NE(notice_->Text()->Text().find("28"), std::string::npos) << notice_->Text()->Text();

  ASSERT_TRUE(Tactics().AddEquipmentId(Id(0), 0));
  Content().UpdateEquipmentIcon();
  Content().OpenEquipDialog(Tactics().GetTacticsStatusData(Id(1)));
  Run(0.5);
  // The single open slot is taken by tactics 0, so equipping tactics 1 cannot finish and the
  // player has to choose what to replace.
  Content().SetEquipment(Tactics().GetTacticsStatusData(Id(1)));
  Run(0.5);
  ASSERT_TRUE(Content().IsSelectRemove());
  EXPECT_EQ(notice_->ShownType(), NoticeType::SelectExchangeTactics);
  ASSERT_TRUE(Tap("Hud/HeroStatus/Contents/TacticsContent/BlackPanel"));
  // Tactics 0 keeps its slot and tactics 1 is not equipped.
  EXPECT_EQ(Slots(), (std::vector<int32_t>{Id(0), 0, 0, 0})) << "the dark panel cancels";
}

TEST_F(TacticsTabTest, AnOpenDialogPlaysItsLevelUpAfterEveryAllLevelUp) {
  BuildAt(28);
  GaugeAnimation& gauge = *Dialog().GetGaugeAnimation();
  // Copies for another tactics only: the shown one does not level, its dialog plays anyway.
  Tactics().AddItem(Id(1), 1000);
  Content().OpenEquipDialog(Tactics().GetTacticsStatusData(Id(0)));
  Run(0.5);
  ASSERT_TRUE(Dialog().IsOpen());
  const int32_t shownLevel = Dialog().StatusData()->Level();
  // Kept as a baseline, since opening the dialog may already have played the gauge. The checks
  // below count only what each all-level-up adds.
  const int played = gauge.PlayCount();
  Content().OnClickAllLevelUpButton();
  // Proves that the all-level-up really did something, so the unchanged level of the shown tactics
  // is not just the result of an idle call.
  EXPECT_GT(Tactics().GetTacticsStatusData(Id(1))->Level(), 1);
  EXPECT_EQ(Dialog().StatusData()->Level(), shownLevel);
  EXPECT_EQ(gauge.PlayCount(), played + 1);

  // Nothing to level: the open dialog still plays.
  Content().OnClickAllLevelUpButton();
  EXPECT_EQ(gauge.PlayCount(), played + 2);

  // A closed dialog ignores it.
  Dialog().CloseDialog();
  Run(0.5);
  // Must hold before the last step, or the unchanged play count would say nothing about a closed
  // dialog.
  ASSERT_FALSE(Dialog().GetGameObject().ActiveInHierarchy());
  // Gives the all-level-up real work again, so the gauge stays still because the dialog is closed
  // and not because nothing could level.
  Tactics().AddItem(Id(2), 1000);
  Content().OnClickAllLevelUpButton();
  EXPECT_EQ(gauge.PlayCount(), played + 2);
}

}  // namespace
}  // namespace slot_tab_test
