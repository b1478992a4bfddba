/*
 * Simulates a store whose pending orders live in a JSON file until they are confirmed. Calls on a
 * controller read the script on the calling thread, hand a job to the controller's own worker, and
 * the job posts its result back to the world's queue, where the events are raised. An approved
 * purchase is written to the file before it is announced as pending, and ConfirmPurchase removes
 * it again. FetchPurchases returns what is still there, also after a restart.
 */
#include "platform/sdk/StorePurchasing.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/World.h"
#include "platform/savefile/SaveFile.h"

namespace platform::sdk {
namespace {

using nlohmann::json;

// Settings of the simulation shared by all controllers. It has no lock: the controller methods
// copy what they need from it before they hand a job to the worker.
struct Process {
  StoreScript script;
  PurchasePrompt prompt;
  bool coreInitialized = false;
  std::string environment;
};
Process& State() {
  static Process p;
  return p;
}
// Replaces the whole state at once but leaves the order file alone, so unconfirmed orders survive
// a process reset.
const bool kResetRegistered = engine::ProcessState::Register("sdk.store", [] { State() = Process{}; });

// Orders of every controller go through one file.
std::mutex& FileMutex() {
  static std::mutex m;
  return m;
}

// HMAC-SHA256 of text as lowercase hex: 32 digest bytes become 64 characters.
std::string Hmac(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), digest, &length);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::string NewTransactionId() {
  static std::mutex m;
  // The generator is shared by the workers of all controllers, and drawing from it changes its
  // state.
  std::lock_guard lock(m);
  static std::mt19937_64 rng(std::random_device{}());
  return fmt::format("SIM.{:016x}", rng());
}

// The caller holds FileMutex. A missing file simply means no orders; one that cannot be parsed or
// lacks the "orders" array is logged and treated as empty.
json ReadOrders() {
  std::error_code ec;
  if (!std::filesystem::exists(OrderFilePath(), ec)) return json::array();
  const auto bytes = savefile::ReadWholeFile(OrderFilePath());
  json doc = json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!doc.is_object() || !doc.contains("orders") || !doc["orders"].is_array()) {
    engine::Log::Error("store stand-in: its order file is unreadable; no order is pending");
    return json::array();
  }
  return doc["orders"];
}

// The caller holds FileMutex from the matching ReadOrders on, since this replaces the whole list.
// A failure to create the folder throws, which ends the job before it announces anything.
void WriteOrders(const json& orders) {
  const std::string text = json{{"orders", orders}}.dump();
  std::filesystem::create_directories(OrderFilePath().parent_path());
  savefile::WriteFileThroughTemporary(OrderFilePath(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Rebuilds an order from its row in the file; fields missing from the row become empty strings.
Order OrderOf(const json& row) {
  Order order;
  order.cart.push_back({row.value("pid", std::string())});
  order.info.transactionId = row.value("tid", std::string());
  order.info.receipt = row.value("receipt", std::string());
  return order;
}

json LoadCatalogue() {
  const auto path = config::PackagedDataDir() / "store" / "catalogue.json";
  std::ifstream in(path);
  json doc = json::parse(in, nullptr, false);
  // A file that could not be opened ends up here too, because parsing the failed stream gives a
  // discarded value. FetchProducts catches the exception and passes its text on as the reason.
  if (!doc.is_object() || !doc.contains("products") || !doc["products"].is_array())
    throw std::runtime_error("the store catalogue " + path.string() + " is unreadable");
  return doc["products"];
}

}  // namespace

const char* ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::ValidationFailure: return "ValidationFailure";
    case PurchaseFailureReason::StoreNotConnected: return "StoreNotConnected";
    case PurchaseFailureReason::PurchaseMissing: return "PurchaseMissing";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  // Reached only by a value that is not one of the enumerators.
  return "Unknown";
}

// Inverse of ReasonName, found by trying each value from 0 up to Unknown. This relies on Unknown
// staying the highest enumerator: one added after it would not be found. The match is exact,
// including case.
std::optional<PurchaseFailureReason> ReasonOfName(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(PurchaseFailureReason::Unknown); ++i) {
    const auto reason = static_cast<PurchaseFailureReason>(i);
    if (name == ReasonName(reason)) return reason;
  }
  return std::nullopt;
}

