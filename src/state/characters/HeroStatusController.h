#pragma once
// The hero's stats and levels: level 0 until the hero records come.
#include <array>
#include <cstdint>

#include "state/characters/HeroStatusData.h"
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

  // The finished value of a levelled stat (1 to 9) and of a fixed one (100 to 109);
  // every stat is 0 until the hero records set them.
  HeroLevelUpStatusData& GetLevelUpData(HeroStatusType type) {
    const auto i = static_cast<std::size_t>(type);
    return levelUp_[i < levelUp_.size() ? i : 0];
  }
  HeroNormalStatusData& GetNormalData(HeroStatusType type) {
    const auto i = static_cast<std::size_t>(type) - 100;
    return normal_[i < normal_.size() ? i : normal_.size() - 1];
  }

  Callbacks<> OnBrillianceAttackLevelUpCallback;
  Callbacks<HeroStatusType> OnChangeValueCallback;

 private:
  std::array<HeroLevelUpStatusData, 10> levelUp_;
  std::array<HeroNormalStatusData, 11> normal_;
};

}  // namespace Orvane
