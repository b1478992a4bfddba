#pragma once
// The collections.
#include "state/player/StateOrderLog.h"

namespace Orvane {
class ArmorStatusController;
class SkillManager;
class SpecialMoveStatusController;
class TacticsStatusController;
class WeaponStatusController;

class CollectionDataController {
 public:
  CollectionDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "CollectionDataController"); }
  void Initialize(SkillManager& /*skillManager*/, WeaponStatusController& /*weaponStatusController*/,
                  ArmorStatusController& /*armorStatusController*/,
                  SpecialMoveStatusController& /*specialMoveStatusController*/,
                  TacticsStatusController& /*tacticsStatusController*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "CollectionDataController");
  }
  void SaveCollectionData() { StateOrderLog::Record(StateOrderLog::Step::Save, "CollectionDataController"); }
};

}  // namespace Orvane
