#pragma once
// The hero's stats and levels: level 0 until the hero records come.
#include <cstdint>

#include "state/characters/HeroStatusType.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class UserStatusManager;

class HeroStatusController {
 public:
  HeroStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "HeroStatusController"); }
  void Initialize(UserStatusManager& /*userStatusManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "HeroStatusController");
  }
  void SaveStatusData() { StateOrderLog::Record(StateOrderLog::Step::Save, "HeroStatusController"); }

  int32_t HeroLevel() const { return 0; }
  int32_t MaxHeroLevel() const { return 0; }
  // The rate the skill totals and boosts give one stat; 1 until pushed.
  void SetValueRate(HeroStatusType /*type*/, float /*rate*/) {}

  Callbacks<> OnBrillianceAttackLevelUpCallback;
  Callbacks<HeroStatusType> OnChangeValueCallback;
};

}  // namespace Orvane
