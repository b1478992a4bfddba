#pragma once
// The hero's stats and levels: level 0 until the hero records come.
#include <cstdint>
#include <map>

#include "state/characters/HeroStatusType.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class UserStatusManager;

// One levelled hero stat; level 0 until the hero records come.
class HeroLevelUpStatusData {
 public:
  int32_t Level() const { return 0; }
};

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

  // The levelled stats by type; none yet.
  const std::map<HeroStatusType, HeroLevelUpStatusData>& LevelUpStatusDataList() const { return levelUpStatusDataList_; }

  Callbacks<> OnBrillianceAttackLevelUpCallback;
  // A hero stat rose (by the levels gained); the hero level rose.
  Callbacks<int32_t> OnLevelUpCallback;
  Callbacks<> OnHeroLevelUpCallback;
  Callbacks<HeroStatusType> OnChangeValueCallback;

 private:
  std::map<HeroStatusType, HeroLevelUpStatusData> levelUpStatusDataList_;
};

}  // namespace Orvane
