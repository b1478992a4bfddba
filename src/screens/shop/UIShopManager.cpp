/*
 * Assembles the shop window with its four tabs, sorts the stored lineup into the three sale tabs
 * and carries a store order through to its grant. Initialize with the player data builds the
 * window and wires the tabs, then starts InitializeRun, which connects the store before it fills
 * the sale tabs. Unlock conditions and shop status changes later lead back to UpdateShopData or
 * ShopUpdateAll. An order comes in through the onPurchase callback to PurchaseRun, which grants
 * it, shows the rewards and then releases the store's queue for the next one. Subscriptions made
 * on the way are recorded and removed in OnDestroy.
 */
#include "screens/shop/UIShopManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "core/AwaitExtensions.h"
#include "core/TemporaryDataStorage.h"
#include "net/NetworkDialogs.h"
#include "platform/async/CompletionSource.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/ui/Build.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UISpecialContent.h"
#include "screens/shop/UIShopContent.h"
#include "services/PurchaseManager.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"
#include "shell/ChangeDialogButton.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/ShopDataController.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {
namespace async = platform::async;
namespace ui = platform::ui;
using platform::engine::GameObject;
using platform::engine::Log;

namespace {

ReleaseCondition Stage(float v) { return {ReleaseRequestType::StageProgress, v}; }
ReleaseCondition Reincarnations(float v) { return {ReleaseRequestType::ReincarnationCount, v}; }

}  // namespace

std::vector<std::pair<ShopItemType, std::vector<ReleaseCondition>>> UIShopManager::ShopItemReleaseTermList() {
  // Built on use: several conditions come from the master data.
  using R = ReleaseContentDefine;
  using T = ShopItemType;
  // A type that is not in this list has no unlock condition. BeginnerPack, for one, is absent, so
  // UpdateShopData lists it without asking for any progress. A new pack that must wait for an
  // unlock needs a row here.
  return {
      {T::PremiumPass, {Stage(R::Pass), Reincarnations(1)}},
      {T::SeasoningPack, {Stage(R::Canning)}},
      {T::CharacterPack1, {R::ComradeContent()}},
      {T::CharacterPack2, {R::ComradeContent()}},
      {T::SpecialDungeonPack, {R::DungeonContent()}},
      {T::GachaBoostPack1, {R::WeaponContent()}},
      {T::GachaBoostPack2, {R::WeaponContent()}},
      {T::HiddenTreasurePack, {R::HiddenTreasureContent}},
      {T::TrainingPack1, {R::TrainingContent}},
      {T::TrainingPack2, {R::TrainingContent}},
      {T::RankingBattlePack, {R::RankingBattleContent}},
      {T::AdventurePack1, {R::AdventureContent}},
      {T::AdventurePack2, {R::AdventureContent}},
      {T::KitchenReinforcePack, {R::LabContent}},
      {T::RecipePack, {R::TrainingContent}},
      {T::SpecialMovePack, {R::SpecialMoveContent()}},
      {T::DungeonPack, {R::DungeonContent()}},
      {T::UniqueDungeonPack, {R::DungeonContent()}},
      {T::PremiumDungeonPack, {R::DungeonContent()}},
      {T::LabItemPack, {R::LabContent}},
      {T::LuxuryKitchenItemPack, {R::LabContent}},
      {T::DungeonJumpPack, {Reincarnations(1)}},
      {T::KeepAdGachaLotCountPack, {Reincarnations(1)}},
      {T::LevelupSpeedPack1, {Reincarnations(5)}},
      {T::LevelupSpeedPack2, {Reincarnations(10)}},
      {T::LevelupSpeedPack3, {Reincarnations(15)}},
      {T::LevelupSpeedPack4, {Reincarnations(20)}},
      {T::TrainingSkipPack, {R::TrainingContent}},
  };
}

