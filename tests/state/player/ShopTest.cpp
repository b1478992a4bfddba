// The shop state over the real root: rows rotating with the period token, buy counts
// per period and server version, the purchase checks, grants of bought and gifted rows
// (paid gems apart, the premium pass), the free-gem flags, and the purchase gate with
// its cap confirmations.
#include <fmt/format.h>

#include <deque>

#include "core/TemporaryDataStorage.h"
#include "platform/engine/Scene.h"
#include "shell/Dialogs.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PassController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateFixture.h"
#include "state/player/StateServices.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/StatusGroups.h"

namespace state_test {
namespace {

using Orvane::FreeGemKind;
using Orvane::ShopData;
using Orvane::ShopDataController;
using Orvane::ShopItemType;

constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr int32_t kGem = 300001;
constexpr int32_t kAdSkip = 900001;
constexpr int32_t kPremiumPass = 900027;
constexpr int32_t kRuby = 300005;

// Builds one sale row as JSON text. The items argument is pasted unescaped between the brackets,
// so it must hold ready-made objects joined by commas, or be empty for no items. The doubled
// braces are fmt's escape for literal ones. The default period runs from 0 to the start of 2100,
// so a row is on sale unless a test narrows it.
std::string Row(int id, int group, int status, int saleCount, const std::string& items, int paid,
                int64_t start = 0, int64_t end = 4102444800, int possible = 0, int impossible = 0, int64_t adjust = 0) {
  return fmt::format(R"({{"a":{},"b":{},"c":{},"d":{},"e":[{}],"f":{},"g":{},"h":{},"p":{},"q":{},"r":{}}})", id, group,
                     status, saleCount, items, paid, possible, impossible, start, end, adjust);
}

// SetUp does not open the player, unlike the router's fixture: a test first puts its rows, and
// where needed its pass data, in place and then calls Open.
class Shop : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Orvane::StateServices::SetStorage(&storage);
  }
  // The player goes first, while the storage it may use is still registered. The storage is a
  // member of this fixture and the given callbacks capture locals of the test body, so none of
  // them may stay registered beyond the test.
  void TearDown() override {
    player.reset();
    Orvane::StateServices::SetStorage(nullptr);
    Orvane::StateServices::SetConfirmDialog(nullptr);
    Orvane::StateServices::SetBuy(nullptr);
    // Puts the packaged shop table back, since Rows replaces the whole table in the master data.
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "ShopData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, text.str()));
    StateTest::TearDown();
  }
  // Replaces the complete shop table, so rows from an earlier call are gone. Call it before Open
  // or Restart, as the tests do. A failed assertion leaves only this helper, not the calling test.
  void Rows(const std::vector<std::string>& rows) {
    std::string list;
    for (const auto& r : rows) list += (list.empty() ? "" : ",") + r;
    ASSERT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::ShopData, R"({"i":[)" + list + "]}"));
  }
  // These accessors go through the current player on each call, so they stay right after Restart,
  // whereas a pointer kept from before it belongs to the old player.
  ShopDataController& S() { return player->GetShopDataController(); }
  Orvane::GemItemStatusData& Gem() { return *player->GetItemStatusController().GemStatusData(); }
  Orvane::SpecialStatusData& Status(int32_t id) { return *player->GetUserStatusManager().GetData(id); }

  Orvane::Utility::TemporaryDataStorage storage;
};

