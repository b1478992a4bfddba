// The skill detail popups over a real game state: rows of a category, the none text,
// display-only comrades beside tappable items, the equipped mark, the automatically fired
// moves, and popups stacked over the item dialogs they open, the queue hearing of the close
// of the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SkillFixture.h"
#include "platform/engine/Application.h"
#include "platform/ui/TestDriver.h"
#include "screens/comrade/ComradeDialogs.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/SkillDetailDialogManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "ui/channels/ChannelFixture.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"

namespace {

using namespace Orvane;
using View = SkillDetailButton::View;

// Opens skill detail popups through their manager on a fixture's player and canvas, and checks
// what the rows show and how popups and item dialogs stack. An open request goes to the popup
// manager, which shows a dialog of button rows; a tap on an enabled button goes on to the item
// dialog manager. The two managers are siblings on one canvas, so their sibling order decides
// which is on top. Counters fed by the open and close actions stand in for the queue, and steps
// between actions let dialogs finish opening and closing.
class SkillDetailPopupTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    // The item dialog manager comes first because the popup manager is handed a pointer to it in
    // Initialize.
    items = platform::engine::GameObject::Create("ItemStatusDialogManager", canvas)->AddComponent<ItemStatusDialogManager>();
    items->Initialize(*player);
    items->SetTaskDialogOpenAction([this] { ++itemOpens; });
    popups = platform::engine::GameObject::Create("SkillDetailDialogManager", canvas)->AddComponent<SkillDetailDialogManager>();
    popups->Initialize(player.get(), items);
    // Item dialogs and popups count their opens apart, so a test can tell a tap that opened an
    // item dialog from a request for a popup.
    popups->SetTaskDialogOpenAction([this] { ++opens; });
    popups->SetTaskDialogCloseAction([this] { ++closes; });
  }
  void Grant(int32_t id) { ASSERT_TRUE(player->AddItem(id, Utility::IntegerEx(1), PaymentType::Free)) << id; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Calls OnClick directly, without a raycast, so it reaches a button even when it is covered or
  // disabled. The 40 frames give the dialog time to open.
  void Click(CommonButton* b) {
    b->OnClick();
    Frames(40);
  }
  // Sizes are enough to check the layout against GetAdjustList, for example 4 and 3 for seven
  // elements; they say nothing about which element is where.
  static std::vector<size_t> RowSizes(const SkillDetailDialog& d) {
    std::vector<size_t> sizes;
    for (const auto& row : d.ShownRows()) sizes.push_back(row.size());
    return sizes;
  }

  ItemStatusDialogManager* items = nullptr;
  SkillDetailDialogManager* popups = nullptr;
  int opens = 0, closes = 0, itemOpens = 0;
};

TEST_F(SkillDetailPopupTest, ACategoryListsItsMovesInRowsAndAnEmptyOneShowsTheNoneText) {
  const auto& moves = player->GetSpecialMoveStatusController().SpecialMoveStatusDataList();
  bool sawNone = false;
  for (int c = 0; c <= 5; ++c) {
    const auto category = static_cast<SpecialMoveCategory>(c);
    // A move goes in once for each listed category that matches, so a move with several categories
    // counts in the popup of each of them.
    std::vector<int> matching;
    for (const auto& m : moves)
      for (SpecialMoveCategory k : m->CategoryList())
        if (k == category) matching.push_back(m->Id());
    popups->OpenDialog(category);
    Frames(2);
    SkillDetailDialog* d = popups->TopDialog();
    ASSERT_NE(d, nullptr);
    std::vector<size_t> expected;
    // The expected sizes come from the same split the popup's rows must follow. An empty list
    // gives no rows, which is the case where the none text must show.
    for (const auto& row : SkillDetailDialog::GetAdjustList(matching)) expected.push_back(row.size());
    EXPECT_EQ(RowSizes(*d), expected) << "category " << c;
    EXPECT_EQ(d->IsNoneText(), matching.empty()) << "category " << c;
    sawNone = sawNone || matching.empty();
    for (const auto& row : d->ShownRows())
      for (SkillDetailButton* b : row) {
        EXPECT_EQ(b->ShownView(), View::LevelUpItem);
        EXPECT_NE(b->ItemStatusData(), nullptr) << "moves are tappable";
      }
    // Each popup is closed and given time to finish before the next request. Six requests thus
    // need one copy; a request made while a popup is open gets a second copy instead.
    d->CloseDialog();
    Frames(40);
  }
  EXPECT_TRUE(sawNone) << "some category has no move";
  EXPECT_EQ(popups->DialogList().size(), 1u) << "a closed copy is reused";
}

