/*
 * Drives the store from connection to confirmed purchase. Initialize connects, and the connected
 * handler fetches products, asks for unfinished purchases and completes the waiting source. Orders
 * from a new purchase or from that fetch enter one queue, which handles one at a time: the game's
 * callback receives the order with a verdict source, the receipt goes to the server, and the reply
 * completes the source. Confirming is a separate call, and its outcome returns as an event. The
 * optional sources mark an initialisation, a purchase or a verdict still being waited for.
 */
#include "services/StoreIapController.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>

#include "net/NetworkDialogs.h"
#include "net/ShopRestClient.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "store/Cryption.h"
#include "terms/ScriptLocalization.h"

namespace com::belvo {
namespace {

namespace sdk = platform::sdk;
namespace async = platform::async;
using platform::engine::Log;

constexpr const char* kPrefix = "[StoreIap] ";
void Info(const std::string& text) { Log::Info(kPrefix + text); }
void Error(const std::string& text) { Log::Error(kPrefix + text); }

}  // namespace

std::string StoreIapController::GetMD5HashValue(const std::string& text) { return Orvane::Cryption::GetMD5Hash(text); }

async::Task<InitializeResult> StoreIapController::InitializeAsync(std::set<sdk::ProductDefinition> products,
                                                                  ProcessPurchase processPurchase,
                                                                  OnPurchaseConfirmed onPurchaseConfirmed,
                                                                  std::optional<std::string> accountId,
                                                                  std::optional<std::string> profileId,
                                                                  double timeoutSec) {
  // The lambda refers to this call's parameters, so Run has to call it before returning;
  // Initialize takes them by value and keeps its own copies across its waits.
  return async::Run(*this, [&] {
    return Initialize(std::move(products), std::move(processPurchase), std::move(onPurchaseConfirmed),
                      std::move(accountId), std::move(profileId), timeoutSec);
  });
}

async::Task<InitializeResult> StoreIapController::InitializeAsync(std::set<sdk::ProductDefinition> products,
                                                                  ProcessPurchase processPurchase,
                                                                  OnPurchaseConfirmed onPurchaseConfirmed,
                                                                  std::optional<std::string> accountId,
                                                                  double timeoutSec) {
  return InitializeAsync(std::move(products), std::move(processPurchase), std::move(onPurchaseConfirmed),
                         std::move(accountId), std::nullopt, timeoutSec);
}

async::Task<InitializeResult> StoreIapController::InitializeAsync(std::set<sdk::ProductDefinition> products,
                                                                  ProcessPurchase processPurchase,
                                                                  OnPurchaseConfirmed onPurchaseConfirmed,
                                                                  double timeoutSec) {
  return InitializeAsync(std::move(products), std::move(processPurchase), std::move(onPurchaseConfirmed),
                         std::nullopt, std::nullopt, timeoutSec);
}

async::Task<InitializeResult> StoreIapController::Initialize(std::set<sdk::ProductDefinition> products,
                                                             ProcessPurchase processPurchase,
                                                             OnPurchaseConfirmed onPurchaseConfirmed,
                                                             std::optional<std::string> accountId,
                                                             std::optional<std::string> profileId, double timeoutSec) {
  Info("初期化処理 : Initialize");
  // Already connected: only the products are fetched again. The callbacks are replaced after the
  // fetch succeeds, so a failed one leaves the earlier callbacks working. The account and profile
  // ids are not used on this path.
  if (state_ == StoreIapState::Initialized) {
    const bool fetched = co_await FetchProductsAsync({products.begin(), products.end()});
    if (!fetched) co_return InitializeResult{false, StoreIapInitializeFailed::FailedFetchProduct};
    processPurchase_ = std::move(processPurchase);
    onPurchaseConfirmed_ = std::move(onPurchaseConfirmed);
    co_return InitializeResult{true, StoreIapInitializeFailed::None};
  }
  // Another initialisation is still running; it keeps its own callbacks and source untouched.
  if (state_ != StoreIapState::UnInitialized) co_return InitializeResult{false, StoreIapInitializeFailed::IsProcessing};

  processPurchase_ = std::move(processPurchase);
  onPurchaseConfirmed_ = std::move(onPurchaseConfirmed);
  // The store controller is kept across failed attempts, so a retry neither creates another nor
  // subscribes the purchase events twice.
  if (!storeController_) {
    storeController_ = std::make_unique<sdk::StoreController>();
    SubscribePurchaseEvents();
  }
  if (!sdk::StoreServices::IsInitialized()) InitializeStoreServices();

  async::CompletionSource<InitializeResult> source;
  // Both copies share one result: the event handlers complete it through the member, and the loop
  // below watches the local one.
  initializeTaskSource_ = source;
  // Kept in members because the connected event carries no arguments, and its handler needs them.
  pendingProducts_.assign(products.begin(), products.end());
  pendingAccountId_ = std::move(accountId);
  pendingProfileId_ = std::move(profileId);
  // A retry after a timeout or a lost connection comes through here again; a second pair of
  // handlers would run every connection twice.
  if (!connectionSubscribed_) {
    connectionSubscribed_ = true;
    storeController_->OnStoreConnected.Connect([this] { OnStoreConnectedHandler().Forget(); });
    storeController_->OnStoreDisconnected.Connect([this](const std::string& m) { OnStoreDisconnectedHandler(m); });
  }
  // Set before Connect, so a handler that runs during the call has the last word on the state.
  state_ = StoreIapState::Initializing;
  storeController_->Connect();

  // Real time, not game time: a paused or slowed game still gives up in time.
  const double start = platform::engine::Time::RealtimeSinceStartup();
  while (!source.IsCompleted()) {
    // With a timeout of 10 and a start at 100.0, the first frame at or after 110.0 gives up. Zero
    // or less waits without a limit.
    if (timeoutSec > 0 && platform::engine::Time::RealtimeSinceStartup() - start >= timeoutSec) {
      Error(fmt::format("初期化タイムアウト : {} 秒", timeoutSec));
      state_ = StoreIapState::UnInitialized;
      source.TrySetCanceled();
      // Handlers that run later find no source and so have no one to answer.
      initializeTaskSource_.reset();
      co_return InitializeResult{false, StoreIapInitializeFailed::StoreConnectTimeout};
    }
    co_await async::DelayFrame(1);
  }
  initializeTaskSource_.reset();
  co_return source.GetTask().Result();
}

void StoreIapController::InitializeStoreServices() {
  try {
    sdk::StoreServices::Initialize(environment);
  } catch (const std::exception& e) {
    // The failure is only logged; Initialize goes on to connect, and the outcome is decided there.
    Error(std::string("service core start-up failed: ") + e.what());
  }
}

async::Task<void> StoreIapController::OnStoreConnectedHandler() {
  auto task = async::Run(*this, [this] { return ConnectedRun(); });
  // An exception anywhere in the handler ends the initialisation; caught from the task,
  // since a handler inside the coroutine trips a compiler of ours.
  platform::engine::Handle<StoreIapController> self(this);
  // The continuation acts only on a failed run and only while the controller still exists; a
  // normal run has already set the state and the result itself.
  task.ContinueWith([self](const async::Task<void>& t) {
    StoreIapController* c = self.Get();
    if (c == nullptr || !t.IsFaulted()) return;
    try {
      // Result throws the stored exception again, which is the way to get at its message.
      t.Result();
    } catch (const std::exception& e) {
      Error(std::string("初期化失敗 : ") + e.what());
    } catch (...) {
      Error("初期化失敗 : ");
    }
    c->state_ = StoreIapState::UnInitialized;
    if (c->initializeTaskSource_)
      c->initializeTaskSource_->TrySetResult(InitializeResult{false, StoreIapInitializeFailed::ByException});
  });
  return task;
}

async::Task<void> StoreIapController::ConnectedRun() {
  Info("接続完了 : OnStoreConnected");
  // Google Play is looked for first, then Apple; a store with neither extension is taken as the
  // simulated one.
  appStore_ = storeController_->HasGooglePlayExtension() ? sdk::AppStoreKind::GooglePlay
              : storeController_->HasAppleExtension()    ? sdk::AppStoreKind::AppleAppStore
                                                         : sdk::AppStoreKind::SimulatedStore;
  Info(fmt::format("AppStore: {}", appStore_ == sdk::AppStoreKind::GooglePlay      ? "GooglePlay"
                                   : appStore_ == sdk::AppStoreKind::AppleAppStore ? "AppleAppStore"
                                                                                    : "SimulatedStore"));
  SetupPlatformExtensions(pendingAccountId_, pendingProfileId_);
  const bool fetched = co_await FetchProductsAsync(pendingProducts_);
  // Asked for even when the product fetch failed. Orders left unfinished come back through
  // OnPurchasesFetched and enter the queue; the processing callback was already stored by
  // Initialize.
  storeController_->FetchPurchases();
  if (fetched) {
    // The state changes before the source completes, so whoever resumes on the result already sees
    // Initialized.
    state_ = StoreIapState::Initialized;
    Info("初期化完了");
    if (initializeTaskSource_) initializeTaskSource_->TrySetResult(InitializeResult{true, StoreIapInitializeFailed::None});
  } else {
    state_ = StoreIapState::UnInitialized;
    if (initializeTaskSource_)
      initializeTaskSource_->TrySetResult(InitializeResult{false, StoreIapInitializeFailed::FailedFetchProduct});
  }
}

void StoreIapController::OnStoreDisconnectedHandler(const std::string& message) {
  Error("接続失敗 : OnStoreDisconnected : " + message);
  state_ = StoreIapState::UnInitialized;
  // After a finished initialisation there is no source, and losing the connection only resets the
  // state; the next Initialize then connects again.
  if (initializeTaskSource_) initializeTaskSource_->TrySetResult(InitializeResult{false, StoreIapInitializeFailed::StoreConnectFailed});
}

// Turns a pair of events into one awaitable answer. Both handlers are connected before the fetch
// starts, so a reply given during the call is not lost, and whichever runs first removes both, so
// a later fetch doesn't reach them.
async::Task<bool> StoreIapController::FetchProductsAsync(std::vector<sdk::ProductDefinition> list) {
  Info("プロダクトフェッチ開始");
  async::CompletionSource<bool> done;
  // Shared between the handlers because each must know both ids, and the ids exist only after
  // Connect has returned.
  auto ids = std::make_shared<std::pair<uint64_t, uint64_t>>();
  sdk::StoreController* c = storeController_.get();
  ids->first = c->OnProductsFetched.Connect([c, ids, done](const std::vector<sdk::Product>&) mutable {
    c->OnProductsFetched.Disconnect(ids->first);
    c->OnProductsFetchFailed.Disconnect(ids->second);
    Log::Info("Fetch products succeeded");
    done.TrySetResult(true);
  });
  ids->second = c->OnProductsFetchFailed.Connect([c, ids, done](const std::string& reason) mutable {
    c->OnProductsFetched.Disconnect(ids->first);
    c->OnProductsFetchFailed.Disconnect(ids->second);
    Log::Error("Fetch products failed: " + reason);
    done.TrySetResult(false);
  });
  c->FetchProducts(list);
  co_return co_await done;
}

void StoreIapController::SetupPlatformExtensions(const std::optional<std::string>& accountId,
                                                 const std::optional<std::string>& profileId) {
  // Only Google Play binds an account; the obfuscated ids are digests, never the ids.
  if (!storeController_->HasGooglePlayExtension()) return;
  if (accountId && !accountId->empty()) Info("obfuscated account id " + GetMD5HashValue(*accountId));
  if (profileId && !profileId->empty()) Info("obfuscated profile id " + GetMD5HashValue(*profileId));
}

void StoreIapController::SubscribePurchaseEvents() {
  // Makes a repeated call replace the subscriptions instead of doubling them.
  UnsubscribePurchaseEvents();
  sdk::StoreController* c = storeController_.get();
  // The order of this list is a contract: UnsubscribePurchaseEvents picks the ids by position and
  // expects six. An event added here needs its line there and a new count.
  purchaseSubscriptions_ = {
      c->OnPurchasePending.Connect([this](const PendingOrder& o) { OnPurchasePendingHandler(o); }),
      c->OnPurchaseFailed.Connect([this](const PendingOrder& o, sdk::PurchaseFailureReason r) { OnPurchaseFailedHandler(o, r); }),
      c->OnPurchaseDeferred.Connect([this](const PendingOrder& o) { OnPurchaseDeferredHandler(o); }),
      c->OnPurchaseConfirmed.Connect([this](const sdk::ConfirmationOutcome& o) { OnPurchaseConfirmedHandler(o); }),
      c->OnPurchasesFetched.Connect([this](const std::vector<PendingOrder>& o) { OnPurchasesFetchedHandler(o); }),
      c->OnPurchasesFetchFailed.Connect([this](const std::string& m) { OnPurchasesFetchFailedHandler(m); }),
  };
}

void StoreIapController::UnsubscribePurchaseEvents() {
  // Before the first subscription the list is empty, so the call does nothing.
  if (!storeController_ || purchaseSubscriptions_.size() != 6) return;
  sdk::StoreController* c = storeController_.get();
  c->OnPurchasePending.Disconnect(purchaseSubscriptions_[0]);
  c->OnPurchaseFailed.Disconnect(purchaseSubscriptions_[1]);
  c->OnPurchaseDeferred.Disconnect(purchaseSubscriptions_[2]);
  c->OnPurchaseConfirmed.Disconnect(purchaseSubscriptions_[3]);
  c->OnPurchasesFetched.Disconnect(purchaseSubscriptions_[4]);
  c->OnPurchasesFetchFailed.Disconnect(purchaseSubscriptions_[5]);
  purchaseSubscriptions_.clear();
}

const sdk::Product* StoreIapController::GetProduct(const std::string& productID) const {
  // Null before the first Initialize has created the store controller.
  return storeController_ ? storeController_->GetProductById(productID) : nullptr;
}

std::vector<sdk::Product> StoreIapController::GetAllProducts() const {
  return storeController_ ? storeController_->GetProducts() : std::vector<sdk::Product>{};
}

async::Task<BuyResult> StoreIapController::BuyAsync(const std::string& productID) {
  return async::Run(*this, [&] { return Buy(productID); });
}

// Takes the id by value: the coroutine outlives the call, and a reference could point to a string
// that is already gone.
async::Task<BuyResult> StoreIapController::Buy(std::string productID) {
  if (!storeController_) co_return BuyResult{PurchaseState::Failed, sdk::PurchaseFailureReason::Unknown};
  // One purchase at a time. The store's events complete whichever source is waiting and don't
  // compare product ids, so two waiting purchases could not be told apart.
  if (purchaseTaskSource_) {
    Info("既に購入処理中です。");
    co_return BuyResult{PurchaseState::Failed, sdk::PurchaseFailureReason::ExistingPurchasePending};
  }
  if (storeController_->HasAppleExtension() && !storeController_->CanMakePayments())
    co_return BuyResult{PurchaseState::PaymentRestricted, sdk::PurchaseFailureReason::Unknown};
  async::CompletionSource<BuyResult> source;
  // Stored before the purchase starts, since the answer comes through event handlers that look for
  // it here.
  purchaseTaskSource_ = source;
  storeController_->PurchaseProduct(productID);
  const BuyResult result = co_await source;
  // Only from here on is another BuyAsync accepted.
  purchaseTaskSource_.reset();
  co_return result;
}

// Ends the waiting BuyAsync with Pending, meaning paid but neither verified nor confirmed. The
// reason field has no meaning for that state and is filled with Unknown.
void StoreIapController::OnPurchasePendingHandler(const PendingOrder& order) {
  Info("支払い完了 : OnPurchasePending : productID : " + order.ProductId());
  if (purchaseTaskSource_) purchaseTaskSource_->TrySetResult(BuyResult{PurchaseState::Pending, sdk::PurchaseFailureReason::Unknown});
  // The order isn't queued and its transaction id isn't recorded, so the same order can still
  // enter the queue when it is delivered again.
  if (!processPurchase_) {
    Info("processPurchaseコールバックが未設定のためスキップ");
    return;
  }
  PurchasePendingProcess(&order);
}

void StoreIapController::OnPurchaseFailedHandler(const PendingOrder&, sdk::PurchaseFailureReason reason) {
  Error(fmt::format("購入失敗 : OnPurchaseFailed : {}", sdk::ReasonName(reason)));
  if (purchaseTaskSource_) purchaseTaskSource_->TrySetResult(BuyResult{PurchaseState::Failed, reason});
}

// Only answers the waiting purchase; nothing is queued, because a deferred order has not been paid
// yet.
void StoreIapController::OnPurchaseDeferredHandler(const PendingOrder&) {
  Info("遅延購入 : OnPurchaseDeferred");
  if (purchaseTaskSource_) purchaseTaskSource_->TrySetResult(BuyResult{PurchaseState::Deferred, sdk::PurchaseFailureReason::Unknown});
}

// Unfinished orders take the same way as new ones, though no BuyAsync is waiting for them.
void StoreIapController::OnPurchasesFetchedHandler(const std::vector<PendingOrder>& orders) {
  Info(fmt::format("購入フェッチ完了 : pending={}", orders.size()));
  for (const PendingOrder& order : orders) {
    Info("保留中注文発見 : " + order.ProductId() + " | transactionID: " + order.info.transactionId);
    PurchasePendingProcess(&order);
  }
}

void StoreIapController::OnPurchasesFetchFailedHandler(const std::string& message) { Error("購入フェッチ失敗 : " + message); }

void StoreIapController::PurchasePendingProcess(const PendingOrder* order) {
  if (order == nullptr) return;
  // The id is what recognises a repeated order, so an order without one is not accepted.
  if (order->info.transactionId.empty()) {
    Log::Warning("PendingOrder transactionId is null or empty.");
    return;
  }
  // Insert reports false for a known id, so an order delivered by both the pending event and the
  // fetch is queued once. The queue is checked either way, which also starts orders that were
  // waiting for a callback.
  if (transactionIdList_.insert(order->info.transactionId).second) pendingOrderQueue_.push_back(*order);
  CheckPendingOrderQueue();
}

// Starts the next order unless one is in work. With orders A and B, A is taken and the flag set,
// and the check for B returns with B still queued. When ReleaseQueue clears the flag, it calls
// back here and B starts. Without a callback the queue keeps its orders.
void StoreIapController::CheckPendingOrderQueue() {
  if (pendingOrderQueue_.empty()) return;
  if (!processPurchase_) {
    Info("processPurchaseコールバックが未設定のためスキップ");
    return;
  }
  if (isProcessingPurchase_) {
    Info(fmt::format("既に他の完了処理が実行中なので、完了処理は遅延させる | Queue.Count : {}", pendingOrderQueue_.size()));
    return;
  }
  // A copy, because pop_front destroys the queue's element.
  const PendingOrder order = pendingOrderQueue_.front();
  pendingOrderQueue_.pop_front();
  // Set before the callback runs, so an order that arrives during it waits in the queue.
  isProcessingPurchase_ = true;
  VerdictSource source;
  purchaseProcessTaskSource_ = source;
  // The game gets the order and the source first and can await the verdict; the receipt is sent
  // afterwards, so the verdict can't precede the callback.
  processPurchase_(order, source);

  const sdk::Product* found = GetProduct(order.ProductId());
  std::optional<Orvane::Network::ShopRestClient::Product> product;
  // An order whose product the store doesn't know is still sent, with a null product.
  if (found) product = Orvane::Network::ShopRestClient::Product{{found->definition.id}};
  std::optional<std::string> transactionId;
  // Only non-consumables carry the id from the receipt; for other types it stays empty.
  if (found && found->definition.type == sdk::ProductType::NonConsumable) transactionId = GetOriginalTransactionID(order);
  // The verdict belongs to this order's source only: a release in between may already
  // have started the next order.
  auto verdict = [this, source](bool result, int32_t error) {
    // Comparing the shared state tells whether the member still belongs to this order. If it does,
    // the verdict also releases the queue; if not, only this order's own source is completed and
    // the next order is left alone.
    if (purchaseProcessTaskSource_ && purchaseProcessTaskSource_->GetTask().StatePtr() == source.GetTask().StatePtr()) {
      SetPurchaseProcessTaskSource(result, error);
    } else {
      VerdictSource(source).TrySetResult(Verdict{result, error});
    }
  };
  platform::engine::Handle<StoreIapController> self(this);
  Orvane::Network::ShopRestClient::SendReceiptData(
      product ? &*product : nullptr, order.info.receipt, transactionId,
      [self, verdict] {
        if (self.Get()) verdict(true, 0);
      },
      [self, verdict](int32_t code) {
        if (!self.Get()) return;
        // The server has taken this receipt before, for example when the app ended before
        // confirming. It counts as success, so the game can go on to confirm the order.
        if (code == Orvane::Network::ShopRestClient::AlreadyAcceptedCode) {
          verdict(true, 0);
        } else {
          verdict(false, code);
        }
      },
      0);
}

std::optional<std::string> StoreIapController::GetOriginalTransactionID(const PendingOrder& order) const {
  const auto doc = nlohmann::json::parse(order.info.receipt, nullptr, false);
  // Text that is not JSON gives a discarded value and fails the first test. The key is tested
  // before it is read, because the const operator[] requires it to exist.
  if (!doc.is_object() || !doc.contains("TransactionID") || !doc["TransactionID"].is_string()) return std::nullopt;
  return doc["TransactionID"].get<std::string>();
}

void StoreIapController::SetPurchaseProcessTaskSource(bool result, int32_t error) {
  if (purchaseProcessTaskSource_) {
    VerdictSource source = *purchaseProcessTaskSource_;
    // Emptied before the source completes: a continuation may start the next order, whose source
    // must not be cleared by this one.
    purchaseProcessTaskSource_.reset();
    source.TrySetResult(Verdict{result, error});
  }
  // In manual mode the queue stays held after the verdict until EndProcessingPurchase_Manual is
  // called or a confirmation fails.
  if (!isManualEndProcessingPurchase_) ReleaseQueue();
}

void StoreIapController::ReleaseQueue() {
  isProcessingPurchase_ = false;
  CheckPendingOrderQueue();
}

// Only asks the store; the outcome arrives in OnPurchaseConfirmedHandler. A null order, or a call
// before the store controller exists, does nothing.
void StoreIapController::ConfirmPendingPurchase(const PendingOrder* pendingOrder) {
  if (pendingOrder == nullptr || !storeController_) return;
  storeController_->ConfirmPurchase(*pendingOrder);
}

// This and the manual form exclude each other through the mode flag, so a call meant for the other
// mode leaves the queue as it is.
void StoreIapController::EndProcessingPurchase() {
  if (!isManualEndProcessingPurchase_) ReleaseQueue();
}

void StoreIapController::EndProcessingPurchase_Manual() {
  if (isManualEndProcessingPurchase_) ReleaseQueue();
}

void StoreIapController::OnPurchaseConfirmedHandler(const sdk::ConfirmationOutcome& outcome) {
  if (outcome.confirmed) {
    Info("購入確認完了 : " + outcome.order.ProductId());
    // Runs before the queue is released, so the game finishes with this order before the next one
    // starts.
    if (onPurchaseConfirmed_) onPurchaseConfirmed_(outcome.order);
    if (!isManualEndProcessingPurchase_) ReleaseQueue();
    return;
  }
  Info(fmt::format("購入確認失敗 : {}", sdk::ReasonName(outcome.reason)));
  // A failed confirmation releases the queue even in manual mode, because the game's confirmed
  // callback, where it could end the processing, doesn't run.
  ReleaseQueue();
}

async::Task<bool> StoreIapController::RestoreAsync() {
  // Restoring needs an initialised Apple store; elsewhere the answer is false at once, without a
  // dialog.
  if (!storeController_ || state_ != StoreIapState::Initialized || !storeController_->HasAppleExtension()) {
    return async::Task<bool>::FromResult(false);
  }
  return async::Run(*this, [this] { return RestoreRun(); });
}

async::Task<bool> StoreIapController::RestoreRun() {
  {
    async::CompletionSource<std::pair<bool, std::string>> answer;
    storeController_->RestoreTransactions(
        [answer](bool ok, const std::string& error) mutable { answer.TrySetResult(std::pair{ok, error}); });
    // The pair is held in a local, so the error text stays valid while it is logged.
    const std::pair<bool, std::string> answered = co_await answer;
    const bool ok = answered.first;
    const std::string& error = answered.second;
    if (!ok) {
      if (!error.empty()) Error("リストア失敗 : " + error);
      Orvane::Network::NetworkDialogs().OpenDialog0(Orvane::ScriptLocalization::ErrorMessageList::PurchaseError_Title(),
                                                    Orvane::ScriptLocalization::ErrorMessageList::PurchaseRestoreError(),
                                                    nullptr);
      co_return false;
    }
    Info("リストア成功");
    co_return true;
  }
}

void StoreIapController::OnDestroy() {
  SingletonObjectBase::OnDestroy();
  // The purchase handlers hold a bare pointer to this controller, so they must be disconnected
  // before it is gone.
  UnsubscribePurchaseEvents();
}

}  // namespace com::belvo
