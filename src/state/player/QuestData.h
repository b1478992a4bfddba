/*
 * Gives three quest kinds one interface over a fixed master row and a changing saved row. Targets
 * and items come from the master row, value and claim state from the saved row, and whether a
 * reward can be claimed is worked out on each call rather than stored. SetValue moves progress and
 * GetReward claims, both raising the events inherited from IQuestData. Daily and repeat quests
 * also carry a release flag that must be set before progress counts.
 */
#pragma once
// The daily, repeat and beginner quests: each holds its master row and its saved row
// and writes the saved row in place.
#include <cstdint>

#include "state/player/IQuestData.h"
#include "core/types/ReleaseRequestType.h"
#include "store/master/QuestMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

// Claimable once a day; value and claim are cleared by the daily reset.
class DailyQuestData final : public IQuestData {
 public:
  // SetValue stores the lower of the new value and this, so 100000000 is kept as 99999999. There
  // is no lower limit.
  static constexpr int32_t MaxValue = 99999999;

  // Both rows are copied into the object, so later writes change this copy and not the caller's
  // row.
  DailyQuestData(const Data::QuestMasterData& master, const Data::DailyQuestSaveData& save)
      : master_(master), save_(save) {}

  Orvane::MissionType MissionType() const override { return master_.MissionType(); }
  int32_t Id() const override { return master_.Id(); }
  int32_t Value() const override { return save_.Value(); }
  int32_t QuestValue() const override { return master_.QuestValue(); }
  bool IsReceive() const override { return save_.IsReceive(); }
  // Reaching the target is enough: 10 of 10 opens the reward. A claim closes it until DailyReset,
  // whatever the value does.
  bool IsPossibleGetReward() const override { return !IsReceive() && Value() >= QuestValue(); }
  bool IsAd() const override { return master_.IsAd(); }
  float Order() const override { return master_.Order(); }
  int32_t ItemId() const override { return master_.ItemId(); }
  Utility::IntegerEx ItemCount() const override { return master_.ItemCount(); }
  void SetValue(int32_t value) override;
  bool GetReward() override;

  Orvane::ReleaseRequestType ReleaseRequestType() const { return master_.ReleaseRequestType(); }
  float ReleaseValue() const { return master_.ReleaseValue(); }
  bool IsRelease() const { return isRelease_; }
  void SetReleaseFlag(bool flag);
  // Value 0 and not claimed, released or not.
  void DailyReset();
  Callbacks<> OnRelease;

  const Data::QuestMasterData& QuestMasterData() const { return master_; }
  // Refers to the live row, so it shows later writes; copy it to keep a snapshot.
  const Data::DailyQuestSaveData& DailyQuestSaveData() const { return save_; }

 private:
  Data::QuestMasterData master_;
  Data::DailyQuestSaveData save_;
  // Not part of the saved row: it starts false on each construction, and SetValue drops progress
  // until SetReleaseFlag(true).
  bool isRelease_ = false;
};

// Claimable again and again: a claim takes the target off the value and counts itself.
class RepeatQuestData final : public IQuestData {
 public:
  static constexpr int32_t MaxValue = 999999999;
  static constexpr int32_t MaxCount = 999999999;

  RepeatQuestData(const Data::QuestMasterData& master, const Data::RepeatQuestSaveData& save)
      : master_(master), save_(save) {}

  Orvane::MissionType MissionType() const override { return master_.MissionType(); }
  int32_t Id() const override { return master_.Id(); }
  int32_t Value() const override { return save_.Value(); }
  int32_t QuestValue() const override { return master_.QuestValue(); }
  // No claimed state is kept, since a claim leaves the quest open for the next one.
  bool IsReceive() const override { return false; }
  // Depends on the value alone: with target 10, a value of 30 allows three claims in a row,
  // through 20 and 10 down to 0.
  bool IsPossibleGetReward() const override { return Value() >= QuestValue(); }
  bool IsAd() const override { return master_.IsAd(); }
  float Order() const override { return master_.Order(); }
  int32_t ItemId() const override { return master_.ItemId(); }
  Utility::IntegerEx ItemCount() const override { return master_.ItemCount(); }
  void SetValue(int32_t value) override;
  bool GetReward() override;

  // The claims made so far.
  int32_t Count() const { return save_.Count(); }
  Orvane::ReleaseRequestType ReleaseRequestType() const { return master_.ReleaseRequestType(); }
  float ReleaseValue() const { return master_.ReleaseValue(); }
  bool IsRelease() const { return isRelease_; }
  void SetReleaseFlag(bool flag);
  Callbacks<> OnRelease;

  const Data::QuestMasterData& QuestMasterData() const { return master_; }
  const Data::RepeatQuestSaveData& RepeatQuestSaveData() const { return save_; }

 private:
  Data::QuestMasterData master_;
  Data::RepeatQuestSaveData save_;
  bool isRelease_ = false;
};

// One quest of the beginner programme; all days progress from the start.
class BeginnerQuestData final : public IQuestData {
 public:
  static constexpr int32_t MaxValue = 99999999;

  BeginnerQuestData(const Data::BeginnerQuestMasterData& master, const Data::BeginnerQuestSaveData& save)
      : master_(master), save_(save) {}

  Orvane::MissionType MissionType() const override { return master_.MissionType(); }
  // Read from the saved row, unlike the other kinds; the controller pairs or creates that row by
  // the master row's id, so the two agree.
  int32_t Id() const override { return save_.Id(); }
  int32_t Value() const override { return save_.Value(); }
  int32_t QuestValue() const override { return master_.QuestValue(); }
  bool IsReceive() const override { return save_.IsReceive(); }
  // A claim is final here, as this class has no reset.
  bool IsPossibleGetReward() const override { return !IsReceive() && Value() >= QuestValue(); }
  bool IsAd() const override { return false; }
  // Order follows the master id, so a lower id gives a lower order.
  float Order() const override { return static_cast<float>(master_.Id()); }
  int32_t ItemId() const override { return master_.ItemId(); }
  Utility::IntegerEx ItemCount() const override { return master_.ItemCount(); }
  void SetValue(int32_t value) override;
  bool GetReward() override;

  // The programme day the quest belongs to.
  int32_t Day() const { return master_.Day(); }

  const Data::BeginnerQuestMasterData& BeginnerQuestMasterData() const { return master_; }
  const Data::BeginnerQuestSaveData& BeginnerQuestSaveData() const { return save_; }

 private:
  Data::BeginnerQuestMasterData master_;
  Data::BeginnerQuestSaveData save_;
};

}  // namespace Orvane
