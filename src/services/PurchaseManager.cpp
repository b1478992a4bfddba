/*
 * Takes a purchase from the shop's request to its grant, in steps that survive a stop of the app.
 * Buying only starts the store's flow; a paid order comes back through a callback and waits for
 * the server's verdict. An accepted order is written to the ledger, its id is remembered in
 * validatedTransactionIds, and only then is the store asked to confirm it. The confirmation uses
 * up that id and runs the purchase handler with the ledger's granted mark staged. Initialization
 * ends by granting ledger orders that were accepted but never granted, so the handler should be
 * set before then.
 */
#include "services/PurchaseManager.h"

#include <fmt/format.h>

#include "net/NetworkDialogs.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "store/PurchaseLedger.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {
namespace {

namespace sdk = platform::sdk;
namespace async = platform::async;
namespace Terms = ScriptLocalization::ErrorMessageList;
using com::belvo::PurchaseState;
using com::belvo::StoreIapController;
using platform::engine::Log;

void Dialog(const std::string& title, const std::string& body) {
  Network::NetworkDialogs().OpenDialog0(title, body, nullptr);
}

// Kept out of the coroutines: a handler inside one trips a compiler of ours.
bool RecordAccepted(const std::string& transactionId, const std::string& productId) {
  // A std::exception becomes false, which tells ProcessRun to leave the order unconfirmed. The
  // paid order then remains with the store instead of being confirmed without a record.
  try {
    Data::PurchaseLedger::Accept(transactionId, productId);
    return true;
  } catch (const std::exception& e) {
    Log::Error(fmt::format("the accepted order {} could not be recorded and stays with the store: {}", transactionId,
                           e.what()));
    return false;
  }
}

}  // namespace

const std::vector<std::pair<ShopItemType, PurchaseData>>& PurchaseManager::PurchaseItemDataList() {
  using T = ShopItemType;
  // Every row is a consumable, the pass and the club included, so the store's product type does
  // not tell the packs apart.
  constexpr auto C = sdk::ProductType::Consumable;
  // Built once on first use and never changed, so pointers into it from Find stay valid while the
  // program runs. The discount row has its own store id and names GourmetClub as its former type;
  // the other rows leave that at None.
  static const std::vector<std::pair<ShopItemType, PurchaseData>> table = {
      {T::ShopGem600, {"pipercourt.gem600", C}},
      {T::ShopGem2880, {"vantrel.gem2880", C}},
      {T::ShopGem6720, {"vantrel.gem6720", C}},
      {T::ShopGem15360, {"vantrel.gem15360", C}},
      {T::ShopGem25200, {"vantrel.gem25200", C}},
      {T::ShopGem48000, {"vantrel.gem48000", C}},
      {T::PremiumPass, {"vantrel.premiumpass", C}},
      {T::GourmetClub, {"vantrel.gourmetclub", C}},
      {T::BeginnerPack, {"vantrel.beginnerpack", C}},
      {T::AdSkip24, {"vantrel.adskip24", C}},
      {T::SeasoningPack, {"vantrel.seasoningpack", C}},
      {T::CharacterPack1, {"vantrel.characterpack1", C}},
      {T::CharacterPack2, {"vantrel.characterpack2", C}},
      {T::SpecialDungeonPack, {"vantrel.specialdungeonpack", C}},
      {T::GachaBoostPack1, {"zedazizida.gachaboostpack1", C}},
      {T::GachaBoostPack2, {"vantrel.gachaboostpack2", C}},
      {T::HiddenTreasurePack, {"vantrel.hiddentreasurepack", C}},
      {T::TrainingPack1, {"vantrel.trainingpack1", C}},
      {T::TrainingPack2, {"vantrel.trainingpack2", C}},
      {T::RankingBattlePack, {"vantrel.rankingbattlepack", C}},
      {T::AdventurePack1, {"vantrel.adventurepack1", C}},
      {T::AdventurePack2, {"vantrel.adventurepack2", C}},
      {T::KitchenReinforcePack, {"vantrel.kitchenreinforcepack", C}},
      {T::GoldPack, {"vantrel.goldpack", C}},
      {T::SpicePack, {"vantrel.spicepack", C}},
      {T::RecipePack, {"vantrel.recipepack", C}},
      {T::UltimatePack, {"vantrel.ultimatepack", C}},
      {T::LegendPack, {"vantrel.legendpack", C}},
      {T::SpecialMovePack, {"vantrel.specialmovepack", C}},
      {T::DungeonPack, {"vantrel.dungeonpack", C}},
      {T::UniqueDungeonPack, {"vantrel.uniquedungeonpack", C}},
      {T::PremiumDungeonPack, {"vantrel.premiumdungeonpack", C}},
      {T::LabItemPack, {"vantrel.kitchenitempack", C}},
      {T::LuxuryKitchenItemPack, {"vantrel.luxurykitchenitempack", C}},
      {T::DungeonJumpPack, {"vantrel.dungeonjumppack", C}},
      {T::GachaLevelBoostPack, {"vantrel.gachalevelboostpack", C}},
      {T::GourmetClub_Discount, {"vantrel.gourmetclub.discount", C, T::GourmetClub}},
      {T::KeepAdGachaLotCountPack, {"vantrel.keepadgachalotcount", C}},
      {T::LevelupSpeedPack1, {"vantrel.levelupspeed1", C}},
      {T::LevelupSpeedPack2, {"vantrel.levelupspeed2", C}},
      {T::LevelupSpeedPack3, {"vantrel.levelupspeed3", C}},
      {T::LevelupSpeedPack4, {"vantrel.levelupspeed4", C}},
      {T::TrainingSkipPack, {"vantrel.trainingskippack", C}},
  };
  return table;
}

