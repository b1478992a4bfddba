// The inventory: caps, shown and saved amounts, gems paid first, packs, refused
// negative amounts, and the invariants over long random sequences.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/l10n/Format.h"
#include "platform/l10n/Localizer.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"
#include "terms/ScriptLocalization.h"

namespace state_test {
namespace {

using Orvane::GemItemStatusData;
using Orvane::ItemStatusData;
using Orvane::PaymentType;
// Eight nines. The tests hold the saved and shown amounts of a capped item to it, and for gems the
// sum of paid and free.
constexpr int64_t kMax = 99999999;

// Every test starts with an opened player. The helpers look items up through player on each call,
// so they keep no reference of their own across a Restart().
class Inventory : public StateTest {
 protected:
  Orvane::ItemStatusController& Items() { return player->GetItemStatusController(); }
  ItemStatusData& Item(int32_t id) {
    ItemStatusData* item = Items().GetItemStatusData(id);
    EXPECT_NE(item, nullptr) << id;
    return *item;
  }
  GemItemStatusData& Gem() { return *Items().GemStatusData(); }
  // Narrows to 64 bits, which suits the capped items and small gold amounts. Amounts such as 1e30
  // don't fit and are compared as NumeralEx instead.
  static int64_t Whole(const Orvane::Utility::IReadOnlyNumeralEx& n) { return IntegerEx(n).Value(); }
  // An item has two amounts: the saved one, read here, and the shown one, read by Shown(). AddReal
  // raises the first alone, AddGame the second alone, and Add raises both.
  int64_t Saved(int32_t id) { return Whole(Item(id).RealQuantity()); }
  int64_t Shown(int32_t id) { return Whole(Item(id).Quantity()); }
  void SetUp() override {
    StateTest::SetUp();
    Open();
  }
};

TEST_F(Inventory, ACappedItemStopsAtEightNinesAndBigNumbersHaveNoCap) {
  ItemStatusData& ticket = Item(300005);
  // Nine below the cap. Nine more would land exactly on 99999999 and is not over; twenty more
  // would be 100000010 and is. OverCheck only answers, while Add cuts the excess.
  ticket.Set(99999990);
  EXPECT_TRUE(ticket.OverCheck(IntegerEx(20)));
  EXPECT_FALSE(ticket.OverCheck(IntegerEx(9)));
  ticket.Add(20, PaymentType::Free);
  EXPECT_EQ(Saved(300005), kMax);
  EXPECT_EQ(Shown(300005), kMax);

  ItemStatusData& gold = Item(300002);
  EXPECT_FALSE(gold.OverCheck(NumeralEx(1e300)));
  gold.Add(NumeralEx(1e30), PaymentType::Free);
  // Compared as NumeralEx because 1e30 is far outside the int64_t range that Saved() returns.
  EXPECT_EQ(gold.RealQuantity(), NumeralEx(1e30));
}

TEST_F(Inventory, TheShownAmountFollowsThroughAddGameAndNeverPassesTheSaved) {
  ItemStatusData& gold = Item(300002);
  int changes = 0;
  gold.OnChangeGameQuantityCallback.Add([&] { ++changes; });
  Items().AddItemReal(300002, IntegerEx(100), PaymentType::Free);
  EXPECT_EQ(Saved(300002), 100);
  EXPECT_EQ(Shown(300002), 0);
  EXPECT_EQ(changes, 0);
  // Only 100 is saved, so 150 is cut to 100. The cut still announces one change, and it also logs
  // an error.
  gold.AddGame(150);
  EXPECT_EQ(Shown(300002), 100);
  EXPECT_EQ(gold.QuantityText(), "100");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "数値オーバー"));

  // Spending while a grant is still flying can take the shown amount below zero.
  Items().AddItemReal(300002, IntegerEx(50), PaymentType::Free);
  // Use checks the saved amount but takes from both: saved goes from 150 to 10, shown from 100 to
  // -40. The late AddGame(50) brings the two together at 10.
  EXPECT_TRUE(gold.Use(140));
  EXPECT_EQ(Saved(300002), 10);
  EXPECT_EQ(Shown(300002), -40);
  gold.AddGame(50);
  EXPECT_EQ(Shown(300002), 10);

  // Spending the exact balance is allowed; one more from zero is refused.
  EXPECT_TRUE(gold.Use(10));
  EXPECT_EQ(Saved(300002), 0);
  EXPECT_FALSE(gold.Use(1));
}

