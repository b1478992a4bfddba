// Account link and restore through the identity server, with the browser stand-in that
// follows the sign-in page and hands its redirect back as a deep link: the providers'
// linked looks, a provider account moved from another game account only after a yes,
// the restore of a linked account on a new device, and deep links that are not the
// answer to the pending sign-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/UserCommonManager.h"
#include "gameserver/GameServer.h"
#include "net/OAuth2RestClient.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "services/SchemeManager.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "startup/TitleFixture.h"
#include "startup/account/AccountDataDialog.h"
#include "startup/account/DataTransferController.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using Utility::DataTransfer::DataTransferController;
namespace Store = Data::DataStore;
namespace T = ScriptLocalization::DataTransfer;
namespace fs = std::filesystem;
using Data::Network::OAuth2AccountType;

// Each test plays its devices as folders under one data directory, all talking to the same server,
// whose request log is the main evidence of what the controller did. The usual path is: choose a
// device, make an account, open a title, tap through the controller's dialogs, then compare the
// screen, the local store and the log. The helpers must be called in that order, because the title
// shows whichever device was chosen last.
class AccountLink : public orvane_test::TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    // Must be set before a sign-in starts. With it a tap on a provider button is enough: the
    // redirect comes back with no further input from the test.
    platform::config::Settings::Instance().Set("os.browser", "follow");
  }
  void TearDown() override {
    // Lets running requests end before the base fixture takes its parts down, so that no reply
    // arrives after them. The result is not checked, so a timeout here does not fail the test.
    RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
    TitleFixture::TearDown();
  }
  // Switches to a device, or returns to one: an existing folder is accepted as it is, so "a-no"
  // finds its earlier save again. Both the engine's path and the store's path have to move, and
  // the user is refreshed last, so that the id belongs to the new folder and not to the device
  // before.
  void UseDevice(const std::string& name) {
    const fs::path dir = dataDir / name;
    fs::create_directories(dir);
    platform::engine::Application::SetPersistentDataPath(dir);
    Store::SetPersistentDataPath(dir);
    director->UserCommon()->UpdateUserId();
    director->UserCommon()->StatusUpdate();
  }
  // Asked from the current title at each call, because a test may open a second title for another
  // device. Keep the pointer no longer than one title visit.
  DataTransferController* Controller() { return Title()->Refs().dataTransferController.Get(); }
  static std::string Path(const std::string& rest) { return TitleDialog("dataTransferController/" + rest); }
  // For "selectAccountDialog" and "googleAccountButton" the part after the title's own prefix is
  // "dataTransferController/selectAccountDialog/Window/ButtonRoot/googleAccountButton". The
  // overwrite questions have their buttons directly under Window, so those go through Path
  // instead.
  static std::string Button(const std::string& dialog, const std::string& button) {
    return Path(dialog + "/Window/ButtonRoot/" + button);
  }
  // False means either that the button did not become reachable in time or that the tap itself
  // failed. The extra 0.4 gives a dialog that has just become reachable time to settle before the
  // tap.
  bool TapWhenReady(const std::string& path) {
    if (!WaitReachable(path)) return false;
    RunFor(0.4);
    return static_cast<bool>(Tap(path));
  }
  // Counts from the start of the log, over all devices and rounds of a test, so most checks
  // compare with a count taken earlier. The path is matched whole: "/prod/users/link/status" does
  // not add to "/prod/users/link".
  size_t Sent(const std::string& path) { return Server().Log().ForPath(path).size(); }

  // The open message of the app root with that text.
  StandardCommonDialog* Saying(const std::string& text) {
    for (BaseDialog* d : director->Dialog()->DialogList()) {
      auto* s = dynamic_cast<StandardCommonDialog*>(d);
      // The list can still hold dialogs that are closed, and dialogs of other types; neither
      // counts as a message on screen.
      if (s == nullptr || !s->IsOpen()) continue;
      // The whole text has to match, and a dialog without a content text is passed over.
      if (s->ContentText() && s->ContentText()->Text() == text) return s;
    }
    return nullptr;
  }
  // Waits for the message and taps it away.
  bool Dismiss(const std::string& text) {
    if (!RunUntil([&] { return Saying(text) != nullptr; })) return false;
    RunFor(0.4);
    // The message is closed by a call, not through its button, and looked up again since time has
    // passed. The wait after it lets the closing run before the next tap.
    Saying(text)->CloseDialog();
    RunFor(0.5);
    return true;
  }

  // A device with an account (stage 77 saved) at its title, the link dialog open; the
  // user id.
  std::string OpenLinkDialog(const std::string& device) {
    // The device comes first, so that the account and the stage are saved in its folder, and the
    // title is opened last, so that it starts with them in place.
    UseDevice(device);
    const std::string id = MakeAccount();
    Store::Stage::SaveMaxStageId(77);
    Store::Sync();
    OpenTitle();
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(WaitForTap());
    Controller()->OpenSelectAccountConnectDialog();
    EXPECT_TRUE(RunUntil([&] { return Controller()->SelectAccountDialog()->IsOpen(); }));
    return id;
  }
  // Works only while the provider is unlinked here and free elsewhere. On a linked button the same
  // tap unlinks, and for an account held by another game account a question opens; in both cases
  // the awaited message does not come and the result is false.
  bool LinkGoogle() {
    if (!TapWhenReady(Button("selectAccountDialog", "googleAccountButton"))) return false;
    return Dismiss(T::ConnectComplete());
  }
  bool LooksLinked(CommonButton* button, TextEx* text, platform::engine::GameObject* cover, const std::string& label) {
    // Text and cover must both be active. The comparison alone would also hold with both hidden,
    // which is why the cover is asked once more at the end.
    return button->ButtonText()->Text() == label && text->GetGameObject().ActiveSelf() == (cover->ActiveSelf()) &&
           cover->ActiveSelf();
  }
};

