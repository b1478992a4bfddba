/*
 * Checks the rules for items that are levelled with duplicate copies, using a small test kind. An
 * item keeps a total of its copies; levels claim part of that total by a fixed table, and the
 * surplus at the maximum level is exchanged in batches into the next id. Row supplies the master
 * values, Item joins a row to a save record, and Kind hands a list of items to the controller.
 * Item and Kind also record the events they raise, so the tests can compare the order and counts
 * of notifications as well as the results.
 */
#include <memory>
#include <vector>

#include "core/IntegerEx.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;

// A master row of a test kind.
class Row : public Data::ILevelUpItemMasterData {
 public:
  Row(int32_t id, int32_t maxLevel, int32_t exchangeQuantity) : id_(id), max_(maxLevel), exchange_(exchangeQuantity) {}
  int32_t Id() const override { return id_; }
  std::string Name() const override { return "item"; }
  RarityType Rarity() const override { return RarityType::Common; }
  int32_t MaxLevel() const override { return max_; }
  int32_t ExchangeQuantity() const override { return exchange_; }
  int32_t GetItemPoint() const override { return getPoint; }
  int32_t LevelUpItemPoint() const override { return levelPoint; }
  int32_t LevelMaxBonusItemPoint() const override { return 0; }
  std::string FileName() const override { return ""; }

  // Left at 0, an item adds nothing to the kind's item points; only the item point test sets these
  // two.
  int32_t getPoint = 0;
  int32_t levelPoint = 0;

 private:
  int32_t id_, max_, exchange_;
};

// Owns its row and its save record and hands out references to them, so those references are good
// for as long as the item lives.
class Item : public LevelUpItemStatusData {
 public:
  Item(int32_t id, int32_t maxLevel, int32_t exchangeQuantity, int32_t copies = 0, int32_t level = 1)
      : row_(id, maxLevel, exchangeQuantity) {
    save_.SetId(id);
    save_.SetQuantity(copies);
    save_.SetLevel(level);
    // Called in this body, when row_ and save_ are built and the overrides of this class are in
    // effect; the base constructor could rely on neither. The handlers are added afterwards, so
    // events holds nothing from the set-up.
    Initialize();
    OnHas += [this] { events.push_back("has"); };
    OnLevelUp += [this] { events.push_back("level"); };
    OnChangeQuantity += [this] { events.push_back("quantity"); };
  }
  const Data::ILevelUpItemMasterData& MasterData() const override { return row_; }
  Data::ILevelUpItemSaveData& SaveData() override { return save_; }
  const Data::ILevelUpItemSaveData& SaveData() const override { return save_; }
  std::string Description() const override { return ""; }

  std::vector<std::string> events;
  Row row_;

 private:
  Data::WeaponStatusSaveData save_;
};