// Tells "no conditions listed" (nullopt) apart from a listed set, and callers treat nullopt as
// unlocked. The list is a fresh temporary on each call, which is why its conditions can be moved
// out instead of copied.
std::optional<std::vector<ReleaseCondition>> UIShopManager::ReleaseTerms(ShopItemType type) {
  for (auto& [t, conditions] : ShopItemReleaseTermList())
    if (t == type) return std::move(conditions);
  return std::nullopt;
}

// Reads the storage anew on each call and returns a copy, so a lineup stored later is picked up by
// the next UpdateShopData. No storage, no stored value and a value of another type all give an
// empty lineup.
std::vector<Data::Network::ItemShopData> UIShopManager::Lineup() {
  Utility::TemporaryDataStorage* storage = StateServices::Storage();
  if (storage == nullptr) return {};
  try {
    return storage->Get(TempKey::ShopData, std::vector<Data::Network::ItemShopData>{});
  } catch (const std::bad_any_cast&) {
    Log::Error("the kept shop lineup is of another kind; the sale tabs stay empty");
    return {};
  }
}

// A manager set on this object takes precedence over the one of the app root. The result can be
// null, and callers have to check for it.
PurchaseManager* UIShopManager::Purchase() const {
  if (purchase_ != nullptr) return purchase_;
  return AppRootPurchase();
}

// Has to be called before Build, because Build passes the dialog on to the tabs as it creates
// them. A dialog set later reaches PurchaseRun, which asks again for each order, but not a gem tab
// that already exists.
void UIShopManager::SetItemRewardDialog(ItemRewardDialog* dialog) { itemRewardDialog_ = dialog; }

ItemRewardDialog* UIShopManager::RewardDialog() const { return itemRewardDialog_.Get(); }

std::string UIShopManager::GetTitleText(ShopTab type) {
  switch (type) {
    case ShopTab::Shop: return ScriptLocalization::Common::Shop();
    case ShopTab::Special: return ScriptLocalization::Common::Special();
    case ShopTab::Limited: return ScriptLocalization::Common::LimitedTime();
    // Gacha has no case of its own; it shares the default with any other value.
    default: return ScriptLocalization::Common::Gacha();
  }
}

void UIShopManager::Build() {
  // Initialize may run more than once. The tabs, buttons and the close listener are created on the
  // first pass only, and later passes work on the same objects.
  if (built_) return;
  built_ = true;
  GameObject& go = GetGameObject();
  ui::Node root(go);
  root.Fill({0, 0, 0, ChannelButtonManager::BarHeight});
  root.AddImage({}, {0.95f, 0.92f, 0.85f, 1});
  ui::Node header = root.Child("Header").Box({0, 110}, {0, 0}, {0.5f, 1});
  header.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 110}).At({0, 0});
  TextEx* title = nullptr;
  Kit::Label(header.Child("TitleText").Box({400, 50}, {0, -30}, {0.5f, 1}), GetTitleText(ShopTab::Gacha),
             Kit::TextStyle::Title)
      .Into(title);
  ui::Node counters = header.Child("Counters").Box({900, 40}, {0, -80}, {0.5f, 1}).Row(30);
  Kit::Label(counters.Child("GoldCountText").Prefer(260, 40), "0").Into(goldCountText_);
  Kit::Label(counters.Child("MatatabiCountText").Prefer(260, 40), "0").Into(matatabiCountText_);
  Kit::Label(counters.Child("GemCountText").Prefer(260, 40), "0").Into(gemCountText_);
  ui::Node close = header.Child("CloseButton").Box({80, 80}, {-50, -50}, {1, 1}).AddImage("Button/Close").AddButton();
  SetParts(title, close.Object().GetComponent<ui::Button>());

  // The insets keep the content clear of its neighbours: the tab row is 100 high and stands 10
  // above the edge, which makes 110, and the header of 110 gets 10 more, which makes 120.
  ui::Node contents = root.Child("Contents").Fill({0, 0, 120, 110});
  ItemRewardDialog* reward = RewardDialog();
  gacha_ = UIGachaContent::Create(&contents.Object());
  shop_ = UIShopContent::Create(&contents.Object(), reward);
  // The special and limited tabs are the same class, told apart by the flag: true for special,
  // false for limited. Initialize below passes the same values again, and the two places must
  // agree.
  special_ = UISpecialContent::Create(&contents.Object(), "UISpecialContent", true, reward);
  limited_ = UISpecialContent::Create(&contents.Object(), "UILimitedContent", false, reward);

  ui::Node tabs = root.Child("Tabs").Box({0, 100}, {0, 10}, {0.5f, 0});
  tabs.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({0, 100}).At({0, 10}).Row(8);
  auto tab = [&tabs](const char* name, const std::string& text) {
    ChangeDialogButton* button = ChangeDialogButton::Create(name, &tabs.Object(), nullptr);
    ui::Node(button->GetGameObject()).Prefer(200, 90);
    button->SetText(text);
    return button;
  };
  gachaButton_ = tab("GachaButton", GetTitleText(ShopTab::Gacha));
  shopButton_ = tab("ShopButton", GetTitleText(ShopTab::Shop));
  specialButton_ = tab("SpecialButton", GetTitleText(ShopTab::Special));
  limitedButton_ = tab("LimitedButton", GetTitleText(ShopTab::Limited));
  if (ui::Button* button = CloseButton()) {
    platform::engine::Handle<UIShopManager> self(this);
    button->OnClick().Connect([self] {
      if (UIShopManager* shop = self.Get()) shop->Close();
    });
  }
}

