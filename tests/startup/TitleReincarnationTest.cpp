// The reincarnation reset at the title against the loopback server: written before the
// login under the held cover, reported only after it, dropped with the title, and a
// failed login that leaves the error tap reachable.
#include <gtest/gtest.h>

#include <string>

#include "gameserver/Database.h"
#include "startup/TitleFixture.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"

namespace {

using namespace Orvane;
namespace Store = Data::DataStore;

// Drives a title visit with a reincarnation reset already saved, and uses faults on the login
// request to hold it open or make it fail. The tests watch the span between the local reset and
// the login's reply, comparing the local store, the loading cover and the server's request log on
// both sides of it. Faults are added and request counts noted before OpenTitle, because the title
// starts its login on its own. TearDown runs frames until no request is left, then hands over to
// the base fixture.
class TitleReincarnation : public orvane_test::TitleFixture {
 protected:
  // Every request answered first: none may outlive the test.
  void TearDown() override {
    RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
    TitleFixture::TearDown();
  }
  // An account past stage 140 that asked for a reincarnation in the game.
  std::string AccountAskingForReset() {
    const std::string id = MakeAccount();
    Store::Stage::SaveMaxStageId(140);
    Store::LevelUpStatus::SaveHeroMaxLevel(250);
    Store::Reincarnation::SaveReincarnationReset(true);
    Store::Sync();
    return id;
  }
  // The log runs through the whole test, account creation included, so callers note a count first
  // and compare against it.
  int Requests(const std::string& path) { return static_cast<int>(Server().Log().ForPath(path).size()); }
  nlohmann::json Summary(const std::string& id) {
    const auto rows = Server().Db().Query("SELECT summary FROM users WHERE user_id = ?1", {id});
    if (rows.empty()) return nullptr;
    // Parsing without exceptions turns broken text into a discarded value. Like the null returned
    // for an unknown user, it fails the caller's is_object check.
    return nlohmann::json::parse(gameserver::Database::Text(rows[0][0]), nullptr, false);
  }
  bool CoverShown() const { return director->Dialog()->IsActiveLoadingDialog(); }
};

TEST_F(TitleReincarnation, TheResetIsWrittenBeforeTheLoginAndReportedAfterIt) {
  const std::string id = AccountAskingForReset();
  gameserver::Fault slowLogin;
  slowLogin.path = "/prod/users/login";
  // The delay keeps the login unanswered long enough for RunUntil to see the waiting state.
  slowLogin.delay = std::chrono::milliseconds(400);
  Server().Faults().Add(slowLogin);
  const int uploadsBefore = Requests("/prod/users/savedata/upload");
  const int favouritesBefore = Requests("/prod/users/ci/update");
  const int summariesBefore = Requests("/prod/users/update");

  GameLoadingManager* title = OpenTitle();
  ASSERT_TRUE(RunUntil([&] { return title->IsReincarnationWaiting(); }));
  // Written at once, the flag cleared with it; nothing reported before the login.
  EXPECT_FALSE(Store::Reincarnation::LoadReincarnationReset());
  EXPECT_EQ(Store::Reincarnation::LoadReincarnationCount(), 1);
  EXPECT_EQ(Store::Stage::LoadMaxStageId(), 0);
  EXPECT_TRUE(CoverShown());
  EXPECT_FALSE(title->IsLogin());
  EXPECT_EQ(Requests("/prod/users/update"), summariesBefore);
  EXPECT_EQ(Requests("/prod/users/ci/update"), favouritesBefore);

  ASSERT_TRUE(RunUntil([&] { return !title->IsReincarnationWaiting(); }));
  EXPECT_TRUE(title->IsLogin());
  EXPECT_FALSE(CoverShown());
  // The favourites go out exactly once, while the number of save uploads is left open.
  EXPECT_EQ(Requests("/prod/users/ci/update"), favouritesBefore + 1);
  EXPECT_GT(Requests("/prod/users/savedata/upload"), uploadsBefore);
  const nlohmann::json summary = Summary(id);
  ASSERT_TRUE(summary.is_object()) << summary;
  EXPECT_EQ(summary["Reincarnation"], 1);
  // The highest level ever reached, 250, survives the reset, while the current level is back to 1.
  // The stage is reported as 1 although the local store holds 0.
  EXPECT_EQ(summary["MaxLevel"], 250);
  EXPECT_EQ(summary["Level"], 1);
  EXPECT_EQ(summary["StageId"], 1);
  ASSERT_TRUE(WaitForTap());
  // A second visit finds no reset to apply.
  OpenTitle();
  // Applying the reset again would raise the count to 2.
  RunFor(1);
  EXPECT_EQ(Store::Reincarnation::LoadReincarnationCount(), 1);
}

TEST_F(TitleReincarnation, LeavingTheTitleDropsTheReports) {
  AccountAskingForReset();
  gameserver::Fault stuckLogin;
  stuckLogin.path = "/prod/users/login";
  stuckLogin.delay = std::chrono::milliseconds(1500);
  Server().Faults().Add(stuckLogin);
  const int favouritesBefore = Requests("/prod/users/ci/update");
  const int summariesBefore = Requests("/prod/users/update");
  GameLoadingManager* title = OpenTitle();
  ASSERT_TRUE(RunUntil([&] { return title->IsReincarnationWaiting(); }));
  director->Scene()->LoadScene(SceneName::Splash);
  // Runs on past the 1.5 second delay, so the login's late reply has had its chance to set off the
  // reports.
  RunFor(3);
  EXPECT_EQ(Requests("/prod/users/update"), summariesBefore);
  EXPECT_EQ(Requests("/prod/users/ci/update"), favouritesBefore);
  EXPECT_EQ(Store::Reincarnation::LoadReincarnationCount(), 1) << "the reset itself stays";
}

TEST_F(TitleReincarnation, AFailedLoginLeavesTheErrorTapReachable) {
  AccountAskingForReset();
  const int summariesBefore = Requests("/prod/users/update");
  Server().Faults().Add(FaultOn("/prod/users/login", 400, 40001));
  GameLoadingManager* title = OpenTitle();
  ASSERT_TRUE(RunUntil([&] { return title->IsError(); }));
  // A failed login must also end the wait and lift the cover, or the cover would lie over the
  // button tapped below.
  EXPECT_FALSE(title->IsReincarnationWaiting());
  EXPECT_FALSE(CoverShown());
  EXPECT_EQ(Store::Reincarnation::LoadReincarnationCount(), 1);
  ASSERT_TRUE(Tap("TitleCanvas/screenButton"));
  ASSERT_TRUE(RunUntil([&] { return dialogs->splashLoads == 1; }));
  // The reset stays applied locally, yet the failed login leaves nothing reported.
  EXPECT_EQ(Requests("/prod/users/update"), summariesBefore);
}

}  // namespace