class Kind : public LevelUpItemStatusController {
 public:
  // Kind owns the items and gives the controller plain pointers to them. The dirty mark is cleared
  // after Initialize, so a later IsDirty tells of calls made by the test.
  explicit Kind(std::vector<std::unique_ptr<Item>> items) : items_(std::move(items)) {
    std::vector<LevelUpItemStatusData*> list;
    for (auto& i : items_) list.push_back(i.get());
    Initialize(std::move(list), 0);
    ClearDirty();
    OnLevelUp += [this](int32_t n) { levelEvents.push_back(n); };
    OnExchange += [this](int32_t n) { exchangeEvents.push_back(n); };
  }
  Item& operator[](std::size_t i) { return *items_[i]; }
  std::vector<int32_t> levelEvents, exchangeEvents;

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

// Kept behind a pointer because the handlers capture the address of the Kind; a moved or copied
// object would leave them pointing at the old one.
std::unique_ptr<Kind> MakeKind(std::vector<std::unique_ptr<Item>> items) { return std::make_unique<Kind>(std::move(items)); }
// Takes ownership of pointers made with new, in argument order. A braced list of unique_ptr would
// not do, since its elements would have to be copied.
template <class... I>
std::vector<std::unique_ptr<Item>> Items(I... items) {
  std::vector<std::unique_ptr<Item>> list;
  (list.push_back(std::unique_ptr<Item>(items)), ...);
  return list;
}

class LevelUpItemTest : public orvane_test::TestBed {};

TEST_F(LevelUpItemTest, TheCopiesTableIsTheRunningSumOfItsPerLevelRuleToLevelTenThousand) {
  int64_t running = 0;
  for (int32_t i = 0; i <= 10000; ++i) {
    // The rule is written out again here, so the table is not checked against itself. Index i is
    // the step from level i to i + 1: 2 copies at index 1, one more each time up to 15 at index
    // 14, 15 through index 79, then 20. Index 0 is free, as an item starts at level 1.
    const int32_t per = i == 0 ? 0 : (i < 15 ? i + 1 : (i < 80 ? 15 : 20));
    running += per;
    ASSERT_EQ(LevelUpItemStatusData::RequestCountAt(i), per) << i;
    ASSERT_EQ(LevelUpItemStatusData::RequestTotalCountAt(i), running) << i;
  }
  // Fixed totals around the bends of the rule: 2 + 3 + ... + 15 = 119 at index 14, 119 + 65 x 15 =
  // 1094 at 79, and 1094 + 21 x 20 = 1514 at 100.
  const std::pair<int32_t, int32_t> samples[] = {{1, 2},     {2, 5},     {3, 9},     {4, 14},    {5, 20},   {10, 65},
                                                 {14, 119},  {15, 134},  {79, 1094}, {80, 1114}, {100, 1514}};
  for (const auto& [index, total] : samples) EXPECT_EQ(LevelUpItemStatusData::RequestTotalCountAt(index), total);
}

TEST_F(LevelUpItemTest, OneItemLevelsAsFarAsItsCopiesGo) {
  Item item(100001, 10, 3, 1);
  EXPECT_EQ(item.Quantity(), 1);
  EXPECT_EQ(item.LevelUpRequestCount(), 2);
  EXPECT_FALSE(item.IsPossibleLevelUp());
  // Quantity is the part of the total that the reached levels have not claimed. The second copy
  // meets the 2 needed for level 2, after which 2 - 2 leaves 0 and level 3 asks for 3 more.
  item.AddQuantity(1);
  ASSERT_TRUE(item.IsPossibleLevelUp());
  int32_t start = -1, end = -1;
  EXPECT_TRUE(item.LevelUp(start, end));
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 2);
  EXPECT_EQ(item.Quantity(), 0);
  EXPECT_EQ(item.LevelUpRequestCount(), 3);
  // A refused call sets both outputs to 0, so the levels of the earlier success are not left in
  // them.
  EXPECT_FALSE(item.LevelUp(start, end));
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);

  // 20 copies reach level 6 in one call: totals 2, 5, 9, 14, 20 met, 27 not.
  auto kind = MakeKind(Items(new Item(100001, 10, 3, 20)));
  Item& twenty = (*kind)[0];
  twenty.events.clear();
  std::optional<LevelUpItemStatusController::LevelUpData> levelUp;
  std::optional<LevelUpItemStatusController::ExchangeData> exchange;
  EXPECT_TRUE(kind->LevelUp(twenty, levelUp, exchange));
  ASSERT_TRUE(levelUp.has_value());
  EXPECT_EQ(levelUp->StartLevel, 1);
  EXPECT_EQ(levelUp->EndLevel, 6);
  EXPECT_FALSE(exchange.has_value());
  // The whole jump raises one quantity event and one level event. Quantity changes although no
  // copy is added, because the levels now claim all 20. The kind's own event carries the levels
  // gained, 6 - 1 = 5.
  EXPECT_EQ(twenty.events, (std::vector<std::string>{"quantity", "level"}));
  EXPECT_EQ(kind->levelEvents, (std::vector<int32_t>{5}));
  EXPECT_TRUE(kind->exchangeEvents.empty());
  EXPECT_EQ(kind->TotalLevel(), 6);
  EXPECT_TRUE(kind->IsDirty());
}