TEST_F(Shop, ConsecutiveTokensWalkTheRowsOnSaleAndEachNewPeriodOrVersionRestartsTheCount) {
  // Group 3: three rows on sale and one whose sale has not begun; group 4 has nothing on sale.
  Rows({Row(31, 3, 1, 2, "", 0), Row(32, 3, 1, 2, "", 0), Row(30, 3, 1, 2, "", 0, kStart + 10),
        Row(33, 3, 1, 2, "", 0), Row(41, 4, 0, 0, "", 0, 0, kStart)});
  Open();
  ShopData* daily = S().GetShopData(3);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->ResetToken(), gameClock->DayCount()) << "a new row starts in this period";
  // Five rows make two entries, one per group. Group 4 keeps its entry by group number even with
  // nothing on sale, but a lookup by type answers null for such a group.
  ASSERT_EQ(S().ShopDataList().size(), 2u);
  // The group's one row ends at kStart, exactly the current second, so the end time itself no
  // longer counts as on sale.
  EXPECT_TRUE(S().GetShopData(4)->IsNoneData());
  EXPECT_EQ(S().GetShopData(ShopItemType::ShopGem15360), nullptr) << "nothing on sale: no entry by type";
  EXPECT_EQ(S().GetShopData(ShopItemType::ShopGem6720), daily);

  int changes = 0;
  S().OnChangeStatus += [&changes] { ++changes; };
  // The token modulo the number of rows on sale picks the row, here among 31, 32 and 33: 10 mod 3
  // is 1, giving row 32. The index counts all rows of the group, including row 30 which has not
  // begun, so row 33 is at 3 and not 2. Token -1 must wrap to the last row, where a plain C++
  // remainder would give -1.
  const struct {
    int token;
    int rowId;
    int index;
  } walk[] = {{10, 32, 1}, {11, 33, 3}, {12, 31, 0}, {-1, 33, 3}};
  for (const auto& step : walk) {
    // Bought before each change of token, so that the 0 below shows a restarted count and not one
    // that was never raised.
    daily->Buy();
    daily->SetToken(step.token);
    EXPECT_EQ(daily->ShopMasterData()->Id(), step.rowId) << step.token;
    EXPECT_EQ(daily->GetSaleDataIndex(), step.index) << step.token;
    EXPECT_EQ(daily->BuyCount(), 0) << step.token;
  }
  EXPECT_GT(changes, 0);

  // Sets the period first and buys after it, because the change of token itself restarts the
  // count. Setting 20 again must then leave the 1 alone.
  daily->SetToken(20);
  daily->Buy();
  daily->SetToken(20);
  EXPECT_EQ(daily->BuyCount(), 1) << "the same period keeps the count";
  daily->SetVersion(0);
  EXPECT_EQ(daily->BuyCount(), 1) << "the same server version keeps it";
  daily->SetVersion(7);
  EXPECT_EQ(daily->BuyCount(), 0) << "a new server version restarts it";
  // Leaves a count of 1 to be saved, so that the restart below has something other than the
  // default to bring back.
  daily->Buy();
  // 20 mod 3 is 2, so this is row 33. The second table below ends the sale of exactly this row,
  // which forces a new pick.
  const int rowOnSale = daily->ShopMasterData()->Id();

  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(S().GetShopData(3)->ShopMasterData()->Id(), rowOnSale);
  EXPECT_EQ(S().GetShopData(3)->BuyCount(), 1);
  EXPECT_EQ(S().GetShopData(3)->Version(), 7);
  EXPECT_EQ(S().GetShopData(3)->ResetToken(), 20);

  // The saved row's sale ended: the entry picks again for its token and the count restarts.
  Rows({Row(31, 3, 1, 2, "", 0), Row(32, 3, 1, 2, "", 0), Row(33, 3, 1, 2, "", 0, 0, kStart)});
  Restart();
  EXPECT_EQ(S().GetShopData(3)->ShopMasterData()->Id(), 31) << "20 mod 2 among the rows still on sale";
  EXPECT_EQ(S().GetShopData(3)->BuyCount(), 0);
}

