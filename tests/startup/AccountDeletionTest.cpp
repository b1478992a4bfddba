// Account deletion against the loopback server: the warnings' countdowns, the
// confirmation by the own id, the request from the game scene, the polling of a pending
// deletion at the title, the wipe on success, each end state's text, and state requests
// that fail (retried with the flag kept).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gameserver/Database.h"
#include "core/UserCommonManager.h"
#include "net/ObservableWebRequest.h"
#include "platform/ui/Build.h"
#include "services/NotificationManager.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "shell/IdInputField.h"
#include "startup/TitleFixture.h"
#include "startup/account/UserDataDeleteDialog.h"
#include "store/groups/AccountGroups.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;
namespace Store = Data::DataStore;
namespace fs = std::filesystem;

class AccountDeletion : public orvane_test::TitleFixture {
 protected:
  // Polling can leave a state request open when a test ends, so the requests are drained before
  // the base fixture goes.
  void TearDown() override {
    RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
    TitleFixture::TearDown();
  }
  // The dialog as the settings menu holds it.
  Utility::UserDataDeleteDialog* MenuDialog() {
    platform::engine::GameObject* root = &platform::ui::Node::Screen("MenuRoot").Object();
    auto* dialog = Utility::UserDataDeleteDialog::Create(root);
    EXPECT_FALSE(dialog->Initialize());
    return dialog;
  }
  // Walks up the parents and puts each name in front, giving the slash-separated path from the
  // root that Tap takes.
  static std::string PathOf(const platform::engine::GameObject& o) {
    std::string path = o.Name();
    for (const platform::engine::GameObject* p = o.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
  }
  static std::string PathOf(const CommonButton* b) { return PathOf(b->GetGameObject()); }
  // A button without a label gives an empty string, so a comparison fails instead of a null
  // pointer being followed.
  std::string ButtonText(CommonButton* b) {
    TextEx* t = b->GetGameObject().GetComponentInChildren<TextEx>(true);
    return t ? t->Text() : std::string();
  }
  // The completion dialog's tap: its full-screen button.
  bool TapDialogWithText(const std::string& text) {
    // Takes the first standard dialog whose content matches exactly. With no match, or a match
    // without a full-screen button, the result is false and nothing is tapped.
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->ContentText() && s->ContentText()->Text() == text)
        return s->FullScreenButton() && Tap(PathOf(s->FullScreenButton()->GetGameObject()));
    return false;
  }
  // The label shows the remaining seconds before it turns to OK, so open, enabled and the OK text
  // are all required before a tap.
  bool OkReady(Utility::UserDataDeleteDialog& d, int n) {
    return d.Dialog(n)->IsOpen() && d.OkButton(n)->IsEnable() && ButtonText(d.OkButton(n)) == ScriptLocalization::Common::OK();
  }
  // Through the three warnings to the confirmation, each OK after its countdown.
  void PassWarnings(Utility::UserDataDeleteDialog& d) {
    // Each warning must be ready before its tap, and the tap on the third leads to the
    // confirmation, dialog 4. A failed ASSERT here leaves only this helper, and the calling test
    // carries on.
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE("warning " + std::to_string(n));
      ASSERT_TRUE(RunUntil([&] { return OkReady(d, n); }));
      RunFor(0.5);
      ASSERT_TRUE(Tap(PathOf(d.OkButton(n))));
    }
    ASSERT_TRUE(RunUntil([&] { return d.Dialog(4)->IsOpen(); }));
    RunFor(0.5);
  }
  void EnterId(Utility::UserDataDeleteDialog& d, const std::string& id) { d.IdGroup()->InputAllId(id); }
  // The log keeps growing through a test, so callers compare with a count taken earlier rather
  // than with a fixed number.
  int StateRequests() { return static_cast<int>(Server().Log().ForPath("/prod/account/state").size()); }
  // A deletion the server keeps running until told otherwise.
  void ServerDeletionRunning(const std::string& id) {
    // Replacing lets this override a row the delete request may already have left for the same
    // user.
    Server().Db().Query("INSERT OR REPLACE INTO deletions (user_id, started_at) VALUES (?1, ?2)",
                        {id, int64_t{4'000'000'000}});
  }
  void ServerDeletionDone(const std::string& id) {
    // An update changes nothing without a row, so ServerDeletionRunning has to come first for the
    // same id.
    Server().Db().Query("UPDATE deletions SET started_at = 0 WHERE user_id = ?1", {id});
  }
  // The request itself succeeds with 200 and only the status in the body differs, as in
  // {"data":{"status":"FAILED"}}. This exercises the handling of end states, not that of failed
  // requests.
  static gameserver::Fault StateIs(const std::string& status) {
    gameserver::Fault f;
    f.path = "/prod/account/state";
    f.status = 200;
    f.body = nlohmann::json{{"data", {{"status", status}}}}.dump();
    return f;
  }
  bool DialogWithText(const std::string& text) {
    for (BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->ContentText() && s->ContentText()->Text() == text)
        return true;
    return false;
  }
};

TEST_F(AccountDeletion, TheWarningsCountDownAndTheConfirmationWantsTheOwnId) {
  const std::string id = MakeAccount();
  director->UserCommon()->StatusUpdate();
  Utility::UserDataDeleteDialog* d = MenuDialog();
  d->OpenDialog();
  // The offset puts the samples at about 0.3, 1.3, 2.3 and 3.3 seconds, between the label's
  // changes. They read 3, 2, 1 and OK, and only the last finds the button enabled.
  RunFor(0.3);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(ButtonText(d->OkButton(1)));
    EXPECT_EQ(d->OkButton(1)->IsEnable(), i == 3);
    RunFor(1.0);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", ScriptLocalization::Common::OK()}));
  ASSERT_TRUE(Tap(PathOf(d->OkButton(1))));
  for (int n = 2; n <= 3; ++n) {
    ASSERT_TRUE(RunUntil([&] { return OkReady(*d, n); }));
    RunFor(0.5);
    const auto tapped = Tap(PathOf(d->OkButton(n)));
    ASSERT_TRUE(tapped) << tapped.reason;
  }
  ASSERT_TRUE(RunUntil([&] { return d->Dialog(4)->IsOpen(); }));
  std::string other = id;
  // Changes just the last digit, 9 becoming 0 and any other going up by one. The id keeps its
  // length and stays numeric, so only the comparison with the own id can refuse it.
  other.back() = other.back() == '9' ? '0' : static_cast<char>(other.back() + 1);
  EnterId(*d, other);
  EXPECT_FALSE(d->StartDeleteButton()->IsEnable());
  EnterId(*d, id);
  EXPECT_TRUE(d->StartDeleteButton()->IsEnable());
  EXPECT_FALSE(Store::User::LoadUserDataDeleteFlag()) << "nothing asked yet";
}

TEST_F(AccountDeletion, ClosingAWarningDuringItsCountdownHidesEverything) {
  MakeAccount();
  Utility::UserDataDeleteDialog* d = MenuDialog();
  d->OpenDialog();
  // 1.2 seconds is well inside the three-second countdown.
  RunFor(1.2);
  d->Dialog(1)->CloseDialog();
  RunFor(1.0);
  EXPECT_FALSE(d->GetGameObject().ActiveSelf());
  // Longer than what was left of the countdown, so one that outlived the close would have run out
  // by now.
  RunFor(4);
  EXPECT_FALSE(d->Dialog(2)->IsOpen());
  EXPECT_TRUE(Server().Log().ForPath("/prod/account/delete").empty());
}

TEST_F(AccountDeletion, StartedInTheGameSceneItGoesToSplashAndTheTitlePollsUntilTheWipe) {
  const std::string id = MakeAccount();
  director->UserCommon()->StatusUpdate();
  director->Scene()->LoadScene(SceneName::GameScene);
  ASSERT_TRUE(RunUntil([&] { return Loads("GameScene") == 1; }));
  // A downloaded bundle and a scheduled reminder that the wipe must take.
  const fs::path cache = Network::ObservableWebRequest::CacheFolder();
  fs::create_directories(cache);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // deletion starts.
  std::ofstream(cache / "bundle") << "bytes";
  Utility::UserDataDeleteDialog* d = MenuDialog();
  d->OpenDialog();
  PassWarnings(*d);
  EnterId(*d, id);
  // Counted before the tap, because Splash may have been loaded earlier in the test.
  const int splashBefore = Loads("Splash");
  ASSERT_TRUE(Tap(PathOf(d->StartDeleteButton())));
  ASSERT_TRUE(RunUntil([&] { return Loads("Splash") > splashBefore; }));
  EXPECT_TRUE(Store::User::LoadUserDataDeleteFlag());
  EXPECT_EQ(Server().Log().ForPath("/prod/account/delete").size(), 1u);

  // Set after the delete request has been logged and before the title opens, so that the title's
  // polls find a running deletion.
  ServerDeletionRunning(id);
  const int before = StateRequests();
  GameLoadingManager* title = OpenTitle();
  ASSERT_NE(title, nullptr);
  // Nothing in this test sets the flag by hand: the title learns of the deletion from what the
  // dialog saved in the game scene.
  EXPECT_TRUE(title->IsUserDataDelete());
  // A minute of a running deletion: one state request a second, no cover.
  ASSERT_TRUE(RunUntil([&] { return StateRequests() > before; }));
  const int first = StateRequests();
  bool coverSeen = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Step();
    // Frames advance game time faster than real time, so the loopback server gets a moment in each
    // to answer. Without it, far fewer polls would fit into the simulated minute.
    platform::http::HttpService::Get().Wait(std::chrono::milliseconds(1));
    coverSeen = coverSeen || director->Dialog()->IsActiveLoadingDialog();
  }
  RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
  // Each a second after the previous answer: a little under one a second of game time.
  EXPECT_GE(StateRequests() - first, 50);
  // The upper bound catches polling that does not wait out its second, the lower one polling that
  // stalls.
  EXPECT_LE(StateRequests() - first, 61);
  EXPECT_FALSE(coverSeen);
  EXPECT_TRUE(DialogWithText(ScriptLocalization::Common::UserDataDeleteNow()));

  ServerDeletionDone(id);
  ASSERT_TRUE(RunUntil([&] { return DialogWithText(ScriptLocalization::Common::UserDataDeleteComplete()); }));
  // Goes through the full list of kinds, so a save file added to that list later has to be wiped
  // as well.
  for (Store::SaveFileKind kind : Store::kAllSaveFileKinds) EXPECT_FALSE(Store::IsExistFile(kind)) << static_cast<int>(kind);
  EXPECT_FALSE(fs::exists(cache));
  EXPECT_TRUE(director->Notification() == nullptr || director->Notification()->Schedule().empty());
  // Its tap leads to Splash, and the next title is a first start.
  const int splash = Loads("Splash");
  ASSERT_TRUE(TapDialogWithText(ScriptLocalization::Common::UserDataDeleteComplete()));
  RunUntil([&] { return Loads("Splash") > splash; });
  // Drops the values held in memory, so the loads below show what is left on disk.
  Store::ClearCache();
  EXPECT_FALSE(Store::User::LoadCreateComplete());
  EXPECT_FALSE(Store::User::LoadUserId().has_value());
}

TEST_F(AccountDeletion, EachEndStateOfTheServerHasItsTextAndClearsTheFlag) {
  const std::string id = MakeAccount();
  RunFor(0.5);
  const struct {
    const char* status;
    std::string text;
  } cases[] = {
      {"FAILED", ScriptLocalization::ErrorMessageList::DeleteError_3()},
      {"TIMED_OUT", ScriptLocalization::ErrorMessageList::DeleteError_4()},
      {"ABORTED", ScriptLocalization::ErrorMessageList::DeleteError_5()},
      {"SOMETHING_ELSE", ScriptLocalization::ErrorMessageList::DeleteError_6()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // Removes the previous round's answer, which would otherwise still match the same path.
    Server().Faults().Clear();
    Server().Faults().Add(StateIs(c.status));
    // The flag is what makes the title poll, and each end state clears it, so every round sets it
    // again. No deletion row is needed, since the fault supplies the status.
    Store::User::SaveUserDataDeleteFlag(true);
    OpenTitle();
    ASSERT_TRUE(RunUntil([&] { return DialogWithText(c.text); }));
    EXPECT_FALSE(Store::User::LoadUserDataDeleteFlag());
    EXPECT_TRUE(Store::User::LoadCreateComplete()) << "nothing wiped";
  }
}

// One lost state request does not forget a deletion the server may still run: it is
// asked again a second later, and after 30 in a row the visit gives up with the flag
// kept, so the next visit polls again.
TEST_F(AccountDeletion, FailedStateRequestsAreRetriedAndKeepTheFlag) {
  const std::string id = MakeAccount();
  RunFor(0.5);
  ServerDeletionRunning(id);
  // Three failures and then normal answers. Waiting for five more requests gets past all three and
  // shows that polling went on after them.
  Server().Faults().Add(FaultOn("/prod/account/state", 400, 40999, 3));
  Store::User::SaveUserDataDeleteFlag(true);
  OpenTitle();
  const int before = StateRequests();
  ASSERT_TRUE(RunUntil([&] { return StateRequests() >= before + 5; }));
  EXPECT_FALSE(DialogWithText(ScriptLocalization::ErrorMessageList::DeleteError_6()));
  EXPECT_TRUE(Store::User::LoadUserDataDeleteFlag());

  // Given without a count, this fault lasts until it is cleared, which lets the failures reach the
  // limit for one visit.
  Server().Faults().Add(FaultOn("/prod/account/state", 400, 40999));
  ASSERT_TRUE(RunUntil([&] { return DialogWithText(ScriptLocalization::ErrorMessageList::DeleteError_6()); }));
  EXPECT_TRUE(Store::User::LoadUserDataDeleteFlag());
  Server().Faults().Clear();
  ServerDeletionDone(id);
  // The flag is not saved again before this visit, so reaching the completion text proves that the
  // one kept after giving up is enough to resume polling.
  OpenTitle();
  ASSERT_TRUE(RunUntil([&] { return DialogWithText(ScriptLocalization::Common::UserDataDeleteComplete()); }));
}

}  // namespace