// The quantity's text is the amount last announced, read inside a listener, late after
// several changes, or after a gem spend that takes paid gems first.
TEST_F(Inventory, TheQuantityTextIsTheLastAnnouncedAmountHoweverLateItIsRead) {
  ItemStatusData& gold = Item(300002);
  // Raises only the saved amount, which leaves room for the AddGame calls below to move the shown
  // amount in steps without being cut.
  Items().AddItemReal(300002, IntegerEx(5000), PaymentType::Free);
  std::vector<std::string> heard;
  // Reads the text inside the callback, so the new amount has to be in place before listeners are
  // called.
  gold.OnChangeGameQuantityCallback.Add([&] { heard.push_back(gold.QuantityText()); });
  gold.AddGame(1234);
  EXPECT_EQ(gold.QuantityText(), "1.23A");
  gold.AddGame(1000);
  gold.AddGame(1000);
  EXPECT_TRUE(gold.Use(2000));
  // The shown amounts behind these texts are 1234, 2234, 3234 and, after spending 2000, 1234
  // again.
  EXPECT_EQ(heard, (std::vector<std::string>{"1.23A", "2.23A", "3.23A", "1.23A"}));
  EXPECT_EQ(gold.QuantityText(), "1.23A");
  gold.Set(0);
  EXPECT_EQ(gold.QuantityText(), "0");

  ItemStatusData& ticket = Item(300005);
  ticket.Add(12, PaymentType::Free);
  ticket.Add(30, PaymentType::Free);
  EXPECT_EQ(ticket.QuantityText(), "42");
  EXPECT_TRUE(ticket.Use(2));
  EXPECT_EQ(ticket.QuantityText(), "40");

  GemItemStatusData& gem = Gem();
  gem.Set(IntegerEx(30));
  EXPECT_EQ(gem.QuantityText(), "30");
  EXPECT_TRUE(gem.Use(IntegerEx(25)));
  EXPECT_EQ(gem.QuantityText(), "5");
}

TEST_F(Inventory, GemsSpendPaidFirstAndCutFreeGemsAtTheCap) {
  struct Case {
    int64_t paid, free, use;
    bool spent;
    int64_t paidAfter, freeAfter;
  };
  // With 100 paid and 50 free, spending 120 uses up the paid gems and takes 20 free ones, leaving
  // 30. 150 empties both, while 151 is one more than the total and leaves both as they were.
  for (const Case& c : {Case{100, 50, 30, true, 70, 50}, Case{100, 50, 120, true, 0, 30},
                        Case{100, 50, 151, false, 100, 50}, Case{100, 50, 150, true, 0, 0},
                        Case{0, 50, 20, true, 0, 30}}) {
    // The checks are absolute amounts, so each case must begin without gems. The 70 paid and 50
    // free left by the first case would spoil the second.
    Restart();
    // The paid gems arrive in two halves, saved first and shown second, and the free ones in a
    // single Add. By the time of the spend the shown amount equals paid plus free.
    Gem().AddReal(IntegerEx(c.paid), PaymentType::Paid);
    Gem().AddGame(IntegerEx(c.paid));
    Gem().Add(IntegerEx(c.free), PaymentType::Free);
    EXPECT_EQ(Gem().Use(IntegerEx(c.use)), c.spent) << c.use;
    EXPECT_EQ(Gem().PaidQuantity().Value(), c.paidAfter) << c.use;
    EXPECT_EQ(Gem().FreeQuantity().Value(), c.freeAfter) << c.use;
    EXPECT_EQ(Shown(300001), c.paidAfter + c.freeAfter) << c.use;
  }

  Restart();
  // 99999000 paid and 999 free make exactly 99999999, so the next 5 free gems are dropped whole.
  Gem().Add(IntegerEx(99999000), PaymentType::Paid);
  Gem().Add(IntegerEx(999), PaymentType::Free);
  Gem().Add(IntegerEx(5), PaymentType::Free);
  EXPECT_EQ(Gem().PaidQuantity().Value(), 99999000);
  EXPECT_EQ(Gem().FreeQuantity().Value(), 999);
  // A paid grant past the cap keeps the paid gems and cuts the free ones.
  Gem().Add(IntegerEx(500), PaymentType::Paid);
  // The 500 new paid gems push out 500 of the 999 free ones: 99999500 + 499 is the cap again.
  EXPECT_EQ(Gem().PaidQuantity().Value(), 99999500);
  EXPECT_EQ(Gem().FreeQuantity().Value(), 499);
  EXPECT_EQ(Shown(300001), kMax);
}