// A type without a row gives nullptr, which callers must test before using the result.
const PurchaseData* PurchaseManager::Find(ShopItemType type) {
  for (const auto& [t, data] : PurchaseItemDataList())
    if (t == type) return &data;
  return nullptr;
}

// Whole ids are compared, so "vantrel.gourmetclub.discount" gives GourmetClub_Discount and never
// GourmetClub. An id that is not in the table gives an empty result, and such an order is neither
// recorded nor granted.
std::optional<ShopItemType> PurchaseManager::TypeOf(const std::string& productId) {
  for (const auto& [t, data] : PurchaseItemDataList())
    if (data.Id() == productId) return t;
  return std::nullopt;
}

StoreIapController* PurchaseManager::IapController() {
  // The live instance is looked up on each call and not kept, so no stale pointer is held here.
  // Even a simple query such as AppStore can therefore create the controller.
  if (StoreIapController* live = StoreIapController::Instance()) return live;
  return platform::engine::GameObject::Create("StoreIapController")->AddComponent<StoreIapController>();
}

sdk::AppStoreKind PurchaseManager::AppStore() { return IapController()->AppStore(); }
bool PurchaseManager::IsManualEndProcessingPurchase() { return IapController()->IsManualEndProcessingPurchase(); }
void PurchaseManager::SetIsManualEndProcessingPurchase(bool value) { IapController()->SetIsManualEndProcessingPurchase(value); }

async::Task<void> PurchaseManager::Initialize() {
  return async::Run(*this, [this] { return InitializeRun(); });
}

async::Task<void> PurchaseManager::InitializeRun() {
  std::set<sdk::ProductDefinition> set;
  for (const auto& [type, data] : PurchaseItemDataList()) set.insert(data.ProductDefinition());
  // Both callbacks hold a bare this, so the manager must exist for as long as the controller may
  // call them.
  const com::belvo::InitializeResult initialized = co_await IapController()->InitializeAsync(
      std::move(set), [this](const com::belvo::PendingOrder& o, com::belvo::VerdictSource s) { ProcessPurchase(o, s); },
      [this](const com::belvo::ConfirmedOrder& o) { OnPurchaseConfirmed(o); }, 30.0);
  const bool ok = initialized.first;
  const auto reason = initialized.second;
  if (ok) {
    Log::Info("初期化完了");
    for (const sdk::Product& p : IapController()->GetAllProducts())
      Log::Info(p.metadata.localizedTitle + ":" + p.metadata.localizedPriceString);
  } else {
    Log::Info(fmt::format("初期化失敗 {}", static_cast<int>(reason)));
  }
  // Runs whether or not the store started, because these orders come from the ledger and need no
  // new answer from the store. If the store gives no product details, ProductOf supplies a bare
  // product.
  co_await GrantUngranted();
}

