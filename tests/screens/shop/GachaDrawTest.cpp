// The draw screen in the game scene: summons drawn from the stored seed and logged to
// the loopback server, automatic drawing until the gems run short, the gacha boxes one
// per close, and the buttons hidden while a reveal runs.
#include <string>
#include <vector>

#include "core/Define.h"
#include "gameserver/UserArea.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/UIShopManager.h"
#include "shell/CommonButton.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/Lottery.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/records/ProgressRecords.h"
#include "platform/ui/Graphics.h"
#include "support/GameSceneBed.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/rewards/GetDirectionItemIconScroll.h"

namespace gacha_draw_test {
namespace {

using namespace Orvane;

// Open makes the account before the scene, and Logs reads the server's record of that same userId;
// a test that must save records in between does both steps itself. Expected replays a draw, so it
// has to be called before the draw it predicts.
class GachaDraw : public orvane_test::GameSceneBed {
 protected:
  ItemLotteryManager& Open() {
    userId = MakeAccount();
    OpenGameScene();
    RunFor(0.5);
    ItemLotteryManager* lot = Manager().SceneObjects().uIShopManager->GetItemLotteryManager();
    EXPECT_NE(lot, nullptr);
    return *lot;
  }
  GemItemStatusData& Gem() { return *Player().GetItemStatusController().GemStatusData(); }
  // Exactly `count` gems, saved and shown.
  void SetGems(int64_t count) {
    GemItemStatusData& gem = Gem();
    // Spends whatever is held first, so the result is the exact count from any start; 0 adds
    // nothing. The count is narrowed to 32 bits.
    gem.Use(Utility::IntegerEx(gem.RealQuantity()));
    if (count > 0) Player().AddItem(AddItemData(static_cast<int32_t>(ItemType::Gem), static_cast<int32_t>(count)), PaymentType::Free);
  }
  int64_t Gems() { return Utility::IntegerEx(Gem().Quantity()).Value(); }
  NormalGachaData& Pool(GachaType type) { return *Player().GetGachaDataController().GetNormalGachaData(type); }
  // What the screen draws next from the pool, computed apart from it.
  std::pair<std::vector<int32_t>, int32_t> Expected(GachaType type, int32_t count) {
    // Builds a second Lottery with the same player and the four rates and feeds it the pool's
    // current seed. Lot fills the state, from which the next seed is taken. The pool is read but
    // not advanced; after a real draw Seed() has moved on and the answer would be for the
    // following draw.
    GachaDataController& gacha = Player().GetGachaDataController();
    Lottery lottery;
    lottery.Initialize(Player());
    lottery.SetRate(*gacha.GetTypeEmissionRateMasterData(GachaType::WeaponArmor),
                    *gacha.GetTypeEmissionRateMasterData(GachaType::SpecialMove),
                    *gacha.GetTypeEmissionRateMasterData(GachaType::Tactics),
                    *gacha.GetTypeEmissionRateMasterData(GachaType::Guardian));
    platform::random::State state{};
    std::vector<int32_t> ids;
    for (const AddItemData& item : lottery.Lot(count, ItemLotteryManager::LotteryTypeOf(type), Pool(type).Seed(), state, false))
      ids.push_back(item.Id());
    return {ids, Define::GetSeed(state)};
  }
  // Asked afresh on each call, so it can be polled while a log is still on its way.
  nlohmann::json Logs() { return gameserver::UserState(Server(), userId)["gacha"]; }
  size_t Revealed(ItemLotteryManager& lot) { return lot.Scroll()->ItemIconDataList().size(); }
  // Looks at the object's own flag, not its parents'; null counts as not shown.
  static bool Shown(platform::engine::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }
  bool WaitReveal(ItemLotteryManager& lot) { return RunUntil([&] { return !lot.IsAnimation(); }); }

