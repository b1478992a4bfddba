// The guardian dialog from the item dialog pool: the unowned look, the equip button's
// three captions with the sortie label, the figure's rig loads (an overtaken one
// dropped, the same rig not asked for twice), the sub slots locked in detail mode and
// openable in its tab, the attack interval, and the orb counter following the orbs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ColorDefine.h"
#include "platform/assets/Assets.h"
#include "platform/rig/RigBuilder.h"
#include "platform/rig/Skeleton.h"
#include "screens/hero/status/StatusDialogFixture.h"
#include "shell/CommonButton.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/GuardianSlotButton.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/SkillRequest.h"

namespace status_test {
namespace {

using namespace Orvane;
namespace Common = ScriptLocalization::Common;
using RigPtr = GuardianStatusDialog::RigPtr;

// Replaces the dialog's rig loading with a loader that only records each request, so a test
// decides when a load is answered and in which order. Only the paging test answers any; in the
// others the figure's rig stays pending. `asked` and `pending` grow together, so index i means the
// same request in both.
class GuardianStatusDialogTest : public StatusDialogTest {
 protected:
  // The rig builder is installed before a test body runs, so it is in place by the time Rig or a
  // dialog needs a rig.
  void SetUp() override {
    StatusDialogTest::SetUp();
    platform::rig::InstallRigBuilder();
  }
  // The loader has to be set before the first opening, or that opening's request would not be
  // recorded. The lambda captures the fixture itself, so it must not outlive the test.
  PlayerDataManager& MakeWithLoader() {
    PlayerDataManager& p = Make();
    Template()->SetRigLoader([this](const std::string& file, std::function<void(RigPtr)> done) {
      asked.push_back(file);
      // The callback is stored, not called: the dialog goes on waiting until Deliver runs it.
      pending.emplace_back(file, std::move(done));
    });
    return p;
  }
  // manager->OpenDialog shows this very instance when it is free, so tests can take a reference to
  // it before anything is open.
  GuardianStatusDialog* Template() const { return manager->GuardianTemplate(); }
  GuardianStatusController& Guardians() { return player->GetGuardianStatusController(); }
  // Dereferences the lookup directly, so the id must be one the controller knows. The guardian
  // need not be owned.
  GuardianStatusData& Guardian(int id) { return *Guardians().GetData(id); }
  ItemStatusData& Orbs() { return *player->GetItemStatusController().GetItemStatusData(ItemType::GuardianOrb); }
  // Loads at once, without the recording loader. The name serves as folder and as file prefix:
  // BattleGuardian_0002 becomes BattleGuardian_0002/BattleGuardian_0002_RigData.asset. An asset of
  // another type gives a null pointer, because the cast fails.
  static RigPtr Rig(const std::string& file) {
    return std::dynamic_pointer_cast<platform::rig::RigDataAsset>(platform::assets::AssetLoader::Instance().LoadNow(
        "Assets/AssetBundle/BattleUnitRig/" + file + "/" + file + "_RigData.asset", platform::assets::AssetType::Any));
  }
  // Answers the load asked for at `index`.
  void Deliver(size_t index) {
    // The entry is copied out and stays in the list, so the indexes of later requests do not shift
    // and the callback stays valid even if it asks for another load. An index never asked for
    // throws.
    auto [file, done] = pending.at(index);
    done(Rig(file));
  }

