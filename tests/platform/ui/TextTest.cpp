// Labels: rich-text tags and visible characters, measuring with the font files' own
// advances, wrapping (blanks, wide scripts, long words, line breaks), the reveal limit,
// missing glyphs of each language's font, the localisation component and the draw list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Text.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;

// Each test starts with the packaged fonts loaded and one canvas at the root. Label hangs a text
// component under that canvas, and LineTexts flattens a laid-out text to plain strings, so that
// wrapping and tag handling can be compared without looking at runs, sizes or positions.
class TextTest : public orvane_test::TestBed {
 protected:
  // The base set-up runs first, before fonts and objects exist. The assertion is fatal on purpose:
  // googletest skips the test body when SetUp fails that way, so a missing font file shows as one
  // clear error and not as many wrong widths.
  void SetUp() override {
    TestBed::SetUp();
    std::string error;
    ASSERT_TRUE(ui::Fonts::Instance().LoadFile(config::PackagedDataDir() / "ui" / "fonts.json", &error)) << error;
    root = GameObject::Create("Canvas");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
  }
  // The size of 20 set here is behind most expected numbers: 200% gives 40, a line is 20 times the
  // face's line height, an outline of 0.1 gives 2. Each call adds another object named "Label"
  // under the same canvas, so a lookup by path suits a test that makes just one.
  ui::Text* Label(const std::string& text, float width = 400, float height = 100, const char* font = "Font_EN") {
    auto* label = GameObject::Create("Label", root)->AddComponent<ui::Text>();
    label->GetRectTransform().SetSizeDelta({width, height});
    label->SetFont(font);
    label->SetFontSize(20);
    label->SetText(text);
    return label;
  }
  // Joins the runs of a line without separators. A line with no characters still yields an empty
  // string, which the cases with blank lines and with a reveal limit of 0 depend on. A sprite run
  // adds nothing to the string.
  static std::vector<std::string> LineTexts(const ui::TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines) {
      std::string s;
      for (const auto& r : line.runs) s += r.text;
      out.push_back(s);
    }
    return out;
  }
  GameObject* root = nullptr;
};

TEST_F(TextTest, TagsAreReadAndNeverCountedUnknownOnesShowAsTheyStand) {
  struct Case {
    const char* text;
    bool rich;
    int visible;
    const char* shown;
  };
  // Visible counts are characters, not bytes: 日本語 counts 3. A tag that isn't understood counts in
  // full, so "a<unknown>b" is 1 + 9 + 1 = 11 and "<color=nothex>a" is 14 + 1 = 15. With rich text
  // off the same holds for known tags: 3 + 2 + 4 + 1 = 10.
  const Case cases[] = {
      {"<b>ab</b>c", true, 3, "abc"},
      {"<color=#ff0000>red</color>", true, 3, "red"},
      {"<color=#FF000080>x</color><size=150%>y</size><size=30>z</size>", true, 3, "xyz"},
      {"<sprite name=\"Gem\">5<sprite=2>", true, 1, "5"},
      {"a<unknown>b", true, 11, "a<unknown>b"},
      {"<color=nothex>a", true, 15, "<color=nothex>a"},
      {"<b>ab</b>c", false, 10, "<b>ab</b>c"},
      {"日本<b>語</b>", true, 3, "日本語"},
      {"", true, 0, ""},
  };
  for (const Case& c : cases) {
    ui::Text* label = Label(c.text);
    // The flag arrives after the text, so the count and the layout below have to reflect it
    // without the text being set again.
    label->SetRichText(c.rich);
    EXPECT_EQ(label->VisibleCharacterCount(), c.visible) << c.text;
    std::string shown;
    // An infinite width rules out wrapping, so a difference here comes from the tags alone.
    for (const auto& line : LineTexts(label->Layout(INFINITY))) shown += line;
    EXPECT_EQ(shown, c.shown) << c.text;
  }
  EXPECT_EQ(ui::StripTags("<b>ab</b>c<sprite=1>"), "abc");
}