// Connects the store only. With false, InitializeRun returns before it touches the tabs or adds
// subscriptions, so this does not subscribe a second time.
async::Task<void> UIShopManager::Initialize() {
  return async::Run(*this, [this] { return InitializeRun(false); });
}

void UIShopManager::Initialize(PlayerDataManager& playerDataManager, ItemLotteryManager* itemLotteryManager,
                               ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  // The player is stored and the window built before anything else, since the calls below use the
  // tabs that Build creates and SetCounters reads player_.
  player_ = &playerDataManager;
  itemLotteryManager_ = itemLotteryManager;
  itemStatusIconControllerManager_ = itemStatusIconControllerManager;
  Build();
  if (ChangeDialogButton* b = gachaButton_.Get()) gacha_->SetTabBadge(b->Badge());
  // The gacha tab cannot switch tabs itself, so it gets a callback that opens the special tab at
  // the beginner pack.
  gacha_->Initialize(playerDataManager, itemLotteryManager,
                     [this] { ForceChangeContent(ShopTab::Special, static_cast<int>(ShopItemType::BeginnerPack)); });
  shop_->Initialize(playerDataManager, itemStatusIconControllerManager);
  special_->Initialize(playerDataManager, itemStatusIconControllerManager, true);
  limited_->Initialize(playerDataManager, itemStatusIconControllerManager, false);
  // Only the gacha tab button carries an unlock condition. The three sale tabs are initialized
  // without one, and their packs are filtered one by one in UpdateShopData.
  if (ChangeDialogButton* b = gachaButton_.Get()) b->Initialize(playerDataManager, ReleaseContentDefine::WeaponContent());
  for (ChangeDialogButton* b : {shopButton_.Get(), specialButton_.Get(), limitedButton_.Get()})
    if (b != nullptr) b->Initialize();
  ChannelManagerBase<ShopTab>::Initialize(
      {{ShopTab::Gacha, ContentPair(gacha_, gachaButton_.Get())},
       {ShopTab::Shop, ContentPair(shop_, shopButton_.Get())},
       {ShopTab::Special, ContentPair(special_, specialButton_.Get())},
       {ShopTab::Limited, ContentPair(limited_, limitedButton_.Get())}},
      ShopTab::Gacha);
  SetCounters();
  // The window stays hidden after setup, until it is opened.
  GetGameObject().SetActive(false);
  // Not awaited, so the caller goes on while the store connects. The sale tabs get their lineup
  // when that run gets as far as UpdateShopData.
  async::Run(*this, [this] { return InitializeRun(true); }).Forget();
}

