#pragma once
// The special moves.
#include <cstdint>
#include <map>
#include <vector>

#include "state/characters/SpecialMoveCategory.h"

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

// One special move; none exist until the special-move records come.
class SpecialMoveStatusData {
 public:
  int32_t Level() const { return 0; }
};

class SpecialMoveStatusController {
 public:
  SpecialMoveStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "SpecialMoveStatusController"); }
  void Initialize() {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "SpecialMoveStatusController");
  }
  void SaveSpecialMoveData() { StateOrderLog::Record(StateOrderLog::Step::Save, "SpecialMoveStatusController"); }

  // Shared by the four equipment controllers: a level-up (with its count), an
  // item-point level-up, a change of what is equipped.
  Callbacks<int32_t> OnLevelUp;
  Callbacks<> OnItemPointLevelUp;
  Callbacks<> OnChangeEquipment;
  Callbacks<> OnResearchLevelUp;
  Callbacks<> OnChangeSpecialMoveCategory;

  const std::vector<SpecialMoveStatusData>& SpecialMoveStatusDataList() const { return specialMoveStatusDataList_; }
  const std::vector<const SpecialMoveStatusData*>& EquipmentSpecialMoveDataList() const { return equipment_; }
  // Equipped moves per category. Nothing is equipped until the special-move records
  // come, so the counts are set from outside (tools, tests) until then.
  const std::map<SpecialMoveCategory, int32_t>& CategoryCountList() const { return categoryCountList_; }
  void SetCategoryCount(SpecialMoveCategory category, int32_t count) { categoryCountList_[category] = count; }
  // Slots open at smash level 0.
  int32_t PossibleEquipCount() const { return 1; }

 private:
  std::vector<SpecialMoveStatusData> specialMoveStatusDataList_;
  std::vector<const SpecialMoveStatusData*> equipment_;
  std::map<SpecialMoveCategory, int32_t> categoryCountList_;
};

}  // namespace Orvane
