/*
 * Declares the single-instance purchase client as a set of task-returning operations around state
 * kept on the object: the owned store connection, one completion slot each for start-up, buying
 * and the verdict, and a deque of orders guarded by a busy flag. The caller starts it with a
 * product set and two callbacks, then looks up products and buys by product id. Start-up, buy and
 * verdict results travel as pairs, the first half saying how it went and the second giving a
 * reason or an error number. The processing callback is handed a VerdictSource with its order, and
 * completing that source reports the verdict.
 */
#pragma once
// The maker's reusable client of the store's in-app purchase service: it starts the
// service, connects with a time-out, fetches the products, buys, and turns every paid
// order the store reports into a queued order processed strictly one at a time: the
// game's callback gets the order, the receipt goes to the game server, and the server's
// verdict completes the callback's source. Confirming an order and releasing the queue
// are separate steps, so that the game can grant before the next order starts.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/SingletonObjectBase.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/sdk/StorePurchasing.h"

namespace com::belvo {

// The numbers have a gap: 4 is not used and Restore is 5. Do not use a state as an array index or
// take the last value as a count.
enum class StoreIapState { UnInitialized = 0, Initializing = 1, Fetching = 2, Initialized = 3, Restore = 5 };
// Second half of InitializeResult, next to the success flag. None is zero, so a value-initialised
// result carries no failure reason.
enum class StoreIapInitializeFailed {
  None = 0,
  FailedFetchProduct = 1,
  IsProcessing = 2,
  StoreConnectTimeout = 3,
  StoreConnectFailed = 4,
  ByException = 5,
};
// Has no value for a confirmed order: BuyResult tells how the buy request ended, while
// confirmation reaches the game through OnPurchaseConfirmed. Pending is zero, so a
// value-initialised BuyResult reads as Pending and not as a failure.
enum class PurchaseState { Pending = 0, Failed = 1, Deferred = 2, PaymentRestricted = 3 };

using PendingOrder = platform::sdk::Order;
using ConfirmedOrder = platform::sdk::Order;
using Verdict = std::pair<bool, int32_t>;
using VerdictSource = platform::async::CompletionSource<Verdict>;
using InitializeResult = std::pair<bool, StoreIapInitializeFailed>;
using BuyResult = std::pair<PurchaseState, platform::sdk::PurchaseFailureReason>;

class StoreIapController : public Singleton::SingletonObjectBase<StoreIapController> {
 public:
  using ProcessPurchase = std::function<void(const PendingOrder&, VerdictSource)>;
  using OnPurchaseConfirmed = std::function<void(const ConfirmedOrder&)>;

  static constexpr const char* environment = "production";

  // The products arrive as a set, so definitions that compare equal collapse into one before they
  // reach the store. Both ids are optional, and an absent id is a different value from an empty
  // string.
  platform::async::Task<InitializeResult> InitializeAsync(std::set<platform::sdk::ProductDefinition> products,
                                                          ProcessPurchase processPurchase,
                                                          OnPurchaseConfirmed onPurchaseConfirmed,
                                                          std::optional<std::string> accountId,
                                                          std::optional<std::string> profileId, double timeoutSec);
  // For a caller with an account id but no profile id. The time-out has no default in this or the
  // other overloads, so each caller must choose one.
  platform::async::Task<InitializeResult> InitializeAsync(std::set<platform::sdk::ProductDefinition> products,
                                                          ProcessPurchase processPurchase,
                                                          OnPurchaseConfirmed onPurchaseConfirmed,
                                                          std::optional<std::string> accountId, double timeoutSec);
  platform::async::Task<InitializeResult> InitializeAsync(std::set<platform::sdk::ProductDefinition> products,
                                                          ProcessPurchase processPurchase,
                                                          OnPurchaseConfirmed onPurchaseConfirmed, double timeoutSec);

  // Lends a pointer that the caller must not free. GetAllProducts returns a vector of its own
  // instead, which stays valid whatever happens to the controller.
  const platform::sdk::Product* GetProduct(const std::string& productID) const;
  std::vector<platform::sdk::Product> GetAllProducts() const;
  platform::async::Task<BuyResult> BuyAsync(const std::string& productID);
  void ConfirmPendingPurchase(const PendingOrder* pendingOrder);
  // Releases the queue only in automatic mode.
  void EndProcessingPurchase();
  // Releases the queue only in manual mode.
  void EndProcessingPurchase_Manual();
  platform::async::Task<bool> RestoreAsync();