TEST_F(LevelUpItemTest, SurplusAtTheMaximumExchangesIntoTheNextIdInWholeBatches) {
  struct Case {
    const char* what;
    int32_t copies;
    bool exchanges;
    int32_t left;      // copies the item keeps
    int32_t received;  // copies the next item gets
    int32_t quantity;  // shown against the exchange quantity
  };
  // The total shrinks by whole batches: 21 - 14 = 7 surplus copies make 2 batches of 3, which
  // leaves 15 in all and 1 unclaimed. With 16 the surplus of 2 makes no batch, and LevelUp returns
  // false.
  const Case cases[] = {
      {"two batches of three", 21, true, 15, 2, 1},
      {"one short of a batch", 16, false, 16, 0, 2},
      {"four over the levels", 18, true, 15, 1, 1},
  };
  for (const auto& c : cases) {
    // At its maximum of 5, the levels took 14 copies.
    auto kind = MakeKind(Items(new Item(100001, 5, 3, c.copies, 5), new Item(100002, 5, 3)));
    EXPECT_EQ((*kind)[0].IsPossibleExchange(), c.exchanges) << c.what;
    std::optional<LevelUpItemStatusController::LevelUpData> levelUp;
    std::optional<LevelUpItemStatusController::ExchangeData> exchange;
    EXPECT_EQ(kind->LevelUp((*kind)[0], levelUp, exchange), c.exchanges) << c.what;
    EXPECT_EQ((*kind)[0].TotalQuantity(), c.left) << c.what;
    EXPECT_EQ((*kind)[1].TotalQuantity(), c.received) << c.what;
    EXPECT_EQ((*kind)[0].Quantity(), c.quantity) << c.what;
    // The item starts at its maximum, so a true result here means an exchange alone.
    EXPECT_FALSE(levelUp.has_value());
    if (c.exchanges) {
      ASSERT_TRUE(exchange.has_value());
      EXPECT_EQ(exchange->SourceId, 100001);
      EXPECT_EQ(exchange->ExchangeId, 100002);
      EXPECT_EQ(exchange->Count, c.received);
      EXPECT_EQ(kind->exchangeEvents, (std::vector<int32_t>{c.received}));
    } else {
      EXPECT_TRUE(kind->exchangeEvents.empty());
    }
  }
}

TEST_F(LevelUpItemTest, TheLastItemOfAKindKeepsItsSurplus) {
  auto kind = MakeKind(Items(new Item(100001, 5, 3), new Item(100002, 5, 3, 21, 4)));
  std::optional<LevelUpItemStatusController::LevelUpData> levelUp;
  std::optional<LevelUpItemStatusController::ExchangeData> exchange;
  // Level 4 has claimed 9 copies and level 5 needs 14 in all. The 7 left over would make two
  // batches, but no id follows this one, so the total stays at 21.
  EXPECT_TRUE(kind->LevelUp((*kind)[1], levelUp, exchange));
  ASSERT_TRUE(levelUp.has_value());
  EXPECT_EQ(levelUp->EndLevel, 5);
  EXPECT_FALSE(exchange.has_value());
  EXPECT_EQ((*kind)[1].TotalQuantity(), 21);
  EXPECT_TRUE(kind->exchangeEvents.empty());
  // An item of another kind is refused.
  Item stranger(100002, 5, 3, 50);
  // The stranger carries an id that the kind does hold, so the refusal rests on the object and not
  // on the id.
  EXPECT_FALSE(kind->LevelUp(stranger, levelUp, exchange));
}

