#pragma once
// The four summon pools: their summon counts and the levels these reach on the emission
// tables, the seed of each pool's next draw, the items one press yields, the ad summons of
// the normal pools and the guardian tickets, and the recovery of the counts a
// reincarnation set aside.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "state/player/Callbacks.h"
#include "core/types/GachaType.h"
#include "store/records/ProgressRecords.h"

namespace Orvane::Data {
class GachaEmissionRateMasterData;
}

namespace Orvane {

class ReincarnationController;
class SpecialStatusData;
class StageDataController;

enum class GachaLotType : int32_t { LowGacha = 0, HighGacha = 1, Ad = 2 };

class GachaData {
 public:
  using Table = std::vector<Data::GachaEmissionRateMasterData>;
  static constexpr int32_t MaxCount = 999999999;
  static constexpr std::array<int32_t, 3> Gacha10List{10, 12, 14};
  static constexpr std::array<int32_t, 3> Gacha33List{33, 39, 45};

  explicit GachaData(std::shared_ptr<Data::GachaSaveData> saveData) : saveData_(std::move(saveData)) {}
  virtual ~GachaData() = default;
  GachaData(const GachaData&) = delete;
  GachaData& operator=(const GachaData&) = delete;

  // The table must outlive the pool.
  void Initialize(const Table& table);

  Orvane::GachaType GetGachaType() const { return saveData_->GachaType(); }
  int32_t Level() const { return saveData_->Level(); }
  int32_t TotalCount() const { return saveData_->Count(); }
  // Counts towards the level: the summons and the extra counts.
  int32_t GachaTotalCount() const { return saveData_->Count() + saveData_->AddCount(); }
  int32_t Seed() const { return saveData_->Seed(); }
  int32_t MaxLevel() const { return maxLevel_; }
  // A level without its row counts as the top: nothing above it can be reached.
  bool IsLevelMax() const;
  int32_t LastRequestCount() const;
  // Progress inside the level, and the span of the level.
  int32_t Count() const { return TotalCount() - LastRequestCount(); }
  int32_t RequestCount() const;
  int32_t LotCountLevel() const { return lotCountLevel_; }
  int32_t AddLotCount() const { return addLotCount_; }
  float AddCountRate() const { return addCountRate_; }
  bool IsGachaLotUp() const { return lotCountLevel_ > 0; }
  const Data::GachaEmissionRateMasterData* NowGachaMasterData() const { return now_; }
  const Data::GachaEmissionRateMasterData* LastGachaMasterData() const { return last_; }

  void OnStatusUpdateCallback() { OnStatusUpdate.Invoke(); }
  void SetLotCountUpStatus(bool isStatus1, bool isStatus2);
  void SetAddLotCount(int32_t count);
  void SetAddCountRate(float addCountRate) { addCountRate_ = addCountRate; }

  // Records addCount summons drawn with the pool's seed; seed is the next one.
  virtual void LotteryGacha(int32_t addCount, int32_t seed, bool isAd);
  virtual int32_t GetGachaLotCount(GachaLotType lotType) const = 0;
  // addCount summons bought with gems (or tickets), the seed left as it is.
  void Lottery(int32_t addCount) { LotteryGacha(addCount, Seed(), false); }
  // Raises the level past every threshold the total count has reached.
  void UpdateLevel();

  Callbacks<> OnStatusUpdate;
  // After every summon at the pool, with the number of items drawn.
  Callbacks<int32_t> OnLottery;
  Callbacks<> OnChangeLotCount;

  const std::shared_ptr<Data::GachaSaveData>& SaveData() const { return saveData_; }

 protected:
  int32_t LotCount(GachaLotType lotType, int32_t adCount) const;

  std::shared_ptr<Data::GachaSaveData> saveData_;

 private:
  const Data::GachaEmissionRateMasterData* RowOf(int32_t level) const;
  void PickRows();

  const Table* table_ = nullptr;
  const Data::GachaEmissionRateMasterData* last_ = nullptr;
  const Data::GachaEmissionRateMasterData* now_ = nullptr;
  int32_t maxLevel_ = 0;
  int32_t lotCountLevel_ = 0;
  int32_t addLotCount_ = 0;
  float addCountRate_ = 0.0f;
};

// Weapons and armour, special moves, tactics: bought with gems, plus ad summons.
class NormalGachaData final : public GachaData {
 public:
  static constexpr int32_t Gacha10NeedGemCount = 100;
  static constexpr int32_t Gacha33NeedGemCount = 300;
  static constexpr int64_t AdSpanSeconds = 600;

  explicit NormalGachaData(std::shared_ptr<Data::NormalGachaSaveData> saveData);
  Data::NormalGachaSaveData& NormalGachaSaveData() const { return *normal_; }

  int32_t AdGachaCount() const { return normal_->AdGachaLotCount(); }
  int32_t AdRemainingCount() const { return normal_->AdRemainingCount(); }
  int64_t NextAdLotTime() const { return normal_->NextAdLotTime(); }
  int64_t AdRemainingTime() const;
  static int32_t GetGachaNeedGemCount(GachaLotType lotType);