TEST_F(SkillDetailPopupTest, KnowledgeComradesAreDisplayOnlyWhileAnItemsIconOpensItsDialogOnTop) {
  popups->OpenDialog(KnowledgeType::Fire);
  Frames(2);
  SkillDetailDialog* knowledge = popups->TopDialog();
  ASSERT_NE(knowledge, nullptr);
  EXPECT_TRUE(knowledge->IsKnowledgeBlock());
  ASSERT_FALSE(knowledge->ShownRows().empty());
  for (const auto& row : knowledge->ShownRows())
    for (SkillDetailButton* b : row) {
      EXPECT_EQ(b->ShownView(), View::Comrade);
      EXPECT_FALSE(b->IsEnable());
      // The click is made although the button is disabled, to show that OnClick itself does
      // nothing for a comrade.
      Click(b);
    }
  EXPECT_EQ(itemOpens, 0) << "comrades open nothing";
  knowledge->CloseDialog();
  Frames(40);
  EXPECT_EQ(closes, 1);

  Grant(600001);
  popups->OpenDialog(600001);
  Frames(2);
  SkillDetailDialog* first = popups->TopDialog();
  // Fatal, because the next line takes the first button of the first row without a check.
  ASSERT_EQ(RowSizes(*first), std::vector<size_t>{1});
  SkillDetailButton* icon = first->ShownRows()[0][0];
  EXPECT_EQ(icon->ShownView(), View::Guardian);
  EXPECT_FALSE(first->IsKnowledgeBlock());
  Click(icon);
  EXPECT_TRUE(items->IsOpenDialog());
  // Among siblings the later one is drawn on top, so the item dialog manager must have moved past
  // the popup it was opened from.
  EXPECT_GT(items->GetGameObject().SiblingIndex(), first->GetGameObject().SiblingIndex()) << "the dialog is on top";

  // A link inside that dialog: a second copy above everything.
  popups->OpenDialog(SpecialMoveCategory::Fire);
  Frames(2);
  SkillDetailDialog* second = popups->TopDialog();
  ASSERT_NE(second, first);
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());
  EXPECT_GT(second->GetGameObject().SiblingIndex(), items->GetGameObject().SiblingIndex());
  // Counts the knowledge popup, the item popup and this category popup. The close count works
  // differently: it rises when the last open popup goes, so it stays at 1 until the first one
  // closes too.
  EXPECT_EQ(opens, 3) << "every request tells the queue";
  second->CloseDialog();
  Frames(40);
  EXPECT_EQ(closes, 1) << "one popup is still open";
  // The dialog the second was opened from is on top again: the first popup, opened before
  // it, stays under it.
  EXPECT_EQ(platform::ui::TestDriver().WhyUnreachable("Canvas/ItemStatusDialogManager/GuardianStatusDialog/Window/CloseButton"),
            "");
  first->CloseDialog();
  Frames(40);
  EXPECT_EQ(closes, 2);
}

TEST_F(SkillDetailPopupTest, AnEquippedMoveShowsItsMarkAndAWeaponNever) {
  Grant(400001);
  SpecialMoveStatusController& moves = player->GetSpecialMoveStatusController();
  ASSERT_TRUE(moves.AddEquipmentId(400001, 0));
  // The cast picks the overload for moves; the plain number used for the weapon below goes through
  // the one for item ids.
  popups->OpenDialog(static_cast<SpecialMoveType>(400001));
  Frames(2);
  SkillDetailDialog* d = popups->TopDialog();
  ASSERT_EQ(RowSizes(*d), std::vector<size_t>{1});
  // flag1 carries the equipped state from the data to the icon. It is checked apart from the text,
  // so a failure shows which of the two is wrong.
  EXPECT_TRUE(d->GetData(moves.GetData(400001)).flag1);
  ReinforceLevelUpItemIcon* icon = d->ShownRows()[0][0]->LevelUpItemIcon();
  ASSERT_NE(icon->EquipmentText(), nullptr);
  EXPECT_TRUE(icon->EquipmentText()->GetGameObject().ActiveInHierarchy());
  d->CloseDialog();
  Frames(40);

  Grant(100001);
  popups->OpenDialog(100001);
  Frames(2);
  // The popup closed above can serve again here, so a mark left on from the move would show up as
  // a failure.
  d = popups->TopDialog();
  ASSERT_EQ(RowSizes(*d), std::vector<size_t>{1});
  EXPECT_FALSE(d->GetData(player->GetItemStatusData(100001)).flag1);
  EXPECT_FALSE(d->ShownRows()[0][0]->LevelUpItemIcon()->EquipmentText()->GetGameObject().ActiveInHierarchy());
}

