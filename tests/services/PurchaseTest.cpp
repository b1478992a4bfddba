// The purchase road against the loopback server: the store stand-in, the client's order
// queue, the purchase manager's verdicts and dialogs, and the ledger that keeps every
// paid order granted exactly once across restarts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gameserver/ShopArea.h"
#include "net/NetFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/savefile/SaveFile.h"
#include "platform/sdk/StorePurchasing.h"
#include "services/PurchaseManager.h"
#include "services/StoreIapController.h"
#include "store/DataStore.h"
#include "store/PurchaseLedger.h"
#include "terms/ScriptLocalization.h"

namespace {

using gameserver::Fault;
using gameserver::LoopbackServer;
using Orvane::PurchaseManager;
using Orvane::ShopItemType;
using com::belvo::StoreIapController;
using com::belvo::StoreIapInitializeFailed;
using com::belvo::StoreIapState;
namespace sdk = platform::sdk;
namespace DS = Orvane::Data::DataStore;
namespace Terms = Orvane::ScriptLocalization::ErrorMessageList;
using Ledger = Orvane::Data::PurchaseLedger;

class PurchaseTest : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    platform::config::Settings::Instance().Set("secrets.receipt_key", LoopbackServer::kReceiptKey);
    Orvane::Network::Api::jwt = Server().IssueLoginToken(gameserver::Area::Game, "player-7");
    Start();
  }

  // A new app run on the same folder: fresh objects, nothing in memory.
  void Start() {
    if (root) platform::engine::Destroy(root);
    if (StoreIapController* old = StoreIapController::Instance()) platform::engine::Destroy(&old->GetGameObject());
    Step(0);
    root = platform::engine::GameObject::Create("Root");
    purchase = root->AddComponent<PurchaseManager>();
    purchase->SetIsManualEndProcessingPurchase(true);
    // The shop screen's handler: the grant is saved, the queue waits for Release().
    purchase->onPurchase = [this](ShopItemType type, const sdk::Product& product) {
      granted.push_back({type, product.definition.id});
      DS::SaveData(DS::SaveFileKind::UserData, "grants", DS::LoadData(DS::SaveFileKind::UserData, "grants", 0) + 1);
      DS::Sync();
    };
    granted.clear();
  }
  void Initialize() {
    auto done = purchase->Initialize();
    ASSERT_TRUE(PumpUntil([&] { return done.IsCompleted(); }));
    PumpFrames(5);
  }
  void PumpFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Step(0);
      platform::http::HttpService::Get().Wait(std::chrono::milliseconds(2));
    }
  }
  StoreIapController& Iap() { return *purchase->IapController(); }
  bool Idle() { return !Iap().IsProcessingPurchase() && Iap().QueueCount() == 0; }
  // Frames until the road comes to rest (the grant made, or nothing left to do).
  void Settle(size_t grants) {
    PumpUntil([&] { return granted.size() >= grants && purchase->ValidatedTransactionIds().empty(); });
    PumpFrames(10);
  }
  void Release() {
    purchase->EndProcessingPurchase_Manual();
    PumpFrames(2);
  }
  static size_t HeldOrders() {
    if (!std::filesystem::exists(sdk::OrderFilePath())) return 0;
    const auto bytes = platform::savefile::ReadWholeFile(sdk::OrderFilePath());
    return nlohmann::json::parse(bytes.begin(), bytes.end())["orders"].size();
  }
  static int SavedGrants() {
    DS::ClearCache();
    return DS::LoadData(DS::SaveFileKind::UserData, "grants", 0);
  }
  void Fail(int code, int count = 4) {
    Fault f;
    f.path = "/prod/users/receipt";
    f.status = 400;
    f.body = nlohmann::json{{"errCode", code}}.dump();
    f.count = count;
    Server().Faults().Add(f);
  }

  platform::engine::GameObject* root = nullptr;
  PurchaseManager* purchase = nullptr;
  std::vector<std::pair<ShopItemType, std::string>> granted;
};

TEST_F(PurchaseTest, ThePaidOrderIsCheckedConfirmedAndGrantedOnce) {
  Initialize();
  ASSERT_EQ(Iap().State(), StoreIapState::Initialized);
  ASSERT_NE(purchase->GetProduct(ShopItemType::ShopGem600), nullptr);
  EXPECT_EQ(purchase->GetProduct(ShopItemType::ShopGem600)->metadata.localizedPriceString, "$1.99");

  purchase->Buy(ShopItemType::GourmetClub_Discount);
  Settle(1);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].first, ShopItemType::GourmetClub_Discount);
  EXPECT_EQ(granted[0].second, "vantrel.gourmetclub.discount");
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 1);
  EXPECT_EQ(HeldOrders(), 0u);
  EXPECT_EQ(SavedGrants(), 1);
  const auto ledger = Ledger::Load();
  ASSERT_EQ(ledger.size(), 1u);
  EXPECT_TRUE(ledger[0].granted);
  EXPECT_FALSE(dialogs->coverActive);
  // The queue stays held until the shop screen releases it.
  EXPECT_TRUE(Iap().IsProcessingPurchase());
  Release();
  EXPECT_TRUE(Idle());

  // A restart finds nothing to grant again.
  Start();
  Initialize();
  PumpFrames(10);
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(SavedGrants(), 1);
}

