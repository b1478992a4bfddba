// Device transfer between two data folders (two devices) against one loopback server:
// issuing uploads first and locks, the copy buttons copy the plain ids, the start
// button wants exactly 8 characters, a transfer moves the account and restarts at
// Splash, and a lost completion reply resumes at the next title visit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/UserCommonManager.h"
#include "platform/engine/Application.h"
#include "platform/ui/Build.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/IdInputField.h"
#include "startup/TitleFixture.h"
#include "startup/account/DataTransferController.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using Utility::DataTransfer::DataTransferController;
namespace Store = Data::DataStore;
namespace fs = std::filesystem;

// The devices are folders under one data directory and the server outlives the switch between
// them, so what one device issues the other can take over. Tests read the ids while device A is
// current, move to B, then judge the result by B's store, the pending transfer record and the
// server's log.
class DeviceTransfer : public orvane_test::TitleFixture {
 protected:
  void TearDown() override {
    // Requests still running must end before the base fixture is taken down; a timeout here is not
    // reported.
    RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
    TitleFixture::TearDown();
  }
  // Both paths change before the user is refreshed, so that the id is that of the new folder. A
  // name used before brings that device's save back.
  void UseDevice(const std::string& name) {
    const fs::path dir = dataDir / name;
    fs::create_directories(dir);
    platform::engine::Application::SetPersistentDataPath(dir);
    Store::SetPersistentDataPath(dir);
    director->UserCommon()->UpdateUserId();
    director->UserCommon()->StatusUpdate();
  }
  DataTransferController* Controller() { return Title()->Refs().dataTransferController.Get(); }
  // Path("selectDialog", "thisToOtherDataButton") ends in
  // "selectDialog/Window/ButtonRoot/thisToOtherDataButton". It is for the title's controller; the
  // menu in the game scene lies under another root.
  static std::string Path(const std::string& dialog, const std::string& button) {
    return TitleDialog("dataTransferController/" + dialog + "/Window/ButtonRoot/" + button);
  }
  // Returns false for a button that stays out of reach as well as for a failed tap, so callers
  // assert on it.
  bool TapWhenReady(const std::string& path) {
    if (!WaitReachable(path)) return false;
    RunFor(0.4);
    return static_cast<bool>(Tap(path));
  }
  // Device A: an account that issues a transfer id; its user id.
  std::string IssueOnDeviceA() {
    UseDevice("a");
    const std::string id = MakeAccount();
    // The stage is the mark by which the tests recognise device A's save on device B, so it has to
    // be saved before the issuing uploads it.
    Store::Stage::SaveMaxStageId(77);
    Store::Sync();
    OpenTitle();
    EXPECT_TRUE(WaitForTap());
    Controller()->OpenDialog();
    EXPECT_TRUE(TapWhenReady(Path("selectDialog", "thisToOtherDataButton")));
    EXPECT_TRUE(TapWhenReady(Path("dataTransferCheckDialog", "dataTransferCheckButton")));
    // The locked dialog opens once the id has been issued, so from here on the transfer id can be
    // read from the store.
    EXPECT_TRUE(RunUntil([&] { return Controller()->LockedDialog()->IsOpen(); }));
    return id;
  }
  // Device B, a first start, up to the entry of the ids.
  void OpenEntryOnDeviceB() {
    // No account is made, so B has no user id of its own. As the function returns void it can use
    // ASSERT, which ends this helper only.
    UseDevice("b");
    OpenTitle();
    ASSERT_TRUE(WaitForTap());
    Controller()->OpenDialog();
    ASSERT_TRUE(TapWhenReady(Path("selectDialog", "otherToThisDataButton")));
    ASSERT_TRUE(TapWhenReady(Path("thisTransferSelectDialog", "dataTransferNumberButton")));
    ASSERT_TRUE(RunUntil([&] { return Controller()->EntryDialog()->IsOpen(); }));
  }
  bool StartEnabled() { return Controller()->StartButton()->IsEnable(); }
};