TEST_F(LevelUpItemTest, AllLevelUpCascadesAlongTheIdsAndReportsEvenNothing) {
  // The first is at its maximum with one batch of surplus; the second one copy short
  // of level 2; the third is untouched until the second's surplus reaches it.
  auto kind = MakeKind(Items(new Item(100001, 5, 3, 17, 5), new Item(100002, 2, 1, 1, 1), new Item(100003, 5, 3)));
  std::vector<LevelUpItemStatusController::LevelUpData> levels;
  std::vector<LevelUpItemStatusController::ExchangeData> exchanges;
  // One call is enough because a receiver is levelled after the exchange that feeds it: 17 - 14 =
  // 3 copies of the first become 1 of the second, whose 2 copies then pay for level 2. That leaves
  // no surplus for the third.
  kind->AllLevelUp(levels, exchanges);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].Id, 100002);
  EXPECT_EQ(levels[0].StartLevel, 1);
  EXPECT_EQ(levels[0].EndLevel, 2);
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0].ExchangeId, 100002);
  EXPECT_EQ(kind->levelEvents, (std::vector<int32_t>{1}));
  EXPECT_EQ(kind->exchangeEvents, (std::vector<int32_t>{1}));

  kind->levelEvents.clear();
  kind->exchangeEvents.clear();
  // The same vectors are passed again and come back empty, so results do not pile up over calls.
  // Both events still come once with a count of 0, which a listener has to expect.
  kind->AllLevelUp(levels, exchanges);
  EXPECT_TRUE(levels.empty());
  EXPECT_TRUE(exchanges.empty());
  EXPECT_EQ(kind->levelEvents, (std::vector<int32_t>{0}));
  EXPECT_EQ(kind->exchangeEvents, (std::vector<int32_t>{0}));
  EXPECT_FALSE(kind->IsPossibleLevelUp());
}

TEST_F(LevelUpItemTest, AFirstGrantMakesTheItemOwnedWithoutALevelEvent) {
  auto kind = MakeKind(Items(new Item(100001, 10, 3, 2), new Item(100002, 10, 3)));
  int owned = 0;
  kind->OnHas += [&] { ++owned; };
  // Only owned items count towards the total: the second has level 1 in its record but no copies
  // yet.
  EXPECT_EQ(kind->TotalLevel(), 1);
  const auto added = kind->AddItem(100002, 1);
  ASSERT_TRUE(added.has_value());
  // The cast allows a comparison of addresses, which shows that the result refers to the kind's
  // own item and not to a copy.
  EXPECT_EQ(&added->ItemStatusData(), static_cast<IItemStatusData*>(&(*kind)[1]));
  EXPECT_TRUE(added->LastCount().Equals(int32_t{0}));
  EXPECT_TRUE(added->Count()->Equals(int32_t{1}));
  EXPECT_EQ((*kind)[1].events, (std::vector<std::string>{"quantity", "has"}));
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(kind->TotalLevel(), 1);  // until the next level change
  std::optional<LevelUpItemStatusController::LevelUpData> levelUp;
  std::optional<LevelUpItemStatusController::ExchangeData> exchange;
  // Two copies take the first item to level 2. The total is then worked out anew and takes in the
  // granted item as well: 2 + 1 = 3.
  kind->LevelUp((*kind)[0], levelUp, exchange);
  EXPECT_EQ(kind->TotalLevel(), 3);
  // An id the kind does not hold gives an empty result.
  EXPECT_FALSE(kind->AddItem(100009, 1).has_value());
}

