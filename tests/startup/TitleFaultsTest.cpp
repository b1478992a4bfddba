// The title when the server fails: the error state and the tap that leads back to the
// top, the later of two codes, creation resumed after a failed step, the mailbox and
// the cooperation account kept safe across a lost reply, foreign stamps, a broken save
// and a locked account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameserver/AppArea.h"
#include "gameserver/UserArea.h"
#include "startup/account/DataTransferController.h"
#include "startup/title/LoginChain.h"
#include "store/groups/ProgressGroups.h"
#include "startup/TitleFixture.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
using ProgressType = GameLoadingManager::ProgressType;
namespace Store = Data::DataStore;

class TitleFaults : public orvane_test::TitleFixture {
 protected:
  // A lost reply ends in the title's error state, or in the request layer's own
  // network dialog (its retry dialog given up) that leads back to the top.
  bool WaitForFailure(GameLoadingManager& title) {
    const bool failed = RunUntil([&] { return title.IsError() || dialogs->pendingRetry || dialogs->splashLoads > 0; });
    GiveUpRetry();
    dialogs->splashLoads = 0;
    return failed;
  }
  bool Requested(const std::string& path) { return !Server().Log().ForPath(path).empty(); }
  bool NetworkDialogShows(int code) {
    for (const auto& d : dialogs->opened)
      if (d.body.find(std::to_string(code)) != std::string::npos) return true;
    return false;
  }
};

// A refusal with the server's code puts the title in its error state, whose tap shows
// the code and leads back to the top; a server fault (403, 5xx) already opens the
// network dialog in the request layer and leads there at once.
TEST_F(TitleFaults, AFailedStartUpStepLeadsBackToTheTopThroughTheErrorStateOrAtOnce) {
  struct Case {
    const char* what;
    gameserver::Fault fault;
    int code;  // 0: the request layer's dialog at once, no error state
  };
  const Case cases[] = {
      {"login refused with a code", FaultOn("/prod/users/login", 400, 40001), 40001},
      {"app data refused with a code", FaultOn("/prod/appdata", 400, 40002), 40002},
      {"notices of the login chain", FaultOn("/prod/webview", 400, 40003), 40003},
      {"cooperation login", FaultOn("/prod-v3/login", 400, 40004), 40004},
      {"login forbidden", FaultOn("/prod/users/login", 403, 40300), 0},
      {"app data failing", FaultOn("/prod/appdata", 500, 50000), 0},
      {"server time failing", FaultOn("/prod/time", 500, 50000), 0},
  };
  MakeAccount();
  RunFor(0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Server().Faults().Clear();
    Server().Faults().Add(c.fault);
    dialogs->opened.clear();
    dialogs->splashLoads = 0;
    GameLoadingManager* title = OpenTitle();
    if (c.code == 0) {
      ASSERT_TRUE(RunUntil([&] { return dialogs->splashLoads == 1; }));
      RunFor(1);
      EXPECT_FALSE(title->IsError()) << title->ErrorCode();
      EXPECT_FALSE(title->IsLoadComplete()) << "its part stays undone";
      continue;
    }
    ASSERT_TRUE(RunUntil([&] { return title->IsError(); }));
    EXPECT_EQ(title->ErrorCode(), c.code);
    std::string tapText;
    ASSERT_TRUE(platform::ui::TestDriver::TextOf("TitleCanvas/tapToStartObject/tapToStartText", tapText));
    EXPECT_EQ(tapText, ScriptLocalization::ErrorMessageList::Error());
    EXPECT_EQ(dialogs->splashLoads, 0) << "nothing before the tap";
    ASSERT_TRUE(Tap("TitleCanvas/screenButton"));
    ASSERT_TRUE(RunUntil([&] { return dialogs->splashLoads == 1; }));
    EXPECT_TRUE(NetworkDialogShows(c.code));
    EXPECT_EQ(Loads("ResourceCheck"), 0);
  }
}

TEST_F(TitleFaults, OfTwoFailuresTheTapReportsTheLater) {
  MakeAccount();
  Server().Faults().Add(FaultOn("/prod/appdata", 400, 40002));
  gameserver::Fault lateLogin = FaultOn("/prod/users/login", 400, 40001);
  lateLogin.delay = std::chrono::milliseconds(300);
  Server().Faults().Add(lateLogin);
  GameLoadingManager* title = OpenTitle();
  ASSERT_TRUE(RunUntil([&] { return title->IsError(); }));
  EXPECT_EQ(title->ErrorCode(), 40002);
  ASSERT_TRUE(RunUntil([&] { return title->ErrorCode() == 40001; }));
  ASSERT_TRUE(Tap("TitleCanvas/screenButton"));
  ASSERT_TRUE(RunUntil([&] { return dialogs->splashLoads == 1; }));
  EXPECT_TRUE(NetworkDialogShows(40001));
  EXPECT_FALSE(NetworkDialogShows(40002));
}

