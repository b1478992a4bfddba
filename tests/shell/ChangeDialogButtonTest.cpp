// Channel tabs over a real game state: a locked tab hidden or showing its lock until
// the content unlocks, the lock's tap telling the condition, the badge, and the
// selection colours with and without a running colour animator.
#include <gtest/gtest.h>

#include "store/master/MainGameDefine.h"
#include "platform/engine/GameObject.h"
#include "shell/ChangeDialogButton.h"
#include "shell/NoticeDialog.h"
#include "state/player/StateFixture.h"

namespace {

using Orvane::ChangeDialogButton;
using Orvane::NoticeDialog;
using Orvane::ReleaseRequestType;
using platform::engine::GameObject;

// Every test starts with a fresh game state holding an opened player, a notice dialog and an
// unconfigured tab, both under one HUD object. The tests configure the tab themselves through
// Initialize, because the lock mode and the condition differ from case to case.
class Tab : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    Open();
    // The player starts at stage 5, so a condition of 10 begins unmet while a condition of 5 is
    // met from the outset.
    player->StageData().SetMaxStageId(5);
    GameObject* hud = GameObject::Create("Hud");
    notice = NoticeDialog::Create(hud);
    tab = ChangeDialogButton::Create("Tab", hud, notice);
    Step();
  }
  // The maximum is stored before the event is raised. The event carries no stage number, so
  // whatever answers it has to read the stored value, and the reverse order would show it the old
  // stage.
  void ReachStage(int id) {
    player->StageData().SetMaxStageId(id);
    player->StageData().OnStageClear.Invoke();
  }
  // Reads the object's own active flag, so the answer does not depend on whether a parent is
  // switched off.
  bool Shown(const platform::engine::Component* c) const { return c->GetGameObject().ActiveSelf(); }
  NoticeDialog* notice = nullptr;
  ChangeDialogButton* tab = nullptr;
};

TEST_F(Tab, AHiddenTabAppearsWhenItsContentUnlocks) {
  // With false as the last argument an unmet condition hides the whole tab instead of locking it.
  // That is why IsLock is false here although IsEnable is false too.
  tab->Initialize(*player, ReleaseRequestType::StageProgress, 10, false);
  EXPECT_FALSE(tab->IsActive());
  EXPECT_FALSE(Shown(tab));
  EXPECT_FALSE(tab->IsLock());
  EXPECT_FALSE(tab->IsEnable());
  EXPECT_TRUE(tab->Badge()->IsLock()) << "an inactive tab shows no badge";
  // The limit is inclusive: clearing stage 9 against a condition of 10 changes nothing, and
  // reaching exactly 10 shows the tab.
  ReachStage(9);
  EXPECT_FALSE(Shown(tab));
  ReachStage(10);
  EXPECT_TRUE(Shown(tab));
  EXPECT_TRUE(tab->IsEnable());
  EXPECT_FALSE(tab->Badge()->IsLock());
}

TEST_F(Tab, ALockedTabTellsItsConditionAndUnlocksLater) {
  // With true as the last argument the tab stays visible and its lock button takes the place of
  // its text. The unlock below swaps the two back.
  tab->Initialize(*player, ReleaseRequestType::StageProgress, 10, true);
  EXPECT_TRUE(Shown(tab));
  EXPECT_TRUE(tab->IsLock());
  EXPECT_FALSE(tab->IsEnable());
  EXPECT_TRUE(Shown(tab->LockButton()));
  EXPECT_FALSE(Shown(tab->ButtonText()));
  EXPECT_TRUE(tab->Badge()->IsLock());

  // The click signal is emitted directly, without a hit test, so this covers only what the lock
  // does once it is tapped.
  tab->LockButton()->OnClick().Emit();
  EXPECT_EQ(notice->ShownType(), NoticeDialog::NoticeDialogType::LockContent);
  EXPECT_EQ(notice->Text()->Text(),
            Orvane::MainGame::MainGameDefine::GetReleaseText(ReleaseRequestType::StageProgress, 10, true, false));
  // The comparison above would also hold if both texts were empty, so this makes sure the player
  // is really told something.
  EXPECT_FALSE(notice->Text()->Text().empty());

  ReachStage(10);
  EXPECT_FALSE(tab->IsLock());
  EXPECT_TRUE(tab->IsEnable());
  EXPECT_FALSE(Shown(tab->LockButton()));
  EXPECT_TRUE(Shown(tab->ButtonText()));
  EXPECT_FALSE(tab->Badge()->IsLock());
}

