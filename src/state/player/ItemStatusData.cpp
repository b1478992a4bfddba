/*
 * Keeps two quantities for an item: the real one, which is saved, and the game one, which is shown
 * and may lag behind until a reward is presented. Changes refuse negative amounts, update the
 * quantities and then notify listeners. Finite items count in int64 up to a cap, infinite ones in
 * NumeralEx without a cap. The gem item splits its real quantity into paid and free gems. Gold,
 * matatabi, ticket and lab packs hold no stock of their own once converted: grants to them are
 * passed on to the items they stand for, found through the inventory controller.
 */
#include "state/player/ItemStatusData.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/Define.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/ItemGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace {

using Utility::IntegerEx;
using Utility::IReadOnlyNumeralEx;
using Utility::NumeralEx;

// Cap on the real and on the shown count of finite items; for gems it applies to paid and free
// together.
constexpr int64_t kMax = Data::DataStore::Item::ItemMaxCount;

std::shared_ptr<platform::assets::SpriteAsset> LoadIcon(const std::string& fileName) {
  ResourceManager* resources = AppRootResource();
  return resources ? resources->GetIconItem(fileName) : nullptr;
}

constexpr std::array<int32_t, 5> kDungeonTickets = {300005, 300006, 300007, 300008, 300009};
constexpr std::array<int32_t, 3> kLabItems = {300014, 300015, 300016};
constexpr std::array<int32_t, 3> kRareLabItems = {300017, 300018, 300019};

// The content item ids of a ticket or lab pack; empty for every other id.
std::vector<int32_t> ContentIds(int32_t packId) {
  switch (static_cast<ItemType>(packId)) {
    case ItemType::DungeonTicket5:
      return {kDungeonTickets.begin(), kDungeonTickets.end()};
    case ItemType::LabItem3:
      return {kLabItems.begin(), kLabItems.end()};
    case ItemType::RareLabItem3:
      return {kRareLabItems.begin(), kRareLabItems.end()};
    default:
      return {};
  }
}

bool IsGoldPack(int32_t id) { return id == 310001 || id == 310006; }
bool IsMatatabiPack(int32_t id) { return id == 310002 || id == 310007; }

}  // namespace

// ---- ItemStatusData ----

ItemStatusData::ItemStatusData(const Data::ItemStatusMasterData& masterData,
                               std::shared_ptr<Data::ItemStatusSaveData> saveData)
    : masterData_(masterData), saveData_(std::move(saveData)), isInfinity_(Define::IsInfinity(masterData.Id())) {
  iconSprite_ = LoadIcon(masterData_.FileName());
  if (isInfinity_)
    gameInf_.value = saveData_->InfQuantity();
  else
    gameFin_ = saveData_->FinQuantity();
  // The shown quantity starts equal to the saved one. Only the snapshot for the text is taken
  // here; no listener is called.
  KeepShownQuantity();
}

// QuantityText is written from this snapshot, not from the live game quantity, so a change to the
// latter reaches the text only after this has run.
void ItemStatusData::KeepShownQuantity() {
  if (isInfinity_) {
    // Writing the text reads the exponent, which a zero stores: the same read now.
    gameInf_.value.DigitIndex();
    shownInf_ = gameInf_.value;
  } else {
    shownFin_ = gameFin_;
  }
  quantityTextStale_ = true;
}

const std::string& ItemStatusData::QuantityText() const {
  // The text is formatted on first demand after a change, then reused. Callers get a reference to
  // the member, whose content a later change replaces.
  if (quantityTextStale_) {
    quantityText_ = isInfinity_ ? shownInf_.ToString() : shownFin_.ToString();
    quantityTextStale_ = false;
  }
  return quantityText_;
}

// Returns the live object, so a caller that needs the amount from before a grant must copy it
// first.
const IReadOnlyNumeralEx& ItemStatusData::Quantity() const {
  if (isInfinity_) return gameInf_;
  return gameFin_;
}

// Judged by the shown quantity: an item granted through AddReal alone does not count as owned
// until AddGame follows.
bool ItemStatusData::Has() const { return Quantity().IsLarge(0.0); }

