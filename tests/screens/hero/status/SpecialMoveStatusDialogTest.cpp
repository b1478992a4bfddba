// The special move dialogs: category badges that grow and hide, the refill of an open
// dialog without a second opening, the equip button's looks, the two modes' layouts, and
// the description height of a skill-fired move with and without categories.
#include <gtest/gtest.h>

#include "platform/ui/Widgets.h"
#include "screens/hero/status/SkillSpecialMoveStatusDialog.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "screens/hero/status/StatusDialogFixture.h"
#include "shell/TextEx.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/icons/SpecialMoveCategoryIcon.h"

namespace status_test {
namespace {

using namespace Orvane;
using MainGame::UI::SkillSpecialMoveStatusDialog;
using MainGame::UI::SpecialMoveStatusDialog;
namespace Common = ScriptLocalization::Common;

// Counts the badges on screen, not those in the list: with three in the list and one active the
// result is 1. The list never shrinks in these tests, so its size alone would not show whether
// surplus badges are hidden. Empty handles are skipped.
int ShownBadges(const std::vector<platform::engine::Handle<SpecialMoveCategoryIcon>>& badges) {
  int shown = 0;
  for (const auto& badge : badges)
    if (badge.Get() != nullptr && badge.Get()->GetGameObject().ActiveSelf()) ++shown;
  return shown;
}

using SpecialMoveStatusDialogTest = StatusDialogTest;

TEST_F(SpecialMoveStatusDialogTest, BadgesGrowForManyCategoriesAndHideForFewer) {
  PlayerDataManager& p = Make();
  SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
  SpecialMoveStatusData& move = *moves.SpecialMoveStatusDataList().at(0);
  SpecialMoveStatusDialog& d = *manager->GetDialog<SpecialMoveStatusDialog>();
  ASSERT_EQ(d.CategoryIconList().size(), 1u) << "the scene gives one badge";

  // The granted categories may come on top of the move's own, so the test asks for at least three
  // and takes the real number from CategoryList.
  move.SetSpecialMoveCategoryGrantList(
      {SpecialMoveCategory::CatPad, SpecialMoveCategory::Wisdom, SpecialMoveCategory::Sky});
  ASSERT_GE(move.CategoryList().size(), 3u);
  const size_t many = move.CategoryList().size();
  d.OpenDialog(&move, nullptr);
  Settle();
  EXPECT_EQ(d.CategoryIconList().size(), many);
  EXPECT_EQ(ShownBadges(d.CategoryIconList()), static_cast<int>(many));

  // A later move with fewer categories hides the rest; the list keeps its badges.
  move.SetSpecialMoveCategoryGrantList({});
  SpecialMoveStatusData& other = *moves.SpecialMoveStatusDataList().at(1);
  // The dialog is still open and gets the second move directly. The badges are counted without
  // Settle, so the surplus must be hidden during the refill itself.
  d.OpenDialog(&other, nullptr);
  EXPECT_EQ(d.CategoryIconList().size(), many);
  EXPECT_EQ(ShownBadges(d.CategoryIconList()), static_cast<int>(other.CategoryList().size()));
}

// Two counters are watched: OpenCount on the dialog and `opens`, which the fixture keeps for
// reported openings. Both must stay at 1 while the name and the item change to the second move.
TEST_F(SpecialMoveStatusDialogTest, ReopeningAnOpenDialogRefillsItWithoutASecondOpening) {
  PlayerDataManager& p = Make();
  auto& list = p.GetSpecialMoveStatusController().SpecialMoveStatusDataList();
  SpecialMoveStatusDialog& d = *manager->GetDialog<SpecialMoveStatusDialog>();
  d.OpenDialog(list.at(0).get(), nullptr);
  Settle();
  ASSERT_EQ(d.OpenCount(), 1);
  d.OpenDialog(list.at(1).get(), nullptr);
  Step();
  EXPECT_EQ(d.OpenCount(), 1) << "no second open animation";
  EXPECT_EQ(d.StatusData(), list.at(1).get());
  EXPECT_EQ(d.NameText()->Text(), list.at(1)->Name());
  EXPECT_EQ(opens, 1);
}

TEST_F(SpecialMoveStatusDialogTest, TheEquipButtonFollowsWhatIsEquippedAndOwned) {
  PlayerDataManager& p = Make();
  SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
  SpecialMoveStatusData& owned = *moves.SpecialMoveStatusDataList().at(0);
  SpecialMoveStatusData& unowned = *moves.SpecialMoveStatusDataList().at(1);
  // The highest level is chosen on purpose: being equipped must decide the caption even when the
  // move cannot be levelled further.
  Own(owned, owned.MaxLevel());
  ASSERT_FALSE(unowned.Has());
  ASSERT_TRUE(moves.AddEquipmentId(owned.Id(), 0));

  SpecialMoveStatusDialog& d = *manager->GetDialog<SpecialMoveStatusDialog>();
  d.OpenEquipDialog(&owned, nullptr);
  Settle();
  // The reference is held through all three states, so each check reads what the latest redraw
  // left on the same button.
  SelectStatusButton& equip = *d.EquipButton();
  EXPECT_EQ(equip.ButtonText()->Text(), Common::Remove()) << "equipped, even at the highest level";
  EXPECT_EQ(equip.StatusIndex(), SpecialMoveStatusDialog::EquipRemoveLook);
  EXPECT_TRUE(equip.IsEnable());
  EXPECT_TRUE(d.EquipText()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(d.ButtonParent()->ActiveSelf()) << "tab mode shows the buttons";

  // The dialog is neither reopened nor stepped after this, so the caption can change only through
  // a reaction to the equipment change.
  moves.RemoveEquipmentId(owned.Id());
  EXPECT_EQ(equip.ButtonText()->Text(), Common::Set()) << "the manager's subscription redraws it";
  EXPECT_EQ(equip.StatusIndex(), SpecialMoveStatusDialog::EquipSetLook);

  // Refills the open dialog with a move the player lacks. The look has to change and the button
  // has to be disabled, though it was enabled for the move before.
  d.OpenEquipDialog(&unowned, nullptr);
  EXPECT_EQ(equip.StatusIndex(), SpecialMoveStatusDialog::EquipNotOwnedLook);
  EXPECT_FALSE(equip.IsEnable());
  // Looks just for the seconds label somewhere in the status text; the number itself is not
  // checked.
  EXPECT_NE(d.StatusText()->Text().find(Common::Second()), std::string::npos) << "the cool time in seconds";
}

TEST_F(SpecialMoveStatusDialogTest, DetailAndTabModePlaceTheBodyAndTheButtons) {
  PlayerDataManager& p = Make();
  SpecialMoveStatusData& move = *p.GetSpecialMoveStatusController().SpecialMoveStatusDataList().at(0);
  SpecialMoveStatusDialog& d = *manager->GetDialog<SpecialMoveStatusDialog>();
  // Reads the position afresh at each call, so a later layout change is seen.
  auto bodyY = [&d] { return d.Body()->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y; };
  d.OpenEquipDialog(&move, nullptr);
  // Checked with no Settle after the opening: the body must be in place at once, not moved there
  // by the animation.
  EXPECT_FLOAT_EQ(bodyY(), SpecialMoveStatusDialog::EquipDialogParentPositionY);
  EXPECT_FALSE(d.GetGameObject().FindChild("CloseScreen")->ActiveSelf()) << "the tab stays usable";
  d.CloseDialog();
  // Lets the closing finish, so the manager finds this dialog free when it opens the same move in
  // detail mode.
  Settle();
  manager->OpenDialog(move);
  Settle();
  // Fetched from the active dialogs instead of assuming the manager reuses `d`. If it does, the
  // checks below also prove that tab mode leaves nothing behind: the body returns to 0, the
  // buttons go and the close screen comes back.
  SpecialMoveStatusDialog* detail = Active<SpecialMoveStatusDialog>().at(0);
  EXPECT_FLOAT_EQ(detail->Body()->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y, 0.0f);
  EXPECT_FALSE(detail->ButtonParent()->ActiveSelf());
  EXPECT_TRUE(detail->GetGameObject().FindChild("CloseScreen")->ActiveSelf());
}

TEST_F(SpecialMoveStatusDialogTest, ASkillFiredMoveMovesItsDescriptionByItsCategories) {
  PlayerDataManager& p = Make();
  const auto& skillMoves = p.GetSpecialMoveStatusController().SkillSpecialMoveStatusDataList();
  const SkillSpecialMoveStatusData* with = nullptr;
  const SkillSpecialMoveStatusData* without = nullptr;
  // Takes the first move of each sort. Either pointer can stay null, depending on the packaged
  // data.
  for (const auto& move : skillMoves) {
    if (!move->CategoryList().empty() && with == nullptr) with = move.get();
    if (move->CategoryList().empty() && without == nullptr) without = move.get();
  }
  // Without a move that has categories the whole test is skipped. When only the other sort is
  // missing, just the second half is left out.
  if (with == nullptr) GTEST_SKIP() << "the packaged master has no skill-fired move with categories";
  manager->OpenDialog(*with);
  Settle();
  std::vector<SkillSpecialMoveStatusDialog*> open = Active<SkillSpecialMoveStatusDialog>();
  ASSERT_EQ(open.size(), 1u);
  SkillSpecialMoveStatusDialog& d = *open[0];
  auto descriptionY = [&d] {
    return d.DescriptionText()->GetGameObject().GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y;
  };
  // The description's height depends on whether badges are shown, so the test compares it with the
  // dialog's own constants and not with copied numbers.
  EXPECT_FLOAT_EQ(descriptionY(), SkillSpecialMoveStatusDialog::DescriptionWithCategoriesY);
  EXPECT_EQ(ShownBadges(d.CategoryIconList()), static_cast<int>(with->CategoryList().size()));
  if (without != nullptr) {
    // Refills the same open dialog, so the description has to move from one height to the other
    // and the badges of the earlier move must disappear.
    d.OpenDialog(without, nullptr);
    EXPECT_FLOAT_EQ(descriptionY(), SkillSpecialMoveStatusDialog::DescriptionWithoutCategoriesY);
    EXPECT_EQ(ShownBadges(d.CategoryIconList()), 0);
  }
}

}  // namespace
}  // namespace status_test
