// The item-grant router: routing by kind, results in order, unknown ids logged,
// shown-only grants, the boost time, and refused or held amounts.
#include "state/player/StateFixture.h"

namespace state_test {
namespace {

using Orvane::AddedItemData;
using Orvane::AddItemData;
using Orvane::ItemKind;
using Orvane::PaymentType;
// Unix seconds at a UTC midnight: 20,454 whole days of 86,400 seconds. End times below are checked
// as offsets from it, such as kStart + 700.
constexpr int64_t kStart = 1'767'225'600;
constexpr int32_t kGem = 300001;
constexpr int32_t kGold = 300002;
constexpr int32_t kTicket = 300005;
constexpr int32_t kDungeonSkip = 900005;

// Each test starts with the clock set to kStart and only then opens the player, so every
// time-based result starts from a known second.
class Router : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Open();
  }
  // Reads the saved amount, while Shown reads the displayed one; the two differ after AddItemReal.
  // Both helpers dereference the lookup unchecked, so pass only ids that have an item entry.
  int64_t Saved(int32_t id) {
    return IntegerEx(player->GetItemStatusController().GetItemStatusData(id)->RealQuantity()).Value();
  }
  int64_t Shown(int32_t id) {
    return IntegerEx(player->GetItemStatusController().GetItemStatusData(id)->Quantity()).Value();
  }
  static int64_t Whole(const Orvane::Utility::IReadOnlyNumeralEx& n) { return IntegerEx(n).Value(); }
};

TEST_F(Router, AListGrantsInOrderAndLogsAnUnknownId) {
  std::vector<AddItemData> list;
  list.emplace_back(kTicket, 4);
  list.emplace_back(12345, 1);
  list.emplace_back(kDungeonSkip, 600);
  list.emplace_back(kGem, 30);
  const std::vector<AddedItemData> results = player->AddItem(list, PaymentType::Free);
  // Four entries go in and three results come out: the unknown id leaves no gap, so the dungeon
  // skip moves up from index 2 to index 1. The assertion guards the indexing below.
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].Id(), kTicket);
  EXPECT_EQ(results[1].Id(), kDungeonSkip);
  EXPECT_EQ(results[2].Id(), kGem);
  EXPECT_EQ(Whole(*results[1].Count()), 600);
  // A status that was never granted has a remaining time far below zero, yet the count before the
  // grant is reported as 0.
  EXPECT_EQ(Whole(results[1].LastCount()), 0);
  EXPECT_TRUE(results[1].AddedItemDataOptionList().empty());
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "正しくないIDを確認 : 12345"));
  EXPECT_EQ(Saved(kTicket), 4);
  EXPECT_EQ(Shown(kTicket), 4);
  EXPECT_EQ(player->GetUserStatusManager().GetData(kDungeonSkip)->RemainingTime(), 600);
}

// Kind and entry are separate answers: 1,000,000 and 100999 get a kind although no entry exists
// for them, so callers must still check the entry for null after a kind is found.
TEST_F(Router, IdsRouteByTheirKind) {
  struct Row {
    int32_t id;
    ItemKind kind;
    bool hasEntry;
  };
  for (const Row r : {Row{kGold, ItemKind::Common, true}, Row{900001, ItemKind::SpecialStatus, true},
                      Row{1'000'000, ItemKind::SpecialStatus, false}, Row{-1, ItemKind::RankingBattleDoping, true},
                      Row{0, ItemKind::None, false}, Row{-3, ItemKind::None, false},
                      Row{99999, ItemKind::None, false}, Row{100001, ItemKind::Weapon, true},
                      Row{100999, ItemKind::Weapon, false}, Row{200002, ItemKind::Armor, true},
                      Row{400001, ItemKind::SpecialMove, true}, Row{400023, ItemKind::SpecialMove, true}}) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(AddItemData(r.id, 1).ItemKind(), r.kind);
    EXPECT_EQ(player->GetItemStatusData(r.id) != nullptr, r.hasEntry);
    // Cleared for each row, so that the message logged for an earlier unknown id cannot satisfy or
    // spoil the check for this one.
    ClearLog();
    player->AddItem(AddItemData(r.id, 1), PaymentType::Free);
    // Unknown kinds are the router's to log; a known kind's owner answers none quietly.
    EXPECT_EQ(Logged("正しくないIDを確認"), r.kind == ItemKind::None);
  }
  // These compare pointers: the player must hand out the very object its controller owns, not an
  // equal copy.
  EXPECT_EQ(player->GetLevelUpItemData(100001), player->GetWeaponStatusController().GetDataLevelUpData(100001));
  EXPECT_EQ(player->GetLevelUpItemData(200002), player->GetArmorStatusController().GetDataLevelUpData(200002));
  EXPECT_EQ(player->GetLevelUpItemData(400001), player->GetSpecialMoveStatusController().GetDataLevelUpData(400001));
  // A skill-fired move is shown but never granted.
  EXPECT_EQ(player->GetLevelUpItemData(400023), nullptr);
  EXPECT_FALSE(player->GetItemStatusData(400023)->Has());
  // The weapon and the armour granted above hold their copy.
  EXPECT_EQ(player->GetLevelUpItemData(100001)->TotalQuantity(), 1);
  EXPECT_EQ(player->GetLevelUpItemData(200002)->TotalQuantity(), 1);
}

