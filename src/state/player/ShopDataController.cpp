/*
 * Keeps one entry per shop group, with its active sale row, buy count and period token, and turns
 * a bought row into granted items. Initialize joins each group's master rows with its save row,
 * and the entry picks its active row by token among the rows on sale at that moment. Entries
 * report changes through OnChangeStatus, which the controller passes on after marking itself
 * dirty, and SaveShopData writes only when that mark is set. Both Purchase overloads lead to
 * GrantUnsaved and force a save after a successful grant. Entries point into the master tables,
 * which must outlive them.
 */
#include "state/player/ShopDataController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/UserCommonManager.h"
#include "platform/engine/Log.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {
namespace {

constexpr int32_t kGemId = static_cast<int32_t>(ItemType::Gem);

// Without a clock the time reads 0, so only rows whose sale starts at or before 0 and ends after
// it count as on sale.
int64_t NowTime() {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  return clock ? clock->NowTimeValue() : 0;
}

// The end is exclusive: a sale from 100 to 200 holds at 100 and 199 but not at 200, so a row
// starting at 200 follows without overlap.
bool OnSale(const Data::ShopMasterData& row, int64_t now) {
  return row.SaleStartTime() <= now && now < row.SaleEndTime();
}

// The period count a new save row starts with.
int32_t PeriodToken(ShopItemStatus status) {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr) return 0;
  switch (status) {
    case ShopItemStatus::Daily: return clock->DayCount();
    case ShopItemStatus::Weekly: return clock->WeekCount();
    case ShopItemStatus::Weekly2: return clock->Week2Count();
    default: return 0;
  }
}

// Gives ShopItemDataList something lasting to return by reference when no row is active.
const std::vector<Data::ShopItemData>& NoItems() {
  static const std::vector<Data::ShopItemData> none;
  return none;
}

}  // namespace

// Expects rows of a single group, since the group is taken from the first, and a non-null save. A
// saved row that is still on sale is kept along with its buy count; otherwise the count restarts
// at 0 and a new row is picked.
ShopData::ShopData(std::vector<const Data::ShopMasterData*> rows, std::shared_ptr<Data::ShopSaveData> save)
    : rows_(std::move(rows)), save_(std::move(save)) {
  if (!rows_.empty()) group_ = rows_.front()->Group();
  for (const Data::ShopMasterData* row : rows_)
    if (row->Id() == save_->SaleId()) active_ = row;
  if (active_ != nullptr && OnSale(*active_, NowTime())) return;
  save_->SetBuyCount(0);
  SetSaleId();
  OnChangeStatus.Invoke();
}

Orvane::ShopItemType ShopData::ShopItemType() const {
  return active_ ? static_cast<Orvane::ShopItemType>(active_->Group()) : Orvane::ShopItemType::None;
}

Orvane::ShopItemStatus ShopData::ShopItemStatus() const {
  return active_ ? active_->Status() : Orvane::ShopItemStatus::None;
}

const std::vector<Data::ShopItemData>& ShopData::ShopItemDataList() const {
  return active_ ? active_->ShopItemDataList() : NoItems();
}

// The same token changes nothing, so repeated calls within a period keep the buy count. A new one
// must be stored before SetSaleId runs, because the choice of row is computed from it.
void ShopData::SetToken(int32_t token) {
  if (token == save_->Token()) return;
  save_->SetToken(token);
  save_->SetBuyCount(0);
  SetSaleId();
  OnChangeStatus.Invoke();
}