bool StoreServices::IsInitialized() { return State().coreInitialized; }
void StoreServices::Initialize(const std::string& environmentName) {
  // Thrown before anything is stored, so a failed start leaves the initialized flag and the
  // environment name as they were.
  if (State().script.coreFails) throw std::runtime_error("the service core did not start");
  State().coreInitialized = true;
  State().environment = environmentName;
}
std::string StoreServices::EnvironmentName() { return State().environment; }

StoreScript& Script() { return State().script; }
void SetPurchasePrompt(PurchasePrompt prompt) { State().prompt = std::move(prompt); }

std::filesystem::path OrderFilePath() { return engine::Application::PersistentDataPath() / "store_orders.json"; }

// Builds a receipt of nested JSON: the inner text is signed, then text and signature are packed
// into a payload, which is itself stored as a string. A check has to compute the HMAC over the
// "json" string exactly as it stands, because parsing and dumping it again could change the bytes.
std::string MakeReceipt(const std::string& productId, const std::string& transactionId) {
  std::string key = config::Settings::Instance().GetString("secrets.receipt_key");
  if (key.empty()) key = kDevelopmentReceiptKey;
  const std::string text = json{{"productId", productId}, {"orderId", transactionId}}.dump();
  const json payload = {{"json", text}, {"signature", Hmac(key, text)}};
  return json{{"Store", "SimulatedStore"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

// The worker and what its jobs hand back. The owner pointer is touched on the main
// thread only: posted notifications of a destroyed controller are dropped.
struct StoreController::Shared {
  StoreController* owner = nullptr;
  // The world of the main thread that made the controller; its queue takes posts from
  // any thread.
  engine::World* world = nullptr;
  // Guards jobs and stop, which the main thread and the worker share.
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stop = false;
  std::thread thread;
};

StoreController::StoreController() : shared_(std::make_shared<Shared>()) {
  shared_->owner = this;
  shared_->world = &engine::World::Current();
  // A plain pointer is enough, because the destructor joins the thread before the controller gives
  // up its share.
  Shared* s = shared_.get();
  shared_->thread = std::thread([s] {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(s->mutex);
        s->wake.wait(lock, [s] { return s->stop || !s->jobs.empty(); });
        // Ends only when the queue is empty, so jobs queued before the stop still run: an approved
        // purchase reaches the file even while the controller is being destroyed.
        if (s->jobs.empty()) return;
        job = std::move(s->jobs.front());
        s->jobs.pop_front();
      }
      // An exception leaving the thread function would terminate the process; here it costs just
      // the one job, and the worker goes on with the next.
      try {
        job();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("store stand-in: ") + e.what());
      }
    }
  });
}

StoreController::~StoreController() {
  // Cleared first, so that notifications posted by the remaining jobs find no owner and are
  // dropped. Those jobs may still use the controller itself, since the join below waits for them.
  shared_->owner = nullptr;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
  }
  shared_->wake.notify_all();
  shared_->thread.join();
}

void StoreController::Work(std::function<void()> job) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back(std::move(job));
  }
  shared_->wake.notify_one();
}

// Brings a result from the worker to the main thread. The weak pointer and the owner check cover a
// controller that was destroyed before the world ran its queue; notify is then not called.
void StoreController::Post(std::function<void(StoreController&)> notify) {
  std::weak_ptr<Shared> weak = shared_;
  shared_->world->Post([weak, notify = std::move(notify)] {
    auto s = weak.lock();
    if (s && s->owner) notify(*s->owner);
  });
}

