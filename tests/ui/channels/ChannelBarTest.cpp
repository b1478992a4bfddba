// The channel bar over a real game state, pressed through the finger: an unselected
// button opens its channel at its animation's select point, the selected one goes
// home with nothing selected, the sub-status button toggles, locked buttons tell their
// conditions and unlock on the first that holds; forced changes never toggle, hiding
// and showing restores the channel.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "store/master/MainGameDefine.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using Orvane::ChannelButton;
using Orvane::ChannelButtonManager;
using Orvane::ChannelType;
using Orvane::ReleaseContentDefine;

// Builds a bar on the fixture's canvas and player, presses it through the test driver and records
// each announced change in events as channel and two values. Tests clear events before the step
// they examine, so an exact comparison also catches a change announced twice.
class ChannelBar : public channel_test::ChannelFixture {
 protected:
  void Build(bool unlocked) {
    // Raised before Initialize so that the bar finds the release conditions already met.
    if (unlocked) player->MissionData().SetMissionNumber(1000);
    bar = ChannelButtonManager::Create(canvas, notice);
    bar->Initialize(*player);
    // Connected after Initialize, so events starts without anything announced during setup.
    bar->OnChangeChannel().Connect([this](ChannelType t, int v1, int v2) { events.emplace_back(t, v1, v2); });
    Step();
  }
  static std::string Name(ChannelType t) { return std::string("ChannelButton") + Orvane::ChannelTypeName(t); }
  // A tap, then frames until the button's animation is back at rest.
  void Press(const std::string& name) {
    ASSERT_TRUE(driver.Tap(name)) << name;
    // Long enough for the button's animation to finish. Tests that check the state straight after
    // a tap call the driver themselves.
    Run(0.6);
  }
  // Lists the selected bar buttons in bar order. The sub-status button is not one of them, so an
  // open sub-status channel gives an empty list, just as home does.
  std::vector<ChannelType> Selected() const {
    std::vector<ChannelType> out;
    for (ChannelType t : ChannelButtonManager::BarChannels)
      if (bar->Button(t)->IsSelect()) out.push_back(t);
    return out;
  }
  ChannelButtonManager* bar = nullptr;
  std::vector<std::tuple<ChannelType, int, int>> events;
};

TEST_F(ChannelBar, PressesOpenToggleAndSwitchChannels) {
  Build(true);
  ASSERT_EQ(bar->CurrentChannelType(), ChannelType::LevelUpStatus);
  ASSERT_FALSE(bar->Button(ChannelType::HeroStatus)->IsLock());
  struct Case {
    std::string press;
    ChannelType channel;
    std::vector<ChannelType> selected;
  };
  // The rows form one sequence, each starting from the channel the row before left open. Dungeon
  // pressed twice therefore goes Dungeon, then LevelUpStatus; the sub-status button opens from
  // Shop and goes home on its next press. Reordering the rows changes the expected results.
  const std::vector<Case> cases = {
      {Name(ChannelType::HeroStatus), ChannelType::HeroStatus, {ChannelType::HeroStatus}},
      {Name(ChannelType::Dungeon), ChannelType::Dungeon, {ChannelType::Dungeon}},
      {Name(ChannelType::Dungeon), ChannelType::LevelUpStatus, {}},
      {"HeroSubStatusButton", ChannelType::HeroSubStatus, {}},
      {Name(ChannelType::Shop), ChannelType::Shop, {ChannelType::Shop}},
      {"HeroSubStatusButton", ChannelType::HeroSubStatus, {}},
      {"HeroSubStatusButton", ChannelType::LevelUpStatus, {}},
  };
  for (const Case& c : cases) {
    events.clear();
    Press(c.press);
    EXPECT_EQ(bar->CurrentChannelType(), c.channel) << c.press;
    EXPECT_EQ(Selected(), c.selected) << c.press;
    // One announcement per press, also when a press leaves one channel for another or goes home. A
    // plain press carries -1 for both values.
    ASSERT_EQ(events.size(), 1u) << c.press;
    EXPECT_EQ(events[0], std::make_tuple(c.channel, -1, -1));
  }
  // The select animation ends in its resting state with the arrow shown.
  Press(Name(ChannelType::HeroStatus));
  ChannelButton* hero = bar->Button(ChannelType::HeroStatus);
  EXPECT_TRUE(hero->ButtonAnimator()->GetCurrentAnimatorStateInfo(0).IsName(ChannelButton::ChannelButtonUpStayAnimationState));
  EXPECT_TRUE(hero->ArrowIcon()->ActiveSelf());
  EXPECT_EQ(hero->TopImage()->Sprite(), "Channel/TopOn");
  // Pressing the open channel's button goes home at once, without the click sound's animation.
  events.clear();
  // Tapped without Press, so the checks below see the bar before any animation time has passed.
  ASSERT_TRUE(driver.Tap(Name(ChannelType::HeroStatus)));
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::LevelUpStatus);
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(hero->ArrowIcon()->ActiveSelf());
  Run(0.6);
  EXPECT_TRUE(hero->ButtonAnimator()->GetCurrentAnimatorStateInfo(0).IsName(ChannelButton::StayAnimationState));
  // Still one after the animation has run: its end announces nothing more.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ChannelBar, LockedButtonsTellTheirConditionsAndUnlockOnTheFirstThatHolds) {
  Build(false);
  ChannelButton* comrade = bar->Button(ChannelType::ComradeStatus);
  ChannelButton* other = bar->Button(ChannelType::Other);
  ASSERT_TRUE(comrade->IsLock());
  ASSERT_TRUE(other->IsLock());
  EXPECT_FALSE(comrade->IsEnable());
  EXPECT_EQ(comrade->TopImage()->GetColor().r, ChannelButton::LockColor.r);
  EXPECT_FALSE(comrade->Badge()->IsLit());
  using Orvane::MainGame::MainGameDefine;
  EXPECT_EQ(comrade->LockText(), MainGameDefine::GetReleaseText(ReleaseContentDefine::ComradeContent(), true, false))
      << "only the comrade condition, though costumes and guardians unlock it too";
  // With two conditions to tell, the texts are joined by a line break, training first and lab
  // second.
  EXPECT_EQ(other->LockText(), MainGameDefine::GetReleaseText(ReleaseContentDefine::TrainingContent, true, false) +
                                   "\n" + MainGameDefine::GetReleaseText(ReleaseContentDefine::LabContent, true, false));

  // The tap reaches the lock, which shows the toast; the channel stays.
  const auto tap = driver.Tap("Canvas/ChannelButtonManager/" + Name(ChannelType::ComradeStatus) + "/LockButton");
  ASSERT_TRUE(tap) << tap.reason;
  EXPECT_EQ(notice->ShownType(), Orvane::NoticeDialog::NoticeDialogType::LockContent);
  EXPECT_EQ(notice->Text()->Text(), comrade->LockText());
  // Leaves time for a delayed channel change to show before checking that none came.
  Run(0.6);
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::LevelUpStatus);
  EXPECT_TRUE(events.empty());

  // The comrade mission comes first: that alone unlocks the button.
  const auto& condition = ReleaseContentDefine::ComradeContent();
  // The steps below use the value as a mission number, which is right only for this type of
  // condition.
  ASSERT_EQ(condition.Type, Orvane::ReleaseRequestType::MissionProgress);
  // The mission number has to exceed the value. With a value of 20, for example, 20 keeps the
  // button locked and 21 unlocks it.
  ClearMissionsTo(static_cast<int>(condition.Value));
  EXPECT_TRUE(comrade->IsLock()) << "the mission test is strict";
  ClearMissionsTo(static_cast<int>(condition.Value) + 1);
  EXPECT_FALSE(comrade->IsLock());
  EXPECT_TRUE(comrade->IsEnable());
  EXPECT_FALSE(comrade->LockButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(comrade->TopImage()->GetColor().r, 1);
  // The buttons unlock separately: this mission meets neither of the other button's two
  // conditions.
  EXPECT_TRUE(other->IsLock());
  Press(Name(ChannelType::ComradeStatus));
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::ComradeStatus);
}

