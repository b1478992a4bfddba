#pragma once
// The items of one level-up kind (weapons, armour, special moves, tactics): level-ups,
// exchanges of surplus into the next id, grants, the kind's item-point level, the total
// level and the change events.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "state/characters/LevelUpItemStatusData.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemPointController.h"
#include "state/player/Callbacks.h"

namespace Orvane {

class LevelUpItemStatusController {
  // First of all members: the public event references below bind to its lists.
  ItemPointController itemPointController_;

 public:
  struct LevelUpData {
    LevelUpData(int32_t id, int32_t startLevel, int32_t endLevel) : Id(id), StartLevel(startLevel), EndLevel(endLevel) {}
    int32_t Id;
    int32_t StartLevel;
    int32_t EndLevel;
  };
  struct ExchangeData {
    ExchangeData(int32_t sourceId, int32_t exchangeId, int32_t count)
        : SourceId(sourceId), ExchangeId(exchangeId), Count(count) {}
    int32_t SourceId;
    int32_t ExchangeId;
    int32_t Count;
  };

  LevelUpItemStatusController() = default;
  LevelUpItemStatusController(const LevelUpItemStatusController&) = delete;
  LevelUpItemStatusController& operator=(const LevelUpItemStatusController&) = delete;
  virtual ~LevelUpItemStatusController() = default;

  // The kind's items in master-data order.
  const std::vector<LevelUpItemStatusData*>& LevelUpItemStatusDataList() const { return items_; }
  virtual IItemStatusData* GetData(int32_t id) const { return GetDataLevelUpData(id); }
  virtual LevelUpItemStatusData* GetDataLevelUpData(int32_t id) const;
  virtual int32_t GetDataIndex(int32_t id) const;
  int32_t GetDataIndex(const LevelUpItemStatusData& data) const { return GetDataIndex(data.Id()); }

  // Copies of one item, with the copies it held before; none when the kind has no item
  // of that id. A grant never levels or exchanges.
  std::optional<AddedItemData> AddItem(int32_t id, int32_t count);
  std::optional<AddedItemData> AddItem(const AddItemData& data);

  // The level-up of one item, then the exchange of its surplus into the next id; the
  // points are the item-point level's requirements afterwards.
  bool LevelUp(LevelUpItemStatusData& statusData, std::optional<LevelUpData>& levelUpData,
               std::optional<ExchangeData>& exchangeData, int64_t& lastRequestPoint, int64_t& requestPoint);
  bool LevelUp(LevelUpItemStatusData& statusData, std::optional<LevelUpData>& levelUpData,
               std::optional<ExchangeData>& exchangeData) {
    int64_t last = 0, request = 0;
    return LevelUp(statusData, levelUpData, exchangeData, last, request);
  }
  // The same for every item in list order; surplus cascades along the ids.
  void AllLevelUp(std::vector<LevelUpData>& levelUpDataList, std::vector<ExchangeData>& exchangeDataList,
                  int64_t& lastRequestPoint, int64_t& requestPoint);
  void AllLevelUp(std::vector<LevelUpData>& levelUpDataList, std::vector<ExchangeData>& exchangeDataList) {
    int64_t last = 0, request = 0;
    AllLevelUp(levelUpDataList, exchangeDataList, last, request);
  }

  // One item-point level more; false when the points are short (dirty either way).
  bool ItemPointLevelUp(int64_t& lastRequestPoint, int64_t& requestPoint);
  void UpdateLevelUpItemPoint() { itemPointController_.UpdateLevelUpItemPoint(); }
  void RequestLevelUpItemTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) {
    itemPointController_.RequestLevelUpTotalPoint(lastRequestPoint, requestPoint);
  }
  const ItemPointController& GetItemPointController() const { return itemPointController_; }
  ItemPointController& GetItemPointController() { return itemPointController_; }
  int32_t ItemPointLevel() const { return itemPointController_.Level(); }
  int64_t ItemTotalPoint() const { return itemPointController_.TotalPoint(); }
  bool IsItemPointMaxLevel() const { return itemPointController_.IsMaxLevel(); }
  bool IsPossibleItemPointLevelUp() const { return itemPointController_.IsPossibleLevelUp(); }

  // Any item can level up or exchange.
  bool IsPossibleLevelUp() const;
  // The sum of the owned items' levels.
  int32_t TotalLevel() const { return totalLevel_; }
  void Dirty() { isDirty = true; }
  bool IsDirty() const { return isDirty; }

  Callbacks<int32_t> OnLevelUp;
  Callbacks<int32_t> OnExchange;
  Callbacks<> OnHas;
  Callbacks<> OnChangeQuantity;
  // The item-point level's own lists.
  Callbacks<>& OnItemPointLevelUp = itemPointController_.OnLevelUp;
  Callbacks<>& OnChangeItemPoint = itemPointController_.OnChangeItemPoint;

 protected:
  // After the concrete controller has built its items: the item-point level starts
  // from the saved one, asking 200 points and 50 more every 50 levels.
  void Initialize(std::vector<LevelUpItemStatusData*> items, int32_t itemPointLevel);
  void ClearDirty() { isDirty = false; }

  // Calls `make(row, save)` for each master row in order, with the first saved row of
  // its id or a new one (level 1, none held); one pass over each list.
  template <class Save, class Rows, class Make>
  static void PairSavedRows(const Rows& masterRows, const std::vector<Save>& saved, Make make) {
    std::unordered_map<int32_t, const Save*> first;
    first.reserve(saved.size());
    for (const Save& s : saved) first.try_emplace(s.Id(), &s);
    for (const auto& row : masterRows) {
      Save save;
      if (const auto it = first.find(row.Id()); it != first.end()) {
        save = *it->second;
      } else {
        save.SetId(row.Id());
        save.SetLevel(1);
        save.SetQuantity(0);
      }
      make(row, std::move(save));
    }
  }

  // The saved equipment; an id that names no item would leave nothing equipped, so the
  // default item, else the first, stands in and the stand-in is logged.
  template <class T>
  static T* EquipSavedOrDefault(const std::vector<std::unique_ptr<T>>& items, int32_t savedId, int32_t defaultId,
                                const char* kind) {
    T* saved = nullptr;
    T* fallback = nullptr;
    for (const auto& item : items) {
      if (saved == nullptr && item->Id() == savedId) saved = item.get();
      if (fallback == nullptr && item->Id() == defaultId) fallback = item.get();
    }
    if (saved != nullptr) return saved;
    if (fallback == nullptr && !items.empty()) fallback = items.front().get();
    if (fallback != nullptr) LogEquipStandIn(kind, savedId, fallback->Id());
    return fallback;
  }

  bool isDirty = false;

 private:
  static void LogEquipStandIn(const char* kind, int32_t savedId, int32_t standInId);
  // Exchanges the item's surplus into the item of the next id, when there is one.
  std::optional<ExchangeData> ExchangeIntoNext(LevelUpItemStatusData& item);
  void UpdateTotalLevel();

  std::vector<LevelUpItemStatusData*> items_;
  int32_t totalLevel_ = 0;
  // While an all-level-up runs, the items' changes are totalled once at its end.
  bool isAllLevelUp_ = false;
  bool levelChanged_ = false;
};

}  // namespace Orvane
