// The account shown before another replaces this one: how long ago it last logged in,
// and its answer, the back key counting as its cancel.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/UserCommonManager.h"
#include "platform/ui/Build.h"
#include "shell/BackKeyManager.h"
#include "shell/TextEx.h"
#include "startup/TitleFixture.h"
#include "startup/account/AccountDataDialog.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;

// TitleFixture supplies the director, the frame stepping and the taps. This layer only adds a wait
// for open HTTP requests before the base tears down, so that none finishes against a
// half-dismantled game.
class AccountData : public orvane_test::TitleFixture {
 protected:
  void TearDown() override {
    RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
    TitleFixture::TearDown();
  }
};

TEST_F(AccountData, TheLastLoginReadsInItsLargestWholeUnit) {
  namespace C = ScriptLocalization::Common;
  // The unit changes only once its limit is passed, not on reaching it: 60 is still "60" seconds,
  // 3600 is "60" minutes and 86400 is "24" hours. Past the limit the remainder is dropped, so 90
  // reads as 1 minute and 90000 as 1 day.
  const struct {
    int64_t elapsed;
    std::string text;
  } cases[] = {{59, "59" + C::SecondBefore()},  {60, "60" + C::SecondBefore()},  {90, "1" + C::MinuteBefore()},
               {3600, "60" + C::MinuteBefore()}, {86400, "24" + C::HourBefore()}, {90000, "1" + C::DayBefore()}};
  for (const auto& c : cases) EXPECT_EQ(AccountDataDialog::LastLoginText(c.elapsed), c.text) << c.elapsed;
}

TEST_F(AccountData, ItShowsTheAccountAndAnswersOnceClosedTheBackKeyCancelling) {
  RunFor(0.5);
  platform::engine::GameObject* root = &platform::ui::Node::Screen("LinkRoot").Object();
  AccountDataDialog* dialog = AccountDataDialog::Create(root);
  Data::Network::CognitoUserData other;
  other.id = "123456789";
  other.name = "Maple";
  // 90 seconds back reads as 1 minute and stays so up to 119, which leaves room for the few
  // seconds the three rounds take.
  other.lat = director->UserCommon()->NowTimeValue() - 90;
  struct Case {
    const char* how;
    std::optional<bool> answer;
  };
  for (const Case& c : {Case{"back key", false}, Case{"ok", true}, Case{"cancel", false}}) {
    SCOPED_TRACE(c.how);
    // Empty means not answered yet, which a plain bool could not tell from a cancel.
    std::optional<bool> answer;
    dialog->OpenDialog(other, [&](bool yes) { answer = yes; });
    RunFor(0.6);
    EXPECT_EQ(dialog->NameText()->Text(), "Maple");
    EXPECT_EQ(dialog->IdText()->Text(), Utility::UserCommonManager::GetFormattedId("123456789"));
    EXPECT_EQ(dialog->LastLoginTextLabel()->Text(), "1" + ScriptLocalization::Common::MinuteBefore());
    const std::string how = c.how;
    if (how == "back key")
      director->Backkey()->HandleBackKey();
    else
      ASSERT_TRUE(Tap(std::string("LinkRoot/AccountDataDialog/Window/") + (how == "ok" ? "okButton" : "cancelButton")));
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer, c.answer);
    // The same dialog is opened again in the next round, so it gets time to close first.
    RunFor(0.6);
  }
}

}  // namespace
