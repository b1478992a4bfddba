// The name entry: what typing and pasting leave in the field, which names are refused,
// the rename on the game and cooperation servers (and the ranking record only for an
// entered player), a failure half way, and the random names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameserver/Database.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "startup/TitleFixture.h"
#include "startup/account/NickNameDialog.h"
#include "startup/title/LoginChain.h"
#include "terms/ScriptLocalization.h"

namespace {

using namespace Orvane;

// n counts pieces, not bytes: Repeat("あ", 12) is 36 bytes of UTF-8 here but 24 bytes in Shift_JIS,
// the measure the field uses. Zero or a negative n gives an empty string.
std::string Repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

class NickName : public orvane_test::TitleFixture {
 protected:
  // Every request answered first: none may outlive the test.
  void TearDown() override {
    // Has to come before the base TearDown, because the wait still runs the fixture's frames. Its
    // result is not checked.
    RunUntil([] { return platform::http::HttpService::Get().RunningCount() == 0; });
    TitleFixture::TearDown();
  }
  void SetUp() override {
    TitleFixture::SetUp();
    root = &platform::ui::Node::Screen("NameRoot").Object();
    dialog = NickNameDialog::Create(root);
    ASSERT_NE(dialog, nullptr);
  }
  platform::ui::InputField& Field() { return *dialog->UserNameInputField(); }
  // Typed or pasted: every character passes through the field as a keyboard's would.
  std::string Enter(const std::string& start, const std::string& input) {
    // Only the input goes in by Append; the start is set whole, so a case can begin with a field
    // that is already full.
    Field().SetText(start);
    Field().Append(input);
    return Field().Text();
  }
  // The log covers the whole test, login included, so a test that wants an exact number takes a
  // count first and compares the difference.
  int Calls(const std::string& path) { return static_cast<int>(Server().Log().ForPath(path).size()); }
  std::string GameName(const std::string& id) {
    const auto rows = Server().Db().Query("SELECT name FROM users WHERE user_id = ?1", {id});
    // A user without a row and a user with an empty name both read as an empty string.
    return rows.empty() ? std::string() : gameserver::Database::Text(rows[0][0]);
  }
  bool TabooDialogOpen() {
    // The message after a successful rename carries the same title, so this tells a refusal only
    // where no rename has run.
    for (auto* d : DialogsTitled(ScriptLocalization::Common::Nickname()))
      if (d->GetGameObject().ActiveInHierarchy()) return true;
    return false;
  }
  // An account logged in to both servers, as the settings menu finds it.
  std::string LoggedInAccount() {
    const std::string id = MakeAccount();
    auto cooperation = Startup::LoginCooperation();
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // string cannot do.
    EXPECT_TRUE(RunUntil([&] { return cooperation.IsCompleted(); }));
    return id;
  }

