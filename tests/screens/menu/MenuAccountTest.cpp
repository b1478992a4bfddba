// The menu's account entries in the game scene against the loopback server, with the
// browser stand-in that follows the sign-in page and hands its redirect back as a deep
// link: each entry opens its dialog, the name renames on the server, the link reward is
// granted once whether the link was made at the title or in the menu, and a failed
// unlink keeps the link.
#include <gtest/gtest.h>

#include <string>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "gameserver/GameServer.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/http/HttpService.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/Director.h"
#include "shell/TextEx.h"
#include "startup/account/DataTransferController.h"
#include "startup/account/NickNameDialog.h"
#include "startup/account/TermsOfUseDialog.h"
#include "startup/account/UserDataDeleteDialog.h"
#include "startup/title/GameLoadingManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/StatusGroups.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using Utility::DataTransfer::DataTransferController;
namespace Store = Data::DataStore;
namespace T = ScriptLocalization::DataTransfer;
using Data::Network::OAuth2AccountType;
using platform::engine::GameObject;

// Climbs from the object to its root and puts each parent's name in front, so a Button in List in
// Canvas gives "Canvas/List/Button". The test driver finds its targets by such paths.
std::string PathOf(const GameObject& o) {
  std::string path = o.Name();
  for (const GameObject* p = o.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// The tests press real buttons through the test driver and then compare three sides: the dialogs,
// the player's state with its stored copy, and the requests the loopback server has counted.
class MenuAccount : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    platform::config::Settings::Instance().Set("os.browser", "follow");
    // The local saves are counted by their log line.
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Debug);
  }

  // A new account in the running battle.
  void StartGame() {
    // The account is made before the scene, so the scene starts with it. The wait for the battle
    // keeps the taps that follow out of the scene's opening.
    MakeAccount();
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));
  }
  MenuDialog* Menu() const { return parts.hud->GetMenuDialog(); }
  // The account's entries stand on the settings screen, opened from the menu.
  MainGame::Option::OptionDialog* Option() const { return Menu()->GetOptionDialog(); }
  // The game scene's controller, held by the settings screen. The title has one of its own, which
  // the tests fetch from there.
  DataTransferController* Transfer() const { return Option()->GetDataTransferController(); }

  // Presses a button only where a player could reach it, so a covered button fails the test
  // instead of being clicked through. A failure is recorded with the driver's reason and false is
  // returned.
  bool Tap(const GameObject& o) {
    const std::string path = PathOf(o);
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    // An entry of the settings' list may lie below its fold: the list scrolls to it.
    if (path.find("/scroll/Content/") != std::string::npos && Option()->Scroll() != nullptr)
      for (float at = 1; at >= 0 && !driver.WhyUnreachable(path).empty(); at -= 0.25f) {
        Option()->Scroll()->SetVerticalNormalizedPosition(at);
        RunFor(0.2);
      }
    // A press animation or an opening dialog covers the button for a moment.
    if (!RunUntil([&] { return driver.WhyUnreachable(path).empty(); })) {
      ADD_FAILURE() << path << ": " << driver.WhyUnreachable(path);
      return false;
    }
    // The scene's fades come and go: reachable once more after the press has settled.
    RunFor(0.4);
    // The result of this second wait is not used: if the button is still covered, the tap itself
    // fails and gives the reason.
    RunUntil([&] { return driver.WhyUnreachable(path).empty(); });
    const auto result = driver.Tap(path);
    if (!result) ADD_FAILURE() << path << ": " << driver.WhyUnreachable(path);
    return static_cast<bool>(result);
  }
  // A missing button counts as a failed tap, so the ASSERT around the call reports it.
  bool Tap(const CommonButton* b) { return b != nullptr && Tap(b->GetGameObject()); }
  bool Tap(const PlaceholderButton* b) { return b != nullptr && Tap(b->Button()); }

  // Goes by way of the HUD's menu button to the settings. The last wait also lets the opening
  // animation end, so the next tap meets a screen at rest.
  bool OpenMenu() {
    if (!Tap(parts.hud->SideButton("MenuButton"))) return false;
    if (!RunUntil([&] { return Menu()->IsOpen(); })) return false;
    if (!Tap(Menu()->OptionButton())) return false;
    return RunUntil([&] { return Option()->IsOpen() && !Option()->IsAnimating(); });
  }
  // From the menu's device change to the open link dialog.
  bool OpenLinkDialog() {
    // May be called with the settings open or closed; the menu is gone through only when they are
    // closed.
    if (!Option()->IsOpen() && !OpenMenu()) return false;
    if (!Tap(Option()->ChangeDeviceButton())) return false;
    if (!RunUntil([&] { return Transfer()->SelectDialog()->IsOpen(); })) return false;
    if (!Tap(Transfer()->AccountConnectButton())) return false;
    return RunUntil([&] { return Transfer()->SelectAccountDialog()->IsOpen(); });
  }

  // The open message of the app root with that text.
  StandardCommonDialog* Saying(const std::string& text) const {
    // Looks for an open standard dialog with exactly this body text. A dialog of another kind, or
    // one without a text, is passed over.
    for (BaseDialog* d : director->Dialog()->DialogList()) {
      auto* s = dynamic_cast<StandardCommonDialog*>(d);
      if (s != nullptr && s->IsOpen() && s->ContentText() && s->ContentText()->Text() == text) return s;
    }
    return nullptr;
  }
  // Waits for the message, lets it finish opening, closes it by call and gives the closing time to
  // run. False means the message never came, so a Dismiss is also a check that it was shown.
  bool Dismiss(const std::string& text) {
    if (!RunUntil([&] { return Saying(text) != nullptr; })) return false;
    RunFor(0.4);
    Saying(text)->CloseDialog();
    RunFor(0.5);
    return true;
  }
  // The network error is known by its title, where Saying goes by the body.
  bool ErrorShown() const {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d);
          s && s->IsOpen() && s->TitleText() &&
          s->TitleText()->Text() == ScriptLocalization::ErrorMessageList::CheckNetworkStatus())
        return true;
    return false;
  }

  // -1 stands for a player without a gem entry, so that it cannot be mistaken for an amount of 0.
  int64_t Gems() {
    ItemStatusData* gem = Player().GetItemStatusController().GetItemStatusData(ItemType::Gem);
    return gem ? std::stoll(gem->RealQuantity().ToNormalString()) : -1;
  }
  // Counts over all the lines logged so far, so a test notes the number first and compares the
  // difference.
  int LocalSaves() const {
    int n = 0;
    for (const auto& line : logLines) n += line.text.find("セーブ完了") != std::string::npos;
    return n;
  }
};

