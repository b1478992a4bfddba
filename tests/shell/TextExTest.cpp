// The text component and the font manager: auto-size modes, layout input at the
// largest size, best fit, the typewriter reveal and loading dots in game time, the
// count-ups of number texts, font presets and a language change reaching live texts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeAssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Layout.h"
#include "shell/FontManager.h"
#include "shell/NumberText.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using engine::Time;
using Orvane::AutoSizeType;
using Orvane::FontManager;
using Orvane::LocalizeType;
using Orvane::SeDefine;
using Orvane::TextEx;
using PresetType = Orvane::FontManager::PresetType;

class TextExTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    MakeScene();
  }
  // The fonts and the canvas the texts stand on.
  void MakeScene() {
    fonts = GameObject::Create("Fonts")->AddComponent<FontManager>();
    fonts->SetFont(LocalizeType::English);
    root = GameObject::Create("Canvas");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
  }
  // A new engine, headless or shown, with the scene.
  void Restart(bool headless) {
    platform::engine::EngineOptions options;
    options.headless = headless;
    StartEngine(options);
    MakeScene();
  }
  template <typename T = TextEx>
  T* Make(const std::string& text, float width, float height, AutoSizeType type = AutoSizeType::None, float maxSize = 40) {
    auto* t = GameObject::Create("Text", root)->AddComponent<T>();
    t->LabelRect().SetSizeDelta({width, height});
    t->SetAutoSizeType(type);
    t->SetMaxSize(maxSize);
    t->SetText(text);
    Step();  // it starts
    return t;
  }
  // Loads the interface sounds; afterwards Sounds() lists those started since.
  void WithSound() {
    sound = GameObject::Create("Sound")->AddComponent<Orvane::SoundManager>();
    sound->SetResourceManager(std::make_unique<Orvane::ResourceManager>(loader));
    sound->Initialize();
    loader.CompleteAll();
    Step();
    Sounds();
  }
  int Sounds() {
    int n = 0;
    for (Orvane::SoundPlayer* p : sound->UISeSoundPlayers()) {
      const uint64_t g = p->AudioSource()->PlayGeneration();
      if (g != generations[p]) ++n;
      generations[p] = g;
    }
    return n;
  }
  FontManager* fonts = nullptr;
  GameObject* root = nullptr;
  FakeAssetLoader loader;
  Orvane::SoundManager* sound = nullptr;
  std::map<Orvane::SoundPlayer*, uint64_t> generations;
};

constexpr const char* kLong = "The quick brown fox jumps over the lazy dog and runs on";

// Runs its action in the next frame's Update, before the engine's services of that frame.
class InUpdate : public platform::engine::Behaviour {
 public:
  std::function<void()> action;

 protected:
  void Update() override {
    if (action) std::exchange(action, nullptr)();
  }
};

TEST_F(TextExTest, WidthHeightStartsAtTheBoxHeightAndShrinksByWholeStepsUntilTheTextFits) {
  TextEx* t = Make(kLong, 300, 30, AutoSizeType::WidthHeight, 40);
  auto& label = t->GetTextLabelEx();
  const float size = t->FontSize();
  EXPECT_EQ(size, std::floor(size));
  EXPECT_LT(size, 30);
  EXPECT_LE(label.PreferredHeight(), 30);
  label.SetFontSize(size + 1);
  EXPECT_GT(label.PreferredHeight(), 30);

  // One line steps down from the box height until its line height fits; a larger box
  // is capped by maxSize.
  const float line = ui::Fonts::Instance().Metrics("Font_EN").lineHeight;
  float fits = 30;
  while (fits * line > 30) fits -= 1;
  EXPECT_FLOAT_EQ(Make("Hi", 300, 30, AutoSizeType::WidthHeight, 40)->FontSize(), fits);
  EXPECT_FLOAT_EQ(Make("Hi", 300, 90, AutoSizeType::WidthHeight, 40)->FontSize(), 40);
  // A box no glyph fits into ends at 0, never below.
  EXPECT_FLOAT_EQ(Make(kLong, 0.5f, 30, AutoSizeType::WidthHeight, 40)->FontSize(), 0);
}