void PurchaseManager::Buy(ShopItemType shopItemType) {
  const PurchaseData* data = Find(shopItemType);
  // A type missing from the table ends here with a log entry; no dialog opens and the store is not
  // called.
  if (data == nullptr) {
    Log::Error(fmt::format("shop item type {} has no store product", static_cast<int>(shopItemType)));
    return;
  }
  Buy(data->Id());
}

void PurchaseManager::Buy(const std::string& productID) {
  // The id is copied into the lambda and again into the coroutine, so the caller's string may go
  // away during the purchase. Keeping the task lets a caller wait on it, but the next Buy replaces
  // it.
  lastBuy_ = async::Run(*this, [this, productID] { return BuyRun(productID); });
  lastBuy_.Forget();
}

async::Task<void> PurchaseManager::BuyRun(std::string productID) {
  Log::Info("アイテム購入 " + productID);
  // The cover goes up before the store call, so it is already there while the answer is awaited.
  Network::NetworkDialogs().ShowLoadingDialogManual();
  const com::belvo::BuyResult bought = co_await IapController()->BuyAsync(productID);
  const auto state = bought.first;
  const auto reason = bought.second;
  // The results that end the purchase here, with no order to process, must take the cover down
  // themselves. Each opens its dialog first.
  switch (state) {
    case PurchaseState::Pending:
      // The cover stays: the order's processing hides it.
      break;
    case PurchaseState::Failed:
      OnPurchaseFailed(productID, reason);
      Network::NetworkDialogs().HideLoadingDialogManual();
      break;
    case PurchaseState::Deferred:
      OnDeferredPurchase(productID);
      Network::NetworkDialogs().HideLoadingDialogManual();
      break;
    case PurchaseState::PaymentRestricted:
      OnPaymentRestricted();
      Network::NetworkDialogs().HideLoadingDialogManual();
      break;
  }
}

const sdk::Product* PurchaseManager::GetProduct(ShopItemType shopItemType) {
  const PurchaseData* data = Find(shopItemType);
  // The result is null in two cases: the type has no row, or the store client knows no product for
  // its id.
  return data ? IapController()->GetProduct(data->Id()) : nullptr;
}

void PurchaseManager::EndProcessingPurchase_Manual() { IapController()->EndProcessingPurchase_Manual(); }

void PurchaseManager::ProcessPurchase(const com::belvo::PendingOrder& pendingOrder, com::belvo::VerdictSource taskSource) {
  // ProcessRun takes the order and the verdict source by value, so its coroutine keeps its own
  // copies while it waits, long after the caller's references have ended.
  async::Run(*this, [&] { return ProcessRun(pendingOrder, taskSource); }).Forget();
}

async::Task<void> PurchaseManager::ProcessRun(com::belvo::PendingOrder order, com::belvo::VerdictSource taskSource) {
  const std::string productId = order.ProductId();
  // An order that cannot be tied to a known product is not worth a wait for its verdict. The queue
  // is released and the order stays unconfirmed.
  if (productId.empty() || IapController()->GetProduct(productId) == nullptr) {
    Log::Error("PendingOrderにProductが存在しませんので、レシート検証を行えませんでした。");
    EndProcessingPurchase_Manual();
    co_return;
  }
  Log::Info("支払い完了後の処理 " + productId);
  Network::NetworkDialogs().ShowLoadingDialogManual();
  // The run pauses here until the verdict source is completed elsewhere; the pair holds the
  // acceptance and the server's status code.
  const com::belvo::Verdict verdict = co_await taskSource;
  const bool accepted = verdict.first;
  const int32_t code = verdict.second;
  if (accepted) {
    Log::Info("購入完了 " + productId);
    // An id without a row could not be granted later, so it is neither recorded nor confirmed, and
    // only the queue is released.
    if (TypeOf(productId)) {
      // Written before the store is asked to confirm: from here on a stop cannot lose it.
      if (RecordAccepted(order.info.transactionId, productId)) {
        // The id must be in the set before the confirmation is requested, because
        // OnPurchaseConfirmed grants only ids it finds there. It also keeps GrantUngranted away
        // from this order meanwhile.
        validatedTransactionIds.insert(order.info.transactionId);
        // The queue is not released on this path: that is left to the confirmation's handling. If
        // the app stops before then, the ledger entry is still there while the set starts empty,
        // so GrantUngranted picks the order up at the next start.
        IapController()->ConfirmPendingPurchase(&order);
      } else {
        // Without a ledger record the order must not be confirmed, since a stop after that could
        // lose a paid purchase.
        EndProcessingPurchase_Manual();
      }
    } else {
      EndProcessingPurchase_Manual();
    }
  } else {
    Log::Info(fmt::format("レシート検証失敗 ステータスコード {} : {}", code, productId));
    ReceiptFailure(order, code);
    EndProcessingPurchase_Manual();
  }
  Network::NetworkDialogs().HideLoadingDialogManual();
}

