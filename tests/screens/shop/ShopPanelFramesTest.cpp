// The pack panels as the frame table builds them: each frame's parts and icons, the
// table's own faults, a frame the table lacks, a pack too big for its frame, the colours,
// the decorations, the item names and the layout-group frames' height; and the data check.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "net/records/ShopRecords.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "screens/shop/ItemNameIcon.h"
#include "screens/shop/ShopPanelFrame.h"
#include "screens/shop/SpecialItemPackPanel.h"
#include "screens/shop/UISpecialContent.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ShopDataController.h"
#include "state/player/StateFixture.h"

namespace shop_frames_test {
namespace {

using Orvane::ShopItemFrame;
using Orvane::ShopPanelFrame;
using Orvane::ShopPanelFrames;
using Orvane::SpecialItemPackPanel;
using Orvane::UISpecialContent;

// The shop clock starts here in each test of the fixture, so whether a row is on sale does not
// depend on the day the tests run.
constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr float kContentWidth = 640;

// One shop row: id = group, items, category, frame, title colour, gradient colours, decoration.
std::string Row(int group, const std::string& items, int category, int frame, const std::string& title = "FFFFFFFF",
                const std::string& top = "FFFFFFFF", const std::string& bottom = "FFFFFFFF",
                const std::string& animation = "") {
  // Doubled braces are fmt's escape for literal ones. {0} fills a, b and o, so one number serves
  // as row id and group, which lets Tab find a row by its group. The items go unquoted between the
  // brackets of e, so they must already be JSON objects joined by commas, and the strings are
  // inserted without escaping.
  return fmt::format(
      R"({{"a":{0},"b":{0},"c":0,"d":0,"e":[{1}],"f":0,"g":0,"h":0,"i":{2},"j":{3},"k":"{4}","l":"{5}","m":"{6}","n":"{7}","o":{0},"p":0,"q":4102444800,"r":0}})",
      group, items, category, frame, title, top, bottom, animation);
}

const std::string kOneItem = R"({"a":300005,"b":2})";
// The middle item has a count of 1, which the item name test needs for its hidden count text. The
// three items also overfill the one- and two-icon frames of other tests.
const std::string kThreeItems = R"({"a":300005,"b":2},{"a":300006,"b":1},{"a":300001,"b":10})";

// Fixture for panels built from made-up shop rows. A test first calls Rows to replace the shop
// data, then Tab to build the special tab over chosen groups, and then looks up a single pack's
// panel with PanelOf. Tests of the table alone skip Rows and Tab.
class PackPanels : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    canvas = platform::engine::GameObject::Create("Canvas");
    platform::ui::Stretch(*canvas->AddComponent<platform::ui::RectTransform>());
    canvas->AddComponent<platform::ui::Canvas>();
  }
  // Rows overwrites the shop data held by master_, so the packaged ShopData.json is loaded back
  // before the base class tears down. Without this the made-up rows would stay in master_.
  void TearDown() override {
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "ShopData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, text.str()));
    StateTest::TearDown();
  }
  // Joins the rows with commas into the list i, so two rows become {"i":[first,second]}, and calls
  // Open only once the data is in. A failed ASSERT here returns from this helper alone, and the
  // calling test carries on.
  void Rows(const std::vector<std::string>& rows) {
    std::string list;
    for (const auto& r : rows) list += (list.empty() ? "" : ",") + r;
    ASSERT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, R"({"i":[)" + list + "]}"));
    Open();
  }
  // The special tab over the groups, with the packaged table or the one given.
  UISpecialContent& Tab(const std::vector<int>& groups, const ShopPanelFrames* frames = nullptr) {
    UISpecialContent* tab = UISpecialContent::Create(canvas, "Special", false, nullptr);
    // The given table has to be in place before SetData and ShopUpdate, so that the packs are set
    // up with its templates. With a null pointer the tab keeps the table it already has.
    if (frames != nullptr) tab->SetSpecialItemPackPanelFrameList(*frames);
    tab->Initialize(*player, nullptr, true);
    std::vector<Orvane::Data::Network::ItemShopData> lineup;
    for (int g : groups) {
      Orvane::Data::Network::ItemShopData e;
      // Only the id is filled in. It is enough to reach the row because Row writes the same number
      // as id and group.
      e.iid = g;
      lineup.push_back(e);
    }
    tab->SetData(lineup);
    tab->ShopUpdate();
    return *tab;
  }
  // Searches the tab's panel list by shop group. Null means the pack got no panel, which is itself
  // the expected result in the missing-template test.
  SpecialItemPackPanel* PanelOf(UISpecialContent& tab, int group) {
    for (SpecialItemPackPanel* p : tab.SpecialItemPackPanelList())
      if (p->GetShopData()->Group() == group) return p;
    return nullptr;
  }
  // For tables that are meant to parse. A parse error is recorded as a test failure with its text,
  // and an empty table is returned, so the test goes on without reading an empty optional.
  static ShopPanelFrames Table(const std::string& text) {
    std::string error;
    auto table = ShopPanelFrames::Parse(text, &error);
    EXPECT_TRUE(table.has_value()) << error;
    return table.value_or(ShopPanelFrames());
  }

  platform::engine::GameObject* canvas = nullptr;
};

