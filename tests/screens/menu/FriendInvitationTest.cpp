// The friend invitation in the game scene against the loopback server: the ladder grants
// the steps the server's count has reached once each, in one reward dialog, stores the
// larger count and writes the grant with it; the friend id entry grants its gems once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "gameserver/Database.h"
#include "gameserver/GameServer.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Log.h"
#include "platform/os/ShareBridge.h"
#include "screens/menu/FriendInvitationDialog.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/IdInputField.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/StatusGroups.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame::Menu;
namespace Store = Data::DataStore;
namespace C = ScriptLocalization::Common;
using Stamp = FriendRewardPanel::StampType;

// The tests share one pattern: StartGame makes an account and enters the battle, Invited sets how
// many friends the server's table holds for it, and Open shows the dialog, which fetches that
// count and grants the steps newly reached. The results are then read from the reward dialog, the
// item quantities, the stored count and the log. StartGame must run first, since Invited writes
// its rows under the player id it sets.
class FriendInvitation : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    // The local saves are counted by their log line.
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Debug);
  }
  void StartGame() {
    player = MakeAccount();
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  }
  // Looked up again on each call, so a test that opens the scene a second time gets the current
  // scene's dialog.
  FriendInvitationDialog* Dialog() const { return parts.hud->GetMenuDialog()->GetFriendInvitationDialog(); }
  UserStatusManager& Status() const { return Player().GetUserStatusManager(); }
  // The server counts n friends who entered the player's id.
  void Invited(int n) {
    // Old rows go first so that the total is exactly n: Invited(3) followed by Invited(6) leaves
    // six rows, not nine, and Invited(0) just clears them.
    Server().Db().Query("DELETE FROM invitations WHERE inviter = ?1", {player});
    for (int i = 0; i < n; ++i)
      Server().Db().Query("INSERT INTO invitations (invitee, inviter) VALUES (?1, ?2)", {"friend-" + std::to_string(i), player});
  }
  // The result tells whether the dialog finished opening. The reward dialog has its own opening,
  // so tests that expect it wait for it separately.
  bool Open() {
    Dialog()->OpenDialog();
    const bool open = RunUntil([&] { return Dialog()->IsOpen() && !Dialog()->IsAnimating(); });
    RunFor(0.3);
    return open;
  }
  void Close() {
    Dialog()->CloseDialog();
    RunUntil([&] { return !Dialog()->IsOpen() && !Dialog()->IsAnimating(); });
  }
  ItemRewardDialog* Rewards() const { return Dialog()->GetItemRewardDialog(); }
  // An item without data gives -1, which keeps it apart from a quantity of 0.
  int64_t Count(int32_t id) {
    ItemStatusData* item = Player().GetItemStatusController().GetItemStatusData(id);
    return item ? std::stoll(item->RealQuantity().ToNormalString()) : -1;
  }
  // Counts over the whole log so far, so a test takes the number beforehand and compares the
  // difference.
  int LocalSaves() const {
    int n = 0;
    for (const auto& line : logLines) n += line.text.find("セーブ完了") != std::string::npos;
    return n;
  }
  // Panels count from zero: Panel(0) is step 1 and Panel(9) is step 10.
  std::vector<Stamp> Stamps() const {
    std::vector<Stamp> stamps;
    for (int i = 0; i < 10; ++i) stamps.push_back(Dialog()->Panel(i)->Stamp());
    return stamps;
  }

  std::string player;
};