TEST_F(TextExTest, WidthFillsTheBoxAndAnEmptyTextTakesTheLargestSize) {
  TextEx* t = Make("Fill this box", 600, 50, AutoSizeType::Width, 500);
  EXPECT_NEAR(t->GetTextLabelEx().PreferredWidth(), 600, 0.01);
  EXPECT_FLOAT_EQ(Make("Fill this box", 600, 50, AutoSizeType::Width, 10)->FontSize(), 10);
  // The width does not grow with the size: no division by zero.
  EXPECT_FLOAT_EQ(Make("", 600, 50, AutoSizeType::Width, 48)->FontSize(), 48);
  // A box narrower than nothing gives 0, not a negative size.
  EXPECT_FLOAT_EQ(Make("x", -10, 50, AutoSizeType::Width, 48)->FontSize(), 0);
  EXPECT_FLOAT_EQ(Make("Tall", 600, 25, AutoSizeType::Height, 48)->FontSize(), 25);
}

TEST_F(TextExTest, AutoSizeFollowsTextChangesAndLayoutInputIsMeasuredAtMaxSize) {
  TextEx* t = Make("Short", 600, 50, AutoSizeType::Width, 500);
  const float before = t->FontSize();
  t->SetText("A much longer text than before");
  EXPECT_LT(t->FontSize(), before);

  const float size = t->FontSize();
  t->CalculateLayoutInputHorizontal();
  t->CalculateLayoutInputVertical();
  EXPECT_FLOAT_EQ(t->FontSize(), size);  // restored
  auto& label = t->GetTextLabelEx();
  label.SetFontSize(500);
  EXPECT_FLOAT_EQ(t->preferredWidth(), label.PreferredWidth());
  EXPECT_FLOAT_EQ(t->preferredHeight(), label.PreferredHeight());
  // A layout group asks it for that size.
  TextEx* inList = Make("Listed", 100, 40);
  auto* group = root->AddComponent<ui::VerticalLayoutGroup>();
  group->SetChildControlWidth(false);
  EXPECT_FLOAT_EQ(ui::PreferredSizeOf(inList->LabelRect(), 0), inList->GetTextLabelEx().PreferredWidth());
}

