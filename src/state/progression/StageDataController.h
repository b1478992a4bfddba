#pragma once
// The player's place on the endless stage ladder and what a place is worth. The ladder
// is cut into cycles, each a run of stages from 1; a stage id counts on over all
// cycles. A stage id's scaled values are products of per-cycle growth factors raised
// to stage numbers, worked out once and then kept.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/NumeralEx.h"
#include "state/player/Callbacks.h"
#include "state/progression/BattleStageData.h"
#include "store/master/StageMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

namespace Data {
class ILotteryData;
}
namespace Utility {
class MasterDataManager;
}
class ReincarnationController;
class SacredTreasureStatusController;

class StageDataController {
 public:
  // Battle seconds a boss wave may last before skills add to it.
  static constexpr float DefaultBossBattleTime = 25.0f;

  // One stage id's scaled values; made once, never changed.
  struct StageStatusData {
    int32_t Cycle = 0;
    int32_t Stage = 0;
    int32_t StageId = 0;
    std::string Name;
    Utility::NumeralEx HitPointRate;
    Utility::NumeralEx AttackRate;
    Utility::NumeralEx BossHitPointRate;
    Utility::NumeralEx BossAttackRate;
    Utility::NumeralEx Gold;
    Utility::NumeralEx Matatabi;
    Utility::NumeralEx OfflineGold;
    Utility::NumeralEx OfflineMatatabi;
    // The content row's waves; empty without a content row.
    const std::vector<Data::EnemyGroupMasterData>* NormalGroupList = nullptr;
    const Data::EnemyGroupMasterData* BossGroup = nullptr;
    float OfflineItemAmount = 0;
    std::string BackgroundFileName;
    std::string ColorCode;
  };

  StageDataController();
  StageDataController(const StageDataController&) = delete;
  StageDataController& operator=(const StageDataController&) = delete;
  ~StageDataController();

  void Initialize(ReincarnationController& reincarnationController,
                  SacredTreasureStatusController& sacredTreasureStatusController);
  // The stage tables alone, for code that only reads the ladder (tools, benchmarks);
  // Initialize does this with the game's tables. Empties the cache.
  void SetMasterData(const Utility::MasterDataManager& master);

  // Writes the place and the highest cleared stage id when they differ from what was
  // last written; nothing before Initialize.
  void SaveStageData();

  int32_t StageId() const;
  int32_t GetStageId(int32_t cycle, int32_t stage) const;
  // The cycle and stage of a stage id, the cycle's status row and the stage's content
  // row (none when the set has no such stage). A stage id below 1 is read as 1.
  void GetCycleAndStage(int32_t stageId, int32_t& cycle, int32_t& stage,
                        const Data::StageStatusMasterData*& stageStatusMasterData,
                        const Data::StageContentMasterData*& stageContentMasterData) const;
  // The cycle's status row, the extension row past the table; none without either.
  const Data::StageStatusMasterData* GetStageStatusMasterData(int32_t cycle) const;

  int32_t Cycle() const { return stageSaveData_ ? stageSaveData_->Cycle() : 1; }
  int32_t Stage() const { return stageSaveData_ ? stageSaveData_->Stage() : 1; }
  bool IsLoop() const { return stageSaveData_ && stageSaveData_->IsLoop(); }
  int32_t MaxStageId() const { return maxStageId_; }
  void SetMaxStageId(int32_t value) { maxStageId_ = value; }

  const StageStatusData& GetStageStatusData(int32_t stageId) const;
  // The six scale factors of a stage id; the attack rate is not capped.
  BattleStageStatusData GetBattleStageStatusData(int32_t stageId) const;
  std::unique_ptr<NormalBattleStageData> GetBattleStageData(bool isChallengeBoss) const;
  std::unique_ptr<NormalBattleStageData> GetBattleStageData(int32_t stageId, bool isLoop, bool isChallengeBoss) const;

  // The boss wave of a normal or boss-only run fell.
  void NextStage();
  // The hero fell; with isBack the place goes one stage down.
  void StageLoop(bool isBack);

  std::string GetStageName() const;

  // Gold and matatabi per offline minute, the item amount and the rarity table of the
  // item draws, for the current stage or a given one.
  void GetOfflineRewardData(Utility::NumeralEx& goldValue, Utility::NumeralEx& matatabiValue, float& itemCount,
                            const Data::ILotteryData*& stageMasterData) const;
  void GetOfflineRewardData(int32_t stageId, Utility::NumeralEx& goldValue, Utility::NumeralEx& matatabiValue,
                            float& itemCount, const Data::ILotteryData*& stageMasterData) const;

  // Sets (does not add to) the seconds skills add to the boss time.
  void AddBossBattleTime(float addBossBattleTime) { addBossBattleTime_ = addBossBattleTime; }
  float ExtraBossBattleTime() const { return addBossBattleTime_; }

  Callbacks<> OnChangeStage;
  Callbacks<> OnChangeMaxStage;
  Callbacks<> OnStageClear;

 private:
  struct ContentSet {
    std::vector<Data::StageContentMasterData> rows;             // ascending Stage
    std::vector<const Data::StageContentMasterData*> byStage;  // first row of each stage number
    int32_t length = 0;                                         // the largest Stage
  };
  // A cycle's rows and its growth factors, which depend on the cycle alone.
  struct CycleInfo {
    const Data::StageStatusMasterData* status = nullptr;
    const ContentSet* set = nullptr;
    int32_t length = 0;
    // Neutral where a row is missing, so a broken table scales by 1.
    Utility::NumeralEx hitPoint{1}, bossHitPoint{1}, attack{1}, bossAttack{1}, gold{1}, matatabi{1};
  };

  const ContentSet* FindSet(int32_t stageNumber) const;
  CycleInfo MakeCycleInfo(const Data::StageStatusMasterData* status) const;
  const CycleInfo& Info(int32_t cycle) const;
  std::unique_ptr<StageStatusData> MakeStageStatusData(int32_t stageId) const;
  int32_t SmallestStage(int32_t cycle) const;
  int32_t LargestStage(int32_t cycle) const;
  bool HasStage(int32_t cycle, int32_t stage) const;
  void StoreClearStageId(int32_t stageId) const;

  ReincarnationController* reincarnationController_ = nullptr;
  SacredTreasureStatusController* sacredTreasureStatusController_ = nullptr;

  std::unordered_map<int32_t, ContentSet> stageContentMasterDataList_;
  std::vector<Data::StageStatusMasterData> statusRows_;
  std::optional<Data::StageStatusMasterData> additionStatusData_;
  // Cycles 1 to the table's highest, index 0 unused; the extension row serves the rest.
  std::vector<CycleInfo> cycleInfos_;
  CycleInfo additionInfo_;
  // The last stage id of each table cycle.
  std::vector<int64_t> cycleEnds_;

  mutable std::unordered_map<int32_t, std::unique_ptr<StageStatusData>> stageStatusDataList_;
  // The six accumulators after k cycles past the table, multiplied in from the top:
  // the first steps of every later stage's walk, the same products in the same order.
  using Accumulators = std::array<Utility::NumeralEx, 6>;
  mutable std::vector<Accumulators> extensionChain_;
  const Accumulators& ExtensionChain(int32_t k) const;

  std::optional<Data::StageSaveData> stageSaveData_;
  float addBossBattleTime_ = 0;
  Utility::NumeralEx normalBattleMaxEnemyAttackRate_;
  int32_t maxStageId_ = 0;

  // What was last written, so an unchanged place is not written again.
  struct Written {
    int32_t cycle, stage, maxStageId;
    bool isLoop;
  };
  std::optional<Written> written_;
};

}  // namespace Orvane