TEST_F(Shop, APurchaseNeedsItsBoonStatesAndARemainingSaleCount) {
  // NoStatus passes a null pointer, meaning no condition at all, while Inactive passes a real
  // status that is not running. The cases need both: a null required status allows the purchase,
  // an inactive one prevents it.
  enum State { NoStatus, Inactive, Unlimited, Left500, Left700 };
  // With an adjust of 600 the required status must be running with no more than 600 seconds left,
  // so 500 passes while 700 and unlimited fail. An adjust of -1 accepts a running status whatever
  // time it has left; 0 and -5 do not. The impossible status blocks only while active. A sale
  // count of 0 or -1 sets no limit, and a positive one must be above the number bought.
  const struct Case {
    State possible;
    int64_t adjust;
    State impossible;
    int saleCount;
    int bought;
    bool expected;
  } cases[] = {
      {NoStatus, 0, NoStatus, 0, 5, true},      {NoStatus, 0, NoStatus, 1, 0, true},
      {NoStatus, 0, NoStatus, 1, 1, false},     {NoStatus, 0, NoStatus, -1, 9, true},
      {Unlimited, 600, NoStatus, 0, 0, false},  {Left500, 600, NoStatus, 0, 0, true},
      {Left700, 600, NoStatus, 0, 0, false},    {Unlimited, -1, NoStatus, 0, 0, true},
      {Left700, -1, NoStatus, 0, 0, true},      {Inactive, -1, NoStatus, 0, 0, false},
      {Left500, 0, NoStatus, 0, 0, false},      {Left500, -5, NoStatus, 0, 0, false},
      {NoStatus, 0, Inactive, 0, 0, true},      {NoStatus, 0, Left500, 0, 0, false},
      {Left500, 600, Unlimited, 0, 0, false},   {Left500, 600, NoStatus, 2, 2, false},
  };
  Open();
  Orvane::SpecialStatusData& possible = Status(kAdSkip);
  Orvane::SpecialStatusData& impossible = Status(kPremiumPass);
  // Both status objects are reused by all cases, so each is deleted first; otherwise an unlimited
  // state could carry over into a timed case. SetCount takes the end time and not a duration,
  // hence Now() is added.
  auto set = [&](Orvane::SpecialStatusData& status, State state) -> const Orvane::SpecialStatusData* {
    status.Delete();
    if (state == Unlimited) dynamic_cast<Orvane::NormalSpecialStatusData&>(status).SetInfinity(true);
    if (state == Left500) status.SetCount(Now() + 500);
    if (state == Left700) status.SetCount(Now() + 700);
    return state == NoStatus ? nullptr : &status;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "possible " << c.possible << " adjust " << c.adjust << " impossible "
                                    << c.impossible << " limit " << c.saleCount << " bought " << c.bought);
    // The entry is built by hand, without the controller, from one row and one save whose sale id
    // equals the row's. The entry is given a pointer to the row, which is declared first and so
    // outlives it.
    auto save = std::make_shared<Orvane::Data::ShopSaveData>();
    save->SetSaleId(1);
    save->SetBuyCount(c.bought);
    Orvane::Data::ShopMasterData row;
    row.a = 1;
    row.b = 2;
    row.d = c.saleCount;
    row.q = 4102444800;
    row.r = c.adjust;
    const ShopData entry({&row}, save);
    const Orvane::SpecialStatusData* p = set(possible, c.possible);
    const Orvane::SpecialStatusData* i = set(impossible, c.impossible);
    // Checks the setup itself: a leftover or missing unlimited flag would make the expectation
    // below meaningless.
    ASSERT_EQ(c.possible == Unlimited, possible.IsUnlimited());
    EXPECT_EQ(entry.IsPossibleBuy(p, i), c.expected);
  }
}

