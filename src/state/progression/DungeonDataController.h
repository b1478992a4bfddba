#pragma once
// The six dungeon kinds: which are open, the levels reached and selected, the ad
// refills of their entry tickets that come back over time, the reward values per level,
// the clear and skip rewards, the challenge dungeon's seeded item rewards and damage
// record, and the battle records of dungeon runs.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/NumeralEx.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "state/progression/BattleStageData.h"
#include "core/types/DungeonType.h"
#include "store/master/StageMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

namespace Utility {
class MasterDataManager;
}
class ItemStatusData;
class PlayerDataManager;
class ReincarnationController;
class SpecialStatusData;
class StageDataController;
class UserStatusManager;

// The tables a dungeon reads; they outlive every dungeon built over them.
struct DungeonTables {
  const std::vector<Data::DungeonLevelMasterData>* levels = nullptr;
  const std::vector<Data::DungeonContentMasterData>* contents = nullptr;
};

class DungeonData {
 public:
  DungeonData(const Data::DungeonStatusMasterData& master, Data::DungeonSaveData& saveData, int32_t addAdCount,
              DungeonTables tables);
  virtual ~DungeonData() = default;
  DungeonData(const DungeonData&) = delete;
  DungeonData& operator=(const DungeonData&) = delete;

  const Data::DungeonStatusMasterData& DungeonStatusMasterData() const { return master_; }
  const Data::DungeonSaveData& DungeonSaveData() const { return save_; }
  const Data::DungeonSaveData& SaveData() const { return save_; }

  Orvane::DungeonType GetDungeonType() const { return master_.Type(); }
  int32_t ConsumItemId() const { return master_.ConsumItemId(); }
  int32_t GettingItemId() const { return master_.GettingItemId(); }
  std::string DungeonName() const { return master_.DungeonName(); }
  bool IsBossDirection() const { return master_.IsBossDirection(); }
  int32_t SortingOrder() const { return master_.SortingOrder(); }
  float BattleTime() const { return master_.BattleTime(); }
  // No limit (-1) reads as the largest 32-bit integer.
  int32_t MaxLevel() const;
  int32_t MaxAdCount() const { return master_.AdCount() + addAdCount_; }
  int32_t PossibleChallengeMaxLevel() const;
  int64_t AdInterval() const { return master_.AdMinuteInterval() * 60; }
  int32_t ClearMaxLevel() const { return save_.ClearMaxLevel(); }
  int32_t SelectLevel() const { return save_.SelectLevel(); }
  int32_t RemainingAdCount() const { return save_.RemainingAdCount(); }
  bool IsDungeonSkip() const { return save_.IsDungeonSkip(); }
  int64_t AdUseTime() const { return save_.AdUseTime(); }
  bool IsAdCountTime() const { return save_.IsAdCountTime(); }
  int32_t AddAdCountValue() const { return addAdCount_; }
  bool IsOpen() const { return isOpen_; }

  Callbacks<> OnAdMaxCountChange;
  Callbacks<> OnAdCountChange;
  Callbacks<> OnStatusChange;
  // After each clear, with the number of runs (1 for a level jump).
  Callbacks<int32_t> OnDungeonClear;

  void StartAdUseTime();
  // Takes back the whole refill intervals that passed since the period started.
  void ReductionAdCount();
  void AddAdCount(int32_t count);
  void UseRemainingAdCount();
  void ResetRemainingAdCount();
  void SetSelection(int32_t selectLevel);
  void Open();
  void Lock();
  void SetDungeonSkip(bool isSkip);
  virtual void DungeonClear(int32_t count);
  void DungeonJump(int32_t level);
  virtual int32_t GetStageId(int32_t level) const;
  const Data::DungeonContentMasterData* GetContentData(int32_t level) const;
  // The level's row, else none.
  const Data::DungeonLevelMasterData* GetLevelData(int32_t level) const;
  // The table's last row and its increment row (-1), for levels past the table.
  const Data::DungeonLevelMasterData* LastLevelData() const;
  const Data::DungeonLevelMasterData* IncrementLevelData() const;

 private:
  void RaiseClear(int32_t level, int32_t count);

  const Data::DungeonStatusMasterData& master_;
  Data::DungeonSaveData& save_;
  int32_t addAdCount_;
  DungeonTables tables_;
  bool isOpen_ = false;
};