NumeralEx ItemStatusData::RealQuantity() const {
  if (isInfinity_) return saveData_->InfQuantity();
  return NumeralEx(saveData_->FinQuantity().Value());
}

// Zero is not negative and passes, so an operation with zero still runs and notifies.
bool ItemStatusData::IsNegative(const IReadOnlyNumeralEx& count, const char* operation, int32_t id) {
  if (!count.IsSmall(0.0)) return false;
  platform::engine::Log::Error(fmt::format("item {}: {} of a negative amount {} refused", id, operation,
                                           count.ToNormalString()));
  return true;
}

int64_t ItemStatusData::CappedCount(const IReadOnlyNumeralEx& count) {
  // Compared before the conversion, since an infinite-style amount can lie far beyond what an
  // int64 holds.
  if (count.IsLarge(static_cast<double>(kMax))) return kMax;
  return IntegerEx(count).Value();
}

// Keeps the shown quantity from passing the real one: with 12 real and 10 shown, a game grant of 5
// reaches 15 and is cut back to 12.
void ItemStatusData::ClampGame() {
  if (isInfinity_) {
    const NumeralEx real = RealQuantity();
    if (gameInf_.value > real) {
      gameInf_.value = real;
      platform::engine::Log::Error("数値オーバー");
    }
    return;
  }
  int64_t shown = std::min(gameFin_.Value(), kMax);
  const int64_t real = IntegerEx(RealQuantity()).Value();
  if (shown > real) {
    shown = real;
    platform::engine::Log::Error("数値オーバー");
  }
  gameFin_.SetValue(shown);
}

void ItemStatusData::OnChangeGameQuantity() {
  // The snapshot comes first so that listeners reading QuantityText get the new amount.
  KeepShownQuantity();
  OnChangeGameQuantityCallback.Invoke();
}

// Raises the saved side only; the shown side waits for AddGame. The payment type makes a
// difference for gems, not here.
void ItemStatusData::AddReal(const IReadOnlyNumeralEx& count, PaymentType /*paymentType*/) {
  if (IsNegative(count, "AddReal", Id())) return;
  if (isInfinity_) {
    NumeralEx q = saveData_->InfQuantity();
    q.Add(&count);
    saveData_->SetInfQuantity(q);
  } else {
    // A surplus over the cap is dropped, not refused.
    SetFinCount(std::min(FinCount() + CappedCount(count), kMax));
  }
  OnChangeRealQuantity();
}

void ItemStatusData::AddGame(const IReadOnlyNumeralEx& count) {
  if (IsNegative(count, "AddGame", Id())) return;
  if (isInfinity_)
    gameInf_.value.Add(&count);
  else
    gameFin_.SetValue(std::min(gameFin_.Value() + CappedCount(count), kMax));
  ClampGame();
  OnChangeGameQuantity();
}

void ItemStatusData::Add(const IReadOnlyNumeralEx& count, PaymentType paymentType) {
  // AddReal and AddGame test this as well; stopping here logs a refusal once instead of twice.
  if (IsNegative(count, "Add", Id())) return;
  AddReal(count, paymentType);
  AddGame(count);
}

bool ItemStatusData::Use(const IReadOnlyNumeralEx& count) {
  if (IsNegative(count, "Use", Id())) return false;
  // Affordability goes by the real quantity, so an amount already granted but not yet shown can be
  // spent.
  if (NumeralEx(&count) > RealQuantity()) return false;
  if (isInfinity_) {
    NumeralEx q = saveData_->InfQuantity();
    q.Subtraction(&count);
    saveData_->SetInfQuantity(q);
    gameInf_.value.Subtraction(&count);
  } else {
    const int64_t c = CappedCount(count);
    // Both sides drop by the same amount, which preserves the lag. With 10 real and 8 shown, using
    // 5 leaves 5 and 3, and the outstanding game grant of 2 then brings the shown count to 5.
    SetFinCount(FinCount() - c);
    gameFin_.SetValue(gameFin_.Value() - c);
  }
  // Listeners are called after both quantities have changed, so none sees one side updated without
  // the other.
  OnChangeGameQuantity();
  OnChangeRealQuantity();
  return true;
}