void ShopData::SetSaleId() {
  const int64_t now = NowTime();
  std::vector<const Data::ShopMasterData*> eligible;
  for (const Data::ShopMasterData* row : rows_)
    if (OnSale(*row, now)) eligible.push_back(row);
  if (eligible.empty()) {
    // With nothing on sale the entry has no active row and saves -1 as its sale id.
    active_ = nullptr;
    save_->SetSaleId(-1);
  } else {
    // Consecutive tokens walk the rows in order; a negative token still lands inside.
    const int64_t n = static_cast<int64_t>(eligible.size());
    // The index counts only rows on sale. With three of them, token 7 gives 1, and token -1 gives
    // (-1 + 3) % 3 = 2, where a plain remainder would be negative.
    const int64_t index = ((save_->Token() % n) + n) % n;
    active_ = eligible[static_cast<std::size_t>(index)];
    save_->SetSaleId(active_->Id());
  }
  OnChangeStatus.Invoke();
}

// A new version restarts the buy count but leaves the active row and the token as they are.
void ShopData::SetVersion(int32_t version) {
  if (version == save_->Version()) return;
  save_->SetVersion(version);
  save_->SetBuyCount(0);
  OnChangeStatus.Invoke();
}

void ShopData::Buy() {
  save_->SetBuyCount(save_->BuyCount() + 1);
  OnChangeStatus.Invoke();
}

// The first status must be active for the purchase and the second must not be; a null pointer sets
// no condition. The buy limit is tested last.
bool ShopData::IsPossibleBuy(const SpecialStatusData* possible, const SpecialStatusData* impossible) const {
  bool possiblePass = true;
  if (possible != nullptr) {
    // -1 accepts any active boon, and 0 or another negative value refuses. A positive value is a
    // window: with 3600, a boon with 3000 seconds left passes, while one with 4000 left or an
    // unlimited one does not.
    const int64_t adjust = PossibleBuyFlagTimeAdjust();
    if (!possible->IsActive()) {
      possiblePass = false;
    } else if (adjust == -1) {
      possiblePass = true;
    } else if (adjust <= 0) {
      possiblePass = false;
    } else {
      // Only in the last `adjust` seconds of a timed boon: an extension, not a second one.
      possiblePass = !possible->IsUnlimited() && possible->RemainingTime() <= adjust;
    }
  }
  const bool impossiblePass = impossible == nullptr || !impossible->IsActive();
  if (!possiblePass || !impossiblePass) return false;
  // A limit below 1 means no limit. With a limit of 3, counts 0 to 2 still allow a purchase.
  const int64_t limit = SaleCount();
  return limit < 1 || BuyCount() < limit;
}

// The position is among all rows of the group, not just those on sale, so it can differ from the
// index computed in SetSaleId.
int32_t ShopData::GetSaleDataIndex() const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i] == active_) return static_cast<int32_t>(i);
  return -1;
}

// Adds the row's paid gems and any gem items in its list: 100 paid gems plus an item of 20 give
// 120.
Utility::IntegerEx ShopData::GetGemCount() const {
  int64_t gems = PaidGemCount();
  for (const Data::ShopItemData& item : ShopItemDataList())
    if (item.Id() == kGemId) gems += item.Count();
  return Utility::IntegerEx(gems);
}

ShopDataController::ShopDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "ShopDataController"); }
ShopDataController::~ShopDataController() = default;

void ShopDataController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ShopDataController");
  // Emptied first, so a repeated call rebuilds the entries instead of finding the old ones and
  // skipping their groups.
  shopDataList_.clear();
  isFreeGemReceaveList_.clear();
  isDirty_ = false;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return;
  const std::vector<Data::ShopSaveData> saved = Data::DataStore::Shop::LoadShopSaveDataList();
  const auto& masterRows = master->ShopMasterDataList();
  for (const Data::ShopMasterData& first : masterRows) {
    // The first row of a group builds its entry from all the group's rows; later rows of that
    // group find it and are skipped.
    if (GetShopData(first.Group()) != nullptr) continue;
    auto save = std::make_shared<Data::ShopSaveData>();
    bool found = false;
    for (const Data::ShopSaveData& s : saved) {
      if (s.Group() != first.Group()) continue;
      *save = s;
      found = true;
      break;
    }
    // A group without a save row starts on the current period's token, so a later SetToken with
    // that same count does not reset it.
    if (!found) {
      save->SetGroup(first.Group());
      save->SetVersion(0);
      save->SetBuyCount(0);
      save->SetSaleId(0);
      save->SetToken(PeriodToken(first.Status()));
    }
    std::vector<const Data::ShopMasterData*> rows;
    // Stores addresses of rows in the master list, in master order, which is the order the tokens
    // walk.
    for (const Data::ShopMasterData& row : masterRows)
      if (row.Group() == first.Group()) rows.push_back(&row);
    auto entry = std::make_unique<ShopData>(std::move(rows), std::move(save));
    entry->OnChangeStatus += [this] {
      isDirty_ = true;
      OnChangeStatus.Invoke();
    };
    shopDataList_.push_back(std::move(entry));
  }
  isFreeGemReceaveList_ = Data::DataStore::Shop::LoadFreeGemReceaveList();
}

