// The screen kit: the theme file and its faults, nodes laid out in columns, rows and
// grids and reached by path, the dialog frame's three ways to close, and a label that
// makes room for a longer translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Tree.h"
#include "shell/BackKeyManager.h"
#include "shell/Director.h"
#include "shell/FontManager.h"
#include "shell/OverlayManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/GalleryPage.h"
#include "shell/kit/Presets.h"
#include "shell/kit/Theme.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Rect;

// ---- the theme ----

// A whole theme whose every value differs from the built-in look.
const char* kTheme = R"({
  "colors": {"paper": "#FFFFFF", "ink": [0, 0, 0, 1], "dim": "#00000080", "accent": [1, 0, 0, 1]},
  "textStyles": {
    "Title": {"default": {"size": 50}, "Japanese": {"size": 44, "font": "Font_JP"}},
    "Body": {"default": {"size": 30, "font": "Font_EN"}},
    "RowTitle": {"default": {"size": 26}},
    "Small": {"default": {"size": 20}, "Korean": {"font": "Font_KR"}}
  },
  "buttons": {"Yes": {"sprite": "UI/Yes", "color": "#00FF00FF", "size": [200, 80]}}
})";

// Parses the document into a fresh Theme and reads it back through the colour fields, Text and
// Button. One pass covers the colour notations, the fallback from a language to the style's
// default, and a look the file does not mention.
TEST(KitTheme, AWholeFileSetsColoursStylesPerLanguageAndButtonLooks) {
  Kit::Theme theme;
  std::string error;
  ASSERT_TRUE(theme.Parse(kTheme, "theme.json", &error)) << error;
  // Six hex digits carry no alpha, and the colour then counts as opaque, with alpha 1.
  EXPECT_EQ(theme.paper, (Color{1, 1, 1, 1}));
  EXPECT_EQ(theme.ink, (Color{0, 0, 0, 1}));
  // Eight hex digits end in the alpha byte: 0x80 is 128, and 128 / 255 is about 0.502, hence a
  // tolerance instead of an exact match.
  EXPECT_NEAR(theme.dim.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(theme.Text(Kit::TextStyle::Title, "Japanese"), (Kit::TextLook{44, "Font_JP"}));
  // A language the style does not list takes the style's default.
  EXPECT_EQ(theme.Text(Kit::TextStyle::Title, "English"), (Kit::TextLook{50, ""}));
  // A language entry without a size keeps the default's.
  EXPECT_EQ(theme.Text(Kit::TextStyle::Small, "Korean"), (Kit::TextLook{20, "Font_KR"}));
  EXPECT_EQ(theme.Button(Kit::ButtonStyle::Yes).sprite, "UI/Yes");
  EXPECT_EQ(theme.Button(Kit::ButtonStyle::Yes).size, (platform::ui::Vector2{200, 80}));
  // A look the file leaves out stays the built-in one.
  EXPECT_EQ(theme.Button(Kit::ButtonStyle::No), Kit::Theme().Button(Kit::ButtonStyle::No));
}

TEST(KitTheme, ABadFileIsRefusedWithTheEntryNamedAndTheLookKept) {
  const std::string good = kTheme;
  // Edits a fresh copy of the good document at the first occurrence of from, so each edited case
  // differs from it in one place. The text must occur in kTheme: otherwise find gives npos and
  // replace throws std::out_of_range.
  auto with = [&good](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const struct {
    std::string doc;
    // Text the error has to contain: a dotted path for a bad value, such as
    // textStyles.RowTitle.default.size when that size is 0, or the quoted key when an entry is
    // missing.
    std::string named;
  } cases[] = {
      {"{ not json", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {with(R"("colors": )", R"("colours": )"), "has no \"colors\""},
      {with(R"("paper": "#FFFFFF")", R"("paper": "#FFFFF")"), "colors.paper"},
      {with(R"("paper": "#FFFFFF")", R"("paper": "#GGFFFF")"), "colors.paper"},
      {with(R"("ink": [0, 0, 0, 1])", R"("ink": [0, 0, 2, 1])"), "colors.ink"},
      {with(R"("ink": [0, 0, 0, 1])", R"("ink": [0, 0, 0])"), "colors.ink"},
      {with(R"("RowTitle": {"default": {"size": 26}},)", ""), "has no \"RowTitle\""},
      {with(R"({"size": 26})", R"({"size": 0})"), "textStyles.RowTitle.default.size"},
      {with(R"("Japanese": {"size": 44, "font": "Font_JP"})", R"("Japanese": {"font": 3})"),
       "textStyles.Title.Japanese.font"},
      {with(R"("size": [200, 80])", R"("size": [200])"), "buttons.Yes.size"},
  };
  for (const auto& c : cases) {
    // A new Theme for each case starts from the built-in look, so the comparisons with
    // Kit::Theme() below cannot be affected by an earlier case.
    Kit::Theme theme;
    std::string error;
    EXPECT_FALSE(theme.Parse(c.doc, "theme.json", &error)) << c.doc;
    EXPECT_NE(error.find("theme.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    // Nothing of a refused file is taken, not even what it read before the fault.
    EXPECT_EQ(theme.paper, Kit::Theme().paper) << c.doc;
    // The buttons.Yes.size case has valid colours and text styles, so this fails if Parse stores
    // those sections before it has accepted the whole document.
    EXPECT_EQ(theme.Text(Kit::TextStyle::Title, "Japanese"), Kit::Theme().Text(Kit::TextStyle::Title, "Japanese"));
  }
}

// Looks up each named text style in each shipped language, so adding a language or a style without
// giving it a font in the packaged theme fails here.
TEST(KitTheme, TheShippedFileReadsAndHasAFontForEveryShippedLanguage) {
  Kit::Theme theme;
  std::string error;
  ASSERT_TRUE(theme.LoadFile(platform::config::PackagedDataDir() / "ui" / "theme.json", &error)) << error;
  for (const auto& [style, name] : Kit::kTextStyleNames)
    for (const std::string& language : platform::l10n::ShippedLanguages()) {
      // Text falls back to the style's default, so a language without an entry of its own passes
      // as long as that default names a font.
      EXPECT_FALSE(theme.Text(style, language).font.empty()) << name << " " << language;
      EXPECT_GT(theme.Text(style, language).size, 0) << name << " " << language;
    }
  // A file that cannot be read is reported like a bad document: false is returned and the message
  // carries the path.
  std::string missing;
  EXPECT_FALSE(Kit::Theme().LoadFile("/nonexistent/theme.json", &missing));
  EXPECT_NE(missing.find("/nonexistent/theme.json"), std::string::npos);
}

// ---- nodes, frames and labels on a running shell ----

class KitTest : public orvane_test::TestBed {
 protected:
  // Brings up the director, the terms and the font data before a test builds any label or dialog.
  // The director must exist before its back key is touched.
  void SetUp() override {
    TestBed::SetUp();
    // The tests compare screen rectangles with the layout's own numbers and tap a fixed point, so
    // the screen size is pinned.
    platform::engine::Screen::SetSize(1080, 1920);
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    // ASSERT and not EXPECT: gtest skips the test body after a fatal failure in SetUp, so no test
    // runs with a null director.
    ASSERT_NE(director, nullptr);
    auto& l10n = platform::l10n::Localizer::Instance();
    std::string error;
    ASSERT_TRUE(l10n.LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error)) << error;
    l10n.SetCurrentLanguage("English");
    FontManager::EnsureFontData();
    // The back key answers from the first release on.
    director->Backkey()->ResetDisabled(GameObject::Create("Starter"));
    // This name is the first segment of the driver's paths, as in KitScreen/Row/ButtonB.
    screen = Kit::Node::Screen("KitScreen", 10);
    Step();
  }

  // The rectangle's y is its lower edge and grows upwards, so a node's top is y + height and a
  // node further down has the smaller y.
  static Rect RectOf(const Kit::Node& node) { return platform::ui::RectTransformUtility::ScreenRect(node.Rect()); }
  // Waits until the overlay no longer blocks and the back key is enabled, and returns false if
  // that takes longer than the limit of 90. Tests call it after opening a dialog and before
  // sending input, so that the first tap or back press is not lost to the opening.
  bool Settle() {
    return StepUntil([this] { return !director->Overlay()->IsBlocking() && director->Backkey()->IsEnabled(); }, 90);
  }

  // The driver gets the fixture's own Step as its way to advance frames, so input and the tests'
  // waits run on the same engine loop.
  platform::ui::TestDriver driver{[this] { Step(); }};
  Director* director = nullptr;
  Kit::Node screen;
};

TEST_F(KitTest, ColumnsRowsAndGridsPlaceTheirChildrenWhoseNamesTheDriverReaches) {
  // The spacing is 10 and the padding 20 on each side, so the labels get 600 - 2 * 20 = 560 of the
  // column's width, which is checked below.
  Kit::Node column = screen.Child("Column").Box({600, 900}, {0, -40}, {0.5f, 1}).Column(10, {20, 20, 20, 20});
  for (int i = 0; i < 3; ++i) Kit::Label(column.Child("Line" + std::to_string(i)), "Line " + std::to_string(i));
  Kit::Node row = screen.Child("Row").Box({1000, 120}, {0, 200}).Row(10);
  int a = 0, b = 0;
  // B's node is made first: the button made in its place must stay before A.
  Kit::Node placeholder = row.Child("ButtonB");
  Kit::Button(row, "ButtonA", "A", [&a] { ++a; });
  // Given a parent and a name, Button makes a new child; given only a node, as here, it builds the
  // button in that node. So ButtonB keeps the first place in the row although its button is made
  // second.
  Kit::Button(placeholder, "B", [&b] { ++b; });
  Kit::Node grid = screen.Child("Grid").Box({400, 400}, {0, 0}, {0.5f, 0}).Grid({100, 100}, {10, 10}, 3);
  for (int i = 0; i < 5; ++i) grid.Child("Cell" + std::to_string(i)).AddImage();
  Step();
  Step();

  // A column stacks its labels downwards, full width, spacing apart.
  for (int i = 0; i < 3; ++i) {
    const Rect line = RectOf(column.Find("Line" + std::to_string(i)));
    EXPECT_FLOAT_EQ(line.width, 560) << i;
    EXPECT_GT(line.height, 0) << i;
    if (i > 0) {
      const Rect above = RectOf(column.Find("Line" + std::to_string(i - 1)));
      // The gap runs from the lower label's top, y + height, up to the upper label's y, and must
      // equal the column's spacing of 10.
      EXPECT_NEAR(above.y - (line.y + line.height), 10, 0.01) << i;
    }
  }
  // A row keeps the buttons' own width, left to right in sibling order.
  const Rect ra = RectOf(row.Find("ButtonA")), rb = RectOf(row.Find("ButtonB"));
  EXPECT_FLOAT_EQ(ra.width, Kit::Theme::Current().Button(Kit::ButtonStyle::Default).size.x);
  EXPECT_NEAR(ra.x - (rb.x + rb.width), 10, 0.01);
  // Three cells a row: the fourth starts the second row.
  const Rect c0 = RectOf(grid.Find("Cell0")), c2 = RectOf(grid.Find("Cell2")), c3 = RectOf(grid.Find("Cell3"));
  // Cell2 is two columns to the right of Cell0: 2 * (100 + 10) = 220.
  EXPECT_NEAR(c2.x - c0.x, 220, 0.01);
  EXPECT_NEAR(c3.x, c0.x, 0.01);
  // One row down is a cell height plus the gap, 100 + 10 = 110, and the lower row has the smaller
  // y.
  EXPECT_NEAR(c0.y - c3.y, 110, 0.01);

  std::string text;
  ASSERT_TRUE(platform::ui::TestDriver::TextOf("KitScreen/Column/Line2", text));
  EXPECT_EQ(text, "Line 2");
  ASSERT_TRUE(driver.Tap("KitScreen/Row/ButtonB"));
  // The click may arrive some frames after the tap, so it is waited for. A count of 0 for the
  // other button then shows that the path led to the right one.
  ASSERT_TRUE(StepUntil([&b] { return b == 1; }, 60));
  EXPECT_EQ(a, 0);
  // The grid holds Cell0 to Cell4, so this path matches no node, and the tap must report that
  // instead of landing elsewhere.
  EXPECT_EQ(driver.Tap("KitScreen/Grid/Cell9").ok, false);
}

// Adds nothing to BaseDialog, so the tests exercise the inherited opening and closing on a frame
// made by the kit.
class FramedDialog : public BaseDialog {};

// Each way of closing gets its own dialog, which is opened, left to settle, closed twice and
// destroyed, so the count of close actions starts from 0 every time.
TEST_F(KitTest, TheCloseScreenTheCloseButtonAndTheBackKeyEachCloseTheDialogOnce) {
  enum class Way { CloseScreen, CloseButton, BackKey };
  for (Way way : {Way::CloseScreen, Way::CloseButton, Way::BackKey}) {
    SCOPED_TRACE(static_cast<int>(way));
    // Build returns the node tree, the dialog component is then added to its root, and Bind joins
    // the two. All of this comes before OpenDialog, so the ways to close are in place once the
    // dialog is up.
    auto frame = Kit::DialogFrame::Build(&screen.Object(), "FramedDialog", {800, 600}, "Title");
    auto* dialog = frame.root.Object().AddComponent<FramedDialog>();
    frame.Bind(*dialog);
    int closed = 0;
    dialog->SetCloseAction([&closed] { ++closed; });
    dialog->OpenDialog();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(dialog->IsOpen());
    // Twice: the second comes while the first close plays and must change nothing.
    for (int i = 0; i < 2; ++i) {
      switch (way) {
        case Way::CloseScreen:
          driver.TapAt({8, 8});  // outside the window, on the dim
          break;
        case Way::CloseButton:
          // The tap is tried both times, but only the first has to succeed: the second meets a
          // dialog that is already closing, where the driver may refuse it, and i == 1 lets the
          // assertion pass.
          ASSERT_TRUE(driver.Tap(platform::ui::PathOf(frame.closeButton->GetGameObject())) || i == 1);
          break;
        case Way::BackKey:
          driver.Back();
          break;
      }
    }
    ASSERT_TRUE(StepUntil([&] { return !frame.root.Object().ActiveSelf(); }, 120));
    // The root is inactive by now; the extra half second gives a second close action time to show
    // up before the count is checked.
    Run(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog->IsOpen());
    // The next pass builds a root of the same name under the same screen, so this one is destroyed
    // and a frame is run first.
    platform::engine::Destroy(&frame.root.Object());
    Step();
  }
}

TEST_F(KitTest, ALongerTranslationGrowsItsLabelAndMovesWhatIsBelowItDown) {
  auto& l10n = platform::l10n::Localizer::Instance();
  const std::string longText = "This sentence is long enough to wrap onto several lines inside the dialog window body";
  // One term with a short and a long text lets the language switch alone change the label's
  // length.
  l10n.AddTerm("KitTest/Notice", "English", "Short");
  l10n.AddTerm("KitTest/Notice", "Korean", longText + " " + longText);
  auto frame = Kit::DialogFrame::Build(&screen.Object(), "ReflowDialog", {800, 1200}, "Title");
  frame.body.Column(16, {24, 24, 24, 24});
  // The label is tied to a term and not to a fixed string, which is why its text changes below
  // without the test touching it.
  Kit::Node notice = Kit::LabelTerm(frame.body.Child("Notice"), "KitTest/Notice");
  Kit::Node ok = Kit::Button(frame.body, "OkButton", "OK");
  auto* dialog = frame.root.Object().AddComponent<FramedDialog>();
  frame.Bind(*dialog);
  dialog->OpenDialog();
  ASSERT_TRUE(Settle());

  auto* label = notice.Object().GetComponent<TextEx>();
  const float bodyWidth = RectOf(frame.body).width;
  const Rect shortRect = RectOf(notice);
  const Rect okBefore = RectOf(ok);
  // The column's padding of 24 on the left and 24 on the right takes 48 off the body's width.
  EXPECT_FLOAT_EQ(shortRect.width, bodyWidth - 48);
  // Measured at the width it has, not at the width it had before the first layout.
  EXPECT_NEAR(shortRect.height, label->GetTextLabelEx().PreferredHeight(), 0.5f);

  ASSERT_TRUE(l10n.SetCurrentLanguage("Korean"));
  Step();
  Step();
  ASSERT_EQ(label->Text(), longText + " " + longText);
  const Rect longRect = RectOf(notice);
  const Rect okAfter = RectOf(ok);
  EXPECT_FLOAT_EQ(longRect.width, bodyWidth - 48) << "it wraps at the body's width";
  EXPECT_GT(longRect.height, 2 * shortRect.height);
  EXPECT_NEAR(longRect.height, label->GetTextLabelEx().PreferredHeight(), 0.5f);
  // The title changes with the language too: the button is measured from the label's top.
  auto below = [](const Rect& label, const Rect& button) { return (label.y + label.height) - (button.y + button.height); };
  // The distance between the two tops is the label's height plus the spacing of 16, so it must
  // change by exactly the label's growth. If the label grew from 40 to 200, the distance would go
  // from 56 to 216, which is 160 more.
  EXPECT_NEAR(below(longRect, okAfter) - below(shortRect, okBefore), longRect.height - shortRect.height, 0.5f)
      << "the button moves down as much";
  // LabelTerm was given no style, and the label follows Body. The language switch must also bring
  // that style's Korean font and size, not just the new text.
  EXPECT_EQ(label->GetTextLabelEx().Font(), Kit::Theme::Current().Text(Kit::TextStyle::Body, "Korean").font);
  EXPECT_FLOAT_EQ(label->MaxSize(), Kit::Theme::Current().Text(Kit::TextStyle::Body, "Korean").size);
  EXPECT_FALSE(label->GetTextLabelEx().HasMissingGlyphs());
  // A steady frame lays nothing out again.
  Step();
  Step();
  // A label and its column that kept resizing each other would lay out again every frame and leave
  // this count above zero.
  EXPECT_EQ(platform::ui::LastLayoutCount(), 0u);
}

TEST_F(KitTest, TheGallerysKitPageShowsEachStyleAndLookInEveryLanguageAndOpensItsDialog) {
  namespace gallery = platform::ui::Gallery;
  // The page is registered before the scene is built, because the tab button and the page tapped
  // below come from that registration.
  gallery::RegisterPage(Kit::kGalleryPageName, &Kit::BuildGalleryPage);
  platform::engine::Scenes::Register(gallery::kSceneName, &gallery::BuildScene);
  platform::engine::Scenes::LoadSceneAsync(gallery::kSceneName);
  // The load is asynchronous, so no path is looked up until the gallery is the active scene.
  ASSERT_TRUE(StepUntil([] { return platform::engine::Scenes::ActiveSceneName() == gallery::kSceneName; }));
  Step();
  using Driver = platform::ui::TestDriver;
  ASSERT_FALSE(Driver::IsActive("UiGallery/KitPage"));
  ASSERT_TRUE(driver.Tap("UiGallery/KitTabButton"));
  ASSERT_TRUE(Driver::IsActive("UiGallery/KitPage"));

  auto& l10n = platform::l10n::Localizer::Instance();
  const Kit::Theme& theme = Kit::Theme::Current();
  for (const std::string& language : platform::l10n::ShippedLanguages()) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(driver.Tap("UiGallery/KitPage/languageRow/" + language + "Button"));
    ASSERT_TRUE(StepUntil([&] { return l10n.CurrentLanguage() == language; }, 60));
    Step();
    Step();
    for (const auto& [style, name] : Kit::kTextStyleNames) {
      const std::string path = "UiGallery/KitPage/" + std::string(name) + "Label";
      // The result of FindObject is used at once, so the page must have a label for each entry of
      // kTextStyleNames, called by the style's name plus Label.
      auto* label = Driver::FindObject(path)->GetComponent<TextEx>();
      EXPECT_EQ(label->Text(), l10n.GetTranslation("Common/AppUpdateToStore", language)) << name;
      EXPECT_EQ(label->GetTextLabelEx().Font(), theme.Text(style, language).font) << name;
      EXPECT_FALSE(label->GetTextLabelEx().HasMissingGlyphs()) << name << ": " << label->Text();
      const Rect r = platform::ui::RectTransformUtility::ScreenRect(label->LabelRect());
      EXPECT_NEAR(r.height, label->GetTextLabelEx().PreferredHeight(), 0.5f) << name << " fits its text";
    }
    std::string yes;
    ASSERT_TRUE(Driver::TextOf("UiGallery/KitPage/buttonRow/YesButton", yes));
    EXPECT_EQ(yes, l10n.GetTranslation("Common/Yes", language));
  }

  ASSERT_TRUE(driver.Tap("UiGallery/KitPage/openDialogButton"));
  ASSERT_TRUE(StepUntil([] { return Driver::IsActive("UiGallery/KitPage/KitDialog"); }, 60));
  // The dialog's object becomes active while it is still opening; the OK button is tapped only
  // after the overlay has cleared.
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(driver.Tap("UiGallery/KitPage/KitDialog/Window/Body/OkButton"));
  // Closing takes some frames, so the test waits for the dialog to go inactive before it closes
  // the page behind it.
  EXPECT_TRUE(StepUntil([] { return !Driver::IsActive("UiGallery/KitPage/KitDialog"); }, 120));
  ASSERT_TRUE(driver.Tap("UiGallery/KitPage/closePageButton"));
  EXPECT_FALSE(Driver::IsActive("UiGallery/KitPage"));
}

}  // namespace