TEST_F(AccountLink, ALinkShowsTheLinkedLookStoresTheRewardOncePerVisitAndUnlinksAtATap) {
  OpenLinkDialog("a");
  DataTransferController* c = Controller();
  EXPECT_EQ(c->GoogleAccountButton()->ButtonText()->Text(), T::GoogleAccountConnect2());
  EXPECT_FALSE(c->GoogleAccountButtonConnectCover()->ActiveSelf());
  EXPECT_FALSE(c->GoogleAccountButtonText()->GetGameObject().ActiveSelf());
  // Taken once the dialog is open, so that anything uploaded while the account was set up is
  // outside the "+ 1" below.
  const size_t uploads = Sent("/prod/users/savedata/upload");

  ASSERT_TRUE(LinkGoogle());
  EXPECT_EQ(Sent("/oauth2/token"), 1u);
  EXPECT_EQ(Sent("/prod/users/link"), 1u);
  EXPECT_EQ(c->LinkAccountType(), OAuth2AccountType::Google);
  EXPECT_TRUE(LooksLinked(c->GoogleAccountButton(), c->GoogleAccountButtonText(), c->GoogleAccountButtonConnectCover(),
                          T::GoogleAccountConnected()));
  // The other provider's button must keep its unlinked label.
  EXPECT_EQ(c->AppleAccountButton()->ButtonText()->Text(), T::AppleAccountConnect2());
  // The reward status is checked twice, in the store and in the controller, since the look depends
  // on the controller's value and the next visit on the saved one.
  EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::Link);
  EXPECT_EQ(c->AccountLinkRewardStatus(), AccountLinkRewardStatus::Link) << "the reward note goes";
  // The upload follows the message in its own time, so it is waited for.
  EXPECT_TRUE(RunUntil([&] { return Sent("/prod/users/savedata/upload") == uploads + 1; }));

  // A second link in the same visit records and uploads nothing more.
  ASSERT_TRUE(TapWhenReady(Button("selectAccountDialog", "appleAccountButton")));
  ASSERT_TRUE(Dismiss(T::ConnectComplete()));
  // The account types combine as flags: with both providers linked the value is 3, and once Google
  // is unlinked below it is Apple alone.
  EXPECT_EQ(static_cast<int32_t>(c->LinkAccountType()), 3);
  // Time for an unwanted upload to reach the log; without it the unchanged count would prove
  // little.
  RunFor(1);
  EXPECT_EQ(Sent("/prod/users/savedata/upload"), uploads + 1);

  // Linked: a tap unlinks without asking.
  ASSERT_TRUE(TapWhenReady(Button("selectAccountDialog", "googleAccountButton")));
  ASSERT_TRUE(Dismiss(T::UnconnectComplete()));
  EXPECT_EQ(c->LinkAccountType(), OAuth2AccountType::Apple);
  EXPECT_EQ(c->GoogleAccountButton()->ButtonText()->Text(), T::GoogleAccountConnect2());
  EXPECT_FALSE(c->GoogleAccountButtonConnectCover()->ActiveSelf());

  // The dialog is rebuilt from the server at its next opening.
  c->SelectAccountDialog()->CloseDialog();
  RunFor(1);
  director->Dialog()->RemoveAllDialog();
  c->OpenSelectAccountConnectDialog();
  // The first status request came from OpenLinkDialog, the second from this opening.
  ASSERT_TRUE(RunUntil([&] { return Sent("/prod/users/link/status") == 2; }));
  ASSERT_TRUE(RunUntil([&] { return c->SelectAccountDialog()->IsOpen(); }));
  EXPECT_EQ(c->LinkAccountType(), OAuth2AccountType::Apple);
  // The size is asserted first because begin() of an empty container must not be dereferenced.
  ASSERT_EQ(c->OAuthStatusDataList().size(), 1u);
  EXPECT_EQ(c->OAuthStatusDataList().begin()->second.ProviderName(), "SignInWithApple");
}

