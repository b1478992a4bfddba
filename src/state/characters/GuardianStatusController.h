#pragma once
// The guardians: no main guardian yet.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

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

  // Whether a guardian fights in the main slot; none does yet.
  bool IsSetMainGuardian() const { return false; }
  // The spirit and status rates the attack and hit-point rates take: 1 until the
  // guardians grow them.
  const Utility::NumeralEx& SpiritAttackRate() const { return one_; }
  const Utility::NumeralEx& StatusAttackRate() const { return one_; }
  const Utility::NumeralEx& SpiritHitPointRate() const { return one_; }
  const Utility::NumeralEx& StatusHpRate() const { return one_; }
  int32_t SpiritLevel() const { return 0; }
  // The guardians' ids in list order; none yet.
  const std::vector<int32_t>& GuardianIdList() const { return guardianIdList_; }
  // The skill totals' share of the guardians' attack speed.
  void SetGuardainAttackSpeedRate(float rate) { attackSpeedRate_ = rate; }
  float GuardainAttackSpeedRate() const { return attackSpeedRate_; }
  // Per guardian id: its damage-attack, status-attack and status-hit-point rates.
  void SetStatusRate(const std::map<int32_t, std::array<float, 3>>& rates) { statusRates_ = rates; }
  const std::map<int32_t, std::array<float, 3>>& StatusRates() const { return statusRates_; }

 private:
  Utility::NumeralEx one_{1.0};
  float attackSpeedRate_ = 1.0f;
  std::vector<int32_t> guardianIdList_;
  std::map<int32_t, std::array<float, 3>> statusRates_;
  Utility::NumeralEx guardianAttack_;
  float guardianAttackSpeed_ = 0;
};

}  // namespace Orvane
