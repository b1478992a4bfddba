#include "screens/shop/UIShopManager.h"

#include <fmt/format.h>

#include "net/NetworkDialogs.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/Log.h"
#include "services/PurchaseManager.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"
#include "state/player/PlayerDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {
namespace async = platform::async;

PurchaseManager* UIShopManager::Purchase() const {
  if (purchase_ != nullptr) return purchase_;
  return AppRootPurchase();
}

async::Task<void> UIShopManager::Initialize() {
  return async::Run(*this, [this] { return InitializeRun(); });
}

async::Task<void> UIShopManager::InitializeRun() {
  PurchaseManager* purchase = Purchase();
  if (purchase == nullptr) {
    platform::engine::Log::Error("the shop opened without a purchase manager");
    co_return;
  }
  purchase->SetIsManualEndProcessingPurchase(true);
  platform::engine::Handle<UIShopManager> self(this);
  purchase->onPurchase = [self](ShopItemType type, const platform::sdk::Product& product) {
    if (UIShopManager* shop = self.Get()) shop->OnPurchaseAsync(type, product).Forget();
  };
  co_await purchase->Initialize();
}

async::Task<void> UIShopManager::OnPurchaseAsync(ShopItemType shopItemType, platform::sdk::Product product) {
  return async::Run(*this, [&] { return PurchaseRun(shopItemType, std::move(product)); });
}

async::Task<void> UIShopManager::PurchaseRun(ShopItemType shopItemType, platform::sdk::Product product) {
  std::optional<std::vector<AddItemData>> granted;
  if (TrackingManager* tracking = AppRootTracking()) {
    const ShopData* entry = player_ ? player_->GetShopDataController().GetShopData(shopItemType) : nullptr;
    tracking->TrackEventShopItemType(shopItemType, entry ? entry->GetSaleDataIndex() : -1, product);
  }
  if (player_ != nullptr) {
    granted = player_->GetShopDataController().Purchase(*player_, shopItemType, true);
  } else {
    platform::engine::Log::Error(fmt::format("no player state to grant shop group {} to", static_cast<int>(shopItemType)));
  }
  if (onGranted) onGranted(shopItemType, granted ? *granted : std::vector<AddItemData>{});
  if (!granted) {
    // Nothing came: no reward dialog; the order stays ungranted for a later start.
    if (PurchaseManager* purchase = Purchase()) purchase->EndProcessingPurchase_Manual();
    co_return;
  }
  std::string body;
  for (const AddItemData& item : *granted) {
    if (!body.empty()) body += "\n";
    const IItemStatusData* entry = player_->GetItemStatusData(item.Id());
    body += (entry ? entry->Name() : std::to_string(item.Id())) + " x" +
            (item.Count() ? item.Count()->ToString() : std::string("0"));
  }
  if (body.empty()) body = product.metadata.localizedTitle;
  async::CompletionSource<void> closed;
  Network::NetworkDialogs().OpenDialog0(ScriptLocalization::Common::PurchaseComplete(), body,
                                        [closed]() mutable { closed.TrySetResult(); });
  co_await closed;
  if (PurchaseManager* purchase = Purchase()) purchase->EndProcessingPurchase_Manual();
}

}  // namespace Orvane