// Brings both sides to the same value, which ends any lag between them.
void ItemStatusData::Set(const IReadOnlyNumeralEx& value) {
  if (IsNegative(value, "Set", Id())) return;
  if (isInfinity_) {
    saveData_->SetInfQuantity(NumeralEx(&value));
    gameInf_.value = RealQuantity();
  } else {
    SetFinCount(CappedCount(value));
    gameFin_.SetValue(FinCount());
  }
  OnChangeGameQuantity();
  OnChangeRealQuantity();
}

bool ItemStatusData::OverCheck(const IReadOnlyNumeralEx& value) const {
  // Infinite items have no cap to pass.
  if (isInfinity_) return false;
  return IntegerEx(RealQuantity()).Value() + CappedCount(value) > kMax;
}

// ---- GemItemStatusData ----

GemItemStatusData::GemItemStatusData(const Data::ItemStatusMasterData& masterData,
                                     std::shared_ptr<Data::ItemStatusSaveData> saveData, IntegerEx paidQuantity)
    : ItemStatusData(masterData, std::move(saveData)), paidQuantity_(paidQuantity) {
  // The base constructor started the shown count with the free gems; this adds the paid ones, so
  // 20 free and 30 paid show 50. paidQuantity_ is initialised before, because the clamp compares
  // against the real quantity.
  ItemStatusData::AddGame(paidQuantity);
}

NumeralEx GemItemStatusData::RealQuantity() const {
  return NumeralEx(paidQuantity_.Value().Value() + FinCount());
}

// Paid gems go to their own counter and all others to the saved row. Each part can fit the cap
// while the sum does not, hence the joint check afterwards.
void GemItemStatusData::AddReal(const IReadOnlyNumeralEx& count, PaymentType paymentType) {
  if (IsNegative(count, "AddReal", Id())) return;
  if (paymentType == PaymentType::Paid)
    paidQuantity_.SetValue(IntegerEx(paidQuantity_.Value().Value() + CappedCount(count)));
  else
    ItemStatusData::AddReal(count, paymentType);
  // Over the cap the free gems go first.
  const int64_t paid = paidQuantity_.Value().Value();
  if (paid + FinCount() > kMax) {
    const int64_t keptPaid = std::min(paid, kMax);
    paidQuantity_.SetValue(IntegerEx(keptPaid));
    // If the cap were 100, 70 paid and 50 free would become 70 paid and 30 free.
    SetFinCount(kMax - keptPaid);
  }
  // The base call has already notified for free gems, but before the trim above; this notice
  // covers the final counts.
  OnChangeRealQuantity();
}

// Spends paid gems before free ones. With 30 paid and 50 free, using 40 takes the 30 paid, then 10
// free, and the shown 80 goes to 50 and then 40.
bool GemItemStatusData::Use(const IReadOnlyNumeralEx& count) {
  if (IsNegative(count, "Use", Id())) return false;
  if (NumeralEx(&count) > RealQuantity()) return false;
  const int64_t c = CappedCount(count);
  const int64_t paid = paidQuantity_.Value().Value();
  if (c > paid) {
    SetGameCount(GameCount() - paid);
    paidQuantity_.SetValue(IntegerEx(int64_t{0}));
    // The base call takes the rest from the free gems and sends both notices, so this branch sends
    // none itself.
    return ItemStatusData::Use(IntegerEx(c - paid));
  }
  paidQuantity_.SetValue(IntegerEx(paid - c));
  SetGameCount(GameCount() - c);
  OnChangeGameQuantity();
  OnChangeRealQuantity();
  return true;
}

// Sets the sum of both kinds, keeping as many paid gems as fit. With 30 paid, a value of 50 gives
// 30 paid and 20 free; a value of 20 gives 20 paid and none free.
void GemItemStatusData::Set(const IReadOnlyNumeralEx& value) {
  if (IsNegative(value, "Set", Id())) return;
  const int64_t shown = CappedCount(value);
  SetGameCount(shown);
  const int64_t paid = paidQuantity_.Value().Value();
  if (paid > shown) {
    paidQuantity_.SetValue(IntegerEx(shown));
    SetFinCount(0);
  } else {
    SetFinCount(shown - paid);
  }
  OnChangeGameQuantity();
  OnChangeRealQuantity();
}