TEST_F(TextTest, RunsCarryTheirTagsStyles) {
  // This makes four runs: R, G, B and the sprite. The sprite stands after the closing size tag, so
  // it is measured at the label's own 20 again.
  ui::Text* label = Label("<color=#FF0000>R</color>G<size=200%><b>B</b></size><sprite name=\"Gem\">");
  // The label's colour is the fallback: G takes this green, while R keeps the red of its tag.
  label->SetColor({0, 1, 0, 1});
  const auto layout = label->Layout(INFINITY);
  // Both size checks are fatal because the lines after them index into the vectors.
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[1].color, (engine::Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(runs[2].size, 40);
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(runs[3].sprite, "Gem");
  EXPECT_FLOAT_EQ(runs[3].width, 20);
  // Runs abut: one starts where the previous one ends, with no gap at a change of style.
  EXPECT_FLOAT_EQ(runs[1].x, runs[0].x + runs[0].width);
}

TEST_F(TextTest, LinksAreUnderlinedRunsFoundUnderAScreenPointThroughTheCanvasCamera) {
  // The first id is quoted and the second is not; both forms must give the bare id. The visible
  // characters are 4 + 3 + 5 + 3 = 15, tags left out.
  ui::Text* label = Label("see <u><link=\"a_1\">one</link></u> and <link=b>two</link>", 600, 100);
  label->SetAlignment(ui::TextAnchor::UpperLeft);
  EXPECT_EQ(label->VisibleCharacterCount(), 15);
  // The runs are copied out, so they don't depend on how long the layout returned by this call
  // lives.
  const auto runs = label->Layout(INFINITY).lines.at(0).runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].text, "one");
  EXPECT_EQ(runs[1].link, "a_1");
  EXPECT_TRUE(runs[1].underline);
  EXPECT_TRUE(runs[2].link.empty());
  EXPECT_EQ(runs[3].link, "b");
  EXPECT_FALSE(runs[3].underline);
  EXPECT_EQ(ui::StripTags("<u><link=\"x\">ab</link></u>"), "ab");

  // Taken as screen pixels on an overlay canvas, and through the camera on a camera
  // canvas, where the same pixels without the camera miss.
  GameObject* eye = GameObject::Create("Camera");
  auto* camera = eye->AddComponent<ui::Camera>();
  camera->SetOrthographicSize(3);
  // The offset and the small orthographic size keep world coordinates apart from pixels, so a
  // lookup that ignores the camera can't hit a link by accident.
  eye->GetTransform().SetPosition({40, -20, -10});
  for (bool overlay : {true, false}) {
    SCOPED_TRACE(overlay);
    auto* canvas = root->GetComponent<ui::Canvas>();
    canvas->SetRenderMode(overlay ? ui::Canvas::RenderMode::ScreenSpaceOverlay : ui::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // No frame is stepped in this loop, so the canvas has to be refreshed by hand after its mode
    // changes. The boxes and transforms read below would otherwise still belong to the previous
    // mode.
    ui::Canvas::ForceUpdateCanvases();
    const ui::Camera* through = overlay ? nullptr : camera;
    std::vector<ui::Text::LinkBox> boxes = label->LinkBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
      // A link box is in the label's own space. Its middle therefore goes to world space first and
      // then to a screen pixel, the form in which a pointer position arrives.
      const engine::Vector3 world = label->GetTransform().TransformPoint(
          {box.rect.x + box.rect.width / 2, box.rect.y + box.rect.height / 2, 0});
      const engine::Vector2 screen = canvas->WorldToScreenPoint(world);
      EXPECT_EQ(label->FindIntersectingLink(screen, through), box.id);
      if (!overlay) {
        EXPECT_EQ(label->FindIntersectingLink(screen, nullptr), "");
      }
      // Four box heights up is clear of the text's single line, so a point outside the boxes must
      // give an empty id and not the nearest link.
      EXPECT_EQ(label->FindIntersectingLink({screen.x, screen.y + box.rect.height * 4}, through), "") << "above the line";
    }
  }
}