// A fitted size is worked out when it is read, from the text, rich flag, font, wrapping
// and box of the moment it was asked for: what changes in between (without a new fit)
// is not seen, and the label keeps its new inputs.
TEST_F(TextExTest, AFittedSizeReadLateIsTheOneOfItsMoment) {
  const std::string tagged = "<size=50%>" + std::string(kLong) + "</size>";
  struct Case {
    const char* what;
    AutoSizeType type;
    std::function<void(TextEx&)> change;
  };
  const std::vector<Case> cases = {
      {"box", AutoSizeType::WidthHeight, [](TextEx& t) { t.LabelRect().SetSizeDelta({600, 90}); }},
      {"box (width)", AutoSizeType::Width, [](TextEx& t) { t.LabelRect().SetSizeDelta({150, 90}); }},
      {"text while hidden", AutoSizeType::WidthHeight,
       [](TextEx& t) {
         t.GetGameObject().SetActive(false);
         t.SetText("Hi");
       }},
      {"rich", AutoSizeType::WidthHeight, [](TextEx& t) { t.GetTextLabelEx().SetRichText(true); }},
      {"wrapping", AutoSizeType::WidthHeight, [](TextEx& t) { t.GetTextLabelEx().SetWordWrapping(false); }},
      {"font", AutoSizeType::Width, [](TextEx& t) { t.GetTextLabelEx().SetFont("Font_KR"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Asked for in a 300 x 30 box, the plain tagged text: read at once, that is its size.
    TextEx* asked = Make(tagged, 300, 30, c.type, 40);
    const float then = asked->FontSize();
    TextEx* t = Make("", 300, 30, c.type, 40);
    t->SetText(tagged);
    c.change(*t);
    auto& label = t->GetTextLabelEx();
    const std::string text = label.GetText();
    const bool rich = label.RichText(), wrapping = label.WordWrapping();
    const std::string font = label.Font();
    // The change alone would give another size: the case shows the difference.
    TextEx* now = Make("", 300, 30, c.type, 40);
    now->GetTextLabelEx().SetFont(font);
    now->LabelRect().SetSizeDelta(t->LabelRect().Size());
    now->GetTextLabelEx().SetWordWrapping(wrapping);
    now->SetText(text);
    now->GetTextLabelEx().SetRichText(rich);
    now->SetAutoSize();
    EXPECT_NE(now->FontSize(), then);

    EXPECT_EQ(t->FontSize(), then);
    EXPECT_EQ(label.GetText(), text);
    EXPECT_EQ(label.RichText(), rich);
    EXPECT_EQ(label.WordWrapping(), wrapping);
    EXPECT_EQ(label.Font(), font);
    // Measures after the read are of the present inputs.
    now->GetTextLabelEx().SetFontSize(then);
    EXPECT_EQ(label.PreferredWidth(), now->GetTextLabelEx().PreferredWidth());
  }
}

// A size set after a fit was asked for wins; a new fit replaces an unread one; a font
// asset that changes first leaves it as it was measured; a text that goes with one
// waiting leaves nothing behind.
TEST_F(TextExTest, AFittedSizeGivesWayToLaterSizesAndOutlivesAFontChange) {
  TextEx* t = Make("", 300, 30, AutoSizeType::WidthHeight, 40);
  t->SetText(kLong);
  t->GetTextLabelEx().SetFontSize(17);
  EXPECT_EQ(t->FontSize(), 17);
  t->SetText("Hi");
  t->SetText(kLong);
  EXPECT_EQ(t->FontSize(), Make(kLong, 300, 30, AutoSizeType::WidthHeight, 40)->FontSize());

  auto& fonts = ui::Fonts::Instance();
  const ui::FontAsset english = *fonts.FindAsset("Font_EN");
  TextEx* width = Make("", 300, 30, AutoSizeType::Width, 60);
  width->SetText("Fill this box");
  const float before = Make("Fill this box", 300, 30, AutoSizeType::Width, 60)->FontSize();
  TextEx* gone = Make("", 300, 30, AutoSizeType::Width, 60);
  gone->SetText("Fill this box");
  platform::engine::Destroy(&gone->GetGameObject());
  Step();
  ui::FontAsset other = *fonts.FindAsset("Font_KR");
  other.name = "Font_EN";
  fonts.AddAsset(other);
  EXPECT_EQ(width->FontSize(), before);
  EXPECT_NE(Make("Fill this box", 300, 30, AutoSizeType::Width, 60)->FontSize(), before);
  fonts.AddAsset(english);
}

TEST_F(TextExTest, BestFitSettlesAWrappedTextOnItsOwnLines) {
  TextEx* t = Make("one two three", 40, 20);
  auto& label = t->GetTextLabelEx();
  ASSERT_GT(label.LayoutInBox().lines.size(), 1u);
  t->BestFit();
  EXPECT_EQ(label.LayoutInBox().lines.size(), 1u);
  EXPECT_FLOAT_EQ(t->LabelRect().Size().x, label.PreferredWidth());
  EXPECT_FLOAT_EQ(t->LabelRect().Size().y, label.PreferredHeight());
}

TEST_F(TextExTest, TheRevealSkipsTagsSoundsEachStepAndWaitsInGameTime) {
  WithSound();
  TextEx* t = Make("", 400, 50);
  int done = 0;
  t->Animation("<b>ab</b>c", 0.03f, SeDefine::CommonButtonOk, [&] { ++done; });
  std::vector<int> shown{t->GetTextLabelEx().MaxVisibleCharacters()};
  int sounds = Sounds();
  Time::SetTimeScale(0.5f);  // game time: each step takes 0.06 s of the clock
  for (int i = 0; i < 20 && done == 0; ++i) {
    Step(0.01);
    sounds += Sounds();
    if (shown.back() != t->GetTextLabelEx().MaxVisibleCharacters()) shown.push_back(t->GetTextLabelEx().MaxVisibleCharacters());
    if (i < 16) {
      EXPECT_EQ(done, 0) << i;
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, -1}));
  EXPECT_EQ(sounds, 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(t->Text(), "<b>ab</b>c");
}

TEST_F(TextExTest, SettingTheTextOrStoppingShowsEverythingAndSkipsTheCallback) {
  TextEx* t = Make("", 400, 50);
  int done = 0;
  using Stop = std::function<void(TextEx*)>;
  const Stop stops[] = {[](TextEx* x) { x->SetText("plain"); }, [](TextEx* x) { x->SetRichText("<b>rich</b>"); },
                        [](TextEx* x) { x->StopAnimation(); }};
  for (const Stop& stop : stops) {
    t->Animation("abcdef", 0.03f, SeDefine::None, [&] { ++done; });
    Step(0.05);
    ASSERT_TRUE(t->IsAnimation());
    stop(t);
    EXPECT_FALSE(t->IsAnimation());
    EXPECT_EQ(t->GetTextLabelEx().MaxVisibleCharacters(), -1);
    Run(0.5);
  }
  EXPECT_EQ(done, 0);
}

TEST_F(TextExTest, LoadingDotsCycleEveryGameSecondAndASecondStartChangesNothing) {
  TextEx* t = Make("", 400, 50);
  t->StartDotAnimation("Loading");
  std::vector<std::string> seen{t->Text()};
  for (int i = 0; i < 4; ++i) {
    if (i == 1) t->StartDotAnimation("Other");
    Run(1.0);
    seen.push_back(t->Text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
  t->StopDotAnimation();
  Run(2.0);
  EXPECT_EQ(t->Text(), "Loading");
  // A hidden text starts none.
  t->GetGameObject().SetActive(false);
  t->StartDotAnimation("Hidden");
  EXPECT_FALSE(t->IsDotAnimation());
}

TEST_F(TextExTest, IntegerCountUpsReachTheTargetExactlyAndRestartFromTheValueShown) {
  auto* t = Make<Orvane::IntegerText>("", 400, 50);
  t->SetInteger(0);
  t->SetIntegerAnimation(100, 0.5f);
  std::vector<std::string> shown{t->Text()};
  for (int i = 0; i < 5; ++i) {
    Step(0.125);
    shown.push_back(t->Text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "25", "50", "75", "100", "100"}));
  EXPECT_FALSE(t->IsCounting());

  t->SetIntegerAnimation(200, 0.5f);
  Step(0.125);
  Step(0.125);  // 150 shown
  t->SetIntegerAnimation(0, 0.5f);
  EXPECT_EQ(t->Text(), "150");
  Step(0.125);
  EXPECT_EQ(t->Text(), "113");  // 150 - 150 * 0.25, as the integer lerp rounds it
  Run(1);
  EXPECT_EQ(t->Text(), "0");
}

TEST_F(TextExTest, ACountUpJumpsToItsTargetWhenTheTextIsShownAgain) {
  auto* t = Make<Orvane::IntegerText>("", 400, 50);
  t->SetInteger(5);
  t->SetIntegerAnimation(100, 2.0f, 0.5f);  // still in its real-time delay
  Step(0.1);
  t->GetGameObject().SetActive(false);
  t->GetGameObject().SetActive(true);
  EXPECT_EQ(t->Text(), "100");
  t->GetGameObject().SetActive(false);
  t->SetIntegerAnimation(7, 1.0f);  // hidden: pending until shown
  t->GetGameObject().SetActive(true);
  EXPECT_EQ(t->Text(), "7");
  EXPECT_FALSE(t->IsCounting());
}

TEST_F(TextExTest, NumeralTextsShowTheUnroundedValueAndKeepTheFloor) {
  auto* t = Make<Orvane::NumeralText>("", 400, 50);
  t->SetNumeral(Orvane::Utility::NumeralEx(12.5));
  EXPECT_EQ(t->Text(), Orvane::Utility::NumeralEx(12.5).ToString());
  EXPECT_TRUE(t->NowNumeral().Equals(12.0));
  t->SetNumeralAnimation(Orvane::Utility::NumeralEx(20), 0.5f);
  Step(0.25);
  EXPECT_EQ(t->Text(), "16");  // floor(12 + 8 * 0.5)
  Run(1);
  EXPECT_EQ(t->Text(), Orvane::Utility::NumeralEx(20).ToString());
  t->GetGameObject().SetActive(false);
  t->SetNumeralAnimation(Orvane::Utility::NumeralEx(99.9), 0.5f);
  EXPECT_EQ(t->Text(), Orvane::Utility::NumeralEx(99.9).ToString());
  EXPECT_TRUE(t->NowNumeral().Equals(99.0));
}

// Headless the text keeps its value until the count ends, and the value on the way reads
// as a window shows it, also as the start of a count begun half-way.
TEST_F(TextExTest, AHeadlessCountUpWorksOutItsValueWhenItIsRead) {
  using Orvane::Utility::NumeralEx;
  Restart(true);
  auto* t = Make<Orvane::NumeralText>("", 400, 50);
  t->SetNumeral(NumeralEx(12));
  t->SetNumeralAnimation(NumeralEx(20), 0.5f);
  Step(0.25);
  EXPECT_EQ(t->Text(), NumeralEx(12).ToString());
  EXPECT_TRUE(t->NowNumeral().Equals(16.0));  // floor(12 + 8 * 0.5)
  Step(0.125);
  t->SetNumeralAnimation(NumeralEx(0), 0.5f);  // from floor(12 + 8 * 0.75)
  Step(0.25);
  EXPECT_TRUE(t->NowNumeral().Equals(9.0));  // floor(18 - 18 * 0.5)
  Run(1);
  EXPECT_EQ(t->Text(), NumeralEx(0).ToString());
  EXPECT_TRUE(t->NowNumeral().Equals(0.0));
}

// Headless a count is stepped without its sequence: it ends on the frame a shown one
// ends on (its time summed from each frame's delta, first step the frame after its
// start), a hidden text keeps it pending, and a destroyed one leaves the list.
TEST_F(TextExTest, AHeadlessCountEndsOnTheFrameAShownOneEnds) {
  using Orvane::Utility::NumeralEx;
  const std::vector<double> steps = {0.1, 0.07, 0.13, 0.05, 0.2, 0.01, 0.3};
  auto run = [&](bool headless) {
    Restart(headless);
    auto* a = Make<Orvane::NumeralText>("", 400, 50);
    auto* b = Make<Orvane::NumeralText>("", 400, 50);
    auto* hidden = Make<Orvane::NumeralText>("", 400, 50);
    auto* gone = Make<Orvane::NumeralText>("", 400, 50);
    for (auto* t : {a, b, hidden, gone}) t->SetNumeral(NumeralEx(10));
    a->SetNumeralAnimation(NumeralEx(50), 0.35f);
    hidden->SetNumeralAnimation(NumeralEx(70), 0.35f);
    gone->SetNumeralAnimation(NumeralEx(80), 0.35f);
    // Each frame, each text: what it shows and whether it still counts.
    std::vector<std::pair<std::string, bool>> seen;
    auto look = [&seen](Orvane::NumeralText* t) { seen.emplace_back(t->Text(), t->IsCounting()); };
    for (size_t i = 0; i < steps.size(); ++i) {
      if (i == 1) {
        // Started inside a frame, ahead of the counts' pass: its first step is the next frame's.
        GameObject::Create("Starter")->AddComponent<InUpdate>()->action = [b] {
          b->SetNumeralAnimation(NumeralEx(30), 0.2f);
        };
        hidden->GetGameObject().SetActive(false);
        platform::engine::Destroy(&gone->GetGameObject());
      }
      if (i == 2) a->SetNumeralAnimation(NumeralEx(60), 0.25f);  // from the value on the way
      Step(steps[i]);
      look(a);
      look(b);
    }
    EXPECT_TRUE(hidden->IsCounting());
    hidden->GetGameObject().SetActive(true);
    look(hidden);
    seen.emplace_back(a->NowNumeral().ToString(), false);
    return seen;
  };
  const auto shown = run(false);
  const auto headless = run(true);
  ASSERT_EQ(shown.size(), headless.size());
  // Headless the text shows the ends only; whether it still counts matches frame by frame.
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].second, headless[i].second) << shown[i].first << " / " << headless[i].first;
    if (!shown[i].second) {
      EXPECT_EQ(shown[i].first, headless[i].first);
    }
  }
  EXPECT_EQ(headless[headless.size() - 2].first, NumeralEx(70).ToString());
  EXPECT_EQ(headless.back().first, NumeralEx(60).ToString());
}

TEST_F(TextExTest, SetFontPreparesTheLanguageOnceAndPresetsFollowIt) {
  const auto copies = fonts->OutlinePresetNames();
  fonts->SetFont(LocalizeType::English);
  EXPECT_EQ(fonts->OutlinePresetNames(), copies);  // nothing replaced
  fonts->SetFont(LocalizeType::Korean);
  EXPECT_NE(fonts->OutlinePresetNames(), copies);
  auto& registry = ui::Fonts::Instance();
  for (const std::string& old : copies) EXPECT_EQ(registry.FindMaterial(old), nullptr) << old;
  EXPECT_EQ(fonts->GetFontPreset(PresetType::Default), "Font_KR Material");
  const std::string third = fonts->GetFontPreset(PresetType::Outline3);
  EXPECT_EQ(third, fonts->OutlinePresetNames()[2]);
  const ui::TextMaterial* copy = registry.FindMaterial(third);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->mainTexture, "Font_KR");
  EXPECT_EQ(copy->outlineWidth, registry.FindMaterial(FontManager::OutlineTemplateName(3))->outlineWidth);
  EXPECT_EQ(FontManager::GetPresetType(third), PresetType::Outline3);
  EXPECT_EQ(l10n::Localizer::Instance().CurrentLanguage(), "Korean");

  const std::pair<LocalizeType, const char*> assets[] = {
      {LocalizeType::None, "Font_Default"},           {LocalizeType::Japanese, "Font_JP"},
      {LocalizeType::English, "Font_EN"},             {LocalizeType::Korean, "Font_KR"},
      {LocalizeType::TraditionalChinese, "Font_TW"},  {LocalizeType::SimplifiedChinese, "Font_CN"},
      {static_cast<LocalizeType>(9), "Font_Default"},
  };
  for (const auto& [type, name] : assets) {
    ASSERT_NE(fonts->GetFontAsset(type), nullptr);
    EXPECT_EQ(fonts->GetFontAsset(type)->name, name);
    EXPECT_TRUE(registry.Opens(name)) << name;
  }
}

