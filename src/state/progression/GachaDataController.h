#pragma once
// The summon pools: so far their levels and draw counts, loaded from and saved to the
// save store. Every pool kind has its entry; one never saved starts as a new row.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "state/player/Callbacks.h"
#include "state/progression/GachaType.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class ReincarnationController;
class SpecialStatusData;
class StageDataController;

class GachaData {
 public:
  explicit GachaData(std::shared_ptr<Data::GachaSaveData> saveData) : saveData_(std::move(saveData)) {}

  Orvane::GachaType GetGachaType() const { return saveData_->GachaType(); }
  int32_t Level() const { return saveData_->Level(); }
  int32_t TotalCount() const { return saveData_->Count(); }
  // After every summon at the pool, with the number of draws.
  Callbacks<int32_t> OnLottery;

  const std::shared_ptr<Data::GachaSaveData>& SaveData() const { return saveData_; }
  // `count` draws were made at the pool.
  void Lottery(int32_t count);
  void SetLevel(int32_t level) { saveData_->SetLevel(level); }

 private:
  std::shared_ptr<Data::GachaSaveData> saveData_;
};

class GachaDataController {
 public:
  GachaDataController();
  void Initialize(ReincarnationController& reincarnationController, StageDataController& stageDataController,
                  bool isReincarnation, SpecialStatusData* gachaCountUpData1, SpecialStatusData* gachaCountUpData2,
                  SpecialStatusData* gachaLevelBoostData);
  // Writes only when a pool changed.
  void SaveGachaData();

  // The first pool of that kind, or none.
  GachaData* GetGachaData(Orvane::GachaType gachaType);
  const std::vector<std::unique_ptr<GachaData>>& GachaDataList() const { return gachaDataList_; }
  // After a draw at any pool: the pool's kind and the number of draws.
  Callbacks<Orvane::GachaType, int32_t> OnLottery;
  void AddGachaCount(const std::map<Orvane::GachaType, int32_t>& counts);
  // The daily state of the pools starts again.
  void DailyReset() { isDirty_ = true; }

 private:
  std::vector<std::unique_ptr<GachaData>> gachaDataList_;
  bool isDirty_ = false;
};

}  // namespace Orvane