TEST_F(LevelUpItemTest, CopiesAreCappedAndOddRowsAndCountsAreHarmless) {
  Item item(100001, 10, 3, 999999998);
  // There is room for 1 more copy but not for 5. AddQuantity does not refuse such an excess; it
  // fills the item up to the limit.
  EXPECT_TRUE(item.OverCheck(Utility::IntegerEx(5)));
  EXPECT_FALSE(item.OverCheck(Utility::IntegerEx(1)));
  item.AddQuantity(5);
  EXPECT_EQ(item.TotalQuantity(), LevelUpItemStatusData::MaxQuantity);
  // A count near the int range is added in 64 bits, then capped.
  item.AddQuantity(2147483647);
  EXPECT_EQ(item.TotalQuantity(), LevelUpItemStatusData::MaxQuantity);
  item.events.clear();
  // Counts of zero or less are ignored without an event, so AddQuantity cannot be used to take
  // copies away.
  item.AddQuantity(-5);
  item.AddQuantity(0);
  EXPECT_EQ(item.TotalQuantity(), LevelUpItemStatusData::MaxQuantity);
  EXPECT_TRUE(item.events.empty());

  // A maximum below 1 reads as 1; an exchange quantity below 1 never exchanges.
  Item zeroMax(100001, 0, 3, 10, 1);
  // Level 1 claims no copies, so with a maximum of 1 all 10 are surplus, enough for a batch of 3.
  EXPECT_EQ(zeroMax.MaxLevel(), 1);
  EXPECT_TRUE(zeroMax.IsPossibleExchange());
  Item noExchange(100001, 1, 0, 500, 1);
  EXPECT_FALSE(noExchange.IsPossibleExchange());
  EXPECT_EQ(noExchange.Exchange(), 0);

  // A billion surplus copies exchange in one division.
  Item big(100001, 1, 7, LevelUpItemStatusData::MaxQuantity, 1);
  // Exchange returns the number of batches, and the remainder stays with the item.
  EXPECT_EQ(big.Exchange(), LevelUpItemStatusData::MaxQuantity / 7);
  EXPECT_EQ(big.TotalQuantity(), LevelUpItemStatusData::MaxQuantity % 7);
  // A high maximum: the level the copies pay for, found without walking every level.
  Item high(100001, 100000000, 3, LevelUpItemStatusData::MaxQuantity, 1);
  int32_t start = 0, end = 0;
  ASSERT_TRUE(high.LevelUp(start, end));
  // The two totals close in on the level from both sides: the copies pay for level end but not for
  // end + 1. At 20 copies a level, about a billion copies pay for some 50 million levels, below
  // the maximum of 100000000, so it is the copies that end the climb.
  EXPECT_LE(LevelUpItemStatusData::RequestTotalCountAt(end - 1), high.TotalQuantity());
  EXPECT_GT(LevelUpItemStatusData::RequestTotalCountAt(end), high.TotalQuantity());
  EXPECT_FALSE(high.IsPossibleLevelUp());
  // A saved level above the maximum is clamped.
  EXPECT_EQ(Item(100001, 5, 3, 100, 9).Level(), 5);
}

TEST_F(LevelUpItemTest, OwnedItemsFeedTheKindsItemPointLevel) {
  auto item = new Item(100001, 10, 3, 20);
  // The points are set before the item joins the kind. The plain pointer stays usable afterwards,
  // because the kind owns the object until the test ends.
  item->row_.getPoint = 150;
  item->row_.levelPoint = 10;
  auto kind = MakeKind(Items(item));
  int levels = 0;
  kind->OnItemPointLevelUp += [&] { ++levels; };
  EXPECT_EQ(kind->ItemTotalPoint(), 150);
  int64_t last = -1, request = -1;
  EXPECT_FALSE(kind->ItemPointLevelUp(last, request));  // 150 of 200
  // The kind is dirty by now although no item point level was gained, so the mark alone does not
  // prove a level-up.
  EXPECT_TRUE(kind->IsDirty());
  EXPECT_EQ(kind->ItemPointLevel(), 0);
  std::optional<LevelUpItemStatusController::LevelUpData> levelUp;
  std::optional<LevelUpItemStatusController::ExchangeData> exchange;
  // This form also reports the range of the current item point level, 0 to 200, but does not take
  // that level; ItemPointLevelUp has to be called for it.
  ASSERT_TRUE(kind->LevelUp(*item, levelUp, exchange, last, request));  // to level 6: 150 + 5 x 10
  EXPECT_EQ(kind->ItemTotalPoint(), 200);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(request, 200);
  EXPECT_TRUE(kind->IsPossibleItemPointLevelUp());
  // Exactly 200 points are enough. The outputs then describe the level just reached, 200 to 400,
  // and not the one left behind.
  EXPECT_TRUE(kind->ItemPointLevelUp(last, request));
  EXPECT_EQ(kind->ItemPointLevel(), 1);
  EXPECT_EQ(last, 200);
  EXPECT_EQ(request, 400);
  EXPECT_EQ(levels, 1);
}

}  // namespace