TEST_F(DeviceTransfer, IssuingUploadsFirstLocksAndCopiesThePlainIds) {
  const std::string id = IssueOnDeviceA();
  const auto uploads = Server().Log().ForPath("/prod/users/savedata/upload");
  const auto creates = Server().Log().ForPath("/prod/users/migrations/create");
  ASSERT_FALSE(uploads.empty());
  ASSERT_EQ(creates.size(), 1u);
  // The last upload is compared with the single create request. Another device would otherwise
  // receive a save older than the one on the issuing device.
  EXPECT_LT(uploads.back().seq, creates[0].seq) << "the save goes up before the id is made";
  EXPECT_TRUE(Store::User::LoadAccountLock());
  const std::string tid = Store::User::LoadTransferId().value_or("");
  EXPECT_EQ(tid.size(), 8u);
  // The screen shows the formatted id, while the button further down must copy the plain one,
  // which is what the other device takes.
  EXPECT_EQ(Controller()->UserIdText()->Text(), Utility::UserCommonManager::GetFormattedId(id));
  EXPECT_EQ(Controller()->NumberText()->Text(), tid);
  auto clipboard = [] { return platform::ui::EventSystem::Current()->Clipboard(); };
  ASSERT_TRUE(TapWhenReady(Path("otherDataTransferDialog", "userIdButton")));
  EXPECT_TRUE(RunUntil([&] { return clipboard() == id; })) << clipboard();
  // The copy brings up a dialog, which is cleared before the next button is tapped.
  ASSERT_TRUE(RunUntil([&] { return !DialogsTitled("").empty() || !director->Dialog()->DialogList().empty(); }));
  RunFor(0.5);
  director->Dialog()->RemoveAllDialog();
  RunFor(0.5);
  ASSERT_TRUE(TapWhenReady(Path("otherDataTransferDialog", "numberButton")));
  EXPECT_TRUE(RunUntil([&] { return clipboard() == tid; })) << clipboard();
  // A locked device's next title opens the locked dialog at once.
  OpenTitle();
  // The lock is in the save, so it is enough to open the title again; no button is tapped.
  ASSERT_TRUE(RunUntil([&] { return Controller()->LockedDialog()->IsOpen(); }));
}

TEST_F(DeviceTransfer, TheSecondDeviceTakesTheAccountWithExactlyEightCharacters) {
  const std::string id = IssueOnDeviceA();
  // Read before the switch to B: the transfer id is in device A's store and B's has none.
  const std::string tid = Store::User::LoadTransferId().value_or("");
  OpenEntryOnDeviceB();
  DataTransferController* c = Controller();
  // The transfer id typed first, then the user id: the shown transfer id is sent.
  c->NumberInputField()->SetText(tid.substr(0, 7));
  // Filling in the user id must neither change the transfer id typed before it nor enable the
  // start button.
  c->IdGroup()->InputAllId(id);
  EXPECT_FALSE(StartEnabled()) << "7 characters";
  // One character too many, 8 + 1 = 9: the start button goes by the exact length, not by a
  // minimum.
  c->NumberInputField()->SetText(tid + "9");
  EXPECT_FALSE(StartEnabled()) << "9 characters";
  c->NumberInputField()->SetText(tid);
  EXPECT_TRUE(StartEnabled());
  // The fields have been rewritten several times; what counts is the text shown last.
  EXPECT_EQ(c->EnteredTransferId(), tid);
  EXPECT_EQ(c->EnteredUserId(), id);
  const int splash = Loads("Splash");
  ASSERT_TRUE(TapWhenReady(Path("thisDataTransferDialog", "startDataTransfer")));
  ASSERT_TRUE(RunUntil([&] { return !DialogsTitled(ScriptLocalization::DataTransfer::ChangeDevice()).empty(); }));
  EXPECT_EQ(Store::User::LoadUserId().value_or(""), id);
  // The lock and the transfer id belong to the issuing device and must not come over with its
  // account.
  EXPECT_FALSE(Store::User::LoadAccountLock());
  EXPECT_FALSE(Store::User::LoadTransferId().has_value());
  EXPECT_EQ(Store::Stage::LoadMaxStageId(), 77) << "device A's save";
  EXPECT_FALSE(DataTransferController::LoadPendingTransfer().has_value());
  // The new device must also hold an authentication id, not just the user id, to go on as this
  // account.
  EXPECT_TRUE(Store::CheckAuthenticationId());
  EXPECT_EQ(Loads("Splash"), splash) << "only after the message";
}