// Records the callback list together with the id it returned, so OnDestroy can take the handler
// out again. Handlers here capture this object, so a direct Add without a record would leave a
// call into a destroyed shop. The list itself must outlive this object.
void UIShopManager::Subscribe(Callbacks<>& callbacks, std::function<void()> handler) {
  subscriptions_.emplace_back(&callbacks, callbacks.Add(std::move(handler)));
}

// Clears the alive flag as well as the subscriptions, because the handlers given to
// ReleaseCallback are not recorded and can only be stopped by that flag.
void UIShopManager::OnDestroy() {
  *alive_ = false;
  for (auto& [callbacks, id] : subscriptions_) callbacks->Remove(id);
  subscriptions_.clear();
}

void UIShopManager::SetCounters() {
  ItemStatusController& items = player_->GetItemStatusController();
  auto quantity = [this, &items](ItemType type, platform::engine::Handle<TextEx> text, bool digits) {
    ItemStatusData* item = items.GetItemStatusData(type);
    // An item the player state does not know keeps the "0" that Build wrote and gets no
    // subscription.
    if (item == nullptr) return;
    auto show = [item, text, digits] {
      if (TextEx* t = text.Get()) t->SetText(digits ? item->Quantity().ToNormalString() : item->QuantityText());
    };
    // Shown once by hand, as the subscription reports later changes and not the present amount.
    show();
    Subscribe(item->OnChangeGameQuantityCallback, show);
  };
  // Gold and Matatabi use the item's own QuantityText, while gems go through ToNormalString.
  quantity(ItemType::Gold, goldCountText_, false);
  quantity(ItemType::Matatabi, matatabiCountText_, false);
  quantity(ItemType::Gem, gemCountText_, true);
}

// Runs in two steps. The first connects the store and is left out without a purchase manager or a
// server address; the second fills the tabs and runs in those cases too, so the shop still shows
// its lineup offline.
async::Task<void> UIShopManager::InitializeRun(bool whole) {
  PurchaseManager* purchase = Purchase();
  if (purchase == nullptr) {
    Log::Error("the shop opened without a purchase manager");
  } else if (platform::config::Settings::Instance().GetString("server.api_url").empty()) {
    // Offline (the simulation): no order could be checked or granted, so the store stays shut.
  } else {
    // With manual ending, the purchase manager waits for EndProcessingPurchase_Manual after each
    // order. The release in PurchaseRun makes that call; a way out that missed it would hold up
    // the orders behind it.
    purchase->SetIsManualEndProcessingPurchase(true);
    platform::engine::Handle<UIShopManager> self(this);
    // Set before the store connects: orders held from an earlier run come here too.
    purchase->onPurchase = [self](ShopItemType type, const platform::sdk::Product& product) {
      if (UIShopManager* shop = self.Get()) shop->OnPurchaseAsync(type, product).Forget();
    };
    // The tabs are filled after this wait, when the product data that ShopPriceText reads for the
    // buttons can be there.
    co_await purchase->Initialize();
  }
  if (!whole || player_ == nullptr) co_return;
  SetContentReleaseCallback();
  UpdateShopData();
  Subscribe(player_->GetShopDataController().OnChangeStatus, [this] { ShopUpdateAll(); });
  PassController& pass = player_->GetPassController();
  // A pass that has already ended has no end left to report, so nothing is subscribed for it.
  if (!pass.IsEnd()) Subscribe(pass.OnPassEnd, [this] { ShopUpdateAll(); });
  ShopUpdateAll();
}

// Redraws the tabs from the lists they already hold. It does not read the lineup or the unlock
// conditions again; when those change, UpdateShopData is the one to call.
void UIShopManager::ShopUpdateAll() {
  if (shop_ != nullptr) shop_->ShopUpdate();
  if (special_ != nullptr) special_->ShopUpdate();
  if (limited_ != nullptr) limited_->ShopUpdate();
}