TEST_F(FriendInvitation, TheStepsReachedAreGrantedInOneDialogAndStampedTogetherWhenItCloses) {
  StartGame();
  // With 3 steps already granted and 7 friends counted, steps 4 to 7 are due, hence four items
  // below.
  Status().SetFriendInvitationRewardCount(3);
  Invited(7);
  const int64_t mackerel = Count(300023);
  const int64_t gems = Count(300001);
  const int saves = LocalSaves();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return Rewards()->IsOpen(); }));
  const auto& items = Rewards()->Items();
  ASSERT_EQ(items.size(), 4u);
  // One entry for each step from 4 to 7, in ladder order. The 10 and the 450 come back in the
  // quantity checks further down.
  const std::pair<int32_t, const char*> expected[] = {{400014, "3"}, {300023, "10"}, {300001, "450"}, {310002, "4"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(items[i].Id(), expected[i].first);
    EXPECT_EQ(items[i].Count()->ToNormalString(), expected[i].second);
  }
  // Three values are checked: the server's count, the steps granted so far, and the granted count
  // as the store holds it.
  EXPECT_EQ(Status().FriendInvitationCount(), 7);
  EXPECT_EQ(Status().FriendInvitationRewardCount(), 7);
  EXPECT_EQ(Store::FriendInvitation::LoadFriendInvitationRewardCount(), 7);
  EXPECT_EQ(Count(300023), mackerel + 10);
  EXPECT_EQ(Count(300001), gems + 450);
  EXPECT_EQ(LocalSaves(), saves + 1) << "the items are written with the count";
  // The earlier steps stand stamped; the new ones wait for the dialog to close.
  EXPECT_EQ(Stamps(), (std::vector<Stamp>{Stamp::Wait, Stamp::Wait, Stamp::Wait, Stamp::None, Stamp::None, Stamp::None,
                                          Stamp::None, Stamp::None, Stamp::None, Stamp::None}));
  // Panel(4) is step 5, which is among the new grants but unstamped while the reward dialog is up.
  EXPECT_TRUE(Dialog()->Panel(4)->IsSunburst()) << "a special step not yet granted";
  EXPECT_EQ(Dialog()->HeroParent(), Dialog()->Panel(7)->HeroParent()) << "the hero on the next step";
  EXPECT_EQ(Dialog()->FriendInvitationText()->Text(), C::FriendInvitationGetItem());
  Rewards()->CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return !Rewards()->IsOpen(); }));
  RunFor(0.3);
  // The four new steps show Stamp where the three older ones show Wait, so the two groups can
  // still be told apart.
  EXPECT_EQ(Stamps(), (std::vector<Stamp>{Stamp::Wait, Stamp::Wait, Stamp::Wait, Stamp::Stamp, Stamp::Stamp, Stamp::Stamp,
                                          Stamp::Stamp, Stamp::None, Stamp::None, Stamp::None}));
  EXPECT_TRUE(Dialog()->Panel(3)->IsBlackCover());

  // The next opening grants nothing more.
  Close();
  ASSERT_TRUE(Open());
  RunFor(0.5);
  EXPECT_FALSE(Rewards()->IsOpen());
  EXPECT_EQ(Count(300023), mackerel + 10);
}

TEST_F(FriendInvitation, TheLadderEndsAtTenAndAZeroCountGrantsNothing) {
  StartGame();
  Invited(0);
  ASSERT_TRUE(Open());
  RunFor(0.5);
  EXPECT_FALSE(Rewards()->IsOpen());
  EXPECT_EQ(Status().FriendInvitationRewardCount(), 0);
  EXPECT_EQ(Dialog()->HeroParent(), Dialog()->Panel(0)->HeroParent());
  Close();

  // Twelve friends exceed the ten steps: ten items are granted and the stored count stops at 10,
  // not 12.
  Invited(12);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return Rewards()->IsOpen(); }));
  EXPECT_EQ(Rewards()->Items().size(), 10u);
  EXPECT_EQ(Store::FriendInvitation::LoadFriendInvitationRewardCount(), 10);
  EXPECT_EQ(Dialog()->FriendInvitationText()->Text(), C::ThanksInvitation());
  // No next step is left for the hero to stand on, so it moves to a parent of its own.
  EXPECT_EQ(Dialog()->HeroParent(), Dialog()->InvitationMaxHeroParent());
}

TEST_F(FriendInvitation, AServerCountBelowTheStoredOneGrantsNothingAndLowersNothing) {
  StartGame();
  Status().SetFriendInvitationRewardCount(5);
  Invited(3);
  const int64_t gems = Count(300001);
  ASSERT_TRUE(Open());
  RunFor(0.5);
  EXPECT_FALSE(Rewards()->IsOpen());
  EXPECT_EQ(Status().FriendInvitationRewardCount(), 5);
  EXPECT_EQ(Store::FriendInvitation::LoadFriendInvitationRewardCount(), 5);
  EXPECT_EQ(Dialog()->Panel(4)->Stamp(), Stamp::Wait) << "the granted steps stay stamped";
  // Rising again to 6 grants step 6 only.
  Close();
  // Six friends against a stored 5 leave just step 6, whose 450 of item 300001 is the third entry
  // in the first test's list.
  Invited(6);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([&] { return Rewards()->IsOpen(); }));
  ASSERT_EQ(Rewards()->Items().size(), 1u);
  EXPECT_EQ(Count(300001), gems + 450);
}

TEST_F(FriendInvitation, AFailedCountKeepsTheDialogClosed) {
  StartGame();
  gameserver::Fault fault;
  fault.path = "/prod/users/invite/count";
  fault.status = 400;
  fault.body = "{\"errCode\":40999}";
  fault.count = 1;
  // Added after the game has started, so the failing answer is there when the dialog asks for the
  // count.
  Server().Faults().Add(fault);
  // Called directly because Open() would wait for the dialog to appear, which must not happen
  // here.
  Dialog()->OpenDialog();
  ASSERT_TRUE(RunUntil([&] {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen() && s->ContentText() &&
                                                            s->ContentText()->Text().find("40999") != std::string::npos)
        return true;
    return false;
  }));
  // The extra half second would catch a dialog that opened late, behind the error message.
  RunFor(0.5);
  EXPECT_FALSE(Dialog()->IsOpen());
}

