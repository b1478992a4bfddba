// The tactics dialog: the chain that stops at the first failing skill, the locks of a
// tactic not owned, the set/remove button's looks and texts, the page buttons of tab
// mode and the redraw when the equipped tactics change.
#include <gtest/gtest.h>

#include <memory>

#include "screens/hero/status/StatusDialogFixture.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/characters/SkillContent.h"
#include "state/player/PlayerDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/icons/TacticsSkillPanel.h"

namespace status_test {
namespace {

using namespace Orvane;
namespace Common = ScriptLocalization::Common;

// A skill's request that holds or fails as the test says.
class SwitchContent : public SkillContent {
 public:
  // The answer is fixed at construction, so a test that wants other answers installs new contents
  // through SetRequests instead of changing these.
  SwitchContent(const SkillData* line, bool holds) : SkillContent(line, 0), holds_(holds) {}
  bool IsContentValidity() const override { return holds_; }

 private:
  bool holds_;
};

// Gives each skill line of the tactic its own SwitchContent. The answer is picked by the line's
// SkillNumber and not by its place in the list, and at() throws for a number outside 0 to 3. An
// open dialog needs a StatusUpdate after this.
void SetRequests(TacticsStatusData& tactics, std::array<bool, 4> holds) {
  ISkillParent::ContentList list;
  for (const auto& line : tactics.TacticsSkillDataList())
    list.push_back(std::make_shared<SwitchContent>(line.get(), holds.at(static_cast<size_t>(line->SkillNumber()))));
  tactics.SetSkillContent(std::move(list));
}

using TacticsStatusDialogTest = StatusDialogTest;

TEST_F(TacticsStatusDialogTest, TheChainStopsAtTheFirstFailingSkill) {
  PlayerDataManager& p = Make();
  // A tactic with its four skills, 0 to 3: a packaged row of three with a fourth line added.
  const TacticsStatusData& packaged = *p.GetTacticsStatusController().TacticsStatusDataList()[0];
  // A copy, so the row added below does not reach the packaged tactic. The cast to a reference
  // throws std::bad_cast if the master data is of another type.
  Data::TacticsStatusMasterData master =
      dynamic_cast<const Data::TacticsStatusMasterData&>(packaged.MasterData());
  ASSERT_EQ(master.h.size(), 3u);
  ASSERT_FALSE(master.g.empty());
  Data::TacticsSkillMasterData last = master.h.back();
  last.a = 3;
  master.h.push_back(last);
  master.g.push_back(master.g.back());
  // Built by the test and not part of the controller's list. The dialog is handed its address and
  // reads it again on StatusUpdate, so the tactic must outlive the closing at the end of the test.
  TacticsStatusData tactics(master, Data::TacticsStatusSaveData(), nullptr);
  ASSERT_EQ(tactics.TacticsSkillDataList().size(), 4u);
  Own(tactics, tactics.MaxLevel());
  SetRequests(tactics, {true, false, true, true});
  // Skills 2 and 3 hold when asked alone, so their inactive look further down can only come from
  // the failure of skill 1 before them.
  ASSERT_TRUE(tactics.IsValidity(2) && tactics.IsValidity(3)) << "their own requests hold";

  TacticsStatusDialog& d = *manager->GetDialog<TacticsStatusDialog>();
  d.OpenDialog(&tactics, nullptr);
  Settle();
  // Requests of true, false, true, true become true, false, false, false: skill 0 holds, skill 1
  // fails and ends the chain, and 2 and 3 drop out with it.
  const bool inEffect[] = {true, false, false, false};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(TacticsStatusDialog::InEffect(tactics, n), inEffect[n]);
    EXPECT_EQ(d.RequestActiveObject(n)->ActiveSelf(), inEffect[n]);
    EXPECT_EQ(d.RequestInactiveObject(n)->ActiveSelf(), !inEffect[n]);
    EXPECT_FALSE(d.RequestLockIcon(n)->GetGameObject().ActiveSelf()) << "every skill open at the highest level";
    EXPECT_EQ(d.SkillPanel(n)->StarCover()->GetGameObject().ActiveSelf(), !inEffect[n]);
  }
  EXPECT_FALSE(d.ButtonParent()->ActiveSelf());
  EXPECT_FALSE(d.LeftButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(d.RightButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(d.LevelText()->Text(), Common::MAX());

  // Every request holding: the whole chain is in effect.
  SetRequests(tactics, {true, true, true, true});
  d.StatusUpdate();
  for (int n = 0; n < 4; ++n) EXPECT_TRUE(d.RequestActiveObject(n)->ActiveSelf()) << n;
  d.CloseDialog();
  Settle();
}

TEST_F(TacticsStatusDialogTest, ATacticNotOwnedShowsTheLocksAndCannotBeSet) {
  PlayerDataManager& p = Make();
  TacticsStatusController& controller = p.GetTacticsStatusController();
  TacticsStatusData& unowned = *controller.TacticsStatusDataList()[1];
  ASSERT_FALSE(unowned.Has());
  manager->OpenDialog(unowned);
  Settle();
  // OpenDialog is not asked for the instance here, so it is looked up among the open ones. front()
  // needs at least one of them.
  TacticsStatusDialog& d = *Active<TacticsStatusDialog>().front();
  int locked = 0;
  for (int n = 0; n < 4; ++n) {
    // A lock is due only where the open level is above 0; a skill with open level 0 shows none
    // even on a tactic not owned.
    const bool expected = unowned.GetTacticsRequestOpenLevel(n) > 0;
    locked += expected;
    EXPECT_EQ(d.RequestLockIcon(n)->GetGameObject().ActiveSelf(), expected) << n;
    EXPECT_FALSE(d.RequestActiveObject(n)->ActiveSelf()) << "nothing is in effect unowned";
  }
  // Without this the loop would also pass on a tactic that has no locks to show.
  EXPECT_GT(locked, 0);
  EXPECT_TRUE(d.BlackCoverImage()->ActiveSelf());
  EXPECT_FALSE(d.LevelText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(d.EquipButton()->StatusIndex(), TacticsStatusDialog::EquipNotOwnedLook);
  EXPECT_FALSE(d.EquipButton()->IsEnable());
  EXPECT_EQ(d.EquipButton()->ButtonText()->Text(), Common::Set());
}

TEST_F(TacticsStatusDialogTest, TabModeShowsThePagesAsToldAndTheSetButtonFollowsTheEquipment) {
  PlayerDataManager& p = Make();
  TacticsStatusController& controller = p.GetTacticsStatusController();
  TacticsStatusData& tactics = *controller.TacticsStatusDataList()[0];
  Own(tactics, 1);
  for (const auto& other : controller.EquipmentTacticsDataList()) controller.RemoveEquipmentId(other->Id());

  TacticsStatusDialog* d = manager->GetDialog<TacticsStatusDialog>();
  ASSERT_NE(d, nullptr);
  int lefts = 0, rights = 0, equips = 0, closed = 0;
  d->SetCallback(nullptr, [&] { ++equips; }, [&] { ++lefts; }, [&] { ++rights; });
  // The two flags are the left and right pages: true, false shows the left button alone. The last
  // action runs on closing.
  d->OpenEquipDialog(&tactics, true, false, [&] { ++closed; });
  Settle();
  EXPECT_TRUE(d->ButtonParent()->ActiveSelf());
  EXPECT_TRUE(d->LeftButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(d->RightButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(d->EquipText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(d->EquipButton()->StatusIndex(), TacticsStatusDialog::EquipSetLook);
  EXPECT_EQ(d->EquipButton()->ButtonText()->Text(), Common::Set());
  EXPECT_TRUE(d->EquipButton()->IsEnable());
  // OnClick is called directly, so no pointer or layout takes part. The equip callback only counts
  // and leaves the equipment as it was.
  d->LeftButton()->OnClick();
  d->EquipButton()->OnClick();
  Run(0.5);
  EXPECT_EQ(lefts, 1);
  EXPECT_EQ(equips, 1);

  // The manager's subscription redraws the open dialog.
  ASSERT_TRUE(controller.AddEquipmentId(tactics.Id(), 0));
  // Nothing steps or calls StatusUpdate after AddEquipmentId, so the redraw has to happen inside
  // that call.
  EXPECT_TRUE(d->EquipText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(d->EquipButton()->StatusIndex(), TacticsStatusDialog::EquipRemoveLook);
  EXPECT_EQ(d->EquipButton()->ButtonText()->Text(), Common::Remove());
  EXPECT_TRUE(d->EquipButton()->IsEnable()) << "an owned tactic can be removed";

  d->CloseDialog();
  Settle();
  // closed counts this dialog's own close action, while closes counts the manager's report; one
  // closing raises both once.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(d->StatusData(), nullptr);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace status_test