// The dungeon of the former life: one fixed stage, cleared through reincarnation.
class PreviousLifeDungeonData final : public DungeonData {
 public:
  PreviousLifeDungeonData(const Data::DungeonStatusMasterData& master, Data::DungeonSaveData& saveData,
                          DungeonTables tables, ReincarnationController& reincarnationController)
      : DungeonData(master, saveData, 0, tables), reincarnationController_(reincarnationController) {}
  void DungeonClear(int32_t count) override;
  int32_t GetStageId(int32_t level) const override;

 private:
  ReincarnationController& reincarnationController_;
};

// One dungeon run: its waves, the reward accrued from the tracked enemies' lost hit
// points, the largest hit and whether every tracked enemy fell to its first hit.
class DungeonBattleStageData final : public BattleStageData {
 public:
  DungeonBattleStageData(Orvane::DungeonType dungeonType, std::vector<EnemyGroupData> groupList,
                         std::string backgroundFileName, std::string stageName, int32_t stage,
                         Utility::NumeralEx hitPointRate, Utility::NumeralEx attackRate, float battleTime,
                         Utility::NumeralEx bossHitPointRate, Utility::NumeralEx bossAttackRate)
      : BattleStageData(std::move(groupList), std::move(backgroundFileName), std::move(stageName), stage,
                        hitPointRate, attackRate, bossHitPointRate, bossAttackRate, Utility::NumeralEx(0),
                        Utility::NumeralEx(0)),
        dungeonType_(dungeonType),
        battleTime_(battleTime) {}

  StageType Type() const override { return StageType::Dungeon; }
  Orvane::DungeonType GetDungeonType() const { return dungeonType_; }
  float BattleTime() const { return battleTime_; }
  const Utility::NumeralEx& TotalDamage() const { return totalDamage_; }
  const Utility::NumeralEx& RewardValue() const { return rewardValue_; }
  const Utility::NumeralEx& MaxDamage() const { return maxDamage_; }
  bool IsSingleBlow() const { return isSingleBlow_; }

  void AddDamage(const Utility::IReadOnlyNumeralEx& damage) { totalDamage_ = totalDamage_ + damage; }
  void SetRewardValue(const Utility::NumeralEx& value) {
    rewardValue_ = value;
    OnChangeRewardValue.Invoke();
  }
  void SetMaxDamage(const Utility::NumeralEx& damage) {
    if (damage > maxDamage_) maxDamage_ = damage;
  }
  void NotSingleBlow() { isSingleBlow_ = false; }
  Callbacks<> OnChangeRewardValue;

  // The per-enemy bookkeeping the record's waves feed; kept with the record.
  struct Tracking {
    std::vector<Utility::NumeralEx> rewardSlots;
    bool hasChallengeBoss = false;
  };
  Tracking& GetTracking() { return tracking_; }
  // Expires with the record, so callbacks left on enemies find it gone.
  std::weak_ptr<bool> AliveToken() const { return alive_; }