// The provider account belongs to device A's game account; device B links it.
TEST_F(AccountLink, AProviderAccountOfAnotherGameAccountMovesOnlyAfterAYes) {
  // The order matters. The log runs on over both rounds, so the "yes" round can expect no earlier
  // unlink by token only because the "no" round sent none. The first round also leaves the
  // provider account linked to its device A, which is undone at the end of that round.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    const std::string idA = OpenLinkDialog(yes ? "a-yes" : "a-no");
    ASSERT_TRUE(LinkGoogle());
    const size_t links = Sent("/prod/users/link");

    const std::string idB = OpenLinkDialog(yes ? "b-yes" : "b-no");
    // The status is kept per device: A has its reward status by now, while B starts without one.
    ASSERT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::None);
    ASSERT_TRUE(TapWhenReady(Button("selectAccountDialog", "googleAccountButton")));
    AccountDataDialog* ask = Controller()->AccountOverwrideDialog();
    ASSERT_TRUE(RunUntil([&] { return ask->IsOpen(); }));
    // The question shows the game account that holds the link at present, A's, not the one asking
    // for it.
    EXPECT_EQ(ask->IdText()->Text(), Utility::UserCommonManager::GetFormattedId(idA));
    EXPECT_EQ(ask->LastLoginTextLabel()->Text().empty(), false);
    // This also holds in the second round, so the plain unlink that ends the first must not use
    // this path.
    EXPECT_EQ(Sent("/prod/users/unlink/token"), 0u) << "nothing moves before the answer";
    ASSERT_TRUE(TapWhenReady(Path(std::string("accountOverwrideDialog/Window/") + (yes ? "okButton" : "cancelButton"))));
    if (yes) {
      ASSERT_TRUE(Dismiss(T::ConnectComplete()));
      EXPECT_EQ(Sent("/prod/users/unlink/token"), 1u);
      EXPECT_EQ(Controller()->LinkAccountType(), OAuth2AccountType::Google);
      EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::Link) << "B's own status";
    } else {
      ASSERT_TRUE(Dismiss(T::AccountConnectCancel()));
      EXPECT_EQ(Sent("/prod/users/unlink/token"), 0u);
      // After a no, even the link request is not repeated.
      EXPECT_EQ(Sent("/prod/users/link"), links);
      EXPECT_EQ(Controller()->LinkAccountType(), OAuth2AccountType::None);
      EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::None);
    }
    EXPECT_EQ(Sent("/prod/users/link/external/delete"), 0u) << "the provider user stays";

    // Device A's links as the server now keeps them.
    UseDevice(yes ? "a-yes" : "a-no");
    OpenTitle();
    ASSERT_TRUE(WaitForTap());
    const size_t statuses = Sent("/prod/users/link/status");
    Controller()->OpenSelectAccountConnectDialog();
    // An open dialog alone could still show what was known before. A new status request as well
    // proves that the links come from the server.
    ASSERT_TRUE(RunUntil([&] { return Sent("/prod/users/link/status") > statuses && Controller()->SelectAccountDialog()->IsOpen(); }));
    // After a yes the link has left A; after a no it is still there.
    EXPECT_EQ(Controller()->LinkAccountType(), yes ? OAuth2AccountType::None : OAuth2AccountType::Google);
    // A keeps its reward status even when its link has moved to B.
    EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::Link);
    (void)idB;
    // The next round's B links the same provider account again from its own A.
    Controller()->SelectAccountDialog()->CloseDialog();
    RunFor(1);
    director->Dialog()->RemoveAllDialog();
    // A is the current device and still linked, so the tap unlinks. After a yes A has no link, and
    // the same tap would start a new one.
    if (!yes) {
      // Free the provider account for the next round.
      Controller()->OpenSelectAccountConnectDialog();
      ASSERT_TRUE(RunUntil([&] { return Controller()->SelectAccountDialog()->IsOpen(); }));
      ASSERT_TRUE(TapWhenReady(Button("selectAccountDialog", "googleAccountButton")));
      ASSERT_TRUE(Dismiss(T::UnconnectComplete()));
      Controller()->SelectAccountDialog()->CloseDialog();
      RunFor(1);
      director->Dialog()->RemoveAllDialog();
    }
  }
}