TEST_F(PurchaseTest, EachOutcomeOfTheStoreHasItsDialogAndHidesTheCover) {
  Initialize();
  struct Case {
    std::string outcome;
    std::string title;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"cancel", Terms::PurchaseError_Title(), Terms::PurchaseCancel()},
      {"decline", Terms::PurchaseError_Title(), Terms::PurchasePaidError()},
      {"fail:ProductUnavailable", Terms::PurchaseError_Title(), Terms::PurchaseTaboo()},
      {"fail:DuplicateTransaction", Terms::PurchaseError_Title(), Terms::PurchaseAlreadyComplete()},
      {"fail:Unknown", Terms::PurchaseError_Title(), Terms::PurchaseFailure()},
      {"fail:StoreNotConnected", Terms::PurchaseError_Title(), Terms::UnknownError()},
      {"defer", Terms::PurchaseWait(), Terms::PurchaseWaitComplete()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    dialogs->opened.clear();
    sdk::Script().purchases = {c.outcome};
    purchase->Buy(ShopItemType::ShopGem600);
    ASSERT_TRUE(PumpUntil([&] { return purchase->LastBuy().IsCompleted(); }));
    ASSERT_EQ(dialogs->opened.size(), 1u);
    EXPECT_EQ(dialogs->opened[0].title, c.title);
    EXPECT_EQ(dialogs->opened[0].body, c.body);
    EXPECT_FALSE(dialogs->coverActive);
    EXPECT_FALSE(dialogs->manual);
  }
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(HeldOrders(), 0u);
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 0);
}

TEST_F(PurchaseTest, AVerdictKeepsTheOrderPendingOrConfirmsItWithoutAGrant) {
  Initialize();
  // 21005: a server error: shown, the order stays with the store for the next run.
  Fail(21005);
  purchase->Buy(ShopItemType::ShopGem600);
  ASSERT_TRUE(PumpUntil([&] { return !dialogs->opened.empty(); }));
  PumpFrames(10);
  EXPECT_EQ(dialogs->opened.back().body, Terms::PurchaseReceiptServerError());
  EXPECT_EQ(HeldOrders(), 1u);
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(granted.empty());

  // 21002: the receipt is refused: confirmed so it leaves the store, never granted.
  Server().Faults().Clear();
  Fail(21002);
  dialogs->opened.clear();
  purchase->Buy(ShopItemType::ShopGem2880);
  ASSERT_TRUE(PumpUntil([&] { return !dialogs->opened.empty(); }));
  PumpUntil([&] { return HeldOrders() == 1; });
  PumpFrames(10);
  EXPECT_EQ(dialogs->opened.back().title, Terms::PurchaseError_Title());
  EXPECT_EQ(dialogs->opened.back().body, Terms::PurchaseReceiptError());
  EXPECT_EQ(HeldOrders(), 1u);  // only the first one is left
  EXPECT_TRUE(granted.empty());
  EXPECT_TRUE(Ledger::Load().empty());

  // The next run sends the kept order again and grants it.
  Server().Faults().Clear();
  Start();
  Initialize();
  Settle(1);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].first, ShopItemType::ShopGem600);
  EXPECT_EQ(HeldOrders(), 0u);
}

TEST_F(PurchaseTest, AReceiptTheServerAcceptedBeforeIsGrantedOnce) {
  Initialize();
  // The store took the payment and the server accepted the receipt; the app stopped
  // before anything else. The store offers the order again: 40025 counts as accepted.
  sdk::Script().confirmFails = true;
  purchase->Buy(ShopItemType::ShopGem600);
  Settle(0);
  PumpUntil([&] { return gameserver::AcceptedReceipts(Server()) == 1 && Idle(); });
  EXPECT_EQ(HeldOrders(), 1u);
  EXPECT_TRUE(granted.empty());
  sdk::Script().confirmFails = false;

  // The ledger grants it at start; the store's copy then draws 40025 and is only
  // confirmed.
  Server().Log().Clear();
  Start();
  Initialize();
  Settle(1);
  ASSERT_EQ(granted.size(), 1u);
  Release();
  PumpUntil([&] { return HeldOrders() == 0 && Idle(); });
  PumpFrames(5);
  EXPECT_EQ(granted.size(), 1u);
  EXPECT_EQ(Server().Log().ForPath("/prod/users/receipt").size(), 1u);  // answered 40025, not resent
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 1);
  EXPECT_EQ(HeldOrders(), 0u);
}