// Builds a panel straight from each template, with no tab or shop row involved, and compares each
// optional part's pointer with the template's flag. A part that is missing and a part that should
// not be there both fail.
TEST_F(PackPanels, EveryFrameKindHasATemplateWhosePanelHasExactlyItsParts) {
  const ShopPanelFrames& table = ShopPanelFrames::Current();
  // Walks the enum's numbers from 0 up to and including NormalMask. A kind numbered above
  // NormalMask would not be visited, so this bound has to move if one is added.
  for (int kind = 0; kind <= static_cast<int>(ShopItemFrame::NormalMask); ++kind) {
    const auto frame = static_cast<ShopItemFrame>(kind);
    SCOPED_TRACE(std::string(ShopPanelFrames::FrameName(frame)));
    const ShopPanelFrame* t = table.Find(frame);
    ASSERT_NE(t, nullptr);
    SpecialItemPackPanel* panel = SpecialItemPackPanel::Create(canvas, *t);
    EXPECT_EQ(panel->Frame(), frame);
    EXPECT_EQ(static_cast<int>(panel->ItemIcons().size()), t->iconCount);
    EXPECT_NE(panel->SaleButton(), nullptr) << "every frame sells";
    EXPECT_EQ(panel->TitleText() != nullptr, t->title);
    EXPECT_EQ(panel->TitleImage() != nullptr, t->titleImage);
    EXPECT_EQ(panel->PanelGradation() != nullptr, t->gradient);
    EXPECT_EQ(panel->DiscriptionText() != nullptr, t->description);
    EXPECT_EQ(panel->LimitText() != nullptr, t->limitText);
    EXPECT_EQ(panel->FormerSaleText() != nullptr, t->formerPrice);
    EXPECT_EQ(panel->AnimationParent() != nullptr, t->decoration);
    EXPECT_EQ(panel->GetLayoutGroup() != nullptr, t->layoutGroup);
    EXPECT_EQ(panel->MainItemIcon() != nullptr, t->mainIcon);
    EXPECT_FLOAT_EQ(panel->Width(), t->size.x);
  }
  // What the tabs rely on of particular frames.
  struct Need {
    ShopItemFrame frame;
    int icons;
    bool title, decoration, mainIcon;
  };
  const Need needs[] = {
      {ShopItemFrame::Normal, 5, true, true, false},
      {ShopItemFrame::NoneTitleAndAnimation, 5, false, false, false},
      {ShopItemFrame::Vertical1, 2, true, true, false},
      {ShopItemFrame::Vertical2, 2, true, true, false},
      {ShopItemFrame::PremiumPass, 2, true, true, true},
  };
  for (const Need& n : needs) {
    SCOPED_TRACE(std::string(ShopPanelFrames::FrameName(n.frame)));
    const ShopPanelFrame& t = *table.Find(n.frame);
    EXPECT_EQ(t.iconCount, n.icons);
    EXPECT_EQ(t.title, n.title);
    EXPECT_EQ(t.decoration, n.decoration);
    EXPECT_EQ(t.mainIcon, n.mainIcon);
  }
  // Two panels and one space must fit into 640. At the width of 316 used in the small table below,
  // a pair takes 632 and leaves 8 for the space.
  for (ShopItemFrame vertical : {ShopItemFrame::Vertical1, ShopItemFrame::Vertical2})
    EXPECT_LE(2 * table.Find(vertical)->size.x + UISpecialContent::Space, kContentWidth) << "two share a row";
  EXPECT_TRUE(table.HasDecoration("ShopPackShine"));
}

