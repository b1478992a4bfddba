/*
 * Runs the level-ups, surplus exchanges and grants of one list of items and keeps the total level
 * and the item points in step. Initialize hooks into the items' events, so a change made directly
 * on an item also marks the list dirty. Both level-up paths level an item first and exchange
 * second, because surplus exists only at the maximum level. AllLevelUp raises a flag that holds
 * back the per-item totals until its end. The level-up and exchange events fire last, when the
 * results and points are already worked out.
 */
#include "state/characters/LevelUpItemStatusController.h"

#include <fmt/format.h>

#include "core/IntegerEx.h"
#include "platform/engine/Log.h"

namespace Orvane {

void LevelUpItemStatusController::LogEquipStandIn(const char* kind, int32_t savedId, int32_t standInId) {
  platform::engine::Log::Error(fmt::format("saved {0} {1} is no {0}; {2} is equipped", kind, savedId, standInId));
}

// Call this once: the handlers are appended, so a second call would run them twice per event. The
// items are not owned and must outlive this controller.
void LevelUpItemStatusController::Initialize(std::vector<LevelUpItemStatusData*> items, int32_t itemPointLevel) {
  items_ = std::move(items);
  for (LevelUpItemStatusData* item : items_) {
    item->OnHas += [this] {
      Dirty();
      // A first copy received during an all-level-up affects the points too, but that run recounts
      // them once at its end.
      if (!isAllLevelUp_) itemPointController_.UpdateLevelUpItemPoint();
      OnHas.Invoke();
    };
    item->OnLevelUp += [this] {
      Dirty();
      if (isAllLevelUp_) {  // the run totals once at its end
        levelChanged_ = true;
        return;
      }
      UpdateTotalLevel();
      itemPointController_.UpdateLevelUpItemPoint();
    };
    item->OnChangeQuantity += [this] {
      Dirty();
      OnChangeQuantity.Invoke();
    };
  }
  std::vector<const IItemPointData*> sources(items_.begin(), items_.end());
  itemPointController_.Initialize(sources, itemPointLevel, 200, 50);
  itemPointController_.OnLevelUp += [this] { Dirty(); };
  UpdateTotalLevel();
}

bool LevelUpItemStatusController::ItemPointLevelUp(int64_t& lastRequestPoint, int64_t& requestPoint) {
  Dirty();
  return itemPointController_.LevelUp(lastRequestPoint, requestPoint);
}

LevelUpItemStatusData* LevelUpItemStatusController::GetDataLevelUpData(int32_t id) const {
  for (LevelUpItemStatusData* item : items_)
    if (item->Id() == id) return item;
  return nullptr;
}

int32_t LevelUpItemStatusController::GetDataIndex(int32_t id) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->Id() == id) return static_cast<int32_t>(i);
  return -1;
}

std::optional<AddedItemData> LevelUpItemStatusController::AddItem(int32_t id, int32_t count) {
  LevelUpItemStatusData* item = GetDataLevelUpData(id);
  if (item == nullptr) return std::nullopt;
  // The record is made before the copies go in, so it carries the earlier total. A count below 1
  // still returns a record for a known id, though AddQuantity then changes nothing.
  AddedItemData added(*item, count, item->TotalQuantity());
  item->AddQuantity(count);
  return added;
}

std::optional<AddedItemData> LevelUpItemStatusController::AddItem(const AddItemData& data) {
  // The low 32 bits of a whole amount, as the grant path hands it on.
  int32_t count = 0;
  // Without an amount the count stays 0: a known id then gets a record and no copies.
  if (const Utility::INumeralEx* amount = data.Count())
    count = static_cast<int32_t>(static_cast<uint32_t>(Utility::IntegerEx(*amount).Value()));
  return AddItem(data.Id(), count);
}

std::optional<LevelUpItemStatusController::ExchangeData> LevelUpItemStatusController::ExchangeIntoNext(
    LevelUpItemStatusData& item) {
  if (!item.IsPossibleExchange()) return std::nullopt;
  // The next id is nearly always the next entry of the list.
  LevelUpItemStatusData* next = nullptr;
  const int32_t index = GetDataIndex(item.Id());
  if (index >= 0 && static_cast<std::size_t>(index) + 1 < items_.size() &&
      items_[static_cast<std::size_t>(index) + 1]->Id() == item.Id() + 1)
    next = items_[static_cast<std::size_t>(index) + 1];
  else
    next = GetDataLevelUpData(item.Id() + 1);
  // Checked before Exchange runs, because Exchange takes the copies off at once and they would be
  // lost with no item to receive them.
  if (next == nullptr) return std::nullopt;
  // Each batch given away becomes one copy of the next item: with an exchange quantity of 5 and a
  // surplus of 13, n is 2 and 3 surplus copies stay behind.
  const int32_t n = item.Exchange();
  next->AddQuantity(n);
  return ExchangeData(item.Id(), next->Id(), n);
}

