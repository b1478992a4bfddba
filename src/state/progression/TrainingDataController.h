#pragma once
// Hero training: a tree of passive skills, each level bought with protein and earned by
// waiting out a timer. Special statuses shorten the timers and discount the protein, a
// skill shortens the timers further; one or two trainings run at once.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/async/Disposable.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "state/characters/SkillManager.h"
#include "state/player/Callbacks.h"
#include "store/master/StageMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {
class HeroStatusController;
class ItemStatusController;
class ItemStatusData;
class SpecialStatusData;
class UserStatusManager;

class TrainingData final : public SkillData {
 public:
  TrainingData(const Data::TrainingMasterData& master, Data::TrainingSaveData save);

  Orvane::SkillType GetSkillType() const override { return master_->Skill(); }
  int32_t StatusId() const override { return master_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return master_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return master_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return master_->SkillKnowledge(); }
  float Value() const override;
  bool IsValidity() const override { return Level() > 0; }

  const Data::TrainingMasterData& TrainingMasterData() const { return *master_; }
  const Data::TrainingSaveData& TrainingSaveData() const { return save_; }
  const TrainingData* SourceData() const { return source_; }
  int32_t Id() const { return master_->Id(); }
  int32_t SkillId() const { return master_->SkillId(); }
  int32_t NeedHeroLevel() const { return master_->NeedHeroLevel(); }
  int32_t MaxLevel() const { return master_->MaxLevel(); }
  int32_t ConnectId() const { return master_->ConnectId(); }
  float Order() const { return master_->Order(); }
  float ChildPositionRate() const { return master_->ChildPositionRate(); }
  int32_t Level() const { return save_.Level(); }

  bool IsInfinite() const { return MaxLevel() == -1; }
  bool IsMaxLevel() const;
  // Protein for the next level, after the discount.
  int64_t ProteinCount() const;
  // Seconds the next level takes before any shortening.
  int64_t TrainingTime() const;
  bool IsForceOpen() const { return Level() >= 1 || save_.IsForceOpen(); }
  bool IsOpen() const;
  bool IsClearHeroLevel() const { return heroLevel_ >= NeedHeroLevel(); }
  // Open and the hero strong enough: it can be trained.
  bool IsActive() const { return IsOpen() && IsClearHeroLevel(); }

  void LevelUp();
  // The reincarnation restore: not capped at the maximum.
  void ReincarnationLevelUp(int32_t addLevel, bool isForceOpen);
  void SetHeroLevel(int32_t heroLevel);
  void CheckOpen();
  void SetSourceData(TrainingData* source);
  float GetLastValue() const;
  float GetNextValue() const;
  // Protein that reaching `level` from 0 takes, before discounts.
  Utility::NumeralEx GetUseProtein(int32_t level) const;
  void SetProteinRate(float rate) { proteinRate_ = rate; }

  Callbacks<> OnOpen;
  Callbacks<> OnClearHeroLevel;
  Callbacks<> OnLevelUpCallback;

 private:
  const Data::TrainingMasterData* master_;
  Data::TrainingSaveData save_;
  TrainingData* source_ = nullptr;
  int32_t heroLevel_ = 0;
  float proteinRate_ = 1.0f;
};

// One running training, timed on the game clock.
class TrainingTimeData {
 public:
  TrainingTimeData(int32_t id, int64_t startTime, int64_t trainingTime, float trainingTimeRate, int64_t addTime);
  ~TrainingTimeData();
  TrainingTimeData(const TrainingTimeData&) = delete;
  TrainingTimeData& operator=(const TrainingTimeData&) = delete;

  int32_t Id() const { return id_; }
  int64_t StartTime() const { return startTime_; }
  int64_t TrainingTime() const { return trainingTime_; }
  int64_t AddTime() const { return addTime_; }
  float TrainingTimeRate() const { return trainingTimeRate_; }

  // The clock moved on by the shortenings.
  int64_t TrainingNowTime() const;
  int64_t EndTime() const;
  bool IsEndTraining() const { return TrainingNowTime() >= EndTime(); }
  int64_t TrainingRemainingTime() const { return EndTime() - TrainingNowTime(); }
  // 10 gems per started minute left; 0 once ended, so a finish never pays gems out.
  int64_t UseGemCount() const;