// Asks for a call on each unlock condition that is still open, so a pack appears as soon as its
// condition is met. Only packs in the present lineup are looked at.
void UIShopManager::SetContentReleaseCallback() {
  if (player_ == nullptr) return;
  std::vector<ReleaseCondition> seen;
  const ShopDataController& shop = player_->GetShopDataController();
  for (const Data::Network::ItemShopData& entry : Lineup()) {
    const ShopData* data = shop.GetShopData(entry.iid);
    if (data == nullptr) continue;
    const std::optional<std::vector<ReleaseCondition>> terms = ReleaseTerms(data->ShopItemType());
    if (!terms) continue;
    for (const ReleaseCondition& c : *terms) {
      // Packs often share a condition. PremiumPass, DungeonJumpPack and KeepAdGachaLotCountPack
      // all name one reincarnation, so the first of them registers it and the other two are
      // skipped. Without this, one unlock would rebuild the tabs three times.
      const bool known = std::any_of(seen.begin(), seen.end(), [&c](const ReleaseCondition& s) {
        return s.Type == c.Type && s.Value == c.Value;
      });
      if (known) continue;
      seen.push_back(c);
      if (player_->IsRelease(c)) continue;
      // The player state can hold this handler longer than the window lives. The lock fails once
      // the window's memory is gone, and the flag is false once OnDestroy has run, so this is not
      // touched in either case.
      std::weak_ptr<bool> alive = alive_;
      player_->ReleaseCallback(c, [this, alive] {
        if (auto a = alive.lock(); a && *a) UpdateShopData();
      });
    }
  }
}

// Sorts the whole lineup again from the start and replaces the list of each sale tab. Repeated
// calls add no duplicates, since nothing is carried over from the earlier lists.
void UIShopManager::UpdateShopData() {
  if (player_ == nullptr) return;
  ShopDataController& shop = player_->GetShopDataController();
  std::vector<Data::Network::ItemShopData> gems, specials, limiteds;
  for (const Data::Network::ItemShopData& entry : Lineup()) {
    ShopData* data = shop.GetShopData(entry.iid);
    if (data == nullptr || data->IsNoneData()) continue;
    // A pack without listed conditions passes straight through. One with conditions is left out
    // until IsReleaseOr accepts them, and the callback from SetContentReleaseCallback then brings
    // it in.
    if (const auto terms = ReleaseTerms(data->ShopItemType()); terms && !player_->IsReleaseOr(*terms))
      continue;
    const ShopItemCategory category = data->ShopMasterData()->Category();
    // The version is set before the tabs receive their lists, so they draw with the current one.
    // Gem packs take no version from the lineup.
    if (category != ShopItemCategory::Gem) data->SetVersion(entry.version);
    switch (category) {
      case ShopItemCategory::Gem: gems.push_back(entry); break;
      case ShopItemCategory::SpecialPack: specials.push_back(entry); break;
      // Any category other than Gem and SpecialPack lands on the limited tab, including one added
      // later without a case here.
      default: limiteds.push_back(entry); break;
    }
  }
  // Empty lists are passed on too. That is what removes packs that have left the lineup and, on
  // the gem tab, ends the loading display.
  if (shop_ != nullptr) shop_->SetData(gems);
  if (special_ != nullptr) special_->SetData(specials);
  if (limited_ != nullptr) limited_->SetData(limiteds);
}

async::Task<void> UIShopManager::OnPurchaseAsync(ShopItemType shopItemType, platform::sdk::Product product) {
  return async::Run(*this, [&] { return PurchaseRun(shopItemType, std::move(product)); });
}