// A failed step shows the error dialog, which releases the cover; a link that failed
// before the provider account was found linked elsewhere deletes the provider user.
TEST_F(AccountLink, AFailedLinkStepShowsTheErrorAndDeletesOnlyAnUnclaimedProviderUser) {
  struct Case {
    const char* path;
    // How many provider user deletions this failure adds, not the total in the log.
    size_t deletes;
  };
  const Case cases[] = {{"/prod/users/link/user", 1}, {"/prod/users/link", 1}};
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    Server().Faults().Clear();
    // Taken anew each round, as the deletions of the round before stay in the log. In the second
    // round, for example, it is 1 and the wait below is for 2.
    const size_t deletes = Sent("/prod/users/link/external/delete");
    OpenLinkDialog("fail" + std::to_string(n++));
    // Added after the dialog is open, so the set-up runs undisturbed. The last argument lets the
    // fault hit a single request.
    Server().Faults().Add(FaultOn(k.path, 400, 40999, 1));
    ASSERT_TRUE(TapWhenReady(Button("selectAccountDialog", "googleAccountButton")));
    ASSERT_TRUE(RunUntil([&] { return !DialogsTitled(ScriptLocalization::ErrorMessageList::CheckNetworkStatus()).empty(); }));
    ASSERT_TRUE(RunUntil([&] { return Sent("/prod/users/link/external/delete") == deletes + k.deletes; }));
    RunFor(0.5);
    EXPECT_FALSE(director->Dialog()->IsActiveLoadingDialog()) << "the cover is released";
    // A failure at either step must leave no trace: no linked type, the unlinked label and no
    // reward status.
    EXPECT_EQ(Controller()->LinkAccountType(), OAuth2AccountType::None);
    EXPECT_EQ(Controller()->GoogleAccountButton()->ButtonText()->Text(), T::GoogleAccountConnect2());
    EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::None);
    director->Dialog()->RemoveAllDialog();
    Controller()->SelectAccountDialog()->CloseDialog();
    RunFor(1);
    director->Dialog()->RemoveAllDialog();
  }

  // The status request fails: the error, then back to the method choice.
  Server().Faults().Add(FaultOn("/prod/users/link/status", 400, 40999, 1));
  Controller()->CloseDialog();
  Controller()->OpenSelectAccountConnectDialog();
  StandardCommonDialog* error = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    const auto open = DialogsTitled(ScriptLocalization::ErrorMessageList::CheckNetworkStatus());
    // The dialog found is kept outside the lambda because the test closes this very one further
    // down.
    error = open.empty() ? nullptr : open.front();
    return error != nullptr;
  }));
  // Without the status there is nothing to build the link dialog from, so it must stay closed
  // behind the error.
  EXPECT_FALSE(Controller()->SelectAccountDialog()->IsOpen());
  RunFor(0.5);
  // Closing the error is what leads back to the method choice.
  error->CloseDialog();
  EXPECT_TRUE(RunUntil([&] { return Controller()->SelectDialog()->IsOpen(); }));
}

