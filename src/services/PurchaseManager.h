#pragma once
// The game's side of in-app purchases: the product table binding every shop item type
// to its store product, the store client's start with that table, buying, and the
// server's verdict on each paid order turned into a store confirmation or a failure
// dialog. Only an order the server accepted and the store confirmed reaches the shop
// screen's callback, which grants and then releases the queue. Nothing is granted here.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/sdk/StorePurchasing.h"
#include "services/StoreIapController.h"
#include "core/types/ShopItemType.h"

namespace Orvane {

// One product of the table.
class PurchaseData {
 public:
  PurchaseData(std::string id, platform::sdk::ProductType type, ShopItemType formerItemType = ShopItemType::None)
      : productDefinition_{std::move(id), type}, formerItemType_(formerItemType) {}
  const platform::sdk::ProductDefinition& ProductDefinition() const { return productDefinition_; }
  void SetProductDefinition(platform::sdk::ProductDefinition d) { productDefinition_ = std::move(d); }
  ShopItemType FormerItemType() const { return formerItemType_; }
  void SetFormerItemType(ShopItemType t) { formerItemType_ = t; }
  const std::string& Id() const { return productDefinition_.id; }

 private:
  platform::sdk::ProductDefinition productDefinition_;
  ShopItemType formerItemType_;
};

class PurchaseManager : public platform::engine::Behaviour {
 public:
  using OnPurchase = std::function<void(ShopItemType, const platform::sdk::Product&)>;

  // The product table in its order.
  static const std::vector<std::pair<ShopItemType, PurchaseData>>& PurchaseItemDataList();
  static const PurchaseData* Find(ShopItemType type);
  // The first table entry of a store product id.
  static std::optional<ShopItemType> TypeOf(const std::string& productId);

  // The store client's single instance, created on first use.
  com::belvo::StoreIapController* IapController();
  platform::sdk::AppStoreKind AppStore();
  bool IsManualEndProcessingPurchase();
  void SetIsManualEndProcessingPurchase(bool value);

  platform::async::Task<void> Initialize();
  void SetPurchaseCallback(OnPurchase callback) { onPurchase = std::move(callback); }
  void Buy(ShopItemType shopItemType);
  void Buy(const std::string& productID);
  const platform::sdk::Product* GetProduct(ShopItemType shopItemType);
  void EndProcessingPurchase_Manual();

  void ProcessPurchase(const com::belvo::PendingOrder& pendingOrder, com::belvo::VerdictSource taskSource);
  void OnPurchaseConfirmed(const com::belvo::ConfirmedOrder& confirmedOrder);
  void OnPurchaseFailed(const std::string& productID, platform::sdk::PurchaseFailureReason reason);
  void OnDeferredPurchase(const std::string& productID);
  void OnPaymentRestricted();
  void ReceiptFailure(const com::belvo::PendingOrder& pendingOrder, int statusCode);

  const std::set<std::string>& ValidatedTransactionIds() const { return validatedTransactionIds; }
  // The last Buy's run, for callers that wait on it.
  const platform::async::Task<void>& LastBuy() const { return lastBuy_; }

  // The shop screen's purchase-completion handler.
  OnPurchase onPurchase;

 private:
  platform::async::Task<void> InitializeRun();
  platform::async::Task<void> BuyRun(std::string productID);
  platform::async::Task<void> ProcessRun(com::belvo::PendingOrder order, com::belvo::VerdictSource taskSource);
  // The ledger's accepted orders a stop kept from their grant, each granted once.
  platform::async::Task<void> GrantUngranted();
  void Grant(ShopItemType type, const std::string& productId, const std::string& transactionId);
  platform::sdk::Product ProductOf(const std::string& productId);

  std::set<std::string> validatedTransactionIds;
  platform::async::Task<void> lastBuy_;
};

}  // namespace Orvane
