// The review prompt: the review button records, starts the store flow and closes; the
// other button opens the support page and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UrlDefine.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Build.h"
#include "platform/os/SystemOpener.h"
#include "shell/FontManager.h"
#include "shell/ReviewDialog.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;

// Presses the buttons of a small hand-built ReviewDialog and checks what was recorded, opened,
// logged and closed, then checks the labels of a full dialog in every shipped language. SetUp
// gives the dialog its buttons, then the recording and closing actions, and runs one step, so each
// press test starts from a ready dialog and only has to click, let time pass and read the
// counters.
class ReviewPrompt : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // Addresses are collected here instead of being opened, and true reports success to the
    // caller.
    platform::os::SetOpener([this](const std::string& url) {
      urls.push_back(url);
      return true;
    });
    GameObject* go = GameObject::Create("Review");
    dialog = go->AddComponent<ReviewDialog>();
    review = CommonButton::Create("ReviewButton", go);
    opinion = CommonButton::Create("OpinionButton", go);
    dialog->SetButtons(review, opinion);
    dialog->Initialize([this] { ++recorded; });
    dialog->SetTaskDialogCloseAction([this] { ++closed; });
    Step();
  }
  ReviewDialog* dialog = nullptr;
  CommonButton* review = nullptr;
  CommonButton* opinion = nullptr;
  std::vector<std::string> urls;
  int recorded = 0;
  int closed = 0;
};

TEST_F(ReviewPrompt, TheReviewButtonRecordsStartsTheStoreFlowAndCloses) {
  review->OnClick();
  // The effects of a click are checked only after some time has run, so they need not happen
  // within the click.
  Run(0.5);
  EXPECT_EQ(recorded, 1);
  EXPECT_TRUE(Logged("review sheet was launched"));
  // The store flow must not go through the opener; only the support page does.
  EXPECT_TRUE(urls.empty());
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(ReviewPrompt, TheOtherButtonOpensTheSupportPageAndCloses) {
  opinion->OnClick();
  Run(0.5);
  EXPECT_EQ(urls, (std::vector<std::string>{UrlDefine::Support()}));
  EXPECT_EQ(recorded, 0);
  EXPECT_FALSE(Logged("review sheet"));
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

// A fixture of its own, because the dialog here comes from Create with its full layout and not
// from the two bare buttons above.
class ReviewPromptTexts : public orvane_test::TestBed {};

TEST_F(ReviewPromptTexts, ThePromptSpeaksEachLanguageFromTheTablesInThatLanguagesFont) {
  auto& l10n = platform::l10n::Localizer::Instance();
  std::string error;
  ASSERT_TRUE(l10n.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
  // The fonts have to be ready before the dialog is used, since the glyph check below depends on
  // them.
  FontManager::EnsureFontData();
  platform::ui::Node canvas = platform::ui::Node::Screen("Canvas");
  ReviewDialog* dialog = ReviewDialog::Create(&canvas.Object());
  dialog->GetGameObject().SetActive(true);
  const struct {
    const char* path;
    const char* term;
  } texts[] = {{"Window/Message", "ReviewDialog/Message"},
               {"Window/Buttons/ReviewButton/Text", "ReviewDialog/Review"},
               {"Window/Buttons/OpinionOrRequestButton/Text", "ReviewDialog/OpinionOrRequest"}};
  for (const std::string& language : platform::l10n::ShippedLanguages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(l10n.SetCurrentLanguage(language));
    // The same dialog is kept for all languages, so its labels have to change while it is showing;
    // the step gives them the chance.
    Step();
    for (const auto& t : texts) {
      GameObject* node = dialog->GetGameObject().FindChild(t.path);
      ASSERT_NE(node, nullptr) << t.path;
      auto* label = node->GetComponent<TextEx>();
      const std::string expected = l10n.GetTranslation(t.term, language);
      // Two empty texts would compare equal, so a missing translation has to be caught separately.
      EXPECT_FALSE(expected.empty()) << t.term;
      EXPECT_EQ(label->Text(), expected);
      // A text can match the table and still contain characters that the label's font cannot draw.
      EXPECT_FALSE(label->GetTextLabelEx().HasMissingGlyphs()) << label->Text();
    }
  }
  // Guards against tables that hold one text for both languages, which the loop would accept.
  EXPECT_NE(l10n.GetTranslation("ReviewDialog/Review", "Japanese"), l10n.GetTranslation("ReviewDialog/Review", "English"));
}

}  // namespace