void StoreController::Connect() {
  const StoreScript::Connect how = Script().connect;
  // Only Late uses connectFrames, and at least one frame is taken: 0 becomes 1.
  const int frames = how == StoreScript::Connect::Late ? std::max(1, Script().connectFrames) : 1;
  // Each hop through the dispatcher is one frame.
  auto hop = std::make_shared<std::function<void(StoreController&, int)>>();
  // The hop holds itself weakly; the queued posts keep it alive until the last one runs.
  *hop = [weak = std::weak_ptr(hop), how](StoreController& c, int left) {
    // With left at 3 this posts itself with 2 and then 1, and the last run raises the event, on
    // the third frame.
    if (left > 1) {
      c.Post([self = weak.lock(), left](StoreController& again) { (*self)(again, left - 1); });
      return;
    }
    if (how == StoreScript::Connect::Disconnected) {
      c.OnStoreDisconnected.Emit("the store is unavailable");
    } else {
      c.OnStoreConnected.Emit();
    }
  };
  // No job is queued, so neither connection event is raised.
  if (how == StoreScript::Connect::Never) return;
  Work([this, hop, frames] { Post([hop, frames](StoreController& c) { (*hop)(c, frames); }); });
}

void StoreController::FetchProducts(const std::vector<ProductDefinition>& definitions) {
  // Read here and not in the job, because the script belongs to the main thread.
  const bool fails = Script().fetchProductsFails;
  Work([this, definitions, fails] {
    if (fails) {
      Post([](StoreController& c) { c.OnProductsFetchFailed.Emit("ProductsUnavailable"); });
      return;
    }
    json catalogue;
    try {
      catalogue = LoadCatalogue();
    } catch (const std::exception& e) {
      const std::string reason = e.what();
      Post([reason](StoreController& c) { c.OnProductsFetchFailed.Emit(reason); });
      return;
    }
    std::vector<Product> found;
    for (const ProductDefinition& d : definitions) {
      for (const json& row : catalogue) {
        // The first row with the id wins. A definition without a row is left out of the result and
        // is not reported as a failure.
        if (row.value("id", std::string()) != d.id) continue;
        Product p;
        p.definition = d;
        p.metadata.localizedTitle = row.value("title", std::string());
        p.metadata.localizedPriceString = row.value("price", std::string());
        p.metadata.localizedPrice = row.value("priceValue", 0.0);
        p.metadata.isoCurrencyCode = row.value("currency", std::string());
        found.push_back(std::move(p));
        break;
      }
    }
    // The merge happens on the main thread, which is why products_ needs no lock. A product
    // fetched again is overwritten in place, so repeated fetches do not create duplicates.
    Post([found](StoreController& c) {
      for (const Product& p : found) {
        bool known = false;
        for (Product& held : c.products_)
          if (held.definition.id == p.definition.id) held = p, known = true;
        if (!known) c.products_.push_back(p);
      }
      c.OnProductsFetched.Emit(found);
    });
  });
}

void StoreController::FetchPurchases() {
  const bool fails = Script().fetchPurchasesFails;
  Work([this, fails] {
    if (fails) {
      Post([](StoreController& c) { c.OnPurchasesFetchFailed.Emit("the store did not answer"); });
      return;
    }
    std::vector<Order> orders;
    {
      std::lock_guard lock(FileMutex());
      // Orders are unconfirmed for as long as they have a row, so the same order comes back on
      // each fetch until ConfirmPurchase removes it.
      for (const json& row : ReadOrders()) orders.push_back(OrderOf(row));
    }
    Post([orders](StoreController& c) { c.OnPurchasesFetched.Emit(orders); });
  });
}