// ---- PackItemStatusData ----

PackItemStatusData::PackItemStatusData(PlayerDataManager& playerDataManager,
                                       const Data::ItemStatusMasterData& masterData,
                                       std::shared_ptr<Data::ItemStatusSaveData> saveData)
    : ItemStatusData(masterData, std::move(saveData)), playerDataManager_(playerDataManager) {
  // Ticket and lab packs turn into their contents now; income packs wait until the
  // stage and offline income are known.
  if (IsContentPack()) ConvertSavedCount();
}

bool PackItemStatusData::IsIncomePack() const { return IsGoldPack(Id()) || IsMatatabiPack(Id()); }
bool PackItemStatusData::IsContentPack() const { return !ContentIds(Id()).empty(); }

ItemStatusData* PackItemStatusData::ContentItem(int32_t id) const {
  ItemStatusData* item = playerDataManager_.GetItemStatusController().GetItemStatusData(id);
  if (item == nullptr) platform::engine::Log::Error(fmt::format("pack {}: content item {} has no master row", Id(), id));
  return item;
}

// Turns saved packs into what they stand for. When that is not possible yet, it returns before
// touching anything, so the packs stay saved and a later call can try again.
void PackItemStatusData::ConvertSavedCount() {
  if (!IsIncomePack() && !IsContentPack()) return;
  const int64_t saved = FinCount();
  if (saved <= 0) return;
  const IntegerEx count(saved);
  if (IsIncomePack()) {
    // With no offline income the packs would be worth zero, and clearing them would lose them.
    if (!GetCount(count)->IsLarge(0.0)) return;
  } else {
    // All contents must be in the inventory first; otherwise the missing kinds would be lost when
    // the pack count is cleared.
    for (int32_t id : ContentIds(Id()))
      if (playerDataManager_.GetItemStatusController().GetItemStatusData(id) == nullptr) return;
  }
  // These are the pack's own overrides, in the constructor too, so the contents are credited and
  // not the pack: 3 saved ticket packs give 3 of each of the five tickets.
  AddReal(count, PaymentType::Free);
  AddGame(count);
  // Clearing the count is what makes a second call do nothing.
  SetFinCount(0);
  SetGameCount(0);
  OnChangeGameQuantity();
  OnChangeRealQuantity();
}

// Worked out anew from the current stage and rates on every call, so the real and game halves of
// one grant match as long as neither changes between them. Packs other than income packs return
// the count as it is.
std::unique_ptr<Utility::INumeralEx> PackItemStatusData::GetCount(const IReadOnlyNumeralEx& count) const {
  if (!IsIncomePack()) return std::make_unique<IntegerEx>(count);
  const StageDataController& stage = playerDataManager_.GetStageDataController();
  // Ids 310006 and 310007 read the income of the stage id 50 higher: 170 instead of 120.
  const int32_t stageId = stage.StageId() + (Id() == 310006 || Id() == 310007 ? 50 : 0);
  NumeralEx gold;
  NumeralEx matatabi;
  float itemCount = 0;
  const Data::ILotteryData* lottery = nullptr;
  stage.GetOfflineRewardData(stageId, gold, matatabi, itemCount, lottery);
  const OfflineRewardController& offline = playerDataManager_.GetOfflineRewardController();
  NumeralEx value = IsGoldPack(Id()) ? gold : matatabi;
  // With offline gold of 12, two packs and a rate of 1.5 the result is 12 x 60 x 2 x 1.5 = 2160.
  // Rounding down comes last, so a fraction is dropped once and not at each step.
  value.Multipl(60);
  value.Multipl(&count);
  value.Multipl(IsGoldPack(Id()) ? offline.GoldRate() : offline.MatatabiRate());
  return std::make_unique<Utility::NumeralExBox>(NumeralEx::Floor(value));
}

