// calltool buy: the whole purchase road headless, in the game's own objects: the store
// stand-in, the purchase manager, the receipt check at the server, the shop screen's
// grant into the save files of --data-dir. Each run first settles what an earlier run
// left (orders the store still holds, accepted orders not yet granted), as the game does
// at start-up; "settle" does only that.
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "AreaCalls.h"
#include "core/UserCommonManager.h"
#include "net/UserRestClient.h"
#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/UIShopManager.h"
#include "services/PurchaseManager.h"
#include "shell/ResourceManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "store/DataStore.h"
#include "store/PurchaseLedger.h"
#include "store/master/MasterDataManager.h"

namespace calltool {
namespace {

using Orvane::PurchaseManager;
using Orvane::ShopItemType;

std::optional<ShopItemType> TypeByName(const std::string& name) {
  static const char* const kNames[] = {
      "ShopGem600", "ShopGem2880", "ShopGem6720", "ShopGem15360", "ShopGem25200", "ShopGem48000", "PremiumPass",
      "GourmetClub", "BeginnerPack", "AdSkip24", "SeasoningPack", "CharacterPack1", "CharacterPack2",
      "SpecialDungeonPack", "GachaBoostPack1", "GachaBoostPack2", "HiddenTreasurePack", "TrainingPack1",
      "TrainingPack2", "RankingBattlePack", "AdventurePack1", "AdventurePack2", "KitchenReinforcePack", "GoldPack",
      "SpicePack", "RecipePack", "UltimatePack", "LegendPack", "SpecialMovePack", "DungeonPack", "UniqueDungeonPack",
      "PremiumDungeonPack", "LabItemPack", "LuxuryKitchenItemPack", "DungeonJumpPack", "GachaLevelBoostPack",
      "GourmetClub_Discount", "KeepAdGachaLotCountPack", "LevelupSpeedPack1", "LevelupSpeedPack2",
      "LevelupSpeedPack3", "LevelupSpeedPack4", "TrainingSkipPack"};
  for (int i = 0; i < 43; ++i)
    if (name == kNames[i]) return static_cast<ShopItemType>(i + 1);
  return std::nullopt;
}

std::string Gems(Orvane::PlayerDataManager& player) {
  Orvane::GemItemStatusData* gem = player.GetItemStatusController().GemStatusData();
  if (gem == nullptr) return "none";
  return fmt::format("{} paid, {} free", gem->PaidQuantity().ToString(), gem->FreeQuantity().ToString());
}

}  // namespace

int RunBuy(const AreaCall& call, const Until& until) {
  const std::string what = call.args.empty() ? "ShopGem600" : call.args[0];
  std::optional<ShopItemType> type;
  if (what != "settle") {
    type = TypeByName(what);
    if (!type) return 2;
  }
  // The start-up repair: a save a stop interrupted is finished or dropped first.
  Orvane::Data::DataStore::AnomalyCorrection();

  platform::assets::AssetLoader loader(platform::config::PackagedDataDir());
  Orvane::ResourceManager resources(loader);
  Orvane::Utility::MasterDataManager master;
  master.LoadMasterData(resources, [] {}, [](const std::vector<Orvane::Utility::MasterDataLoadError>& errors) {
    for (const auto& e : errors) std::printf("master data: %s: %s\n", e.tableName.c_str(), e.message.c_str());
  });
  for (int frame = 0; frame < 1000 && loader.PendingCount() > 0; ++frame) loader.Pump();
  if (!master.IsLoadMasterData()) return 1;
  Orvane::PlayerDataManager::SetMasterData(&master);
  auto* clock = platform::engine::GameObject::Create("UserCommon")->AddComponent<Orvane::Utility::UserCommonManager>();
  clock->Synchronize(static_cast<int64_t>(std::time(nullptr)));
  Orvane::StateServices::SetUserCommon(clock);
  // The save's upload is not part of this road.
  Orvane::Network::UserRestClient::SetTransport(
      [](const Orvane::Network::UserRestClient::Request&, Orvane::Network::UserRestClient::Deliver deliver) {
        deliver(true, 0);
      });
  Orvane::PlayerDataManager player;
  player.Initialize(nullptr, nullptr);
  std::printf("gems before: %s\n", Gems(player).c_str());

  auto* purchase = platform::engine::GameObject::Create("Purchase")->AddComponent<PurchaseManager>();
  auto* shop = platform::engine::GameObject::Create("Shop")->AddComponent<Orvane::UIShopManager>();
  shop->SetPlayerDataManager(&player);
  shop->SetPurchaseManager(purchase);
  int grants = 0;
  shop->onGranted = [&grants, &player](ShopItemType granted, const std::vector<Orvane::AddItemData>& items) {
    ++grants;
    std::printf("granted: %d (%zu items), gems now %s\n", static_cast<int>(granted), items.size(), Gems(player).c_str());
    std::fflush(stdout);
  };
  com::belvo::StoreIapController* iap = purchase->IapController();
  bool watched = false;
  auto watch = [&] {
    if (watched || iap->Controller() == nullptr) return;
    watched = true;
    platform::sdk::StoreController* store = iap->Controller();
    store->OnStoreConnected.Connect([] { std::printf("store: connected\n"); });
    store->OnPurchasePending.Connect([](const platform::sdk::Order& o) {
      std::printf("store: paid order %s for %s\n", o.info.transactionId.c_str(), o.ProductId().c_str());
      std::fflush(stdout);
    });
    store->OnPurchasesFetched.Connect(
        [](const std::vector<platform::sdk::Order>& orders) { std::printf("store: %zu order(s) held from before\n", orders.size()); });
    store->OnPurchaseConfirmed.Connect([](const platform::sdk::ConfirmationOutcome& o) {
      std::printf("store: order %s %s\n", o.order.info.transactionId.c_str(), o.confirmed ? "confirmed" : "not confirmed");
      std::fflush(stdout);
    });
  };
  auto initialized = shop->Initialize();
  if (!until([&] {
        watch();
        return initialized.IsCompleted();
      }))
    return 1;
  std::printf("store: %s\n", iap->State() == com::belvo::StoreIapState::Initialized ? "initialized" : "not initialized");
  // Orders held from before come through the queue; the run goes on once it is idle.
  int quiet = 0;
  auto settled = [&] {
    const bool idle = !iap->IsProcessingPurchase() && iap->QueueCount() == 0 && purchase->ValidatedTransactionIds().empty();
    quiet = idle ? quiet + 1 : 0;
    return quiet > 30;
  };
  if (!until(settled)) return 1;
  bool ok = true;
  if (type) {
    const int before = grants;
    purchase->Buy(*type);
    quiet = 0;
    if (!until([&] { return grants > before || (purchase->LastBuy().IsCompleted() && settled()); })) return 1;
    ok = grants > before;
    until(settled);
  }
  for (const auto& e : Orvane::Data::PurchaseLedger::Load())
    std::printf("ledger: %s %s %s\n", e.transactionId.c_str(), e.productId.c_str(), e.granted ? "granted" : "accepted");
  std::printf("gems: %s\n", Gems(player).c_str());
  std::fflush(stdout);
  Orvane::Network::UserRestClient::SetTransport(nullptr);
  Orvane::StateServices::SetUserCommon(nullptr);
  Orvane::PlayerDataManager::SetMasterData(nullptr);
  return ok ? 0 : 1;
}

}  // namespace calltool