void PurchaseManager::ReceiptFailure(const com::belvo::PendingOrder& pendingOrder, int statusCode) {
  // These codes count as final refusals. 21002 is listed, so the order is confirmed to clear it
  // from the store and the receipt error is shown. 21005 is not listed, so the order stays
  // unconfirmed and the server error is shown.
  static const std::set<int> kDropped = {21000, 21002, 21003, 21004, 21006, 40023, 40024};
  std::string body;
  if (kDropped.contains(statusCode)) {
    body = Terms::PurchaseReceiptError();
    // The store forgets it; its transaction was never accepted, so nothing is granted.
    IapController()->ConfirmPendingPurchase(&pendingOrder);
  } else {
    body = Terms::PurchaseReceiptServerError();
  }
  Dialog(Terms::PurchaseError_Title(), body);
}

sdk::Product PurchaseManager::ProductOf(const std::string& productId) {
  if (const sdk::Product* p = IapController()->GetProduct(productId)) return *p;
  // The handler takes a product by reference, so there must be one even when the store has no
  // details. Only the id is filled in; title and price keep their defaults.
  sdk::Product bare;
  bare.definition.id = productId;
  return bare;
}

void PurchaseManager::Grant(ShopItemType type, const std::string& productId, const std::string& transactionId) {
  // The "granted" mark rides with the save the grant makes: both land, or neither.
  Data::PurchaseLedger::StageGranted(transactionId);
  Log::Info("アイテム追加");
  onPurchase(type, ProductOf(productId));
  // A mark still staged after the handler returns means that no save has taken it. It is dropped
  // so that a later, unrelated save cannot mark this order as granted. This relies on the handler
  // saving before it returns.
  if (Data::PurchaseLedger::IsGrantStaged()) {
    Data::PurchaseLedger::DropStagedGrant();
    Log::Error(fmt::format("the grant of order {} was not saved; it is granted at the next start", transactionId));
  }
}

void PurchaseManager::OnPurchaseConfirmed(const com::belvo::ConfirmedOrder& confirmedOrder) {
  StoreIapController* iap = IapController();
  const std::string productId = confirmedOrder.ProductId();
  // Without a product id the order cannot be matched to a shop item, so it is given up before
  // validatedTransactionIds is touched.
  if (productId.empty()) {
    Log::Error("confirmedOrderにProductが存在しませんので、レシート検証を行えませんでした。");
    iap->EndProcessingPurchase_Manual();
    return;
  }
  const std::string& tid = confirmedOrder.info.transactionId;
  // The erase is test and removal in one: the first confirmation of an accepted order returns 1
  // and goes on, a repeated one returns 0 and stops. A refused order confirmed by ReceiptFailure
  // also stops here, and ProcessRun releases the queue for it.
  if (validatedTransactionIds.erase(tid) == 0) {
    Log::Info("レシート検証を通過していない注文のため付与しません : " + tid);
    return;
  }
  const std::optional<ShopItemType> type = TypeOf(productId);
  if (!type) {
    iap->EndProcessingPurchase_Manual();
    return;
  }
  const auto entry = Data::PurchaseLedger::Find(tid);
  // The ledger outlasts the set, so an order granted in an earlier run and now confirmed again is
  // recognised here and not granted twice.
  if (entry && entry->granted) {
    Log::Info("already granted, confirmed only: " + tid);
    iap->EndProcessingPurchase_Manual();
    return;
  }
  // Tested before Grant, as calling an empty std::function would throw. The ledger entry remains
  // ungranted, which is what lets a later start find it.
  if (!onPurchase) {
    Log::Error("no purchase handler: order " + tid + " is granted at the next start");
    iap->EndProcessingPurchase_Manual();
    return;
  }
  // The queue stays held after this call, because the purchase handler releases it when it has
  // finished.
  Grant(*type, productId, tid);
}