// Takes the outcome from the first source that has one: the next scripted purchase, then the
// prompt, then the setting. The product must have been fetched before; an unknown one fails
// without using up a scripted outcome.
void StoreController::PurchaseProduct(const std::string& productId) {
  Order asked;
  asked.cart.push_back({productId});
  const Product* product = GetProductById(productId);
  if (product == nullptr) {
    Work([this, asked] {
      Post([asked](StoreController& c) { c.OnPurchaseFailed.Emit(asked, PurchaseFailureReason::ProductUnavailable); });
    });
    return;
  }
  std::string outcome;
  if (!Script().purchases.empty()) {
    outcome = Script().purchases.front();
    Script().purchases.pop_front();
  } else if (State().prompt) {
    // The window asks the player; the answer comes back on the main thread.
    std::weak_ptr<Shared> weak = shared_;
    State().prompt(*product, [weak, productId](bool pay) {
      auto s = weak.lock();
      // The controller may be gone by the time the player answers; the answer is then dropped and
      // nothing is bought.
      if (!s || !s->owner) return;
      // Put at the front and taken by the call below, so this answer is used ahead of other
      // scripted ones and the player is not asked twice.
      Script().purchases.push_front(pay ? "approve" : "cancel");
      s->owner->PurchaseProduct(productId);
    });
    return;
  } else {
    outcome = config::Settings::Instance().GetString("sdk.store.outcome", "approve");
  }
  Work([this, asked, outcome, productId] {
    if (outcome == "approve") {
      Order order = asked;
      order.info.transactionId = NewTransactionId();
      order.info.receipt = MakeReceipt(productId, order.info.transactionId);
      {
        // The payment is taken once the order is on the disk.
        std::lock_guard lock(FileMutex());
        // Read and written back under one lock, or an order added by another controller in between
        // would be lost.
        json orders = ReadOrders();
        orders.push_back({{"tid", order.info.transactionId}, {"pid", productId}, {"receipt", order.info.receipt}});
        WriteOrders(orders);
      }
      Post([order](StoreController& c) { c.OnPurchasePending.Emit(order); });
    } else if (outcome == "defer") {
      Post([asked](StoreController& c) { c.OnPurchaseDeferred.Emit(asked); });
    } else {
      PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
      if (outcome == "cancel") reason = PurchaseFailureReason::UserCancelled;
      if (outcome == "decline") reason = PurchaseFailureReason::PaymentDeclined;
      // "fail:PaymentDeclined" gives the name after the five characters of the prefix; a name that
      // ReasonOfName does not know, like any other unrecognised outcome, ends as Unknown.
      if (outcome.rfind("fail:", 0) == 0) reason = ReasonOfName(outcome.substr(5)).value_or(PurchaseFailureReason::Unknown);
      Post([asked, reason](StoreController& c) { c.OnPurchaseFailed.Emit(asked, reason); });
    }
  });
}

// Settles an order by removing its row from the file. Confirming the same transaction a second
// time finds no row and answers PurchaseMissing. A scripted failure leaves the file untouched, so
// the order stays pending and can be confirmed later.
void StoreController::ConfirmPurchase(const Order& order) {
  const bool fails = Script().confirmFails;
  Work([this, order, fails] {
    ConfirmationOutcome outcome;
    outcome.order = order;
    if (fails) {
      outcome.reason = PurchaseFailureReason::Unknown;
    } else {
      std::lock_guard lock(FileMutex());
      json orders = ReadOrders();
      json kept = json::array();
      bool found = false;
      for (const json& row : orders) {
        if (row.value("tid", std::string()) == order.info.transactionId) {
          found = true;
        } else {
          kept.push_back(row);
        }
      }
      if (found) WriteOrders(kept);
      outcome.confirmed = found;
      // A confirmed order carries Unknown as well, so readers have to look at confirmed before the
      // reason.
      outcome.reason = found ? PurchaseFailureReason::Unknown : PurchaseFailureReason::PurchaseMissing;
    }
    Post([outcome](StoreController& c) { c.OnPurchaseConfirmed.Emit(outcome); });
  });
}

// The pointer leads into products_, and a later fetch that adds a product can move the elements,
// so it should not be kept. Null means the product has not been fetched.
const Product* StoreController::GetProductById(const std::string& productId) const {
  for (const Product& p : products_)
    if (p.definition.id == productId) return &p;
  return nullptr;
}

std::vector<Product> StoreController::GetProducts() const { return products_; }

void StoreController::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
  Work([this, done] {
    // The refusal takes the same way back as other answers, so done runs on a later turn of the
    // world's queue and not inside this call.
    Post([done](StoreController&) {
      if (done) done(false, "restoring needs the Apple store");
    });
  });
}

}  // namespace platform::sdk
