// The reward reveal: shake rows and sounds by rarity and copies owned, the order and the
// spans of a batch with a rare item holding the next, the limit-break step, skipping, the
// placement of a list that fits and an empty reveal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "shell/AnimatorCallback.h"
#include "shell/TextEx.h"
#include "ui/icons/ItemCountIcon.h"
#include "state/player/IItemStatusData.h"
#include "support/TestBed.h"
#include "ui/rewards/GetDirectionItemIconScroll.h"

namespace {

using namespace Orvane;
using Reveal = GetDirectionItemIconScroll;

class FakeItem : public IItemStatusData {
 public:
  FakeItem(int32_t id, RarityType rarity) : id_(id), rarity_(rarity) {}
  int32_t Id() const override { return id_; }
  std::string Name() const override { return "Item"; }
  std::string Description() const override { return {}; }
  RarityType Rarity() const override { return rarity_; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return nullptr; }
  bool Has() const override { return true; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return false; }

 private:
  int32_t id_;
  RarityType rarity_;
};

// Builds reveal lists and their entries. The fixture owns the fake items in `items`, because an
// entry is given only a raw pointer to its item; `made` numbers the screens.
class RewardRevealTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    // The name has to match the one MakeReveal puts in cellTemplate, and the template is
    // registered before a list can ask for it.
    GetDirectionItemIcon::RegisterTemplate("RevealIcon", 140);
  }
  // A list of `columns` cells of 150 a row (vertical), or one row (horizontal).
  Reveal* MakeReveal(bool horizontal, int columns, float height = 320) {
    // The counter gives each screen its own name, since a test may build several lists; the sound
    // test builds one per case.
    platform::ui::Node screen = platform::ui::Node::Screen("Reveal" + std::to_string(made++));
    platform::ui::Node view = screen.Child("View").Box({150.0f * static_cast<float>(columns), height});
    platform::ui::Node content = view.Child("Content");
    // The content starts out pinned to the top left at the view's full size. The short-row test
    // relies on this: a centred pivot there can only come from the list itself.
    content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({150.0f * static_cast<float>(columns), height});
    view.AddScrollView(&content.Rect(), horizontal, !horizontal);
    auto* list = view.Object().AddComponent<Reveal>();
    list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
    list->cellTemplate = "RevealIcon";
    list->cellSize = {150, 150};
    list->plusLimitRow = 2;
    return list;
  }
  // Makes an entry for one new copy of an item of which `previous` were owned before. Each item is
  // allocated on its own, so the pointers in earlier entries stay valid when `items` grows.
  Reveal::ItemIconData Entry(int32_t id, RarityType rarity, int previous) {
    items.push_back(std::make_unique<FakeItem>(id, rarity));
    auto added = std::make_shared<AddedItemData>(*items.back(), int64_t{1}, int64_t{previous});
    return Reveal::ItemIconData(items.back().get(), added);
  }
  std::vector<std::unique_ptr<FakeItem>> items;
  int made = 0;
};

// Checks the two choices made from id, rarity and copies owned: the shake row and the rare reveal.
// Row 0 is the strongest shake and row 4 is none, as the figures in the next test show.
TEST_F(RewardRevealTest, RowsAndTheRareRevealByRarityAndCopiesOwned) {
  struct Case {
    int32_t id;
    RarityType rarity;
    int previous;
    int row;
    bool rare;
  };
  // More copies weaken the reveal: Epic 400001 goes from row 0 with none owned to row 2 with 4 and
  // row 4 with 9. The rare flag does not simply follow the row, as Legend 600001 with 10 owned is
  // in row 2 and still rare. God 800001 keeps row 0 even with 50 owned, while 300001 and 900001
  // get row 4 in spite of a high rarity.
  for (const Case c : {Case{400001, RarityType::Epic, 0, 0, true}, Case{400001, RarityType::Epic, 4, 2, false},
                       Case{400001, RarityType::Epic, 9, 4, false}, Case{100001, RarityType::Uncommon, 0, 2, false},
                       Case{100001, RarityType::Uncommon, 4, 4, false}, Case{100001, RarityType::Rare, 0, 1, false},
                       Case{100001, RarityType::Common, 0, 4, false}, Case{600001, RarityType::Legend, 30, 3, false},
                       Case{600001, RarityType::Legend, 10, 2, true}, Case{600001, RarityType::Legend, 0, 0, true},
                       Case{500001, RarityType::Ultimate, 31, 2, false},
                       Case{500001, RarityType::Ultimate, 100, 3, false}, Case{800001, RarityType::God, 50, 0, true},
                       Case{300001, RarityType::God, 0, 4, false}, Case{900001, RarityType::Epic, 0, 4, false}}) {
    const Reveal::ItemIconData d = Entry(c.id, c.rarity, c.previous);
    EXPECT_EQ(d.VibrationRow(), c.row) << c.id << " rarity " << static_cast<int>(c.rarity) << " previous " << c.previous;
    EXPECT_EQ(d.IsRareAnimation(), c.rare) << c.id << " previous " << c.previous;
  }
  // Ties a row number to its figures: row 2 is a range of 14 for half a second, which is what an
  // Epic with 4 copies gets in the next test.
  EXPECT_FLOAT_EQ(Reveal::VibrationList()[2].Range(), 14);
  EXPECT_FLOAT_EQ(Reveal::VibrationList()[2].Time(), 0.5f);
}