TEST_F(Shop, ABoughtPackGrantsItsPaidGemsApartAndListsThemWithItsGemItems) {
  Rows({Row(1, 11, 0, 0, R"({"a":300001,"b":150},{"a":300005,"b":2},{"a":300001,"b":50})", 300),
        Row(2, 12, 0, 0, R"({"a":300005,"b":1})", 40)});
  Open();
  const int64_t paid = Gem().PaidQuantity().Value();
  const int64_t free = Gem().FreeQuantity().Value();
  const int64_t rubies = IntegerEx(player->GetItemStatusController().GetItemStatusData(kRuby)->RealQuantity()).Value();
  const int uploads = Uploads();
  // Adds up both gem items and the paid gems: 150 + 50 + 300.
  EXPECT_EQ(S().GetShopData(11)->GetGemCount().Value(), 500);

  const auto list = S().Purchase(*player, ShopItemType::SeasoningPack, true);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(Gem().PaidQuantity().Value(), paid + 300);
  // Only the row's separate paid amount counts as paid. The 150 and 50 listed as items are free
  // gems even in a real purchase.
  EXPECT_EQ(Gem().FreeQuantity().Value(), free + 200);
  EXPECT_EQ(IntegerEx(player->GetItemStatusController().GetItemStatusData(kRuby)->RealQuantity()).Value(), rubies + 2);
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0].Id(), kGem);
  EXPECT_EQ(IntegerEx((*list)[0].Count()).Value(), 450) << "the paid gems join the first gem entry";
  EXPECT_EQ((*list)[1].Id(), kRuby);
  EXPECT_EQ((*list)[2].Id(), kGem);
  EXPECT_EQ(IntegerEx((*list)[2].Count()).Value(), 50) << "a second gem item stays as it is";
  EXPECT_EQ(S().GetShopData(11)->BuyCount(), 1);
  EXPECT_EQ(Uploads(), uploads + 1) << "saved with a forced upload";

  // A gifted row by id: its paid gems count as free; without gem items they are appended.
  const auto gift = S().Purchase(*player, 2, false);
  ASSERT_TRUE(gift.has_value());
  EXPECT_EQ(Gem().PaidQuantity().Value(), paid + 300);
  EXPECT_EQ(Gem().FreeQuantity().Value(), free + 240);
  // The ruby comes first and the 40 gems follow as an entry of their own, since there is no gem
  // item they could join.
  ASSERT_EQ(gift->size(), 2u);
  EXPECT_EQ(gift->back().Id(), kGem);
  EXPECT_EQ(IntegerEx(gift->back().Count()).Value(), 40);

  // No SaveData call comes before this, so whatever survives was written by the purchases
  // themselves.
  Restart();
  EXPECT_EQ(Gem().PaidQuantity().Value(), paid + 300);
  EXPECT_EQ(Gem().FreeQuantity().Value(), free + 240);
  EXPECT_EQ(S().GetShopData(11)->BuyCount(), 1);
  EXPECT_EQ(S().GetShopData(12)->BuyCount(), 1);
}

TEST_F(Shop, APurchaseThatCannotBeGrantedGrantsAndSavesNothingAndSaysSo) {
  Rows({Row(1, 11, 0, 0, R"({"a":300001,"b":100})", 0, 0, kStart)});
  Open();
  const int64_t free = Gem().FreeQuantity().Value();
  const int uploads = Uploads();
  // Taken after Open, so that files written while opening are not mistaken for the work of a
  // refused purchase.
  const auto files = Files();
  EXPECT_FALSE(S().Purchase(*player, ShopItemType::SeasoningPack, true).has_value()) << "nothing on sale";
  // Asking by row id does not get round the sale period: the row exists, but its end time has been
  // reached.
  EXPECT_FALSE(S().Purchase(*player, 1, true).has_value()) << "the row's sale is over";
  EXPECT_FALSE(S().Purchase(*player, 999, false).has_value()) << "no such row";
  EXPECT_EQ(Gem().FreeQuantity().Value(), free);
  EXPECT_EQ(Uploads(), uploads);
  EXPECT_EQ(Files(), files);
}