TEST_F(Router, AShownOnlyGrantSkipsTheKindsItDoesNotHandle) {
  // AddItemReal raises the saved amount alone, leaving 50 saved and 0 shown. The AddItemGame call
  // below then brings the shown amount up to 50.
  player->AddItemReal(kGold, 50, PaymentType::Free);
  EXPECT_EQ(Saved(kGold), 50);
  EXPECT_EQ(Shown(kGold), 0);
  std::vector<AddItemData> list;
  // The weapon stands before the gold on purpose: an entry that is logged and skipped must not
  // stop the ones after it.
  list.emplace_back(100001, 1);
  list.emplace_back(kGold, 50);
  list.emplace_back(kDungeonSkip, 60);
  player->AddItemGame(list);
  EXPECT_EQ(Shown(kGold), 50);
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "正しくないIDを確認 : 100001"));
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "正しくないIDを確認 : 900005"));
  EXPECT_FALSE(player->GetUserStatusManager().GetData(kDungeonSkip)->IsActive());
}

// While an earlier grant is still flying the shown amounts trail the saved ones; every
// result reports the shown amount before the grant, which the icons count up from.
TEST_F(Router, AGrantReportsTheShownAmountBeforeItWhileAnEarlierOneIsInFlight) {
  // Each id appears twice in a row, and the amounts carry over from the first case to the second.
  // The checks therefore compare against the shown amount read at run time, not a fixed number.
  struct Case {
    const char* what;
    int32_t id;
    bool real;  // AddItemReal, else AddItem
  };
  for (const Case& c : {Case{"gold", kGold, false}, Case{"gold, saved only", kGold, true}, Case{"gems", kGem, false},
                        Case{"gems, saved only", kGem, true}, Case{"tickets", kTicket, false},
                        Case{"tickets, saved only", kTicket, true}, Case{"season points", -2, false},
                        Case{"season points, saved only", -2, true}}) {
    SCOPED_TRACE(c.what);
    auto& pass = player->GetPassController();
    // Season points, id -2, are kept by the pass controller and not as an item, so their shown
    // total is read there.
    const auto shownOf = [&]() -> int64_t {
      return c.id == -2 ? pass.GameTotalPoint() : Shown(c.id);
    };
    // An earlier grant of 10, its icons not landed yet.
    player->AddItemReal(AddItemData(c.id, 10), PaymentType::Free);
    // Taken after the saved-only grant of 10. For the first gold case saved is 10 and shown is 0,
    // so the next grant must report 0 before it, not 10.
    const int64_t shown = shownOf();
    const auto added = c.real ? player->AddItemReal(AddItemData(c.id, 5), PaymentType::Free)
                              : player->AddItem(AddItemData(c.id, 5), PaymentType::Free);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(Whole(added->LastCount()), shown);
    EXPECT_EQ(Whole(*added->Count()), 5);
    // The icons land: shown catches up with saved.
    std::vector<AddItemData> landed;
    // Only the 10 lands here. In a saved-only case the 5 stays outstanding, which does not matter
    // because the next case uses another id.
    landed.emplace_back(c.id, 10);
    player->AddItemGame(landed);
  }
}