  void LotteryGacha(int32_t addCount, int32_t seed, bool isAd) override;
  int32_t GetGachaLotCount(GachaLotType lotType) const override { return LotCount(lotType, AdGachaCount()); }
  // The day change gives back the day's ad summons.
  void DailyReset();
  // The counts set aside at reincarnation count again.
  void Reconstruct();

 private:
  Data::NormalGachaSaveData* normal_;
};

// Drawn with tickets from reincarnation and stage progress, plus ad summons.
class GuardianGachaData final : public GachaData {
 public:
  explicit GuardianGachaData(std::shared_ptr<Data::GuardianGachaSaveData> saveData);
  Data::GuardianGachaSaveData& GuardianGachaSaveData() const { return *guardian_; }

  int32_t RemainingCount() const { return guardian_->RemainingCount(); }
  int32_t AdRemainingCount() const { return guardian_->AdRemainingCount(); }
  int32_t AdGachaCount() const { return guardian_->AdGachaLotCount(); }
  bool IsRemaining() const { return RemainingCount() >= 1 || AdRemainingCount() > 0; }

  void LotteryGacha(int32_t addCount, int32_t seed, bool isAd) override;
  int32_t GetGachaLotCount(GachaLotType lotType) const override { return LotCount(lotType, AdGachaCount()); }
  // One ticket and one ad summon.
  void AddTicket();
  Callbacks<> OnAddGachaCount;

 private:
  Data::GuardianGachaSaveData* guardian_;
};

class GachaDataController {
 public:
  static constexpr int32_t AddGuardianGachaSpan = 100;
  static constexpr int32_t ReconstructionCount = 10000;

  GachaDataController();
  GachaDataController(const GachaDataController&) = delete;
  GachaDataController& operator=(const GachaDataController&) = delete;

  void Initialize(ReincarnationController& reincarnationController, StageDataController& stageDataController,
                  bool isReincarnation, SpecialStatusData* gachaCountUpData1, SpecialStatusData* gachaCountUpData2,
                  SpecialStatusData* gachaLevelBoostData);
  // Writes only when a pool changed.
  void SaveGachaData();

  // The pool of that kind, or none.
  GachaData* GetGachaData(Orvane::GachaType gachaType);
  const GachaData* GetGachaData(Orvane::GachaType gachaType) const;
  NormalGachaData* GetNormalGachaData(Orvane::GachaType gachaType);
  GuardianGachaData* GetGuardianGachaData();
  const std::vector<std::unique_ptr<GachaData>>& GachaDataList() const { return gachaDataList_; }

  // The row of the pool's current level: the rarity weights of its next draw.
  const Data::GachaEmissionRateMasterData* GetTypeEmissionRateMasterData(Orvane::GachaType gachaType) const;
  const Data::GachaEmissionRateMasterData* GetLevelEmissionRateMasterData(Orvane::GachaType gachaType,
                                                                          int32_t level) const;
  // The row a total of count reaches.
  const Data::GachaEmissionRateMasterData* GetRequestEmissionRateMasterData(Orvane::GachaType gachaType,
                                                                            int32_t count) const;
  // The last level a total of count has left.
  const Data::GachaEmissionRateMasterData* GetLastRequestMasterData(Orvane::GachaType gachaType,
                                                                    int32_t count) const;

  // 1 while the level boost runs: every summon counts twice towards the level.
  float AddCountRate() const;
  // Extra items per summon from skills, by pool.
  void AddGachaCount(const std::map<Orvane::GachaType, int32_t>& counts);
  // The day change: the normal pools' ad summons start again.
  void DailyReset();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }

  bool CanReconstruction() const { return canReconstruction_; }
  int32_t ReconstructionMeasureCount() const { return reconstructionMeasureCount_; }
  bool IsPossibleReconstruction();
  void UpdateReconstructionMeasureCount();
  void CalculationReconstructionMeasureCount();

  // After a draw at any pool: the pool's kind and the number of items.
  Callbacks<Orvane::GachaType, int32_t> OnLottery;
  Callbacks<> OnReconstructionGachaCount;

 private:
  const GachaData::Table& TableOf(Orvane::GachaType gachaType) const;
  void SetLotCountLevels();
  void SetAddCountRates();
  void OnChangeMaxStage();
  void Unsubscribe();

  std::vector<std::unique_ptr<GachaData>> gachaDataList_;
  ReincarnationController* reincarnationController_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
  SpecialStatusData* gachaCountUpData1_ = nullptr;
  SpecialStatusData* gachaCountUpData2_ = nullptr;
  SpecialStatusData* gachaLevelBoostData_ = nullptr;
  // Handlers on the stage and the statuses, dropped at a new initialisation; the guard
  // keeps them quiet once this controller is gone.
  std::vector<std::pair<Callbacks<>*, int64_t>> subscriptions_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool isReincarnation_ = false;
  bool canReconstruction_ = false;
  int32_t reconstructionMeasureCount_ = 0;
  bool isDirty_ = false;
};

}  // namespace Orvane
