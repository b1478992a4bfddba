#pragma once
// The guardians: no main guardian yet.
#include <cstdint>

#include "core/NumeralEx.h"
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
  // The number of guardians owned; none yet.
  int32_t HasGuardianCount() const { return 0; }
  Callbacks<> OnHas;
  // The guardian that fights beside the hero; none yet.
  int32_t MainGuardianId() const { return 0; }
  // Whether the guardian is equipped, and in the main slot or a support slot; none is yet.
  bool IsEquip(int32_t /*id*/, bool& isMain, bool& isSub) const {
    isMain = false;
    isSub = false;
    return false;
  }
  Callbacks<> OnChangeEquipment;
  // The equipped guardian's finished attack and attacks per second: 0 until the
  // guardian records set them.
  const Utility::NumeralEx& GuardianAttack() const { return guardianAttack_; }
  float GuardianAttackSpeed() const { return guardianAttackSpeed_; }
  void SetGuardianAttack(const Utility::NumeralEx& attack, float attackSpeed) {
    guardianAttack_ = attack;
    guardianAttackSpeed_ = attackSpeed;
  }

 private:
  Utility::NumeralEx guardianAttack_;
  float guardianAttackSpeed_ = 0;
};

}  // namespace Orvane