  platform::engine::GameObject* root = nullptr;
  NickNameDialog* dialog = nullptr;
};

TEST_F(NickName, TheFieldKeepsWhatFitsInTwentyFourShiftJisBytes) {
  // An empty source stands for a player who has not entered the ranking battle.
  dialog->Initialize(NickNameDialog::RankingSource{});
  dialog->OpenDialog("", nullptr);
  struct Case {
    const char* what;
    std::string start;
    std::string input;
    std::string expected;
  };
  // Full-width characters cost two bytes and half-width ones a single byte: 11 x 2 + 2 = 24 still
  // fits. In the line-break case 4 + 20 letters make exactly 24; counted before the removal, the
  // three break characters would make 27 and cut letters off. The emoji literal ends before "c"
  // because a hex escape would otherwise take the c as another digit.
  const Case cases[] = {
      {"twelve full-width characters fit", "", Repeat("あ", 12), Repeat("あ", 12)},
      {"a thirteenth is removed at once", Repeat("あ", 12), "い", Repeat("あ", 12)},
      {"a half-width letter after eleven full-width", Repeat("あ", 11), "ab", Repeat("あ", 11) + "ab"},
      {"thirty pasted letters keep the first 24", "", Repeat("x", 30), Repeat("x", 24)},
      {"pasted line breaks go before counting", "", "ab\r\ncd\n" + Repeat("e", 20), "abcd" + Repeat("e", 20)},
      {"an astral character is not inserted", "ab", "\xF0\x9F\x98\x80" "c", "abc"},
      {"half-width katakana take one byte", "", Repeat("ｱ", 24), Repeat("ｱ", 24)},
  };
  for (const Case& c : cases) EXPECT_EQ(Enter(c.start, c.input), c.expected) << c.what;
  // Without a Shift_JIS form a character counts as the converter's one-byte substitute.
  EXPECT_EQ(NickNameDialog::FitName(Repeat("한", 30)), Repeat("한", 24));
}

TEST_F(NickName, EmptyAndForbiddenNamesAreRefusedWithTheirDialog) {
  dialog->Initialize(NickNameDialog::RankingSource{});
  struct Case {
    std::string name;
    bool accepted;
  };
  // The match is on the whole name, so "idiotic" and "my baka cat" pass, while case, full-width
  // letters and katakana do not hide a forbidden word. A name of spaces only is accepted; only the
  // empty one is refused for its length.
  const Case cases[] = {
      {"", false},        {"   ", true},        {"baka", false},  {"BaKa", false},
      {"ＩＤＩＯＴ", false}, {"バカ", false},      {"idiotic", true}, {"my baka cat", true},
      {"Maple", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("name \"" + c.name + "\"");
    EXPECT_EQ(dialog->NameCheck(c.name), c.accepted);
    // Gives a refusal's dialog time to open before it is looked for.
    RunFor(0.5);
    EXPECT_EQ(TabooDialogOpen(), !c.accepted);
    // A dialog left from a refused name would count against the next accepted one.
    director->Dialog()->RemoveAllDialog();
    RunFor(0.5);
  }
}

TEST_F(NickName, APlayerOutsideTheRankingBattleRenamesWithTwoCalls) {
  const std::string id = LoggedInAccount();
  std::vector<std::string> decided;
  dialog->Initialize(NickNameDialog::RankingSource{});
  dialog->OpenDialog("Old", [&](const std::string& name) { decided.push_back(name); });
  RunFor(0.5);
  Field().SetText("Maple");
  // Counted after login and opening, so only the rename's own requests are measured. The total of
  // two also shows that no ranking request was sent, without naming its path.
  const int before = static_cast<int>(Server().Log().Size());
  const int gameBefore = Calls("/prod/users/name/update");
  const int cooperationBefore = Calls("/prod-v3/user/name/update");
  ASSERT_TRUE(Tap("NameRoot/NickNameDialog/Window/NameChangeButton"));
  ASSERT_TRUE(RunUntil([&] { return !decided.empty(); }));
  EXPECT_EQ(decided, std::vector<std::string>{"Maple"});
  EXPECT_EQ(static_cast<int>(Server().Log().Size()) - before, 2);
  EXPECT_EQ(Calls("/prod/users/name/update"), gameBefore + 1);
  EXPECT_EQ(Calls("/prod-v3/user/name/update"), cooperationBefore + 1);
  EXPECT_EQ(GameName(id), "Maple");
  EXPECT_FALSE(director->Dialog()->IsActiveLoadingDialog());
  EXPECT_FALSE(DialogsTitled(ScriptLocalization::Common::Nickname()).empty()) << "the changed-name message";
}

TEST_F(NickName, AnEnteredPlayerAlsoRenamesTheRankingRecord) {
  LoggedInAccount();
  bool decided = false;
  // The source is a callback returning an optional: an entry in it marks the player as entered,
  // and the class and score come with it.
  dialog->Initialize([] {
    return std::optional<NickNameDialog::RankingEntry>(
        NickNameDialog::RankingEntry{RankingClass::Bronze, Utility::NumeralEx(1000.0)});
  });
  dialog->OpenDialog("Old", [&](const std::string&) { decided = true; });
  RunFor(0.5);
  Field().SetText("Maple");
  ASSERT_TRUE(Tap("NameRoot/NickNameDialog/Window/NameChangeButton"));
  // Ends on whichever comes first, the callback or the ranking request. The request is what the
  // test is about; the next wait only lets the rest of the rename run on.
  ASSERT_TRUE(RunUntil([&] { return decided || !Server().Log().ForPath("/prod/rb/user").empty(); }));
  RunUntil([&] { return decided; });
  EXPECT_GE(Calls("/prod/rb/user"), 1);
}

TEST_F(NickName, AFailureAtTheCooperationServerKeepsTheLocalNameAndTheDialog) {
  const std::string id = LoggedInAccount();
  // The fault sits on the cooperation path alone, so the game server's update still goes through
  // and the two servers end up with different names.
  Server().Faults().Add(FaultOn("/prod-v3/user/name/update", 400, 40777));
  bool decided = false;
  const int cooperationBefore = Calls("/prod-v3/user/name/update");
  dialog->Initialize(NickNameDialog::RankingSource{});
  dialog->OpenDialog("Old", [&](const std::string&) { decided = true; });
  RunFor(0.5);
  Field().SetText("Maple");
  ASSERT_TRUE(Tap("NameRoot/NickNameDialog/Window/NameChangeButton"));
  ASSERT_TRUE(RunUntil([&] { return Calls("/prod-v3/user/name/update") == cooperationBefore + 1; }));
  // The log shows the request as soon as the server has it; the client still needs frames to
  // receive the error and react to it.
  RunFor(1);
  EXPECT_FALSE(decided);
  EXPECT_EQ(GameName(id), "Maple") << "the game server keeps the new name";
  EXPECT_FALSE(director->Dialog()->IsActiveLoadingDialog());
  bool errorShown = false;
  // The list holds base pointers to dialogs of several kinds, so the cast picks out the standard
  // message box, and only one that is active counts.
  for (BaseDialog* d : director->Dialog()->DialogList())
    if (auto* s = dynamic_cast<StandardCommonDialog*>(d); s && s->GetGameObject().ActiveInHierarchy()) errorShown = true;
  EXPECT_TRUE(errorShown);
  EXPECT_TRUE(dialog->IsOpen());
  // The typed name stays in the field, so the player can try again without entering it anew.
  EXPECT_EQ(Field().Text(), "Maple");
}

TEST_F(NickName, RandomNamesComeFromTheListOfTheLanguage) {
  ChooseRandomName names;
  // Before Init a draw gives an empty name and logs the message checked below instead of failing.
  EXPECT_EQ(names.GetRandomName(), "");
  EXPECT_TRUE(Logged("初期化が完了していません。"));
  names.Init();
  ASSERT_TRUE(names.IsInitialized());
  // The draw is random, so a single call could miss an empty entry in the list.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(names.GetRandomName().empty());
}

}  // namespace