  std::string userId;
};

TEST_F(GachaDraw, AutomaticDrawingRunsUntilTheGemsRunShortAndLogsEachDraw) {
  ItemLotteryManager& lot = Open();
  // Two large draws at 300 each: 600 to 300 by the direct call, 300 to 0 by the automatic one.
  SetGems(600);
  NormalGachaData& pool = Pool(GachaType::WeaponArmor);
  ASSERT_EQ(pool.GetGachaLotCount(GachaLotType::HighGacha), 33) << "draw-count level 0, no added count";
  const auto first = Expected(GachaType::WeaponArmor, 33);
  lot.LotteryGacha(GachaType::WeaponArmor, GachaLotType::HighGacha, nullptr);
  EXPECT_EQ(pool.Seed(), first.second) << "the next seed is the first word of the draw's state";
  EXPECT_EQ(Gems(), 300);
  EXPECT_EQ(Revealed(lot), 33u);
  ASSERT_TRUE(WaitReveal(lot));
  RunFor(0.5);
  // Worked out again because the first draw replaced the seed.
  const auto second = Expected(GachaType::WeaponArmor, 33);
  // The click draws at once, so seed and gems change before any frame runs, and the automatic mode
  // is already off while the reveal still plays.
  lot.OnClickAuto();
  EXPECT_TRUE(lot.IsAnimation());
  EXPECT_EQ(pool.Seed(), second.second);
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(lot.IsAutoGacha()) << "fewer than 300 gems end automatic drawing";
  ASSERT_TRUE(WaitReveal(lot));
  RunFor(1);
  EXPECT_EQ(lot.DrawCount(), 2);
  // A log may arrive later than its draw: wait for two, then the exact size check shows there is
  // no third.
  ASSERT_TRUE(RunUntil([&] { return Logs().size() >= 2; }));
  const nlohmann::json logs = Logs();
  ASSERT_EQ(logs.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(logs[i]["gid"], "1");
    std::vector<std::string> ids;
    for (int32_t id : (i == 0 ? first : second).first) ids.push_back(std::to_string(id));
    EXPECT_EQ(logs[i]["data"].get<std::vector<std::string>>(), ids) << "the same seed, level and count give the same items";
  }
  EXPECT_TRUE(Shown(lot.Gacha10Button()) && Shown(lot.CloseButton()));
}

TEST_F(GachaDraw, TheReconstructionComingDuringAutomaticDrawingStopsItAfterTheRevealWithOnlyTheClose) {
  // A reincarnated player whose summons stand 34 draws short of the reconstruction.
  userId = MakeAccount();
  namespace Store = Data::DataStore;
  // Saved before the scene opens, so that it loads them; Open would leave no room between the
  // account and the scene.
  Store::Reincarnation::SaveReincarnationCount(1);
  Store::Gacha::SaveGachaReconstructionFlag(true);
  auto weaponArmor = std::make_shared<Data::NormalGachaSaveData>(GachaType::WeaponArmor);
  // The first draw of 33 leaves the count one below the limit, the second takes it 32 past.
  weaponArmor->SetCount(GachaDataController::ReconstructionCount - 34);
  Store::Gacha::SaveGachaDataList({weaponArmor});
  OpenGameScene();
  RunFor(0.5);
  ItemLotteryManager& lot = *Manager().SceneObjects().uIShopManager->GetItemLotteryManager();
  GachaDataController& gacha = Player().GetGachaDataController();
  ASSERT_TRUE(gacha.CanReconstruction());
  ASSERT_EQ(Pool(GachaType::WeaponArmor).GetGachaLotCount(GachaLotType::HighGacha), 33);
  // 1200 - 300 - 300 leaves 600, enough for two more draws, so the stop cannot come from a lack of
  // gems.
  SetGems(1200);
  lot.LotteryGacha(GachaType::WeaponArmor, GachaLotType::HighGacha, nullptr);
  ASSERT_TRUE(WaitReveal(lot));
  EXPECT_FALSE(gacha.IsPossibleReconstruction()) << "one draw short";
  RunFor(0.5);

  lot.OnClickAuto();
  EXPECT_TRUE(lot.IsAutoGacha()) << "still on while the reveal runs";
  EXPECT_TRUE(lot.IsAnimation());
  ASSERT_TRUE(WaitReveal(lot));
  // Time for an unwanted third draw to show in DrawCount and the gems.
  RunFor(2);
  EXPECT_TRUE(gacha.IsPossibleReconstruction());
  EXPECT_FALSE(lot.IsAutoGacha()) << "stopped after the reveal that made it possible";
  EXPECT_EQ(lot.DrawCount(), 2);
  EXPECT_EQ(Gems(), 600) << "no further draw";
  EXPECT_TRUE(Shown(lot.CloseButton()));
  EXPECT_FALSE(Shown(lot.Gacha10Button()));
  EXPECT_FALSE(Shown(lot.Gacha33Button()));
  EXPECT_FALSE(Shown(lot.AutoButton()));
}

TEST_F(GachaDraw, TooFewGemsDrawNothingAndExactlyThreeHundredKeepAutomaticDrawingOn) {
  ItemLotteryManager& lot = Open();
  NormalGachaData& pool = Pool(GachaType::WeaponArmor);
  // One gem below the price of the large draw; seed, total count and draw count must stay as they
  // were.
  SetGems(299);
  const int32_t seed = pool.Seed();
  const int32_t total = pool.GachaTotalCount();
  lot.LotteryGacha(GachaType::WeaponArmor, GachaLotType::HighGacha, nullptr);
  EXPECT_EQ(Gems(), 299);
  EXPECT_EQ(pool.Seed(), seed);
  EXPECT_EQ(pool.GachaTotalCount(), total);
  EXPECT_EQ(lot.DrawCount(), 0);
  EXPECT_FALSE(lot.Gacha33Button()->IsPossible());
  lot.OnClickClose();
  RunFor(1.2);

  // 900 - 300 = 600 by the call, 600 - 300 = 300 by the click. 300 is exactly the price, so the
  // mode stays on, which pins the comparison as at least, not more than.
  SetGems(900);
  lot.LotteryGacha(GachaType::WeaponArmor, GachaLotType::HighGacha, nullptr);
  ASSERT_TRUE(WaitReveal(lot));
  RunFor(0.2);
  EXPECT_EQ(lot.FrameHooks() & platform::engine::kUpdateHook, 0u) << "no automatic wait: out of the update";
  lot.OnClickAuto();
  EXPECT_EQ(Gems(), 300);
  EXPECT_TRUE(lot.IsAutoGacha()) << "300 gems pay one more large draw";
  EXPECT_TRUE(Shown(lot.CloseButton()));
  EXPECT_FALSE(Shown(lot.Gacha33Button()));
  // No click here: the third draw starts by itself and takes the last 300. Both conditions are
  // needed, as the count alone could be met while the reveal still runs.
  ASSERT_TRUE(RunUntil([&] { return lot.DrawCount() == 3 && !lot.IsAnimation(); }));
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(lot.IsAutoGacha());
}

TEST_F(GachaDraw, TheOtherSummonsLogUnderTheirOwnIds) {
  ItemLotteryManager& lot = Open();
  SetGems(1000);
  struct Case {
    GachaType type;
    const char* id;
  } cases[] = {{GachaType::SpecialMove, "2"}, {GachaType::Tactics, "4"}};
  // Each log is awaited before the next draw, so the entry at logs - 1 belongs to the current
  // case.
  size_t logs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    lot.LotteryGacha(c.type, GachaLotType::LowGacha, nullptr);
    ASSERT_TRUE(WaitReveal(lot));
    ++logs;
    ASSERT_TRUE(RunUntil([&] { return Logs().size() >= logs; }));
    EXPECT_EQ(Logs()[logs - 1]["gid"], c.id);
    lot.OnClickClose();
    RunFor(1.2);
  }
}

TEST_F(GachaDraw, NoButtonShowsDuringARevealAndTheBoxesOpenOnePerClose) {
  ItemLotteryManager& lot = Open();
  SetGems(100);
  lot.LotteryGacha(GachaType::WeaponArmor, GachaLotType::LowGacha, nullptr);
  ASSERT_TRUE(lot.IsAnimation());
  // The screen covers its whole layer (a bare object would have no size at all).
  const auto* layer = lot.GetGameObject().GetComponent<platform::ui::RectTransform>()->ParentRect();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(lot.GetGameObject().GetComponent<platform::ui::RectTransform>()->Size().x, layer->Size().x);
  EXPECT_EQ(lot.GetGameObject().GetComponent<platform::ui::RectTransform>()->Size().y, layer->Size().y);
  EXPECT_GT(layer->Size().y, 0);
  EXPECT_FALSE(Shown(lot.Gacha10Button()));
  EXPECT_FALSE(Shown(lot.Gacha33Button()));
  EXPECT_FALSE(Shown(lot.AutoButton()));
  EXPECT_FALSE(Shown(lot.CloseButton()));
  // A box arriving now waits for the close, then 1 s.
  Player().AddItem(AddItemData(static_cast<int32_t>(ItemType::LotItem1), 1), PaymentType::Free);
  // The box arrived in the middle of a reveal and must not replace it.
  EXPECT_EQ(lot.GetLotType(), ItemLotteryManager::LotType::Gacha);
  ASSERT_TRUE(WaitReveal(lot));
  lot.OnClickClose();
  EXPECT_FALSE(lot.IsShown());
  RunFor(0.5);
  EXPECT_FALSE(lot.IsShown());
  // 0.5 + 0.7 = 1.2 s after the close, past the 1 s wait.
  RunFor(0.7);
  ASSERT_TRUE(lot.IsShown());
  EXPECT_EQ(lot.GetLotType(), ItemLotteryManager::LotType::GachaBox);
  EXPECT_EQ(Revealed(lot), 10u);
  ASSERT_TRUE(WaitReveal(lot));
  lot.OnClickClose();
  EXPECT_FALSE(lot.IsShown());

  // Two of the middle box and one of the small: the small first, then one per close.
  const std::vector<AddItemData> boxes{AddItemData(static_cast<int32_t>(ItemType::LotItem1), 1),
                                       AddItemData(static_cast<int32_t>(ItemType::LotItem2), 2)};
  Player().AddItem(boxes, PaymentType::Free);
  const int32_t seed = Pool(GachaType::WeaponArmor).Seed();
  std::vector<size_t> sizes;
  for (int i = 0; i < 3; ++i) {
    // No frame runs between a close and this check: the following box opens within OnClickClose
    // itself, and the first one within AddItem, as the screen was free.
    ASSERT_TRUE(lot.IsShown()) << i;
    sizes.push_back(Revealed(lot));
    EXPECT_FALSE(Shown(lot.Gacha10Button())) << "a box offers no draw again";
    ASSERT_TRUE(WaitReveal(lot));
    lot.OnClickClose();
  }
  // One small box of 10, then LotItem2's count of 2 opens as two reveals of 30, not one of 60.
  EXPECT_EQ(sizes, (std::vector<size_t>{10, 30, 30}));
  EXPECT_FALSE(lot.IsShown());
  EXPECT_EQ(Pool(GachaType::WeaponArmor).Seed(), seed) << "boxes never touch a stored seed";
  // A second for stray logs to arrive; the one entry is the paid draw at the start.
  RunFor(1);
  EXPECT_EQ(Logs().size(), 1u) << "boxes send no log";
}

}  // namespace
}  // namespace gacha_draw_test