void ShopDataController::SaveShopData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ShopDataController");
  if (!isDirty_) return;
  // One flag covers both lists, so a change to either the entries or the free-gem flags writes
  // both.
  isDirty_ = false;
  std::vector<Data::ShopSaveData> list;
  list.reserve(shopDataList_.size());
  for (const auto& e : shopDataList_) list.push_back(e->ShopSaveData());
  Data::DataStore::Shop::SaveShopSaveDataList(list);
  Data::DataStore::Shop::SaveFreeGemReceaveList(isFreeGemReceaveList_);
}

ShopData* ShopDataController::GetShopData(int32_t group) const {
  for (const auto& e : shopDataList_)
    if (e->Group() == group) return e.get();
  return nullptr;
}

// Entries with nothing on sale are passed over, so a group that exists can still give nullptr
// here, while the lookup by group number finds it.
ShopData* ShopDataController::GetShopData(ShopItemType shopItemType) const {
  for (const auto& e : shopDataList_)
    if (!e->IsNoneData() && e->ShopItemType() == shopItemType) return e.get();
  return nullptr;
}

bool ShopDataController::IsFreeGemReceave(FreeGemKind kind) const {
  const auto index = static_cast<std::size_t>(kind);
  // A kind beyond the end of the list reads as already received.
  return index >= isFreeGemReceaveList_.size() || isFreeGemReceaveList_[index];
}

void ShopDataController::SetFreeGemReceaveFlag(FreeGemKind kind, bool value) {
  // The gap is padded with true, so kinds skipped over keep reading as received: setting index 2
  // in an empty list gives true, true, value.
  const auto index = static_cast<std::size_t>(kind);
  while (isFreeGemReceaveList_.size() <= index) isFreeGemReceaveList_.push_back(true);
  isFreeGemReceaveList_[index] = value;
  isDirty_ = true;
}

std::optional<std::vector<AddItemData>> ShopDataController::Purchase(PlayerDataManager& playerDataManager,
                                                                     ShopItemType shopItemType, bool isPaid) {
  const ShopData* entry = GetShopData(shopItemType);
  if (entry == nullptr) {
    platform::engine::Log::Error(
        fmt::format("shop group {} has nothing on sale to grant", static_cast<int32_t>(shopItemType)));
    return std::nullopt;
  }
  return Purchase(playerDataManager, entry->ShopMasterData()->Id(), isPaid);
}

namespace {

// Searches every master row, whether or not it is on sale.
const Data::ShopMasterData* FindRow(int32_t id) {
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return nullptr;
  for (const Data::ShopMasterData& r : master->ShopMasterDataList())
    if (r.Id() == id) return &r;
  return nullptr;
}

}  // namespace

// Applies the same conditions as the refusal in GrantUnsaved: the row exists and its group has
// something on sale. The row itself need not be the active one.
bool ShopDataController::CanGrant(int32_t id) const {
  const Data::ShopMasterData* row = FindRow(id);
  const ShopData* entry = row ? GetShopData(row->Group()) : nullptr;
  return entry != nullptr && !entry->IsNoneData();
}

