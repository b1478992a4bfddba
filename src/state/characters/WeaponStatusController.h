#pragma once
// The weapons.
#include <cstdint>
#include <vector>

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

// One weapon; none exist until the weapon records come.
class WeaponStatusData {
 public:
  int32_t Level() const { return 0; }
};

class WeaponStatusController {
 public:
  WeaponStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "WeaponStatusController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "WeaponStatusController");
  }
  void SaveWeaponData() { StateOrderLog::Record(StateOrderLog::Step::Save, "WeaponStatusController"); }

  // Shared by the four equipment controllers: a level-up (with its count), an
  // item-point level-up, a change of what is equipped.
  Callbacks<int32_t> OnLevelUp;
  Callbacks<> OnItemPointLevelUp;
  Callbacks<> OnChangeEquipment;

  const std::vector<WeaponStatusData>& LevelUpItemStatusDataList() const { return weaponStatusDataList_; }

 private:
  std::vector<WeaponStatusData> weaponStatusDataList_;
};

}  // namespace Orvane
