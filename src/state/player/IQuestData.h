#pragma once
// One quest as the screens, the progress binding and the counters see it.
#include <cstdint>

#include "core/IntegerEx.h"
#include "state/player/Callbacks.h"
#include "core/types/MissionType.h"

namespace Orvane {

class IQuestData {
 public:
  virtual ~IQuestData() = default;

  virtual Orvane::MissionType MissionType() const = 0;
  virtual int32_t Id() const = 0;
  virtual int32_t Value() const = 0;
  // The target.
  virtual int32_t QuestValue() const = 0;
  virtual bool IsReceive() const = 0;
  // Done and waiting to be claimed.
  virtual bool IsPossibleGetReward() const = 0;
  // Claimed through a rewarded video; the notice badge leaves such quests out.
  virtual bool IsAd() const = 0;
  virtual float Order() const = 0;
  virtual int32_t ItemId() const = 0;
  virtual Utility::IntegerEx ItemCount() const = 0;

  // The value held at the kind's cap; ignored by a daily or repeat quest not yet released.
  virtual void SetValue(int32_t value) = 0;
  // Marks the claim when the quest is claimable; the caller grants the reward.
  virtual bool GetReward() = 0;

  Callbacks<> OnValueChenge;
  Callbacks<> OnGetReward;
  Callbacks<> OnChangePossibleGetReward;
};

}  // namespace Orvane