 private:
  Orvane::DungeonType dungeonType_;
  float battleTime_;
  Utility::NumeralEx totalDamage_{0};
  Utility::NumeralEx rewardValue_{0};
  Utility::NumeralEx maxDamage_{0};
  bool isSingleBlow_ = true;
  Tracking tracking_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DungeonDataController {
 public:
  static constexpr float SpecialStatusRewardUpRate = 1.5f;
  static constexpr float DefeatRewardRate = 0.3f;

  DungeonDataController();
  ~DungeonDataController();
  DungeonDataController(const DungeonDataController&) = delete;
  DungeonDataController& operator=(const DungeonDataController&) = delete;

  void Initialize(ReincarnationController& reincarnationController, StageDataController& stageDataController,
                  UserStatusManager& userStatusManager);
  // The same over given tables and statuses (tools, benchmarks); statuses may be none.
  void Initialize(const Utility::MasterDataManager& master, ReincarnationController& reincarnationController,
                  StageDataController& stageDataController, SpecialStatusData* rewardUp, SpecialStatusData* jump,
                  SpecialStatusData* skip);
  void ReleaseCheck(PlayerDataManager& playerDataManager);
  // Writes only when something changed.
  void SaveDungeonData();
  void Dirty() { isDirty_ = true; }
  // The day change: refills full again, then the notice mark.
  void DailyReset();
  void ResetRemainingAdCount();
  bool IsDungeonNotice() const { return isDungeonNotice_; }
  bool DungeonNotice() const { return isDungeonNotice_; }
  void SetDungeonNotice(bool isNotice);

  // The dungeon of that kind, or none.
  DungeonData* GetStatusData(Orvane::DungeonType dungeonType) const;
  const std::vector<std::unique_ptr<DungeonData>>& DungeonStatusDataList() const { return dungeonStatusDataList_; }
  const std::vector<std::unique_ptr<DungeonData>>& DungeonDataList() const { return dungeonStatusDataList_; }

  void SetDungeonRewardRate(const std::map<Orvane::DungeonType, float>& rates);
  float DungeonRewardRate(Orvane::DungeonType dungeonType) const;
  // Sets (does not add to) the seconds added to every dungeon's battle time.
  void AddDungeonBattleTime(float seconds) { addDungeonBattleTime_ = seconds; }
  float ExtraDungeonBattleTime() const { return addDungeonBattleTime_; }
  float RewardRate() const;

  Utility::NumeralEx GetRewardValue(Orvane::DungeonType dungeonType, int32_t level) const;
  Utility::NumeralEx GetGoldRewardValue(int32_t level) const;
  Utility::NumeralEx GetMatatabiRewardValue(int32_t level) const;
  Utility::NumeralEx GetItemValue(Orvane::DungeonType dungeonType, int32_t level) const;

  // A clear or skip of `rate` runs: spends `rate` tickets, then grants the reward.
  // False, and nothing spent or granted, without enough tickets.
  bool GetDungeonReward(PlayerDataManager& playerDataManager, const Utility::NumeralEx& defeatRewardValue, bool isClear,
                        Orvane::DungeonType dungeonType, int32_t level, int32_t rate, bool isAddRealOnly,
                        ItemStatusData*& consumItem, ItemStatusData*& rewardItemData,
                        Utility::NumeralEx& addItemCount, std::vector<AddedItemData>& addedItemDataList);
  void GetDungeonReward(Orvane::DungeonType dungeonType, int32_t level, int32_t rate, int32_t& itemId,
                        Utility::NumeralEx& itemCount) const;
  // Seeded item draws by level band, `rate` times, merged by item id.
  std::vector<AddItemData> GetChallengeDungeonReward(PlayerDataManager& playerDataManager, int32_t level,
                                                     int32_t rate);
  int32_t ChallengeLotSeed() const { return challengeLotSeed_; }
  void SetChallengeLotSeed(int32_t seed) { challengeLotSeed_ = seed; }
  const Utility::IReadOnlyNumeralEx& ChallengeDungeonHighestDamage() const { return challengeDungeonHighestDamage_; }
  int32_t ChallengeDungeonHighestLevel() const { return challengeDungeonHighestLevel_; }
  // Kept only when greater than the stored record.
  void SetChallengeDungeonHighestDamage(const Utility::NumeralEx& value, int32_t level = 0);

  // The battle side.
  std::unique_ptr<DungeonBattleStageData> GetBattleStageData(Orvane::DungeonType dungeonType, int32_t level);
  void GetStrengRate(int32_t stageId, Utility::NumeralEx& hitPointRate, Utility::NumeralEx& attackRate,
                     Utility::NumeralEx& bossHitPointRate, Utility::NumeralEx& bossAttackRate) const;
  void SetDefeatReward(DungeonBattleStageData& record, int32_t level);
  // Records the clear; true when it jumped levels.
  bool DungeonBattleClear(DungeonBattleStageData& record);

  StageDataController* GetStageDataController() const { return stageDataController_; }
  const Utility::MasterDataManager* MasterData() const { return master_; }

  Callbacks<> OnChangeReward;
  Callbacks<DungeonData&, int32_t> OnStageClear;
  Callbacks<> OnUpdateChallengeDungeonHighestDamage;

 private:
  void Unsubscribe();

  const Utility::MasterDataManager* master_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
  SpecialStatusData* dungeonRewardUpData_ = nullptr;
  SpecialStatusData* dungeonJumpData_ = nullptr;
  SpecialStatusData* dungeonSkipData_ = nullptr;
  int64_t rewardUpSubscription_ = 0;
  int64_t skipSubscription_ = 0;
  std::vector<std::unique_ptr<Data::DungeonSaveData>> saveDataList_;
  std::vector<std::unique_ptr<DungeonData>> dungeonStatusDataList_;
  std::map<Orvane::DungeonType, float> dungeonRewardRateList_;
  float addDungeonBattleTime_ = 0;
  int32_t challengeLotSeed_ = -1;
  Utility::NumeralExBox challengeDungeonHighestDamage_;
  int32_t challengeDungeonHighestLevel_ = 0;
  bool isDungeonNotice_ = false;
  bool isDirty_ = false;
};

}  // namespace Orvane