TEST_F(ChannelBar, ForcedChangesNeverToggleAndHideThenShowRestoresTheChannel) {
  Build(true);
  bar->ForceChangeChannel(ChannelType::Dungeon, 2, 5);
  EXPECT_EQ(Selected(), std::vector<ChannelType>{ChannelType::Dungeon});
  events.clear();
  // The channel is already open. A press would go home, but a forced change keeps it selected and
  // announces the new values, here 1 and -1.
  bar->ForceChangeChannel(ChannelType::Dungeon, 1, -1);
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::Dungeon);
  EXPECT_EQ(Selected(), std::vector<ChannelType>{ChannelType::Dungeon});
  EXPECT_EQ(events, (std::vector<std::tuple<ChannelType, int, int>>{{ChannelType::Dungeon, 1, -1}}));
  EXPECT_EQ(bar->LastType(), ChannelType::Dungeon);

  // A type without a button selects none and is still announced.
  events.clear();
  bar->ForceChangeChannel(ChannelType::HeroSubStatus);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(events.size(), 1u);
  // Returns to the channel that was open before the forced change, here from HeroSubStatus to
  // Dungeon.
  bar->ForceBackChangeChannel();
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::Dungeon);

  events.clear();
  // Hiding remembers the open channel and moves the bar to home, which is announced.
  bar->SetActiveChannelButton(false);
  EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::LevelUpStatus);
  // A second hide must do nothing. If it remembered the current channel again, it would store home
  // and the show below could not bring Dungeon back.
  bar->SetActiveChannelButton(false);
  bar->SetActiveChannelButton(true);
  EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::Dungeon);
  EXPECT_EQ(Selected(), std::vector<ChannelType>{ChannelType::Dungeon});
  bar->SetActiveChannelButton(true);  // already shown: nothing
  // Two events for four calls: the first hide and the first show. The repeated ones are silent,
  // and the restored channel comes with -1 for both values.
  EXPECT_EQ(events, (std::vector<std::tuple<ChannelType, int, int>>{{ChannelType::LevelUpStatus, -1, -1},
                                                                    {ChannelType::Dungeon, -1, -1}}));

  // Initialize ends at home whatever was current.
  bar->Initialize(*player);
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::LevelUpStatus);
  bar->ForceChangeChannel(ChannelType::LevelUpStatus);
  bar->Initialize(*player);
  EXPECT_EQ(bar->CurrentChannelType(), ChannelType::LevelUpStatus);

  EXPECT_EQ(bar->GetButton(ChannelType::HeroSubStatus), &bar->HeroSubStatusButton()->GetGameObject());
  EXPECT_EQ(bar->GetButton(ChannelType::Shop), &bar->Button(ChannelType::Shop)->GetGameObject());
  // Home has no button of its own, so the lookup gives null and callers have to allow for that.
  EXPECT_EQ(bar->GetButton(ChannelType::LevelUpStatus), nullptr);
}

}  // namespace
