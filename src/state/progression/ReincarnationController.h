#pragma once
// The reincarnations so far: the count, the master row it uses (extrapolated beyond the
// table), the previous-life dungeon's state and its clear reward. Starting a reincarnation
// only records the request; the next start applies it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/NumeralEx.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "store/master/StageMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class HeroStatusController;
class PlayerDataManager;
class StageDataController;

class ReincarnationController {
 public:
  ReincarnationController();
  void Initialize(HeroStatusController& heroStatusController, StageDataController& stageDataController);
  // Writes the clear flag, only when it changed (and a count set by hand).
  void SaveReincarnation();

  int32_t ReincarnationCount() const { return reincarnationCount_; }
  bool IsReincarnation() const { return reincarnationCount_ > 0; }
  // A maintenance hook: the game's own count changes only with the reincarnation applied
  // at start-up.
  void SetReincarnationCount(int32_t count);
  Callbacks<> OnChangeReincarnationCount;

  // The row of the current count; none without master rows.
  const Data::ReincarnationMasterData* ReincarnationMasterData() const {
    return masterData_ ? &*masterData_ : nullptr;
  }
  // The row of count: the table's own, else the last one plus the increment row per count
  // beyond it, with a triangular term on the stage ids. None without rows.
  static std::optional<Data::ReincarnationMasterData> MasterRowOf(
      const std::vector<Data::ReincarnationMasterData>& rows, int32_t count);

  int32_t PossibleReincarnationHeroLevel() const { return masterData_ ? masterData_->PossibleReincarnationHeroLevel() : 0; }
  int32_t OpenRankingBattleHeroLevel() const { return masterData_ ? masterData_->OpenRankingBattleHeroLevel() : 0; }
  int32_t PreviousLifeReleaseDungeonHeroLevel() const {
    return masterData_ ? masterData_->PreviousDungeonPossibleHeroLevel() : 0;
  }
  int32_t PreviousLifeDungeonStageId() const { return masterData_ ? masterData_->PreviousDungeonLevelStageId() : 0; }
  // The last stage id whose first clear can drop sacred boxes or earn a guardian ticket.
  int32_t SacredTreasureAndGuardianGachaMaxStageId() const { return PreviousLifeDungeonStageId() - 50; }

  bool IsClearPreviousLifeDungeon() const { return isClearPreviousLifeDungeon_; }
  bool IsPossibleMemoryOfPreviousLifeDungeon() const { return !isClearPreviousLifeDungeon_ && reincarnationCount_ > 0; }
  bool IsReleaseMemoryOfPreviousLifeDungeon() const;
  bool IsStartReincarnation() const { return isStartReincarnation_; }
  const std::optional<Data::PreviousLifeDungeonSaveData>& PreviousLifeDungeonSaveData() const {
    return previousLifeDungeonSaveData_;
  }
  const Data::PreviousLifeSaveData& PreviousLifeSaveData() const { return previousLifeSaveData_; }

  // Asks for a reincarnation at the next start; the flag reaches the disk at once.
  void StartReincarnation(bool isResetTutorial);
  void ClearMemoryOfPreviousLifeDungeon();
  Utility::NumeralEx GetPreviousLifeDungeonChallengeUseGold() const;
  // What the clear gives back, changing nothing: the previous life's items and what this
  // life already spent on the treasure and training levels both lives reached.
  std::vector<AddItemData> GetClearRewardList(PlayerDataManager& playerDataManager) const;
  // Restores the previous life's treasure and training levels and grants the list.
  std::vector<AddedItemData> GetClearReward(PlayerDataManager& playerDataManager);

  Callbacks<> OnClearDungeon;
  Callbacks<> OnReleaseDungeon;

 private:
  void UnsubscribeHero();

  int32_t reincarnationCount_ = 0;
  std::optional<Data::ReincarnationMasterData> masterData_;
  bool isClearPreviousLifeDungeon_ = false;
  bool isStartReincarnation_ = false;
  std::optional<Data::PreviousLifeDungeonSaveData> previousLifeDungeonSaveData_;
  Data::PreviousLifeSaveData previousLifeSaveData_;
  HeroStatusController* heroStatusController_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
  int64_t heroLevelUpId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool isDirty_ = false;
  bool isCountDirty_ = false;
};

}  // namespace Orvane