TEST_F(Shop, ThePremiumPassLastsUntilTheSeasonEndsAndBringsTenRanksOfPoints) {
  // The season has to be in the storage before Open, and its end is what gives the pass its
  // length: 30 days of 86,400 seconds are 2,592,000 seconds, although the row lists the pass with
  // a count of 1.
  Orvane::Data::Network::PassHeldData held;
  held.id = 1;
  held.token = "s1";
  held.endTime = kStart + 30 * 86400;
  storage.Add(Orvane::TempKey::PassData, held);
  // The pass is its own blocking status, and the sale count of -1 sets no limit. Once it is
  // bought, only the running pass can make the second purchase check fail.
  Rows({Row(9, 7, 0, -1, R"({"a":900027,"b":1},{"a":300001,"b":100})", 0, 0, 4102444800, 0, kPremiumPass)});
  Open();
  Orvane::PassController& pass = player->GetPassController();
  const int64_t free = Gem().FreeQuantity().Value();
  // Starts the total at 10, so that 760 shows the purchase adding 750 points to it and not setting
  // the total.
  pass.AddPoint(10);
  ASSERT_TRUE(S().GetShopData(ShopItemType::PremiumPass)->IsPossibleBuy(nullptr, &Status(kPremiumPass)));

  const auto list = S().Purchase(*player, ShopItemType::PremiumPass, true);
  ASSERT_TRUE(list.has_value());
  EXPECT_TRUE(Status(kPremiumPass).IsActive());
  EXPECT_EQ(Status(kPremiumPass).RemainingTime(), 30 * 86400);
  EXPECT_EQ(pass.RealTotalPoint(), 760);
  // The shown total moves together with the saved one here, with no separate landing step needed.
  EXPECT_EQ(pass.GameTotalPoint(), 760);
  EXPECT_EQ(Gem().FreeQuantity().Value(), free + 100);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(list->front().Id(), kGem);
  // The row lists the pass before the gems, but the result puts it last, with the seconds granted
  // as its count.
  EXPECT_EQ(list->back().Id(), kPremiumPass);
  EXPECT_EQ(IntegerEx(list->back().Count()).Value(), 30 * 86400);
  EXPECT_FALSE(S().GetShopData(ShopItemType::PremiumPass)->IsPossibleBuy(nullptr, &Status(kPremiumPass)));

  Restart();
  EXPECT_EQ(Status(kPremiumPass).RemainingTime(), 30 * 86400);
  EXPECT_EQ(player->GetPassController().RealTotalPoint(), 760);
}

TEST_F(Shop, FreeGemFlagsAreTrueUntilClearedAndSurviveARestart) {
  Open();
  for (FreeGemKind kind : {FreeGemKind::Shop, FreeGemKind::Special, FreeGemKind::Limited})
    EXPECT_TRUE(S().IsFreeGemReceave(kind));
  S().SetFreeGemReceaveFlag(FreeGemKind::Special, false);
  // The list holds flags for two kinds only. Limited has none in it and still reads as true, so a
  // kind without a stored flag counts as not yet received.
  EXPECT_EQ(S().FreeGemReceaveList(), (std::vector<bool>{true, false}));
  EXPECT_TRUE(S().IsFreeGemReceave(FreeGemKind::Limited));
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(S().IsFreeGemReceave(FreeGemKind::Shop));
  EXPECT_FALSE(S().IsFreeGemReceave(FreeGemKind::Special));
  EXPECT_TRUE(S().IsFreeGemReceave(FreeGemKind::Limited));
}

