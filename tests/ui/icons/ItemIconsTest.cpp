// The item icons: rarity frames by kind, the count rules, the counted grid's cells and
// their buttons, the category badge and a tactic's skill row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "core/Localization.h"
#include "platform/engine/Application.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/StateFixture.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/icons/ItemCountIconScroll.h"
#include "ui/icons/SpecialMoveCategoryIcon.h"
#include "ui/icons/TacticsSkillPanel.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using Utility::IntegerEx;
using Utility::NumeralEx;
using Utility::NumeralExBox;

// An item as the icons see it.
class FakeItem : public IItemStatusData {
 public:
  FakeItem(int32_t id, RarityType rarity) : id_(id), rarity_(rarity) {}
  int32_t Id() const override { return id_; }
  std::string Name() const override { return "Item" + std::to_string(id_); }
  std::string Description() const override { return {}; }
  RarityType Rarity() const override { return rarity_; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return nullptr; }
  bool Has() const override { return true; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return false; }

 private:
  int32_t id_;
  RarityType rarity_;
};

// The dialogs' rule on buttons, and the items asked for.
class Dialogs : public IItemStatusDialogs {
 public:
  // Keeps ids in the order they were asked for, so a test sees both which item was opened and that
  // it was opened once.
  void OpenDialog(const IItemStatusData& item) override { opened.push_back(item.Id()); }
  // An id whose kind is None gets no button. The grid test relies on this for id 7.
  bool IsButtonEnable(int32_t id) const override { return Define::GetItemKind(id) != ItemKind::None; }
  std::vector<int32_t> opened;
};

class ItemIconsTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The screen size is set before the root node is built, so the layout below starts from 1080 x
    // 1920.
    platform::engine::Screen::SetSize(1080, 1920);
    screen = platform::ui::Node::Screen("Icons");
  }
  ItemCountIcon* MakeIcon(const std::string& name) { return ItemCountIcon::Create(name, &screen.Object()); }
  // Looks at the text's game object and not at its string, because a hidden count still carries
  // its number.
  static bool CountShown(ItemCountIcon& icon) { return icon.CountText()->GetGameObject().ActiveSelf(); }
  platform::ui::Node screen;
};

TEST_F(ItemIconsTest, OnceNoneTextHidesSinglesButNotTheIdsThatAlwaysCount) {
  struct Case {
    int32_t id;
    int count;
    bool shown;
  };
  // With the flag on, 300005 and 310003 hide a single one, and 300005 hides zero too but shows at
  // 2. The ids 310001, 310002, 310006, 310007 and 900001 show even a single one, and 900004 shows
  // even at 0.
  for (const Case c : {Case{300005, 1, false}, Case{300005, 2, true}, Case{300005, 0, false}, Case{310001, 1, true},
                       Case{310002, 1, true}, Case{310006, 1, true}, Case{310007, 1, true}, Case{310003, 1, false},
                       Case{900001, 1, true}, Case{900004, 0, true}}) {
    // The count is part of the name because 300005 appears three times with different counts.
    ItemCountIcon* icon = MakeIcon("Icon" + std::to_string(c.id) + "_" + std::to_string(c.count));
    FakeItem item(c.id, RarityType::Common);
    // The flag is set before the data here and cleared after it below, so both orders are covered:
    // SetData has to respect a flag already set, and SetOnceNoneText has to refresh a count
    // already shown.
    icon->SetOnceNoneText(true);
    icon->SetData(&item, IntegerEx(c.count));
    EXPECT_EQ(CountShown(*icon), c.shown) << c.id << " x " << c.count;
    // The text is written even when it is hidden, which lets the count reappear correctly as soon
    // as the flag is cleared.
    EXPECT_EQ(icon->CountText()->Text(), std::to_string(c.count));
    // Without the flag every count shows.
    icon->SetOnceNoneText(false);
    EXPECT_TRUE(CountShown(*icon));
  }
}

