#pragma once
// The twelve comrades: built from their master rows and save rows, registered as skill
// owners, unlocked and held at their level limits by content conditions.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/NumeralEx.h"
#include "state/characters/ComradeStatusData.h"
#include "core/types/ComradeType.h"
#include "core/types/KnowledgeType.h"
#include "state/player/Callbacks.h"
#include "state/progression/BattleStageData.h"

namespace Orvane {
class PlayerDataManager;
class SkillManager;
class StageDataController;

// The battle that grants a comrade's evolution.
class ComradeEvolutionBattleStageData final : public BattleStageData {
 public:
  ComradeEvolutionBattleStageData(ComradeType comradeType, int32_t evolutionCount, float battleTime,
                                  std::vector<EnemyGroupData> groupList, std::string backgroundFileName,
                                  std::string stageName, Utility::NumeralEx hitPointRate, Utility::NumeralEx attackRate,
                                  Utility::NumeralEx bossHitPointRate, Utility::NumeralEx bossAttackRate)
      : BattleStageData(std::move(groupList), std::move(backgroundFileName), std::move(stageName), 0, hitPointRate,
                        attackRate, bossHitPointRate, bossAttackRate, Utility::NumeralEx(0.0), Utility::NumeralEx(0.0)),
        comradeType_(comradeType),
        evolutionCount_(evolutionCount),
        battleTime_(battleTime) {}
  StageType Type() const override { return StageType::ComradeEvolution; }
  ComradeType GetComradeType() const { return comradeType_; }
  int32_t EvolutionCount() const { return evolutionCount_; }
  float BattleTime() const { return battleTime_; }

 private:
  ComradeType comradeType_;
  int32_t evolutionCount_;
  float battleTime_;
};

class ComradeStatusController {
 public:
  ComradeStatusController();
  ~ComradeStatusController();
  ComradeStatusController(const ComradeStatusController&) = delete;
  ComradeStatusController& operator=(const ComradeStatusController&) = delete;

  void Initialize(StageDataController& stageDataController, SkillManager& skillManager);
  // Unlock and level-limit checks of every comrade; once all controllers are built.
  void ReleaseCheck(PlayerDataManager& root);
  void SaveComradeData();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }

  ComradeStatusData* GetComrade(int32_t id);
  ComradeStatusData* GetComrade(ComradeType type) { return GetComrade(static_cast<int32_t>(type)); }
  const ComradeStatusData* GetComrade(int32_t id) const;
  // The battle granting evolution `evolutionCount`; none for a count or quest without a row.
  std::unique_ptr<ComradeEvolutionBattleStageData> GetEvolutionQuestBattleStageData(ComradeType type,
                                                                                    int32_t evolutionCount) const;
  void GetStrengRate(int32_t stageId, Utility::NumeralEx& hitPointRate, Utility::NumeralEx& attackRate,
                     Utility::NumeralEx& bossHitPointRate, Utility::NumeralEx& bossAttackRate) const;
  void UpdateKnowledgeCount();

  // The number of comrades the player has opened.
  int32_t OpenComradeCount() const;
  // The evolution count of the comrade with this id; 0 when there is none.
  int32_t GetComradeEvolutionCount(int32_t id) const;
  // A comrade's saved level; 0 while it is not open.
  int32_t GetComradeLevel(ComradeType comradeType) const;

  const std::deque<ComradeStatusData>& ComradeStatusDataList() const { return comradeStatusDataList_; }
  std::deque<ComradeStatusData>& ComradeStatusDataList() { return comradeStatusDataList_; }
  void SetMatatabiRate(float rate);
  float MatatabiRate() const { return matatabiRate_; }
  // Active knowledge of the open comrades, by kind.
  const std::map<KnowledgeType, int32_t>& KnowleadgeCountList() const { return knowleadgeCountList_; }

  // Raised after a comrade opened.
  Callbacks<> OnComradeOpen;
  // Raised with the comrade's id after it evolved.
  Callbacks<int32_t> OnComradeEvolution;
  // Raised with the comrade whose level rose.
  Callbacks<ComradeType> OnComradeLevelUpCallback;
  Callbacks<const ComradeStatusData&> OnComradeLevelUp;
  Callbacks<> OnChangeKnowledge;

 private:
  void OpenComrade();
  void UpdateComradeLevel(ComradeStatusData& comrade);
  void LevelLimitCheck(PlayerDataManager& root, ComradeStatusData& comrade);
  std::vector<int32_t> OpenIds() const;

  StageDataController* stageDataController_ = nullptr;
  SkillManager* skillManager_ = nullptr;
  float matatabiRate_ = 0.0f;
  bool isDirty_ = false;
  std::deque<ComradeStatusData> comradeStatusDataList_;
  std::map<KnowledgeType, int32_t> knowleadgeCountList_;
};

}  // namespace Orvane