TEST_F(MenuAccount, EachEntryOpensItsDialog) {
  StartGame();
  MainGame::Option::OptionDialog* menu = Option();
  ASSERT_TRUE(OpenMenu());
  EXPECT_EQ(menu->NickNameText()->Text(), Player().GetUserStatusManager().UserName());

  // One entry of the settings with how to tell that its dialog is open and how to close it, so
  // that one loop can treat them all alike.
  struct Case {
    const char* name;
    CommonButton* entry;
    std::function<bool()> opened;
    std::function<void()> close;
  };
  DataTransferController* transfer = Transfer();
  Utility::NickNameDialog* name = menu->GetNickNameDialog();
  Utility::UserDataDeleteDialog* deletion = menu->GetUserDataDeleteDialog();
  Utility::TermsOfUseDialog* terms = menu->GetTermsOfUseDialog();
  const Case cases[] = {
      {"name", menu->NickNameButton(), [&] { return name->IsOpen(); }, [&] { name->CloseDialog(); }},
      {"device change", menu->ChangeDeviceButton(),
       [&] { return transfer->SelectDialog()->IsOpen(); }, [&] { transfer->SelectDialog()->CloseDialog(); }},
      {"deletion", menu->UserDataDeleteButton(), [&] { return deletion->Dialog(1)->IsOpen(); },
       [&] { deletion->CloseDialog(); }},
      {"terms of use", menu->TermsOfUseButton(), [&] { return terms->IsOpen(); }, [&] { terms->CloseDialog(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Tap(c.entry));
    EXPECT_TRUE(RunUntil(c.opened));
    EXPECT_TRUE(menu->IsOpen()) << "the settings stay behind it";
    c.close();
    // The closing has to run out before the next entry is tapped, or the old dialog would still
    // cover it.
    RunFor(1);
  }
  // The device change offers the link here, with the reward note of a player never linked.
  EXPECT_TRUE(transfer->IsActiveAccountConnect());
  EXPECT_TRUE(transfer->AccountConnectButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(transfer->AccountLinkRewardStatus(), AccountLinkRewardStatus::None);
  EXPECT_EQ(Loads("GameLoading"), 0) << "opening the device change leaves the scene alone";

  // The power saving stays on the menu itself.
  menu->CloseDialog();
  // The settings must be away first, as the power saving button stands on the menu behind them.
  RunFor(1);
  ASSERT_TRUE(Tap(Menu()->EnergyConservationButton()));
  EXPECT_TRUE(RunUntil([&] { return Menu()->EnergyConservation()->IsEnergyConservation(); }));
}

TEST_F(MenuAccount, TheNameEntryRefusesAForbiddenWordAndRenamesOnTheServer) {
  StartGame();
  ASSERT_TRUE(OpenMenu());
  MainGame::Option::OptionDialog* menu = Option();
  Utility::NickNameDialog* dialog = menu->GetNickNameDialog();
  const std::string before = Player().GetUserStatusManager().UserName();
  ASSERT_TRUE(Tap(menu->NickNameButton()));
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen(); }));
  EXPECT_EQ(dialog->UserNameInputField()->Text(), before);

  const int renames = Requests("/users/name/update");
  // Written in mixed case, and still expected to be refused.
  dialog->UserNameInputField()->SetText("BaKa");
  ASSERT_TRUE(Tap(dialog->NameChangeButton()));
  // A request would need some frames to reach the server. Only after this second does an unchanged
  // count mean that none was sent.
  RunFor(1);
  EXPECT_EQ(Requests("/users/name/update"), renames) << "a forbidden word goes nowhere";
  EXPECT_EQ(Player().GetUserStatusManager().UserName(), before);
  // The refusal is a standard dialog titled with the nickname text. The name dialog itself stays
  // open behind it for the second try.
  bool refused = false;
  for (BaseDialog* d : director->Dialog()->DialogList())
    if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->IsOpen() && s->TitleText() &&
                                                          s->TitleText()->Text() == ScriptLocalization::Common::Nickname())
      refused = true;
  EXPECT_TRUE(refused) << "the refusal's dialog";
  // The refusal would cover the button for the next tap.
  director->Dialog()->RemoveAllDialog();
  RunFor(0.5);

  dialog->UserNameInputField()->SetText("Menu Cat");
  ASSERT_TRUE(Tap(dialog->NameChangeButton()));
  // The name changes only after the server's answer, so the test waits for the player's state. The
  // settings' text and the stored name must then say the same, after exactly one request.
  ASSERT_TRUE(RunUntil([&] { return Player().GetUserStatusManager().UserName() == "Menu Cat"; }));
  EXPECT_EQ(Requests("/users/name/update"), renames + 1);
  EXPECT_EQ(menu->NickNameText()->Text(), "Menu Cat");
  EXPECT_EQ(Store::UserSetting::LoadUserName(), "Menu Cat");
}

