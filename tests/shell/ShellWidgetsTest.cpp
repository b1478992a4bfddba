// The id fields, the forbidden-word check, the gradient and the animator helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/engine/GameObject.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/TestDriver.h"
#include "shell/AnimatorCallback.h"
#include "shell/GradationController.h"
#include "shell/IdInputField.h"
#include "shell/TabooWordCheck.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using Orvane::IdInputField;
using Orvane::IdInputFieldGroup;
using Orvane::InputFieldFlag;

// Three fields under one group, with both callbacks recorded so that a call made twice or too
// early shows up.
class IdFieldsTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::RectTransform>();
    group = root->AddComponent<IdInputFieldGroup>();
    IdInputField* f[3];
    const char* names[3] = {"L", "M", "R"};
    for (int i = 0; i < 3; ++i) {
      auto* image = GameObject::Create(names[i], root)->AddComponent<ui::Image>();
      image->GetRectTransform().SetSizeDelta({200, 100});
      // Places the centres at -300, 0 and 300. With a width of 200 that leaves gaps of 100, so the
      // fields don't overlap.
      image->GetRectTransform().SetAnchoredPosition({-300.0f + 300.0f * static_cast<float>(i), 0});
      f[i] = image->GetGameObject().AddComponent<IdInputField>();
    }
    left = f[0], middle = f[1], right = f[2];
    group->SetInputFields(left, middle, right);
    group->SetCompleteCallBack([this](const std::string& id) { completed.push_back(id); }, [this] { ++incomplete; });
    // Runs one frame before any input, so the components have started when a test begins to type.
    Step();
  }
  IdInputFieldGroup* group = nullptr;
  IdInputField *left = nullptr, *middle = nullptr, *right = nullptr;
  std::vector<std::string> completed;
  int incomplete = 0;
};

TEST_F(IdFieldsTest, APastedIdWithSeparatorsFillsAllThreeAndCompletesOnce) {
  // The driver is handed the step function so that it can run frames itself while it feeds in
  // input.
  ui::TestDriver driver([this] { Step(); });
  ASSERT_TRUE(driver.Paste("L", "123-456-789"));
  Step();
  EXPECT_EQ(left->Text(), "123");
  EXPECT_EQ(middle->Text(), "456");
  EXPECT_EQ(right->Text(), "789");
  // The digits are dealt out three to a field without the hyphens, and the callback receives the
  // joined id once, not once for each field filled.
  EXPECT_EQ(completed, (std::vector<std::string>{"123456789"}));
  EXPECT_EQ(group->InputId(), "123456789");
  EXPECT_FALSE(left->IsFocused() || middle->IsFocused() || right->IsFocused());
}

TEST_F(IdFieldsTest, TypingMovesOnAFourthDigitIsCutAndDeleteAndRefillCallBackOnceEach) {
  ui::TestDriver driver([this] { Step(); });
  // The letter is dropped, so four characters give three digits; the third digit fills the field
  // and moves the focus on.
  ASSERT_TRUE(driver.Type("L", "12a3"));
  EXPECT_EQ(left->Text(), "123");
  EXPECT_TRUE(middle->IsFocused());
  ASSERT_TRUE(driver.Type("L", "4"));
  EXPECT_EQ(left->Text(), "123");
  // Deletes the last digit of L and types it again. Neither callback runs for this, as the other
  // two fields are still empty.
  ASSERT_TRUE(driver.Type("L", "\b3"));
  ASSERT_TRUE(driver.Type("M", "456"));
  ASSERT_TRUE(driver.Type("R", "789"));
  EXPECT_EQ(completed, (std::vector<std::string>{"123456789"}));
  EXPECT_EQ(group->InputState(), InputFieldFlag::All);
  EXPECT_FALSE(right->IsFocused());

  ASSERT_TRUE(driver.Type("M", "\b"));
  // The incomplete callback marks the step from a full id to a broken one, so this is its first
  // call in spite of the earlier delete in L.
  EXPECT_EQ(incomplete, 1);
  EXPECT_EQ(middle->Text(), "45");
  ASSERT_TRUE(driver.Type("M", "6"));
  EXPECT_EQ(completed.size(), 2u);
  EXPECT_EQ(incomplete, 1);
  group->ResetInfo();
  EXPECT_EQ(group->InputId(), "");
  // The reset empties a complete id, which counts as breaking it and brings the second call.
  EXPECT_EQ(incomplete, 2);
}

// Points the data folder at a list written by the test. The variable belongs to the whole process,
// so it is unset again before the next test.
class TabooTest : public orvane_test::TestBed {
 protected:
  void TearDown() override {
    ::unsetenv("ORVANE_DATA");
    TestBed::TearDown();
  }
  // Must run before Init, which is when the list is read.
  void UseList(const std::string& json) {
    std::filesystem::create_directories(dataDir / "pack/resources/Json");
    std::ofstream(dataDir / "pack/resources/Json/tabooList.json") << json;
    ::setenv("ORVANE_DATA", (dataDir / "pack").c_str(), 1);
  }
};

// Case, full or half width, hiragana or katakana and punctuation make no difference, so
// "bad-word!" matches. Accents do: "cafe" is not "café". The whole word has to match, so one extra
// letter at either end is enough to pass.
TEST_F(TabooTest, WholeWordsMatchAcrossCaseWidthAndKanaType) {
  UseList(R"({"list": ["ＢＡＤＷＯＲＤ", "ばかもの", "café"]})");
  platform::l10n::Localizer::Instance().SetCurrentLanguage("Japanese");
  Orvane::TabooWordCheck check;
  EXPECT_FALSE(check.IsMatch("badword"));  // before Init
  EXPECT_TRUE(Logged("初期化が完了していません。"));
  check.Init();
  struct Case {
    const char* word;
    bool match;
  };
  for (const Case& c : {Case{"badword", true}, Case{"BadWord", true}, Case{"bad-word!", true}, Case{"ｂａｄｗｏｒｄ", true},
                        Case{"xbadword", false}, Case{"badwords", false}, Case{"バカモノ", true}, Case{"ﾊﾞｶﾓﾉ", true},
                        Case{"cafe", false}, Case{"CAFÉ", true}, Case{"", false}})
    EXPECT_EQ(check.IsMatch(c.word), c.match) << c.word;
}