TEST_F(TextExTest, LanguageAndPresetNamesCoverEveryValue) {
  const std::pair<LocalizeType, const char*> names[] = {
      {LocalizeType::None, "English"},     {LocalizeType::Japanese, "Japanese"},
      {LocalizeType::English, "English"},  {LocalizeType::Korean, "Korean"},
      {LocalizeType::TraditionalChinese, "Chinese (Taiwan)"},
      {LocalizeType::SimplifiedChinese, "Chinese"},  {static_cast<LocalizeType>(42), "English"},
  };
  for (const auto& [type, name] : names) EXPECT_EQ(FontManager::Localize(type), name);
  const std::pair<PresetType, const char*> presets[] = {
      {PresetType::Default, ""},          {PresetType::Outline1, " Outline1"}, {PresetType::Outline5, " Outline5"},
      {static_cast<PresetType>(7), " 7"},
  };
  for (const auto& [type, name] : presets) EXPECT_EQ(FontManager::GetPresetName(type), name);
  const std::pair<const char*, PresetType> materials[] = {
      {"Label Outline2 (Instance 3)", PresetType::Outline2}, {"Font_JP Material", PresetType::Default},
      {"Outline4", PresetType::Default}, {"x Outline4", PresetType::Outline4}};
  for (const auto& [name, type] : materials) EXPECT_EQ(FontManager::GetPresetType(name), type) << name;
}

TEST_F(TextExTest, ALanguageChangeReachesEveryLiveText) {
  TextEx* t = Make("", 400, 50);
  t->Localize().SetTerm("Common/OK");
  t->SetPresetType(PresetType::Outline1);
  t->GetGameObject().SetActive(false);
  t->GetGameObject().SetActive(true);
  auto& label = t->GetTextLabelEx();
  EXPECT_EQ(label.GetText(), "OK");
  EXPECT_EQ(label.Font(), "Font_EN");
  EXPECT_EQ(label.SharedMaterial(), fonts->OutlinePresetNames()[0]);
  const int rebuilds = label.RebuildCount();
  fonts->SetFont(LocalizeType::TraditionalChinese);
  EXPECT_EQ(label.GetText(), "確定");
  EXPECT_EQ(label.Font(), "Font_TW");
  EXPECT_EQ(label.SharedMaterial(), fonts->OutlinePresetNames()[0]);
  EXPECT_GT(label.RebuildCount(), rebuilds);
  EXPECT_FALSE(label.HasMissingGlyphs());
  EXPECT_EQ(label.FontFeatures(), (std::vector<std::string>{"kern", "liga", "mark", "mkmk"}));
}

}  // namespace