// The purchase gate: one confirmation per item the pack would push over its cap.
TEST_F(Shop, ThePurchaseGateAsksOncePerCappedItemAndBuysOnlyWhenAllAreConfirmed) {
  Rows({Row(1, 11, 0, 0, R"({"a":300001,"b":100},{"a":300005,"b":10},{"a":300006,"b":10})", 0),
        Row(2, 12, 0, 0, R"({"a":300005,"b":1})", 500)});
  Open();
  // The scripted replies, used up from the front. A question beyond the script fails and is left
  // unanswered, so it cannot lead to a purchase.
  std::deque<bool> answers;
  std::vector<std::string> asked;
  std::vector<int32_t> bought;
  Orvane::StateServices::SetConfirmDialog(
      [&](const std::string&, const std::string& body, const std::string&, const std::string&,
          std::function<void(bool)> answer) {
        asked.push_back(body);
        ASSERT_FALSE(answers.empty()) << "an unexpected question: " << body;
        const bool yes = answers.front();
        answers.pop_front();
        answer(yes);
      });
  Orvane::StateServices::SetBuy([&](int32_t type) { bought.push_back(type); });
  // Sets an item so that exactly room more units fit under the cap. Room 5 against the pack's 10
  // rubies asks a question, room 100 does not.
  auto fill = [&](int32_t id, int64_t room) {
    player->GetItemStatusController().GetItemStatusData(id)->Set(IntegerEx(Orvane::Data::DataStore::Item::ItemMaxCount - room));
  };
  // Items are asked about one after the other, and the first no ends the chain: a single no gives
  // one question, yes then no gives two. In the second pack 500 paid gems exceed a room of 300 but
  // fit into 600, so paid gems count towards the cap as well.
  const struct Case {
    const char* what;
    int64_t rubyRoom, sapphireRoom, gemRoom;
    ShopItemType type;
    std::vector<bool> answers;
    size_t questions;
    bool buys;
  } cases[] = {
      {"no capped item", 100, 100, 1000, ShopItemType::SeasoningPack, {}, 0, true},
      {"two capped, yes then no", 5, 5, 1000, ShopItemType::SeasoningPack, {true, false}, 2, false},
      {"two capped, no", 5, 5, 1000, ShopItemType::SeasoningPack, {false}, 1, false},
      {"two capped, yes twice", 5, 5, 1000, ShopItemType::SeasoningPack, {true, true}, 2, true},
      {"the paid gems push the gems over", 100, 100, 300, ShopItemType::CharacterPack1, {false}, 1, false},
      {"the paid gems fit", 100, 100, 600, ShopItemType::CharacterPack1, {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fill(kRuby, c.rubyRoom);
    fill(300006, c.sapphireRoom);
    fill(kGem, c.gemRoom);
    answers.assign(c.answers.begin(), c.answers.end());
    asked.clear();
    bought.clear();
    player->OnPurchase(c.type);
    EXPECT_EQ(asked.size(), c.questions);
    // Together with the number of questions this shows that the whole script was used and the gate
    // did not stop early.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(bought, c.buys ? std::vector<int32_t>{static_cast<int32_t>(c.type)} : std::vector<int32_t>{});
  }
  bought.clear();
  player->OnPurchase(ShopItemType::TrainingSkipPack);
  EXPECT_TRUE(bought.empty()) << "nothing on sale: no purchase";
}

// In the game no dialog is given: the app root's two-button dialog asks, and its right
// button buys.
TEST_F(Shop, WithoutAGivenDialogTheAppRootsDialogAsks) {
  Rows({Row(1, 11, 0, 0, R"({"a":300005,"b":10})", 0)});
  platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
  Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
  Orvane::DialogManager* dialogs = Orvane::Director::I()->Dialog();
  ASSERT_NE(dialogs, nullptr);
  Open();
  std::vector<int32_t> bought;
  Orvane::StateServices::SetBuy([&](int32_t type) { bought.push_back(type); });
  // Room for 5 rubies against the pack's 10, so each purchase has to ask.
  player->GetItemStatusController().GetItemStatusData(kRuby)->Set(
      IntegerEx(Orvane::Data::DataStore::Item::ItemMaxCount - 5));
  // The refusal has to come first: bought is not cleared between the rounds, and the check that
  // nothing was bought before the answer would fail in a round after a yes.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    player->OnPurchase(ShopItemType::SeasoningPack);
    ASSERT_EQ(dialogs->DialogList().size(), 1u);
    // The cast gives null for any other kind of dialog, so the next assertion also checks that the
    // standard one was opened.
    auto* prompt = dynamic_cast<Orvane::StandardCommonDialog*>(dialogs->DialogList()[0]);
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->ButtonCount(), 2);
    EXPECT_TRUE(bought.empty()) << "nothing bought before the answer";
    Run(1.0);
    prompt->GetButton(yes ? 1 : 0)->OnClick();
    Run(1.0);
    // The dialog must be gone after either answer, or the next round would find two in the list.
    EXPECT_TRUE(dialogs->DialogList().empty());
    EXPECT_EQ(bought, yes ? std::vector<int32_t>{static_cast<int32_t>(ShopItemType::SeasoningPack)} : std::vector<int32_t>{});
  }
}

}  // namespace
}  // namespace state_test
