#pragma once
// The costumes.
#include "state/player/Callbacks.h"
#include "state/characters/CostumeType.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class ComradeStatusController;

class CostumeStatusController {
 public:
  CostumeStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "CostumeStatusController"); }
  void Initialize(ComradeStatusController& /*comradeStatusController*/, bool /*isReincarnation*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "CostumeStatusController");
  }
  void SaveCostumeData() { StateOrderLog::Record(StateOrderLog::Step::Save, "CostumeStatusController"); }

  Callbacks<> OnFashionLevelUp;
  // The attack rate of the costumes' fashion levels: 1 until they come.
  float FashionAttackRate() const { return 1.0f; }
  // The costumes open; not yet.
  bool IsOpenCostume() const { return false; }
  // Raised with the costume type whose worn costume changed.
  Callbacks<CostumeType> OnChangeEquip;
};

}  // namespace Orvane