TEST_F(TitleFaults, AFailedNameChangeEndsTheCreationAndTheNextVisitResumesAtTheLogin) {
  Server().Faults().Add(FaultOn("/prod/users/name/update", 400, 40126, 1));
  GameLoadingManager* title = OpenTitle();
  ASSERT_TRUE(WaitForTap());
  ASSERT_TRUE(Tap("TitleCanvas/screenButton"));
  ASSERT_TRUE(Tap(TitleDialog("changeLanguageDialog/Window/English")));
  ASSERT_TRUE(Tap(TitleDialog("changeLanguageDialog/Window/Decision")));
  ASSERT_TRUE(Tap(TitleDialog("termsOfUseDialog/Window/OkButton")));
  ASSERT_TRUE(RunUntil([&] { return dialogs->splashLoads == 1; }));
  EXPECT_TRUE(title->IsError());
  EXPECT_EQ(title->ErrorCode(), 40126);
  EXPECT_TRUE(NetworkDialogShows(40126));
  const std::string userId = Store::User::LoadUserId().value_or("");
  ASSERT_FALSE(userId.empty()) << "the server account was made";
  EXPECT_FALSE(Store::User::LoadCreateComplete());
  EXPECT_FALSE(dialogs->coverActive) << "the cover goes with the failed creation";

  const size_t creates = Server().Log().ForPath("/prod/users/create").size();
  title = OpenTitle();
  ASSERT_TRUE(WaitForTap());
  EXPECT_FALSE(title->IsError());
  const auto tap = Tap("TitleCanvas/screenButton");
  ASSERT_TRUE(tap) << tap.reason;
  ASSERT_TRUE(RunUntil([&] { return Store::User::LoadCreateComplete(); }));
  EXPECT_FALSE(Reachable(TitleDialog("changeLanguageDialog/Window/Decision"))) << "language and terms are not asked again";
  EXPECT_EQ(Server().Log().ForPath("/prod/users/create").size(), creates) << "no second server account";
  EXPECT_EQ(Store::User::LoadUserId().value_or(""), userId);
  EXPECT_EQ(Store::UserSetting::LoadUserName(), Startup::DefaultUserName(userId));
  EXPECT_TRUE(WaitReachable(TitleDialog("prologueDialog/Window/ButtonRoot/Button0")));
}

// The receipt's reply is lost: the mail is in the save already, and the next visit's
// list, which still holds it, adds it once only, also when it was claimed meanwhile.
TEST_F(TitleFaults, AMailWhoseReceiptReplyIsLostIsKeptAndNeverAddedTwice) {
  const struct {
    const char* what;
    bool claimedMeanwhile;
  } cases[] = {{"kept in the mailbox", false}, {"claimed and removed before the next visit", true}};
  const std::string userId = MakeAccount();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string mailId = "mail-" + std::to_string(++n);
    Store::Message::SaveMessageList({});
    gameserver::AddMail(Server(), userId,
                        {{"id", mailId}, {"item", {{{"iid", 1}, {"n", 100}}}}, {"cr", true}, {"isAd", false}});
    Server().Faults().Add(DropOn("/prod/users/messages/receive"));
    GameLoadingManager* title = OpenTitle();
    ASSERT_TRUE(WaitForFailure(*title));
    ASSERT_EQ(Store::Message::LoadMessageList().size(), 1u) << "the mail is saved before the receipt";
    EXPECT_EQ(Startup::TakenMessageIds(), std::vector<std::string>{mailId});

    if (c.claimedMeanwhile) Store::Message::SaveMessageList({});
    const size_t expected = c.claimedMeanwhile ? 0 : 1;
    title = OpenTitle();
    ASSERT_TRUE(WaitForTap());
    EXPECT_FALSE(title->IsError()) << title->ErrorCode();
    EXPECT_EQ(Store::Message::LoadMessageList().size(), expected) << "not added a second time";
    EXPECT_TRUE(Startup::TakenMessageIds().empty()) << "an accepted receipt forgets its ids";
    const auto receipts = Server().Log().ForPath("/prod/users/messages/receive");
    ASSERT_FALSE(receipts.empty());
    EXPECT_NE(receipts.back().body.find(mailId), std::string::npos) << "the receipt names the kept mail";

    // The server holds it as received: a third visit lists nothing.
    title = OpenTitle();
    ASSERT_TRUE(WaitForTap());
    EXPECT_EQ(Store::Message::LoadMessageList().size(), expected);
  }
}

