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
  // Raised with the costume type whose worn costume changed.
  Callbacks<CostumeType> OnChangeEquip;
};

}  // namespace Orvane