TEST_F(Inventory, NegativeAmountsChangeNothing) {
  ItemStatusData& gold = Item(300002);
  gold.Add(100, PaymentType::Free);
  Gem().Add(IntegerEx(10), PaymentType::Paid);
  Item(310004).Add(0, PaymentType::Free);
  // Drops what the grants above logged, so the "negative" error checked at the end comes from the
  // refused calls.
  ClearLog();
  // One item of each kind: uncapped, gems, capped and pack. The cast gives the list a single
  // pointer type.
  for (ItemStatusData* item : {&gold, static_cast<ItemStatusData*>(&Gem()), &Item(300005), &Item(310004)}) {
    // Both amounts are copied before the calls, since the comparison below needs the old values.
    const NumeralEx saved = item->RealQuantity();
    const NumeralEx shown(item->Quantity());
    item->Add(-5, PaymentType::Free);
    item->AddReal(-5, PaymentType::Paid);
    item->AddGame(-5);
    EXPECT_FALSE(item->Use(-5));
    // -1e20 doesn't fit in 64 bits, so the refusal has to work on the big number itself.
    item->Add(-1e20, PaymentType::Free);
    EXPECT_EQ(item->RealQuantity(), saved) << item->Id();
    EXPECT_EQ(NumeralEx(item->Quantity()), shown) << item->Id();
  }
  // The loop compares whole quantities only. This checks that the paid share didn't move either.
  EXPECT_EQ(Gem().PaidQuantity().Value(), 10);
  EXPECT_EQ(Saved(300014), 0);
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "negative"));
}

TEST_F(Inventory, PacksGrantTheirContentsAndAreNeverHeld) {
  // Two packs give two of each of the five tickets, saved and shown alike, while the pack's own
  // amount stays at 0.
  auto added = Items().AddItem(310003, IntegerEx(2), PaymentType::Paid);
  ASSERT_TRUE(added.has_value());
  for (int32_t id : {300005, 300006, 300007, 300008, 300009}) {
    EXPECT_EQ(Saved(id), 2) << id;
    EXPECT_EQ(Shown(id), 2) << id;
  }
  EXPECT_EQ(Saved(310003), 0);
  Items().AddItem(310005, IntegerEx(4), PaymentType::Free);
  for (int32_t id : {300017, 300018, 300019}) EXPECT_EQ(Saved(id), 4) << id;

  // The ticket pack would pass the cap when any one ticket would.
  EXPECT_FALSE(Item(310003).OverCheck(IntegerEx(100)));
  // Only this ticket is brought near the cap. 100 packs would take it 50 past, though the other
  // four still hold 2 each.
  Item(300008).Set(IntegerEx(kMax - 50));
  EXPECT_TRUE(Item(310003).OverCheck(IntegerEx(100)));
  EXPECT_FALSE(Item(310004).OverCheck(IntegerEx(kMax)));

  // A gold pack is an hour of the stage's offline gold per count: stage 1 earns one a minute.
  EXPECT_TRUE(dynamic_cast<Orvane::PackItemStatusData&>(Item(310001)).GetCount(3)->Equals(int32_t{180}));
}

TEST_F(Inventory, AGrantListLeavesAnEmptyEntryForAnUnknownId) {
  std::vector<Orvane::AddItemData> list;
  list.emplace_back(300002, 10);
  list.emplace_back(300999, 10);
  list.emplace_back(300005, 3);
  const auto result = Items().AddItem(list, PaymentType::Free);
  // The result has one entry per requested entry, in the same order, so an index in the list finds
  // its result. The unknown id in the middle doesn't stop the ticket after it.
  ASSERT_EQ(result.size(), 3u);
  EXPECT_TRUE(result[0].has_value());
  EXPECT_FALSE(result[1].has_value());
  ASSERT_TRUE(result[2].has_value());
  EXPECT_EQ(result[2]->ItemStatusData().Id(), 300005);
  // LastCount is the amount before the grant: 0 here, while the saved amount is already 3.
  EXPECT_TRUE(result[2]->LastCount().Equals(int32_t{0}));
  EXPECT_EQ(Saved(300002), 10);
  EXPECT_EQ(Saved(300005), 3);
}

