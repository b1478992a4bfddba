#pragma once
// The items of one level-up kind (weapons, armour, special moves, tactics): level-ups,
// exchanges of surplus into the next id, grants, the total level and the change events.
#include <cstdint>
#include <optional>
#include <vector>

#include "state/characters/LevelUpItemStatusData.h"
#include "state/player/Callbacks.h"

namespace Orvane {

class LevelUpItemStatusController {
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

  // Copies of one item; none when the kind has no item of that id. Returns the item
  // and the copies it held before.
  LevelUpItemStatusData* AddItem(int32_t id, int32_t count, int32_t* previousTotal = nullptr);

  // The level-up of one item, then the exchange of its surplus into the next id.
  bool LevelUp(LevelUpItemStatusData& statusData, std::optional<LevelUpData>& levelUpData,
               std::optional<ExchangeData>& exchangeData);
  // The same for every item in list order; surplus cascades along the ids.
  void AllLevelUp(std::vector<LevelUpData>& levelUpDataList, std::vector<ExchangeData>& exchangeDataList);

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

 protected:
  // After the concrete controller has built its items.
  void Initialize(std::vector<LevelUpItemStatusData*> items);
  void ClearDirty() { isDirty = false; }

  bool isDirty = false;

 private:
  // Exchanges the item's surplus into the item of the next id, when there is one.
  std::optional<ExchangeData> ExchangeIntoNext(LevelUpItemStatusData& item);
  void UpdateTotalLevel();

  std::vector<LevelUpItemStatusData*> items_;
  int32_t totalLevel_ = 0;
};

}  // namespace Orvane