// Skill lines that fire moves by themselves, held by two owners of one skill source.
class SkillDetailAutoMoveTest : public SkillDetailPopupTest {
 protected:
  // Call it after the owners have their lines, since the calculation runs here. The source keeps
  // both owners and both are equipped, so the lines of each count.
  void AddSource() {
    MainSkillManager& skills = player->GetMainSkillManager();
    SkillManager& source = skills.NewSkillManager();
    source.SetSkillData({&ownerA, &ownerB});
    source.AddSkillEquip(ownerA.Id());
    source.AddSkillEquip(ownerB.Id());
    skills.StartCalculation();
    skills.SkillUpdate();
  }
  skill_test::Owner ownerA{9101}, ownerB{9102};
};

TEST_F(SkillDetailAutoMoveTest, EachMoveOnceByIdInRowsWithTheEquippedMark) {
  ownerA.Add(102007, 1);  // cool-time invocation of 400007
  ownerA.Add(106007, 1);  // comrade-attack invocation of the same move
  ownerB.Add(102007, 2);  // and again from the other owner
  ownerB.Add(102002, 3);  // 400002, listed after 400007 but shown first
  ownerB.Add(1005, 1);    // legend random invocation: every legend move
  AddSource();
  Grant(400007);
  SpecialMoveStatusController& moves = player->GetSpecialMoveStatusController();
  ASSERT_TRUE(moves.AddEquipmentId(400007, 0));

  std::vector<int32_t> expected = {400002, 400007};
  // The two moves already in the list are skipped, so a legend among them is not expected twice.
  // 400007 is named by three lines and must still appear once.
  for (const auto& m : moves.SpecialMoveStatusDataList())
    if (m->Rarity() == RarityType::Legend && m->Id() != 400002 && m->Id() != 400007) expected.push_back(m->Id());
  std::sort(expected.begin(), expected.end());
  ASSERT_GT(expected.size(), 2u) << "some legend move joins through the random invocation";

  popups->OpenDialogSkillSpecialMove();
  Frames(2);
  SkillDetailDialog* d = popups->TopDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->IsNoneText());
  std::vector<size_t> layout;
  for (const auto& row : SkillDetailDialog::GetAdjustList(expected)) layout.push_back(row.size());
  EXPECT_EQ(RowSizes(*d), layout);
  std::vector<int32_t> shown;
  for (const auto& row : d->ShownRows())
    for (SkillDetailButton* b : row) {
      ASSERT_NE(b->ItemStatusData(), nullptr);
      const int32_t id = b->ItemStatusData()->Id();
      shown.push_back(id);
      EXPECT_EQ(b->ShownView(), View::LevelUpItem) << id;
      EXPECT_TRUE(b->IsEnable()) << id << ": a move of the controller is tappable";
      const auto* mark = b->LevelUpItemIcon()->EquipmentText();
      ASSERT_NE(mark, nullptr);
      // The mark must follow the equipped move alone: being fired by a skill line does not count
      // as equipped.
      EXPECT_EQ(mark->GetGameObject().ActiveInHierarchy(), id == 400007) << id;
    }
  EXPECT_EQ(shown, expected);

  // A tap opens the move's dialog.
  Click(d->ShownRows()[0][0]);
  EXPECT_EQ(itemOpens, 1);
  EXPECT_TRUE(items->IsOpenDialog());
}

TEST_F(SkillDetailAutoMoveTest, NoFiringSkillShowsTheNoneText) {
  // Both owners are equipped but hold no lines, so the calculation runs and yields no move, unlike
  // a test where no source exists.
  AddSource();
  popups->OpenDialogSkillSpecialMove();
  Frames(2);
  SkillDetailDialog* d = popups->TopDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->ShownRows().empty());
  EXPECT_TRUE(d->IsNoneText());
}

}  // namespace