TEST_F(RewardRevealTest, SoundsAndShakesOfOneItem) {
  struct Case {
    RarityType rarity;
    int previous;
    SeDefine se;
    bool shakes;
    float range, time;
  };
  // Sound and shake are separate results. Epic with 9 owned and Rare with none play the same
  // sound, but only the Rare one shakes.
  for (const Case c : {Case{RarityType::Epic, 0, SeDefine::GachaRewardUltraSuperRareSlow, true, 22, 1.0f},
                       Case{RarityType::Epic, 4, SeDefine::GachaRewardUltraSuperRare, true, 14, 0.5f},
                       Case{RarityType::Epic, 9, SeDefine::GachaRewardSuperRare, false, 0, 0},
                       Case{RarityType::Rare, 0, SeDefine::GachaRewardSuperRare, true, 18, 0.75f},
                       Case{RarityType::Uncommon, 9, SeDefine::GachaRewardRare, false, 0, 0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.rarity)) + " previous " + std::to_string(c.previous));
    Reveal* list = MakeReveal(false, 5);
    std::vector<Reveal::ItemIconData> entries{Entry(400001, c.rarity, c.previous)};
    list->SetData(entries, true, true);
    int shakes = 0, ends = 0;
    // Both end callbacks raise the same counter, so the reveal is over at 2. The loop below also
    // stops after 240 frames, so a callback that never comes fails the test instead of hanging it.
    list->StartAnimation(0.02f, [&] { ++shakes; }, [&] { ++ends; }, [&] { ++ends; });
    GetDirectionItemIcon* cell = list->GetItem(0);
    ASSERT_NE(cell, nullptr);
    // A shake is over again by the time the test ends, so it is sampled after each frame and
    // remembered.
    bool sawShake = false;
    for (int i = 0; i < 240 && ends < 2; ++i) {
      Step();
      sawShake = sawShake || cell->IsVibrating();
    }
    EXPECT_EQ(ends, 2);
    // The last shake may outlast the icon's animation.
    for (int i = 0; i < 120; ++i) {
      Step();
      sawShake = sawShake || cell->IsVibrating();
    }
    // The shake callback comes once even for the cases whose icon does not shake. It marks the
    // item's moment in the reveal, not an actual shake.
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(cell->LastSe(), c.se);
    EXPECT_FLOAT_EQ(cell->VibrationRange(), c.range);
    EXPECT_FLOAT_EQ(cell->VibrationTime(), c.time);
    EXPECT_EQ(sawShake, c.shakes);
    EXPECT_FALSE(cell->IsVibrating());
    // A finished shake must leave the icon exactly at its origin; a leftover offset would keep it
    // out of line with its cell.
    EXPECT_EQ(cell->GetItemCountIcon()->GetRectTransform()->AnchoredPosition(), (platform::engine::Vector2{0, 0}));
    // The comparison goes by the numeric order of RarityType, so reordering that enum would change
    // which icons get the sunburst. Of the cases here only Uncommon goes without.
    EXPECT_EQ(cell->SunBurst()->Enabled(), static_cast<int>(c.rarity) >= static_cast<int>(RarityType::Rare));
  }
}