TEST_F(PurchaseTest, AStopAroundTheGrantNeitherLosesNorRepeatsIt) {
  // Confirmed by the store, accepted in the ledger, not yet granted: granted at start.
  Ledger::Accept("SIM.kept", "vantrel.gem6720");
  // Granted and marked, but the store still holds the order: confirmed, not granted.
  Ledger::Accept("SIM.done", "vantrel.gem2880");
  Ledger::StageGranted("SIM.done");
  DS::Sync();
  {
    const std::string text = nlohmann::json{{"orders", nlohmann::json::array({{{"tid", "SIM.done"},
                                                                              {"pid", "vantrel.gem2880"},
                                                                              {"receipt", sdk::MakeReceipt("vantrel.gem2880", "SIM.done")}}})}}
                                 .dump();
    platform::savefile::WriteFileThroughTemporary(sdk::OrderFilePath(),
                                                  std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
  Start();
  Initialize();
  Settle(1);
  Release();
  PumpUntil([&] { return HeldOrders() == 0 && Idle(); });
  PumpFrames(5);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].first, ShopItemType::ShopGem6720);
  EXPECT_EQ(HeldOrders(), 0u);
  for (const auto& e : Ledger::Load()) EXPECT_TRUE(e.granted) << e.transactionId;

  // A grant whose save never came is not marked: the next start grants it.
  purchase->onPurchase = [this](ShopItemType type, const sdk::Product& p) { granted.push_back({type, p.definition.id}); };
  Release();
  purchase->Buy(ShopItemType::ShopGem600);
  PumpUntil([&] { return granted.size() == 2; });
  PumpFrames(5);
  EXPECT_FALSE(Ledger::IsGrantStaged());
  Start();
  Initialize();
  Settle(1);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].first, ShopItemType::ShopGem600);
}

TEST_F(PurchaseTest, TwoOrdersAreProcessedOneAfterTheOther) {
  Initialize();
  purchase->Buy(ShopItemType::ShopGem600);
  Settle(1);
  ASSERT_EQ(granted.size(), 1u);
  // A second payment while the first waits for its release is queued behind it.
  purchase->Buy(ShopItemType::ShopGem2880);
  PumpUntil([&] { return Iap().QueueCount() == 1; });
  PumpFrames(10);
  EXPECT_EQ(granted.size(), 1u);
  EXPECT_TRUE(Logged("Queue.Count : 1"));
  // Automatic release does nothing in manual mode.
  Iap().EndProcessingPurchase();
  PumpFrames(5);
  EXPECT_EQ(Iap().QueueCount(), 1u);
  Release();
  Settle(2);
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[1].first, ShopItemType::ShopGem2880);
}

TEST_F(PurchaseTest, InAutomaticModeTheManualReleaseDoesNothing) {
  purchase->SetIsManualEndProcessingPurchase(false);
  Initialize();
  Iap().HoldQueue();
  purchase->EndProcessingPurchase_Manual();
  EXPECT_TRUE(Iap().IsProcessingPurchase());
  Iap().EndProcessingPurchase();
  EXPECT_FALSE(Iap().IsProcessingPurchase());
  // The road releases itself after the confirmation.
  purchase->Buy(ShopItemType::ShopGem600);
  Settle(1);
  EXPECT_EQ(granted.size(), 1u);
  EXPECT_TRUE(Idle());
}

TEST_F(PurchaseTest, AnOrderSeenTwiceIsQueuedOnceAndOneWithoutAProductIsLeft) {
  // Two orders the store held from an earlier run: one for a product outside the
  // table, and one reported by the fetch while also arriving as a new payment.
  const std::string receipt = sdk::MakeReceipt("vantrel.gem2880", "SIM.twice");
  const std::string text = nlohmann::json{{"orders", nlohmann::json::array({
                                                         {{"tid", "SIM.other"}, {"pid", "another.product"}, {"receipt", "{}"}},
                                                         {{"tid", "SIM.twice"}, {"pid", "vantrel.gem2880"}, {"receipt", receipt}},
                                                     })}}
                               .dump();
  platform::savefile::WriteFileThroughTemporary(sdk::OrderFilePath(),
                                                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  Initialize();
  Iap().Controller()->FetchPurchases();
  Settle(1);
  Release();
  PumpFrames(10);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0].first, ShopItemType::ShopGem2880);
  EXPECT_EQ(gameserver::AcceptedReceipts(Server()), 1);
  // The unknown product's order is neither checked nor confirmed.
  EXPECT_EQ(HeldOrders(), 1u);
  EXPECT_TRUE(Logged("PendingOrderにProductが存在しません"));
}