// The first grant ends at kStart + 100. The second reports those 100 seconds as its count before
// and adds 600 to the end, giving kStart + 700. AddItem and AddItemReal extend the same end time.
TEST_F(Router, TheBoostTimeReportsTheSecondsLeftAsItsCountBefore) {
  const auto first = player->AddItem(AddItemData(-1, 100), PaymentType::Free);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(Whole(first->LastCount()), 0);
  const auto second = player->AddItemReal(AddItemData(-1, 600), PaymentType::Free);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(Whole(second->LastCount()), 100);
  EXPECT_EQ(Whole(*second->Count()), 600);
  EXPECT_EQ(player->GetRankingBattleDataController().DopingEffectEndTime(), kStart + 700);
  // Moves to 100 seconds past the end at kStart + 700; the count before is then reported as 0, not
  // as -100.
  Seconds(800);
  const auto third = player->AddItem(AddItemData(-1, 5), PaymentType::Free);
  EXPECT_EQ(Whole(third->LastCount()), 0);
}

TEST_F(Router, WrappedAndNegativeCountsTakeNothingAway) {
  // Both timers get a running balance first, so that a negative count would have something to take
  // away and the unchanged values below mean something.
  player->AddItem(AddItemData(-1, 100), PaymentType::Free);
  player->GetUserStatusManager().GetData(kDungeonSkip)->AddCount(500);
  const int64_t end = player->GetRankingBattleDataController().DopingEffectEndTime();
  // The low 32 bits of -4,294,967,000 read as +296, so a sign check made after narrowing to int
  // would let it through. The sign has to be judged on the 64-bit value.
  for (int64_t count : {int64_t{-1}, int64_t{-4'294'967'000}}) {
    SCOPED_TRACE(count);
    ClearLog();
    EXPECT_FALSE(player->AddItem(AddItemData(-1, count), PaymentType::Free).has_value());
    EXPECT_FALSE(player->AddItem(AddItemData(kDungeonSkip, count), PaymentType::Free).has_value());
    EXPECT_FALSE(player->AddItem(AddItemData(kGold, count), PaymentType::Free).has_value());
    // One matching entry among the three grants is enough here; the missing results above show the
    // refusal of each one.
    EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "refused"));
  }
  EXPECT_EQ(player->GetRankingBattleDataController().DopingEffectEndTime(), end);
  EXPECT_EQ(player->GetUserStatusManager().GetData(kDungeonSkip)->RemainingTime(), 500);
  EXPECT_EQ(Saved(kGold), 0);
  // A count past the int range is held at its maximum instead of wrapping negative.
  const auto held = player->AddItem(AddItemData(-1, int64_t{4'294'967'396}), PaymentType::Free);
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(Whole(*held->Count()), 2'147'483'647);
  EXPECT_EQ(player->GetRankingBattleDataController().DopingEffectEndTime(), end + 2'147'483'647);
  // A special status takes the wide count as it is.
  player->AddItem(AddItemData(kDungeonSkip, int64_t{5'000'000'000}), PaymentType::Free);
  // The 500 seconds from the start of the test plus 5,000,000,000, so this path must stay 64-bit
  // throughout.
  EXPECT_EQ(player->GetUserStatusManager().GetData(kDungeonSkip)->RemainingTime(), 5'000'000'500);
}

TEST_F(Router, GrantsOfGoldGemsAndAStatusSurviveARestart) {
  player->AddItem(kGold, IntegerEx(int64_t{1000}), PaymentType::Free);
  player->AddItemReal(kGem, 20, PaymentType::Free);
  player->AddItemReal(kDungeonSkip, 3600, PaymentType::Free);
  // Two of the three grants raised only the saved amounts, and those are what must come back. The
  // clock does not move before the restart, so the status still has its full 3600 seconds.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(Saved(kGold), 1000);
  EXPECT_EQ(Saved(kGem), 20);
  EXPECT_EQ(player->GetUserStatusManager().GetData(kDungeonSkip)->RemainingTime(), 3600);
}

}  // namespace
}  // namespace state_test