TEST_F(TextTest, WidthsComeFromTheFontAndGrowLinearlyWithTheSize) {
  ui::Text* label = Label("Wide enough?");
  const float w20 = label->PreferredWidth();
  // The text has 12 characters, so the floor is 20 * 0.3 * 12 = 72: an average of at least 0.3 of
  // the font size for each. It catches advances that come back as zero or in the wrong unit,
  // without tying the test to exact glyph widths.
  EXPECT_GT(w20, 20 * 0.3f * 12);
  label->SetFontSize(40);
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 2 * w20);
  label->SetFontSize(0);
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 0);
  // "W" is wider than "i" in a proportional face.
  EXPECT_GT(Label("WWW")->PreferredWidth(), Label("iii")->PreferredWidth() * 2);
  // One line's height is the face's line height at the size.
  const auto m = ui::Fonts::Instance().Metrics("Font_EN");
  EXPECT_FLOAT_EQ(Label("x")->PreferredHeight(), 20 * m.lineHeight);
}

TEST_F(TextTest, WrappingBreaksAtBlanksBetweenWideCharactersAndInsideOverlongWords) {
  // This is the width of both words with the blank between them. One unit more still has no room
  // for "ccc", so the break falls at the second blank, and that blank appears on neither line.
  const float aaa = Label("aaa bbb")->PreferredWidth();
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // The box size of 0 doesn't matter here, because the preferred width is measured without
  // wrapping.
  const float wide = Label("あ", 0, 0, "Font_JP")->PreferredWidth();
  const float letter = Label("a")->PreferredWidth();
  // The slack of 1 or 0.5 absorbs rounding without letting another character in. For "aaaaaa" the
  // width is four and a half units past four letters' worth at most, so the word is cut into 4 and
  // 2. Two line breaks in a row keep an empty line.
  const Case cases[] = {
      {"aaa bbb ccc", aaa + 1, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 10000, {"aaa bbb ccc"}},
      {"one\ntwo\n\nfour", 10000, {"one", "two", "", "four"}},
      {"aaaaaa", letter * 4 + 0.5f, {"aaaa", "aa"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LineTexts(Label(c.text, c.width)->Layout(c.width)), c.lines) << c.text;
  // Ten characters without a blank, in a box that holds four: the lines get 4, 4 and 2.
  ui::Text* jp = Label("あいうえおかきくけこ", wide * 4 + 0.5f, 100, "Font_JP");
  EXPECT_EQ(LineTexts(jp->LayoutInBox()), (std::vector<std::string>{"あいうえ", "おかきく", "けこ"}));
  // The preferred height follows wrapping at the label's own width, so it counts the three lines
  // above.
  EXPECT_FLOAT_EQ(jp->PreferredHeight(), 3 * 20 * ui::Fonts::Instance().Metrics("Font_JP").lineHeight);
  jp->SetWordWrapping(false);
  EXPECT_EQ(jp->LayoutInBox().lines.size(), 1u);
}

// The preferred sizes measure without keeping lines; each float is the laid-out one.
TEST_F(TextTest, PreferredSizesAreTheLayoutsOwnWidthAndHeightBitForBit) {
  struct Case {
    const char* text;
    float width;
    const char* font;
  };
  // The cases cover what could make a measuring pass drift from a real layout: blanks at a line's
  // end, empty lines, sizes mixed within a line, no text, a word that must be cut, and wide
  // characters.
  const Case cases[] = {
      {"aaa bbb ccc", 60, "Font_EN"},
      {"one\ntwo\n\nfour  ", 10000, "Font_EN"},
      {"trailing blanks   \n", 90, "Font_EN"},
      {"<size=150%>big</size> and <size=12>small</size> words wrap", 120, "Font_EN"},
      {"", 100, "Font_EN"},
      {"overlongwordwithoutanyblank", 50, "Font_EN"},
      {"あいうえおかきくけこ", 70, "Font_JP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::Text* label = Label(c.text, c.width, 100, c.font);
    // 13.5 brings in fractions that round, and 0 the degenerate size.
    for (float size : {20.0f, 13.5f, 0.0f}) {
      label->SetFontSize(size);
      // Exact equality is meant here, unlike the tolerant float checks elsewhere: measuring and
      // laying out must arrive at the same bits. The width is compared with an unwrapped layout,
      // the height with one wrapped at the label's width.
      EXPECT_EQ(label->PreferredWidth(), label->Layout(INFINITY).width) << size;
      EXPECT_EQ(label->PreferredHeight(), label->Layout(c.width).height) << size;
    }
  }
  // Another font's line height is read once the font changes.
  ui::Text* label = Label("x");
  // Measured before the font changes, so a height remembered from the old font would show up in
  // the next check.
  const float en = label->PreferredHeight();
  label->SetFont("Font_JP");
  EXPECT_EQ(label->PreferredHeight(), 20 * ui::Fonts::Instance().Metrics("Font_JP").lineHeight);
  EXPECT_EQ(en, 20 * ui::Fonts::Instance().Metrics("Font_EN").lineHeight);
}

TEST_F(TextTest, TheRevealLimitHidesCharactersButKeepsTheLineWidth) {
  ui::Text* label = Label("<b>ab</b>cd");
  const float full = label->Layout(INFINITY).width;
  // The limit counts visible characters and not tags, so 3 shows a, b and c and hides d.
  label->SetMaxVisibleCharacters(3);
  const auto layout = label->Layout(INFINITY);
  EXPECT_EQ(LineTexts(layout), std::vector<std::string>{"abc"});
  // The width still includes the hidden d, so aligned text doesn't shift while it is being
  // revealed.
  EXPECT_FLOAT_EQ(layout.width, full);
  label->SetMaxVisibleCharacters(0);
  // A limit of 0 leaves one line with no characters in it, not a layout without lines.
  EXPECT_EQ(LineTexts(label->Layout(INFINITY)), std::vector<std::string>{""});
}

TEST_F(TextTest, EachLanguagesFontDrawsEveryCommonTermOfItsLanguage) {
  auto& l = l10n::Localizer::Instance();
  const std::pair<const char*, const char*> fonts[] = {{"Japanese", "Font_JP"},
                                                       {"English", "Font_EN"},
                                                       {"Korean", "Font_KR"},
                                                       {"Chinese (Taiwan)", "Font_TW"},
                                                       {"Chinese", "Font_CN"}};
  int checked = 0;
  for (const auto& [language, font] : fonts) {
    // The font's name is itself a translation, so choosing a language also chooses the face.
    EXPECT_EQ(l.GetTranslation("Font/Label_Font", language), font);
    ui::Text* label = Label("", 400, 100, font);
    for (const std::string& term : l.Terms()) {
      // Searching backwards from position 0 can match only there, which makes this a test for the
      // prefix.
      if (term.rfind("Common/", 0) != 0) continue;
      label->SetText(l.GetTranslation(term, language));
      EXPECT_FALSE(label->HasMissingGlyphs()) << language << " " << term << ": " << label->GetText();
      ++checked;
    }
  }
  // Guards against a loop that checks nothing. The count covers five languages, so passing 100
  // takes at least 21 common terms.
  EXPECT_GT(checked, 100);
  // The Latin face has no Hangul, so the Korean texts need their own font.
  EXPECT_EQ(Label("확인 OK")->MissingGlyphs(), U"확인");
}

TEST_F(TextTest, TheGlyphCacheFillsOnDemandAndClears) {
  auto& fonts = ui::Fonts::Instance();
  Label("abc")->PreferredWidth();
  // Three different letters make three entries. The exact count relies on the cache being empty
  // when the test starts.
  EXPECT_EQ(fonts.CachedGlyphCount("Font_EN"), 3u);
  fonts.ClearGlyphCache("Font_EN");
  EXPECT_EQ(fonts.CachedGlyphCount("Font_EN"), 0u);
  // Registering a face with an unusable path is accepted. The failure appears on use, as a width
  // of 0 and a log line, and not as a crash.
  fonts.AddAsset({"Broken", "/no/such/font.ttf", 0, ""});
  EXPECT_FALSE(fonts.Opens("Broken"));
  EXPECT_FLOAT_EQ(Label("abc", 400, 100, "Broken")->PreferredWidth(), 0);
  EXPECT_TRUE(Logged("does not open"));
}

TEST_F(TextTest, TheLocalisationComponentAppliesTermAndFontAndRaisesItsEvent) {
  auto& l = l10n::Localizer::Instance();
  ASSERT_TRUE(l.SetCurrentLanguage("English"));
  ui::Text* label = Label("before");
  // The object stays inactive while the component gets its terms and its listener. Activating it
  // then applies everything at once, which is why exactly one event is expected.
  label->GetGameObject().SetActive(false);
  auto* localize = label->GetGameObject().AddComponent<ui::Localize>();
  localize->SetTerm("Common/OK");
  localize->SetSecondaryTerm("Font/Label_Font");
  int events = 0;
  localize->LocalizeEvent().Connect([&] { ++events; });
  label->GetGameObject().SetActive(true);
  EXPECT_EQ(label->GetText(), "OK");
  EXPECT_EQ(label->Font(), "Font_EN");
  EXPECT_EQ(events, 1);
  // Switching the language reaches the active component without a call from the test, and changes
  // text and font together for one more event.
  ASSERT_TRUE(l.SetCurrentLanguage("Korean"));
  EXPECT_EQ(label->GetText(), "확인");
  EXPECT_EQ(label->Font(), "Font_KR");
  EXPECT_EQ(events, 2);
  // A term without a translation leaves the text; a disabled component hears nothing.
  localize->SetTerm("No/SuchTerm");
  // Localising by hand brings the count from 2 to 3, even though the unknown term leaves the text
  // alone.
  localize->OnLocalize();
  EXPECT_EQ(label->GetText(), "확인");
  localize->SetEnabled(false);
  ASSERT_TRUE(l.SetCurrentLanguage("Japanese"));
  // Still 3: the switch to Japanese came after the component was disabled, so neither event nor
  // font changed.
  EXPECT_EQ(events, 3);
  EXPECT_EQ(label->Font(), "Font_KR");
}

TEST_F(TextTest, TheDrawListPlacesTheRunsInsideTheLabelWithTheMaterialsOutline) {
  ui::Text* label = Label("Hello <color=#00FF00>world</color>", 400, 100);
  label->SetAlignment(ui::TextAnchor::MiddleCenter);
  // The outline is a fraction of the font size: 0.1 at size 20 becomes the width of 2 expected
  // below. The material is registered before the label names it.
  ui::Fonts::Instance().AddMaterial({"Thick", "Font_EN", {1, 0, 0, 1}, 0.1f});
  label->SetSharedMaterial("Thick");
  // The list is kept in a local because the command found in it is used together with it until the
  // end of the test.
  const ui::DrawList list = ui::BuildDrawList();
  const ui::DrawCommand* c = list.Find("Canvas/Label");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kind, ui::DrawCommand::Kind::Text);
  ASSERT_EQ(list.Runs(*c).size(), 2u);
  EXPECT_EQ(list.FontFile(*c), ui::Fonts::Instance().FindAsset("Font_EN")->file.string());
  EXPECT_FLOAT_EQ(c->outlineWidth, 2);
  // Starting from opposite infinities lets the first run set both edges.
  float left = INFINITY, right = -INFINITY;
  for (const auto& r : list.Runs(*c)) {
    EXPECT_GE(r.rect.y, c->rect.y);
    EXPECT_LE(r.rect.y + r.rect.height, c->rect.y + c->rect.height + 0.01f);
    left = std::min(left, r.rect.x);
    right = std::max(right, r.rect.x + r.rect.width);
  }
  // Centred: equal margins.
  EXPECT_NEAR(left - c->rect.x, c->rect.x + c->rect.width - right, 0.01);
  // The tag's colour wins for the second run.
  EXPECT_EQ(list.Runs(*c)[1].color, (engine::Color{0, 1, 0, 1}));
}

}  // namespace