TEST_F(ItemIconsTest, OnceNoneTextBeforeAnyItemOnlyHidesTheStartingZero) {
  ItemCountIcon* icon = MakeIcon("Fresh");
  // Frame and text are remembered before the flag is set, to show that setting it without an item
  // changes nothing but the visibility of the count.
  const std::string frame = icon->BackFrame();
  const std::string text = icon->CountText()->Text();
  EXPECT_TRUE(CountShown(*icon));
  icon->SetOnceNoneText(true);
  EXPECT_FALSE(CountShown(*icon));
  EXPECT_EQ(icon->CountText()->Text(), text);
  EXPECT_EQ(icon->BackFrame(), frame);
  EXPECT_EQ(icon->StatusData(), nullptr);
  // Without an item the count still has a usable value of zero, so a reader of Count needs no
  // separate check for a fresh icon.
  EXPECT_TRUE(icon->Count().Equals(0));
  // A numeral count is kept in its own kind.
  FakeItem gold(300002, RarityType::Rare);
  // The count is passed in a box of the numeral kind; the icon must not turn it into an integer,
  // which the kind check below would reveal.
  icon->SetData(&gold, NumeralExBox(NumeralEx(12345.0)));
  EXPECT_EQ(icon->Count().Kind(), Utility::NumeralKind::Numeral);
  EXPECT_TRUE(CountShown(*icon));
}