// Each text carries the fault its case is about, and the error only has to contain the expected
// words. The entries with an index, such as frames[0].size, check that the message points at the
// faulty element. In the last case the empty frames list is accepted, so that parsing gets as far
// as the decorations.
TEST_F(PackPanels, AFaultyTableIsRefusedWithWhereItWentWrong) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {R"({"decorations": []})", "no \"frames\""},
      {R"({"frames": [{"frame": "Round", "size": [1, 1], "icons": 1}]})", "unknown frame \"Round\""},
      {R"({"frames": [{"frame": "Normal", "size": [640], "icons": 1}]})", "frames[0].size"},
      {R"({"frames": [{"frame": "Normal", "size": [640, 300], "icons": -1}]})", "frames[0].icons"},
      {R"({"frames": [{"frame": "Normal", "size": [640, 300], "icons": 2, "parts": ["wings"]}]})", "unknown part \"wings\""},
      {R"({"frames": [], "decorations": [7]})", "not a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ShopPanelFrames::Parse(c.text, &error).has_value());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(PackPanels, APackWhoseFrameHasNoTemplateGetsNoPanelAndALoggedError) {
  // Frame 0 is Normal, which the table below leaves out, and 9 is Vertical2, which it has. One
  // pack therefore fails while its neighbour succeeds in the same update.
  Rows({Row(12, kOneItem, 1, 0), Row(13, kOneItem, 1, 9)});
  const ShopPanelFrames onlyVertical =
      Table(R"({"frames": [{"frame": "Vertical2", "size": [316, 420], "icons": 2, "parts": ["title"]}]})");
  UISpecialContent& tab = Tab({12, 13}, &onlyVertical);
  EXPECT_EQ(PanelOf(tab, 12), nullptr);
  ASSERT_NE(PanelOf(tab, 13), nullptr) << "the other packs still show";
  EXPECT_TRUE(PanelOf(tab, 13)->GetGameObject().ActiveSelf());
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "shop group 12: the frame Normal has no panel template"));
  // The notice for an empty shop must stay hidden, because pack 13 is still on show.
  EXPECT_FALSE(tab.NoneSaleItemText()->GetGameObject().ActiveSelf());
}

TEST_F(PackPanels, APackWithMoreItemsThanIconsStopsItsSetUpAtTheLastIcon) {
  Rows({Row(12, kThreeItems, 1, 0)});
  // Two icons for three items: set-up fills both icons, finds no place for the third item and
  // stops there, leaving the panel uninitialized.
  const ShopPanelFrames small =
      Table(R"({"frames": [{"frame": "Normal", "size": [640, 300], "icons": 2, "parts": ["title", "limitText"]}]})");
  UISpecialContent& tab = Tab({12}, &small);
  SpecialItemPackPanel* panel = PanelOf(tab, 12);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsInitialized());
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "ShopItemType12: the pack has more items than its frame"));
  EXPECT_TRUE(panel->ItemIcons()[0]->GetGameObject().ActiveSelf()) << "the icons it has are filled";
  // A price set without a store reads "-", as the former price does further down. Any other text
  // therefore shows that set-up stopped before it reached the price.
  EXPECT_NE(panel->SaleButton()->ButtonText()->Text(), "-") << "the price stays as in the template";
}