  void TrainingShort(int64_t time);
  void TrainingCompleteShort();
  void SetTrainingTimeRate(float rate);
  Data::TrainingTimeSaveData GetSaveData() const;
  // Watches the clock until the record ends; a record that has ended does not.
  void Watch();
  bool IsWatching() const { return watch_ != nullptr; }

  Callbacks<> OnComplete;

 private:
  void StopWatch();

  int32_t id_;
  int64_t startTime_;
  int64_t trainingTime_;
  float trainingTimeRate_;
  int64_t addTime_;
  platform::async::DisposablePtr watch_;
};

class TrainingDataController final : public SkillParentBase {
 public:
  static constexpr int32_t OneDayTrainingShortCount = 3;
  static constexpr int64_t TrainingShortening = 30 * 60;
  static constexpr float TimeShortingRate1 = 0.8f;
  static constexpr float TimeShortingRate2 = 0.6f;
  static constexpr float ProteinRate1 = 0.7f;
  static constexpr float ProteinRate2 = 0.3f;

  TrainingDataController();
  ~TrainingDataController() override;
  TrainingDataController(const TrainingDataController&) = delete;
  TrainingDataController& operator=(const TrainingDataController&) = delete;

  void Initialize(UserStatusManager& userStatusManager, HeroStatusController& heroStatusController,
                  ItemStatusController& itemStatusController, SkillManager& skillManager);

  // Skill owner: the trainings.
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override;

  // The checks of protein, slots and counts are the screen's.
  void StartTraining(int32_t id);
  void TrainingShort(int32_t id);
  void TrainingCompleteShort(int32_t id);
  void TrainingComplete(int32_t id);
  bool IsPossibleTraining(const ItemStatusData* protein) const;
  void SetTrainingTimeRate(float rate);
  void SetTrainingTimeRate();
  void SetProteinRate();
  void OpenTraining();
  void SetTrainingNotification();
  void ResetTrainingShortCount();
  void SetScrollScale(float scale);
  void SaveTrainingData();
  void Dirty() { isDirty_ = true; }
  // `trainingTime` is the duration in seconds.
  std::unique_ptr<TrainingTimeData> GetTrainingTimeData(int32_t id, int64_t startTime, int64_t trainingTime,
                                                        float trainingTimeRate, int64_t addTime);

  std::deque<TrainingData>& TrainingDataList() { return trainingDataList_; }
  const std::deque<TrainingData>& TrainingDataList() const { return trainingDataList_; }
  const std::vector<std::unique_ptr<TrainingTimeData>>& TrainingTimeDataList() const { return trainingTimeDataList_; }
  TrainingData* GetTrainingData(int32_t id);
  TrainingTimeData* GetRunningTraining(int32_t id);

  bool IsTraining() const { return !trainingTimeDataList_.empty(); }
  int32_t ParallelTrainingCount() const;
  bool IsMaxTraining() const { return static_cast<int32_t>(trainingTimeDataList_.size()) >= ParallelTrainingCount(); }
  int32_t MaxShortingCount() const;
  // The statuses' part times the skill's part.
  float TrainingTimeRate() const;
  float ProteinRate() const;
  bool IsOpenTraining() const { return isOpenTraining_; }
  int32_t TrainingShortCount() const { return trainingShortCount_; }
  float ScrollScale() const { return scrollScale_; }

  Callbacks<> OnOpenTraining;
  Callbacks<> OnChangeStatus;
  Callbacks<> OnChangeTrainingTimeRate;
  Callbacks<> OnChangeProteinRate;

 private:
  void Changed();

  std::deque<TrainingData> trainingDataList_;
  std::vector<std::unique_ptr<TrainingTimeData>> trainingTimeDataList_;
  SkillManager* skillManager_ = nullptr;
  SpecialStatusData* trainingTimeShortingData1_ = nullptr;
  SpecialStatusData* trainingTimeShortingData2_ = nullptr;
  SpecialStatusData* proteinDiscountStatusData1_ = nullptr;
  SpecialStatusData* proteinDiscountStatusData2_ = nullptr;
  SpecialStatusData* trainingAdCountUpData_ = nullptr;
  SpecialStatusData* parallelTrainingData_ = nullptr;
  float trainingTimeRate_ = 1.0f;
  bool isOpenTraining_ = false;
  int32_t trainingShortCount_ = 0;
  float scrollScale_ = 1.0f;
  bool isDirty_ = false;
  // Handlers left in longer-lived objects check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