// Passes the grant on and leaves the pack's own count alone, except for packs of no special kind,
// which are stored like ordinary items. What a pack yields is always credited as free.
void PackItemStatusData::AddReal(const IReadOnlyNumeralEx& count, PaymentType paymentType) {
  if (IsNegative(count, "AddReal", Id())) return;
  ItemStatusController& items = playerDataManager_.GetItemStatusController();
  if (IsGoldPack(Id())) {
    if (ItemStatusData* gold = items.GoldStatusData()) gold->AddReal(*GetCount(count), PaymentType::Free);
  } else if (IsMatatabiPack(Id())) {
    if (ItemStatusData* matatabi = items.MatatabiStatusData()) matatabi->AddReal(*GetCount(count), PaymentType::Free);
  } else if (IsContentPack()) {
    // Each content item gets the full count, not a share of it.
    for (int32_t id : ContentIds(Id()))
      if (ItemStatusData* item = ContentItem(id)) item->AddReal(count, PaymentType::Free);
  } else {
    ItemStatusData::AddReal(count, paymentType);
  }
}

// Follows the same routes as AddReal; the receiving item applies its own clamp, so its real
// quantity must have been raised before.
void PackItemStatusData::AddGame(const IReadOnlyNumeralEx& count) {
  if (IsNegative(count, "AddGame", Id())) return;
  ItemStatusController& items = playerDataManager_.GetItemStatusController();
  if (IsGoldPack(Id())) {
    if (ItemStatusData* gold = items.GoldStatusData()) gold->AddGame(*GetCount(count));
  } else if (IsMatatabiPack(Id())) {
    if (ItemStatusData* matatabi = items.MatatabiStatusData()) matatabi->AddGame(*GetCount(count));
  } else if (IsContentPack()) {
    for (int32_t id : ContentIds(Id()))
      if (ItemStatusData* item = ContentItem(id)) item->AddGame(count);
  } else {
    ItemStatusData::AddGame(count);
  }
}

bool PackItemStatusData::OverCheck(const IReadOnlyNumeralEx& value) const {
  if (Id() != static_cast<int32_t>(ItemType::DungeonTicket5)) return false;
  // One ticket kind over its cap is enough to answer true for the whole pack.
  for (int32_t id : kDungeonTickets)
    if (const ItemStatusData* ticket = playerDataManager_.GetItemStatusController().GetItemStatusData(id);
        ticket && ticket->OverCheck(value))
      return true;
  return false;
}

std::string PackItemStatusData::CountText(const IReadOnlyNumeralEx& count) const {
  if (IsIncomePack()) return platform::l10n::Format(ScriptLocalization::Common::HourCount(), count.ToString());
  return count.ToString();
}

void PackItemStatusData::CountAndNameText(const IReadOnlyNumeralEx& count, std::string& countText,
                                          std::string& nameText) const {
  namespace Item = ScriptLocalization::Item;
  const std::string hours = platform::l10n::Format(ScriptLocalization::Common::HourCount(), count.ToString());
  const IntegerEx amount(count);
  // Builds a title and a line with the kinds, the amount of each and the total: two ticket packs
  // pass 5, 2 and 10.
  auto kinds = [&](const std::string& title, int32_t kindCount) {
    return title + "\n" +
           platform::l10n::Format(Item::ItemCount(), kindCount, amount.ToNormalString(),
                                  IntegerEx(amount.Value() * kindCount).ToNormalString());
  };
  // The special packs carry their amount within the name, so the count text stays empty for them;
  // the default case fills it again.
  countText.clear();
  switch (static_cast<ItemType>(Id())) {
    case ItemType::LargeGold:
      nameText = Item::Item_300002() + " " + hours;
      return;
    case ItemType::LargeMatatabi:
      nameText = Item::Item_300003() + " " + hours;
      return;
    case ItemType::SuperLargeGold:
      nameText = Item::Item_300002_Super() + " " + hours;
      return;
    case ItemType::SuperLargeMatatabi:
      nameText = Item::Item_300003_Super() + " " + hours;
      return;
    case ItemType::DungeonTicket5:
      nameText = kinds(Item::DungeonTicket(), 5);
      return;
    case ItemType::LabItem3:
      nameText = kinds(Item::LabItem(), 3);
      return;
    case ItemType::RareLabItem3:
      nameText = kinds(Item::RareLabItem(), 3);
      return;
    default:
      countText = count.ToString();
      nameText = Name();
      return;
  }
}

}  // namespace Orvane
