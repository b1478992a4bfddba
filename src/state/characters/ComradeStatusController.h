#pragma once
// The comrades: none open yet.
#include <cstdint>
#include <map>
#include <vector>

#include "core/NumeralEx.h"
#include "state/characters/ComradeType.h"
#include "state/characters/KnowledgeType.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"

#include "state/characters/ComradeType.h"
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
  bool IsOpen() const { return false; }
  // The finished attack and the attacks per second the screens show.
  Utility::NumeralEx Attack() const { return Utility::NumeralEx(0.0); }
  float UIAttackSpeed() const { return 0.0f; }
  // The rates pushed from the skill totals.
  void SetAttackRate(const Utility::NumeralEx& rate) { attackRate_ = rate; }
  const Utility::NumeralEx& AttackRate() const { return attackRate_; }
  void SetAttackSpeedRate(const Utility::NumeralEx& rate) { attackSpeedRate_ = rate; }
  const Utility::NumeralEx& AttackSpeedRate() const { return attackSpeedRate_; }
  Callbacks<> OnChangeAttackCallback;
  Callbacks<> OnChangeAttackSpeedCallback;

 private:
  std::vector<const SkillData*> equipKnowledge_;
  Utility::NumeralEx attackRate_{1.0};
  Utility::NumeralEx attackSpeedRate_{1.0};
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
  // A comrade's level; 0 while none is open.
  int32_t GetComradeLevel(ComradeType /*comradeType*/) const { return 0; }
  Callbacks<> OnComradeOpen;
  // Raised with the comrade whose level rose.
  Callbacks<ComradeType> OnComradeLevelUpCallback;

  const std::vector<ComradeStatusData>& ComradeStatusDataList() const { return comradeStatusDataList_; }
  std::vector<ComradeStatusData>& ComradeStatusDataList() { return comradeStatusDataList_; }
  // The matatabi cost rate the skill totals give.
  void SetMatatabiRate(float rate) { matatabiRate_ = rate; }
  float MatatabiRate() const { return matatabiRate_; }
  // Equipped knowledge of the open comrades, by kind.
  const std::map<KnowledgeType, int32_t>& KnowleadgeCountList() const { return knowleadgeCountList_; }

  Callbacks<const ComradeStatusData&> OnComradeLevelUp;
  Callbacks<> OnChangeKnowledge;

 private:
  float matatabiRate_ = 1.0f;
  std::vector<ComradeStatusData> comradeStatusDataList_;
  std::map<KnowledgeType, int32_t> knowleadgeCountList_;
};

}  // namespace Orvane