TEST_F(Tab, ContentAlreadyUnlockedAndThePlainTabNeedNoCallback) {
  tab->Initialize(*player, ReleaseRequestType::StageProgress, 5, true);
  EXPECT_FALSE(tab->IsLock());
  EXPECT_TRUE(tab->IsEnable());
  auto* other = ChangeDialogButton::Create("Other", GameObject::Create("Bar"), notice);
  // The lock is set first so that the Initialize without arguments has something to clear.
  other->SetLock(true);
  other->Initialize();
  EXPECT_FALSE(other->IsLock());
  EXPECT_TRUE(other->IsEnable());
  // The tab is gone before its content unlocks: the unlock reaches nothing.
  auto* gone = ChangeDialogButton::Create("Gone", GameObject::Create("Bar2"), notice);
  gone->Initialize(*player, ReleaseRequestType::StageProgress, 30, true);
  // The condition of 30 is still unmet at stage 5, so the tab is waiting when it is destroyed. No
  // expectation follows: the test asks only that raising the event afterwards runs through.
  platform::engine::DestroyImmediate(&gone->GetGameObject());
  ReachStage(30);
}

TEST_F(Tab, SelectionColoursWithAndWithoutTheColourAnimator) {
  // No running animator: the gradient is set directly.
  tab->ButtonAnimator()->SetEnabled(false);
  tab->SetSelect(true);
  EXPECT_TRUE(tab->IsSelect());
  EXPECT_EQ(tab->Gradation()->ColorTop(), ChangeDialogButton::SelectColor1);
  EXPECT_EQ(tab->Gradation()->ColorBottom(), ChangeDialogButton::SelectColor2);
  // The gradient is checked right after the call, but the text animator needs a frame before its
  // state can be read.
  Step();
  EXPECT_TRUE(tab->TextAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Move"));
  tab->SetSelect(false);
  EXPECT_EQ(tab->Gradation()->ColorTop(), ChangeDialogButton::DefaultColor);
  EXPECT_EQ(tab->Gradation()->ColorBottom(), ChangeDialogButton::DefaultColor);
  Step();
  EXPECT_TRUE(tab->TextAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Stay"));

  // A running animator plays the colour states and leaves the gradient to them.
  tab->ButtonAnimator()->SetEnabled(true);
  // The gradient still holds DefaultColor from the deselection above, so finding it unchanged
  // after this selection shows that SetSelect did not write SelectColor1 itself.
  tab->SetSelect(true);
  Step();
  EXPECT_TRUE(tab->ButtonAnimator()->GetCurrentAnimatorStateInfo(1).IsName("FadeInColor"));
  EXPECT_EQ(tab->Gradation()->ColorTop(), ChangeDialogButton::DefaultColor);
  // Enough time for the fade state to end and hand over to the resting one. The colour states are
  // on animator layer 1, while the text animator is read on layer 0.
  Run(0.3);
  EXPECT_TRUE(tab->ButtonAnimator()->GetCurrentAnimatorStateInfo(1).IsName("SelectColor"));
  tab->SetSelect(false);
  EXPECT_FALSE(tab->IsSelect());
  Step();
  EXPECT_TRUE(tab->ButtonAnimator()->GetCurrentAnimatorStateInfo(1).IsName("FadeOutColor"));
  Run(0.3);
  EXPECT_TRUE(tab->ButtonAnimator()->GetCurrentAnimatorStateInfo(1).IsName("DefaultColor"));
}

TEST_F(Tab, AClickSelectsAndTellsTheBar) {
  int changes = 0;
  // The counter shows that one click calls the callback exactly once, as well as selecting the
  // tab.
  tab->SetColorChange([&changes] { ++changes; });
  tab->OnClick();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(tab->IsSelect());
  Step();
  EXPECT_TRUE(tab->TextAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Move"));
}

}  // namespace