  std::vector<std::string> asked;
  std::vector<std::pair<std::string, std::function<void(RigPtr)>>> pending;
};

TEST_F(GuardianStatusDialogTest, AnUnownedGuardianShowsBlackWithoutLevelOrLevelUp) {
  PlayerDataManager& p = MakeWithLoader();
  GuardianStatusData& g = Guardian(600001);
  // The looks below depend on this guardian being unowned, so the test stops here if a fresh
  // player already has it.
  ASSERT_FALSE(g.Has());
  manager->OpenDialog(g);
  Settle();
  GuardianStatusDialog& d = *Template();
  ASSERT_TRUE(d.GetGameObject().ActiveSelf());
  EXPECT_EQ(d.StatusData(), &g);
  EXPECT_FALSE(d.ButtonParent()->ActiveSelf()) << "detail mode";
  EXPECT_TRUE(d.BlackCoverImage()->ActiveSelf());
  EXPECT_FALSE(d.LevelText()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(d.LevelUpButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(d.OrbParent()->ActiveSelf()) << "the orb counter stays";
  EXPECT_EQ(d.EquipButton()->StatusIndex(), GuardianStatusDialog::EquipNotOwnedLook);
  EXPECT_FALSE(d.EquipButton()->IsEnable());
  // Black with full alpha: the figure is darkened to a silhouette, not made transparent.
  EXPECT_EQ(d.Figure()->GetColor(), (platform::engine::Color{0, 0, 0, 1}));
  (void)p;
}

// One dialog is led through the captions by changing what is equipped: main slot empty, main slot
// taken by another guardian, then the main guardian itself. The order matters, since the first
// caption needs an empty main slot.
TEST_F(GuardianStatusDialogTest, TheEquipButtonSaysSortieEquipmentOrRemove) {
  MakeWithLoader();
  Guardians().AddItem(600001, 1);
  Guardians().AddItem(600002, 1);
  GuardianStatusDialog& d = *Template();
  d.OpenEquipDialog(&Guardian(600002), true, true, nullptr);
  Settle();
  EXPECT_EQ(d.EquipButton()->ButtonText()->Text(), Common::Sortie()) << "no main guardian yet";
  EXPECT_EQ(d.EquipButton()->StatusIndex(), GuardianStatusDialog::EquipPossibleLook);
  EXPECT_FALSE(d.EquipText()->GetGameObject().ActiveSelf());
  // The dialog still shows 600002 while 600001 takes slot 0. The caption is read right after, with
  // no reopening and no Settle, so the change of equipment itself must redraw the button.
  ASSERT_TRUE(Guardians().AddEquipmentId(600001, 0));
  EXPECT_EQ(d.EquipButton()->ButtonText()->Text(), Common::Equipment()) << "the main slot is taken";
  d.OpenEquipDialog(&Guardian(600001), true, true, nullptr);
  EXPECT_EQ(d.EquipButton()->ButtonText()->Text(), Common::Remove());
  EXPECT_EQ(d.EquipButton()->StatusIndex(), GuardianStatusDialog::EquipRemoveLook);
  EXPECT_TRUE(d.EquipText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(d.EquipText()->Text(), Common::SortieNow());
  // A sub slot for the second one: the main guardian's first, opened by a limit break.
  Guardians().AddItem(600001, 1);
  // The copy added above is the second of 600001, which makes one limit break, enough for slot 0.
  // The slot has to be open before 600002 can be placed in it.
  Guardian(600001).OpenSlot(0);
  // Index 0 put a guardian in the main slot; -1 names no particular slot and here ends in the open
  // sub slot. That is why the label becomes EquipmentNow and not SortieNow.
  ASSERT_TRUE(Guardians().AddEquipmentId(600002, -1));
  d.OpenEquipDialog(&Guardian(600002), true, true, nullptr);
  EXPECT_EQ(d.EquipText()->Text(), Common::EquipmentNow());
}

TEST_F(GuardianStatusDialogTest, PagingFastEndsOnTheLastGuardiansFigure) {
  MakeWithLoader();
  GuardianStatusDialog& d = *Template();
  // Nothing answers this load, so the loading icon stays on and the figure stays hidden for the
  // two checks that follow.
  d.OpenEquipDialog(&Guardian(600002), false, true, nullptr);
  EXPECT_TRUE(d.LoadingIcon()->ActiveSelf());
  EXPECT_FALSE(d.Figure()->GetGameObject().ActiveSelf());
  d.OpenEquipDialog(&Guardian(600003), true, false, nullptr);
  // Fixes the indexes used by Deliver: 0 is the rig of 600002, 1 that of 600003.
  ASSERT_EQ(asked, (std::vector<std::string>{"BattleGuardian_0002", "BattleGuardian_0003"}));
  // The later guardian's rig lands first; the earlier one's, arriving late, is dropped.
  Deliver(1);
  // This answer belongs to a guardian no longer shown. If the dialog took whatever arrives last,
  // the figure would end up with BattleGuardian_0002.
  Deliver(0);
  EXPECT_EQ(d.FigureRigName(), "BattleGuardian_0003");
  EXPECT_FALSE(d.LoadingIcon()->ActiveSelf());
  EXPECT_TRUE(d.Figure()->GetGameObject().ActiveSelf());
  ASSERT_NE(d.Figure()->SkeletonDataAsset(), nullptr);
  // Compares addresses, not contents: the figure must not hold the very object the asset loader
  // hands out.
  EXPECT_NE(d.Figure()->SkeletonDataAsset(), Rig("BattleGuardian_0003")) << "the figure owns a copy";
  // The same guardian again: its rig is on the figure, nothing is loaded.
  d.OpenEquipDialog(&Guardian(600003), true, false, nullptr);
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(GuardianStatusDialogTest, SubSlotsOpenOnlyFromTheTab) {
  MakeWithLoader();
  GuardianStatusData& g = Guardian(600001);
  Guardians().AddItem(600001, 2);  // one limit break: the first slot may open
  ASSERT_EQ(g.LimitBreak(), 1);
  GuardianStatusDialog& d = *Template();
  manager->OpenDialog(g);
  Settle();
  ASSERT_TRUE(d.IsSlotOpenLock());
  // The reference is kept across the closing and the second opening, so both modes are checked on
  // the same button.
  GuardianSlotButton& first = *d.SlotButton(0);
  EXPECT_FALSE(first.Button()->IsEnable()) << "detail mode: locked, not tappable";
  // The closing is settled first, so that the tab opening starts from a closed dialog and not from
  // one still animating.
  d.CloseDialog();
  Settle();

  d.OpenEquipDialog(&g, false, true, nullptr);
  Settle();
  EXPECT_TRUE(first.Button()->IsEnable());
  EXPECT_FALSE(d.SlotButton(1)->Button()->IsEnable()) << "three limit breaks needed";
  // Taps through the button's own handler instead of calling OpenSlot, so the path from the tap to
  // the stored slot list is covered too.
  first.Button()->OnClick();
  Settle();
  Settle();
  EXPECT_EQ(g.OpenSlotIndexList(), std::vector<int32_t>{0});
  EXPECT_FALSE(first.Button()->IsEnable()) << "opened";
}

// The interval is one divided by the speed, cut to three decimals and without trailing zeros: 1 /
// 0.8 gives 1.25, 1 / 3 gives 0.333, and 1 / 1 gives "1", not "1.000".
TEST_F(GuardianStatusDialogTest, TheAttackIntervalHasUpToThreeDecimals) {
  struct Case {
    float speed;
    const char* text;
  };
  for (const Case& c : {Case{0.8f, "1.25"}, Case{1.0f, "1"}, Case{3.0f, "0.333"}, Case{0.3f, "3.333"}, Case{2.0f, "0.5"}})
    EXPECT_EQ(GuardianStatusDialog::AttackIntervalText(c.speed), c.text) << c.speed;
}

TEST_F(GuardianStatusDialogTest, TheOrbCounterFollowsOrbGainsWhileOpen) {
  MakeWithLoader();
  GuardianStatusData& g = Guardian(600001);
  Guardians().AddItem(600001, 1);
  // Starts from zero orbs so that the level-up is surely unaffordable, whatever a new player is
  // given.
  Orbs().Set(0);
  GuardianStatusDialog& d = *Template();
  d.OpenEquipDialog(&g, false, true, nullptr);
  Settle();
  ASSERT_TRUE(d.LevelUpButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(d.LevelUpButton()->StatusIndex(), 1);
  EXPECT_TRUE(d.LevelUpButton()->IsEnable()) << "the tab answers an unaffordable tap";
  EXPECT_EQ(d.LevelUpButton()->ButtonText()->Color(), ColorDefine::Red);
  // The gain is taken from the guardian's own figure, so the test does not depend on a fixed
  // price. From 0 orbs it is enough to turn the look from 1 to 0. No Settle or reopening follows,
  // so the gain itself must redraw counter and button.
  Orbs().Add(static_cast<double>(g.Orb()) + 5, PaymentType::Free);
  EXPECT_EQ(d.GuardianOrbText()->Text(), Orbs().QuantityText());
  EXPECT_EQ(d.LevelUpButton()->StatusIndex(), 0);
  EXPECT_EQ(d.LevelUpButton()->ButtonText()->Color(), (platform::engine::Color{1, 1, 1, 1}));
}

TEST_F(GuardianStatusDialogTest, EachSkillShowsItsConditionsTickedWhileTheyHold) {
  MakeWithLoader();
  Guardians().AddItem(600001, 2);
  Guardians().AddItem(600002, 1);
  GuardianStatusData& g = Guardian(600001);
  ASSERT_EQ(g.SkillContentList().size(), 2u);
  GuardianStatusDialog& d = *Template();
  // Collects the active rows only, since a view may keep hidden ones. It is called anew for each
  // check, so no row pointer is carried over from one opening to the next.
  auto shownRows = [&](int i) {
    std::vector<SkillRequestContent*> rows;
    for (SkillRequestContent* row : d.SkillRequestView(i)->SkillRequestContentList())
      if (row->GetGameObject().ActiveSelf()) rows.push_back(row);
    return rows;
  };
  d.OpenEquipDialog(&g, false, true, nullptr);
  Settle();
  EXPECT_FALSE(d.SkillRequestView(0)->GetGameObject().ActiveSelf()) << "the first skill asks for nothing";
  ASSERT_TRUE(d.SkillRequestView(1)->GetGameObject().ActiveSelf());
  ASSERT_EQ(shownRows(1).size(), 1u);
  EXPECT_FALSE(shownRows(1)[0]->AchieveCheckImage()->GetGameObject().ActiveSelf()) << "the two guardians are not set";
  EXPECT_FALSE(shownRows(1)[0]->GetSkillText()->Text().empty());
  // The guardian has two skills, at views 0 and 1, so the views from 2 up must be hidden.
  for (int i = 2; i < GuardianStatusDialog::SkillCount; ++i)
    EXPECT_FALSE(d.SkillRequestView(i)->GetGameObject().ActiveSelf()) << "no skill " << i;

  // Both in sub slots under another main guardian: the condition holds at the next opening.
  Guardians().AddItem(600003, 4);
  // Four copies make three limit breaks, which opens the second sub slot as well as the first. Two
  // are needed, one for each guardian in the condition.
  Guardian(600003).OpenSlot(0);
  Guardian(600003).OpenSlot(1);
  // The main guardian goes in first, because the two placed with -1 go into its sub slots.
  ASSERT_TRUE(Guardians().AddEquipmentId(600003, 0));
  ASSERT_TRUE(Guardians().AddEquipmentId(600001, -1));
  ASSERT_TRUE(Guardians().AddEquipmentId(600002, -1));
  // Checks the data before the dialog, so a failure further down points to the drawing of the tick
  // and not to the condition.
  ASSERT_TRUE(g.SkillContentList()[1]->IsContentValidity());
  d.OpenEquipDialog(&g, false, true, nullptr);
  Settle();
  ASSERT_EQ(shownRows(1).size(), 1u);
  EXPECT_TRUE(shownRows(1)[0]->AchieveCheckImage()->GetGameObject().ActiveSelf());
  EXPECT_EQ(shownRows(1)[0]->CheckBoxImage()->GetColor(), SkillRequestContent::AchieveColor);
}

}  // namespace
}  // namespace status_test