TEST_F(TitleFaults, ACooperationCreateWhoseReplyIsLostIsSentAgainWithTheSamePassword) {
  const std::string userId = MakeAccount();
  // An account the cooperation server has not heard of yet.
  Server().Db().Query("DELETE FROM accounts WHERE area = ?1 AND user_id = ?2",
                      {static_cast<int64_t>(gameserver::Area::Cooperation), userId});
  Store::Cooperation::SavePassword("");
  Store::DeleteData(Store::SaveFileKind::Cooperation, Startup::kCooperationCreatePendingKey);
  Store::Sync();
  // The server makes the account, the reply never arrives.
  gameserver::Fault lost;
  lost.path = "/prod-v3/user/create";
  lost.drop = true;
  lost.count = 1;
  Server().Faults().Add(lost);
  const size_t before = Server().Log().ForPath("/prod-v3/user/create").size();
  GameLoadingManager* title = OpenTitle();
  ASSERT_TRUE(WaitForFailure(*title));
  const std::string password = Store::Cooperation::LoadPassword();
  ASSERT_EQ(password.size(), 10u) << "kept before the create was sent";
  EXPECT_TRUE(Startup::IsCooperationCreatePending());

  title = OpenTitle();
  ASSERT_TRUE(WaitForTap());
  EXPECT_FALSE(title->IsError()) << title->ErrorCode();
  EXPECT_FLOAT_EQ(title->Progress(ProgressType::Cooperation), 1);
  EXPECT_EQ(Store::Cooperation::LoadPassword(), password);
  EXPECT_FALSE(Startup::IsCooperationCreatePending());
  const auto creates = Server().Log().ForPath("/prod-v3/user/create");
  ASSERT_EQ(creates.size(), before + 2);
  EXPECT_NE(creates.back().body.find(password), std::string::npos) << "the same password again";
  EXPECT_TRUE(gameserver::CheckPassword(Server(), gameserver::Area::Cooperation, userId, password));

  // With the mark cleared, a later visit only logs in.
  title = OpenTitle();
  ASSERT_TRUE(WaitForTap());
  EXPECT_EQ(Server().Log().ForPath("/prod-v3/user/create").size(), before + 2);
}

TEST_F(TitleFaults, SaveFilesStampedForAnotherUserOpenTheAbnormalityDialogAndNoEntry) {
  const std::string userId = MakeAccount();
  Store::User::SaveUserId(std::string("999999999"));
  Store::SaveAuthenticationId();
  Store::User::SaveUserId(userId);
  Store::Sync();
  ASSERT_FALSE(Store::CheckAuthenticationId());
  GameLoadingManager* title = OpenTitle();
  ASSERT_TRUE(WaitForTap());
  EXPECT_FALSE(title->IsError()) << title->ErrorCode();
  ASSERT_TRUE(Tap("TitleCanvas/screenButton"));
  ASSERT_TRUE(RunUntil([&] { return !DialogsTitled(ScriptLocalization::ErrorMessageList::Abnormality()).empty(); }));
  RunFor(2);
  EXPECT_EQ(Loads("ResourceCheck"), 0);
  EXPECT_EQ(Loads("Prologue"), 0);
  // Its close leads back to the top.
  DialogsTitled(ScriptLocalization::ErrorMessageList::Abnormality()).front()->FullScreenButton()->OnClick().Emit();
  EXPECT_TRUE(RunUntil([&] { return Loads("Splash") == 1; }));
}

TEST_F(TitleFaults, ABackedUpIdWithoutACompletedAccountOpensTheSaveDataBreakDialog) {
  Store::UserIdBackUp::SaveUserId(std::string("100000777"));
  GameLoadingManager* title = OpenTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(director->Dialog()->IsSaveDataBreakOpen());
  EXPECT_FLOAT_EQ(title->Progress(ProgressType::OtherServer), 1) << "loaded as for a new player";
  EXPECT_TRUE(title->IsPrologue());
  RunFor(1);
  EXPECT_FALSE(Requested("/prod/users/login"));
}

TEST_F(TitleFaults, ALockedAccountOrAPendingDeletionLoadsNothingAndMakesNoLogin) {
  const struct {
    const char* what;
    bool lock;
  } cases[] = {{"locked by a device transfer", true}, {"a deletion pending", false}};
  MakeAccount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Store::User::SaveAccountLock(c.lock);
    Store::User::SaveUserDataDeleteFlag(!c.lock);
    Server().Log().Clear();
    GameLoadingManager* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsLock());
    ASSERT_TRUE(RunUntil([&] { return Requested("/prod/appdata") && Requested("/prod/time"); }))
        << "app data and time are still asked";
    RunFor(2);
    EXPECT_FALSE(Requested("/prod/users/login"));
    EXPECT_FALSE(Requested("/prod-v3/login"));
    EXPECT_FALSE(platform::ui::TestDriver::IsActive("TitleCanvas/screenButton"));
    EXPECT_FALSE(platform::ui::TestDriver::IsActive("TitleCanvas/loadingGaugeParent"));
    EXPECT_FALSE(platform::ui::TestDriver::IsActive("TitleCanvas/tapToStartObject"));
    EXPECT_FALSE(title->IsLoadComplete());
    // After the fade-in the locked dialog with the ids, or the deletion's status notice.
    if (c.lock) {
      ASSERT_TRUE(RunUntil([&] { return title->Refs().dataTransferController.Get()->LockedDialog()->IsOpen(); }));
    } else {
      // One dialog, once a status reply's change of notice has closed the last one: the
      // replies come by the wall clock, so on a busy machine that change may come later.
      EXPECT_TRUE(RunUntil([&] { return director->Dialog()->DialogList().size() == 1u; }))
          << director->Dialog()->DialogList().size() << " dialogs";
    }
  }
}

}  // namespace