// Linked at the title (stored as Link), granted at the game scene's start, and a second
// link from the menu grants nothing more.
TEST_F(MenuAccount, TheLinkRewardIsGrantedOnceAcrossTitleGameSceneAndMenu) {
  MakeAccount();
  // The title's builder has to be registered under the name before that scene is loaded.
  platform::engine::Scenes::Register("GameLoading", &Startup::BuildTitleScene);
  // Looked up anew on each call, since the canvas does not exist until the scene has been built;
  // null until then.
  const auto title = [] {
    GameObject* o = platform::ui::TestDriver::FindObject("TitleCanvas");
    return o ? o->GetComponent<GameLoadingManager>() : nullptr;
  };
  director->Scene()->LoadScene(SceneName::GameLoading);
  ASSERT_TRUE(RunUntil([&] { return title() != nullptr && title()->IsLoadComplete(); }));
  DataTransferController* atTitle = title()->Refs().dataTransferController.Get();
  atTitle->OpenSelectAccountConnectDialog();
  ASSERT_TRUE(RunUntil([&] { return atTitle->SelectAccountDialog()->IsOpen(); }));
  ASSERT_TRUE(Tap(atTitle->GoogleAccountButton()));
  ASSERT_TRUE(Dismiss(T::ConnectComplete()));
  // At this point the link is only noted in the store. The grant is left to the start of the game
  // scene, which turns the status to RewardReceave.
  EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::Link);
  director->Dialog()->RemoveAllDialog();

  OpenGameScene();
  ItemRewardDialog* atStart = parts.hud->GetItemRewardDialog();
  // Nobody opens this dialog: the scene's start does it when it finds the noted link.
  ASSERT_TRUE(RunUntil([&] { return atStart->IsOpen(); }));
  EXPECT_EQ(atStart->TitleText()->Text(), T::AccountConnectComplete());
  // Read after the grant, so any further gems from the second link would show as a difference from
  // it.
  const int64_t granted = Gems();
  EXPECT_EQ(Player().GetUserStatusManager().AccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);
  // The reward is confirmed before the test waits for the battle and opens the menu.
  ASSERT_TRUE(Tap(atStart->Button()));
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle; }));

  ASSERT_TRUE(OpenLinkDialog());
  EXPECT_NE(Transfer()->AccountLinkRewardStatus(), AccountLinkRewardStatus::None) << "no reward note";
  EXPECT_EQ(Transfer()->LinkAccountType(), OAuth2AccountType::Google) << "the title's link";
  // Both counts are taken just before the second link, so saves and uploads made while the scene
  // started do not disturb the comparison.
  const int saves = LocalSaves();
  const int uploads = Requests("/users/savedata/upload");
  ASSERT_TRUE(Tap(Transfer()->AppleAccountButton()));
  ASSERT_TRUE(Dismiss(T::ConnectComplete()));
  // The second link goes through the other button, and the type moves on from Google, so it is a
  // real new link that brings no second reward.
  EXPECT_EQ(static_cast<int32_t>(Transfer()->LinkAccountType()), 3);
  EXPECT_EQ(Gems(), granted) << "granted once";
  EXPECT_FALSE(Option()->GetItemRewardDialog()->IsOpen());
  EXPECT_EQ(LocalSaves(), saves + 1) << "saved locally in any case";
  // An upload would come a little later than the save, so the test waits before it compares the
  // count.
  RunFor(1);
  EXPECT_EQ(Requests("/users/savedata/upload"), uploads) << "without an upload";
  EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);
}

