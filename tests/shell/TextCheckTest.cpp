// The development scene that lists the characters the label font lacks: the search,
// its log line, and the language picker that changes the font or just closes.
#include <gtest/gtest.h>

#include "core/UserCommonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "shell/Director.h"
#include "shell/TextCheckManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;

// Builds the text-check scene in the active scene and works it through its buttons and text
// fields. SetUp starts the director first, because the language is set on its user-common manager
// and the scene's label and font follow that. Each test then types a text or picks a language and
// reads the result from the labels, the log and the picker.
class TextCheckTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // An empty Splash scene stands in, so that loading it by name builds nothing.
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    // The developer's -v: the app root otherwise keeps errors only.
    platform::engine::Log::ChooseMinimumLevel(platform::engine::LogLevel::Info);
    Director::OnBeforeSceneLoadRuntimeMethod();
    common = Director::I()->UserCommon();
    ASSERT_NE(common, nullptr);
    // Set before the scene is built, so both tests start from English whatever the default is.
    common->SetLocalize(LocalizeType::English);
    TextCheck::BuildScene(*platform::engine::Scenes::ActiveScene());
    Step();
    if (GameObject* go = GameObject::Find("TextCheckCanvas")) manager = go->GetComponent<TextCheckManager>();
    ASSERT_NE(manager, nullptr);
  }
  void Click(CommonButton* button) {
    // The half second after the click gives the work it starts, spread over frames, time to
    // finish.
    button->OnClick();
    Run(0.5);
  }
  CommonButton* Button(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<CommonButton>() : nullptr;
  }
  Utility::UserCommonManager* common = nullptr;
  TextCheckManager* manager = nullptr;
};

TEST_F(TextCheckTest, TheSearchListsEachMissingCharacterOnceInOrder) {
  EXPECT_EQ(manager->CurrentLanguage()->GetText(), "現在の言語:English");
  // The English font has a, b and c but not あ or 漢. あ stands there twice and is listed once, in
  // the place of its first appearance: あ漢.
  manager->SearchTextField()->SetText("aあbあ漢c");
  Click(Button("SearchButton"));
  EXPECT_EQ(manager->SearchTextPreview()->GetText(), "aあbあ漢c");
  EXPECT_EQ(manager->ResultText()->GetText(), "あ漢");
  EXPECT_TRUE(Logged("不足文字：あ漢"));
  EXPECT_EQ(GameObject::Find("TextCheckCanvas")->GetComponent<ScreenShotCapturer>(), nullptr)
      << "the capturer removes itself";
}

TEST_F(TextCheckTest, AnotherLanguageChangesTheFontAndTheSameOneClosesThePicker) {
  ChangeLanguageDialog* picker = manager->LanguageDialog();
  Click(Button("ChangeLanguageButton"));
  EXPECT_TRUE(picker->IsOpen());
  EXPECT_EQ(picker->SelectLocalize(), LocalizeType::English);
  picker->SetSelectLocalize(LocalizeType::Japanese);
  Click(picker->DecisionButton());
  // The choice reaches the shared manager after the decision button, and the label then names the
  // new language.
  EXPECT_EQ(common->Localize(), LocalizeType::Japanese);
  EXPECT_EQ(manager->CurrentLanguage()->GetText(), "現在の言語:Japanese");
  EXPECT_TRUE(picker->IsOpen()) << "a new choice leaves the picker open";

  manager->SearchTextField()->SetText("aあ漢");
  manager->Search();
  EXPECT_EQ(manager->ResultText()->GetText(), "") << "the Japanese font has them all";

  Click(Button("ChangeLanguageButton"));
  EXPECT_EQ(picker->SelectLocalize(), LocalizeType::Japanese);
  // Japanese is both the choice and the current language now, so the same button closes the picker
  // instead of changing the font.
  Click(picker->DecisionButton());
  EXPECT_FALSE(picker->IsOpen());
  EXPECT_EQ(common->Localize(), LocalizeType::Japanese);
}

}  // namespace