// Times the shake callbacks of ten items, with one rare God item at index 4. The callbacks come in
// entry order, so the position in `shakes` is also the index of the item.
TEST_F(RewardRevealTest, ABatchStartsASpanApartAndARareItemHoldsTheNext) {
  Reveal* list = MakeReveal(false, 5);
  std::vector<Reveal::ItemIconData> entries;
  for (int i = 0; i < 10; ++i)
    entries.push_back(i == 4 ? Entry(800001, RarityType::God, 0) : Entry(100001, RarityType::Common, 3));
  list->SetData(entries, true, true);
  ASSERT_EQ(list->ItemList().size(), 10u);
  std::vector<double> shakes;
  int ends = 0, completes = 0;
  list->StartAnimation(0.02f, [&] { shakes.push_back(platform::engine::Time::GameTime()); }, [&] { ++ends; },
                       [&] { ++completes; });
  // Steps of 0.01 s are half the 0.02 s span, fine enough to tell neighbouring starts apart. 600
  // steps allow the batch 6 s.
  for (int i = 0; i < 600 && completes == 0; ++i) Step(0.01);
  ASSERT_EQ(shakes.size(), 10u);
  // Covers the gaps between items 0 to 3, and the next loop those between items 5 to 9. The gap
  // from item 3 to item 4 is left out because the God item calls back at its rare event, not at
  // its start.
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(shakes[static_cast<size_t>(i)] - shakes[static_cast<size_t>(i) - 1], 0.02, 0.001) << i;
  for (int i = 6; i < 10; ++i) EXPECT_NEAR(shakes[static_cast<size_t>(i)] - shakes[static_cast<size_t>(i) - 1], 0.02, 0.001) << i;
  // The God item shakes at its rare event; the next waits for its one-second shake.
  EXPECT_GT(shakes[5] - shakes[4], 1.0);
  // The upper bound shows that the next item follows soon after the shake rather than waiting for
  // the whole rare animation.
  EXPECT_LT(shakes[5] - shakes[4], 1.3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(list->IsAnimation());
}

// Compares an item that reaches its second limit break with one that reaches its first. The former
// must show the old count until the overlay's event, and the latter shows its final count straight
// away.
TEST_F(RewardRevealTest, ASecondLimitBreakCountsUpAtTheOverlaysEvent) {
  Reveal* list = MakeReveal(false, 5);
  std::vector<Reveal::ItemIconData> entries{Entry(400001, RarityType::Common, 1), Entry(400002, RarityType::Common, 0)};
  // Entries hand out their added data as const, so the cast is needed to attach an option. The
  // entry shares that object, so it sees the option, which must be there before SetData reads the
  // entries.
  auto second = std::const_pointer_cast<AddedItemData>(entries[0].AddedItemData());
  second->AddOption(std::make_shared<LimitBreakItemData>(2, 1, false));
  auto first = std::const_pointer_cast<AddedItemData>(entries[1].AddedItemData());
  first->AddOption(std::make_shared<LimitBreakItemData>(1, 0, false));
  list->SetData(entries, true, true);
  int ends = 0;
  list->StartAnimation(0.02f, nullptr, [&] { ++ends; }, [&] { ++ends; });
  GetDirectionItemIcon* twice = list->GetItem(0);
  GetDirectionItemIcon* once = list->GetItem(1);
  for (int i = 0; i < 120 && !twice->LimitBreakAnimation()->GetGameObject().ActiveSelf(); ++i) Step();
  ASSERT_TRUE(twice->LimitBreakAnimation()->GetGameObject().ActiveSelf());
  // Both texts read 1 here for different reasons: it is the starting count of the item going from
  // 1 to 2, and the final count of the item going from 0 to 1.
  EXPECT_EQ(twice->LimitBreakText()->Text(), "1");
  EXPECT_EQ(once->LimitBreakText()->Text(), "1");
  EXPECT_TRUE(once->LimitBreakAnimation()->GetCurrentAnimatorStateInfo(0).IsName("LimitBreak1"));
  Run(0.5);
  EXPECT_EQ(twice->LimitBreakText()->Text(), "2");
  EXPECT_EQ(ends, 0) << "the callbacks wait for the second step";
  Run(1.0);
  EXPECT_EQ(ends, 2);
}

TEST_F(RewardRevealTest, AConversionShowsTheOtherItemAndItsCountAfterTheReveal) {
  Reveal* list = MakeReveal(false, 5);
  FakeItem gems(300001, RarityType::Rare);
  std::vector<Reveal::ItemIconData> entries{Entry(600001, RarityType::Epic, 3), Entry(600002, RarityType::Common, 0)};
  // The entry is for item 600001, but it turns into 50 of the gems; that 50 is the count the
  // conversion text shows below.
  std::const_pointer_cast<AddedItemData>(entries[0].AddedItemData())
      ->AddOption(std::make_shared<ChangeItemData>(gems, int64_t{50}));
  list->SetData(entries, true, true);
  int ends = 0;
  list->StartAnimation(0.02f, nullptr, [&] { ++ends; }, [&] { ++ends; });
  GetDirectionItemIcon* converted = list->GetItem(0);
  // The flag is already set before a frame has run, so it comes from the entry's options and not
  // from the progress of the animation.
  EXPECT_TRUE(converted->IsAddAnimation());
  EXPECT_FALSE(list->GetItem(1)->IsAddAnimation());
  for (int i = 0; i < 240 && !converted->ChangeItemAnimation()->GetGameObject().ActiveSelf(); ++i) Step();
  ASSERT_TRUE(converted->ChangeItemAnimation()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(converted->ChangeItemAnimation()->GetCurrentAnimatorStateInfo(0).IsName("ChangeItem"));
  EXPECT_EQ(converted->ChangeItemCountText()->Text(), "50");
  EXPECT_FALSE(list->GetItem(1)->ChangeItemAnimation()->GetGameObject().ActiveSelf());
  Run(1.0);
  EXPECT_EQ(ends, 2);
  // At rest the conversion stays shown, still.
  list->ResetInfo();
  EXPECT_TRUE(converted->ChangeItemAnimation()->GetCurrentAnimatorStateInfo(0).IsName("Stay"));
  EXPECT_TRUE(converted->ChangeItemAnimation()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(converted->LimitBreakAnimation()->GetGameObject().ActiveSelf());
}

// Skips a running batch twice, then plays the same list to its end. Each run must give exactly one
// end and one complete callback, however it finishes.
TEST_F(RewardRevealTest, SkippingShowsEverythingAtRestOnce) {
  Reveal* list = MakeReveal(false, 5);
  std::vector<Reveal::ItemIconData> entries;
  for (int i = 0; i < 7; ++i) entries.push_back(Entry(400001, RarityType::Epic, 4));
  list->SetData(entries, true, true);
  int ends = 0, completes = 0;
  list->StartAnimation(0.02f, nullptr, [&] { ++ends; }, [&] { ++completes; });
  Step();
  Step();
  list->SkipAnimation();
  list->SkipAnimation();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(list->IsAnimation());
  for (GetDirectionItemIcon* cell : list->ItemList()) {
    EXPECT_FALSE(cell->IsVibrating());
    // At rest means the Normal state played through to its end, hence a normalized time of at
    // least 1, and not merely that the state was entered.
    EXPECT_TRUE(cell->Animator()->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
    EXPECT_GE(cell->Animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(cell->GetItemCountIcon()->GetRectTransform()->AnchoredPosition(), (platform::engine::Vector2{0, 0}));
  }
  // Gives anything still scheduled from the cut-off run time to fire; the counts must stay at 1.
  Run(2.0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(completes, 1);
  // After the end a skip does nothing.
  list->StartAnimation(0.02f, nullptr, [&] { ++ends; }, [&] { ++completes; });
  // The list plays again without a new SetData, so a skip must leave its entries and cells usable.
  Run(3.0);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(completes, 2);
  list->SkipAnimation();
  EXPECT_EQ(ends, 2);
}

TEST_F(RewardRevealTest, AShortRowIsCentredAndStillAndAnEmptyRevealEndsAtOnce) {
  Reveal* row = MakeReveal(true, 5, 150);
  std::vector<Reveal::ItemIconData> three{Entry(100001, RarityType::Common, 0), Entry(100002, RarityType::Common, 0),
                                          Entry(100003, RarityType::Common, 0)};
  // Three cells of 150 take 450 of the view's 750, so the row fits. SetData then turns scrolling
  // off and replaces the top-left placement with a centred one.
  row->SetData(three, true, true);
  platform::ui::RectTransform* content = row->Scroll()->Content();
  EXPECT_FALSE(row->Scroll()->Enabled());
  EXPECT_EQ(content->Pivot(), (platform::engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(content->AnchorMin(), (platform::engine::Vector2{0.5f, 0}));
  EXPECT_EQ(content->AnchoredPosition(), (platform::engine::Vector2{0, 0}));
  EXPECT_FLOAT_EQ(content->GetRect().width, 3 * 150) << "the grid's size, centred";
  EXPECT_FLOAT_EQ(content->GetRect().height, 150);
  const float before = content->AnchoredPosition().x;
  int ends = 0;
  row->StartAnimation(0.02f, nullptr, [&] { ++ends; }, [&] { ++ends; });
  Run(2.0);
  EXPECT_EQ(ends, 2);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, before) << "no scroll";

  Reveal* empty = MakeReveal(true, 5, 150);
  empty->SetData({}, true, true);
  std::vector<std::string> calls;
  empty->StartAnimation(0.02f, nullptr, [&] { calls.push_back("end"); }, [&] { calls.push_back("complete"); });
  // No frame has run since StartAnimation, so an empty list calls back from inside that call, end
  // before complete. A caller must be ready for this before it returns.
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "complete"}));
  EXPECT_FALSE(empty->IsAnimation());
}

}  // namespace
