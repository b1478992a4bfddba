#pragma once
// The app store's in-app purchase service. The desktop has no store: a stand-in sells
// from a local catalogue, takes "payments" by the script of the setting
// sdk.store.outcome (or a test's script), keeps unconfirmed orders in its own file in
// the data folder so that they come back at the next connection, and signs receipts the
// loopback server verifies. Like a real store its notifications are raised on a worker
// thread and reach the game on the main thread, through the main-thread dispatcher.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"

namespace platform::sdk {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool operator<(const ProductDefinition& o) const { return id < o.id; }
  bool operator==(const ProductDefinition& o) const { return id == o.id; }
};

struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  ValidationFailure = 7,
  StoreNotConnected = 8,
  PurchaseMissing = 9,
  Unknown = 10,
};
const char* ReasonName(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> ReasonOfName(const std::string& name);

struct CartItem {
  std::string productId;
};
struct OrderInfo {
  std::string transactionId;
  std::string receipt;
};
// A pending, confirmed, failed or deferred order: the cart and its order info.
struct Order {
  std::vector<CartItem> cart;
  OrderInfo info;
  std::string ProductId() const { return cart.empty() ? std::string() : cart.front().productId; }
};
// The outcome of a confirmation: a confirmed order, or a failed one with its reason.
struct ConfirmationOutcome {
  bool confirmed = false;
  Order order;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
};

enum class AppStoreKind { GooglePlay, AppleAppStore, SimulatedStore };

// The service core that must be started before a controller connects.
class StoreServices {
 public:
  static bool IsInitialized();
  // Throws std::runtime_error when the script says so.
  static void Initialize(const std::string& environmentName);
  static std::string EnvironmentName();
};

// What the stand-in does next; tests set it, the headless program reads its settings.
struct StoreScript {
  enum class Connect { Connected, Never, Disconnected, Late };
  Connect connect = Connect::Connected;
  // Frames the connection takes with Late (else one).
  int connectFrames = 1;
  bool coreFails = false;
  bool fetchProductsFails = false;
  bool fetchPurchasesFails = false;
  bool confirmFails = false;
  // One outcome per purchase, in order: "approve", "cancel", "decline", "defer",
  // "fail:<reason name>". When empty the setting sdk.store.outcome decides.
  std::deque<std::string> purchases;
};
StoreScript& Script();
// A prompt that decides a purchase (the window's confirm dialog): answer(true) pays.
using PurchasePrompt = std::function<void(const Product&, std::function<void(bool)> answer)>;
void SetPurchasePrompt(PurchasePrompt prompt);

// The stand-in's own file of unconfirmed orders, in the data folder.
std::filesystem::path OrderFilePath();
// The key the desktop stand-in signs its receipts with when the setting
// secrets.receipt_key is empty (as shipped). Only a loopback server started in its
// development mode trusts it; a real store's receipts are signed by the store.
inline constexpr const char* kDevelopmentReceiptKey = "orvane-development-receipts-only";
// The receipt text of an order: its store, transaction id and a payload signed with
// the setting secrets.receipt_key, else with kDevelopmentReceiptKey.
std::string MakeReceipt(const std::string& productId, const std::string& transactionId);

class StoreController {
 public:
  StoreController();
  ~StoreController();
  StoreController(const StoreController&) = delete;
  StoreController& operator=(const StoreController&) = delete;

  // Notifications, always raised on the main thread.
  engine::Signal<> OnStoreConnected;
  engine::Signal<const std::string&> OnStoreDisconnected;
  engine::Signal<const std::vector<Product>&> OnProductsFetched;
  engine::Signal<const std::string&> OnProductsFetchFailed;
  engine::Signal<const Order&> OnPurchasePending;
  engine::Signal<const Order&, PurchaseFailureReason> OnPurchaseFailed;
  engine::Signal<const Order&> OnPurchaseDeferred;
  engine::Signal<const ConfirmationOutcome&> OnPurchaseConfirmed;
  engine::Signal<const std::vector<Order>&> OnPurchasesFetched;
  engine::Signal<const std::string&> OnPurchasesFetchFailed;

  // The connection request: done at once; the store answers by notification later.
  void Connect();
  void FetchProducts(const std::vector<ProductDefinition>& definitions);
  void FetchPurchases();
  void PurchaseProduct(const std::string& productId);
  void ConfirmPurchase(const Order& order);
  const Product* GetProductById(const std::string& productId) const;
  std::vector<Product> GetProducts() const;
  // Only an Apple store restores; the stand-in has no Apple extension.
  void RestoreTransactions(std::function<void(bool success, const std::string& error)> done);
  bool HasGooglePlayExtension() const { return false; }
  bool HasAppleExtension() const { return false; }
  bool CanMakePayments() const { return true; }

 private:
  struct Shared;
  void Post(std::function<void(StoreController&)> notify);
  void Work(std::function<void()> job);
  std::shared_ptr<Shared> shared_;
  std::vector<Product> products_;
};

}  // namespace platform::sdk