TEST_F(PurchaseTest, InitializationFailsCleanlyAndStartsOverAfterwards) {
  // A store that never answers: the real-time limit, then a fresh start.
  sdk::Script().connect = sdk::StoreScript::Connect::Never;
  {
    auto task = Iap().InitializeAsync({{"pipercourt.gem600", sdk::ProductType::Consumable}}, nullptr, nullptr, 0.2);
    // A second call while one runs.
    auto second = Iap().InitializeAsync({}, nullptr, nullptr, 0.2);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().second, StoreIapInitializeFailed::IsProcessing);
    // Paused game time does not hold the limit back: it counts real time.
    platform::engine::Time::SetTimeScale(0);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 30));
    platform::engine::Time::SetTimeScale(1);
    EXPECT_EQ(task.Result(), (com::belvo::InitializeResult{false, StoreIapInitializeFailed::StoreConnectTimeout}));
    EXPECT_EQ(Iap().State(), StoreIapState::UnInitialized);
  }
  struct Case {
    std::function<void()> script;
    StoreIapInitializeFailed reason;
  };
  const std::vector<Case> cases = {
      {[] { sdk::Script() = {}; sdk::Script().connect = sdk::StoreScript::Connect::Disconnected; },
       StoreIapInitializeFailed::StoreConnectFailed},
      {[] { sdk::Script() = {}; sdk::Script().fetchProductsFails = true; }, StoreIapInitializeFailed::FailedFetchProduct},
      {[] { sdk::Script() = {}; sdk::Script().connect = sdk::StoreScript::Connect::Late; sdk::Script().connectFrames = 5; },
       StoreIapInitializeFailed::None},
  };
  for (const Case& c : cases) {
    c.script();
    auto task = Iap().InitializeAsync({{"pipercourt.gem600", sdk::ProductType::Consumable}}, nullptr, nullptr, 30);
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result().second, c.reason);
    EXPECT_EQ(Iap().State(), c.reason == StoreIapInitializeFailed::None ? StoreIapState::Initialized : StoreIapState::UnInitialized);
  }
  // Initialised: a second call fetches the products again, and only that.
  auto again = Iap().InitializeAsync({{"vantrel.gem2880", sdk::ProductType::Consumable}}, nullptr, nullptr, 30);
  ASSERT_TRUE(PumpUntil([&] { return again.IsCompleted(); }));
  EXPECT_TRUE(again.Result().first);
  EXPECT_NE(Iap().GetProduct("vantrel.gem2880"), nullptr);
  EXPECT_EQ(Iap().GetAllProducts().size(), 2u);
}

TEST_F(PurchaseTest, ADeclinedRetryEndsTheVerdictAndTheQueueMovesOn) {
  Initialize();
  Fault dropped;
  dropped.path = "/prod/users/receipt";
  dropped.drop = true;
  dropped.count = 1;
  Server().Faults().Add(dropped);
  platform::engine::Application::SetInternetReachable(false);
  purchase->Buy(ShopItemType::ShopGem600);
  ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(dialogs->pendingRetry); }));
  platform::engine::Application::SetInternetReachable(true);
  std::exchange(dialogs->pendingRetry, nullptr)(1);
  PumpFrames(10);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(HeldOrders(), 1u);
  EXPECT_EQ(dialogs->opened.back().body, Terms::PurchaseReceiptServerError());
  EXPECT_TRUE(granted.empty());
}

TEST(PurchaseTableTest, EveryTypeHasItsStoreProduct) {
  const auto& table = PurchaseManager::PurchaseItemDataList();
  ASSERT_EQ(table.size(), 43u);
  for (int i = 0; i < 43; ++i) EXPECT_EQ(static_cast<int>(table[i].first), i + 1);
  EXPECT_EQ(PurchaseManager::Find(ShopItemType::ShopGem600)->Id(), "pipercourt.gem600");
  EXPECT_EQ(PurchaseManager::Find(ShopItemType::GachaBoostPack1)->Id(), "zedazizida.gachaboostpack1");
  EXPECT_EQ(PurchaseManager::Find(ShopItemType::LabItemPack)->Id(), "vantrel.kitchenitempack");
  EXPECT_EQ(PurchaseManager::Find(ShopItemType::GourmetClub_Discount)->FormerItemType(), ShopItemType::GourmetClub);
  EXPECT_EQ(PurchaseManager::Find(ShopItemType::None), nullptr);
  EXPECT_EQ(com::belvo::StoreIapController::GetMD5HashValue("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
