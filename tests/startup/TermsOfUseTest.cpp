// The terms-of-use dialog: what each way of closing reports, when the notice on
// commercial transactions is offered, and that a page opens alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/UrlDefine.h"
#include "core/UserCommonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "services/WebView.h"
#include "services/WebViewManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "startup/account/TermsOfUseDialog.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using platform::engine::Scenes;

// Builds a bare title scene holding one canvas, on which each test creates its own dialog. Open
// records what the dialog reports: answer holds the last result and answers counts the calls, so a
// missing report and a doubled one can be told apart.
class TermsOfUse : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // The name matters: Make looks the canvas up by it, and the tap paths in the tests begin with
    // it.
    Scenes::Register("GameLoading", [](platform::engine::Scene&) {
      GameObject* canvas = GameObject::Create("TitleCanvas");
      platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
      canvas->AddComponent<platform::ui::Canvas>();
    });
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    ASSERT_NE(director, nullptr);
    Scenes::LoadSceneAsync("GameLoading");
    // The load is asynchronous, so a frame has to pass before Make can look for the canvas.
    Step();
  }

  // The language is set before Initialize, which reads it to decide on the commercial button.
  TermsOfUseDialog* Make(bool isSCTL, LocalizeType language) {
    director->UserCommon()->SetLocalize(language);
    TermsOfUseDialog* dialog = TermsOfUseDialog::Create(GameObject::Find("TitleCanvas"));
    dialog->Initialize(isSCTL);
    return dialog;
  }
  // Opens with a callback and waits for the opening to end.
  bool Open(TermsOfUseDialog* dialog) {
    // Cleared first, so that whatever is found afterwards belongs to this opening.
    answer.reset();
    answers = 0;
    dialog->OpenDialog([this](bool ok) {
      answer = ok;
      ++answers;
    });
    // False if the dialog is still animating after 120 steps; callers assert on it before they
    // tap.
    return StepUntil([&] { return !dialog->IsAnimating(); }, 120);
  }

  Director* director = nullptr;
  std::optional<bool> answer;
  int answers = 0;
  platform::ui::TestDriver driver{[this] { Step(); }};
};

// One dialog serves all the cases, with OK first: the two refusals then also show that the earlier
// true is not carried over.
TEST_F(TermsOfUse, OnlyTheOkButtonAgrees) {
  struct Case {
    const char* how;
    // The button tapped; none for the back key.
    const char* button;
    bool agreed;
  };
  const Case cases[] = {
      {"OK", "TitleCanvas/TermsOfUseDialog/Window/OkButton", true},
      {"close button", "TitleCanvas/TermsOfUseDialog/Window/CloseButton", false},
      {"back key", nullptr, false},
  };
  TermsOfUseDialog* dialog = Make(false, LocalizeType::Japanese);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // An agreement of an earlier opening counts for nothing.
    ASSERT_TRUE(Open(dialog));
    EXPECT_FALSE(dialog->IsOk());
    if (c.button) {
      const auto tap = driver.Tap(c.button);
      EXPECT_TRUE(tap) << tap.reason;
    } else
      driver.Back();
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }, 120));
    EXPECT_EQ(*answer, c.agreed);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    // One more frame gives a second report the chance to arrive before the count is checked.
    Step();
    EXPECT_EQ(answers, 1);
  }
  // Opened as a plain page, its close answers nobody.
  answer.reset();
  // The earlier openings left a callback with this dialog; an answer here would mean that it
  // outlived its own opening.
  dialog->OpenDialog();
  ASSERT_TRUE(StepUntil([&] { return !dialog->IsAnimating(); }, 120));
  driver.Back();
  ASSERT_TRUE(StepUntil([&] { return !dialog->GetGameObject().ActiveSelf(); }, 120));
  EXPECT_FALSE(answer.has_value());
}

TEST_F(TermsOfUse, TheCommercialNoticeNeedsBothTheAskAndJapaneseAtInitialize) {
  struct Case {
    bool isSCTL;
    LocalizeType language;
    bool shown;
  };
  const Case cases[] = {
      {true, LocalizeType::Japanese, true},  {true, LocalizeType::English, false},
      {true, LocalizeType::Korean, false},   {false, LocalizeType::Japanese, false},
      {false, LocalizeType::English, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isSCTL << " " << static_cast<int>(c.language));
    TermsOfUseDialog* dialog = Make(c.isSCTL, c.language);
    // Read before the dialog opens, so the result comes from Initialize and not from the opening.
    EXPECT_EQ(dialog->SctlButton()->GetGameObject().ActiveSelf(), c.shown);
    // Decided at Initialize: a later change of language leaves the button as it is.
    director->UserCommon()->SetLocalize(c.language == LocalizeType::Japanese ? LocalizeType::English
                                                                            : LocalizeType::Japanese);
    ASSERT_TRUE(Open(dialog));
    EXPECT_EQ(dialog->SctlButton()->GetGameObject().ActiveSelf(), c.shown);
    EXPECT_TRUE(dialog->TermsOfUseButton()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(dialog->PrivacyPolicyButton()->GetGameObject().ActiveInHierarchy());
    // Each case makes a new dialog on the same canvas under the same name, so the old one goes
    // first.
    platform::engine::Destroy(&dialog->GetGameObject());
    Step();
  }
}

TEST_F(TermsOfUse, APageOpensAloneOverTheDialog) {
  struct Case {
    const char* button;
    std::string url;
  };
  // Both conditions are met here, as the third case has to tap the commercial button.
  TermsOfUseDialog* dialog = Make(true, LocalizeType::Japanese);
  const Case cases[] = {
      {"TermsOfUseButton", UrlDefine::TermsOfService()},
      {"PrivacyPolicyButton", UrlDefine::PrivacyPolicy()},
      {"SctlButton", UrlDefine::SCTL()},
  };
  ASSERT_TRUE(Open(dialog));
  WebViewManager* web = director->Dialog()->GetWebViewManager();
  ASSERT_NE(web, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Two entries wait in the queue before the tap; without them the check for an empty list would
    // prove nothing.
    director->Dialog()->AddWebViewData("https://queued.example/one", true);
    director->Dialog()->AddWebViewData("https://queued.example/two", true);
    ASSERT_TRUE(driver.Tap(std::string("TitleCanvas/TermsOfUseDialog/Window/") + c.button));
    ASSERT_TRUE(StepUntil([&] { return web->CurrentWebView() != nullptr; }, 60));
    Utility::WebView* page = web->CurrentWebView();
    ASSERT_TRUE(page->Url().has_value());
    // A match at position 0 makes this a prefix test, so the page's address may carry more after
    // the expected one.
    EXPECT_EQ(page->Url()->rfind(c.url, 0), 0u) << *page->Url();
    EXPECT_TRUE(web->DataList().empty()) << "nothing queued behind the page";
    EXPECT_TRUE(dialog->IsOpen());
    // With the page left in place, the next case's wait would end at once on the old page.
    web->RemoveAllWebView();
    Step();
  }
  // Showing pages must not count as closing the dialog, so its callback has not run since Open set
  // the count to zero.
  EXPECT_EQ(answers, 0);
}

}  // namespace