TEST_F(PackPanels, ColoursTintTheTitleAndTheGradientAndAnUnparsableOneKeepsTheTemplates) {
  // Rows write colours without the leading #, although ParseHtmlColor refuses a text that lacks
  // it, as the case "FF8000" below shows. Pack 13 has a valid top colour beside an invalid bottom
  // one, to prove that the gradient is not half changed.
  Rows({Row(12, kOneItem, 1, 0, "FF000080", "00FF00FF", "0000FFFF"), Row(13, kOneItem, 1, 0, "zz", "00FF00FF", "nope")});
  UISpecialContent& tab = Tab({12, 13});
  SpecialItemPackPanel* tinted = PanelOf(tab, 12);
  SpecialItemPackPanel* kept = PanelOf(tab, 13);
  ASSERT_NE(tinted, nullptr);
  ASSERT_NE(kept, nullptr);
  // The last two digits of FF000080 are the alpha: hex 80 is 128, so 128 / 255, about 0.5.
  const platform::engine::Color red{1, 0, 0, 128 / 255.0f};
  EXPECT_EQ(tinted->TitleImage()->GetColor(), red);
  EXPECT_EQ(tinted->PanelGradation()->ColorTop(), (platform::engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(tinted->PanelGradation()->ColorBottom(), (platform::engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(kept->TitleImage()->GetColor(), (platform::engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(kept->PanelGradation()->ColorTop(), (platform::engine::Color{1, 1, 1, 1})) << "both colours or neither";

  struct Case {
    const char* text;
    bool parses;
    platform::engine::Color color;
  };
  // Three, four, six or eight hex digits parse. In the short forms each digit is doubled, so #f80
  // becomes FF, 88, 00 with 88 being 136, and the fourth digit of #FF80 gives an alpha of 0.
  // Without alpha digits the colour is opaque. Seven digits, no digits and non-hex letters are
  // refused.
  const Case cases[] = {
      {"#FF8000", true, {1, 128 / 255.0f, 0, 1}}, {"#f80", true, {1, 136 / 255.0f, 0, 1}},
      {"#00000000", true, {0, 0, 0, 0}},         {"FF8000", false, {}},
      {"#FF80", true, {1, 1, 136 / 255.0f, 0}},  {"#GG0000", false, {}},
      {"#", false, {}},                           {"#FF80000", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto color = Orvane::ParseHtmlColor(c.text);
    ASSERT_EQ(color.has_value(), c.parses);
    if (c.parses) {
      EXPECT_EQ(*color, c.color);
    }
  }
}

TEST_F(PackPanels, ADecorationIsTheAnimatorNamedByTheRowAndAnUnknownNameGetsNone) {
  // Three outcomes: a known name on a frame with a decoration parent, an unknown name on the same
  // frame, and a known name on frame 1, which has no such parent. The second leaves the parent
  // empty, the third has no parent to fill.
  Rows({Row(12, kOneItem, 1, 0, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "ShopPackShine"),
        Row(13, kOneItem, 1, 0, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "NoSuchShine"),
        Row(14, kOneItem, 1, 1, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "ShopPackShine")});
  UISpecialContent& tab = Tab({12, 13, 14});
  SpecialItemPackPanel* shining = PanelOf(tab, 12);
  ASSERT_NE(shining, nullptr);
  ASSERT_EQ(shining->AnimationParent()->ChildCount(), 1u);
  platform::engine::GameObject* decoration = shining->AnimationParent()->GetChild(0);
  EXPECT_EQ(decoration->Name(), "ShopPackShine");
  EXPECT_NE(decoration->GetComponent<platform::ui::Animator>(), nullptr);
  EXPECT_EQ(PanelOf(tab, 13)->AnimationParent()->ChildCount(), 0u);
  EXPECT_EQ(PanelOf(tab, 14)->AnimationParent(), nullptr) << "a frame without a decoration parent skips it";
}

TEST_F(PackPanels, PackIconsShowTheItemNamesAndALayoutFrameTakesItsPreferredHeight) {
  Rows({Row(12, kThreeItems, 1, 3)});
  UISpecialContent& tab = Tab({12});
  SpecialItemPackPanel* panel = PanelOf(tab, 12);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsInitialized());
  const auto& icons = panel->ItemIcons();
  ASSERT_GE(icons.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const Orvane::IItemStatusData* item = icons[i]->StatusData();
    ASSERT_NE(item, nullptr);
    std::string count, name;
    // The expected name comes from the item's own data, given the icon's count, so the check does
    // not depend on the wording of the item names.
    item->CountAndNameText(icons[i]->Count(), count, name);
    EXPECT_EQ(icons[i]->NameText()->Text(), name) << i;
    EXPECT_FALSE(name.empty()) << i;
  }
  EXPECT_FALSE(icons[1]->CountText()->GetGameObject().ActiveSelf()) << "a count of 1 stays hidden";
  EXPECT_FALSE(icons[3]->GetGameObject().ActiveSelf());
  ASSERT_NE(panel->GetLayoutGroup(), nullptr);
  // Axis 1 is the vertical one. The check for a height above 0 that follows keeps two zero heights
  // from passing as equal.
  EXPECT_FLOAT_EQ(panel->Height(), panel->GetLayoutGroup()->PreferredSize(1));
  EXPECT_GT(panel->Height(), 0);
}

TEST_F(PackPanels, AFormerProductShowsItsPriceAndTurnsTheButtonTextYellow) {
  // The club discount's product names the club as its former one; pack 12 has none.
  Rows({Row(37, kOneItem, 1, 0), Row(12, kOneItem, 1, 0)});
  UISpecialContent& tab = Tab({37, 12});
  SpecialItemPackPanel* discount = PanelOf(tab, 37);
  SpecialItemPackPanel* plain = PanelOf(tab, 12);
  ASSERT_NE(discount, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(discount->FormerSaleText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(discount->FormerSaleText()->Text(), "-") << "no store: the former price reads - too";
  EXPECT_EQ(discount->SaleButton()->ButtonText()->Color(), Orvane::ColorDefine::Yellow2);
  EXPECT_FALSE(plain->FormerSaleText()->GetGameObject().ActiveSelf());
  EXPECT_EQ(plain->SaleButton()->ButtonText()->Color(), (platform::engine::Color{1, 1, 1, 1}));
}

TEST_F(PackPanels, TheDataCheckPassesThePackagedSetAndNamesWhatABrokenOneLacks) {
  // Has to run before Rows, while master_ still holds the packaged shop data that belongs to the
  // packaged frame table.
  EXPECT_EQ(Orvane::CheckShopPanelFrames(platform::config::PackagedDataDir(), *master_), std::vector<std::string>{});
  const std::filesystem::path data = dataDir / "broken";
  // The animators folder is created but left empty, which is why the decoration Glow is reported
  // as having no controller.
  std::filesystem::create_directories(data / "ui" / "animators");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the check reads it.
  std::ofstream(data / "ui" / "ShopPanelFrames.json")
      << R"({"frames": [{"frame": "Normal", "size": [640, 300], "icons": 1}], "decorations": ["Glow"]})";
  Rows({Row(12, kThreeItems, 1, 0, "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "ShopPackShine")});
  const std::vector<std::string> problems = Orvane::CheckShopPanelFrames(data, *master_);
  auto has = [&](const std::string& part) {
    for (const auto& p : problems)
      if (p.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("the frame Vertical2 has no template"));
  EXPECT_TRUE(has("the decoration Glow has no animator controller"));
  EXPECT_TRUE(has("ShopData 12: 3 items where the frame Normal has 1 icons"));
  EXPECT_TRUE(has("ShopData 12: no decoration named ShopPackShine"));
  std::filesystem::remove(data / "ui" / "ShopPanelFrames.json");
  // Without the table the check reports the unreadable file and nothing else. The faults of row
  // 12, which is still loaded, are not listed.
  ASSERT_EQ(Orvane::CheckShopPanelFrames(data, *master_).size(), 1u);
  EXPECT_NE(Orvane::CheckShopPanelFrames(data, *master_)[0].find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace shop_frames_test