// The completion's reply is lost: the transferred account must not be lost with it.
TEST_F(DeviceTransfer, ALostCompletionResumesAtTheNextTitleVisit) {
  const std::string id = IssueOnDeviceA();
  const std::string tid = Store::User::LoadTransferId().value_or("");
  OpenEntryOnDeviceB();
  // Fails one completion request. The transfer, the login and the download before it have gone
  // through by then.
  Server().Faults().Add(FaultOn("/prod/users/migrations/complete", 500, 50000, 1));
  Controller()->IdGroup()->InputAllId(id);
  Controller()->NumberInputField()->SetText(tid);
  ASSERT_TRUE(TapWhenReady(Path("thisDataTransferDialog", "startDataTransfer")));
  ASSERT_TRUE(RunUntil([&] { return Server().Log().ForPath("/prod/users/migrations/complete").size() == 1; }));
  RunFor(1);
  // With the retry given up, the log has one completion request from this visit and the pending
  // record stays in place.
  GiveUpRetry();
  const auto pending = DataTransferController::LoadPendingTransfer();
  ASSERT_TRUE(pending.has_value());
  // The record names the step still to do, so the next visit repeats the completion and not the
  // whole transfer.
  EXPECT_EQ(pending->step, DataTransferController::PendingStep::Complete);
  EXPECT_EQ(pending->userId, id);
  // The account is already B's at this point; what is open is the server's confirmation.
  EXPECT_EQ(Store::User::LoadUserId().value_or(""), id);

  // The next visit finishes the move instead of entering the game.
  GameLoadingManager* title = OpenTitle();
  // The title stays locked while the transfer is being finished, so that the game can't be entered
  // halfway.
  EXPECT_TRUE(title->IsLock());
  ASSERT_TRUE(RunUntil([&] { return !DataTransferController::LoadPendingTransfer().has_value(); }));
  // Two in all: the failed one and the one sent by this visit.
  EXPECT_EQ(Server().Log().ForPath("/prod/users/migrations/complete").size(), 2u);
  ASSERT_TRUE(RunUntil([&] { return !DialogsTitled(ScriptLocalization::DataTransfer::ChangeDevice()).empty(); }));
  EXPECT_EQ(Store::Stage::LoadMaxStageId(), 77);
}

