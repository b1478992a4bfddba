#pragma once
// The passive-skill totals over every skill source. Until the skill records come, the
// totals are empty: every value 0, every rate 1.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/characters/SkillManager.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class ArmorStatusController;
class ComradeStatusController;
class GuardianStatusController;
class HeroStatusController;
class ResearchDataController;
class SpecialMoveStatusController;
class TacticsStatusController;
class WeaponStatusController;

class MainSkillManager {
 public:
  MainSkillManager() { StateOrderLog::Record(StateOrderLog::Step::Create, "MainSkillManager"); }
  void Initialize(HeroStatusController& /*hero*/, ComradeStatusController& /*comrade*/,
                  WeaponStatusController& /*weapon*/, ArmorStatusController& /*armor*/,
                  SpecialMoveStatusController& /*specialMove*/, TacticsStatusController& /*tactics*/,
                  ResearchDataController& /*research*/, GuardianStatusController& /*guardian*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "MainSkillManager");
  }

  // A new source counted in these totals; it lives as long as the totals.
  SkillManager& NewSkillManager() {
    sources_.push_back(std::make_unique<SkillManager>(this));
    return *sources_.back();
  }
  std::size_t SkillManagerCount() const { return sources_.size(); }

  // The sum of the counted skills' values of a skill id: 0 until skills are counted.
  float GetValue(int32_t /*id*/) const { return 0; }

  Callbacks<> OnSkillUpdateCallback;

 private:
  std::vector<std::unique_ptr<SkillManager>> sources_;
};

}  // namespace Orvane