async::Task<void> PurchaseManager::GrantUngranted() {
  for (;;) {
    std::optional<Data::PurchaseLedger::Entry> next;
    // The ledger is loaded afresh for each pass and one order is taken. With A granted, B
    // ungranted but in the set, and C ungranted, C is picked; once its mark is saved, the next
    // pass finds nothing and ends. The entry is copied because the loop's reference does not
    // outlast the loop.
    for (const auto& e : Data::PurchaseLedger::Load()) {
      // An order on its way through the queue is granted by its confirmation.
      if (!e.granted && !validatedTransactionIds.contains(e.transactionId)) {
        next = e;
        break;
      }
    }
    if (!next) co_return;
    StoreIapController* iap = IapController();
    // An order in processing has the queue, so the grant waits a frame at a time. Starting over
    // reloads the ledger, as that order may have changed it in the meantime.
    if (iap->IsProcessingPurchase()) {
      co_await async::DelayFrame(1);
      continue;
    }
    const std::optional<ShopItemType> type = TypeOf(next->productId);
    // Without a row or a handler the order cannot be delivered. The entry is left untouched, so it
    // can be tried again at another start.
    if (!type || !onPurchase) {
      Log::Error("an accepted order cannot be granted now: " + next->transactionId);
      co_return;
    }
    Log::Warning("an accepted order a stop kept from its grant is granted now: " + next->transactionId);
    // Held like an order in processing; the handler's release frees it.
    iap->HoldQueue();
    Grant(*type, next->productId, next->transactionId);
    // With manual release on, the handler frees the queue; with it off, the hold taken above has
    // to be ended here, or the queue would stay blocked.
    if (!iap->IsManualEndProcessingPurchase()) iap->EndProcessingPurchase();
    // Grant returns no result, so success is read back from the ledger. Without this test an
    // unsaved order would be picked again on the next pass and its handler would run over and
    // over.
    if (Data::PurchaseLedger::Find(next->transactionId).value_or(Data::PurchaseLedger::Entry{}).granted == false) {
      // Not saved: stop here rather than try again and again in this run.
      co_return;
    }
  }
}

void PurchaseManager::OnPurchaseFailed(const std::string& productID, sdk::PurchaseFailureReason reason) {
  Log::Info(fmt::format("購入失敗 {} : {}", sdk::ReasonName(reason), productID));
  using R = sdk::PurchaseFailureReason;
  std::string body;
  // The reason selects only the text; the title is the same for each. Cancelling also opens a
  // dialog, and a reason without a case of its own gets the unknown error text.
  switch (reason) {
    case R::PurchasingUnavailable: body = Terms::PurchaseError_Body(); break;
    case R::ExistingPurchasePending: body = Terms::PurchaseAlready(); break;
    case R::ProductUnavailable: body = Terms::PurchaseTaboo(); break;
    case R::SignatureInvalid: body = Terms::PurchaseReceiptError(); break;
    case R::UserCancelled: body = Terms::PurchaseCancel(); break;
    case R::PaymentDeclined: body = Terms::PurchasePaidError(); break;
    case R::DuplicateTransaction: body = Terms::PurchaseAlreadyComplete(); break;
    case R::Unknown: body = Terms::PurchaseFailure(); break;
    default: body = Terms::UnknownError(); break;
  }
  Dialog(Terms::PurchaseError_Title(), body);
}

void PurchaseManager::OnDeferredPurchase(const std::string& productID) {
  Log::Info("遅延購入 " + productID);
  // A deferred purchase is not paid yet, so the player is only told to wait; nothing is recorded
  // or granted here.
  Dialog(Terms::PurchaseWait(), Terms::PurchaseWaitComplete());
}

void PurchaseManager::OnPaymentRestricted() {
  Log::Info("App内課金の制限");
  Dialog(Terms::PurchaseLimit(), Terms::PurchaseUnauthorized());
}

}  // namespace Orvane