TEST_F(AccountLink, ANewDeviceRestoresTheLinkedAccountThroughTheTransfer) {
  const std::string idA = OpenLinkDialog("a");
  const size_t uploads = Sent("/prod/users/savedata/upload");
  ASSERT_TRUE(LinkGoogle());
  // The save must be on the server before the device changes, because B is expected to end with
  // A's stage 77.
  ASSERT_TRUE(RunUntil([&] { return Sent("/prod/users/savedata/upload") > uploads; }));

  // No account is made here: B is a first start with no user id, which is what the checks after
  // the refusal and after the no rely on.
  UseDevice("b");
  OpenTitle();
  ASSERT_TRUE(WaitForTap());
  Controller()->OpenDialog();
  ASSERT_TRUE(TapWhenReady(Button("selectDialog", "otherToThisDataButton")));
  // A restore has its own question, apart from the accountOverwrideDialog used when linking: here
  // this device's data is replaced, not a link moved.
  AccountDataDialog* ask = Controller()->AccountOverwrideAsCurrentDataDialog();
  // The transfer id is refused: the error, this device unchanged, the provider user kept.
  Server().Faults().Add(FaultOn("/prod/users/migrations/create/link", 400, 40999, 1));
  // The sign-in and the question still work with the fault in place; the refusal is met after the
  // ok.
  ASSERT_TRUE(TapWhenReady(Button("thisTransferSelectDialog", "thisTransferGoogleButton")));
  ASSERT_TRUE(RunUntil([&] { return ask->IsOpen(); }));
  ASSERT_TRUE(TapWhenReady(Path("accountOverwrideAsCurrentDataDialog/Window/okButton")));
  ASSERT_TRUE(RunUntil([&] { return !DialogsTitled(ScriptLocalization::ErrorMessageList::CheckNetworkStatus()).empty(); }));
  RunFor(0.5);
  EXPECT_FALSE(director->Dialog()->IsActiveLoadingDialog());
  // The refusal comes before anything is stored, so B still has no user id and no transfer was
  // requested.
  EXPECT_FALSE(Store::User::LoadUserId().has_value());
  EXPECT_EQ(Sent("/prod/users/migrations/transfer"), 0u);
  director->Dialog()->RemoveAllDialog();
  RunFor(0.5);

  // A no keeps this device as it is; the next sign-in asks again.
  ASSERT_TRUE(TapWhenReady(Button("thisTransferSelectDialog", "thisTransferGoogleButton")));
  ASSERT_TRUE(RunUntil([&] { return ask->IsOpen(); }));
  ASSERT_TRUE(TapWhenReady(Path("accountOverwrideAsCurrentDataDialog/Window/cancelButton")));
  ASSERT_TRUE(Dismiss(T::AccountConnectInterruption()));
  EXPECT_FALSE(Store::User::LoadUserId().has_value());
  EXPECT_EQ(Sent("/prod/users/migrations/create/link"), 1u) << "only the refused one";
  EXPECT_EQ(Sent("/prod/users/link/external/delete"), 0u);

  ASSERT_TRUE(TapWhenReady(Button("thisTransferSelectDialog", "thisTransferGoogleButton")));
  ASSERT_TRUE(RunUntil([&] { return ask->IsOpen(); }));
  EXPECT_EQ(ask->IdText()->Text(), Utility::UserCommonManager::GetFormattedId(idA));
  // Counted before the ok, so that a restart that does not wait for the message would show in the
  // last check.
  const int splash = Loads("Splash");
  ASSERT_TRUE(TapWhenReady(Path("accountOverwrideAsCurrentDataDialog/Window/okButton")));
  ASSERT_TRUE(RunUntil([&] { return !DialogsTitled(T::ChangeDevice()).empty(); }));
  EXPECT_EQ(Store::User::LoadUserId().value_or(""), idA);
  EXPECT_EQ(Store::Stage::LoadMaxStageId(), 77) << "device A's save";
  // The record of an unfinished transfer must be gone by now, or the next title visit would take
  // the transfer up again.
  EXPECT_FALSE(DataTransferController::LoadPendingTransfer().has_value());
  EXPECT_EQ(Sent("/prod/users/migrations/complete"), 1u);
  EXPECT_EQ(Loads("Splash"), splash) << "only after the message";
}

