#include "state/characters/LevelUpItemStatusController.h"

namespace Orvane {

void LevelUpItemStatusController::Initialize(std::vector<LevelUpItemStatusData*> items) {
  items_ = std::move(items);
  for (LevelUpItemStatusData* item : items_) {
    item->OnHas += [this] {
      Dirty();
      OnHas.Invoke();
    };
    item->OnLevelUp += [this] {
      Dirty();
      UpdateTotalLevel();
    };
    item->OnChangeQuantity += [this] {
      Dirty();
      OnChangeQuantity.Invoke();
    };
  }
  UpdateTotalLevel();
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

LevelUpItemStatusData* LevelUpItemStatusController::AddItem(int32_t id, int32_t count, int32_t* previousTotal) {
  LevelUpItemStatusData* item = GetDataLevelUpData(id);
  if (item == nullptr) return nullptr;
  if (previousTotal != nullptr) *previousTotal = item->TotalQuantity();
  item->AddQuantity(count);
  return item;
}

std::optional<LevelUpItemStatusController::ExchangeData> LevelUpItemStatusController::ExchangeIntoNext(
    LevelUpItemStatusData& item) {
  if (!item.IsPossibleExchange()) return std::nullopt;
  LevelUpItemStatusData* next = GetDataLevelUpData(item.Id() + 1);
  if (next == nullptr) return std::nullopt;
  const int32_t n = item.Exchange();
  next->AddQuantity(n);
  return ExchangeData(item.Id(), next->Id(), n);
}

bool LevelUpItemStatusController::LevelUp(LevelUpItemStatusData& statusData, std::optional<LevelUpData>& levelUpData,
                                          std::optional<ExchangeData>& exchangeData) {
  levelUpData.reset();
  exchangeData.reset();
  if (GetDataIndex(statusData.Id()) < 0 || items_[static_cast<std::size_t>(GetDataIndex(statusData.Id()))] != &statusData)
    return false;
  if (!statusData.IsPossibleLevelUp() && !statusData.IsPossibleExchange()) return false;
  int32_t start = 0;
  int32_t end = 0;
  if (statusData.LevelUp(start, end)) levelUpData.emplace(statusData.Id(), start, end);
  exchangeData = ExchangeIntoNext(statusData);
  if (levelUpData) OnLevelUp.Invoke(end - start);
  if (exchangeData) OnExchange.Invoke(exchangeData->Count);
  return true;
}

void LevelUpItemStatusController::AllLevelUp(std::vector<LevelUpData>& levelUpDataList,
                                             std::vector<ExchangeData>& exchangeDataList) {
  levelUpDataList.clear();
  exchangeDataList.clear();
  for (LevelUpItemStatusData* item : items_) {
    int32_t start = 0;
    int32_t end = 0;
    if (item->LevelUp(start, end)) levelUpDataList.emplace_back(item->Id(), start, end);
    if (auto exchange = ExchangeIntoNext(*item)) exchangeDataList.push_back(*exchange);
  }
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
  for (const LevelUpItemStatusData* item : items_)
    if (item->Has()) total += item->Level();
  totalLevel_ = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

}  // namespace Orvane
