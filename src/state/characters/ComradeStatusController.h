#pragma once
// The comrades: none open yet.
#include <cstdint>
#include <map>
#include <vector>

#include "state/characters/ComradeType.h"
#include "state/characters/KnowledgeType.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"

#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class SkillManager;
class StageDataController;

// One comrade; none exist until the comrade records come.
class ComradeStatusData {
 public:
  ComradeType Type() const { return ComradeType::None; }
  int32_t Level() const { return 0; }
  // The knowledge lines the comrade has put in its slots.
  const std::vector<const SkillData*>& EquipKnowledgeStatusDataList() const { return equipKnowledge_; }

 private:
  std::vector<const SkillData*> equipKnowledge_;
};

class ComradeStatusController {
 public:
  ComradeStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "ComradeStatusController"); }
  void Initialize(StageDataController& /*stageDataController*/, SkillManager& /*skillManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "ComradeStatusController");
  }
  void SaveComradeData() { StateOrderLog::Record(StateOrderLog::Step::Save, "ComradeStatusController"); }

  // The number of comrades the player has opened.
  int32_t OpenComradeCount() const { return 0; }
  // The evolution count of the comrade with this id; 0 when the player has none.
  int32_t GetComradeEvolutionCount(int32_t /*id*/) const { return 0; }
  // Raised with the comrade's id after it evolved.
  Callbacks<int32_t> OnComradeEvolution;

  const std::vector<ComradeStatusData>& ComradeStatusDataList() const { return comradeStatusDataList_; }
  // Equipped knowledge of the open comrades, by kind.
  const std::map<KnowledgeType, int32_t>& KnowleadgeCountList() const { return knowleadgeCountList_; }

  Callbacks<const ComradeStatusData&> OnComradeLevelUp;
  Callbacks<> OnChangeKnowledge;

 private:
  std::vector<ComradeStatusData> comradeStatusDataList_;
  std::map<KnowledgeType, int32_t> knowleadgeCountList_;
};

}  // namespace Orvane