TEST_F(AccountLink, ARestoreOfAnUnlinkedProviderAccountSaysSoAndDeletesItsProviderUser) {
  UseDevice("b");
  OpenTitle();
  ASSERT_TRUE(WaitForTap());
  Controller()->OpenDialog();
  ASSERT_TRUE(TapWhenReady(Button("selectDialog", "otherToThisDataButton")));
  ASSERT_TRUE(TapWhenReady(Button("thisTransferSelectDialog", "thisTransferAppleButton")));
  ASSERT_TRUE(RunUntil([&] { return Saying(T::NotExistConnectAccount()) != nullptr; }));
  // No game account claims this provider user, so the one made by the sign-in is deleted again.
  ASSERT_TRUE(RunUntil([&] { return Sent("/prod/users/link/external/delete") == 1; }));
  // With no account found there is nothing to ask about, and no transfer id is requested.
  EXPECT_FALSE(Controller()->AccountOverwrideAsCurrentDataDialog()->IsOpen());
  EXPECT_EQ(Sent("/prod/users/migrations/create/link"), 0u);
  EXPECT_FALSE(Store::User::LoadUserId().has_value());
}

// Only the answer to the pending sign-in, with host "oauth2" and a "code", while the
// dialog that asked is open, reaches the identity server.
TEST_F(AccountLink, LinksThatAreNotTheSignInsAnswerChangeNothing) {
  OpenLinkDialog("a");
  SchemeManager* scheme = director->Scheme();
  ASSERT_NE(scheme, nullptr);
  (void)Network::OAuth2RestClient::AuthorizeUrl(OAuth2AccountType::Google);  // a pending sign-in
  // Each link misses one condition: the first has a code but another host, the second the right
  // host but no code, the third both but a state that is not that of the pending sign-in.
  for (const char* link : {"mellowfinch://other?code=abc", "mellowfinch://oauth2?state=abc",
                           "mellowfinch://oauth2?code=forged&state=wrong"}) {
    SCOPED_TRACE(link);
    scheme->OnDeepLinkActivated(link);
    RunFor(0.5);
  }
  EXPECT_EQ(Sent("/oauth2/token"), 0u);
  EXPECT_EQ(Sent("/prod/users/link"), 0u);
  EXPECT_EQ(Sent("/prod/users/link/external/delete"), 0u);
  EXPECT_EQ(Controller()->LinkAccountType(), OAuth2AccountType::None);
  // The link dialog is still open here, so this list holds the director's messages and not the
  // controller's own dialogs.
  for (BaseDialog* d : director->Dialog()->DialogList()) EXPECT_FALSE(d->IsOpen()) << "no dialog";

  // A real answer after the dialog closed is taken by no one.
  Controller()->SelectAccountDialog()->CloseDialog();
  RunFor(1);
  director->Dialog()->RemoveAllDialog();
  Network::OAuth2RestClient::Authorize(OAuth2AccountType::Google);
  // Waits until the answer has really arrived with its code. Without this, the zero token requests
  // below could just mean that it was still on its way.
  ASSERT_TRUE(RunUntil([&] { return scheme->Queries().has_value() && scheme->Queries()->count("code") > 0; }));
  RunFor(1);
  EXPECT_EQ(Sent("/oauth2/token"), 0u);
  EXPECT_EQ(Store::Other::LoadAccountLinkRewardStatus(), AccountLinkRewardStatus::None);
}

TEST_F(AccountLink, AStatusEntryOfAnUnknownProviderIsNoLink) {
  // Replaces the status answer before the dialog opens, because opening it sends the request. The
  // route is given without the "/prod" that the log paths carry.
  Server().Route(gameserver::Area::Game, "POST", "/users/link/status", gameserver::Credential::LoginToken,
                 [](gameserver::Call&) {
                   return gameserver::Data(
                       {{"list", nlohmann::json::array({{{"status", "LINKED"}, {"providerName", "Facebook"}, {"name", "x"}}})}});
                 });
  OpenLinkDialog("a");
  DataTransferController* c = Controller();
  EXPECT_EQ(c->LinkAccountType(), OAuth2AccountType::None);
  // The entry is left out of the list altogether, although its status says "LINKED".
  EXPECT_TRUE(c->OAuthStatusDataList().empty());
  EXPECT_EQ(c->GoogleAccountButton()->ButtonText()->Text(), T::GoogleAccountConnect2());
  EXPECT_EQ(c->AppleAccountButton()->ButtonText()->Text(), T::AppleAccountConnect2());
}

}  // namespace