TEST_F(Inventory, PackTextsComeFromTheTermTable) {
  std::string error;
  ASSERT_TRUE(platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error))
      << error;
  namespace Terms = Orvane::ScriptLocalization;
  std::string count;
  std::string name;
  Item(310001).CountAndNameText(IntegerEx(3), count, name);
  // A gold pack leaves the count empty and puts its hours into the name. A plain item, checked
  // last, returns its number as the count.
  EXPECT_EQ(count, "");
  EXPECT_EQ(name, Terms::Item::Item_300002() + " " + platform::l10n::Format(Terms::Common::HourCount(), "3"));
  EXPECT_EQ(Item(310007).CountText(IntegerEx(2)), platform::l10n::Format(Terms::Common::HourCount(), "2"));
  Item(310004).CountAndNameText(IntegerEx(4), count, name);
  // The name carries 3, the pack count 4 and their product 12, whereas CountText gives the pack
  // count alone.
  EXPECT_EQ(name, Terms::Item::LabItem() + "\n" + platform::l10n::Format(Terms::Item::ItemCount(), 3, "4", "12"));
  EXPECT_EQ(Item(310004).CountText(IntegerEx(4)), "4");
  Item(300005).CountAndNameText(IntegerEx(7), count, name);
  EXPECT_EQ(count, "7");
}

// Random sequences of the operations on a capped item, a big-number item and the gems;
// after every step the quantities keep their ranges, and a refused spend changes
// nothing. ORVANE_LONG_TRIALS=1 runs a long trial.
TEST_F(Inventory, RandomSequencesKeepTheInvariants) {
  // Only the variable's presence is tested, not its value, so setting it to 0 also starts the long
  // trial.
  const int steps = std::getenv("ORVANE_LONG_TRIALS") ? 200000 : 4000;
  // The seed is fixed, so with the same standard library a failing step number can be reached
  // again.
  std::mt19937_64 random(29);
  std::uniform_int_distribution<int> pick(0, 5);
  // Draws from four bands: 0 to 9, below 100000, below 200000000, which often passes the cap, and
  // 99999900 to 99999999, right at its edge.
  auto amount = [&]() -> int64_t {
    switch (random() % 4) {
      case 0:
        return static_cast<int64_t>(random() % 10);
      case 1:
        return static_cast<int64_t>(random() % 100000);
      case 2:
        return static_cast<int64_t>(random() % 200000000);
      default:
        return kMax - static_cast<int64_t>(random() % 100);
    }
  };
  // The items run one after another on the same player, and each step starts from what the step
  // before left behind.
  for (int32_t id : {300005, 300002, 300001}) {
    ItemStatusData& item = Item(id);
    for (int i = 0; i < steps; ++i) {
      const IntegerEx n(amount());
      const NumeralEx savedBefore = item.RealQuantity();
      const NumeralEx shownBefore(item.Quantity());
      const int64_t paidBefore = Gem().PaidQuantity().Value();
      const auto pay = random() % 2 ? PaymentType::Paid : PaymentType::Free;
      switch (pick(random)) {
        case 0:
          item.Add(n, pay);
          break;
        case 1:
          item.AddReal(n, pay);
          break;
        case 2:
          item.AddGame(n);
          break;
        case 3:
          if (!item.Use(n)) {
            ASSERT_EQ(item.RealQuantity(), savedBefore) << id << " step " << i;
            ASSERT_EQ(NumeralEx(item.Quantity()), shownBefore) << id << " step " << i;
            // The saved total alone would miss a refused spend that turned paid gems into free
            // ones or back.
            ASSERT_EQ(Gem().PaidQuantity().Value(), paidBefore);
          }
          break;
        case 4:
          item.Set(n);
          break;
        default:
          // Never asks for more than is saved: 1 when something is there, otherwise 0.
          item.Use(item.RealQuantity().IsLarge(0.0) ? IntegerEx(1) : IntegerEx(0));
          break;
      }
      // There is no lower bound for the shown amount, because a spend may take it below zero. Only
      // the saved amount must stay at zero or above.
      ASSERT_TRUE(NumeralEx(item.Quantity()) <= item.RealQuantity()) << id << " step " << i;
      ASSERT_FALSE(item.RealQuantity().IsSmall(0.0)) << id << " step " << i;
      // Big-number items are left out, as they have no cap and may outgrow the narrowing in
      // Whole().
      if (!item.IsInfinity()) {
        ASSERT_LE(Whole(item.RealQuantity()), kMax) << id << " step " << i;
        ASSERT_LE(Whole(item.Quantity()), kMax) << id << " step " << i;
      }
      const int64_t paid = Gem().PaidQuantity().Value();
      const int64_t free = Gem().FreeQuantity().Value();
      ASSERT_GE(paid, 0);
      ASSERT_GE(free, 0);
      ASSERT_LE(paid + free, kMax) << "step " << i;
    }
  }
}

}  // namespace
}  // namespace state_test