TEST_F(ItemIconsTest, SpecialMovesTakeTheRoundFramesEverythingElseTheSquareOnes) {
  struct Case {
    int32_t id;
    RarityType rarity;
    std::string frame;
  };
  // The first two cases share the rarity Epic and differ only in id: 400001 gives RarityCircle4
  // and 100001 gives Rarity4. The trailing digit follows the rarity and the stem follows the kind
  // of item.
  for (const Case& c : {Case{400001, RarityType::Epic, "Frame/RarityCircle4"}, Case{100001, RarityType::Epic, "Frame/Rarity4"},
                        Case{600001, RarityType::God, "Frame/Rarity7"}, Case{400002, RarityType::Common, "Frame/RarityCircle1"}}) {
    ItemCountIcon* icon = MakeIcon("Frame" + std::to_string(c.id));
    FakeItem item(c.id, c.rarity);
    // No count is given here; the frame depends on the item alone.
    icon->SetData(&item);
    EXPECT_EQ(icon->BackFrame(), c.frame) << c.id;
    // The silhouette tints the icon only.
    icon->SetIconColor({0, 0, 0, 1});
    EXPECT_EQ(icon->ItemIconImage()->GetColor(), (platform::engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(icon->BackRarityFrame()->GetColor(), (platform::engine::Color{1, 1, 1, 1}));
  }
}

TEST_F(ItemIconsTest, TheCountedGridFillsItsCellsAndOpensDialogsOnlyForKindsThatHaveThem) {
  PlayerDataManager& p = Open();
  Dialogs dialogs;
  // Registered under the same name that cellTemplate is given below, since the list finds its
  // cells by that name. It has to happen before the list is filled.
  ItemCountIcon::RegisterTemplate("RewardIcon", 100);
  platform::ui::Node view = screen.Child("Rewards").Box({600, 400});
  platform::ui::Node content = view.Child("Content");
  // Content is anchored and pivoted at its top left corner, so cells are laid out from there and
  // scrolling moves the content away from that corner.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({600, 400});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().AddComponent<ItemCountIconScroll>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = "RewardIcon";
  list->cellSize = {100, 100};
  // The list keeps a plain pointer to the dialogs, which live on this test's stack. It is assigned
  // before Initialize and SetData, so the cells can ask it which buttons to enable.
  list->itemStatusDialogManager = &dialogs;
  list->Initialize(&p);
  std::vector<AddItemData> rewards;
  rewards.emplace_back(300001, 50);
  // Id 7 belongs to no item kind. It sits between two known ids to show that an unknown reward
  // keeps its place in the grid and does not shift the ones after it.
  rewards.emplace_back(7, 1);
  rewards.emplace_back(300002, 1000);
  list->SetData(std::move(rewards));
  ASSERT_EQ(list->ItemList().size(), 3u);
  ItemCountIcon* gems = list->GetItem(0);
  ItemCountIcon* unknown = list->GetItem(1);
  ASSERT_NE(gems->StatusData(), nullptr);
  EXPECT_EQ(gems->StatusData()->Id(), 300001);
  // The expected text comes from the item's own CountText, so the check follows that item's format
  // instead of assuming plain digits.
  EXPECT_EQ(gems->CountText()->Text(), gems->StatusData()->CountText(IntegerEx(50)));
  EXPECT_TRUE(gems->GetCommonScrollButton()->IsEnable());
  EXPECT_EQ(gems->GetCommonScrollButton()->Scroll(), list->scroll.Get()) << "drags on a cell scroll the list";
  // An unknown id still gets a visible cell; just its button is off.
  EXPECT_TRUE(unknown->GetGameObject().ActiveSelf());
  EXPECT_FALSE(unknown->GetCommonScrollButton()->IsEnable());
  // The click is raised directly on the button, and the run that follows gives a delayed click
  // time to arrive before the opened ids are compared.
  gems->GetCommonScrollButton()->OnClick();
  Run(0.5);
  EXPECT_EQ(dialogs.opened, (std::vector<int32_t>{300001}));
}

TEST_F(ItemIconsTest, TheCategoryBadgeTakesItsColourAndName) {
  SpecialMoveCategoryIcon* badge = SpecialMoveCategoryIcon::Create("Category", &screen.Object());
  // Hidden by hand first, so that SetCategory has to switch the badge on again and not merely
  // recolour it.
  badge->BackImage()->GetGameObject().SetActive(false);
  badge->SetCategory(SpecialMoveCategory::Fire);
  EXPECT_TRUE(badge->BackImage()->GetGameObject().ActiveSelf());
  EXPECT_EQ(badge->BackImage()->GetColor(), ColorDefine::CategoryColor(SpecialMoveCategory::Fire));
  // The name is looked up under index 3, the entry that belongs to Fire in the SpecialMoveCategory
  // terms.
  EXPECT_EQ(badge->Text()->Text(), Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", 3));
}

TEST_F(ItemIconsTest, ATacticRowOpensAtItsLevelAndColoursItsArrows) {
  PlayerDataManager& p = Open();
  const auto& tactics = p.GetTacticsStatusController().TacticsStatusDataList();
  ASSERT_FALSE(tactics.empty());
  const TacticsStatusData& tactic = *tactics.front();
  ASSERT_FALSE(tactic.TacticsSkillDataList().empty());
  // The last skill of the first tactic; a list of four skills gives number 3. The list was checked
  // for being empty above, otherwise this would be -1.
  const int number = static_cast<int>(tactic.TacticsSkillDataList().size()) - 1;
  // The level is read from the data and not written out, so the test holds when the master data
  // changes.
  const int open = tactic.GetTacticsRequestOpenLevel(number);
  TacticsSkillPanel* row = TacticsSkillPanel::Create("Row", &screen.Object());

  // Level and both flags differ between this call and the next, so every mark on the row is seen
  // in two states and a leftover from the first call would show up in the second.
  row->SetData(open, tactic, number, true, false);
  EXPECT_FALSE(row->LockOverlap()->ActiveSelf()) << "the open level itself is unlocked";
  EXPECT_FALSE(row->LevelOpenTextPosition()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(row->StarCover()->GetGameObject().ActiveSelf());
  EXPECT_EQ(row->FrontArrow()->GetColor(), TacticsSkillPanel::ActiveColor);
  EXPECT_EQ(row->SelfArrow()->GetColor(), TacticsSkillPanel::InactiveColor);
  EXPECT_EQ(row->SkillFrameImage()->GetColor(), (platform::engine::Color{1, 1, 1, 1}));

  // One level short of the requirement is enough to lock the row and bring up the required level.
  row->SetData(open - 1, tactic, number, false, true);
  EXPECT_TRUE(row->LockOverlap()->ActiveSelf());
  EXPECT_TRUE(row->LevelOpenTextPosition()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(row->StarCover()->GetGameObject().ActiveSelf());
  EXPECT_EQ(row->FrontArrow()->GetColor(), TacticsSkillPanel::InactiveColor);
  EXPECT_EQ(row->SkillFrameImage()->GetColor(), TacticsSkillPanel::ActiveSkillFrameColor);
  // Only the level prefix is wrapped in the smaller size; the number follows the closing tag at
  // the text's normal size.
  EXPECT_EQ(TacticsSkillPanel::LevelOpenText(12), "<size=10>" + ScriptLocalization::Common::Lv() + "</size>12");
}

}  // namespace