std::optional<std::vector<AddItemData>> ShopDataController::Purchase(PlayerDataManager& playerDataManager, int32_t id,
                                                                     bool isPaid) {
  std::optional<std::vector<AddItemData>> list = GrantUnsaved(playerDataManager, id, isPaid);
  // Saved only after a grant; a refusal returns nullopt with nothing written.
  if (list) playerDataManager.SaveData(PlayerDataManager::SaveDataUpload::Force);
  return list;
}

std::optional<std::vector<AddItemData>> ShopDataController::GrantUnsaved(PlayerDataManager& playerDataManager,
                                                                         int32_t id, bool isPaid) {
  const Data::ShopMasterData* row = FindRow(id);
  ShopData* entry = row ? GetShopData(row->Group()) : nullptr;
  // Refused before anything is granted: the order stays open and is granted once it can be.
  if (row == nullptr || entry == nullptr || entry->IsNoneData()) {
    platform::engine::Log::Error(fmt::format("shop row {} cannot be granted: {}", id,
                                             row == nullptr ? "no such row" : "its group has nothing on sale"));
    return std::nullopt;
  }

  std::vector<AddItemData> list;
  for (const Data::ShopItemData& item : row->ShopItemDataList()) list.emplace_back(item.Id(), item.Count());

  // Paid gems go straight to the gem entry, because they alone carry the payment type from isPaid;
  // the listed items are always added as Free.
  const int64_t paidGems = row->PaidGemCount();
  if (paidGems > 0) {
    if (GemItemStatusData* gem = playerDataManager.GetItemStatusController().GemStatusData()) {
      gem->AddReal(Utility::IntegerEx(paidGems), isPaid ? PaymentType::Paid : PaymentType::Free);
    } else {
      platform::engine::Log::Error(fmt::format("no gem entry for the {} gems of shop row {}", paidGems, id));
    }
  }

  if (row->Group() == static_cast<int32_t>(ShopItemType::PremiumPass)) {
    UserStatusManager& statuses = playerDataManager.GetUserStatusManager();
    // The pass item leaves the list before the items are added, because its time is set below from
    // the pass's end time and not from the row's count.
    std::erase_if(list, [&](const AddItemData& a) { return statuses.GetType(a.Id()) == SpecialStatusType::PremiumPass; });
    playerDataManager.AddItemReal(list, PaymentType::Free);
    PassController& pass = playerDataManager.GetPassController();
    int64_t remaining = 0;
    if (SpecialStatusData* premium = statuses.GetData(SpecialStatusType::PremiumPass)) {
      // The end time must be set before RemainingTime is read, so that the remainder shown
      // includes this purchase.
      premium->SetCount(pass.EndTime());
      remaining = std::max<int64_t>(0, premium->RemainingTime());
    }
    // Worth ten times the points one rank needs.
    pass.AddPoint(10 * PassController::RankUpNeedPoint);
    // Put back after the grant, so it only reaches the returned list, carrying the remaining time.
    list.emplace_back(static_cast<int32_t>(SpecialStatusType::PremiumPass), remaining);
  } else {
    playerDataManager.AddItemReal(list, PaymentType::Free);
  }

  // Reached only once the items are granted, so a refused order never uses up the buy limit. The
  // change event also marks the controller dirty for the next save.
  entry->Buy();

  if (paidGems > 0) {
    // Only the dialog's list: the gems were granted above.
    auto gemEntry = std::find_if(list.begin(), list.end(), [](const AddItemData& a) { return a.Id() == kGemId; });
    if (gemEntry != list.end()) {
      // Merges both amounts into one entry: a gem item of 50 beside 300 paid gems is shown as 350.
      const int64_t shown = gemEntry->Count() ? Utility::IntegerEx(gemEntry->Count()).Value() : 0;
      *gemEntry = AddItemData(kGemId, shown + paidGems);
    } else {
      list.emplace_back(kGemId, paidGems);
    }
  }

  return list;
}

}  // namespace Orvane