// A player never linked links in the menu: the menu grants at the first link only.
TEST_F(MenuAccount, AFirstLinkInTheMenuGrantsTheGemsOnceAfterEachSetUp) {
  StartGame();
  const int64_t before = Gems();
  ASSERT_TRUE(OpenLinkDialog());
  const int saves = LocalSaves();
  const int uploads = Requests("/users/savedata/upload");
  ASSERT_TRUE(Tap(Transfer()->GoogleAccountButton()));
  // The link's own message first, then the reward.
  ASSERT_TRUE(Dismiss(T::ConnectComplete()));
  ItemRewardDialog* reward = Option()->GetItemRewardDialog();
  ASSERT_TRUE(RunUntil([&] { return reward->IsOpen(); }));
  EXPECT_EQ(reward->TitleText()->Text(), T::AccountConnectComplete());
  ASSERT_EQ(reward->Items().size(), 1u);
  EXPECT_EQ(reward->Items()[0].Id(), static_cast<int32_t>(ItemType::Gem));
  // The amount comes from the controller's constant and is already in the player's state while the
  // reward dialog is still open.
  EXPECT_EQ(Gems(), before + DataTransferController::AccountLinkGemReward);
  EXPECT_EQ(Player().GetUserStatusManager().AccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);
  EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);
  // The grant and the new status go into one local save, not one each.
  EXPECT_EQ(LocalSaves(), saves + 1);
  ASSERT_TRUE(Tap(reward->Button()));
  ASSERT_TRUE(RunUntil([&] { return !reward->IsOpen(); }));
  // The controller's own status is Link here, while the player and the store already hold
  // RewardReceave. Either one is enough to hide the note, which shows only for None.
  EXPECT_EQ(Transfer()->AccountLinkRewardStatus(), AccountLinkRewardStatus::Link) << "the note goes";

  // A second link in the same set-up: the callback does nothing at all.
  ASSERT_TRUE(Tap(Transfer()->AppleAccountButton()));
  ASSERT_TRUE(Dismiss(T::ConnectComplete()));
  EXPECT_EQ(static_cast<int32_t>(Transfer()->LinkAccountType()), 3);
  EXPECT_EQ(Gems(), before + DataTransferController::AccountLinkGemReward);
  EXPECT_FALSE(reward->IsOpen());
  // Unlike a link after a reward from the title, this one does not even save, because the first
  // link has already used up this set-up's callback.
  EXPECT_EQ(LocalSaves(), saves + 1);
  RunFor(1);
  EXPECT_EQ(Requests("/users/savedata/upload"), uploads) << "never an upload";

  // After a new set-up the first call acts again: it saves, and grants nothing.
  Menu()->Initialize(Player(), parts.hud->GetItemStatusIconControllerManager());
  const int resaves = LocalSaves();
  // Called directly, so no sign-in or message takes part and the save can be counted at once.
  Option()->OnAccountLink();
  EXPECT_EQ(LocalSaves(), resaves + 1);
  EXPECT_EQ(Gems(), before + DataTransferController::AccountLinkGemReward);
}