// The order of steps matters: check, grant, report, dialog, daily gem check, release. The grant
// comes before the first wait, so closing the shop during the dialog cannot lose the items, and
// the queue is held until the player has seen them.
async::Task<void> UIShopManager::PurchaseRun(ShopItemType shopItemType, platform::sdk::Product product) {
  // The queue is released exactly once on every way out: the normal end, a refusal, or
  // this channel torn down while the dialog is open (the order is granted and marked by
  // then, so the next one may go).
  struct Release {
    PurchaseManager* purchase;
    bool done = false;
    void operator()() {
      // Both the normal end and the teardown can get here for the same order. The second call must
      // do nothing, or it would end the processing of the order that follows.
      if (done) return;
      done = true;
      if (purchase != nullptr) purchase->EndProcessingPurchase_Manual();
    }
  };
  // Shared between this coroutine and the teardown callback, so the callback still has a valid
  // object, whichever of the two goes first.
  auto release = std::make_shared<Release>(Release{Purchase()});
  async::CancellationRegistration torn =
      async::GetCancellationTokenOnDestroy(*this).Register([release] { (*release)(); });

  // The group by its number: an offer that ended while the order waited still names it.
  ShopData* entry = player_ != nullptr ? player_->GetShopDataController().GetShopData(static_cast<int32_t>(shopItemType))
                                       : nullptr;
  // The checks depend on their order. An entry exists only if player_ does, so the later parts can
  // use both without testing them again.
  const bool grantable = entry != nullptr && !entry->IsNoneData() &&
                         player_->GetShopDataController().CanGrant(entry->ShopMasterData()->Id());
  std::optional<std::vector<AddItemData>> granted;
  if (grantable) {
    // Tracked before the grant, so the sale index sent is the one that stood when the order
    // arrived.
    if (TrackingManager* tracking = AppRootTracking())
      tracking->TrackEventShopItemType(entry->ShopItemType(), entry->GetSaleDataIndex(), product);
    granted = player_->GetShopDataController().Purchase(*player_, shopItemType, true);
  }
  // Called for a refused order as well, then with an empty list, so a listener learns of each
  // order that gets this far.
  if (onGranted) onGranted(shopItemType, granted ? *granted : std::vector<AddItemData>{});
  if (!granted) {
    // Nothing granted or saved: the ledger keeps the order for a later start.
    Log::Error(fmt::format("the order of shop group {} cannot be granted now; it stays open",
                           static_cast<int32_t>(shopItemType)));
    Network::NetworkDialogs().OpenDialog0(ScriptLocalization::ErrorMessageList::PurchaseError_Title(),
                                          ScriptLocalization::ErrorMessageList::PurchaseFailure(), nullptr);
    (*release)();
    torn.Dispose();
    co_return;
  }
  ItemRewardDialog* dialog = RewardDialog();
  if (dialog != nullptr) {
    // Turns the dialog's callback into something this coroutine can wait for. The callback
    // completes it as its last step.
    auto closed = AwaitExtension::CreateCompletionTask(*this);
    platform::engine::Handle<ItemRewardDialog> alive(dialog);
    // Over the dialog the order came from (the pass offer, the club offer), which the
    // layer may hold above it.
    dialog->GetGameObject().SetAsLastSibling();
    dialog->OpenDialog(
        ScriptLocalization::Common::PurchaseComplete(), *granted,
        [closed, alive, icons = itemStatusIconControllerManager_, list = *granted]() mutable {
          if (ItemStatusIconControllerManager* manager = icons.Get())
            manager->AddItemGame(list, alive.Get() ? alive.Get()->IconPosition() : platform::engine::Vector2{}, true);
          closed.TrySetResult();
        },
        true);
    co_await closed.GetTask();
  } else if (ItemStatusIconControllerManager* manager = itemStatusIconControllerManager_.Get()) {
    manager->AddItemGame(*granted, {}, true);
  }
  // This wait also comes before the release, so the next order does not start until the daily gem
  // check is done.
  if (player_ != nullptr)
    if (ItemStatusData* gem = player_->GetItemStatusController().GetItemStatusData(ItemType::Gem))
      co_await player_->GetUserStatusManager().CheckGemProvidedDaily(*gem);
  (*release)();
  // The order is finished, so the teardown callback is withdrawn and does not stay registered for
  // the rest of the window's life.
  torn.Dispose();
}

}  // namespace Orvane
