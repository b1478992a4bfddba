#pragma once
// The armour.
#include <cstdint>

#include "state/player/Callbacks.h"
#include "state/player/ItemPointController.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

class ArmorStatusController {
 public:
  ArmorStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "ArmorStatusController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "ArmorStatusController");
  }
  void SaveArmorData() { StateOrderLog::Record(StateOrderLog::Step::Save, "ArmorStatusController"); }

  // Shared by the four equipment controllers: a level-up (with its count), an
  // item-point level-up, a change of what is equipped.
  Callbacks<int32_t> OnLevelUp;
  Callbacks<> OnItemPointLevelUp;
  Callbacks<> OnChangeEquipment;
  // The item-point level: level 0 until the items are kept.
  ItemPointController& GetItemPointController() { return itemPointController_; }
  const ItemPointController& GetItemPointController() const { return itemPointController_; }

 private:
  ItemPointController itemPointController_;
};

}  // namespace Orvane