// The cancel's three outcomes: back to free and Splash; answered 40406 or 40044 (the id
// was used by another device) no save file is left; any other code returns to Splash
// with the files kept.
TEST_F(DeviceTransfer, ACancelEndsInOneOfItsThreeOutcomes) {
  struct Case {
    const char* what;
    int code;  // 0: the server takes the cancel
    // Whether the user data file still exists after the cancel.
    bool filesLeft;
    // The lock as read from the file afterwards. With the file gone it reads as false.
    bool locked;
  };
  const Case cases[] = {{"accepted", 0, true, false},
                        {"used by another device (40406)", 40406, false, false},
                        {"used by another device (40044)", 40044, false, false},
                        {"another code", 40999, true, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the refusal set in the round before, which would otherwise answer this round's
    // cancel too.
    Server().Faults().Clear();
    // A new folder for each case, since a round may end locked or with its files gone.
    UseDevice("cancel" + std::to_string(n++));
    MakeAccount();
    OpenTitle();
    ASSERT_TRUE(WaitForTap());
    Controller()->OpenDialog();
    ASSERT_TRUE(TapWhenReady(Path("selectDialog", "thisToOtherDataButton")));
    ASSERT_TRUE(TapWhenReady(Path("dataTransferCheckDialog", "dataTransferCheckButton")));
    ASSERT_TRUE(RunUntil([&] { return Controller()->LockedDialog()->IsOpen(); }));
    if (c.code != 0) Server().Faults().Add(FaultOn("/prod/users/migrations/cancel", 400, c.code));
    // A return to Splash is counted in two places, as a scene load and in the dialogs' own
    // counter, so the sum is compared.
    const int splash = Loads("Splash") + dialogs->splashLoads;
    ASSERT_TRUE(TapWhenReady(Path("otherDataTransferDialog", "otherDataTransferCancelButton")));
    // These two codes are answered with a message, so the message is waited for and not the scene.
    if (c.code == 40406 || c.code == 40044) {
      ASSERT_TRUE(RunUntil([&] {
        return !DialogsTitled(ScriptLocalization::DataTransfer::CertificationNumber()).empty();
      }));
    } else {
      ASSERT_TRUE(RunUntil([&] { return Loads("Splash") + dialogs->splashLoads > splash; }));
    }
    EXPECT_EQ(Store::IsExistFile(Store::SaveFileKind::UserData), c.filesLeft);
    // The lock must come from the file. Without clearing the cache, a value still in memory could
    // hide what was saved or deleted.
    Store::ClearCache();
    EXPECT_EQ(Store::User::LoadAccountLock(), c.locked);
    RunFor(1);
    director->Dialog()->RemoveAllDialog();
  }
}

// A login refused after the migration: the old credentials come back as before, but the
// record keeps the new password, and the next title visit goes on from the login.
TEST_F(DeviceTransfer, AFailedLoginAfterTheMigrationIsResumedFromTheLogin) {
  const std::string id = IssueOnDeviceA();
  const std::string tid = Store::User::LoadTransferId().value_or("");
  OpenEntryOnDeviceB();
  // Logins made so far are already in the log, so the refused one is recognised as one more than
  // this.
  const int loginsBefore = static_cast<int>(Server().Log().ForPath("/prod/users/login").size());
  Server().Faults().Add(FaultOn("/prod/users/login", 400, 40001, 1));
  Controller()->IdGroup()->InputAllId(id);
  Controller()->NumberInputField()->SetText(tid);
  ASSERT_TRUE(TapWhenReady(Path("thisDataTransferDialog", "startDataTransfer")));
  ASSERT_TRUE(RunUntil([&] {
    return static_cast<int>(Server().Log().ForPath("/prod/users/login").size()) == loginsBefore + 1;
  }));
  RunFor(1);
  EXPECT_FALSE(Store::User::LoadUserId().has_value()) << "the first start's empty id is back";
  const auto pending = DataTransferController::LoadPendingTransfer();
  ASSERT_TRUE(pending.has_value());
  // The record stands at the login, not at the transfer: the transfer id is used up on the server,
  // so asking for it again is not an option.
  EXPECT_EQ(pending->step, DataTransferController::PendingStep::LoginAndDownload);
  EXPECT_TRUE(Server().Log().ForPath("/prod/users/migrations/complete").empty());

  director->Dialog()->RemoveAllDialog();
  OpenTitle();
  ASSERT_TRUE(RunUntil([&] { return !DataTransferController::LoadPendingTransfer().has_value(); }));
  EXPECT_EQ(Store::User::LoadUserId().value_or(""), id);
  EXPECT_EQ(Store::Stage::LoadMaxStageId(), 77);
  // Still one request after the second visit, which proves that the resume began after the
  // migration.
  EXPECT_EQ(Server().Log().ForPath("/prod/users/migrations/transfer").size(), 1u) << "migrated once";
}

// In the game scene the choices only set their pending flag and change to the title,
// whose start carries them out and clears the flag.
TEST_F(DeviceTransfer, ThePendingFlagsCarryAChoiceFromTheGameScene) {
  UseDevice("a");
  MakeAccount();
  // UseDevice refreshed the user before the account existed, so the status is brought up to date
  // once more.
  director->UserCommon()->StatusUpdate();
  struct Case {
    const char* button;
    bool receive;
  };
  // Receiving comes first because it just opens a dialog, while the other choice ends with the
  // account locked.
  for (const Case& c : {Case{"otherToThisDataButton", true}, Case{"thisToOtherDataButton", false}}) {
    SCOPED_TRACE(c.button);
    const int games = Loads("GameScene");
    director->Scene()->LoadScene(SceneName::GameScene);
    ASSERT_TRUE(RunUntil([&] { return Loads("GameScene") > games; }));
    RunFor(0.5);
    platform::engine::GameObject* root = &platform::ui::Node::Screen("MenuRoot").Object();
    DataTransferController* menu = DataTransferController::Create(root);
    // This controller is built for the menu and is not the one of the title, so Controller() can't
    // be used until the scene has changed.
    EXPECT_FALSE(menu->Initialize(true, nullptr, nullptr));
    EXPECT_TRUE(menu->AccountConnectButton()->GetGameObject().ActiveSelf());
    menu->OpenDialog();
    // Counted before the tap, so that a title loaded in the round before is not taken for the new
    // one.
    const int titles = Loads("GameLoading");
    ASSERT_TRUE(TapWhenReady(std::string("MenuRoot/dataTransferController/selectDialog/Window/ButtonRoot/") + c.button));
    // Giving the data away needs a second tap to confirm; receiving changes the scene at once.
    if (!c.receive) {
      ASSERT_TRUE(TapWhenReady("MenuRoot/dataTransferController/dataTransferCheckDialog/Window/ButtonRoot/"
                               "dataTransferCheckButton"));
    }
    // The load alone is not enough: Controller() goes through the title, which has to exist first.
    ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") > titles && Title() != nullptr; }));
    if (c.receive) {
      ASSERT_TRUE(RunUntil([&] { return Controller()->ReceiveSelectDialog()->IsOpen(); }));
      // A flag left set would carry out the same choice again at the next title start.
      EXPECT_FALSE(DataTransferController::IsOpenThisDataTransferDialog());
    } else {
      ASSERT_TRUE(RunUntil([&] { return Controller()->LockedDialog()->IsOpen(); }));
      EXPECT_FALSE(DataTransferController::IsOpenOtherDataTransferDialog());
      EXPECT_TRUE(Store::User::LoadAccountLock());
    }
  }
}

}  // namespace