TEST_F(TabooTest, AListThatIsNotAListLeavesTheCheckUninitialised) {
  // The value is a text where an array is expected. Init then leaves the check as it was, and even
  // the listed word gets no match.
  UseList(R"({"list": "badword"})");
  Orvane::TabooWordCheck check;
  check.Init();
  EXPECT_FALSE(check.IsMatch("badword"));
  ::unsetenv("ORVANE_DATA");
  // A new object is needed here, made after the variable is unset, so that its Init reads the
  // packaged list.
  Orvane::TabooWordCheck shipped;  // the packaged list
  shipped.Init();
  EXPECT_TRUE(shipped.IsMatch("baka"));
  EXPECT_FALSE(shipped.IsMatch("bakas"));
}

class GradientTest : public orvane_test::TestBed {};

TEST_F(GradientTest, AGradientOverFlatAndTallMeshesTimesTheGraphicsColour) {
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::RectTransform>();
  auto* image = GameObject::Create("Bar", root)->AddComponent<ui::Image>();
  image->GetRectTransform().SetSizeDelta({100, 40});
  image->SetColor({1, 0.5f, 1, 1});
  auto* gradient = image->GetGameObject().AddComponent<Orvane::GradationController>();
  gradient->SetColor({1, 1, 1, 1}, {0, 0, 1, 1});
  // Gives the colour of the first vertex at exactly this height. The image is 40 high around its
  // centre, so its edges lie at 20 and -20.
  auto at = [&](float y) {
    for (const auto& v : image->Mesh())
      if (v.position.y == y) return v.color;
    return ui::Color32{};
  };
  // The graphic's green of 0.5 halves the white: 255 x 0.5 is 127.5, rounded to 128. At the blue
  // end green is 0 already.
  EXPECT_EQ(at(20), (ui::Color32{255, 128, 255, 255}));  // top: white times the colour
  EXPECT_EQ(at(-20), (ui::Color32{0, 0, 255, 255}));     // bottom: blue times the colour
  const ui::DrawList list = ui::BuildDrawList();
  const auto* mesh = list.Find("Root/Bar");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->kind, ui::DrawCommand::Kind::Mesh);
  // Six vertices are the two triangles of the one rectangle.
  EXPECT_EQ(list.Vertices(*mesh).size(), 6u);

  // A flat mesh (every vertex at one y) is the bottom colour throughout.
  image->GetRectTransform().SetSizeDelta({100, 0});
  for (const auto& v : image->Mesh()) EXPECT_EQ(v.color, (ui::Color32{0, 0, 255, 255}));
  gradient->SetColor({1, 0, 0, 1});
  image->GetRectTransform().SetSizeDelta({100, 40});
  for (const auto& v : image->Mesh()) EXPECT_EQ(v.color, (ui::Color32{255, 0, 0, 255}));
  // Switches the gradient to run across: the first colour is now on the right, where white times
  // 0.5 gives a green of 128, and black is on the left.
  gradient->SetIsReversal(false);
  gradient->SetColor({1, 1, 1, 1}, {0, 0, 0, 1});
  for (const auto& v : image->Mesh()) EXPECT_EQ(v.color.g, v.position.x > 0 ? 128 : 0);
}

class AnimatorHelpersTest : public orvane_test::TestBed {};

TEST_F(AnimatorHelpersTest, CallbacksEventsAndTheFirstClipStartingAtItsAddTime) {
  auto c = std::make_shared<ui::AnimatorController>();
  // A clip of two seconds that doesn't loop, with an event at one second carrying the value 42.
  c->AddClip({"Intro", 2.0f, false, {{1.0f, "Function", 42}}, {}});
  c->AddState(0, "Intro", "Intro");
  c->AddClipState("Other", 1.0f, false);
  GameObject* go = GameObject::Create("A");
  // The object is switched off while it is put together, so that enabling it later finds the
  // controller and the add time in place.
  go->SetActive(false);
  auto* animator = go->AddComponent<ui::Animator>();
  animator->SetController(c);
  auto* cb = go->AddComponent<Orvane::AnimatorCallback>();
  auto* ex = go->AddComponent<Orvane::AnimatorEx>();
  ex->SetAddTime(1.0f);
  std::vector<int> got;
  cb->SetFunctionCallback([&](int v) { got.push_back(v); });
  animator->Play("Other");
  animator->Update(0);
  go->SetActive(true);  // enabling starts the first clip in its middle
  cb->AnimationUpdate(0);
  EXPECT_TRUE(cb->GetCurrentAnimatorStateInfo(0).IsName("Intro"));
  // One second of add time in a two-second clip is 0.5. It also shows that enabling replaced the
  // "Other" state played before.
  EXPECT_FLOAT_EQ(cb->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  cb->Play("Intro", 0, 0);
  // Playing from 0 to 1.5 seconds passes the event at 1.0 once, so the callback gets 42 a single
  // time.
  cb->AnimationUpdate(1.5f);
  EXPECT_EQ(got, (std::vector<int>{42}));
  // The last argument is a share of the clip, so 1 starts the state at its end.
  cb->Play("Other", 0, 1);
  cb->AnimationUpdate(0);
  EXPECT_FLOAT_EQ(cb->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

}  // namespace
