#pragma once
// Special statuses: boons the player owns for a time (an end time in seconds of the
// game clock) or for good. A normal status keeps its own save row and watches its end
// on the game clock's per-second value; the unlimited version of a status wraps it
// and makes it permanent.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Disposable.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {

enum class SpecialStatusType : int32_t {
  None = 0,
  AdSkip = 900001,
  CanningAutoUpdate = 900002,
  AdventureCapacity1 = 900003,
  ResearchRateUp = 900004,
  DungeonSkip = 900005,
  Comrade11Release = 900006,
  Comrade12Release = 900007,
  Comrade10Release = 900008,
  AutoAdventure = 900009,
  SpeedUpPowerUp = 900010,
  DungeonRewardUp = 900011,
  AdventureCapacity2 = 900012,
  AdventureReward1 = 900013,
  AdventureReward2 = 900014,
  ResearchFailureRisingSuccessRateUp = 900015,
  ResearchFailureRewardUp = 900016,
  TrainingTimeShorting1 = 900017,
  TrainingTimeShorting2 = 900018,
  TrainingAdCountUp = 900019,
  ParallelTraining = 900020,
  RankingBattleShopDiscount = 900021,
  RankingBattleShopReflesh = 900022,
  GachaCountUp1 = 900023,
  GachaCountUp2 = 900024,
  HiddenTreasureFragmentDiscount = 900025,
  GemProvidedDaily = 900026,
  PremiumPass = 900027,
  DungeonJump = 900028,
  GachaLevelBoost = 900029,
  ProteinDiscount1 = 900030,
  ProteinDiscount2 = 900031,
  KeepAdGachaLotCount = 900032,
  LevelupSpeed5 = 900033,
  LevelupSpeed10 = 900034,
  LevelupSpeed20 = 900035,
  LevelupSpeed50 = 900036,
};

class SpecialStatusData : public IItemStatusData {
 public:
  // IItemStatusData.
  int32_t Id() const override { return SpecialStatusMasterData().Id(); }
  std::string Name() const override { return SpecialStatusMasterData().Name(); }
  std::string Description() const override { return SpecialStatusMasterData().Description(); }
  RarityType Rarity() const override { return SpecialStatusMasterData().Rarity(); }
  bool Has() const override { return IsActive(); }
  // A status has no cap.
  bool OverCheck(const Utility::IReadOnlyNumeralEx& /*value*/) const override { return false; }

  virtual const Data::SpecialStatusMasterData& SpecialStatusMasterData() const = 0;
  virtual const Data::SpecialStatusSaveData& SpecialStatusSaveData() const = 0;
  virtual SpecialStatusType Type() const { return static_cast<SpecialStatusType>(Id()); }

  // Raised when IsActive flips.
  virtual Callbacks<>& OnChangeActive() = 0;
  // Raised after every change of the save row and at expiry.
  virtual Callbacks<>& OnChangeStatus() = 0;

  // An absolute end time.
  virtual void SetCount(int64_t count) = 0;
  // count > 0: that many seconds more, from the later of now and the end; otherwise
  // the end time becomes count itself (which ends the status).
  virtual void AddCount(int64_t count) = 0;
  // Not unlimited, end time 0.
  virtual void Delete() = 0;

  bool IsUnlimited() const { return SpecialStatusSaveData().IsUnlimited(); }
  // The end time less now; negative once ended.
  int64_t RemainingTime() const;
  bool IsActive() const { return IsUnlimited() || RemainingTime() > 0; }
};

class NormalSpecialStatusData final : public SpecialStatusData {
 public:
  NormalSpecialStatusData(const Data::SpecialStatusMasterData& masterData,
                          std::shared_ptr<Data::SpecialStatusSaveData> saveData);
  ~NormalSpecialStatusData() override;
  NormalSpecialStatusData(const NormalSpecialStatusData&) = delete;
  NormalSpecialStatusData& operator=(const NormalSpecialStatusData&) = delete;

  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return iconSprite_; }
  std::string CountText(const Utility::IReadOnlyNumeralEx& count) const override;
  void CountAndNameText(const Utility::IReadOnlyNumeralEx& count, std::string& countText,
                        std::string& nameText) const override;

  const Data::SpecialStatusMasterData& SpecialStatusMasterData() const override { return masterData_; }
  const Data::SpecialStatusSaveData& SpecialStatusSaveData() const override { return *saveData_; }
  Callbacks<>& OnChangeActive() override { return onChangeActive_; }
  Callbacks<>& OnChangeStatus() override { return onChangeStatus_; }

  void SetCount(int64_t count) override;
  void AddCount(int64_t count) override;
  void Delete() override;
  // Makes the status unlimited when value is true; never clears it.
  void SetInfinity(bool value);

  // Whether the end watch runs.
  bool IsWatching() const { return activeDisposable_ != nullptr; }

 private:
  // Restarts the end watch: only an active, timed status needs one.
  void Watch();
  void StopWatch();
  void Changed(bool wasActive);

  const Data::SpecialStatusMasterData& masterData_;
  std::shared_ptr<Data::SpecialStatusSaveData> saveData_;
  std::shared_ptr<platform::assets::SpriteAsset> iconSprite_;
  platform::async::DisposablePtr activeDisposable_;
  Callbacks<> onChangeActive_;
  Callbacks<> onChangeStatus_;
};

class InfinitySpecialStatusData final : public SpecialStatusData {
 public:
  InfinitySpecialStatusData(const Data::SpecialStatusMasterData& masterData, NormalSpecialStatusData& subject);

  // Its own id; the rest is the wrapped status's.
  int32_t Id() const override { return masterData_.Id(); }
  SpecialStatusType Type() const override { return static_cast<SpecialStatusType>(masterData_.SubjectId()); }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return subject_.IconSprite(); }
  std::string CountText(const Utility::IReadOnlyNumeralEx& count) const override;
  void CountAndNameText(const Utility::IReadOnlyNumeralEx& count, std::string& countText,
                        std::string& nameText) const override;

  const Data::SpecialStatusMasterData& SpecialStatusMasterData() const override {
    return subject_.SpecialStatusMasterData();
  }
  const Data::SpecialStatusSaveData& SpecialStatusSaveData() const override {
    return subject_.SpecialStatusSaveData();
  }
  Callbacks<>& OnChangeActive() override { return subject_.OnChangeActive(); }
  Callbacks<>& OnChangeStatus() override { return subject_.OnChangeStatus(); }

  // Any count above 0 makes the wrapped status permanent.
  void SetCount(int64_t count) override { subject_.SetInfinity(count > 0); }
  void AddCount(int64_t count) override { SetCount(count); }
  void Delete() override { subject_.Delete(); }

  const Data::SpecialStatusMasterData& OwnMasterData() const { return masterData_; }
  NormalSpecialStatusData& Subject() { return subject_; }

 private:
  const Data::SpecialStatusMasterData& masterData_;
  NormalSpecialStatusData& subject_;
};

}  // namespace Orvane