TEST_F(FriendInvitation, TheFriendIdEntryGrantsItsGemsOnceAndStaysHidden) {
  StartGame();
  // A friend's account whose id the player enters.
  const std::string friendId = "135246357";
  // The row makes this id known to the server; 999999999 gets no row and is refused below.
  Server().Db().Query("INSERT INTO accounts (area, user_id, password) VALUES (?1, ?2, ?3)",
                      {static_cast<int64_t>(gameserver::Area::Game), friendId, std::string("pw")});
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Dialog()->InputDialogButton()->GetGameObject().ActiveSelf());
  // This runs the button's callback without a pointer press, so whether a button is shown or
  // enabled has to be checked separately.
  Dialog()->InputDialogButton()->ClickCallback()();
  FriendInvitationInputDialog* input = Dialog()->InputDialog();
  ASSERT_TRUE(RunUntil([&] { return input->IsOpen() && !input->IsAnimating(); }));
  EXPECT_FALSE(input->OkButton()->IsEnable());
  input->IdGroup()->InputAllId("12345678");
  RunFor(0.1);
  EXPECT_FALSE(input->OkButton()->IsEnable()) << "eight digits";

  // An id the server refuses: the message, the input stays open, the flag false.
  input->IdGroup()->InputAllId("999999999");
  RunFor(0.1);
  ASSERT_TRUE(input->OkButton()->IsEnable());
  input->OkButton()->ClickCallback()();
  // Serves both as the wait condition and as the way to reach the message; it returns null while
  // no open dialog shows exactly this text.
  auto refused = [&]() -> StandardCommonDialog* {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen() && s->ContentText() &&
                                                            s->ContentText()->Text() == C::FailureInputFriendId())
        return s;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return refused() != nullptr; }));
  EXPECT_EQ(refused()->TitleText()->Text(), C::InputFriendId2());
  RunFor(0.4);
  refused()->CloseDialog();
  RunFor(0.5);
  EXPECT_TRUE(input->IsOpen());
  EXPECT_FALSE(Status().IsFriendInvitationIdInput());

  // Both baselines are taken after the refused attempt, so the differences belong to the accepted
  // id alone.
  const int64_t gems = Count(300001);
  const int saves = LocalSaves();
  input->IdGroup()->InputAllId(friendId);
  RunFor(0.1);
  input->OkButton()->ClickCallback()();
  ASSERT_TRUE(RunUntil([&] { return Rewards()->IsOpen(); }));
  EXPECT_FALSE(input->IsOpen());
  EXPECT_EQ(Count(300001), gems + 600);
  EXPECT_TRUE(Store::FriendInvitation::LoadFriendInvitationIdInputFlag());
  EXPECT_EQ(LocalSaves(), saves + 1) << "the gems are written with the flag";
  EXPECT_EQ(Rewards()->TitleText()->Text(), C::GettingItem());
  EXPECT_FALSE(Dialog()->InputDialogButton()->GetGameObject().ActiveSelf());
  Rewards()->CloseDialog();
  ASSERT_TRUE(RunUntil([&] { return Dialog()->HeroState() == FriendInvitationDialog::HeroInvitation; }));

  // The next start keeps the button hidden.
  Close();
  // The scene is built anew for the same account, so the flag and the hidden button must come from
  // what was saved.
  OpenGameScene();
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  EXPECT_TRUE(Status().IsFriendInvitationIdInput());
  EXPECT_FALSE(Dialog()->InputDialogButton()->GetGameObject().ActiveSelf());
}

TEST_F(FriendInvitation, TheOwnIdIsCopiedWithoutDotsAndTheShareTextGoesToTheSheetUnchanged) {
  StartGame();
  ASSERT_TRUE(Open());
  EXPECT_EQ(Dialog()->UserIdText()->Text(), Utility::UserCommonManager::GetFormattedId(player));
  Dialog()->UserIdButton()->ClickCallback()();
  // The screen shows the formatted id while the clipboard gets the plain one, exactly as the
  // account holds it.
  EXPECT_EQ(platform::os::ClipboardText(), player);
  const std::string text = Dialog()->ShareText();
  EXPECT_NE(text.find(Utility::UserCommonManager::GetFormattedId(player)), std::string::npos);
  EXPECT_NE(text.find(UrlDefine::GoogleStore()), std::string::npos);
  Dialog()->ShareButton()->ClickCallback()();
  // The clipboard still held the id from the step before, so a match with the whole text shows
  // that the share button replaced it.
  ASSERT_TRUE(RunUntil([&] { return platform::os::ClipboardText() == text; })) << platform::os::ClipboardText();
}

}  // namespace
