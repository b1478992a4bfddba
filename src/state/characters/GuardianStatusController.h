#pragma once
// The guardians: no main guardian yet.
#include <cstdint>

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class HeroStatusController;
class ItemStatusData;
class SkillManager;

class GuardianStatusController {
 public:
  GuardianStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "GuardianStatusController"); }
  void Initialize(HeroStatusController& /*heroStatusController*/, ItemStatusData* /*guardianOrb*/,
                  SkillManager& /*skillManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "GuardianStatusController");
  }
  void SaveGuardianData() { StateOrderLog::Record(StateOrderLog::Step::Save, "GuardianStatusController"); }

  Callbacks<> OnSpiritPointLevelUp;
  Callbacks<int32_t> OnLevelUp;
  Callbacks<> OnStatusUpdate;
  // The guardian that fights beside the hero; none yet.
  int32_t MainGuardianId() const { return 0; }
  // Whether the guardian is equipped, and in the main slot or a support slot; none is yet.
  bool IsEquip(int32_t /*id*/, bool& isMain, bool& isSub) const {
    isMain = false;
    isSub = false;
    return false;
  }
  Callbacks<> OnChangeEquipment;
};

}  // namespace Orvane