  StoreIapState State() const { return state_; }
  // A plain assignment: it checks no transition, starts no work and completes no waiting task, so
  // a caller can put the state out of step with the operation that is running.
  void SetState(StoreIapState state) { state_ = state; }
  platform::sdk::AppStoreKind AppStore() const { return appStore_; }
  void SetAppStore(platform::sdk::AppStoreKind store) { appStore_ = store; }
  bool IsManualEndProcessingPurchase() const { return isManualEndProcessingPurchase_; }
  // Decides which of the two end methods frees the queue. Changing the mode does not itself
  // release a queue that is already held, so the matching end method still has to be called.
  void SetIsManualEndProcessingPurchase(bool value) { isManualEndProcessingPurchase_ = value; }

  bool IsProcessingPurchase() const { return isProcessingPurchase_; }
  // Counts the deque only; the busy flag is separate. After HoldQueue on an empty queue this
  // returns 0 while IsProcessingPurchase returns true, so test both to learn whether the queue is
  // idle.
  std::size_t QueueCount() const { return pendingOrderQueue_.size(); }
  // Holds the queue as an order in processing would; a release frees it.
  void HoldQueue() { isProcessingPurchase_ = true; }
  // Borrowed pointer: the controller keeps ownership through storeController_. It is null as long
  // as that member is empty, which it is after construction.
  platform::sdk::StoreController* Controller() { return storeController_.get(); }

  // MD5 of the UTF-8 text, 32 lower-case hexadecimal digits.
  static std::string GetMD5HashValue(const std::string& text);

 protected:
  bool DontDestroy() const override { return true; }
  void OnDestroy() override;

 private:
  platform::async::Task<InitializeResult> Initialize(std::set<platform::sdk::ProductDefinition> products,
                                                     ProcessPurchase processPurchase,
                                                     OnPurchaseConfirmed onPurchaseConfirmed,
                                                     std::optional<std::string> accountId,
                                                     std::optional<std::string> profileId, double timeoutSec);
  // Takes the id by value where BuyAsync takes a reference, so the body works on its own string
  // and not on the caller's.
  platform::async::Task<BuyResult> Buy(std::string productID);
  platform::async::Task<bool> FetchProductsAsync(std::vector<platform::sdk::ProductDefinition> list);
  platform::async::Task<void> OnStoreConnectedHandler();
  platform::async::Task<void> ConnectedRun();
  platform::async::Task<bool> RestoreRun();
  void OnStoreDisconnectedHandler(const std::string& message);
  void InitializeStoreServices();
  void SetupPlatformExtensions(const std::optional<std::string>& accountId, const std::optional<std::string>& profileId);
  void SubscribePurchaseEvents();
  void UnsubscribePurchaseEvents();
  void OnPurchasePendingHandler(const PendingOrder& order);
  void OnPurchaseFailedHandler(const PendingOrder& order, platform::sdk::PurchaseFailureReason reason);
  void OnPurchaseDeferredHandler(const PendingOrder& order);
  void OnPurchaseConfirmedHandler(const platform::sdk::ConfirmationOutcome& outcome);
  void OnPurchasesFetchedHandler(const std::vector<PendingOrder>& orders);
  void OnPurchasesFetchFailedHandler(const std::string& message);
  void PurchasePendingProcess(const PendingOrder* order);
  void CheckPendingOrderQueue();
  // The two arguments have the types of the two halves of Verdict: the outcome first, then the
  // error number.
  void SetPurchaseProcessTaskSource(bool result, int32_t error);
  void ReleaseQueue();
  std::optional<std::string> GetOriginalTransactionID(const PendingOrder& order) const;

  std::unique_ptr<platform::sdk::StoreController> storeController_;
  std::optional<platform::async::CompletionSource<InitializeResult>> initializeTaskSource_;
  std::optional<platform::async::CompletionSource<BuyResult>> purchaseTaskSource_;
  ProcessPurchase processPurchase_;
  OnPurchaseConfirmed onPurchaseConfirmed_;
  // One slot is enough because orders are processed one at a time. A second order started before
  // the first verdict would need the same slot.
  std::optional<VerdictSource> purchaseProcessTaskSource_;
  std::vector<platform::sdk::ProductDefinition> pendingProducts_;
  std::optional<std::string> pendingAccountId_;
  std::optional<std::string> pendingProfileId_;
  std::deque<PendingOrder> pendingOrderQueue_;
  // Being a set, it holds a transaction id once, however often the same id is inserted.
  std::set<std::string> transactionIdList_;
  bool isProcessingPurchase_ = false;
  StoreIapState state_ = StoreIapState::UnInitialized;
  // Reads as the simulated store until another value is assigned, so code that branches on
  // AppStore() before then takes the simulated path.
  platform::sdk::AppStoreKind appStore_ = platform::sdk::AppStoreKind::SimulatedStore;
  bool isManualEndProcessingPurchase_ = false;
  bool connectionSubscribed_ = false;
  std::vector<uint64_t> purchaseSubscriptions_;
};

}  // namespace com::belvo