// The issue chosen in the game scene is carried out by the title: it uploads, gets the
// transfer id and shows the locked dialog.
TEST_F(MenuAccount, TheDeviceChangeIssuesATransferIdThroughTheTitle) {
  StartGame();
  // Registered before the confirming tap, because that tap leads to the title being loaded.
  platform::engine::Scenes::Register("GameLoading", &Startup::BuildTitleScene);
  ASSERT_TRUE(OpenMenu());
  ASSERT_TRUE(Tap(Option()->ChangeDeviceButton()));
  ASSERT_TRUE(RunUntil([&] { return Transfer()->SelectDialog()->IsOpen(); }));
  const int uploads = Requests("/users/savedata/upload");
  ASSERT_TRUE(Tap(Transfer()->ThisToOtherDataButton()));
  ASSERT_TRUE(RunUntil([&] { return Transfer()->CheckDialog()->IsOpen(); }));
  // Choosing the direction only opens the question; the request waits for the confirmation and the
  // title.
  EXPECT_EQ(Requests("/users/migrations/create"), 0) << "nothing is issued in the game scene";
  ASSERT_TRUE(Tap(Transfer()->CheckButton()));
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
  const auto title = [] {
    GameObject* o = platform::ui::TestDriver::FindObject("TitleCanvas");
    return o ? o->GetComponent<GameLoadingManager>() : nullptr;
  };
  // The scene, its controller and the dialog come into being one after another, so each is tested
  // before the next is used.
  ASSERT_TRUE(RunUntil([&] {
    return title() != nullptr && title()->Refs().dataTransferController.Get() != nullptr &&
           title()->Refs().dataTransferController.Get()->LockedDialog()->IsOpen();
  }));
  DataTransferController* atTitle = title()->Refs().dataTransferController.Get();
  // More than before, not exactly one more, as other uploads may happen on the way. The transfer
  // id, in contrast, is asked for exactly once.
  EXPECT_GT(Requests("/users/savedata/upload"), uploads) << "uploaded first";
  EXPECT_EQ(Requests("/users/migrations/create"), 1);
  // A missing id counts as an empty text, so the length check fails plainly instead of reading an
  // empty value.
  EXPECT_EQ(Store::User::LoadTransferId().value_or("").size(),
            static_cast<size_t>(DataTransferController::TransferIdCount));
  EXPECT_EQ(atTitle->NumberText()->Text(), Store::User::LoadTransferId().value_or(""));
  EXPECT_TRUE(Store::User::LoadAccountLock());
  EXPECT_FALSE(DataTransferController::IsOpenOtherDataTransferDialog()) << "the pending choice is spent";
}

TEST_F(MenuAccount, AFailedUnlinkShowsTheErrorAndKeepsTheLink) {
  StartGame();
  ASSERT_TRUE(OpenLinkDialog());
  ASSERT_TRUE(Tap(Transfer()->GoogleAccountButton()));
  ASSERT_TRUE(Dismiss(T::ConnectComplete()));
  ItemRewardDialog* reward = Option()->GetItemRewardDialog();
  // The first link of a new account brings the reward, which would cover the link button. It is
  // closed here if it is already open.
  if (reward->IsOpen()) {
    ASSERT_TRUE(Tap(reward->Button()));
  }
  RunFor(1);
  ASSERT_EQ(Transfer()->LinkAccountType(), OAuth2AccountType::Google);

  // Set only now, so the link above went through normally. With a count of 1 the fault meets a
  // single request, the unlink below.
  gameserver::Fault fault;
  fault.path = "/prod/users/unlink";
  fault.status = 400;
  fault.body = "{\"errCode\":40999}";
  fault.count = 1;
  Server().Faults().Add(fault);
  const int unlinks = Requests("/users/unlink");
  // The same button that made the link takes it back once the account is linked.
  ASSERT_TRUE(Tap(Transfer()->GoogleAccountButton()));
  ASSERT_TRUE(RunUntil([&] { return ErrorShown(); }));
  // One request and no more: the failure is shown, not tried again in silence.
  EXPECT_EQ(Requests("/users/unlink"), unlinks + 1);
  RunFor(0.5);
  EXPECT_FALSE(director->Dialog()->IsActiveLoadingDialog()) << "the cover is released";
  EXPECT_EQ(Transfer()->LinkAccountType(), OAuth2AccountType::Google) << "the map is unchanged";
  EXPECT_EQ(Transfer()->OAuthStatusDataList().size(), 1u);
  // The button must still look linked, in its text and in its cover, and not only in the data.
  EXPECT_EQ(Transfer()->GoogleAccountButton()->ButtonText()->Text(), T::GoogleAccountConnected());
  EXPECT_TRUE(Transfer()->GoogleAccountButtonConnectCover()->ActiveSelf());
  // The message of a successful unlink must not stand beside the error.
  EXPECT_EQ(Saying(T::UnconnectComplete()), nullptr);
}

}  // namespace
