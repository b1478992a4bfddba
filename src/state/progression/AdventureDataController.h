#pragma once
// The expeditions.
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class UserStatusManager;

class AdventureDataController {
 public:
  AdventureDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "AdventureDataController"); }
  void Initialize(UserStatusManager& /*userStatusManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "AdventureDataController");
  }
  void SaveAdventureData() { StateOrderLog::Record(StateOrderLog::Step::Save, "AdventureDataController"); }

  // The expedition reward rate the skill totals give.
  float GetItemSkillRate() const { return getItemSkillRate_; }
  void SetGetItemSkillRate(float rate) {
    getItemSkillRate_ = rate;
    OnChangeGetItemSkillRate.Invoke();
  }
  Callbacks<> OnChangeGetItemSkillRate;

 private:
  float getItemSkillRate_ = 1.0f;
};

}  // namespace Orvane