bool LevelUpItemStatusController::LevelUp(LevelUpItemStatusData& statusData, std::optional<LevelUpData>& levelUpData,
                                          std::optional<ExchangeData>& exchangeData, int64_t& lastRequestPoint,
                                          int64_t& requestPoint) {
  levelUpData.reset();
  exchangeData.reset();
  lastRequestPoint = requestPoint = 0;
  // The id alone is not enough: an item of another list may carry the same id, so the entry found
  // must be this very object.
  if (GetDataIndex(statusData.Id()) < 0 || items_[static_cast<std::size_t>(GetDataIndex(statusData.Id()))] != &statusData)
    return false;
  if (!statusData.IsPossibleLevelUp() && !statusData.IsPossibleExchange()) return false;
  int32_t start = 0;
  int32_t end = 0;
  // Levelling can bring the item to its maximum and so make an exchange possible in the same call;
  // the other order would miss it.
  if (statusData.LevelUp(start, end)) levelUpData.emplace(statusData.Id(), start, end);
  exchangeData = ExchangeIntoNext(statusData);
  itemPointController_.UpdateLevelUpItemPoint();
  itemPointController_.RequestLevelUpTotalPoint(lastRequestPoint, requestPoint);
  if (levelUpData) OnLevelUp.Invoke(end - start);
  if (exchangeData) OnExchange.Invoke(exchangeData->Count);
  return true;
}

void LevelUpItemStatusController::AllLevelUp(std::vector<LevelUpData>& levelUpDataList,
                                             std::vector<ExchangeData>& exchangeDataList, int64_t& lastRequestPoint,
                                             int64_t& requestPoint) {
  levelUpDataList.clear();
  exchangeDataList.clear();
  isAllLevelUp_ = true;
  levelChanged_ = false;
  // Runs front to back so that copies passed to a later entry count when its own turn comes. If
  // the next id stands earlier in the list, it keeps the copies but is not levelled again in this
  // run.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    LevelUpItemStatusData* item = items_[i];
    int32_t start = 0;
    int32_t end = 0;
    if (item->LevelUp(start, end)) levelUpDataList.emplace_back(item->Id(), start, end);
    if (!item->IsPossibleExchange()) continue;
    LevelUpItemStatusData* next = i + 1 < items_.size() && items_[i + 1]->Id() == item->Id() + 1
                                      ? items_[i + 1]
                                      : GetDataLevelUpData(item->Id() + 1);
    if (next == nullptr) continue;
    const int32_t n = item->Exchange();
    next->AddQuantity(n);
    exchangeDataList.emplace_back(item->Id(), next->Id(), n);
  }
  isAllLevelUp_ = false;
  if (levelChanged_) UpdateTotalLevel();
  itemPointController_.UpdateLevelUpItemPoint();
  itemPointController_.RequestLevelUpTotalPoint(lastRequestPoint, requestPoint);
  // Summed in 64 bits and capped for the events' 32-bit arguments. Both events fire here even when
  // the sum is 0, unlike in LevelUp.
  int64_t levels = 0;
  for (const auto& l : levelUpDataList) levels += l.EndLevel - l.StartLevel;
  int64_t copies = 0;
  for (const auto& e : exchangeDataList) copies += e.Count;
  OnLevelUp.Invoke(static_cast<int32_t>(std::min<int64_t>(levels, INT32_MAX)));
  OnExchange.Invoke(static_cast<int32_t>(std::min<int64_t>(copies, INT32_MAX)));
}

bool LevelUpItemStatusController::IsPossibleLevelUp() const {
  for (const LevelUpItemStatusData* item : items_)
    if (item->IsPossibleExchange() || item->IsPossibleLevelUp()) return true;
  return false;
}

void LevelUpItemStatusController::UpdateTotalLevel() {
  int64_t total = 0;
  // Items not held are left out because a new save row starts at level 1 with no copies and would
  // otherwise add 1.
  for (const LevelUpItemStatusData* item : items_)
    if (item->Has()) total += item->Level();
  totalLevel_ = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace Orvane
